// The second arc, group 04: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group tsubakura_04() {
    // Chapters 02 and 03 repeat a roster of three, giving 3 x 2 = 6 and 3 x 3 = 9 enemies in the
    // order slash, shot, magic, slash and so on; chapter 04 repeats one entry three times.
    // Chapters 02 and 03 use RANDUM up to HARD and a fixed band for each unit on UNREAL, the only
    // difficulty where their roles apply. Chapters 01, 04 and 05 name no role and so get ATTACKER.
    // Designated initializers must follow the order of the struct's fields: role goes before
    // abilities, and repeat after roster.
    return {{
    // BN_QZ_TSUBAKURA_04_01
    {.info = "四面だから四体までつれていけるようにしたよ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {60, 80, 140, 130}, .band = all(RANDUM), .hp = {500, 1100, own, 7500},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {60, 80, 140, 130}, .band = all(RANDUM), .hp = {500, 1100, own, 7500},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {60, 80, 140, 130}, .band = all(RANDUM), .hp = {500, 1100, own, 7500},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::INCREASE_10_MAGIC, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_TSUBAKURA_04_02
    {.info = "敵の数がふえたー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {55, 80, 135, 120}, .band = {RANDUM, RANDUM, RANDUM, FRONT},
         .hp = {400, 900, own, 8000}, .role = BLOCKER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {55, 80, 135, 120}, .band = {RANDUM, RANDUM, RANDUM, MIDDLE},
         .hp = {400, 900, own, 6000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {55, 80, 135, 100}, .band = {RANDUM, RANDUM, RANDUM, BACK},
         .hp = {400, 900, own, 5000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_DEF_15, Ab::STATE_UP_S_DEF_15, Ab::STATE_UP_HP_15, Ab::BEGIN_S_DEF_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 2},
    // BN_QZ_TSUBAKURA_04_03
    {.info = "もっとふえたー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {50, 80, 125, 110}, .band = {RANDUM, RANDUM, RANDUM, FRONT},
         .hp = {300, 800, 1000, 6000}, .role = BLOCKER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {50, 80, 125, 110}, .band = {RANDUM, RANDUM, RANDUM, MIDDLE},
         .hp = {300, 800, 1000, 5000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {50, 80, 125, 110}, .band = {RANDUM, RANDUM, RANDUM, BACK},
         .hp = {300, 800, 1000, 4000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_DEF_15, Ab::STATE_UP_S_DEF_15, Ab::STATE_UP_HP_15, Ab::BEGIN_S_DEF_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 3},
    // BN_QZ_TSUBAKURA_04_04
    {.info = "ザコが強い！",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_04, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {70, 90, 150, 150}, .band = all(MIDDLE), .hp = {800, own, own, 12000},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_10_SLASH, Ab::INCREASE_20_THUNDER, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 3},
    // BN_QZ_TSUBAKURA_04_05
    {.info = "えあますたー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_05},
     .roster = {
        {.knd = HOOAKA_QZ, .lv = {45, 75, 80, 90}, .band = {MIDDLE, MIDDLE, MIDDLE, BACK},
         .hp = {1500, 3000, 4000, 12000}, .s_atk = unreal(500),
         .abilities = {Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::INCREASE_10_MAGIC, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
