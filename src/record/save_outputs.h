// The flat records that the main file holds for lists of records: dates are texts, flags are 0 or 1 and
// dictionaries are lists. They exist only while a save is written or read. The initial value of each member also
// stands for a member that the file lacks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "record/player_record.h"
#include "record/save_container.h"

namespace SAVE_DAT_scr {

// Dates that a file lacks read as this.
inline constexpr const char* DEFAULT_LIMIT_TEXT = "20001010205050";

struct POST_BOX_T_OUTPUT {
    std::string name;
    std::string text;
    std::int32_t index = -1;
    std::string limit_time;  // the device's local time now
    std::vector<GIFT_T_0_2_50> gift_list;
    POST_BOX_T_OUTPUT();
};

struct POST_INDEX_T_OUTPUT {
    std::int32_t index = -1;
    std::string Limit = DEFAULT_LIMIT_TEXT;
};

struct UNIT_SPELL_DAT_OUTPUT {
    GAME_define::SPELL_FRAME frame_num = GAME_define::SPELL_FRAME::None;
    Spell_State::SPELL_KND spell_knd{};
    std::int32_t use_flag = 1;
    std::int32_t LV = 0;
    std::int32_t EXP = 0;
};

struct UNIT_DAT_T_OUTPUT {
    CHAR_DATA_battle::UNIT_KND Base_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_battle::UNIT_KND App_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_battle::UNIT_KND Status_knd = CHAR_DATA_battle::UNIT_KND::None;
    std::string custom_name;
    std::int32_t get_flag = 0;
    std::int32_t LV = 1;
    std::int32_t LV_cap = 0;
    std::int32_t EXP = 0;
    CHAR_DATA_battle::NATURE_KND nature{};
    CHAR_DATA_battle::ROLE_KND role_knd{};
    std::vector<Ability_State::ABILITY_KND> ability_knd = std::vector<Ability_State::ABILITY_KND>(4);
    std::vector<UNIT_SPELL_DAT_OUTPUT> Spell_dat;
    std::int32_t TIER = 0;
    std::int32_t DISC_NUM = 0;
};

struct FURNITURE_SAVE_T_OUTPUT {
    ITEM_DATA::FURNITURE_KND deco_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FURNITURE_KND knd = ITEM_DATA::FURNITURE_KND::None;
    CAFE_DATA::DIRECTION direction = CAFE_DATA::DIRECTION::FRONT;
    ITEM_DATA::FURNITURE_STATE status = ITEM_DATA::FURNITURE_STATE::None;
    DISH_DATA::DISH_KND dish = DISH_DATA::DISH_KND::None;
    float grenn_bar_val = 0.0f;
    std::string base_time = DEFAULT_LIMIT_TEXT;
};

struct MISSION_SAVE_T_OUTPUT {
    std::int32_t cnt = 0;
    std::int32_t complete_flag = 0;
    std::int32_t get_flag = 0;
    std::string Limit = DEFAULT_LIMIT_TEXT;
};

struct STAGE_CHALLENGE_T_OUTPUT {
    std::string name;
    std::int32_t cnt = 0;
};

struct STAGE_DAT_T_OUTPUT {
    std::vector<std::int32_t> clear_flag;
    std::vector<std::int32_t> mission_clear_flag_EASY;
    std::vector<std::int32_t> mission_clear_flag_NORMAL;
    std::vector<std::int32_t> mission_clear_flag_HARD;
    std::vector<std::int32_t> mission_clear_flag_UNREAL;
    std::vector<std::int32_t> mission_clear_flag_EASY_EX;
    std::vector<std::int32_t> mission_clear_flag_EXTRA;
    std::vector<std::int32_t> mission_clear_flag_AB_EX;
    std::int32_t talk_skip_flag = 0;

    // The mission row of a difficulty, EASY 0 to AB_EX 6.
    std::vector<std::int32_t>& row(int diff);
    const std::vector<std::int32_t>& row(int diff) const;
};

// One pair per flat record. A "to_OUTPUT" takes the live field and gives the list to put; a "to_SAVE" reads its
// key from the loaded container and gives the value for the field, throwing record::SaveError on damage
// (the mission one converts the list it is given).
std::vector<POST_BOX_T_OUTPUT> Post_dat_to_OUTPUT(const std::vector<PostPtr>& post_dat);
std::vector<PostPtr> Post_dat_to_SAVE(const record::SaveContainer& c);

std::vector<POST_INDEX_T_OUTPUT> Post_index_to_OUTPUT(const base::ordered_map<std::int32_t, base::DateTime>& index);
base::ordered_map<std::int32_t, base::DateTime> Post_index_to_SAVE(const record::SaveContainer& c);

std::vector<UNIT_DAT_T_OUTPUT> Unit_dat_to_OUTPUT(const base::ordered_map<std::int32_t, UnitPtr>& units);
base::ordered_map<std::int32_t, UnitPtr> Unit_dat_to_SAVE(const record::SaveContainer& c);

std::vector<std::vector<FURNITURE_SAVE_T_OUTPUT>> Furniture_dat_to_OUTPUT(const Grid<FURNITURE_SAVE_T_0_2_30>& rows);
Grid<FURNITURE_SAVE_T_0_2_30> Furniture_dat_to_SAVE(const record::SaveContainer& c);

std::vector<std::uint16_t> Limit_Item_dat_to_OUTPUT(
    const base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t>& counts);
base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t> Limit_Item_dat_to_SAVE(const record::SaveContainer& c);

std::vector<STAGE_DAT_T_OUTPUT> Stage_dat_to_OUTPUT(const std::vector<StagePtr>& stages);
std::vector<StagePtr> Stage_dat_to_SAVE(const record::SaveContainer& c);

std::vector<MISSION_SAVE_T_OUTPUT> Mission_dat_to_OUTPUT(const std::vector<MissionPtr>& missions);
std::vector<MissionPtr> Mission_dat_to_SAVE(const std::vector<MISSION_SAVE_T_OUTPUT>& outputs);

std::vector<STAGE_CHALLENGE_T_OUTPUT> Stage_Challenge_dat_to_OUTPUT(
    const base::ordered_map<std::string, std::uint8_t>& counts);
base::ordered_map<std::string, std::uint8_t> Stage_Challenge_dat_to_SAVE(const record::SaveContainer& c);

}  // namespace SAVE_DAT_scr
