// The second arc, the FINAL group: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group tsubakura_final() {
    // Builds the five closing chapter records of the arc and returns them in chapter order, with
    // rosters of 3, 3, 4, 5 and 1 rows and no repeat counts. The function is named for the final
    // group, but the chapter comments number it 06, so a search by chapter id has to use 06. Those
    // ids are not part of the data, which makes the order of the records significant. Each mission
    // list starts with NON_DEATH, followed by two turn limits in rising order.
    return {{
    // BN_QZ_TSUBAKURA_06_01
    {.info = "６面だし、６体つかえてもいいんじゃない？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_07},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {60, 130, 170, 200}, .band = all(MIDDLE), .hp = {500, 1000, own, 4000},
         .atk = unreal(500),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {70, 130, 160, 200}, .band = all(MIDDLE), .hp = {700, 1000, own, 4500},
         .atk = unreal(500),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {80, 130, 150, 200}, .band = all(MIDDLE), .hp = {900, 1000, own, 5000},
         .atk = unreal(500),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_06_02
    {.info = "こんな奴らいたっけ？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_07},
     .roster = {
        {.knd = STRIKE_B_01, .lv = {90, 110, 165, 200}, .band = all(FRONT), .hp = {1500, 1500, own, 6000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_G_01, .lv = {90, 110, 165, 200}, .band = all(MIDDLE), .hp = {1500, 1500, own, 6500},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_Y_01, .lv = {90, 110, 165, 200}, .band = {MIDDLE, MIDDLE, MIDDLE, BACK},
         .hp = {1500, 1500, own, 7000}, .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_06_03
    {.info = "いやいなかったやろ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = STRIKE_C_01, .lv = {90, 150, 150, 160}, .band = all(FRONT), .hp = {own, 1500, 1700, 5000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_P_01, .lv = {90, 150, 150, 160}, .band = all(MIDDLE), .hp = {own, 1500, 1700, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SPIRIT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_B_02, .lv = {90, 150, 155, 160}, .band = all(MIDDLE), .hp = {own, 1500, 1700, 5000},
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = MAGIC_R_02, .lv = {90, 150, 155, 160}, .band = all(BACK), .hp = {own, 1500, 1700, 5000},
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_06_04
    {.info = "増えんなや",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = STRIKE_D_01, .lv = {75, 130, 155, 155}, .band = all(FRONT), .hp = {own, own, 1500, 5000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_DARK, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_W_01, .lv = {75, 130, 155, 155}, .band = all(MIDDLE), .hp = {own, own, 1500, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_G_02, .lv = {75, 130, 150, 155}, .band = all(MIDDLE), .hp = {own, own, 1500, 5000},
         .atk = unreal(400), .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = MAGIC_R_02, .lv = {75, 130, 150, 155}, .band = all(BACK), .hp = {own, own, 1500, 5000},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = STRIKE_B_01, .lv = {75, 130, 155, 155}, .band = all(FRONT), .hp = {own, own, 1500, 5000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_06_05
    {.info = "特にコメントはないです",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_06},
     .roster = {
        {.knd = CLAUSE_QZ, .lv = {90, 100, 105, 120}, .band = all(MIDDLE), .hp = {4000, 10000, 11000, 24000},
         .abilities = {Ab::INCREASE_10_TRICK, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_DARK, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
