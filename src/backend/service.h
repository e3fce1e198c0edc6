// The backend service: accounts, records, files, time and the asset pack, on one SQLite store in its own folder.
// Both transports end here; `handle` is safe to call from several threads. Calls take turns on the store, while the
// slow password hashes of log-ins and sign-ups run beside them.
//
// Calls (a session is "Authorization: Bearer TOKEN"; errors are {"code": ErrorCode name, "message": text}):
//   GET    /script/Date_get.js   {"date": ISO 8601 with zone, "formatted": "yyyy/MM/dd HH:mm:ss"}
//   GET    /files/NAME           bytes; "INI_State.txt" is read from the folder on disk and needs no session
//   PUT    /files/NAME           bytes in the body; DELETE /files/NAME (never "INI_State.txt")
//   POST   /users, /sessions     {"name", "password"} -> {"name", "token", "expires"}; too many failed log-ins of a
//                                name or from an address, or new accounts from an address: TooManyAttempts until
//                                the window has passed
//   POST   /records              {"class", "fields": {name: text}} -> {"id"}
//   POST   /records/query        {"class", "field", "value", "order_by", "descending"} -> {"records": [...]}
//   DELETE /records/ID
//   GET    /pack                 {"entries": [{"address", "size", "sha256"}]};  GET /pack/ADDRESS  bytes
// Records and files are the signed-in account's own; no call sets the clock, the faults or the start-up file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/faults.h"
#include "backend/server_clock.h"
#include "backend/wire.h"
#include "base/files.h"

namespace backend {

struct ServiceOptions {
    // Holds the store and the start-up file; created when missing.
    std::string folder;
    // Copied into `folder` when it holds no start-up file yet (empty: none).
    std::string default_start_file;
    // The asset pack's folder (empty: no pack).
    std::string pack_folder;
    // Cost of the password hash; stored with each hash, so lowering it for tests keeps old hashes readable.
    int password_iterations = 200'000;
    // What one account may keep: the game keeps one backup a day and the three newest, each one save file.
    std::size_t max_file_bytes = 4u << 20;
    int max_files = 10;
    int max_records = 10;
    // Days a session stays valid after log-in, and how many of an account's newest sessions stay valid.
    int session_days = 180;
    int max_sessions = 5;
    // Failed log-ins allowed per account name and per caller address within the window.
    int failed_log_ins_per_account = 10;
    int failed_log_ins_per_address = 30;
    int failed_log_in_window_seconds = 900;
    // New accounts per caller address within the window: a household or a school class signs up at once, while a
    // flood from one address is refused before any password is hashed. An IPv6 caller counts by its /64.
    int sign_ups_per_address = 100;
    int sign_up_window_seconds = 3600;
    // What the whole store may hold; new accounts, files and records past it are refused.
    std::int64_t max_store_bytes = std::int64_t{2} << 30;
    // The address of a reverse proxy in front (empty: none): its calls count under the caller that its X-Real-IP
    // header names.
    std::string proxy_address;
};

class Service {
public:
    // The start-up file that every client may fetch and none may write.
    static constexpr const char* START_FILE = "INI_State.txt";
    // A log-in, a sign-up or a query is a few texts, a record a few dozen; files have their own bound. JSON is
    // refused past this depth before it is parsed.
    static constexpr std::size_t MAX_CREDENTIALS_BYTES = 4u << 10;
    static constexpr std::size_t MAX_QUERY_BYTES = 4u << 10;
    static constexpr std::size_t MAX_RECORD_BYTES = 64u << 10;
    static constexpr int MAX_JSON_DEPTH = 16;

    // Throws std::runtime_error with a one-line reason when the folder cannot be used or is held by another process.
    explicit Service(ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Response handle(const Request& request);
    // The refusal due to a request from its method, path and body length alone (no such call, a method the call
    // does not take, or a body larger than it takes), so that the HTTP side can answer before reading the body.
    // Touches no store.
    std::optional<Response> refusal_at_head(Method method, const std::string& path, std::size_t body_bytes);
    // The methods that `path` takes; none when it names no call.
    std::vector<Method> methods_of(const std::string& path);

    ServerClock& clock() { return clock_; }
    Faults& faults() { return faults_; }
    const ServiceOptions& options() const { return options_; }
    std::string start_file_path() const;

private:
    struct Impl;
    ServiceOptions options_;
    ServerClock clock_;
    Faults faults_;
    std::mutex store_mutex_;
    base::files::FolderLock lock_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
