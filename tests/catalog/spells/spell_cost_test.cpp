/*
 * Pins the magic-point costs that the catalogue fill stores in each spell, first as single
 * numbers, then as a sum, by level and by changing one field at a time. The last test builds a
 * record of its own and passes it to derive_use_mp, so the shared tables stay untouched.
 * Experience per level and disc cost are checked as plain functions.
 */
#include <gtest/gtest.h>

#include <climits>

#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_records.h"

using namespace Spell_State;

namespace {

class SpellCost : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fill_spell_catalog(); }
};

}  // namespace

TEST_F(SpellCost, WorkedExamplesOfTheDerivation) {
    struct Case {
        SPELL_KND knd;
        std::int32_t mp;
    };
    for (auto c :
         {Case{SPELL_KND::SEIKEN_ZUKI, 81}, Case{SPELL_KND::POISON_GAS, 266}, Case{SPELL_KND::JIGEN_HAKURI, 561},
          Case{SPELL_KND::PUCHI_HEAL, 112}, Case{SPELL_KND::ATK_UP_01, 149}, Case{SPELL_KND::ATK_DOWN_01, 215},
          Case{SPELL_KND::MONOCHROME_STORM, 375}, Case{SPELL_KND::REI_KUN_BEAM, 260},
          Case{SPELL_KND::MELON_BARRIER, 40}, Case{SPELL_KND::VERTEX_EMIT, 0}, Case{SPELL_KND::NORMAL_ATTACK_STRIKE, 0},
          Case{SPELL_KND::None, 102}, Case{SPELL_KND::Nothing, 102}, Case{SPELL_KND::CHARGE_FLASH, INT_MAX}})
        EXPECT_EQ(Out_spell_state(c.knd).use_mp, c.mp) << base::enum_name(c.knd);
}

TEST_F(SpellCost, AllEightyOneCostsAddUp) {
    // The sum of the stated costs of every table entry but the saturated CHARGE_FLASH.
    std::int64_t sum = 0;
    std::int32_t entries = 0;
    for (auto knd : SPELL_KND_ALL()) {
        if (knd == SPELL_KND::None || knd == SPELL_KND::Nothing) continue;
        ++entries;
        // Skipped only after being counted: its INT_MAX cost would swamp the sum, so entries
        // reaches 81 while 80 costs are added.
        if (knd == SPELL_KND::CHARGE_FLASH) continue;
        sum += Out_spell_state(knd).use_mp;
    }
    EXPECT_EQ(entries, 81);
    EXPECT_EQ(sum, 17313);
    // The stat family by step and direction.
    EXPECT_EQ(Out_spell_state(SPELL_KND::SPD_UP_02).use_mp, 255);
    EXPECT_EQ(Out_spell_state(SPELL_KND::S_DEF_DOWN_02).use_mp, 367);
}

TEST_F(SpellCost, CostAtLevelAndLevelCurve) {
    const auto& seiken = Out_spell_state(SPELL_KND::SEIKEN_ZUKI);
    const auto& jigen = Out_spell_state(SPELL_KND::JIGEN_HAKURI);
    const auto& atk_up = Out_spell_state(SPELL_KND::ATK_UP_01);
    const int levels[] = {0, 10, 50, 100};
    // Each column belongs to the level at the same index. The first two rows fit a cut of 0.2
    // percent per level with the fraction dropped: 561 × 0.8 = 448.8 gives 448 at level 100.
    const int seiken_mp[] = {81, 79, 72, 64}, jigen_mp[] = {561, 549, 504, 448}, atk_mp[] = {149, 143, 122, 96};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seiken.get_Use_MP(levels[i]), seiken_mp[i]);
        EXPECT_EQ(jigen.get_Use_MP(levels[i]), jigen_mp[i]);
        EXPECT_EQ(atk_up.get_Use_MP(levels[i]), atk_mp[i]);
    }
    // A saturated cost gets no level discount and stays at INT_MAX.
    EXPECT_EQ(Out_spell_state(SPELL_KND::CHARGE_FLASH).get_Use_MP(50), INT_MAX);
    for (auto knd : {SPELL_KND::NORMAL_ATTACK_STRIKE, SPELL_KND::NORMAL_ATTACK_TRICK})
        EXPECT_EQ(Out_spell_state(knd).get_Use_MP(100), 0);

    EXPECT_EQ(Need_LVup_exp(-1), 0);
    EXPECT_EQ(Need_LVup_exp(0), 1);
    EXPECT_EQ(Need_LVup_exp(1), 1);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(Need_LVup_exp(i), i);
    // Up to level 20 the need equals the level; from 21 it runs ahead, by 1 here, 2 at 40 and 5 at
    // 97.
    EXPECT_EQ(Need_LVup_exp(21), 22);
    EXPECT_EQ(Need_LVup_exp(40), 42);
    EXPECT_EQ(Need_LVup_exp(97), 102);
    EXPECT_EQ(Need_LVup_exp(100), 105);
    std::int64_t sum = 0;
    for (int i = 0; i <= 99; ++i) sum += Need_LVup_exp(i);
    // 1 to 99 add up to 4950 and level 0 adds 1, which leaves 205 for the extra above level 20.
    EXPECT_EQ(sum, 5156);
}

TEST_F(SpellCost, DiscCostByRank) {
    using CHAR_DATA_battle::UNIT_COST_KND;
    // Rank 0 is charged like rank 1 instead of coming out at zero.
    EXPECT_EQ(SPELL_COST(UNIT_COST_KND::NORMAL, 0), 100);
    EXPECT_EQ(SPELL_COST(UNIT_COST_KND::NORMAL, 1), 100);
    EXPECT_EQ(SPELL_COST(UNIT_COST_KND::EVENT_S, 3), 300);
    EXPECT_EQ(SPELL_COST(UNIT_COST_KND::GACHA_S_RANK, 2), SPELL_COST(UNIT_COST_KND::NORMAL, 2));
}

TEST_F(SpellCost, FriendlyRankZeroAndFlashSwitches) {
    SPELL_STATE_t spell(SPELL_KND::None);
    spell.damage_dat[0].rate = -1.0f;
    spell.damage_dat[0].SP_Effects.push_back({.buff_knd = BUFF_KND::ATK, .val = -1, .time = 3, .rate = 50.0f});
    const auto hostile = derive_use_mp(spell);
    spell.friendly_flag = true;  // pays the value factor, never the chance factor
    EXPECT_EQ(derive_use_mp(spell), 85);
    EXPECT_GT(hostile, 85);
    spell.damage_dat[0].range_knd = DAMAGE_RANGE_KND::LINE_6_3;  // range value 7 weighs as 6
    auto capped = derive_use_mp(spell);
    spell.damage_dat[0].range_knd = DAMAGE_RANGE_KND::CIRCLE_6;  // range value 6
    // Comparing the two results shows the cap without pinning a number: weighed as 7, LINE_6_3
    // would not match CIRCLE_6.
    EXPECT_EQ(derive_use_mp(spell), capped);
    spell.damage_dat[0].rate = 0.5f;
    spell.flash_flag = true;  // zero even when healing
    EXPECT_EQ(derive_use_mp(spell), 0);
    // Cleared first, so that the zero below comes from the rank alone.
    spell.flash_flag = false;
    spell.rank = 0;
    EXPECT_EQ(derive_use_mp(spell), 0);
}
