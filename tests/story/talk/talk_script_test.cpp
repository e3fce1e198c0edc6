/*
 * Feeds small talk scripts, written as CSV text, through the parser and checks the cast and pages
 * that come out. Most tests call load(), which fills the character table and then parses. The test
 * of malformed rows calls Loading_Talk_dat() itself, because its output arguments still hold the
 * pages read before the throw. Later tests hand the parsed pages on to the face lookup, the
 * picture scan and Clone(). The typewriter test needs no script and is driven by character counts
 * and elapsed seconds alone.
 */
#include "story/talk/talk_script.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "log_sink.h"
#include "story/talk/talk_main.h"
#include "story/talk/typewriter.h"

using namespace talk;
using CHAR_DATA_talk::TALK_CHAR_KND;
using My_Library::my_CSV::Parse_CSV;

namespace {

// Fills the character table on each call, so no test relies on an earlier one having done it. A
// ScriptError from the parser passes through to the caller.
Script load(const std::string& text) {
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    return load_script(Parse_CSV(text));
}

const std::string KUROHEBI_STAND = "Img/Talk_img/QZ/E_Kurohebi/Talk_QZ_E_Kurohebi_Stand.png";
const std::string AOJI_STAND = "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_Stand.png";

}  // namespace

TEST(TalkScript, SlotsCarryOverWhilePageFieldsBelongToTheirPage) {
    // The first row is the cast, and each later row is a page. Inside a cell "@" separates entries
    // and "=" separates an entry's parts, the first part being the slot: "1=1=2" gives slot 1 cast
    // member 1 with face 2. In the talk text "@" is ordinary content and stays.
    const auto s = load(
        "QZ_E_KUROHEBI,QZ_E_AOJI,NOT_A_MEMBER,\n"
        "// a comment line\n"
        "A,one@two,0=0=1@1=1=2,1,0@1=false,0=-400=-60=0.5@1=400=-60,1=TRUE,0=1.5,0=-650=170,1=True,0=IN@0=BOGUS,2,0,\n"
        "\n"
        "B,only a name and a text\n"
        "C,moved,,,,1=120=-40,,,,,1=ASE@1=HOP\n"
        "D,next\n");
    // The unknown name and the empty cell after the last comma add no cast member.
    ASSERT_EQ(s.cast, (Cast{TALK_CHAR_KND::QZ_E_KUROHEBI, TALK_CHAR_KND::QZ_E_AOJI}));
    // Rows A to D make the four pages; the comment line and the blank line make none.
    ASSERT_EQ(s.pages.size(), 4u);

    const auto& p1 = s.pages[0];
    EXPECT_EQ(p1.name, "A");
    EXPECT_EQ(p1.talk_text, "one@two");
    EXPECT_EQ(p1.talk_char, 1);
    EXPECT_EQ(p1.text_spd, 2.0f);
    EXPECT_EQ(p1.bgm_num, 0);
    ASSERT_EQ(p1.Char_dat.size(), 2u);
    EXPECT_EQ(p1.Char_dat[0].obj_index, 0);
    EXPECT_EQ(p1.Char_dat[1].face_num, 2);
    // The entry for slot 0 is a bare "0" with no value, and the slot is active all the same.
    EXPECT_TRUE(p1.Char_dat[0].Active_flag);
    EXPECT_FALSE(p1.Char_dat[1].Active_flag);
    EXPECT_EQ(p1.Char_dat[0].Stand_XY, glm::vec2(-400.0f, -60.0f));
    EXPECT_EQ(p1.Char_dat[0].Stand_Move_time, 0.5f);
    // Slot 1 gave a position without a third part, so its move time is the default 0.1.
    EXPECT_EQ(p1.Char_dat[1].Stand_Move_time, 0.1f);
    EXPECT_TRUE(p1.Char_dat[1].Stand_Flip);
    EXPECT_EQ(p1.Char_dat[0].Stand_Scale, 1.5f);
    EXPECT_TRUE(p1.Char_dat[1].Face_Flip);
    // The unknown animation name BOGUS is dropped without failing the row, unlike a malformed
    // number.
    EXPECT_EQ(p1.Char_dat[0].Anim_knd, std::vector<TEXT_ANIMATION>{TEXT_ANIMATION::IN});

    // A row with only a name and a text keeps every slot and has the page defaults.
    const auto& p2 = s.pages[1];
    EXPECT_EQ(p2.talk_char, -1);
    EXPECT_EQ(p2.text_spd, 3.0f);
    EXPECT_EQ(p2.bgm_num, -1);
    EXPECT_EQ(p2.Char_dat[0].Stand_XY, p1.Char_dat[0].Stand_XY);
    EXPECT_EQ(p2.Char_dat[0].Stand_Move_time, 0.5f);
    EXPECT_TRUE(p2.Char_dat[0].Active_flag);
    EXPECT_TRUE(p2.Char_dat[0].Anim_knd.empty());

    // A new stand position resets the move time; animations stay on their page.
    EXPECT_EQ(s.pages[2].Char_dat[1].Stand_XY, glm::vec2(120.0f, -40.0f));
    // Two entries for the same slot add up in the order written; the second does not replace the
    // first.
    EXPECT_EQ(s.pages[2].Char_dat[1].Anim_knd, (std::vector<TEXT_ANIMATION>{TEXT_ANIMATION::ASE, TEXT_ANIMATION::HOP}));
    EXPECT_TRUE(s.pages[3].Char_dat[1].Anim_knd.empty());
}

TEST(TalkScript, TheEditorsTrailingCommasReadTheSame) {
    const std::string rows[] = {"DERA,TOM",
                                "A,Hi@there,0=0=1@1=1=0,0,0=True@1=False,0=-250=0=0.1@1=250=0=0.1,"
                                "0=False@1=True,0=1@1=1,0=0=0@1=0=0,0=False@1=False,0=HOP,3,-1"};
    const auto plain = load(rows[0] + "\n" + rows[1] + "\n");
    // The trailing comma adds an empty cell to both rows and the extra newline adds an empty row.
    // Neither may add a cast member or a page, or change a value.
    const auto trailing = load(rows[0] + ",\n" + rows[1] + ",\n\n");
    ASSERT_EQ(plain.pages.size(), 1u);
    ASSERT_EQ(trailing.pages.size(), 1u);
    EXPECT_EQ(plain.cast, trailing.cast);
    const auto &a = plain.pages[0], &b = trailing.pages[0];
    EXPECT_EQ(a.talk_text, b.talk_text);
    EXPECT_EQ(a.bgm_num, b.bgm_num);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(a.Char_dat[i].face_num, b.Char_dat[i].face_num);
        EXPECT_EQ(a.Char_dat[i].Stand_XY, b.Char_dat[i].Stand_XY);
        EXPECT_EQ(a.Char_dat[i].Stand_Flip, b.Char_dat[i].Stand_Flip);
        EXPECT_EQ(a.Char_dat[i].Anim_knd, b.Char_dat[i].Anim_knd);
    }
}

TEST(TalkScript, MalformedCellsNameTheirRow) {
    struct Case {
        const char* page_row;
        const char* why;
    };
    // The cast below has two members, so slots 0 and 1 exist and slot 2 is the first one outside.
    // Empty cells before the bad one are valid, which leaves a single cause for each failure.
    const Case cases[] = {
        {"A,t,2=1=1", "slot outside the cast"},
        {"A,t,0=1", "too few parts"},
        {"A,t,,x", "speaker not a number"},
        {"A,t,,,0=maybe", "flag not a boolean"},
        {"A,t,,,,0=1,", "position without y"},
        {"A,t,,,,,,0=1.5.2", "scale not a decimal"},
        {"A,t,,,,,,,,,,fast", "speed not a decimal"},
        {"A,t,,,,,,,,,,,1.5", "music not an integer"},
        {"A,t,-1=0=1", "negative slot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Cast cast;
        std::vector<Talk_dat_T> pages;
        try {
            // The cast is row 0, "ok,fine" is row 1 and the bad row is row 2, which is the number
            // the error must carry.
            Loading_Talk_dat(Parse_CSV(std::string("DERA,QZ_E_KUROHEBI,\nok,fine\n") + c.page_row + "\n"), cast, pages);
            ADD_FAILURE() << "loaded";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.row(), 2);
            EXPECT_EQ(pages.size(), 2u);  // the earlier page and the failing one
        }
    }
    // Empty text has no cast row, and that is an error too, not an empty script.
    EXPECT_THROW(load(""), ScriptError);
}

TEST(TalkScript, ThePictureScanListsWhatThePagesWillShow) {
    // Page 2 keeps face -1 while slot 0 changes to another cast member: its picture is the resolved face 3.
    const auto s = load(
        "QZ_E_KUROHEBI,QZ_E_AOJI,\n"
        "a,t,0=0=0@1=1=3\n"
        "b,t,0=1=-1@1=1=-1\n"
        "c,t,0=-1=2\n"
        "d,t,0=5=1\n");
    // Face -1 means that the slot keeps its earlier face. Page indices start at 0, so on page 1
    // slot 0 resolves to the 0 and slot 1 to the 3 that page 0 gave them.
    EXPECT_EQ(resolve_face(s.pages, 1, s.pages[1].Char_dat[0]), 0);
    EXPECT_EQ(resolve_face(s.pages, 1, s.pages[1].Char_dat[1]), 3);
    // The scan goes page by page and slot by slot, giving the stand first and then the face
    // picture unless the face is 0. Repeats stay in the list. Cast numbers outside the cast load
    // without error and are skipped here.
    const auto list = Get_Resouce_Path(s.cast, s.pages);
    const std::vector<std::string> want = {
        KUROHEBI_STAND,  // page 1, face 0: the stand only
        AOJI_STAND,
        "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_03.png",
        AOJI_STAND,  // page 2, slot 0 now Aoji, face 0 resolved
        AOJI_STAND,
        "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_03.png",
        // page 3: slot 0 names cast -1 (skipped); page 4: cast 5 (skipped); slot 1 keeps face 3 on both
        AOJI_STAND,
        "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_03.png",
        AOJI_STAND,
        "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_03.png",
    };
    EXPECT_EQ(list, want);
}

TEST(TalkScript, AMissingOrBrokenScriptScansAsNoPictures) {
    // Declared before the sink, which writes to it by reference, so that it outlives the sink.
    std::vector<std::string> errors;
    const test_support::ScopedLogSink sink([&](base::log::Level l, std::string_view m) {
        if (l == base::log::Level::Error) errors.emplace_back(m);
    });
    // A plain string is the name of a script to find, while ScriptText carries the script itself.
    EXPECT_TRUE(Talk_main::Check_Talk_Resource(std::string("QZ/NO_SUCH_SCRIPT")).empty());
    EXPECT_TRUE(Talk_main::Check_Talk_Resource(ScriptText{"DERA,\nA,t,3=0=1\n"}).empty());
    base::log::set_sink(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("QZ/NO_SUCH_SCRIPT"), std::string::npos);
    // The message counts rows from 0 with the cast as row 0, so the bad second line is reported as
    // 1.
    EXPECT_NE(errors[1].find("1行目"), std::string::npos);
}

TEST(TalkScript, CloneKeepsTheSlotsButNotTheMusic) {
    const auto s = load("DERA,\nA,Hi,0=0=2,0,0,,,,,,0=HOP,1.5,-2\n");
    const auto copy = s.pages[0].Clone();
    EXPECT_EQ(copy.name, "A");
    EXPECT_EQ(copy.talk_char, 0);
    EXPECT_EQ(copy.text_spd, 1.5f);
    // The source page has -2; the copy gets -1, the value of a page whose music cell is empty.
    EXPECT_EQ(copy.bgm_num, -1);
    ASSERT_EQ(copy.Char_dat.size(), 1u);
    EXPECT_EQ(copy.Char_dat[0].face_num, 2);
    EXPECT_EQ(copy.Char_dat[0].Anim_knd, s.pages[0].Char_dat[0].Anim_knd);
}

// start(), advance() and complete() return true only on the call that finishes the text. visible()
// is the number of characters to show, or -1 once the whole text shows.
TEST(Typewriter, AlwaysReportsItsEndOnce) {
    Typewriter t;
    EXPECT_TRUE(t.start(0, 3.0f));  // empty text
    EXPECT_TRUE(t.done());
    EXPECT_TRUE(t.start(10, 0.0f));  // no speed
    EXPECT_TRUE(t.start(10, -1.0f));
    EXPECT_EQ(t.visible(), -1);

    EXPECT_FALSE(t.start(24, 3.0f));  // 24 characters a second at speed 3
    EXPECT_FALSE(t.advance(0.5f));
    EXPECT_EQ(t.visible(), 12);
    // The second half second brings the count to 24 of 24, so this call reports the end and the
    // next one does not.
    EXPECT_TRUE(t.advance(0.5f));
    EXPECT_FALSE(t.advance(0.5f));
    EXPECT_EQ(t.visible(), -1);

    EXPECT_FALSE(t.start(100, 3.0f));
    EXPECT_TRUE(t.complete());  // a tap
    EXPECT_FALSE(t.complete());
    EXPECT_FALSE(t.advance(10.0f));
}
