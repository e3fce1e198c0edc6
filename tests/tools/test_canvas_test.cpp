/*
 * Compares two text dumps of TestScene_Canvas, the experience table and the listing of a save
 * record, by line count and by chosen lines.
 */
#include "tools/test_canvas/test_canvas.h"

#include <gtest/gtest.h>

#include "catalogues.h"

#include <algorithm>

#include "catalog/units/worker_catalog.h"

namespace {

TEST(TestCanvas, LevelTable) {
    const auto table = TestScene_Canvas::OUT_EXP();
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 99);
    EXPECT_EQ(table.rfind("001→002 : 10(10)\n", 0), 0u);
    // The bracket is the running total: 65 after a step of 35 leaves 30 before it, of which the
    // first step took 10.
    EXPECT_NE(table.find("\n003→004 : 35(65)\n"), std::string::npos);
    EXPECT_TRUE(table.ends_with("\n099→100 : 66,354(1,732,325)\n"));
}

TEST(TestCanvas, SaveDumpListsEveryDeclaration) {
    fill_catalogues();
    SAVE_DAT_scr::PLAYER_DAT_0_2_50_T record;
    record.BGM_val = 0.5f;
    // The qualified name picks the list declared in this class. The one it hides in a base stays
    // empty and is dumped as List(0).
    record.PLAYER_DAT_0_2_50_T::post_dat.resize(2);
    const auto dump = TestScene_Canvas::OUT_SAVE(record);
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 78);
    EXPECT_EQ(dump.rfind("post_dat : List(2)\npost_index : Dictionary(0)\n", 0), 0u);
    // The older, hidden post list has its own line.
    EXPECT_NE(dump.find("\npost_dat : List(0)\n"), std::string::npos);
    EXPECT_NE(dump.find("\nBGM_val : 0.5\n"), std::string::npos);
    EXPECT_NE(dump.find("\ncafe_lv : 1\n"), std::string::npos);
    EXPECT_NE(dump.find("\nBATTLE_diff : EASY\n"), std::string::npos);
    EXPECT_NE(dump.find("\nBattle_Speed : 10\n"), std::string::npos);
}

}  // namespace
