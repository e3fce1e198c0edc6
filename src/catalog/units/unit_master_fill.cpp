// The fill of the unit catalogue: a new record per kind, the master table's topics, then the common tail.
#include <stdexcept>

#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_table_rows.h"

namespace CHAR_DATA_battle {

namespace table {

Unit_base_dat_T& rec(detail::UnitTable& t, UNIT_KND knd) {
    auto it = t.find(knd);
    if (it == t.end()) throw MissingUnitKind(static_cast<std::int64_t>(knd));
    return *it.value();
}

void set_spell(Unit_base_dat_T& r, GAME_define::SPELL_FRAME frame, S knd) {
    r.ini_spell_dat.insert_or_assign(frame, std::make_shared<UNIT_SPELL_DAT>(knd));
}

// A slot the row leaves empty keeps the new record's entry.
void apply(Unit_base_dat_T& r, const SpellsRow& row) {
    using F = GAME_define::SPELL_FRAME;
    const std::pair<F, S> slots[] = {{F::N_ATTACK, row.n_attack},    {F::BOM, row.bom},
                                     {F::FLASH_BOM, row.flash},      {F::FREE_SPELL_01, row.free_1},
                                     {F::FREE_SPELL_02, row.free_2}, {F::FREE_SPELL_03, row.free_3},
                                     {F::FREE_SPELL_04, row.free_4}};
    for (auto [frame, knd] : slots)
        if (knd != S::None) set_spell(r, frame, knd);
    r.Need_Bom = row.need_bom;
}

void apply(Unit_base_dat_T& r, const AbilitiesRow& row) {
    r.unique_ability = row.unique;
    r.party_skill = row.party;
    const std::vector<A>* lists[] = {&row.list_0, &row.list_1, &row.list_2, &row.list_3};
    for (std::size_t i = 0; i < 4; ++i)
        r.Tier_dat.at(i).insert(r.Tier_dat.at(i).end(), lists[i]->begin(), lists[i]->end());
}

}  // namespace table

void Set_Unit_base_dat() {
    auto& t = detail::Unit_base_dat();
    // The kinds go in once: a second fill fails on None before it writes anything.
    if (t.contains(UNIT_KND::None)) throw std::logic_error("unit catalogue: duplicate key None");
    for (auto knd : base::enum_values<UNIT_KND>()) {
        auto r = std::make_shared<Unit_base_dat_T>();
        r->Knd = knd;
        t.insert({knd, r});
    }
    table::write_identity(t);
    table::write_characters(t);
    table::write_families(t);
    table::write_presentation(t);
    using A = Ability_State::ABILITY_KND;
    const A enabling[] = {A::ENABLED_BOM, A::ENABLED_FLASH, A::ENABLED_UNIQUE_ABILITY, A::ENABLED_PARTY_SKILL};
    for (auto& [knd, r] : t) {
        for (std::size_t i = 0; i < 4; ++i) {
            r->Tier_dat.at(i).push_back(A::STATE_UP_BASE_5);
            r->Tier_dat.at(i).push_back(enabling[i]);
        }
    }
}

}  // namespace CHAR_DATA_battle
