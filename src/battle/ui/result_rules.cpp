/*
 * Turns a finished battle into winnings and books them in the player's record. settle() gathers
 * kill pay and items first, then judges missions, then credits the record, updates the challenge
 * count and clear mark, and saves. The order matters: the first-clear test must read the clear
 * mark before it is set, and the save must follow every change. Each call pays afresh, so it must
 * run once per outcome.
 */
#include "battle/ui/result_rules.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "catalog/stages/stage_missions.h"
#include "catalog/units/unit_levels.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"
#include "story/tree/story_tree.h"

namespace battle_result {

namespace {

// Num and Rate are left out of the comparison, so entries that differ just in amount or odds still
// merge into one.
bool same_thing(const ITEM_DATA::ITEM_DAT_T& a, const ITEM_DATA::ITEM_DAT_T& b) {
    return a.Item_knd == b.Item_knd && a.Dish_knd == b.Dish_knd && a.Spell_knd == b.Spell_knd &&
           a.Slot_num == b.Slot_num && a.Worker_knd == b.Worker_knd && a.Unit_knd == b.Unit_knd &&
           a.DISC_flag == b.DISC_flag;
}

// Null means the difficulty has no entry, which callers treat as no rewards, no missions or no
// cost. The pointer refers into the map itself.
template <class M>
const typename M::mapped_type* at_diff(const M& map, GAME_DATA::DIFF_KND d) {
    auto it = map.find(d);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void merge(std::vector<ITEM_DATA::ITEM_DAT_T>& list, const ITEM_DATA::ITEM_DAT_T& item, int num) {
    for (auto& e : list)
        if (same_thing(e, item)) {
            e.Num += num;
            return;
        }
    // A new entry takes num, not the item's own Num, because the caller may have scaled it.
    // Merging 3 and then 2 of one thing leaves a single entry of 5.
    auto copy = item.ShallowCopy();
    copy.Num = num;
    list.push_back(copy);
}

Settlement settle(const GameManager_BATTLE& battle) {
    Settlement out;
    const auto& S = battle.stage();
    const auto d = STORY_DAT::Sel_Diff_knd;
    // R can be empty. Kills and drops still pay then, but there is no first-clear reward, mission
    // or clear mark.
    auto R = STORY_DAT::Now_STAGE_save();
    const auto di = static_cast<std::size_t>(d);
    out.victory = battle.Battle_end_knd == GameManager_BATTLE::BATTLE_END_KND::VICTORY;
    if (out.victory) {
        for (const Unit* e : battle.enemies()) {
            if (e->survive_flag() || e->Escape_flag) continue;
            // The rate is applied and converted to an integer per enemy, so fractions do not add
            // up across enemies.
            out.money += base::f2i(S.MONEY_up_rate * static_cast<float>(e->unit_state->Kill_Money));
            out.exp += base::f2i(S.EXP_up_rate * static_cast<float>(e->unit_state->Kill_Exp));
            ++out.kills;
        }
        const bool first = R && di < R->clear_flag.size() && !R->clear_flag[di];
        if (first)
            if (const auto* list = at_diff(S.Clear_Item_list, d))
                for (const auto& it : *list) merge(out.items, it, it.Num);
        if (const auto* list = at_diff(S.Drop_Item_list, d))
            for (const auto& it : *list) {
                // Each row rolls separately, so several can drop at once. A Rate of 25 needs a
                // roll of 25 or less. The drop rate bonus scales the amount, not the chance.
                const float r = base::rng::range(0.0f, 100.0f);
                if (r <= it.Rate) merge(out.items, it, base::f2i(S.DROP_up_rate * static_cast<float>(it.Num)));
            }
        out.title = S.name + "\n[" + std::string(base::enum_name(d)) + "] STAGE CLEAR!!";
    } else {
        out.title = S.name + "\n[" + std::string(base::enum_name(d)) + "] STAGE FAILED...";
    }

    if (const auto* missions = at_diff(S.Mission_dat, d)) {
        // Sized before any judging, so entry i matches mission row i even after a defeat.
        out.missions_cleared.assign(missions->size(), false);
        for (std::size_t i = 0; i < missions->size(); ++i) {
            // The bounds checks must come before the flag is read. A mission already marked is
            // skipped, which keeps its reward from being paid twice.
            if (!out.victory || BATTLE_DATA::Retry_flag || !R || di >= R->mission_clear_flag.size() ||
                i >= R->mission_clear_flag[di].size() || R->mission_clear_flag[di][i])
                continue;
            const auto* m = STAGE_DAT::Out_Mission_dat(missions->at(i).Mission_knd);
            if (!m || !m->Calc_Clear_Judge || !m->Calc_Clear_Judge()) continue;
            R->mission_clear_flag[di][i] = true;
            out.missions_cleared[i] = true;
            // Mission rewards go straight to the record and do not enter out.items.
            const auto& reward = missions->at(i).Item_dat;
            if (reward.Item_knd != ITEM_DATA::ITEM_KND::None)
                SAVE_DAT_scr::Add_ITEM_NORMAL(reward.Item_knd, reward.Num);
            else if (reward.Spell_knd != Spell_State::SPELL_KND::None)
                SAVE_DAT_scr::add_ITEM_SPELL_CHIP(reward.Spell_knd, reward.Slot_num, reward.Num);
        }
    }

    if (out.victory) {
        // Widened to 64 bits so that the sum itself cannot overflow before the setter receives it.
        SAVE_DAT_scr::BATTLE_MONEY(std::int64_t{SAVE_DAT_scr::BATTLE_MONEY()} + out.money);
        // The experience is not shared out: each friend gets the full amount, with no check for
        // survival.
        for (const Unit* f : battle.friends()) CHAR_DATA_battle::Get_EXP(f->char_base_knd(), out.exp);
        SAVE_DAT_scr::UNIT_EXP(std::int64_t{SAVE_DAT_scr::UNIT_EXP()} + out.exp);
        for (const auto& it : out.items) it.Get_Item();
        const auto* cost = at_diff(S.Stamina, d);
        SAVE_DAT_scr::NOW_STAMINA(std::int64_t{SAVE_DAT_scr::NOW_STAMINA()} - (cost ? *cost : 0));
        SAVE_DAT_scr::add_MISSION_STAGE_CLEAR(STORY_DAT::Now_Stage_knd(), d, 1);
        SAVE_DAT_scr::add_MISSION_ENEMY_KILL(out.kills);
    }
    auto& tries = SAVE_DAT_scr::Get_Stage_challenge();
    if (!S.limit_path.empty()) {
        // Runs after a defeat too. A count of 1 drops to 0 and seals the stage; a path without an
        // entry is sealed as well, while an empty limit_path skips the limit.
        const bool held = tries.contains(S.limit_path);
        if (held && tries.at(S.limit_path) > 0) --tries.at(S.limit_path);
        out.challenge_sealed = !held || tries.at(S.limit_path) == 0;
    }
    if (out.victory && R) {
        if (di < R->clear_flag.size()) R->clear_flag[di] = true;
        R->talk_skip_flag = true;
    }
    // Cleared before the save so that the written record carries the change.
    SAVE_DAT_scr::BATTLE_flag(false);
    try {
        out.saved = SAVE_DAT_scr::Save_SaveData();
    } catch (const std::exception& e) {
        // The window still fills; the record in memory holds the winnings for the next write.
        base::log::errorf("result: the save failed: {}", e.what());
    }
    return out;
}

}  // namespace battle_result
