/*
 * Calls the body inside a try block and passes its return value through; the catch-all also covers
 * thrown values that are not std::exception.
 */
#include "base/program.h"

#include <cstdio>
#include <exception>

namespace base {

int run_program(const char* name, int (*body)(int, char**), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unexpected error\n", name);
    }
    return 1;
}

}  // namespace base
