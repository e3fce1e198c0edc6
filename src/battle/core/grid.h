// The battle board's state: W x H cells, each with its unit mark, its closed flag and its display events, and the
// mapping from a cell to a world point. Drawing reads the events; the rules are in
// GameManager_BATTLE::Refresh_ALL_Grid_Event.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/enum.h"
#include "catalog/spells/grid_state_kinds.h"

using Cell = glm::ivec2;

class Stage_Grid_Base {
public:
    VIRELLE_CLASS_ENUM(GRID_EVENT_KND, std::int32_t, None = -1, F_SEL_STAND = 0, F_STAND = 1, E_STAND = 2,
                       SPELL_BASE = 3, SPELL_DISTANCE = 4, SPELL_RANGE = 5, MOVE_RANGE = 6, MOVE_CANNOT = 7,
                       MOVE_SEL = 8)

    // One cell. The three overlays are shown when one of their events is present, in the colour of the best.
    struct Stage_Grid {
        Cell Grid_XY{0, 0};
        bool Grid_on_flag = false;
        bool CanNotMove_flag = false;
        std::vector<GRID_EVENT_KND> Event_list;
        bool Add_Grid_Event(GRID_EVENT_KND knd);
        bool Cheack_Event_List(GRID_EVENT_KND knd) const;
        void Delete_ALL_Grid_Event() { Event_list.clear(); }
        // Overlay state after Calc_Display_Event.
        bool ring_shown = false, frame_shown = false, fill_shown = false;
        glm::vec4 ring_colour{0, 0, 0, 0}, frame_colour{0, 0, 0, 0}, fill_colour{0, 0, 0, 0};
        void Calc_Display_Event();
    };

    // Builds a W x H board (W, H from the set-up); the cells stay hidden until the battle shows them.
    void build(glm::ivec2 size);
    glm::ivec2 Grid_NUM_XY{0, 0};
    bool App_Grid_flag = false;
    std::int32_t Grid_fixed_cnt = 0;
    // The board is shown (the START phase's second board tick).
    bool shown = false;

    // Null outside the board.
    Stage_Grid* Get_Grid_dat(std::int32_t x, std::int32_t y);
    const Stage_Grid* Get_Grid_dat(std::int32_t x, std::int32_t y) const;
    Stage_Grid* Get_Grid_dat(Cell c) { return Get_Grid_dat(c.x, c.y); }
    // The centre of a cell, fractional coordinates allowed; no bounds.
    glm::vec3 Out_Grid_XYZ(float x, float y) const;
    // One fixed tick: shows the board on its second tick with the flag on.
    void tick();

private:
    std::vector<Stage_Grid> cells_;  // [x * H + y]
};

// World size of one cell.
inline constexpr float GRID_CELL_SIZE = 5.12f;
