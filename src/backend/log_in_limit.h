// Failed log-ins, counted per account name and per caller address. Past either limit, log-ins are refused before
// any password is checked until the window that began with the first failure has passed, so a flood of guesses
// costs the server next to nothing and cannot wear down an account's password.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

class LogInLimit {
public:
    struct Limits {
        int per_account = 10;
        int per_address = 30;
        std::int64_t window_seconds = 900;
    };
    explicit LogInLimit(Limits limits) : limits_(limits) {}

    // Seconds to wait before this name or this address may try again; 0 to go on, in which case the attempt counts
    // as failed until `succeeded` says otherwise (so attempts running side by side are counted too). An empty name
    // (one that cannot be an account's) or address (a call made in-process) is not counted.
    std::int64_t begin(const std::string& name, const std::string& address, std::int64_t now);
    // The attempt begun for this name and address checked its password: the name's failures are forgotten.
    void succeeded(const std::string& name, const std::string& address);

private:
    struct Count {
        int failures = 0;
        std::int64_t since = 0;
    };
    using Counts = std::unordered_map<std::string, Count>;
    std::int64_t wait(Counts& counts, const std::string& key, int limit, std::int64_t now);
    void prune(Counts& counts, std::int64_t now);

    Limits limits_;
    std::mutex mutex_;
    Counts accounts_;
    Counts addresses_;
};

}  // namespace backend
