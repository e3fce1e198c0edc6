// The player record: a chain of versions, each deriving from the one before and adding fields, so an older save is
// read into its own version and upgraded step by step. A freshly built newest version is a new game.
// A version that re-declares a field hides the older member; both exist, the older one is read only by the upgrade
// (reach it as rec.PLAYER_DAT_T::Unit_dat), and every accessor uses the newest.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/limit_items.h"
#include "catalog/items/spell_chip.h"
#include "catalog/units/unit_records.h"
#include "catalog/units/worker_records.h"
#include "record/common/game_define.h"
#include "record/record_parts.h"

namespace SAVE_DAT_scr {

using UnitPtr = std::shared_ptr<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>;
using OldUnitPtr = std::shared_ptr<CHAR_DATA_battle::UNIT_DAT_T>;
using WorkerPtr = std::shared_ptr<CHAR_DATA_cafe::WORKER_DAT_T>;
using DishPtr = std::shared_ptr<DISH_DATA::DISH_DAT_T>;
using ChipPtr = std::shared_ptr<ITEM_DATA::SPELL_CHIP_T>;

// Version 0.2.0.
struct PLAYER_DAT_T {
    bool first_flag = true;
    bool tutorial_cafe_main = true;
    bool tutorial_cafe_layout = true;
    float BGM_val = 1.0f;
    float SE_val = 1.0f;
    bool Day_change_flag = false;
    bool Week_change_flag = false;
    bool Month_change_flag = false;
    TimePtr LastCafe_date;
    TimePtr Next_Day;
    TimePtr Next_Monday;
    TimePtr Next_Month;
    TimePtr LastLogin_date;
    TimePtr Stamina_update;
    std::string cafe_name = "翠環カフェ(仮)";
    std::int32_t cafe_lv = 1;
    std::int32_t cafe_exp = 1;
    // Equal to STAMINA_INI; the literal is repeated here, so a change to the limit does not reach
    // it.
    std::int32_t stamina_now = 150;
    std::int32_t unit_exp = 0;
    std::int32_t cafe_money = 0;
    std::int32_t battle_money = 0;
    std::int32_t gem = 0;
    bool cafe_lvup_flag = false;
    std::int32_t plate_now = 100;
    std::int32_t Popular_now_val = 0;
    std::vector<std::shared_ptr<POST_BOX_T>> post_dat;
    std::vector<MissionPtr> Daily_mission_save_dat;
    std::vector<MissionPtr> Weekly_mission_save_dat;
    std::vector<MissionPtr> Normal_mission_save_dat;
    // Counts are 16-bit, at most 65535, which leaves room above ITEM_MAX_NORMAL and INTERIOR_MAX.
    // The record itself clamps nothing.
    std::vector<std::uint16_t> Item_Normal;
    std::vector<ChipPtr> Item_Spell_Chip;
    std::vector<std::uint16_t> have_Furniture;
    std::vector<std::uint16_t> have_Floor;
    std::vector<std::uint16_t> have_Wall;
    // An entry's position follows the order in which enum_values() lists the kinds, so reordering
    // the enum changes what an index means.
    std::vector<WorkerPtr> Worker_dat;
    std::vector<DishPtr> Dish_dat;
    std::vector<CateringPtr> Catering_dat;
    bool Catering_priority_Top_flag = false;
    // Keyed by the number of the UNIT_KND. Which Unit_dat a piece of code gets depends on the
    // static type: through a PLAYER_DAT_T& it is this one, even when the object is of the newest
    // version.
    base::ordered_map<std::int32_t, OldUnitPtr> Unit_dat;
    std::int32_t unit_formation_num = 5;
    // The formation lists are not declared again in later versions, which is why fill_formations()
    // can take a plain PLAYER_DAT_T& and still reach the lists in use.
    std::vector<FormationPtr> Unit_Formation_01;
    std::vector<FormationPtr> Unit_Formation_02;
    std::vector<FormationPtr> Unit_Formation_03;
    std::vector<FormationPtr> Unit_Formation_04;
    std::vector<FormationPtr> Unit_Formation_06;
    std::vector<FormationPtr> Unit_Formation_09;
    std::int32_t now_sel_formation_01 = 0;
    std::int32_t now_sel_formation_02 = 0;
    std::int32_t now_sel_formation_03 = 0;
    std::int32_t now_sel_formation_04 = 0;
    std::int32_t now_sel_formation_06 = 0;
    std::int32_t now_sel_formation_09 = 0;
    bool Auto_Battle_flag = false;
    bool BATTLE_flag = false;
    std::string BATTLE_path;
    GAME_DATA::DIFF_KND BATTLE_diff = GAME_DATA::DIFF_KND::EASY;
    // Starts empty, so a missing key is normal. A value can hold at most 255.
    base::ordered_map<std::string, std::uint8_t> Stage_chalenge_num;

    PLAYER_DAT_T();
    // Lets a newer record be deleted through a pointer to an older version, and allows
    // dynamic_cast between versions.
    virtual ~PLAYER_DAT_T() = default;
};

struct PLAYER_DAT_0_2_05_T : PLAYER_DAT_T {
    std::int32_t Ad_Power = 0;
    std::uint16_t Ad_cnt = 0;
    std::vector<std::uint16_t> Ad_Use_cnt;
    std::int32_t Gacha_Point = 0;
    PLAYER_DAT_0_2_05_T();
};

struct PLAYER_DAT_0_2_10_T : PLAYER_DAT_0_2_05_T {
    std::vector<StagePtr> stage_dat;
    std::vector<WorkerSavePtr> Worker_Cheam_list;
    Grid<FURNITURE_SAVE_T> Furniture_dat;
    Grid<FLOOR_SAVE_T> Floor_dat;
    // Wall_X_dat has 16 columns, one for each x, and Wall_Y_dat has 14, one for each y; both are 8
    // cells high. Swapping them would run past the end for x of 14 or 15.
    Grid<WALL_SAVE_T> Wall_X_dat;
    Grid<WALL_SAVE_T> Wall_Y_dat;
    PLAYER_DAT_0_2_10_T();
};

struct PLAYER_DAT_0_2_12_T : PLAYER_DAT_0_2_10_T {
    // Keyed by the enum itself, unlike Unit_dat, which needs a cast to int32.
    base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t> Limit_Item_num;
    PLAYER_DAT_0_2_12_T();
};

struct PLAYER_DAT_0_2_15_T : PLAYER_DAT_0_2_12_T {
    // The constructor assigns 10 again, so a new default has to be changed in both places.
    std::uint8_t Battle_Speed = 10;
    PLAYER_DAT_0_2_15_T();
};

struct PLAYER_DAT_0_2_30_T : PLAYER_DAT_0_2_15_T {
    // Declared again because the cells gained furniture and decoration fields. The vectors hold
    // pointers to another type, so an old grid cannot be assigned to these; an upgrade has to
    // build new cells.
    Grid<WALL_SAVE_T_0_2_30> Wall_X_dat;
    Grid<WALL_SAVE_T_0_2_30> Wall_Y_dat;
    Grid<FURNITURE_SAVE_T_0_2_30> Furniture_dat;
    std::int32_t GAME_version = 2000;
    std::vector<bool> New_flag;
    std::vector<bool> Screen_Rotaion_flag;
    PLAYER_DAT_0_2_30_T();
};

struct PLAYER_DAT_0_2_40_T : PLAYER_DAT_0_2_30_T {
    base::ordered_map<std::int32_t, UnitPtr> Unit_dat;
    PLAYER_DAT_0_2_40_T();
};

struct PLAYER_DAT_0_2_50_T : PLAYER_DAT_0_2_40_T {
    // Hides the older post_dat, whose elements are an unrelated type, so posts need converting one
    // by one. Both lists are empty in a new record.
    std::vector<PostPtr> post_dat;
    base::ordered_map<std::int32_t, base::DateTime> post_index;
    PLAYER_DAT_0_2_50_T();
};

using RecordPtr = std::shared_ptr<PLAYER_DAT_0_2_50_T>;

// Six formation names, "デュエル編成＿{0:D2}" and its family, by team size.
std::string formation_name(GAME_DATA::BATTLE_MAMBER size, int index);
// Fills the six formation lists with `count` teams each (RURIRUZA_ZE first, None elsewhere).
void fill_formations(PLAYER_DAT_T& rec, int count);
// index goes into the name only; it does not affect the units or place the team in a list.
FormationPtr new_formation(GAME_DATA::BATTLE_MAMBER size, int index);

// Limits of the record. NAME_MAX is also a system macro; the member keeps its name (spell it P_DAT(12) where needed).
#pragma push_macro("NAME_MAX")
#undef NAME_MAX
// Several enumerators share a number, such as the limits of 99999999, so they compare equal and
// cannot both be cases of one switch.
enum class P_DAT : std::int32_t {
    NAME_MAX = 12,
    CAFE_LV_MAX = 999,
    PLATE_MAX = 99999,
    STAMINA_INI = 150,
    STAMINA_MAX = 250,
    STAMINA_OVER_MAX = 999,
    // Two amounts at this limit add up to 199999998, well inside int32, so a sum can be formed
    // first and clamped afterwards.
    CAFE_EXP_MAX = 99999999,
    UNIT_EXP_MAX = 99999999,
    MONEY_MAX = 99999999,
    GEM_MAX = 99999999,
    INTERIOR_MAX = 999,
    // The INI and MAX sizes bound the usable room, 7 by 5 by 3 up to 16 by 14 by 8. The grids are
    // built at full size from the start, so growing the room needs no new cells.
    CAFE_SIZE_X_INI = 7,
    CAFE_SIZE_X_MAX = 16,
    CAFE_SIZE_Y_INI = 5,
    CAFE_SIZE_Y_MAX = 14,
    CAFE_SIZE_Z_INI = 3,
    CAFE_SIZE_Z_MAX = 8,
    WORKER_HAVE_INI = 10,
    WORKER_HAVE_MAX = 100,
    WORKER_HAVE_MAX_EACH = 10,
    WORKER_CHEAM_MAX = 10,
    UNIT_HAVE_NUM_INI = 50,
    UNIT_HAVE_NUM_MAX = 1000,
    UNIT_FORMATION_NUM_INI = 5,
    UNIT_FORMATION_NUM_MAX = 30,
    ITEM_MAX_NORMAL = 999,
    ITEM_MAX_RARE_TICKET_INT = 10,
    ITEM_MAX_RARE_TICKET_MAX = 100,
    ITEM_MAX_STATUS_CHIP_INI = 10,
    ITEM_MAX_STATUS_CHIP_MAX = 99,
    ITEM_MAX_SPELL_CHIP_INI = 100,
    ITEM_MAX_SPELL_CHIP_MAX = 999,
    DISH_MAX_NUM = 90,
    DISH_MAX_LV = 99,
    POPULAR_MAX_EFFEC = 150,
    AD_POINT_MAX = 10000,
};
#pragma pop_macro("NAME_MAX")
// An enum class does not convert to a number by itself, so comparisons with record fields go
// through here; lim(P_DAT::PLATE_MAX) is 99999. It also works in constant expressions.
constexpr std::int32_t lim(P_DAT p) {
    return static_cast<std::int32_t>(p);
}

}  // namespace SAVE_DAT_scr
