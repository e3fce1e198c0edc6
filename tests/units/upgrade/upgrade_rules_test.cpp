/*
 * Puts orders through the upgrade rules without a screen: each test sets up stocks in a fresh
 * record, hands an order to check, preview or apply, and compares the record afterwards. A refusal
 * comes back as a verdict with its text and an empty verdict means the order went through, so
 * EXPECT_FALSE(apply(...)) expects success. Many tests apply the same order twice to show that it
 * pays once. Calling restart() before the last checks shows what was really written to disk.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_levels.h"
#include "catalog/units/worker_catalog.h"
#include "record/record_fixture.h"
#include "units/upgrade/fusion_rules.h"
#include "units/upgrade/upgrade_rules.h"

using namespace SAVE_DAT_scr;
using namespace upgrade;
using K = CHAR_DATA_battle::UNIT_KND;
using I = ITEM_DATA::ITEM_KND;
using S = Spell_State::SPELL_KND;
using A = Ability_State::ABILITY_KND;
using W = CHAR_DATA_cafe::WORKER_KND;
using R = GAME_define::RANK_KND;

namespace {

// A new game on disk, with the spell and ability catalogues.
class Upgrade : public RecordTest {
protected:
    // The base set-up has to come first, as the record must exist before INI_Calc works on it. The
    // catalogues are filled before that call too, but only once per process, while the record is
    // new for every test.
    void SetUp() override {
        RecordTest::SetUp();
        static bool filled = false;
        if (!filled) {
            Spell_State::fill_spell_catalog();
            Ability_State::Set_Abilty_dat();
            filled = true;
        }
        INI_Calc();
    }
    // Looked up on every call, so a test does not hold on to a record from before restart().
    static UnitPtr starter() { return UNIT_DAT(K::RURIRUZA_ZE); }
    // Turns a verdict into text so that a failed comparison prints the reason; an order that is
    // allowed reads as "ok".
    static std::string why(const Verdict& v) { return v ? v->text : "ok"; }
};

}  // namespace

TEST_F(Upgrade, LevelUpSpendsExactlyTheNeedPerLevelAndStopsShort) {
    // An order built without a unit is refused like any other, with a text for the player.
    EXPECT_EQ(why(check(LevelUp{})), "ユニットを選択してください");
    UNIT_EXP(100);
    int levels = 0;
    while (!apply(LevelUp{K::RURIRUZA_ZE})) ++levels;
    // 10 + 20 + 35 leave 35 of 100; the next level needs 55.
    EXPECT_EQ(levels, 3);
    EXPECT_EQ(starter()->LV(), 4);
    // Levels are paid from the common pool, so the unit's own points stay at 0.
    EXPECT_EQ(starter()->EXP, 0);
    EXPECT_EQ(UNIT_EXP(), 35);
    EXPECT_EQ(level_up_need(K::RURIRUZA_ZE), 55);
    EXPECT_EQ(why(check(LevelUp{K::RURIRUZA_ZE})), "ＥＸＰが足りません");

    UNIT_EXP(99999999);
    // The loop ends on a refusal alone, so the pool has to be large enough that the level cap and
    // not the price stops it.
    while (!apply(LevelUp{K::RURIRUZA_ZE})) {
    }
    EXPECT_EQ(starter()->LV(), starter()->LV_cap);
    EXPECT_EQ(why(check(LevelUp{K::RURIRUZA_ZE})), "ＬＶ-ＭＡＸ");
    // A unit not owned is the same as none chosen.
    EXPECT_EQ(why(check(LevelUp{K::YOUSEI_SLASH})), "ユニットを選択してください");
}

// One tier costs 100 discs from two stocks and 5,000 in money: 6,000 becomes 1,000, and 70 of the
// 100 own discs leave 30.
TEST_F(Upgrade, TierUpMixesBothStocksPaysOnceAndSaves) {
    starter()->DISC_NUM(100);
    add_ITEM_DISC(R::S, 30);
    BATTLE_MONEY(6000);
    ASSERT_EQ(tier_up_need(K::RURIRUZA_ZE), 100);
    // 60 + 30 = 90 falls short of 100 although both amounts are held.
    EXPECT_EQ(why(check(TierUp{K::RURIRUZA_ZE, 60, 30})), "素材が足りていません");
    EXPECT_EQ(why(check(TierUp{K::RURIRUZA_ZE, 70, 31})), "素材が足りていません");  // more than held
    const TierUp order{K::RURIRUZA_ZE, 70, 30};
    EXPECT_FALSE(apply(order));
    // The same order tapped again: the money no longer covers tier 2.
    EXPECT_EQ(why(apply(order)), "戦闘用のお金が足りません");

    restart();
    EXPECT_EQ(starter()->TIER(), 1);
    EXPECT_EQ(starter()->DISC_NUM(), 30);
    EXPECT_EQ(get_ITEM_DISC(R::S), 0);
    EXPECT_EQ(BATTLE_MONEY(), 1000);

    starter()->TIER(4);
    BATTLE_MONEY(99999999);
    EXPECT_EQ(why(check(TierUp{K::RURIRUZA_ZE, 0, 0})), "---ＭＡＸ---");
}

// The arguments are the need, the own and rank discs already put in, then the own and rank discs
// held. A limit is the smaller of what is held and what is still missing: with 60 rank discs in,
// 100 - 60 = 40 own ones fit although 70 are held.
TEST_F(Upgrade, DiscMixerLimitsAndHoldSteps) {
    // Need 100, 60 rank and 70 own discs: rank first stops at 60, then own at 40.
    auto l = disc_limits(100, 0, 0, 70, 60);
    EXPECT_EQ(l.rank_limit, 60);
    EXPECT_EQ(disc_limits(100, 0, 60, 70, 60).unit_limit, 40);
    // Once the need is met by one stock, the other has nothing left to give.
    EXPECT_EQ(disc_limits(100, 100, 0, 150, 80).rank_limit, 0);
    EXPECT_EQ(disc_limits(0, 0, 0, 70, 60).unit_limit, 0);
    int total = 0;
    for (int step = 0; step < 100; ++step) total += disc_step(step);
    EXPECT_EQ(total, 1 + 60 + 100);
}

// Follows one chip from the unit it is drawn from to another unit, with exactly enough discs and
// money for a single pass, so a repeated order must fail at both steps.
TEST_F(Upgrade, ExtractThenInstallMovesOneChipAndTheMoney) {
    Add_Unit(K::YOUSEI_SLASH, 1);
    starter()->DISC_NUM(200);
    BATTLE_MONEY(18000);
    ASSERT_EQ(innate_spell(K::RURIRUZA_ZE, 2), S::CHARGE_BEAM);
    ASSERT_EQ(extract_price(K::RURIRUZA_ZE, 2), 200);
    EXPECT_EQ(why(check(Extract{K::RURIRUZA_ZE, -1, 200, 0})), "スペルが選択されていません");
    EXPECT_EQ(why(check(Extract{K::RURIRUZA_ZE, 2, 199, 0})), "素材が足りていません");
    const Extract out{K::RURIRUZA_ZE, 2, 200, 0};
    EXPECT_FALSE(apply(out));
    EXPECT_EQ(why(apply(out)), "素材が足りていません");
    EXPECT_EQ(get_ITEM_SPELL_CHIP(S::CHARGE_BEAM)->frame_num.at(2), 1);
    EXPECT_EQ(starter()->DISC_NUM(), 0);

    // The chip lies in slot 2, so the same spell asked for in slot 1 counts as not held.
    EXPECT_EQ(why(check(Install{K::YOUSEI_SLASH, S::CHARGE_BEAM, 1})), "スペルチップが選択されていません");
    const Install in{K::YOUSEI_SLASH, S::CHARGE_BEAM, 2};
    EXPECT_FALSE(apply(in));
    EXPECT_EQ(why(apply(in)), "スペルチップが選択されていません");

    restart();
    // Chip slot 2 matches the unit's slot 103; the first free slot is 101.
    auto slot = UNIT_DAT(K::YOUSEI_SLASH)->Spell_dat.at(103);
    EXPECT_EQ(slot->spell_knd, S::CHARGE_BEAM);
    EXPECT_EQ(slot->LV, 0);
    EXPECT_EQ(get_ITEM_SPELL_CHIP(S::CHARGE_BEAM)->frame_num.at(2), 0);
    EXPECT_EQ(BATTLE_MONEY(), 0);
}

TEST_F(Upgrade, ExtractRefusesAFullChipStockBeforeTakingDiscs) {
    starter()->DISC_NUM(200);
    add_ITEM_SPELL_CHIP(S::CHARGE_BEAM, 2, 99);
    EXPECT_EQ(why(apply(Extract{K::RURIRUZA_ZE, 2, 200, 0})), "所持数限界");
    // The discs are untouched, so the full stock is noticed before anything is paid and not after.
    EXPECT_EQ(starter()->DISC_NUM(), 200);
}

TEST_F(Upgrade, InstallNeedsMoneyForTheSpellRank) {
    add_ITEM_SPELL_CHIP(S::CHARGE_BEAM, 0, 1);
    // One below the price, taken from the rule itself so that the test still holds if the price
    // changes.
    BATTLE_MONEY(install_price(S::CHARGE_BEAM) - 1);
    EXPECT_EQ(why(apply(Install{K::RURIRUZA_ZE, S::CHARGE_BEAM, 0})), "戦闘用のお金が足りません");
    EXPECT_EQ(get_ITEM_SPELL_CHIP(S::CHARGE_BEAM)->frame_num.at(0), 1);
}

// Preview and apply are checked against the same figures, so what the player is shown is what the
// record gets: level 8 and 1 point.
TEST_F(Upgrade, SpellLevelClimbsTheCurveAndSpendsTheItems) {
    Add_ITEM_NORMAL(I::SU_RANK_01_ALL, 3);
    SpellLevel order{K::RURIRUZA_ZE, 101, {{.item = I::SU_RANK_01_ALL, .count = 3}}};
    ASSERT_EQ(Spell_State::Out_spell_state(starter()->Spell_dat.at(101)->spell_knd).rank, 1);
    EXPECT_EQ(preview(order).LV, 8);
    EXPECT_EQ(preview(order).EXP, 1);
    EXPECT_FALSE(apply(order));
    // With the items spent, the repeated order gets the same text as one that names no items at
    // all.
    EXPECT_EQ(why(apply(order)), "強化アイテムを\n選んでください");
    EXPECT_EQ(why(check(SpellLevel{K::RURIRUZA_ZE, 101, {}})), "強化アイテムを\n選んでください");
    // An all-type item of another rank does not feed a rank-1 spell.
    Add_ITEM_NORMAL(I::SU_RANK_02_ALL, 1);
    EXPECT_TRUE(check(SpellLevel{K::RURIRUZA_ZE, 101, {{.item = I::SU_RANK_02_ALL, .count = 1}}}));

    restart();
    EXPECT_EQ(starter()->Spell_dat.at(101)->LV, 8);
    EXPECT_EQ(starter()->Spell_dat.at(101)->EXP, 1);
    EXPECT_EQ(get_ITEM_NORMAL(I::SU_RANK_01_ALL), 0);
}

TEST_F(Upgrade, SpellLevelKeepsPointsAtTheCap) {
    auto slot = starter()->Spell_dat.at(101);
    slot->LV = 99;
    slot->EXP = 0;
    add_ITEM_SPELL_CHIP(slot->spell_knd, 0, 1);
    SpellLevel order{K::RURIRUZA_ZE, 101, {{.chip_spell = slot->spell_knd, .chip_slot = 0, .count = 1}}};
    EXPECT_FALSE(apply(order));
    EXPECT_EQ(slot->LV, 100);
    // The chip is worth 1,000 points and only the step from 99 to 100 is taken off; the rest stays
    // in the slot.
    EXPECT_EQ(slot->EXP, 1000 - Spell_State::Need_LVup_exp(99));
    EXPECT_EQ(get_ITEM_SPELL_CHIP(slot->spell_knd)->frame_num.at(0), 0);
}

TEST_F(Upgrade, AppearanceCostsTheDonorsOwnDiscs) {
    Add_Unit(K::YOUSEI_SLASH, 2);
    ASSERT_EQ(UNIT_DAT(K::YOUSEI_SLASH)->DISC_NUM(), 100);
    // Taking the look from itself is priced like any donor, and the starter has no discs here.
    EXPECT_EQ(why(check(Appearance{K::RURIRUZA_ZE, K::RURIRUZA_ZE})), "DISCが足りません");
    EXPECT_EQ(why(check(Appearance{K::RURIRUZA_ZE, K::None})), "ユニットを選択してください");
    const Appearance order{K::RURIRUZA_ZE, K::YOUSEI_SLASH};
    EXPECT_FALSE(apply(order));
    EXPECT_EQ(why(apply(order)), "DISCが足りません");
    restart();
    EXPECT_EQ(starter()->App_knd, K::YOUSEI_SLASH);
    EXPECT_EQ(UNIT_DAT(K::YOUSEI_SLASH)->DISC_NUM(), 0);
}

// Three items make three draws and one payment of 3,600. Drawing and picking are separate orders:
// the first takes the items and the money, the second writes the abilities.
TEST_F(Upgrade, FusionPaysOnceDrawsPerItemAndThePickReplacesAllSlots) {
    Add_ITEM_NORMAL(I::ZBC_B, 2);
    Add_ITEM_NORMAL(I::ZBC_R, 1);
    BATTLE_MONEY(3599);
    const Fusion order{K::RURIRUZA_ZE, {I::ZBC_B, I::ZBC_B, I::ZBC_R}};
    EXPECT_EQ(fusion_cost(order), 3600);
    EXPECT_EQ(why(check(order)), "戦闘用のお金が足りません");
    EXPECT_EQ(why(check(Fusion{K::RURIRUZA_ZE, {}})), "ＺＢＣが選択されていません");
    // Repeated entries are added up before they are compared with the stock: two are asked for and
    // one is held.
    EXPECT_EQ(why(check(Fusion{K::RURIRUZA_ZE, {I::ZBC_R, I::ZBC_R}})), "ＺＢＣが足りません");
    BATTLE_MONEY(3600);
    std::vector<A> drawn;
    EXPECT_FALSE(apply(order, drawn));
    ASSERT_EQ(drawn.size(), 3u);
    for (auto a : drawn) EXPECT_NE(Ability_State::Out_Abiity_dat(a)->RARE, Ability_State::ABILITY_RARITY::UNIQUE);
    EXPECT_TRUE(apply(order, drawn));  // nothing left to pay with
    // A refused order leaves the earlier draws alone and adds none.
    EXPECT_EQ(drawn.size(), 3u);

    EXPECT_FALSE(apply(FusionPick{K::RURIRUZA_ZE, {drawn[0], A::None, A::None, A::None}}));
    restart();
    EXPECT_EQ(get_ITEM_NORMAL(I::ZBC_B) + get_ITEM_NORMAL(I::ZBC_R), 0);
    EXPECT_EQ(BATTLE_MONEY(), 0);
    ASSERT_GE(starter()->ability_knd.size(), 4u);
    EXPECT_EQ(starter()->ability_knd[0], drawn[0]);
    // The pick sets the other slots to None too, so abilities held before do not remain beside the
    // new one.
    EXPECT_EQ(starter()->ability_knd[1], A::None);
    EXPECT_EQ(starter()->ability_knd[3], A::None);
}

TEST_F(Upgrade, OddsSimulatorTalliesEveryDrawAndTheBlackItemNeverDrawsLegend) {
    // A fixed seed makes the draws repeat, so the tolerance below cannot fail by chance from one
    // run to the next.
    base::rng::seed(7);
    base::ordered_map<A, std::int32_t> counts;
    simulate_fusion(I::ZBC_B, 1000, counts);
    // The second call adds to the same tallies and does not start over, which is why the total is
    // 2,000.
    simulate_fusion(I::ZBC_B, 1000, counts);
    int total = 0, common = 0;
    for (const auto& [a, n] : counts) {
        total += n;
        const auto r = Ability_State::Out_Abiity_dat(a)->RARE;
        EXPECT_NE(r, Ability_State::ABILITY_RARITY::LEGEND);
        if (r == Ability_State::ABILITY_RARITY::COMMON) common += n;
    }
    EXPECT_EQ(total, 2000);
    // 1,400 of 2,000 is a share of 70 percent, with 6 points allowed either way.
    EXPECT_NEAR(common, 1400, 120);
}

TEST_F(Upgrade, StaffTicketsLevelUpToTheCapAndTheRestIsLost) {
    const auto first = W::RURIRUZA_ZE;
    Add_ITEM_NORMAL(I::CAFE_EXP_01, 10);
    // The place in the array names the ticket: index 1 spends CAFE_EXP_01 and index 3 CAFE_EXP_03.
    StaffLevel order{first, {0, 10, 0, 0}};
    const auto p = preview(order);
    EXPECT_EQ(p.LV, 4);
    EXPECT_EQ(p.leftover, 0);
    EXPECT_EQ(why(check(StaffLevel{first, {0, 11, 0, 0}})), "チケットが足りません");
    EXPECT_EQ(why(check(StaffLevel{first, {}})), "チケットを選んでください");
    EXPECT_FALSE(apply(order));
    EXPECT_EQ(why(apply(order)), "チケットが足りません");
    restart();
    EXPECT_EQ(WORKER_DAT(first)->LV, 4);
    EXPECT_EQ(get_ITEM_NORMAL(I::CAFE_EXP_01), 0);

    Add_ITEM_NORMAL(I::CAFE_EXP_03, 99);
    EXPECT_FALSE(apply(StaffLevel{first, {0, 0, 0, 99}}));
    EXPECT_EQ(WORKER_DAT(first)->LV, WORKER_DAT(first)->LV_cap);
    // 99 tickets are worth more than the levels up to the cap need, and the surplus is not kept as
    // points.
    EXPECT_EQ(WORKER_DAT(first)->exp, 0);
}

TEST_F(Upgrade, StaffCapRisesByItemsUpTo99WithoutSaving) {
    const auto first = W::RURIRUZA_ZE;
    Add_ITEM_NORMAL(I::WORKER_LVUP, 10);
    EXPECT_FALSE(apply(StaffCap{first, 2}));
    EXPECT_EQ(WORKER_DAT(first)->LV_cap, 11);
    EXPECT_EQ(get_ITEM_NORMAL(I::WORKER_LVUP), 8);
    WORKER_DAT(first)->LV_cap = 95;
    // 95 + 5 would pass 99, so the whole order is refused and not cut down to the 4 that fit.
    EXPECT_EQ(why(check(StaffCap{first, 5})), "LV上限です");
    EXPECT_FALSE(apply(StaffCap{first, 4}));
    EXPECT_EQ(WORKER_DAT(first)->LV_cap, 99);
    EXPECT_EQ(why(check(StaffCap{W::TSUBAKURA_QZ, 1})), "店員を選択してください");
    restart();  // nothing was written
    // The cap is back at 9 and the items are gone as well, since adding them was not written
    // either.
    EXPECT_EQ(WORKER_DAT(first)->LV_cap, 9);
    EXPECT_EQ(get_ITEM_NORMAL(I::WORKER_LVUP), 0);
}

TEST_F(Upgrade, LevelHoldShrinksItsIntervalAndAStaleOrderIsRefused) {
    LevelHold hold;
    hold.press();
    // 1 s, then 0.75 s, then 0.5625 s; hold time beyond the interval is dropped.
    std::vector<float> when;
    float t = 0.0f;
    // Steps of 0.0625 s add up exactly in binary, so the times can be compared without drift. The
    // frame limit ends the loop if the hold never fires.
    for (int frame = 0; frame < 200 && when.size() < 3; ++frame) {
        t += 0.0625f;
        if (hold.advance(0.0625f)) when.push_back(t);
    }
    ASSERT_EQ(when.size(), 3u);
    EXPECT_FLOAT_EQ(when[0], 1.0f);
    EXPECT_FLOAT_EQ(when[1], 1.75f);
    EXPECT_FLOAT_EQ(when[2], 2.3125f);
    for (int i = 0; i < 40; ++i) hold.advance(1.0f);
    // Shrinking by a quarter each time stops at 0.05 s and does not run on towards 0.
    EXPECT_FLOAT_EQ(hold.LVup_time, 0.05f);

    UNIT_EXP(1000);
    // The second value is the level the order was made at. The 1,000 points would pay for further
    // levels, so the second refusal comes from the level having moved on to 2.
    const LevelUp at_one{K::RURIRUZA_ZE, 1};
    EXPECT_FALSE(apply(at_one));
    EXPECT_TRUE(apply(at_one));
    EXPECT_EQ(starter()->LV(), 2);

    starter()->DISC_NUM(9999);
    BATTLE_MONEY(99999999);
    // The last value is the tier the order was made at; discs and money are plentiful, so only the
    // changed tier can refuse the repeat.
    const TierUp tier_zero{K::RURIRUZA_ZE, 100, 0, 0};
    EXPECT_FALSE(apply(tier_zero));
    EXPECT_TRUE(apply(tier_zero));  // a second tap of the same run
    EXPECT_EQ(starter()->TIER(), 1);
}
