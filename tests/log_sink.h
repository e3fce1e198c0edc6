// A log listener for one test: it hears what is written while it lives, and the default sink is back once it goes out
// of scope, on every way out of the test, so that no later test writes into lines that are gone.
#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "base/log.h"

namespace test_support {

class ScopedLogSink {
public:
    explicit ScopedLogSink(std::function<void(base::log::Level, std::string_view)> sink) {
        base::log::set_sink(std::move(sink));
    }
    ~ScopedLogSink() { base::log::set_sink(nullptr); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;
};

}  // namespace test_support
