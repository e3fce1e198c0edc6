#include "engine/render/line_break.h"

#include <string_view>

namespace engine::render {

namespace {

constexpr std::u32string_view CLOSING =
    U"、。，．,.・：；？！゛゜ヽヾゝゞ々〻ー―‐）〕］｝〉》」』】〙〗〟’”»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"～〜…‥!?)]},.:;%％℃°′″｡｣､･ｰﾞﾟｧｨｩｪｫｯｬｭｮ";
constexpr std::u32string_view OPENING = U"（〔［｛〈《「『【〘〖〝‘“«([{｢＄$￥¥£＃#";

bool contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool breaking_space(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\t';
}

}  // namespace

bool no_break_before(char32_t c) {
    return contains(CLOSING, c);
}

bool no_break_after(char32_t c) {
    return contains(OPENING, c);
}

bool is_word_character(char32_t c) {
    // Latin, Greek and Cyrillic letters, digits and their punctuation stay together; CJK text and symbols
    // from U+2000 on may break anywhere the rules allow. A no-break space is part of its word.
    return c < 0x2000 && !breaking_space(c) && c != U'\n';
}

bool can_break_between(char32_t before, char32_t after) {
    if (breaking_space(after)) return false;  // spaces stay at the end of the line
    if (breaking_space(before)) return true;
    if (no_break_before(after) || no_break_after(before)) return false;
    if (is_word_character(before) && is_word_character(after)) return before == U'-' || before == U'/';
    return true;
}

}  // namespace engine::render
