/*
 * One mutex guards both tables: the setters fill them, and each call asks take() for its fate.
 */
#include "backend/faults.h"

namespace backend {

void Faults::fail_next(CallKind kind, int count, ErrorCode code) {
    std::lock_guard lock(mutex_);
    if (count <= 0) {
        failing_.erase(kind);
    } else {
        failing_[kind] = {count, code};
    }
}

void Faults::silence(CallKind kind, bool on) {
    std::lock_guard lock(mutex_);
    if (on) {
        silent_.insert(kind);
    } else {
        silent_.erase(kind);
    }
}

void Faults::clear() {
    std::lock_guard lock(mutex_);
    failing_.clear();
    silent_.clear();
}

Faults::Outcome Faults::take(CallKind kind) {
    std::lock_guard lock(mutex_);
    Outcome out;
    out.silent = silent_.count(kind) > 0 || silent_.count(CallKind::Any) > 0;
    // A silent call uses up no planned failure.
    if (out.silent) return out;
    // The call's own kind goes before Any: with one failure planned for Query and one for Any, the
    // first Query takes its own and the next call, whatever its kind, takes the other.
    for (CallKind k : {kind, CallKind::Any}) {
        auto it = failing_.find(k);
        if (it == failing_.end()) continue;
        out.failure = it->second.second;
        if (--it->second.first <= 0) failing_.erase(it);
        break;
    }
    return out;
}

}  // namespace backend
