// Every stage at every difficulty it has, under auto battle in the real battle scene (effects, pop-ups, portraits,
// menus and the result window), with a weak and with a strong team: each battle reaches its result window with no
// exception and no error window, and the same seed plays the same battle.
#include <gtest/gtest.h>

#include "battle_scene_fixture.h"

using namespace battle_test;
using STAGE_DAT::STAGE_KND;

namespace {

class SceneSweepTest : public BattleSceneTest, public ::testing::WithParamInterface<STAGE_KND> {};

}  // namespace

TEST_P(SceneSweepTest, ReachesTheResultWindow) {
    const auto key = GetParam();
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    SAVE_DAT_scr::BATTLE_SPEED(20);
    each_team_and_difficulty(key, [&](GAME_DATA::DIFF_KND diff, bool) {
        SAVE_DAT_scr::NOW_STAMINA(999);
        auto* s = play(key, diff);
        // Everything the battle will ask the asset service for is in the baked pack.
        if (!catalogue.empty()) {
            for (const auto& a : Load_Asset::Battle_address_list())
                EXPECT_NE(catalogue.find("\"" + a + "\""), std::string::npos) << a;
        }
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->battle);
        EXPECT_TRUE(s->result_shown) << "still in " << base::enum_name(s->battle->Battle_Phase) << " turn "
                                     << s->battle->Turn_now_num;
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_FALSE(Error_Window::Error_flag);
        failures.clear();
    });
}

INSTANTIATE_TEST_SUITE_P(Stages, SceneSweepTest, ::testing::ValuesIn(every_stage()),
                         [](const auto& p) { return base::enum_name(p.param); });

// The same seed gives the same battle in the scene, effects and all.
TEST_F(SceneSweepTest, TheSameSeedPlaysTheSameBattle) {
    const auto key = every_stage().front();
    const auto size = STAGE_DAT::Out_Stage_dat(key)->unit_num;
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    auto outcome = [&] {
        strong_team(size);
        base::rng::seed(11);
        auto* s = play(key, GAME_DATA::DIFF_KND::EASY);
        std::vector<std::int32_t> out{s->battle->Turn_now_num, static_cast<std::int32_t>(s->battle->Battle_end_knd)};
        for (Unit* u : s->battle->roster().ALL_Batlle_Unit()) out.push_back(u->st.HP);
        return out;
    };
    const auto a = outcome();
    const auto b = outcome();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(failures.empty());
}

// A defeat that allows it offers the retry in place once: paying gems takes them and the battle goes on; the second
// defeat offers nothing.
TEST_F(SceneSweepTest, ADefeatOffersOneRetryInPlaceForGems) {
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    SAVE_DAT_scr::BATTLE_SPEED(20);
    for (const auto key : every_stage()) {
        const auto stage = STAGE_DAT::Out_Stage_dat(key);
        if (!stage->Retry_flag) continue;
        weak_team(stage->unit_num);
        SAVE_DAT_scr::NOW_STAMINA(999);
        SAVE_DAT_scr::GEM(150);
        auto* s = play(key, GAME_DATA::DIFF_KND::EASY);
        if (!s || !s->battle || !s->battle->retry_possible()) continue;
        ASSERT_TRUE(s->result);
        auto& r = *s->result;
        ASSERT_TRUE(r.Retry_Window && r.Retry_Window->active_self());
        ASSERT_TRUE(r.Retry_OK_frame->active_self());
        EXPECT_NE(r.Retry_GEM_text->text().find("墨石：150 → 50"), std::string::npos) << r.Retry_GEM_text->text();
        r.Click_Retry_JEM_button();
        EXPECT_TRUE(r.Retry_JEM_OK_frame->active_self());
        r.Click_Retry_JEM_OK_button();
        EXPECT_EQ(SAVE_DAT_scr::GEM(), 50);
        EXPECT_FALSE(s->result_shown);
        // The window closes on the next drawn frame and the battle goes on from the start cells; lost again, it
        // opens with no second offer.
        auto& world = engine::World::get();
        world.frame(1.0 / 60);
        EXPECT_FALSE(r.object().active_self());
        for (int f = 0; f < 20'000 && !s->result_shown; ++f) world.frame(1.0 / 3);
        ASSERT_TRUE(s->result_shown);
        EXPECT_TRUE(r.object().active_self());
        EXPECT_FALSE(r.Retry_Window->active_self());
        EXPECT_TRUE(failures.empty());
        return;
    }
    GTEST_SKIP() << "no stage lost early enough by a weak team";
}

TEST(PortraitDamageText, SumsHpAndMaximumChanges) {
    struct Case {
        std::int32_t hp, max;
        const char* text;
    };
    for (const Case c : {Case{-1300, 0, "<color=#ff0000>-1,300</color> "}, Case{200, 0, "<color=#00ff00>+200</color> "},
                         Case{0, -50, "<color=#ffff00>-50</color> "},
                         Case{-5, 20, "<color=#ff0000>-5</color> <color=#00ffff>+20</color>"}, Case{0, 0, ""}})
        EXPECT_EQ(battle_ui::damage_sum_text(c.hp, c.max), c.text) << c.hp << " " << c.max;
}

// A saved formation without a unit lays out an empty bar, and the side test ends the battle at once.
TEST_F(SceneSweepTest, AnEmptyFormationEndsInTheResultWindow) {
    const auto key = STAGE_DAT::get_STAGE_DAT().begin()->first;
    for (const auto& [k, s] : STAGE_DAT::get_STAGE_DAT())
        if (k != key && s->e_dat.contains(GAME_DATA::DIFF_KND::EASY) &&
            !s->e_dat.at(GAME_DATA::DIFF_KND::EASY).empty()) {
            team(s->unit_num, {}, 1, 0);
            SAVE_DAT_scr::BATTLE_MONEY(1'234'567);
            auto* st = play(k, GAME_DATA::DIFF_KND::EASY);
            ASSERT_NE(st, nullptr);
            EXPECT_TRUE(st->result_shown);
            ASSERT_TRUE(st->result);
            EXPECT_EQ(st->result->text_now_money->text(), "1,234,567") << "the money held, grouped by thousands";
            EXPECT_EQ(st->battle->Battle_end_knd, GameManager_BATTLE::BATTLE_END_KND::LOSING);
            EXPECT_TRUE(failures.empty()) << failures.front();
            EXPECT_FALSE(Error_Window::Error_flag);
            return;
        }
}
