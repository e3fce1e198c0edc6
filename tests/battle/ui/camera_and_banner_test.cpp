// The battle camera's framing requests and the turn counter's digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "../core/battle_fixture.h"
#include "battle/ui/camera_control.h"
#include "battle/ui/phase_banner.h"
#include "engine/scene/scene.h"

namespace {

using namespace battle_test;
using battle_ui::Camera_Control;

TEST(CameraControl, RangesAndLimitsAreClampedNeverRefused) {
    Camera_Control c;
    c.Forcus_XYZ_gridNum({100.0f, -30.0f, -9.0f}, 0.0f, 1, true);
    EXPECT_EQ(c.Now_Zoom_range, 21.0f);
    EXPECT_EQ(c.Forcus_XYZ, glm::vec3(60.0f, -20.0f, -5.0f));
    c.Forcus_XYZ_gridNum({100.0f, 0.0f, 0.0f}, 0.0f, 0, false);
    EXPECT_EQ(c.Now_Zoom_range, 10.0f);
    EXPECT_EQ(c.Forcus_XYZ.x, 100.0f);
    c.Set_All_STAGE(1.0f);  // 20 cells: 230, held at 150
    EXPECT_EQ(c.Now_Zoom_range, 150.0f);
    EXPECT_EQ(c.Forcus_XYZ, glm::vec3(0.0f));
    // A held pinch stops at either end.
    for (int i = 0; i < 50; ++i) c.zoom(-5.0f);
    EXPECT_EQ(c.Now_Zoom_range, 8.0f);
    for (int i = 0; i < 50; ++i) c.zoom(5.0f);
    EXPECT_EQ(c.Now_Zoom_range, 150.0f);
}

TEST_F(BattleTest, CameraFramesTheGridFromItsNearRowAndACourseByItsBox) {
    GameManager_BATTLE& b = start(STAGE_DAT::STAGE_KND::TEST_00);
    const auto s = b.grid().Grid_NUM_XY;
    Camera_Control c;
    c.battle = &b;
    c.Set_View_ALL_Grid(1.0f);
    const std::int32_t n = s.y < s.x ? s.x - 1 : s.y;
    EXPECT_EQ(c.Forcus_XYZ, b.Out_Grid_XYZ(static_cast<float>((s.x - 1) / 2), 0.0f));
    EXPECT_EQ(c.Now_Zoom_range, Camera_Control::Zoom_to_Grid_NUM(n / 2 + 1));
    // Corner to corner: the box's centre, capped at half the width.
    c.Set_Camera_Multi_Grid({{0, 0}, {s.x - 1, s.y - 1}}, 0.1f);
    EXPECT_EQ(c.Forcus_XYZ, b.Out_Grid_XYZ(static_cast<float>(s.x - 1) / 2.0f, static_cast<float>(s.y - 1) / 2.0f));
    EXPECT_EQ(c.Now_Zoom_range, Camera_Control::Zoom_to_Grid_NUM(std::min((s.x - 1) / 2, s.x / 2) + 1));
    // One cell: that cell, close up.
    c.Set_Camera_Multi_Grid({{1, 1}}, 0.1f);
    EXPECT_EQ(c.Forcus_XYZ, b.Out_Grid_XYZ(1.0f, 1.0f));
    EXPECT_EQ(c.Now_Zoom_range, 21.0f);
}

TEST(TurnCounter, ShowsTensThenUnitsAndHidesAfterTwoSeconds) {
    engine::Scene scene("turn");
    auto& o = scene.add("Turn_Eff");
    auto& ones = o.add_child("1").add<engine::Image>();
    auto& tens = o.add_child("10").add<engine::Image>();
    auto& t = o.add<battle_ui::Turn_Eff>();
    t.turn_num = {engine::Ref<engine::Image>(&ones), engine::Ref<engine::Image>(&tens)};
    for (auto [num, u, d] : std::vector<std::tuple<int, int, int>>{{7, 7, 0}, {42, 2, 4}, {99, 9, 9}}) {
        t.Set_Turn_num(num);
        EXPECT_EQ(ones.picture, t.NUM_img.at(static_cast<std::size_t>(u))) << num;
        EXPECT_EQ(tens.picture, t.NUM_img.at(static_cast<std::size_t>(d))) << num;
        EXPECT_EQ(o.rotation.x, 90.0f);
    }
    for (int f = 0; f < 30; ++f) t.update();
    EXPECT_EQ(o.rotation.x, 0.0f);
    for (int f = 30; f < 120; ++f) t.update();
    EXPECT_FALSE(o.active_self());
}

TEST(PhaseBanner, OpensClosesAndRestartsFromNothingWithTheNewPicture) {
    engine::Scene scene("banner");
    auto& o = scene.add("Phase_obj");
    auto& img = o.add<engine::Image>();
    auto& p = o.add<battle_ui::Phase_img>();
    for (auto& pic : p.phase_img) pic = std::make_shared<engine::render::Picture>();
    using K = battle_ui::Phase_img::PHASE_KND;
    p.Set_Phase_img(K::STANDBY);
    EXPECT_EQ(p.phase_img_size, glm::vec2(640.0f, 128.0f));
    EXPECT_EQ(o.position.y, 300.0f);
    for (int f = 0; f < 6; ++f) p.update();
    EXPECT_FLOAT_EQ(o.size.x, 320.0f);  // frame 5 of the opening
    for (int f = 6; f < 31; ++f) p.update();
    EXPECT_FLOAT_EQ(o.size.x, 640.0f);
    // A second call halfway starts again from no width, with its own picture.
    p.Set_Phase_img(K::END);
    p.update();
    EXPECT_FLOAT_EQ(o.size.x, 0.0f);
    EXPECT_EQ(img.picture, p.phase_img.at(3));
    for (int f = 1; f < 59; ++f) p.update();
    EXPECT_FLOAT_EQ(o.size.x, 128.0f);  // frame 58: closing
    EXPECT_FLOAT_EQ(o.size.y, 128.0f);
    p.update();
    EXPECT_FALSE(o.active_self());
    EXPECT_EQ(o.size, glm::vec2(640.0f, 128.0f));
}

}  // namespace
