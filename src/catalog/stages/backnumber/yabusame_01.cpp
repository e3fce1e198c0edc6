// The first arc, group 01: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group yabusame_01() {
    // Builds the five opening chapter records and returns them in chapter order, with rosters of
    // 1, 3, 3, 3 and 1 rows. All mission lists here are made of turn limits in rising order, with
    // no NON_DEATH entry. The rows of chapters 01 to 04 leave the last hp slot to own, while the
    // boss in chapter 05 has a number in every slot, ending at 2000. The boss also differs in its
    // spells, taking own_spells(1, 4) where the other rows take own_spells(2, 2).
    return {{
    // BN_QZ_YABUSAME_01_01
    {.info = "最初のステージだ、がんばれ！",
     .unreal_missions = {Mi::TURN_02, Mi::TURN_03, Mi::TURN_05},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {1, 25, 50, 100}, .band = all(FRONT), .hp = {30, own, own, own}, .atk = unreal(500),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_YABUSAME_01_02
    {.info = "敵が３体に増えたぞー",
     .unreal_missions = {Mi::TURN_04, Mi::TURN_05, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {1, 25, 60, 90}, .band = all(FRONT), .hp = {25, 200, 500, own}, .atk = unreal(320),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {1, 25, 60, 90}, .band = all(MIDDLE), .hp = {25, 200, 500, own}, .atk = unreal(320),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {1, 25, 60, 90}, .band = all(BACK), .hp = {25, 200, 500, own}, .atk = unreal(320),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_YABUSAME_01_03
    {.info = "他よりちょっと強いやつがいるぞ！",
     .unreal_missions = {Mi::TURN_05, Mi::TURN_07, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {3, 28, 60, 110}, .band = all(FRONT), .hp = {60, 250, 600, own},
         .atk = unreal(300),
         .abilities = {Ab::INCREASE_20_FIRE, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {1, 15, 70, 100}, .band = all(MIDDLE), .hp = {25, 250, 600, own},
         .atk = unreal(270),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {1, 15, 70, 100}, .band = all(BACK), .hp = {25, 250, 600, own}, .atk = unreal(270),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_YABUSAME_01_04
    {.info = "さらに強い敵がふえたよー",
     .unreal_missions = {Mi::TURN_06, Mi::TURN_07, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_BIG_SLASH, .lv = {4, 22, 55, 100}, .band = all(FRONT), .hp = {60, 200, 400, own},
         .atk = unreal(300),
         .abilities = {Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {4, 22, 55, 100}, .band = all(MIDDLE), .hp = {60, 200, 400, own},
         .atk = unreal(300),
         .abilities = {Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {4, 22, 55, 100}, .band = all(BACK), .hp = {60, 200, 400, own},
         .atk = unreal(300),
         .abilities = {Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_YABUSAME_01_05
    {.info = "ボス戦だー",
     .unreal_missions = {Mi::TURN_04, Mi::TURN_05, Mi::TURN_10},
     .roster = {
        {.knd = KUROHEBI_QZ, .lv = {7, 31, 55, 90}, .band = all(MIDDLE), .hp = {120, 500, 800, 2000},
         .atk = unreal(400),
         .abilities = {Ab::INCREASE_20_DARK, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
