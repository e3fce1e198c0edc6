// Moving and acting: the move confirmation and timeline, the random move of a confused unit, the action test and
// the action timeline of every action kind.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "battle/core/battle_sounds.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"

using PH = GameManager_BATTLE::BATTLE_PHASE;
using ACT = Unit::UNIT_ACTION_KND;
using IMG = Unit::UNIT_IMG;
using FRAME = GAME_define::SPELL_FRAME;
using Spell_State::SPELL_KND;

namespace {
constexpr glm::vec4 OPAQUE_BLACK{0, 0, 0, 1};
}

// A unit whose chosen cell is the one it stands on skips the UNIT_MOVE timeline and goes straight
// to End_Unit_Move, so staying put still counts as a move there.
void GameManager_BATTLE::Set_Move_Phase() {
    for (Unit* f : roster_.F_Unit_list) f->Set_Action_text(std::nullopt, 0, 1);
    view_->redraw_canvas();
    Unit* u = Now_Battle_unit();
    if (u && u->Move_Grid_XY == u->Grid_XY)
        End_Unit_Move();
    else
        Change_Battel_Phase(PH::UNIT_MOVE);
}

void GameManager_BATTLE::End_Unit_Move() {
    ++Now_Unit_Move_num;
    Change_Battel_Phase(Battle_Unit_Can_Attack_flag() ? PH::UNIT_BATTLE : PH::UNIT_END);
}

// Plays the walk one tick per call, with battle_state_cnt as the clock. The cues test for exact
// values, so the count has to start at 0 and rise by one; a skipped value would drop its cue.
void GameManager_BATTLE::Calc_Unit_Move() {
    Unit* u = Now_Battle_unit();
    if (!u) return;
    const std::int32_t t = battle_state_cnt;
    if (t == 0) view_->camera_two_cells(u->Grid_XY, u->Move_Grid_XY, 0.1f);
    // Forward is toward larger x for a friend and smaller x for an enemy: going from x 3 to x 5
    // shows MOVE_FRONT on a friend and MOVE_BACK on an enemy.
    if (t == UNIT_MOVE_START_TIME - 5) {
        const bool forward = u->Enemy_flag() ? u->Move_Grid_XY.x < u->Grid_XY.x : u->Move_Grid_XY.x >= u->Grid_XY.x;
        u->Set_Unit_Img(forward ? IMG::MOVE_FRONT : IMG::MOVE_BACK);
    }
    // The effect takes its place and angle from the unit before Move_Unit is called; the board is
    // refreshed afterwards so that its marks follow the state the move leaves.
    if (t == UNIT_MOVE_START_TIME) {
        view_->effect_at(Effect_dat::EFFECT_KND::MOVE, u->Unit_XYZ, u->Move_Grid_XY.x < u->Grid_XY.x ? 0.0f : 180.0f);
        u->Move_Unit(0.3f);
        Refresh_ALL_Grid_Event();
    }
    if (t >= UNIT_MOVE_START_TIME + 30) {
        End_Unit_Move();
        return;
    }
    ++battle_state_cnt;
}

// Enters the cell of one randomly picked course as the move. The upper bound of range has to be
// exclusive here: with 4 courses pick must stay within 0 to 3, as at throws on 4. With no course
// the unit is left as it is.
void GameManager_BATTLE::Set_Random_Action() {
    Unit* u = Now_Battle_unit();
    if (!u) return;
    Destination_AI_battle finder(*this);
    const auto& courses = finder.Get_All_Course(*u).cource;
    if (courses.empty()) return;
    const auto pick = base::rng::range(0, static_cast<std::int32_t>(courses.size()));
    u->AI_Enter_Move(courses.at(static_cast<std::size_t>(pick)).mem_XY);
}

// Decides at tick 0 whether the action goes ahead. The answer is action_fail_flag, which
// action_tick looks at before the action kind. An earlier failure is taken first, then the MP,
// then the homing target.
void GameManager_BATTLE::Judge_Unit_Can_Act(Unit& u) {
    if (u.action_fail_flag) {
        if (!Confu_flag) {
            u.Set_Action_text("行動失敗", 1, 1);
            u.charge_cnt = 0;
        }
        return;
    }
    const SPELL_KND s = u.Sel_Spell();
    // Tests the MP but takes none; spell_tick does that. Having exactly the cost is enough: 30 MP
    // against a cost of 30 passes, 29 fails.
    if ((u.Action_knd == ACT::SPELL || u.Action_knd == ACT::CHARGE) && u.Sel_spell_num != FRAME::N_ATTACK &&
        u.Sel_spell_num != FRAME::None && u.st.MP - u.NEED_MP(u.Sel_spell_num) < 0) {
        u.action_fail_flag = true;
        u.Set_Action_text("ＭＰ不足", 1, 1);
        return;
    }
    const auto& rec = Spell_State::Out_spell_state(s);
    // A homing spell follows a unit, not a cell, so its target is tested again here and the aim
    // set to the cell the target holds now.
    if (!rec.horming_flag) return;
    Unit* target = u.horming_unit;
    if (target && target->Can_Target_flag(rec.Revival_flag)) {
        if (!rec.Revival_flag) {
            u.Set_Unit_Attack_Target(target->Grid_XY, OPAQUE_BLACK);
            return;
        }
        // Grid_XY is read after Set_Revival_XY, so the aim uses the cell the target has once that
        // call succeeds. On false the code falls through to the failure below.
        if (Set_Revival_XY(*target)) {
            u.Set_Unit_Attack_Target(target->Grid_XY, OPAQUE_BLACK);
            return;
        }
    }
    u.action_fail_flag = true;
    u.Set_Action_text("攻撃失敗", 1, 1);
    u.charge_cnt = 0;
}

bool GameManager_BATTLE::Check_Hit_Spell(const Unit& u) const {
    const SPELL_KND s = u.Sel_Spell();
    const auto& rec = Spell_State::Out_spell_state(s);
    // A revival looks for a fallen target.
    if (rec.horming_flag) return u.horming_unit && u.horming_unit->Can_Target_flag(rec.Revival_flag);
    return !Spell_hit_list(u, s, u.Attack_Grid_XY).empty();
}

void GameManager_BATTLE::Reset_Attack(Unit& u) {
    u.Reset_Attack();
    // Needed because Refresh_ALL_Grid_Event rewrites the expected values but leaves their flags
    // alone.
    Reset_Expect_HPMP();
    Change_Sel_F_Unit_Step(SEL_F_UNIT_STEP::MOVE_AND_ACTION);
}

// Steps through ACTION, AFTER_ACT and END over several calls. ACTION repeats until action_tick
// raises action_end_flag; the other two steps take one call each.
void GameManager_BATTLE::Calc_BATTLE_Phase() {
    Unit* u = Now_Battle_unit();
    switch (Action_Step) {
        case ACTION_CALC_STEP::ACTION: {
            if (!u || !u->Can_Target_flag(false)) {
                Action_Step = ACTION_CALC_STEP::AFTER_ACT;
                return;
            }
            const std::int32_t t = battle_state_cnt;
            // Has to come before the first action_tick, which already picks the failure timeline
            // or the normal one at tick 0.
            if (t == 0) Judge_Unit_Can_Act(*u);
            action_tick(*u, t);
            ++battle_state_cnt;
            if (action_end_flag) Action_Step = ACTION_CALC_STEP::AFTER_ACT;
            break;
        }
        case ACTION_CALC_STEP::AFTER_ACT: Action_Step = ACTION_CALC_STEP::END; break;
        case ACTION_CALC_STEP::END: End_Battle_Phase(); break;
    }
}

void GameManager_BATTLE::action_tick(Unit& u, std::int32_t t) {
    auto focus_cell = [&] {
        view_->camera_cell(static_cast<float>(u.Grid_XY.x), static_cast<float>(u.Grid_XY.y), 0.5f, 1);
    };
    auto focus_unit = [&] { view_->camera_point_cells(u.Camera_Forcus_XYZ(), 0.5f, 1, true); };
    if (u.action_fail_flag) {
        if (Confu_flag) {
            // b is the tick of the blow and e the length of the slash effect: with b 20 and e 40
            // the damage falls at tick 20 and the action ends at 60.
            const std::int32_t b = CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd()).Attack_begin_time;
            const std::int32_t e = Spell_State::Out_spell_state(SPELL_KND::NORMAL_ATTACK_SLASH).effect_time;
            if (t == 0) {
                u.Set_Action_text("自らを攻撃", 1, 1);
                u.Set_Unit_Img(IMG::ATTACK);
                focus_cell();
            }
            if (t == b) {
                // The unit is both attacker and target. Its aim then goes one cell to its own
                // rear: from x 4, a friend aims at x 3 and an enemy at x 5.
                Enter_Damage(FRAME::N_ATTACK, 0, u, u, false, false);
                u.Attack_Grid_XY = u.Grid_XY + Cell{u.Enemy_flag() ? 1 : -1, 0};
                view_->effect_on_unit(Effect_dat::EFFECT_KND::N_ATTACK_SLASH, u);
                u.Set_Unit_Img(IMG::DAMAGE);
            }
            if (t >= b + e) action_end_flag = true;
        } else {
            if (t == 0) focus_cell();
            if (t == 10) u.Set_Unit_Img(IMG::DAMAGE);
            // The failed action is turned into a standby, so code that reads Action_knd afterwards
            // no longer sees the kind that failed.
            if (t >= ACTION_FAIL_TIME) {
                u.Set_Unit_Img(IMG::STANBY);
                u.Action_knd = ACT::STANBY;
                action_end_flag = true;
            }
        }
        return;
    }
    switch (u.Action_knd) {
        case ACT::STANBY:
            if (t == 0) {
                u.Set_Unit_Img(IMG::STANBY);
                focus_unit();
                u.Set_Action_text("待機", 1, 1);
                view_->play_sound(battle_se::BATTLE_FLASH_STANBY, -1, 1);
            }
            if (t >= 30) action_end_flag = true;
            break;
        case ACT::SPELL:
        case ACT::BOM: spell_tick(u, t); break;
        case ACT::FLASH:
            if (t == 0) {
                focus_unit();
                u.Set_Unit_Img(IMG::STANBY);
                // This action only pays and waits. A flash_need of 2 takes two segments off the
                // gauge, and spell_tick later charges no MP when flash_flag is set.
                const auto need = Spell_State::Out_spell_state(u.Sel_Spell()).flash_need;
                BATTLE_DATA::FLASH_BOM_GAUGE(BATTLE_DATA::FLASH_BOM_GAUGE() - BATTLE_DATA::FLASH_SEGMENT * need);
            }
            if (t == 10) u.Enter_Spell_Name("フラッシュボム待機");
            if (t == 15) view_->play_sound(battle_se::BATTLE_FLASH_STANBY, -1, 1);
            if (t >= 80) action_end_flag = true;
            break;
        case ACT::CHARGE: {
            const SPELL_KND s = u.Sel_Spell();
            const auto& rec = Spell_State::Out_spell_state(s);
            // A negative SPELL_SPD gives a head start: -2 begins the count at 3, while 0 or more
            // begins it at 1.
            if (t == 0) {
                // A begun charge keeps counting even when the unit's charge speed would start it above 1.
                u.charge_cnt = u.charge_cnt == 0 ? std::max(1, 1 - u.SPELL_SPD(s)) : u.charge_cnt + 1;
                // The count must exceed charge_time: starting from 1 with a charge_time of 2, the
                // spell is due on the third action. With nobody in range the unit goes on
                // charging.
                if (u.charge_cnt > rec.charge_time && !Spell_hit_list(u, s, u.Attack_Grid_XY).empty()) {
                    u.Change_Action_Knd(ACT::SPELL);
                    u.charge_cnt = 0;
                    // Called directly because the payment, pose and name belong to tick 0 of
                    // spell_tick. Later ticks get there through the SPELL case.
                    spell_tick(u, t);
                    return;
                }
                focus_unit();
                u.Set_Unit_Img(IMG::SPELL);
                view_->play_sound(battle_se::BATTLE_SPELL_CHARGE_01, -1,
                                  1.0f + 0.2f * static_cast<float>(u.charge_cnt));
            }
            if (t == 10) u.Enter_Spell_Name("詠唱中");
            if (t >= CHARGE_MOTION_TIME) action_end_flag = true;
            break;
        }
        case ACT::ESCAPE:
            if (t >= 120) action_end_flag = true;
            break;
        default:
            // No rule for this action: logged and finished at once, so the turn goes on.
            base::log::error("ユニットの行動が異常です");
            action_end_flag = true;
            break;
    }
}

// Timeline shared by normal attacks, spells, flash spells and bombs: costs and pose at tick 0,
// effect at b, hits after b, end at e.
void GameManager_BATTLE::spell_tick(Unit& u, std::int32_t t) {
    const FRAME slot = u.Sel_spell_num;
    const SPELL_KND s = u.Sel_Spell();
    const auto& rec = Spell_State::Out_spell_state(s);
    const auto& app = CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd());
    // A bomb winds up for 150 ticks and another spell for 60, so an effect_time of 90 ends them at
    // 240 and 150. A normal attack uses the time of the unit's appearance kind.
    const std::int32_t b = slot != FRAME::N_ATTACK ? (u.bom_flag ? 150 : 60) : app.Attack_begin_time;
    const std::int32_t e = b + rec.effect_time;
    const std::string name = rec.name.value_or("");
    if (t == 0) {
        if (u.bom_flag) {
            // The cost the bomb window showed: the status kind's.
            const auto need = CHAR_DATA_battle::Out_Unit_base_dat(u.char_status_knd()).Need_Bom;
            BATTLE_DATA::HAVE_BOM_NUM(BATTLE_DATA::HAVE_BOM_NUM() - need);
        }
        view_->camera_point(u.Camera_Forcus_XYZ(), 0.1f, 20, false);
        u.Set_Unit_Img(slot != FRAME::N_ATTACK ? IMG::SPELL : IMG::ATTACK);
        // A bomb shows its name in the cut-in at tick 10 instead. A flash spell pays no MP, and a
        // normal attack gets a plain action text without the magic circle.
        if (!u.bom_flag) {
            if (u.flash_flag) {
                view_->effect_on_unit(Effect_dat::EFFECT_KND::MAGIC_CIRCLE_01, u);
                u.Enter_Spell_Name(name);
            } else if (slot != FRAME::N_ATTACK && slot != FRAME::None) {
                u.st.MP -= u.NEED_MP(slot);
                u.MP_Change_flag = true;
                view_->effect_on_unit(Effect_dat::EFFECT_KND::MAGIC_CIRCLE_01, u);
                u.Enter_Spell_Name(name);
            } else {
                u.Set_Action_text(name, 2, 1);
            }
        }
        Set_Attack_Ability_text(u, s);
        // Friends earn a fifth of a segment per action played here, normal attacks and bombs
        // included; the setter cuts off what exceeds the full gauge.
        if (!u.Enemy_flag())
            BATTLE_DATA::FLASH_BOM_GAUGE(BATTLE_DATA::FLASH_BOM_GAUGE() + BATTLE_DATA::FLASH_SEGMENT / 5);
    }
    if (t == 10 && u.bom_flag) view_->bomb_cut_in(Spell_State::Out_spell_state(u.bom_knd()).name.value_or(""));
    if (t == b && rec.eff_knd != Effect_dat::EFFECT_KND::None) view_->effect_on_unit(rec.eff_knd, u);
    // Entries count from b: with b 60, times 10 and 25 hit at ticks 70 and 85. An entry later than
    // effect_time would not be reached, while one exactly at the end still lands, as the end is
    // tested last.
    for (std::size_t i = 0; i < rec.damage_dat.size(); ++i)
        if (t == b + rec.damage_dat[i].time) Enter_Hit_Spell(slot, static_cast<std::int32_t>(i), u);
    if (t >= e) action_end_flag = true;
}
