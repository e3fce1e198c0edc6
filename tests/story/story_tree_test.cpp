/*
 * Checks the story tree, a global map from paths such as Root/DAILY/EXP to nodes that hold a name,
 * tracks, talk scripts and a stage. The first tests walk the whole tree and pin single nodes; the
 * later ones set Story_now_path and Sel_Diff_knd and compare what the query functions answer.
 * Tree, path and difficulty are shared by the whole process, so the fixture puts them back before
 * a test runs. The last two tests also fill the catalogues, and the one on saved progress creates
 * the records as well.
 */
#include "story/tree/story_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app/catalogue_fill.h"
#include "base/log.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "log_sink.h"
#include "record/store.h"
#include "record/story_link.h"

using namespace STORY_DAT;
using BGM_control::BGM_KND;
using STAGE_DAT::STAGE_KND;

namespace {

class StoryTreeTest : public ::testing::Test {
protected:
    // The tree as built at start, whatever marks an earlier test set on it, and no node chosen yet.
    void SetUp() override {
        // Ini_Story_tree leaves nodes that already exist as they are, so without this clear a flag
        // changed by one test would reach the next.
        Story_tree().clear();
        Ini_Story_tree();
        Story_now_path.reset();
        Sel_Diff_knd = GAME_DATA::DIFF_KND::EASY;
    }
    // Gives the tree's own node, not a copy, so the reference must not be kept past a clear of the
    // tree.
    static const Story_tree_dat_T& node(const std::string& path) { return *Story_tree().at(path); }
};

const std::string QZ = "Root/BACK_NUMBER/QZ";

}  // namespace

TEST_F(StoryTreeTest, HoldsEveryNodeInBuildOrderAndEveryReferenceResolves) {
    const auto& tree = Story_tree();
    ASSERT_EQ(tree.size(), 125u);
    EXPECT_EQ(node("Root/BACK_NUMBER").Chiled_name, (std::vector<std::string>{"QZ", "TKV", "DWP", "GuLaT"}));
    std::vector<std::string> order;
    // Iteration follows the order of insertion; a map sorted by key would put Root before TEST.
    for (const auto& [path, n] : tree) order.push_back(path);
    EXPECT_EQ(order.at(0), "TEST");
    EXPECT_EQ(order.at(2), "Root/BACK_NUMBER");
    EXPECT_EQ(order.at(3), QZ);
    // The branch under QZ is written before its next sibling: 87 entries from index 3, QZ itself
    // included, so TKV lands at index 90.
    EXPECT_EQ(order.at(3 + 87), "Root/BACK_NUMBER/TKV");

    std::set<int> stages;
    for (const auto& [path, n] : tree) {
        SCOPED_TRACE(path);
        if (path == "TEST" || path == "Root") {
            EXPECT_FALSE(n->Parent_path.has_value());
        } else {
            // Fatal on failure, because the next two lines dereference the optional.
            ASSERT_TRUE(n->Parent_path.has_value());
            EXPECT_TRUE(tree.contains(*n->Parent_path));
            // rfind with start 0 can match only at the front of the path. The added slash makes
            // the parent end on a whole segment, so Root/DAILY would not pass as the parent of
            // Root/DAILYX/EXP.
            EXPECT_EQ(path.rfind(*n->Parent_path + "/", 0), 0u);
        }
        for (const auto& p : n->app_stage_path) EXPECT_TRUE(tree.contains(p));
        EXPECT_EQ(n->Clear_flag.size(), 8u);
        EXPECT_EQ(n->Complete_flag.size(), 8u);
        EXPECT_FALSE(n->bgm_knd.empty());
        if (n->stage_knd != STAGE_KND::None) {
            EXPECT_TRUE(n->Chiled_name.empty());
            // insert reports false for a value already in the set, so a stage used by two nodes
            // fails here, with the second node's path in the trace.
            EXPECT_TRUE(stages.insert(static_cast<int>(n->stage_knd)).second);
        }
    }
    // Every stage of the catalogue but the two unused test stages has exactly one node.
    EXPECT_EQ(stages.size(), 96u);
    EXPECT_EQ(stages.count(2) + stages.count(3), 0u);
    // Named children without a node are the two front-menu entries only.
    int missing = 0;
    // Chiled_name holds bare names, so a child's key is built from its parent's path, a slash and
    // the name.
    for (const auto& [path, n] : tree)
        for (const auto& child : n->Chiled_name) missing += !tree.contains(path + "/" + child);
    EXPECT_EQ(missing, 2);
}

TEST_F(StoryTreeTest, BackNumberChaptersFollowTheirRules) {
    // A chapter in the middle of a stage: no talk on either side, the stage's track alone, and the
    // chapter before it as the one path in app_stage_path.
    const auto& mid = node(QZ + "/TSUBAKURA/STAGE_02/CHAPTER_03");
    EXPECT_EQ(mid.stage_knd, STAGE_KND::BN_QZ_TSUBAKURA_02_03);
    EXPECT_EQ(static_cast<int>(mid.stage_knd), 46);
    EXPECT_FALSE(mid.talk_path_S.has_value());
    EXPECT_FALSE(mid.talk_path_E.has_value());
    EXPECT_EQ(mid.bgm_knd, (std::vector<BGM_KND>{BGM_KND::QZ_STAGE_02}));
    EXPECT_FALSE(mid.app_flag);
    EXPECT_EQ(mid.app_stage_path, (std::vector<std::string>{QZ + "/TSUBAKURA/STAGE_02/CHAPTER_02"}));
    EXPECT_EQ(mid.Name, "時空の渦:03");

    const auto& last = node(QZ + "/YABUSAME/STAGE_06/CHAPTER_05");
    EXPECT_EQ(last.talk_path_S, "QZ/QZ_YABUSAME_06_05_S");
    EXPECT_FALSE(last.talk_path_E.has_value());
    // The order of the tracks matters, because a talk page picks its music by index into this
    // list: 0 is the stage's track and 1 the boss theme.
    EXPECT_EQ(last.bgm_knd, (std::vector<BGM_KND>{BGM_KND::QZ_STAGE_06, BGM_KND::QZ_CLAUSE}));

    const auto& ex = node(QZ + "/TSUBAKURA/STAGE_EX/CHAPTER_05");
    EXPECT_EQ(ex.stage_knd, STAGE_KND::BN_QZ_TSUBAKURA_EX_05);
    // STAGE_EX counts as stage 07 in script names, although the node's path says EX.
    EXPECT_EQ(ex.talk_path_E, "QZ/QZ_TSUBAKURA_07_05_E");
    EXPECT_EQ(ex.bgm_knd, (std::vector<BGM_KND>{BGM_KND::QZ_STAGE_EX_02, BGM_KND::QZ_TSURUBAMI}));
    EXPECT_EQ(ex.Name, "<size=50>永劫舞踏機関</size>\n<size=30>Shall We Dance!!</size>");

    // The two routes mirror each other here: the last track of stage 03 on one route carries the
    // name of the other route's heroine.
    EXPECT_EQ(node(QZ + "/TSUBAKURA/STAGE_03/CHAPTER_05").bgm_knd.back(), BGM_KND::QZ_YABUSAME);
    EXPECT_EQ(node(QZ + "/YABUSAME/STAGE_03/CHAPTER_05").bgm_knd.back(), BGM_KND::QZ_TSUBAKURA);
    EXPECT_EQ(node(QZ + "/YABUSAME/STAGE_01").Name, "<size=40>STAGE 01</size>\n<size=30>[次元洞窟 D-Cavern]</size>");
    EXPECT_TRUE(node(QZ + "/YABUSAME/STAGE_01/CHAPTER_01").app_flag);
    EXPECT_EQ(node(QZ + "/YABUSAME/STAGE_EX").app_stage_path, (std::vector<std::string>{QZ + "/YABUSAME/STAGE_06"}));
    // The second route starts with its flag off and names the first route in app_stage_path, just
    // as STAGE_EX names STAGE_06 above.
    EXPECT_FALSE(node(QZ + "/TSUBAKURA").app_flag);
    EXPECT_EQ(node(QZ + "/TSUBAKURA").app_stage_path, (std::vector<std::string>{QZ + "/YABUSAME"}));
    EXPECT_EQ(node(QZ + "/YABUSAME").Chiled_name.back(), "STAGE_EX");

    // 64 talk scripts in all: 52 before a battle, 12 after.
    int before = 0, after = 0;
    for (const auto& [path, n] : Story_tree()) {
        before += n->talk_path_S.has_value();
        after += n->talk_path_E.has_value();
    }
    EXPECT_EQ(before, 52);
    EXPECT_EQ(after, 12);
}

TEST_F(StoryTreeTest, MainTreeNodes) {
    const auto& tkv = node("Root/BACK_NUMBER/TKV");
    EXPECT_FALSE(tkv.app_flag);
    EXPECT_EQ(tkv.Seal_text, "β版では選択できません");
    // This node names itself in app_stage_path, so code that follows these references must not
    // expect them to lead to a different node.
    EXPECT_EQ(tkv.app_stage_path, (std::vector<std::string>{"Root/BACK_NUMBER/TKV"}));
    EXPECT_EQ(node("Root/REKISEN/KUROHEBI_01").bgm_knd, (std::vector<BGM_KND>{BGM_KND::QZ_KUROHEBI}));
    EXPECT_EQ(node("Root/REKISEN/XMAS_01").bgm_knd, (std::vector<BGM_KND>{BGM_KND::BATTLE_NORMAL}));
    EXPECT_EQ(node("Root/REKISEN/MELON_01").Parent_path, "Root/REKISEN");
    EXPECT_EQ(node("Root/EVENT/SPELL").Name, "スペルの記憶\n【スペルチップ入手】");
    EXPECT_EQ(node("Root/EVENT/SPELL/SPILIT").stage_knd, STAGE_KND::SPELL_SPIRIT);
    EXPECT_EQ(node("Root/DAILY/MONEY").stage_knd, STAGE_KND::DY_MONEY_01);
    EXPECT_EQ(node("TEST").stage_knd, STAGE_KND::TEST_00);
    EXPECT_TRUE(node("Root/DAILY/EXP").app_flag);
}

TEST_F(StoryTreeTest, ASecondBuildChangesNothing) {
    // This is the tree's own pointer, so the write below changes the shared node. The flag is true
    // after a fresh build, which makes false a real change that a rebuild would undo.
    const auto first = Story_tree().at("Root/DAILY/EXP");
    first->app_flag = false;  // a change story select might make
    Ini_Story_tree();
    EXPECT_EQ(Story_tree().size(), 125u);
    // Compares pointers: the node must be the same object, not an equal one built anew.
    EXPECT_EQ(Story_tree().at("Root/DAILY/EXP"), first);
    EXPECT_FALSE(first->app_flag);
}

TEST_F(StoryTreeTest, CurrentNodeQueries) {
    EXPECT_EQ(Sel_Diff_knd, GAME_DATA::DIFF_KND::EASY);
    EXPECT_THROW(Out_Now_STORY(), std::out_of_range);  // no path yet
    EXPECT_THROW(Now_Stage_knd(), std::out_of_range);

    Story_now_path = "Root/DAILY/EXP";
    EXPECT_EQ(Out_Now_STORY().Name, "経験の記憶【EXP稼ぎ】");
    EXPECT_EQ(Now_Stage_knd(), STAGE_KND::DY_EXP_01);

    std::vector<std::string> errors;
    // The sink keeps errors only, and it refers to the vector above, which therefore has to be
    // declared first.
    const test_support::ScopedLogSink sink([&](base::log::Level level, std::string_view m) {
        if (level == base::log::Level::Error) errors.emplace_back(m);
    });
    Story_now_path = "Root/MAIN_STORY";
    // A path that is set but has no node is handled differently from no path at all: the stage
    // query logs one error and answers None, while Out_Now_STORY still throws.
    EXPECT_EQ(Now_Stage_knd(), STAGE_KND::None);
    EXPECT_EQ(errors, (std::vector<std::string>{"Error:Story_now_path=Root/MAIN_STORY"}));
    EXPECT_THROW(Out_Now_STORY(), std::out_of_range);
    base::log::set_sink(nullptr);
}

TEST_F(StoryTreeTest, TheCurrentStagesProgressAndTheRecordsView) {
    app::fill_catalogues();
    CHAR_DATA_cafe::Set_Worker_base_dat();
    ITEM_DATA::Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    SAVE_DAT_scr::Create_Records();
    Story_now_path = "Root/DAILY/EXP";
    EXPECT_EQ(Now_STAGE_save(), SAVE_DAT_scr::get_STAGE_DAT(STAGE_KND::DY_EXP_01));
    // Two null pointers would also pass the comparison above, so the result is checked on its own.
    ASSERT_TRUE(Now_STAGE_save());

    Link_Record();
    // Changed after Link_Record, so the expectations below hold only if the link reads the current
    // values rather than a snapshot taken when it was made.
    Sel_Diff_knd = GAME_DATA::DIFF_KND::HARD;
    EXPECT_EQ(record::story_link().now_path(), "Root/DAILY/EXP");
    EXPECT_EQ(record::story_link().selected_difficulty(), GAME_DATA::DIFF_KND::HARD);
    Story_now_path.reset();
    // Through the link an unset path reads as an empty string, not as an exception.
    EXPECT_EQ(record::story_link().now_path(), "");
}

TEST_F(StoryTreeTest, EveryStageNodeHasItsStageRecord) {
    app::fill_catalogues();
    for (const auto& [path, n] : Story_tree()) {
        // Nodes that only group others carry None and have no stage record to look for.
        if (n->stage_knd != STAGE_KND::None) {
            EXPECT_TRUE(STAGE_DAT::get_STAGE_DAT().contains(n->stage_knd)) << path;
        }
    }

    Story_now_path = "Root/DAILY/EXP";
    EXPECT_EQ(Out_Now_STAGE(), STAGE_DAT::Out_Stage_dat(STAGE_KND::DY_EXP_01));
    EXPECT_TRUE(Out_Now_STAGE());

    std::vector<std::string> errors;
    const test_support::ScopedLogSink sink([&](base::log::Level level, std::string_view m) {
        if (level == base::log::Level::Error) errors.emplace_back(m);
    });
    Story_now_path = "Root/SUB_STORY";
    EXPECT_EQ(Out_Now_STAGE(), nullptr);
    // The whole list is compared, so a second message for the same failed look-up would fail the
    // test too.
    EXPECT_EQ(errors, (std::vector<std::string>{"Error:Story_now_path=Root/SUB_STORY"}));
    base::log::set_sink(nullptr);
}
