/*
 * Wraps POSIX file calls so that failures come back as false, nullopt, an empty list or -1. New
 * contents are written to a hidden file beside the target, flushed and renamed over it, so a
 * reader sees either the old file or the whole new one. Operations that change the disk first ask
 * a replaceable fault hook whether to fail, and flush the parent directory after a change of name.
 * `FolderLock` stands apart and holds a folder through an open descriptor.
 */
#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace base::files {

namespace {

// Guards both hooks. It is held while a hook runs and is not recursive, so a hook must not call
// back into a function here that takes it.
std::mutex hook_mutex;
std::function<bool(Op, const std::string&)> fault_hook;
std::function<bool(const std::string&)> read_fault_hook;

bool fails(Op op, const std::string& path) {
    std::lock_guard lock(hook_mutex);
    return fault_hook && fault_hook(op, path);
}

bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One write may take fewer bytes than asked, so the loop goes on from `done`; a call
        // interrupted by a signal is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename or removal is an entry in the directory, so flushing the file alone would not make it
// last through a power loss. Failure is ignored, because the change has already been made.
void sync_dir(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

std::string file_name(std::string_view path) {
    auto at = path.rfind('/');
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

// A bare file name gives an empty string, which `join` and `sync_dir` both take as the current
// directory.
std::string parent(std::string_view path) {
    auto at = path.rfind('/');
    return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at));
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool is_directory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> read(const std::string& path) {
    return read(path, std::string::npos);
}

std::optional<std::string> read(const std::string& path, std::size_t at_most) {
    {
        std::lock_guard lock(hook_mutex);
        if (read_fault_hook && read_fault_hook(path)) return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buf[65536];
    while (out.size() < at_most) {
        // Asks for no more than the remaining allowance, so the result never exceeds `at_most`; a
        // longer file is cut there without an error.
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, at_most - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool write_atomic(const std::string& path, std::string_view bytes) {
    if (fails(Op::Write, path)) return false;
    const std::string dir = parent(path);
    // "saves/a.json" goes through "saves/.a.json.part". The same directory means the same file
    // system, which `rename` needs to replace the target in one step.
    const std::string temp = join(dir, "." + file_name(path) + ".part");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The flush must come before the rename, or a crash could leave the final name on contents
    // that never reached the disk.
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // `close` stands first so that it runs even when writing failed; its own error counts as a
    // failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_dir(dir);
    return true;
}

bool copy(const std::string& from, const std::string& to) {
    // The hook is asked about the target, as in `rename`. Reading the source also passes the read
    // hook.
    if (fails(Op::Copy, to)) return false;
    auto bytes = read(from);
    if (!bytes) return false;
    // The copy itself must not count as a second operation.
    const std::string dir = parent(to);
    const std::string temp = join(dir, "." + file_name(to) + ".part");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, *bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), to.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_dir(dir);
    return true;
}

bool remove(const std::string& path) {
    if (fails(Op::Remove, path)) return false;
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    sync_dir(parent(path));
    return true;
}

bool rename(const std::string& from, const std::string& to) {
    if (fails(Op::Rename, to)) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    sync_dir(parent(to));
    return true;
}

bool make_dirs(const std::string& path) {
    if (is_directory(path)) return true;
    if (fails(Op::MakeDir, path)) return false;
    std::string partial;
    // Creates each prefix that ends at a slash or at the end of the path: "a/b/c" makes "a", "a/b"
    // and "a/b/c". The empty prefix before a leading slash is skipped.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            // EEXIST is accepted because another process may create the folder between the test
            // and the call. If a plain file has the name, the final test still gives false.
            if (!partial.empty() && !is_directory(partial) && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        if (i < path.size()) partial += path[i];
    }
    return is_directory(path);
}

bool glob_match(std::string_view name, std::string_view pattern) {
    // Iterative matcher for "*" only.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Lets the star match nothing at first and remembers where. On a later mismatch the
            // star takes one more character and matching resumes behind it: for "abcb" and "a*b"
            // the first "b" leaves "cb" over, so the star grows to "bc" and the last "b" matches.
            star = p++;
            mark = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> list(const std::string& dir, std::string_view pattern) {
    std::vector<std::string> out;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return out;
    while (auto* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // `stat` follows links, so a link to a regular file is listed; an entry that vanished
        // since it was read is skipped.
        if (::stat(join(dir, name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (glob_match(name, pattern)) out.push_back(std::move(name));
    }
    ::closedir(d);
    // `readdir` promises no order.
    std::sort(out.begin(), out.end());
    return out;
}

std::int64_t free_mb(const std::string& path) {
    struct statvfs st {};
    if (::statvfs(path.c_str(), &st) != 0) return -1;
    // Uses the blocks open to ordinary users, counted in fragments: 262144 of 4096 bytes give
    // 1024.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize) /
           (std::int64_t{1024} * 1024);
}

void set_fault_hook(std::function<bool(Op, const std::string&)> hook) {
    std::lock_guard lock(hook_mutex);
    fault_hook = std::move(hook);
}

void set_read_fault_hook(std::function<bool(const std::string&)> hook) {
    std::lock_guard lock(hook_mutex);
    read_fault_hook = std::move(hook);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::acquire(const std::string& dir) {
    // An object that already holds a lock answers true without looking at `dir`, so one object
    // serves one folder.
    if (fd_ >= 0) return true;
    int fd = ::open(join(dir, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Does not wait: a lock held elsewhere fails at once. The lock belongs to this open
    // descriptor, so a second `FolderLock` on the folder is refused even within the same process,
    // and closing the descriptor releases it. The ".lock" file itself stays.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace base::files
