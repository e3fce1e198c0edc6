// What the battle draws over its figures, measured in the drawn picture: the faces as drawn, and every spell's effect
// and sound loaded so that any of them can play on the stage.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_format.h"
#include "battle/ui/unit_buttons.h"
#include "catalog/spells/effect_catalog.h"
#include "drawn_fixture.h"
#include "engine/world/world_marks.h"
#include "shell/se_control.h"

namespace battle_test {

inline std::string rows(const Extent& e) {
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

    // The unit's head as drawn, or for a figure without one (a ghost, a blade, a robot) the upper part of it that
    // bears its face; nothing when it is out of view.
    Extent face_drawn(battle_ui::BattleStage::UnitView& v) {
        if (!v.Unit_Anim || !v.Unit_Anim->active_in_hierarchy()) return {};
        Extent head = drawn_part(*v.Unit_Anim, "head");
        if (!head.found() && !v.Unit_Anim->get<engine::animation::Model>()->part("head")) {
            head = drawn(*v.Unit_Anim);
            head.bottom = head.top + static_cast<int>(0.7f * static_cast<float>(head.bottom - head.top));
        }
        return head;
    }
    // Every face in view, with the name of its unit.
    std::vector<std::pair<std::string, Extent>> faces_drawn(battle_ui::BattleStage& s) {
        std::vector<std::pair<std::string, Extent>> out;
        for (auto& v : s.units)
            if (const Extent f = face_drawn(v); f.found()) out.emplace_back(v.unit->object_name(), f);
        return out;
    }

    // The captions over the unit against its face as drawn: never across it. Nothing to compare when either is out
    // of view; whether there was, returned.
    bool expect_face_clear(battle_ui::BattleStage::UnitView& v, engine::Object& caption) {
        const Extent head = face_drawn(v);
        const Extent over = drawn(caption);
        if (!head.found() || !over.found()) return false;
        EXPECT_FALSE(over.meets(head)) << caption.name << " at " << rows(over) << ", the head at " << rows(head);
        return true;
    }

    // A plate drawn smaller than its size to find room still reads: its text, as the lens draws it, at the floor of
    // the captions' texts.
    void expect_plate_reads(const battle_ui::BattleStage& s, const battle_ui::BattleStage::UnitView& v) {
        const engine::Object& plate = *v.Spell_Name_frame;
        const auto* bar = plate.get<engine::WorldBar>();
        if (!plate.active_in_hierarchy() || !bar || plate.scale.y >= CAPTION_SCALE - 0.01f) return;
        const auto l = lens(s);
        const glm::vec3 at = plate.world_position();
        const float half = 0.5f * bar->size.y / engine::render::PIXELS_PER_UNIT * plate.lossy_scale().y;
        const float px = std::abs(l.project(at + half * l.up()).canvas.y - l.project(at - half * l.up()).canvas.y);
        EXPECT_GE(px * TEXT_SHARE, CAPTION_TEXT_FLOOR - 0.5f) << "the plate drawn " << px << " pixels high";
    }

    // What a portrait card covers on the canvas: itself, and its frame while it is the card in turn.
    static engine::render::Rect card_cover(battle_ui::Unit_Button& b) {
        auto r = box_on_canvas(b.object());
        if (b.Sel_Unit_img && b.Sel_Unit_img->active_in_hierarchy()) {
            const auto ring = box_on_canvas(*b.Sel_Unit_img);
            r.min = glm::min(r.min, ring.min);
            r.max = glm::max(r.max, ring.max);
        }
        return r;
    }

    // Each enemy's card in turn slid out, and a plate over every enemy kept off the cards of both columns.
    void plates_stay_between_the_columns(battle_ui::BattleStage& s);

    // Frames until the view has come to rest on what was asked.
    static void settle(int frames) {
        for (int f = 0; f < frames; ++f) frame(1.0 / 60);
    }

    // A spell-name plate stands 44 pixels high about its 28-pixel text, drawn at this scale before any shrink; the
    // captions' texts read at 28 pixels or more.
    static constexpr float TEXT_SHARE = 28.0f / 44.0f, CAPTION_SCALE = 2.8f, CAPTION_TEXT_FLOOR = 28.0f;
};

}  // namespace battle_test
