// The battle camera's framing requests and start-up, the phase banner and the turn counter, the portrait bar's rows and
// the developer overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "../core/battle_fixture.h"
#include "battle/ui/camera_control.h"
#include "battle/ui/debug_overlay.h"
#include "battle/ui/phase_banner.h"
#include "battle/ui/unit_buttons.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "shell/liner.h"

namespace {

using namespace battle_test;
using battle_ui::Camera_Control;

// A camera control on its own object with both movers, awake as the scene would make it.
struct CameraRig {
    engine::Scene scene{"camera"};
    engine::Object& o = scene.add("Battle_Camera");
    Liner_01& xy = o.add<Liner_01>();
    Liner_02& ang = o.add<Liner_02>();
    Camera_Control& c = o.add<Camera_Control>();
    CameraRig() { c.awake(); }
};

TEST(CameraControl, RangesAndLimitsAreClampedNeverRefused) {
    CameraRig r;
    Camera_Control& c = r.c;
    c.Forcus_XYZ_gridNum({100.0f, -30.0f, -9.0f}, 0.0f, 1, true);
    EXPECT_EQ(c.Now_Zoom_range, 21.0f);
    EXPECT_EQ(c.Forcus_XYZ, glm::vec3(60.0f, -20.0f, -5.0f));
    c.Forcus_XYZ_gridNum({100.0f, 0.0f, 0.0f}, 0.0f, 0, false);
    EXPECT_EQ(c.Now_Zoom_range, 10.0f);
    EXPECT_EQ(c.Forcus_XYZ.x, 100.0f);
    c.Set_All_STAGE(1.0f);  // 20 cells: 230, held at 150, and half a second whatever it is asked
    EXPECT_EQ(c.Now_Zoom_range, 150.0f);
    EXPECT_EQ(c.Forcus_XYZ, glm::vec3(0.0f));
    EXPECT_EQ(r.xy.time, 0.5f);
    c.Forcus_XYZ_range(glm::vec3(0.0f), 0.0f, 1.0f, true);
    EXPECT_EQ(c.Now_Zoom_range, 8.0f);
}

TEST(CameraControl, StandsRangeAwayRaisedByThePitchItIsHeadingFor) {
    CameraRig r;
    // The pitch is still on its way to 30 degrees; the request already aims at it, and lands at once for time 0.
    r.c.Set_Camera_Angle(30.0f, 1.0f);
    r.c.Forcus_XYZ_range({1.0f, 2.0f, 3.0f}, 0.0f, 40.0f, true);
    EXPECT_NEAR(r.xy.move_XYZ.x, 1.0f, 1e-4f);
    EXPECT_NEAR(r.xy.move_XYZ.y, 2.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(r.xy.move_XYZ.z, 3.0f - 40.0f * 0.8660254f, 1e-3f);
    r.c.update();
    EXPECT_EQ(r.o.position, r.xy.move_XYZ);
    // A timed request starts the mover from where the camera is.
    r.c.Forcus_XYZ_range({5.0f, 0.0f, 0.0f}, 0.5f, 40.0f, true);
    EXPECT_TRUE(r.xy.moving());
    EXPECT_NEAR(r.xy.endPosition.x, 5.0f, 1e-4f);
}

TEST_F(BattleTest, CameraStartsOverTheGridThenFramesItFromItsNearRowAndACourseByItsBox) {
    GameManager_BATTLE& b = start(STAGE_DAT::STAGE_KND::TEST_00);
    const auto s = b.grid().Grid_NUM_XY;
    CameraRig r;
    Camera_Control& c = r.c;
    c.battle = &b;
    // Start-up: the camera stands above the grid's middle, set back, until the first request.
    c.start();
    const std::int32_t middle_column = (s.x - 1) / 2;
    EXPECT_NEAR(r.o.position.y, static_cast<float>(middle_column) * 1.1f + 23.0f, 1e-4f);
    EXPECT_EQ(r.o.position.z, -50.0f);
    EXPECT_EQ(c.Move_Destination_Camera_XYZ, r.o.position);
    EXPECT_EQ(c.Now_Zoom_range, std::min(150.0f, Camera_Control::Zoom_to_Grid_NUM(std::max(s.x, s.y))));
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

TEST_F(BattleTest, AFramingOfCellsAboutAPointAimsAtThePointItselfEvenAtTheBoardsEdge) {
    GameManager_BATTLE& b = start(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01);
    const auto s = b.grid().Grid_NUM_XY;
    CameraRig r;
    r.c.battle = &b;
    r.c.Set_Camera_Angle(30.0f, 0.0f);
    // A unit of two moves on either outer column, and one in the middle: the aim is the unit's own point, the
    // distance that of three cells, whatever of the board the view then leaves out.
    for (const float column : {0.0f, static_cast<float>((s.x - 1) / 2), static_cast<float>(s.x - 1)}) {
        const glm::vec3 unit = b.Out_Grid_XYZ(column, 0.0f) + glm::vec3(0.0f, 3.0f, 0.0f);
        r.c.Forcus_XYZ_gridNum(unit, 0.0f, 3, true);
        EXPECT_EQ(r.c.Forcus_XYZ, unit) << column;
        EXPECT_EQ(r.c.Now_Zoom_range, 43.0f);
        const float a = 60.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(r.xy.move_XYZ.x, unit.x, 1e-4f);
        EXPECT_NEAR(r.xy.move_XYZ.y, unit.y + 43.0f * std::cos(a), 1e-3f);
        EXPECT_NEAR(r.xy.move_XYZ.z, unit.z - 43.0f * std::sin(a), 1e-3f);
    }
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

TEST(PortraitBar, OneColumnASideAndACrowdedSideDrawsSmallerCardsThatNeverOverlap) {
    engine::Scene scene("portraits");
    auto& bar = scene.add("Unit_Button_Base").add<battle_ui::Unit_Button_Base>();
    auto cards = [&scene](std::size_t n, bool enemy) {
        std::vector<engine::Ref<battle_ui::Unit_Button>> out;
        for (std::size_t i = 0; i < n; ++i) {
            auto& o = scene.add("card");
            o.size = {190.0f, 82.0f};
            auto& b = o.add<battle_ui::Unit_Button>();
            b.enemy_flag = enemy;
            out.emplace_back(&b);
        }
        return out;
    };
    // Every count a side can field: up to seven stand at full size at the pitch of 90 from the top; more share the
    // height down to the action panel's top (the bottom 250), each card drawn smaller with a gap above the next, its
    // outer edge where a full-size card's is.
    for (std::size_t n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        battle_ui::Unit_Button_Base::F_BUTTON = cards(n, false);
        battle_ui::Unit_Button_Base::E_BUTTON = cards(10 - n, true);
        bar.Set_button_XY();
        const float w = bar.Button_width;
        EXPECT_FLOAT_EQ(w, 90.0f * 190.0f / 82.0f);
        for (const auto* list : {&battle_ui::Unit_Button_Base::F_BUTTON, &battle_ui::Unit_Button_Base::E_BUTTON}) {
            const float side = list == &battle_ui::Unit_Button_Base::F_BUTTON ? -1.0f : 1.0f;
            const float gap = list->size() > 7 ? 6.0f : 8.0f;
            float above = 446.0f + gap;
            for (const auto& b : *list) {
                const engine::Object& o = b->object();
                const glm::vec2 half = 0.5f * o.size * glm::vec2(o.scale);
                EXPECT_NEAR(side * o.position.x + half.x, 800.0f - (w - 190.0f) / 2.0f, 1e-3f);
                EXPECT_LE(o.position.y + half.y, above - gap + 1e-3f);
                EXPECT_GE(o.position.y - half.y, -200.0f - 1e-3f);
                if (list->size() <= 7) {
                    EXPECT_FLOAT_EQ(o.scale.x, 1.0f);
                }
                EXPECT_FLOAT_EQ(o.scale.x, o.scale.y);
                above = o.position.y - half.y;
            }
            if (list->size() <= 7) {
                EXPECT_FLOAT_EQ(list->front()->object().position.y, 405.0f);
            }
        }
    }
    battle_ui::Unit_Button_Base::F_BUTTON.clear();
    battle_ui::Unit_Button_Base::E_BUTTON.clear();
}

TEST_F(BattleTest, TheCardOfTheUnitInTurnIsDrawnOverItsNeighbours) {
    GameManager_BATTLE& b = start(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_01_01);
    ASSERT_TRUE(run_until(GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN));
    engine::Scene scene("portraits");
    auto& root = scene.add("Unit_Button_Base");
    auto& bar = root.add<battle_ui::Unit_Button_Base>();
    std::vector<engine::Ref<battle_ui::Unit_Button>> cards;
    // The first friend acts first and its card was made first: the step must move it past the others.
    std::vector<Unit*> units = b.friends();
    units.insert(units.end(), b.enemies().begin(), b.enemies().end());
    for (Unit* u : units) {
        auto& card = root.add_child("card").add<battle_ui::Unit_Button>();
        card.button_Unit = u;
        cards.emplace_back(&card);
    }
    ASSERT_GE(cards.size(), 2u);
    battle_ui::Unit_Button_Base::F_BUTTON = cards;
    battle_ui::Unit_Button_Base::battle = &b;
    Unit* now = b.Now_Battle_unit();
    ASSERT_EQ(now, units.front());
    bar.late_update();
    const auto* card = battle_ui::Unit_Button_Base::Get_Unit_Button(*now);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->object().sibling_index(), static_cast<int>(root.children().size()) - 1);
    EXPECT_EQ(root.children().size(), cards.size());
    battle_ui::Unit_Button_Base::F_BUTTON.clear();
    battle_ui::Unit_Button_Base::battle = nullptr;
}

TEST(DebugOverlay, DrawsTheAiLogOldestFirstAndNeverThePhaseLog) {
    ::Debug_text_BATTLE::Reset_AI_text();
    ::Debug_text_BATTLE::Add_AI_LOG("a\n", 3.0f);
    ::Debug_text_BATTLE::Add_AI_LOG_course(std::vector<glm::ivec2>{{1, 2}, {2, 2}}, 9.0f);
    ::Debug_text_BATTLE::Add_Phase_LOG("phase\n", 3.0f);
    engine::Scene scene("overlay");
    auto& o = scene.add("Debug_text_BATTLE");
    auto& phase = o.add_child("Phase_log_text").add<engine::Text>("stale");
    auto& ai = o.add_child("AI_text").add<engine::Text>("");
    auto& overlay = o.add<battle_ui::Debug_text_BATTLE>();
    overlay.Phase_log_text_SERI = engine::Ref<engine::Text>(&phase);
    overlay.AI_text_SERI = engine::Ref<engine::Text>(&ai);
    overlay.awake();
    EXPECT_EQ(phase.text(), "");
    overlay.update();
    EXPECT_EQ(ai.text(), "a\n移動経路→(1,2)→(2,2)\n");
    EXPECT_EQ(phase.text(), "");
    ::Debug_text_BATTLE::Reset_AI_text();
}

}  // namespace
