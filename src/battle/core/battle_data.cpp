/*
 * Turns the current story node, the player's record and a stage record into the shared state a
 * battle starts from. current_request collects the stage, difficulty and talk settings, and Set_up
 * writes them into the statics and fills both team lists through the two Set_Unit_state overloads.
 * A friend's stats come from the catalogue at the level in the player's record; an enemy's come
 * from the stage record, with the catalogue as fallback. During the battle, bombs and gauge are
 * changed through setters that limit the value.
 */
#include "battle/core/battle_data.h"

#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/units/unit_catalog.h"
#include "record/store.h"
#include "story/tree/story_tree.h"

using CHAR_DATA_battle::POSITION_KND;
using CHAR_DATA_battle::UNIT_KND;
using GAME_DATA::BATTLE_MAMBER;

namespace BATTLE_DATA {

std::int32_t HAVE_BOM_NUM() {
    return Have_Bom_num;
}

// Values outside the range are cut without notice: 7 is stored as 5, and spending 2 with 1 in hand
// stores 0. A caller that must refuse such a purchase has to compare first.
void HAVE_BOM_NUM(std::int32_t v) {
    Have_Bom_num = v > MAX_HAVE_BOM ? MAX_HAVE_BOM : v < 0 ? 0 : v;
}

std::int32_t FLASH_BOM_GAUGE() {
    return Flash_bom_gauge;
}

void FLASH_BOM_GAUGE(std::int32_t v) {
    Flash_bom_gauge = base::limit(v, 0, MAX_FLASH_BOM_GAUGE);
}

// Maps a formation place to a row; in a team of six, places 0 and 1 are front, 2 and 3 middle, 4
// and 5 back. A size not listed falls out of the switch and gives MIDDLE.
POSITION_KND friend_position(BATTLE_MAMBER team_size, std::int32_t t) {
    switch (team_size) {
        case BATTLE_MAMBER::MAMBER_01: return POSITION_KND::MIDDLE;
        case BATTLE_MAMBER::MAMBER_02: return t == 0 ? POSITION_KND::FRONT : POSITION_KND::BACK;
        case BATTLE_MAMBER::MAMBER_03:
            return t == 0 ? POSITION_KND::FRONT : t == 1 ? POSITION_KND::MIDDLE : POSITION_KND::BACK;
        case BATTLE_MAMBER::MAMBER_04: return t <= 1 ? POSITION_KND::FRONT : POSITION_KND::BACK;
        case BATTLE_MAMBER::MAMBER_06:
            return t <= 1 ? POSITION_KND::FRONT : t <= 3 ? POSITION_KND::MIDDLE : POSITION_KND::BACK;
        case BATTLE_MAMBER::MAMBER_09:
            return t <= 2 ? POSITION_KND::FRONT : t <= 5 ? POSITION_KND::MIDDLE : POSITION_KND::BACK;
    }
    return POSITION_KND::MIDDLE;
}

// Builds a fresh state on each call, with HP and MP full. Level, names, spells and chosen
// abilities come from the player's record, base stats and resistances from the catalogue. A kind
// without a record throws.
UnitStatePtr Set_Unit_state(UNIT_KND kind, std::int32_t slot, BATTLE_MAMBER team_size) {
    const auto R = SAVE_DAT_scr::UNIT_DAT(kind);
    if (!R) throw std::out_of_range("no player record of the unit");
    const auto& C = CHAR_DATA_battle::Out_Unit_base_dat(kind);
    auto s = std::make_shared<Unit_state_t>();
    const std::int32_t lv = R->LV();
    s->Base_knd = kind;
    s->App_knd = R->App_knd;
    s->Status_knd = R->Status_knd;
    s->custom_name = R->custom_name;
    s->LV = R->LV();
    s->nature = R->nature;
    s->role_knd = R->role_knd;
    s->rank = C.rank;
    s->grid_size = C.grid_size;
    s->TIER(R->TIER());
    s->MAX_HP = s->HP = C.get_MAX_HP(lv);
    s->MAX_MP = s->MP = C.get_MAX_MP(lv);
    s->ATK = C.get_ATK(lv);
    s->S_ATK = C.get_S_ATK(lv);
    s->DEF = C.get_DEF(lv);
    s->S_DEF = C.get_S_DEF(lv);
    s->SPD = C.get_SPD(lv);
    s->LUK = C.get_LUK();
    s->CRI = C.get_CRI();
    s->AVD = C.get_AVD();
    s->MOV = C.get_MOV();
    s->position_knd = friend_position(team_size, slot);
    // Slots are saved as plain numbers; value() throws on one that matches no SPELL_FRAME, so a
    // bad record stops the set-up instead of yielding a wrong slot.
    for (const auto& [num, rec] : R->Spell_dat)
        s->Spell_dat.insert_or_assign(base::enum_from_int<GAME_define::SPELL_FRAME>(num).value(), rec);
    s->unique_ability = C.unique_ability;
    s->Ability_knd = R->ability_knd;
    s->equip_ability.push_back(Ability_State::ABILITY_KND::None);
    // Walks the whole enum, so the state ends up with an entry for every element; at throws if the
    // catalogue lacks one.
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>())
        s->Resist_element.insert_or_assign(e, C.Resist_element.at(e));
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) s->Resist_buff.insert_or_assign(b, C.Resist_buff.at(b));
    return s;
}

UnitStatePtr Set_Unit_state(const STAGE_DAT::Enemy_dat_T& E) {
    const auto& C = CHAR_DATA_battle::Out_Unit_base_dat(E.Enemy_knd);
    auto s = std::make_shared<Unit_state_t>();
    // In the stage record -1 means "use the catalogue" and anything else is an override, 0
    // included: SP_ATK 0 makes an enemy with no attack, not a default one. The float version
    // compares exactly, so it needs precisely -1.0f.
    auto pick = [](std::int32_t sp, std::int32_t master) { return sp == -1 ? master : sp; };
    auto pickf = [](float sp, float master) { return sp == -1.0f ? master : sp; };
    const std::int32_t lv = E.LV;
    s->Base_knd = s->App_knd = s->Status_knd = E.Enemy_knd;
    s->custom_name = E.custom_name;
    s->LV = E.LV;
    s->rank = E.rank;
    s->nature = E.nature;
    s->role_knd = E.role_knd;
    s->position_knd = E.position;
    s->grid_size = C.grid_size;
    s->TIER(E.Tier);
    s->MAX_HP = s->HP = pick(E.SP_MAX_HP, C.get_MAX_HP(lv));
    // The rate applies after the choice, so an override is multiplied as well: SP_MAX_MP 50 gives
    // 50 times ENEMY_MP_RATE.
    s->MAX_MP = s->MP = CHAR_DATA_battle::ENEMY_MP_RATE * pick(E.SP_MAX_MP, C.get_MAX_MP(lv));
    s->ATK = pick(E.SP_ATK, C.get_ATK(lv));
    s->S_ATK = pick(E.SP_S_ATK, C.get_S_ATK(lv));
    s->DEF = pick(E.SP_DEF, C.get_DEF(lv));
    s->S_DEF = pick(E.SP_S_DEF, C.get_S_DEF(lv));
    s->SPD = pick(E.SP_SPD, C.get_SPD(lv));
    s->CRI = pickf(E.SP_CRI, C.get_CRI());
    s->AVD = pickf(E.SP_AVD, C.get_AVD());
    s->LUK = pickf(E.SP_LUK, C.get_LUK());
    s->MOV = pick(E.SP_MOV, C.get_MOV());
    s->Spell_dat = STAGE_DAT::enemy_spells(E);
    s->unique_ability = C.unique_ability;
    // Replaces only the listed abilities. A negative index turns into a huge unsigned one, so at
    // throws for it too.
    for (const auto& [index, ability] : E.SP_ability_knd) s->Ability_knd.at(static_cast<std::size_t>(index)) = ability;
    s->equip_ability.push_back(Ability_State::ABILITY_KND::None);
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>())
        s->Resist_element.insert_or_assign(e, C.Resist_element.at(e));
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) s->Resist_buff.insert_or_assign(b, C.Resist_buff.at(b));
    // Stage overrides must follow the catalogue loops above, which would otherwise write over
    // them.
    for (const auto& [e, v] : E.SP_Resist_element) s->Resist_element.insert_or_assign(e, v);
    for (const auto& [b, v] : E.SP_Resist_buff) s->Resist_buff.insert_or_assign(b, v);
    s->Kill_Money = E.Kill_MONEY;
    s->Kill_Exp = E.Kill_EXP;
    return s;
}

BattleRequest current_request() {
    BattleRequest r;
    r.stage = STORY_DAT::Out_Now_STAGE();
    r.diff = STORY_DAT::Sel_Diff_knd;
    // Without a stage the node is not read and the talk flags stay false; Set_up then refuses the
    // request.
    if (r.stage) {
        const auto& node = STORY_DAT::Out_Now_STORY();
        r.has_talk_S = node.talk_path_S.has_value();
        r.has_talk_E = node.talk_path_E.has_value();
        if (auto save = STORY_DAT::Now_STAGE_save()) r.talk_skip = save->talk_skip_flag;
    }
    return r;
}

void Set_up(const BattleRequest& request) {
    // Thrown before the first static is written, so a refused request leaves the previous battle's
    // data whole.
    if (!request.stage) throw std::runtime_error("no stage record for the battle");
    const auto& stage = *request.stage;
    Talk_S_flag = !request.talk_skip && request.has_talk_S;
    Talk_E_flag = !request.talk_skip && request.has_talk_E;
    Flash_bom_gauge = GAME_define::DEBUG_FLAG ? MAX_FLASH_BOM_GAUGE : 0;
    // Limits the board to 3 to 23 columns and 1 to 10 rows: a stage of 30 by 0 becomes 23 by 1.
    Grid_NUM_XY = {base::limit<std::int32_t>(stage.stage_size_X, 3, Grid_MAX_SIZE_X),
                   base::limit<std::int32_t>(stage.stage_size_Y, 1, Grid_MAX_SIZE_Y)};
    Auto_battle_button_flag = stage.ALL_AI_flag || SAVE_DAT_scr::AUTO_BATTLE_FLAG() || Auto_Lap_flag;
    Retry_flag = false;
    HAVE_BOM_NUM(stage.Bom_Num);

    F_unit_state.clear();
    F_Unit_num = 0;
    // Having no saved formation is not an error here: the friend list just stays empty and a
    // warning is logged.
    const auto* formations = SAVE_DAT_scr::UNIT_FORMATION(stage.unit_num);
    if (formations && !formations->empty()) {
        std::int32_t sel = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(stage.unit_num);
        if (sel < 0 || static_cast<std::size_t>(sel) >= formations->size()) {
            base::log::errorf("編成番号が範囲外です：{0}", sel);
            sel = 0;
        }
        // t counts places, empty ones included, so a gap does not shift the rows. In a team of
        // three with places A, None, B, unit B keeps place 2 and stands at the back, while
        // F_Unit_num is 2.
        std::int32_t t = 0;
        for (UNIT_KND kind : formations->at(static_cast<std::size_t>(sel))->Unit_knd) {
            if (kind != UNIT_KND::None) {
                F_unit_state.push_back(Set_Unit_state(kind, t, stage.unit_num));
                ++F_Unit_num;
            }
            ++t;
        }
    }
    if (F_Unit_num == 0) base::log::warning("味方の人数が０以下です！");

    E_unit_state.clear();
    // A difficulty without an enemy list leaves the team empty, which is only logged.
    if (auto it = stage.e_dat.find(request.diff); it != stage.e_dat.end())
        for (const auto& e : it->second) E_unit_state.push_back(Set_Unit_state(e));
    E_Unit_num = static_cast<std::int32_t>(E_unit_state.size());
    if (E_Unit_num == 0) base::log::warning("敵の人数が０以下です！");
}

void Set_Battle_Speed() {
    // The cast comes before the division; in whole numbers a speed of 15 would fall to 1.
    Time_scale = static_cast<float>(SAVE_DAT_scr::BATTLE_SPEED()) / 10.0f;
}

void End_Auto_Lap() {
    Auto_Lap_flag = false;
}

}  // namespace BATTLE_DATA
