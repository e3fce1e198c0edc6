/*
 * Creates, on first use, a shared array with one empty slot per stage key.
 */
#include "catalog/stages/stage_legacy_save.h"

namespace STAGE_DAT {

std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>>& stage_save_dat() {
    static std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>> slots(static_cast<std::size_t>(STAGE_KND_NUM));
    return slots;
}

}  // namespace STAGE_DAT
