/*
 * Joins the real tables and checks that the references between them hold: spells named by unit
 * masters are looked up, and the abilities of each master are folded in every activation context.
 * A new master that names an absent record, or an ability whose term lacks an operand, fails here.
 */
#include <gtest/gtest.h>

#include "catalog/catalogue_state.h"
#include "catalog/spells/ability_fold.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"

using CHAR_DATA_battle::UNIT_KND;

// Every spell and ability a unit master names has its record, and every master folds without a missing operand.
TEST(SpellCrossReferences, UnitMastersResolve) {
    // All tables are filled before the loop, because the lookups and folds cross from one to
    // another.
    Spell_State::fill_spell_catalog();
    Ability_State::Set_Abilty_dat();
    Effect_dat::fill_effect_catalog();
    catalog_test::fill_units();
    for (auto knd : CHAR_DATA_battle::UNIT_KND_ALL()) {
        const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(knd);
        for (const auto& [frame, slot] : master.ini_spell_dat)
            EXPECT_NO_THROW(Spell_State::Out_spell_state(slot->spell_knd));
        std::vector<Ability_State::ABILITY_KND> kinds(master.Ini_ability.begin(), master.Ini_ability.end());
        kinds.push_back(master.unique_ability);
        kinds.push_back(master.party_skill);
        for (const auto& tier : master.Tier_dat) kinds.insert(kinds.end(), tier.begin(), tier.end());
        for (auto context : base::enum_values<Ability_State::ACTIVATE_KND>()) {
            Ability_State::Ability_calc_In_dat_T in(knd);
            in.ability_knd = kinds;
            in.activate_knd = context;
            // Turn 1 and a real target let terms that wait for the opening turn or a target's race
            // take part.
            in.now_turn = 1;
            in.T_unit_knd = knd;
            EXPECT_NO_THROW(Ability_State::Calc_Ability(in)) << base::enum_name(knd);
        }
        // Tier 4 with -1 takes every list the tier opens.
        EXPECT_NO_THROW(Ability_State::fold_tiers(Ability_State::Ability_calc_In_dat_T(knd), knd, 4, -1));
    }
}
