/*
 * Tells the time from the system clock plus an offset, or from a held instant, which wins while it
 * is set. Every method takes the mutex, so a reader never sees a half-made change.
 */
#include "backend/server_clock.h"

#include <chrono>

namespace backend {

double ServerClock::now() const {
    std::lock_guard lock(mutex_);
    if (fixed_) return *fixed_;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count() + offset_;
}

void ServerClock::add_offset(double seconds) {
    std::lock_guard lock(mutex_);
    if (fixed_) {
        *fixed_ += seconds;
    } else {
        offset_ += seconds;
    }
}

void ServerClock::set_fixed(double unix_seconds) {
    std::lock_guard lock(mutex_);
    fixed_ = unix_seconds;
}

void ServerClock::run() {
    std::lock_guard lock(mutex_);
    if (!fixed_) return;
    // Carry on from the held instant.
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Held at 1000 while the system says 1600, the offset becomes -600, and the clock goes on from
    // 1000.
    offset_ = *fixed_ - std::chrono::duration<double>(since).count();
    fixed_.reset();
}

void ServerClock::reset() {
    std::lock_guard lock(mutex_);
    offset_ = 0;
    fixed_.reset();
}

}  // namespace backend
