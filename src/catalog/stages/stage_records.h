// The records of one battle stage: its enemies per difficulty, rewards, missions and switches. The table builders
// create every record with these constructors and then write only what differs, so the defaults are content.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "catalog/stages/stage_deps.h"
#include "catalog/stages/stage_kinds.h"

namespace STAGE_DAT {

// An insertion-ordered map on a vector: an enemy's override maps hold a few entries each and most stay empty, so
// they should cost no allocation until written.
template <class K, class V>
using SmallMap = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, std::allocator<std::pair<K, V>>,
                                  std::vector<std::pair<K, V>>>;

// One enemy of one difficulty. Every SP_ value other than -1 overrides the unit's master record; luck, critical
// and evasion rates are left at 0, not at the master's value, and the tables rely on that.
class Enemy_dat_T {
public:
    explicit Enemy_dat_T(CHAR_DATA_battle::UNIT_KND enemy_knd, std::uint16_t lv = 1);

    CHAR_DATA_battle::UNIT_KND Enemy_knd;
    std::string custom_name;
    std::uint16_t LV = 1;
    GAME_define::RANK_KND rank = GAME_define::RANK_KND::None;
    CHAR_DATA_battle::NATURE_KND nature = CHAR_DATA_battle::NATURE_KND::NORMAL;
    CHAR_DATA_battle::ROLE_KND role_knd = CHAR_DATA_battle::ROLE_KND::ATTACKER;
    CHAR_DATA_battle::POSITION_KND position = CHAR_DATA_battle::POSITION_KND::FRONT;
    std::int32_t SP_MAX_HP = -1;
    std::int32_t SP_MAX_MP = -1;  // MP base: the enemy's MP is five times this
    std::int32_t SP_ATK = -1;
    std::int32_t SP_DEF = -1;
    std::int32_t SP_S_ATK = -1;
    std::int32_t SP_S_DEF = -1;
    std::int32_t SP_SPD = -1;
    float SP_LUK = 0.0f;
    float SP_CRI = 0.0f;
    float SP_AVD = 0.0f;
    std::int32_t SP_MOV = -1;
    // A spell of kind Nothing keeps the unit's own spell of that frame and brings only its level.
    SmallMap<GAME_define::SPELL_FRAME, CHAR_DATA_battle::UNIT_SPELL_DAT> SP_spell;
    SmallMap<std::int32_t, Ability_State::ABILITY_KND> SP_ability_knd;  // slot 0..3
    SmallMap<Spell_State::ELEMENT_KND, float> SP_Resist_element;        // percent
    SmallMap<Spell_State::BUFF_KND, float> SP_Resist_buff;              // percent; 9999999 is immunity
    std::uint8_t Tier = 0;
    std::int32_t Kill_EXP = 0;
    std::int32_t Kill_MONEY = 0;
};

// The spells an enemy fights with: the unit's initial spells with each of the record's spell entries written over
// its frame; an entry of kind Nothing takes the kind of the unit's own spell of that frame and everything else from
// the entry. Every slot is a new copy, so nothing a caller does reaches the catalogues.
CHAR_DATA_battle::FrameSpells enemy_spells(const Enemy_dat_T& enemy);

// One mission of one difficulty with the reward granted when it is first achieved.
class MISSION_REWARD_DAT_T {
public:
    MISSION_REWARD_DAT_T(MISSION_KND mission_knd, ITEM_DATA::ITEM_KND item_knd, std::int32_t num);
    MISSION_REWARD_DAT_T(MISSION_KND mission_knd, Spell_State::SPELL_KND spell_knd, std::int8_t slot_num,
                         std::int32_t num);
    MISSION_REWARD_DAT_T(MISSION_KND mission_knd, CHAR_DATA_battle::UNIT_KND unit_knd, bool DISC_flag,
                         std::int32_t num);

    MISSION_KND Mission_knd;
    ITEM_DATA::ITEM_DAT_T Item_dat;
};

// Per difficulty EASY..AB_EX; `num` has no entry.
template <class T>
using PerDiff = std::map<GAME_DATA::DIFF_KND, T>;

// One stage. Only EASY..UNREAL are playable; the higher difficulties keep empty enemy lists.
class STAGE_DAT_T {
public:
    STAGE_DAT_T();

    std::string name = "STAGE_NAME";
    std::string stage_info = "ステージ説明";
    std::uint8_t stage_size_X = 7;
    std::uint8_t stage_size_Y = 3;
    GAME_DATA::BATTLE_MAMBER unit_num = GAME_DATA::BATTLE_MAMBER::MAMBER_01;
    PerDiff<std::vector<Enemy_dat_T>> e_dat;
    BACKGROUND_KND back_ground_knd = BACKGROUND_KND::QZ_01;
    bool ALL_AI_flag = false;
    std::uint8_t Bom_Num = 5;
    std::string limit_path;  // key of the daily challenge counter; empty: no limit
    bool Retry_flag = true;
    bool Skip_flag = true;
    float EXP_up_rate = 1.0f;
    float MONEY_up_rate = 1.0f;
    float DROP_up_rate = 1.0f;
    PerDiff<std::int32_t> Stamina;
    PerDiff<std::vector<ITEM_DATA::ITEM_DAT_T>> Clear_Item_list;
    PerDiff<std::vector<ITEM_DATA::ITEM_DAT_T>> Drop_Item_list;  // the first entry is the 1 % default
    PerDiff<std::vector<MISSION_REWARD_DAT_T>> Mission_dat;      // at most three: a position is a clear flag
    std::vector<CHAR_DATA_battle::UNIT_KND> Need_Unit;
};

// The playable difficulties, in order.
inline constexpr GAME_DATA::DIFF_KND PLAY_DIFFS[] = {GAME_DATA::DIFF_KND::EASY, GAME_DATA::DIFF_KND::NORMAL,
                                                     GAME_DATA::DIFF_KND::HARD, GAME_DATA::DIFF_KND::UNREAL};

}  // namespace STAGE_DAT
