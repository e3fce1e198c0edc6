// Counts per key within a window that begins with the key's first count, in a table of bounded size. A full table
// makes room by forgetting its oldest windows, windows that have passed first, so a new key is always counted and
// no call costs more than a few steps. Not thread-safe: its owner holds a lock.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace backend {

class WindowCounts {
public:
    WindowCounts(std::int64_t window_seconds, std::size_t max_keys)
        : window_seconds_(window_seconds), max_keys_(max_keys) {}

    // Seconds until the key's window has passed when it holds `limit` counts or more; 0 otherwise.
    std::int64_t wait(const std::string& key, int limit, std::int64_t now) const;
    // One count more; a key whose window has passed starts a new one.
    void add(const std::string& key, std::int64_t now);
    // One count less (never below none).
    void take_back(const std::string& key);
    void forget(const std::string& key);

private:
    struct Count {
        int count = 0;
        std::int64_t since = 0;
        std::list<std::string>::iterator place;
    };
    bool passed(const Count& c, std::int64_t now) const { return now - c.since >= window_seconds_; }

    std::int64_t window_seconds_;
    std::size_t max_keys_;
    std::unordered_map<std::string, Count> counts_;
    std::list<std::string> order_;  // keys by the start of their window, oldest first
};

}  // namespace backend
