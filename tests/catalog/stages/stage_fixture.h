// Fills what the stage catalogue reads before it fills itself.
#pragma once
#include <string>

#include "base/enum.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"

namespace stage_test {

// The real unit catalogue: every enemy reads its master record when it is built.
inline void fill_unit_masters() {
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
}

inline void fill_all() {
    fill_unit_masters();
    STAGE_DAT::Fill_Stage_Catalogue();
}

inline const STAGE_DAT::STAGE_DAT_T& stage(STAGE_DAT::STAGE_KND key) {
    auto record = STAGE_DAT::Out_Stage_dat(key);
    if (!record) throw std::out_of_range("no stage " + base::enum_name(key));
    return *record;
}

inline const std::vector<STAGE_DAT::Enemy_dat_T>& enemies(STAGE_DAT::STAGE_KND key, GAME_DATA::DIFF_KND d) {
    return stage(key).e_dat.at(d);
}

}  // namespace stage_test
