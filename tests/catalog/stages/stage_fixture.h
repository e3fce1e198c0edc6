// Fills what the stage catalogue reads before it fills itself.
#pragma once
#include <string>

#include "base/enum.h"
#include "catalog/catalogue_state.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/stages/stage_catalog_store.h"
#include "catalog/units/unit_catalog.h"

namespace stage_test {

// The real unit catalogue: every enemy reads its master record when it is built.
inline void fill_unit_masters() {
    catalog_test::fill_units();
}

// The stage and mission catalogues emptied whole, as before the start-up fill, for a test that fills or builds them.
inline void empty_all() {
    STAGE_DAT::detail::Stage_dat().clear();
    STAGE_DAT::detail::Mission_list().clear();
}

// A fresh catalogue for every test, as the start-up fill leaves it: an earlier test may have added to it or raised a
// drop factor, and the fill refuses to run twice.
inline void fill_all() {
    fill_unit_masters();
    empty_all();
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
