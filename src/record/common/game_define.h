// Game-wide constants, build switches and the enumerations that every layer of the game shares.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/enum.h"

namespace GAME_define {

// Build switches.
inline bool SAVE_CRYPT_flag = true;
// An inline variable, not a constant: the program shares one copy, so a value set at run time
// holds for later reads everywhere.
inline bool DEBUG_FLAG = false;
inline bool CACH_FLAG = true;
inline bool NON_LUCK_FLAG = false;
// Read by GAME_DATA::SERVER_TIME on each call, so switching it changes the clock at once.
inline bool SERVER_FLAG = true;

inline constexpr std::string_view ADDRESS_ASSET_PATH = "Assets/Resources_moved/";
inline constexpr std::int32_t STAMINA_RECOVER_COST_GEM = 50;
inline constexpr std::int32_t STAMINA_RECOVER_VAL_GEM = 50;
// Float, so that dividing by it keeps the fraction; with the height it makes a 16:9 ratio.
inline constexpr float SCREEN_X = 1600;
inline constexpr float SCREEN_Y = 900;
inline constexpr std::uint8_t STATE_CAP_TIER = 4;
// Eight bits hold at most 255; a larger number such as 300 would wrap to 44.
inline constexpr std::uint8_t GET_GACHA_UNIT_DISC = 100;
inline constexpr std::uint16_t STATE_CAP_LV = 90;
// Below 16,777,216, so a float still holds each whole number up to this cap exactly.
inline constexpr std::int32_t STATE_CAP_HP = 9'999'999;
inline constexpr std::int32_t STATE_CAP_MP = 9'999'999;
inline constexpr std::int32_t STATE_CAP_ATK = 99'999;
inline constexpr std::int32_t STATE_CAP_S_ATK = 99'999;
inline constexpr std::int32_t STATE_CAP_DEF = 99'999;
inline constexpr std::int32_t STATE_CAP_S_DEF = 99'999;
inline constexpr std::int32_t STATE_CAP_SPD = 99'999;
inline constexpr std::int32_t STATE_CAP_LUK = 200;
inline constexpr std::int32_t STATE_CAP_CRI = 200;
inline constexpr std::int32_t STATE_CAP_AVD = 200;
inline constexpr std::int32_t STATE_CAP_MOV = 99;
inline constexpr std::int32_t STATE_CAP_SPELL_SPD = 10;
inline constexpr std::int32_t SPELL_FREE_FRAME_INI_NUM = 4;
inline constexpr std::int32_t ABILITY_FREE_NUM = 4;
inline constexpr std::int32_t ABILITY_NUM = 6;
inline constexpr std::int32_t SPELL_LV_CAP = 100;
inline constexpr std::int32_t AD_COUNT = 10;
inline constexpr std::int32_t STAGE_MISSION_NUM = 3;

// RANK_NAME walks these values and skips None and num, so a new rank becomes readable by name at
// once; num has to stay one past the last rank.
VIRELLE_ENUM(RANK_KND, std::int32_t, None = 0, D = 1, C = 2, B = 3, A = 4, S = 5, SS = 6, SSS = 7, X = 8, XX = 9,
             XXX = 10, KY = 11, num = 12)

VIRELLE_ENUM(SPELL_FRAME, std::int32_t, None = -1, N_ATTACK = 0, BOM = 1, FLASH_BOM = 2, FREE_SPELL_01 = 101,
             FREE_SPELL_02 = 102, FREE_SPELL_03 = 103, FREE_SPELL_04 = 104)

// The rank whose name equals the text in capitals or in small letters; anything else gives None.
RANK_KND RANK_NAME(std::string_view text);

}  // namespace GAME_define

namespace GAME_DATA {

// On_Create gives a colour to each value below num, so a new difficulty needs an entry there as
// well.
VIRELLE_ENUM(DIFF_KND, std::uint8_t, EASY = 0, NORMAL = 1, HARD = 2, UNREAL = 3, EASY_EX = 4, EXTRA = 5, AB_EX = 6,
             num = 7)

// Numbered by team size.
VIRELLE_ENUM(BATTLE_MAMBER, std::uint8_t, MAMBER_01 = 1, MAMBER_02 = 2, MAMBER_03 = 3, MAMBER_04 = 4, MAMBER_06 = 6,
             MAMBER_09 = 9)

}  // namespace GAME_DATA

VIRELLE_ENUM(ERROR_KND, std::int32_t, Unkown_Error = 0, Asset_Load = 1, Searver_Connect = 2, Storage_Lack = 3)

// A fatal condition, shown by the error window.
class MyException : public std::runtime_error {
public:
    // The message goes to std::runtime_error, so what() returns it and a handler for
    // std::exception catches this type too.
    MyException(ERROR_KND error_knd, const std::string& message, std::int64_t val_01)
        : std::runtime_error(message), Error_knd(error_knd), Val_01(val_01) {}
    ERROR_KND Error_knd;
    std::int64_t Val_01;
};
