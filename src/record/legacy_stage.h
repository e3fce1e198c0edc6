// The per-stage progress file of the oldest releases, read once by the save upgrade and then deleted.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace STAGE_DAT {

struct STAGE_SAVE_DAT_T {
    std::int32_t stage_knd = 0;
    std::vector<bool> clear_flag = std::vector<bool>(8, false);
    std::vector<std::vector<bool>> mission_clear_flag = std::vector<std::vector<bool>>(8, std::vector<bool>(3, false));
    bool talk_skip_flag = false;

    STAGE_SAVE_DAT_T() = default;
    explicit STAGE_SAVE_DAT_T(std::int32_t knd) : stage_knd(knd) {}
};

// 99 empty slots until a legacy file is read; replaced as a whole by the file's array.
inline std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>> stage_save_dat =
    std::vector<std::shared_ptr<STAGE_SAVE_DAT_T>>(99);

// Reads "SaveData/Virelle_stage_000002000.bin" when it exists and is not empty. A root of another type changes
// nothing; a damaged file throws record::SaveError (the upgrade then fails and falls back to the backups).
void LOAD_STAGE_DAT();

}  // namespace STAGE_DAT
