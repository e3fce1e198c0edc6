/*
 * Plays short scripts written in the tests, and one shipped script, through the dialogue player
 * and checks what it shows, plays and logs. A talk runs through an opening of about a second, then
 * pages turned by taps, then an ending of about a second; Talk_flag spans all three, and OP_flag
 * and END_flag mark the first and the last. Nothing moves unless a test advances frames, so the
 * waits are set just past those times. The current story node supplies the music list and the
 * stage record, so tests that touch either set Story_now_path first.
 */
#include <gtest/gtest.h>

#include "talk_fixture.h"

using BGM_control::BGM_KND;
using talk::ScriptText;
using talk::TEXT_ANIMATION;

namespace {

class TalkPlayer : public talk_test::TalkWorld {
protected:
    // Stocks the script's pictures and starts it.
    bool start(const std::string& text) {
        // The pictures go into the cache before the start, so an asset warning later means that
        // the player asked for one the scan had not listed.
        stock_all(Talk_main::Check_Talk_Resource(ScriptText{text}));
        return talk->SetUp(ScriptText{text});
    }
    // The slots are removed when the talk ends, so the reference is good only while it plays.
    engine::Object& stand(int slot) { return *talk->Stand_img_obj_list.at(static_cast<std::size_t>(slot)).obj; }
    Talk_Face_Frame& face(int slot) { return *talk->Face_Frame_list.at(static_cast<std::size_t>(slot)); }
    bool arrow() const { return talk->Arrow_img->active_self(); }
};

// The first row is the cast and each later row a page. In the third column 0=0=1@1=1=2 puts cast
// member 0 with face 1 in slot 0, and member 1 with face 2 in slot 1. Pages two and three leave
// the picture cells out, so faces and places carry over from page one; page three also has no
// text.
const std::string TWO =
    "QZ_P_YABUSAME,QZ_E_KUROHEBI,\n"
    "藪雨,あいうえお,0=0=1@1=1=2,0,0=True@1=False,0=-400=-60@1=400=-60,0=False@1=True,,0=-650=170@1=650=170,"
    "0=False@1=True,0=IN,3,\n"
    "烏蛇,かきくけこ,,1,0=False@1=True\n"
    "藪雨,,,0,0=True@1=False\n";

}  // namespace

TEST_F(TalkPlayer, OpensReadsPageByPageAndCloses) {
    STORY_DAT::Story_now_path = "Root/BACK_NUMBER/QZ/YABUSAME/STAGE_01/CHAPTER_01";
    // Set beforehand so that the check at the end shows the finished talk clearing it.
    SAVE_DAT_scr::get_STAGE_DAT(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01)->talk_skip_flag = true;
    stock_all(Talk_main::Check_Talk_Resource(ScriptText{TWO}));
    ASSERT_TRUE(talk->Loading_Talk_dat(ScriptText{TWO}));
    talk->Reset_Talk();
    EXPECT_TRUE(talk->Talk_flag);
    EXPECT_TRUE(talk->OP_flag);

    // Bars close to 150 within half a second; page 1 shows at one second.
    seconds(0.55f);
    EXPECT_EQ(talk->Bar_top->size.y, 150.0f);
    EXPECT_TRUE(talk->OP_flag);
    talk->Click_talk();  // ignored during the opening
    seconds(0.5f);
    ASSERT_FALSE(talk->OP_flag);
    EXPECT_EQ(talk->now_talk_index, 0);
    EXPECT_EQ(talk->Name_text->text(), "藪雨");

    // A tap while typing completes the line and shows the arrow; the next one turns the page.
    EXPECT_FALSE(arrow());
    talk->Click_talk();
    EXPECT_TRUE(arrow());
    // -1 stands for the whole text being visible, with no count of typed characters left.
    EXPECT_EQ(talk->Talk_text->visible_characters, -1);
    EXPECT_EQ(talk->now_talk_index, 0);
    talk->Click_talk();
    EXPECT_EQ(talk->now_talk_index, 1);
    EXPECT_FALSE(arrow());
    // The line also completes by itself.
    seconds(1.0f);
    EXPECT_TRUE(arrow());
    talk->Click_talk();
    // An empty line is complete at once.
    EXPECT_EQ(talk->now_talk_index, 2);
    EXPECT_TRUE(arrow());
    talk->Click_talk();
    // The tap on the last page only begins the ending; Talk_flag stays set until the ending has
    // run.
    EXPECT_TRUE(talk->END_flag);
    seconds(1.05f);
    EXPECT_FALSE(talk->Talk_flag);
    EXPECT_FALSE(talk->object().active_self());
    EXPECT_TRUE(talk->Stand_img_obj_list.empty());
    EXPECT_FALSE(SAVE_DAT_scr::get_STAGE_DAT(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01)->talk_skip_flag);
    EXPECT_FALSE(logged("アセット"));
}

TEST_F(TalkPlayer, PlayTellsTheCallerWhenDoneAndRefusesAMissingScript) {
    int calls = 0;
    EXPECT_FALSE(talk->Play("QZ/NO_SUCH_SCRIPT", [&] { ++calls; }));
    EXPECT_FALSE(talk->Talk_flag);
    EXPECT_TRUE(logged("QZ/NO_SUCH_SCRIPT"));
    // Two seconds of frames, so a callback that was merely delayed would be counted as well.
    frame(120);
    EXPECT_EQ(calls, 0);

    STORY_DAT::Story_now_path = "Root/BACK_NUMBER/QZ/YABUSAME/STAGE_01/CHAPTER_01";
    const std::string name = "QZ/QZ_YABUSAME_01_01_S";
    stock_all(Talk_main::Check_Talk_Resource(name));
    ASSERT_TRUE(talk->Play(name, [&] { ++calls; }));
    // A talk that gets stuck returns -1 and fails here too.
    EXPECT_GT(play_to_end(), 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TalkPlayer, StandsStepBackWhenInactiveAndFacesFollowTheirSlots) {
    ASSERT_TRUE(start(TWO));
    seconds(1.2f);
    // Slot 0 active: 40 up. Slot 1 inactive: 100 to the right.
    EXPECT_EQ(stand(0).position, glm::vec3(-400.0f, -20.0f, 0.0f));
    EXPECT_EQ(stand(1).position, glm::vec3(500.0f, -60.0f, 0.0f));
    EXPECT_TRUE(stand(1).find("Char_img")->get<engine::Image>()->flip_x);
    EXPECT_TRUE(face(1).Reverse_flag);
    EXPECT_EQ(face(1).Anim_Window->scale.x, -1.0f);
    EXPECT_NEAR(stand(0).scale.x, 0.7f, 1e-6f);
    // The first tap completes the line and the second turns the page.
    talk->Click_talk();
    talk->Click_talk();
    seconds(0.2f);
    // Slot 0 inactive: 100 to the left.
    EXPECT_EQ(stand(0).position, glm::vec3(-500.0f, -60.0f, 0.0f));
    // The offsets count from the script's place of 400, -60 and do not add up: slot 1 goes from
    // 500 back to 400 and rises by 40 to -20.
    EXPECT_EQ(stand(1).position, glm::vec3(400.0f, -20.0f, 0.0f));
    // Speaker colours: Kurohebi's frame on the text box.
    const auto& kurohebi = CHAR_DATA_talk::Talk_char_base_dat().at(CHAR_DATA_talk::TALK_CHAR_KND::QZ_E_KUROHEBI);
    EXPECT_EQ(talk->Talk_frame_Color->color, kurohebi.Color_Frame);
    EXPECT_EQ(talk->Talk_text_gradation->colorBottom, kurohebi.Color_Text);
}

TEST_F(TalkPlayer, CafeCastStandInColourAndHiddenSlotsShowNothing) {
    // Page one shows slot 0 with face 2 and gives slot 1 face 0. Page two keeps slot 0's face with
    // -1 and names speaker 7, which no slot has.
    ASSERT_TRUE(
        start("DERA,QZ_E_KUROHEBI,\n"
              "デラ,こんにちは,0=0=2@1=1=0,0,0=True@1=False,0=0=0@1=400=-60,,0=2\n"
              "デラ,-1 keeps the face,0=0=-1,7,0=True@1=False\n"));
    seconds(1.2f);
    EXPECT_TRUE(stand(0).active_self());
    EXPECT_FALSE(face(0).object().active_self());  // DERA never shows a face frame
    EXPECT_FALSE(stand(1).active_self());          // face 0: neither stand nor frame
    EXPECT_FALSE(face(1).object().active_self());
    const auto* pic = stand(0).find("Char_img")->get<engine::Image>();
    EXPECT_EQ(pic->color, engine::render::WHITE);
    // The base scale here is 0.6, not the 0.7 of the other cast, and the cell 0=2 doubles it to
    // 1.2.
    EXPECT_NEAR(stand(0).scale.x, 0.6f * 2.0f, 1e-6f);
    // A speaker outside the cast gets the no-speaker colours and a warning.
    talk->Click_talk();
    talk->Click_talk();
    frame();
    EXPECT_TRUE(stand(0).active_self());
    EXPECT_TRUE(logged("talk_charの数値が範囲外です"));
    EXPECT_EQ(talk->Talk_frame_Color->color, (engine::render::Color{0, 0, 0, 1}));
    EXPECT_EQ(talk->Talk_text_gradation->colorBottom, (engine::render::Color{1, 1, 0, 1}));
}

TEST_F(TalkPlayer, BrokenSlotsAndMusicAreSkippedAndTheRestIsShown) {
    STORY_DAT::Story_now_path = "Root/BACK_NUMBER/QZ/YABUSAME/STAGE_01/CHAPTER_01";  // music list of one entry
    talk->Talk_dat.clear();
    // The last cell asks for track 5, while the node's list has only index 0.
    ASSERT_TRUE(start("QZ_E_KUROHEBI,QZ_E_AOJI,\nA,t,0=0=1@1=1=1,0,0,,,,,,,,5\n"));
    // Slot 1 points at a cast member that is not there.
    talk->Talk_dat[0].Char_dat[1].char_num = 9;
    talk->Talk_dat[0].Char_dat.push_back({.obj_index = 7, .face_num = 1});
    seconds(1.2f);
    EXPECT_FALSE(talk->OP_flag);
    EXPECT_TRUE(stand(0).active_self());
    EXPECT_EQ(talk->Name_text->text(), "A");
    EXPECT_TRUE(logged("会話のキャラ番号が範囲外です"));
    EXPECT_TRUE(logged("会話のスロット番号が範囲外です"));
    EXPECT_TRUE(logged("会話の曲番号が範囲外です"));
    // The fixture has stopped the music, so None shows that the bad index started nothing.
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::None);
    // The page still turns and the talk ends.
    EXPECT_EQ(play_to_end(), 1);
}

TEST_F(TalkPlayer, AScriptOfOnlyItsCastIsSkippedAndLoggedAsABrokenOneIs) {
    // Such a script asks for no pictures, so the stage lists none of the player's: opening it would want them.
    const ScriptText cast_only{"QZ_E_KUROHEBI,\n"};
    EXPECT_TRUE(Talk_main::Check_Talk_Resource(cast_only).empty());
    // With the cache emptied, even the player's own stage pictures would be logged as missing if
    // the talk opened.
    Load_Asset::reset();
    EXPECT_FALSE(talk->SetUp(cast_only));
    EXPECT_FALSE(talk->Talk_flag);
    EXPECT_TRUE(logged("会話データにページがありません"));
    // 90 frames are 1.5 seconds, longer than the opening, so a talk that had started after all
    // would have asked for its pictures by now.
    frame(90);
    EXPECT_FALSE(logged("アセットのアドレスが無効です"));
}

TEST_F(TalkPlayer, SkipAsksFirstAndEndsWithTheScriptsLastMusic) {
    STORY_DAT::Story_now_path = "Root/BACK_NUMBER/QZ/YABUSAME/STAGE_01/CHAPTER_05";  // QZ_STAGE_01, QZ_KUROHEBI
    ASSERT_TRUE(start("QZ_E_KUROHEBI,\nA,t,0=0=1,,,,,,,,,,1\nB,t,,,,,,,,,,,-1\nC,t\n"));
    seconds(1.1f);
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::QZ_KUROHEBI);
    // Silence first, so that the track found after the skip can only have been started by the skip
    // itself.
    BGM_control::Stop_BGM();
    talk->Click_Skip_Button();
    EXPECT_TRUE(talk->Skip_Window->active_self());
    EXPECT_TRUE(talk->Warning_Window->active_self());
    // Declining closes the window and leaves the talk on the page where it was.
    talk->Click_Skip_NG_Button();
    EXPECT_FALSE(talk->Skip_Window->active_self());
    EXPECT_FALSE(talk->END_flag);
    EXPECT_EQ(talk->now_talk_index, 0);
    talk->Click_Skip_Button();
    talk->Click_Skip_OK_Button();
    EXPECT_TRUE(talk->END_flag);
    // The skip passes over pages B and C. B holds -1 and C nothing, so neither replaces the 1 from
    // page A, and index 1 of the node's list is QZ_KUROHEBI.
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::QZ_KUROHEBI);  // instruction 1 was the last one
    seconds(1.05f);
    EXPECT_FALSE(talk->Talk_flag);
}

TEST_F(TalkPlayer, TheEditorsPreviewPlaysNoTracksAndLeavesTheRecordAlone) {
    STORY_DAT::Story_now_path = "Root/BACK_NUMBER/QZ/YABUSAME/STAGE_01/CHAPTER_05";
    SAVE_DAT_scr::get_STAGE_DAT(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_05)->talk_skip_flag = true;
    talk->TEST_flag = true;
    BGM_control::Start_BGM(BGM_KND::CAFE_MAIN);
    ASSERT_TRUE(start("QZ_E_KUROHEBI,\nA,t,0=0=1,,,,,,,,,,0\nB,t,,,,,,,,,,,-2\n"));
    seconds(1.1f);
    // Page A asks for track 0, which the preview ignores, so the music from before the talk plays
    // on.
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::CAFE_MAIN);
    EXPECT_EQ(play_to_end(), 2);
    // Page B's -2 is the stop.
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::None);  // a stop still applies
    // In a normal talk the ending clears this flag, as the first test shows; with TEST_flag set it
    // must stay.
    EXPECT_TRUE(SAVE_DAT_scr::get_STAGE_DAT(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_05)->talk_skip_flag);
}

TEST_F(TalkPlayer, FaceFramePerformancesResetCleanly) {
    ASSERT_TRUE(start(TWO));
    seconds(1.2f);
    auto& f = face(1);
    // IN on a mirrored frame slides in from the right.
    f.Ini_Animation();
    f.Set_Animation(TEXT_ANIMATION::IN);
    // The script rests this frame at x 650, and IN starts it 300 further out, at 950.
    EXPECT_EQ(f.object().position.x, 650.0f + 300.0f);
    // Runs through the whole enum without a reset between, so the performances overlap and the
    // reset below has all of them to undo.
    for (auto a : base::enum_values<TEXT_ANIMATION>()) f.Set_Animation(a);
    seconds(0.3f);
    EXPECT_TRUE(f.HEART_obj->active_self());
    EXPECT_TRUE(f.POINT_obj.at(0)->active_self());
    f.Ini_Animation();
    for (const auto* m : {f.Baloon_obj_01.get(), f.Baloon_obj_02.get(), f.HEART_obj.get(), f.ASE_obj.get(),
                          f.ONPU_obj_base.get(), f.POINT_base.get(), f.GURUGURU_obj.get()})
        EXPECT_FALSE(m->active_self()) << m->name;
    // Time passes after the reset on purpose: a tween still running would move the frame or the
    // heart away from its resting place before the checks.
    seconds(0.3f);
    // The place is the script's own 1=650=170 for this slot.
    EXPECT_EQ(f.object().position, glm::vec3(650.0f, 170.0f, 0.0f));
    EXPECT_EQ(f.object().scale, glm::vec3(1.0f));
    EXPECT_EQ(f.HEART_obj->position, glm::vec3(130.0f, 10.0f, 0.0f));
}
