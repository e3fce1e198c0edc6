// Failed log-ins, counted per account name and per caller address. Past either limit, log-ins are refused before
// any password is checked until the window that began with the first failure has passed, so a flood of guesses
// costs the server next to nothing and cannot wear down an account's password.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "backend/window_counts.h"

namespace backend {

class LogInLimit {
public:
    struct Limits {
        int per_account = 10;
        int per_address = 30;
        std::int64_t window_seconds = 900;
        // Names and addresses kept per table; a full one forgets its oldest windows, so new ones are still counted.
        std::size_t max_keys = 100'000;
    };
    explicit LogInLimit(Limits limits)
        : limits_(limits),
          accounts_(limits.window_seconds, limits.max_keys),
          addresses_(limits.window_seconds, limits.max_keys) {}

    // Seconds to wait before this name or this address may try again; 0 to go on, in which case the attempt counts
    // as failed until `succeeded` says otherwise (so attempts running side by side are counted too). An empty name
    // (one that cannot be an account's) or address (a call made in-process) is not counted.
    std::int64_t begin(const std::string& name, const std::string& address, std::int64_t now);
    // The attempt begun for this name and address checked its password: the name's failures are forgotten.
    void succeeded(const std::string& name, const std::string& address);

private:
    Limits limits_;
    std::mutex mutex_;
    WindowCounts accounts_;
    WindowCounts addresses_;
};

}  // namespace backend
