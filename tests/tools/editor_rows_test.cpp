/*
 * Checks that the startup file editor's rows hand their own position to the callbacks in their
 * lists. Rows are added to a plain engine object and clicked by calling their handlers directly,
 * while local variables record what the callbacks receive.
 */
#include "tools/startup_file_editor/editor_rows.h"

#include <gtest/gtest.h>

namespace {

using tools::Cleate_INI_DropDown;
using tools::Cleate_INI_Event_obj;

TEST(EditorRows, ButtonsCallTheirListsInOrderWithThePosition) {
    engine::Object o;
    auto& row = o.add<Cleate_INI_Event_obj>();
    EXPECT_EQ(row.Num, -1);
    EXPECT_EQ(row.Event_knd, Cleate_INI_Event_obj::EVENT_KND::None);
    row.Click_Main_Button();  // an empty list does nothing
    row.SetUp(Cleate_INI_Event_obj::EVENT_KND::NOTICE, 2, "A");
    std::vector<std::string> calls;
    row.Click_Main_Calc.push_back([&](int n) { calls.push_back("main1:" + std::to_string(n)); });
    row.Click_Main_Calc.push_back([&](int n) { calls.push_back("main2:" + std::to_string(n)); });
    // A callback that empties the list (as a rebuild of the rows does) still lets the others run.
    row.Click_Delete_Calc.push_back([&](int n) {
        // The list is emptied while it is being run, so the second delete click below finds
        // nothing to call and "delete:0" is recorded once.
        row.Click_Delete_Calc.clear();
        calls.push_back("delete:" + std::to_string(n));
    });
    row.Click_Main_Button();
    // Changed after SetUp gave 2: the position is read at the click, hence "delete:0".
    row.Num = 0;
    row.Click_Delete_Button();
    row.Click_Delete_Button();
    EXPECT_EQ(calls, (std::vector<std::string>{"main1:2", "main2:2", "delete:0"}));

    auto& line = o.add<Cleate_INI_DropDown>();
    line.Index = 4;
    int got = -1;
    line.Select_Category_Calc.push_back([&](int n) { got = n; });
    line.Select_Category_Tab();
    EXPECT_EQ(got, 4);
}

}  // namespace
