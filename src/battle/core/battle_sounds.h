// Sound kinds the battle plays, by number (the sound service's kinds keep these numbers).
#pragma once
#include <cstdint>
#include <vector>

namespace battle_se {

inline constexpr std::int32_t SELECT_01 = 9;
inline constexpr std::int32_t BUTTON_01 = 0;
inline constexpr std::int32_t BUTTON_03 = 2;
inline constexpr std::int32_t BATTLE_UNIT_MOVE = 78;
inline constexpr std::int32_t BATTLE_TURN_CHANGE = 80;
inline constexpr std::int32_t BATTLE_UNIT_DEATH = 81;
inline constexpr std::int32_t BATTLE_AVOID = 82;
inline constexpr std::int32_t BATTLE_SPELL_01 = 83;
inline constexpr std::int32_t BATTLE_SPELL_CHARGE_01 = 84;
inline constexpr std::int32_t BATTLE_BOM = 85;
inline constexpr std::int32_t BATTLE_FLASH_BOM_02 = 87;
inline constexpr std::int32_t BATTLE_FLASH_STANBY = 88;
inline constexpr std::int32_t BATTLE_DAMAGE_SLASH_01 = 93;
inline constexpr std::int32_t BATTLE_DAMAGE_STRIKE_01 = 94;
inline constexpr std::int32_t BATTLE_DAMAGE_SHOT_01 = 95;
inline constexpr std::int32_t BATTLE_DAMAGE_MAGIC_01 = 96;
inline constexpr std::int32_t BATTLE_DAMAGE_SCIENCE_01 = 97;
inline constexpr std::int32_t BATTLE_DAMAGE_TRICK_01 = 98;
inline constexpr std::int32_t BATTLE_SLASH_01 = 99;
inline constexpr std::int32_t BATTLE_REI_KUN_DEATH_VOICE = 153;

// The fixed part of the battle scene's sound list. It holds BATTLE_SLASH_01, which the turn-limit strike plays.
std::vector<std::int32_t> fixed_battle_sounds();

}  // namespace battle_se
