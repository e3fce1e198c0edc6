/*
 * Draws from small hand-written banners and checks what the simulator records and prints. The
 * results lie in four lists shared by the whole program, so each test clears them with
 * Ini_Simulation before counting. The first test calls Run_Simulation directly and compares
 * shares; the second goes through the simulator's button, Step and reset, then reads the result
 * texts.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "gacha_fixture.h"
#include "gacha_shop/gacha_simulator.h"

namespace {

using namespace Gacha_DATA;

// Sums the wins over all four result lists. A draw that wins nothing adds nothing, so this can be
// less than the number of draws.
std::int64_t recorded() {
    std::int64_t n = 0;
    for (auto* list : {&Gacha_main::sim_result_unit, &Gacha_main::sim_result_server, &Gacha_main::sim_result_item,
                       &Gacha_main::sim_result_dish})
        for (const auto& c : *list) n += c.num;
    return n;
}

}  // namespace

TEST_F(GachaTest, SimulatorPassesEmptyBandsOnIgnoresWeightsAndLosesTheMissingRate) {
    base::rng::seed(7);
    Gacha_main::Ini_Simulation();
    // Rates sum to 80; the 10 of MISS has no prizes and goes to COMMON; inside COMMON the weights 1 and 9 count
    // for nothing.
    const auto dat = banner(
        "S,10,10,60,0,0,0,0\n"
        "item,0_BigError,ZBC_B,1\n"
        "item,2_Common,ZBC_R,1\n"
        "item,2_Common,DISC_UP_S,9\n");
    // With 20000 draws the tolerances below are each more than four standard deviations wide; for
    // 0.35 one deviation is about 0.0034.
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i) Gacha_main::Run_Simulation(dat);
    const auto& items = Gacha_main::sim_result_item;
    const auto n = [&](ITEM_DATA::ITEM_KND k) { return items.at(static_cast<std::size_t>(k)).num; };
    EXPECT_NEAR(recorded() / double(N), 0.8, 0.015);
    // BIG_ERROR keeps its 10. COMMON gets 60 + 10 = 70, shared equally as 35 and 35, where the
    // weights would have given 7 and 63.
    EXPECT_NEAR(n(ITEM_DATA::ITEM_KND::ZBC_B) / double(N), 0.1, 0.01);
    EXPECT_NEAR(n(ITEM_DATA::ITEM_KND::ZBC_R) / double(N), 0.35, 0.015);
    EXPECT_NEAR(n(ITEM_DATA::ITEM_KND::DISC_UP_S) / double(N), 0.35, 0.015);
    EXPECT_EQ(items.at(static_cast<std::size_t>(ITEM_DATA::ITEM_KND::ZBC_R)).rare_knd, GACHA_RARE_KND::COMMON);
}

TEST_F(GachaTest, SimulatorRunsInHundredsWritesThirtyLinesATextAndStopsWithoutABanner) {
    Gacha_main::Ini_Simulation();
    Gacha_main::Gacha_Simulator sim;
    const auto one = banner("S,100,0,0,0,0,0,0\nitem,0_BigError,ZBC_B,1\n");
    EXPECT_EQ(sim.Click_Simuration_button(nullptr), "");  // an empty rail asks for nothing
    EXPECT_FALSE(sim.sim_flag);
    EXPECT_EQ(sim.sim_time, 0);
    EXPECT_EQ(sim.Click_Simuration_button(&one), "ガチャx10\n回数:100");
    EXPECT_EQ(sim.Click_Simuration_button(&one), "");  // ignored while running
    while (sim.sim_flag) sim.Step(&one);
    EXPECT_EQ(sim.sim_cnt, 100);
    // A second run adds to the first, 100 + 100 = 200; only a reset starts again from zero.
    sim.Click_Simuration_button(&one);
    while (sim.sim_flag) sim.Step(&one);
    EXPECT_EQ(sim.sim_cnt, 200);
    EXPECT_NE(sim.sim_Result_text[0].find("ガチャ回数(200)"), std::string::npos);
    EXPECT_NE(sim.sim_Result_text[0].find("大外れ[200]"), std::string::npos);

    // 31 kinds drawn: the 31st line and the totals go to the second text.
    std::string many = "S,100,0,0,0,0,0,0\n";
    int kinds = 0;
    for (auto k : base::enum_values<ITEM_DATA::ITEM_KND>()) {
        // Takes the first 31 kinds other than None, one more than a text holds.
        if (k == ITEM_DATA::ITEM_KND::None || kinds == 31) continue;
        many += "item,0_BigError," + std::string(base::enum_name(k)) + ",1\n";
        ++kinds;
    }
    sim.Click_Reset_SIM_button();
    EXPECT_EQ(recorded(), 0);
    const auto wide = banner(many);
    sim.Click_Simuration_button(&wide);
    // 3000 wins over 31 kinds is about 97 each, so a kind without a line is practically ruled out.
    // The limit of 20000 ends the loop even if nothing is recorded.
    for (int i = 0; i < 20000 && recorded() < 3000; ++i) Gacha_main::Run_Simulation(wide);
    sim.Calc_Simuration();
    EXPECT_EQ(std::count(sim.sim_Result_text[0].begin(), sim.sim_Result_text[0].end(), '\n'), 30);
    EXPECT_NE(sim.sim_Result_text[1].find("ガチャ回数("), std::string::npos);

    sim.Step(nullptr);  // an empty rail stops the run
    EXPECT_FALSE(sim.sim_flag);
}
