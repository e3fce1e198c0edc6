// Where a line may break: between any two CJK characters, except before closing marks and small kana
// (、。」）ー…) and after opening marks (「（…); Latin words break only at spaces. Names may ask to break only
// between words.
#pragma once

namespace engine::render {

bool no_break_before(char32_t c);    // closing punctuation, small kana, prolonged sound mark
bool no_break_after(char32_t c);     // opening brackets
bool is_word_character(char32_t c);  // Latin letters and digits, which stay together
// A line may end between `before` and `after`.
bool can_break_between(char32_t before, char32_t after);
// `before` and `after` belong to different words: a space lies between them, or the script changes (katakana,
// hiragana, kanji, Latin, symbols). Kana that follow a kanji belong to it, kana after a long vowel mark belong to
// the word it ends, and a no-break space joins its sides.
bool word_boundary(char32_t before, char32_t after);
// How a character changes the depth of brackets: +1 for an opening bracket, -1 for a closing one, else 0. A
// bracketed part ("[β版]", "【霞】") is one word to a text that keeps its words whole.
int bracket_step(char32_t c);

}  // namespace engine::render
