// The oldest releases kept each stage's progress in a file of its own; the save upgrade reads it into this holder
// and copies the flags into the player record.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "catalog/stages/stage_kinds.h"

namespace STAGE_DAT {

// The old progress record of one stage; flags per difficulty, num included (8), and per mission position.
class STAGE_SAVE_DAT_T {
public:
    explicit STAGE_SAVE_DAT_T(std::int32_t knd) : stage_knd(knd) {}

    std::int32_t stage_knd;
    std::vector<bool> clear_flag = std::vector<bool>(8, false);
    std::vector<std::array<bool, 3>> mission_clear_flag = std::vector<std::array<bool, 3>>(8, {false, false, false});
    bool talk_skip_flag = false;
};

// Indexed by stage key; an empty slot means no old progress. 99 empty slots until a file replaces the whole array,
// which may be shorter when it came from a release with fewer keys.
std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>>& stage_save_dat();

}  // namespace STAGE_DAT
