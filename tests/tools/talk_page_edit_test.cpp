/*
 * Checks the page operations of the talk editor on scripts held in memory, then writes real
 * scripts to disk and reads them back. The editing tests start from the same five pages, change
 * them through add_page, delete_page or fit_pages_to_cast, and look at the returned index as well
 * as at the pages, since that index is the page to show next. The parsing test covers the number
 * and comma helpers. The last test sends each script through load_script and write_script twice,
 * so reader and writer are checked against each other.
 */
#include "tools/talk_editor/page_edit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "record/common/text_resource.h"
#include "source_tree.h"
#include "tools/talk_editor/script_writer.h"

namespace {

using CHAR_DATA_talk::TALK_CHAR_KND;
using talk::TEXT_ANIMATION;
using talk_editor::Pages;

// Five pages of a two-member cast; page k is named "p{k}", speaks slot k % 2 at speed k and plays music k.
Pages five_pages() {
    Pages pages;
    // The values follow from k, so a page can still be recognised after others were inserted or
    // removed: page 3 carries "text 3", face 4, music 3 and stands at x 30.
    for (int k = 0; k < 5; ++k) {
        auto page = talk_editor::default_page(2);
        page.name = "p" + std::to_string(k);
        page.talk_text = "text " + std::to_string(k);
        page.talk_char = k % 2;
        page.text_spd = static_cast<float>(k);
        page.bgm_num = k;
        for (auto& e : page.Char_dat) {
            e.face_num = k + 1;
            e.Active_flag = true;
            e.Stand_XY = {10.0f * static_cast<float>(k), 0.0f};
            e.Anim_knd = {TEXT_ANIMATION::HOP};
        }
        pages.push_back(page);
    }
    return pages;
}

TEST(TalkPageEdit, AddCopiesTheCurrentPageBeforeOrAfterIt) {
    auto pages = five_pages();
    // Added after page 2, the new page takes index 3, which is also the returned index, and the
    // former page 3 moves on to 4.
    EXPECT_EQ(talk_editor::add_page(pages, 2, 2, true), 3);
    ASSERT_EQ(pages.size(), 6u);
    const auto& added = pages[3];
    // The copy keeps name, speaker, speed and standing place, while text, music, faces, active
    // flags and animations go back to their empty values. Slot 2 % 2 = 0 speaks and x stays 10 * 2
    // = 20.
    EXPECT_EQ(added.name, "p2");
    EXPECT_EQ(added.talk_char, 0);
    EXPECT_EQ(added.text_spd, 2.0f);
    EXPECT_EQ(added.talk_text, "");
    EXPECT_EQ(added.bgm_num, -1);
    ASSERT_EQ(added.Char_dat.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto& e = added.Char_dat[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.obj_index, i);
        EXPECT_EQ(e.face_num, -1);
        EXPECT_FALSE(e.Active_flag);
        EXPECT_TRUE(e.Anim_knd.empty());
        EXPECT_EQ(e.Stand_XY.x, 20.0f);
    }
    EXPECT_EQ(pages[4].name, "p3");

    // Added before page 2, the new page takes index 2 and the source moves to 3. Both are then
    // named "p2", so only the text tells the copy from its source.
    pages = five_pages();
    EXPECT_EQ(talk_editor::add_page(pages, 2, 2, false), 2);
    EXPECT_EQ(pages[2].name, "p2");
    EXPECT_EQ(pages[2].talk_text, "");
    EXPECT_EQ(pages[3].talk_text, "text 2");

    // A script without pages gets a default page with one entry per member.
    Pages none;
    EXPECT_EQ(talk_editor::add_page(none, 3, 0, true), 0);
    ASSERT_EQ(none.size(), 1u);
    ASSERT_EQ(none[0].Char_dat.size(), 3u);
    EXPECT_EQ(none[0].Char_dat[2].obj_index, 2);
    EXPECT_EQ(none[0].Char_dat[2].char_num, 2);
    EXPECT_EQ(none[0].talk_char, -1);
    EXPECT_EQ(none[0].text_spd, 3.0f);
}

TEST(TalkPageEdit, DeleteGoesOnePageBackAndNeverLeavesTheScriptEmpty) {
    struct Case {
        int now;
        int expect_now;
        const char* expect_shown;
    };
    // Deleting page 3 shows page 2. Page 0 has none before it, so the index stays 0 and the page
    // that moved up, "p1", is shown. Deleting the last page, 4, shows 3.
    for (const auto& c : {Case{3, 2, "p2"}, Case{0, 0, "p1"}, Case{4, 3, "p3"}}) {
        auto pages = five_pages();
        const int now = talk_editor::delete_page(pages, 2, c.now);
        EXPECT_EQ(now, c.expect_now) << c.now;
        EXPECT_EQ(pages.size(), 4u);
        EXPECT_EQ(pages.at(static_cast<std::size_t>(now)).name, c.expect_shown) << c.now;
    }
    // The only page is replaced by a default page for the cast of two, so the script keeps one
    // page and loses the name "only".
    Pages one{talk_editor::default_page(2)};
    one[0].name = "only";
    EXPECT_EQ(talk_editor::delete_page(one, 2, 0), 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].name, "");
    EXPECT_EQ(one[0].Char_dat.size(), 2u);
}

TEST(TalkPageEdit, CastConfirmSkipsNoneAndCountAndFitsEveryPage) {
    const auto cast = talk_editor::cast_from_choices(
        {TALK_CHAR_KND::DERA, TALK_CHAR_KND::None, TALK_CHAR_KND::Num, TALK_CHAR_KND::TOM});
    EXPECT_EQ(cast, (talk::Cast{TALK_CHAR_KND::DERA, TALK_CHAR_KND::TOM}));
    // A loaded cast row skips it too.
    EXPECT_EQ(talk::load_script(My_Library::my_CSV::Parse_CSV("DERA,Num,TOM,\n")).cast, cast);

    auto pages = five_pages();
    // Growing from two entries to four gives the new ones their own index both as object and as
    // shown member.
    talk_editor::fit_pages_to_cast(pages, 4);
    for (const auto& p : pages) {
        ASSERT_EQ(p.Char_dat.size(), 4u);
        EXPECT_EQ(p.Char_dat[3].obj_index, 3);
        EXPECT_EQ(p.Char_dat[3].char_num, 3);
        EXPECT_EQ(p.Char_dat[1].face_num, p.Char_dat[0].face_num);  // kept entries unchanged
    }
    // Shrinking: the surplus goes, and a kept entry that showed a member beyond the cast shows its own slot's.
    pages[1].Char_dat[1].char_num = 3;
    // Member 1 still exists in a cast of two, so entry 0 keeps showing it although it is not its
    // own slot. Entry 1 points at member 3, which goes, and falls back to 1.
    pages[1].Char_dat[0].char_num = 1;
    talk_editor::fit_pages_to_cast(pages, 2);
    EXPECT_EQ(pages[1].Char_dat.size(), 2u);
    EXPECT_EQ(pages[1].Char_dat[1].char_num, 1);
    EXPECT_EQ(pages[1].Char_dat[0].char_num, 1);
    talk_editor::fit_pages_to_cast(pages, 0);
    EXPECT_TRUE(pages[0].Char_dat.empty());
}

TEST(TalkPageEdit, NumbersTakeTheWholeText) {
    // Surrounding spaces, a leading plus and an exponent are accepted.
    EXPECT_EQ(talk_editor::parse_float("1.27"), 1.27f);
    EXPECT_EQ(talk_editor::parse_float(" -250 "), -250.0f);
    EXPECT_EQ(talk_editor::parse_float("+0.5"), 0.5f);
    EXPECT_EQ(talk_editor::parse_float("1E-05"), 1e-5f);
    // One character left over fails the whole text. The words nan and inf, hexadecimal, and 1e40,
    // which is beyond the range of a float, give no value either.
    for (const char* bad : {"", "abc", "1.2.3", "nan", "inf", "0x10", "1e40", "3,0"})
        EXPECT_FALSE(talk_editor::parse_float(bad)) << bad;
    EXPECT_EQ(talk_editor::parse_int(" -2"), -2);
    for (const char* bad : {"", "1.5", "x", "99999999999", "1 2"}) EXPECT_FALSE(talk_editor::parse_int(bad)) << bad;
    EXPECT_EQ(talk_editor::without_commas("a,b\n,c"), "ab\nc");
}

// Every shipped script, opened and written unchanged, reads back the same, and a second write gives the same bytes.
TEST(TalkPageEdit, EveryShippedScriptSurvivesOpenAndSave) {
    const std::filesystem::path scripts = std::filesystem::path(test_support::source_dir()) / "resources" / "Talk_dat";
    const auto dir = std::filesystem::temp_directory_path() / ("virelle_talk_all_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Without the count at the end, an empty folder would let the loop pass without a check. The
    // expected number has to follow when a script is added or removed.
    int count = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(scripts)) {
        if (!f.is_regular_file() || f.path().extension() != ".csv") continue;
        ++count;
        const auto text = base::files::read(f.path().string());
        ASSERT_TRUE(text) << f.path();
        const auto original = talk::load_script(My_Library::my_CSV::Parse_CSV(*text));
        const auto out = (dir / f.path().filename()).string();
        ASSERT_TRUE(talk_editor::write_script(out, original.cast, original.pages)) << f.path();
        const auto written = base::files::read(out);
        const auto back = talk::load_script(My_Library::my_CSV::Parse_CSV(*written));
        ASSERT_EQ(back.cast, original.cast) << f.path();
        ASSERT_EQ(back.pages.size(), original.pages.size()) << f.path();
        // Building the text again from the pages just read compares whatever the writer puts out,
        // without a comparison of pages field by field.
        EXPECT_EQ(talk_editor::script_text(back.cast, back.pages), *written) << f.path();
        // The second write finds the first one's file in its place, so afterwards the file and its
        // "_BackUp" must both hold the first write's bytes.
        ASSERT_TRUE(talk_editor::write_script(out, back.cast, back.pages));
        EXPECT_EQ(*base::files::read(out), *written);
        EXPECT_EQ(*base::files::read(out + "_BackUp"), *written);
    }
    EXPECT_EQ(count, 64);
    std::filesystem::remove_all(dir);
}

}  // namespace
