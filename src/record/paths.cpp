/*
 * Works out every path anew from the data folder on each call, so set_data_dir() affects later
 * calls but not strings already returned.
 */
#include "record/paths.h"

#include <cstdlib>

#include "base/files.h"

namespace record {

namespace {
std::string& override_dir() {
    static std::string dir;
    return dir;
}
}  // namespace

void set_data_dir(const std::string& dir) {
    override_dir() = dir;
}

std::string data_dir() {
    if (!override_dir().empty()) return override_dir();
    // An empty variable counts as unset; when both are, the folder is relative to the working
    // directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return base::files::join(x, "virelle");
    if (const char* h = std::getenv("HOME"); h && *h) return base::files::join(h, ".local/share/virelle");
    return "virelle_data";
}

std::string save_dir() {
    return base::files::join(data_dir(), "SaveData");
}

bool ensure_save_dir() {
    return base::files::make_dirs(save_dir());
}

std::string save_path(const std::string& name) {
    return base::files::join(save_dir(), name);
}

}  // namespace record
