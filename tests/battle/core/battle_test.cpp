// The battle as a whole: a first stage read off its numbers, the phase timings, determinism, the turn limit, the
// retry and the mends of the phase machine, the death loop, shields and lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "battle/core/battle_sounds.h"
#include "battle_fixture.h"

using namespace battle_test;
using PH = GameManager_BATTLE::BATTLE_PHASE;
using END = GameManager_BATTLE::BATTLE_END_KND;
using FRAME = GAME_define::SPELL_FRAME;
using CHAR_DATA_battle::UNIT_KND;
using STAGE_DAT::STAGE_KND;

namespace {

constexpr auto FIRST = STAGE_KND::BN_QZ_YABUSAME_01_01;

struct CountingView : BattleView {
    int results = 0;
    bool throw_on_result = false;
    std::vector<std::int32_t> sounds;
    std::function<void(GameManager_BATTLE&, Unit&)> choice;
    void open_result(GameManager_BATTLE&) override {
        ++results;
        if (throw_on_result) throw std::runtime_error("write failed");
    }
    void play_sound(std::int32_t se, float, float) override { sounds.push_back(se); }
    void player_choice(GameManager_BATTLE& b, Unit& u) override {
        if (choice)
            choice(b, u);
        else
            BattleView::player_choice(b, u);
    }
};

// The first stage with a weak team, stepped to the friend's main step under a view that leaves the choice open:
// the battle, its friend and its enemy.
struct Duel {
    GameManager_BATTLE& b;
    Unit& f;
    Unit& e;
};

class DuelTest : public BattleTest {
protected:
    Duel duel_at_main_step() {
        weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
        view.choice = [](GameManager_BATTLE&, Unit&) {};
        auto& b = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
        EXPECT_TRUE(run_until(GameManager_BATTLE::BATTLE_PHASE::UNIT_MAIN));
        return {b, *b.friends()[0], *b.enemies()[0]};
    }
    CountingView view;
};

}  // namespace

TEST_F(BattleTest, FirstStageReadsAsANewGameSeesIt) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    auto& b = start(FIRST);
    ASSERT_EQ(b.friends().size(), 1u);
    ASSERT_EQ(b.enemies().size(), 1u);
    EXPECT_EQ(b.W(), 7);
    EXPECT_EQ(b.H(), 3);
    Unit& f = *b.friends()[0];
    Unit& e = *b.enemies()[0];
    EXPECT_EQ(f.Grid_XY.x, 1);
    EXPECT_EQ(e.Grid_XY.x, 4);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    EXPECT_EQ(b.Turn_now_num, 1);
    EXPECT_EQ(b.Now_Battle_unit(), &f) << "the friend acts first";
    EXPECT_EQ(f.st.HP, 246);
    EXPECT_EQ(f.st.MP, 125);
    EXPECT_EQ(f.st.MOV, 2);
    EXPECT_EQ(e.st.HP, 30);
    EXPECT_EQ(f.st.ATK, 46);
    EXPECT_EQ(e.st.DEF, 37);
    // Its blows follow from those two stats: the strike hurts at rate -1 and 正拳突き at -1.8, both at level 0, and
    // neither has an ability or a resistance in play. Worked by hand: 46 x 0.9 = 41.4 less 37 x 0.4 = 14.8 leaves
    // 26.6, so the strike takes 26 and 正拳突き 1.8 x 26.6 = 47.88, 47; on a critical hit 41.4 x 1.3 = 53.82 less
    // 14.8 x 0.75 = 11.1 leaves 42.72, so 42 and 1.8 x 42.72 = 76.896, 76. Each is cut toward zero, and none lies
    // near enough a whole number for the single-precision steps to cross it.
    f.CRITICAL_flag = false;
    EXPECT_EQ(b.Calc_Damage(f, e, FRAME::N_ATTACK, 0, false).damage_val, -26);
    f.CRITICAL_flag = true;
    EXPECT_EQ(b.Calc_Damage(f, e, FRAME::N_ATTACK, 0, false).damage_val, -42);
    // The friend's own move cells: its cell and every free cell within two steps short of the enemy's column.
    std::int32_t cyan = 0;
    for (std::int32_t x = 0; x < b.W(); ++x)
        for (std::int32_t y = 0; y < b.H(); ++y)
            if (b.grid().Get_Grid_dat(x, y)->Cheack_Event_List(Stage_Grid_Base::GRID_EVENT_KND::MOVE_RANGE)) ++cyan;
    EXPECT_GT(cyan, 1);
    // 正拳突き in a free slot: its cost and its blow.
    int found = 0;
    for (const auto& [frame, slot] : f.Spell_dat()) {
        if (slot->spell_knd != Spell_State::SPELL_KND::SEIKEN_ZUKI) continue;
        ++found;
        EXPECT_EQ(f.NEED_MP(frame), 81);
        f.CRITICAL_flag = false;
        EXPECT_EQ(b.Calc_Damage(f, e, frame, 0, false).damage_val, -47);
        f.CRITICAL_flag = true;
        EXPECT_EQ(b.Calc_Damage(f, e, frame, 0, false).damage_val, -76);
    }
    EXPECT_EQ(found, 1);
    e.CRITICAL_flag = false;
    const auto hit = b.Calc_Damage(e, f, FRAME::N_ATTACK, 0, false).damage_val;
    EXPECT_GE(hit, -1) << "the enemy's blows take 0 or 1";
}

TEST_F(BattleTest, PhasesKeepTheirTickCounts) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    auto& b = start(FIRST);
    EXPECT_EQ(b.Battle_Phase, PH::TITLE);
    b.step();
    EXPECT_EQ(b.Battle_Phase, PH::TALK);
    b.step();
    ASSERT_EQ(b.Battle_Phase, PH::START);
    std::int32_t start_ticks = 0;
    while (b.Battle_Phase == PH::START) b.step(), ++start_ticks;
    EXPECT_EQ(start_ticks, 61);
    ASSERT_EQ(b.Battle_Phase, PH::TURN_BEGIN);
    EXPECT_EQ(b.PHASE_CNT.COUNT, 0);
    std::int32_t begin_ticks = 0;
    while (b.Battle_Phase == PH::TURN_BEGIN) b.step(), ++begin_ticks;
    EXPECT_EQ(begin_ticks, 61);
    EXPECT_EQ(b.Battle_Phase, PH::UNIT_STANBY);
    EXPECT_EQ(b.Turn_now_num, 1);
}

TEST_F(BattleTest, APhaseEnteredOutsideAStepStartsFromZeroOnce) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    auto& b = start(FIRST);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    const auto turn = b.Turn_now_num;
    // As the death loop or the retry does: a change made between steps.
    b.Next_Turn();
    EXPECT_EQ(b.PHASE_CNT.COUNT, 0);
    b.step();
    EXPECT_EQ(b.Turn_now_num, turn + 1) << "tick 0 ran once";
    EXPECT_EQ(b.PHASE_CNT.COUNT, 1);
    b.step();
    EXPECT_EQ(b.Turn_now_num, turn + 1);
}

TEST_F(BattleTest, SameSeedSameBattle) {
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    auto trace = [&] {
        base::rng::seed(99);
        strong_team(GAME_DATA::BATTLE_MAMBER::MAMBER_06);
        auto& b = start(STAGE_KND::SPELL_FIRE, GAME_DATA::DIFF_KND::HARD);
        std::vector<std::uint64_t> t;
        while (!b.finished() && t.size() < 400'000) {
            b.step();
            std::uint64_t h =
                static_cast<std::uint64_t>(b.Battle_Phase) * 31 + static_cast<std::uint64_t>(b.battle_unit_now_num);
            for (Unit* u : b.roster().ALL_Batlle_Unit())
                h = h * 1'000'003 + static_cast<std::uint64_t>(u->st.HP * 7 + u->Grid_XY.x * 3 + u->Grid_XY.y);
            t.push_back(h);
        }
        return t;
    };
    const auto first = trace();
    const auto second = trace();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST_F(BattleTest, StandingByEveryTurnEndsAtTheTurnLimitWithoutRetry) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    CountingView view;
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
    while (b.Turn_now_num < 3) b.step();
    EXPECT_EQ(BATTLE_DATA::FLASH_BOM_GAUGE() / BATTLE_DATA::FLASH_SEGMENT, 1) << "the gauge reads x01 in turn 3";
    run();
    ASSERT_TRUE(b.finished());
    EXPECT_EQ(b.Battle_end_knd, END::LOSING);
    EXPECT_EQ(b.Turn_now_num, BATTLE_DATA::TURN_LIMIT);
    EXPECT_EQ(view.results, 1);
    EXPECT_FALSE(b.retry_possible());
    EXPECT_NE(std::count(view.sounds.begin(), view.sounds.end(), battle_se::BATTLE_SLASH_01), 0);
    const auto fixed = battle_se::fixed_battle_sounds();
    EXPECT_NE(std::find(fixed.begin(), fixed.end(), battle_se::BATTLE_SLASH_01), fixed.end());
}

TEST_F(BattleTest, TheResultIsSetUpOnceEvenWhenItFails) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    CountingView view;
    view.throw_on_result = true;
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::HARD, &view);
    run();
    ASSERT_TRUE(b.finished());
    for (int i = 0; i < 200; ++i) b.step();
    EXPECT_EQ(view.results, 1);
}

TEST_F(BattleTest, TheInPlaceRetryRevivesFriendsOnTheirStartCellsAndGoesOn) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    CountingView view;
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::HARD, &view);
    run();
    ASSERT_EQ(b.Battle_end_knd, END::LOSING);
    ASSERT_TRUE(b.retry_possible());
    const auto turn = b.Turn_now_num;
    Unit& f = *b.friends()[0];
    b.request_retry();
    b.frame(GameManager_BATTLE::TICK_SECONDS);
    // The next turn begins from its first tick: the phase counter stands at 0 with no reset left pending.
    EXPECT_EQ(b.Battle_Phase, PH::TURN_BEGIN);
    EXPECT_EQ(b.PHASE_CNT.COUNT, 0);
    EXPECT_FALSE(b.PHASE_CNT.Reset_flag);
    EXPECT_EQ(b.battle_end_cnt, 0);
    EXPECT_FALSE(b.Result_flag);
    // The death that lost the battle plays to its end first; the phase machine waits with it.
    while (b.Death_loop_flag) b.step();
    EXPECT_EQ(b.PHASE_CNT.COUNT, 0);
    EXPECT_EQ(b.Turn_now_num, turn);
    b.step();
    EXPECT_EQ(b.Turn_now_num, turn + 1) << "tick 0 of the new turn ran once";
    EXPECT_EQ(b.PHASE_CNT.COUNT, 1);
    EXPECT_EQ(b.Battle_end_knd, END::BATTLE);
    EXPECT_TRUE(f.survive_flag());
    EXPECT_EQ(f.st.HP, f.st.MAX_HP);
    EXPECT_EQ(f.Grid_XY, f.start_Grid_XY);
    EXPECT_TRUE(BATTLE_DATA::Retry_flag);
    EXPECT_FALSE(b.retry_possible());
    run();
    EXPECT_TRUE(b.finished());
    EXPECT_GT(b.Turn_now_num, turn);
    EXPECT_EQ(view.results, 2) << "one result per outcome";
}

TEST_F(BattleTest, AFallenShieldBearerGuardsNobody) {
    team(GAME_DATA::BATTLE_MAMBER::MAMBER_01, {UNIT_KND::RURIRUZA_ZE}, 90, 4);
    auto& b = start(STAGE_KND::BN_QZ_YABUSAME_01_02);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    ASSERT_GE(b.enemies().size(), 2u);
    Unit& a = *b.friends()[0];
    Unit& target = *b.enemies()[0];
    Unit& bearer = *b.enemies()[1];
    Spell_State::SPELL_SP_BUFF_DAT_T shield;
    shield.State_knd = Spell_State::SP_BUFF_KND::SHIELD;
    shield.override_range_knd = Spell_State::DAMAGE_RANGE_KND::CIRCLE_9;
    shield.Turn = 5;
    bearer.Set_SP_Buff(shield);
    bearer.SURVIVE_flag(false);
    GAME_define::NON_LUCK_FLAG = true;
    a.Attack_Grid_XY = target.Move_Grid_XY - Cell{1, 0};
    const auto before = target.st.HP;
    b.Enter_Hit_Spell(FRAME::N_ATTACK, 0, a);
    EXPECT_LT(target.st.HP, before);
    EXPECT_EQ(bearer.st.HP, bearer.st.MAX_HP);
    // Alive, the same bearer takes the hit in the target's place.
    bearer.SURVIVE_flag(true);
    const auto kept = target.st.HP;
    b.Enter_Hit_Spell(FRAME::N_ATTACK, 0, a);
    EXPECT_EQ(target.st.HP, kept);
    EXPECT_LT(bearer.st.HP, bearer.st.MAX_HP);
}

TEST_F(BattleTest, LookupsPreferUnitsThatCanBeTargeted) {
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    auto& b = start(STAGE_KND::BN_QZ_YABUSAME_01_02);
    ASSERT_GE(b.enemies().size(), 2u);
    Unit& dead = *b.enemies()[0];
    Unit& alive = *b.enemies()[1];
    dead.SURVIVE_flag(false);
    dead.Grid_XY = alive.Grid_XY;
    EXPECT_EQ(b.Get_On_Unit(alive.Grid_XY), &alive);
    alive.Escape_flag = true;
    EXPECT_EQ(b.Get_On_Unit(alive.Grid_XY), &dead) << "a fallen unit only when nobody else is there";
    b.ai().A_Unit = b.friends()[0];
    EXPECT_EQ(b.ai().Search_Unit_Most_Front(b.enemies(), b.friends()[0], true),
              b.enemies().size() > 2 ? b.enemies()[2] : nullptr)
        << "escaped units are left out";
}

TEST_F(BattleTest, DeathLoopPlaysEachFallenUnitOnceAndClosesAfterTheLast) {
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    auto& b = start(STAGE_KND::BN_QZ_YABUSAME_01_02);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    Unit& e0 = *b.enemies()[0];
    e0.st.HP = 0;
    b.Enter_Death_Loop();
    b.Enter_Death_Loop();
    ASSERT_EQ(b.death_unit_list.size(), 1u);
    const auto gauge = BATTLE_DATA::FLASH_BOM_GAUGE();
    std::int32_t ticks = 0;
    while (b.Calc_Death_Loop()) {
        ++ticks;
        if (ticks == 15) {
            EXPECT_TRUE(e0.survive_flag());
        }
        if (ticks == 16) {
            EXPECT_FALSE(e0.survive_flag());
        }
    }
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(BATTLE_DATA::FLASH_BOM_GAUGE(), std::min(gauge + 500, BATTLE_DATA::MAX_FLASH_BOM_GAUGE));
    EXPECT_FALSE(b.Death_loop_flag);
    // An overfull list is emptied rather than left to block every later death.
    b.death_unit_list.assign(255, &e0);
    EXPECT_FALSE(b.Calc_Death_Loop());
    EXPECT_TRUE(b.death_unit_list.empty());
}

TEST_F(BattleTest, SetUpClampsTheBoardAndBombsAndBuildsBothTeams) {
    strong_team(GAME_DATA::BATTLE_MAMBER::MAMBER_06);
    auto& f = *SAVE_DAT_scr::UNIT_FORMATION(GAME_DATA::BATTLE_MAMBER::MAMBER_06)->at(0);
    f.Unit_knd.at(0) = UNIT_KND::None;
    SAVE_DAT_scr::set_SEL_UNIT_FROMATION(GAME_DATA::BATTLE_MAMBER::MAMBER_06, 999);
    BATTLE_DATA::BattleRequest r;
    r.stage = STAGE_DAT::Out_Stage_dat(STAGE_KND::SPELL_FIRE);
    BATTLE_DATA::Set_up(r);
    EXPECT_EQ(BATTLE_DATA::F_Unit_num, 5) << "a bad formation index falls back to formation 0";
    EXPECT_EQ(BATTLE_DATA::F_unit_state.at(0)->position_knd, CHAR_DATA_battle::POSITION_KND::FRONT) << "slot 1 of six";
    EXPECT_EQ(BATTLE_DATA::F_unit_state.at(1)->position_knd, CHAR_DATA_battle::POSITION_KND::MIDDLE);
    EXPECT_EQ(BATTLE_DATA::F_unit_state.at(4)->position_knd, CHAR_DATA_battle::POSITION_KND::BACK);
    EXPECT_LE(BATTLE_DATA::HAVE_BOM_NUM(), BATTLE_DATA::MAX_HAVE_BOM);
    for (const auto& e : BATTLE_DATA::E_unit_state) EXPECT_EQ(e->MAX_MP % 5, 0) << "enemies fight with five times MP";
    // An empty formation sets up a battle that the side test ends.
    f.Unit_knd.assign(6, UNIT_KND::None);
    BATTLE_DATA::Set_up(r);
    EXPECT_EQ(BATTLE_DATA::F_Unit_num, 0);
    battle = std::make_unique<GameManager_BATTLE>(r.stage);
    run();
    EXPECT_EQ(battle->Battle_end_knd, END::LOSING);
}

TEST_F(BattleTest, SwitchingAutoBattleOnWhileAimingCancelsTheUnconfirmedChoice) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    CountingView view;
    bool aimed = false;
    view.choice = [&](GameManager_BATTLE& b, Unit& u) {
        if (aimed) return;
        aimed = true;
        u.bom_flag = true;
        u.Sel_spell_num = FRAME::BOM;
        b.Change_Sel_F_Unit_Step(GameManager_BATTLE::SEL_F_UNIT_STEP::SPELL_RANGE);
        BATTLE_DATA::Auto_battle_button_flag = true;
    };
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
    const auto bombs = BATTLE_DATA::HAVE_BOM_NUM();
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    b.step();
    b.step();
    EXPECT_TRUE(aimed);
    EXPECT_TRUE(BATTLE_DATA::Auto_battle_flag);
    EXPECT_FALSE(b.friends()[0]->bom_flag) << "the AI's cast must not throw the bomb";
    run();
    EXPECT_EQ(BATTLE_DATA::HAVE_BOM_NUM(), bombs);
}

TEST_F(BattleTest, AnActionWithoutARuleFinishesAtOnce) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    CountingView view;
    view.choice = [](GameManager_BATTLE& b, Unit& u) {
        u.Action_knd = Unit::UNIT_ACTION_KND::DEATH;
        b.Set_Move_Phase();
    };
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
    ASSERT_TRUE(run_until(PH::UNIT_BATTLE));
    ASSERT_TRUE(run_until(PH::UNIT_STANBY, 10));
    EXPECT_NE(b.Now_Battle_unit(), b.friends()[0]) << "the turn passed on";
}

TEST_F(BattleTest, TheStoryNodeGivesTheStageAndItsTalks) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    std::optional<std::string> path;
    for (const auto& [p, node] : STORY_DAT::Story_tree())
        if (node->stage_knd == FIRST) path = p;
    ASSERT_TRUE(path);
    STORY_DAT::Story_now_path = path;
    STORY_DAT::Sel_Diff_knd = GAME_DATA::DIFF_KND::EASY;
    struct TalkView : BattleView {
        std::vector<std::string> talks;
        void start_talk(const std::string& s) override { talks.push_back(s); }
    } view;
    battle = GameManager_BATTLE::from_story(&view);
    EXPECT_EQ(battle->W(), 7);
    run();
    ASSERT_TRUE(battle->finished());
    const auto& node = STORY_DAT::Out_Now_STORY();
    const std::size_t expected =
        (node.talk_path_S ? 1u : 0u) + (node.talk_path_E && battle->Battle_end_knd == END::VICTORY ? 1u : 0u);
    EXPECT_EQ(view.talks.size(), expected);
}

TEST_F(BattleTest, TheBattleSpeedRunsTheAutomaticPhasesAndThePlayersTurnAtOne) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    SAVE_DAT_scr::BATTLE_SPEED(15);
    BATTLE_DATA::Time_scale = 2.0f;  // what the last battle left
    auto& b = start(FIRST);
    EXPECT_FLOAT_EQ(BATTLE_DATA::Time_scale, 1.0f);
    ASSERT_TRUE(run_until(PH::TURN_BEGIN));
    b.step();
    EXPECT_FLOAT_EQ(BATTLE_DATA::Time_scale, 1.5f);
    // The friend's turn waits for the player at the normal speed; its walk and its action go at the battle speed.
    CountingView view;
    bool asked = false;
    view.choice = [&](GameManager_BATTLE&, Unit&) { asked = true; };
    auto& c = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    c.step();
    EXPECT_TRUE(asked);
    EXPECT_FLOAT_EQ(BATTLE_DATA::Time_scale, 1.0f);
    c.Now_Battle_unit()->AI_Enter_Stanby();
    c.Set_Move_Phase();
    c.step();
    EXPECT_FLOAT_EQ(BATTLE_DATA::Time_scale, 1.5f);
}

TEST_F(BattleTest, ASlowChargeKeepsCountingUntilItGoesOff) {
    // A charge speed of +1 would start the count at 0 every turn; a begun charge counts on instead.
    team(GAME_DATA::BATTLE_MAMBER::MAMBER_01, {UNIT_KND::RURIRUZA_ZE}, 90, 0);
    CountingView view;
    std::vector<std::int32_t> counts;
    view.choice = [&](GameManager_BATTLE& b, Unit& u) {
        if (u.Action_knd != Unit::UNIT_ACTION_KND::CHARGE) {
            u.state().SPELL_SPD = 1;
            u.Update_Status();
            ASSERT_GE(u.SPELL_SPD(u.spell_in(FRAME::FREE_SPELL_04)), 1);
            u.Sel_spell_num = FRAME::FREE_SPELL_04;
            u.Change_Action_Knd(Unit::UNIT_ACTION_KND::CHARGE);
            u.Ini_Unit_Attack_Target({1, 0, 0, 1});
        }
        counts.push_back(u.charge_cnt);
        b.Set_Move_Phase();
    };
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
    Unit& f = *b.friends()[0];
    const std::int32_t mp = f.st.MP;
    run();
    EXPECT_EQ(b.Battle_end_knd, END::VICTORY);
    EXPECT_LT(f.st.MP, mp) << "the spell went off and was paid";
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 2);
    // An empty walk leaves the unit where it stands.
    f.Set_Unit_Move_Taget(Course{});
    EXPECT_EQ(f.Move_Grid_XY, f.Grid_XY);
}

TEST_F(BattleTest, ARevivedUnitStandsOnAFreeCellOfItsOwnSide) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    auto& b = start(STAGE_KND::BN_QZ_YABUSAME_01_02);  // 9 x 4, three enemies
    ASSERT_GE(b.enemies().size(), 2u);
    Unit& f = *b.friends()[0];
    Unit& fallen = *b.enemies()[0];
    Unit& other = *b.enemies()[1];
    for (Unit* e : b.enemies()) e->Grid_XY = {8, 3};
    f.Grid_XY = {3, 1};
    fallen.Grid_XY = {0, 1};  // it fell behind the friends' front
    fallen.SURVIVE_flag(false);
    other.Grid_XY = {4, 1};  // the cell just past the front is taken
    b.Refresh_ALL_Grid_Event();
    ASSERT_TRUE(b.Set_Revival_XY(fallen));
    EXPECT_GT(fallen.Grid_XY.x, b.F_front()) << "on its own side of the friends' front";
    EXPECT_NE(fallen.Grid_XY, other.Grid_XY);
    EXPECT_NE(fallen.Grid_XY, f.Grid_XY);
    EXPECT_LE(std::abs(fallen.Grid_XY.x - 4) + std::abs(fallen.Grid_XY.y - 1), 2) << "near where it was put back";
    EXPECT_EQ(fallen.Move_Grid_XY, fallen.Grid_XY);
}

TEST_F(BattleTest, ADeathLoopOpenWhileATurnBeginsEndsNoTurnAndTheTurnIsCountedOnce) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    auto& b = start(STAGE_KND::BN_QZ_YABUSAME_01_02);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    // The old order's first unit falls just as the next turn begins (as a unit dying in its own last turn does).
    auto first = std::find(b.Battle_unit.begin(), b.Battle_unit.end(), b.enemies()[0]);
    ASSERT_NE(first, b.Battle_unit.end());
    std::iter_swap(b.Battle_unit.begin(), first);
    const auto turn = b.Turn_now_num;
    b.Next_Turn();
    b.enemies()[0]->st.HP = 0;
    b.Enter_Death_Loop();
    ASSERT_TRUE(b.Death_loop_flag);
    for (int i = 0; i < 200 && b.Death_loop_flag; ++i) b.step();
    EXPECT_FALSE(b.Death_loop_flag);
    EXPECT_EQ(b.Battle_Phase, PH::TURN_BEGIN) << "the beginning of the turn is still to come";
    EXPECT_EQ(b.Turn_now_num, turn);
    ASSERT_TRUE(run_until(PH::UNIT_STANBY));
    EXPECT_EQ(b.Turn_now_num, turn + 1);
    ASSERT_NE(b.Now_Battle_unit(), nullptr);
    EXPECT_TRUE(b.Now_Battle_unit()->Can_Target_flag(false));
}

TEST_F(BattleTest, WhenTheBattleGoesItsSideListsGoWithIt) {
    // A preview unit folded after a battle must not read the battle's destroyed units.
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    start(FIRST);
    EXPECT_EQ(Spell_State::side_units(false).size(), 1u);
    EXPECT_EQ(Spell_State::side_units(true).size(), 1u);
    battle.reset();
    EXPECT_TRUE(Spell_State::side_units(false).empty());
    EXPECT_TRUE(Spell_State::side_units(true).empty());
}

namespace {

// A unit outside the roster with exactly these stats, an ordinary strike in its attack slot and a small heal in its
// first free slot, both at the spell level given, no tier and no resistances but `resist` on the strike's element;
// one_damage gives it the ability that turns plain hits to 1.
std::unique_ptr<Unit> fighter(std::int32_t atk, std::int32_t def, bool one_damage = false, float resist = 0,
                              std::int32_t spell_level = 0) {
    auto s = std::make_shared<Unit_state_t>();
    s->Base_knd = s->App_knd = s->Status_knd = UNIT_KND::RURIRUZA_ZE;
    s->ATK = s->S_ATK = atk;
    s->DEF = s->S_DEF = def;
    s->Spell_dat.insert_or_assign(FRAME::N_ATTACK, std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(
                                                       Spell_State::SPELL_KND::NORMAL_ATTACK_STRIKE));
    s->Spell_dat.insert_or_assign(
        FRAME::FREE_SPELL_01, std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(Spell_State::SPELL_KND::PUCHI_HEAL));
    for (auto& [slot, spell] : s->Spell_dat) spell->LV = spell_level;
    if (one_damage) s->Ability_knd.at(0) = Ability_State::ABILITY_KND::ONE_DAMAGE;
    s->Resist_element.insert_or_assign(Spell_State::ELEMENT_KND::NORMAL, resist);
    auto u = std::make_unique<Unit>();
    u->Set_unit_state(s);
    return u;
}

}  // namespace

TEST_F(BattleTest, DamageFollowsStatsCriticalsGuardsAndStatuses) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    auto& b = start(FIRST);
    // A blow is the source's rate, raised by half a percent for each level of the spell, times 90 % of the
    // attacker's stat less 40 % of the target's; a critical hit takes 130 % of the first and 75 % of the second.
    // That much is reckoned in single precision (1.3 is stored a little below itself). A hurting blow is then
    // scaled by the share that gets through the target's resistance, a frozen target (-3) takes 1.3 times of either
    // kind, the sum is cut toward zero, and nothing passes the cap either way. The strike hurts at rate -1 against
    // DEF; the small heal mends at 0.64 and ignores the guard.
    //
    // The rows with a plain number were worked by hand, ATK 100 against DEF 100 unless said:
    //   plain:      100 x 0.9 = 89.9999976 (0.9 is stored as 0.89999998), nearest single 90; 100 x 0.4 = 40;
    //               -1 x (90 - 40) = -50.
    //   critical:   90 x 1.3 = 90 x 1.29999995 = 116.9999957, nearest single 116.9999924; 40 x 0.75 = 30;
    //               -1 x 86.9999924, cut toward zero: -86 (not -87: the 1.3 falls short in single precision).
    //   ten levels: rate -1 x (1 + 10 x 0.005) = -1.05 (stored 1.04999995); -1.05 x 50 = -52.4999962: -52.
    //   resisted:   100 % less 50 % gets through: -50 x 50 / 100 = -25; a weakness of -50 lets 150 %: -75.
    //   frozen:     -50 x (1 + 0.1 x 3), reckoned in double from the resistance on: -65.
    //   heal:       the guard ignored: 0.64 x 90 = 0.63999999 x 90 = 57.599999: +57;
    //               critical: 0.64 x 116.9999924 = 74.879999: +74.
    struct Case {
        const char* what;
        FRAME slot;
        std::int32_t level;
        std::int32_t atk, def;
        bool critical;
        float resist;  // percent, on the strike's element
        std::int32_t freeze;
        bool one_damage;
        double worked;  // before the cut toward zero and the cap
    };
    constexpr auto HIT = FRAME::N_ATTACK, HEAL = FRAME::FREE_SPELL_01;
    constexpr std::int32_t HUGE_ATK = 20'000'000;  // beyond any stat a unit can reach, to show the cap
    const Case cases[] = {
        {"90 of attack against 40 of guard", HIT, 0, 100, 100, false, 0, 0, false, -50},
        {"a critical hit", HIT, 0, 100, 100, true, 0, 0, false, -86},
        {"ten spell levels", HIT, 10, 100, 100, false, 0, 0, false, -52},
        {"ten spell levels and a critical", HIT, 10, 100, 100, true, 0, 0, false,
         -1 * (1 + 10 * 0.005f) * (100 * 0.9f * 1.3f - 100 * 0.4f * 0.75f)},
        {"half resisted", HIT, 0, 100, 100, false, 50, 0, false, -25},
        {"three quarters resisted", HIT, 0, 100, 100, false, 75, 0, false,
         -1 * (100 * 0.9f - 100 * 0.4f) * (100 - 75) / 100.0},
        {"a weakness lets 150 % through", HIT, 0, 100, 100, false, -50, 0, false, -75},
        {"a frozen target", HIT, 0, 100, 100, false, 0, -3, false, -65},
        {"one damage takes a plain hit to 1", HIT, 0, 100, 100, false, 0, 0, true, -1},
        {"one damage lets a critical through", HIT, 0, 100, 100, true, 0, 0, true,
         -1 * (100 * 0.9f * 1.3f - 100 * 0.4f * 0.75f)},
        {"the cap on a blow", HIT, 0, HUGE_ATK, 100, false, 0, 0, false, -1 * (HUGE_ATK * 0.9f - 100 * 0.4f)},
        {"the cap on a critical blow", HIT, 0, HUGE_ATK, 100, true, 0, 0, false,
         -1 * (HUGE_ATK * 0.9f * 1.3f - 100 * 0.4f * 0.75f)},
        {"a heal past the guard", HEAL, 0, 100, 1000, false, 0, 0, false, 57},
        {"a critical heal", HEAL, 0, 100, 1000, true, 0, 0, false, 74},
        {"a heal ten levels up", HEAL, 10, 100, 100, false, 0, 0, false, 0.64f * (1 + 10 * 0.005f) * (100 * 0.9f)},
        {"a heal on the frozen", HEAL, 0, 100, 100, false, 0, -3, false, 0.64f * (100 * 0.9f) * 1.3},
        {"a heal ignores resistances", HEAL, 0, 100, 100, false, 50, 0, false, 0.64f * (100 * 0.9f)},
        {"one damage turns a plain heal to none", HEAL, 0, 100, 100, false, 0, 0, true, 0},
        {"the cap on a heal", HEAL, 0, HUGE_ATK, 100, false, 0, 0, false, 0.64f * (HUGE_ATK * 0.9f)},
    };
    for (const auto& c : cases) {
        auto A = fighter(0, 0, false, 0, c.level);
        A->st.ATK = A->st.S_ATK = c.atk;
        auto T = fighter(0, c.def, c.one_damage, c.resist);
        T->buff(Spell_State::BUFF_KND::FREEZE).val = c.freeze;
        A->CRITICAL_flag = c.critical;
        const auto r = b.Calc_Damage(*A, *T, c.slot, 0, false);
        const auto cut = static_cast<std::int32_t>(
            std::clamp(c.worked, -double{BATTLE_DATA::DAMAGE_CAP}, double{BATTLE_DATA::DAMAGE_CAP}));
        EXPECT_EQ(r.damage_val, cut) << c.what << ": worked out " << c.worked;
        EXPECT_FLOAT_EQ(r.regist_val, c.slot == HIT ? 100 - c.resist : 100) << c.what;
        EXPECT_EQ(A->CRITICAL_flag, c.critical) << c.what;
    }
    // A hurting blow that the guard or the resistance cancels still draws from -2 to 0 and is no critical.
    struct Cancelled {
        const char* what;
        std::int32_t atk, def;
        float resist;
        float regist;
    };
    for (const Cancelled c :
         {Cancelled{"the guard outweighs the blow", 10, 100, 0, 100}, Cancelled{"wholly resisted", 100, 100, 100, 0},
          Cancelled{"resisted past the whole", 100, 100, 150, 0}}) {
        for (int draw = 0; draw < 20; ++draw) {
            auto A = fighter(c.atk, 0);
            auto T = fighter(0, c.def, false, c.resist);
            A->CRITICAL_flag = true;
            const auto r = b.Calc_Damage(*A, *T, HIT, 0, false);
            EXPECT_GE(r.damage_val, -2) << c.what;
            EXPECT_LE(r.damage_val, 0) << c.what;
            EXPECT_FALSE(A->CRITICAL_flag) << c.what;
            EXPECT_FLOAT_EQ(r.regist_val, c.regist) << c.what;
        }
    }
}

TEST_F(DuelTest, TheApproachTakesTheNearestFreeCellThisSideOfTheFront) {
    auto [b, f, e] = duel_at_main_step();
    f.Grid_XY = f.Move_Grid_XY = {1, 1};
    e.Grid_XY = e.Move_Grid_XY = {4, 1};
    b.Refresh_ALL_Grid_Event();
    auto& ai = b.ai();
    // The duel's pieces are captured by name: the checker's compiler takes no structured binding in [&].
    auto approach = [&ai, &b = b](Unit& u) {
        ai.A_Unit = &u;
        ai.Unit_FRIEND_list = u.Enemy_flag() ? b.enemies() : b.friends();
        ai.Unit_ENEMY_list = u.Enemy_flag() ? b.friends() : b.enemies();
        return ai.Move_Front_Enemy();
    };
    // The enemy's own cell is taken; the cell before it is free and short of the front: two steps of MOV 2.
    EXPECT_EQ(approach(f), (Course{{1, 1}, {2, 1}, {3, 1}}));
    // For the enemy the friend's column is the front: the cells above, below and behind the friend are closed,
    // so it heads for the one in front.
    const auto w = approach(e);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->front(), Cell(4, 1));
    EXPECT_EQ(w->back(), Cell(std::max(2, 4 - e.st.MOV), 1));
}

TEST_F(BattleTest, AMoveTakesFortyOneTicksAndAMoveInPlaceCountsAtOnce) {
    weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
    CountingView view;
    Course walk;
    view.choice = [&](GameManager_BATTLE& b, Unit& u) {
        u.Set_Unit_Move_Taget(walk.empty() ? Course{u.Grid_XY} : walk);
        u.AI_Enter_Stanby();
        b.Set_Move_Phase();
    };
    auto& b = start(FIRST, GAME_DATA::DIFF_KND::EASY, &view);
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    Unit& f = *b.friends()[0];
    ASSERT_EQ(b.Now_Battle_unit(), &f);
    const Cell from = f.Grid_XY;
    walk = {from, from + Cell{0, from.y > 0 ? -1 : 1}};
    b.step();
    ASSERT_EQ(b.Battle_Phase, PH::UNIT_MOVE);
    std::int32_t ticks = 0;
    while (b.Battle_Phase == PH::UNIT_MOVE) b.step(), ++ticks;
    EXPECT_EQ(ticks, 41);
    EXPECT_EQ(b.Battle_Phase, PH::UNIT_BATTLE) << "an attack is left";
    EXPECT_EQ(f.Grid_XY, walk.back());
    EXPECT_EQ(b.Now_Unit_Move_num, 1);

    // Next turn: staying put is a move made, straight into the action.
    ASSERT_TRUE(run_until(PH::TURN_BEGIN));
    ASSERT_TRUE(run_until(PH::UNIT_MAIN));
    ASSERT_EQ(b.Now_Battle_unit(), &f);
    walk.clear();
    b.step();
    EXPECT_EQ(b.Battle_Phase, PH::UNIT_BATTLE);
    EXPECT_EQ(b.Now_Unit_Move_num, 1);
}

// The course line runs from the unit's own cell through the course, the aim line from the planned cell to the
// aimed one, both as offsets from where the unit stands.
TEST_F(DuelTest, TheCourseAndAimLinesRunFromTheUnit) {
    auto [b, f, e] = duel_at_main_step();
    (void)e;
    const Cell at = f.Grid_XY;
    ASSERT_EQ(f.Unit_XYZ, b.Out_Grid_XYZ(static_cast<float>(at.x), static_cast<float>(at.y)));
    constexpr float C = 5.12f;
    f.Set_Unit_Move_Taget(Course{at + Cell{1, 0}, at + Cell{2, 0}});
    EXPECT_TRUE(f.Move_Line.shown);
    EXPECT_EQ(f.Move_Line.colour, (glm::vec4{1, 1, 0, 1}));
    EXPECT_EQ(f.Move_Line.points, (std::vector<glm::vec3>{{0, 0, 0}, {C, 0, 0}, {2 * C, 0, 0}}));
    f.Set_Unit_Attack_Target(at + Cell{3, 0}, {0, 0, 0, 0});
    EXPECT_TRUE(f.Attack_Line.shown);
    EXPECT_EQ(f.Attack_Line.colour, (glm::vec4{1, 0, 0, 1})) << "a clear colour means red";
    EXPECT_EQ(f.Attack_Line.points, (std::vector<glm::vec3>{{2 * C, 0, 0}, {3 * C, 0, 0}}));
    f.Set_Attack_Line(true, {0, 0, 0, 1});
    EXPECT_FALSE(f.Attack_Line.shown) << "opaque black hides the line";
    f.Move_Unit(0);
    EXPECT_FALSE(f.Move_Line.shown);
    EXPECT_EQ(f.Grid_XY, (at + Cell{2, 0}));
}

TEST_F(DuelTest, AHomingSpellTakesOnlyATargetItCanStrike) {
    auto [b, f, e] = duel_at_main_step();
    auto aim = [&b = b, &f = f](Spell_State::SPELL_KND spell) {
        BATTLE_DATA::F_unit_state.at(0)->Spell_dat.insert_or_assign(
            FRAME::FREE_SPELL_01, std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(spell));
        f.Sel_spell_num = FRAME::FREE_SPELL_01;
        f.horming_unit = nullptr;
        b.Change_Sel_F_Unit_Step(GameManager_BATTLE::SEL_F_UNIT_STEP::SPELL_RANGE);
    };
    // A fireball for the enemies: a tap on the friend's own cell takes nobody, a tap on the enemy's takes it.
    aim(Spell_State::SPELL_KND::IG);
    b.click_cell(f.Grid_XY);
    EXPECT_EQ(f.horming_unit, nullptr);
    b.click_cell(e.Grid_XY);
    EXPECT_EQ(f.horming_unit, &e);
    EXPECT_EQ(f.Attack_Grid_XY, e.Grid_XY);
    // An order for the friends: the enemy is refused, the friend itself taken.
    aim(Spell_State::SPELL_KND::ATK_and_S_ATK_UP_03);
    EXPECT_FALSE(b.Aim_Homing_At(e));
    EXPECT_EQ(f.horming_unit, nullptr);
    b.click_cell(f.Grid_XY);
    EXPECT_EQ(f.horming_unit, &f);
    // A fallen unit takes no ordinary spell.
    aim(Spell_State::SPELL_KND::IG);
    e.SURVIVE_flag(false);
    EXPECT_FALSE(b.Aim_Homing_At(e));
}

TEST_F(DuelTest, AHeldFlashBombAnswersAHitOnceAndSoftensEveryHit) {
    auto [b, f, e] = duel_at_main_step();
    GAME_define::NON_LUCK_FLAG = true;  // no evasion or critical rolls
    BATTLE_DATA::F_unit_state.at(0)->Spell_dat.insert_or_assign(
        FRAME::FLASH_BOM, std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(Spell_State::SPELL_KND::BLACK_OUT));
    f.Action_knd = Unit::UNIT_ACTION_KND::FLASH;
    e.st.ATK = 150;
    e.CRITICAL_flag = false;
    const std::int32_t plain = b.Calc_Damage(e, f, FRAME::N_ATTACK, 0, false).damage_val;
    ASSERT_LT(plain, -10);
    const std::int32_t softened = base::f2i(0.85f * static_cast<float>(plain));
    const auto order = b.Battle_unit.size();
    for (int hit = 1; hit <= 2; ++hit) {
        const std::int32_t hp = f.st.HP;
        b.Enter_Damage(FRAME::N_ATTACK, 0, e, f, false, false);
        EXPECT_EQ(f.st.HP - hp, softened) << "hit " << hit;
        EXPECT_TRUE(f.flash_flag);
        EXPECT_EQ(f.horming_unit, &e) << "the homing bomb answers the attacker";
        EXPECT_EQ(f.Attack_Grid_XY, e.Grid_XY);
        EXPECT_EQ(b.Battle_unit.size(), order + 1) << "the holder acts next, once";
        EXPECT_EQ(b.Battle_unit.at(static_cast<std::size_t>(b.battle_unit_now_num + 1)), &f);
    }
}

TEST_F(DuelTest, TheStrongestAttackKeepsToTheSlotsTheCasterMayUse) {
    auto [b, f, e] = duel_at_main_step();
    f.Grid_XY = f.Move_Grid_XY = {3, 1};
    e.Grid_XY = e.Move_Grid_XY = {4, 1};
    b.Refresh_ALL_Grid_Event();
    f.CRITICAL_flag = false;
    auto& ai = b.ai();
    ai.A_Unit = &f;
    ai.Unit_FRIEND_list = b.friends();
    ai.Unit_ENEMY_list = b.enemies();
    auto strongest = [&](bool mp_free) {
        const auto c = ai.Calc_AI_ATTACK_MAX(Spell_State::SPELL_PLAN_KND::ATTACK, mp_free);
        return c ? c->Spell_knd : Spell_State::SPELL_KND::None;
    };
    // 正拳突き (81 MP) would take all 30 HP, the ordinary attack 26.
    EXPECT_EQ(strongest(false), Spell_State::SPELL_KND::SEIKEN_ZUKI);
    EXPECT_EQ(strongest(true), Spell_State::SPELL_KND::NORMAL_ATTACK_STRIKE) << "MP-free only";
    f.st.MP = 80;
    EXPECT_EQ(strongest(false), Spell_State::SPELL_KND::NORMAL_ATTACK_STRIKE) << "a spell the caster cannot pay";
    const auto c = ai.Calc_AI_ATTACK_MAX(Spell_State::SPELL_PLAN_KND::ATTACK, false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Total_Damage, -26);
    EXPECT_EQ(c->Hit_unit, std::vector<Unit*>{&e});
}
