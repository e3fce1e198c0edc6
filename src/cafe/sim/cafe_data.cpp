/*
 * Steps from cell to cell, matches facing names, and keeps the café's screen state and built flag
 * as process-wide values behind accessors. Whether café objects step is worked out from that built
 * flag together with the leaving and fade flags.
 */
#include "cafe/sim/cafe_data.h"

#include "shell/scene_load.h"
#include "shell/se_control.h"

namespace cafe {

Cell step(Cell c, CAFE_DATA::DIRECTION d) {
    using D = CAFE_DATA::DIRECTION;
    switch (d) {
        case D::FRONT: return {c.x + 1, c.y};
        case D::RIGHT: return {c.x, c.y - 1};
        case D::BACK: return {c.x - 1, c.y};
        case D::LEFT: return {c.x, c.y + 1};
        // None, or any value outside the four facings, stays on the same cell.
        default: return c;
    }
}

}  // namespace cafe

namespace CAFE_DATA {

DIRECTION DIRECTION_toString(std::string_view text) {
    for (DIRECTION d : {DIRECTION::FRONT, DIRECTION::RIGHT, DIRECTION::BACK, DIRECTION::LEFT})
        if (text == base::enum_name(d)) return d;
    return DIRECTION::None;
}

}  // namespace CAFE_DATA

namespace GameManager_CAFE {
namespace {
CAFE_STATE cafe_state = CAFE_STATE::MAIN;
bool built = false;
}  // namespace

CAFE_STATE Cafe_state() {
    return cafe_state;
}
void Cafe_state(CAFE_STATE value) {
    cafe_state = value;
}
bool cafe_built() {
    return built;
}
void cafe_built(bool value) {
    built = value;
}

bool any_fade_running() {
    return SceneChanger::fade_in_flag || SceneChanger::fade_out_flag;
}

// fade_in_flag stops the steps by itself, while fade_out_flag does not count here, unlike in
// any_fade_running().
bool sim_running() {
    return built && !Leaving_flag && !SceneChanger::fade_in_flag;
}

}  // namespace GameManager_CAFE

namespace cafe {
void se(SE_control::SE_KND se_knd) {
    if (sounds_on) SE_control::Start_SE(se_knd);
}
}  // namespace cafe
