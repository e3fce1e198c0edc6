/*
 * Sends each message at or above the minimum level to the installed sink or, without one, prints
 * warnings and errors to standard error. The sink and the level sit in one shared state behind one
 * mutex, so a message never meets a half-replaced sink.
 */
#include "base/log.h"
#include "base/log_query.h"

#include <cstdio>
#include <mutex>

namespace base::log {

namespace {

struct State {
    std::mutex mutex;
    std::function<void(Level, std::string_view)> sink;
    Level min_level = Level::Info;
};

State& state() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static State s;
    return s;
}

const char* label(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}

}  // namespace

void write(Level level, std::string_view message) {
    auto& s = state();
    // Stays locked while the sink runs, so a sink must not call back into this log: the mutex is
    // not recursive.
    std::lock_guard lock(s.mutex);
    if (level < s.min_level) return;
    if (s.sink) {
        s.sink(level, message);
    } else if (level >= Level::Warning) {
        std::fprintf(stderr, "%s: %.*s\n", label(level), static_cast<int>(message.size()), message.data());
    }
}

void set_sink(std::function<void(Level, std::string_view)> sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

bool sink_installed() {
    std::lock_guard lock(state().mutex);
    return static_cast<bool>(state().sink);
}

void set_min_level(Level level) {
    std::lock_guard lock(state().mutex);
    state().min_level = level;
}

}  // namespace base::log
