// Routes over the café floor. A grid route starts with the start cell and ends on the goal (or, for a goal that
// blocks its cell, on the goal's nearest walkable neighbour); a street route leaves out the start and may cross
// anything. The length in cells is the café's only distance. Ties go to the route found first under the neighbour
// order x - 1, x + 1, y - 1, y + 1.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "cafe/sim/cafe_data.h"
#include "catalog/items/furniture_kinds.h"

class Furniture_scr;
class Worker_scr;

namespace Destination_AI {

using Route = std::vector<cafe::Cell>;

std::optional<Route> Out_Best_Course(cafe::Cell Start_XY, cafe::Cell End_XY, bool pass_flag);
std::optional<Route> Calc_Destination(cafe::Cell Start_XY, cafe::Cell End_XY, bool pass_flag);
Route Calc_Pass_Couse(cafe::Cell Start_XY, cafe::Cell End_XY);
std::optional<Route> Calc_Access_Object(cafe::Cell Base_xy, cafe::Cell Target_XY);
// Inside the built grid and walkable (the visited marks of a search aside).
bool walkable(cafe::Cell xy);
// May the current search queue this cell: inside the grid, not yet queued, walkable.
bool Judge_move(cafe::Cell xy);
Furniture_scr* Search_Near_Object(cafe::Cell base_xy, ITEM_DATA::GIMMICK_KND gimmik_knd);
Worker_scr* Search_near_Worker(cafe::Cell base_xy);
Worker_scr* Search_2point_Worker(cafe::Cell first_xy, cafe::Cell second_xy);
void Reset_Desitination_AI();
// A walker's next cell toward its target, along x first and then y; returns the facing of that step.
CAFE_DATA::DIRECTION step_toward(cafe::Cell& at, cafe::Cell target);

// A walker (a customer or a staff member) keeps its route in Couse_XY, how many of its cells it has taken as its
// target in Move_couse_cnt and whether it still follows the route in Move_couse_flag; it stands on Grid_XY and heads
// for Target_XY.

// Says in the log that a walker found no way to its goal; false.
bool no_route();

// Plans the walker's route from `from` to `goal`. With none, the walker stops following any route and false is
// returned.
template <class Walker>
bool plan_route(Walker& w, cafe::Cell from, cafe::Cell goal, bool pass_flag) {
    w.Couse_XY.clear();
    w.Move_couse_cnt = 0;
    auto route = Out_Best_Course(from, goal, pass_flag);
    w.Move_couse_flag = route.has_value();
    if (!route) return no_route();
    w.Couse_XY = std::move(*route);
    return true;
}

// Takes the next cell of the walker's route as its target; taking the last one ends the route. True when the walker
// stands on its target.
template <class Walker>
bool take_next_leg(Walker& w) {
    if (w.Move_couse_flag) {
        const auto length = static_cast<std::int32_t>(w.Couse_XY.size());
        if (w.Move_couse_cnt < length) w.Target_XY = w.Couse_XY.at(static_cast<std::size_t>(w.Move_couse_cnt));
        ++w.Move_couse_cnt;
        if (w.Move_couse_cnt >= length) w.Move_couse_flag = false;
    }
    return w.Grid_XY == w.Target_XY;
}

}  // namespace Destination_AI
