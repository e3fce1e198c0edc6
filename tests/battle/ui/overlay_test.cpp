// What the battle draws over its figures, measured in the drawn picture: the spell's name and the action captions
// leave the acting unit's face in view in every close-up and stay out from under the phase banner; on a side of nine
// every portrait card keeps its number and gauges whole; damage numbers stand clear of the HP bars, and a card's sum
// stays inside its card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text_format.h"
#include "battle/ui/phase_banner.h"
#include "battle/ui/unit_buttons.h"
#include "catalog/spells/effect_catalog.h"
#include "drawn_fixture.h"
#include "shell/se_control.h"
#include "ui/theme.h"

using namespace battle_test;
using EFFECT_KND = Effect_dat::EFFECT_KND;

namespace {

std::string rows(const Extent& e) {
    return base::cformat("x {0}..{1}, y {2}..{3}", e.left, e.right, e.top, e.bottom);
}

class OverlayTest : public DrawnFigureTest {
protected:
    void SetUp() override {
        DrawnFigureTest::SetUp();
        // Every spell's effect and sounds, so that any of them can play on the stage.
        std::vector<Spell_State::SPELL_KND> spells;
        for (auto k : base::enum_values<Spell_State::SPELL_KND>()) spells.push_back(k);
        for (auto& a : Effect_dat::Get_Effect_Path_BATTLE(std::vector<std::vector<Spell_State::SPELL_KND>>{spells}))
            more_assets.push_back(a);
        for (auto k : base::enum_values<SE_control::SE_KND>()) more_assets.push_back(SE_control::address(k));
    }

    // The captions over the unit against its head as drawn, or for a figure without one (a ghost, a blade, a
    // robot) against the upper part of it that bears its face: never across it. Nothing to compare when either is
    // out of view; whether there was, returned.
    bool expect_face_clear(battle_ui::BattleStage::UnitView& v, engine::Object& caption) {
        Extent head = drawn_part(*v.Unit_Anim, "head");
        if (!head.found() && !v.Unit_Anim->get<engine::animation::Model>()->part("head")) {
            head = drawn(*v.Unit_Anim);
            head.bottom = head.top + static_cast<int>(0.7f * static_cast<float>(head.bottom - head.top));
        }
        const Extent over = drawn(caption);
        if (!head.found() || !over.found()) return false;
        EXPECT_FALSE(over.meets(head)) << caption.name << " at " << rows(over) << ", the head at " << rows(head);
        return true;
    }

    // Frames until the view has come to rest on what was asked.
    static void settle(int frames) {
        for (int f = 0; f < frames; ++f) frame(1.0 / 60);
    }
};

// The close-ups the game makes as a unit acts, each with the caption or the plate that it shows: the caster's face
// stays in view while the camera comes in and once it is there, also where the head runs off the top of the screen.
TEST_F(OverlayTest, TheSpellNameAndTheCaptionsLeaveTheActingUnitsFaceInViewInEveryCloseUp) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    for (Unit* u : {s->battle->friends().front(), s->battle->enemies().front()}) {
        auto* v = view_of(*s, u);
        ASSERT_TRUE(v && v->Unit_Anim && v->Spell_Name_frame && v->Action_text);
        SCOPED_TRACE(u->object_name());
        const auto look = [u] { return u->Camera_Forcus_XYZ(); };
        const glm::vec2 cell{static_cast<float>(u->Grid_XY.x), static_cast<float>(u->Grid_XY.y)};
        struct Act {
            const char* what;
            bool plate;  // the spell-name plate, else the action text
            std::function<void()> camera;
        };
        const std::vector<Act> acts{
            {"a spell's first tick", true, [&] { s->camera_point(look(), 0.1f, 20.0f, false); }},
            {"its magic circle", true, [&] { s->effect_on_unit(EFFECT_KND::MAGIC_CIRCLE_01, *u); }},
            {"詠唱中", true, [&] { s->camera_point_cells(look(), 0.5f, 1, true); }},
            {"待機", false, [&] { s->camera_point_cells(look(), 0.5f, 1, true); }},
            {"an attack's name", false, [&] { s->camera_point(look(), 0.1f, 20.0f, false); }},
            {"自らを攻撃", false, [&] { s->camera_cell(cell.x, cell.y, 0.5f, 1); }},
            {"its turn", false, [&] { s->camera_unit(*u, 0.5f, u->st.MOV + 1, u->st.MOV); }},
        };
        const auto show = [&](bool plate, const std::string& text) {
            if (plate)
                u->Enter_Spell_Name(text);
            else
                u->Set_Action_text(text, -1, 1);
        };
        const auto check = [&](bool plate) {
            expect_face_clear(*v, plate ? *v->Spell_Name_frame : v->Action_text->object());
        };
        for (const auto& a : acts) {
            SCOPED_TRACE(a.what);
            s->camera_whole_grid(0.0f);
            settle(2);
            show(a.plate, a.plate ? "フラッシュボム待機" : a.what);
            a.camera();
            settle(15);  // the plate has opened and the view is on its way
            check(a.plate);
            settle(30);  // the view is there
            check(a.plate);
            u->Set_Action_text(std::nullopt, 0, 1);
        }
        // Each spell's own camera, which takes over from the magic circle a second into the cast.
        for (const auto k : base::enum_values<EFFECT_KND>()) {
            if (static_cast<int>(k) < static_cast<int>(EFFECT_KND::N_ATTACK_SLASH)) continue;
            SCOPED_TRACE(base::enum_name(k));
            s->effects->Delete_ALL_Eff();
            s->effect_on_unit(EFFECT_KND::MAGIC_CIRCLE_01, *u);
            settle(30);
            s->effect_on_unit(k, *u);
            show(true, "チャージビーム");
            settle(30);
            check(true);
        }
        s->effects->Delete_ALL_Eff();
    }
}

// Every figure a player can field, nine to a battle, in the nearest close-up a spell makes (its first tick): the
// spell's name leaves the face in view, hats, ribbons and hair of every height included.
TEST_F(OverlayTest, EveryFiguresFaceStaysInViewUnderItsSpellsNameCloseUp) {
    const auto kinds = fighting_kinds();
    int measured = 0;
    ASSERT_GE(kinds.size(), 9u);
    for (std::size_t next = 0; next < kinds.size(); next += 9) {
        // The last nine end with the last kind.
        const auto first = static_cast<std::ptrdiff_t>(std::min(next, kinds.size() - 9));
        const std::vector<CHAR_DATA_battle::UNIT_KND> nine(kinds.begin() + first, kinds.begin() + first + 9);
        auto* s = load_crowded(nine);
        ASSERT_NE(s, nullptr);
        for (Unit* u : s->battle->friends()) {
            auto* v = view_of(*s, u);
            ASSERT_TRUE(v && v->Unit_Anim && v->Spell_Name_frame);
            SCOPED_TRACE(u->object_name() + " " + std::string(base::enum_name(u->char_app_knd())));
            u->Enter_Spell_Name("フラッシュボム待機");
            s->camera_point(u->Camera_Forcus_XYZ(), 0.0f, 20.0f, false);
            settle(12);
            if (expect_face_clear(*v, *v->Spell_Name_frame)) ++measured;
            u->Set_Action_text(std::nullopt, 0, 1);
        }
    }
    EXPECT_GT(measured, static_cast<int>(kinds.size()) / 2);
}

// The phase banners as a turn begins, as a unit moves and as its turn ends, over the opening view and the close-ups a
// unit's turn makes: the caption and the spell's name over the unit keep out from under the banner, from the frame it
// opens to the frame it is gone.
TEST_F(OverlayTest, NoCaptionOrSpellNameStandsUnderThePhaseBannerWhileItShows) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    Unit* u = s->battle->Now_Battle_unit();
    auto* v = view_of(*s, u);
    ASSERT_TRUE(v && s->Phase_banner && s->phase_banner);
    const auto look = [u] { return u->Camera_Forcus_XYZ(); };
    const std::vector<std::pair<const char*, std::function<void()>>> views{
        {"the whole board", [&] { s->camera_whole_grid(0.0f); }},
        {"its turn", [&] { s->camera_unit(*u, 0.0f, u->st.MOV + 1, u->st.MOV); }},
        {"close up", [&] { s->camera_point_cells(look(), 0.0f, 1, true); }},
        {"a spell's first tick", [&] { s->camera_point(look(), 0.0f, 20.0f, false); }},
    };
    int shown = 0, cases = 0;
    for (const auto& [what, camera] : views)
        for (const auto knd : {battle_ui::Phase_img::PHASE_KND::STANDBY, battle_ui::Phase_img::PHASE_KND::BATTLE,
                               battle_ui::Phase_img::PHASE_KND::END})
            for (const bool plate : {false, true}) {
                SCOPED_TRACE(std::string(what) + " " + base::enum_name(knd) + (plate ? " spell name" : " caption"));
                camera();
                settle(2);
                if (plate)
                    u->Enter_Spell_Name("チャージビーム");
                else
                    u->Set_Action_text("待機", -1, 1);
                s->phase_banner->Set_Phase_img(knd);
                // Open, standing and closing: the band is kept clear for as long as any of the banner shows.
                int at = 0;
                for (const int f : {12, 40, 55}) {
                    settle(f - at);
                    at = f;
                    ++cases;
                    ASSERT_TRUE(s->Phase_banner->active_self());
                    draw_inspected();
                    const auto drawn_banner = drawn_rects(*s->Phase_banner, false, true);
                    ASSERT_FALSE(drawn_banner.empty());
                    const Extent band = Extent::of(drawn_banner.front());
                    // A caption with no room clear of the band waits for the banner to go.
                    if (!(plate ? v->Spell_Name_frame->active_self() : v->Action_text->visible)) continue;
                    const Extent over = drawn(plate ? *v->Spell_Name_frame : v->Action_text->object());
                    ASSERT_TRUE(over.found());
                    ++shown;
                    EXPECT_FALSE(over.meets(band)) << "at " << rows(over) << ", the banner at " << rows(band);
                }
                u->Set_Action_text(std::nullopt, 0, 1);
                settle(30);
            }
    // Most of them find room beside or under it.
    EXPECT_GT(shown, cases / 2);
}

// The largest battle, nine a side: every card's number and both gauges stay whole, with each card in turn as the
// card of the unit acting (slid out, framed, drawn over the rest); and the card's summed damage, as drawn, stays
// inside its card, whatever its length.
TEST_F(OverlayTest, OnASideOfNineEveryCardKeepsItsNumberAndGaugesWholeAndItsDamageInsideIt) {
    auto* s = load_crowded();
    ASSERT_NE(s, nullptr);
    auto& F = battle_ui::Unit_Button_Base::F_BUTTON;
    auto& E = battle_ui::Unit_Button_Base::E_BUTTON;
    ASSERT_EQ(F.size(), 9u);
    ASSERT_EQ(E.size(), 9u);
    std::vector<battle_ui::Unit_Button*> cards;
    for (auto* list : {&F, &E})
        for (auto& b : *list) cards.push_back(b.get());
    auto& root = engine::World::get().active_scene().root();
    const auto lay_out = [&root] {
        for (auto& c : root.children()) engine::layout_tree(*c);
    };
    // What a card covers: itself, and its frame while it is the card in turn.
    const auto covers = [](battle_ui::Unit_Button& b) {
        auto r = box_on_canvas(b.object());
        if (b.Sel_Unit_img && b.Sel_Unit_img->active_in_hierarchy()) {
            const auto ring = box_on_canvas(*b.Sel_Unit_img);
            r.min = glm::min(r.min, ring.min);
            r.max = glm::max(r.max, ring.max);
        }
        return r;
    };
    const auto meets = [](const engine::render::Rect& a, const engine::render::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (battle_ui::Unit_Button* acting : cards) {
        SCOPED_TRACE(acting->object().name + " in turn");
        // As the game shows the card of the unit in turn once its slide is done.
        battle_ui::Unit_Button_Base::Reset_Sel_Unit_Button();
        for (auto* b : cards) b->Decision_XY({b == acting ? b->object().size.x / 5.0f : 0.0f, 0.0f}), b->Calc_XY();
        acting->object().set_as_last_sibling();
        acting->Sel_Unit_img->set_active(true);
        lay_out();
        draw_inspected();
        for (auto* b : cards) {
            const std::vector<std::pair<const char*, engine::Object*>> figures{
                {"HP number", &b->HP_text->object()}, {"HP gauge", b->HP_bar.get()}, {"MP gauge", b->MP_bar.get()}};
            // The number stays as large as every text of the game, however small its card is drawn.
            EXPECT_GE(b->HP_text->report().used_size * b->HP_text->object().lossy_scale().y, theme::text_floor - 0.05f)
                << b->object().name;
            for (const auto& [what, piece] : figures) {
                const auto shown = drawn_rects(*piece, true, true);
                ASSERT_FALSE(shown.empty()) << b->object().name << " " << what;
                for (const auto& r : shown)
                    for (auto* o : cards) {
                        if (o == b || o->object().sibling_index() < b->object().sibling_index()) continue;
                        EXPECT_FALSE(meets(r, covers(*o)))
                            << b->object().name << "'s " << what << " under " << o->object().name;
                    }
            }
        }
    }
    // The summed damage as drawn, outline and all, from the shortest to the longest form.
    const std::vector<std::vector<std::pair<std::int32_t, bool>>> sums{
        {{-47, false}}, {{-1300, false}, {-50, true}}, {{200, false}}, {{-9'999'999, false}}};
    for (const auto& sum : sums)
        for (auto* b : {F.front().get(), F.back().get(), E.front().get(), E.back().get()}) {
            SCOPED_TRACE(b->object().name + " " + std::to_string(sum.front().first));
            b->Delete_Damage_text();
            for (const auto& [amount, max_hp] : sum) b->Add_Damage_text(amount, max_hp);
            lay_out();
            draw_inspected();
            // Where its lines are drawn in its box, their outline around them, on the canvas.
            engine::Text& t = *b->Damage_text;
            const auto shown = drawn_rects(t.object(), true, false);
            ASSERT_EQ(shown.size(), 1u) << t.text();
            const engine::render::TextReport& laid = t.report();
            EXPECT_TRUE(laid.fits) << t.text();
            EXPECT_GE(laid.used_size * t.object().lossy_scale().y, theme::text_floor - 0.05f) << t.text();
            const float k = shown.front().size().x / t.object().size.x, rim = t.style().outline_width;
            const engine::render::Rect ink{shown.front().centre() + k * (laid.bounds.min - glm::vec2(rim)),
                                           shown.front().centre() + k * (laid.bounds.max + glm::vec2(rim))};
            const engine::render::Rect card = box_on_canvas(b->object());
            EXPECT_TRUE(ink.min.x >= card.min.x && ink.max.x <= card.max.x && ink.min.y >= card.min.y &&
                        ink.max.y <= card.max.y)
                << t.text() << " at " << rows(Extent::of(ink)) << ", its card at " << rows(Extent::of(card));
            b->Delete_Damage_text();
        }
}

// Damage numbers as hits give them, over every unit of the largest battle, at the corners of the spread a hit's
// number is thrown in, over the whole board and close up: once spread out, each stands above its own unit's HP bar
// and clear of every other unit's bar, as drawn.
TEST_F(OverlayTest, ADamageNumberStandsAboveItsUnitsHpBarAndClearOfTheOthers) {
    auto* s = load_crowded();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->effects);
    Unit* middle = s->battle->enemies().at(4);
    const std::vector<std::pair<const char*, std::function<void()>>> views{
        {"the whole board", [&] { s->camera_whole_grid(0.0f); }},
        {"a hit close up", [&] { s->camera_point(middle->Camera_Forcus_XYZ(), 0.0f, 20.0f, false); }},
    };
    auto* numbers = engine::World::get().active_scene().root().find_descendant("DAMAGE_NUM");
    ASSERT_NE(numbers, nullptr);
    int measured = 0;
    for (const auto& [what, camera] : views) {
        SCOPED_TRACE(what);
        camera();
        settle(30);
        for (const glm::vec3 spread :
             {glm::vec3{0.0f, 0.0f, 0.0f}, glm::vec3{-2.0f, 4.0f, 0.0f}, glm::vec3{2.0f, 0.0f, 0.0f}}) {
            std::vector<std::pair<std::int32_t, Extent>> bars;
            for (auto& v : s->units) {
                if (!v.Status_Canvas || !v.Status_Canvas->active_in_hierarchy()) continue;
                const Extent bar = drawn_with(
                    [&v](bool on) {
                        for (auto* b : {v.MAX_slider.get(), v.Back_slider.get(), v.Front_slider.get()}) b->visible = on;
                    },
                    true);
                if (bar.found()) bars.emplace_back(v.unit->index, bar);
            }
            ASSERT_GE(bars.size(), 2u);
            std::vector<std::pair<battle_ui::Damage_eff*, std::int32_t>> pops;
            for (auto& v : s->units) {
                s->damage_number(-668, v.unit->marker_point() + spread, v.unit->index, 100.0f, false);
                pops.emplace_back(numbers->children().back()->get<battle_ui::Damage_eff>(), v.unit->index);
                ASSERT_NE(pops.back().first, nullptr);
            }
            // Its reach covers its whole life, hop and spread included, so it is measured as it is given.
            const auto l = lens(*s);
            for (const auto& [pop, index] : pops) {
                // Where its digits reach at their widest, hop included, facing the camera at its depth.
                const auto r = pop->reach();
                const glm::mat4 to_world = numbers->world_matrix();
                const auto at =
                    l.project(glm::vec3(to_world * glm::vec4(0.5f * (r.lo + r.hi), pop->object().position.z, 1.0f)));
                if (!at.in_front) continue;
                const glm::vec2 half = 0.5f * (r.hi - r.lo) * l.scale_at(at.depth);
                const Extent number = Extent::of({at.canvas - half, at.canvas + half});
                if (number.bottom < 0 || number.top > 900 || number.right < 0 || number.left > 1600) continue;
                ++measured;
                for (const auto& [owner, bar] : bars) {
                    if (owner != index) {
                        EXPECT_FALSE(number.meets(bar)) << "unit " << index << "'s number at " << rows(number)
                                                        << ", unit " << owner << "'s bar at " << rows(bar);
                    } else if (number.left <= bar.right && bar.left <= number.right) {
                        EXPECT_LT(number.bottom, bar.top)
                            << "unit " << index << "'s number at " << rows(number) << ", its bar at " << rows(bar);
                    }
                }
            }
            settle(100);  // gone
        }
    }
    EXPECT_GT(measured, 50);
}

}  // namespace
