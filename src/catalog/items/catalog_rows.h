// Rows of the furniture, floor and wall tables: the fields a kind sets, defaults left out. Internal to the catalogue.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog/items/cafe_direction.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"

namespace ITEM_DATA::tables {

struct FurnitureRow {
    FURNITURE_KND knd = FURNITURE_KND::None;
    std::string name{};
    std::string file_name{};
    std::string info_text = "詳細説明";
    float Icon_scale = 1.0f;
    bool debug_flag = false;
    bool FB_flag = true;
    glm::vec3 Scale{1.0f, 1.0f, 1.0f};
    glm::vec2 correct_XY{0.0f, 0.0f};  // the same for every facing
    bool pass_flag = false;
    FURNITURE_CATEGORY F_category = FURNITURE_CATEGORY::None;
    GIMMICK_KND gimmick_knd = GIMMICK_KND::None;
    glm::vec2 Have_XY{0.0f, 0.0f};  // the same for every facing, unless the facings below are named
    std::vector<std::pair<CAFE_DATA::DIRECTION, glm::vec2>> Have_XY_facing{};
    std::int32_t img_cnt = 1;
    bool front_flag_F = false;
    bool front_flag_B = false;
    bool always_anim_flag = false;
    bool Deco_flag = false;
    float Deco_scale = 1.0f;
    std::uint8_t Y_min_heigth = 0;
};

template <class KND>
struct FloorWallRow {
    KND knd{};
    std::string name{};
    std::string file_name{};
    std::string info_text = "詳細説明";
    bool debug_flag = false;
};

std::vector<FurnitureRow> furniture_rows();
std::vector<FloorWallRow<FLOOR_KND>> floor_rows();
std::vector<FloorWallRow<WALL_KND>> wall_rows();

}  // namespace ITEM_DATA::tables
