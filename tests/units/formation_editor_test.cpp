/*
 * Drives the formation editor window in a running scene on a fresh record. The tests click slots
 * and list cells, let a frame pass so the window can redraw, and then compare the widgets with the
 * set stored in the record. Slot cells and the mini status are reached through formation_links,
 * which the window and the tests share. The last test needs no scene, since it only checks the
 * wording of a resistance line.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "record/store_life.h"
#include "unit_screen_fixture.h"
#include "units/formation_editor.h"
#include "units/formation_links.h"
#include "units/formation_sets.h"

namespace {

using GAME_DATA::BATTLE_MAMBER;
using UK = CHAR_DATA_battle::UNIT_KND;
namespace fl = formation_links;

struct EditorTest : ::testing::Test {
    Unit_Formation_Window* w = nullptr;
    void SetUp() override {
        test_support::fresh_unit_record();
        SAVE_DAT_scr::Add_Unit(UK::YOUSEI_SLASH, 1);
        test_support::open_unit_screen([this](engine::Object& root) {
            // The Ref lives only as long as this lambda runs, so the window is kept as a plain
            // pointer for the tests.
            engine::Ref<Unit_Formation_Window> ref;
            units::formation_editor().into(ref).mount(root);
            w = ref.get();
        });
    }
    static void frame() { engine::World::get().frame(1.0 / 60); }
    Common_Unit_button& list_cell(UK k) {
        for (auto& c : w->UnitList_obj->unit_frame_list)
            if (c->Unit_knd == k) return *c;
        // The function returns a reference and so has no way to report "not found" other than to
        // throw.
        throw std::runtime_error("no cell");
    }
    // Looks up the selected set at the moment of the call and returns the stored list itself, so a
    // later call sees the editor's changes.
    std::vector<UK>& set() {
        return SAVE_DAT_scr::UNIT_FORMATION(BATTLE_MAMBER::MAMBER_02)
            ->at(static_cast<std::size_t>(SAVE_DAT_scr::out_SEL_UNIT_FROMATION(BATTLE_MAMBER::MAMBER_02)))
            ->Unit_knd;
    }
};

TEST_F(EditorTest, ChangeMarksTheUnitPlacedAndRemoveKeepsTheLastUnit) {
    // Set 9 is selected before the window opens, so the edits below must land there and the title
    // must end in 09.
    SAVE_DAT_scr::set_SEL_UNIT_FROMATION(BATTLE_MAMBER::MAMBER_02, 9);
    Unit_Formation_Window::SetUp(BATTLE_MAMBER::MAMBER_02);
    frame();
    EXPECT_EQ(w->Formation_Name_text->text(), "ダブル編成＿09");
    EXPECT_EQ(list_cell(UK::RURIRUZA_ZE).EX_sel_text->text(), "編成済み");
    w->Click_Change();  // nothing selected: nothing happens
    EXPECT_EQ(set(), (std::vector<UK>{UK::RURIRUZA_ZE, UK::None}));

    // A change needs both a slot and a unit from the list. With slot 1 and the second unit chosen,
    // the set goes from {RURIRUZA_ZE, None} to {RURIRUZA_ZE, YOUSEI_SLASH}.
    fl::Formation_obj_list.at(1)->Click();
    list_cell(UK::YOUSEI_SLASH).Click();
    frame();
    EXPECT_TRUE(w->Change_button_obj->active_self());
    EXPECT_EQ(fl::Ministatus_unit_knd, UK::YOUSEI_SLASH);
    w->Click_Change();
    frame();
    EXPECT_EQ(set(), (std::vector<UK>{UK::RURIRUZA_ZE, UK::YOUSEI_SLASH}));
    EXPECT_TRUE(list_cell(UK::YOUSEI_SLASH).EXSel_flag());

    fl::Formation_obj_list.at(0)->Click();
    frame();
    EXPECT_TRUE(w->Remove_button_obj->active_self());
    w->Click_Remove();
    frame();
    // Removing leaves None in the slot. The other unit does not move up.
    EXPECT_EQ(set(), (std::vector<UK>{UK::None, UK::YOUSEI_SLASH}));
    EXPECT_FALSE(list_cell(UK::RURIRUZA_ZE).EXSel_flag());
    fl::Formation_obj_list.at(1)->Click();
    w->Click_Remove();  // the last unit stays
    EXPECT_EQ(set(), (std::vector<UK>{UK::None, UK::YOUSEI_SLASH}));
    EXPECT_EQ(SAVE_DAT_scr::out_SEL_UNIT_FROMATION(BATTLE_MAMBER::MAMBER_02), 9);

    // Cleared first, so that a true value can only come from the cancel.
    Assem_Formation_screen::Window_End_flag = false;
    w->Click_Cancel();
    EXPECT_TRUE(Assem_Formation_screen::Window_End_flag);
    EXPECT_FALSE(w->object().active_self());
}

TEST_F(EditorTest, TheMiniStatusNamesEachSpellSlotAndAbilityOfTheRecord) {
    using F = GAME_define::SPELL_FRAME;
    Unit_Formation_Window::SetUp(BATTLE_MAMBER::MAMBER_02);
    // The kind is set directly, without a click in the list. The raised flag makes the next frame
    // fill the lines.
    fl::Ministatus_unit_knd = UK::RURIRUZA_ZE;
    fl::RefreshFlag_MiniStatus = true;
    frame();
    auto r = SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE);
    auto spell = [&r](F slot) {
        return *Spell_State::Out_spell_state(r->Spell_dat.at(static_cast<int>(slot))->spell_knd).name;
    };
    EXPECT_EQ(w->SPELL_00_text->text(), spell(F::N_ATTACK));
    EXPECT_EQ(w->SPELL_02_text->text(), spell(F::FREE_SPELL_02));
    EXPECT_EQ(w->BOM_text->text(), spell(F::BOM));
    EXPECT_EQ(w->FLASH_text->text(), spell(F::FLASH_BOM));
    // The expected name comes from the unit's catalogue entry, whereas the spell names above come
    // from the record.
    EXPECT_EQ(w->ABILITY_00_text->text(),
              Ability_State::Out_Abiity_dat(CHAR_DATA_battle::Out_Unit_base_dat(UK::RURIRUZA_ZE).unique_ability)->name);
    // Nobody shown: every line empties.
    fl::Ministatus_unit_knd = UK::None;
    fl::RefreshFlag_MiniStatus = true;
    frame();
    EXPECT_EQ(w->SPELL_00_text->text(), "");
    EXPECT_EQ(w->ABILITY_00_text->text(), "");
}

TEST_F(EditorTest, SlotsStandAsInTheChooserAtItsScaleInsideTheWell) {
    const auto& panel = *w->Formation_window;
    const auto* well = panel.parent()->find("Formation_well");
    ASSERT_NE(well, nullptr);
    for (const int n : {1, 2, 3, 4, 6, 9}) {
        const auto size = static_cast<BATTLE_MAMBER>(n);
        Unit_Formation_Window::SetUp(size);
        frame();
        const auto places = formation_sets::slot_positions(size);
        const auto& cells = fl::Formation_obj_list;
        // Stops here on a difference, because the loop uses one index for both lists.
        ASSERT_EQ(cells.size(), places.size()) << n;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& o = cells[i]->object();
            EXPECT_EQ(glm::vec2(o.position), places[i]) << n << " slot " << i;
            EXPECT_EQ(o.scale, glm::vec3(0.55f)) << n << " slot " << i;
            // Panel and well have the same parent, so the difference of their positions turns a
            // slot's place in the panel into one measured from the well's centre.
            const glm::vec2 at = glm::vec2(panel.position - well->position) + places[i];
            // Distance of the cell's outer corner from that centre: the absolute position plus
            // half of the size as drawn at scale 0.55.
            const glm::vec2 far = glm::abs(at) + o.size * 0.55f * 0.5f;
            EXPECT_LE(far.x, well->size.x / 2.0f) << n << " slot " << i;
            EXPECT_LE(far.y, well->size.y / 2.0f) << n << " slot " << i;
        }
    }
}

TEST(MiniStatus, ResistanceHasEightClassesOnly) {
    struct Case {
        float v;
        const char* word;
    };
    // The three huge values are markers, not amounts, and lie far above 120, so they have to be
    // told apart from plain immunity. Here 75 and 25 read 異常, while the status window's
    // resist_line puts 75 into 大耐性, so the two functions cannot replace each other.
    const Case cases[] = {{9999999.0f, "完全無効"}, {99999.0f, "反射"}, {999999.0f, "吸収"},
                          {0.0f, "通常"},           {-60.0f, "弱点"},   {50.0f, "耐性"},
                          {120.0f, "無効"},         {75.0f, "異常"},    {25.0f, "異常"}};
    for (const auto& c : cases) EXPECT_NE(units::mini_resist_line("火", c.v).find(c.word), std::string::npos) << c.v;
}

}  // namespace
