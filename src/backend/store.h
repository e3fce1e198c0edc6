// The service's SQLite store: accounts, sessions, records and files. Every statement binds its values; no text from
// a request is ever spliced into SQL. Not thread-safe: the service serialises calls.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/result.h"

struct sqlite3;
struct sqlite3_blob;

namespace backend {

class Store {
public:
    // Throws std::runtime_error when the file cannot be opened or set up.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    struct Account {
        std::int64_t id = 0;
        std::string password_hash;
    };
    // Empty when the name is taken.
    std::optional<std::int64_t> create_user(const std::string& name, const std::string& password_hash);
    std::optional<Account> find_user(const std::string& name);

    // Adds a session and ends the user's older ones past the newest `keep`.
    void add_session(const std::string& token_hash, std::int64_t user, std::int64_t expires, int keep);
    // The session's user while it has not expired at `now` (Unix seconds).
    std::optional<std::int64_t> session_user(const std::string& token_hash, std::int64_t now);
    void drop_expired_sessions(std::int64_t now);

    std::int64_t add_record(std::int64_t owner, const std::string& class_name, const Fields& fields);
    // Records of `owner` and `class_name` whose `field` equals `value`, ordered by `order_by` as text (records
    // lacking it first when ascending), ties by id in the same direction. Empty `order_by`: by id.
    std::vector<Record> query(std::int64_t owner, const std::string& class_name, const std::string& field,
                              const std::string& value, const std::string& order_by, bool descending);
    bool delete_record(std::int64_t owner, std::int64_t id);
    std::int64_t record_count(std::int64_t owner);

    void put_file(std::int64_t owner, const std::string& name, const std::string& bytes);
    std::optional<std::string> get_file(std::int64_t owner, const std::string& name);
    bool delete_file(std::int64_t owner, const std::string& name);
    bool has_file(std::int64_t owner, const std::string& name);
    std::int64_t file_count(std::int64_t owner);

    // A stored file read in pieces while it is sent. It reads through a store connection and a blob handle of its
    // own, both opened at its first read, so that its pieces take neither the store's lock nor a walk from the
    // file's start each. Its reads fail once the file's name has been written or deleted since it was opened. It
    // may be used and dropped on any thread, one at a time, the store's own calls going on meanwhile.
    class FileReader {
    public:
        ~FileReader();
        FileReader(const FileReader&) = delete;
        FileReader& operator=(const FileReader&) = delete;
        std::size_t size() const { return size_; }
        // Appends up to `n` bytes from `offset` to `out`; false once the file is no longer what it was when
        // opened, or cannot be read.
        bool read(std::size_t offset, std::size_t n, std::string& out);

    private:
        friend class Store;
        FileReader(Store& store, std::int64_t owner, std::string name, std::int64_t row, std::size_t size,
                   std::uint64_t mark);
        bool unchanged();
        Store& store_;
        const std::int64_t owner_;
        const std::string name_;
        const std::int64_t row_;
        const std::size_t size_;
        const std::uint64_t mark_;
        sqlite3* db_ = nullptr;
        sqlite3_blob* blob_ = nullptr;
        bool failed_ = false;
    };
    // Empty when there is no such file.
    std::unique_ptr<FileReader> open_file(std::int64_t owner, const std::string& name);

    // Bytes the store's pages hold, free pages left out (they are used again before the file grows).
    std::int64_t used_bytes();

private:
    class Statement;
    void exec(const char* sql);
    std::int64_t pragma(const char* sql);
    void changed(std::int64_t owner, const std::string& name);
    std::string path_;
    sqlite3* db_ = nullptr;
    struct Readers {
        std::uint64_t changes = 0;
        int spots = 0;
    };
    std::mutex readers_mutex_;
    std::map<std::pair<std::int64_t, std::string>, Readers> readers_;
};

}  // namespace backend
