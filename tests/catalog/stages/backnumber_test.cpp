// The back-number chapters: the rules shared by all 70 stages, the stated totals and the irregular cells.
#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace {

using namespace STAGE_DAT;
using CHAR_DATA_battle::POSITION_KND;
using CHAR_DATA_battle::UNIT_KND;
using GAME_DATA::DIFF_KND;
using ITEM_DATA::ITEM_KND;
using Ab = Ability_State::ABILITY_KND;
using Sp = Spell_State::SPELL_KND;
using stage_test::enemies;
using stage_test::stage;

// Every test starts from a freshly built catalogue: fill_all empties the stage and mission stores
// and then fills them. A reference to a record must not be kept beyond its test, since the next
// SetUp clears the stores.
class Backnumber : public ::testing::Test {
protected:
    void SetUp() override { stage_test::fill_all(); }
};

// Turns a running chapter number into a stage key. Numbers 4 to 38 are the first arc and 39 to 73
// the second, each with 7 groups of 5 chapters, so a stage and its counterpart in the other arc
// lie 35 apart.
STAGE_KND key(int k) {
    return static_cast<STAGE_KND>(k);
}

TEST_F(Backnumber, EntryTotalsPerArcAndDifficulty) {
    std::size_t total = 0;
    for (int arc = 0; arc < 2; ++arc) {
        for (auto d : PLAY_DIFFS) {
            std::size_t n = 0;
            for (int k = 4 + 35 * arc; k < 39 + 35 * arc; ++k) {
                const auto size = enemies(key(k), d).size();
                // Other tests read entry 0 directly and rely on the list not being empty.
                EXPECT_TRUE(size >= 1 && size <= 9) << k;
                n += size;
            }
            EXPECT_EQ(n, 143u);
            total += n;
        }
    }
    // 143 entries × 4 difficulties × 2 arcs.
    EXPECT_EQ(total, 1144u);
}

TEST_F(Backnumber, RulesSharedByEveryStage) {
    // Runs parallel to PLAY_DIFFS, with UNREAL at index 3. Its tier is 4, so the tier is not the
    // same as the index.
    const std::uint8_t tiers[4] = {0, 1, 2, 4};
    for (int k = 4; k <= 73; ++k) {
        const auto& s = stage(key(k));
        // Chapter within the group, 0 to 4; 4 is the boss chapter, as for stage 8: (8 - 4) % 5 =
        // 4.
        const int c = (k - 4) % 5;
        // The width is odd, so there is a middle column: height 3 gives the 7 of stage 4.
        EXPECT_EQ(s.stage_size_X, 2 * s.stage_size_Y + 1) << k;
        ASSERT_EQ(s.Need_Unit.size(), 1u);
        EXPECT_EQ(s.Need_Unit[0], k < 39 ? UNIT_KND::RURIRUZA_ZE : UNIT_KND::TSUBAKURA_QZ);
        EXPECT_EQ(s.Bom_Num, (k == 24 || k == 25) ? 0 : 5) << k;
        EXPECT_TRUE(s.Retry_flag && s.Skip_flag && s.limit_path.empty());
        // at() throws on a missing key, so these difficulties must be present with an empty list
        // and zero stamina, not simply absent.
        for (auto d : {DIFF_KND::EASY_EX, DIFF_KND::EXTRA, DIFF_KND::AB_EX}) {
            EXPECT_TRUE(s.e_dat.at(d).empty());
            EXPECT_EQ(s.Stamina.at(d), 0);
        }
        for (auto d : {DIFF_KND::EASY, DIFF_KND::NORMAL, DIFF_KND::HARD}) {
            const auto& m = s.Mission_dat.at(d);
            ASSERT_EQ(m.size(), 3u);
            EXPECT_EQ(m[0].Mission_knd, MISSION_KND::NON_DEATH);
            EXPECT_EQ(m[2].Mission_knd, MISSION_KND::TURN_10);
            EXPECT_EQ(m[1].Item_dat.Num, 30);
        }
        const auto& unreal_missions = s.Mission_dat.at(DIFF_KND::UNREAL);
        ASSERT_EQ(unreal_missions.size(), 3u);
        for (const auto& m : unreal_missions) EXPECT_EQ(m.Item_dat.Num, 100);
        for (std::size_t d = 0; d < 4; ++d) {
            const auto& list = enemies(key(k), PLAY_DIFFS[d]);
            // The four lists hold the same kinds in the same order.
            ASSERT_EQ(list.size(), enemies(key(k), DIFF_KND::EASY).size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& e = list[i];
                EXPECT_EQ(e.Enemy_knd, enemies(key(k), DIFF_KND::EASY)[i].Enemy_knd);
                EXPECT_EQ(e.Tier, tiers[d]);
                EXPECT_EQ(e.SP_MAX_MP, -1);
                EXPECT_EQ(e.SP_CRI, 0.0f);
                const bool unreal = d == 3;
                // UNREAL has four slots even where some hold Ab::None, so the size does not tell
                // how many abilities an enemy really has.
                EXPECT_EQ(e.SP_ability_knd.size(), unreal ? 4u : 0u);
                EXPECT_EQ(!e.SP_spell.empty(), unreal);
                EXPECT_EQ(e.SP_Resist_buff.size(), unreal && c == 4 ? 22u : 0u) << k;
                if (!unreal) {
                    EXPECT_EQ(e.role_knd, CHAR_DATA_battle::ROLE_KND::ATTACKER);
                }
            }
        }
        // A difficulty shares out 36 x stamina experience and 50 x stamina money, truncated per enemy.
        for (auto d : PLAY_DIFFS) {
            const auto& list = enemies(key(k), d);
            const auto n = static_cast<std::int32_t>(list.size());
            const std::int32_t stamina = s.Stamina.at(d);
            // Together the two bounds accept only the truncated quotient. Stage 24 on EASY has 9
            // enemies and stamina 10: 40 × 9 = 360 is not above 360, while 41 × 9 = 369 is, so 40
            // is the one value that fits.
            EXPECT_LE(list[0].Kill_EXP * n, 36 * stamina);
            EXPECT_GT((list[0].Kill_EXP + 1) * n, 36 * stamina);
            EXPECT_LE(list[0].Kill_MONEY * n, 50 * stamina);
        }
    }
}

TEST_F(Backnumber, NamesFollowArcGroupAndChapter) {
    EXPECT_EQ(stage(key(4)).name, "翠環霞巡譚：藪雨編：STAGE_01：CHAPTER_01");
    // 29 is 4 + 5 × 5, the first chapter of the sixth group, and 69 is 39 + 5 × 6, that of the
    // seventh; these groups are named FINAL and EX rather than numbered.
    EXPECT_EQ(stage(key(29)).name, "翠環霞巡譚：藪雨編：STAGE_FINAL：CHAPTER_01");
    EXPECT_EQ(stage(key(33)).name, "翠環霞巡譚：藪雨編：STAGE_FINAL：CHAPTER_05");
    EXPECT_EQ(stage(key(69)).name, "翠環霞巡譚：玄鳥編：STAGE_EX：CHAPTER_01");
    EXPECT_EQ(stage(key(73)).name, "翠環霞巡譚：玄鳥編：STAGE_EX：CHAPTER_05");
    EXPECT_EQ(stage(key(38)).back_ground_knd, BACKGROUND_KND::QZ_EX_01);
    EXPECT_EQ(stage(key(73)).back_ground_knd, BACKGROUND_KND::QZ_EX);
    EXPECT_EQ(stage(key(27)).unit_num, GAME_DATA::BATTLE_MAMBER::MAMBER_04);
    EXPECT_EQ(stage(key(63)).unit_num, GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    EXPECT_EQ(stage(key(55)).stage_size_X, 15);
    EXPECT_EQ(stage(key(59)).stage_info, "こっちは１体、むこうはうじゃうじゃ");
}

TEST_F(Backnumber, FirstStagesOfBothArcs) {
    const auto& s = stage(key(4));
    EXPECT_EQ(s.stage_size_X, 7);
    EXPECT_EQ(s.back_ground_knd, BACKGROUND_KND::QZ_01);
    EXPECT_EQ(s.Stamina.at(DIFF_KND::UNREAL), 8);
    const auto& easy = enemies(key(4), DIFF_KND::EASY).at(0);
    EXPECT_EQ(easy.Enemy_knd, UNIT_KND::YOUSEI_SLASH);
    EXPECT_EQ(easy.SP_MAX_HP, 30);
    // One enemy at stamina 3 gets 36 × 3 = 108 experience and 50 × 3 = 150 money; at stamina 8 on
    // UNREAL it is 288 and 400.
    EXPECT_EQ(easy.Kill_EXP, 108);
    EXPECT_EQ(easy.Kill_MONEY, 150);
    const auto& unreal = enemies(key(4), DIFF_KND::UNREAL).at(0);
    EXPECT_EQ(unreal.Kill_EXP, 288);
    EXPECT_EQ(unreal.Kill_MONEY, 400);
    EXPECT_EQ(unreal.position, POSITION_KND::FRONT);
    EXPECT_EQ(unreal.SP_ATK, 500);
    // -1 means no override: UNREAL leaves the HP to the master record, while EASY above sets its
    // own 30.
    EXPECT_EQ(unreal.SP_MAX_HP, -1);
    ASSERT_EQ(unreal.SP_spell.size(), 1u);
    // The slot exists but holds Nothing, at level 100, so code that walks the slots has to expect
    // a placeholder.
    EXPECT_EQ(unreal.SP_spell.at(GAME_define::SPELL_FRAME::FREE_SPELL_02).spell_knd, Sp::Nothing);
    EXPECT_EQ(unreal.SP_spell.at(GAME_define::SPELL_FRAME::FREE_SPELL_02).LV, 100);
    EXPECT_EQ(unreal.SP_ability_knd.at(0), Ab::INCREASE_20_THUNDER);
    EXPECT_EQ(unreal.SP_ability_knd.at(3), Ab::BEGIN_ATK_UP_LV03);

    const auto& second = enemies(key(39), DIFF_KND::EASY).at(0);
    EXPECT_EQ(second.SP_MAX_HP, -1);
    EXPECT_EQ(second.position, POSITION_KND::FRONT);
    EXPECT_EQ(enemies(key(39), DIFF_KND::UNREAL).at(0).LV, 150);
    EXPECT_EQ(enemies(key(39), DIFF_KND::UNREAL).at(0).SP_MAX_HP, 4000);
}

TEST_F(Backnumber, KillRewardsOfNineEntriesAndTheBombBan) {
    const auto& list = enemies(key(24), DIFF_KND::EASY);
    ASSERT_EQ(list.size(), 9u);
    for (const auto& e : list) {
        EXPECT_EQ(e.Kill_EXP, 40);
        // 500 shared by 9 is 55.6, cut to 55, so 495 of the 500 is paid out.
        EXPECT_EQ(e.Kill_MONEY, 55);
        EXPECT_EQ(e.position, POSITION_KND::RANDUM);
    }
    for (const auto& e : enemies(key(25), DIFF_KND::UNREAL)) {
        EXPECT_EQ(e.SP_ability_knd.at(2), Ab::None);
        EXPECT_EQ(e.SP_ability_knd.at(3), Ab::None);
    }
    for (const auto& e : enemies(key(60), DIFF_KND::UNREAL)) EXPECT_EQ(e.SP_ability_knd.at(3), Ab::None);
    // Stage 59 is the counterpart of 24, 35 further on, yet the second arc has no bomb ban there.
    EXPECT_EQ(stage(key(59)).Bom_Num, 5);
}

TEST_F(Backnumber, RepeatedGroupsKeepTheirOrder) {
    const UNIT_KND order[3] = {UNIT_KND::YOUSEI_SHIKI_SLASH, UNIT_KND::YOUSEI_SHIKI_SHOT, UNIT_KND::YOUSEI_SHIKI_MAGIC};
    const POSITION_KND bands[3] = {POSITION_KND::FRONT, POSITION_KND::MIDDLE, POSITION_KND::BACK};
    for (int k : {27, 62}) {
        const auto& list = enemies(key(k), DIFF_KND::UNREAL);
        ASSERT_EQ(list.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            // The kinds repeat as a cycle of three, each tied to its band: entry 7 gives 7 % 3 =
            // 1, the SHOT kind in MIDDLE.
            EXPECT_EQ(list[i].Enemy_knd, order[i % 3]);
            EXPECT_EQ(list[i].position, bands[i % 3]);
        }
        for (const auto& e : enemies(key(k), DIFF_KND::HARD)) EXPECT_EQ(e.position, POSITION_KND::RANDUM);
    }
    const auto& shots = enemies(key(10), DIFF_KND::UNREAL);
    ASSERT_EQ(shots.size(), 6u);
    // Six enemies fill the bands two by two here, unlike the cycle of three above.
    const POSITION_KND pairs[6] = {POSITION_KND::FRONT,  POSITION_KND::FRONT, POSITION_KND::MIDDLE,
                                   POSITION_KND::MIDDLE, POSITION_KND::BACK,  POSITION_KND::BACK};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(shots[i].position, pairs[i]);
        EXPECT_EQ(shots[i].role_knd, CHAR_DATA_battle::ROLE_KND::SHOOTER);
        EXPECT_EQ(shots[i].SP_MAX_HP, 4000);
        EXPECT_EQ(shots[i].SP_ATK, 360);
    }
    const auto& hp = enemies(key(20), DIFF_KND::UNREAL);
    EXPECT_EQ(hp[3].SP_MAX_HP, 5000);
    EXPECT_EQ(hp[5].SP_MAX_HP, 3000);
    EXPECT_EQ(hp[5].LV, 100);
    EXPECT_EQ(hp[4].role_knd, CHAR_DATA_battle::ROLE_KND::SHOOTER);
    EXPECT_EQ(hp[3].role_knd, CHAR_DATA_battle::ROLE_KND::BLOCKER);
}

TEST_F(Backnumber, IrregularCells) {
    // Two loadouts for one kind.
    for (int k : {9, 44}) {
        const auto& pair = enemies(key(k), DIFF_KND::UNREAL);
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(pair[0].SP_ability_knd.at(0), Ab::INCREASE_20_WIND);
        EXPECT_EQ(pair[1].SP_ability_knd.at(0), Ab::INCREASE_20_EARTH);
        EXPECT_EQ(pair[0].SP_spell.size(), 2u);
    }
    // Lower-difficulty attack overrides of the second arc's group-03 boss.
    EXPECT_EQ(enemies(key(53), DIFF_KND::EASY)[0].SP_S_ATK, -1);
    EXPECT_EQ(enemies(key(53), DIFF_KND::NORMAL)[0].SP_S_ATK, 400);
    EXPECT_EQ(enemies(key(53), DIFF_KND::HARD)[0].SP_S_ATK, 500);
    // NORMAL and HARD set the value, while EASY and UNREAL leave it at -1, so the override does
    // not simply grow with the difficulty.
    EXPECT_EQ(enemies(key(53), DIFF_KND::UNREAL)[0].SP_S_ATK, -1);
    EXPECT_EQ(enemies(key(53), DIFF_KND::UNREAL)[0].Enemy_knd, UNIT_KND::RURIRUZA_ZE);
    // The ninth NORMAL entry keeps its own HP.
    const auto& ghosts = enemies(key(70), DIFF_KND::NORMAL);
    ASSERT_EQ(ghosts.size(), 9u);
    EXPECT_EQ(ghosts[7].SP_MAX_HP, 1000);
    EXPECT_EQ(ghosts[8].Enemy_knd, UNIT_KND::YUUREI_Y);
    EXPECT_EQ(ghosts[8].SP_MAX_HP, -1);
    // Named spells on the ink bird of both EX chapter 04 stages.
    for (int k : {37, 72}) {
        const auto& bird = enemies(key(k), DIFF_KND::UNREAL)[0];
        EXPECT_EQ(bird.role_knd, CHAR_DATA_battle::ROLE_KND::HEALER);
        EXPECT_EQ(bird.SP_spell.at(GAME_define::SPELL_FRAME::FREE_SPELL_01).spell_knd, Sp::DEF_UP_02);
        EXPECT_EQ(bird.SP_spell.at(GAME_define::SPELL_FRAME::FREE_SPELL_02).spell_knd, Sp::S_DEF_UP_02);
        EXPECT_EQ(bird.SP_spell.at(GAME_define::SPELL_FRAME::FREE_SPELL_04).spell_knd, Sp::Nothing);
        EXPECT_EQ(enemies(key(k), DIFF_KND::UNREAL)[1].SP_spell.at(GAME_define::SPELL_FRAME::FREE_SPELL_01).spell_knd,
                  Sp::Nothing);
    }
    EXPECT_EQ(enemies(key(72), DIFF_KND::HARD)[2].position, POSITION_KND::MIDDLE);
    EXPECT_EQ(enemies(key(72), DIFF_KND::UNREAL)[2].position, POSITION_KND::BACK);
    // The only speed override.
    std::size_t speed = 0;
    for (int k = 4; k <= 73; ++k) {
        for (auto d : PLAY_DIFFS) {
            // Each enemy whose speed is not -1 adds 1. The total of 1 and the direct check of
            // stage 18 below together pin down the single override.
            for (const auto& e : enemies(key(k), d)) speed += e.SP_SPD != -1;
        }
    }
    EXPECT_EQ(speed, 1u);
    EXPECT_EQ(enemies(key(18), DIFF_KND::UNREAL)[0].SP_SPD, 300);
    EXPECT_EQ(enemies(key(28), DIFF_KND::HARD)[0].SP_MAX_HP, -1);
    EXPECT_EQ(enemies(key(28), DIFF_KND::UNREAL)[0].SP_MAX_HP, 3000);
}

TEST_F(Backnumber, BossesAndTheBridgeBetweenArcs) {
    // Indexed by arc, then by group. The two rows differ only in the third group, where
    // RURIRUZA_ZE takes the place of NISE_TSUBAKURA_QZ.
    const UNIT_KND bosses[2][7] = {
        {UNIT_KND::KUROHEBI_QZ, UNIT_KND::AOJI_QZ, UNIT_KND::NISE_TSUBAKURA_QZ, UNIT_KND::HOOAKA_QZ,
         UNIT_KND::KUROJI_QZ, UNIT_KND::CLAUSE_QZ, UNIT_KND::TSURUBAMI_QZ},
        {UNIT_KND::KUROHEBI_QZ, UNIT_KND::AOJI_QZ, UNIT_KND::RURIRUZA_ZE, UNIT_KND::HOOAKA_QZ, UNIT_KND::KUROJI_QZ,
         UNIT_KND::CLAUSE_QZ, UNIT_KND::TSURUBAMI_QZ}};
    for (int arc = 0; arc < 2; ++arc) {
        for (int g = 0; g < 7; ++g) {
            // The final + 4 picks the fifth chapter of a group: arc 0, group 0 gives 8; arc 1,
            // group 6 gives 4 + 35 + 30 + 4 = 73.
            const int k = 4 + 35 * arc + 5 * g + 4;
            for (auto d : PLAY_DIFFS) {
                // ASSERT ends the test on a mismatch, so entry 0 is not read from an empty list.
                ASSERT_EQ(enemies(key(k), d).size(), 1u);
                EXPECT_EQ(enemies(key(k), d)[0].Enemy_knd, bosses[arc][g]);
            }
        }
    }
    const auto& boss = enemies(key(8), DIFF_KND::UNREAL)[0];
    EXPECT_EQ(boss.SP_Resist_buff.size(), 22u);
    // The table has an entry even for None. The value lies below 2^24, so a float holds it exactly
    // and plain equality is enough.
    EXPECT_EQ(boss.SP_Resist_buff.at(Spell_State::BUFF_KND::None), 9999999.0f);
    EXPECT_EQ(boss.SP_Resist_buff.at(Spell_State::BUFF_KND::DEATH), 9999999.0f);
    const auto& last = enemies(key(38), DIFF_KND::UNREAL)[0];
    EXPECT_EQ(last.position, POSITION_KND::FRONT);
    EXPECT_EQ(last.SP_MAX_HP, 30000);
    EXPECT_EQ(last.SP_ATK, 500);
    EXPECT_EQ(last.SP_S_ATK, 500);
    EXPECT_EQ(last.SP_ability_knd.at(1), Ab::ACT_02);
    EXPECT_EQ(enemies(key(38), DIFF_KND::HARD)[0].position, POSITION_KND::MIDDLE);
    EXPECT_EQ(enemies(key(73), DIFF_KND::HARD)[0].SP_MAX_HP, 9000);

    const auto& clear = stage(key(38)).Clear_Item_list;
    ASSERT_EQ(clear.at(DIFF_KND::EASY).size(), 2u);
    EXPECT_EQ(clear.at(DIFF_KND::EASY)[0].Item_knd, ITEM_KND::GEM_STONE);
    // The unit given here is the one that stages 39 to 73 ask for in Need_Unit, so this reward
    // links the first arc to the second.
    EXPECT_EQ(clear.at(DIFF_KND::EASY)[1].Unit_knd, UNIT_KND::TSUBAKURA_QZ);
    EXPECT_FALSE(clear.at(DIFF_KND::EASY)[1].DISC_flag);
    EXPECT_EQ(clear.at(DIFF_KND::NORMAL).size(), 1u);
    EXPECT_EQ(stage(key(73)).Clear_Item_list.at(DIFF_KND::EASY).size(), 1u);
}

}  // namespace
