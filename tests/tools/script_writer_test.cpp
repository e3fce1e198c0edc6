/*
 * Checks the text that the talk editor writes for a script, and the cases in which it refuses to
 * write. One small page is turned into text, read back through the dialogue player's reader and
 * written again, then saved to a temporary directory where both the file and its backup are
 * compared.
 */
#include "tools/talk_editor/script_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"

namespace {

using CHAR_DATA_talk::TALK_CHAR_KND;
using talk::TEXT_ANIMATION;

// The second member leaves its face, active flag and animations unset, so the expected text also
// pins their defaults.
talk::Script two_member_page() {
    talk::Script s;
    s.cast = {TALK_CHAR_KND::DERA, TALK_CHAR_KND::TOM};
    talk::Talk_dat_T page;
    page.name = "A";
    page.talk_text = "Hi\nthere";
    page.talk_char = 0;
    page.text_spd = 3.0f;
    page.bgm_num = -1;
    talk::Talk_dat_T::Char_dat_T a;
    a.obj_index = 0;
    a.char_num = 0;
    a.face_num = 1;
    a.Active_flag = true;
    a.Stand_XY = {-250.0f, 0.0f};
    a.Anim_knd = {TEXT_ANIMATION::HOP};
    talk::Talk_dat_T::Char_dat_T b;
    b.obj_index = 1;
    b.char_num = 1;
    b.Stand_XY = {250.0f, 0.0f};
    b.Stand_Flip = true;
    page.Char_dat = {a, b};
    s.pages = {page};
    return s;
}

TEST(ScriptWriter, WritesTheWorkedExampleAndReadsBack) {
    auto s = two_member_page();
    // "@" separates the members and "=" the values of one member, which start with obj_index. So
    // "0=0=1@1=1=0" is object 0, character 0, face 1, then object 1, character 1, face 0. In the
    // talk text "@" stands for a line break.
    const std::string line =
        "A,Hi@there,0=0=1@1=1=0,0,0=True@1=False,0=-250=0=0.1@1=250=0=0.1,0=False@1=True,0=1@1=1,0=0=0@1=0=0,"
        "0=False@1=False,0=HOP,3,-1,";
    EXPECT_EQ(talk_editor::script_text(s.cast, s.pages), "DERA,TOM,\n" + line + "\n\n");

    // Animations join across entries with no empty items.
    s.pages[0].Char_dat[0].Anim_knd = {};
    // With no animation on either member the field is empty, but its commas stay so that the later
    // fields keep their places.
    EXPECT_NE(talk_editor::script_text(s.cast, s.pages).find(",0=False@1=False,,3,-1,\n"), std::string::npos);
    s.pages[0].Char_dat[1].Anim_knd = {TEXT_ANIMATION::ASE, TEXT_ANIMATION::HOP};
    s.pages[0].talk_text = "a\n\nb";
    s.pages[0].text_spd = 1.27f;
    const auto text = talk_editor::script_text(s.cast, s.pages);
    EXPECT_NE(text.find(",1=ASE@1=HOP,1.27,"), std::string::npos);
    EXPECT_NE(text.find(",a@@b,"), std::string::npos);

    // The dialogue player's reader gives back what was written: the same bytes again.
    const auto back = talk::load_script(My_Library::my_CSV::Parse_CSV(text));
    // Comparing the second text with the first covers all written fields without a comparison of
    // the structures.
    EXPECT_EQ(talk_editor::script_text(back.cast, back.pages), text);
}

TEST(ScriptWriter, RefusesWhatWouldNotReadBackAndKeepsTheBackup) {
    const auto dir = std::filesystem::temp_directory_path() / ("virelle_talk_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "QZ_TEST").string();
    base::files::write_atomic(path, "old\n");
    auto s = two_member_page();

    // Each copy breaks one rule: no cast line, a page name that starts a comment, and a comma that
    // would split the text into two fields.
    auto no_cast = s;
    no_cast.cast.clear();
    auto comment = s;
    comment.pages[0].name = "//A";
    auto comma = s;
    comma.pages[0].talk_text = "a,b";
    for (const auto* bad : {&no_cast, &comment, &comma}) {
        EXPECT_TRUE(talk_editor::check_script(bad->cast, bad->pages));
        EXPECT_FALSE(talk_editor::write_script(path, bad->cast, bad->pages));
    }
    EXPECT_FALSE(talk_editor::write_script("", s.cast, s.pages));
    EXPECT_FALSE(talk_editor::write_script((dir / "none" / "x").string(), s.cast, s.pages));
    EXPECT_EQ(*base::files::read(path), "old\n");
    // The old file was there to copy, so this shows that a refusal comes before the backup is
    // made.
    EXPECT_FALSE(base::files::exists(path + "_BackUp"));

    ASSERT_TRUE(talk_editor::write_script(path, s.cast, s.pages));
    EXPECT_EQ(*base::files::read(path + "_BackUp"), "old\n");
    ASSERT_TRUE(talk_editor::write_script(path, s.cast, s.pages));
    // The second save replaces the backup with the first save's text, which equals the new file.
    EXPECT_EQ(*base::files::read(path + "_BackUp"), *base::files::read(path));
    std::filesystem::remove_all(dir);
}

}  // namespace
