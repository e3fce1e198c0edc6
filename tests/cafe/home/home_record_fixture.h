// The head the home menus' rule tests share: the catalogues, a new record on a fixed server day, and the record's
// saves counted instead of written.
#pragma once
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "cafe/home/home_save.h"
#include "record/game_clock.h"
#include "record/store.h"

struct HomeRecordTest : ::testing::Test {
    static inline const base::DateTime NOW = *base::DateTime::from_civil(2026, 12, 29, 10, 0, 0);
    int saves = 0;
    void SetUp() override {
        app::fill_catalogues();
        // The server clock reads NOW: its base, and no run time since (a café test before may have run the clock on).
        record::clock::set_run_seconds_source([] { return 0.0; });
        GAME_DATA::SERVER_TIME(NOW);
        SAVE_DAT_scr::Create_Records();
        cafe::home::save_record = [this] {
            ++saves;
            return true;
        };
    }
};
