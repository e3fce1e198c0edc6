/*
 * Checks where the slots of a formation stand, how stepping through the sets wraps, and how the
 * chooser screen uses both. The slot tests call formation_sets directly with numbers worked out by
 * hand. The chooser tests mount the screen on a fresh record, press its buttons and compare the
 * cells and the stored selection with the same functions.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "record/store_life.h"
#include "unit_screen_fixture.h"
#include "units/formation_sets.h"

namespace {

using GAME_DATA::BATTLE_MAMBER;
using UK = CHAR_DATA_battle::UNIT_KND;

TEST(FormationSlots, SizesFillColumnsRightToLeftAndTopToBottom) {
    EXPECT_EQ(formation_sets::slot_positions(BATTLE_MAMBER::MAMBER_01), (std::vector<glm::vec2>{{0, 20}}));
    const auto nine = formation_sets::slot_positions(BATTLE_MAMBER::MAMBER_09);
    ASSERT_EQ(nine.size(), 9u);
    // The columns stand at x 200, 0 and -200, the rows 150 apart around y 20: 170, 20 and -130.
    // Slots run down a column before moving left, so index 4 is the second row of the second
    // column, (0, 20).
    EXPECT_EQ(nine[0], glm::vec2(200, 170));
    EXPECT_EQ(nine[2], glm::vec2(200, -130));
    EXPECT_EQ(nine[4], glm::vec2(0, 20));
    EXPECT_EQ(nine[8], glm::vec2(-200, -130));
    const auto four = formation_sets::slot_positions(BATTLE_MAMBER::MAMBER_04);
    // Two rows lie half a step above and below the centre, 20 + 75 = 95 and 20 - 75 = -55. The
    // middle column stays empty.
    EXPECT_EQ(four, (std::vector<glm::vec2>{{200, 95}, {200, -55}, {-200, 95}, {-200, -55}}));
    EXPECT_EQ(formation_sets::slot_positions(BATTLE_MAMBER::MAMBER_06).size(), 6u);
    // A size without a layout gives an empty list, so a caller must not index the result
    // unchecked.
    EXPECT_TRUE(formation_sets::slot_positions(static_cast<BATTLE_MAMBER>(5)).empty());
}

TEST(FormationSlots, TheStagePreviewsColumnsStand210ApartAroundARowAt40) {
    struct Case {
        BATTLE_MAMBER size;
        std::vector<glm::vec2> slots;
    };
    // The two extra arguments are the column distance and the height of the centre row. The row
    // step stays 150: around 40, two rows give 115 and -35, three give 190, 40 and -110.
    const std::vector<Case> cases = {
        {BATTLE_MAMBER::MAMBER_01, {{0, 40}}},
        {BATTLE_MAMBER::MAMBER_02, {{210, 40}, {-210, 40}}},
        {BATTLE_MAMBER::MAMBER_03, {{210, 40}, {0, 40}, {-210, 40}}},
        {BATTLE_MAMBER::MAMBER_04, {{210, 115}, {210, -35}, {-210, 115}, {-210, -35}}},
        {BATTLE_MAMBER::MAMBER_06, {{210, 115}, {210, -35}, {0, 115}, {0, -35}, {-210, 115}, {-210, -35}}},
        {BATTLE_MAMBER::MAMBER_09,
         {{210, 190}, {210, 40}, {210, -110}, {0, 190}, {0, 40}, {0, -110}, {-210, 190}, {-210, 40}, {-210, -110}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formation_sets::slot_positions(c.size, 210.0f, 40.0f), c.slots) << static_cast<int>(c.size);
}

TEST(FormationSlots, SteppingWrapsAtBothEnds) {
    EXPECT_EQ(formation_sets::step_set(0, 10, -1), 9);
    EXPECT_EQ(formation_sets::step_set(9, 10, 1), 0);
    EXPECT_EQ(formation_sets::step_set(4, 10, 1), 5);
    // With no sets there is nothing to wrap around, and a remainder by zero must not be taken. The
    // result is 0.
    EXPECT_EQ(formation_sets::step_set(0, 0, 1), 0);
}

struct ChooserTest : ::testing::Test {
    Assem_Formation_screen* s = nullptr;
    void SetUp() override {
        test_support::fresh_unit_record();
        test_support::open_unit_screen([this](engine::Object& root) {
            engine::Ref<Assem_Formation_screen> ref;
            units::formation_chooser().into(ref).mount(root);
            s = ref.get();
        });
    }
};

TEST_F(ChooserTest, LeftOnTheFirstDoubleSetShowsTheLastAndStoresIt) {
    s->Click_Formation_button(2);
    ASSERT_EQ(Assem_Formation_screen::Formation_obj_list.size(), 2u);
    EXPECT_EQ(Assem_Formation_screen::Formation_obj_list[0]->Unit_knd, UK::RURIRUZA_ZE);
    EXPECT_EQ(Assem_Formation_screen::Formation_obj_list[1]->Unit_knd, UK::None);
    // One step left from set 0 of ten wraps to 9, which must reach the title and the record alike.
    s->Click_L_button();
    EXPECT_EQ(s->Formation_Name_text->text(), "ダブル編成＿09");
    EXPECT_EQ(SAVE_DAT_scr::out_SEL_UNIT_FROMATION(BATTLE_MAMBER::MAMBER_02), 9);
    // Still two cells: the step must replace the old ones and not append to the shared list.
    EXPECT_EQ(Assem_Formation_screen::Formation_obj_list.size(), 2u);
    s->Click_Formation_button(5);  // not a team size: ignored
    EXPECT_EQ(s->Sel_member_knd, BATTLE_MAMBER::MAMBER_02);
}

TEST_F(ChooserTest, EverySizeStandsAtTheTablesPlacesAtTheScaleInsideTheWell) {
    const auto& panel = *s->Formation_window;
    // Here the well is the panel's parent, so the panel's position is already measured from the
    // well's centre and no subtraction is needed, unlike in the editor's test.
    const auto& well = panel.parent()->size;
    for (const int n : {1, 2, 3, 4, 6, 9}) {
        s->Click_Formation_button(n);
        const auto size = static_cast<BATTLE_MAMBER>(n);
        const auto places = formation_sets::slot_positions(size);
        const auto& cells = Assem_Formation_screen::Formation_obj_list;
        ASSERT_EQ(cells.size(), places.size()) << n;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& o = cells[i]->object();
            EXPECT_EQ(glm::vec2(o.position), places[i]) << n << " slot " << i;
            EXPECT_EQ(o.scale, glm::vec3(0.55f)) << n << " slot " << i;
            // The outer corner of a cell: its distance from the centre plus half of its size at
            // scale 0.55.
            const glm::vec2 far = glm::abs(glm::vec2(panel.position) + places[i]) + o.size * 0.55f * 0.5f;
            EXPECT_LE(far.x, well.x / 2.0f) << n << " slot " << i;
            EXPECT_LE(far.y, well.y / 2.0f) << n << " slot " << i;
        }
    }
}

}  // namespace
