// The second arc, group 01: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group tsubakura_01() {
    // The position in this list, not the name in the comment above an entry, decides which stage
    // key a chapter gets. Level arrays run EASY to UNREAL, so the first enemy is level 1, 37, 120
    // and 150, and unreal(4000) fixes its HP only on UNREAL. In chapters 02 to 04 the `own` in hp
    // leaves HARD at the unit's own value for its level. Ordinary enemies use own_spells(2, 2),
    // which sets just the second free frame, while the boss sets all four. No entry names a role,
    // so all are ATTACKER.
    return {{
    // BN_QZ_TSUBAKURA_01_01
    {.info = "玄鳥編かいしー",
     .unreal_missions = {Mi::TURN_02, Mi::TURN_03, Mi::TURN_04},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {1, 37, 120, 150}, .band = all(FRONT), .hp = unreal(4000), .atk = unreal(300),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_TSUBAKURA_01_02
    {.info = "敵が３体に増えたぞー",
     .unreal_missions = {Mi::TURN_05, Mi::TURN_07, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {1, 38, 86, 150}, .band = all(FRONT), .hp = {100, 300, own, 4000},
         .atk = unreal(200),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {1, 38, 86, 150}, .band = all(MIDDLE), .hp = {100, 300, own, 4000},
         .atk = unreal(200),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {1, 38, 86, 150}, .band = all(BACK), .hp = {100, 300, own, 4000},
         .atk = unreal(200),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_TSUBAKURA_01_03
    {.info = "他よりちょっと強いやつがいるぞ！",
     .unreal_missions = {Mi::TURN_06, Mi::TURN_07, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_SHIKI_SLASH, .lv = {5, 55, 87, 100}, .band = all(FRONT), .hp = {150, 400, own, 4000},
         .atk = unreal(200),
         .abilities = {Ab::INCREASE_20_FIRE, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {3, 39, 87, 100}, .band = all(MIDDLE), .hp = {100, 400, own, 4000},
         .atk = unreal(200),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_SLASH, .lv = {3, 39, 87, 100}, .band = all(BACK), .hp = {100, 400, own, 4000},
         .atk = unreal(200),
         .abilities = {Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_TSUBAKURA_01_04
    {.info = "さらに強い敵がふえたよー",
     .unreal_missions = {Mi::TURN_06, Mi::TURN_07, Mi::TURN_10},
     .roster = {
        {.knd = YOUSEI_BIG_SLASH, .lv = {1, 35, 90, 120}, .band = all(FRONT), .hp = {100, 800, own, 4000},
         .atk = unreal(170),
         .abilities = {Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {2, 35, 90, 120}, .band = all(MIDDLE), .hp = {110, 500, own, 4000},
         .atk = unreal(170),
         .abilities = {Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)},
        {.knd = YOUSEI_BIG_SLASH, .lv = {3, 35, 90, 120}, .band = all(BACK), .hp = {120, 500, own, 4000},
         .atk = unreal(170),
         .abilities = {Ab::INCREASE_20_NORMAL, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(2, 2)}
     }},
    // BN_QZ_TSUBAKURA_01_05
    {.info = "ボス戦だー",
     .unreal_missions = {Mi::TURN_04, Mi::TURN_05, Mi::TURN_08},
     .roster = {
        {.knd = KUROHEBI_QZ, .lv = {4, 35, 50, 90}, .band = all(MIDDLE), .hp = {200, 1000, 2000, 9000},
         .atk = unreal(200), .s_atk = unreal(150),
         .abilities = {Ab::INCREASE_20_DARK, Ab::INCREASE_10_SLASH, Ab::STATE_UP_ATK_15, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
