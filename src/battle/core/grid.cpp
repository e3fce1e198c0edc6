/*
 * Builds the battlefield's cells, places them in the world and turns the events on a cell into
 * coloured overlays. build comes first; after that tick starts the cells' rise once App_Grid_flag
 * is set, and frame advances the rise and the frame pulse. Adding an event changes only the cell's
 * list, so Calc_Display_Event has to run before the overlays follow.
 */
#include "battle/core/grid.h"

#include <algorithm>

using EV = Stage_Grid_Base::GRID_EVENT_KND;

// Holds each kind at most once per cell and returns false for a repeat.
bool Stage_Grid_Base::Stage_Grid::Add_Grid_Event(GRID_EVENT_KND knd) {
    if (Cheack_Event_List(knd)) return false;
    Event_list.push_back(knd);
    return true;
}

bool Stage_Grid_Base::Stage_Grid::Cheack_Event_List(GRID_EVENT_KND knd) const {
    return std::find(Event_list.begin(), Event_list.end(), knd) != Event_list.end();
}

void Stage_Grid_Base::Stage_Grid::Calc_Display_Event() {
    struct Look {
        int overlay;  // 0 ring, 1 frame, 2 fill
        int rank;
        glm::vec4 colour;
    };
    auto look = [](EV e) -> Look {
        switch (e) {
            case EV::F_SEL_STAND: return {0, 1, {1, 1, 0, 0.5f}};
            // Friends and enemies other than the unit in turn share one ring.
            case EV::F_STAND:
            case EV::E_STAND: return {0, 2, {0, 1, 0, 0.5f}};
            case EV::SPELL_BASE: return {1, 1, {1, 1, 0, 0.75f}};
            case EV::SPELL_DISTANCE: return {1, 2, {1, 0, 1, 0.75f}};
            case EV::SPELL_RANGE: return {2, 1, {1, 0, 0, 0.5f}};
            case EV::MOVE_RANGE: return {1, 5, {0, 1, 1, 0.75f}};
            case EV::MOVE_CANNOT: return {1, 4, {1, 0, 0, 0.75f}};
            case EV::MOVE_SEL: return {1, 3, {1, 1, 0, 0.75f}};
            default: return {-1, 99, {0, 0, 0, 0}};
        }
    };
    int best[3] = {99, 99, 99};
    Grid_overlay* overlays[3] = {&RING_GRID, &FRAME_GRID, &FILL_GRID};
    // Hidden first, so that an overlay whose event has left the list does not linger.
    for (auto* o : overlays) o->shown = false;
    for (EV e : Event_list) {
        const Look l = look(e);
        if (l.overlay < 0) continue;
        overlays[l.overlay]->shown = true;
        // The lowest rank sets the colour, separately for each overlay. MOVE_RANGE with SPELL_BASE
        // gives a yellow frame, as 1 beats 5, and a SPELL_RANGE on the same cell still fills it
        // red.
        if (l.rank <= best[l.overlay]) {
            best[l.overlay] = l.rank;
            overlays[l.overlay]->colour = l.colour;
        }
    }
}

void Stage_Grid_Base::Stage_Grid::Set_app() {
    shown = true;
    grid_app_flag = true;
    grid_app_cnt = 0;
}

// Advances by calls, not by seconds: thirty steps of 1/30 lift the cell by one unit. The last call
// writes 0 outright, so no rounding error stays in the resting height.
void Stage_Grid_Base::Stage_Grid::rise() {
    if (!grid_app_flag) return;
    height += 1.0f / 30.0f;
    if (++grid_app_cnt >= 30) {
        grid_app_flag = false;
        height = 0.0f;
    }
}

float Stage_Grid_Base::frame_pulse(float t) {
    // Out to 1.08 at the middle of the period and back, eased at both ends.
    const float u = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
    // Expects t from 0 to 1. At 0.25, u is 0.5 and the eased part is 0.5, giving a scale of 1.04.
    return 1.0f + 0.08f * u * u * (3.0f - 2.0f * u);
}

// Cells and strips are copies of GRID, so it must be set up beforehand. Rebuilding invalidates
// pointers obtained from Get_Grid_dat. A negative size counts as zero cells.
void Stage_Grid_Base::build(glm::ivec2 size) {
    Grid_NUM_XY = size;
    Grid_dat.assign(static_cast<std::size_t>(std::max(0, size.x)), {});
    for (std::int32_t x = 0; x < size.x; ++x) {
        auto& column = Grid_dat.at(static_cast<std::size_t>(x));
        column.assign(static_cast<std::size_t>(std::max(0, size.y)), GRID);
        for (std::int32_t y = 0; y < size.y; ++y) column.at(static_cast<std::size_t>(y)).Grid_XY = {x, y};
    }
    Thick_grid_dat.assign(static_cast<std::size_t>(std::max(0, size.x)), GRID);
    for (std::int32_t x = 0; x < size.x; ++x) Thick_grid_dat.at(static_cast<std::size_t>(x)).Grid_XY = {x, 0};
    App_Grid_flag = false;
    Grid_fixed_cnt = 0;
    Grid_count = 0;
}

// Columns come first in the storage, so x picks the outer vector. Cells outside the field give
// null, which callers must test.
Stage_Grid_Base::Stage_Grid* Stage_Grid_Base::Get_Grid_dat(std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= Grid_NUM_XY.x || y >= Grid_NUM_XY.y) return nullptr;
    return &Grid_dat.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
}

const Stage_Grid_Base::Stage_Grid* Stage_Grid_Base::Get_Grid_dat(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Grid_NUM_XY.x || y >= Grid_NUM_XY.y) return nullptr;
    return &Grid_dat.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
}

glm::vec3 Stage_Grid_Base::Out_Grid_XYZ(float x, float y) const {
    // Whole cells left of the middle, rounded toward zero: odd widths centre on 0, even widths sit half a cell to
    // the right.
    const std::int32_t cells_left = (1 - Grid_NUM_XY.x) / 2;
    // Width 5 gives -2, which puts column 2 at 0. Width 6 also gives -2, so its columns run from
    // -2 to 3 cells.
    const float o = static_cast<float>(cells_left) * GRID_CELL_SIZE;
    return {x * GRID_CELL_SIZE + o, 0.0f, y * GRID_CELL_SIZE};
}

void Stage_Grid_Base::tick() {
    if (!App_Grid_flag) return;
    // The count is 1 only on the second tick after the flag is set, so the rise starts once.
    if (Grid_fixed_cnt == 1) {
        for (auto& column : Grid_dat)
            for (auto& c : column) c.Set_app();
        for (auto& strip : Thick_grid_dat) strip.Set_app();
    }
    ++Grid_fixed_cnt;
}

void Stage_Grid_Base::frame(float seconds) {
    Grid_count += seconds;
    // Keeps the fraction of half the elapsed seconds, a cycle of 2 seconds: at 3 seconds the phase
    // is 0.5.
    const float phase = Grid_count * 0.5f - static_cast<float>(static_cast<std::int64_t>(Grid_count * 0.5f));
    for (auto& column : Grid_dat)
        for (auto& c : column) {
            c.rise();
            const float s = !c.Event_list.empty() && c.FRAME_GRID.shown ? c.frame_anim_Curve(phase) : 1.0f;
            c.FRAME_GRID.scale = {s, s};
        }
    for (auto& strip : Thick_grid_dat) strip.rise();
}
