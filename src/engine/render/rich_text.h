// Rich-text tags: <color=NAME|#rrggbb|#rrggbbaa>, <size=N>, <b>, <i>, closed by </color>, </size>, </b>, </i>,
// nested. A tag that is not one of these (or is malformed) is shown as it stands.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine::render {

struct StyledChar {
    char32_t code_point = 0;
    Color color = WHITE;     // meaningful when `has_color`
    bool has_color = false;  // false: the text's own colour
    float size = 0.0f;       // 0: the text's own size
    bool bold = false;
    bool italic = false;
};

// Decodes UTF-8 (invalid bytes become U+FFFD), turns "\r\n" and lone "\r" into "\n", and applies tags unless
// `raw` (player names: tags are drawn literally).
void parse_rich_text(std::string_view utf8, bool raw, std::vector<StyledChar>& out);

// The text without its tags, as code points (what the typewriter counts).
std::u32string visible_code_points(std::string_view utf8, bool raw = false);

// UTF-8 helpers.
std::u32string utf8_to_u32(std::string_view utf8);
std::string u32_to_utf8(std::u32string_view text);

}  // namespace engine::render
