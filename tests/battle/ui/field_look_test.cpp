// How the battle field reads on the 1600 x 900 screen: the whole-board view of the smallest and the largest board
// between the portrait columns, bars that keep to their own cell, damage digits that read as one number, and the
// turn line that steps aside for the banners crossing its band. The figures as drawn: drawn_figure_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "battle/ui/effect_player.h"
#include "battle/ui/unit_buttons.h"
#include "battle_scene_fixture.h"
#include "catalog/units/unit_catalog.h"
#include "engine/render/camera.h"

using namespace battle_test;
using STAGE_DAT::STAGE_KND;

namespace {

// The stages with the fewest and the most cells that the story reaches.
std::pair<STAGE_KND, STAGE_KND> smallest_and_largest_board() {
    STAGE_KND lo = STAGE_KND::None, hi = STAGE_KND::None;
    std::size_t lo_cells = std::numeric_limits<std::size_t>::max(), hi_cells = 0;
    for (const auto& [path, node] : STORY_DAT::Story_tree()) {
        if (node->stage_knd == STAGE_KND::None || path.find("TEST") != std::string::npos) continue;
        const auto s = STAGE_DAT::Out_Stage_dat(node->stage_knd);
        const std::size_t cells = std::size_t{s->stage_size_X} * s->stage_size_Y;
        if (cells < lo_cells) lo_cells = cells, lo = node->stage_knd;
        if (cells > hi_cells) hi_cells = cells, hi = node->stage_knd;
    }
    return {lo, hi};
}

GAME_DATA::DIFF_KND first_difficulty(STAGE_KND key) {
    const auto stage = STAGE_DAT::Out_Stage_dat(key);
    for (auto d : STAGE_DAT::PLAY_DIFFS)
        if (auto it = stage->e_dat.find(d); it != stage->e_dat.end() && !it->second.empty()) return d;
    return GAME_DATA::DIFF_KND::EASY;
}

// The lens the camera is heading for: where the last request sends it, at the pitch it is turning to.
engine::render::PerspectiveCamera lens_of(const battle_ui::BattleStage& s) {
    engine::render::PerspectiveCamera lens;
    lens.position = s.camera_control->XY_liner->endPosition;
    lens.pitch = s.camera_control->Angle_liner->endPosition.x;
    lens.field_of_view = s.camera->field_of_view;
    lens.centre = s.camera->view_centre;
    return lens;
}

// The portrait cards stand in a column along either edge; the board's near corners must stay between them.
constexpr float PORTRAIT_COLUMN = 200.0f;

}  // namespace

TEST_F(BattleSceneTest, TheWholeBoardViewSpansTheScreenBetweenThePortraitColumns) {
    const auto [smallest, largest] = smallest_and_largest_board();
    struct Case {
        STAGE_KND key;
        float least_share;
    };
    for (const Case c : {Case{smallest, 0.55f}, Case{largest, 0.7f}}) {
        SCOPED_TRACE(base::enum_name(c.key));
        weak_team(STAGE_DAT::Out_Stage_dat(c.key)->unit_num);
        auto* s = load(c.key, first_difficulty(c.key), true);
        ASSERT_NE(s, nullptr);
        // The turn's opening view, at the pitch of the battle.
        s->camera_angle(30.0f, 0.0f);
        s->camera_whole_grid(0.0f);
        const auto lens = lens_of(*s);
        const auto& b = *s->battle;
        const auto size = b.grid().Grid_NUM_XY;
        const float half = GRID_CELL_SIZE / 2.0f, near_z = b.Out_Grid_XYZ(0.0f, 0.0f).z - half;
        const float left = lens.project({b.Out_Grid_XYZ(0.0f, 0.0f).x - half, 0.0f, near_z}).canvas.x;
        const float right =
            lens.project({b.Out_Grid_XYZ(static_cast<float>(size.x - 1), 0.0f).x + half, 0.0f, near_z}).canvas.x;
        EXPECT_GE((right - left) / 1600.0f, c.least_share) << left << " " << right;
        EXPECT_GT(left, -800.0f + PORTRAIT_COLUMN);
        EXPECT_LT(right, 800.0f - PORTRAIT_COLUMN);
        // The far row stays below the top bar.
        const float far =
            lens.project(b.Out_Grid_XYZ(0.0f, static_cast<float>(size.y - 1)) + glm::vec3(0, 0, half)).canvas.y;
        EXPECT_LT(far, 450.0f - 150.0f);

        // Each bar keeps inside its own cell, so that the bars of neighbours stand apart, and it is drawn among the
        // figures, far to near, rather than over all of them.
        ASSERT_FALSE(s->units.empty());
        for (const auto& v : s->units) {
            ASSERT_TRUE(v.Front_slider && v.Status_Canvas);
            EXPECT_LT(v.Front_slider->size.x * v.Status_Canvas->scale.x / 100.0f, 0.8f * GRID_CELL_SIZE);
            EXPECT_EQ(v.Front_slider->sorting.sorting_layer, "UNIT");
        }
        failures.clear();
    }
}

// The baked digit sheets, ten digits side by side: at the settled spacing of 0.85 and three quarters of their size
// the digits of a number touch, so that "17" reads as one number and not as "1 7".
TEST(DamageDigits, TouchAtTheirSettledSpacing) {
    for (const char* name : {"00", "01", "02"}) {
        std::ifstream in(pack_dir() + "/Img/Etc/Damage_Num_" + name + ".png", std::ios::binary);
        std::string head(24, '\0');
        if (!in.read(head.data(), 24)) GTEST_SKIP() << "the pack is not baked";
        const auto be32 = [&head](std::size_t at) {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(head[at + i]);
            return static_cast<float>(v);
        };
        const float digit_w = be32(16) / 10.0f, digit_h = be32(20);
        EXPECT_NEAR(digit_w / engine::render::PIXELS_PER_UNIT * 0.75f, 0.85f, 0.05f) << name;
        EXPECT_GT(digit_h, digit_w) << name;
    }
}

// Where a piece of a portrait card stands on the card: its rectangle from the card's centre.
namespace {
struct Box {
    glm::vec2 lo, hi;
    bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};
Box box_on(const engine::Object& card, const engine::Object& piece) {
    glm::vec2 at{0.0f};
    for (const engine::Object* o = &piece; o && o != &card; o = o->parent()) at += glm::vec2(o->position);
    return {at - piece.size / 2.0f, at + piece.size / 2.0f};
}
}  // namespace

// The buff badge and its value keep to the HP number's row: the HP and MP gauges under them read whole.
TEST_F(BattleSceneTest, APortraitsBuffBadgeStandsClearOfItsGauges) {
    auto* s = load(smallest_and_largest_board().first, GAME_DATA::DIFF_KND::EASY, true);
    ASSERT_NE(s, nullptr);
    auto* card = engine::World::get().active_scene().root().find_descendant("F_Unit_Button_00");
    ASSERT_NE(card, nullptr);
    auto* badge = card->find_descendant("Buff_icon");
    ASSERT_NE(badge, nullptr);
    // The portraits wait hidden for the battle to start; laid out as they will stand.
    for (engine::Object* o = badge; o; o = o->parent()) o->set_active(true);
    for (auto& c : engine::World::get().active_scene().root().children()) engine::layout_tree(*c);
    const Box card_box{-card->size / 2.0f, card->size / 2.0f};
    for (const char* piece : {"Buff_icon", "Buff_val_obj"}) {
        const auto* p = card->find_descendant(piece);
        ASSERT_NE(p, nullptr) << piece;
        const Box b = box_on(*card, *p);
        for (const char* gauge : {"HP_bar", "MP_bar"})
            EXPECT_FALSE(b.overlaps(box_on(*card, *card->find_descendant(gauge)))) << piece << " on " << gauge;
        EXPECT_LE(b.hi.x, card_box.hi.x) << piece;
    }
}

namespace {
// Where a piece stands on the screen: its rectangle from the screen's centre, its pivot and its parents' scales (a
// crowded column's smaller cards) included.
Box box_on_screen(const engine::Object& piece) {
    const auto [lo, hi] = battle_ui::extent_on_canvas(piece);
    return {lo, hi};
}
}  // namespace

// On the largest board, with both columns full, each portrait's summed damage stands on its own card, where no card
// drawn after it covers it, and clear of the version mark under the enemies' column.
TEST_F(BattleSceneTest, EveryPortraitsDamageFigureStandsOverItsOwnCard) {
    const STAGE_KND largest = smallest_and_largest_board().second;
    strong_team(STAGE_DAT::Out_Stage_dat(largest)->unit_num);
    auto* s = load(largest, first_difficulty(largest), true);
    ASSERT_NE(s, nullptr);
    auto& F = battle_ui::Unit_Button_Base::F_BUTTON;
    auto& E = battle_ui::Unit_Button_Base::E_BUTTON;
    ASSERT_GE(F.size(), 8u);
    ASSERT_GE(E.size(), 8u);
    for (auto* list : {&F, &E})
        for (auto& b : *list) {
            for (engine::Object* o = &b->object(); o; o = o->parent()) o->set_active(true);
            b->Add_Damage_text(-1300, false);
            b->Add_Damage_text(-50, true);  // the longest form: HP and maximum HP together
        }
    for (auto& c : engine::World::get().active_scene().root().children()) engine::layout_tree(*c);
    auto* version = engine::World::get().active_scene().root().find_descendant("Version_text");
    ASSERT_NE(version, nullptr);
    const Box mark = box_on_screen(*version);
    for (auto* list : {&F, &E})
        for (auto& b : *list) {
            const engine::Object& card = b->object();
            SCOPED_TRACE(card.name);
            ASSERT_TRUE(b->Damage_text && b->Damage_text->object().active_in_hierarchy());
            EXPECT_TRUE(b->Damage_text->report().fits) << b->Damage_text->text();
            const Box figure = box_on_screen(b->Damage_text->object()), own = box_on_screen(card);
            EXPECT_GE(figure.lo.x, own.lo.x);
            EXPECT_LE(figure.hi.x, own.hi.x);
            EXPECT_GE(figure.lo.y, own.lo.y);
            EXPECT_LE(figure.hi.y, own.hi.y);
            for (const auto& other : card.parent()->children()) {
                if (other->sibling_index() > card.sibling_index() && other->get<battle_ui::Unit_Button>()) {
                    EXPECT_FALSE(figure.overlaps(box_on_screen(*other))) << "under " << other->name;
                }
            }
            EXPECT_FALSE(figure.overlaps(mark)) << "over the version mark";
        }
}

// The turn line under the turn counter stands on its own plate; it steps aside while the phase banner or a spell's
// name crosses its band, and comes back after.
TEST_F(BattleSceneTest, TheTurnLineStepsAsideForThePhaseBannerAndASpellsName) {
    auto* s = load(smallest_and_largest_board().first, GAME_DATA::DIFF_KND::EASY, false);
    ASSERT_NE(s, nullptr);
    for (int f = 0; f < 3000 && s->battle->Battle_Phase != GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN; ++f)
        frame(1.0 / 60);
    ASSERT_EQ(s->battle->Battle_Phase, GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN);
    // Past the turn's own banner.
    for (int f = 0; f < 70; ++f) frame(1.0 / 60);
    auto* plate = engine::World::get().active_scene().root().find_descendant("Hint_plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->active_self());
    EXPECT_NE(s->Hint_text->text().find("のターン"), std::string::npos);
    s->show_phase(PhaseBanner::END);
    frame(1.0 / 60);
    EXPECT_FALSE(plate->active_self());
    for (int f = 0; f < 70; ++f) frame(1.0 / 60);
    EXPECT_TRUE(plate->active_self());
    Unit* caster = s->battle->Now_Battle_unit();
    ASSERT_NE(caster, nullptr);
    caster->Enter_Spell_Name("プチヒール");
    frame(1.0 / 60);
    EXPECT_FALSE(plate->active_self());
    for (int f = 0; f < 120; ++f) frame(1.0 / 60);
    EXPECT_TRUE(plate->active_self());
}

// The unit in turn is framed with the cells it may walk, and a tapped portrait's unit close up. Wherever it stands
// on the smallest, a middling and the largest board, the front edge of the nearest row it may reach (of its own row,
// close up) stays over the action panel, and its head under the turn line.
TEST_F(BattleSceneTest, AUnitsFramingKeepsItsReachOverTheActionPanel) {
    std::vector<std::pair<std::size_t, STAGE_KND>> boards;
    for (const auto& [path, node] : STORY_DAT::Story_tree()) {
        if (node->stage_knd == STAGE_KND::None || path.find("TEST") != std::string::npos) continue;
        const auto st = STAGE_DAT::Out_Stage_dat(node->stage_knd);
        boards.emplace_back(std::size_t{st->stage_size_X} * st->stage_size_Y, node->stage_knd);
    }
    ASSERT_FALSE(boards.empty());
    std::sort(boards.begin(), boards.end());
    for (const STAGE_KND key : {boards.front().second, boards[boards.size() / 2].second, boards.back().second}) {
        SCOPED_TRACE(base::enum_name(key));
        weak_team(STAGE_DAT::Out_Stage_dat(key)->unit_num);
        auto* s = load_to_main(key, first_difficulty(key), false);
        ASSERT_NE(s, nullptr);
        Unit* u = s->battle->Now_Battle_unit();
        ASSERT_NE(u, nullptr);
        ASSERT_TRUE(s->panel);
        const float panel_top = -450.0f + s->panel->button_size_y;
        constexpr float TURN_LINE_FOOT = 450.0f - 152.0f;
        const auto size = s->battle->grid().Grid_NUM_XY;
        s->camera_angle(30.0f, 0.0f);
        const std::pair<std::int32_t, std::int32_t> framings[] = {{u->st.MOV + 1, u->st.MOV}, {1, 0}};
        for (std::int32_t y = 0; y < size.y; ++y)
            for (const auto& [cells, reach] : framings) {
                SCOPED_TRACE(testing::Message() << "row " << y << ", " << cells << " cells");
                u->Grid_XY = {0, y};
                u->Unit_XYZ = s->battle->Out_Grid_XYZ(0.0f, static_cast<float>(y));
                s->camera_unit(*u, 0.0f, cells, reach);
                const auto lens = lens_of(*s);
                const float near_row = static_cast<float>(std::max(0, y - reach));
                const glm::vec3 edge = s->battle->Out_Grid_XYZ(0.0f, near_row) - glm::vec3(0, 0, GRID_CELL_SIZE / 2.0f);
                const float foot = lens.project(edge).canvas.y;
                const float tall = UNIT_MODEL_SCALE * CHAR_DATA_battle::Out_Unit_base_dat(u->char_app_knd()).img_scale;
                const float head = lens.project(u->Unit_XYZ + glm::vec3(0, tall, 0)).canvas.y;
                if (reach > 0) {
                    EXPECT_GE(foot, panel_top);
                    EXPECT_LE(head, TURN_LINE_FOOT);
                } else {
                    // Close up a tall figure may fill the band: then the head keeps its place under the turn line.
                    EXPECT_TRUE(foot >= panel_top || head >= TURN_LINE_FOOT - 9.0f) << foot << " " << head;
                }
            }
        failures.clear();
    }
}

// A close-up of a figure, as an attack takes it, and one that leaves the figure at the screen's edge: the spell's name
// and the action text over its head stay on the screen, under the turn counter (the turn line steps aside for the name)
// and between the portrait columns.
TEST_F(BattleSceneTest, TheCaptionsOverAHeadStayInViewCloseUp) {
    const STAGE_KND key = smallest_and_largest_board().first;
    auto* s = load_to_main(key, first_difficulty(key), false);
    ASSERT_NE(s, nullptr);
    Unit* u = s->battle->Now_Battle_unit();
    ASSERT_NE(u, nullptr);
    const battle_ui::BattleStage::UnitView* v = nullptr;
    for (const auto& view : s->units)
        if (view.unit == u) v = &view;
    ASSERT_TRUE(v && v->Spell_Name_frame && v->Action_text);
    for (const float aside : {0.0f, 9.0f, -9.0f}) {
        SCOPED_TRACE(aside);
        s->camera_angle(30.0f, 0.0f);
        s->camera_point(u->Camera_Forcus_XYZ() + glm::vec3(aside, 0.0f, 0.0f), 0.0f, 20.0f, false);
        u->Enter_Spell_Name("チャージビーム");
        u->Set_Action_text("通常攻撃[打撃]", -1.0f, 1.0f);
        frame(1.0 / 60);
        frame(1.0 / 60);
        engine::render::PerspectiveCamera lens = lens_of(*s);
        lens.position = s->camera_obj->position;
        for (const engine::Object* caption : {&*v->Spell_Name_frame, &v->Action_text->object()}) {
            const auto at = lens.project(caption->world_position());
            // The turn line steps aside while a spell's name shows: the captions stay under the turn counter.
            EXPECT_LT(at.canvas.y, 450.0f - 100.0f) << caption->name;
            EXPECT_LT(std::abs(at.canvas.x), 800.0f - PORTRAIT_COLUMN) << caption->name;
        }
    }
}

// A unit's weakness icons stand 35 canvas pixels apart, the first of n at -35n/2 in whole pixels.
TEST(WeaknessIcons, StandInARowFromMinusHalfTheirWidth) {
    struct Case {
        std::int32_t n;
        std::vector<float> x;
    };
    for (const Case& c : {Case{1, {-17.0f}}, Case{2, {-35.0f, 0.0f}}, Case{3, {-52.0f, -17.0f, 18.0f}},
                          Case{4, {-70.0f, -35.0f, 0.0f, 35.0f}}})
        for (std::int32_t i = 0; i < c.n; ++i)
            EXPECT_EQ(battle_ui::BattleStage::Element_icon_x(i, c.n), c.x.at(static_cast<std::size_t>(i)))
                << c.n << " " << i;
}
