// Records of café staff: the master record of a kind and the player's record of a kind.
#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "catalog/units/worker_kinds.h"

namespace CHAR_DATA_cafe {

// The master record of one staff kind, shared by every reader; only the fill writes it.
class Worker_base_T {
public:
    explicit Worker_base_T(WORKER_KND c_knd) : knd(c_knd) {}

    WORKER_KND knd = WORKER_KND::None;
    std::string root_name = "NAME_LESS";
    // Empty for None.
    std::string file_name;

    // Speeds in percent of normal, scaled by the level factor and truncated.
    std::uint16_t get_MOVE_SPD(std::int32_t buff_LV) const;
    std::uint16_t get_COOK_SPD(std::int32_t buff_LV) const;
    std::uint16_t get_WASH_SPD(std::int32_t buff_LV) const;
    float get_CRT(std::int32_t buff_LV) const;
    float get_EAT_SPD(std::int32_t buff_LV) const;

    void set_MOVE_SPD(std::uint16_t v) { move_spd = v; }
    void set_COOK_SPD(std::uint16_t v) { cook_spd = v; }
    void set_WASH_SPD(std::uint16_t v) { washing_spd = v; }
    void set_CRT(float v) { CRI_rate = v; }
    void set_EAT_SPD(float v) { eat_spd = v; }

    std::string ability_text = "能力説明";
    bool customer_flag = false;
    // As a customer the kind is a special one.
    bool unique_flag = false;
    glm::vec2 correct_Stand_Front_XY{0.0f, 0.0f};
    glm::vec2 correct_Stand_Back_XY{0.0f, 0.0f};
    glm::vec2 correct_Sit_Front_XY{0.0f, 0.0f};
    glm::vec2 correct_Sit_Back_XY{0.0f, 0.0f};
    glm::vec2 correct_Dish_XY_F{0.0f, 0.0f};
    // x is mirrored with the character.
    glm::vec2 correct_Dish_XY_B{0.0f, 0.0f};
    // Facing front or left the carried dish is drawn behind the character.
    bool HaveObj_Back_flag = true;
    glm::vec2 Icon_xy{0.0f, 0.0f};
    float Icon_scale = 0.0f;

private:
    std::uint16_t move_spd = 100;
    std::uint16_t cook_spd = 100;
    std::uint16_t washing_spd = 100;
    float CRI_rate = 3.0f;
    float eat_spd = 1.0f;
};

// The player's record of one staff kind; entry n of the player's staff list belongs to kind n.
class WORKER_DAT_T {
public:
    // Takes the kind's master name; None (and the count, 18) keep an empty name.
    explicit WORKER_DAT_T(WORKER_KND worker_knd);

    std::string custom_name;
    std::int32_t LV = 1;
    std::int32_t LV_cap = static_cast<std::int32_t>(WORKER_enum::LVcap_ini);

    std::uint8_t HAVE_NUM() const { return Have_num; }
    void HAVE_NUM(std::int32_t value);  // 0..99

    std::int32_t exp = 0;
    bool Lock_flag = false;
    bool app_flag = false;

private:
    std::uint8_t Have_num = 0;
};

}  // namespace CHAR_DATA_cafe
