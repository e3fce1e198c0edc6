// A fresh data folder, the catalogues the record reads, and a fixed clock, for every record test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"

// A new process: the store's statics as at start, then its wake-up and start-up, reading back what the files hold.
inline void restart() {
    SAVE_DAT_scr::SAVE_DAT = nullptr;
    SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
    SAVE_DAT_scr::LAYOUT_DAT = nullptr;
    SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::INI_Calc();
}

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Another fixture of the same process may have filled the catalogues already (the unit catalogue refuses a
        // second fill), so each is asked for its own state rather than trusting a flag of this fixture's.
        static bool filled = false;
        if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
        if (!filled) {
            CHAR_DATA_cafe::Set_Worker_base_dat();
            ITEM_DATA::Ini_ITEM_DATA();
            DISH_DATA::Ini_Dish_knd_dat();
            filled = true;
        }
        // A parameterised test's name holds a '/', which would nest the folder and leave its parent behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '_');
        dir = (std::filesystem::temp_directory_path() / ("virelle_rec_" + name + "_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        record::set_data_dir(dir);
        GAME_define::SAVE_CRYPT_flag = true;
        GAME_define::SERVER_FLAG = true;
        set_now(*base::DateTime::from_civil(2025, 6, 11, 10, 0, 0));
        base::files::set_fault_hook(nullptr);
        base::files::set_read_fault_hook(nullptr);
        SAVE_DAT_scr::SAVE_DAT = nullptr;
        SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
    }
    void TearDown() override {
        base::files::set_fault_hook(nullptr);
        base::files::set_read_fault_hook(nullptr);
        base::log::set_sink(nullptr);
        std::filesystem::remove_all(dir);
    }

public:
    // Both the device clock and the server clock read `t` (the run time stays 0).
    static void set_now(base::DateTime t) {
        record::clock::set_local_now_source([t] { return t; });
        record::clock::set_run_seconds_source([] { return 0.0; });
        GAME_DATA::server_base_time = t;
    }
    static base::DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return *base::DateTime::from_civil(y, mo, d, h, mi, s);
    }

protected:
    // A first start that saves `first` gems, then a save of `second` gems on the next day (2025-06-12), whose
    // backup of that day holds the file with `first`.
    static void saved_over_two_days(int first, int second) {
        SAVE_DAT_scr::INI_Calc();
        SAVE_DAT_scr::GEM(first);
        SAVE_DAT_scr::Save_SaveData();
        set_now(at(2025, 6, 12, 9));
        SAVE_DAT_scr::GEM(second);
        SAVE_DAT_scr::Save_SaveData();
    }
    std::string save_path(const std::string& name) const { return record::save_path(name); }
    std::vector<std::string> files() const { return base::files::list(record::save_dir(), "*"); }

    std::string dir;
};
