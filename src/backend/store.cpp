/*
 * Turns each store call into prepared SQLite statements on one connection: values go in and
 * columns come out through Statement, whose failures surface as std::runtime_error. A record spans
 * two tables, so adding or deleting one runs in a transaction, while other writes commit statement
 * by statement. File readers work beside that connection: open_file notes a file's row, size and
 * count of writes in a map guarded by readers_mutex_. put_file and delete_file raise that count,
 * which is how a reader learns that its file has changed.
 */
#include "backend/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace backend {

class Store::Statement {
public:
    // When preparing fails, stmt_ stays null, so throwing here, which skips the destructor, leaks
    // nothing.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int i, std::int64_t v) {
        check(sqlite3_bind_int64(stmt_, i, v));
        return *this;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive the
    // call. Indexes count from 1 and match ?1, ?2 in the SQL, whereas result columns count from 0.
    Statement& bind(int i, const std::string& v) {
        check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bind_blob(int i, const std::string& v) {
        check(sqlite3_bind_blob(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is available.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail();
    }
    std::int64_t integer(int col) { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col) {
        // SQLite gives a null pointer for a zero-length value as well as for NULL; both become an
        // empty string. Taking the length separately keeps any zero bytes inside a file.
        const void* p = sqlite3_column_blob(stmt_, col);
        int n = sqlite3_column_bytes(stmt_, col);
        return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) fail();
    }
    // The message belongs to the connection's latest call, so this must run straight after the one
    // that failed.
    [[noreturn]] void fail() { throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_)); }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

Store::Store(const std::string& path) : path_(path) {
    // NOMUTEX leaves out SQLite's own locking of the connection, which therefore relies on callers
    // taking turns.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the reason and has to be
        // closed; it is null only when memory ran out. The text is copied before the close frees
        // it.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open the store " + path + ": " + reason);
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // The destructor does not run for a constructor that throws, so the connection is closed here.
    try {
        // Write-ahead logging lets a FileReader's connection keep reading its snapshot while this
        // one writes.
        exec("PRAGMA journal_mode=WAL");
        // SQLite leaves foreign keys off for each new connection unless told otherwise; without
        // this the REFERENCES and CASCADE clauses below would do nothing.
        exec("PRAGMA foreign_keys=ON");
        // Existing tables are left as they are, so a changed column here does not reach a store
        // that already has the table. AUTOINCREMENT keeps a deleted record's id from being given
        // out again.
        exec(
            "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
            "password TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, "
            "user_id INTEGER NOT NULL REFERENCES users(id), expires INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "owner INTEGER NOT NULL REFERENCES users(id), class TEXT NOT NULL);"
            "CREATE INDEX IF NOT EXISTS records_owner ON records(owner, class);"
            "CREATE TABLE IF NOT EXISTS record_fields (record_id INTEGER NOT NULL REFERENCES records(id) "
            "ON DELETE CASCADE, pos INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, "
            "PRIMARY KEY (record_id, name));"
            "CREATE TABLE IF NOT EXISTS files (owner INTEGER NOT NULL REFERENCES users(id), name TEXT NOT NULL, "
            "bytes BLOB NOT NULL, PRIMARY KEY (owner, name));");
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

Store::~Store() {
    sqlite3_close(db_);
}

void Store::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string reason = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("store: " + reason);
    }
}

std::optional<std::int64_t> Store::create_user(const std::string& name, const std::string& password_hash) {
    Statement s(db_, "INSERT INTO users (name, password) VALUES (?1, ?2) ON CONFLICT(name) DO NOTHING");
    s.bind(1, name).bind(2, password_hash);
    s.step();
    // A taken name inserts nothing and raises no error. Without this check the row id returned
    // would be that of some earlier insert.
    if (sqlite3_changes(db_) == 0) return std::nullopt;
    return sqlite3_last_insert_rowid(db_);
}

std::optional<Store::Account> Store::find_user(const std::string& name) {
    Statement s(db_, "SELECT id, password FROM users WHERE name = ?1");
    s.bind(1, name);
    if (!s.step()) return std::nullopt;
    return Account{s.integer(0), s.text(1)};
}

void Store::add_session(const std::string& token_hash, std::int64_t user, std::int64_t expires, int keep) {
    Statement s(db_, "INSERT INTO sessions (token_hash, user_id, expires) VALUES (?1, ?2, ?3)");
    s.bind(1, token_hash).bind(2, user).bind(3, expires);
    s.step();
    // Rows are added in log-in order, so the highest row ids are the newest sessions.
    Statement old(db_,
                  "DELETE FROM sessions WHERE user_id = ?1 AND rowid NOT IN "
                  "(SELECT rowid FROM sessions WHERE user_id = ?1 ORDER BY rowid DESC LIMIT ?2)");
    // With `keep` 5 and the user's row ids 3 to 8, rows 8 to 4 stay and 3 goes. A `keep` of 0
    // would end the new session too.
    old.bind(1, user).bind(2, static_cast<std::int64_t>(keep));
    old.step();
}

std::optional<std::int64_t> Store::session_user(const std::string& token_hash, std::int64_t now) {
    // The exact opposite of the test in drop_expired_sessions: a session with expires 1000 is
    // already over at 1000.
    Statement s(db_, "SELECT user_id FROM sessions WHERE token_hash = ?1 AND expires > ?2");
    s.bind(1, token_hash).bind(2, now);
    if (!s.step()) return std::nullopt;
    return s.integer(0);
}

void Store::drop_expired_sessions(std::int64_t now) {
    Statement s(db_, "DELETE FROM sessions WHERE expires <= ?1");
    s.bind(1, now);
    s.step();
}

std::int64_t Store::add_record(std::int64_t owner, const std::string& class_name, const Fields& fields) {
    // Takes the write lock at once, so any wait for it comes before the first insert. If a field
    // then fails, the rollback removes the record row and the fields already added.
    exec("BEGIN IMMEDIATE");
    try {
        Statement r(db_, "INSERT INTO records (owner, class) VALUES (?1, ?2)");
        r.bind(1, owner).bind(2, class_name);
        r.step();
        std::int64_t id = sqlite3_last_insert_rowid(db_);
        std::int64_t pos = 0;
        for (const auto& [name, value] : fields) {
            // `pos` counts from 0 in the order of `fields`, and query reads the fields back in
            // that order.
            Statement f(db_, "INSERT INTO record_fields (record_id, pos, name, value) VALUES (?1, ?2, ?3, ?4)");
            f.bind(1, id).bind(2, pos++).bind(3, name).bind(4, value);
            f.step();
        }
        exec("COMMIT");
        return id;
    } catch (...) {
        exec("ROLLBACK");
        throw;
    }
}

std::vector<Record> Store::query(std::int64_t owner, const std::string& class_name, const std::string& field,
                                 const std::string& value, const std::string& order_by, bool descending) {
    // Two fixed statements: the direction is chosen here, never spliced from input.
    static constexpr const char* ASC =
        "SELECT r.id FROM records r JOIN record_fields m ON m.record_id = r.id AND m.name = ?3 AND m.value = ?4 "
        "LEFT JOIN record_fields o ON o.record_id = r.id AND o.name = ?5 WHERE r.owner = ?1 AND r.class = ?2 "
        "ORDER BY o.value ASC, r.id ASC";
    static constexpr const char* DESC =
        "SELECT r.id FROM records r JOIN record_fields m ON m.record_id = r.id AND m.name = ?3 AND m.value = ?4 "
        "LEFT JOIN record_fields o ON o.record_id = r.id AND o.name = ?5 WHERE r.owner = ?1 AND r.class = ?2 "
        "ORDER BY o.value DESC, r.id DESC";
    // The key (record_id, name) lets each join match at most one row, so no record appears twice.
    // The LEFT JOIN keeps records without the `order_by` field; their NULL sorts first ascending
    // and last descending. Values compare as text, so "10" comes before "9".
    Statement s(db_, descending ? DESC : ASC);
    s.bind(1, owner).bind(2, class_name).bind(3, field).bind(4, value).bind(5, order_by);
    std::vector<std::int64_t> ids;
    while (s.step()) ids.push_back(s.integer(0));

    std::vector<Record> out;
    for (std::int64_t id : ids) {
        Record rec;
        rec.id = std::to_string(id);
        rec.class_name = class_name;
        Statement f(db_, "SELECT name, value FROM record_fields WHERE record_id = ?1 ORDER BY pos");
        f.bind(1, id);
        while (f.step()) rec.fields[f.text(0)] = f.text(1);
        out.push_back(std::move(rec));
    }
    return out;
}

bool Store::delete_record(std::int64_t owner, std::int64_t id) {
    exec("BEGIN IMMEDIATE");
    try {
        // Another account's record looks the same as a missing one: nothing is deleted and the
        // result is false.
        Statement own(db_, "SELECT 1 FROM records WHERE id = ?1 AND owner = ?2");
        own.bind(1, id).bind(2, owner);
        bool found = own.step();
        if (found) {
            Statement f(db_, "DELETE FROM record_fields WHERE record_id = ?1");
            f.bind(1, id);
            f.step();
            Statement r(db_, "DELETE FROM records WHERE id = ?1 AND owner = ?2");
            r.bind(1, id).bind(2, owner);
            r.step();
        }
        exec("COMMIT");
        return found;
    } catch (...) {
        exec("ROLLBACK");
        throw;
    }
}

std::int64_t Store::record_count(std::int64_t owner) {
    Statement s(db_, "SELECT COUNT(*) FROM records WHERE owner = ?1");
    s.bind(1, owner);
    // COUNT(*) yields one row even when nothing matches, so the result of step needs no check.
    s.step();
    return s.integer(0);
}

void Store::put_file(std::int64_t owner, const std::string& name, const std::string& bytes) {
    Statement s(db_,
                "INSERT INTO files (owner, name, bytes) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(owner, name) DO UPDATE SET bytes = excluded.bytes");
    s.bind(1, owner).bind(2, name).bind_blob(3, bytes);
    s.step();
    // Reached only when the write succeeded, since step throws otherwise.
    changed(owner, name);
}

std::optional<std::string> Store::get_file(std::int64_t owner, const std::string& name) {
    Statement s(db_, "SELECT bytes FROM files WHERE owner = ?1 AND name = ?2");
    s.bind(1, owner).bind(2, name);
    if (!s.step()) return std::nullopt;
    return s.text(0);
}

bool Store::delete_file(std::int64_t owner, const std::string& name) {
    Statement s(db_, "DELETE FROM files WHERE owner = ?1 AND name = ?2");
    s.bind(1, owner).bind(2, name);
    s.step();
    changed(owner, name);
    // `changed` runs no SQL, so this still counts the rows of the DELETE above.
    return sqlite3_changes(db_) > 0;
}

bool Store::has_file(std::int64_t owner, const std::string& name) {
    Statement s(db_, "SELECT 1 FROM files WHERE owner = ?1 AND name = ?2");
    s.bind(1, owner).bind(2, name);
    return s.step();
}

std::int64_t Store::file_count(std::int64_t owner) {
    Statement s(db_, "SELECT COUNT(*) FROM files WHERE owner = ?1");
    s.bind(1, owner);
    s.step();
    return s.integer(0);
}

void Store::changed(std::int64_t owner, const std::string& name) {
    std::lock_guard lock(readers_mutex_);
    // An entry exists only while the file has open readers; with none there is nobody to warn and
    // nothing is counted.
    if (auto at = readers_.find({owner, name}); at != readers_.end()) ++at->second.changes;
}

std::unique_ptr<Store::FileReader> Store::open_file(std::int64_t owner, const std::string& name) {
    Statement s(db_, "SELECT rowid, length(bytes) FROM files WHERE owner = ?1 AND name = ?2");
    s.bind(1, owner).bind(2, name);
    if (!s.step()) return nullptr;
    std::lock_guard lock(readers_mutex_);
    // The first reader creates the entry at 0 changes; later ones take the current count as their
    // mark. If A opens at 0 and a write makes it 1, a reader B opened now has mark 1 and can read,
    // while A fails.
    Readers& readers = readers_[{owner, name}];
    ++readers.spots;
    return std::unique_ptr<FileReader>(
        new FileReader(*this, owner, name, s.integer(0), static_cast<std::size_t>(s.integer(1)), readers.changes));
}

Store::FileReader::FileReader(Store& store, std::int64_t owner, std::string name, std::int64_t row, std::size_t size,
                              std::uint64_t mark)
    : store_(store), owner_(owner), name_(std::move(name)), row_(row), size_(size), mark_(mark) {}

Store::FileReader::~FileReader() {
    // The blob goes first, because SQLite refuses to close a connection that still has one open.
    // Both calls accept null, as for a reader that never read.
    sqlite3_blob_close(blob_);
    sqlite3_close(db_);
    std::lock_guard lock(store_.readers_mutex_);
    // The last reader out removes the entry. The count may then start again at 0, as no reader
    // still holds an old mark.
    if (auto at = store_.readers_.find({owner_, name_}); at != store_.readers_.end() && --at->second.spots <= 0)
        store_.readers_.erase(at);
}

bool Store::FileReader::unchanged() {
    std::lock_guard lock(store_.readers_mutex_);
    const auto at = store_.readers_.find({owner_, name_});
    return at != store_.readers_.end() && at->second.changes == mark_;
}

bool Store::FileReader::read(std::size_t offset, std::size_t n, std::string& out) {
    // The check on `offset` also keeps the subtraction below from wrapping. With size 10, offset 8
    // and n 5, n becomes 2; offset 10 succeeds and appends nothing.
    if (failed_ || offset > size_ || !unchanged()) return false;
    n = std::min(n, size_ - offset);
    if (n == 0) return true;
    if (!blob_) {
        // Its own connection sees the store as it was at the blob's opening, whatever is written meanwhile; the
        // count of writes above tells whether that is still the file.
        failed_ = sqlite3_open_v2(store_.path_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
                      SQLITE_OK ||
                  sqlite3_blob_open(db_, "main", "files", "bytes", row_, 0, &blob_) != SQLITE_OK ||
                  static_cast<std::size_t>(sqlite3_blob_bytes(blob_)) != size_ || !unchanged();
        // The second unchanged() above catches a write counted between the first check and the
        // blob's opening. A failure is final: later reads stop at `failed_` and never open a
        // second connection over `db_`.
        if (failed_) return false;
    }
    const std::size_t at = out.size();
    out.resize(at + n);
    if (sqlite3_blob_read(blob_, out.data() + at, static_cast<int>(n), static_cast<int>(offset)) != SQLITE_OK) {
        // Cuts `out` back to the length it came with, so earlier pieces stay and no filler bytes
        // follow them.
        out.resize(at);
        failed_ = true;
    }
    return !failed_;
}

std::int64_t Store::pragma(const char* sql) {
    Statement s(db_, sql);
    return s.step() ? s.integer(0) : 0;
}

std::int64_t Store::used_bytes() {
    // With 1000 pages, 200 of them free, and 4096 bytes a page, this gives 800 * 4096 = 3,276,800.
    // Deleting data can thus lower the figure though the file keeps its size.
    return (pragma("PRAGMA page_count") - pragma("PRAGMA freelist_count")) * pragma("PRAGMA page_size");
}

}  // namespace backend
