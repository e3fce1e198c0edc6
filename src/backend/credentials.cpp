/*
 * Keeps nothing in memory between calls: each lookup or change parses the file anew, and a change
 * writes the whole object back under a temporary name, then renames it into place.
 */
#include "backend/credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "base/files.h"

namespace backend {

using json = nlohmann::ordered_json;

namespace {

// A missing file, broken JSON and JSON that is not an object all read as an empty store.
json load(const std::string& path) {
    auto text = base::files::read(path);
    if (!text) return json::object();
    json j = json::parse(*text, nullptr, false);
    return j.is_object() ? j : json::object();
}

}  // namespace

bool write_private_file(const std::string& path, const std::string& bytes) {
    const std::string dir = base::files::parent(path);
    if (!dir.empty() && !base::files::make_dirs(dir)) return false;
    // Kept in the target's own directory, since a rename cannot cross file systems.
    const std::string temp = base::files::join(dir, "." + base::files::file_name(path) + ".part");
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The umask can take bits from the mode given to open; this sets it exactly.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that the new name does not reach the disk ahead of its bytes.
    ok = ok && ::fsync(fd) == 0;
    // Close stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::get(const std::string& key) const {
    json j = load(path_);
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool CredentialStore::set(const std::string& key, const std::string& value) {
    json j = load(path_);
    j[key] = value;
    return write_private_file(path_, j.dump());
}

bool CredentialStore::erase(const std::string& key) {
    json j = load(path_);
    if (!j.contains(key)) return true;
    j.erase(key);
    return write_private_file(path_, j.dump());
}

bool CredentialStore::clear() {
    return !base::files::exists(path_) || base::files::remove(path_);
}

}  // namespace backend
