// The CSV reader of text resources: no quoting, no trimming, "//" lines and empty lines dropped.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace My_Library::my_CSV {

using Rows = std::vector<std::vector<std::string>>;

// The rows of the text resource of that name; nothing when it does not exist.
std::optional<Rows> Load_CSV(std::string_view file_name);
// The rows of a text already at hand. Lines end at "\n", "\r\n" or "\r"; n commas give n + 1 cells.
Rows Parse_CSV(std::string_view text);

}  // namespace My_Library::my_CSV
