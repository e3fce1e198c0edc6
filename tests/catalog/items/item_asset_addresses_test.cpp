/*
 * Checks how picture addresses are put together from the catalogue records, first for single kinds
 * and then for the list of all of them. An address is a folder for the sort of goods, the record's
 * file name, and for furniture also a view letter, a two-digit frame and an optional overlay
 * suffix. The full list has to be free of duplicates although several kinds share an icon.
 */
#include "catalog/items/item_asset_addresses.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"

using namespace ITEM_DATA;

namespace {
bool contains(const std::vector<std::string>& list, const std::string& address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}
}  // namespace

TEST(ItemAssetAddresses, PicturesPerKind) {
    Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    EXPECT_EQ(item_icon_address(ITEM_KND::STAMINU_50), "Img/Item/Stamina_50.png");
    EXPECT_EQ(item_icon_address(ITEM_KND::DISC_UP_KY), "Img/Item/None.png");
    // The frame is padded to two digits and the last argument picks the view, 1 giving B. With 4
    // there the result is an empty address, not a broken path.
    EXPECT_EQ(furniture_picture_address(FURNITURE_KND::NORMAL_KITCHEN, 5, 1),
              "Img/Cafe/Furniture/normal_kitchen_B_05.png");
    EXPECT_EQ(furniture_picture_address(FURNITURE_KND::NORMAL_KITCHEN, 0, 4), "");
    // The sofa: one frame, back view and both overlays.
    EXPECT_EQ(furniture_picture_addresses(FURNITURE_KND::XMAS_CHAIR_00),
              (std::vector<std::string>{
                  "Img/Cafe/Furniture/Chair_Xmas_F_00.png", "Img/Cafe/Furniture/Chair_Xmas_B_00.png",
                  "Img/Cafe/Furniture/Chair_Xmas_F_00_f.png", "Img/Cafe/Furniture/Chair_Xmas_B_00_f.png"}));
    EXPECT_EQ(furniture_picture_addresses(FURNITURE_KND::WOOD_SINK).size(), 6u);  // six frames, front only
    EXPECT_TRUE(furniture_picture_addresses(FURNITURE_KND::None).empty());
    EXPECT_EQ(floor_picture_addresses(FLOOR_KND::TATAMI_00),
              (std::vector<std::string>{"Img/Cafe/Floor/tatami_00.png"}));
    EXPECT_EQ(wall_picture_address(WALL_KND::XMAS_00), "Img/Cafe/Wall/Wall_Xmas_00.png");
    EXPECT_EQ(DISH_DATA::dish_picture_address(DISH_DATA::DISH_KND::PLATE), "Img/Cafe/DISH/Plate_00.png");
}

TEST(ItemAssetAddresses, EveryCatalogueAddressOnce) {
    const auto all = catalogue_asset_addresses();
    // Shelf and decoration pictures keep their folder in the file name.
    EXPECT_TRUE(contains(all, "Img/Cafe/Furniture/Wall_F/Wall_Shelf_00_S_F_00.png"));
    EXPECT_TRUE(contains(all, "Img/Item/Spell_Upgrade/SU_TRICK_03.png"));
    EXPECT_TRUE(contains(all, "Img/Cafe/DISH/Fire_Turkey_00.png"));
    // A record with an empty file name would give a bare folder and extension, so such addresses
    // must be left out.
    EXPECT_FALSE(contains(all, "Img/Item/.png"));
    EXPECT_FALSE(contains(all, "Img/Cafe/Wall/.png"));
    auto sorted = all;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal addresses side by side, so finding no equal neighbours proves that each
    // one occurs once.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // 91 kinds name 64 icons: ten share "None", fifteen "Cafe_extend_icon", five "B_MONEY".
    const auto item_icons =
        std::count_if(all.begin(), all.end(), [](const std::string& a) { return a.rfind("Img/Item/", 0) == 0; });
    // Kinds that share an icon add one address between them, so ten lose 9, fifteen lose 14 and
    // five lose 4: 91 - 27 = 64.
    EXPECT_EQ(item_icons, 91 - 9 - 14 - 4);
}
