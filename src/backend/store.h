// The service's SQLite store: accounts, sessions, records and files. Every statement binds its values; no text from
// a request is ever spliced into SQL. Not thread-safe: the service serialises calls.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/result.h"

struct sqlite3;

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

    // A stored file to be read in pieces: its row, its length, and the count of writes and deletions of its name
    // seen while it has been read. Each spot found is given back once with `forget_file`; only names being read
    // are remembered.
    struct FileSpot {
        std::int64_t owner = 0;
        std::string name;
        std::int64_t row = 0;
        std::size_t size = 0;
        std::uint64_t mark = 0;
    };
    std::optional<FileSpot> find_file(std::int64_t owner, const std::string& name);
    // Appends up to `n` bytes of the file from `offset`; false once the file is no longer what it was when found.
    bool read_file_piece(const FileSpot& spot, std::size_t offset, std::size_t n, std::string& out);
    // May be called from any thread, the store's own calls going on meanwhile.
    void forget_file(const FileSpot& spot);

    // Bytes the store's pages hold, free pages left out (they are used again before the file grows).
    std::int64_t used_bytes();

private:
    class Statement;
    void exec(const char* sql);
    std::int64_t pragma(const char* sql);
    void changed(std::int64_t owner, const std::string& name);
    sqlite3* db_ = nullptr;
    struct Readers {
        std::uint64_t changes = 0;
        int spots = 0;
    };
    std::mutex readers_mutex_;
    std::map<std::pair<std::int64_t, std::string>, Readers> readers_;
};

}  // namespace backend
