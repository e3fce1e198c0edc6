// The oldest releases kept each stage's progress in a file of its own; the save upgrade reads it into this holder
// and copies the flags into the player record.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "catalog/stages/stage_kinds.h"

namespace STAGE_DAT {

// The old progress record of one stage; flags per difficulty, num included (8), and per mission position. A file
// from an old release may hold other sizes, so the flags are kept as read.
struct STAGE_SAVE_DAT_T {
    std::int32_t stage_knd = 0;
    std::vector<bool> clear_flag = std::vector<bool>(8, false);
    std::vector<std::vector<bool>> mission_clear_flag = std::vector<std::vector<bool>>(8, std::vector<bool>(3, false));
    bool talk_skip_flag = false;

    STAGE_SAVE_DAT_T() = default;
    explicit STAGE_SAVE_DAT_T(std::int32_t knd) : stage_knd(knd) {}
};

// Indexed by stage key; an empty slot means no old progress. One empty slot per key until a file replaces the whole
// array, which may be shorter when it came from a release with fewer keys.
inline std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>> stage_save_dat =
    std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>>(static_cast<std::size_t>(STAGE_KND_NUM));

}  // namespace STAGE_DAT
