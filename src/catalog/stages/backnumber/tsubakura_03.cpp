// The second arc, group 03: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group tsubakura_03() {
    // A single entry can stand for several enemies: repeat turns the one in chapter 02 into six
    // and the one in chapter 04 into two, so an edit there changes every copy. UNREAL does not
    // always have the highest level: in chapter 01 it is 100 against 115 on HARD, with HP fixed at
    // 6000 and S_ATK at 600. The boss fixes S_ATK at 400 and 500 on NORMAL and HARD but leaves it
    // `own` on UNREAL, so unreal() cannot express it. It also moves from MIDDLE to FRONT there.
    return {{
    // BN_QZ_TSUBAKURA_03_01
    {.info = "味方を三体まで連れていけるぞ！　三体持ってない人はガチャろう！",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = TRI_ELEMENT, .lv = {20, 58, 115, 100}, .band = all(FRONT), .hp = unreal(6000), .s_atk = unreal(600),
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = TRI_ELEMENT, .lv = {20, 58, 115, 100}, .band = all(MIDDLE), .hp = unreal(6000), .s_atk = unreal(600),
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = TRI_ELEMENT, .lv = {20, 58, 115, 100}, .band = all(BACK), .hp = unreal(6000), .s_atk = unreal(600),
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_03_02
    {.info = "敵がわらわら",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = TRI_ELEMENT, .lv = {25, 59, 110, 70}, .band = all(RANDUM), .hp = {200, 500, 900, 5000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 6},
    // BN_QZ_TSUBAKURA_03_03
    {.info = "こんな奴いたっけ？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_08},
     .roster = {
        {.knd = INK_BIRD, .lv = {30, 80, 115, 110}, .band = all(FRONT), .hp = unreal(11000), .atk = unreal(470),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_10, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = INK_BIRD, .lv = {30, 80, 115, 110}, .band = all(MIDDLE), .hp = unreal(11000), .atk = unreal(470),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_10, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = INK_BIRD, .lv = {30, 80, 115, 110}, .band = all(BACK), .hp = unreal(11000), .atk = unreal(470),
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_10, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_03_04
    {.info = "二対のモノクロ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_07},
     .roster = {
        {.knd = YOUSEI_SHIKI_MONO, .lv = {40, 81, 120, 150}, .band = all(MIDDLE), .hp = {400, own, 2300, 8000},
         .abilities = {Ab::INCREASE_20_SPIRIT, Ab::INCREASE_20_EARTH, Ab::INCREASE_10_STRIKE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 2},
    // BN_QZ_TSUBAKURA_03_05
    {.info = "誰だお前！！！？？？？？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_08},
     .roster = {
        {.knd = RURIRUZA_ZE, .lv = {40, 70, 95, 90}, .band = {MIDDLE, MIDDLE, MIDDLE, FRONT},
         .hp = {600, 4000, 5500, 20000}, .s_atk = {own, 400, 500, own},
         .abilities = {Ab::STATE_UP_DEF_15, Ab::STATE_UP_S_DEF_15, Ab::BEGIN_S_DEF_UP_LV03, Ab::BEGIN_DEF_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
