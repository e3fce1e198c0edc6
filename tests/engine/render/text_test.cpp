// Layout against the real font, with textures kept in memory (no renderer needed).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/textures.h"
#include "engine/render/line_break.h"
#include "engine/render/rich_text.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"

using namespace engine;
using namespace engine::render;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { Fonts::init(platform::memory_textures(), platform::find_game_font()); }
    void TearDown() override { Fonts::shutdown(); }

    // The lines as drawn: glyph quads grouped by their top edge, top line first (small marks such as "。" sit
    // lower than their neighbours, but by less than half a line).
    static std::vector<std::string> lines_of(Text& text) {
        DrawList list;
        std::vector<std::pair<float, char32_t>> glyphs;
        const MeshHook hook = [&](std::span<Vertex> v) {
            for (std::size_t i = 0; i < v.size(); i += 6) glyphs.push_back({v[i].y, 0});
        };
        text.draw(list, {}, transform_2d({0, 0}), WHITE, &hook);
        // Pair quads with the visible characters that have ink.
        const std::u32string chars = visible_code_points(text.content(), !text.style().rich);
        std::size_t g = 0;
        for (char32_t c : chars)
            if (c != U'\n' && c != U' ' && g < glyphs.size()) glyphs[g++].second = c;
        std::vector<std::string> lines;
        float last_top = 1e9f;
        for (const auto& [top, c] : glyphs) {
            if (top < last_top - 18.0f) lines.emplace_back(), last_top = top;
            lines.back() += u32_to_utf8(std::u32string{c});
        }
        return lines;
    }
};

}  // namespace

TEST_F(TextTest, WrapsJapaneseWithoutBreakingBeforeClosingMarks) {
    // Eleven full-width characters per line at 22 px in a 250 px box (a CJK glyph advances 22 px).
    Text text("今日は「晴れ」ですね。明日もきっと晴れるでしょう、と言った。", {.size = 22.0f}, {250.0f, 0.0f});
    const auto lines = lines_of(text);
    ASSERT_GE(lines.size(), 3u);
    for (const std::string& line : lines) {
        const std::u32string l = utf8_to_u32(line);
        EXPECT_LE(l.size(), 11u) << line;
        EXPECT_FALSE(no_break_before(l.front())) << line;
        EXPECT_FALSE(no_break_after(l.back())) << line;
    }
    EXPECT_TRUE(text.report().fits);
    // Latin words move whole; a word longer than the line is split where it overflows.
    Text latin("alpha beta gamma", {.size = 22.0f}, {110.0f, 0.0f});
    for (const std::string& line : lines_of(latin))
        EXPECT_TRUE(line == "alpha" || line == "beta" || line == "gamma") << line;
    Text word("abcdefghijklmnopqrstuvwxyz", {.size = 22.0f}, {100.0f, 0.0f});
    EXPECT_GE(lines_of(word).size(), 3u);
    // Line feeds always break; without wrapping nothing else does.
    Text feeds("一行目\r\n二行目\n三行目。", {.size = 22.0f, .wrap = false}, {40.0f, 0.0f});
    EXPECT_EQ(lines_of(feeds), (std::vector<std::string>{"一行目", "二行目", "三行目。"}));
    EXPECT_TRUE(feeds.report().overflow);
}

TEST_F(TextTest, ReportsFitOverflowCutAndMissingGlyphs) {
    Text fits("短い", {.size = 30.0f}, {200.0f, 60.0f});
    EXPECT_TRUE(fits.report().fits);
    EXPECT_TRUE(fits.report().missing_glyphs.empty());

    Text tall("一\n二\n三\n四", {.size = 30.0f}, {200.0f, 60.0f});
    EXPECT_FALSE(tall.report().fits);
    EXPECT_TRUE(tall.report().overflow);
    EXPECT_FALSE(tall.report().cut);

    TextStyle clip{.size = 30.0f, .clip_lines = true};
    Text cut("一\n二\n三\n四", clip, {200.0f, 60.0f});
    EXPECT_FALSE(cut.report().fits);
    EXPECT_TRUE(cut.report().cut);
    EXPECT_EQ(cut.report().lines, 1);  // one 44-pixel line fits in 60
    EXPECT_EQ(lines_of(cut).size(), 1u);

    EXPECT_FALSE(fits.report().raw_tag);
    Text raw("<colour=red>x</colour> 1 < 2", {.size = 30.0f}, {400.0f, 60.0f});
    EXPECT_TRUE(raw.report().raw_tag);
    Text player("<b>名前</b>", {.size = 30.0f, .rich = false}, {400.0f, 60.0f});
    EXPECT_FALSE(player.report().raw_tag);  // drawn literally on purpose

    Text missing("A\U000E0100\U0010FFFDB\U0010FFFD", {.size = 30.0f}, {400.0f, 60.0f});
    EXPECT_EQ(missing.report().missing_glyphs, (std::vector<char32_t>{0xE0100, 0x10FFFD}));
    // Every glyph the game's texts need is there.
    Text needed("无闡鵐唳鎚◆■×→※：～・αβ【】｢｣ＡＢ０１２", {.size = 30.0f}, {0.0f, 0.0f});
    EXPECT_TRUE(needed.report().missing_glyphs.empty());
}

TEST_F(TextTest, BestFitShrinksWithinItsLimits) {
    TextStyle fit{.size = 40.0f, .best_fit = true, .min_size = 22.0f, .max_size = 40.0f};
    Text small("短い", fit, {400.0f, 80.0f});
    EXPECT_EQ(small.report().used_size, 40.0f);
    Text longer("これは少し長めの説明文です", fit, {300.0f, 50.0f});
    EXPECT_LT(longer.report().used_size, 40.0f);
    EXPECT_GE(longer.report().used_size, 22.0f);
    EXPECT_TRUE(longer.report().fits);
    EXPECT_LE(longer.report().extent.x, 300.0f);
    Text hopeless("とても長い文章なので最小の大きさでも絶対に収まりません、本当に", fit, {100.0f, 30.0f});
    EXPECT_EQ(hopeless.report().used_size, 22.0f);
    EXPECT_FALSE(hopeless.report().fits);
    // Changing the box lays it out again.
    hopeless.box({2000.0f, 100.0f});
    EXPECT_TRUE(hopeless.report().fits);
    EXPECT_EQ(hopeless.report().used_size, 40.0f);
}

TEST_F(TextTest, WholeWordsBreakBetweenWordsAndShrinkALongOne) {
    // Seven full-width characters fit a 160 px line at 22 px.
    TextStyle names{.size = 22.0f, .best_fit = true, .whole_words = true, .min_size = 10.0f, .max_size = 22.0f};
    Text card("カフェ店員の経験値カード(極小)", names, {160.0f, 100.0f});
    EXPECT_EQ(lines_of(card), (std::vector<std::string>{"カフェ店員の", "経験値カード", "(極小)"}));
    EXPECT_EQ(card.report().used_size, 22.0f);
    // One word longer than the line shrinks until it fits whole; plain wrapping would split it.
    // A long vowel mark belongs to the kana before it, of either script: "ゆーれい" is one word.
    Text ghost("ゴールデンゆーれい", names, {160.0f, 100.0f});
    EXPECT_EQ(lines_of(ghost), (std::vector<std::string>{"ゴールデン", "ゆーれい"}));
    Text ticket("ステージスキップチケット", names, {160.0f, 100.0f});
    EXPECT_EQ(lines_of(ticket), (std::vector<std::string>{"ステージスキップチケット"}));
    EXPECT_LT(ticket.report().used_size, 22.0f);
    EXPECT_TRUE(ticket.report().fits);
    Text split("ステージスキップチケット", {.size = 22.0f}, {160.0f, 100.0f});
    EXPECT_EQ(lines_of(split).size(), 2u);
    // A word that cannot shrink enough breaks as plain wrapping would, rather than leave its box.
    names.min_size = 22.0f;
    Text stuck("ステージスキップチケット", names, {160.0f, 100.0f});
    EXPECT_EQ(lines_of(stuck), lines_of(split));
    EXPECT_FALSE(stuck.report().overflow);
    EXPECT_TRUE(stuck.report().fits);
}

TEST_F(TextTest, ABracketedPartStaysWholeUntilItIsWiderThanItsLine) {
    TextStyle names{.size = 22.0f, .whole_words = true};
    // Twelve full-width letters fit the line: the bracket goes down whole rather than leave "版]" behind.
    Text ticket("戦闘ユニットガチャチケット[β版]", names, {268.0f, 0.0f});
    EXPECT_EQ(lines_of(ticket), (std::vector<std::string>{"戦闘", "ユニットガチャチケット", "[β版]"}));
    EXPECT_LE(ticket.report().extent.x, 11 * 22.0f + 0.5f);
    // Six letters a line: a bracketed part wider than that breaks between its own words, never inside one.
    Text form("鳳聯 藪雨【調理フォーム】", names, {132.0f, 0.0f});
    EXPECT_EQ(lines_of(form), (std::vector<std::string>{"鳳聯藪雨", "【調理", "フォーム】"}));
    EXPECT_TRUE(form.report().fits);
}

TEST_F(TextTest, AStylesTagPaletteDrawsTheTagsAndLeavesTheRest) {
    TextStyle st{.size = 24.0f, .color = WHITE};
    st.tag_color = [](Color) { return Color::rgb(0x336699); };
    Text text("<color=#0000dc>青</color>白", st, {0.0f, 0.0f});
    std::vector<Color> drawn;
    const MeshHook hook = [&](std::span<Vertex> v) {
        for (std::size_t i = 0; i < v.size(); i += 6)
            drawn.push_back(Color{v[i].r / 255.0f, v[i].g / 255.0f, v[i].b / 255.0f, 1.0f});
    };
    DrawList list;
    text.draw(list, {}, transform_2d({0, 0}), WHITE, &hook);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], Color::rgb(0x336699));
    EXPECT_EQ(drawn[1], WHITE);
    EXPECT_EQ(text.content(), "<color=#0000dc>青</color>白");
}

TEST_F(TextTest, PreferredSizesAlignmentAndTypewriter) {
    Text text("あいうえおかきくけこ", {.size = 24.0f}, {0.0f, 0.0f});
    const float one_line = text.preferred_width();
    EXPECT_NEAR(one_line, 240.0f, 1.0f);
    const float h_wide = text.preferred_height(1000.0f);
    const float h_narrow = text.preferred_height(100.0f);
    EXPECT_NEAR(h_narrow, h_wide * 3.0f, 1.0f);  // four, four and two characters

    // Right-aligned in a 400 px box centred on the origin: ink ends near x = 200.
    Text right("右", {.size = 24.0f, .align = HorizontalAlign::Right, .vertical = VerticalAlign::Bottom},
               {400.0f, 100.0f});
    DrawList list;
    right.draw(list, {}, transform_2d({0, 0}));
    platform::FrameData f;
    list.finish(platform::letterbox_for(1600, 900), f);
    ASSERT_EQ(f.vertices.size(), 6u);
    EXPECT_NEAR(f.vertices[1].x, 800.0f + 200.0f, 4.0f);
    EXPECT_NEAR(right.report().bounds.max.x, 200.0f, 0.5f);
    EXPECT_NEAR(right.report().bounds.min.y, -50.0f, 0.5f);
    EXPECT_GT(f.vertices[2].y, 450.0f + 30.0f);  // bottom half of the box
    EXPECT_LT(f.vertices[2].y, 450.0f + 50.0f);

    // The typewriter counts code points, tags excluded; 0 shows nothing, -1 everything.
    Text typed("<color=red>あい</color>うAB", {.size = 24.0f}, {0.0f, 0.0f});
    EXPECT_EQ(typed.character_count(), 5);
    for (int shown : {0, 2, 4, -1}) {
        DrawList l;
        typed.visible_characters(shown);
        typed.draw(l, {}, transform_2d({0, 0}));
        EXPECT_EQ(l.vertex_count(), (shown < 0 ? 5u : static_cast<std::size_t>(shown)) * 6u) << shown;
    }
    // Outline and shadow add passes beneath the face.
    Text decorated(
        "あ",
        {.size = 24.0f, .outline_width = 2.0f, .shadow_offset = {2.0f, -2.0f}, .shadow_color = BLACK.with_alpha(0.5f)});
    DrawList l;
    decorated.draw(l, {}, transform_2d({0, 0}));
    EXPECT_EQ(l.vertex_count(), 18u);
}

TEST_F(TextTest, CaretPositionsAndHitsRoundTrip) {
    // Two lines in a 200-pixel box: "あいうえお" (five 24-pixel characters) and, after the line feed, "abc".
    Text text("あいうえお\nabc", {.size = 24.0f, .rich = false}, {200.0f, 0.0f});
    EXPECT_EQ(text.character_count(), 9);
    const Rect start = text.caret(0);
    EXPECT_FLOAT_EQ(start.min.x, -100.0f);
    EXPECT_FLOAT_EQ(start.max.y, 0.0f);
    EXPECT_NEAR(text.caret(2).min.x, -52.0f, 0.5f);
    EXPECT_NEAR(text.caret(5).min.x, 20.0f, 0.5f);       // end of the first line, before the line feed
    EXPECT_LT(text.caret(6).max.y, start.min.y + 0.5f);  // next line
    EXPECT_FLOAT_EQ(text.caret(6).min.x, -100.0f);
    EXPECT_EQ(text.caret(99).min.y, text.caret(9).min.y);  // clamped to the end
    for (int i = 0; i <= 9; ++i) {
        if (i == 5) continue;  // the line feed's own place is the first line's end
        const Rect c = text.caret(i);
        EXPECT_EQ(text.index_at({c.min.x + 1.0f, c.centre().y}), i) << i;
    }
    EXPECT_EQ(text.index_at({500.0f, -5.0f}), 5);     // right of the first line: its end
    EXPECT_EQ(text.index_at({-500.0f, -500.0f}), 6);  // below everything: the last line's start
}

TEST_F(TextTest, LongTextsInAClipDrawOnlyTheLinesInside) {
    std::string log;
    for (int i = 0; i < 2000; ++i) log += "ログの行\n";
    Text text(log, {.size = 22.0f});
    DrawList list;
    list.push_clip({{-800.0f, -100.0f}, {800.0f, 100.0f}});
    text.draw(list, {}, transform_2d({0.0f, 0.0f}));  // starts at y = 0 and runs far below the clip
    list.pop_clip();
    const std::size_t lines_drawn = list.vertex_count() / 6 / 4;
    EXPECT_GE(lines_drawn, 3u);
    EXPECT_LE(lines_drawn, 5u);
}

TEST_F(TextTest, HighDensityWindowsDrawFinerGlyphsAtTheSameCanvasSize) {
    Text text("漢", {.size = 24.0f});
    DrawList list;
    text.draw(list, {}, transform_2d({0, 0}));
    ASSERT_EQ(list.vertex_count(), 6u);
    platform::FrameData f;
    list.finish(platform::letterbox_for(1600, 900), f);
    const float w1 = f.vertices[1].x - f.vertices[0].x;
    Fonts::raster_scale(2.0f);  // a window of twice the canvas size
    list.clear();
    text.draw(list, {}, transform_2d({0, 0}));
    list.finish(platform::letterbox_for(3200, 1800), f);
    const float w2 = f.vertices[1].x - f.vertices[0].x;
    EXPECT_NEAR(w2, w1 * 2.0f, 2.0f);      // the same share of the canvas, drawn from a picture twice as large
    EXPECT_EQ(std::fmod(w2, 1.0f), 0.0f);  // whole window pixels: one texel per pixel
    EXPECT_EQ(Fonts::atlas_pages(), 1u);   // the glyphs of the old scale are gone
    Fonts::raster_scale(0.853f);           // a 1366 x 768 window
    EXPECT_FLOAT_EQ(Fonts::raster_scale(), 0.85f);
    Fonts::raster_scale(1.0f);
}

TEST_F(TextTest, AFixedLinePitchSetsEveryLineToItWiderOrNarrowerThanTheFont) {
    // Ruled rows: the lines stand exactly a pitch apart, however high the font's own line is, and the ink of each
    // stands as far from its row's middle whatever the pitch (centred, not hung from the row's top).
    std::vector<float> offsets;
    for (const float pitch : {30.0f, 48.0f}) {
        TextStyle ruled{.size = 26.0f, .wrap = false};
        ruled.line_pitch = pitch;
        Text t("HP\nMP\nATK", ruled, {200.0f, 3.0f * pitch});
        EXPECT_EQ(t.report().lines, 3);
        EXPECT_FLOAT_EQ(t.report().extent.y, 3.0f * pitch);
        EXPECT_TRUE(t.report().fits) << pitch;
        DrawList list;
        std::vector<float> centres;  // the middle of each letter's quad
        const MeshHook hook = [&](std::span<Vertex> v) {
            for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
                float lo = v[i].y, hi = v[i].y;
                for (std::size_t k = i; k < i + 6; ++k) lo = std::min(lo, v[k].y), hi = std::max(hi, v[k].y);
                centres.push_back(0.5f * (lo + hi));
            }
        };
        t.draw(list, {}, transform_2d({0, 0}), WHITE, &hook);
        ASSERT_EQ(centres.size(), 7u);  // H P, M P, A T K
        EXPECT_NEAR(std::abs(centres[2] - centres[0]), pitch, 1.0f) << pitch;
        EXPECT_NEAR(std::abs(centres[4] - centres[2]), pitch, 1.0f) << pitch;
        // The first row's middle lies a pitch from the box's centre, on the side the rows start from.
        const float up = centres[0] > centres[2] ? 1.0f : -1.0f;
        offsets.push_back(up * (centres[0] - up * pitch));
    }
    EXPECT_NEAR(offsets[0], offsets[1], 1.5f);
}
