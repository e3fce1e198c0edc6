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
    const std::int32_t middle = (s.x - 1) / 2;  // the left one of two
    EXPECT_EQ(c.Forcus_XYZ, b.Out_Grid_XYZ(static_cast<float>(middle), 0.0f));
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
    auto& ones = o.add_child("1").add<engine::Text>();
    auto& tens = o.add_child("10").add<engine::Text>();
    auto& t = o.add<battle_ui::Turn_Eff>();
    t.turn_num = {engine::Ref<engine::Text>(&ones), engine::Ref<engine::Text>(&tens)};
    for (auto [num, u, d] :
         std::vector<std::tuple<int, const char*, const char*>>{{7, "7", "0"}, {42, "2", "4"}, {99, "9", "9"}}) {
        t.Set_Turn_num(num);
        EXPECT_EQ(ones.text(), u);
        EXPECT_EQ(tens.text(), d);
        EXPECT_EQ(o.rotation.x, 90.0f);
    }
    for (int f = 0; f < 30; ++f) t.update();
    EXPECT_EQ(o.rotation.x, 0.0f);
    for (int f = 30; f < 120; ++f) t.update();
    EXPECT_FALSE(o.active_self());
}

}  // namespace
