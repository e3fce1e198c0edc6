/*
 * Fills new stage records with their default content and works out which spells an enemy brings to
 * battle. Building an enemy and resolving its spells both read the unit catalogue, so the
 * catalogue must be filled before either happens. A new stage gets an entry for each real
 * difficulty in all its per-difficulty maps, which lets table builders reach them with at() and
 * change only what differs.
 */
#include "catalog/stages/stage_records.h"

#include "base/enum.h"

namespace STAGE_DAT {

Enemy_dat_T::Enemy_dat_T(CHAR_DATA_battle::UNIT_KND enemy_knd, std::uint16_t lv) : Enemy_knd(enemy_knd), LV(lv) {
    // A kind without a master record cannot be built: the lookup raises.
    const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(enemy_knd);
    // Just the rank and the name come from the master. Nature, role and position keep the class
    // defaults, so a table that needs others has to set them.
    rank = master.rank;
    custom_name = master.root_name_jp;
}

CHAR_DATA_battle::FrameSpells enemy_spells(const Enemy_dat_T& enemy) {
    const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(enemy.Enemy_knd);
    CHAR_DATA_battle::FrameSpells spells;
    for (const auto& [frame, slot] : master.ini_spell_dat) {
        // An empty slot in the master leaves its frame out of the result, so callers can't count
        // on finding every frame.
        if (slot) spells.insert_or_assign(frame, std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(*slot));
    }
    for (const auto& [frame, entry] : enemy.SP_spell) {
        auto slot = std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(entry);
        // The kind is filled in on the copy, so the enemy record itself keeps Nothing. If the unit
        // has no spell of its own in that frame, the slot stays in the result with kind Nothing.
        if (entry.spell_knd == Spell_State::SPELL_KND::Nothing) {
            auto own = master.ini_spell_dat.find(frame);
            if (own != master.ini_spell_dat.end() && own->second) slot->spell_knd = own->second->spell_knd;
        }
        spells.insert_or_assign(frame, slot);
    }
    return spells;
}

MISSION_REWARD_DAT_T::MISSION_REWARD_DAT_T(MISSION_KND mission_knd, ITEM_DATA::ITEM_KND item_knd, std::int32_t num)
    : Mission_knd(mission_knd), Item_dat(item_knd, num, 100.0f) {}

MISSION_REWARD_DAT_T::MISSION_REWARD_DAT_T(MISSION_KND mission_knd, Spell_State::SPELL_KND spell_knd,
                                           std::int8_t slot_num, std::int32_t num)
    : Mission_knd(mission_knd), Item_dat(spell_knd, slot_num, num, 100.0f) {}

MISSION_REWARD_DAT_T::MISSION_REWARD_DAT_T(MISSION_KND mission_knd, CHAR_DATA_battle::UNIT_KND unit_knd, bool DISC_flag,
                                           std::int32_t num)
    : Mission_knd(mission_knd), Item_dat(unit_knd, DISC_flag, num, 100.0f) {}

STAGE_DAT_T::STAGE_DAT_T() {
    using ITEM_DATA::ITEM_KND;
    for (auto d : base::enum_values<GAME_DATA::DIFF_KND>()) {
        if (d == GAME_DATA::DIFF_KND::num) continue;
        e_dat[d] = {};
        Stamina[d] = 0;
        Clear_Item_list[d] = {ITEM_DATA::ITEM_DAT_T(ITEM_KND::GEM_STONE, 50, 100.0f)};
        // Builders that append keep this entry in front; builders that assign a whole list lose
        // it.
        Drop_Item_list[d] = {ITEM_DATA::ITEM_DAT_T(ITEM_KND::BATTLE_EXP_1000, 1, 1.0f)};
        Mission_dat[d] = {MISSION_REWARD_DAT_T(MISSION_KND::NON_DEATH, ITEM_KND::GEM_STONE, 30),
                          MISSION_REWARD_DAT_T(MISSION_KND::TURN_05, ITEM_KND::GEM_STONE, 30),
                          MISSION_REWARD_DAT_T(MISSION_KND::TURN_10, ITEM_KND::GEM_STONE, 30)};
    }
}

}  // namespace STAGE_DAT
