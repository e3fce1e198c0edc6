/*
 * Owns the spell and special-buff tables, builds them in one pass and serves lookups by kind. Each
 * kind first gets a default record, which the table fills then overwrite, so a lookup after the
 * fill fails only for values outside the enumerations.
 */
#include <stdexcept>
#include <string>

#include "base/enum.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"

namespace Spell_State {

std::unique_ptr<base::ordered_map<SPELL_KND, std::shared_ptr<SPELL_STATE_t>>> spell_dat;
base::ordered_map<SP_BUFF_KND, SP_BUFF_BASE_DAT_T> sp_buff_dat;

// Starts with one default hit, overriding the member's empty initialiser.
SPELL_STATE_t::SPELL_STATE_t(SPELL_KND kind) : knd(kind), damage_dat(1) {}

void fill_spell_catalog() {
    // Once per process; starting from empty tables keeps a repeated fill from doubling the shapes.
    damage_range.clear();
    sp_buff_dat.clear();
    Set_Damage_range();
    spell_dat = std::make_unique<base::ordered_map<SPELL_KND, std::shared_ptr<SPELL_STATE_t>>>();
    for (auto knd : base::enum_values<SPELL_KND>()) spell_dat->insert({knd, std::make_shared<SPELL_STATE_t>(knd)});
    // Needs the shapes and the default records in place: the MP cost derived after each entry
    // reads its hits' range_val from the shape table.
    Set_spell_knd();
    Set_SP_BUFF_dat();
}

const SPELL_STATE_t& Out_spell_state(SPELL_KND knd) {
    // The pointer stays null until the fill, so it is tested before being followed.
    if (!spell_dat) throw std::out_of_range("技の一覧がまだありません");
    auto it = spell_dat->find(knd);
    if (it == spell_dat->end()) throw std::out_of_range("技の種類が異常です：" + std::to_string(static_cast<int>(knd)));
    return *it->second;
}

std::int32_t SPELL_KND_Num() {
    return static_cast<std::int32_t>(base::enum_count<SPELL_KND>());
}

std::vector<SPELL_KND> SPELL_KND_ALL() {
    return base::enum_values<SPELL_KND>();
}

void Set_SP_BUFF_dat() {
    for (auto knd : base::enum_values<SP_BUFF_KND>()) sp_buff_dat.insert_or_assign(knd, SP_BUFF_BASE_DAT_T{});
    sp_buff_dat.at(SP_BUFF_KND::SHIELD) = {.name = "身代わり",
                                           .info_text = "範囲内の味方ユニットに対する攻撃を代わりに受ける"};
}

const SP_BUFF_BASE_DAT_T& Out_sp_buff_dat(SP_BUFF_KND knd) {
    auto it = sp_buff_dat.find(knd);
    if (it == sp_buff_dat.end())
        throw std::out_of_range("特殊効果の種類が異常です：" + std::to_string(static_cast<int>(knd)));
    return it->second;
}

}  // namespace Spell_State
