#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"

// The start-up fill runs every catalogue in an order that works, once.
TEST(CatalogueFill, FillsEverythingOnceInAWorkingOrder) {
    app::fill_catalogues();
    EXPECT_EQ(STAGE_DAT::get_STAGE_DAT().size(), 96u);
    app::fill_catalogues();  // a second call does nothing
    EXPECT_EQ(STAGE_DAT::get_STAGE_DAT().size(), 96u);
}
