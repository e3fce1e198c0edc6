/*
 * Tests the notice screen, from its list of rows to the window where one notice is read. Server
 * notices are taken from shared game data, so a test fills them before it opens the screen; the
 * rows then hold them ahead of the built-in ones. A tap only records which notice is wanted, and
 * the next frame shows it. Tests that measure text also load the real font, because fitting,
 * contrast and line breaks depend on it.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "engine/platform/textures.h"
#include "engine/render/line_break.h"
#include "engine/render/rich_text.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "story/home/notices.h"
#include "text_colours.h"
#include "ui/theme.h"

namespace {
struct NoticesTest : ::testing::Test {
    Notice_main::Notice_screen* w = nullptr;
    void SetUp() override {
        engine::World::get().reset();
        app::fill_catalogues();
        SAVE_DAT_scr::Create_Records();
        // The server notices and the pending tap are global, so what an earlier test left there
        // would change the rows or open a notice.
        GAME_DATA::INI_Notice_dat.clear();
        Notice_main::Info_flag = false;
        Notice_main::Info_index = -1;
    }
    void TearDown() override { GAME_DATA::INI_Notice_dat.clear(); }
    // Builds the screen hidden, runs a frame, then activates it and runs another, after which the
    // rows exist. Server notices must be in place before this call.
    void open() {
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            engine::Ref<Notice_main::Notice_screen> ref;
            Notice_main::notice_screen().into(ref).hidden().mount(root);
            w = ref.get();
        });
        engine::World::get().load_scene("A");
        frame();
        w->object().set_active(true);
        frame();
    }
    void frame() { engine::World::get().frame(1.0 / 60); }
    // Reads the title from the row's own text object, so it checks what is displayed and not the
    // list behind it.
    std::string row_title(std::size_t i) {
        auto& r = w->Notice_frame_list.at(i);
        return r->get<Notice_main::Notice_frame>()->frame_name->text();
    }
};
}  // namespace

TEST_F(NoticesTest, ServerNoticesComeFirstThenTheBuiltInOnesAndTheBadgeClears) {
    GAME_DATA::INI_Notice_dat = {{.name = "メンテナンス", .text = "本文A"}, {.name = "イベント", .text = "本文B"}};
    SAVE_DAT_scr::set_New_Flag(SAVE_DAT_scr::NEW_FLAG::NOTICE, true);
    open();
    // Two server notices and 19 built-in ones.
    ASSERT_EQ(w->Notice_frame_list.size(), 21u);
    // Skips the two server notices, whose short bodies would fail the length check at the end.
    const std::vector<Notice_main::Notice_dat_T> built_in(w->Notice_dat_list.begin() + 2, w->Notice_dat_list.end());
    EXPECT_EQ(row_title(0), "メンテナンス");
    EXPECT_EQ(row_title(1), "イベント");
    EXPECT_EQ(row_title(2), "４月の大型アップデートのお知らせ\n[version 0.2.40(04/08更新)]");
    EXPECT_EQ(row_title(3), "よくありそうな質問[戦闘画面]");
    EXPECT_EQ(row_title(5), "製品版に向けて今後実装する予定の要素");
    EXPECT_EQ(row_title(6), "お正月アップデートのお知らせ\n[version 0.2.33(12/29更新)]");
    EXPECT_EQ(row_title(20), "アップデートのお知らせ\n[version 0.2.02]");
    EXPECT_EQ(w->Notice_frame_list.at(20)->name, "NOTICE_FRAME_20");
    // Opening the screen is enough to clear the badge; no notice has been read yet.
    EXPECT_FALSE(SAVE_DAT_scr::get_New_Flag(SAVE_DAT_scr::NEW_FLAG::NOTICE));
    // Every row, the last included, lies inside the content with room to scroll to it.
    EXPECT_FLOAT_EQ(w->Scroll_View_Content->size.y, 210.0f * 21.0f + 380.0f);
    const auto& last = *w->Notice_frame_list.back();
    // Positions are negative below the content's top, and subtracting half the height gives the
    // row's lower edge. It must stay above the content's bottom, at -(210 × 21 + 380) = -4790.
    EXPECT_GT(last.position.y - last.size.y / 2.0f, -w->Scroll_View_Content->size.y);
    for (const auto& n : built_in) {
        EXPECT_FALSE(n.name.empty());
        // The size is in bytes, and a kana or kanji takes three in UTF-8, so 100 bytes are about
        // 33 such characters.
        EXPECT_GT(n.text.size(), 100u) << n.name;
    }
}

TEST_F(NoticesTest, ATapOpensTheReadingWindowOnTheNextFrameAndABadIndexOpensNothingToRead) {
    open();
    ASSERT_EQ(w->Notice_frame_list.size(), 19u);
    EXPECT_FALSE(w->Info_window->active_self());
    w->Notice_frame_list.at(9)->get<Notice_main::Notice_frame>()->Click_frame();
    // The tap alone opens nothing; the window appears during the following frame.
    EXPECT_FALSE(w->Info_window->active_self());
    frame();
    EXPECT_TRUE(w->Info_window->active_self());
    EXPECT_EQ(w->Info_name->text(), "不具合修正のお知らせ\n[version 0.2.23(11/16更新)]");
    EXPECT_EQ(w->Info_text->text(), w->Notice_dat_list.at(9).text);
    EXPECT_GE(w->info_Scroll_View_Content->size.y, 200.0f);  // the body plus its margins
    w->Click_Info_Cansel();
    EXPECT_FALSE(w->Info_window->active_self());

    // With 19 notices there is no index 99. The request is dropped without an exception, and the
    // heading stays that of the notice read before.
    Notice_main::Click_Info_frame(99);
    frame();
    EXPECT_EQ(w->Info_name->text(), "不具合修正のお知らせ\n[version 0.2.23(11/16更新)]");

    // Closing drops the rows; opening again rebuilds them from the same list.
    bool closed = false;
    w->End_Calc = [&closed] { closed = true; };
    w->Click_Notice_Cansel();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(w->Notice_frame_list.empty());
    w->object().set_active(true);
    // Called directly, so the rows are rebuilt at once without waiting for a frame.
    w->SetUp();
    EXPECT_EQ(w->Notice_frame_list.size(), 19u);
}

TEST_F(NoticesTest, ServerNoticesAreDrawnAsTypedAndCutToTheirBoxesWhileTheGamesOwnKeepTheirStyle) {
    // Fitting needs the real font.
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    // Shuts the fonts down when the test ends, also when a failed ASSERT returns early.
    struct Fonts {
        ~Fonts() { engine::render::Fonts::shutdown(); }
    } fonts;
    // 1250 × 4 = 5000 characters without a line break, far too many for a row or a heading.
    std::string endless;
    for (int i = 0; i < 1250; ++i) endless += "お知らせ";
    GAME_DATA::INI_Notice_dat = {{.name = "<color=red>赤</color>{0}", .text = "<b>太字</b>{1}"},
                                 {.name = endless, .text = "本文"}};
    open();
    const auto& tagged = *w->Notice_frame_list.at(0)->get<Notice_main::Notice_frame>()->frame_name;
    EXPECT_FALSE(tagged.style().rich);
    EXPECT_EQ(tagged.text(), "<color=red>赤</color>{0}");
    // The cut title must end in "…", and without those three bytes it must be an exact beginning
    // of the original.
    auto& cut = *w->Notice_frame_list.at(1)->get<Notice_main::Notice_frame>()->frame_name;
    EXPECT_TRUE(cut.report().fits);
    EXPECT_TRUE(cut.text().ends_with("…")) << cut.text().size();
    EXPECT_TRUE(endless.starts_with(cut.text().substr(0, cut.text().size() - 3)));
    // Row 2 is the first built-in notice, since the two server notices take rows 0 and 1.
    EXPECT_TRUE(w->Notice_frame_list.at(2)->get<Notice_main::Notice_frame>()->frame_name->style().rich);

    Notice_main::Click_Info_frame(0);
    frame();
    EXPECT_FALSE(w->Info_text->style().rich);
    EXPECT_EQ(w->Info_text->text(), "<b>太字</b>{1}");
    // The same overlong name must also fit the heading of the reading window, which is a different
    // box from the row's.
    Notice_main::Click_Info_frame(1);
    frame();
    EXPECT_TRUE(w->Info_name->report().fits);
    // The game's own notices are written with tags.
    Notice_main::Click_Info_frame(2);
    frame();
    EXPECT_TRUE(w->Info_name->style().rich);
    EXPECT_TRUE(w->Info_text->style().rich);
}

TEST_F(NoticesTest, AHeadingInTheRedTagReadsOnEveryPanel) {
    const test_support::GameFont font;
    open();
    // The bug-fix note of version 0.2.23, headed in red; its text keeps the tag as written.
    Notice_main::Click_Info_frame(9);
    frame();
    // Makes sure that the red heading is really in the text being measured; without it the
    // contrast check would say nothing about the tag.
    ASSERT_TRUE(w->Info_text->text().starts_with("<size=45><color=red>修正・変更した箇所</color></size>"));
    // The text has to reach the ratio on each of the four backgrounds, so its least contrast is
    // taken for every one.
    for (const auto panel : {theme::ink, theme::well, theme::panel, theme::panel_light})
        EXPECT_GE(test_support::least_contrast(*w->Info_text, panel), 3.0);
}

// Every built-in notice as its reading window lays it out: the body starts a step under the heading, and each line
// it wraps ends between two words, never inside one ("くだ" over "さい").
TEST_F(NoticesTest, TheBodyStartsUnderItsHeadingAndWrapsBetweenWords) {
    const test_support::GameFont font;
    open();
    for (std::size_t i = 0; i < w->Notice_dat_list.size(); ++i) {
        SCOPED_TRACE(w->Notice_dat_list.at(i).name);
        Notice_main::Click_Info_frame(static_cast<int>(i));
        frame();
        const auto& body = w->Info_text->object();
        // Half the height added to the centre's y gives the body's upper edge, and the minus sign
        // turns it into a distance below the top. A body at y = -120 with height 200 starts 20
        // down, inside the limit of 24.
        EXPECT_LE(-(body.position.y + body.size.y / 2.0f), 24.0f) << "gap between the heading and the body";
        // Laid out again with the same text, style and box, so that the caret positions show where
        // the window wraps its lines.
        engine::render::Text laid(w->Info_text->text(), w->Info_text->style(), body.size);
        // Only the visible characters, without the tags, so that index k means the same character
        // here and in caret(k).
        const std::u32string shown = engine::render::visible_code_points(w->Info_text->text());
        for (std::size_t k = 1; k < shown.size(); ++k) {
            const char32_t before = shown[k - 1], after = shown[k];
            // A line break written in the text is intended; only breaks made by wrapping are
            // judged.
            if (before == U'\n' || after == U'\n') continue;
            // y grows upwards, so a caret lower than the one before it means that character k
            // starts a new line.
            const bool new_line = laid.caret(static_cast<int>(k)).min.y < laid.caret(static_cast<int>(k - 1)).min.y;
            // On a failure the message quotes up to 12 characters, starting six before the break,
            // or at the start of the text when k is below 6.
            if (new_line && !engine::render::word_boundary(before, after))
                ADD_FAILURE() << "broken inside a word: "
                              << engine::render::u32_to_utf8(shown.substr(k >= 6 ? k - 6 : 0, 12));
        }
    }
}
