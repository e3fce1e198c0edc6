/*
 * Opens the unit list window in a small scene, calls its click handlers directly and reads back
 * the cells, labels and chosen slots. The fixture rebuilds the world, catalogues and records
 * before a test, and `open()` takes the window through its static Reset, Setup and Open_Window.
 * Picks land in the shared `sel` vector, while refining and sorting go through the global
 * `unit_sort::choice`, which both the list and the command panel use. A choice written by the
 * panel reaches the cells on the next frame, so those tests step the world before reading them.
 * Two plain tests check name comparison and the button tables without a world.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_stats.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "record/store.h"
#include "record/store_life.h"
#include "units/formation_links.h"
#include "units/unit_list.h"
#include "units/worker_list_command.h"

namespace {

using UK = CHAR_DATA_battle::UNIT_KND;
using L = UNITLIST_base::LIST_SCREEN;
using R = unit_sort::REFINE_TAB_KND;

struct UnitListTest : ::testing::Test {
    UNITLIST_base* list = nullptr;
    // Built with the count and value constructor: one slot holding None. The vector's length is
    // the number of slots, so a test wanting three assigns three entries before `open()`.
    std::shared_ptr<UNITLIST_base::UnitList> sel = std::make_shared<UNITLIST_base::UnitList>(1, UK::None);
    void SetUp() override {
        engine::World::get().reset();
        app::fill_catalogues();
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        // The choice is a global that outlives a window, so a refine left by an earlier test would
        // hide units here.
        unit_sort::choice = {};
        SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE)->get_flag = true;  // the starter of a new game
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            root.size = {1600.0f, 900.0f};
            engine::Ref<UNITLIST_base> ref;
            units::unit_list().into(ref).mount(root);
            // The Ref is local to this callback; the raw pointer is what the tests keep, and it is
            // good only until the world is reset.
            list = ref.get();
        });
        engine::World::get().load_scene("A");
        frame();
    }
    static void frame() { engine::World::get().frame(1.0 / 60); }
    // Setup must come before Open_Window, and it drops the closing callback. Neither Reset nor
    // Setup clears the sort and refine choice, so a second `open()` shows the list as it was last
    // narrowed.
    void open(L mode = L::ASSEM_LV_UP) {
        UNITLIST_base::Reset();
        UNITLIST_base::Setup(mode, sel, nullptr, 0.75f);
        UNITLIST_base::Open_Window();
        frame();
    }
    // Units in the order the list holds its cells, skipping those switched off. It looks at the
    // cell's own flag, not its parents', so it says nothing of whether the window itself is open.
    std::vector<UK> order() {
        std::vector<UK> out;
        for (auto& c : list->unit_frame_list)
            if (c->object().active_self()) out.push_back(c->Unit_knd);
        return out;
    }
    // Finds a cell whether it is shown or not, and throws when there is none, so a wrong unit
    // fails the test instead of yielding a bad reference.
    Common_Unit_button& cell(UK k) {
        for (auto& c : list->unit_frame_list)
            if (c->Unit_knd == k) return *c;
        throw std::runtime_error("no cell");
    }
};

TEST_F(UnitListTest, OwnedUnitsInRankOrderTheOrderButtonReversesAndATapSelects) {
    SAVE_DAT_scr::Add_Unit(UK::YOUSEI_SLASH, 1);
    SAVE_DAT_scr::Add_Unit(UK::INK_BIRD, 1);
    SAVE_DAT_scr::UNIT_DAT(UK::Test)->get_flag = true;  // never listed
    open();
    EXPECT_EQ(order(), (std::vector<UK>{UK::RURIRUZA_ZE, UK::INK_BIRD, UK::YOUSEI_SLASH}));
    // Filled slots over slots: `sel` holds a single None, hence 0 of 1.
    EXPECT_EQ(list->SelUnit_MAX_text->text(), "0/1");
    EXPECT_EQ(cell(UK::INK_BIRD).Unit_LV_text->text(), "1Lv");
    EXPECT_EQ(cell(UK::INK_BIRD).RANK_text->text(), "B");
    EXPECT_NE(list->Scroll_Content->find("Unit_frame_INK_BIRD"), nullptr);

    list->Click_Order_Button();
    EXPECT_EQ(list->Order_text->text(), "昇順");
    EXPECT_EQ(order(), (std::vector<UK>{UK::YOUSEI_SLASH, UK::INK_BIRD, UK::RURIRUZA_ZE}));

    cell(UK::INK_BIRD).Click();
    frame();
    EXPECT_EQ(list->SelUnit_MAX_text->text(), "1/1");
    EXPECT_TRUE(cell(UK::INK_BIRD).Sel_flag());
    cell(UK::YOUSEI_SLASH).Click();  // one slot: replaced
    frame();
    EXPECT_EQ(*sel, (UNITLIST_base::UnitList{UK::YOUSEI_SLASH}));
    EXPECT_FALSE(cell(UK::INK_BIRD).Sel_flag());
    cell(UK::YOUSEI_SLASH).Click();  // again: emptied
    frame();
    EXPECT_EQ(list->SelUnit_MAX_text->text(), "0/1");
}

TEST_F(UnitListTest, SeveralSlotsFillTheFirstEmptyOneAndAFullListRefuses) {
    for (auto k : {UK::YOUSEI_SLASH, UK::INK_BIRD, UK::YOUSEI_SHOT, UK::YOUSEI_MAGIC}) SAVE_DAT_scr::Add_Unit(k, 1);
    *sel = {UK::RURIRUZA_ZE, UK::None, UK::None};
    open();
    cell(UK::INK_BIRD).Click();
    EXPECT_EQ(*sel, (UNITLIST_base::UnitList{UK::RURIRUZA_ZE, UK::INK_BIRD, UK::None}));
    // Tapping a chosen unit empties its slot and leaves the gap: INK_BIRD stays at index 1. The
    // next two taps therefore fill index 0, then index 2, and the fifth unit finds no None left
    // and changes nothing.
    cell(UK::RURIRUZA_ZE).Click();
    EXPECT_EQ(*sel, (UNITLIST_base::UnitList{UK::None, UK::INK_BIRD, UK::None}));
    cell(UK::YOUSEI_SLASH).Click();
    cell(UK::YOUSEI_SHOT).Click();
    EXPECT_EQ(*sel, (UNITLIST_base::UnitList{UK::YOUSEI_SLASH, UK::INK_BIRD, UK::YOUSEI_SHOT}));
    cell(UK::YOUSEI_MAGIC).Click();
    EXPECT_EQ(*sel, (UNITLIST_base::UnitList{UK::YOUSEI_SLASH, UK::INK_BIRD, UK::YOUSEI_SHOT}));
    frame();
    EXPECT_EQ(list->SelUnit_MAX_text->text(), "3/3");
}

TEST_F(UnitListTest, TheCloseRaisesTheFlagThenRunsTheCallbackSetAfterSetupOnce) {
    int runs = 0;
    UNITLIST_base::End_Function = [&] { ++runs; };
    // The steps of `open()` are written out here because the callback has to be set between Setup
    // and Open_Window.
    UNITLIST_base::Setup(L::ASSEM_LV_UP, sel, nullptr, 0.75f);  // clears the earlier callback
    EXPECT_FALSE(UNITLIST_base::End_Function);
    bool flag_seen = false;
    UNITLIST_base::End_Function = [&] {
        // Read from inside the callback, so it can be true only if the close raised the flag
        // first.
        flag_seen = UNITLIST_base::Refresh_flag_OutPut();
        ++runs;
    };
    UNITLIST_base::Open_Window();
    frame();
    list->Click_Cancel_Button();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(flag_seen);
    EXPECT_FALSE(list->object().active_self());
}

TEST_F(UnitListTest, ARaceRefineLeavesTheFairyAndTheChoiceOutlivesTheOpening) {
    SAVE_DAT_scr::Add_Unit(UK::YOUSEI_SLASH, 1);
    SAVE_DAT_scr::Add_Unit(UK::INK_BIRD, 1);
    open();
    list->Click_Refine();
    list->Click_Refine_TAB("RACE_Button");
    EXPECT_TRUE(list->Refine_Race_obj->active_self());
    list->Click_Refine_Button("FAIRY_Button");
    EXPECT_FALSE(list->Refine_window_obj->active_self());
    frame();
    EXPECT_EQ(order(), (std::vector<UK>{UK::YOUSEI_SLASH}));
    EXPECT_EQ(list->Refine_button_text->text(), "種族\n妖精");
    open(L::ASSEM_TIER_UP);
    EXPECT_EQ(order(), (std::vector<UK>{UK::YOUSEI_SLASH}));
    // The ALL tab takes effect by itself, with no button of a second window: the starter and the
    // two added units come back.
    list->Click_Refine_TAB("ALL_Button");
    frame();
    EXPECT_EQ(order().size(), 3u);
    EXPECT_EQ(list->Refine_button_text->text(), "すべて");
}

TEST_F(UnitListTest, AStatSortShowsItsValueLineAndAPlacedUnitIgnoresTaps) {
    SAVE_DAT_scr::Add_Unit(UK::YOUSEI_SLASH, 1);
    open();
    list->Click_Sort_TAB("STATUS_Button");
    list->Click_Sort_Button("HP_Button");
    frame();
    // The expected value comes from the same function the records use, so a change of catalogue
    // numbers does not break the test.
    const int hp = CHAR_DATA_battle::SAVE_HP(UK::RURIRUZA_ZE, false);
    EXPECT_EQ(cell(UK::RURIRUZA_ZE).Sort_text->text(), "ＨＰ：" + std::to_string(hp));
    EXPECT_EQ(list->Sort_button_text->text(), "ＨＰ");
    list->Click_Sort_TAB("NAME_Button");
    frame();
    EXPECT_FALSE(cell(UK::RURIRUZA_ZE).Sort_Box->active_self());

    // Formation editing: a unit in a slot is marked and cannot be chosen.
    engine::Ref<Common_Unit_button> slot(&cell(UK::YOUSEI_SLASH));
    // One of the list's own cells serves as the formation slot, as the entries are refs to the
    // same button type. It is set before `open()` so that the cells are marked on opening.
    formation_links::Formation_obj_list = {slot};
    *sel = {UK::None};
    open(L::FORMATION_EDIT);
    EXPECT_EQ(cell(UK::YOUSEI_SLASH).EX_sel_text->text(), "編成済み");
    // The one slot is empty, so a full list cannot be the reason the tap is refused.
    cell(UK::YOUSEI_SLASH).Click();
    EXPECT_EQ(*sel, (UNITLIST_base::UnitList{UK::None}));
    // A global that SetUp does not assign, so it is left empty for the tests that follow.
    formation_links::Formation_obj_list.clear();
}

TEST(UnitSortRules, NamesCompareByCodeUnitOverTwelvePositions) {
    struct Case {
        std::string a, b;
        int sign;
    };
    // In the third pair the names differ at the thirteenth character, past the twelve compared, so
    // they tie: a result of 0 does not mean equal names. In the second the shorter name comes
    // first.
    const Case cases[] = {
        {"あ", "い", -1},
        {"ABC", "ABCD", -1},
        {"ABCDEFGHIJKLx", "ABCDEFGHIJKLy", 0},
        {"b", "a", 1},
        // U+FF21 (one code unit) after U+1F600 (two, the first 0xD83D): code units decide, not code points.
        {"\xef\xbc\xa1", "\xf0\x9f\x98\x80", 1},
    };
    for (const auto& c : cases) {
        const int r = unit_sort::compare_names(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign is promised: -5 gives 0 - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    }
}

TEST(UnitSortRules, ButtonNamesMapOnlyInsideTheirTables) {
    EXPECT_EQ(unit_sort::buff_of_button("POISON_Button"), Spell_State::BUFF_KND::POISON);
    EXPECT_FALSE(unit_sort::buff_of_button("MOV_Button"));
    EXPECT_FALSE(unit_sort::rank_of_button("X_Button"));
    EXPECT_FALSE(unit_sort::stat_of_button("MOV_Button", false));
    // The second argument admits MOV, which the command panel's sort offers; without it the same
    // name gives an empty result.
    EXPECT_EQ(unit_sort::stat_of_button("MOV_Button", true), unit_sort::SORT_STATUS_KND::MOV);
    EXPECT_EQ(unit_sort::buff_buttons().size(), 19u);
    EXPECT_EQ(unit_sort::stat_buttons(false).size(), 11u);
}

// The second panel beside the list window: it writes the shared choice, and the list applies it on its next frame.
struct CommandPanelTest : UnitListTest {
    WorkerList_Command_scr* panel = nullptr;
    // The base goes first, as it builds the world and sets `list`, whose parent the panel is
    // mounted under. The units are added before `open()` so that the list has them from its
    // opening.
    void SetUp() override {
        UnitListTest::SetUp();
        SAVE_DAT_scr::Add_Unit(UK::YOUSEI_SLASH, 1);
        SAVE_DAT_scr::Add_Unit(UK::INK_BIRD, 1);
        engine::Ref<WorkerList_Command_scr> p;
        units::worker_list_command({0.0f, -400.0f}).into(p).mount(*list->object().parent());
        panel = p.get();
        open();
    }
    // Hides the base's fixed step so that a test can stop part way through a window's pop-in;
    // `open()` still uses the base's.
    static void frame(double dt = 1.0 / 60) { engine::World::get().frame(dt); }
    std::vector<UK> shown() { return order(); }
    // An empty ref counts as closed.
    static bool visible(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }
    // The resting colour of the press button of that name under a window.
    static engine::render::Color colour(const engine::Ref<engine::Object>& window, const std::string& name) {
        for (auto* c : engine::all_children(*window))
            if (c->name == name) return c->get<engine::Button>()->normal;
        return {};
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

    panel->Click_Refine_type_detail("FAIRY_Button");
    EXPECT_FALSE(visible(panel->Refine_detail_obj));
    EXPECT_EQ(colour(panel->Refine_detail_obj, "TYPE_Button"), engine::render::WHITE);
    // The panel's type branch sets the same RACE tab as the list's own refine window, which is why
    // the list's label below reads the same.
    EXPECT_EQ(unit_sort::choice.Refine_tab_knd, R::RACE);
    frame();
    EXPECT_EQ(shown(), (std::vector<UK>{UK::YOUSEI_SLASH}));
    EXPECT_EQ(list->Refine_button_text->text(), "種族\n妖精");

    // A name in no table falls back to the first member; the resistance window sets its own tabs.
    panel->Click_Refine_rank_detail("X_Button");
    // `rank_of_button` gives nothing for this name, and the panel then takes D.
    EXPECT_EQ(unit_sort::choice.Refine_rank_knd, GAME_define::RANK_KND::D);
    // One handler serves both kinds of resistance: an element's name sets RESIST_ELEMENT, a buff's
    // RESIST_BUFF.
    panel->Click_Refine_Resist_detail("WATER_Button");
    EXPECT_EQ(unit_sort::choice.Refine_tab_knd, R::RESIST_ELEMENT);
    EXPECT_EQ(unit_sort::choice.Refine_element_knd, Spell_State::ELEMENT_KND::WATER);
    panel->Click_Refine_Resist_detail("POISON_Button");
    EXPECT_EQ(unit_sort::choice.Refine_tab_knd, R::RESIST_BUFF);
    panel->Click_Refine();
    panel->Click_Refine_Detail("ALL_Button");
    EXPECT_FALSE(visible(panel->Refine_detail_obj));
    frame();
    EXPECT_EQ(shown().size(), 3u);
}

TEST_F(CommandPanelTest, SortWaitsForTheOrderChoiceAndOffersMovingRange) {
    panel->Click_Sort();
    panel->Click_Sort_detail("STATUS_Button");
    EXPECT_TRUE(visible(panel->Sort_Status_detail_obj));
    panel->Click_Sort_Status("MOV_Button");
    EXPECT_TRUE(visible(panel->Sort_Status_Up_Down_obj));
    // The stat is recorded at once, yet the cells keep their value line hidden until a direction
    // is picked.
    EXPECT_EQ(unit_sort::choice.Sort_status_knd, unit_sort::SORT_STATUS_KND::MOV);
    frame();
    EXPECT_FALSE(list->unit_frame_list.front()->Sort_Box->active_self());  // nothing sorted yet
    panel->Click_Sort_Up_Down("DOWN_Button");
    EXPECT_FALSE(unit_sort::choice.Sort_up_flag);
    EXPECT_FALSE(visible(panel->Sort_detail_obj));
    frame();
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
    frame(0.05);
    // The scale grows evenly with time: 0.05 of 0.1 seconds gives 0.5. The next step brings the
    // total to 0.15, which is held at 1, and the window's flag drops.
    EXPECT_NEAR(panel->Refine_detail_obj->scale.x, 0.5f, 1e-3f);
    frame(0.1);
    EXPECT_FLOAT_EQ(panel->Refine_detail_obj->scale.x, 1.0f);
    EXPECT_FALSE(panel->win_01_flag);
    panel->Click_Refine_Detail("RANK_Button");
    frame(0.02);
    EXPECT_NEAR(panel->Refine_Rank_obj->scale.x, 0.2f, 1e-3f);
    // The second window is still at a fifth of its size here, so this also covers closing in
    // mid-pop; a counter left above 0 would start the next opening part grown.
    panel->Click_Refine();  // closes all: every counter back to 0
    EXPECT_EQ(panel->win_01_cnt, 0.0f);
    EXPECT_EQ(panel->win_02_cnt, 0.0f);
}

}  // namespace
