/*
 * Finds the running program through Linux's /proc/self/exe link and climbs from its folder until a
 * parent holds "resources".
 */
#include "base/program_folder.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "base/files.h"

namespace base {

std::string program_folder() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the text below is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    return files::parent(std::string_view(buf, static_cast<std::size_t>(n)));
}

std::string resources_folder() {
    if (const char* r = std::getenv("VIRELLE_RESOURCES"); r && *r) return r;
    for (std::string dir = program_folder(); !dir.empty();) {
        std::string candidate = files::join(dir, "resources");
        if (files::is_directory(candidate)) return candidate;
        std::string up = files::parent(dir);
        // A folder that is its own parent ends the climb; otherwise the loop would test it
        // forever.
        if (up == dir) break;
        dir = std::move(up);
    }
    return "resources";
}

}  // namespace base
