// Whole-file operations for the player's data. Writes go to a temporary name, are flushed and renamed into place,
// so a kill or a full disk leaves either the old file or the new one. Every mutating operation can be made to fail
// from outside, which is how the save code proves that no single failure loses data.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base::files {

enum class Op { Write, Copy, Remove, Rename, MakeDir };

bool exists(const std::string& path);
bool is_directory(const std::string& path);
std::optional<std::string> read(const std::string& path);
// The first `at_most` bytes, or the whole file when it is shorter: a file that may have grown past any use is not read
// whole.
std::optional<std::string> read(const std::string& path, std::size_t at_most);
// Temporary "<dir>/.<name>.part", flush, fsync, rename, fsync of the folder.
bool write_atomic(const std::string& path, std::string_view bytes);
// Overwrites `to`, atomically.
bool copy(const std::string& from, const std::string& to);
bool remove(const std::string& path);
bool rename(const std::string& from, const std::string& to);
bool make_dirs(const std::string& path);
// Names (not paths) of the plain files in `dir` that match a pattern where "*" stands for any run; sorted.
std::vector<std::string> list(const std::string& dir, std::string_view pattern);
bool glob_match(std::string_view name, std::string_view pattern);
// Free space of the file system that holds `path`, in MB; -1 when unknown.
std::int64_t free_mb(const std::string& path);
std::string join(std::string_view a, std::string_view b);
std::string file_name(std::string_view path);
std::string parent(std::string_view path);

// Fault injection: the hook is asked before every mutating operation and fails it by returning true.
void set_fault_hook(std::function<bool(Op, const std::string&)> hook);
// The same for `read`, which then answers nothing, as for an open or read error of the device.
void set_read_fault_hook(std::function<bool(const std::string&)> hook);

// One process per data folder: holds an exclusive lock on "<dir>/.lock" while alive.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock(FolderLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    ~FolderLock();
    // False when another process holds it or the folder cannot be written.
    bool acquire(const std::string& dir);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace base::files
