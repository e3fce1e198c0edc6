// Collects diagnostic log lines for a test.
#pragma once
#include <string>
#include <vector>

#include "base/log.h"

struct LogCapture {
    LogCapture() {
        base::log::set_min_level(base::log::Level::Debug);
        base::log::set_sink([this](base::log::Level level, std::string_view message) {
            lines.push_back({level, std::string(message)});
        });
    }
    // Back to the defaults: no sink, nothing below Info.
    ~LogCapture() {
        base::log::set_sink(nullptr);
        base::log::set_min_level(base::log::Level::Info);
    }

    bool has(base::log::Level level, std::string_view message) const {
        for (const auto& line : lines)
            if (line.level == level && line.text == message) return true;
        return false;
    }

    struct Line {
        base::log::Level level;
        std::string text;
    };
    std::vector<Line> lines;
};
