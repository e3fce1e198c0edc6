// The four shop lists ("Shop_Menu/Shop_<KIND>_list": category, goods, currency, price, café level, limited kind)
// and the purchase rule that the purchase window applies.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/items/limit_items.h"

namespace Shop_main {

VIRELLE_ENUM(SHOP_KND, std::int32_t, NORMAL = 0, INTERIOR = 1, GEM = 2, AD = 3)
VIRELLE_ENUM(COST_KND, std::int32_t, CAFE_MONEY = 0, BATTLE_MONEY = 1, GEM = 2, AD_POWER = 3)

VIRELLE_ENUM(NORMAL_TAB, std::int32_t, ALL = 0, Num = 1)
VIRELLE_ENUM(INTERIOR_TAB, std::int32_t, FURNITURE = 0, TABLE = 1, CHAIR = 2, KITCHIN = 3, SINK = 4, CATERING = 5,
             FLOOR = 6, WALL = 7, DECORATION = 8, ETC = 9, Num = 10)

COST_KND COST_KND_toString(std::string_view text);  // exact; else CAFE_MONEY
std::string_view Shop_list_name(SHOP_KND knd);      // "Shop_Menu/Shop_NORMAL_list" ..

// One goods row. A row that sells nothing (category None or SPELL_CHIP) keeps every kind None and price 0.
struct ShopRow {
    ITEM_DATA::ITEM_CATEGORY Item_category = ITEM_DATA::ITEM_CATEGORY::None;
    ITEM_DATA::ITEM_KND Item_knd = ITEM_DATA::ITEM_KND::None;
    ITEM_DATA::FURNITURE_KND Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FLOOR_KND Floor_knd = ITEM_DATA::FLOOR_KND::None;
    ITEM_DATA::WALL_KND Wall_knd = ITEM_DATA::WALL_KND::None;
    COST_KND Cost_knd = COST_KND::CAFE_MONEY;
    std::int32_t Cost = 0;
    std::int32_t LV = 0;
    ITEM_DATA::LIMIT_ITEM_KND Limit_item_knd = ITEM_DATA::LIMIT_ITEM_KND::None;

    bool sells_something() const;
};

struct ShopList {
    std::vector<ShopRow> rows;
    // Set when a row was short or held a price or level that is no integer: the list stops before it.
    std::optional<std::size_t> bad_row;
};

ShopList Read_Shop_rows(const std::vector<std::vector<std::string>>& cells);
// Nothing when the resource is missing.
std::optional<ShopList> Load_Shop_list(SHOP_KND knd);

std::string NORMAL_TAB_Name(NORMAL_TAB tab);      // "すべて"; else empty
std::string INTERIOR_TAB_Name(INTERIOR_TAB tab);  // "家具" .. "その他"; else empty
// The category that drives the tabs, the seals and the purchase: an item's own catalogue category, else the row's.
ITEM_DATA::ITEM_CATEGORY Goods_category(const ShopRow& row);
// Whether a row shows under an interior tab: furniture by category or working role, floors, walls with wall
// furniture, decorations, and the special goods.
bool Shows_under_tab(const ShopRow& row, INTERIOR_TAB tab);
// The seal of a frame: the holding cap, then the period cap, then the café level (a later one wins); empty for none.
std::string Seal_of(const ShopRow& row);

// What the purchase window allows and does.
std::int32_t Wallet(COST_KND knd);
std::int32_t Have_num(const ShopRow& row);
// Pieces still allowed this period, or nothing when the row is not limited.
std::optional<std::int32_t> Limit_remaining(const ShopRow& row);
// The largest count one purchase may reach: holding room, period room and what the wallet pays for.
std::int32_t Buy_bound(const ShopRow& row);
// A step of the count, kept within 0 .. the bound (the lower limit first).
std::int32_t Step_count(const ShopRow& row, std::int32_t count, std::int32_t step);
// Why a purchase of n pieces cannot be made, or nothing when it can.
std::optional<std::string> Check_buy(const ShopRow& row, std::int32_t n);
// Adds the goods, charges the wallet, counts café-money spending and the period's pieces, then saves.
bool Buy(const ShopRow& row, std::int32_t n);

}  // namespace Shop_main
