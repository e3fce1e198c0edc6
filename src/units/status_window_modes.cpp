// The status window's stage view: an enemy record of a stage, shown with the stage's overrides before any battle.
#include "catalog/stages/stage_records.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_stats.h"
#include "catalog/units/unit_strength.h"
#include "shell/se_control.h"
#include "units/status_window.h"

using W = UNIT_STATE_Window;

namespace {

// Hands base_flag on to each formula. The caller runs it twice, with false and with true, and
// gives both sets to Set_view_stats.
W::Stats enemy_stats(const STAGE_DAT::Enemy_dat_T& e, bool base_flag) {
    using namespace CHAR_DATA_battle;
    W::Stats s;
    s.HP = ENEMY_HP(e, base_flag);
    // The enemy's MP is five times its formula's value, as in battle.
    s.MP = ENEMY_MP(e, base_flag) * 5;
    s.ATK = ENEMY_ATK(e, base_flag);
    s.S_ATK = ENEMY_S_ATK(e, base_flag);
    s.DEF = ENEMY_DEF(e, base_flag);
    s.S_DEF = ENEMY_S_DEF(e, base_flag);
    s.SPD = ENEMY_SPD(e, base_flag);
    s.AVD = ENEMY_AVD(e, base_flag);
    s.CRI = ENEMY_CRI(e, base_flag);
    s.LUK = ENEMY_LUK(e, base_flag);
    s.MOV = ENEMY_MOV(e, base_flag);
    return s;
}

}  // namespace

// Works without an open window too: the calls through Active are skipped, while the view fields
// are still filled. The kind is set before Ini_window and the data after it, so keep that order.
void W::Setup_window_Stage(const STAGE_DAT::Enemy_dat_T& enemy_dat) {
    if (Active) Active->show_tab(0);
    Status_window_knd = STATUS_WINDOW_KND::BATTLE_ENEMY;
    if (Active) Active->Ini_window(false);
    Set_View_Unit_STAGE(enemy_dat);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

// Mixes two sources: rank, unique ability and party skill come from the catalogue entry of the
// enemy's kind, the rest from the stage record.
void W::Set_View_Unit_STAGE(const STAGE_DAT::Enemy_dat_T& e) {
    if (Active && Active->Tacticse_frame) Active->Tacticse_frame->set_active(false);
    const auto& d = CHAR_DATA_battle::Out_Unit_base_dat(e.Enemy_knd);
    view_unit_knd = view_app_knd = view_status_knd = e.Enemy_knd;
    view_unit_name = e.custom_name;
    view_unit_LV = e.LV;
    view_unit_LV_cap = 90;
    view_unit_rank = d.rank;
    view_unit_nature = e.nature;
    view_unit_role_knd = e.role_knd;
    // The record's own position, which the battle uses.
    view_unit_position_knd = e.position;
    view_unit_tier = e.Tier;
    Set_view_stats(enemy_stats(e, false), enemy_stats(e, true));
    view_unit_strength = CHAR_DATA_battle::Calc_STRENGTH(e);
    view_unit_spell_dat.clear();
    // The map is cleared first, so nothing stays from the unit viewed before. If a frame came
    // twice, the later slot would win.
    for (const auto& [frame, slot] : STAGE_DAT::enemy_spells(e))
        view_unit_spell_dat.insert_or_assign(static_cast<std::int32_t>(frame), slot);
    // Entry 0 is the unique ability, and the record's slots 0 to 3 go to entries 1 to 4, so slot 2
    // lands in entry 3. A missing slot stays None, which Push_Ability_info ignores.
    view_unit_ability_knd.fill(Ability_State::ABILITY_KND::None);
    view_unit_ability_knd[0] = d.unique_ability;
    for (std::int32_t i = 0; i < 4; ++i)
        if (auto it = e.SP_ability_knd.find(i); it != e.SP_ability_knd.end())
            view_unit_ability_knd.at(static_cast<std::size_t>(i) + 1) = it->second;
    view_unit_party_skill_knd = d.party_skill;
    view_unit_resist_element.clear();
    for (auto k : base::enum_values<Spell_State::ELEMENT_KND>())
        view_unit_resist_element[k] = CHAR_DATA_battle::ENEMY_Resist_Element_val(k, e, false);
    for (auto k : base::enum_values<Spell_State::BUFF_KND>())
        view_unit_resist_buff[k] = CHAR_DATA_battle::ENEMY_Resist_Buff_val(k, e, false);
    // Each tier opens one more feature. Tier 2 gives the bomb and the flash bomb, and tier 4 gives
    // all four.
    view_bom_flag = view_unit_tier > 0;
    view_flash_flag = view_unit_tier > 1;
    view_unique_ability_flag = view_unit_tier > 2;
    view_party_skill_flag = view_unit_tier > 3;
    // Comes last, once all the fields above hold the new unit.
    Set_State_text();
}
