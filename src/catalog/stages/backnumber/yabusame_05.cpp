// The first arc, group 05: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group yabusame_05() {
    // Chapters 01 to 03 have a single roster row and .repeat = 9, so one edit to that row changes
    // the whole enemy side. Chapter 04 has three rows with .repeat = 3, and chapter 05 has one row
    // and leaves .repeat at its default. The .info texts of chapters 01 to 04 count one to four
    // allies, and the first two forbid bombs, but no field here sets such a limit, so text and
    // limit must be changed together. Each row names four abilities; chapter 02 pads the last two
    // with Ab::None. The value own is not tied to the first hp place: KUROJI_QZ has it third.
    return {{
    // BN_QZ_YABUSAME_05_01
    {.info = "こっちは１体、むこうはうじゃうじゃ　ボムなんて使用禁止だよ",
     .unreal_missions = {Mi::TURN_06, Mi::TURN_08, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {35, 80, 100, 120}, .band = all(RANDUM), .hp = {90, 300, 500, 900},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 9},
    // BN_QZ_YABUSAME_05_02
    {.info = "今度はこっちは２体だ！　けどボムは使用禁止だよ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SHOT, .lv = {34, 80, 105, 130}, .band = all(RANDUM), .hp = {80, 300, 700, 1300},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::None, Ab::None}, .spells = own_spells(1, 4)}
     },
     .repeat = 9},
    // BN_QZ_YABUSAME_05_03
    {.info = "まぁ次は３体だよね",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_MAGIC, .lv = {33, 80, 105, 120}, .band = all(RANDUM), .hp = {100, 300, 600, 4500},
         .s_atk = unreal(300),
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 9},
    // BN_QZ_YABUSAME_05_04
    {.info = "はい４体",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {35, 80, 95, 110}, .band = {RANDUM, RANDUM, RANDUM, FRONT},
         .hp = {400, 500, 900, 3500},
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_SHOT, .lv = {35, 80, 95, 110}, .band = {RANDUM, RANDUM, RANDUM, MIDDLE},
         .hp = {400, 500, 900, 5000},
         .abilities = {Ab::INCREASE_10_SHOT, Ab::STATE_UP_ATK_15, Ab::INCREASE_20_SAINT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHIKI_MAGIC, .lv = {35, 80, 95, 110}, .band = {RANDUM, RANDUM, RANDUM, BACK},
         .hp = {400, 500, 900, 2500},
         .abilities = {Ab::INCREASE_10_MAGIC, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 3},
    // BN_QZ_YABUSAME_05_05
    {.info = "決闘といきましょう",
     .unreal_missions = {Mi::TURN_07, Mi::TURN_10, Mi::TURN_15},
     .roster = {
        {.knd = KUROJI_QZ, .lv = {35, 60, 85, 90}, .band = {MIDDLE, MIDDLE, MIDDLE, FRONT}, .hp = {500, 700, own, 3000},
         .atk = unreal(300), .s_atk = unreal(400),
         .abilities = {Ab::INCREASE_10_SLASH, Ab::STATE_UP_S_ATK_15, Ab::INCREASE_20_WIND, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
