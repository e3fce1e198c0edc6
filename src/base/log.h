// The diagnostic log. Messages are the game's own (often "操作名：成功" / "：失敗"); secrets never go here.
#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace base::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);
// Tests and the playtest driver listen here; the default writes warnings and errors to standard error.
void set_sink(std::function<void(Level, std::string_view)> sink);
void set_min_level(Level level);

inline void debug(std::string_view m) {
    write(Level::Debug, m);
}
inline void info(std::string_view m) {
    write(Level::Info, m);
}
inline void warning(std::string_view m) {
    write(Level::Warning, m);
}
inline void error(std::string_view m) {
    write(Level::Error, m);
}

template <class... A>
void infof(fmt::format_string<A...> f, A&&... a) {
    write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warningf(fmt::format_string<A...> f, A&&... a) {
    write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void errorf(fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace base::log
