// What a finished battle pays and records: kill rewards, first-clear and drop items, missions, experience, stamina,
// the challenge count and the clear marks, written to the record and saved in one write. Plain code: the result
// window calls settle() once per battle end and shows what it returns.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/items/item_reward.h"

class GameManager_BATTLE;

namespace battle_result {

struct Settlement {
    bool victory = false;
    std::int32_t money = 0;
    std::int32_t exp = 0;
    std::int32_t kills = 0;
    std::vector<ITEM_DATA::ITEM_DAT_T> items;
    std::vector<bool> missions_cleared;  // per mission row: newly achieved in this battle
    std::string title;
    bool challenge_sealed = false;
    bool saved = false;
};

// Adds a reward to a list, summing with an entry of the same thing.
void merge(std::vector<ITEM_DATA::ITEM_DAT_T>& list, const ITEM_DATA::ITEM_DAT_T& item, int num);

// Pays and records the outcome of the battle. A failed save is logged and reported in `saved`.
Settlement settle(const GameManager_BATTLE& battle);

}  // namespace battle_result
