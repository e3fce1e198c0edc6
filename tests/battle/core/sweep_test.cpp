// Every stage at every difficulty it has ends under auto battle, with a weak and with a strong team, and the teams
// fare as their strength says: the strong one (every fighting unit at level 90, tier 4) wins every stage on EASY,
// the weak one (one unit at level 1) loses every stage above EASY.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "battle_fixture.h"

using namespace battle_test;
using STAGE_DAT::STAGE_KND;

namespace {

class SweepTest : public BattleTest, public ::testing::WithParamInterface<STAGE_KND> {};

}  // namespace

TEST_P(SweepTest, EndsUnderAutoBattle) {
    const auto key = GetParam();
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    each_team_and_difficulty(key, [&](GAME_DATA::DIFF_KND diff, bool strong) {
        start(key, diff);
        const auto ticks = run();
        ASSERT_TRUE(battle->finished()) << "still in " << base::enum_name(battle->Battle_Phase) << " turn "
                                        << battle->Turn_now_num << " after " << ticks << " ticks";
        if (std::getenv("SWEEP_TRACE"))
            std::printf("%s %s %s: %s turn %d ticks %lld\n", base::enum_name(key).c_str(),
                        base::enum_name(diff).c_str(), strong ? "strong" : "weak",
                        base::enum_name(battle->Battle_end_knd).c_str(), battle->Turn_now_num,
                        static_cast<long long>(ticks));
        using END = GameManager_BATTLE::BATTLE_END_KND;
        if (strong && diff == GAME_DATA::DIFF_KND::EASY) {
            EXPECT_EQ(battle->Battle_end_knd, END::VICTORY) << "the strong team loses on EASY";
        }
        if (!strong && diff != GAME_DATA::DIFF_KND::EASY) {
            EXPECT_EQ(battle->Battle_end_knd, END::LOSING) << "the weak team wins above EASY";
        }
        EXPECT_LE(battle->Turn_now_num, BATTLE_DATA::TURN_LIMIT);
    });
}

INSTANTIATE_TEST_SUITE_P(Stages, SweepTest, ::testing::ValuesIn(every_stage()),
                         [](const auto& p) { return base::enum_name(p.param); });
