// The battle figures as the game itself draws them in a battle, through the real renderer (offscreen video driver):
// how tall a figure stands against a cell, where a close-up on it looks, and that a spell's name over its head
// leaves the head in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle_scene_fixture.h"
#include "canvas_shot.h"
#include "catalog/units/unit_catalog.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"

using namespace battle_test;
using STAGE_DAT::STAGE_KND;

namespace {

using test_support::Shot;

// Rows (down from the top) and columns of the canvas where a piece was drawn.
struct Extent {
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
    bool found() const { return bottom >= top; }
    // In canvas pixels from the centre, y up.
    float top_y() const { return 450.0f - static_cast<float>(top); }
    float bottom_y() const { return 450.0f - static_cast<float>(bottom); }
};

class DrawnFigureTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (catalogue.empty()) GTEST_SKIP() << "the pack is not baked";
        platform = engine::platform::Platform::create({.headless = true});
        // Every figure's model, its pictures sent to the renderer, as in the game.
        shell::package::set_textures(&platform->textures());
        more_assets = Load_Asset::Get_Unit_Path(fighting_kinds());
    }
    void TearDown() override {
        BattleSceneTest::TearDown();
        shell::package::set_textures(nullptr);
        platform.reset();
    }

    // The smallest story board at its first main step, every figure with its model, the view at rest.
    battle_ui::BattleStage* load_drawn() {
        STAGE_KND key = STAGE_KND::None;
        std::size_t least = ~std::size_t{0};
        for (const auto& [path, node] : STORY_DAT::Story_tree()) {
            if (node->stage_knd == STAGE_KND::None || path.find("TEST") != std::string::npos) continue;
            const auto st = STAGE_DAT::Out_Stage_dat(node->stage_knd);
            if (const std::size_t cells = std::size_t{st->stage_size_X} * st->stage_size_Y; cells < least)
                least = cells, key = node->stage_knd;
        }
        weak_team(STAGE_DAT::Out_Stage_dat(key)->unit_num);
        auto* s = load_to_main(key, GAME_DATA::DIFF_KND::EASY, false);
        if (!s) return nullptr;
        for (int f = 0; f < 120; ++f) frame(1.0 / 60);
        for (const auto& v : s->units)
            if (!v.Unit_Anim) return nullptr;
        return s;
    }

    Shot draw() { return test_support::draw_shot(*platform); }

    // Where the piece is drawn: the pixels that change when it is taken away. The screen's interface is put aside
    // meanwhile, so that only the field is drawn.
    Extent drawn(engine::Object& piece) {
        auto* ui_root = engine::World::get().active_scene().root().find_descendant("Canvas");
        if (ui_root) ui_root->set_active(false);
        const bool was = piece.active_self();
        piece.set_active(true);
        const Shot with = draw();
        piece.set_active(false);
        const Shot without = draw();
        piece.set_active(was);
        if (ui_root) ui_root->set_active(true);
        Extent e;
        for (int y = 0; y < with.h; ++y)
            for (int x = 0; x < with.w; ++x)
                if (with.diff(without, x, y) > 24) {
                    e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
                    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                }
        return e;
    }

    // The lens as it stands this frame.
    engine::render::PerspectiveCamera lens(const battle_ui::BattleStage& s) const {
        engine::render::PerspectiveCamera l;
        l.position = s.camera_obj->position;
        l.pitch = s.camera->pitch;
        l.field_of_view = s.camera->field_of_view;
        l.centre = s.camera->view_centre;
        return l;
    }

    // A close-up on the unit as an attack takes it, `aside` world units off to a side, once the view is there.
    void close_up(battle_ui::BattleStage& s, const Unit& u, float aside) {
        s.camera_angle(30.0f, 0.0f);
        s.camera_point(u.Camera_Forcus_XYZ() + glm::vec3(aside, 0.0f, 0.0f), 0.0f, 20.0f, false);
        frame(1.0 / 60);
        frame(1.0 / 60);
    }

    std::unique_ptr<engine::platform::Platform> platform;
};

}  // namespace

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
// stands over its caster's head as drawn, never across it.
TEST_F(DrawnFigureTest, ASpellsNameLeavesItsCastersHeadInViewCloseUp) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    Unit* u = s->battle->Now_Battle_unit();
    ASSERT_NE(u, nullptr);
    battle_ui::BattleStage::UnitView* v = nullptr;
    for (auto& view : s->units)
        if (view.unit == u) v = &view;
    ASSERT_TRUE(v && v->Spell_Name_frame && v->body);
    for (const float aside : {0.0f, 9.0f, -9.0f}) {
        SCOPED_TRACE(aside);
        u->Enter_Spell_Name("チャージビーム");
        close_up(*s, *u, aside);
        for (int f = 0; f < 15; ++f) frame(1.0 / 60);  // the banner has opened to its full width
        ASSERT_TRUE(v->Spell_Name_frame->active_self());
        const Extent head = drawn(*v->body), name = drawn(*v->Spell_Name_frame);
        ASSERT_TRUE(head.found() && name.found());
        EXPECT_LE(name.bottom, head.top) << "the name's foot at row " << name.bottom << ", the head's top at row "
                                         << head.top;
    }
}
