/*
 * Checks the mission clear conditions, the stage key enum and the legacy save holder. A mission
 * record stores its judge as a callable, and the judge reads the battle through a view that is set
 * globally. A mission test therefore fills the mission catalogue first, sets a FakeBattle as the
 * view if it needs one, changes the fake's fields and calls the judge. The two tests without the
 * fixture use neither the mission list nor the view.
 */
#include "catalog/stages/stage_missions.h"

#include <gtest/gtest.h>

#include "base/enum.h"
#include "catalog/stages/stage_legacy_save.h"
#include "stage_fixture.h"

namespace {

using STAGE_DAT::MISSION_KND;
using STAGE_DAT::STAGE_KND;

// Plain public fields stand in for a running battle. The getters hand back the current values, so
// a test can change a field between two judge calls without setting the view again.
class FakeBattle : public STAGE_DAT::MissionBattleView {
public:
    std::int32_t turn = 0;
    std::vector<bool> survive;
    std::vector<bool> escape;
    std::int32_t Turn_now_num() const override { return turn; }
    std::vector<bool> friend_survive_flags() const override { return survive; }
    std::vector<bool> enemy_escape_flags() const override { return escape; }
};

// Each test fills the mission catalogue itself, with no battle handed in yet.
class StageMissions : public ::testing::Test {
protected:
    void SetUp() override {
        stage_test::empty_all();
        STAGE_DAT::set_mission_battle_view(nullptr);
    }
    // The view is global, so the last fake is taken out again; a later test could otherwise be
    // judged by its values.
    void TearDown() override { STAGE_DAT::set_mission_battle_view(nullptr); }
};

// Needs a kind that has both an entry and a callable: Num yields a null record and None holds no
// judge, so neither may be passed.
bool judge(MISSION_KND knd) {
    return STAGE_DAT::Out_Mission_dat(knd)->Calc_Clear_Judge();
}

TEST(StageKinds, KeysAreStoredValuesWalkedInValueOrder) {
    const auto& keys = base::enum_values<STAGE_KND>();
    ASSERT_EQ(keys.size(), 99u);
    // Position and value agree from 0 to 98, so there are no gaps and a key can index a table of
    // 99 slots.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(static_cast<std::int32_t>(keys[i]), static_cast<int>(i));
    EXPECT_EQ(base::enum_name(STAGE_KND::BN_QZ_YABUSAME_EX_05), "BN_QZ_YABUSAME_EX_05");
    EXPECT_EQ(static_cast<int>(STAGE_KND::BN_QZ_TSUBAKURA_01_01), 39);
    EXPECT_EQ(static_cast<int>(STAGE_KND::BN_QZ_TSUBAKURA_EX_05), 73);
    EXPECT_EQ(static_cast<int>(STAGE_KND::SPELL_TRICK), 96);
    EXPECT_EQ(static_cast<int>(STAGE_KND::EX_BATTLE_MELON), 98);
    EXPECT_EQ(static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM), keys.size());
}

TEST_F(StageMissions, CatalogueHoldsNamesAndJudges) {
    STAGE_DAT::SetUp_Mission_dat();
    const auto& list = STAGE_DAT::MISSION_LIST();
    EXPECT_EQ(list.size(), 14u);  // None to NO_ONE_ESCAPE; Num has no entry
    EXPECT_EQ(STAGE_DAT::Out_Mission_dat(MISSION_KND::Num), nullptr);
    EXPECT_EQ(list.at(MISSION_KND::None).Name, "NO_NAME");
    EXPECT_FALSE(list.at(MISSION_KND::None).Calc_Clear_Judge);
    EXPECT_EQ(list.at(MISSION_KND::TURN_10).Name, "１０ターン以内にクリア");
    EXPECT_EQ(list.at(MISSION_KND::NO_ONE_ESCAPE).Name, "誰も逃がさずにクリア");
    for (auto knd : base::enum_values<MISSION_KND>()) {
        if (knd == MISSION_KND::None || knd == MISSION_KND::Num) continue;
        EXPECT_TRUE(list.at(knd).Calc_Clear_Judge) << base::enum_name(knd);
    }
}

TEST_F(StageMissions, SecondFillIsRefusedAndChangesNothing) {
    STAGE_DAT::SetUp_Mission_dat();
    EXPECT_THROW(STAGE_DAT::SetUp_Mission_dat(), std::logic_error);
    EXPECT_EQ(STAGE_DAT::MISSION_LIST().size(), 14u);
}

TEST_F(StageMissions, TurnJudgesCountTurnsWithinTheLimit) {
    STAGE_DAT::SetUp_Mission_dat();
    auto battle = std::make_shared<FakeBattle>();
    STAGE_DAT::set_mission_battle_view(battle);
    const MISSION_KND turns[] = {MISSION_KND::TURN_01, MISSION_KND::TURN_02, MISSION_KND::TURN_03, MISSION_KND::TURN_04,
                                 MISSION_KND::TURN_05, MISSION_KND::TURN_06, MISSION_KND::TURN_07, MISSION_KND::TURN_08,
                                 MISSION_KND::TURN_10, MISSION_KND::TURN_12, MISSION_KND::TURN_15};
    const int limits[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 15};
    // 1, 5, 10 and 15 each hit a limit exactly, which still counts as achieved; 16 is beyond them
    // all. Turn 10 passes for limits 10, 12 and 15 and fails for the other eight.
    for (int turn : {1, 5, 10, 15, 16}) {
        battle->turn = turn;
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(judge(turns[i]), turn <= limits[i]) << "turn " << turn << " limit " << limits[i];
    }
}

TEST_F(StageMissions, SurvivalAndEscapeJudges) {
    STAGE_DAT::SetUp_Mission_dat();
    auto battle = std::make_shared<FakeBattle>();
    STAGE_DAT::set_mission_battle_view(battle);
    EXPECT_TRUE(judge(MISSION_KND::NON_DEATH));  // empty lists
    EXPECT_TRUE(judge(MISSION_KND::NO_ONE_ESCAPE));
    battle->survive = {true, true, true};  // a revived unit is alive again
    EXPECT_TRUE(judge(MISSION_KND::NON_DEATH));
    battle->survive = {true, false, true};
    EXPECT_FALSE(judge(MISSION_KND::NON_DEATH));
    battle->escape = {false, true, false};
    EXPECT_FALSE(judge(MISSION_KND::NO_ONE_ESCAPE));
    battle->escape = {false, false};
    EXPECT_TRUE(judge(MISSION_KND::NO_ONE_ESCAPE));
}

TEST_F(StageMissions, WithoutABattleNothingIsAchieved) {
    STAGE_DAT::SetUp_Mission_dat();
    // No battle means not achieved, unlike a battle with empty lists, which passes this judge and
    // the escape judge in the test above.
    EXPECT_FALSE(judge(MISSION_KND::NON_DEATH));
    EXPECT_FALSE(judge(MISSION_KND::TURN_15));
    EXPECT_FALSE(judge(MISSION_KND::NO_ONE_ESCAPE));
}

}  // namespace

namespace {

TEST(StageLegacySave, HolderStartsWithAnEmptySlotPerKeyAndNewRecordsAreClear) {
    const auto& slots = STAGE_DAT::stage_save_dat;
    ASSERT_EQ(slots.size(), 99u);
    // The holder is global, so this holds only while nothing in the process has put a save into it
    // before.
    for (const auto& slot : slots) EXPECT_EQ(slot, nullptr);
    const STAGE_DAT::STAGE_SAVE_DAT_T record(8);
    EXPECT_EQ(record.clear_flag.size(), 8u);
    EXPECT_EQ(record.mission_clear_flag.size(), 8u);
    for (std::size_t d = 0; d < 8; ++d) {
        EXPECT_FALSE(record.clear_flag[d]);
        for (bool flag : record.mission_clear_flag[d]) EXPECT_FALSE(flag);
    }
    EXPECT_FALSE(record.talk_skip_flag);
}

}  // namespace
