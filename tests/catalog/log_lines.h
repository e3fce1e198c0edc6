// The messages logged while this lives, in order. The sink goes back to the default when it ends, so that nothing
// logs into a test that has finished.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        base::log::set_sink([this](base::log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogLines() { base::log::set_sink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
};
