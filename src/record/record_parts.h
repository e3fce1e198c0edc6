// The small record types that the player record holds: posts and gifts, mission progress, per-stage progress,
// catering entries, formations, staff placements and café layout cells.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/items/cafe_direction.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "record/outside_kinds.h"
#include "record/time_save.h"

namespace SAVE_DAT_scr {

// PLAYER_DAT_0_2_30_T sizes New_flag by the number of members, so the values have to run from 0
// without gaps to serve as indexes.
VIRELLE_ENUM(NEW_FLAG, std::int32_t, None = 0, NOTICE = 1, STORY = 2, GACHA = 3, SHOP = 4, UPGARADE = 5)
VIRELLE_ENUM(SCREEN_ROTATION_KND, std::int32_t, Portrait = 0, PortraitDown = 1, LandscapeLeft = 2, LandscapeRight = 3)
VIRELLE_ENUM(GIFT_CATEGORY, std::int32_t, None = 0, ITEM = 1, FURNITURE = 2, FLOOR = 3, WALL = 4, DISH = 5, WORKER = 6,
             UNIT = 7)

// A gift of the first post-box version: exactly one kind field is set.
struct GIFT_T {
    CHAR_DATA_battle::UNIT_KND unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_cafe::WORKER_KND server_knd = CHAR_DATA_cafe::WORKER_KND::None;
    ITEM_DATA::ITEM_KND item_knd = ITEM_DATA::ITEM_KND::None;
    DISH_DATA::DISH_KND dish_knd = DISH_DATA::DISH_KND::None;
    std::int32_t num = 0;

    GIFT_T() = default;
    // The enum type of the first argument picks the overload and with it the field to set; the
    // other kinds stay None. n is stored without a range check.
    GIFT_T(CHAR_DATA_battle::UNIT_KND k, std::int32_t n) : unit_knd(k), num(n) {}
    GIFT_T(CHAR_DATA_cafe::WORKER_KND k, std::int32_t n) : server_knd(k), num(n) {}
    GIFT_T(ITEM_DATA::ITEM_KND k, std::int32_t n) : item_knd(k), num(n) {}
    GIFT_T(DISH_DATA::DISH_KND k, std::int32_t n) : dish_knd(k), num(n) {}
};

// The category and name can express furniture, floors and walls, for which GIFT_T has no kind
// field.
struct GIFT_T_0_2_50 : GIFT_T {
    GIFT_CATEGORY category = GIFT_CATEGORY::None;
    std::string knd_name;

    GIFT_T_0_2_50() = default;
    // Leaves the inherited kind fields at None and num at 0, so the caller has to set the amount
    // afterwards.
    GIFT_T_0_2_50(GIFT_CATEGORY c, std::string name) : category(c), knd_name(std::move(name)) {}
    // Fills the old field and the new pair from one k, so the two descriptions agree. The name is
    // taken from the enumerator, so renaming one changes what new gifts store.
    GIFT_T_0_2_50(CHAR_DATA_battle::UNIT_KND k, std::int32_t n)
        : GIFT_T(k, n), category(GIFT_CATEGORY::UNIT), knd_name(base::enum_name(k)) {}
    GIFT_T_0_2_50(CHAR_DATA_cafe::WORKER_KND k, std::int32_t n)
        : GIFT_T(k, n), category(GIFT_CATEGORY::WORKER), knd_name(base::enum_name(k)) {}
    GIFT_T_0_2_50(ITEM_DATA::ITEM_KND k, std::int32_t n)
        : GIFT_T(k, n), category(GIFT_CATEGORY::ITEM), knd_name(base::enum_name(k)) {}
    GIFT_T_0_2_50(DISH_DATA::DISH_KND k, std::int32_t n)
        : GIFT_T(k, n), category(GIFT_CATEGORY::DISH), knd_name(base::enum_name(k)) {}
};
using GiftPtr = std::shared_ptr<GIFT_T_0_2_50>;

// A post of the first versions.
struct POST_BOX_T {
    TimePtr limit_time;  // the device's local time at construction
    std::vector<std::shared_ptr<GIFT_T>> gift_list;
    std::string name;
    std::string text;
    POST_BOX_T();
};

// Stands apart from POST_BOX_T instead of deriving from it, so a pointer to an old post cannot be
// used as a new one.
struct POST_BOX_T_0_2_50 {
    std::string name;
    std::string text;
    std::int32_t index = -1;  // the start-up file's post; -1 for posts made on the device
    TimePtr limit_time;       // the device's local time at construction
    std::vector<GiftPtr> gift_list;
    POST_BOX_T_0_2_50();
};
using PostPtr = std::shared_ptr<POST_BOX_T_0_2_50>;

// One mission's progress.
struct MISSION_SAVE_T {
    std::int32_t cnt = 0;
    bool complete_flag = false;
    bool get_flag = false;
    TimePtr Limit;  // the device's local time plus one hour at construction
    MISSION_SAVE_T();
};
using MissionPtr = std::shared_ptr<MISSION_SAVE_T>;

// Written out by hand, so it has to follow any change to DIFF_KND; both flag tables in STAGE_DAT_T
// take their length from it.
inline constexpr int DIFF_NUM = 8;  // GAME_DATA::DIFF_KND members, num included
inline constexpr int STAGE_MISSIONS = 3;

struct STAGE_DAT_T {
    // An in-class initialiser cannot use bare parentheses, and braces would be read as a list of
    // elements, so the constructor is spelled out to get eight false flags.
    std::vector<bool> clear_flag = std::vector<bool>(DIFF_NUM, false);
    // Indexed by difficulty, then by mission, 24 flags in all. The empty braces set them to false;
    // without them a new object would hold indeterminate values.
    std::array<std::array<bool, STAGE_MISSIONS>, DIFF_NUM> mission_clear_flag{};
    bool talk_skip_flag = false;
};
using StagePtr = std::shared_ptr<STAGE_DAT_T>;

struct CATERING_DAT_T {
    DISH_DATA::DISH_KND knd = DISH_DATA::DISH_KND::None;
    std::int32_t NUM = 0;
    std::int32_t ORDER = 0;  // 0 first, -1 not queued

    explicit CATERING_DAT_T(DISH_DATA::DISH_KND k = DISH_DATA::DISH_KND::None) : knd(k) {}
    std::int32_t num() const { return NUM; }
    // Takes 64 bits so that a sum too large for int32 arrives intact and is clamped before it is
    // narrowed: -5 becomes 0 and 3000000000 becomes 99999. Writing NUM directly skips this.
    void num(std::int64_t v) { NUM = static_cast<std::int32_t>(v < 0 ? 0 : v > 99999 ? 99999 : v); }
    std::int32_t order() const { return ORDER; }
    // The lower bound is -1 and not 0, so that the mark for an entry outside the queue survives;
    // -7 also ends up as -1.
    void order(std::int64_t v) { ORDER = static_cast<std::int32_t>(v < -1 ? -1 : v > 99999 ? 99999 : v); }
};
using CateringPtr = std::shared_ptr<CATERING_DAT_T>;

struct FORMATION_DAT_T {
    std::string name;
    // new_formation() gives it one entry for each place in the team, with None for an empty place.
    std::vector<CHAR_DATA_battle::UNIT_KND> Unit_knd;
};
using FormationPtr = std::shared_ptr<FORMATION_DAT_T>;

struct WORKER_SAVE_T {
    CHAR_DATA_cafe::WORKER_KND knd = CHAR_DATA_cafe::WORKER_KND::None;
    // Copies the entrance cell at construction, so a later change to Entrance_grid_XY reaches only
    // positions created or reset after it.
    std::array<std::int32_t, 2> grid_XY = GameManager_CAFE::Entrance_grid_XY;
    Worker_base::WORKER_STATE state = Worker_base::WORKER_STATE::None;
    std::array<std::int32_t, 2> target_XY{0, 0};
    CAFE_DATA::DIRECTION direction = CAFE_DATA::DIRECTION::FRONT;
};
using WorkerSavePtr = std::shared_ptr<WORKER_SAVE_T>;

struct FLOOR_SAVE_T {
    ITEM_DATA::FLOOR_KND knd = ITEM_DATA::FLOOR_KND::INI_FLOOR_00;
    CAFE_DATA::DIRECTION direction = CAFE_DATA::DIRECTION::FRONT;
};

struct WALL_SAVE_T {
    ITEM_DATA::WALL_KND knd = ITEM_DATA::WALL_KND::INI_WALL_00;
};

// Built on the older cell, so its wall kind can be taken over as it is while both new fields begin
// as None.
struct WALL_SAVE_T_0_2_30 : WALL_SAVE_T {
    ITEM_DATA::FURNITURE_KND furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FURNITURE_KND deco_knd = ITEM_DATA::FURNITURE_KND::None;
};

struct FURNITURE_SAVE_T {
    ITEM_DATA::FURNITURE_KND knd = ITEM_DATA::FURNITURE_KND::None;
    CAFE_DATA::DIRECTION direction = CAFE_DATA::DIRECTION::FRONT;
    ITEM_DATA::FURNITURE_STATE status = ITEM_DATA::FURNITURE_STATE::None;
    DISH_DATA::DISH_KND dish = DISH_DATA::DISH_KND::None;
    float grenn_bar_val = 0.0f;
    // Runs for every new cell, so each has a time object of its own and setting one does not touch
    // its neighbours.
    TimePtr base_time = std::make_shared<TIME_SAVE_T>();  // year 1, 00:00:00

    // With this constructor there is no default one, which is why grid() has to be given a kind
    // and a direction for furniture but nothing for floors and walls.
    FURNITURE_SAVE_T(ITEM_DATA::FURNITURE_KND k, CAFE_DATA::DIRECTION d) : knd(k), direction(d) {}
};

struct FURNITURE_SAVE_T_0_2_30 : FURNITURE_SAVE_T {
    ITEM_DATA::FURNITURE_KND deco_knd = ITEM_DATA::FURNITURE_KND::None;
    FURNITURE_SAVE_T_0_2_30(ITEM_DATA::FURNITURE_KND k, CAFE_DATA::DIRECTION d) : FURNITURE_SAVE_T(k, d) {}
};

// Grids: columns of cells, [x][y] or [x][z].
template <class T>
using Grid = std::vector<std::vector<std::shared_ptr<T>>>;

// The café layout of the oldest releases, read only by the upgrade.
struct LAYOUT_SAVE_T {
    std::vector<WorkerSavePtr> Worker_Cheam_list;
    Grid<FURNITURE_SAVE_T> Furniture_dat;
    Grid<FLOOR_SAVE_T> Floor_dat;
    Grid<WALL_SAVE_T> Wall_X_dat;
    Grid<WALL_SAVE_T> Wall_Y_dat;
    LAYOUT_SAVE_T();
};

}  // namespace SAVE_DAT_scr
