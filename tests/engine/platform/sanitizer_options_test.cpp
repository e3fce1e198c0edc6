// Fontconfig keeps its parsed configuration for the life of the process; the leak checker would report it from
// every test that looks up the font.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif
