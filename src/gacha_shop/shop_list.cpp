/*
 * Turns the cells of a shop list into goods rows and decides what may be bought from them.
 * Load_Shop_list reads the resource and Read_Shop_rows checks it row by row. For a row, Have_num,
 * Limit_remaining and Wallet read the player's record, Buy_bound combines them into one limit, and
 * Check_buy adds the level rule and the messages. Buy repeats that check itself before it changes
 * the record, so a caller need not have asked first.
 */
#include "gacha_shop/shop_list.h"

#include <charconv>
#include <system_error>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "record/common/csv.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"

namespace Shop_main {
namespace {

using ITEM_DATA::ITEM_CATEGORY;

// The whole text must be one number: std::from_chars takes no leading space or plus sign, so " 5",
// "+5" and "5a" give nothing, as does a value too large for 32 bits. "-5" is accepted.
std::optional<std::int32_t> parse_int(std::string_view s) {
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

COST_KND COST_KND_toString(std::string_view text) {
    return base::enum_parse<COST_KND>(text).value_or(COST_KND::CAFE_MONEY);
}

std::string_view Shop_list_name(SHOP_KND knd) {
    switch (knd) {
        case SHOP_KND::NORMAL: return "Shop_Menu/Shop_NORMAL_list";
        case SHOP_KND::INTERIOR: return "Shop_Menu/Shop_INTERIOR_list";
        case SHOP_KND::GEM: return "Shop_Menu/Shop_GEM_list";
        case SHOP_KND::AD: return "Shop_Menu/Shop_AD_list";
    }
    return {};
}

std::string NORMAL_TAB_Name(NORMAL_TAB tab) {
    return tab == NORMAL_TAB::ALL ? "すべて" : "";
}

std::string INTERIOR_TAB_Name(INTERIOR_TAB tab) {
    switch (tab) {
        case INTERIOR_TAB::FURNITURE: return "家具";
        case INTERIOR_TAB::TABLE: return "机";
        case INTERIOR_TAB::CHAIR: return "椅子";
        case INTERIOR_TAB::KITCHIN: return "台所";
        case INTERIOR_TAB::SINK: return "流し台";
        case INTERIOR_TAB::CATERING: return "配膳台";
        case INTERIOR_TAB::FLOOR: return "床";
        case INTERIOR_TAB::WALL: return "壁";
        case INTERIOR_TAB::DECORATION: return "装飾";
        case INTERIOR_TAB::ETC: return "その他";
        default: return "";
    }
}

// An item whose catalogue record is not found falls through to the category written in its row. A
// row with no goods gives None even if a category was written there.
ITEM_CATEGORY Goods_category(const ShopRow& row) {
    if (row.Furniture_knd != ITEM_DATA::FURNITURE_KND::None) return ITEM_CATEGORY::FURNITURE;
    if (row.Floor_knd != ITEM_DATA::FLOOR_KND::None) return ITEM_CATEGORY::FLOOR;
    if (row.Wall_knd != ITEM_DATA::WALL_KND::None) return ITEM_CATEGORY::WALL;
    if (row.Item_knd != ITEM_DATA::ITEM_KND::None)
        if (auto r = ITEM_DATA::Out_Item_knd_dat(row.Item_knd)) return r->category;
    return row.sells_something() ? row.Item_category : ITEM_CATEGORY::None;
}

// Tabs overlap: a table shows under FURNITURE by its category and under TABLE by its role.
// Shop_ItemTab::Click_Tab spells out the same mapping as filter lists, so a change to a tab
// concerns both places.
bool Shows_under_tab(const ShopRow& row, INTERIOR_TAB tab) {
    using G = ITEM_DATA::GIMMICK_KND;
    using F = ITEM_DATA::FURNITURE_CATEGORY;
    const auto cat = Goods_category(row);
    auto rec = row.Furniture_knd != ITEM_DATA::FURNITURE_KND::None ? ITEM_DATA::Out_Furniture_knd_dat(row.Furniture_knd)
                                                                   : nullptr;
    // Rows that are not furniture get None for role and furniture category, so they cannot match
    // the tabs that test those two.
    const G g = rec ? rec->gimmick_knd : G::None;
    const F f = rec ? rec->F_category : F::None;
    switch (tab) {
        case INTERIOR_TAB::FURNITURE: return cat == ITEM_CATEGORY::FURNITURE;
        case INTERIOR_TAB::TABLE: return g == G::TABLE;
        case INTERIOR_TAB::CHAIR: return g == G::CHAIR;
        case INTERIOR_TAB::KITCHIN: return g == G::KITCHEN;
        case INTERIOR_TAB::SINK: return g == G::SINK;
        case INTERIOR_TAB::CATERING: return g == G::CATERING;
        case INTERIOR_TAB::FLOOR: return cat == ITEM_CATEGORY::FLOOR;
        case INTERIOR_TAB::WALL: return cat == ITEM_CATEGORY::WALL || f == F::WALL_FURNITURE;
        case INTERIOR_TAB::DECORATION: return f == F::ETC || f == F::DECORATION;
        case INTERIOR_TAB::ETC: return cat == ITEM_CATEGORY::SPECIAL;
        default: return true;
    }
}

std::string Seal_of(const ShopRow& row) {
    std::string seal;
    const auto cat = Goods_category(row);
    if (cat == ITEM_CATEGORY::FURNITURE || cat == ITEM_CATEGORY::FLOOR || cat == ITEM_CATEGORY::WALL) {
        if (Have_num(row) >= 999) seal = "所持数限界";
    } else if (cat != ITEM_CATEGORY::None) {
        auto rec = ITEM_DATA::Out_Item_knd_dat(row.Item_knd);
        if (rec && Have_num(row) >= rec->limit_num) seal = "所持数限界";
        if (auto left = Limit_remaining(row); left && *left < 1) seal = "売り切れ";
    }
    // The level test comes last and overwrites: at café level 3, a sold-out row of level 5 reads
    // "Lv.5" and not "売り切れ".
    if (SAVE_DAT_scr::CAFE_LV() < row.LV) seal = base::cformat("Lv.{0}", row.LV);
    return seal;
}

bool ShopRow::sells_something() const {
    return Item_knd != ITEM_DATA::ITEM_KND::None || Furniture_knd != ITEM_DATA::FURNITURE_KND::None ||
           Floor_knd != ITEM_DATA::FLOOR_KND::None || Wall_knd != ITEM_DATA::WALL_KND::None;
}

ShopList Read_Shop_rows(const std::vector<std::vector<std::string>>& cells) {
    ShopList out;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const auto& c = cells[n];
        ShopRow row;
        row.Item_category = ITEM_DATA::ITEM_CATEGORY_toString(c.empty() ? std::string_view{} : c[0]);
        const bool sells = row.Item_category != ITEM_CATEGORY::None && row.Item_category != ITEM_CATEGORY::SPELL_CHIP;
        // The columns are category, name, currency, price, level and limited kind. The size is
        // tested before a cell is read, so a short row yields no value here and is caught by the
        // check below.
        const auto lv = c.size() >= 5 ? parse_int(c[4]) : std::nullopt;
        const auto price = c.size() >= 4 ? parse_int(c[3]) : std::nullopt;
        // The level is required even of a row that sells nothing, so such a row needs five cells;
        // a selling row needs six and a price. Passing this check is what allows c[1], c[2], c[5]
        // and *price to be read further down.
        if (!lv || (sells && (c.size() < 6 || !price))) {
            // The rows before stay; the shop is still built and left by its return button.
            base::log::errorf("ショップリストの値が無効です({0}行目)", n);
            out.bad_row = n;
            break;
        }
        row.LV = *lv;
        if (sells) {
            const std::string_view name = c[1];
            switch (row.Item_category) {
                case ITEM_CATEGORY::FURNITURE: row.Furniture_knd = ITEM_DATA::FURNITURE_KND_toString(name); break;
                case ITEM_CATEGORY::FLOOR: row.Floor_knd = ITEM_DATA::FLOOR_KND_toString(name); break;
                case ITEM_CATEGORY::WALL: row.Wall_knd = ITEM_DATA::WALL_KND_toString(name); break;
                // The item categories without a kind of their own share this branch; spell chips
                // and None were already kept out by the sells test.
                default: row.Item_knd = ITEM_DATA::ITEM_KND_toString(name); break;
            }
            row.Cost_knd = COST_KND_toString(c[2]);
            row.Cost = *price;
            row.Limit_item_knd = ITEM_DATA::LIMIT_ITEM_KND_toString(c[5]);
        }
        out.rows.push_back(row);
    }
    return out;
}

std::optional<ShopList> Load_Shop_list(SHOP_KND knd) {
    auto cells = My_Library::my_CSV::Load_CSV(Shop_list_name(knd));
    if (!cells) {
        base::log::errorf("ショップリストがありません：{0}", Shop_list_name(knd));
        return std::nullopt;
    }
    return Read_Shop_rows(*cells);
}

std::int32_t Wallet(COST_KND knd) {
    switch (knd) {
        case COST_KND::CAFE_MONEY: return SAVE_DAT_scr::CAFE_MONEY();
        case COST_KND::BATTLE_MONEY: return SAVE_DAT_scr::BATTLE_MONEY();
        case COST_KND::GEM: return SAVE_DAT_scr::GEM();
        case COST_KND::AD_POWER: return SAVE_DAT_scr::AD_POWER();
    }
    return 0;
}

// The kinds are tested in the same order as in Buy, so the holding that is counted is the one that
// a purchase raises.
std::int32_t Have_num(const ShopRow& row) {
    if (row.Furniture_knd != ITEM_DATA::FURNITURE_KND::None) return SAVE_DAT_scr::Get_Furniture(row.Furniture_knd);
    if (row.Floor_knd != ITEM_DATA::FLOOR_KND::None) return SAVE_DAT_scr::Get_Floor(row.Floor_knd);
    if (row.Wall_knd != ITEM_DATA::WALL_KND::None) return SAVE_DAT_scr::Get_Wall(row.Wall_knd);
    if (row.Item_knd != ITEM_DATA::ITEM_KND::None) return SAVE_DAT_scr::get_ITEM_NORMAL(row.Item_knd);
    return 0;
}

std::optional<std::int32_t> Limit_remaining(const ShopRow& row) {
    return ITEM_DATA::Limit_Item_remaining(row.Limit_item_knd, SAVE_DAT_scr::get_Limit_Item(row.Limit_item_knd));
}

std::int32_t Buy_bound(const ShopRow& row) {
    std::int32_t room = 0;
    if (row.Furniture_knd != ITEM_DATA::FURNITURE_KND::None || row.Floor_knd != ITEM_DATA::FLOOR_KND::None ||
        row.Wall_knd != ITEM_DATA::WALL_KND::None) {
        room = 999 - Have_num(row);
    } else if (row.Item_knd != ITEM_DATA::ITEM_KND::None) {
        // Currencies and money packs turn into wallets; their room is the wallet cap's.
        auto rec = ITEM_DATA::Out_Item_knd_dat(row.Item_knd);
        room = (rec ? rec->limit_num : 999) - Have_num(row);
    }
    if (auto left = Limit_remaining(row)) room = std::min(room, *left);
    // A price of zero or less allows no pieces, which also keeps the division from a zero divisor.
    // Example: a wallet of 1000 at price 300 affords 3, a holding of 997 out of 999 leaves room
    // for 2, and 5 left in the period changes nothing, so the bound is 2.
    const std::int32_t afford = row.Cost > 0 ? Wallet(row.Cost_knd) / row.Cost : 0;
    // Holding more than the cap makes the room negative; the outer limit turns that into 0.
    return std::max(0, std::min(afford, room));
}

std::int32_t Step_count(const ShopRow& row, std::int32_t count, std::int32_t step) {
    // The sum is taken in 64 bits so that a large step cannot overflow. With a bound of 5, a count
    // of 2 goes to 5 on a step of 10 and to 0 on a step of -10.
    const std::int64_t n = std::int64_t{count} + step;
    if (n < 0) return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, Buy_bound(row)));
}

// The order picks the message. A sold-out row has a bound of 0 too, so its own test must come
// before the general one. The café level is not part of Buy_bound and is enforced here.
std::optional<std::string> Check_buy(const ShopRow& row, std::int32_t n) {
    if (n < 1) return "購入数を選んでください";
    if (!row.sells_something() || row.Cost <= 0) return "購入できません";
    if (SAVE_DAT_scr::CAFE_LV() < row.LV) return base::cformat("カフェLv{0}で解放", row.LV);
    if (auto left = Limit_remaining(row); left && *left < 1) return "売り切れ";
    if (n > Buy_bound(row)) return "購入できる数を超えています";
    return std::nullopt;
}

bool Buy(const ShopRow& row, std::int32_t n) {
    if (Check_buy(row, n)) return false;
    if (row.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
        SAVE_DAT_scr::Add_Furniture(row.Furniture_knd, n);
    else if (row.Floor_knd != ITEM_DATA::FLOOR_KND::None)
        SAVE_DAT_scr::Add_Floor(row.Floor_knd, n);
    else if (row.Wall_knd != ITEM_DATA::WALL_KND::None)
        SAVE_DAT_scr::Add_Wall(row.Wall_knd, n);
    else
        SAVE_DAT_scr::Add_ITEM_NORMAL(row.Item_knd, n);
    // After the check, n is at most wallet / price, so the total is no larger than the wallet held
    // at that moment and fits 32 bits for the mission count.
    const std::int64_t total = std::int64_t{row.Cost} * n;
    switch (row.Cost_knd) {
        case COST_KND::CAFE_MONEY:
            // The balance is read here, after the goods were added, so that goods which themselves
            // raise this wallet are not lost when it is written back.
            SAVE_DAT_scr::CAFE_MONEY(SAVE_DAT_scr::CAFE_MONEY() - total);
            SAVE_DAT_scr::add_MISSION_BUY_PRICE(static_cast<std::int32_t>(total));
            break;
        case COST_KND::BATTLE_MONEY: SAVE_DAT_scr::BATTLE_MONEY(SAVE_DAT_scr::BATTLE_MONEY() - total); break;
        case COST_KND::GEM: SAVE_DAT_scr::GEM(SAVE_DAT_scr::GEM() - total); break;
        case COST_KND::AD_POWER: SAVE_DAT_scr::AD_POWER(SAVE_DAT_scr::AD_POWER() - total); break;
    }
    if (ITEM_DATA::Out_Limit_Item_dat(row.Limit_item_knd)) SAVE_DAT_scr::add_Limit_Item(row.Limit_item_knd, n);
    // Saving comes after the goods, the charge and the period count, so that the three are stored
    // together.
    SAVE_DAT_scr::Save_SaveData();
    return true;
}

}  // namespace Shop_main
