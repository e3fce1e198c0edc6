#include "engine/render/line_break.h"

#include <string_view>

namespace engine::render {

namespace {

constexpr std::u32string_view CLOSING =
    U"、。，．,.・：；？！゛゜ヽヾゝゞ々〻ー―‐）〕］｝〉》」』】〙〗〟’”»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"～〜…‥!?)]},.:;%％℃°′″｡｣､･ｰﾞﾟｧｨｩｪｫｯｬｭｮ";
constexpr std::u32string_view OPENING = U"（〔［｛〈《「『【〘〖〝‘“«([{｢＄$￥¥£＃#";
constexpr std::u32string_view OPEN_BRACKETS = U"（〔［｛〈《「『【〘〖〝‘“«([{｢";
constexpr std::u32string_view CLOSE_BRACKETS = U"）〕］｝〉》」』】〙〗〟’”»)]}｣";

bool contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool breaking_space(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\t';
}

enum class Script { Katakana, Hiragana, Kanji, Word, Other };

Script script_of(char32_t c) {
    if ((c >= 0x30A1 && c <= 0x30FF && c != U'・') || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Katakana;
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000 ||
        c == U'々' || c == U'〆')
        return Script::Kanji;
    if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A))
        return Script::Word;
    if (c < 0x2000 && !breaking_space(c) && c != U'\n') return Script::Word;
    return Script::Other;
}

}  // namespace

bool word_boundary(char32_t before, char32_t after) {
    if (before == U'\u00a0' || after == U'\u00a0') return false;
    if (breaking_space(before) || breaking_space(after)) return true;
    const Script a = script_of(before), b = script_of(after);
    // A long vowel mark lengthens the kana before it, hiragana as well as katakana: "ゆーれい" is one word.
    if (before == U'ー' && (b == Script::Hiragana || b == Script::Katakana)) return false;
    if (a == Script::Kanji && b == Script::Hiragana) return false;
    return a != b || a == Script::Other;
}

int bracket_step(char32_t c) {
    if (contains(OPEN_BRACKETS, c)) return 1;
    if (contains(CLOSE_BRACKETS, c)) return -1;
    return 0;
}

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
