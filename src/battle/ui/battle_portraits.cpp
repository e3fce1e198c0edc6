// The portrait bar: one card per unit down each top edge, friends left and enemies right, with its icon, HP and MP,
// the preview of the action being aimed, the summed change of the current action, the buffs in turn, and the
// marks of the unit in turn and of a fallen unit. A short tap frames the unit (or makes it the target of a homing
// spell); a long press opens its status window.
#include <cmath>

#include "base/text_format.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_stage.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/time.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

constexpr float PI = 3.14159265f;

// Gives a null picture when the address is unknown or its entry is null.
engine::PictureRef sprite(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

}  // namespace

// Joins the HP change and the maximum HP change, leaving out whichever is zero. A change of -30
// with 0 gives a red -30; +50 with -20 gives a green +50 followed by a yellow -20. Two zeros give
// an empty string, which portrait_damage takes as nothing to show.
std::string damage_sum_text(std::int32_t d, std::int32_t m) {
    const std::string hp = d < 0 ? base::cformat("<color=#ff0000>{0}</color> ", base::thousands(d))
                                 : base::cformat("<color=#00ff00>+{0}</color> ", base::thousands(d));
    const std::string max = m < 0 ? base::cformat("<color=#ffff00>{0}</color>", base::thousands(m))
                                  : base::cformat("<color=#00ffff>+{0}</color>", base::thousands(m));
    if (m != 0 && d != 0) return hp + max;
    if (m != 0) return max + " ";
    if (d != 0) return hp;
    return "";
}

void BattleStage::build_portraits(engine::Object& root) {
    portraits.clear();
    int fr = 0, er = 0;
    // Each unit adds exactly one entry, in the order of units, and the handlers below find their
    // entry by its index. Skipping an entry or reordering the vector later would make a card act
    // on another unit.
    for (auto& v : units) {
        Unit* u = v.unit;
        const bool enemy = u->Enemy_flag();
        const int row = enemy ? er++ : fr++;
        PortraitView p;
        p.unit = u;
        // Only six cards fit on a side. A further unit still gets an entry without a card, which
        // sync_portraits passes over because obj is null.
        if (row >= 6) {
            portraits.push_back(std::move(p));
            continue;
        }
        const auto& base = CHAR_DATA_battle::Out_Unit_base_dat(u->char_app_knd());
        const auto icon = sprite(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", base.file_name));
        // Friends hang from the left edge and enemies from the right, 90 apart: row 0 sits at -49
        // and row 5 at -499. The row counts units per side, while the name uses the unit's own
        // number.
        auto& card = ui::button("", theme::quiet, {.width = 190, .height = 82})
                         .named(base::cformat("{0}_Unit_Button_{1:D2}", enemy ? "E" : "F", u->Unit_num()))
                         .anchor({enemy ? 1.0f : 0.0f, 1.0f}, {enemy ? -103.0f : 103.0f, -49.0f - 90.0f * row})
                         .mount(root);
        p.obj = engine::Ref<engine::Object>(&card);
        // The button's own text is looked up before the face is mounted, so the search cannot
        // return one of the card's labels.
        if (auto* t = card.get_in_children<engine::Text>(true)) t->object().set_active(false);
        auto& face =
            ui::group(186, 78, ui::picture(icon, 64, 64).named("Icon_img").anchor({0.0f, 0.5f}, {38.0f, 0.0f}),
                      ui::label(theme::small, "", {.width = 104, .align = engine::render::HorizontalAlign::Left})
                          .into(p.hp_text, "HP_text")
                          .anchor({0.0f, 1.0f}, {130.0f, -18.0f}),
                      ui::gauge(104, 12, enemy ? theme::coral : theme::jade)
                          .into(p.hp_fill, "HP_val")
                          .anchor({0.0f, 0.0f}, {130.0f, 30.0f}),
                      ui::gauge(104, 10, theme::sky).into(p.mp_fill, "MP_val").anchor({0.0f, 0.0f}, {130.0f, 14.0f}),
                      ui::label(theme::small, "", {.width = 180})
                          .into(p.damage_text, "Damage_text")
                          .anchor({0.5f, 0.0f}, {0.0f, -14.0f})
                          .hidden(),
                      ui::label(theme::small, "", {.width = 64})
                          .into(p.buff_text, "Buff_val_obj")
                          .anchor({0.0f, 1.0f}, {38.0f, -62.0f})
                          .hidden(),
                      ui::label(theme::small, "<color=#f5b843>▶</color>", {.width = 32})
                          .into(p.sel_mark, "Sel_Unit_img")
                          .anchor({0.0f, 1.0f}, {14.0f, -16.0f})
                          .hidden(),
                      ui::label(theme::heading, "<color=#ef6555>×</color>", {.width = 64, .height = 64})
                          .into(p.death_mark, "Death_icon")
                          .anchor({0.0f, 0.5f}, {38.0f, 0.0f})
                          .hidden(),
                      ui::gauge(186, 6, theme::amber).into(p.cover_fill, "Cover_img").anchor({0.5f, 0.0f}, {0, 4}))
                .named("Face")
                .stretch()
                .mount(card);
        // Enemy icons are mirrored.
        if (auto* img = face.find("Icon_img")) {
            if (auto* im = img->get<engine::Image>()) im->flip_x = enemy;
        }
        if (auto* b = card.get<engine::Button>()) {
            // The handlers keep an index, not a reference: p is not in the vector yet, and later
            // additions may move the entries.
            const std::size_t i = portraits.size();
            // A press is timed only in the UNIT_MAIN phase. In other phases push_flag stays false,
            // so the count stays at zero and the long press does not start.
            b->on_down = [this, i] {
                portraits.at(i).push_cnt = 0.0f;
                if (battle && battle->Battle_Phase == GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN)
                    portraits.at(i).push_flag = true;
            };
            // Stops the timing but leaves push_cnt standing, because the click listener reads it
            // to judge how long the press was.
            b->on_up = [this, i] { portraits.at(i).push_flag = false; };
            b->add_listener([this, i] {
                auto& pv = portraits.at(i);
                // A press of 0.2 s or more is never a click.
                if (pv.push_cnt < 0.2f && pv.unit) Click_Unit_buttou(*pv.unit);
                pv.push_cnt = 0.0f;
            });
        }
        portraits.push_back(std::move(p));
    }
}

// Does nothing while the battle plays itself. In the aiming step a tap can pick the target of a
// homing spell; in the move and action step it only moves the camera to the unit.
void BattleStage::Click_Unit_buttou(Unit& t) {
    if (!battle) return;
    if (BATTLE_DATA::Auto_battle_flag || battle->stage().ALL_AI_flag) return;
    Unit* a = battle->Now_Battle_unit();
    if (battle->Sel_F_unit_step == GameManager_BATTLE::SEL_F_UNIT_STEP::SPELL_RANGE && a) {
        const auto s = a->Sel_Spell();
        const auto& rec = Spell_State::Out_spell_state(s);
        // A friendly spell wants a target on the caster's own side, any other spell one on the
        // opposite side. The comparison is relative to the caster, so it holds for either side.
        const bool side_ok = rec.friendly_flag ? t.Enemy_flag() == a->Enemy_flag() : t.Enemy_flag() != a->Enemy_flag();
        // The spell's Revival_flag is passed on to the target test, whereas the camera-only branch
        // below passes false.
        if (rec.horming_flag && t.Can_Target_flag(rec.Revival_flag) && side_ok) {
            camera_point_cells(t.Camera_Forcus_XYZ(), 0.5f, Spell_State::Out_spell_MAX_size(s) + 2, true);
            // The target, its cell and the attack line are set before the grid is refreshed, so
            // the refresh works with the new aim.
            a->horming_unit = &t;
            a->Attack_Grid_XY = t.Grid_XY;
            a->Set_Attack_Line(true, {1, 0, 0, 1});
            battle->Refresh_ALL_Grid_Event();
            SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
        }
    } else if (battle->Sel_F_unit_step == GameManager_BATTLE::SEL_F_UNIT_STEP::MOVE_AND_ACTION &&
               t.Can_Target_flag(false)) {
        camera_point_cells(t.Camera_Forcus_XYZ(), 0.5f, 1, true);
        battle->Refresh_ALL_Grid_Event();
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
    }
    // Runs even when the tap was not accepted as a target.
    redraw_panel();
}

// Adds to the running sums instead of replacing them: hits of -30 and -45 show as -75. The sums
// last until clear_portrait_damage, so that must run before the next action's changes are added.
void BattleStage::portrait_damage(const Unit& u, std::int32_t value, bool max_hp) {
    for (auto& p : portraits)
        if (p.unit == &u) {
            (max_hp ? p.Max_val : p.Damage_val) += value;
            const auto text = damage_sum_text(p.Damage_val, p.Max_val);
            if (text.empty() || !p.damage_text) return;
            p.damage_text->text(text);
            p.damage_text->object().set_active(true);
        }
}

void BattleStage::clear_portrait_damage() {
    for (auto& p : portraits) {
        p.Damage_val = p.Max_val = 0;
        if (p.damage_text) {
            p.damage_text->text("0");
            p.damage_text->object().set_active(false);
        }
    }
}

// Rebuilds the unit's list from scratch in the order of the enumeration, leaving out kinds whose
// value is 0. When nothing is left, the old label stays until sync_portraits hides it.
void BattleStage::buff_icons_changed(const Unit& u) {
    for (auto& p : portraits)
        if (p.unit == &u) {
            p.buffs.clear();
            for (auto k : base::enum_values<Spell_State::BUFF_KND>())
                if (const auto b = u.Out_Buff_dat(k); b.val != 0) p.buffs.push_back({k, b.val, b.cnt});
            p.now_buff = 0;
            p.Buff_cnt = 0.0f;
            if (!p.buffs.empty()) show_buff(p, true);
        }
}

void BattleStage::show_buff(PortraitView& p, bool signed_value) {
    if (p.buffs.empty()) return;
    // The remainder keeps the index inside the list whatever now_buff holds; the check above rules
    // out a division by zero.
    const auto& b = p.buffs.at(static_cast<std::size_t>(p.now_buff) % p.buffs.size());
    if (!p.buff_text) return;
    const std::string frame = b.val > 0 ? "#35b597" : "#ef6555";
    // With signed_value a value of -3 keeps its minus sign; without it the label reads 3 and only
    // the red colour tells that it is a reduction.
    const std::string value = signed_value ? base::cformat("{0:D2}", b.val) : base::cformat("{0}", std::abs(b.val));
    p.buff_text->text(base::cformat("<color={0}>{1}</color>", frame, value));
    p.buff_picture = sprite(base::cformat("Img/Battle/Buff/Buff_{0}.jpg", base::enum_name(b.knd)));
}

// Copies the units' current state onto the cards and advances the buff cycle and the press timer
// by the frame's delta, so it is meant to run once per frame.
void BattleStage::sync_portraits() {
    const float dt = engine::time::delta();
    for (auto& p : portraits) {
        if (!p.unit || !p.obj) continue;
        const Unit& u = *p.unit;
        // A unit that escaped is marked like a fallen one, and loses both the turn mark and the
        // coloured HP preview.
        const bool fallen = !u.survive_flag() || u.Escape_flag;
        if (p.death_mark) p.death_mark->object().set_active(fallen);
        if (p.hp_text) {
            std::string hp = base::thousands(u.st.HP);
            // The preview of the action being aimed: amber, and red when it would fell the unit.
            if (u.Expect_HP_flag && !fallen)
                hp = base::cformat(u.Expect_HP_val <= 0 ? "<color=#ef6555>{0} ×</color>" : "<color=#f5b843>{0}</color>",
                                   base::thousands(std::max(0, u.Expect_HP_val)));
            p.hp_text->text(hp);
        }
        // Limits the share to 0 to 1, so 30 of 120 gives 0.25 and a negative forecast an empty
        // bar. A maximum of 0 gives 0 instead of a division by zero.
        auto share = [](std::int32_t v, std::int32_t max) {
            return max > 0 ? base::limit(static_cast<float>(v) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
        };
        if (p.hp_fill) p.hp_fill->fill.amount = share(u.Expect_HP_flag ? u.Expect_HP_val : u.st.HP, u.st.MAX_HP);
        if (p.mp_fill) p.mp_fill->fill.amount = share(u.Expect_MP_flag ? u.Expect_MP_val : u.st.MP, u.st.MAX_MP);
        if (p.sel_mark) p.sel_mark->object().set_active(battle && battle->Now_Battle_unit() == &u && !fallen);
        // Buffs cycle every 2 s; one or two turns left pulse.
        if (p.buff_text) {
            p.buff_text->object().set_active(!p.buffs.empty());
            if (!p.buffs.empty()) {
                p.Buff_cnt -= dt;
                if (p.Buff_cnt < 0.0f) {
                    p.now_buff = (p.now_buff + 1) % static_cast<std::int32_t>(p.buffs.size());
                    p.Buff_cnt = 2.0f;
                    show_buff(p, false);
                }
                const auto& b = p.buffs.at(static_cast<std::size_t>(p.now_buff) % p.buffs.size());
                // With two turns left the label pulses once a second, with one turn left 2.5
                // times. Both waves complete whole cycles in the 2 s a buff is shown, so each buff
                // starts and ends at full strength.
                const float a = b.cnt == 2   ? 1.0f + 0.5f * std::sin(2.0f * PI * p.Buff_cnt)
                                : b.cnt == 1 ? 1.0f + 0.5f * std::sin(5.0f * PI * p.Buff_cnt)
                                             : 1.0f;
                // Cutting off the upper half of the wave makes the label dip from 1 down to 0.5
                // and back.
                p.buff_text->color.a = std::min(a, 1.0f);
            }
        }
        // Long press: the cover fills from 0.2 s, the status window opens at 0.7 s.
        if (p.push_flag) {
            p.push_cnt += dt;
            // The fill spans the half second between the two marks: at 0.45 s it is (0.45 - 0.2) /
            // 0.5 = 0.5.
            if (p.cover_fill) p.cover_fill->fill.amount = base::limit((p.push_cnt - 0.2f) / 0.5f, 0.0f, 1.0f);
            if (p.push_cnt >= 0.7f) {
                // The flag is dropped before the window opens, so holding the finger down does not
                // open it again on the next frame.
                p.push_flag = false;
                p.push_cnt = 0.0f;
                if (p.cover_fill) p.cover_fill->fill.amount = 0.0f;
                open_status(*p.unit);
            }
        } else if (p.cover_fill) {
            // Empties the cover after a release that came too early for the status window.
            p.cover_fill->fill.amount = 0.0f;
        }
    }
}

}  // namespace battle_ui
