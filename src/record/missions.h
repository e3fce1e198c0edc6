// Missions: the catalogue built at start-up, the counters that screens call when something countable happens, the
// evaluation that marks completed missions, and the daily and weekly restarts. None of them saves.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/items/item_reward.h"
#include "catalog/stages/stage_kinds.h"
#include "record/common/game_define.h"
#include "record/mission_kinds.h"

namespace SAVE_DAT_scr {

struct MISSION_DAT_T {
    std::int32_t goal_cnt = 0;
    std::string text;
    std::vector<ITEM_DATA::ITEM_DAT_T> prize_list;  // every prize of the catalogue is an item at rate 100
};

inline base::ordered_map<DAILY_MISSION_KND, MISSION_DAT_T> Daily_mission_dat;
inline base::ordered_map<WEEKLY_MISSION_KND, MISSION_DAT_T> Weekly_mission_dat;
inline base::ordered_map<NORMAL_MISSION_KND, MISSION_DAT_T> Normal_mission_dat;

// Builds the three catalogues, then restarts the daily and the weekly missions of the current record.
void Ini_Mission_dat();

// Counters: each adds `value` to a fixed set of missions; counts stop at the largest 32-bit value. No mission kind
// counts staff upgrades, so add_MISSION_WORKER_UPGRADE_NUM adds to nothing; the screens that upgrade staff call it
// all the same.
void add_MISSION_COOK_NUM(std::int32_t value);
void add_MISSION_EAT_NUM(std::int32_t value);
void add_MISSION_WASH_NUM(std::int32_t value);
void add_MISSION_WORKER_UPGRADE_NUM(std::int32_t value);
void add_MISSION_PROFIT_NUM(std::int32_t value);
void add_MISSION_GACHA_NUM(std::int32_t value);
void add_MISSION_BUY_PRICE(std::int32_t value);
void add_MISSION_TRY_LAYOUT(std::int32_t value);
void add_MISSION_UNIQUE_CUSTOMER(std::int32_t value);
void add_MISSION_BATTLE_MONEY(std::int64_t value);
void add_MISSION_SPELL_INSTALL(std::int32_t value);
void add_MISSION_Tier_UP(std::int32_t value);
void add_MISSION_Ability_get(std::int32_t value);
void add_DAIRY_MISSION_CLEAR(std::int32_t value);
void add_WEEKLY_MISSION_CLEAR(std::int32_t value);
void add_MISSION_ENEMY_KILL(std::int32_t value);
void add_MISSION_STAGE_CLEAR(STAGE_DAT::STAGE_KND stage_knd, GAME_DATA::DIFF_KND diff_knd, std::int32_t value);

void Cheack_MISSION();
void Reset_Daily_MISSION();
void Reset_Weekly_MISSION();

}  // namespace SAVE_DAT_scr
