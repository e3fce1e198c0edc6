// The plain rules: turn order, walking, ranges, buffs, stats and the AI log's course text.
#include <gtest/gtest.h>

#include <string>

#include "battle/core/ai.h"
#include "battle/core/debug_log.h"
#include "battle/core/grid.h"
#include "battle/core/ranges.h"
#include "battle/core/turn_order.h"
#include "battle_fixture.h"

using namespace battle_test;
using Spell_State::BUFF_KND;
using Spell_State::DAMAGE_RANGE_KND;

namespace {

// The smallest thing turn_order_sort can order: the speed is the key, and the name lets a test see
// which of several equal speeds came out where.
struct Entry {
    std::string name;
    int speed;
};

// The list is taken by value, so the sort reorders a copy and the caller's list keeps its built
// order for comparison.
std::vector<std::string> order_of(std::vector<Entry> list) {
    turn_order_sort(list, [](const Entry& e) { return e.speed; });
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(e.name);
    return out;
}

// Friends come first, then enemies, all at speed 5, so whatever order comes out is the sort's
// treatment of ties alone: equal_teams(2, 1) builds F0, F1, E0.
std::vector<Entry> equal_teams(int friends, int enemies) {
    std::vector<Entry> list;
    list.reserve(static_cast<std::size_t>(friends + enemies));
    for (int i = 0; i < friends; ++i) list.push_back({"F" + std::to_string(i), 5});
    for (int i = 0; i < enemies; ++i) list.push_back({"E" + std::to_string(i), 5});
    return list;
}

using V = std::vector<std::string>;

// An open board with a few occupied cells and two fronts.
struct Board : WalkBoard {
    // With these defaults a friend may walk in columns 0 to 7: the enemy front at 8 is itself out
    // of bounds for friends, just as the friends' front is for enemies.
    std::int32_t w = 10, h = 6, f_front = 0, e_front = 8;
    std::vector<Cell> occupied;
    std::int32_t W() const override { return w; }
    std::int32_t H() const override { return h; }
    // Reports occupancy and nothing else: a cell outside the board counts as free here, so the
    // walker has to take the board's limits from W() and H().
    bool Grid_on_flag(std::int32_t x, std::int32_t y) const override {
        return std::find(occupied.begin(), occupied.end(), Cell{x, y}) != occupied.end();
    }
    bool CanNotMove_flag(std::int32_t, std::int32_t) const override { return false; }
    std::int32_t F_front() const override { return f_front; }
    std::int32_t E_front() const override { return e_front; }
    bool unit_can_move() const override { return true; }
};

}  // namespace

TEST(TurnOrder, EqualSpeedsFollowTheProcedure) {
    // The full sequences pin how ties are handled, and the sort is not stable. Seventeen or more
    // equal units are rearranged, and so are three, where B comes before A. Swapping in a stable
    // sort would begin this list with F0, F1, F2 and fail.
    EXPECT_EQ(order_of(equal_teams(9, 9)), (V{"F0", "E6", "E5", "E4", "E3", "E2", "E1", "E0", "F8", "F7", "F6", "F5",
                                              "F4", "F3", "F2", "F1", "E7", "E8"}));
    EXPECT_EQ(order_of(equal_teams(9, 8)), (V{"F0", "E5", "E4", "E3", "E2", "E1", "E0", "E6", "F8", "F6", "F5", "F4",
                                              "F3", "F2", "F1", "F7", "E7"}));
    EXPECT_EQ(order_of({{"A", 5}, {"B", 5}, {"C", 7}}), (V{"C", "B", "A"}));
    // From 4 to 16 units, ties keep the order they were built in. An odd n gives the enemies the
    // extra unit: n = 5 makes two friends and three enemies.
    for (int n = 4; n <= 16; ++n) {
        auto list = equal_teams(n / 2, n - n / 2);
        std::vector<std::string> names;
        names.reserve(list.size());
        for (const auto& e : list) names.push_back(e.name);
        EXPECT_EQ(order_of(list), names) << n << " units keep their built order";
    }
    // Mixed speeds sort from high to low; b and d tie at 9 and stay in built order because five
    // units fall within the range checked above.
    EXPECT_EQ(order_of({{"a", 1}, {"b", 9}, {"c", 4}, {"d", 9}, {"e", 2}}), (V{"b", "d", "c", "e", "a"}));
}

TEST(PathFinder, FloodsBreadthFirstInNeighbourOrder) {
    Board board;
    Destination_AI_battle p(board);
    // Two steps on open ground reach 1 + 4 + 8 = 13 cells. Neighbours are tried in the order x -
    // 1, x + 1, y - 1, y + 1, and a cell already found is not listed again, which fixes the whole
    // sequence below.
    const auto& r = p.Get_All_Course({4, 3}, 2, false, false, false);
    std::vector<Cell> cells;
    for (const auto& c : r.cource) cells.push_back(c.now_XY);
    EXPECT_EQ(
        cells,
        (std::vector<Cell>{
            {4, 3}, {3, 3}, {5, 3}, {4, 2}, {4, 4}, {2, 3}, {3, 2}, {3, 4}, {6, 3}, {5, 2}, {5, 4}, {4, 1}, {4, 5}}));
    // Entry 6 is {3, 2}, which both {3, 3} and {4, 2} touch. The course runs through {3, 3}
    // because that cell was expanded first; entry 9 goes through {5, 3} for the same reason.
    EXPECT_EQ(r.cource.at(6).mem_XY, (Course{{4, 3}, {3, 3}, {3, 2}}));
    EXPECT_EQ(r.cource.at(9).mem_XY, (Course{{4, 3}, {5, 3}, {5, 2}}));

    // The finder sees changes made to the board after it was built. With the front at 5, column 4,
    // where the walk starts, is the last one a friend may enter.
    board.e_front = 5;
    for (const auto& c : p.Get_All_Course({4, 3}, 2, false, false, false).cource) EXPECT_LT(c.now_XY.x, 5);
}

TEST(PathFinder, ShortestWalksAndTheWalkForThisTurn) {
    Board board;
    board.occupied = {{6, 3}};
    Destination_AI_battle p(board);
    EXPECT_FALSE(p.Get_Best_Course({4, 3}, {6, 3}, false, false, false)) << "an occupied end";
    // A walk to the cell the unit already stands on is a course of one cell, which is different
    // from no course at all.
    EXPECT_EQ(p.Get_Best_Course({4, 3}, {4, 3}, false, false, false), (Course{{4, 3}}));
    const auto walk = p.Get_Best_Course({1, 3}, {6, 2}, false, false, false);
    ASSERT_TRUE(walk);
    // A course includes its start: five columns and one row make six steps, hence seven cells. The
    // occupied {6, 3} does not lengthen it, since the walk can approach along row 2.
    EXPECT_EQ(walk->size(), 7u);
    // The step budget cuts the same walk short: two steps leave the start plus two cells, and a
    // budget of zero leaves the start alone.
    EXPECT_EQ(p.Get_BestCourse_Try_to_Go({1, 3}, {6, 2}, 2, false, false, false)->size(), 3u);
    EXPECT_EQ(p.Get_BestCourse_Try_to_Go({1, 3}, {6, 2}, 0, false, false, false), (Course{{1, 3}}));
    // An enemy never walks onto or past the friends' front.
    board.f_front = 3;
    // The third argument makes the walker an enemy. The goal lies in column 3, the friends' front
    // itself, so the free cell is still refused.
    EXPECT_FALSE(p.Get_Best_Course({6, 2}, {3, 2}, true, false, false));
    // The flood stops after 100 expansions, even with every condition lifted.
    board.w = 23, board.h = 10;
    const auto& big = p.Get_All_Course({11, 5}, 12, false, true, true);
    std::int32_t taken = 0;
    // Cells that were found but not expanded are also in the list, so the flagged cells have to be
    // counted separately from its size.
    for (const auto& c : big.cource) taken += c.scan_flag ? 1 : 0;
    EXPECT_LE(taken, 100 + 4);
    EXPECT_GT(big.cource.size(), 100u);
}

TEST(Ranges, ShapesTurnForEnemiesAndAgreeWithTheHitTest) {
    fill_catalogues();
    // The line starts one cell ahead of the origin, so {5, 2} itself is not hit. The last argument
    // mirrors the shape in x for the enemy side: 6, 7, 8 become 4, 3, 2.
    EXPECT_EQ(battle_range::Get_Range_XY({5, 2}, DAMAGE_RANGE_KND::LINE_3, false),
              (std::vector<Cell>{{6, 2}, {7, 2}, {8, 2}}));
    EXPECT_EQ(battle_range::Get_Range_XY({5, 2}, DAMAGE_RANGE_KND::LINE_3, true),
              (std::vector<Cell>{{4, 2}, {3, 2}, {2, 2}}));
    EXPECT_TRUE(battle_range::Get_Range_XY({5, 2}, DAMAGE_RANGE_KND::None, false).empty());
    for (auto knd : base::enum_values<DAMAGE_RANGE_KND>()) {
        // NUM is the count at the end of the enum, not a shape. None stays in the loop: its area
        // is empty, so the hit test must say no for every cell.
        if (knd == DAMAGE_RANGE_KND::NUM) continue;
        for (bool rev : {false, true}) {
            const auto area = battle_range::Get_Range_XY({7, 4}, knd, rev);
            // The window reaches 22 columns to either side of the origin and at least 16 rows up
            // and down, including negative cells, so a hit test that accepts something beyond the
            // listed area shows up too.
            for (std::int32_t x = -15; x < 30; ++x)
                for (std::int32_t y = -12; y < 22; ++y) {
                    const bool in = std::find(area.begin(), area.end(), Cell{x, y}) != area.end();
                    // An assertion rather than an expectation: it ends the test at the first
                    // mismatch instead of reporting up to 1,530 cells for one wrong shape.
                    ASSERT_EQ(battle_range::Judge_Range_Hit(knd, {7, 4}, {x, y}, rev), in)
                        << base::enum_name(knd) << " " << x << "," << y;
                }
        }
    }
}

TEST(Ranges, DistanceRingsGoOutwardOnTheBoard) {
    fill_catalogues();
    // The plain shot reaches from one to two cells away.
    const auto rings =
        battle_range::Get_Spell_Distance(Spell_State::SPELL_KND::NORMAL_ATTACK_SHOT, {0, 0}, false, 7, 3);
    // Ring one comes before ring two, and within a ring x falls as y rises. Standing in the corner
    // drops every cell with a negative coordinate, which leaves two cells of the first ring and
    // three of the second.
    EXPECT_EQ(rings, (std::vector<Cell>{{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}}));
    // Aimed at the corner of the largest board, a square keeps x = 22 but not x = 23.
    for (const Cell c : battle_range::Get_Spell_Range_XY(Spell_State::SPELL_KND::NORMAL_ATTACK_SLASH, {22, 9}, false))
        EXPECT_TRUE(c.x <= 22 && c.y <= 9);
}

TEST(Buffs, StrengthsAndTurnsFollowTheSettingRules) {
    fill_catalogues();
    Unit u;
    struct Case {
        BUFF_KND k;
        std::int32_t before, before_turns, v, n, after, after_turns;
    };
    // Each row gives the stored strength and turns, the buff applied, and the result. Opposite
    // signs add up: 4 and -3 leave 1 with the old 2 turns, but 2 and -3 cross zero to -1 and take
    // the new 3 turns. DEATH prefers the shorter count at equal strength: 3 against 5 stays 3, 3
    // against 2 becomes 2.
    const Case cases[] = {
        {BUFF_KND::ATK, 4, 2, 2, 3, 4, 2},     // a weaker buff the same way is ignored
        {BUFF_KND::ATK, 4, 2, -3, 3, 1, 2},    // a debuff on a buff keeps the turns
        {BUFF_KND::ATK, 2, 1, -3, 3, -1, 3},   // the sign changed
        {BUFF_KND::ATK, -3, 1, -3, 3, -3, 3},  // renewed
        {BUFF_KND::ATK, -2, 1, -3, 3, -3, 3},
        {BUFF_KND::ATK, -5, 1, -3, 3, -5, 1},  // beyond the new strength: untouched
        {BUFF_KND::DEATH, -1, 3, -1, 5, -1, 3},
        {BUFF_KND::DEATH, -1, 3, -1, 2, -1, 2},
        {BUFF_KND::DEATH, -2, 3, -1, 1, -2, 3},
        {BUFF_KND::FREEZE, -2, 1, -2, 3, -2, 1},  // not re-applied while set
    };
    for (const auto& c : cases) {
        // The starting state is written straight into the slot, since going through Set_Buff would
        // apply the very rules under test. The slot is cleared after each row so that nothing
        // carries over into the next row or the totals below.
        u.buff(c.k) = {c.before, c.before_turns};
        u.Set_Buff(c.k, c.v, c.n);
        EXPECT_EQ(u.buff(c.k).val, c.after) << base::enum_name(c.k) << " " << c.before << " + " << c.v;
        EXPECT_EQ(u.buff(c.k).cnt, c.after_turns) << base::enum_name(c.k) << " " << c.before << " + " << c.v;
        u.buff(c.k) = {};
    }
    u.Set_Buff(BUFF_KND::CRI, 3, 2);
    u.Set_Buff(BUFF_KND::SPELL_SPD, 2, 2);
    // Stored steps are converted on the way out: a critical step is worth 10, so 3 gives 30, and a
    // spell speed buff changes sign, so 2 gives -2.
    EXPECT_EQ(u.Out_Base_status().CRI_buff, 30);
    EXPECT_EQ(u.Out_Base_status().SPELL_SPD_buff, -2);

    Spell_State::SPELL_SP_BUFF_DAT_T shield;
    shield.State_knd = Spell_State::SP_BUFF_KND::SHIELD;
    u.Set_SP_Buff(shield);
    // A harmful state arriving on a shielded unit uses up the shield, and the action text reports
    // the removal.
    u.Set_Buff(BUFF_KND::SLEEP, -1, 2);
    EXPECT_FALSE(u.SP_BUFF_list.contains(Spell_State::SP_BUFF_KND::SHIELD));
    EXPECT_NE(u.Action_text.find("解除["), std::string::npos);
}

TEST(Buffs, TurnStartCountsDownAndLifts) {
    fill_catalogues();
    Unit u;
    u.Set_Buff(BUFF_KND::POISON, -2, 2);
    u.Set_Buff(BUFF_KND::DEATH, -1, 1);
    // Poison goes from 2 turns to 1 and keeps its strength. Death goes from 1 to 0, which clears
    // the buff and raises the flag in the same call.
    u.Set_START_TURN();
    EXPECT_EQ(u.buff(BUFF_KND::POISON).val, -2);
    EXPECT_TRUE(u.Buff_Death_flag);
    EXPECT_EQ(u.buff(BUFF_KND::DEATH).val, 0);
    u.Set_START_TURN();
    EXPECT_EQ(u.buff(BUFF_KND::POISON).val, 0);
    EXPECT_NE(u.Action_text.find("解除[毒]"), std::string::npos);
}

TEST(UnitStats, CurrentMaximaFollowBuffsAndLossesWithinTheCaps) {
    fill_catalogues();
    Unit u;
    auto s = std::make_shared<Unit_state_t>();
    s->Status_knd = s->App_knd = s->Base_knd = CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE;
    u.Set_unit_state(s);
    EXPECT_EQ(u.st.MOV, 99) << "a fresh description's MOV 999 is capped";
    // The buff scales the base and the loss is taken off afterwards: 2000 x 1.5 - 300 = 2700.
    // MAX_HP stays at the unbuffed 2000, and the current 2900 HP is pulled down to the new
    // maximum.
    s->MAX_HP_buff = 1.5f;
    u.damage_MAX_HP = 300;
    u.st.HP = 2900;
    u.Update_Status();
    EXPECT_EQ(u.st.MAX_HP, 2000);
    EXPECT_EQ(u.st.NOW_MAX_HP, 2700);
    EXPECT_EQ(u.st.HP, 2700);
    // The unit shares this description rather than holding a copy, so an edit made here reaches
    // its stats at the next Update_Status. Spell speed stops at -10.
    s->SPELL_SPD = -15;
    u.Update_Status();
    EXPECT_EQ(u.st.spell_spd, -10);
    // The setter limits the tier to 4. The tier also decides whether the unique ability is listed:
    // at 2 its place holds None, at 3 the ability itself.
    s->TIER(7);
    EXPECT_EQ(s->TIER(), 4);
    s->unique_ability = Ability_State::ABILITY_KND::ONE_DAMAGE;
    s->TIER(2);
    EXPECT_EQ(u.ability_knd().front(), Ability_State::ABILITY_KND::None);
    s->TIER(3);
    EXPECT_EQ(u.ability_knd().front(), Ability_State::ABILITY_KND::ONE_DAMAGE);
    EXPECT_FALSE(u.Search_Ability(Ability_State::ABILITY_KND::ONE_DAMAGE)) << "only learned abilities are searched";
}

TEST(UnitStats, AHitOnTheMaximumIsCappedByTheMaximum) {
    fill_catalogues();
    Unit u;
    auto s = std::make_shared<Unit_state_t>();
    s->MAX_HP_buff = 1.2f;
    u.Set_unit_state(s);
    u.Update_Status();
    ASSERT_EQ(u.st.NOW_MAX_HP, 2400);
    // With true the amount goes to the maximum instead of the HP. 2400 - 100 would be 2300, but
    // the result is also held to the unbuffed MAX_HP, so it ends at 2000.
    u.Add_Damage(-100, true, 1);
    EXPECT_EQ(u.st.NOW_MAX_HP, 2000);
    u.st.HP = 1000;
    u.Add_Damage(-300, false, 3);
    EXPECT_EQ(u.st.HP, 700);
    // The back slider's colour tells the direction of the last change: red after a loss, yellow
    // after a heal.
    EXPECT_EQ(u.Back_slider_col, glm::vec4(1, 0, 0, 1));
}

// The HP bar of 2,000: a hit drops the front slider on the next tick and the back one drains 20 HP a tick after
// a second; a heal moves the back slider at once and the front one fills after the same second.
TEST(UnitStats, TheHpBarsBackSliderFollowsTheFrontOneASecondLate) {
    fill_catalogues();
    Unit u;
    u.Set_unit_state(std::make_shared<Unit_state_t>());
    ASSERT_EQ(u.st.MAX_HP, 2000);
    u.st.HP = 1000;
    // The displayed HP is set together with the real one, so both sliders start from 1000 / 2000 =
    // 0.5 and the hit is the one change in play.
    u.View_HP = 1000;
    auto ticks = [&u](int n) {
        for (int i = 0; i < n; ++i) u.tick(1.0f / 60.0f);
    };
    u.Add_Damage(-300, false, 3);
    // Sixty ticks are the full second of waiting: the front slider already shows 700 / 2000 = 0.35
    // while the back one has not moved. Tick 61 takes the first 20 HP, or 0.01, and 14 more finish
    // the 300 HP and drop the change flag.
    ticks(60);
    EXPECT_FLOAT_EQ(u.Front_slider, 0.35f);
    EXPECT_FLOAT_EQ(u.Back_slider, 0.5f);
    ticks(1);
    EXPECT_FLOAT_EQ(u.Back_slider, 0.49f);
    ticks(14);
    EXPECT_FLOAT_EQ(u.Back_slider, 0.35f);
    EXPECT_FALSE(u.HP_Change_flag);
    u.Add_Damage(200, false, 1);
    EXPECT_EQ(u.Back_slider_col, glm::vec4(1, 1, 0, 1));
    ticks(1);
    EXPECT_FLOAT_EQ(u.Back_slider, 0.45f);
    EXPECT_FLOAT_EQ(u.Front_slider, 0.35f);
    // The heal's 200 HP need 60 ticks of waiting and 10 of filling; together with the tick above,
    // 71 have passed.
    ticks(70);
    EXPECT_FLOAT_EQ(u.Front_slider, 0.45f);
    EXPECT_FLOAT_EQ(u.MAX_slider, 1.0f);
    // A loss of maximum shows against the unbuffed 2000: 1500 / 2000 = 0.75.
    u.Add_Damage(-500, true, 1);
    ticks(1);
    EXPECT_FLOAT_EQ(u.MAX_slider, 0.75f);
}

// Each picture state sets the model's motion (0 stand, 1 and 2 walk, 3 attack, 4 cast, 5 hurt); landing keeps it.
TEST(UnitStats, EachPictureStateSetsItsMotion) {
    fill_catalogues();
    using IMG = Unit::UNIT_IMG;
    // The order of the rows matters. MOVE_LAND appears twice because it keeps the motion before
    // it, 1 after MOVE_FRONT and 2 after MOVE_BACK, so one unit has to run through the whole table
    // in sequence.
    const std::pair<IMG, std::int32_t> table[] = {
        {IMG::MOVE_FRONT, 1}, {IMG::MOVE_LAND, 1}, {IMG::MOVE_BACK, 2}, {IMG::MOVE_LAND, 2},     {IMG::ATTACK, 3},
        {IMG::SPELL, 4},      {IMG::DAMAGE, 5},    {IMG::BUFF, 0},      {IMG::ACTION_STANBY, 4}, {IMG::DEATH, 5},
        {IMG::ESCAPE, 2},     {IMG::STANBY, 0},    {IMG::APP, 0},
    };
    Unit u;
    for (const auto& [img, motion] : table) {
        u.Set_Unit_Img(img);
        EXPECT_EQ(u.MOTION_STATE, motion) << base::enum_name(img);
    }
}

// Appearing, a unit rises from lying back in a wobble that dies out over half a second, then stands by.
TEST(UnitStats, AnAppearingUnitWobblesUpright) {
    fill_catalogues();
    Unit u;
    // Set_App does not tilt the unit yet; the first tick lays it back at 90 degrees. The swing
    // then shrinks by 3 degrees a tick, and 1 + 3 + 27 = 31 ticks bring it to zero, where the unit
    // changes to standing by.
    u.Set_App();
    EXPECT_FLOAT_EQ(u.Unit_rotation_x, 0.0f);
    u.tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(u.Unit_rotation_x, 90.0f);
    for (int i = 0; i < 3; ++i) u.tick(1.0f / 60.0f);
    EXPECT_NEAR(u.Unit_rotation_x, -81.0f, 1e-3f) << "c = 3: cos(pi) of 90 - 9";
    for (int i = 0; i < 27; ++i) u.tick(1.0f / 60.0f);
    EXPECT_EQ(u.Img_knd, Unit::UNIT_IMG::STANBY);
    EXPECT_EQ(u.Action_knd, Unit::UNIT_ACTION_KND::STANBY);
    EXPECT_FLOAT_EQ(u.Unit_rotation_x, 0.0f);
}

TEST(DebugLog, CourseTextBreaksAfterFiveCells) {
    // The log is shared by the whole program, so entries from earlier tests would upset the count
    // and the indices below.
    Debug_text_BATTLE::Reset_AI_text();
    Debug_text_BATTLE::Add_AI_LOG_course(std::vector<glm::ivec2>{{1, 2}, {2, 2}}, 0);
    Debug_text_BATTLE::Add_AI_LOG_course(std::nullopt, 0);
    Debug_text_BATTLE::Add_AI_LOG_course(std::vector<glm::ivec2>(7, glm::ivec2{0, 0}), 0);
    const auto& log = Debug_text_BATTLE::AI_log_list();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "移動経路→(1,2)→(2,2)\n");
    EXPECT_EQ(log[1].text, "移動経路：なし\n");
    // Seven cells break once after the fifth and once at the end; the two-cell course above has
    // just the closing break.
    EXPECT_EQ(std::count(log[2].text.begin(), log[2].text.end(), '\n'), 2);
    // Calc_LOG_list ages the list it is given, so it gets a copy, and both calls need the same
    // one: 2.9 s and 0.1 s add up to the 3 s an entry lives.
    auto list = log;
    EXPECT_EQ(Debug_text_BATTLE::Calc_LOG_list(list, 2.9f, false).empty(), false);
    EXPECT_TRUE(Debug_text_BATTLE::Calc_LOG_list(list, 0.1f, false).empty()) << "3 s and gone";
}

TEST(UnitStats, AUnitOutsideABattleRatesAndFoldsAlone) {
    fill_catalogues();
    Unit u;
    EXPECT_FALSE(u.Battle_flag);
    auto s = std::make_shared<Unit_state_t>();
    s->Status_knd = s->App_knd = s->Base_knd = CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE;
    u.Set_unit_state(s);
    // The rating is worked out from the unit and its description; this test sets up neither a
    // roster nor a grid.
    EXPECT_GT(CHAR_DATA_battle::Calc_STRENGTH(u), 0);
}

TEST(Grid, OverlaysTakeTheirBestEventAndTheBoardRisesOnItsSecondTick) {
    using EV = Stage_Grid_Base::GRID_EVENT_KND;
    Stage_Grid_Base grid;
    grid.build({4, 2});
    // Columns run from 0 to 3 here, and a cell off either edge comes back as a null pointer, so
    // callers must check before dereferencing.
    EXPECT_EQ(grid.Get_Grid_dat(-1, 0), nullptr);
    EXPECT_EQ(grid.Get_Grid_dat(4, 0), nullptr);
    EXPECT_FLOAT_EQ(grid.Out_Grid_XYZ(0, 0).x, -5.12f);
    EXPECT_FLOAT_EQ(grid.Out_Grid_XYZ(3, 1).x, 10.24f);
    ASSERT_EQ(grid.Thick_grid_dat.size(), 4u) << "one edge strip a column";
    for (std::int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(grid.Thick_grid_dat.at(static_cast<std::size_t>(x)).Grid_XY, Cell(x, 0));

    // A reference into the grid, not a copy: the ticks and frames run on the grid below have to
    // show up in c.
    auto& c = *grid.Get_Grid_dat(1, 1);
    EXPECT_EQ(c.Grid_XY, Cell(1, 1));
    // The chosen destination outranks reach; a spell's aim cells outrank both; the ring and fill stay apart.
    for (EV e : {EV::MOVE_RANGE, EV::MOVE_SEL, EV::MOVE_CANNOT, EV::F_STAND}) EXPECT_TRUE(c.Add_Grid_Event(e));
    // Adding an event the cell already has returns false. The overlays are not updated by adding;
    // Calc_Display_Event has to run again after each change.
    EXPECT_FALSE(c.Add_Grid_Event(EV::MOVE_SEL));
    c.Calc_Display_Event();
    EXPECT_TRUE(c.FRAME_GRID.shown);
    EXPECT_EQ(c.FRAME_GRID.colour, glm::vec4(1, 1, 0, 0.75f));
    EXPECT_TRUE(c.RING_GRID.shown);
    EXPECT_FALSE(c.FILL_GRID.shown);
    c.Add_Grid_Event(EV::SPELL_DISTANCE);
    c.Calc_Display_Event();
    EXPECT_EQ(c.FRAME_GRID.colour, glm::vec4(1, 0, 1, 0.75f));

    // Nothing appears before the flag; with it, every cell shows on the second tick and rises for 30 frames.
    grid.tick();
    EXPECT_FALSE(c.shown);
    grid.App_Grid_flag = true;
    grid.tick();
    EXPECT_FALSE(c.shown);
    grid.tick();
    for (const auto& column : grid.Grid_dat)
        for (const auto& g : column) EXPECT_TRUE(g.shown && g.grid_app_flag);
    const auto& strip = grid.Thick_grid_dat.back();
    EXPECT_TRUE(strip.shown && strip.grid_app_flag) << "the strips appear with the cells";
    // Frames raise the cells, ticks do not. After 29 of them the cell is still below its resting
    // height of 0; the thirtieth brings it there and ends the rise.
    for (int f = 0; f < 29; ++f) grid.frame(1.0f / 60);
    EXPECT_LT(c.height, 0.0f);
    EXPECT_TRUE(c.grid_app_flag);
    EXPECT_LT(strip.height, 0.0f);
    grid.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(c.height, 0.0f);
    EXPECT_FALSE(c.grid_app_flag);
    EXPECT_FLOAT_EQ(strip.height, 0.0f);
    EXPECT_FALSE(strip.grid_app_flag);
    // The shown frame pulses over a period of two seconds; a cell without events keeps its size.
    for (int f = 0; f < 30; ++f) grid.frame(1.0f / 60);
    EXPECT_GT(c.FRAME_GRID.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(grid.Get_Grid_dat(0, 0)->FRAME_GRID.scale.x, 1.0f);
    for (int f = 0; f < 60; ++f) grid.frame(1.0f / 60);
    EXPECT_NEAR(c.FRAME_GRID.scale.x, 1.0f, 1e-3f);
}

TEST(AiRanking, PickersPreferWhatTheirRoleAsks) {
    using C = AI_battle_calc::Candidate_T;
    using FRAME = GAME_define::SPELL_FRAME;
    using Spell_State::SPELL_KND;
    // A cast standing at (x, 2) that scores s, of spell k from slot f; the first free slot costs 10 MP, others 0.
    auto cast = [](std::int32_t x, std::int64_t s, SPELL_KND k = SPELL_KND::NORMAL_ATTACK_STRIKE,
                   FRAME f = FRAME::N_ATTACK) {
        C c;
        c.Course_ = {{x, 2}};
        c.Total_Damage = s;
        c.Spell_knd = k;
        c.spell_index = f;
        return c;
    };
    // Cost depends on the slot alone, so two casts can tie on score and column and still differ in
    // MP.
    const auto mp = [](const C& c) { return c.spell_index == FRAME::FREE_SPELL_01 ? 10 : 0; };
    const AI_battle_calc::Ranking friend_side{.enemy = false, .mp = mp}, enemy_side{.enemy = true, .mp = mp};
    constexpr auto OTHER = SPELL_KND::SEIKEN_ZUKI;

    // The three numbers are indices into list: the pick of strongest, then of by_column with true
    // and with false. Damage scores are negative, so -400 beats -300.
    struct Case {
        const char* what;
        std::vector<C> list;
        std::size_t strongest, furthest_back, furthest_forward;
    };
    const Case friend_cases[] = {
        // One spell: less damage for more ground; another spell only wins on damage.
        {"one spell, forward for less", {cast(3, -400), cast(4, -300)}, 1, 0, 1},
        {"two spells", {cast(3, -400), cast(4, -300, OTHER)}, 0, 0, 1},
        {"more damage wins", {cast(4, -300), cast(3, -400, OTHER)}, 1, 1, 0},
        {"equal scores, less MP", {cast(3, -300, OTHER, FRAME::FREE_SPELL_01), cast(3, -300)}, 1, 1, 1},
        {"equal scores and MP, the first stays", {cast(3, -300), cast(3, -300, OTHER)}, 0, 0, 0},
        // Within a column the lower score: a +2 buff is held before a +4.
        {"one column, the lower score", {cast(5, 4), cast(5, 2)}, 1, 1, 1},
    };
    for (const auto& c : friend_cases) {
        EXPECT_EQ(friend_side.strongest(c.list), c.strongest) << c.what;
        EXPECT_EQ(friend_side.by_column(c.list, true), c.furthest_back) << c.what;
        EXPECT_EQ(friend_side.by_column(c.list, false), c.furthest_forward) << c.what;
    }
    // For an enemy forward is toward smaller x.
    const std::vector<C> pair{cast(3, -400), cast(4, -300)};
    // The same pair that favours index 1 for a friend favours 0 here: the cast at x = 3 is now
    // both stronger and further forward.
    EXPECT_EQ(enemy_side.strongest(pair), 0u);
    EXPECT_EQ(enemy_side.by_column(pair, true), 1u);
    EXPECT_EQ(enemy_side.by_column(pair, false), 0u);
    // Heals and revivals: the higher score, then strictly less MP.
    EXPECT_TRUE(friend_side.stronger_or_cheaper(cast(3, 120), cast(3, 100)));
    // An exact tie is not an improvement, so a loop that replaces its best on true keeps the
    // earlier candidate. At equal scores, 0 MP beats the 10 MP slot.
    EXPECT_FALSE(friend_side.stronger_or_cheaper(cast(3, 100), cast(3, 100)));
    EXPECT_TRUE(friend_side.stronger_or_cheaper(cast(3, 100), cast(3, 100, OTHER, FRAME::FREE_SPELL_01)));
}
