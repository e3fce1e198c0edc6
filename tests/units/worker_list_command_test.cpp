/*
 * Drives the command panel beside a unit list by calling its click handlers directly, then checks
 * which windows are open, how buttons are tinted and what the list shows. The fixture builds one
 * scene holding both the list and the panel, with three units available. The two meet in the
 * global unit_sort::choice: a click writes it, and the list picks it up when a frame runs. Tests
 * therefore call frame() between a click and any check on the list, while checks on the panel's
 * windows or on the choice itself can follow the click at once.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "record/store.h"
#include "record/store_life.h"
#include "units/unit_list.h"
#include "units/worker_list_command.h"

namespace {

using UK = CHAR_DATA_battle::UNIT_KND;
using R = unit_sort::REFINE_TAB_KND;

// The second panel beside a list window: it writes the shared choice, and the list applies it on its next frame.
struct CommandPanelTest : ::testing::Test {
    // Both raw pointers are filled by the scene builder registered in SetUp, so they are null
    // until scene "A" has been built.
    UNITLIST_base* list = nullptr;
    WorkerList_Command_scr* panel = nullptr;
    std::shared_ptr<UNITLIST_base::UnitList> sel = std::make_shared<UNITLIST_base::UnitList>(1, UK::None);
    void SetUp() override {
        engine::World::get().reset();
        app::fill_catalogues();
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        // The choice is global and outlives a test, so a filter or sort left by an earlier test
        // would change what the list shows here.
        unit_sort::choice = {};
        SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE)->get_flag = true;
        SAVE_DAT_scr::Add_Unit(UK::YOUSEI_SLASH, 1);
        SAVE_DAT_scr::Add_Unit(UK::INK_BIRD, 1);
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            root.size = {1600.0f, 900.0f};
            engine::Ref<UNITLIST_base> l;
            units::unit_list().into(l).mount(root);
            list = l.get();
            engine::Ref<WorkerList_Command_scr> p;
            units::worker_list_command({0.0f, -400.0f}).into(p).mount(root);
            panel = p.get();
        });
        engine::World::get().load_scene("A");
        frame();
        UNITLIST_base::Reset();
        UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_LV_UP, sel, nullptr, 0.75f);
        UNITLIST_base::Open_Window();
        frame();
    }
    // Time moves only by the dt passed in, which makes the animation checks independent of the
    // real clock.
    static void frame(double dt = 1.0 / 60) { engine::World::get().frame(dt); }
    std::vector<UK> shown() {
        std::vector<UK> out;
        // Entries can stay in unit_frame_list while inactive, so only active ones count; the
        // result keeps the list's order.
        for (auto& c : list->unit_frame_list)
            if (c->object().active_self()) out.push_back(c->Unit_knd);
        return out;
    }
    // An unset reference counts as not visible, so EXPECT_FALSE also passes for a window that was
    // never created.
    static bool visible(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }
    // The resting colour of the press button of that name under a window.
    static engine::render::Color colour(const engine::Ref<engine::Object>& window, const std::string& name) {
        // The name must exist under the window and belong to an object with a Button, because the
        // result is dereferenced unchecked.
        auto* o = window->find(name);
        if (!o) {
            // Fallback over all_children when find() yields nothing; with no break, the last match
            // wins if names repeat.
            for (auto* c : engine::all_children(*window))
                if (c->name == name) o = c;
        }
        return o->get<engine::Button>()->normal;
    }
};

TEST_F(CommandPanelTest, RefineCascadeTintsThePathAndTheListAppliesTheChoice) {
    panel->Click_Refine();
    EXPECT_TRUE(visible(panel->Refine_detail_obj));
    panel->Click_Refine_Detail("SPELL_Button");
    EXPECT_TRUE(visible(panel->Refine_Spell_obj));
    EXPECT_EQ(colour(panel->Refine_detail_obj, "SPELL_Button"), theme::coral);
    panel->Click_Refine_Spell_detail("ELEMENT_Button");
    EXPECT_TRUE(visible(panel->Refine_Spell_Element_obj));
    EXPECT_FALSE(visible(panel->Refine_Spell_Class_obj));
    // Another branch closes the spell window and whitens the first window's buttons but the pressed one.
    panel->Click_Refine_Detail("TYPE_Button");
    EXPECT_FALSE(visible(panel->Refine_Spell_obj));
    EXPECT_TRUE(visible(panel->Refine_Type_obj));
    EXPECT_EQ(colour(panel->Refine_detail_obj, "SPELL_Button"), engine::render::WHITE);
    EXPECT_EQ(colour(panel->Refine_detail_obj, "TYPE_Button"), theme::coral);

    // A final pick closes the cascade, clears the tint and stores the tab.
    panel->Click_Refine_type_detail("FAIRY_Button");
    EXPECT_FALSE(visible(panel->Refine_detail_obj));
    EXPECT_EQ(colour(panel->Refine_detail_obj, "TYPE_Button"), engine::render::WHITE);
    EXPECT_EQ(unit_sort::choice.Refine_tab_knd, R::RACE);
    frame();
    EXPECT_EQ(shown(), (std::vector<UK>{UK::YOUSEI_SLASH}));
    EXPECT_EQ(list->Refine_button_text->text(), "種族\n妖精");

    // A name in no table falls back to the first member; the resistance window sets its own tabs.
    panel->Click_Refine_rank_detail("X_Button");
    EXPECT_EQ(unit_sort::choice.Refine_rank_knd, GAME_define::RANK_KND::D);
    // One handler serves two tabs: WATER selects RESIST_ELEMENT, while POISON selects RESIST_BUFF.
    panel->Click_Refine_Resist_detail("WATER_Button");
    EXPECT_EQ(unit_sort::choice.Refine_tab_knd, R::RESIST_ELEMENT);
    EXPECT_EQ(unit_sort::choice.Refine_element_knd, Spell_State::ELEMENT_KND::WATER);
    panel->Click_Refine_Resist_detail("POISON_Button");
    EXPECT_EQ(unit_sort::choice.Refine_tab_knd, R::RESIST_BUFF);
    panel->Click_Refine();
    panel->Click_Refine_Detail("ALL_Button");
    EXPECT_FALSE(visible(panel->Refine_detail_obj));
    frame();
    // With the filter lifted, the unit flagged in SetUp and the two added ones are all back.
    EXPECT_EQ(shown().size(), 3u);
}

TEST_F(CommandPanelTest, SortWaitsForTheOrderChoiceAndOffersMovingRange) {
    panel->Click_Sort();
    panel->Click_Sort_detail("STATUS_Button");
    EXPECT_TRUE(visible(panel->Sort_Status_detail_obj));
    panel->Click_Sort_Status("MOV_Button");
    EXPECT_TRUE(visible(panel->Sort_Status_Up_Down_obj));
    EXPECT_EQ(unit_sort::choice.Sort_status_knd, unit_sort::SORT_STATUS_KND::MOV);
    // The sort key is already stored, yet this frame must leave the list unsorted because no
    // direction has been picked.
    frame();
    EXPECT_FALSE(list->unit_frame_list.front()->Sort_Box->active_self());  // nothing sorted yet
    panel->Click_Sort_Up_Down("DOWN_Button");
    EXPECT_FALSE(unit_sort::choice.Sort_up_flag);
    EXPECT_FALSE(visible(panel->Sort_detail_obj));
    frame();
    // Only the label's prefix is compared, so the test doesn't depend on the unit's range value.
    EXPECT_TRUE(list->unit_frame_list.front()->Sort_text->text().starts_with("移動範囲："));

    // An unknown key leaves the windows closed below the first.
    panel->Click_Sort();
    panel->Click_Sort_detail("SIZE_Button");
    EXPECT_FALSE(visible(panel->Sort_Up_Down_obj));
    EXPECT_FALSE(visible(panel->Sort_Status_detail_obj));
    // A second tap on the sort button closes everything.
    panel->Click_Sort();
    EXPECT_FALSE(visible(panel->Sort_detail_obj));
}

TEST_F(CommandPanelTest, WindowsPopInOverATenthOfASecond) {
    panel->Click_Refine();
    // Scale follows elapsed time over 0.1 s, so 0.05 s gives 0.5.
    frame(0.05);
    EXPECT_NEAR(panel->Refine_detail_obj->scale.x, 0.5f, 1e-3f);
    // The total is now 0.15 s, past the end: scale stops at 1 and win_01_flag drops.
    frame(0.1);
    EXPECT_FLOAT_EQ(panel->Refine_detail_obj->scale.x, 1.0f);
    EXPECT_FALSE(panel->win_01_flag);
    panel->Click_Refine_Detail("RANK_Button");
    // The second window counts from its own start: 0.02 / 0.1 = 0.2, and it is still growing when
    // the next click closes it.
    frame(0.02);
    EXPECT_NEAR(panel->Refine_Rank_obj->scale.x, 0.2f, 1e-3f);
    panel->Click_Refine();  // closes all: every counter back to 0
    EXPECT_EQ(panel->win_01_cnt, 0.0f);
    EXPECT_EQ(panel->win_02_cnt, 0.0f);
}

}  // namespace
