/*
 * Each map entry keeps its key's place in the list, so a window is moved or dropped without a
 * search. `wait` only looks, so a caller that wants an attempt counted must also call `add`.
 */
#include "backend/window_counts.h"

#include <algorithm>
#include <iterator>

namespace backend {

std::int64_t WindowCounts::wait(const std::string& key, int limit, std::int64_t now) const {
    auto it = counts_.find(key);
    if (it == counts_.end() || passed(it->second, now) || it->second.count < limit) return 0;
    return std::max<std::int64_t>(1, it->second.since + window_seconds_ - now);
}

void WindowCounts::add(const std::string& key, std::int64_t now) {
    auto it = counts_.find(key);
    if (it == counts_.end()) {
        while (!order_.empty() && (counts_.size() >= max_keys_ || passed(counts_.at(order_.front()), now)))
            forget(order_.front());
        order_.push_back(key);
        counts_.emplace(key, Count{1, now, std::prev(order_.end())});
        return;
    }
    Count& c = it->second;
    // A key whose counts were all taken back also starts afresh. The splice moves its node to the
    // newest end and leaves `place` valid.
    if (c.count == 0 || passed(c, now)) {
        c.count = 0;
        c.since = now;
        order_.splice(order_.end(), order_, c.place);
    }
    ++c.count;
}

void WindowCounts::take_back(const std::string& key) {
    if (auto it = counts_.find(key); it != counts_.end() && it->second.count > 0) --it->second.count;
}

void WindowCounts::forget(const std::string& key) {
    auto it = counts_.find(key);
    if (it == counts_.end()) return;
    // `add` passes the front node's own string as `key`, so `key` must not be read after this
    // erase.
    order_.erase(it->second.place);
    counts_.erase(it);
}

}  // namespace backend
