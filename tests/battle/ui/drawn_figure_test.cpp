// The battle figures as the game itself draws them in a battle, through the real renderer (offscreen video driver):
// how tall a figure stands against a cell, where a close-up on it looks, and that a spell's name over its head
// leaves the head in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawn_fixture.h"

using namespace battle_test;

// Friend and enemy, in the turn's opening view and close up: from its feet to the top of its head the friend's
// figure stands about one and a half cells, measured against a cell stood upright where it stands; and a close-up
// on a unit centres the view on the figure's look point, as far up the figure as the game draws it.
TEST_F(DrawnFigureTest, AFigureStandsAboutOneAndAHalfCellsAndACloseUpCentresOnIt) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    for (auto& v : s->units) {
        const Unit& u = *v.unit;
        SCOPED_TRACE(u.object_name());
        for (const bool close : {false, true}) {
            SCOPED_TRACE(close ? "close up" : "whole board");
            if (close)
                close_up(*s, u, 0.0f);
            else {
                s->camera_angle(30.0f, 0.0f);
                s->camera_whole_grid(0.0f);
                frame(1.0 / 60);
                frame(1.0 / 60);
            }
            const Extent figure = drawn(*v.body);
            ASSERT_TRUE(figure.found());
            const auto l = lens(*s);
            const float cell_px =
                l.project(u.Unit_XYZ + glm::vec3(0.0f, GRID_CELL_SIZE, 0.0f)).canvas.y - l.project(u.Unit_XYZ).canvas.y;
            ASSERT_GT(cell_px, 0.0f);
            const float cells_tall = (figure.top_y() - figure.bottom_y()) / cell_px;
            // The first stage's fairies are small folk, a little over a cell.
            EXPECT_GT(cells_tall, u.Enemy_flag() ? 1.15f : 1.35f)
                << figure.top << " " << figure.bottom << " " << cell_px;
            EXPECT_LT(cells_tall, 1.75f) << figure.top << " " << figure.bottom << " " << cell_px;
            if (!close) continue;
            // The view's middle is where the focus projects: the figure's look point, as far up (and across) the
            // figure as the game draws it.
            const glm::vec3 drawn_scale = v.body->lossy_scale();
            const glm::vec2 look = u.look_stand();
            const auto at =
                l.project(u.Unit_XYZ + glm::vec3(look.x * drawn_scale.x, look.y * drawn_scale.y, 0.0f)).canvas;
            EXPECT_NEAR(at.x, l.centre.x, 2.0f);
            EXPECT_NEAR(at.y, l.centre.y, 2.0f);
            EXPECT_GT(at.y, figure.bottom_y());
            EXPECT_LT(at.y, figure.top_y());
        }
    }
}

// A close-up as an attack takes it, and ones that leave the figure toward a side of the screen: the spell's name
// stands over or beside its caster's head as drawn, never across it.
TEST_F(DrawnFigureTest, ASpellsNameLeavesItsCastersHeadInViewCloseUp) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    Unit* u = s->battle->Now_Battle_unit();
    ASSERT_NE(u, nullptr);
    battle_ui::BattleStage::UnitView* v = nullptr;
    for (auto& view : s->units)
        if (view.unit == u) v = &view;
    ASSERT_TRUE(v && v->Spell_Name_frame && v->Unit_Anim);
    for (const float aside : {0.0f, 9.0f, -9.0f}) {
        SCOPED_TRACE(aside);
        u->Enter_Spell_Name("チャージビーム");
        close_up(*s, *u, aside);
        for (int f = 0; f < 15; ++f) frame(1.0 / 60);  // the banner has opened to its full width
        ASSERT_TRUE(v->Spell_Name_frame->active_self());
        const Extent head = drawn_part(*v->Unit_Anim, "head"), name = drawn(*v->Spell_Name_frame);
        ASSERT_TRUE(head.found() && name.found());
        EXPECT_FALSE(name.meets(head)) << "the name at rows " << name.top << ".." << name.bottom
                                       << ", the head at rows " << head.top << ".." << head.bottom;
    }
}
