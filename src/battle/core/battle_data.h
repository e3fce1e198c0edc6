// The battle about to be fought: grid size, both teams' descriptions, bombs, the flash-bomb gauge, talk, auto-battle
// and auto-lap switches and the in-place-retry mark. A holder of statics: the set-up rewrites every per-battle field
// at each battle start; Auto_Lap_flag and Auto_battle_flag carry over from one battle to the next.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/core/unit_state.h"
#include "catalog/spells/battle_unit.h"
#include "catalog/stages/stage_records.h"

namespace BATTLE_DATA {

// FLASH_MAX_NUM and MAX_FLASH_BOM_GAUGE come with the spell catalogue's battle interface.
inline constexpr std::int32_t Grid_MAX_SIZE_X = 23;
inline constexpr std::int32_t Grid_MAX_SIZE_Y = 10;
inline constexpr std::int32_t DAMAGE_CAP = 9'999'999;
inline constexpr std::int32_t TURN_LIMIT = 20;
inline constexpr std::int32_t DAMAGE_CAP_DIGIT = 7;
inline constexpr std::int32_t MAX_HAVE_BOM = 5;
// One segment of the gauge.
inline constexpr std::int32_t FLASH_SEGMENT = MAX_FLASH_BOM_GAUGE / FLASH_MAX_NUM;

inline std::int32_t Have_Bom_num = 4;
inline std::int32_t Flash_bom_gauge = 0;
inline bool Talk_S_flag = false;
inline bool Talk_E_flag = false;
inline bool Auto_battle_button_flag = false;
inline bool Auto_battle_flag = false;
inline bool Auto_Lap_flag = false;
inline bool Retry_flag = false;
inline glm::ivec2 Grid_NUM_XY{0, 0};
inline std::int32_t E_Unit_num = 0;
inline std::int32_t F_Unit_num = 0;
inline std::vector<UnitStatePtr> F_unit_state;
inline std::vector<UnitStatePtr> E_unit_state;

std::int32_t HAVE_BOM_NUM();
void HAVE_BOM_NUM(std::int32_t v);  // 0..MAX_HAVE_BOM
std::int32_t FLASH_BOM_GAUGE();
void FLASH_BOM_GAUGE(std::int32_t v);  // 0..MAX_FLASH_BOM_GAUGE

// A friend's description from the player's record of the kind; slot is its index in the formation.
UnitStatePtr Set_Unit_state(CHAR_DATA_battle::UNIT_KND kind, std::int32_t slot, GAME_DATA::BATTLE_MAMBER team_size);
// An enemy's description from a stage enemy record; neither the record nor the catalogue is changed.
UnitStatePtr Set_Unit_state(const STAGE_DAT::Enemy_dat_T& enemy);
// The start band of a friend by team size and formation slot.
CHAR_DATA_battle::POSITION_KND friend_position(GAME_DATA::BATTLE_MAMBER team_size, std::int32_t slot);

// What the set-up reads besides the player record: the stage, the difficulty and the node's talk scripts.
struct BattleRequest {
    std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> stage;
    GAME_DATA::DIFF_KND diff = GAME_DATA::DIFF_KND::EASY;
    bool has_talk_S = false;
    bool has_talk_E = false;
    bool talk_skip = false;
};
// The request of the current story node and difficulty; no stage when the path names none.
BattleRequest current_request();
// The team set-up: rewrites every per-battle field. A saved formation index outside the list is logged and
// formation 0 is used; an empty team is logged and leaves its count at 0.
void Set_up(const BattleRequest& request);

// The global time scale the battle asks of the engine: the battle speed in the automatic phases, 1 while the
// player steers a friend; 1 again when a battle is made, as a scene change leaves the engine.
inline float Time_scale = 1.0f;
// Sets the time scale to the saved battle speed / 10 (10, 15, 20 give 1, 1.5, 2).
void Set_Battle_Speed();
void End_Auto_Lap();

}  // namespace BATTLE_DATA
