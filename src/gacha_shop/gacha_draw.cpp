/*
 * Carries out a gacha draw: picks the prizes, books them into the save record and takes the
 * payment. Start_Gacha runs the two halves in order. Set_Trophy makes every pick and leaves the
 * results, the banner kind and the pay option in shared variables; Get_Trophy then grants those
 * results, charges the cost and saves. Each pick is two weighted rolls, first a band and then a
 * prize inside it.
 */
#include "gacha_shop/gacha_draw.h"

#include "base/log.h"
#include "catalog/items/item_catalog.h"
#include "record/common/rate.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"

namespace Gacha_main {
namespace {

using Gacha_DATA::GACHA_RARE_KND;
using ITEM_DATA::ITEM_KND;

void copy_kind(GACHA_WIN_DAT_T& w, const Gacha_DATA::GACHA_LIST_DAT_T& p) {
    if (p.Unit_knd != CHAR_DATA_battle::UNIT_KND::None)
        w.unit_knd = p.Unit_knd;
    else if (p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
        w.worker_knd = p.Worker_knd;
    else if (p.Item_knd != ITEM_KND::None)
        w.item_knd = p.Item_knd;
    else if (p.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
        w.furniture_knd = p.Furniture_knd;
    else if (p.Floor_knd != ITEM_DATA::FLOOR_KND::None)
        w.floor_knd = p.Floor_knd;
    else if (p.Wall_knd != ITEM_DATA::WALL_KND::None)
        w.wall_knd = p.Wall_knd;
    else if (p.Dish_knd != DISH_DATA::DISH_KND::None)
        w.dish_knd = p.Dish_knd;
}

// The flag marks the win as exchanged, and one CHANGE_ITEM_KND is booked in place of the prize
// itself.
void convert(GACHA_WIN_DAT_T& w) {
    w.change_flag = true;
    SAVE_DAT_scr::Add_ITEM_NORMAL(CHANGE_ITEM_KND, 1);
}

// A kind without a catalogue record is treated as capped at 999.
std::int32_t limit_of(const std::shared_ptr<const ITEM_DATA::ITEM_knd_dat_T>& rec) {
    return rec ? rec->limit_num : 999;
}

}  // namespace

std::optional<GACHA_WIN_DAT_T> Run_Gacha(const Gacha_DATA::GACHA_DAT_T& dat) {
    base::ordered_map<GACHA_RARE_KND, float> bands;
    // Bands without prizes are left out of the roll, so the band it returns has something to pick
    // from. If RARE has a rate but an empty list, it cannot come up.
    for (const auto& [band, rate] : dat.Gacha_rate)
        if (!dat.GACHA_LIST.at(band).empty()) bands.insert_or_assign(band, rate);
    if (bands.empty()) {
        base::log::errorf("ガチャの景品がありません：{0}", dat.name);
        return std::nullopt;
    }
    const GACHA_RARE_KND band = My_Library::My_Rate::Rate_Dict(bands);
    const auto& list = dat.GACHA_LIST.at(band);
    // Keyed by position in the list and not by kind, so two rows for the same prize keep their
    // separate weights.
    base::ordered_map<std::size_t, float> prizes;
    for (std::size_t i = 0; i < list.size(); ++i) prizes.insert_or_assign(i, list[i].Weight);
    const auto& prize = list.at(My_Library::My_Rate::Rate_Dict(prizes));

    GACHA_WIN_DAT_T w;
    if (!prize.has_kind()) {
        base::log::info("エラー：ガチャデータ");
        // A win without a kind is still a result and not a refusal: the draw goes on, and
        // Grant_prize logs it as unknown.
        return w;
    }
    w.rare_knd = band;
    copy_kind(w, prize);
    return w;
}

std::int32_t Held_amount(ITEM_KND cost_knd) {
    return SAVE_DAT_scr::get_ITEM_NORMAL(cost_knd);
}

// Neither Set_Trophy nor Get_Trophy asks this, so the caller has to before starting a draw.
bool Can_pay(const Gacha_DATA::Pay_dat_T& pay) {
    return Held_amount(pay.Cost_knd) >= pay.Cost_num;
}

// Takes the win by reference because it sets change_flag on the stored result. Holdings are read
// as each prize is granted, after the earlier prizes of the same draw.
void Grant_prize(GACHA_WIN_DAT_T& w) {
    using namespace SAVE_DAT_scr;
    if (w.unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        auto u = UNIT_DAT(w.unit_knd);
        // Read before Add_Unit touches the record, so the flag tells whether the unit was owned
        // before this prize. Unlike a repeated worker, a repeated unit is still added and brings
        // no exchange item.
        if (u && u->get_flag) w.change_flag = true;
        Add_Unit(w.unit_knd, 1);
    } else if (w.worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
        auto s = WORKER_DAT(w.worker_knd);
        if (s && s->HAVE_NUM() > 0)
            convert(w);
        else
            Add_Worker(w.worker_knd, 1);
    } else if (w.item_knd != ITEM_KND::None) {
        // Tested against the cap here rather than left to the adder: gems have no cap in the wallet, but a prize
        // over the listed one still waits in the post box.
        if (get_ITEM_NORMAL(w.item_knd) < limit_of(ITEM_DATA::Out_Item_knd_dat(w.item_knd)))
            Add_ITEM_NORMAL(w.item_knd, 1);
        else
            Post_over_limit(w.item_knd, 1);
    } else if (w.furniture_knd != ITEM_DATA::FURNITURE_KND::None) {
        if (Get_Furniture(w.furniture_knd) < limit_of(ITEM_DATA::Out_Furniture_knd_dat(w.furniture_knd)))
            Add_Furniture(w.furniture_knd, 1);
        else
            convert(w);
    } else if (w.floor_knd != ITEM_DATA::FLOOR_KND::None) {
        if (Get_Floor(w.floor_knd) < limit_of(ITEM_DATA::Out_Floor_knd_dat(w.floor_knd)))
            Add_Floor(w.floor_knd, 1);
        else
            convert(w);
    } else if (w.wall_knd != ITEM_DATA::WALL_KND::None) {
        if (Get_Wall(w.wall_knd) < limit_of(ITEM_DATA::Out_Wall_knd_dat(w.wall_knd)))
            Add_Wall(w.wall_knd, 1);
        else
            convert(w);
    } else if (w.dish_knd != DISH_DATA::DISH_KND::None) {
        // With 89 held the dish is added and makes 90; from 90 on it is exchanged.
        if (get_DISH_HAVE_NUM(w.dish_knd) >= 90)
            convert(w);
        else
            add_DISH_HAVE_NUM(w.dish_knd, 1);
    } else {
        base::log::error("獲得品が不明です");
    }
}

bool Set_Trophy(Gacha_DATA::GACHA_KND knd, const Gacha_DATA::PayPtr& pay) {
    auto dat = Gacha_DATA::Out_Gacha_dat(knd);
    if (!dat || !pay) {
        base::log::errorf("ガチャを引けません：{0}", base::enum_name(knd));
        return false;
    }
    // Every pick first, so a refusal leaves the record untouched.
    std::vector<WinPtr> wins;
    for (std::int32_t i = 0; i < pay->Draw_num; ++i) {
        auto w = Run_Gacha(*dat);
        if (!w) return false;
        wins.push_back(std::make_shared<GACHA_WIN_DAT_T>(*w));
    }
    // The shared state changes only from here on, after all picks succeeded. The mission count
    // rises by the number of draws, so a ten-draw counts as 10.
    Gacha_win_list = wins;
    sel_Gacha_knd = knd;
    Pay_dat = pay;
    SAVE_DAT_scr::add_MISSION_GACHA_NUM(pay->Draw_num);
    return true;
}

// Nothing is cleared afterwards, so a second call would grant and charge the same draw again.
// Prizes go in before the cost comes out, so caps are tested against the holdings before payment.
void Get_Trophy() {
    for (auto& w : Gacha_win_list) Grant_prize(*w);
    if (const auto* pay = Pay_dat.get()) {
        switch (pay->Cost_knd) {
            // The three currencies are set to a new total, while other kinds are changed by a
            // negative amount. With 1500 gems, a ten-draw at 1000 sets 500. Widening to 64 bits
            // first keeps the arithmetic from overflowing.
            case ITEM_KND::GEM_STONE: SAVE_DAT_scr::GEM(std::int64_t{SAVE_DAT_scr::GEM()} - pay->Cost_num); break;
            case ITEM_KND::BATTLE_MONEY:
                SAVE_DAT_scr::BATTLE_MONEY(std::int64_t{SAVE_DAT_scr::BATTLE_MONEY()} - pay->Cost_num);
                break;
            case ITEM_KND::CAFE_MONEY:
                SAVE_DAT_scr::CAFE_MONEY(std::int64_t{SAVE_DAT_scr::CAFE_MONEY()} - pay->Cost_num);
                break;
            default: SAVE_DAT_scr::Add_ITEM_NORMAL(pay->Cost_knd, -std::int64_t{pay->Cost_num}); break;
        }
    }
    // A single save at the end writes the prizes, the payment and the mission count together.
    SAVE_DAT_scr::Save_SaveData();
}

bool Start_Gacha(Gacha_DATA::GACHA_KND knd, const Gacha_DATA::PayPtr& pay) {
    if (!Set_Trophy(knd, pay)) return false;
    Get_Trophy();
    return true;
}

}  // namespace Gacha_main
