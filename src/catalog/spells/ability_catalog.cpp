/*
 * Builds one record per ability kind and hands the records out by kind. Set_Abilty_dat must run
 * first, because it fills the shared table that Out_Abiity_dat reads; until then each lookup
 * throws std::out_of_range.
 */
#include <stdexcept>
#include <string>

#include "catalog/spells/ability_records.h"
#include "catalog/spells/ability_table_rows.h"

namespace Ability_State {

std::shared_ptr<AbilityTable> Ability_dat;

std::int32_t CALC_DAT_t::int_at(std::size_t i) const {
    if (i >= int_dat.size()) throw std::out_of_range("特性の整数値がありません：" + std::to_string(i));
    return int_dat[i];
}

float CALC_DAT_t::float_at(std::size_t i) const {
    if (i >= float_dat.size()) throw std::out_of_range("特性の倍率値がありません：" + std::to_string(i));
    return float_dat[i];
}

void Set_Abilty_dat() {
    base::ordered_map<ABILITY_KND, const table::Entry*> by_kind;
    // Kept in a named local because by_kind stores pointers to these entries, which are read until
    // the loop below ends.
    const auto families = table::family_entries();
    for (const auto& entry : table::single_entries()) by_kind.insert({entry.knd, &entry});
    for (const auto& entry : families) by_kind.insert({entry.knd, &entry});

    auto fresh = std::make_shared<AbilityTable>();
    for (auto knd : base::enum_values<ABILITY_KND>()) {
        auto record = std::make_shared<Ability_dat_T>();
        if (knd == ABILITY_KND::None || knd == ABILITY_KND::Nothing) {
            record->name = "なし";
            record->info = "なし";
        } else if (auto it = by_kind.find(knd); it != by_kind.end()) {
            const auto& entry = *it->second;
            record->name = entry.name;
            record->info = entry.info;
            // The first term is written into the default term, further ones are appended.
            record->Calc_dat.clear();
            for (const auto& term : entry.terms) record->Calc_dat.push_back(term);
            // An entry without terms still gets one default term, so code reading the first term
            // finds one.
            if (record->Calc_dat.empty()) record->Calc_dat.emplace_back();
            record->RARE = entry.rare;
        }
        fresh->insert({knd, std::move(record)});
    }
    // Replaced only once complete, so an exception during the build leaves the previous table in
    // place. Records already handed out stay alive through their own shared pointers.
    Ability_dat = std::move(fresh);
}

std::shared_ptr<const Ability_dat_T> Out_Abiity_dat(ABILITY_KND knd) {
    if (!Ability_dat) throw std::out_of_range("特性の一覧がまだありません");
    auto it = Ability_dat->find(knd);
    if (it == Ability_dat->end())
        throw std::out_of_range("特性の種類が異常です：" + std::to_string(static_cast<int>(knd)));
    return it->second;
}

}  // namespace Ability_State
