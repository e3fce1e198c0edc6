// The spell vocabulary shared by the catalogues, the battle, the unit screens and the save files.
// Numbers are stored in saves and named by other tables: never renumber a member.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace Spell_State {

// 0..82 without gaps; the player's per-spell lists are indexed by this value.
VIRELLE_ENUM(SPELL_KND, std::uint16_t, None = 0, Nothing = 1, NORMAL_ATTACK_STRIKE = 2, NORMAL_ATTACK_SLASH = 3,
             NORMAL_ATTACK_SHOT = 4, NORMAL_ATTACK_MAGIC = 5, NORMAL_ATTACK_SCIENCE = 6, NORMAL_ATTACK_TRICK = 7,
             SENPUUKI = 8, RAIJIN_KEN = 9, POISON_GAS = 10, THUNDER_SHOT = 11, NI_NO_KEN = 12, SEIKEN_ZUKI = 13,
             MAME_DENKYUU = 14, IWA_DE_NAGURU = 15, AIR_CANON = 16, ABRASIVE_JET = 17, SHOT_GUN = 18, CHARGE_BEAM = 19,
             PROTON_GUN = 20, YAMIUCHI = 21, GENSOU_KYAKU = 22, GUREN_KEN = 23, MIZU_FUUSEN = 24, IG = 25,
             JIGEN_HAKURI = 26, MAIDEN_PIT = 27, MONOCHROME_RAY = 28, VERTEX_EMIT = 29, BLIND_SHOT = 30,
             SLIT_SNAKE = 31, CURRENT_BLAST = 32, AOARASHI = 33, SUMI_AND_GIN = 34, MONOCHROME_STORM = 35,
             BLACK_OUT = 36, SAMIDARE_BOILER = 37, SUIJOUIKI_BOM = 38, URAGIRI_SANSHA = 39, HAAKU_AND_KEGA = 40,
             G_FREE_ZERO = 41, THOUSAND_KNIFE = 42, SUPER_NOVA = 43, MONOCHROME_BIVALENCE = 44, KUROI_HITOMI = 45,
             KAKUMEI_NO_TAN = 46, ATK_UP_01 = 47, ATK_UP_02 = 48, S_ATK_UP_01 = 49, S_ATK_UP_02 = 50, DEF_UP_01 = 51,
             DEF_UP_02 = 52, S_DEF_UP_01 = 53, S_DEF_UP_02 = 54, SPD_UP_01 = 55, SPD_UP_02 = 56, ATK_DOWN_01 = 57,
             ATK_DOWN_02 = 58, S_ATK_DOWN_01 = 59, S_ATK_DOWN_02 = 60, DEF_DOWN_01 = 61, DEF_DOWN_02 = 62,
             S_DEF_DOWN_01 = 63, S_DEF_DOWN_02 = 64, SPD_DOWN_01 = 65, SPD_DOWN_02 = 66, PUCHI_HEAL = 67,
             CHARGE_FLASH = 68, ALL_BUFF_RESET = 69, TEST_ATTACK = 70, ALL_ATTACK = 71, GERO_PUNCH = 72,
             REI_KUN_BEAM = 73, REI_KUN_FLASH = 74, ATK_and_S_ATK_UP_03 = 75, JIGEN_CUTTER = 76,
             GETEMONOCHROME_RAY = 77, XMAS_HEAL = 78, XMAS_NOVA = 79, MELON_BARRIER = 80, MELON_PEPON = 81,
             MELON_FLASH = 82)

VIRELLE_ENUM(ELEMENT_KND, std::int32_t, None = 0, FIRE = 1, WATER = 2, THUNDER = 3, EARTH = 4, WIND = 5, SAINT = 6,
             DARK = 7, SPIRIT = 8, NORMAL = 9)

// The plain attacks NORMAL_ATTACK_STRIKE..NORMAL_ATTACK_TRICK are this value + 1.
VIRELLE_ENUM(TYPE_KND, std::int32_t, None = 0, STRIKE = 1, SLASH = 2, SHOT = 3, MAGIC = 4, SCIENCE = 5, TRICK = 6)

// What the battle AI may use a spell for.
VIRELLE_ENUM(SPELL_PLAN_KND, std::int32_t, None = 0, ATTACK = 1, HEAL = 2, REVIVAL = 3, BUFF = 4, DEBUFF = 5,
             DEFENCE = 6)

// Stats of the acting unit that a hit draws on.
VIRELLE_ENUM(DEPEND_STATE, std::int32_t, None = 0, HP = 1, MP = 2, ATK = 3, S_ATK = 4, DEF = 5, S_DEF = 6, SPD = 7,
             CRI = 8, AVD = 9, LUK = 10, MOV = 11, num = 12)

// 1..12 change a stat, 13..21 are ailments.
VIRELLE_ENUM(BUFF_KND, std::int32_t, None = 0, HP = 1, MP = 2, ATK = 3, S_ATK = 4, DEF = 5, S_DEF = 6, SPD = 7, CRI = 8,
             AVD = 9, LUK = 10, MOV = 11, SPELL_SPD = 12, POISON = 13, ONFIRE = 14, FREEZE = 15, PARALYSIS = 16,
             CONFUSION = 17, BLIND = 18, WINCE = 19, SLEEP = 20, DEATH = 21)

// Percentage points; the last three are markers, never amounts.
VIRELLE_ENUM(RESIST_KND, std::int32_t, WEAK_BIG = -100, WEAK = -50, NORMAL = 0, RESIST = 50, RESIST_BIG = 75,
             NO_EFFECT = 100, REFLECTION = 99999, ABSORPTION = 999999, PERFECT_NO_EFFECT = 9999999)

VIRELLE_ENUM(SP_BUFF_KND, std::int32_t, None = 0, SHIELD = 1)

VIRELLE_ENUM(DAMAGE_RANGE_KND, std::int32_t, None = 0, POINT_01 = 1, WIDE_01 = 2, WIDE_02 = 3, WIDE_21 = 4, LINE_1 = 5,
             LINE_2 = 6, LINE_3 = 7, LINE_4 = 8, LINE_5 = 9, LINE_10 = 10, LINE_20 = 11, LINE_6_3 = 12, CONE = 13,
             CIRCLE_1 = 14, CIRCLE_2 = 15, CIRCLE_3 = 16, CIRCLE_4 = 17, CIRCLE_5 = 18, CIRCLE_6 = 19, CIRCLE_7 = 20,
             CIRCLE_8 = 21, CIRCLE_9 = 22, SHOT_2 = 23, SHOT_3 = 24, NUM = 25)

// One cell of a shape grid.
VIRELLE_ENUM(DAMAGE_RANGE_INDEX, std::int32_t, OUT = 0, HIT = 1, INI_and_HIT = 2, INI_and_OUT = 3)

// Resistance markers: passed through unchanged, compared exactly.
inline constexpr float RESIST_REFLECTION = 99999.0f;
inline constexpr float RESIST_ABSORPTION = 999999.0f;
inline constexpr float RESIST_PERFECT_NO_EFFECT = 9999999.0f;

inline constexpr bool is_resist_marker(float v) {
    return v == RESIST_REFLECTION || v == RESIST_ABSORPTION || v == RESIST_PERFECT_NO_EFFECT;
}

}  // namespace Spell_State
