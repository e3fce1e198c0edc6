// Routes over the café floor. A grid route starts with the start cell and ends on the goal (or, for a goal that
// blocks its cell, on the goal's nearest walkable neighbour); a street route leaves out the start and may cross
// anything. The length in cells is the café's only distance. Ties go to the route found first under the neighbour
// order x - 1, x + 1, y - 1, y + 1.
#pragma once
#include <optional>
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

}  // namespace Destination_AI
