// The first arc, group 04: chapters 01 to 05.
#include "catalog/stages/backnumber/backnumber_tables.h"

namespace STAGE_DAT::backnumber {

using enum CHAR_DATA_battle::UNIT_KND;

// clang-format off
Group yabusame_04() {
    // Builds the group afresh on each call and returns it by value. The entries carry no key: the
    // BN_QZ labels are only comments, so position in the list is what tells the chapters apart,
    // and swapping two entries swaps their battles. Designated initialisers must keep the members'
    // declaration order (.knd, .lv, .band, .hp, .atk, .s_atk, .role, .abilities, .spells), and a
    // member left out takes its default. .repeat belongs to the chapter, beside .roster, so it
    // covers all rows: chapter 02 has three rows and .repeat = 2. Its bands are written out
    // because the fourth entry differs from the first three.
    return {{
    // BN_QZ_YABUSAME_04_01
    {.info = "四面だから四体までつれていけるようにしたよ",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_02, Mi::TURN_05},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {22, 70, 100, 130}, .band = all(RANDUM), .hp = {own, 600, 1300, 5500},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {22, 70, 100, 130}, .band = all(RANDUM), .hp = {own, 600, 1300, 5500},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {22, 70, 100, 130}, .band = all(RANDUM), .hp = {own, 600, 1300, 5500},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_FIRE, Ab::INCREASE_10_MAGIC, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }},
    // BN_QZ_YABUSAME_04_02
    {.info = "敵の数がふえたー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_07},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {35, 70, 100, 120}, .band = {RANDUM, RANDUM, RANDUM, FRONT},
         .hp = {150, 500, 900, 5000}, .role = BLOCKER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {35, 70, 100, 120}, .band = {RANDUM, RANDUM, RANDUM, MIDDLE},
         .hp = {150, 500, 900, 4000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {35, 70, 100, 100}, .band = {RANDUM, RANDUM, RANDUM, BACK},
         .hp = {150, 500, 900, 3000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_DEF_15, Ab::STATE_UP_S_DEF_15, Ab::STATE_UP_HP_15, Ab::BEGIN_S_DEF_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 2},
    // BN_QZ_YABUSAME_04_03
    {.info = "もっとふえたー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {35, 70, 100, 110}, .band = {RANDUM, RANDUM, RANDUM, FRONT},
         .hp = {120, 400, 700, 3500}, .role = BLOCKER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SLASH, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_SHOT, .lv = {35, 70, 100, 110}, .band = {RANDUM, RANDUM, RANDUM, MIDDLE},
         .hp = {120, 400, 700, 3500}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_20_THUNDER, Ab::INCREASE_10_SHOT, Ab::BEGIN_ATK_UP_LV03},
         .spells = own_spells(1, 4)},
        {.knd = YOUSEI_MAGIC, .lv = {35, 70, 100, 110}, .band = {RANDUM, RANDUM, RANDUM, BACK},
         .hp = {120, 400, 700, 3000}, .role = SHOOTER,
         .abilities = {Ab::STATE_UP_DEF_15, Ab::STATE_UP_S_DEF_15, Ab::STATE_UP_HP_15, Ab::BEGIN_S_DEF_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 3},
    // BN_QZ_YABUSAME_04_04
    {.info = "ザコが硬い！",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = YOUSEI_SLASH, .lv = {40, 90, 125, 150}, .band = all(MIDDLE), .hp = {own, own, 2200, 10000},
         .abilities = {Ab::STATE_UP_ATK_15, Ab::INCREASE_10_SLASH, Ab::INCREASE_20_THUNDER, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     },
     .repeat = 3},
    // BN_QZ_YABUSAME_04_05
    {.info = "えあますたー",
     .unreal_missions = {Mi::NON_DEATH, Mi::TURN_03, Mi::TURN_08},
     .roster = {
        {.knd = HOOAKA_QZ, .lv = {40, 70, 70, 90}, .band = all(MIDDLE), .hp = {own, 1500, 3000, 10000},
         .s_atk = unreal(400),
         .abilities = {Ab::INCREASE_20_WATER, Ab::INCREASE_20_FIRE, Ab::INCREASE_10_MAGIC, Ab::BEGIN_S_ATK_UP_LV03},
         .spells = own_spells(1, 4)}
     }}
    }};
}
// clang-format on

}  // namespace STAGE_DAT::backnumber
