/*
 * Checks how unit stats and the strength rating are built from a master record, a saved or enemy
 * record, and the combined effects of abilities and tiers. The stat_rules functions are tested
 * first on hand-made folds, then the SAVE_ and ENEMY_ functions that feed records into such rules,
 * and last Calc_STRENGTH, which sums stats, spells and abilities into one number. Tests that look
 * up spells or abilities use the Catalogues fixture, because those tables must be filled
 * beforehand. Expected values often come from the master record itself, so they follow the data
 * and test the rules.
 */
#include <gtest/gtest.h>

#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_records.h"
#include "catalog/stages/stage_records.h"
#include "catalog/units/unit_strength.h"
#include "fake_player.h"

using namespace CHAR_DATA_battle;
using K = UNIT_KND;
using A = Ability_State::ABILITY_KND;
using S = Spell_State::SPELL_KND;
using B = Spell_State::BUFF_KND;
using E = Spell_State::ELEMENT_KND;
using F = GAME_define::SPELL_FRAME;

namespace {

// The fields of a stage enemy record that the rules read, with a new record's values.
struct Enemy {
    // The enemy functions accept this plain struct as well as the real stage record, so they
    // depend on field names and not on one type. A field renamed here or there breaks the build.
    UNIT_KND Enemy_knd = UNIT_KND::None;
    std::uint16_t LV = 1;
    // -1 means "no override": the master's value for the enemy's level is used instead. An
    // override is taken as it stands, without level scaling.
    std::int32_t SP_MAX_HP = -1, SP_MAX_MP = -1, SP_ATK = -1, SP_DEF = -1, SP_S_ATK = -1, SP_S_DEF = -1, SP_SPD = -1;
    float SP_LUK = -1.0f, SP_CRI = -1.0f, SP_AVD = -1.0f;
    std::int32_t SP_MOV = -1;
    base::ordered_map<F, UNIT_SPELL_DAT> SP_spell = {};
    base::ordered_map<std::int32_t, A> SP_ability_knd = {};
    base::ordered_map<E, float> SP_Resist_element = {};
    base::ordered_map<B, float> SP_Resist_buff = {};
    std::uint8_t Tier = 0;
};

// A new fixture, and so a new player, is made for each test, which keeps record changes from
// leaking into the next one. The player is constructed before SetUp fills the tables.
class Catalogues : public ::testing::Test {
protected:
    void SetUp() override {
        Spell_State::fill_spell_catalog();
        Ability_State::Set_Abilty_dat();
    }
    FakePlayer player;
};

// Sets just the ATK rates, so a call for another stat sees the values of a new Folds.
stat_rules::Folds folds(float ability_rate, float tier_rate) {
    stat_rules::Folds f;
    f.ability.add_Status_rate.at(B::ATK) = ability_rate;
    f.tier.add_Status_rate.at(B::ATK) = tier_rate;
    return f;
}

// A new STRENGTH_DAT_T has nonzero values among these three, worth 317 points in all. Clearing
// them gives a round base of 3000 for the sums below.
STRENGTH_DAT_T plain() {
    STRENGTH_DAT_T s;
    s.CRI = s.AVD = s.LUK = 0.0f;
    return s;
}

}  // namespace

TEST(StatRules, FoldRatesLimitsAndMarkers) {
    // Both rates multiply: 1000 x 1.1 x 1.05 = 1155. With base_flag true the ability rate is left
    // out and the tier rate stays, giving 1050.
    const auto f = folds(1.1f, 1.05f);
    EXPECT_EQ(stat_rules::scaled(1000, f, B::ATK, false, 99999), 1155);
    EXPECT_EQ(stat_rules::scaled(1000, f, B::ATK, true, 99999), 1050);
    // Fold rates are float sums: 1 + 0.05 + 0.05 + 0.05 lies below 1.15.
    EXPECT_EQ(stat_rules::scaled(40, folds(((1.0f + 0.05f) + 0.05f) + 0.05f, 1.0f), B::ATK, false, 99999), 45);
    // 9000000 x 1.2 = 10800000 passes the limit and is cut to it. The negative rate in the next
    // line stops at 0.
    EXPECT_EQ(stat_rules::scaled(9000000, folds(1.2f, 1.0f), B::ATK, false, 9999999), 9999999);
    EXPECT_EQ(stat_rules::scaled(5000, folds(-0.5f, 1.0f), B::ATK, false, 99999), 0);
    stat_rules::Folds neutral;
    EXPECT_EQ(stat_rules::added(250.0f, neutral, B::CRI, false, 200.0f), 200.0f);
    EXPECT_EQ(stat_rules::added(-3.0f, neutral, B::CRI, false, 200.0f), 0.0f);
    neutral.ability.add_Status_rate.at(B::LUK) = 2.5f;
    neutral.tier.add_Status_rate.at(B::LUK) = 1.0f;
    // Here the folds are added, not multiplied: 5 + 2.5 + 1 = 8.5, or 5 + 1 = 6 when base_flag
    // drops the ability part.
    EXPECT_EQ(stat_rules::added(5.0f, neutral, B::LUK, false, 200.0f), 8.5f);
    EXPECT_EQ(stat_rules::added(5.0f, neutral, B::LUK, true, 200.0f), 6.0f);

    stat_rules::Folds r;
    r.ability.add_Resist_Buff_val.at(B::POISON) = 30;
    r.tier.add_Resist_Buff_val.at(B::POISON) = 30;
    r.ability.add_Resist_Element_val.at(E::FIRE) = -80.0f;
    // 50 + 30 + 30 = 110, so resistances are not capped at 100.
    EXPECT_EQ(stat_rules::resist_buff(50.0f, r, B::POISON, false), 110.0f);
    EXPECT_EQ(stat_rules::resist_buff(50.0f, r, B::POISON, true), 80.0f);
    // These three values are markers, not amounts. They must come back unchanged, since adding a
    // fold would make them unrecognisable to an exact comparison.
    for (float marker : {99999.0f, 999999.0f, 9999999.0f}) {
        EXPECT_EQ(stat_rules::resist_buff(marker, r, B::POISON, false), marker);
        EXPECT_EQ(stat_rules::resist_element(marker, r, E::FIRE, false), marker);
    }
    // 20 - 80 = -60: a resistance may go below zero, while the stats above stop there.
    EXPECT_EQ(stat_rules::resist_element(20.0f, r, E::FIRE, false), -60.0f);
}

TEST_F(Catalogues, OwnedUnitStatsReadTheRecordTheStatusKindAndTheFolds) {
    auto& r = player[K::SHOT_Y_01];
    r.LV(90);
    const auto& m = Out_Unit_base_dat(K::SHOT_Y_01);
    for (bool bf : {false, true}) {
        // With tier 0 and no learned ability there is nothing to fold in, so both flag values must
        // give the master's number.
        EXPECT_EQ(SAVE_HP(K::SHOT_Y_01, bf), m.get_MAX_HP(90));
        EXPECT_EQ(SAVE_SPD(K::SHOT_Y_01, bf), m.get_SPD(90));
        EXPECT_EQ(SAVE_CRI(K::SHOT_Y_01, bf), m.get_CRI());
        EXPECT_EQ(SAVE_MOV(K::SHOT_Y_01, bf), 3);
    }
    // Tier 1 grants list 0, whose base-stat rise counts with and without base_flag.
    r.TIER(1);
    EXPECT_EQ(SAVE_ATK(K::SHOT_Y_01, true), base::f2i(static_cast<float>(m.get_ATK(90)) * 1.05f));
    // A learned attack rise counts only without base_flag.
    r.ability_knd.at(0) = A::STATE_UP_ATK_10;
    // The tier rise is in both results, so the difference comes from the learned ability alone.
    EXPECT_GT(SAVE_ATK(K::SHOT_Y_01, false), SAVE_ATK(K::SHOT_Y_01, true));
    EXPECT_EQ(SAVE_Resist_Buff_val(B::PARALYSIS, K::SHOT_Y_01, true), 50.0f);
    r.Status_knd = K::YUUREI_GOLD;
    // The marker comes from the new status kind's master: stats follow Status_knd, not the kind
    // used to find the record.
    EXPECT_EQ(SAVE_Resist_Buff_val(B::PARALYSIS, K::SHOT_Y_01, false), 9999999.0f);
    r.TIER(0);
    // The tier is reset first so that no tier list alters the HP. The level of 90 still comes from
    // the SHOT_Y_01 record.
    EXPECT_EQ(SAVE_HP(K::SHOT_Y_01, true), Out_Unit_base_dat(K::YUUREI_GOLD).get_MAX_HP(90));

    EXPECT_THROW(SAVE_HP(K::None, false), std::invalid_argument);
    EXPECT_THROW(SAVE_Resist_Element_val(E::FIRE, K::None, true), std::invalid_argument);
    // With a null enemy the lookup falls back to the kind, and None is refused. Enemy is named
    // explicitly because a template type cannot be deduced from nullptr.
    EXPECT_THROW(get_Resist_Buff_val<Enemy>(B::HP, K::None, nullptr, true), std::invalid_argument);
}

TEST_F(Catalogues, EnemyStatsTakeOverridesAndLeaveTheRecordsAlone) {
    Enemy e{.Enemy_knd = K::YUUREI_R, .LV = 40};
    const auto& m = Out_Unit_base_dat(K::YUUREI_R);
    EXPECT_EQ(ENEMY_ATK(e, false), m.get_ATK(40));
    EXPECT_EQ(ENEMY_MP(e, false), m.get_MAX_MP(40));
    e.SP_ATK = 1234;
    e.SP_MAX_MP = 300;
    // The level changes along with the overrides to show that 1234 and 300 do not scale with it.
    e.LV = 90;
    EXPECT_EQ(ENEMY_ATK(e, true), 1234);
    EXPECT_EQ(ENEMY_MP(e, true), 300);
    EXPECT_EQ(ENEMY_CRI(e, true), m.get_CRI());
    e.SP_CRI = 250.0f;
    // An override still passes through the upper limit, so 250 becomes 200.
    EXPECT_EQ(ENEMY_CRI(e, false), 200.0f);
    EXPECT_EQ(ENEMY_MOV(e, false), 3);
    e.SP_Resist_buff.insert({B::POISON, 100.0f});
    EXPECT_EQ(ENEMY_Resist_Buff_val(B::POISON, e, true), 100.0f);
    // Only POISON has an entry in the override map; ONFIRE falls back to the master.
    EXPECT_EQ(ENEMY_Resist_Buff_val(B::ONFIRE, e, true), 50.0f);
    EXPECT_EQ(ENEMY_Resist_Element_val(E::WATER, e, true), -50.0f);
    // A given enemy takes priority over the kind, so None does not throw here.
    EXPECT_EQ(get_Resist_Buff_val(B::POISON, K::None, &e, true), 100.0f);
    e.Tier = 1;  // tier list 0 raises the base stats by 5 %
    EXPECT_EQ(ENEMY_ATK(e, true), base::f2i(1234.0f * 1.05f));
}

TEST_F(Catalogues, StrengthCore) {
    EXPECT_EQ(Calc_STRENGTH(plain()), 3000);
    EXPECT_EQ(Calc_STRENGTH(STRENGTH_DAT_T{}), 3317);

    // A slot adds (1 + LV / 200) x rank x 30 + 60; an empty slot nothing.
    S rank_3 = S::None;
    // Finds a rank 3 spell from the filled catalogue instead of naming one. The last match wins,
    // and None left in place means there was no match.
    for (auto k : base::enum_values<S>())
        if (Spell_State::Out_spell_state(k).rank == 3) rank_3 = k;
    ASSERT_NE(rank_3, S::None);
    auto with_slot = plain();
    // At level 100 the slot adds 1.5 x 3 x 30 + 60 = 195.
    with_slot.spell_dat.insert({F::N_ATTACK, std::make_shared<UNIT_SPELL_DAT>(rank_3)});
    with_slot.spell_dat.at(F::N_ATTACK)->LV = 100;
    with_slot.spell_dat.insert({F::BOM, std::make_shared<UNIT_SPELL_DAT>(S::None)});
    EXPECT_EQ(Calc_STRENGTH(with_slot), 3000 + 195);

    auto s = plain();
    s.AVD = 100.0f;  // DEF and S_DEF count a hundredfold
    EXPECT_EQ(Calc_STRENGTH(s), 3000 - 1000 + 100000);
    s = plain();
    // Negative avoidance counts as 0 and does not lower the rating.
    s.AVD = -40.0f;
    EXPECT_EQ(Calc_STRENGTH(s), 3000);
    s = plain();
    s.MOV = 0;
    EXPECT_EQ(Calc_STRENGTH(s), 2860);
    s = plain();
    s.MAX_HP = -5;  // -5 / 4 truncates toward zero
    // The default HP contributes 250, a quarter of 1000, which is taken out before the -1 is
    // added.
    EXPECT_EQ(Calc_STRENGTH(s), 3000 - 250 - 1);

    s = plain();
    // ACT_02 appears twice on purpose: a repeated ability counts each time, while None and Nothing
    // add nothing.
    s.ability_dat = {A::None, A::ACT_02, A::Nothing, A::ACT_02};
    const auto rare = static_cast<int>(Ability_State::Out_Abiity_dat(A::ACT_02)->RARE);
    const float per = static_cast<float>(rare == -1 ? 30 : rare * 30 + 60);
    // Both additions come before the two 1.75 factors, so the multipliers also raise the points
    // the abilities added.
    EXPECT_EQ(Calc_STRENGTH(s), base::f2i(((3000.0f + per) + per) * 1.75f * 1.75f));
}

TEST_F(Catalogues, StrengthFrontEnds) {
    auto& r = player[K::SLASH_Y_02];
    r.LV(60);
    r.TIER(2);
    // Rebuilds by hand what the call with only a kind must gather: stats with abilities included,
    // the record's slots, its learned abilities and its reached tier lists.
    STRENGTH_DAT_T s;
    s.MAX_HP = SAVE_HP(K::SLASH_Y_02, false);
    s.MAX_MP = SAVE_MP(K::SLASH_Y_02, false);
    s.ATK = SAVE_ATK(K::SLASH_Y_02, false);
    s.S_ATK = SAVE_S_ATK(K::SLASH_Y_02, false);
    s.DEF = SAVE_DEF(K::SLASH_Y_02, false);
    s.S_DEF = SAVE_S_DEF(K::SLASH_Y_02, false);
    s.SPD = SAVE_SPD(K::SLASH_Y_02, false);
    s.CRI = SAVE_CRI(K::SLASH_Y_02, false);
    s.AVD = SAVE_AVD(K::SLASH_Y_02, false);
    s.LUK = SAVE_LUK(K::SLASH_Y_02, false);
    s.MOV = SAVE_MOV(K::SLASH_Y_02, false);
    for (auto& [key, slot] : r.Spell_dat) s.spell_dat.insert({static_cast<F>(key), slot});
    s.ability_dat = r.ability_knd;
    // Tier 2: lists 0 and 1 of the status kind, not 2 and 3.
    for (int i = 0; i < 2; ++i)
        for (auto a : Out_Unit_base_dat(K::SLASH_Y_02).Tier_dat.at(i)) s.ability_dat.push_back(a);
    EXPECT_EQ(Calc_STRENGTH(K::SLASH_Y_02), Calc_STRENGTH(s));

    // An enemy with no overrides rates like its master at the same level, but without the higher tier lists.
    Enemy e{.Enemy_knd = K::INK_BIRD, .LV = 50, .SP_LUK = -1.0f};
    // Rating a kind at a given level counts the tier lists up to tier 4, so the enemy matches at
    // Tier 4 and falls below at Tier 0.
    const int master_full_tier = Calc_STRENGTH(K::INK_BIRD, 50);
    e.Tier = 4;
    EXPECT_EQ(Calc_STRENGTH(e), master_full_tier);
    e.Tier = 0;
    EXPECT_LT(Calc_STRENGTH(e), master_full_tier);

    // A Nothing slot keeps the master's spell at the entry's level; the master's slot is not touched.
    const auto& m = Out_Unit_base_dat(K::INK_BIRD);
    const int before = Calc_STRENGTH(e);
    UNIT_SPELL_DAT nothing(S::Nothing);
    nothing.LV = 100;
    e.SP_spell.insert({F::FREE_SPELL_01, nothing});
    const int rank = Spell_State::Out_spell_state(m.ini_spell_dat.at(F::FREE_SPELL_01)->spell_knd).rank;
    // Only the rank part grows with the level: (1 + 100 / 200) x rank x 30 is half of rank x 30
    // more than at level 0. The flat 60 was already in the earlier rating.
    EXPECT_EQ(Calc_STRENGTH(e) - before,
              base::f2i(static_cast<float>(before) + 0.5f * static_cast<float>(rank * 30)) - before);
    EXPECT_EQ(m.ini_spell_dat.at(F::FREE_SPELL_01)->LV, 0);
    EXPECT_EQ(e.SP_spell.at(F::FREE_SPELL_01).spell_knd, S::Nothing);
}

TEST_F(Catalogues, StrengthOfABattleUnitUsesItsOwnTableAndSkipsEmptyAbilities) {
    // Supplies the same numbers as plain() through the virtual interface, so the rating must again
    // be 3000. Tier 0 keeps the status kind's tier lists out.
    struct GridUnit : StrengthUnit {
        FrameSpells spells;
        std::int32_t MAX_HP() const override { return 1000; }
        std::int32_t MAX_MP() const override { return 1000; }
        std::int32_t ATK() const override { return 500; }
        std::int32_t S_ATK() const override { return 500; }
        std::int32_t DEF() const override { return 500; }
        std::int32_t S_DEF() const override { return 500; }
        std::int32_t SPD() const override { return 500; }
        float CRI() const override { return 0; }
        float AVD() const override { return 0; }
        float LUK() const override { return 0; }
        std::int32_t MOV() const override { return 1; }
        const FrameSpells& Spell_dat() const override { return spells; }
        AbilityList ability_knd() const override { return {A::None, A::Nothing}; }
        UNIT_KND char_status_knd() const override { return K::Test; }
        std::uint8_t tier() const override { return 0; }
    } u;
    EXPECT_EQ(Calc_STRENGTH(u), 3000);
    u.spells.insert({F::N_ATTACK, std::make_shared<UNIT_SPELL_DAT>(S::NORMAL_ATTACK_SLASH)});
    const int rank = Spell_State::Out_spell_state(S::NORMAL_ATTACK_SLASH).rank;
    // The new slot is at level 0, so its factor is 1 and it adds rank x 30 + 60.
    EXPECT_EQ(Calc_STRENGTH(u), 3000 + rank * 30 + 60);
}

TEST_F(Catalogues, StageEnemyRecordsWorkWithTheEnemyForms) {
    STAGE_DAT::Enemy_dat_T e(K::YUUREI_C, 30);
    const auto& m = Out_Unit_base_dat(K::YUUREI_C);
    EXPECT_EQ(ENEMY_DEF(e, true), m.get_DEF(30));
    // The real record may arrive with its own LUK override, so the expected value follows the same
    // -1 rule instead of assuming the master's.
    EXPECT_EQ(ENEMY_LUK(e, true), e.SP_LUK == -1.0f ? m.get_LUK() : e.SP_LUK);
    EXPECT_EQ(ENEMY_Resist_Element_val(E::WATER, e, true), 50.0f);
    EXPECT_GT(Calc_STRENGTH(e), 0);
}
