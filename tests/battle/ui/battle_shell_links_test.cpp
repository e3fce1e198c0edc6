// What the battle scene hands the shell: its music goes through the music service, and a scene change ends the
// effects that are still running. And how its field draws against its interface.
#include <gtest/gtest.h>

#include "battle_scene_fixture.h"
#include "shell/bgm_control.h"
#include "shell/scene_load.h"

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

TEST_F(BattleSceneTest, ASceneChangeEndsTheRunningEffects) {
    auto* stage = load(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01, GAME_DATA::DIFF_KND::EASY, true);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->effects);
    stage->effects->Enter_Eff(Effect_dat::EFFECT_KND::MOVE, 0.0f, glm::vec3{}, glm::vec3{}, false);
    ASSERT_EQ(stage->effects->running(), 1u);
    Scene_Load::Save_CAFE = nullptr;
    Scene_Load::Set_Next_Scene(Scene_Load::SCENE_KND::STORY);
    EXPECT_EQ(stage->effects->running(), 0u);
}

// What hangs on a unit draws under the screen's interface, so that the portrait columns and the panel are never
// covered by a bar at the board's edge: the HP bar and the badges among the figures, the captions over them; the
// HP bar's sliders draw maximum, back, then front.
TEST_F(BattleSceneTest, WhatHangsOnTheUnitsDrawsOverTheFiguresAndUnderTheInterface) {
    auto* stage = load(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01, GAME_DATA::DIFF_KND::EASY, true);
    ASSERT_NE(stage, nullptr);
    const auto* canvas = stage->object().get<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    using engine::render::sorting_layers::rank;
    const int interface = rank(canvas->sorting_layer), figures = rank("UNIT");
    ASSERT_FALSE(stage->units.empty());
    for (const auto& v : stage->units) {
        for (const engine::WorldSorting* piece : {&v.Action_text->sorting, &v.Attack_Line->sorting}) {
            EXPECT_GT(rank(piece->sorting_layer), figures);
            EXPECT_LT(rank(piece->sorting_layer), interface);
        }
        // The HP bar and the buff badge stand among the figures, far to near with them, so that a nearer figure
        // hides them instead of wearing them.
        for (const engine::WorldSorting* piece :
             {&v.MAX_slider->sorting, &v.Back_slider->sorting, &v.Front_slider->sorting, &v.buff_frame->sorting,
              &v.buff_icon->sorting, &v.buff_val_obj->sorting}) {
            EXPECT_EQ(rank(piece->sorting_layer), figures);
            EXPECT_EQ(piece->order, 0);
        }
        EXPECT_LT(v.MAX_slider->object().sibling_index(), v.Back_slider->object().sibling_index());
        EXPECT_LT(v.Back_slider->object().sibling_index(), v.Front_slider->object().sibling_index());
    }
}
