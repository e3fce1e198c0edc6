// The battle's music runs through the music service: the story node's track starts once the opening is over, and
// a battle that opens with a talk first silences the music the talk replaces.
#include <gtest/gtest.h>

#include "battle_scene_fixture.h"
#include "shell/bgm_control.h"

using namespace battle_test;
using BGM_control::BGM_KND;

TEST_F(BattleSceneTest, TheStageStartsAndStopsItsMusicThroughTheMusicService) {
    auto* stage = load(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01, GAME_DATA::DIFF_KND::EASY, true);
    ASSERT_NE(stage, nullptr);
    const auto& tracks = STORY_DAT::Out_Now_STORY().bgm_knd;
    ASSERT_FALSE(tracks.empty());
    BattleView& view = *stage;
    BGM_control::now_BGM_knd = BGM_KND::MENU_ETC;
    view.start_music(static_cast<std::int32_t>(tracks.back()));
    EXPECT_EQ(BGM_control::now_BGM_knd, tracks.back());
    EXPECT_FALSE(Error_Window::Error_flag);  // the track is on the battle's own list
    view.stop_music();
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::None);
}
