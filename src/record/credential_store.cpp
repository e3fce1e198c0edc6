/*
 * Keeps string values in one JSON object. Each read parses the file afresh, and a write changes
 * one key in what was read and replaces the whole file.
 */
#include "record/credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "record/paths.h"

namespace record::credentials {

namespace {

nlohmann::json read_all() {
    auto text = base::files::read(path());
    if (!text) return nlohmann::json::object();
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // reads as empty.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

std::string path() {
    return base::files::join(data_dir(), "credentials.json");
}

std::optional<std::string> get(const std::string& key) {
    auto j = read_all();
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool set(const std::string& key, const std::string& value) {
    auto j = read_all();
    j[key] = value;
    const std::string text = j.dump();
    if (!base::files::make_dirs(data_dir())) return false;
    // Written beside the target with 0600 from the start, then renamed over it.
    const std::string temp = path() + ".part";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    // Synced before the rename, so the target name does not come to point at data still unwritten;
    // a short write counts as failure.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // The close comes first in the expression so that an earlier failure does not skip it.
    ok = ::close(fd) == 0 && ok;
    if (!ok || !base::files::rename(temp, path())) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace record::credentials
