/*
 * Finds walking routes by breadth-first search over four neighbours, so the first arrival at the
 * goal is a shortest route. Out_Best_Course picks between a straight walk through everything, a
 * search to a walkable goal and a search to the side of a blocked one; the Search_ functions run
 * it per candidate and keep the shortest. All searches share one queue and one set of marks, so a
 * search must finish before the next begins, and two threads must not search at once.
 */
#include "cafe/grid/path_finding.h"

#include <array>

#include "base/log.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/staff/worker.h"
#include "catalog/items/item_catalog.h"

namespace Destination_AI {
namespace {

// One partial route of a search: the cell it has reached and the queued route it extends (-1 for the start), so
// that the cells walked so far are the chain back to the start and no route copies another's list.
struct Memory_course {
    cafe::Cell now_XY;
    int from;
};
// The search queue, in order of queuing, and the cells already queued; both are reused by every search.
std::vector<Memory_course> Desti_course;
std::vector<bool> traverse_flag;

// Valid for cells inside the grid only: with a y size of 8, (2, 3) gives 19, but (0, 8) would
// share index 8 with (1, 0).
int index_of(cafe::Cell c) {
    return c.x * cafe::grid_size().y + c.y;
}

constexpr std::array<cafe::Cell, 4> NEIGHBOURS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

bool walkable(cafe::Cell xy) {
    const Furniture_scr* f = Furniture_base::at(xy);
    if (!f) return false;
    return f->pass_flag();
}

std::optional<Route> Out_Best_Course(cafe::Cell Start_XY, cafe::Cell End_XY, bool pass_flag) {
    if (pass_flag) return Calc_Destination(Start_XY, End_XY, true);
    // A goal outside the grid has no route.
    if (!cafe::in_grid(End_XY)) return std::nullopt;
    // A cell outside the grid also counts as not walkable, so without the test above a goal just
    // past the edge would get a route to the edge cell beside it.
    if (!walkable(End_XY)) return Calc_Access_Object(Start_XY, End_XY);
    return Calc_Destination(Start_XY, End_XY, false);
}

// The grid test must come before the mark is read, as the index means nothing outside. The marks
// must have been sized by Reset_Desitination_AI for the present grid.
bool Judge_move(cafe::Cell xy) {
    if (!cafe::in_grid(xy)) return false;
    if (traverse_flag.at(static_cast<std::size_t>(index_of(xy)))) return false;
    return walkable(xy);
}

std::optional<Route> Calc_Destination(cafe::Cell Start_XY, cafe::Cell End_XY, bool pass_flag) {
    if (pass_flag) return Calc_Pass_Couse(Start_XY, End_XY);
    // Tested up front because a blocked goal would never be queued and the search would flood the
    // whole reachable floor for nothing.
    if (!walkable(End_XY)) return std::nullopt;
    Reset_Desitination_AI();
    // The start may lie anywhere (a blocked cell, or just outside the grid): it is not tested.
    Desti_course.push_back({Start_XY, -1});
    if (cafe::in_grid(Start_XY)) traverse_flag.at(static_cast<std::size_t>(index_of(Start_XY))) = true;
    for (std::size_t head = 0; head < Desti_course.size(); ++head) {
        // A copy, not a reference: the push_back below may move the queue's storage.
        const cafe::Cell now = Desti_course[head].now_XY;
        if (now == End_XY) {
            Route route;
            // The from links lead from the goal back to the start, so the cells are gathered in
            // reverse and turned round on return. A start equal to the goal gives a route of one
            // cell.
            for (int i = static_cast<int>(head); i >= 0; i = Desti_course[static_cast<std::size_t>(i)].from)
                route.push_back(Desti_course[static_cast<std::size_t>(i)].now_XY);
            return Route(route.rbegin(), route.rend());
        }
        for (const auto& d : NEIGHBOURS) {
            const cafe::Cell n{now.x + d.x, now.y + d.y};
            if (!Judge_move(n)) continue;
            // Marked when queued, not when visited, so two cells with a common neighbour cannot
            // both queue it.
            traverse_flag.at(static_cast<std::size_t>(index_of(n))) = true;
            Desti_course.push_back({n, static_cast<int>(head)});
        }
    }
    return std::nullopt;
}

// Walks all of x, then all of y, with no regard to furniture or the grid's edge. (0, 0) to (2, -1)
// gives (1, 0), (2, 0), (2, -1); equal cells give an empty route.
Route Calc_Pass_Couse(cafe::Cell Start_XY, cafe::Cell End_XY) {
    Route route;
    const int dx = Start_XY.x - End_XY.x;
    for (int i = 1; i <= std::abs(dx); ++i)
        route.push_back({Start_XY.x < End_XY.x ? Start_XY.x + i : Start_XY.x - i, Start_XY.y});
    const int dy = Start_XY.y - End_XY.y;
    for (int i = 1; i <= std::abs(dy); ++i)
        route.push_back({End_XY.x, Start_XY.y < End_XY.y ? Start_XY.y + i : Start_XY.y - i});
    return route;
}

// Searches once per free side of the target and keeps the shortest route. The strict comparison
// leaves a tie with the earlier neighbour, and no free or reachable side gives no route.
std::optional<Route> Calc_Access_Object(cafe::Cell Base_xy, cafe::Cell Target_XY) {
    // The neighbours are judged before any search runs: each search refills the visited marks.
    Reset_Desitination_AI();
    std::vector<cafe::Cell> sides;
    for (const auto& d : NEIGHBOURS) {
        const cafe::Cell n{Target_XY.x + d.x, Target_XY.y + d.y};
        if (Judge_move(n)) sides.push_back(n);
    }
    std::optional<Route> best;
    for (const cafe::Cell n : sides) {
        auto route = Calc_Destination(Base_xy, n, false);
        if (route && (!best || route->size() < best->size())) best = std::move(route);
    }
    return best;
}

// Returns null when nothing of that gimmick can be reached. Equal distances keep the furniture
// with the lower x, then the lower y.
Furniture_scr* Search_Near_Object(cafe::Cell base_xy, ITEM_DATA::GIMMICK_KND gimmik_knd) {
    std::size_t best_len = 99999;
    Furniture_scr* best = nullptr;
    const auto& size = cafe::grid_size();
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            Furniture_scr* f = Furniture_base::at(x, y);
            if (!f || f->gimmick() != gimmik_knd) continue;
            auto route = Out_Best_Course(base_xy, f->Grid_XY, false);
            if (route && !route->empty() && route->size() < best_len) {
                best = f;
                best_len = route->size();
            }
        }
    return best;
}

// Considers workers whose state is None. The route is measured from base_xy to the worker, so
// base_xy may itself be a blocked cell, which a search accepts as its start.
Worker_scr* Search_near_Worker(cafe::Cell base_xy) {
    Worker_scr* best = nullptr;
    std::size_t best_len = 0;
    for (Worker_scr* w : Worker_base::Worker_dat) {
        if (w->Worker_state != Worker_base::WORKER_STATE::None) continue;
        auto route = Out_Best_Course(base_xy, w->Grid_XY, false);
        if (!route || route->empty()) continue;
        if (!best || route->size() < best_len) {
            best = w;
            best_len = route->size();
        }
    }
    return best;
}

// Both points must be reachable, but the distance to the first alone ranks the workers: lengths 4
// and 9 beat lengths 5 and 2.
Worker_scr* Search_2point_Worker(cafe::Cell first_xy, cafe::Cell second_xy) {
    std::size_t best_len = 99999;
    Worker_scr* best = nullptr;
    for (Worker_scr* w : Worker_base::Worker_dat) {
        if (w->Worker_state != Worker_base::WORKER_STATE::None) continue;
        auto first = Out_Best_Course(first_xy, w->Grid_XY, false);
        auto second = Out_Best_Course(second_xy, w->Grid_XY, false);
        if (!first || !second || first->empty() || second->empty()) continue;
        if (!best || first->size() < best_len) {
            best = w;
            best_len = first->size();
        }
    }
    return best;
}

void Reset_Desitination_AI() {
    const auto& size = cafe::grid_size();
    traverse_flag.assign(static_cast<std::size_t>(size.x * size.y), false);
    Desti_course.clear();
}

bool no_route() {
    base::log::info("行先が見つかりません！");
    return false;
}

// The caller must stop once the target is reached: with both cells equal, this still steps to y -
// 1.
CAFE_DATA::DIRECTION step_toward(cafe::Cell& at, cafe::Cell target) {
    using D = CAFE_DATA::DIRECTION;
    if (target.x != at.x) {
        const bool up = target.x > at.x;
        at.x += up ? 1 : -1;
        return up ? D::FRONT : D::BACK;
    }
    const bool up = target.y > at.y;
    at.y += up ? 1 : -1;
    return up ? D::LEFT : D::RIGHT;
}

}  // namespace Destination_AI
