/*
 * Pins the stage records and the catalogue that holds them, from a single default record up to the
 * complete fill. The early tests build stages, enemies and mission rewards by hand. The later ones
 * run the fill and walk its result through get_STAGE_DAT and Out_Stage_dat. Enemy records read the
 * unit masters, so the unit catalogue has to be filled before enemies are made or the stage
 * catalogue is filled. The catalogue is shared state: tests that need a known starting point empty
 * or fill it through stage_test first.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/stages/stage_missions.h"
#include "stage_fixture.h"

namespace {

using namespace STAGE_DAT;
using CHAR_DATA_battle::UNIT_KND;
using GAME_DATA::DIFF_KND;
using ITEM_DATA::ITEM_KND;

// The difficulties that have an entry in a stage's maps. DIFF_KND::num is left out because at()
// would throw for it, as the defaults test confirms.
const DIFF_KND all_diffs[] = {DIFF_KND::EASY,    DIFF_KND::NORMAL, DIFF_KND::HARD, DIFF_KND::UNREAL,
                              DIFF_KND::EASY_EX, DIFF_KND::EXTRA,  DIFF_KND::AB_EX};

TEST(StageRecords, NewStageHoldsTheDefaultsOnEveryDifficulty) {
    STAGE_DAT_T stage;
    EXPECT_EQ(stage.name, "STAGE_NAME");
    EXPECT_EQ(stage.stage_info, "ステージ説明");
    EXPECT_EQ(stage.stage_size_X, 7);
    EXPECT_EQ(stage.stage_size_Y, 3);
    EXPECT_EQ(stage.unit_num, GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    EXPECT_EQ(stage.Bom_Num, 5);
    EXPECT_TRUE(stage.Retry_flag && stage.Skip_flag);
    EXPECT_FALSE(stage.ALL_AI_flag);
    EXPECT_TRUE(stage.limit_path.empty() && stage.Need_Unit.empty());
    EXPECT_EQ(stage.back_ground_knd, BACKGROUND_KND::QZ_01);
    EXPECT_EQ(stage.e_dat.size(), 7u);  // num has no entry
    for (auto d : all_diffs) {
        EXPECT_TRUE(stage.e_dat.at(d).empty());
        EXPECT_EQ(stage.Stamina.at(d), 0);
        // ASSERT rather than EXPECT, because the next lines index element 0 and must not run on an
        // empty list.
        ASSERT_EQ(stage.Clear_Item_list.at(d).size(), 1u);
        EXPECT_EQ(stage.Clear_Item_list.at(d)[0].Item_knd, ITEM_KND::GEM_STONE);
        EXPECT_EQ(stage.Clear_Item_list.at(d)[0].Num, 50);
        EXPECT_EQ(stage.Clear_Item_list.at(d)[0].Rate, 100.0f);
        ASSERT_EQ(stage.Drop_Item_list.at(d).size(), 1u);
        EXPECT_EQ(stage.Drop_Item_list.at(d)[0].Item_knd, ITEM_KND::BATTLE_EXP_1000);
        EXPECT_EQ(stage.Drop_Item_list.at(d)[0].Num, 1);
        EXPECT_EQ(stage.Drop_Item_list.at(d)[0].Rate, 1.0f);
        const auto& missions = stage.Mission_dat.at(d);
        ASSERT_EQ(missions.size(), 3u);
        EXPECT_EQ(missions[0].Mission_knd, MISSION_KND::NON_DEATH);
        EXPECT_EQ(missions[1].Mission_knd, MISSION_KND::TURN_05);
        EXPECT_EQ(missions[2].Mission_knd, MISSION_KND::TURN_10);
        for (const auto& m : missions) {
            EXPECT_EQ(m.Item_dat.Item_knd, ITEM_KND::GEM_STONE);
            EXPECT_EQ(m.Item_dat.Num, 30);
            EXPECT_EQ(m.Item_dat.Rate, 100.0f);
        }
    }
    EXPECT_THROW(stage.e_dat.at(DIFF_KND::num), std::out_of_range);
    // Lists are not shared between difficulties.
    stage.Drop_Item_list.at(DIFF_KND::HARD).emplace_back(ITEM_KND::ZBC_B, 1, 100.0f);
    // The new stage starts with one drop per difficulty. After the extra entry HARD holds 2, and
    // NORMAL must still hold 1, so a list shared between the two would show up here.
    EXPECT_EQ(stage.Drop_Item_list.at(DIFF_KND::NORMAL).size(), 1u);
    EXPECT_EQ(stage.Drop_Item_list.at(DIFF_KND::HARD).size(), 2u);
}

// The masters are filled first because the enemy's custom_name and rank are compared with those of
// its unit master. The level is optional: it is 1 when left out and 90 when passed as the second
// argument.
TEST(StageRecords, EnemyTakesRankAndNameFromItsMasterAndLeavesRatesAtZero) {
    stage_test::fill_unit_masters();
    const Enemy_dat_T enemy(UNIT_KND::KUROHEBI_QZ);
    const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(UNIT_KND::KUROHEBI_QZ);
    EXPECT_EQ(enemy.LV, 1);
    EXPECT_EQ(enemy.Enemy_knd, UNIT_KND::KUROHEBI_QZ);
    EXPECT_EQ(enemy.custom_name, master.root_name_jp);
    EXPECT_EQ(enemy.rank, master.rank);
    EXPECT_EQ(enemy.nature, CHAR_DATA_battle::NATURE_KND::NORMAL);
    EXPECT_EQ(enemy.role_knd, CHAR_DATA_battle::ROLE_KND::ATTACKER);
    EXPECT_EQ(enemy.position, CHAR_DATA_battle::POSITION_KND::FRONT);
    for (auto v : {enemy.SP_MAX_HP, enemy.SP_MAX_MP, enemy.SP_ATK, enemy.SP_DEF, enemy.SP_S_ATK, enemy.SP_S_DEF,
                   enemy.SP_SPD, enemy.SP_MOV}) {
        // These eight fields start at -1 while SP_LUK, SP_CRI and SP_AVD start at 0. The braced
        // list also compiles only while the eight share one type.
        EXPECT_EQ(v, -1);
    }
    EXPECT_EQ(enemy.SP_LUK, 0.0f);
    EXPECT_EQ(enemy.SP_CRI, 0.0f);
    EXPECT_EQ(enemy.SP_AVD, 0.0f);
    EXPECT_EQ(enemy.Tier, 0);
    EXPECT_EQ(enemy.Kill_EXP, 0);
    EXPECT_EQ(enemy.Kill_MONEY, 0);
    EXPECT_TRUE(enemy.SP_spell.empty() && enemy.SP_ability_knd.empty() && enemy.SP_Resist_element.empty() &&
                enemy.SP_Resist_buff.empty());
    EXPECT_EQ(Enemy_dat_T(UNIT_KND::YOUSEI_SLASH, 90).LV, 90);
}

// Covers the three cases of the overlay. FREE_SPELL_01 has an own spell, so both its kind and its
// level replace the master's. FREE_SPELL_03 is set to Nothing, which keeps the master's kind but
// takes level 100. FREE_SPELL_02 is not set at all and keeps the master's level. The result has as
// many frames as the master.
TEST(StageRecords, EnemySpellsOverlayTheUnitsOwnOnCopies) {
    stage_test::fill_unit_masters();
    using GAME_define::SPELL_FRAME;
    const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(UNIT_KND::INK_BIRD);
    Enemy_dat_T enemy(UNIT_KND::INK_BIRD, 150);
    set_own_spell(enemy, SPELL_FRAME::FREE_SPELL_01, Spell_State::SPELL_KND::DEF_UP_02, 100);
    set_own_spell(enemy, SPELL_FRAME::FREE_SPELL_03, Spell_State::SPELL_KND::Nothing, 100);
    const auto spells = enemy_spells(enemy);
    ASSERT_EQ(spells.size(), master.ini_spell_dat.size());
    EXPECT_EQ(spells.at(SPELL_FRAME::FREE_SPELL_01)->spell_knd, Spell_State::SPELL_KND::DEF_UP_02);
    EXPECT_EQ(spells.at(SPELL_FRAME::FREE_SPELL_01)->LV, 100);
    const auto own = master.ini_spell_dat.at(SPELL_FRAME::FREE_SPELL_03)->spell_knd;
    EXPECT_EQ(spells.at(SPELL_FRAME::FREE_SPELL_03)->spell_knd, own);
    EXPECT_EQ(spells.at(SPELL_FRAME::FREE_SPELL_03)->LV, 100);
    EXPECT_EQ(spells.at(SPELL_FRAME::FREE_SPELL_02)->LV, master.ini_spell_dat.at(SPELL_FRAME::FREE_SPELL_02)->LV);
    // Copies: writing to the result leaves the record and the master alone.
    spells.at(SPELL_FRAME::FREE_SPELL_02)->LV = 77;
    // The slots are reached through pointers, so copying the map alone would still share them with
    // the master. Writing 77 through the result and then reading the master and the enemy shows
    // that the slots themselves were copied.
    spells.at(SPELL_FRAME::FREE_SPELL_03)->LV = 77;
    EXPECT_NE(master.ini_spell_dat.at(SPELL_FRAME::FREE_SPELL_02)->LV, 77);
    EXPECT_EQ(enemy.SP_spell.at(SPELL_FRAME::FREE_SPELL_03).spell_knd, Spell_State::SPELL_KND::Nothing);
    EXPECT_EQ(enemy.SP_spell.at(SPELL_FRAME::FREE_SPELL_03).LV, 100);
}

// Builds a reward in its three forms: an item with a number, a spell with a slot, and a unit whose
// flag marks it as a disc. No form is passed a rate, so the 100 checked at the end comes from the
// constructors.
TEST(StageRecords, MissionRewardsOfEveryFormPayAtFullRate) {
    const MISSION_REWARD_DAT_T item(MISSION_KND::TURN_03, ITEM_KND::ZBC_R, 4);
    EXPECT_EQ(item.Item_dat.Item_knd, ITEM_KND::ZBC_R);
    EXPECT_EQ(item.Item_dat.Num, 4);
    const MISSION_REWARD_DAT_T chip(MISSION_KND::TURN_03, Spell_State::SPELL_KND::IG, 2, 3);
    EXPECT_EQ(chip.Item_dat.Spell_knd, Spell_State::SPELL_KND::IG);
    EXPECT_EQ(chip.Item_dat.Slot_num, 2);
    const MISSION_REWARD_DAT_T disc(MISSION_KND::TURN_03, UNIT_KND::REI_KUN, true, 7);
    EXPECT_EQ(disc.Item_dat.Unit_knd, UNIT_KND::REI_KUN);
    EXPECT_TRUE(disc.Item_dat.DISC_flag);
    for (const auto* m : {&item, &chip, &disc}) EXPECT_EQ(m->Item_dat.Rate, 100.0f);
}

// The expected values fit 36 EXP and 50 money per point of stamina, divided by the number of
// enemies and rounded down. With 20 stamina and 7 enemies that gives 720 / 7 = 102 and 1000 / 7 =
// 142. No stamina gives 0 to both enemies, and a difficulty without enemies must not cause a
// division by zero.
TEST(StageCatalogue, KillRewardsSplitTheStaminaShareEvenly) {
    stage_test::fill_unit_masters();
    stage_test::empty_all();
    STAGE_DAT_T& stage = add_stage(STAGE_KND::TEST_00);
    struct Case {
        DIFF_KND d;
        std::int32_t stamina;
        int enemies;
        std::int32_t exp;
        std::int32_t money;
    };
    const Case cases[] = {{DIFF_KND::EASY, 5, 3, 60, 83},
                          {DIFF_KND::NORMAL, 20, 7, 102, 142},
                          {DIFF_KND::HARD, 0, 2, 0, 0},
                          {DIFF_KND::UNREAL, 20, 0, 0, 0}};
    for (const auto& c : cases) {
        stage.Stamina.at(c.d) = c.stamina;
        for (int i = 0; i < c.enemies; ++i) stage.e_dat.at(c.d).emplace_back(UNIT_KND::YOUSEI_SLASH);
        // The 7 is a marker: the HARD case expects 0, so it passes only if the old value is
        // overwritten even when the share is nothing.
        for (auto& e : stage.e_dat.at(c.d)) e.Kill_EXP = e.Kill_MONEY = 7;  // replaced, not added to
    }
    Set_EXP_MONEY(STAGE_KND::TEST_00);
    for (const auto& c : cases) {
        for (const auto& e : stage.e_dat.at(c.d)) {
            EXPECT_EQ(e.Kill_EXP, c.exp);
            EXPECT_EQ(e.Kill_MONEY, c.money);
        }
    }
    EXPECT_TRUE(stage.e_dat.at(DIFF_KND::UNREAL).empty());
}

// TEST_01 is a key that even a complete fill leaves out, so this test needs neither a fill nor a
// cleared catalogue.
TEST(StageCatalogue, MissingKeyIsLoggedWithItsName) {
    std::vector<std::string> errors;
    // Keeps messages of level Error alone, so other log lines cannot disturb the count below. The
    // lambda refers to the local vector, so the sink must not stay installed after the vector is
    // gone.
    base::log::set_sink([&](base::log::Level level, std::string_view m) {
        if (level == base::log::Level::Error) errors.emplace_back(m);
    });
    EXPECT_EQ(Out_Stage_dat(STAGE_KND::TEST_01), nullptr);
    // 120 has no name in the enumeration. The lookup still returns null, and the message then
    // carries the number in place of a name.
    EXPECT_EQ(Out_Stage_dat(static_cast<STAGE_KND>(120)), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Error:stage_path=TEST_01");
    EXPECT_EQ(errors[1], "Error:stage_path=120");
    base::log::set_sink(nullptr);
}

// How long the fill takes is measured by the benchmarks, not here.
TEST(StageCatalogue, FillHoldsEveryPlayableKeyOnce) {
    stage_test::fill_unit_masters();
    stage_test::empty_all();
    Fill_Stage_Catalogue();
    const auto& map = get_STAGE_DAT();
    // The size catches a surplus key that the loop over the enumeration could not see, and the
    // loop catches a wrong key that leaves the size unchanged. A new stage changes this number
    // here and in the second-fill test.
    EXPECT_EQ(map.size(), 96u);
    for (auto key : base::enum_values<STAGE_KND>()) {
        const bool absent = key == STAGE_KND::None || key == STAGE_KND::TEST_01 || key == STAGE_KND::TEST_02;
        EXPECT_EQ(map.contains(key), !absent) << base::enum_name(key);
    }
    // The test stage keeps every default.
    const auto& test = stage_test::stage(STAGE_KND::TEST_00);
    EXPECT_EQ(test.name, "STAGE_NAME");
    EXPECT_EQ(test.Drop_Item_list.at(DIFF_KND::UNREAL).size(), 1u);
    EXPECT_TRUE(test.e_dat.at(DIFF_KND::EASY).empty());
}

TEST(StageCatalogue, SecondFillIsRefusedAndLeavesTheCatalogueAsItWas) {
    stage_test::fill_all();
    const auto before = Out_Stage_dat(STAGE_KND::BN_QZ_YABUSAME_01_01);
    EXPECT_THROW(Fill_Stage_Catalogue(), std::logic_error);
    EXPECT_EQ(get_STAGE_DAT().size(), 96u);
    EXPECT_EQ(MISSION_LIST().size(), 14u);
    // Compares pointers, so a record that was rebuilt with equal contents would still fail.
    EXPECT_EQ(Out_Stage_dat(STAGE_KND::BN_QZ_YABUSAME_01_01), before);
    // A single step of the fill refuses a filled catalogue as well, not just the function that
    // runs the whole fill.
    EXPECT_THROW(Set_STAGE_QZ(), std::logic_error);
    EXPECT_EQ(get_STAGE_DAT().size(), 96u);
}

TEST(StageCatalogue, FillBeforeTheUnitCatalogueWritesNothing) {
    const catalog_test::EmptyUnits no_units;
    // Clearing the stages first matters: otherwise the logic_error could come from the refusal of
    // a second fill. Both containers must be empty afterwards, so the check for units has to come
    // before the first write.
    stage_test::empty_all();
    EXPECT_THROW(Fill_Stage_Catalogue(), std::logic_error);
    EXPECT_TRUE(get_STAGE_DAT().empty());
    EXPECT_TRUE(MISSION_LIST().empty());
}

// Every kind a record names is a member of its enumeration, and every list stays within its limits.
TEST(StageCatalogue, EveryCrossReferenceResolves) {
    stage_test::fill_all();
    std::size_t enemies = 0;
    for (const auto& [key, stage] : get_STAGE_DAT()) {
        for (auto d : all_diffs) {
            EXPECT_LE(stage->Mission_dat.at(d).size(), 3u);
            for (const auto& m : stage->Mission_dat.at(d)) {
                EXPECT_NE(Out_Mission_dat(m.Mission_knd), nullptr);
                EXPECT_NE(m.Mission_knd, MISSION_KND::None);
            }
            for (const auto* list : {&stage->Clear_Item_list.at(d), &stage->Drop_Item_list.at(d)}) {
                for (const auto& item : *list) {
                    // Each comparison counts as 0 or 1, and + binds tighter than ==, so this holds
                    // when exactly one of the three kinds is set. A disc drop that names just a
                    // unit sums to 1, while an entry naming both an item and a spell sums to 2 and
                    // fails.
                    const bool one_kind = (item.Item_knd != ITEM_KND::None) +
                                              (item.Spell_knd != Spell_State::SPELL_KND::None) +
                                              (item.Unit_knd != UNIT_KND::None) ==
                                          1;
                    EXPECT_TRUE(one_kind) << base::enum_name(key);
                    EXPECT_TRUE(base::enum_contains<ITEM_KND>(static_cast<int>(item.Item_knd)));
                    EXPECT_GT(item.Rate, 0.0f);
                    EXPECT_LE(item.Rate, 100.0f);
                }
            }
            // Depends on the numeric values of DIFF_KND: those up to 3 may have enemies, and the
            // higher ones must have none.
            const bool playable = static_cast<int>(d) <= 3;
            if (!playable) {
                EXPECT_TRUE(stage->e_dat.at(d).empty());
            }
            for (const auto& e : stage->e_dat.at(d)) {
                ++enemies;
                EXPECT_NO_THROW(CHAR_DATA_battle::Out_Unit_base_dat(e.Enemy_knd));
                EXPECT_LE(e.Tier, 4);
                for (const auto& [slot, ability] : e.SP_ability_knd) {
                    EXPECT_TRUE(slot >= 0 && slot < 4);
                    EXPECT_TRUE(base::enum_contains<Ability_State::ABILITY_KND>(static_cast<int>(ability)));
                }
                for (const auto& [frame, spell] : e.SP_spell) {
                    EXPECT_TRUE(base::enum_contains<Spell_State::SPELL_KND>(static_cast<int>(spell.spell_knd)));
                    EXPECT_EQ(spell.LV, 100);
                }
            }
        }
    }
    // 1,144 back-number entries, 120 extra-battle, 15 spell-event stages and the daily and season teams.
    EXPECT_EQ(enemies, 1144u + 120u + (9 * 24 + 4 * (5 + 6 + 7 + 4 + 5 + 3)) + (18 + 18 + 12 + 12) + 4u);
}

TEST(StageCatalogue, AssetListNamesEveryBackground) {
    stage_test::fill_all();
    const auto addresses = stage_asset_addresses();
    // Repeats are merged, since 96 stages yield 9 addresses. An address uses the background's name
    // twice, as folder and as file.
    ASSERT_EQ(addresses.size(), 9u);  // every background is in use
    EXPECT_EQ(addresses.front(), "Img/Battle/3D_book/QZ_01/QZ_01.fbx");
    EXPECT_EQ(addresses.back(), "Img/Battle/3D_book/Grid_World/Grid_World.fbx");
    EXPECT_EQ(background_address(BACKGROUND_KND::QZ_EX_01), "Img/Battle/3D_book/QZ_EX_01/QZ_EX_01.fbx");
}

TEST(StageCatalogue, AprilBonusOnlyRaisesTheDropFactor) {
    stage_test::fill_all();
    Raise_DROP_up_rate(STAGE_KND::SEASON_04_APRIL_FOOL, 5.0f);
    EXPECT_EQ(stage_test::stage(STAGE_KND::SEASON_04_APRIL_FOOL).DROP_up_rate, 5.0f);
    // Lowering from 5 to 1 has no effect: the larger factor stays.
    Raise_DROP_up_rate(STAGE_KND::SEASON_04_APRIL_FOOL, 1.0f);
    EXPECT_EQ(stage_test::stage(STAGE_KND::SEASON_04_APRIL_FOOL).DROP_up_rate, 5.0f);
    // A paid disc drop then grants 100 discs.
    const auto& drop = stage_test::stage(STAGE_KND::SEASON_04_APRIL_FOOL).Drop_Item_list.at(DIFF_KND::UNREAL).at(1);
    // Entry 1 is the disc drop with Num 20, so the factor of 5 makes 5 * 20 = 100.
    EXPECT_EQ(base::f2i(5.0f * static_cast<float>(drop.Num)), 100);
}

}  // namespace
