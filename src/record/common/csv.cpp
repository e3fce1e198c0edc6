/*
 * Turns comma-separated text into rows of cells; loading by name only fetches the text and passes
 * it to the parser.
 */
#include "record/common/csv.h"

#include "base/strings.h"
#include "record/common/text_resource.h"

namespace My_Library::my_CSV {

Rows Parse_CSV(std::string_view text) {
    Rows rows;
    for (auto line : base::split_lines(text)) {
        // Indented "//" lines are kept as data.
        if (line.empty() || line.starts_with("//")) continue;
        rows.push_back(base::split_copy(line, ','));
    }
    return rows;
}

std::optional<Rows> Load_CSV(std::string_view file_name) {
    auto text = load_text_resource(file_name);
    if (!text) return std::nullopt;
    return Parse_CSV(*text);
}

}  // namespace My_Library::my_CSV
