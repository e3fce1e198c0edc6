// The first arc, group 03: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group yabusame_03() {
    // Builds five chapter records and returns them in chapter order, for 3, 6, 3, 2 and 1
    // opponents. Chapters 02 and 04 get their numbers from one row with a repeat of 6 and 2, while
    // 01 and 03 spell out three rows because each stands in a different band. The info text of
    // chapter 01 mentions taking up to three allies, yet the record has no field for that limit.
    return {{
    // BN_QZ_YABUSAME_03_01
    {.info = "味方を三体まで連れていけるぞ！　三体持ってない人はガチャろう！　墨石溜まってるでしょ！？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_06},
     .roster = {
        {.knd = TRI_ELEMENT, .lv = {17, 40, 80, 100}, .band = all(FRONT), .hp = {150, 350, 800, 4000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = TRI_ELEMENT, .lv = {17, 40, 80, 100}, .band = all(MIDDLE), .hp = {150, 350, 800, 4000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = TRI_ELEMENT, .lv = {17, 40, 80, 100}, .band = all(BACK), .hp = {150, 350, 800, 4000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_03_02
    {.info = "敵がわらわら",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_05, Mi::TURN_07},
     .roster = {
        {.knd = TRI_ELEMENT, .lv = {15, 40, 65, 70}, .band = all(RANDUM), .hp = {100, 300, 400, 4000},
         .abilities = {Ab::INCREASE_10_SCIENCE, Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 6},
    // BN_QZ_YABUSAME_03_03
    {.info = "こんな奴いたっけ？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_05},
     .roster = {
        {.knd = INK_BIRD, .lv = {20, 70, 90, 110}, .band = all(FRONT), .hp = {300, 650, own, 9000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_10, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = INK_BIRD, .lv = {20, 70, 90, 110}, .band = all(MIDDLE), .hp = {300, 650, own, 9000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_10, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = INK_BIRD, .lv = {20, 70, 90, 110}, .band = all(BACK), .hp = {300, 650, own, 9000},
         .abilities = {Ab::INCREASE_10_STRIKE, Ab::INCREASE_20_NORMAL, Ab::STATE_UP_ATK_10, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_03_04
    {.info = "二対のモノクロ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_05},
     .roster = {
        {.knd = YOUSEI_SHIKI_MONO, .lv = {21, 75, 95, 150}, .band = all(MIDDLE), .hp = {350, 1000, 2200, 11000},
         .abilities = {Ab::INCREASE_20_SPIRIT, Ab::INCREASE_20_EARTH, Ab::INCREASE_10_STRIKE, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 2},
    // BN_QZ_YABUSAME_03_05
    {.info = "誰だお前！？",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_06, Mi::TURN_10},
     .roster = {
        {.knd = NISE_TSUBAKURA_QZ, .lv = {25, 60, 80, 100}, .band = all(MIDDLE), .hp = {own, 1200, 3000, 15000},
         .atk = unreal(350), .spd = unreal(300),
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
