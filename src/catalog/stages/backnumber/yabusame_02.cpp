// The first arc, group 02: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group yabusame_02() {
    // Builds five chapter records and returns them in chapter order, mixing written-out rosters
    // with one repeated row. The opponents number 2, 6, 1, 2 and 1, where the fourth figure comes
    // from a single row with repeat 2. Each mission list opens with NON_DEATH and goes on to two
    // turn limits. The info text of chapter 01 speaks of bringing two allies, but it is display
    // text: no field in the record holds that number, so editing the text changes nothing else.
    return {{
    // BN_QZ_YABUSAME_02_01
    {.info = "編成が変わったぞ！味方を二体連れていけるよ～",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = YOUSEI_BIG_SHOT, .lv = {10, 32, 65, 120}, .band = {MIDDLE, MIDDLE, MIDDLE, BACK},
         .hp = {100, 400, 800, 5000}, .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_WIND, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 3)},
        {.knd = YOUSEI_BIG_SHOT, .lv = {10, 32, 65, 120}, .band = {MIDDLE, MIDDLE, MIDDLE, BACK},
         .hp = {100, 400, 800, 5000}, .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_EARTH, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 3)}
     }},
    // BN_QZ_YABUSAME_02_02
    {.info = "敵が多いわ～",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_07},
     .roster = {
        {.knd = YOUSEI_SHOT, .lv = {8, 30, 80, 150}, .band = all(FRONT), .hp = {80, 300, 500, 4000}, .atk = unreal(360),
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SHOT, .lv = {8, 30, 80, 150}, .band = all(FRONT), .hp = {80, 300, 500, 4000}, .atk = unreal(360),
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SHOT, .lv = {8, 30, 80, 150}, .band = all(MIDDLE), .hp = {80, 300, 500, 4000},
         .atk = unreal(360), .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SHOT, .lv = {8, 30, 80, 150}, .band = all(MIDDLE), .hp = {80, 300, 500, 4000},
         .atk = unreal(360), .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SHOT, .lv = {8, 30, 80, 150}, .band = all(BACK), .hp = {80, 300, 500, 4000}, .atk = unreal(360),
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SHOT, .lv = {8, 30, 80, 150}, .band = all(BACK), .hp = {80, 300, 500, 4000}, .atk = unreal(360),
         .role = SHOOTER,
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_YABUSAME_02_03
    {.info = "今度は敵が少ないぞー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_10},
     .roster = {
        {.knd = LARGE_INK_CORE, .lv = {14, 60, 80, 100}, .band = all(MIDDLE), .hp = {200, 800, own, 5000},
         .atk = unreal(600),
         .abilities = {Ab::STATE_UP_HP_10, Ab::BEGIN_DEF_UP_LV03, Ab::BEGIN_S_DEF_UP_LV03, Ab::INCREASE_10_SHOT},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_02_04
    {.info = "Two man cellでいきましょう",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_05, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_BIG_SHOT, .lv = {10, 60, 80, 150}, .band = all(MIDDLE), .hp = {150, 500, 1300, 7000},
         .atk = unreal(450),
         .abilities = {Ab::INCREASE_20_EARTH, Ab::INCREASE_20_WIND, Ab::INCREASE_10_SHOT, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 3)}
     },
     .repeat = 2},
    // BN_QZ_YABUSAME_02_05
    {.info = "激闘、鵐アオキ！！",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_06, Mi::TURN_10},
     .roster = {
        {.knd = AOJI_QZ, .lv = {16, 50, 70, 90}, .band = all(MIDDLE), .hp = {360, 900, own, 10000},
         .s_atk = unreal(450),
         .abilities = {Ab::INCREASE_20_WATER, Ab::INCREASE_10_TRICK, Ab::STATE_UP_ATK_15, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
