// The board's rules (display events, previews, cell taps), the fronts and the start cells of the roster.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "battle/core/battle_sounds.h"
#include "battle/core/ranges.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"

using PH = GameManager_BATTLE::BATTLE_PHASE;
using EV = Stage_Grid_Base::GRID_EVENT_KND;
using FRAME = GAME_define::SPELL_FRAME;
using CHAR_DATA_battle::POSITION_KND;

// True while a unit that can be targeted stands on the cell, as of the last
// Refresh_ALL_Grid_Event. A cell without grid data gives false.
bool GameManager_BATTLE::Grid_on_flag(std::int32_t x, std::int32_t y) const {
    const auto* c = grid_.Get_Grid_dat(x, y);
    return c && c->Grid_on_flag;
}

// False also comes back for a cell without grid data, so it does not prove that the cell can be
// entered.
bool GameManager_BATTLE::CanNotMove_flag(std::int32_t x, std::int32_t y) const {
    const auto* c = grid_.Get_Grid_dat(x, y);
    return c && c->CanNotMove_flag;
}

// Scans the roster in order and returns the first targetable unit on the cell, else the first
// other one found there. The fallen are returned too because a revival has to be aimed at them;
// callers test the state themselves.
Unit* GameManager_BATTLE::Get_On_Unit(Cell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= W() || cell.y >= H()) return nullptr;
    // A unit that can be targeted comes before a fallen or escaped one on the same cell.
    Unit* fallen = nullptr;
    for (Unit* u : roster_.ALL_Batlle_Unit()) {
        if (u->Grid_XY != cell) continue;
        if (u->Can_Target_flag(false)) return u;
        if (!fallen) fallen = u;
    }
    return fallen;
}

// Rebuilds the board's marks from nothing: expected values, clearing, standing units, ranges, then
// the displayed event. Call it after any change of aim, planned cell or selection step, since
// click_cell decides by these marks.
void GameManager_BATTLE::Refresh_ALL_Grid_Event() {
    for (Unit* u : roster_.ALL_Batlle_Unit()) {
        u->Expect_HP_val = u->st.HP;
        u->Expect_MP_val = u->st.MP;
    }
    Unit* u = Now_Battle_unit();
    std::vector<Cell> D, A;
    const bool has_spell = u && u->Sel_Spell() != Spell_State::SPELL_KND::None;
    // True only while the player steers a friend by hand; otherwise just the standing units are
    // marked.
    const bool aiming =
        u && !u->Enemy_flag() && !all_ai() && !BATTLE_DATA::Auto_battle_flag && Battle_Phase == PH::UNIT_MAIN;
    if (has_spell && aiming) {
        // The reach is measured from the planned cell, not the present one, so it shows what the
        // unit can hit after its move.
        D = battle_range::Get_Spell_Distance(u->Sel_Spell(), u->Move_Grid_XY, u->Enemy_flag(), W(), H());
        A = battle_range::Get_Spell_Range_XY(u->Sel_Spell(), u->Attack_Grid_XY, u->Enemy_flag());
    }
    for (std::int32_t x = 0; x < W(); ++x)
        for (std::int32_t y = 0; y < H(); ++y) {
            auto* c = grid_.Get_Grid_dat(x, y);
            c->Grid_on_flag = false;
            c->Delete_ALL_Grid_Event();
        }
    // Only targetable units occupy a cell, so a fallen one leaves it open to the move marks below,
    // which skip cells with Grid_on_flag set.
    for (Unit* f : roster_.F_Unit_list)
        if (f->Can_Target_flag(false))
            if (auto* c = grid_.Get_Grid_dat(f->Grid_XY)) {
                c->Grid_on_flag = true;
                c->Add_Grid_Event(f == u ? EV::F_SEL_STAND : EV::F_STAND);
            }
    for (Unit* e : roster_.E_Unit_list)
        if (e->Can_Target_flag(false))
            if (auto* c = grid_.Get_Grid_dat(e->Grid_XY)) {
                c->Grid_on_flag = true;
                c->Add_Grid_Event(EV::E_STAND);
            }
    if (aiming) {
        // The search runs once, ahead of the cell loops that read its courses, and is skipped for
        // a unit that may not move or is charging.
        std::optional<Destination_AI_battle> finder;
        const bool may_move = Battle_Unit_Can_Move_flag() && u->Action_knd != Unit::UNIT_ACTION_KND::CHARGE;
        if (may_move) {
            finder.emplace(*this);
            finder->Get_All_Course(*u);
        }
        const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
        for (std::int32_t x = 0; x < W(); ++x)
            for (std::int32_t y = 0; y < H(); ++y) {
                auto* c = grid_.Get_Grid_dat(x, y);
                const Cell cell{x, y};
                if (has_spell && Sel_F_unit_step == SEL_F_UNIT_STEP::SPELL_RANGE) {
                    // Repeating this for each cell is harmless, as the preview is worked out from
                    // st.MP and not from the previous preview.
                    Set_Expect_MP();
                    if (std::find(D.begin(), D.end(), cell) != D.end()) c->Add_Grid_Event(EV::SPELL_DISTANCE);
                    if (rec.ALL_RANGE_flag) {
                        c->Add_Grid_Event(EV::SPELL_RANGE);
                        Set_Expect_HP(Get_On_Unit(cell));
                    } else if (rec.horming_flag) {
                        // A homing spell marks just the aimed cell, which Aim_Homing_At keeps
                        // equal to the target's cell.
                        if (cell == u->Attack_Grid_XY) {
                            c->Add_Grid_Event(EV::SPELL_RANGE);
                            Set_Expect_HP(Get_On_Unit(cell));
                        }
                    } else {
                        for (const Cell a : A)
                            if (a == cell) {
                                c->Add_Grid_Event(EV::SPELL_RANGE);
                                Set_Expect_HP(Get_On_Unit(cell));
                            }
                    }
                }
                if (may_move) {
                    // The unit's own cell is occupied by the unit itself, so it is marked outside
                    // the free-cell test; this lets the player tap it to stay.
                    if (cell == u->Grid_XY) c->Add_Grid_Event(EV::MOVE_RANGE);
                    if (!c->Grid_on_flag) {
                        for (const auto& course : finder->Cource_dat().cource)
                            if (course.now_XY == cell) {
                                // Reachable cells from E_front on are shown but cannot be chosen:
                                // with a front at 8, x 7 gets MOVE_RANGE and x 8 MOVE_CANNOT,
                                // which click_cell does not accept.
                                c->Add_Grid_Event(x < E_front() ? EV::MOVE_RANGE : EV::MOVE_CANNOT);
                                break;
                            }
                        if (cell == u->Move_Grid_XY) c->Add_Grid_Event(EV::MOVE_SEL);
                    }
                }
            }
    }
    // A separate last pass, because a cell's displayed event depends on its complete event list.
    for (std::int32_t x = 0; x < W(); ++x)
        for (std::int32_t y = 0; y < H(); ++y) grid_.Get_Grid_dat(x, y)->Calc_Display_Event();
}

// Previews the MP left after the selected spell. The slots listed below show no MP cost, and a
// shortfall is shown as 0: 10 MP against a cost of 15 gives 0, not -5.
void GameManager_BATTLE::Set_Expect_MP() {
    Unit* u = Now_Battle_unit();
    if (!u) return;
    if (u->Sel_spell_num == FRAME::N_ATTACK || u->Sel_spell_num == FRAME::BOM || u->Sel_spell_num == FRAME::FLASH_BOM ||
        u->Sel_spell_num == FRAME::None)
        return;
    u->Expect_MP_flag = true;
    u->Expect_MP_val = base::limit(u->st.MP - u->NEED_MP(u->Sel_spell_num), 0, u->st.MAX_MP);
}

// Previews a unit's HP after all hits of the selected spell. Null is accepted, so the result of
// Get_On_Unit can be passed straight in; units on the side the spell does not serve are left
// alone.
void GameManager_BATTLE::Set_Expect_HP(Unit* target) {
    if (!target) return;
    Unit* A = Now_Battle_unit();
    if (!A) return;
    const auto S = A->Sel_Spell();
    const auto& rec = Spell_State::Out_spell_state(S);
    if (!target->Can_Target_flag(rec.Revival_flag)) return;
    const bool same_side = target->Enemy_flag() == A->Enemy_flag();
    if (rec.friendly_flag != same_side) return;
    // Damage is signed and added to the HP. Two hits of -300 on 500 HP sum to -600 and show 0. The
    // 64-bit sum keeps many large hits from overflowing before the limit is applied.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < rec.damage_dat.size(); ++i)
        sum += Calc_Damage(*A, *target, A->Sel_spell_num, static_cast<std::int32_t>(i), false).damage_val;
    target->Expect_HP_flag = true;
    target->Expect_HP_val =
        static_cast<std::int32_t>(base::limit<std::int64_t>(target->st.HP + sum, 0, target->st.MAX_HP));
}

void GameManager_BATTLE::Reset_Expect_HPMP() {
    for (Unit* u : roster_.ALL_Batlle_Unit()) {
        u->Expect_HP_val = u->Expect_MP_val = 0;
        u->Expect_HP_flag = u->Expect_MP_flag = false;
    }
}

// Taps count only in UNIT_MAIN under manual control. Three other phases ignore them quietly, and
// any further phase is logged as an error.
void GameManager_BATTLE::click_cell(Cell cell) {
    switch (Battle_Phase) {
        case PH::START:
        case PH::UNIT_BATTLE:
        case PH::UNIT_END: return;
        case PH::UNIT_MAIN: break;
        default: base::log::error("Error!(Battle_Phase)"); return;
    }
    if (BATTLE_DATA::Auto_battle_flag || all_ai()) return;
    Unit* u = Now_Battle_unit();
    auto* c = grid_.Get_Grid_dat(cell);
    if (!u || !c) return;
    // The mark from the last refresh is the whole test of the move, so occupied cells and those
    // beyond the front are refused here without another search.
    if (Sel_F_unit_step == SEL_F_UNIT_STEP::MOVE_AND_ACTION && c->Cheack_Event_List(EV::MOVE_RANGE)) {
        Destination_AI_battle finder(*this);
        u->Set_Unit_Move_Taget(finder.Get_BestCourse_Try_to_Go(*u, cell));
        Refresh_ALL_Grid_Event();
        view_->play_sound(battle_se::BUTTON_01, -1, 1);
    }
    if (Sel_F_unit_step == SEL_F_UNIT_STEP::SPELL_RANGE) {
        const auto& rec = Spell_State::Out_spell_state(u->Sel_Spell());
        if (rec.horming_flag) {
            // As a click on the portrait of the unit standing there.
            if (Unit* t = Get_On_Unit(cell)) Aim_Homing_At(*t);
        } else if (c->Cheack_Event_List(EV::SPELL_DISTANCE)) {
            u->Set_Unit_Attack_Target(cell, {0, 0, 0, 0});
            Refresh_ALL_Grid_Event();
            view_->play_sound(battle_se::BUTTON_01, -1, 1);
        }
    }
}

// Aims the selected homing spell at a unit. It returns false and changes nothing unless the range
// step is active and the target's state and side suit the spell.
bool GameManager_BATTLE::Aim_Homing_At(Unit& t) {
    Unit* a = Now_Battle_unit();
    if (!a || Sel_F_unit_step != SEL_F_UNIT_STEP::SPELL_RANGE) return false;
    const auto s = a->Sel_Spell();
    const auto& rec = Spell_State::Out_spell_state(s);
    const bool same_side = t.Enemy_flag() == a->Enemy_flag();
    if (!rec.horming_flag || !t.Can_Target_flag(rec.Revival_flag) || same_side != rec.friendly_flag) return false;
    view_->camera_point_cells(t.Camera_Forcus_XYZ(), 0.5f, Spell_State::Out_spell_MAX_size(s) + 2, true);
    // Both are stored: the cell drives the range mark and preview in the refresh below, while the
    // pointer lets Judge_Unit_Can_Act find the unit again when the action starts. The unit is not
    // owned here.
    a->horming_unit = &t;
    a->Attack_Grid_XY = t.Grid_XY;
    a->Set_Attack_Line(true, {1, 0, 0, 1});
    Refresh_ALL_Grid_Event();
    view_->play_sound(battle_se::BUTTON_03, -1, 1);
    return true;
}
