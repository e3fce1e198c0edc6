/*
 * Breadth-first walking over the board: entries wait in one growing list, and taking one up
 * appends the neighbours it may step to, so cells come out in order of distance. expand does that
 * step for both searches, and Judge_move decides which cells may be entered from the board's state
 * and the marks of cells already queued. List and marks live in cource_dat_, which a search
 * rebuilds at its start, so Judge_move called afterwards still refuses the cells that search
 * marked.
 */
#include "battle/core/path_finder.h"

#include "battle/core/unit.h"

using Cource_dat_T = Destination_AI_battle::Cource_dat_T;

Cource_dat_T::Cource_dat_T(const WalkBoard* board) {
    Reset_Desitination_AI(board);
}

// Sizes and clears the marks; a null board gives 0 x 0. The entries in cource are left as they
// are.
void Cource_dat_T::Reset_Desitination_AI(const WalkBoard* board) {
    W = board ? board->W() : 0;
    H = board ? board->H() : 0;
    complete.assign(static_cast<std::size_t>(W * H), 0);
}

// A y past H would land on the next column's mark, so callers test the size first.
bool Cource_dat_T::is_complete(std::int32_t x, std::int32_t y) const {
    return complete.at(static_cast<std::size_t>(x * H + y)) != 0;
}

void Cource_dat_T::set_complete(Cell c) {
    if (c.x >= 0 && c.y >= 0 && c.x < W && c.y < H) complete.at(static_cast<std::size_t>(c.x * H + c.y)) = 1;
}

Destination_AI_battle::Destination_AI_battle(const WalkBoard& board) : board_(&board), cource_dat_(&board) {}

bool Destination_AI_battle::Judge_move(Cell xy, bool Enemy_flag, bool pass_flag, bool flont_ignore) const {
    if (xy.x < 0 || xy.x >= board_->W() || xy.y < 0 || xy.y >= board_->H()) return false;
    // A result made for another board size cannot mark this cell.
    if (xy.x < cource_dat_.W && xy.y < cource_dat_.H && cource_dat_.is_complete(xy.x, xy.y)) return false;
    // Passing lifts both the occupied and the closed test, but not the board's edge or the front
    // line.
    if (!pass_flag) {
        if (board_->Grid_on_flag(xy.x, xy.y)) return false;
        if (board_->CanNotMove_flag(xy.x, xy.y)) return false;
    }
    if (flont_ignore) return true;
    // With E_front at 9 a friend may enter x = 8 but not x = 9.
    return Enemy_flag ? xy.x > board_->F_front() : xy.x < board_->E_front();
}

bool Destination_AI_battle::Judge_move(Cell xy, const Unit& unit) const {
    if (xy == unit.Grid_XY) return true;
    return Judge_move(xy, unit.Enemy_flag(), unit.Through_flag(), unit.Front_Ignore_flag());
}

void Destination_AI_battle::expand(std::size_t j, bool Enemy_flag, bool pass, bool front_ignore) {
    auto& list = cource_dat_.cource;
    // Copies, because emplace_back may move the list's storage and leave references into it
    // dangling.
    const Cell at = list[j].now_XY;
    const Course walk = list[j].mem_XY;
    const std::int32_t steps = list[j].now_range + 1;
    for (const Cell d : NEIGHBOUR_ORDER) {
        const Cell n = at + d;
        if (!Judge_move(n, Enemy_flag, pass, front_ignore)) continue;
        list.emplace_back(n, walk, steps);
        // Marked when queued, not when taken up, so two entries cannot queue the same cell.
        cource_dat_.set_complete(n);
    }
    list[j].scan_flag = true;
}

// A walk receives its own last cell when its entry is taken up. R = 2 expands the entries at 0 and
// 1 steps and closes those at 2.
const Cource_dat_T& Destination_AI_battle::Get_All_Course(Cell start, std::int32_t R, bool Enemy_flag, bool pass,
                                                          bool front_ignore) {
    cource_dat_ = Cource_dat_T(board_);
    auto& list = cource_dat_.cource;
    list.emplace_back(start, Course{}, 0);
    cource_dat_.set_complete(start);
    std::int32_t expanded = 0;
    bool all_done = false;
    while (!all_done) {
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (list[j].scan_flag) continue;
            list[j].mem_XY.push_back(list[j].now_XY);
            if (list[j].now_range + 1 > R) {
                list[j].scan_flag = true;
                continue;
            }
            expand(j, Enemy_flag, pass, front_ignore);
            // The 100th expansion ends the flood at once: entries still waiting keep scan_flag
            // false and a walk that lacks their own cell.
            if (++expanded >= 100) return cource_dat_;
        }
        all_done = true;
        for (const auto& c : list) all_done = all_done && c.scan_flag;
    }
    return cource_dat_;
}

const Cource_dat_T& Destination_AI_battle::Get_All_Course(const Unit& u) {
    const std::int32_t range = board_->unit_can_move() ? u.st.MOV : 0;
    return Get_All_Course(u.Grid_XY, range, u.Enemy_flag(), u.Through_flag(), u.Front_Ignore_flag());
}

// Without pass, an occupied or closed end is never queued and the result is nullopt. A start equal
// to the end gives a walk of that one cell.
std::optional<Course> Destination_AI_battle::Get_Best_Course(Cell start, Cell end, bool Enemy_flag, bool pass,
                                                             bool front_ignore) {
    cource_dat_ = Cource_dat_T(board_);
    auto& list = cource_dat_.cource;
    list.emplace_back(start, Course{}, 0);
    std::int32_t expanded = 0;
    for (;;) {
        bool took_up = false;
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (list[j].scan_flag) continue;
            took_up = true;
            list[j].mem_XY.push_back(list[j].now_XY);
            if (list[j].now_XY == end) return list[j].mem_XY;
            expand(j, Enemy_flag, pass, front_ignore);
            if (++expanded >= 9999) return std::nullopt;
        }
        if (!took_up) return std::nullopt;
    }
}

std::optional<Course> Destination_AI_battle::Get_BestCourse_Try_to_Go(Cell base, Cell target, std::int32_t R,
                                                                      bool Enemy_flag, bool through,
                                                                      bool front_ignore) {
    auto walk = Get_Best_Course(base, target, Enemy_flag, through, front_ignore);
    if (!walk) return std::nullopt;
    if (R < 0) return Course{};
    Course out;
    for (std::size_t i = 0; i < walk->size(); ++i) {
        const Cell c = (*walk)[i];
        // Tested even with front_ignore, and from the base onwards, so a base beyond the front
        // gives an empty course.
        const bool beyond = Enemy_flag ? c.x <= board_->F_front() : c.x >= board_->E_front();
        if (beyond) break;
        out.push_back(c);
        // Index 0 is the base, so R = 3 keeps up to four cells.
        if (static_cast<std::int32_t>(i) >= R) break;
    }
    return out;
}

std::optional<Course> Destination_AI_battle::Get_BestCourse_Try_to_Go(const Unit& u, Cell target) {
    return Get_BestCourse_Try_to_Go(u.Grid_XY, target, u.st.MOV, u.Enemy_flag(), u.Through_flag(),
                                    u.Front_Ignore_flag());
}
