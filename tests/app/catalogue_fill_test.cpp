#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/catalogue_fill.h"
#include "base/enum.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/stages/stage_missions.h"
#include "catalog/units/unit_catalog.h"

namespace {

// The fill counts itself done once per process, so each case runs in a process of its own, started afresh (not
// forked from this one, which an earlier test may have filled already). The body's result is the exit status.
void in_fresh_process(const std::function<bool()>& body) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(body() ? 0 : 1), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

const CHAR_DATA_battle::Unit_base_dat_T* first_unit() {
    return &CHAR_DATA_battle::Out_Unit_base_dat(base::enum_values<CHAR_DATA_battle::UNIT_KND>().front());
}

}  // namespace

// The start-up fill runs every catalogue in an order that works, once.
TEST(CatalogueFill, FillsEverythingOnceInAWorkingOrder) {
    app::fill_catalogues();
    EXPECT_EQ(STAGE_DAT::get_STAGE_DAT().size(), 96u);
    app::fill_catalogues();  // a second call does nothing
    EXPECT_EQ(STAGE_DAT::get_STAGE_DAT().size(), 96u);
}

// A test may fill the units, or the units and the stages, before anything fills the rest; both refuse a second fill,
// so the whole fill keeps them as they are and fills everything else.
TEST(CatalogueFill, KeepsTheUnitsAndTheStagesFilledOnTheirOwnBefore) {
    for (const bool stages_too : {false, true}) {
        SCOPED_TRACE(stages_too ? "units and stages" : "units");
        in_fresh_process([stages_too] {
            CHAR_DATA_battle::Set_Unit_base_dat();
            if (stages_too) STAGE_DAT::Fill_Stage_Catalogue();
            const auto* unit = first_unit();
            const auto stage = STAGE_DAT::Out_Stage_dat(STAGE_DAT::STAGE_KND::TEST_00);
            try {
                app::fill_catalogues();
            } catch (...) {
                return false;
            }
            return first_unit() == unit && STAGE_DAT::get_STAGE_DAT().size() == 96u &&
                   (!stages_too || STAGE_DAT::Out_Stage_dat(STAGE_DAT::STAGE_KND::TEST_00) == stage);
        });
    }
}

// A fill that threw half-way is not counted done: the next call runs the fills again and fails again, rather than
// reporting a half-filled set as filled.
TEST(CatalogueFill, AFillThatThrewIsNotCountedDone) {
    in_fresh_process([] {
        STAGE_DAT::SetUp_Mission_dat();  // the stage fill then fails on its missions
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                app::fill_catalogues();
                return false;
            } catch (const std::logic_error&) {
            }
        }
        return true;
    });
}
