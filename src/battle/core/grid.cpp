#include "battle/core/grid.h"

#include <algorithm>

using EV = Stage_Grid_Base::GRID_EVENT_KND;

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
            case EV::F_STAND: return {0, 2, {0, 1, 0, 0.5f}};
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
    glm::vec4* colours[3] = {&ring_colour, &frame_colour, &fill_colour};
    bool* shownp[3] = {&ring_shown, &frame_shown, &fill_shown};
    for (int i = 0; i < 3; ++i) *shownp[i] = false;
    for (EV e : Event_list) {
        const Look l = look(e);
        if (l.overlay < 0) continue;
        *shownp[l.overlay] = true;
        if (l.rank <= best[l.overlay]) {
            best[l.overlay] = l.rank;
            *colours[l.overlay] = l.colour;
        }
    }
}

void Stage_Grid_Base::build(glm::ivec2 size) {
    Grid_NUM_XY = size;
    cells_.assign(static_cast<std::size_t>(std::max(0, size.x * size.y)), Stage_Grid{});
    for (std::int32_t x = 0; x < size.x; ++x)
        for (std::int32_t y = 0; y < size.y; ++y) cells_.at(static_cast<std::size_t>(x * size.y + y)).Grid_XY = {x, y};
    App_Grid_flag = false;
    Grid_fixed_cnt = 0;
    shown = false;
}

Stage_Grid_Base::Stage_Grid* Stage_Grid_Base::Get_Grid_dat(std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= Grid_NUM_XY.x || y >= Grid_NUM_XY.y) return nullptr;
    return &cells_.at(static_cast<std::size_t>(x * Grid_NUM_XY.y + y));
}

const Stage_Grid_Base::Stage_Grid* Stage_Grid_Base::Get_Grid_dat(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Grid_NUM_XY.x || y >= Grid_NUM_XY.y) return nullptr;
    return &cells_.at(static_cast<std::size_t>(x * Grid_NUM_XY.y + y));
}

glm::vec3 Stage_Grid_Base::Out_Grid_XYZ(float x, float y) const {
    // Integer division toward zero: odd widths centre on 0, even widths sit half a cell to the right.
    const float o = static_cast<float>((1 - Grid_NUM_XY.x) / 2) * GRID_CELL_SIZE;
    return {x * GRID_CELL_SIZE + o, 0.0f, y * GRID_CELL_SIZE};
}

void Stage_Grid_Base::tick() {
    if (!App_Grid_flag) return;
    if (Grid_fixed_cnt == 1) shown = true;
    ++Grid_fixed_cnt;
}
