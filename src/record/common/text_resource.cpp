/*
 * Resolves a resource name to a file under one process-wide folder. The name is checked before any
 * path is built, and the folder is looked up again for each load, so changing it affects later
 * loads only.
 */
#include "record/common/text_resource.h"

#include "base/files.h"
#include "base/program_folder.h"
#include "base/strings.h"

namespace My_Library {

namespace {

std::string& folder() {
    static std::string f = base::resources_folder();
    return f;
}

// Subfolders pass: "a/b" is accepted, while "a//b", "/a" and "../a" are refused.
bool safe_name(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    for (auto part : base::split(name, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return !base::ends_with(name, "_BackUp");
}

}  // namespace

void set_resource_folder(std::string f) {
    folder() = std::move(f);
}

const std::string& resource_folder() {
    return folder();
}

std::optional<std::string> load_text_resource(std::string_view name) {
    if (!safe_name(name)) return std::nullopt;
    for (std::string_view ending : {".csv", ".txt"}) {
        const std::string path = base::files::join(folder(), std::string(name) + std::string(ending));
        // A directory of that name, like a failed read, moves on to the next ending.
        if (!base::files::exists(path) || base::files::is_directory(path)) continue;
        if (auto text = base::files::read(path)) return text;
    }
    return std::nullopt;
}

}  // namespace My_Library
