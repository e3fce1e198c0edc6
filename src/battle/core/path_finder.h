// Walking on the battle grid: the reachable cells within a number of steps and the walk to each (a flood), the
// shortest walk to one cell, and how far along it a unit gets this turn. A plain object; each search replaces the
// last result and the cell test reads it.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

class Unit;
using Cell = glm::ivec2;
using Course = std::vector<Cell>;

// What a walk needs of the board: its size, which cells hold a unit (as of the last refresh) or are closed, and
// the two front lines.
class WalkBoard {
public:
    virtual ~WalkBoard() = default;
    virtual std::int32_t W() const = 0;
    virtual std::int32_t H() const = 0;
    virtual bool Grid_on_flag(std::int32_t x, std::int32_t y) const = 0;
    virtual bool CanNotMove_flag(std::int32_t x, std::int32_t y) const = 0;
    // Largest x of a living friend (0 without one), smallest x of a living enemy (W - 1 without one).
    virtual std::int32_t F_front() const = 0;
    virtual std::int32_t E_front() const = 0;
    // The unit in turn may still move this turn.
    virtual bool unit_can_move() const = 0;
};

class Destination_AI_battle {
public:
    struct Memory_course {
        Memory_course(Cell now, const Course& walk, std::int32_t range) : now_XY(now), mem_XY(walk), now_range(range) {}
        Cell now_XY;
        Course mem_XY;
        bool scan_flag = false;
        std::int32_t now_range = 0;
    };
    struct Cource_dat_T {
        explicit Cource_dat_T(const WalkBoard* board = nullptr);
        void Reset_Desitination_AI(const WalkBoard* board);
        bool is_complete(std::int32_t x, std::int32_t y) const;
        void set_complete(Cell c);
        std::vector<Memory_course> cource;
        std::vector<std::uint8_t> complete;  // [x * H + y]
        std::int32_t W = 0;
        std::int32_t H = 0;
    };

    explicit Destination_AI_battle(const WalkBoard& board);

    bool Judge_move(Cell xy, bool Enemy_flag, bool pass_flag, bool flont_ignore) const;
    bool Judge_move(Cell xy, const Unit& unit) const;
    const Cource_dat_T& Get_All_Course(Cell start, std::int32_t Move_range, bool Enemy_flag, bool pass_flag,
                                       bool flont_ignore);
    const Cource_dat_T& Get_All_Course(const Unit& move_unit);
    std::optional<Course> Get_Best_Course(Cell start, Cell end, bool Enemy_flag, bool pass_flag, bool flont_ignore);
    std::optional<Course> Get_BestCourse_Try_to_Go(Cell base, Cell target, std::int32_t Move_range, bool Enemy_flag,
                                                   bool Through_flag, bool Front_ignore);
    std::optional<Course> Get_BestCourse_Try_to_Go(const Unit& unit, Cell target);

    const Cource_dat_T& Cource_dat() const { return cource_dat_; }

private:
    // Queues the cells the search may step to from entry `j`, each one step further along its walk, and marks the
    // entry taken.
    void expand(std::size_t j, bool Enemy_flag, bool pass_flag, bool flont_ignore);

    const WalkBoard* board_;
    Cource_dat_T cource_dat_;
};

// The four neighbours in the order every search tries them.
inline constexpr Cell NEIGHBOUR_ORDER[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
