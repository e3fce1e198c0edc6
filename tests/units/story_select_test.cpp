/*
 * Runs the story menu's rules first as plain functions and then through the built scene, against
 * the game's own catalogues and a save written to a temporary folder. Clears and missions are
 * written into the stage records, a walk over the story tree turns them into marks on the nodes,
 * and locks are read from those marks, so a test that changes a record must walk again before it
 * asks. Catalogues, tree, records and the scene's widgets are reached through statics that outlive
 * a single test, which is why the fixtures reset them and why some tests put back what they
 * change. The scene tests add a second setup on top of the first: load, run a frame, navigate by
 * path, run another frame, then read the widgets.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "app/catalogue_fill.h"
#include "base/random.h"
#include "base/text_format.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/scene_load.h"
#include "story/tree/story_tree.h"
#include "ui/theme.h"
#include "units/story_select/stage_screen.h"
#include "units/story_select/stage_skip.h"
#include "units/story_select/story_canvas.h"
#include "units/story_select/story_rules.h"

namespace {

using D = GAME_DATA::DIFF_KND;
using UK = CHAR_DATA_battle::UNIT_KND;
using E = Spell_State::ELEMENT_KND;
using B = Spell_State::BUFF_KND;
using STAGE_DAT::STAGE_KND;
using namespace story_rules;

// A new game in a data folder of its own, with every catalogue and a fresh story tree's marks.
struct StorySelect : ::testing::Test {
    std::string dir;
    // The order matters: the data folder is set before the records are created, so they belong to
    // this test's folder, and the old record pointers are dropped first, so nothing from an
    // earlier test in the same process is carried on.
    void SetUp() override {
        app::fill_catalogues();
        // Test name and process id together keep tests that run at the same time in separate
        // processes out of each other's folders. A leftover folder of the same name is removed
        // before use.
        dir = (std::filesystem::temp_directory_path() /
               ("virelle_story_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid())))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        record::set_data_dir(dir);
        SAVE_DAT_scr::SAVE_DAT = nullptr;
        SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        // A fixed seed makes the drop rolls come out the same on each run.
        base::rng::seed(7);
        // The tree is one object for the whole process, so marks set by an earlier test would
        // still stand here. Only the two mark maps are reset; a test that alters a node's other
        // fields has to restore them itself.
        for (auto& [path, node] : STORY_DAT::Story_tree())
            for (auto d : base::enum_values<D>()) {
                node->Clear_flag.insert_or_assign(d, false);
                node->Complete_flag.insert_or_assign(d, false);
            }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Hands out the live record, not a copy, so what the helpers below write is what the rules
    // read next.
    static SAVE_DAT_scr::STAGE_DAT_T& rec(STAGE_KND k) { return *SAVE_DAT_scr::get_STAGE_DAT(k); }
    // Sets the clear flag alone and leaves the missions as they are. The difficulty's number is
    // the index, and at() throws if it is out of range. The tree's marks do not follow until
    // Cheack_Clear_flag walks again.
    static void clear(STAGE_KND k, std::initializer_list<D> ds) {
        for (auto d : ds) rec(k).clear_flag.at(static_cast<std::size_t>(d)) = true;
    }
    // Marks all three missions of one difficulty without touching its clear flag, so completion
    // can be tested apart from clearing.
    static void missions(STAGE_KND k, D d) {
        rec(k).mission_clear_flag.at(static_cast<std::size_t>(d)) = {true, true, true};
    }
    // Refers to the shared catalogue entry. Tests that need a changed stage copy it into a local
    // first.
    static const STAGE_DAT::STAGE_DAT_T& stage(STAGE_KND k) { return *STAGE_DAT::Out_Stage_dat(k); }

    // An enemy that resists nothing and is weak to nothing unless told.
    static STAGE_DAT::Enemy_dat_T neutral() {
        // A stage value takes the place of the unit's own, so an explicit zero for each element
        // and buff hides whatever weaknesses this unit has in the catalogue.
        STAGE_DAT::Enemy_dat_T e(UK::YOUSEI_SLASH);
        for (auto k : base::enum_values<E>()) e.SP_Resist_element.insert_or_assign(k, 0.0f);
        for (auto k : base::enum_values<B>()) e.SP_Resist_buff.insert_or_assign(k, 0.0f);
        return e;
    }
};

TEST_F(StorySelect, AChapterIsClearedOnADifficultyOnlyWhenEveryChildIs) {
    // Three of the stages get EASY and NORMAL, the disc stage only EASY. DAILY is therefore clear
    // on EASY, while NORMAL fails on that one child.
    for (auto k : {STAGE_KND::DY_EXP_01, STAGE_KND::DY_MONEY_01, STAGE_KND::ZBC_01}) clear(k, {D::EASY, D::NORMAL});
    clear(STAGE_KND::DISC_01, {D::EASY});
    missions(STAGE_KND::DISC_01, D::HARD);
    const auto daily = Cheack_Clear_flag("Root/DAILY");
    EXPECT_TRUE(daily.at(D::EASY));
    EXPECT_FALSE(daily.at(D::NORMAL));
    // The result also has an entry for the end marker num, and it must not read as cleared; at()
    // would throw if the entry were absent.
    EXPECT_FALSE(daily.at(D::num));
    // The marks are stored in every node of the walk; a stage's marks come from its record alone.
    auto& tree = STORY_DAT::Story_tree();
    // A child keeps its own NORMAL mark although its parent's is false: the parent's result is not
    // pushed back down.
    EXPECT_TRUE(tree.at("Root/DAILY/EXP")->Clear_flag.at(D::NORMAL));
    EXPECT_TRUE(tree.at("Root/DAILY")->Clear_flag.at(D::EASY));
    // Completion reads the three missions, whatever the clear flag says.
    Cheack_Complete_flag("Root");
    // HARD was never cleared on the disc stage, yet it counts as complete because its three
    // missions are set. The parent stays incomplete, as its other children have no missions done.
    EXPECT_TRUE(tree.at("Root/DAILY/DISC")->Complete_flag.at(D::HARD));
    EXPECT_FALSE(tree.at("Root/DAILY")->Complete_flag.at(D::HARD));
    // "Root" names children that are no nodes, so its marks are all false.
    for (const auto& [d, v] : Cheack_Clear_flag("Root")) EXPECT_FALSE(v) << base::enum_name(d);
}

TEST_F(StorySelect, AChildWithoutANodeClearsItsMenusMarks) {
    auto& daily = *STORY_DAT::Story_tree().at("Root/DAILY");
    // A copy of the child list, put back below. The tree is shared by the process and SetUp does
    // not rebuild it, so the extra name would otherwise break DAILY for later tests.
    const auto children = daily.Chiled_name;
    for (auto k : {STAGE_KND::DY_EXP_01, STAGE_KND::DY_MONEY_01, STAGE_KND::ZBC_01, STAGE_KND::DISC_01})
        clear(k, {D::HARD});
    const auto whole = Cheack_Clear_flag("Root/DAILY");
    // The same four clears gave HARD a true mark a moment ago, so the added name alone is what
    // turns the marks false.
    daily.Chiled_name.push_back("WEEKLY");
    const auto marks = Cheack_Clear_flag("Root/DAILY");
    daily.Chiled_name = children;
    EXPECT_TRUE(whole.at(D::HARD));
    for (const auto& [d, v] : marks) EXPECT_FALSE(v) << base::enum_name(d);
}

TEST_F(StorySelect, ALockedNodeOpensOnceAnyOfItsStagesHasAMark) {
    // A loose node that is not in the tree. Only its list of paths matters, and those paths point
    // at real nodes whose stored marks try_unlock looks up.
    STORY_DAT::Story_tree_dat_T node("x", STAGE_KND::None);
    node.app_stage_path = {"Root/DAILY/ZBC", "Root/DAILY/EXP"};
    Cheack_Clear_flag("Root/DAILY");
    EXPECT_FALSE(try_unlock(node));
    // Only the second of the two listed stages is cleared, which shows that one is enough.
    clear(STAGE_KND::DY_EXP_01, {D::EASY});
    EXPECT_FALSE(try_unlock(node));  // marks are as of the last walk
    Cheack_Clear_flag("Root/DAILY");
    EXPECT_TRUE(try_unlock(node));
    // The unlock has to be kept on the node as well as returned.
    EXPECT_TRUE(node.app_flag);
}

TEST_F(StorySelect, DifficultiesOpenOnTheHighestClearedAndUnlockStepByStep) {
    // With nothing cleared the choice falls back to EASY. After NORMAL and HARD are cleared it is
    // HARD, the highest of them, although EASY below is still open.
    EXPECT_EQ(preselect_difficulty(rec(STAGE_KND::ZBC_01)), D::EASY);
    clear(STAGE_KND::ZBC_01, {D::NORMAL, D::HARD});
    EXPECT_EQ(preselect_difficulty(rec(STAGE_KND::ZBC_01)), D::HARD);
    // The lock text is asked of the node, not of the record, so this walk first carries the clears
    // into the node's marks.
    Cheack_Clear_flag("Root/DAILY");
    const auto& node = *STORY_DAT::Story_tree().at("Root/DAILY/ZBC");
    // An empty lock means the difficulty can be chosen.
    struct Row {
        D d;
        std::optional<std::string> lock;
    };
    // Only the step directly below counts. NORMAL is locked because EASY is not cleared, even
    // though NORMAL itself is; HARD is open through NORMAL, and UNREAL through HARD. The last
    // three give the same fixed text whatever was cleared.
    for (const auto& r : std::vector<Row>{{D::EASY, std::nullopt},
                                          {D::NORMAL, "EASYクリアで解放"},
                                          {D::HARD, std::nullopt},
                                          {D::UNREAL, std::nullopt},
                                          {D::EASY_EX, "未実装です"},
                                          {D::EXTRA, "未実装です"},
                                          {D::AB_EX, "未実装です"}})
        EXPECT_EQ(diff_lock_text(node, r.d), r.lock) << base::enum_name(r.d);
}

TEST_F(StorySelect, SealsNameTheFirstReasonAndTriesWin) {
    // A copy, so that the needed unit and the skip flag changed below stay out of the shared
    // catalogue.
    auto s = stage(STAGE_KND::DY_MONEY_01);
    // This is a reference to the live counters, so each change here is seen by the next call to
    // start_seal.
    auto& counts = SAVE_DAT_scr::Get_Stage_challenge();
    counts.insert_or_assign(s.limit_path, std::uint8_t{1});
    EXPECT_EQ(start_seal(s, {UK::RURIRUZA_ZE}), std::nullopt);
    s.Need_Unit = {UK::INK_BIRD};
    EXPECT_EQ(start_seal(s, {UK::RURIRUZA_ZE}), "必須ユニットが\n編成されていません");
    // The needed unit may stand in any slot, and an empty slot before it does no harm.
    EXPECT_EQ(start_seal(s, {UK::None, UK::INK_BIRD}), std::nullopt);
    // Two reasons hold at once here, no try left and the needed unit absent, and the text about
    // tries must be the one shown.
    counts.insert_or_assign(s.limit_path, std::uint8_t{0});
    EXPECT_EQ(start_seal(s, {UK::RURIRUZA_ZE}), "挑戦回数が\n残っていません");
    // For a stage with a limit, a missing counter counts as no try left, not as no limit.
    counts.erase(s.limit_path);
    EXPECT_EQ(start_seal(s, {UK::INK_BIRD}), "挑戦回数が\n残っていません");

    auto& r = rec(STAGE_KND::DY_MONEY_01);
    // The counter is still erased here, yet the calls with false never report it: skip_seal does
    // not look at tries itself and depends on the caller's last argument for that.
    EXPECT_EQ(skip_seal(s, r, D::EASY, false), "ミッションが未達成");
    missions(STAGE_KND::DY_MONEY_01, D::EASY);
    EXPECT_EQ(skip_seal(s, r, D::EASY, true), "条件が満ちてません");
    EXPECT_EQ(skip_seal(s, r, D::EASY, false), std::nullopt);
    // A stage that forbids skipping says so even when its missions are done.
    s.Skip_flag = false;
    EXPECT_EQ(skip_seal(s, r, D::EASY, false), "スキップできません");
}

TEST_F(StorySelect, WeaknessesAreSummedAndTheDeepestComesFirst) {
    auto fire = neutral();
    fire.SP_Resist_element.insert_or_assign(E::FIRE, -60.0f);
    auto poison = neutral();
    poison.SP_Resist_element.insert_or_assign(E::FIRE, -60.0f);
    poison.SP_Resist_buff.insert_or_assign(B::ATK, -100.0f);
    // Truncated toward zero per enemy; −49.9 is no weakness.
    poison.SP_Resist_element.insert_or_assign(E::WIND, -75.9f);
    poison.SP_Resist_element.insert_or_assign(E::WATER, -49.9f);
    // Equal sums keep their order: the element first.
    poison.SP_Resist_buff.insert_or_assign(B::DEF, -75.0f);
    const auto fire_name = std::string(*Spell_State::ELEMENT_NAME(E::FIRE));
    const auto wind_name = std::string(*Spell_State::ELEMENT_NAME(E::WIND));
    const auto atk_name = std::string(*Spell_State::BUFF_NAME(B::ATK));
    const auto def_name = std::string(*Spell_State::BUFF_NAME(B::DEF));
    // FIRE sums to -60 + -60 = -120 over both enemies, ATK is -100, WIND is cut from -75.9 to -75
    // and so ties with DEF at -75. WATER at -49.9 does not reach the limit of -50 and is left out.
    EXPECT_EQ(weakness_text({fire, poison}), fire_name + "\n" + atk_name + "\n" + wind_name + "\n" + def_name + "\n");
    EXPECT_EQ(weakness_text({}), "");
    // A stage value overrides the master's, both ways.
    auto master = STAGE_DAT::Enemy_dat_T(UK::YOUSEI_SLASH);
    // Only the unit's own values at or below -50 are overridden with zero; the others could not
    // appear in the text. If one override were ignored, its name would show up and the result
    // would not be empty.
    const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(UK::YOUSEI_SLASH);
    for (const auto& [k, v] : m.Resist_element)
        if (v <= -50.0f) master.SP_Resist_element.insert_or_assign(k, 0.0f);
    for (const auto& [k, v] : m.Resist_buff)
        if (v <= -50.0f) master.SP_Resist_buff.insert_or_assign(k, 0.0f);
    EXPECT_EQ(weakness_text({master}), "");
    // More than fifteen weaknesses: the fifteen lowest sums.
    auto many = neutral();
    // Each buff gets a sum one lower than the buff before it: -50, -51, -52 and so on. With no
    // ties the order is fixed, and the last buff enumerated has the lowest sum and must lead the
    // list.
    int n = 0;
    for (auto k : base::enum_values<B>()) many.SP_Resist_buff.insert_or_assign(k, -50.0f - static_cast<float>(n++));
    const auto text = weakness_text({many});
    // Each name ends with a line break, so counting the breaks counts the names.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15);
    EXPECT_TRUE(text.starts_with(std::string(*Spell_State::BUFF_NAME(B::DEATH)) + "\n"));
}

TEST_F(StorySelect, SkipCountIsBoundByTicketsStaminaAndTries) {
    // A limit on tries is optional: rows that leave it out are bound by tickets and stamina alone.
    struct Row {
        SkipLimits l;
        int last;  // the highest n that plus reaches
    };
    // The smallest bound wins. Three tickets stop at 3; 100 stamina at 10 each stops at 10 despite
    // 50 tickets; two tries stop at 2. With a cost of zero, empty stamina does not bind, and 500
    // tickets reach the 99 at which the loop itself ends.
    for (const auto& r : std::vector<Row>{{{.tickets = 3, .stamina = 100, .cost = 10}, 3},
                                          {{.tickets = 50, .stamina = 100, .cost = 10}, 10},
                                          {{.tickets = 50, .stamina = 100, .cost = 10, .tries = 2}, 2},
                                          {{.tickets = 500, .stamina = 0, .cost = 0}, 99}}) {
        // skip_plus_allowed asks whether the count may go up from n, so the loop ends on the
        // highest count the plus button can reach.
        int n = 0;
        while (n < 99 && skip_plus_allowed(r.l, n)) ++n;
        EXPECT_EQ(n, r.last);
        // The confirm check must agree with the plus button: it accepts the count reached and
        // refuses one more. For the row at 99 the second check is cut short, so 100 is not asked.
        EXPECT_TRUE(skip_confirm_allowed(r.l, n));
        EXPECT_FALSE(n < 99 && skip_confirm_allowed(r.l, n + 1));
    }
    // A count of zero is refused even though no limit stands in its way.
    EXPECT_FALSE(skip_confirm_allowed({.tickets = 5, .stamina = 100, .cost = 0}, 0));
}

TEST_F(StorySelect, GoodsMergeByKindAndAUnitNeverMergesWithItsDiscs) {
    using ITEM_DATA::ITEM_DAT_T;
    std::vector<ITEM_DAT_T> goods;
    // The last argument is the amount added; the item's own count does not multiply it. Tickets
    // give 1 + 2 = 3, and the discs, whose item already says 10, give 10 + 10 = 20.
    add_good(goods, ITEM_DAT_T(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, 1, 100.0f), 1);
    add_good(goods, ITEM_DAT_T(UK::INK_BIRD, false, 1, 5.0f), 1);
    add_good(goods, ITEM_DAT_T(UK::INK_BIRD, true, 10, 50.0f), 10);
    add_good(goods, ITEM_DAT_T(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, 1, 100.0f), 2);
    add_good(goods, ITEM_DAT_T(UK::INK_BIRD, true, 10, 50.0f), 10);
    // These two differ only in the number after the spell's kind, and that is enough to keep them
    // as separate entries.
    add_good(goods, ITEM_DAT_T(Spell_State::SPELL_KND::PUCHI_HEAL, 0, 1, 1.0f), 1);
    add_good(goods, ITEM_DAT_T(Spell_State::SPELL_KND::PUCHI_HEAL, 1, 1, 1.0f), 1);
    // Ticket, unit, disc and two spells make five entries in the order they first came. The test
    // stops here on another size, since the indexes below rely on it.
    ASSERT_EQ(goods.size(), 5u);
    EXPECT_EQ(goods[0].Num, 3);
    EXPECT_FALSE(goods[1].DISC_flag);
    EXPECT_EQ(goods[1].Num, 1);
    EXPECT_TRUE(goods[2].DISC_flag);
    EXPECT_EQ(goods[2].Num, 20);
}

TEST_F(StorySelect, KillRewardsAreTruncatedPerEnemyAndMultipliedByClears) {
    // Built from nothing instead of taken from the catalogue, so the enemies and the drop listed
    // here are the whole reward.
    STAGE_DAT::STAGE_DAT_T s;
    s.MONEY_up_rate = 1.25f;
    s.EXP_up_rate = 1.0f;
    for (int i = 0; i < 3; ++i) {
        STAGE_DAT::Enemy_dat_T e(UK::YOUSEI_SLASH);
        e.Kill_MONEY = 10;
        e.Kill_EXP = 7;
        s.e_dat[D::EASY].push_back(e);
    }
    s.Drop_Item_list[D::EASY] = {ITEM_DATA::ITEM_DAT_T(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, 2, 100.0f)};
    const auto y = roll_skip(s, D::EASY, 5);
    // Each enemy pays 10 × 1.25 = 12.5, cut to 12; three enemies give 36 and five clears 180.
    // Cutting only the final sum would give 187.
    EXPECT_EQ(y.money, 180);
    // Here 7 × 3 enemies × 5 clears is 105, and the kills are 3 × 5 = 15.
    EXPECT_EQ(y.exp, 105);
    EXPECT_EQ(y.kills, 15);
    ASSERT_EQ(y.goods.size(), 1u);
    // Two tickets per clear over five clears end up in one merged entry of 10.
    EXPECT_EQ(y.goods[0].Num, 10);
}

TEST_F(StorySelect, ASkipPaysTakesAndSavesAtOnce) {
    // The money stage on EASY, one try left, five tickets.
    const auto& s = stage(STAGE_KND::DY_MONEY_01);
    STORY_DAT::Story_now_path = "Root/DAILY/MONEY";
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, 5);
    auto& counts = SAVE_DAT_scr::Get_Stage_challenge();
    counts.insert_or_assign(s.limit_path, std::uint8_t{1});
    const auto before_money = SAVE_DAT_scr::BATTLE_MONEY();
    // Rolling and paying are two steps: the yield is fixed here, and apply_skip gets this same
    // yield, so the checks can compare the save with known amounts.
    const auto y = roll_skip(s, D::EASY, 1);
    const std::vector<UK> set{UK::RURIRUZA_ZE};
    const auto lv_before = SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE)->EXP;
    apply_skip(s, STAGE_KND::DY_MONEY_01, D::EASY, 1, y, set);
    EXPECT_EQ(SAVE_DAT_scr::BATTLE_MONEY(), before_money + y.money);
    EXPECT_GT(y.money, 0);
    EXPECT_EQ(SAVE_DAT_scr::Get_Stage_challenge().at(s.limit_path), 0);
    // The skip takes one of the five tickets, but tickets may also be among the drops. They are
    // counted so that the check holds whatever was rolled: 4 plus those dropped.
    std::int32_t dropped = 0;
    for (const auto& g : y.goods)
        if (g.Item_knd == ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET) dropped += g.Num;
    EXPECT_EQ(SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET), 4 + dropped);
    // Compared with the yield alone and not with a difference, which holds because the new game
    // has no such points yet.
    EXPECT_EQ(SAVE_DAT_scr::UNIT_EXP(), y.exp);
    if (y.exp == 0) {
        EXPECT_EQ(SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE)->EXP, lv_before);
    }
    // What the file holds: a second process reads it back.
    const auto money = SAVE_DAT_scr::BATTLE_MONEY();
    // Dropping both records and creating them again in the same folder forces a read from disk.
    // The test never saves by itself, so the values can only be there if apply_skip wrote them.
    SAVE_DAT_scr::SAVE_DAT = nullptr;
    SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
    SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::INI_Calc();
    EXPECT_EQ(SAVE_DAT_scr::BATTLE_MONEY(), money);
    EXPECT_EQ(SAVE_DAT_scr::Get_Stage_challenge().at(s.limit_path), 0);
}

}  // namespace

namespace {

// The whole scene, built as the game builds it, on a new game with the money stage's EASY missions done.
struct StoryScene : StorySelect {
    // The base setup comes first, because the missions, tickets and tries set below go into the
    // records it creates.
    void SetUp() override {
        StorySelect::SetUp();
        engine::World::get().reset();
        // A scene of an earlier test that looked for its assets without a pack leaves the failed-load flag up, and
        // then the story scene sets nothing up.
        SceneChanger::Load_failed_flag = false;
        missions(STAGE_KND::DY_MONEY_01, D::EASY);
        SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, 5);
        SAVE_DAT_scr::Get_Stage_challenge().insert_or_assign("Root/DAILY/MONEY", std::uint8_t{1});
        engine::World::get().register_scene("S", story_select::build_story_scene);
    }
    // The scene goes before the base removes the data folder. The failed-load flag is a static, so
    // it is lowered here for the tests that follow one that raised it.
    void TearDown() override {
        SceneChanger::Load_failed_flag = false;
        engine::World::get().reset();
        StorySelect::TearDown();
    }
    static void frame(double s = 1.0 / 60) { engine::World::get().frame(s); }
    // An empty reference reads as "(none)", so a missing widget fails the comparison with a
    // readable message and is not dereferenced.
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "(none)"; }
    // A missing object counts as not shown. A check that something is hidden therefore also passes
    // when the reference is empty.
    static bool shown(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }
    // The scene, open at the money stage of the dailies.
    static STORY_Stage_Screen& money_stage() {
        // The first frame runs before the canvas's statics are used for navigation, and the second
        // lets the screen take up the chosen stage before it is handed out. The returned reference
        // is good only as long as this scene is.
        engine::World::get().load_scene("S");
        frame();
        STORY_Canvas::Push_Button("Root/DAILY");
        STORY_Canvas::Push_Button("Root/DAILY/MONEY");
        frame();
        return *STORY_Canvas::Stage_Screen_scr;
    }
};

// Pure geometry, so it needs neither the save nor the scene. Places are centres measured from the
// middle of the area.
TEST(SkipResult, UnitCellsFillOneRowUpToSixThenTwoCentredRows) {
    const glm::vec2 area{1140.0f, 330.0f};
    struct Case {
        std::size_t count;
        std::size_t first_row;  // cells at the top row's height
    };
    // When two rows are needed, the top one takes the odd cell: 7 splits into 4 and 3, and 9 into
    // 5 and 4.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{6, 6}, Case{7, 4}, Case{9, 5}}) {
        const auto p = story_select::skip_unit_places(c.count, area);
        ASSERT_EQ(p.places.size(), c.count);
        EXPECT_LE(p.scale, 1.0f);
        const float w = story_select::SKIP_UNIT_W * p.scale, h = story_select::SKIP_UNIT_H * p.scale;
        float sum_x = 0.0f;
        std::size_t top = 0;
        for (const auto& at : p.places) {
            // Half the cell is added to the distance from the centre, so the whole cell has to lie
            // in the area: here within 570 to each side and 165 up and down. The small margin
            // allows for float rounding.
            EXPECT_LE(std::abs(at.x) + w / 2.0f, area.x / 2.0f + 0.01f) << c.count;
            EXPECT_LE(std::abs(at.y) + h / 2.0f, area.y / 2.0f + 0.01f) << c.count;
            if (at.y == p.places.front().y) ++top;
            sum_x += at.x;
        }
        EXPECT_EQ(top, c.first_row) << c.count;
        // Each row is centred, so a full first row and a centred second one balance around x = 0.
        EXPECT_NEAR(sum_x, 0.0f, 0.01f) << c.count;
        // Neighbours in one row must run from left to right with their centres at least a scaled
        // cell width apart, which means they do not overlap. The pair that spans the row change is
        // skipped.
        for (std::size_t i = 0; i + 1 < p.places.size(); ++i)
            if (p.places[i].y == p.places[i + 1].y) {
                EXPECT_GE(p.places[i + 1].x - p.places[i].x, w) << c.count;
            }
    }
    // A team of up to six keeps its cells near full size.
    EXPECT_GT(story_select::skip_unit_places(6, area).scale, 0.9f);
    EXPECT_TRUE(story_select::skip_unit_places(0, area).places.empty());
}

TEST_F(StoryScene, ASkipIsBoundByTheTriesPaysAndSealsTheStage) {
    auto& s = money_stage();
    EXPECT_FALSE(shown(s.Stage_Skip_Seal_img));
    s.Click_Stage_Skip();
    EXPECT_EQ(text(s.Stage_Skip_num_text), "00");
    s.Click_Stage_Skip_OK();  // nothing to skip yet
    EXPECT_FALSE(shown(s.Stage_Skip_Result_window));
    // Three taps, but the single try left lets only the first one count.
    for (int i = 0; i < 3; ++i) s.Click_Stage_Skip_Plus();
    EXPECT_EQ(text(s.Stage_Skip_num_text), "01");  // one try left today
    // The preview shows the counts before and after one skip. This stage costs no stamina, so that
    // line stays at 150.
    EXPECT_EQ(text(s.Stage_Skip_main_text), "チケット：5→4\nスタミナ：150→150");
    const auto money = SAVE_DAT_scr::BATTLE_MONEY();
    s.Click_Stage_Skip_OK();
    ASSERT_TRUE(shown(s.Stage_Skip_Result_window));
    auto& w = *s.Stage_Skip_scr;
    EXPECT_EQ(text(w.add_Money_text), base::cformat("+{0:#,0} 金", SAVE_DAT_scr::BATTLE_MONEY() - money));
    EXPECT_GT(SAVE_DAT_scr::BATTLE_MONEY(), money);
    EXPECT_EQ(w.Unit_obj_list.size(), 6u);  // every slot of the six-unit set, the empty ones too
    EXPECT_EQ(w.Item_obj_list.size(), w.Price_item.size());
    EXPECT_EQ(SAVE_DAT_scr::Get_Stage_challenge().at("Root/DAILY/MONEY"), 0);
    // The seals follow on the next frame: no try left, so neither start nor skip.
    frame();
    EXPECT_EQ(text(s.Start_Seal_text), "挑戦回数が\n残っていません");
    EXPECT_EQ(text(s.Stage_Skip_Seal_text), "条件が満ちてません");
    // The result fades in over half a second and closes on request.
    for (int i = 0; i < 40; ++i) frame();
    // The frames just run add up to 40/60, about 0.67 seconds, which is past the end of the fade,
    // so the window must rest exactly at zero.
    EXPECT_EQ(s.Stage_Skip_Result_window->position.y, 0.0f);
    s.Click_Stage_Skip_Finish();
    EXPECT_FALSE(shown(s.Stage_Skip_Main_window));
    s.Click_Stage_Skip();  // sealed: nothing opens
    EXPECT_FALSE(shown(s.Stage_Skip_Main_window));
}

TEST_F(StoryScene, ChapterEntriesPlaceMarksByDifficultyAndShowBonusesAndTries) {
    clear(STAGE_KND::DY_EXP_01, {D::EASY, D::HARD});
    // No try left, so that the entry's counter appears with 00 and in the warning colour.
    SAVE_DAT_scr::Get_Stage_challenge().insert_or_assign("Root/DAILY/EXP", std::uint8_t{0});
    // Only the drop rate is raised, and on one stage, so its entry has a single bonus to show.
    STAGE_DAT::Raise_DROP_up_rate(STAGE_KND::SEASON_04_APRIL_FOOL, 2.0f);
    engine::World::get().load_scene("S");
    frame();
    STORY_Canvas::Push_Button("Root/DAILY");
    frame();
    // The list holds one pitch of 200 per child, and the first entry stands 200 below the content's top edge.
    const auto& daily = *STORY_DAT::Story_tree().at("Root/DAILY");
    // With four children, for example, the height is 200 × 4 + 450 = 1250. The entries checked
    // next go down in the same steps: -200, -400, -600.
    EXPECT_EQ(STORY_Canvas::Chapter_Scroll_content->size.y,
              200.0f * static_cast<float>(daily.Chiled_name.size()) + 450.0f);
    for (std::size_t k = 0; k < STORY_Canvas::Chapter_Button_dat.size(); ++k)
        EXPECT_EQ(STORY_Canvas::Chapter_Button_dat[k]->object().position,
                  glm::vec3(0.0f, -200.0f * static_cast<float>(k) - 200.0f, 0.0f))
            << k;
    auto& exp = *STORY_Canvas::Chapter_Button_dat.at(0);
    ASSERT_EQ(exp.path, "Root/DAILY/EXP");
    // One box for each cleared difficulty, so two for EASY and HARD. Their places follow the
    // difficulty and not the order in the list: at 35 per step HARD stands at -70, not at -35.
    ASSERT_EQ(exp.Diff_BOX_list.size(), 2u);
    EXPECT_EQ(exp.Diff_BOX_list[0]->position.x, 0.0f);
    EXPECT_EQ(exp.Diff_BOX_list[1]->position.x, -70.0f);  // HARD: NORMAL leaves a gap
    EXPECT_EQ(text(exp.Challenge_num_text), "残り:00回");
    EXPECT_EQ(exp.Challenge_num_text->color, theme::coral);
    EXPECT_FALSE(shown(exp.Event_frame));
    // A stage with one bonus shows it and keeps it.
    STORY_Canvas::Push_Button("Root/EVENT/SEASON/04");
    frame();
    // The list now belongs to the new chapter, so index 0 is fetched again and no longer means the
    // daily entry.
    auto& season = *STORY_Canvas::Chapter_Button_dat.at(0);
    ASSERT_TRUE(shown(season.Event_frame));
    EXPECT_EQ(text(season.Event_text), "ドロップ量ＵＰ！");
    // That is 150/60 = 2.5 seconds, time enough for a changing caption to show something else.
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(text(season.Event_text), "ドロップ量ＵＰ！");
    EXPECT_FALSE(shown(season.Challenge_num_frame));
}

TEST_F(StoryScene, TheFormationPreviewStandsAtTheTablesPlacesAtHalfSizeInsideItsWell) {
    struct Case {
        const char* path;
        std::vector<glm::vec2> slots;
    };
    // The slots run from the right column to the left and from top to bottom within a column, with
    // columns 210 apart and rows 150 apart. A formation of two leaves the middle column empty. The
    // order is part of the check, since slots are compared by index.
    const std::vector<Case> cases = {
        {"Root/REKISEN/XMAS_01", {{210, 40}, {-210, 40}}},
        {"Root/REKISEN/MELON_01", {{210, 40}, {0, 40}, {-210, 40}}},
        {"Root/DAILY/MONEY", {{210, 115}, {210, -35}, {0, 115}, {0, -35}, {-210, 115}, {-210, -35}}},
        {"Root/REKISEN/HAZEWALK_01",
         {{210, 190}, {210, 40}, {210, -110}, {0, 190}, {0, 40}, {0, -110}, {-210, 190}, {-210, 40}, {-210, -110}}},
    };
    engine::World::get().load_scene("S");
    frame();
    // One scene serves all four stages, so the preview must also replace the slots of the stage
    // before, going from 2 to 3, 6 and 9.
    for (const auto& c : cases) {
        STORY_Canvas::Push_Button(c.path);
        frame();
        auto& s = *STORY_Canvas::Stage_Screen_scr;
        ASSERT_EQ(s.Unit_button_list.size(), c.slots.size()) << c.path;
        // The well holds every cell whole: the frame's place in it plus the cell's, at half the cell's size.
        const auto& well = s.Unit_frame->parent()->size;
        const glm::vec2 frame_at(s.Unit_frame->position);
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const auto& o = s.Unit_button_list[i]->object();
            EXPECT_EQ(glm::vec2(o.position), c.slots[i]) << c.path << " slot " << i;
            EXPECT_EQ(o.scale, glm::vec3(0.5f)) << c.path << " slot " << i;
            // One factor of 0.5 is the cell's scale, the other turns its size into the reach from
            // its centre. The absolute value folds all four sides into one comparison with half
            // the well.
            const glm::vec2 far = glm::abs(frame_at + c.slots[i]) + o.size * 0.5f * 0.5f;
            EXPECT_LE(far.x, well.x / 2.0f) << c.path << " slot " << i;
            EXPECT_LE(far.y, well.y / 2.0f) << c.path << " slot " << i;
        }
    }
}

TEST_F(StoryScene, AFailedLoadBindsNothingAndTheFrameStepsLeaveTheStaticsAlone) {
    // This static may still be bound from an earlier test. Emptied first, it can only be set again
    // by the load under test.
    STORY_Canvas::Top_text = {};
    // Raised after SetUp, which lowers it, and before the load, so the scene is built with the
    // failure already known.
    SceneChanger::Load_failed_flag = true;
    engine::World::get().load_scene("S");
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(STORY_Canvas::Top_text);
    // Either half alone is allowed, because both are statics and may hold values from before. Only
    // the root path together with a bound front screen would mean that the scene had set itself
    // up.
    EXPECT_FALSE(STORY_DAT::Story_now_path == std::optional<std::string>("Root") && STORY_Canvas::Front_Screen);
}

TEST_F(StoryScene, NavigationToANodeOutsideTheTreeOrALockedEntryChangesNothing) {
    engine::World::get().load_scene("S");
    frame();
    STORY_Canvas::Push_Button("Root/BACK_NUMBER");
    frame();
    // The path names no node, so the current path must stay where the previous tap left it.
    STORY_Canvas::Push_Button("Root/NOWHERE");
    EXPECT_EQ(STORY_DAT::Story_now_path, "Root/BACK_NUMBER");
    // A sealed chapter: the tap plays its sound and goes nowhere.
    STORY_Button* sealed = nullptr;
    for (auto& b : STORY_Canvas::Chapter_Button_dat)
        if (b && b->path == "Root/BACK_NUMBER/TKV") sealed = b.get();
    ASSERT_NE(sealed, nullptr);
    EXPECT_TRUE(shown(sealed->Seal_img));
    EXPECT_EQ(text(sealed->Seal_text), "β版では選択できません");
    sealed->Click();
    EXPECT_EQ(STORY_DAT::Story_now_path, "Root/BACK_NUMBER");
}

}  // namespace

namespace {

// The skip button's seal breaks between words: "ミッションが未達成" reads "ミッションが" over "未達成".
TEST_F(StoryScene, TheSkipSealBreaksBetweenWords) {
    // Line breaks depend on the widths of real glyphs, so this test loads a font.
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    auto& s = money_stage();
    ASSERT_TRUE(s.Stage_Skip_Seal_text);
    const auto& w = *s.Stage_Skip_Seal_text;
    // The stage is not sealed in this setup, so the text is laid out by hand with the seal
    // widget's own style and size. A change to either in the scene is therefore tested here too.
    engine::render::Text t("ミッションが未達成", w.style(), w.object().size);
    ASSERT_EQ(t.report().lines, 2);
    EXPECT_TRUE(t.report().fits);
    // "が" (the sixth) closes the first line and "未" opens the second.
    EXPECT_EQ(t.caret(5).min.y, t.caret(0).min.y);
    // Carets are counted from zero and y grows upward, so a smaller y means a lower line.
    EXPECT_LT(t.caret(6).min.y, t.caret(5).min.y);
    EXPECT_EQ(t.caret(8).min.y, t.caret(6).min.y);
    // The world is emptied while the fonts are still up, so no text widget of the scene outlives
    // them.
    engine::World::get().reset();
    engine::render::Fonts::shutdown();
}

}  // namespace

namespace {

// Where an object's rectangle lies in its row, through the scales between them.
engine::render::Rect in_row(const engine::Object& o, const engine::Object& row) {
    // Carries the centre up one parent at a time, scaling it and then adding the parent's place:
    // 10 inside a parent of scale 0.5 at 100 becomes 105. The walk stops before the row, whose own
    // place and scale are left out, so the result is measured from the row's centre. The row must
    // be an ancestor, or the walk runs on to the root.
    glm::vec2 at(o.position), scale(1.0f);
    for (const engine::Object* p = o.parent(); p && p != &row; p = p->parent()) {
        at = glm::vec2(p->position) + at * glm::vec2(p->scale);
        scale *= glm::vec2(p->scale);
    }
    // The object's own scale counts only for its size; its position is already in its parent's
    // units.
    const glm::vec2 half = o.size * glm::vec2(o.scale) * scale * 0.5f;
    return {at - half, at + half};
}

}  // namespace

TEST_F(StoryScene, EachMissionRowsRewardIconStandsInTheMiddleOfItsSlot) {
    auto& s = money_stage();
    ASSERT_EQ(s.Mission_rows.size(), 3u);
    for (std::size_t i = 0; i < s.Mission_rows.size(); ++i) {
        // Adds the row's index to a failure message, since the checks are the same for each row.
        SCOPED_TRACE(i);
        const auto& row = *s.Mission_rows[i];
        const auto& cell = s.Mission_Item_list.at(i);
        ASSERT_TRUE(cell && cell->Item_img_obj);
        // Both rectangles are taken relative to the same row, so they can be compared although
        // icon and slot have different parents and scales.
        const auto slot = in_row(cell->object(), row);
        const auto icon = in_row(cell->Item_img_obj->object(), row);
        // The slot stands inside the row, and the icon in the slot's middle, not at its top.
        EXPECT_LE(slot.max.y, row.size.y / 2.0f);
        EXPECT_GE(slot.min.y, -row.size.y / 2.0f);
        EXPECT_NEAR((icon.min.y + icon.max.y) / 2.0f, (slot.min.y + slot.max.y) / 2.0f, 1.0f);
        EXPECT_NEAR((icon.min.x + icon.max.x) / 2.0f, (slot.min.x + slot.max.x) / 2.0f, 1.0f);
        // Centring alone would also hold for a tiny icon, so it must fill at least 70 percent of
        // the slot's height.
        EXPECT_GE(icon.size().y, slot.size().y * 0.7f);
    }
}
