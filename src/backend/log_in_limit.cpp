/*
 * Looks up both waits before raising either count, all under one lock, so a refused attempt adds
 * nothing to the count of its name or its address.
 */
#include "backend/log_in_limit.h"

#include <algorithm>

namespace backend {

std::int64_t LogInLimit::begin(const std::string& name, const std::string& address, std::int64_t now) {
    std::lock_guard lock(mutex_);
    // The longer wait wins: 0 for the name and 120 for the address gives 120.
    const std::int64_t refused = std::max(name.empty() ? 0 : accounts_.wait(name, limits_.per_account, now),
                                          address.empty() ? 0 : addresses_.wait(address, limits_.per_address, now));
    if (refused > 0) return refused;
    if (!name.empty()) accounts_.add(name, now);
    if (!address.empty()) addresses_.add(address, now);
    return 0;
}

void LogInLimit::succeeded(const std::string& name, const std::string& address) {
    std::lock_guard lock(mutex_);
    accounts_.forget(name);
    addresses_.take_back(address);
}

}  // namespace backend
