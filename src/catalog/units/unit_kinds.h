// The vocabulary of battle units. Numbers reach the save files: never renumber a member.
#pragma once
#include <cstdint>

#include "base/enum.h"

namespace CHAR_DATA_battle {

// Test is declared right after None but numbered 55; every listing runs in number order.
VIRELLE_ENUM(UNIT_KND, std::uint16_t, None = 0, Test = 55, RURIRUZA_ZE = 1, TSUBAKURA_QZ = 2, KUROHEBI_QZ = 3,
             AOJI_QZ = 4, NISE_TSUBAKURA_QZ = 5, HOOAKA_QZ = 6, KUROJI_QZ = 7, CLAUSE_QZ = 8, TSURUBAMI_QZ = 9,
             SLASH_R_02 = 10, SLASH_Y_02 = 11, SLASH_N_02 = 12, STRIKE_C_01 = 13, STRIKE_B_01 = 14, STRIKE_D_01 = 15,
             STRIKE_N_01 = 16, STRIKE_P_02 = 17, SHOT_Y_01 = 18, SHOT_B_02 = 19, SHOT_G_02 = 20, SHOT_W_02 = 21,
             MAGIC_R_02 = 22, SCIENCE_G_01 = 23, SCIENCE_P_01 = 24, SCIENCE_W_01 = 25, SCIENCE_C_02 = 26,
             SCIENCE_D_02 = 27, YOUSEI_SLASH = 28, YOUSEI_SHOT = 29, YOUSEI_MAGIC = 30, YOUSEI_MONO = 31,
             YOUSEI_SHIKI_SLASH = 32, YOUSEI_SHIKI_SHOT = 33, YOUSEI_SHIKI_MAGIC = 34, YOUSEI_SHIKI_MONO = 35,
             YOUSEI_BIG_SLASH = 36, YOUSEI_BIG_MAGIC = 37, YOUSEI_BIG_SHOT = 38, YOUSEI_BIG_MONO = 39, YUUREI_R = 40,
             YUUREI_C = 41, YUUREI_Y = 42, YUUREI_B = 43, YUUREI_G = 44, YUUREI_W = 45, YUUREI_D = 46, YUUREI_P = 47,
             YUUREI_N = 48, YUUREI_GOLD = 49, YUUREI_METAL = 50, TRI_ELEMENT = 51, LARGE_INK_CORE = 52, INK_BIRD = 53,
             REI_KUN = 54, YABUSAME_COOKING = 56, TSUBAKURA_WAITER = 57, CLAUSE_XMAS = 58, YUUREI_XMAS = 59,
             TENKAI_MELON = 60)

// Selects the tier-up cost table.
VIRELLE_ENUM(UNIT_COST_KND, std::int32_t, NORMAL = 0, GACHA_D_RANK = 1, GACHA_C_RANK = 2, GACHA_B_RANK = 3,
             GACHA_A_RANK = 4, GACHA_S_RANK = 5, EVENT_S = 6)

// Motions of a unit model.
VIRELLE_ENUM(CHAR_ANIM_KND, std::int32_t, STANBY = 0, MOVE_FRONT = 1, MOVE_BACK = 2, ATTACK = 3, SPELL = 4, DAMAGE = 5,
             num = 6)

VIRELLE_ENUM(UNIT_DAT_battle, std::int32_t, LVcap_ini = 90, LVcap_max = 99)

// Works of origin.
VIRELLE_ENUM(OPUS_KND, std::int32_t, None = 0, ZURU = 1, QZ = 2, TKV = 3, WJU = 4, GuLaT = 5, num = 6)

VIRELLE_ENUM(RACE_KND, std::int32_t, None = 0, HUMAN = 1, DEMI_HUMAN = 2, YOUKAI = 3, HORROR = 4, FAIRY = 5, BEAST = 6,
             GOD = 7, MACHINE = 8, XENO = 9, num = 10)

VIRELLE_ENUM(NATURE_KND, std::int32_t, None = 0, NORMAL = 1, BRAVE = 2, BOLD = 3, STURDY = 4, CALM = 5, HONESTY = 6,
             LIGHT = 7, OBSESSITON = 8, ARROGANCE = 9, DOCILE = 10, TALKER = 11, HARDY = 12, JOLLY = 13, DARK = 14,
             LOOSE = 15, SOLID = 16, STRONG = 17, SERIOUS = 18, RECKLESS = 19, NAIVE = 20, COLD = 21, MEAN = 22,
             TIMID = 23, MADEST = 24, CAREFUL = 25, NAUGHTY = 26, LAX = 27, WISE = 28, SASSY = 29, OPTIMISTIC = 30,
             DELICATE = 31, COOL = 32, VULGAR = 33, SHY = 34, MYPACE = 35, QUIRKY = 36, TROUBLE = 37, AMBIGUOUS = 38,
             MUSCLE = 39, GENIUS = 40, IRON = 41, BAKA = 42, HASTY = 43, CHALLENGER = 44, ADVENTURER = 45, num = 46)

VIRELLE_ENUM(ROLE_KND, std::int32_t, None = 0, ATTACKER = 1, SHOOTER = 2, COMMANDER = 3, BLOCKER = 4, HEALER = 5,
             BUFFER = 6, DEBUFFER = 7, GRAPPLER = 8, num = 9)

// Formation band.
VIRELLE_ENUM(POSITION_KND, std::int32_t, None = -1, RANDUM = 0, FRONT = 1, MIDDLE = 2, BACK = 3, num = 4)

}  // namespace CHAR_DATA_battle
