/*
 * Checks what settling a finished battle does to the save, and how reward lists merge. The battle
 * tests share one path: first_stage picks the stage, builds a team and starts the battle, run
 * plays it out, and battle_result::settle then applies the outcome. Balances are read between run
 * and settle, so the differences belong to the settlement alone. The merge test needs no battle
 * and works on a plain list.
 */
#include "battle/ui/result_rules.h"

#include <gtest/gtest.h>

#include "../core/battle_fixture.h"

namespace {

using battle_test::BattleTest;
using END = GameManager_BATTLE::BATTLE_END_KND;

class ResultRulesTest : public BattleTest {
protected:
    // The first story stage at EASY, chosen through the tree as story select does.
    GameManager_BATTLE& first_stage(bool strong) {
        for (const auto& [p, node] : STORY_DAT::Story_tree())
            if (node->stage_knd != STAGE_DAT::STAGE_KND::None &&
                p.find("QZ/YABUSAME/STAGE_01/CHAPTER_01") != std::string::npos) {
                // The current stage is asked of STORY_DAT below, so this comes before the team is
                // sized and the battle started. With no match the earlier path would stay.
                STORY_DAT::Story_now_path = p;
                break;
            }
        STORY_DAT::Sel_Diff_knd = GAME_DATA::DIFF_KND::EASY;
        const auto size = STAGE_DAT::Out_Stage_dat(STORY_DAT::Now_Stage_knd())->unit_num;
        strong ? strong_team(size) : weak_team(size);
        auto& b = start(STORY_DAT::Now_Stage_knd());
        // The same flag picks the team and who plays it: strong fights by auto battle, weak does
        // not.
        BATTLE_DATA::Auto_battle_button_flag = strong;
        return b;
    }
};

TEST_F(ResultRulesTest, AVictoryPaysKillsFirstClearAndStaminaAndASecondPaysNoFirstClear) {
    auto& b = first_stage(true);
    run();
    ASSERT_EQ(b.Battle_end_knd, END::VICTORY);
    const auto money = SAVE_DAT_scr::BATTLE_MONEY(), stamina = SAVE_DAT_scr::NOW_STAMINA();
    const auto gems = SAVE_DAT_scr::GEM();
    const auto paid = battle_result::settle(b);
    EXPECT_TRUE(paid.victory);
    EXPECT_GT(paid.money, 0);
    EXPECT_EQ(SAVE_DAT_scr::BATTLE_MONEY(), money + paid.money);
    const auto cost = b.stage().Stamina.at(GAME_DATA::DIFF_KND::EASY);
    EXPECT_EQ(SAVE_DAT_scr::NOW_STAMINA(), stamina - cost);
    EXPECT_TRUE(STORY_DAT::Now_STAGE_save()->clear_flag.at(0));
    EXPECT_FALSE(SAVE_DAT_scr::BATTLE_flag());
    const auto first_gems = SAVE_DAT_scr::GEM() - gems;
    EXPECT_GT(first_gems, 0) << "first clear and missions pay gems";

    // The same stage again: kill rewards again, no first-clear items, missions already held.
    auto& again = first_stage(true);
    run();
    ASSERT_EQ(again.Battle_end_knd, END::VICTORY);
    const auto gems2 = SAVE_DAT_scr::GEM();
    const auto second = battle_result::settle(again);
    // paid is a copy, so it can still be compared after another battle has been started and
    // settled.
    EXPECT_EQ(second.money, paid.money);
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gems2);
    for (bool c : second.missions_cleared) EXPECT_FALSE(c);
    // stamina dates from before the first settlement, so this also shows that starting and playing
    // the second battle took none.
    EXPECT_EQ(SAVE_DAT_scr::NOW_STAMINA(), stamina - 2 * cost);
}

TEST_F(ResultRulesTest, ADefeatPaysNothingAndTakesNoStamina) {
    // The headless view stands by every turn: the turn limit decides.
    auto& b = first_stage(false);
    run();
    ASSERT_EQ(b.Battle_end_knd, END::LOSING);
    const auto money = SAVE_DAT_scr::BATTLE_MONEY(), stamina = SAVE_DAT_scr::NOW_STAMINA();
    const auto paid = battle_result::settle(b);
    EXPECT_FALSE(paid.victory);
    EXPECT_NE(paid.title.find("STAGE FAILED..."), std::string::npos);
    EXPECT_EQ(SAVE_DAT_scr::BATTLE_MONEY(), money);
    EXPECT_EQ(SAVE_DAT_scr::NOW_STAMINA(), stamina);
    EXPECT_FALSE(STORY_DAT::Now_STAGE_save()->clear_flag.at(0));
}

TEST(ResultMerge, TheSameThingSumsAndOthersAppendInOrder) {
    std::vector<ITEM_DATA::ITEM_DAT_T> list;
    const ITEM_DATA::ITEM_DAT_T gem(ITEM_DATA::ITEM_KND::GEM_STONE, 50, 100),
        other(ITEM_DATA::ITEM_KND::VIP_PASS, 1, 100);
    // The amount added is the third argument: gems give 50 + 30 = 80 in the first entry, and the
    // pass counts 2 though built with 1.
    battle_result::merge(list, gem, 50);
    battle_result::merge(list, other, 2);
    battle_result::merge(list, gem, 30);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Num, 80);
    EXPECT_EQ(list[1].Num, 2);
}

}  // namespace
