// The backend service: accounts, records, files, time and the asset pack, on one SQLite store in its own folder.
// Both transports end here; `handle` is safe to call from several threads.
#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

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
    std::size_t max_file_bytes = 16u << 20;
    // Days a session stays valid after log-in.
    int session_days = 180;
};

class Service {
public:
    // The start-up file that every client may fetch and none may write.
    static constexpr const char* START_FILE = "INI_State.txt";
    // JSON bodies are small; files have their own bound.
    static constexpr std::size_t MAX_JSON_BYTES = 1u << 20;

    // Throws std::runtime_error with a one-line reason when the folder cannot be used or is held by another process.
    explicit Service(ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Response handle(const Request& request);

    ServerClock& clock() { return clock_; }
    Faults& faults() { return faults_; }
    const ServiceOptions& options() const { return options_; }
    std::string start_file_path() const;

private:
    struct Impl;
    ServiceOptions options_;
    ServerClock clock_;
    Faults faults_;
    std::mutex mutex_;
    base::files::FolderLock lock_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
