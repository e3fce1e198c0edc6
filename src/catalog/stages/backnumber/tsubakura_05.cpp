// The second arc, group 05: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group tsubakura_05() {
    // Builds the five chapter records of this group as one literal and returns them by value, in
    // chapter order. The records hold no chapter id, and only the comment above each one names it,
    // so position ties a record to its chapter and entries must not be reordered. Chapters 01 to
    // 04 are crowd fights made from short rosters and a repeat count. Chapter 05 is a single
    // opponent with no repeat.
    return {{
    // BN_QZ_TSUBAKURA_05_01
    {.info = "こっちは１体、むこうはうじゃうじゃ",
     .unreal_missions = {Mi::TURN_06, Mi::TURN_08, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {45, 80, 100, 120}, .band = all(RANDUM), .hp = {100, 350, 400, 900},
         .atk = unreal(190),
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 9},
    // BN_QZ_TSUBAKURA_05_02
    {.info = "今度はこっちは２体だ！",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SHOT, .lv = {70, 80, 110, 130}, .band = all(RANDUM), .hp = {200, 700, 1000, 4000},
         .atk = unreal(400), .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::None, Ab::None},
         .spells = own_spells(1, 4)}
     },
     .repeat = 9},
    // BN_QZ_TSUBAKURA_05_03
    {.info = "まぁ次は３体だよね",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_MAGIC, .lv = {60, 80, 110, 120}, .band = all(RANDUM), .hp = {200, 700, 1000, 4000},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 9},
    // BN_QZ_TSUBAKURA_05_04
    {.info = "はい４体",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {55, 81, 105, 110}, .band = {RANDUM, RANDUM, RANDUM, FRONT},
         .hp = {350, 600, 1000, 4500},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_SHOT, .lv = {55, 81, 105, 110}, .band = {RANDUM, RANDUM, RANDUM, MIDDLE},
         .hp = {350, 600, 1000, 6000},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_MAGIC, .lv = {55, 81, 105, 110}, .band = {RANDUM, RANDUM, RANDUM, BACK},
         .hp = {350, 600, 1000, 3000},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 3},
    // BN_QZ_TSUBAKURA_05_05
    {.info = "決闘といきましょう",
     .unreal_missions = {Mi::TURN_03, Mi::TURN_05, Mi::TURN_10},
     .roster = {
        {.knd = KUROJI_QZ, .lv = {52, 55, 90, 90}, .band = all(MIDDLE), .hp = {1200, 3500, own, 8000},
         .atk = unreal(400), .s_atk = unreal(400),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
