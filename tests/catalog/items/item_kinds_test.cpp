/*
 * Fixes the numbering of the goods enumerations. One test checks that the values run from 0
 * without gaps and in the expected number, the other pins single values. Adding a member means
 * raising its count here, and inserting one before the end also moves the numbers after it.
 */
#include <gtest/gtest.h>

#include "catalog/items/cafe_direction.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/dish_record_hooks.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_catalog.h"
#include "catalog/items/item_kinds.h"
#include "catalog/items/limit_items.h"
#include "catalog/items/spell_chip.h"

namespace {

// Per-kind lists of the player record index these enumerations by value, so each must be dense from 0.
template <class E>
void expect_dense(std::size_t count) {
    const auto& values = base::enum_values<E>();
    // A wrong count ends the check at once and names the enumeration, as the template serves
    // several.
    ASSERT_EQ(values.size(), count) << base::enum_table<E>().type_name();
    // The position must equal the value: a gap after 4 would leave 6 at position 5 and fail there.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(base::enum_int(values[i]), static_cast<int>(i));
}

}  // namespace

TEST(ItemKinds, SavedEnumerationsAreDenseWithTheirCounts) {
    expect_dense<ITEM_DATA::ITEM_KND>(92);
    expect_dense<ITEM_DATA::FURNITURE_KND>(49);
    expect_dense<ITEM_DATA::FLOOR_KND>(27);
    expect_dense<ITEM_DATA::WALL_KND>(12);
    expect_dense<ITEM_DATA::LIMIT_ITEM_KND>(30);
    expect_dense<DISH_DATA::DISH_KND>(16);
    EXPECT_EQ(ITEM_DATA::ITEM_KND_Num(), 92);
}

TEST(ItemKinds, NumbersThatOtherTablesRelyOn) {
    using ITEM_DATA::ITEM_KND;
    EXPECT_EQ(static_cast<int>(ITEM_KND::SU_RANK_02_SHOT), 80);
    EXPECT_EQ(static_cast<int>(ITEM_KND::SU_RANK_03_TRICK), 90);
    // With 92 kinds counted from 0, 91 is the last, so a new kind belongs after it if the older
    // numbers are to stay.
    EXPECT_EQ(static_cast<int>(ITEM_KND::GACHA_TICKET_UNIT_MELON), 91);
    EXPECT_EQ(static_cast<int>(ITEM_DATA::LIMIT_ITEM_KND::AD_TICKET_UNIT_XMAS), 28);
    EXPECT_EQ(static_cast<int>(ITEM_DATA::FLOOR_KND::INI_FLOOR_00), 5);
    EXPECT_EQ(static_cast<int>(ITEM_DATA::WALL_KND::INI_WALL_00), 3);
    // The six include None and Num, which matches the six offsets held for each chair.
    EXPECT_EQ(base::enum_count<CAFE_DATA::DIRECTION>(), 6u);
}
