// The captions of the battle against the figures and the portrait columns, measured in the drawn picture: the turn
// line leaves the faces whole as close-ups end, an attack's caption stands clear of its attacker's figure, a plate
// over a unit at the board's edge stays in the field between the two columns, the card in turn slid out as the game
// slides it, and a plate drawn smaller to find room still reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/core/battle_data.h"
#include "battle/ui/unit_buttons.h"
#include "overlay_fixture.h"

using namespace battle_test;
using EFFECT_KND = Effect_dat::EFFECT_KND;

// The close-ups a unit's action makes, and the whole board the turn draws back to: once the spell's name and the
// captions are gone, with the camera still near or on its way back, the turn line under the turn counter stands
// clear of every face in view or waits.
TEST_F(OverlayTest, TheTurnLineLeavesEveryFaceWholeAsACloseUpEnds) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->Hint_plate);
    int shown = 0, waited = 0;
    for (Unit* u : {s->battle->friends().front(), s->battle->enemies().front()}) {
        SCOPED_TRACE(u->object_name());
        const auto look = [u] { return u->Camera_Forcus_XYZ(); };
        const std::vector<std::pair<const char*, std::function<void()>>> views{
            {"a spell's first tick", [&] { s->camera_point(look(), 0.1f, 20.0f, false); }},
            {"詠唱中", [&] { s->camera_point_cells(look(), 0.5f, 1, true); }},
            {"its cell", [&] { s->camera_cell(u->Grid_XY.x, u->Grid_XY.y, 0.5f, 1); }},
            {"its turn", [&] { s->camera_unit(*u, 0.5f, u->st.MOV + 1, u->st.MOV); }},
            {"the whole board", [&] { s->camera_whole_grid(1.0f); }},
        };
        for (const auto& [what, camera] : views) {
            SCOPED_TRACE(what);
            camera();
            // The view on its way, there, and drawing back to the whole board.
            for (const int f : {10, 45, 75}) {
                SCOPED_TRACE(f);
                settle(f == 10 ? 10 : f == 45 ? 35 : 0);
                if (f == 75) {
                    s->camera_whole_grid(1.0f);
                    settle(20);
                }
                if (!s->Hint_plate->active_self()) {
                    ++waited;
                    continue;
                }
                ++shown;
                draw_inspected();
                const auto plate = drawn_rects(*s->Hint_plate, true, true);
                ASSERT_FALSE(plate.empty());
                Extent line = Extent::of(plate.front());
                for (const auto& r : plate) {
                    const Extent e = Extent::of(r);
                    line = {std::min(line.top, e.top), std::max(line.bottom, e.bottom), std::min(line.left, e.left),
                            std::max(line.right, e.right)};
                }
                for (const auto& [name, face] : faces_drawn(*s))
                    EXPECT_FALSE(line.meets(face))
                        << "the turn line at " << rows(line) << ", " << name << "'s face at " << rows(face);
            }
        }
    }
    // It shows once the view has drawn back, and waits while a face stands in its band.
    EXPECT_GT(shown, 0);
    EXPECT_GT(waited, 0);
}

// An attack's caption as the attack's close-up takes it, while the phase banner crosses the top and after: for an
// enemy as for a friend it stands clear of the attacker's figure (its face, and its chest, arms and blade below
// it), or waits for the banner.
TEST_F(OverlayTest, AnAttacksCaptionStandsClearOfTheAttackersFigure) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    int shown = 0;
    for (Unit* u : {s->battle->enemies().front(), s->battle->friends().front()}) {
        auto* v = view_of(*s, u);
        ASSERT_TRUE(v && v->Unit_Anim && v->Action_text);
        SCOPED_TRACE(u->object_name());
        s->camera_whole_grid(0.0f);
        settle(2);
        s->camera_point(u->Camera_Forcus_XYZ(), 0.1f, 20.0f, false);
        u->Set_Action_text("通常攻撃[斬撃]", 2, 1);
        s->show_phase(PhaseBanner::BATTLE);
        int at = 0;
        for (const int f : {12, 40, 55, 80}) {
            SCOPED_TRACE(f);
            settle(f - at);
            at = f;
            if (!v->Action_text->visible) continue;
            const Extent face = face_drawn(*v), figure = drawn(*v->Unit_Anim),
                         caption = drawn(v->Action_text->object());
            ASSERT_TRUE(face.found() && figure.found() && caption.found());
            ++shown;
            Extent body = figure;
            body.top = face.bottom + 1;
            EXPECT_FALSE(caption.meets(face)) << "the caption at " << rows(caption) << ", the face at " << rows(face);
            EXPECT_FALSE(caption.meets(body)) << "the caption at " << rows(caption) << ", the body at " << rows(body);
        }
        u->Set_Action_text(std::nullopt, 0, 1);
        settle(30);
    }
    EXPECT_GT(shown, 1);
}

// The smallest battle, its cards at full size, and the largest, nine a side: the card of each enemy in turn slides
// out as the game slides it, over its own ticks; then a charging plate over every enemy, over the whole board and
// close up toward either side, stays off every card of both columns.
TEST_F(OverlayTest, APlateAtTheBoardsEdgeStaysBetweenThePortraitColumns) {
    for (const bool crowded : {false, true}) {
        SCOPED_TRACE(crowded ? "the largest battle" : "the smallest battle");
        auto* s = crowded ? load_crowded() : load_drawn();
        ASSERT_NE(s, nullptr);
        plates_stay_between_the_columns(*s);
    }
}

void battle_test::OverlayTest::plates_stay_between_the_columns(battle_ui::BattleStage& stage) {
    auto* s = &stage;
    auto& F = battle_ui::Unit_Button_Base::F_BUTTON;
    auto& E = battle_ui::Unit_Button_Base::E_BUTTON;
    ASSERT_FALSE(E.empty());
    auto& root = engine::World::get().active_scene().root();
    const auto covers = [](battle_ui::Unit_Button& b) { return Extent::of(card_cover(b)); };
    ASSERT_NE(s->battle->Battle_Phase, GameManager_BATTLE::BATTLE_PHASE::TURN_BEGIN);
    // The battle holds still meanwhile: no tick moves the view or the units while a plate is measured.
    struct Held {
        float speed = BATTLE_DATA::Time_scale;
        Held() { BATTLE_DATA::Time_scale = 0.0f; }
        ~Held() { BATTLE_DATA::Time_scale = speed; }
    } held;
    int measured = 0;
    for (std::size_t n = 0; n < E.size(); ++n) {
        Unit* in_turn = s->battle->enemies().at(n);
        SCOPED_TRACE(in_turn->object_name() + " in turn");
        const auto it = std::find(s->battle->Battle_unit.begin(), s->battle->Battle_unit.end(), in_turn);
        ASSERT_NE(it, s->battle->Battle_unit.end());
        s->battle->battle_unit_now_num = static_cast<std::int32_t>(it - s->battle->Battle_unit.begin());
        ASSERT_EQ(s->battle->Now_Battle_unit(), in_turn);
        for (auto& b : E) b->Sel_Unit_img->set_active(b->button_Unit == in_turn);
        // Its slide, over its own ticks, with the battle held where it stands.
        for (int tick = 0; tick < 30; ++tick)
            for (auto* list : {&F, &E})
                for (auto& card : *list) card->fixed_update();
        for (auto& c : root.children()) engine::layout_tree(*c);
        // The plates, over the whole board and close up toward either side.
        const std::vector<std::pair<const char*, std::function<void(Unit&)>>> views{
            {"the whole board", [&](Unit&) { s->camera_whole_grid(0.0f); }},
            {"close up", [&](Unit& u) { close_up(*s, u, 0.0f); }},
            {"close up, aside", [&](Unit& u) { close_up(*s, u, -9.0f); }},
            {"close up, at the edge", [&](Unit& u) { close_up(*s, u, -13.0f); }},
        };
        for (Unit* u : s->battle->enemies()) {
            auto* v = view_of(*s, u);
            ASSERT_TRUE(v && v->Spell_Name_frame);
            for (const auto& [what, camera] : views) {
                if (u != in_turn && std::string(what) != "the whole board") continue;
                SCOPED_TRACE(u->object_name() + " " + what);
                u->Enter_Spell_Name("詠唱中");
                u->Spell_Name_cnt = 1.0f;  // open
                camera(*u);
                settle(2);
                if (!v->Spell_Name_frame->active_self()) continue;
                const Extent plate = drawn(*v->Spell_Name_frame);
                if (!plate.found()) continue;
                ++measured;
                for (auto* list : {&F, &E})
                    for (auto& other : *list)
                        EXPECT_FALSE(plate.meets(covers(*other)))
                            << "the plate at " << rows(plate) << " under " << other->object().name;
                u->Spell_Name_shown = false;
            }
        }
        settle(2);
    }
    EXPECT_GE(measured, 4 * static_cast<int>(E.size()));
}

// The largest battle while the view moves in to a friend's spell as the game moves it: the plates over the units
// across the board, far out of view or at its edge, are placed for the view each frame draws, and stay off every
// card of both columns on the way in.
TEST_F(OverlayTest, APlateStaysBetweenThePortraitColumnsWhileTheViewMovesIn) {
    auto* s = load_crowded();
    ASSERT_NE(s, nullptr);
    auto& F = battle_ui::Unit_Button_Base::F_BUTTON;
    auto& E = battle_ui::Unit_Button_Base::E_BUTTON;
    std::vector<Unit*> all = s->battle->friends();
    for (Unit* e : s->battle->enemies()) all.push_back(e);
    int measured = 0;
    for (Unit* caster : {s->battle->friends().front(), s->battle->friends().back()}) {
        SCOPED_TRACE(caster->object_name() + "'s close-up");
        s->camera_whole_grid(0.0f);
        settle(2);
        s->camera_point(caster->Camera_Forcus_XYZ(), 0.1f, 20.0f, false);
        for (int f = 1; f <= 6; ++f) {
            SCOPED_TRACE(f);
            for (Unit* u : all) {
                u->Enter_Spell_Name("詠唱中");
                u->Spell_Name_cnt = 1.0f;  // open
            }
            settle(1);
            for (Unit* u : all) {
                auto* v = view_of(*s, u);
                if (!v || !v->Spell_Name_frame || !v->Spell_Name_frame->active_in_hierarchy()) continue;
                const Extent plate = drawn(*v->Spell_Name_frame);
                if (!plate.found()) continue;
                ++measured;
                for (auto* list : {&F, &E})
                    for (auto& card : *list)
                        EXPECT_FALSE(plate.meets(Extent::of(card_cover(*card))))
                            << u->object_name() << "'s plate at " << rows(plate) << " under " << card->object().name;
            }
        }
    }
    EXPECT_GT(measured, 0);
}

// A close-up too near for the plate over the head, with the unit off the view's middle to either side: where the
// plate stands beside the face, it stands on the side toward the middle of the screen.
TEST_F(OverlayTest, APlateBesideTheFaceStandsOnTheSideTowardTheMiddle) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    int beside = 0;
    for (Unit* u : {s->battle->friends().front(), s->battle->enemies().front()}) {
        auto* v = view_of(*s, u);
        ASSERT_TRUE(v && v->Spell_Name_frame);
        for (const float range : {20.0f, 17.0f, 14.0f})
            for (const float aside : {-4.0f, -2.0f, -1.0f, 1.0f, 2.0f, 4.0f}) {
                SCOPED_TRACE(u->object_name() + " " + std::to_string(range) + " " + std::to_string(aside));
                u->Enter_Spell_Name("詠唱中");
                s->camera_point(u->Camera_Forcus_XYZ() + glm::vec3(aside, 0.0f, 0.0f), 0.0f, range, false);
                settle(15);
                const Extent face = face_drawn(*v), plate = drawn(*v->Spell_Name_frame);
                if (!face.found() || !plate.found() || plate.bottom < face.top || plate.top > face.bottom) continue;
                ++beside;
                if (face.left + face.right < 1600)
                    EXPECT_GT(plate.left, face.right)
                        << "the plate at " << rows(plate) << ", the face at " << rows(face);
                else
                    EXPECT_LT(plate.right, face.left)
                        << "the plate at " << rows(plate) << ", the face at " << rows(face);
            }
        u->Spell_Name_shown = false;
    }
    EXPECT_GT(beside, 1);
}

// However near the view comes, a plate drawn smaller than its size to find room keeps its text at the captions'
// floor; where no place is clear at that size it keeps its own size.
TEST_F(OverlayTest, ASpellsNameDrawnSmallerStillReadsHoweverNearTheView) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    for (Unit* u : {s->battle->friends().front(), s->battle->enemies().front()}) {
        auto* v = view_of(*s, u);
        ASSERT_TRUE(v && v->Spell_Name_frame);
        for (const float range : {20.0f, 14.0f, 10.0f, 8.0f})
            for (const float aside : {0.0f, 4.0f}) {
                SCOPED_TRACE(u->object_name() + " " + std::to_string(range) + " " + std::to_string(aside));
                u->Enter_Spell_Name("フラッシュボム待機");
                s->camera_point(u->Camera_Forcus_XYZ() + glm::vec3(aside, 0.0f, 0.0f), 0.0f, range, false);
                settle(15);
                expect_plate_reads(*s, *v);
            }
    }
}
