// Small text helpers: splitting, trimming and UTF-8 walking.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Splits at every separator: n separators give n + 1 parts, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string> split_copy(std::string_view text, char separator);

// Splits into lines at "\n", "\r\n" or "\r".
std::vector<std::string_view> split_lines(std::string_view text);

std::string_view trim(std::string_view text);
bool starts_with(std::string_view text, std::string_view prefix);
bool ends_with(std::string_view text, std::string_view suffix);
std::string replace_all(std::string text, std::string_view from, std::string_view to);
std::string to_lower_ascii(std::string_view text);

// UTF-8: decodes one code point at `pos` and advances it; malformed bytes give U+FFFD.
char32_t utf8_next(std::string_view text, std::size_t& pos);
std::vector<char32_t> utf8_decode(std::string_view text);
void utf8_append(std::string& out, char32_t cp);
std::size_t utf8_length(std::string_view text);

}  // namespace base
