// The battle benchmarks' common ground: the largest stage with its longest enemy list, and nine level-90 friends.
#pragma once
#include <memory>

#include "battle/core/battle.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "record/store.h"

namespace bench {

struct LargestStage {
    std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> stage;
    GAME_DATA::DIFF_KND diff = GAME_DATA::DIFF_KND::EASY;
};

inline LargestStage largest_stage() {
    LargestStage out;
    std::size_t cells = 0, foes = 0;
    for (const auto& [key, s] : STAGE_DAT::get_STAGE_DAT())
        for (auto d : STAGE_DAT::PLAY_DIFFS) {
            auto it = s->e_dat.find(d);
            if (it == s->e_dat.end() || it->second.empty()) continue;
            const std::size_t c = std::size_t{s->stage_size_X} * s->stage_size_Y;
            if (c > cells || (c == cells && it->second.size() > foes)) {
                cells = c, foes = it->second.size();
                out.stage = s, out.diff = d;
            }
        }
    return out;
}

// Sets the stage up and fields nine friends at level 90 (and tier 4 when asked).
inline void set_up_nine_friends(const LargestStage& l, bool top_tier) {
    BATTLE_DATA::Set_up({.stage = l.stage, .diff = l.diff});
    BATTLE_DATA::F_unit_state.clear();
    std::int32_t slot = 0;
    for (auto k : CHAR_DATA_battle::UNIT_KND_ALL()) {
        if (k == CHAR_DATA_battle::UNIT_KND::None || k == CHAR_DATA_battle::UNIT_KND::Test) continue;
        auto u = SAVE_DAT_scr::UNIT_DAT(k);
        u->LV_cap = 90;
        u->LV(90);
        if (top_tier) u->TIER(4);
        BATTLE_DATA::F_unit_state.push_back(
            BATTLE_DATA::Set_Unit_state(k, slot++, GAME_DATA::BATTLE_MAMBER::MAMBER_09));
        if (slot == 9) break;
    }
    BATTLE_DATA::F_Unit_num = 9;
}

}  // namespace bench
