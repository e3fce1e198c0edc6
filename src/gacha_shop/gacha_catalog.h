// The gacha banners: their pay options and periods (a table in the program) and their band rates and prizes (one CSV
// text resource a banner, "Gacha/<file_name>"). Filled once at start-up, read-only afterwards.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ordered_map.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"

namespace Gacha_DATA {

// The member names are the cells of the banner-list CSVs.
VIRELLE_ENUM(GACHA_KND, std::int32_t, None = 0, TEST_01 = 1, WORKER_ALPHA = 2, WORKER_SUIKAN_08 = 3,
             WORKER_SUIKAN_08_TICKET = 4, WORKER_XMAS = 5, WORKER_XMAS_TICKET = 6, UNIT_BETA = 7, UNIT_BETA_APRIL = 8,
             UNIT_QZ_KUROHEBI = 9, UNIT_QZ_AOJI = 10, UNIT_SUIKAN_08 = 11, UNIT_SUIKAN_08_TICKET = 12, UNIT_XMAS = 13,
             UNIT_XMAS_TICKET = 14, UNIT_SHOUGATSU_2022 = 15, UNIT_MELON = 16)

VIRELLE_ENUM(GACHA_RARE_KND, std::int32_t, BIG_ERROR = 0, MISS = 1, COMMON = 2, RARE = 3, SUPER_RARE = 4, JACK_POT = 5,
             PICK_UP = 6, Num = 7)

VIRELLE_ENUM(GACHA_PATTAERN, std::int32_t, None = 0, WORKER = 1, UNIT = 2)

// Columns of a prize row.
VIRELLE_ENUM(GACHA_CSV_DAT, std::int32_t, REWARD_KND = 0, RARE_KND = 1, REWARD_NAME = 2, WEIGHT = 3)

struct Pay_dat_T {
    ITEM_DATA::ITEM_KND Cost_knd = ITEM_DATA::ITEM_KND::None;
    std::int32_t Cost_num = 1;
    std::int32_t Draw_num = 1;
    std::array<float, 2> button_XY{0.0f, 0.0f};
};
using PayPtr = std::shared_ptr<const Pay_dat_T>;

// One prize of a band: one kind field is set, the others stay None.
struct GACHA_LIST_DAT_T {
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_cafe::WORKER_KND Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    ITEM_DATA::ITEM_KND Item_knd = ITEM_DATA::ITEM_KND::None;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::None;
    ITEM_DATA::FLOOR_KND Floor_knd = ITEM_DATA::FLOOR_KND::None;
    ITEM_DATA::WALL_KND Wall_knd = ITEM_DATA::WALL_KND::None;
    ITEM_DATA::FURNITURE_KND Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    float Weight = 1.0f;

    bool has_kind() const;
};

struct GACHA_DAT_T {
    std::string name;
    std::string file_name;
    base::ordered_map<GACHA_RARE_KND, std::vector<GACHA_LIST_DAT_T>> GACHA_LIST;
    base::ordered_map<GACHA_RARE_KND, float> Gacha_rate;
    std::vector<PayPtr> Pay_dat;
    std::int32_t preview_num = 3;
    GACHA_PATTAERN gacha_pattern = GACHA_PATTAERN::None;
    base::DateTime Start_Date = base::DateTime::min_value();  // the minimum value means no limit
    base::DateTime End_Date = base::DateTime::min_value();

    GACHA_DAT_T();  // seven empty bands of rate 0, BIG_ERROR first
};
using GachaPtr = std::shared_ptr<const GACHA_DAT_T>;

// Fills the catalogue from the banner table and the prize files; a second call does nothing.
void Set_Gacha_dat();
// Null below 1 (None included) and for a kind the catalogue lacks.
GachaPtr Out_Gacha_dat(GACHA_KND knd);
const base::ordered_map<GACHA_KND, std::shared_ptr<GACHA_DAT_T>>& Out_Gacha_dat_LIST();

GACHA_KND GACHA_KND_toString(std::string_view text);       // exact; else None
GACHA_RARE_KND Get_GACHA_RARE_KND(std::string_view word);  // "0_BigError" .. "6_PickUp"; else BIG_ERROR
std::string GACHA_RARE_KND_name(GACHA_RARE_KND knd);       // display name; empty above PICK_UP

// Reads "Gacha/<file_name>" into the banner's rates and prizes. False for a missing or empty file, a rate row that is
// short or not numeric (the banner stays empty), or an unknown kind word (the prizes read so far stay).
bool Load_Gacha_dat(GACHA_DAT_T& dat);
// The same over a text at hand; `source` names it in log lines.
bool Read_Gacha_rows(GACHA_DAT_T& dat, const std::vector<std::vector<std::string>>& rows);

// The banner kinds named by a banner list ("Gacha/Gacha_list_unit" or "Gacha/Gacha_list_worker"), in rail order;
// nothing (with a log line) when the list is missing.
std::optional<std::vector<GACHA_KND>> Load_Gacha_list(std::string_view list_name);

// Every banner picture and the performance's machine pictures, for the gacha scene's asset list.
std::vector<std::string> Banner_picture_addresses();

// Open on the server clock at `now`: from the start up to (not including) the end, each side unlimited at the
// minimum value. A banner joins the rail only while open.
bool Is_open(const GACHA_DAT_T& dat, const base::DateTime& now);
// A banner already on the rail seals once the clock is before its start or past its last second.
bool Has_ended(const GACHA_DAT_T& dat, const base::DateTime& now);

}  // namespace Gacha_DATA
