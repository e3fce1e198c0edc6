// The café's shared vocabulary: cells and their scene points, the constants every café object reads, and the
// manager's process-wide screen state and request flags.
//
// Seams for drawing: every café object keeps its state in café units (scene units, y up, 100 px per unit). A cell
// (x, y) has its centre at cell_point(); facings follow CAFE_DATA::DIRECTION (FRONT x + 1, RIGHT y - 1, BACK x - 1,
// LEFT y + 1). Sorting orders are computed here and on each object (furniture_order, Customer_scr::sort_order,
// Worker_scr::sort_order); a drawing component only reads them.
#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

#include "base/enum.h"
#include "catalog/items/cafe_direction.h"
#include "record/outside_kinds.h"
#include "shell/se_control.h"

namespace cafe {

struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Cell&) const = default;
};

inline constexpr Cell NO_CELL{-1, -1};

// Centre of a floor cell in scene units.
inline glm::vec3 cell_point(Cell c, float z = 0.0f) {
    return {static_cast<float>(c.x - c.y) * 2.56f, static_cast<float>(c.x + c.y) * 1.28f, z};
}

// The neighbour in the facing direction.
Cell step(Cell c, CAFE_DATA::DIRECTION d);

}  // namespace cafe

namespace CAFE_DATA {

inline std::int32_t CUSTOMER_NUM = 25;
inline float WASHING_TIME = 30.0f;
inline cafe::Cell ENTERANCE_AREA_XY{2, 0};
inline std::int32_t EXP_VAL_DISH_SET = 1;
inline std::int32_t EXP_VAL_PLATE_GET = 1;
inline std::int32_t EXP_VAL_WASHING = 1;
inline constexpr std::int32_t GRID_LAYER = 1100;
inline constexpr std::int32_t HAVE_LAYER = 1000;
inline constexpr std::int32_t CUSTOMER_LAYER = 10;

// The member whose name equals the text (FRONT, RIGHT, BACK, LEFT), else None.
DIRECTION DIRECTION_toString(std::string_view text);

}  // namespace CAFE_DATA

namespace GameManager_CAFE {

VIRELLE_ENUM(CAFE_STATE, std::int32_t, None = -1, MAIN = 0, ITEM = 1, COOKING = 2, LAYOUT = 3, POSTBOX = 4, MISSION = 5,
             NOTICE = 6, CATERING = 7)
VIRELLE_ENUM(SELECT_MODE, std::int32_t, ALL = 0, FURNITURE = 1, WORKER = 2)

inline SELECT_MODE Select_Mode = SELECT_MODE::ALL;
inline bool Reset_SelectMode_flag = false;
inline bool Start_Catering_window_flag = false;
inline std::int32_t CUSTOMER_LINE_NOW = 0;

CAFE_STATE Cafe_state();
void Cafe_state(CAFE_STATE value);

// True once the café's grids, layout and staff exist for the running scene; cleared when the scene ends.
bool cafe_built();
void cafe_built(bool value);

// Raised when the café is being left (the fade to black of a scene change raises it too): café objects then take
// no fixed steps, so nothing happens after the leaving save.
inline bool Leaving_flag = false;
// Either scene fade is running.
bool any_fade_running();
// The café's objects step: a café is built and it is not being left.
bool sim_running();

}  // namespace GameManager_CAFE

namespace cafe {
// Sound effects of the café go through here; off until the real scene switches them on (headless runs stay
// silent and build no sound objects).
inline bool sounds_on = false;
void se(SE_control::SE_KND se_knd);
}  // namespace cafe

namespace GameManager_CAFE {}  // namespace GameManager_CAFE
