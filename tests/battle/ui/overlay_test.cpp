// What the battle draws over its figures, measured in the drawn picture: the spell's name and the action captions
// leave the acting unit's face in view in every close-up and stay out from under the phase banner; on a side of nine
// every portrait card keeps its number and gauges whole; damage numbers stand clear of the HP bars, and a card's sum
// stays inside its card.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/strings.h"
#include "base/text_format.h"
#include "battle/ui/phase_banner.h"
#include "battle/ui/unit_buttons.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "overlay_fixture.h"
#include "shell/se_control.h"
#include "ui/theme.h"

using namespace battle_test;
using EFFECT_KND = Effect_dat::EFFECT_KND;

namespace {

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
        // The widest plate a spell shows: the catalogue's longest name.
        std::string longest;
        for (const auto k : base::enum_values<Spell_State::SPELL_KND>())
            if (const auto& n = Spell_State::Out_spell_state(k).name;
                n && base::utf8_length(*n) > base::utf8_length(longest))
                longest = *n;
        const auto show = [&](bool plate, const std::string& text) {
            if (plate)
                u->Enter_Spell_Name(text);
            else
                u->Set_Action_text(text, -1, 1);
        };
        const auto check = [&](bool plate) {
            expect_face_clear(*v, plate ? *v->Spell_Name_frame : v->Action_text->object());
            expect_plate_reads(*s, *v);
        };
        for (const auto& a : acts)
            for (const std::string& name : {std::string("フラッシュボム待機"), longest}) {
                if (!a.plate && name != longest) continue;
                SCOPED_TRACE(std::string(a.what) + " " + name);
                s->camera_whole_grid(0.0f);
                settle(2);
                show(a.plate, a.plate ? name : a.what);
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
            expect_plate_reads(*s, *v);
            u->Set_Action_text(std::nullopt, 0, 1);
        }
    }
    EXPECT_GT(measured, static_cast<int>(kinds.size()) / 2);
}

// The phase banners as a turn begins, as a unit moves and as its turn ends, over the opening view and the close-ups a
// unit's turn makes: the caption and the spell's name over the unit keep out from under the whole of the banner's
// band, from the frame it opens to the frame it is gone; a close-up that leaves them no room clear of it has them
// wait for it.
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
        {"the face in the band", [&] { s->camera_point(look() + glm::vec3(0.0f, -1.5f, 0.0f), 0.0f, 12.0f, false); }},
        {"beside the opening banner",
         [&] { s->camera_point(look() + glm::vec3(-9.0f, -3.0f, 0.0f), 0.0f, 30.0f, false); }},
    };
    int shown = 0, waited = 0, cases = 0;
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
                // Opening, open, standing and closing: the band is kept clear for as long as any of the banner shows.
                std::vector<std::pair<int, Extent>> seen;
                std::optional<Extent> band;
                int at = 0;
                for (const int f : {3, 12, 40, 55}) {
                    settle(f - at);
                    at = f;
                    ++cases;
                    ASSERT_TRUE(s->Phase_banner->active_self());
                    if (f == 12) {
                        // Its whole band, as drawn once it is open.
                        draw_inspected();
                        const auto drawn_banner = drawn_rects(*s->Phase_banner, false, true);
                        ASSERT_FALSE(drawn_banner.empty());
                        band = Extent::of(drawn_banner.front());
                    }
                    // A caption with no room clear of the band waits for the banner to go.
                    if (!(plate ? v->Spell_Name_frame->active_self() : v->Action_text->visible)) {
                        ++waited;
                        continue;
                    }
                    const Extent over = drawn(plate ? *v->Spell_Name_frame : v->Action_text->object());
                    ASSERT_TRUE(over.found());
                    ++shown;
                    seen.emplace_back(f, over);
                }
                ASSERT_TRUE(band);
                for (const auto& [f, over] : seen)
                    EXPECT_FALSE(over.meets(*band))
                        << "frame " << f << " at " << rows(over) << ", the banner at " << rows(*band);
                u->Set_Action_text(std::nullopt, 0, 1);
                settle(30);
            }
    // Most of them find room beside or under it; some have none and wait.
    EXPECT_GT(shown, cases / 2);
    EXPECT_GT(waited, 0);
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
    const auto covers = [](battle_ui::Unit_Button& b) { return card_cover(b); };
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
// number is thrown in and at the unit's feet, over the whole board and close up, each with the critical word a hit
// may give with it: once spread out, each number stands above its own unit's HP bar and clear of every other unit's
// bar, and neither it nor the word covers a face in view, as drawn.
TEST_F(OverlayTest, ADamageNumberStandsAboveItsUnitsHpBarAndClearOfTheOthersAndOfEveryFace) {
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
    int measured = 0, words = 0;
    // Where a pop-up reaches at its widest, hop included, facing the camera at its depth; nothing when it is out of
    // view.
    const auto reach_on_canvas = [&](const battle_ui::Damage_eff& pop) -> std::optional<Extent> {
        const auto l = lens(*s);
        const auto r = pop.reach();
        const auto at = l.project(
            glm::vec3(numbers->world_matrix() * glm::vec4(0.5f * (r.lo + r.hi), pop.object().position.z, 1.0f)));
        if (!at.in_front) return std::nullopt;
        const glm::vec2 half = 0.5f * (r.hi - r.lo) * glm::vec2(numbers->lossy_scale()) * l.scale_at(at.depth);
        const Extent e = Extent::of({at.canvas - half, at.canvas + half});
        if (e.bottom < 0 || e.top > 900 || e.right < 0 || e.left > 1600) return std::nullopt;
        return e;
    };
    for (const auto& [what, camera] : views) {
        SCOPED_TRACE(what);
        camera();
        settle(30);
        std::vector<std::pair<std::string, Extent>> faces;
        const auto off_faces = [&](const Extent& e, const std::string& which) {
            for (const auto& [name, face] : faces)
                EXPECT_FALSE(e.meets(face))
                    << which << " at " << rows(e) << ", " << name << "'s face at " << rows(face);
        };
        for (const bool at_feet : {false, true})
            for (const glm::vec3 spread :
                 {glm::vec3{0.0f, 0.0f, 0.0f}, glm::vec3{-2.0f, 4.0f, 0.0f}, glm::vec3{2.0f, 0.0f, 0.0f}}) {
                if (at_feet && spread != glm::vec3(0.0f)) continue;
                SCOPED_TRACE(at_feet ? "at its feet" : "thrown");
                std::vector<std::pair<std::int32_t, Extent>> bars;
                for (auto& v : s->units) {
                    if (!v.Status_Canvas || !v.Status_Canvas->active_in_hierarchy()) continue;
                    const Extent bar = drawn_with(
                        [&v](bool on) {
                            for (auto* b : {v.MAX_slider.get(), v.Back_slider.get(), v.Front_slider.get()})
                                b->visible = on;
                        },
                        true);
                    if (bar.found()) bars.emplace_back(v.unit->index, bar);
                }
                ASSERT_GE(bars.size(), 2u);
                faces = faces_drawn(*s);
                ASSERT_FALSE(faces.empty());
                std::vector<std::pair<battle_ui::Damage_eff*, std::int32_t>> pops;
                for (auto& v : s->units) {
                    const glm::vec3 point = at_feet ? v.unit->Unit_XYZ : v.unit->marker_point() + spread;
                    s->damage_number(-668, point, v.unit->index, 100.0f, false);
                    pops.emplace_back(numbers->children().back()->get<battle_ui::Damage_eff>(), v.unit->index);
                    ASSERT_NE(pops.back().first, nullptr);
                }
                // Its reach covers its whole life, hop and spread included, so it is measured as it is given.
                for (const auto& [pop, index] : pops) {
                    const auto in_view = reach_on_canvas(*pop);
                    if (!in_view) continue;
                    const Extent number = *in_view;
                    ++measured;
                    off_faces(number, "unit " + std::to_string(index) + "'s number");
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
                // The critical word the middle enemy's hit gives, over its whole life.
                s->critical_word(middle->marker_point() + glm::vec3(0.0f, 1.0f, 0.0f));
                if (const auto w = reach_on_canvas(*numbers->children().back()->get<battle_ui::Damage_eff>())) {
                    ++words;
                    off_faces(*w, "CRITICAL!");
                }
                settle(100);  // gone
            }
    }
    EXPECT_GT(measured, 50);
    EXPECT_GT(words, 0);
}

// A number goes with its unit's figure when the unit dies, and every number and word with the phase it was given
// in; one over a unit that lives on stays for its time.
TEST_F(OverlayTest, NoNumberOutlivesItsTargetOrItsPhase) {
    auto* s = load_drawn();
    ASSERT_NE(s, nullptr);
    auto* numbers = engine::World::get().active_scene().root().find_descendant("DAMAGE_NUM");
    ASSERT_NE(numbers, nullptr);
    Unit* foe = s->battle->enemies().front();
    Unit* friend_ = s->battle->friends().front();
    s->camera_whole_grid(0.0f);
    settle(30);
    const auto count = [numbers] {
        int n = 0;
        for (const auto& c : numbers->children())
            if (c->get<battle_ui::Damage_eff>() && !c->destroy_pending()) ++n;
        return n;
    };
    s->damage_number(-67, foe->marker_point(), foe->index, 100.0f, false);
    s->damage_number(-1, friend_->Unit_XYZ, friend_->index, 100.0f, false);
    settle(30);
    EXPECT_EQ(count(), 2);
    // The enemy dies: its figure goes, and its number with it.
    foe->SURVIVE_flag(false);
    settle(2);
    EXPECT_EQ(count(), 1);
    // The next phase begins: what the last one showed is gone.
    s->critical_word(friend_->marker_point());
    settle(2);
    s->show_phase(PhaseBanner::STANDBY);
    settle(2);
    EXPECT_EQ(count(), 0);
}

}  // namespace
