/*
 * Checks how tagged text turns into styled code points, and where lines and words may be split.
 * The tag tests feed whole strings to the parser and compare the visible characters or the style
 * stored with each one. The splitting tests ask about one pair of neighbouring characters at a
 * time. No test leaves state behind for another, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/render/line_break.h"
#include "engine/render/rich_text.h"

using namespace engine::render;

namespace {

std::string visible(std::string_view text, bool raw = false) {
    return u32_to_utf8(visible_code_points(text, raw));
}

}  // namespace

TEST(RichText, TagsAreTakenAndUnknownOnesShownAsTheyStand) {
    struct Case {
        const char* input;
        const char* shown;
    };
    // A tag vanishes only if its name and value are understood and, for a closing tag, a matching
    // one is open; otherwise its characters stay. In "<<b>x</b>" the first "<" is kept and reading
    // resumes at the second, giving "<x".
    const Case cases[] = {
        {"<color=red>赤</color>白", "赤白"},
        {"<color=#00ff00>A</color><size=24>B</size><b>C</b><i>D</i>", "ABCD"},
        {"<color=yellow><size=10>入れ子</size></color>", "入れ子"},
        {"<colour=red>x</colour>", "<colour=red>x</colour>"},
        {"<color=#12>x", "<color=#12>x"},  // malformed value
        {"<color=nothing>x</color>", "<color=nothing>x</color>"},
        {"a</color>b</b>", "a</color>b</b>"},  // closing what never opened
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>x</b>", "<x"},
        {"{0}<br>", "{0}<br>"},
        {"一\r\n二\r三\n四", "一\n二\n三\n四"},
    };
    for (const Case& c : cases) EXPECT_EQ(visible(c.input), c.shown) << c.input;
    // Raw mode (player names) draws tags literally.
    EXPECT_EQ(visible("<color=red>名前</color>", true), "<color=red>名前</color>");
}

TEST(RichText, StylesNestAndUnwind) {
    std::vector<StyledChar> out;
    // Tags take no entry of their own, so the letters a to g land at indices 0 to 6.
    parse_rich_text("a<color=#ff000080>b<color=cyan>c</color>d<size=24><b>e</b></size></color>f<i>g</i>", false, out);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_FALSE(out[0].has_color);
    EXPECT_TRUE(out[1].has_color);
    // The last two of eight hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(out[1].color, (Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
    // The inner colour replaces the outer one whole, alpha included: 1, not 128/255.
    EXPECT_EQ(out[2].color, (Color{0.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(out[3].color, out[1].color);  // back to the outer colour
    EXPECT_EQ(out[4].size, 24.0f);
    EXPECT_TRUE(out[4].bold);
    EXPECT_FALSE(out[5].has_color);
    // Size 0 means that no size tag applies.
    EXPECT_EQ(out[5].size, 0.0f);
    EXPECT_FALSE(out[5].bold);
    EXPECT_TRUE(out[6].italic);
}

TEST(RichText, CountsCodePointsNotBytesAndSurvivesBadBytes) {
    EXPECT_EQ(visible_code_points("<color=red>あいう</color>ABC").size(), 6u);
    EXPECT_EQ(visible_code_points("𠮷野家").size(), 3u);  // outside the basic plane
    // The literal is split because a hex escape takes every hex digit after it: "\x81b" would be
    // read as one escape.
    const std::u32string bad = visible_code_points(
        "a\xff\xe3\x81"
        "b");
    // Each undecodable byte gives its own U+FFFD: the lone ff, then e3 and 81 of a sequence cut
    // short. The b after them survives.
    EXPECT_EQ(bad, (std::u32string{U'a', 0xfffd, 0xfffd, 0xfffd, U'b'}));
    EXPECT_EQ(u32_to_utf8(utf8_to_u32("無闡鵐唳鎚◆■×")), "無闡鵐唳鎚◆■×");
}

TEST(LineBreak, JapaneseRules) {
    struct Case {
        char32_t before, after;
        bool may_break;
    };
    // A space or hyphen stays at the line's end, so the break comes after it, while a no-break
    // space forbids one on both sides.
    const Case cases[] = {
        {U'日', U'本', true},     {U'す', U'。', false},    {U'す', U'、', false}, {U'ト', U'」', false},
        {U'ー', U'ー', false},    {U'ち', U'ゃ', false},    {U'「', U'テ', false}, {U'（', U'注', false},
        {U'。', U'次', true},     {U'」', U'と', true},     {U'a', U'b', false},   {U'1', U'0', false},
        {U' ', U'w', true},       {U'w', U' ', false},      {U'P', U'回', true},   {U'→', U'×', true},
        {U'a', U'\u00a0', false}, {U'\u00a0', U'b', false}, {U'x', U'-', false},   {U'-', U'y', true},
        {U'す', U'！', false},    {U'す', U'…', false},     {U'ｱ', U'｣', false},   {U'｢', U'ｱ', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(can_break_between(c.before, c.after), c.may_break)
            << u32_to_utf8(std::u32string{c.before}) << "|" << u32_to_utf8(std::u32string{c.after});
}

TEST(LineBreak, WordsChangeWithTheScript) {
    struct Case {
        char32_t before, after;
        bool boundary;
    };
    // Hiragana stays with the kanji before it, and kanji after hiragana starts a new word: 店員の経験
    // splits into 店員の and 経験.
    const Case cases[] = {
        {U'ジ', U'ス', false}, {U'ー', U'ジ', false}, {U'ト', U'ー', false},     {U'翠', U'環', false},
        {U'経', U'験', false}, {U'店', U'員', false}, {U'員', U'の', false},     {U'の', U'経', true},
        {U'値', U'カ', true},  {U'ド', U'(', true},   {U'ト', U'[', true},       {U'８', U'周', true},
        {U'a', U'b', false},   {U'ス', U' ', true},   {U'\u00a0', U'ゼ', false}, {U'ザ', U'\u00a0', false},
        {U'・', U'ト', true},  {U'】', U'【', true},  {U'ｱ', U'ｲ', false},       {U'ﾃ', U'ｽ', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(word_boundary(c.before, c.after), c.boundary)
            << u32_to_utf8(std::u32string{c.before}) << "|" << u32_to_utf8(std::u32string{c.after});
}
