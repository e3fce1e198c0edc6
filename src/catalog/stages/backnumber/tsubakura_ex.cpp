// The second arc, the EX group: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group tsubakura_ex() {
    // Builds five chapter records with every opponent written out as its own row, and returns them
    // in chapter order. No record uses a repeat count, so the roster length is the number of
    // opponents listed: 9, 9, 8, 3 and 1, or 30 rows in all. Position ties a record to its
    // chapter, because the ids stand only in comments. Each mission list opens with NON_DEATH and
    // then gives two turn limits, the tighter one first.
    return {{
    // BN_QZ_TSUBAKURA_EX_01
    {.info = "最大戦力でいってみよう",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {80, 100, 140, 170}, .band = all(FRONT), .hp = {400, own, 1200, 4200},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {80, 100, 140, 170}, .band = all(MIDDLE), .hp = {400, own, 1200, 4200},
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {80, 100, 140, 170}, .band = all(MIDDLE), .hp = {400, own, 1200, 4200},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {90, 100, 135, 165}, .band = all(FRONT), .hp = {500, own, 1200, 4200},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_SHOT, .lv = {90, 100, 135, 165}, .band = all(MIDDLE), .hp = {500, own, 1200, 4200},
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_MAGIC, .lv = {90, 100, 135, 165}, .band = all(MIDDLE), .hp = {500, own, 1200, 4200},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {90, 100, 130, 160}, .band = all(FRONT), .hp = {600, own, 1200, 4200},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_BIG_SHOT, .lv = {90, 100, 130, 160}, .band = all(MIDDLE), .hp = {600, own, 1200, 4200},
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_BIG_MAGIC, .lv = {90, 100, 130, 160}, .band = all(MIDDLE), .hp = {600, own, 1200, 4200},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_EX_02
    {.info = "お前らまだ出てこんやろ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_07},
     .roster = {
        {.knd = YUUREI_B, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_EARTH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_C, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_D, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_DARK, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_G, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_N, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_P, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SPIRIT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_R, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_W, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YUUREI_Y, .lv = {90, 101, 120, 110}, .band = all(RANDUM), .hp = {500, own, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_EX_03
    {.info = "なんやこいつら！？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_07},
     .roster = {
        {.knd = SLASH_N_02, .lv = {90, 132, 140, 140}, .band = all(FRONT), .hp = {500, 1000, 1200, 5000},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = STRIKE_C_01, .lv = {90, 132, 150, 150}, .band = all(FRONT), .hp = {500, 1000, 1100, 5000},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WATER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = STRIKE_P_02, .lv = {90, 132, 140, 140}, .band = all(FRONT), .hp = {500, 1000, 1200, 5000},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_SPIRIT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_Y_01, .lv = {90, 132, 150, 150}, .band = all(MIDDLE), .hp = {500, 1000, 1100, 5000},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SHOT_G_02, .lv = {90, 132, 140, 140}, .band = all(MIDDLE), .hp = {500, 1000, 1200, 5000},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_W_01, .lv = {90, 132, 150, 150}, .band = all(MIDDLE), .hp = {500, 1000, 1100, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = SCIENCE_D_02, .lv = {90, 132, 140, 140}, .band = all(MIDDLE), .hp = {500, 1000, 1200, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_DARK, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = MAGIC_R_02, .lv = {90, 132, 140, 140}, .band = all(BACK), .hp = {500, 1000, 1200, 5000},
         .s_atk = unreal(500),
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_EX_04
    {.info = "もうちょいでおしまい",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_06},
     .roster = {
        {.knd = INK_BIRD, .lv = {95, 113, 130, 150}, .band = all(MIDDLE), .hp = {own, 4000, own, 8000}, .role = HEALER,
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = {Sp::DEF_UP_02, Sp::S_DEF_UP_02, Sp::Nothing, Sp::Nothing}},
        {.knd = LARGE_INK_CORE, .lv = {95, 106, 125, 140}, .band = all(FRONT), .hp = {own, 3000, own, 15000},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = TRI_ELEMENT, .lv = {95, 123, 130, 150}, .band = {MIDDLE, MIDDLE, MIDDLE, BACK},
         .hp = {own, 4000, own, 6000}, .role = SHOOTER,
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_EX_05
    {.info = "霞巡の頂点",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_10},
     .roster = {
        {.knd = TSURUBAMI_QZ, .lv = {100, 115, 120, 130}, .band = all(MIDDLE), .hp = {5000, 10000, 9000, 30000},
         .atk = unreal(500), .s_atk = unreal(500),
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::ACT_02, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_15},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
