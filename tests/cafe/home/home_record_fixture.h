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
        SAVE_DAT_scr::Create_Records();
        GAME_DATA::SERVER_TIME(NOW);
        cafe::home::save_record = [this] {
            ++saves;
            return true;
        };
    }
};
