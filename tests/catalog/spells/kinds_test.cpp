/*
 * Pins the numbers behind the spell, ability and effect kinds. Other code casts between numbers
 * and kinds or between two enums, so inserting or moving an enumerator can break it without a
 * compile error; these tests catch that.
 */
#include <gtest/gtest.h>

#include "catalog/spells/kinds.h"

using namespace Spell_State;

TEST(SpellKinds, SpellKindsRunWithoutGapsAndPlainAttacksFollowTypes) {
    const auto& all = base::enum_values<SPELL_KND>();
    ASSERT_EQ(all.size(), 83u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
    for (auto t : base::enum_values<TYPE_KND>()) {
        if (t == TYPE_KND::None) continue;
        // The plain attack of a type sits one number above the type itself, so type 1 maps to
        // spell 2. The names are compared to prove the pairing.
        auto spell = static_cast<SPELL_KND>(static_cast<int>(t) + 1);
        EXPECT_EQ(base::enum_name(spell), "NORMAL_ATTACK_" + base::enum_name(t));
    }
    EXPECT_EQ(base::enum_count<DAMAGE_RANGE_KND>(), 26u);
    // NUM is an enumerator too, so 25 real ranges numbered from 0 give a count of 26.
    EXPECT_EQ(static_cast<int>(DAMAGE_RANGE_KND::NUM), 25);
    EXPECT_TRUE(is_resist_marker(static_cast<float>(RESIST_KND::PERFECT_NO_EFFECT)));
    EXPECT_FALSE(is_resist_marker(static_cast<float>(RESIST_KND::NO_EFFECT)));
}

TEST(SpellKinds, AbilityKindsListInNumberOrderNotDeclarationOrder) {
    const auto& all = base::enum_values<Ability_State::ABILITY_KND>();
    ASSERT_EQ(all.size(), 251u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
    EXPECT_EQ(static_cast<int>(Ability_State::ABILITY_KND::RESIST_NORMAL_30), 235);
    EXPECT_EQ(static_cast<int>(Ability_State::ABILITY_KND::ESCAPE_4_25), 238);
    EXPECT_EQ(base::enum_name(all[205]), "ONE_DAMAGE");
    EXPECT_EQ(base::enum_name(all[206]), "UNIQUE_RURIRUZA_ZE");
}

TEST(SpellKinds, EffectKindsStartAtMinusOne) {
    const auto& all = base::enum_values<Effect_dat::EFFECT_KND>();
    ASSERT_EQ(all.size(), 75u);
    // From -1 to 73 makes 75 kinds, so a kind's number is one less than its position in the list.
    EXPECT_EQ(static_cast<int>(all.front()), -1);
    EXPECT_EQ(base::enum_name(all.back()), "MASKED_MELON");
    EXPECT_EQ(static_cast<int>(all.back()), 73);
}
