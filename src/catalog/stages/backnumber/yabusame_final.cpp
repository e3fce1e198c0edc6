// The first arc, the FINAL group: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group yabusame_final() {
    // The chapter labels run from 06_01 to 06_05 although the function is called final, so search
    // for 06 to find them. None of the five chapters sets .repeat; the enemy side grows through
    // the roster instead, with 3, 3, 4, 5 and 1 rows. Levels, hp and role belong to the row and
    // not to the unit kind: STRIKE_B_01 has hp 1900 in the third place in chapter 02 but 1400 in
    // chapter 04, and MAGIC_R_02 is a SHOOTER in chapter 03 while chapter 04 leaves .role at its
    // default. Retuning a unit therefore means visiting each row that uses it.
    return {{
    // BN_QZ_YABUSAME_06_01
    {.info = "６面だし、６体つかえてもいいんじゃない？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_05},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {36, 90, 160, 200}, .band = all(MIDDLE), .hp = {own, 800, 1900, 4500},
         .atk = unreal(300),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {36, 85, 150, 200}, .band = all(MIDDLE), .hp = {own, 800, 2000, 5000},
         .atk = unreal(420),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {36, 80, 140, 200}, .band = all(MIDDLE), .hp = {own, 800, 2100, 5500},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_06_02
    {.info = "こんな奴らいたっけ？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_05},
     .roster = {
        {.knd = STRIKE_B_01, .lv = {40, 100, 150, 200}, .band = all(FRONT), .hp = {own, 1000, 1900, 6000},
         .atk = unreal(600),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_G_01, .lv = {40, 100, 150, 200}, .band = all(MIDDLE), .hp = {own, 1000, 2000, 6500},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_Y_01, .lv = {40, 100, 150, 200}, .band = {MIDDLE, MIDDLE, MIDDLE, BACK},
         .hp = {own, 1000, 2100, 7000}, .atk = unreal(600), .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_06_03
    {.info = "いやいなかったやろ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = STRIKE_C_01, .lv = {42, 105, 150, 160}, .band = all(FRONT), .hp = {own, 1000, 1300, 6000},
         .atk = unreal(600),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_P_01, .lv = {40, 105, 150, 160}, .band = all(MIDDLE), .hp = {own, 1000, 1300, 6000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SPIRIT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_B_02, .lv = {41, 105, 140, 160}, .band = all(MIDDLE), .hp = {own, 1000, 1500, 6000},
         .atk = unreal(500), .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = MAGIC_R_02, .lv = {55, 105, 140, 160}, .band = all(BACK), .hp = {own, 1000, 1500, 6000},
         .s_atk = unreal(500), .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_06_04
    {.info = "増えんなや",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = STRIKE_D_01, .lv = {45, 105, 150, 155}, .band = all(FRONT), .hp = {own, 1000, 1200, 6000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_DARK, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_W_01, .lv = {45, 105, 150, 155}, .band = all(MIDDLE), .hp = {own, 1000, 1400, 6000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_G_02, .lv = {42, 105, 140, 155}, .band = all(MIDDLE), .hp = {own, 1000, 1200, 6000},
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = MAGIC_R_02, .lv = {48, 105, 140, 155}, .band = all(BACK), .hp = {own, 1000, 1200, 6000},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = STRIKE_B_01, .lv = {45, 105, 150, 155}, .band = all(FRONT), .hp = {own, 1000, 1400, 6000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_06_05
    {.info = "特にコメントはないです",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_05, Mi::TURN_10},
     .roster = {
        {.knd = CLAUSE_QZ, .lv = {65, 90, 100, 120}, .band = all(MIDDLE), .hp = {own, 5500, 9000, 18000},
         .s_atk = unreal(1000),
         .abilities = {Ab::INCREASE_10_TRICK, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_DARK, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
