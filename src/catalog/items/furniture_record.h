// The record of one furniture kind: texts and pictures, role, placement per facing and display switches.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include "base/ordered_map.h"
#include "catalog/items/cafe_direction.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_record.h"

namespace ITEM_DATA {

// One entry per member of CAFE_DATA::DIRECTION, None and Num included, in ascending order.
using DirectionMap = base::ordered_map<CAFE_DATA::DIRECTION, glm::vec2>;

// A map with every facing at the same point.
DirectionMap same_for_every_direction(glm::vec2 point);

struct Furniture_knd_dat_t : ITEM_knd_dat_T {
    bool FB_flag = true;  // has F and B picture views; otherwise only F
    glm::vec3 Scale{1.0f, 1.0f, 1.0f};
    DirectionMap correct_XY = same_for_every_direction({0.0f, 0.0f});  // picture offset from the grid position
    bool pass_flag = false;                                            // walkers may cross the cell
    FURNITURE_CATEGORY F_category = FURNITURE_CATEGORY::None;
    GIMMICK_KND gimmick_knd = GIMMICK_KND::None;
    DirectionMap Have_XY = same_for_every_direction({0.0f, 0.0f});  // where a guest, dish or decoration is held
    std::int32_t img_cnt = 1;                                       // picture frames per view
    bool front_flag_F = false;                                      // overlay drawn in front of the held thing
    bool front_flag_B = false;
    bool always_anim_flag = false;
    float anim_spd = 1.0f;  // seconds per frame of the always-running cycle
    bool Deco_flag = false;
    float Deco_scale = 1.0f;
    DECORATION_KND Deco_knd = DECORATION_KND::NORMAL;
    std::uint8_t Y_min_heigth = 0;  // wall furniture: lowest wall height level it may hang on

    // The frame shown by an always-animated piece at this animation time.
    std::int32_t anim_frame(float anim_time) const;
};

struct Gimmick_knd_dat_t {
    bool touch_event = false;  // touching a placed piece with this role opens its work
};

}  // namespace ITEM_DATA
