#include "backend/log_in_limit.h"

#include <algorithm>

namespace backend {

namespace {
// Keys kept at most per table: past it, windows that have passed are dropped, and new keys go uncounted while the
// table is still full (the address table still stands in for names).
constexpr std::size_t MAX_KEYS = 100'000;
}  // namespace

std::int64_t LogInLimit::wait(Counts& counts, const std::string& key, int limit, std::int64_t now) {
    auto it = counts.find(key);
    if (it == counts.end() || now - it->second.since >= limits_.window_seconds) return 0;
    if (it->second.failures < limit) return 0;
    return std::max<std::int64_t>(1, it->second.since + limits_.window_seconds - now);
}

void LogInLimit::prune(Counts& counts, std::int64_t now) {
    std::erase_if(counts, [&](const auto& entry) { return now - entry.second.since >= limits_.window_seconds; });
}

std::int64_t LogInLimit::begin(const std::string& name, const std::string& address, std::int64_t now) {
    std::lock_guard lock(mutex_);
    const std::int64_t refused = std::max(name.empty() ? 0 : wait(accounts_, name, limits_.per_account, now),
                                          address.empty() ? 0 : wait(addresses_, address, limits_.per_address, now));
    if (refused > 0) return refused;
    auto count = [&](Counts& counts, const std::string& key) {
        if (counts.size() >= MAX_KEYS && !counts.contains(key)) prune(counts, now);
        if (counts.size() >= MAX_KEYS && !counts.contains(key)) return;
        Count& c = counts[key];
        if (c.failures == 0 || now - c.since >= limits_.window_seconds) c = {0, now};
        ++c.failures;
    };
    if (!name.empty()) count(accounts_, name);
    if (!address.empty()) count(addresses_, address);
    return 0;
}

void LogInLimit::succeeded(const std::string& name, const std::string& address) {
    std::lock_guard lock(mutex_);
    accounts_.erase(name);
    if (auto it = addresses_.find(address); it != addresses_.end() && it->second.failures > 0) --it->second.failures;
}

}  // namespace backend
