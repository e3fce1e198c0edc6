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

    // One of a cell's three coloured overlays: a filled square, a frame and a ring.
    struct Grid_overlay {
        bool shown = false;
        glm::vec4 colour{0, 0, 0, 0};
        // In the cell's plane; the frame pulses.
        glm::vec2 scale{1, 1};
    };

    // One cell. The three overlays are shown when one of their events is present, in the colour of the best.
    struct Stage_Grid {
        Cell Grid_XY{0, 0};
        bool Grid_on_flag = false;
        bool CanNotMove_flag = false;
        std::vector<GRID_EVENT_KND> Event_list;
        Grid_overlay FILL_GRID, FRAME_GRID, RING_GRID;
        // The tint of the cell's picture: the territory its column lies in (set each drawn frame by the roster).
        glm::vec4 colour{1, 1, 1, 1};
        // The frame's pulse: scale over one period, time 0 to 1.
        float (*frame_anim_Curve)(float) = &frame_pulse;
        // Shown, and its height against its resting place: a cell (or an edge strip) is made 1 below where it
        // rests and rises into place when it appears.
        bool shown = false;
        float height = -1.0f;
        bool grid_app_flag = false;
        std::int32_t grid_app_cnt = 0;

        bool Add_Grid_Event(GRID_EVENT_KND knd);
        bool Cheack_Event_List(GRID_EVENT_KND knd) const;
        void Delete_ALL_Grid_Event() { Event_list.clear(); }
        void Calc_Display_Event();
        // Shows the cell and starts its rise (1/30 of a unit a drawn frame, for 30 frames).
        void Set_app();
        // One drawn frame of the rise.
        void rise();
    };

    // The cell template every cell is made from.
    Stage_Grid GRID;

    // Builds a W x H board (W, H from the set-up); the cells stay hidden until the battle shows them.
    void build(glm::ivec2 size);
    glm::ivec2 Grid_NUM_XY{0, 0};
    bool App_Grid_flag = false;
    std::int32_t Grid_fixed_cnt = 0;
    // Seconds of scaled frame time since the board was built; drives the frame pulse.
    float Grid_count = 0;
    // The cells, [x][y].
    std::vector<std::vector<Stage_Grid>> Grid_dat;
    // The edge strips standing along the near edge of row 0, the board's visible thickness: one per column, each
    // at (column, 0). They rest half a unit below the board's top.
    std::vector<Stage_Grid> Thick_grid_dat;

    // Null outside the board.
    Stage_Grid* Get_Grid_dat(std::int32_t x, std::int32_t y);
    const Stage_Grid* Get_Grid_dat(std::int32_t x, std::int32_t y) const;
    Stage_Grid* Get_Grid_dat(Cell c) { return Get_Grid_dat(c.x, c.y); }
    const Stage_Grid* Get_Grid_dat(Cell c) const { return Get_Grid_dat(c.x, c.y); }
    // The centre of a cell, fractional coordinates allowed; no bounds.
    glm::vec3 Out_Grid_XYZ(float x, float y) const;
    // One fixed tick: with the flag on, every cell and edge strip appears on the board's second tick.
    void tick();
    // One drawn frame of the given scaled seconds: the rises and the frame pulse.
    void frame(float seconds);

    // The frame overlay's default pulse: it breathes out and back once a period.
    static float frame_pulse(float t);
};

// World size of one cell.
inline constexpr float GRID_CELL_SIZE = 5.12f;
// World size of one model unit of a battle figure (before its kind's own scale): a figure, about one model unit
// tall, stands about one and a half cells high, large enough to tell apart across the whole board.
inline constexpr float UNIT_MODEL_SCALE = 1.5f * GRID_CELL_SIZE;
// An edge strip: as wide as a cell and a fifth of its height, upright at the near edge of row 0, its middle resting
// this far below the board's top.
inline constexpr float THICK_GRID_SCALE_Y = 0.2f;
inline constexpr float THICK_GRID_REST_Y = -0.5f;
