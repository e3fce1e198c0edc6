// The daily, season, spell-event and extra-battle stages: totals, worked examples and the rules they share.
#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace {

using namespace STAGE_DAT;
using CHAR_DATA_battle::POSITION_KND;
using CHAR_DATA_battle::UNIT_KND;
using GAME_DATA::DIFF_KND;
using ITEM_DATA::ITEM_KND;
using stage_test::enemies;
using stage_test::stage;

// Fills the catalogues before each test body, so the lookups through stage and enemies find their
// records. Tests in this fixture read the records and do not change them.
class StageTables : public ::testing::Test {
protected:
    void SetUp() override { stage_test::fill_all(); }
};

// The difficulties outside PLAY_DIFFS. They have no enemies but still carry missions and clear
// rewards, so a stage builder that loops over the playable ones alone leaves them at their
// defaults.
const DIFF_KND high_diffs[] = {DIFF_KND::EASY_EX, DIFF_KND::EXTRA, DIFF_KND::AB_EX};

// Reduces a mission list to its kinds in their stored order, so one comparison covers length,
// order and content. The difficulty must have an entry, because at() throws otherwise.
std::vector<MISSION_KND> mission_kinds(const STAGE_DAT_T& s, DIFF_KND d) {
    std::vector<MISSION_KND> kinds;
    for (const auto& m : s.Mission_dat.at(d)) kinds.push_back(m.Mission_knd);
    return kinds;
}

// Arrays and PLAY_DIFFS run in parallel, so index d stands for the same difficulty in all three.
// Only the sum over a team is pinned, not how it is split between enemies. The money stage must
// pay no EXP and the EXP stage no money.
TEST_F(StageTables, DailyTeamsPayTheirStatedSums) {
    const std::int32_t money[4] = {10000, 15000, 20000, 30600};
    const std::int32_t exp[4] = {5000, 18000, 35000, 72000};
    for (std::size_t d = 0; d < 4; ++d) {
        std::int32_t m = 0, x = 0;
        for (const auto& e : enemies(STAGE_KND::DY_MONEY_01, PLAY_DIFFS[d])) {
            m += e.Kill_MONEY;
            EXPECT_EQ(e.Kill_EXP, 0);
        }
        for (const auto& e : enemies(STAGE_KND::DY_EXP_01, PLAY_DIFFS[d])) {
            x += e.Kill_EXP;
            EXPECT_EQ(e.Kill_MONEY, 0);
        }
        EXPECT_EQ(m, money[d]);
        EXPECT_EQ(x, exp[d]);
    }
    const auto& gold = enemies(STAGE_KND::DY_MONEY_01, DIFF_KND::UNREAL);
    ASSERT_EQ(gold.size(), 9u);
    for (const auto& e : gold) {
        EXPECT_EQ(e.Enemy_knd, UNIT_KND::YUUREI_GOLD);
        EXPECT_EQ(e.LV, 100);
        EXPECT_EQ(e.SP_MAX_HP, 5);
        EXPECT_EQ(e.SP_AVD, 50.0f);
        EXPECT_EQ(e.position, POSITION_KND::RANDUM);
        EXPECT_EQ(e.SP_ability_knd.at(0), Ability_State::ABILITY_KND::ONE_DAMAGE);
        EXPECT_EQ(e.SP_ability_knd.at(1), Ability_State::ABILITY_KND::ESCAPE_4_25);
    }
    // The EASY team is a single enemy with 3 hit points, against nine with 5 on UNREAL. The size
    // is asserted first because the next line indexes the list.
    ASSERT_EQ(enemies(STAGE_KND::DY_MONEY_01, DIFF_KND::EASY).size(), 1u);
    EXPECT_EQ(enemies(STAGE_KND::DY_MONEY_01, DIFF_KND::EASY)[0].SP_MAX_HP, 3);
}

TEST_F(StageTables, DailyStagesShareLimitsDropsAndMissions) {
    const STAGE_KND daily[] = {STAGE_KND::DY_MONEY_01, STAGE_KND::DY_EXP_01, STAGE_KND::ZBC_01, STAGE_KND::DISC_01};
    const char* paths[] = {"Root/DAILY/MONEY", "Root/DAILY/EXP", "Root/DAILY/ZBC", "Root/DAILY/DISC"};
    // The order of the two arrays carries meaning: entries 0 and 1 are the money and EXP stages,
    // which get no bombs and the ghost missions, while entries 2 and 3 keep the default of 5 bombs
    // and the default missions.
    for (int i = 0; i < 4; ++i) {
        const auto& s = stage(daily[i]);
        EXPECT_EQ(s.limit_path, paths[i]);
        EXPECT_EQ(s.Bom_Num, i < 2 ? 0 : 5);
        EXPECT_EQ(s.unit_num, GAME_DATA::BATTLE_MAMBER::MAMBER_06);
        for (auto d : PLAY_DIFFS) {
            EXPECT_EQ(s.Stamina.at(d), 0);
            const auto& drops = s.Drop_Item_list.at(d);
            // With fewer than two entries, front and back would be the same element or not exist.
            // The front is the drop that a new stage starts with and the back is the skip ticket,
            // so a stage's own drops have to be placed between them.
            ASSERT_GE(drops.size(), 2u);
            EXPECT_EQ(drops.front().Item_knd, ITEM_KND::BATTLE_EXP_1000);
            EXPECT_EQ(drops.front().Rate, 1.0f);
            EXPECT_EQ(drops.back().Item_knd, ITEM_KND::STAGE_SKIP_TICKET);
            EXPECT_EQ(drops.back().Rate, 100.0f);
        }
        // Differs from the default list in its third mission alone, where NO_ONE_ESCAPE takes the
        // place of TURN_10.
        const std::vector<MISSION_KND> ghost = {MISSION_KND::NON_DEATH, MISSION_KND::TURN_05,
                                                MISSION_KND::NO_ONE_ESCAPE};
        const std::vector<MISSION_KND> plain = {MISSION_KND::NON_DEATH, MISSION_KND::TURN_05, MISSION_KND::TURN_10};
        for (auto d : high_diffs) {
            EXPECT_TRUE(s.e_dat.at(d).empty());
            EXPECT_EQ(mission_kinds(s, d), i < 2 ? ghost : plain);
        }
    }
    EXPECT_EQ(stage(STAGE_KND::DISC_01).Drop_Item_list.at(DIFF_KND::EASY).size(), 7u);
    EXPECT_EQ(stage(STAGE_KND::ZBC_01).Drop_Item_list.at(DIFF_KND::UNREAL).size(), 7u);
    // Of the 7 entries, index 0 is the default drop and index 6 the skip ticket, so index 5 is the
    // last of the stage's own five.
    EXPECT_EQ(stage(STAGE_KND::ZBC_01).Drop_Item_list.at(DIFF_KND::UNREAL)[5].Item_knd, ITEM_KND::ZBC_R);
}

TEST_F(StageTables, TrioStagesFieldTheirKindsTwice) {
    // The order is part of the check: the three kinds run through once and then again, rather than
    // each kind standing next to its double.
    const std::vector<UNIT_KND> zbc = {UNIT_KND::YOUSEI_SLASH,       UNIT_KND::YOUSEI_SHIKI_SLASH,
                                       UNIT_KND::YOUSEI_BIG_SLASH,   UNIT_KND::YOUSEI_SLASH,
                                       UNIT_KND::YOUSEI_SHIKI_SLASH, UNIT_KND::YOUSEI_BIG_SLASH};
    std::vector<UNIT_KND> kinds;
    for (const auto& e : enemies(STAGE_KND::ZBC_01, DIFF_KND::UNREAL)) {
        kinds.push_back(e.Enemy_knd);
        EXPECT_EQ(e.Tier, 3);
        EXPECT_EQ(e.LV, 100);
    }
    EXPECT_EQ(kinds, zbc);
    const auto& hard = enemies(STAGE_KND::DISC_01, DIFF_KND::HARD);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[1].Enemy_knd, UNIT_KND::LARGE_INK_CORE);
    EXPECT_EQ(hard[1].Tier, 2);
}

// DISC_flag separates the unit itself from its discs: the EASY clear reward has it off and the
// drops have it on. EASY holds two clear rewards and HARD just one, and AB_EX still shows the
// default amount of 50.
TEST_F(StageTables, SeasonStageGivesTheUnitOnceAndItsDiscs) {
    const auto& s = stage(STAGE_KND::SEASON_04_APRIL_FOOL);
    EXPECT_FALSE(s.Retry_flag);
    EXPECT_EQ(s.Bom_Num, 0);
    const auto& easy_clear = s.Clear_Item_list.at(DIFF_KND::EASY);
    ASSERT_EQ(easy_clear.size(), 2u);
    EXPECT_EQ(easy_clear[0].Unit_knd, UNIT_KND::REI_KUN);
    EXPECT_FALSE(easy_clear[0].DISC_flag);
    EXPECT_EQ(easy_clear[1].Num, 100);
    EXPECT_EQ(s.Clear_Item_list.at(DIFF_KND::HARD).size(), 1u);
    EXPECT_EQ(s.Clear_Item_list.at(DIFF_KND::AB_EX)[0].Num, 50);
    const float rates[4] = {5.0f, 8.0f, 14.0f, 20.0f};
    for (std::size_t d = 0; d < 4; ++d) {
        const auto& drops = s.Drop_Item_list.at(PLAY_DIFFS[d]);
        ASSERT_EQ(drops.size(), 2u);
        EXPECT_TRUE(drops[1].DISC_flag);
        EXPECT_EQ(drops[1].Num, 20);
        EXPECT_EQ(drops[1].Rate, rates[d]);
    }
    // at(0) throws on an empty team, which ends the test cleanly instead of reading past the list.
    const auto& boss = enemies(STAGE_KND::SEASON_04_APRIL_FOOL, DIFF_KND::UNREAL).at(0);
    EXPECT_EQ(boss.SP_MAX_HP, 18000);
    EXPECT_EQ(boss.SP_Resist_buff.size(), 22u);
    EXPECT_EQ(boss.SP_spell.size(), 4u);
    EXPECT_TRUE(enemies(STAGE_KND::SEASON_04_APRIL_FOOL, DIFF_KND::HARD).at(0).SP_spell.empty());
    for (auto d : high_diffs) {
        // These difficulties have no enemies here, yet their missions are replaced too, and the
        // first one pays 100 where a default mission pays 30.
        EXPECT_EQ(mission_kinds(s, d),
                  (std::vector<MISSION_KND>{MISSION_KND::TURN_10, MISSION_KND::TURN_12, MISSION_KND::TURN_15}));
        EXPECT_EQ(s.Mission_dat.at(d)[0].Item_dat.Num, 100);
    }
}

// Applies the kill-reward rule to the finished stages. The numbers fit 36 EXP and 50 money per
// point of stamina, shared by the team and rounded down. For the HARD team of 4, a stamina of 15
// gives 540 / 4 = 135 and 750 / 4 = 187, the half being dropped.
TEST_F(StageTables, SpellEventKillRewardsMatchTheWorkedExamples) {
    struct Case {
        STAGE_KND key;
        DIFF_KND d;
        std::size_t n;
        std::int32_t exp, money;
    };
    const Case cases[] = {{STAGE_KND::SPELL_FIRE, DIFF_KND::EASY, 6, 30, 41},
                          {STAGE_KND::SPELL_NORMAL, DIFF_KND::UNREAL, 6, 120, 166},
                          {STAGE_KND::SPELL_SCIENCE, DIFF_KND::HARD, 5, 108, 150},
                          {STAGE_KND::SPELL_SHOT, DIFF_KND::EASY, 7, 25, 35},
                          {STAGE_KND::SPELL_SHOT, DIFF_KND::UNREAL, 7, 102, 142},
                          {STAGE_KND::SPELL_MAGIC, DIFF_KND::HARD, 4, 135, 187},
                          {STAGE_KND::SPELL_TRICK, DIFF_KND::UNREAL, 3, 240, 333}};
    for (const auto& c : cases) {
        const auto& list = enemies(c.key, c.d);
        ASSERT_EQ(list.size(), c.n) << base::enum_name(c.key);
        for (const auto& e : list) {
            EXPECT_EQ(e.Kill_EXP, c.exp) << base::enum_name(c.key);
            EXPECT_EQ(e.Kill_MONEY, c.money) << base::enum_name(c.key);
        }
    }
}

TEST_F(StageTables, SpellEventRostersAndDrops) {
    const auto& fire = enemies(STAGE_KND::SPELL_FIRE, DIFF_KND::EASY);
    ASSERT_EQ(fire.size(), 6u);
    EXPECT_EQ(fire[0].Enemy_knd, UNIT_KND::MAGIC_R_02);
    EXPECT_EQ(fire[0].position, POSITION_KND::BACK);
    EXPECT_EQ(fire[4].Enemy_knd, UNIT_KND::SLASH_R_02);
    EXPECT_EQ(fire[4].position, POSITION_KND::FRONT);
    const auto& chips = stage(STAGE_KND::SPELL_FIRE).Drop_Item_list.at(DIFF_KND::EASY);
    ASSERT_EQ(chips.size(), 5u);
    for (int f = 0; f < 4; ++f) {
        // Index 0 is the drop in front of the chips, hence f + 1. The four chips share one spell
        // and differ in their slot, 0 to 3, so 1 + 4 makes the 5 entries asserted above.
        EXPECT_EQ(chips[f + 1].Spell_knd, Spell_State::SPELL_KND::IG);
        EXPECT_EQ(chips[f + 1].Slot_num, f);
        EXPECT_EQ(chips[f + 1].Rate, 1.0f);
    }
    EXPECT_EQ(stage(STAGE_KND::SPELL_DARK).Drop_Item_list.at(DIFF_KND::UNREAL)[1].Spell_knd,
              Spell_State::SPELL_KND::POISON_GAS);
    EXPECT_EQ(stage(STAGE_KND::SPELL_STRIKE).Drop_Item_list.at(DIFF_KND::UNREAL).size(), 9u);
    const auto& easy = stage(STAGE_KND::SPELL_SLASH).Drop_Item_list.at(DIFF_KND::EASY);
    ASSERT_EQ(easy.size(), 7u);
    EXPECT_EQ(easy[3].Item_knd, ITEM_KND::SU_RANK_03_SLASH);
    EXPECT_EQ(easy[3].Rate, 50.0f);
    for (auto key : {STAGE_KND::SPELL_SPIRIT, STAGE_KND::SPELL_SAINT, STAGE_KND::SPELL_DARK, STAGE_KND::SPELL_NORMAL}) {
        for (const auto& e : enemies(key, DIFF_KND::HARD)) EXPECT_EQ(e.position, POSITION_KND::RANDUM);
    }
    // The level and tier pattern is not the same for the whole event: this UNREAL team is level 90
    // with tier 4, while the one below is level 100 with tier 0.
    for (const auto& e : enemies(STAGE_KND::SPELL_MAGIC, DIFF_KND::UNREAL)) {
        EXPECT_EQ(e.LV, 90);
        EXPECT_EQ(e.Tier, 4);
    }
    for (const auto& e : enemies(STAGE_KND::SPELL_WIND, DIFF_KND::UNREAL)) {
        EXPECT_EQ(e.LV, 100);
        EXPECT_EQ(e.Tier, 0);
    }
}

// The counts add up to 4 + 8 + 9 + 5 + 4 = 30 enemies per difficulty, which over four difficulties
// gives the total of 120.
TEST_F(StageTables, ExtraBattlesPayNoKillsAndRebuildTheirMissions) {
    const std::pair<STAGE_KND, std::size_t> counts[] = {{STAGE_KND::EX_BATTLE_MELON, 4},
                                                        {STAGE_KND::EX_BATTLE_XMAS, 8},
                                                        {STAGE_KND::EX_BATTLE_HAZEWALK, 9},
                                                        {STAGE_KND::EX_BATTLE_KUROHEBI, 5},
                                                        {STAGE_KND::EX_BATTLE_AOJI, 4}};
    std::size_t total = 0, loadouts = 0;
    for (const auto& [key, n] : counts) {
        const auto& s = stage(key);
        EXPECT_FALSE(s.Retry_flag || s.Skip_flag);
        EXPECT_EQ(s.Bom_Num, 0);
        for (auto d : PLAY_DIFFS) {
            EXPECT_EQ(s.Stamina.at(d), 0);
            ASSERT_EQ(s.e_dat.at(d).size(), n) << base::enum_name(key);
            total += n;
            for (const auto& e : s.e_dat.at(d)) {
                EXPECT_EQ(e.Kill_EXP + e.Kill_MONEY, 0);
                // A loadout is complete or absent: an enemy with abilities is on UNREAL and has
                // four of them together with four spells.
                if (!e.SP_ability_knd.empty()) {
                    EXPECT_EQ(d, DIFF_KND::UNREAL);
                    EXPECT_EQ(e.SP_ability_knd.size(), 4u);
                    EXPECT_EQ(e.SP_spell.size(), 4u);
                    ++loadouts;
                }
            }
        }
        for (auto d : base::enum_values<DIFF_KND>()) {
            // The enumeration's list of values includes num, which has no map entry, so at() would
            // throw without this skip.
            if (d == DIFF_KND::num) continue;
            EXPECT_EQ(s.Drop_Item_list.at(d).size(), 1u);
            EXPECT_EQ(s.Mission_dat.at(d).size(), 3u);
        }
        for (auto d : high_diffs) {
            ASSERT_EQ(s.Clear_Item_list.at(d).size(), 1u);
            EXPECT_EQ(s.Clear_Item_list.at(d)[0].Num, 50);
        }
    }
    EXPECT_EQ(total, 120u);
    // The UNREAL teams have 30 enemies, and the four of the melon team carry no loadout, so 26
    // means that the remaining ones do.
    EXPECT_EQ(loadouts, 26u);
    EXPECT_EQ(mission_kinds(stage(STAGE_KND::EX_BATTLE_HAZEWALK), DIFF_KND::AB_EX),
              (std::vector<MISSION_KND>{MISSION_KND::TURN_03, MISSION_KND::TURN_05, MISSION_KND::TURN_10}));
    // A default mission pays 30, so 50 shows that the list was built anew rather than kept.
    EXPECT_EQ(stage(STAGE_KND::EX_BATTLE_AOJI).Mission_dat.at(DIFF_KND::EASY)[0].Item_dat.Num, 50);
}

TEST_F(StageTables, ExtraBattleEdgeCases) {
    // The melon team is the same on every difficulty.
    const auto& easy = enemies(STAGE_KND::EX_BATTLE_MELON, DIFF_KND::EASY);
    const auto& unreal = enemies(STAGE_KND::EX_BATTLE_MELON, DIFF_KND::UNREAL);
    for (std::size_t i = 0; i < 4; ++i) {
        // Compares the two teams index by index, so a change in the order of one team fails even
        // when its members stay the same.
        EXPECT_EQ(easy[i].LV, unreal[i].LV);
        EXPECT_EQ(unreal[i].Tier, 1);
        EXPECT_EQ(easy[i].SP_MAX_HP, unreal[i].SP_MAX_HP);
        EXPECT_TRUE(unreal[i].SP_ability_knd.empty() && unreal[i].SP_spell.empty());
    }
    EXPECT_EQ(unreal[0].role_knd, CHAR_DATA_battle::ROLE_KND::BLOCKER);
    EXPECT_EQ(stage(STAGE_KND::EX_BATTLE_MELON).Clear_Item_list.at(DIFF_KND::HARD)[1].Num, 6);

    const auto& xmas_u = enemies(STAGE_KND::EX_BATTLE_XMAS, DIFF_KND::UNREAL);
    EXPECT_EQ(xmas_u[6].Enemy_knd, UNIT_KND::SCIENCE_C_02);
    // A new enemy starts with -1 here, so this one was left without a value of its own, whereas
    // entry 7 on HARD is given 400.
    EXPECT_EQ(xmas_u[6].SP_S_ATK, -1);
    EXPECT_EQ(enemies(STAGE_KND::EX_BATTLE_XMAS, DIFF_KND::HARD)[7].SP_S_ATK, 400);
    // The first enemy resists the 22 buff kinds with the same huge value, and the second has no
    // entries at all, so the resistance must not be applied to the whole team.
    EXPECT_EQ(xmas_u[0].SP_Resist_buff.size(), 22u);
    for (const auto& [buff, value] : xmas_u[0].SP_Resist_buff) EXPECT_EQ(value, 9999999.0f);
    EXPECT_TRUE(xmas_u[1].SP_Resist_buff.empty());
    // For this stage the resistance depends on the difficulty: the same first enemy has it on
    // UNREAL and not on HARD.
    EXPECT_EQ(enemies(STAGE_KND::EX_BATTLE_KUROHEBI, DIFF_KND::UNREAL)[0].SP_Resist_buff.size(), 22u);
    EXPECT_TRUE(enemies(STAGE_KND::EX_BATTLE_KUROHEBI, DIFF_KND::HARD)[0].SP_Resist_buff.empty());

    for (auto d : PLAY_DIFFS) {
        for (const auto& e : enemies(STAGE_KND::EX_BATTLE_HAZEWALK, d)) {
            EXPECT_EQ(e.Tier, 4);
            EXPECT_TRUE(e.SP_Resist_buff.empty());
        }
        const auto& aoji = enemies(STAGE_KND::EX_BATTLE_AOJI, d);
        // The ranks go by position in the team and stay the same on the playable difficulties, so
        // the order of the four entries must be kept.
        EXPECT_EQ(aoji[0].rank, GAME_define::RANK_KND::S);
        EXPECT_EQ(aoji[1].rank, GAME_define::RANK_KND::A);
        EXPECT_EQ(aoji[2].rank, GAME_define::RANK_KND::D);
        EXPECT_EQ(aoji[3].rank, GAME_define::RANK_KND::D);
    }
    // The third enemy moves from FRONT on NORMAL to MIDDLE on HARD, so one shared position for all
    // difficulties would be wrong.
    EXPECT_EQ(enemies(STAGE_KND::EX_BATTLE_AOJI, DIFF_KND::NORMAL)[2].position, POSITION_KND::FRONT);
    EXPECT_EQ(enemies(STAGE_KND::EX_BATTLE_AOJI, DIFF_KND::HARD)[2].position, POSITION_KND::MIDDLE);
    EXPECT_EQ(enemies(STAGE_KND::EX_BATTLE_HAZEWALK, DIFF_KND::HARD)[0].LV, 110);
    // Index 8 is the last of the nine enemies.
    EXPECT_EQ(enemies(STAGE_KND::EX_BATTLE_HAZEWALK, DIFF_KND::UNREAL)[8].SP_ATK, 400);
}

}  // namespace
