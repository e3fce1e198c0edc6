// The two-stage draw (a band by its rate, then a prize by its weight) and the award: prizes, conversions, the cost
// and one save, all before the performance shows anything.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "gacha_shop/gacha_catalog.h"

namespace Gacha_main {

VIRELLE_ENUM(GACHA_SCREEN_STEP, std::int32_t, MAIN = 0, ANIMATION = 1, RESULT = 2)

// One drawn prize; one kind field is set.
struct GACHA_WIN_DAT_T {
    Gacha_DATA::GACHA_RARE_KND rare_knd = Gacha_DATA::GACHA_RARE_KND::BIG_ERROR;
    CHAR_DATA_battle::UNIT_KND unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_cafe::WORKER_KND worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    ITEM_DATA::ITEM_KND item_knd = ITEM_DATA::ITEM_KND::None;
    ITEM_DATA::FURNITURE_KND furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FLOOR_KND floor_knd = ITEM_DATA::FLOOR_KND::None;
    ITEM_DATA::WALL_KND wall_knd = ITEM_DATA::WALL_KND::None;
    DISH_DATA::DISH_KND dish_knd = DISH_DATA::DISH_KND::None;
    bool change_flag = false;  // entered the record as discs or as the change item, not as itself
};
using WinPtr = std::shared_ptr<GACHA_WIN_DAT_T>;

// Handed between the gacha scene and the performance.
inline std::vector<WinPtr> Gacha_win_list;
inline constexpr ITEM_DATA::ITEM_KND CHANGE_ITEM_KND = ITEM_DATA::ITEM_KND::BATTLE_MONEY_10000;
inline Gacha_DATA::PayPtr Pay_dat;
inline Gacha_DATA::GACHA_KND sel_Gacha_knd = Gacha_DATA::GACHA_KND::None;
inline GACHA_SCREEN_STEP Gacha_Screen_Step = GACHA_SCREEN_STEP::MAIN;
inline bool Return_Gacha_flag = false;
inline std::int32_t Return_Gacha_Step = 0;
inline std::int32_t Return_Gacha_sel = 0;
inline bool Reflesh_Gem_Money = false;

// One pick from the bands that hold prizes, in band order; nothing (with a log line) when no band holds one.
std::optional<GACHA_WIN_DAT_T> Run_Gacha(const Gacha_DATA::GACHA_DAT_T& dat);

// Whether the player holds enough of the option's cost.
bool Can_pay(const Gacha_DATA::Pay_dat_T& pay);
std::int32_t Held_amount(ITEM_DATA::ITEM_KND cost_knd);

// The picks of a draw: Draw_num prizes into Gacha_win_list, the banner and option remembered, the draws counted for
// the missions. Refused (false, nothing changed) for an unknown banner, a missing option or a banner without prizes.
bool Set_Trophy(Gacha_DATA::GACHA_KND knd, const Gacha_DATA::PayPtr& pay);
// Grants every prize of Gacha_win_list, takes the remembered option's cost and saves.
void Get_Trophy();
// The whole draw on the confirm click, picks then grants, all saved before the performance shows anything.
bool Start_Gacha(Gacha_DATA::GACHA_KND knd, const Gacha_DATA::PayPtr& pay);

// Grants one prize to the record (no save); sets its change flag when it converts.
void Grant_prize(GACHA_WIN_DAT_T& win);

}  // namespace Gacha_main
