// A running café without drawing: a fresh record (the new game's first start), a server clock driven by the
// simulated time, a fixed random seed, and frames of 1/60 s that each run one fixed step and one frame step.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "cafe/customers/customer.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/manager.h"
#include "cafe/sim/rules.h"
#include "cafe/staff/work_list.h"
#include "cafe/staff/worker.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"

class CafeSim : public ::testing::Test {
protected:
    static inline double run_seconds = 0.0;
    std::string dir;

    void SetUp() override {
        static bool filled = false;
        if (!filled) {
            CHAR_DATA_battle::Set_Unit_base_dat();
            CHAR_DATA_cafe::Set_Worker_base_dat();
            ITEM_DATA::Ini_ITEM_DATA();
            DISH_DATA::Ini_Dish_knd_dat();
            filled = true;
        }
        dir = (std::filesystem::temp_directory_path() /
               ("virelle_cafe_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid())))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        record::set_data_dir(dir);
        GAME_define::SAVE_CRYPT_flag = true;
        GAME_define::SERVER_FLAG = true;
        const auto t0 = *base::DateTime::from_civil(2025, 6, 11, 10, 0, 0);
        run_seconds = 0.0;
        record::clock::set_local_now_source([t0] { return t0; });
        record::clock::set_run_seconds_source([] { return run_seconds; });
        GAME_DATA::server_base_time = t0;
        base::rng::seed(20250611);
        SAVE_DAT_scr::SAVE_DAT = nullptr;
        SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        SAVE_DAT_scr::INI_First_Start();
        SAVE_DAT_scr::CHANGE_DAY_FLAG(false);
        SAVE_DAT_scr::CHANGE_WEEK_FLAG(false);
        SAVE_DAT_scr::CHANGE_MONTH_FLAG(false);
        SAVE_DAT_scr::CAFE_LVUP_FLAG(false);
        engine::World::get().reset();
        OBJ_base::drop_grids();
        Worker_base::drop();
        Customer_base::drop();
        WORK_LIST::Remove_ALL_Work();
        GameManager_CAFE::SAVE_flag = false;
        GameManager_CAFE::CUSTOMER_LINE_NOW = 0;
        Customer_base::Customer_cnt = Customer_base::eat_se_time = Customer_base::Line_popular_cnt = 0.0f;
        engine::World::get().register_scene("cafe", [](engine::Scene& s) { cafe::build_cafe_scene(s); });
        engine::World::get().register_scene("title", [](engine::Scene&) {});
        engine::World::get().on_exception = [](const std::exception& e) { ADD_FAILURE() << e.what(); };
    }
    void TearDown() override {
        engine::World::get().on_exception = nullptr;
        std::filesystem::remove_all(dir);
    }

    // Loads the café and runs its first frame (layout, staff and offline sales are in place afterwards).
    void open_cafe() {
        engine::World::get().load_scene("cafe");
        frames(1);
    }
    // Leaves the café as the scene change does: the save, then the scene goes.
    void leave_cafe() {
        GameManager_CAFE::Leaving_flag = true;
        GameManager_CAFE::Save_CAFE();
        engine::World::get().load_scene("title");
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            run_seconds += 1.0 / 60.0;
            engine::World::get().frame(1.0 / 60.0);
        }
    }
    // Runs until the condition holds or the game time runs out; true when it held.
    template <class F>
    bool run_until(F&& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // Time passes with the game closed.
    void away(double seconds) { run_seconds += seconds; }

    static Furniture_scr& slot(int x, int y) { return *Furniture_base::at(x, y); }
    static std::int32_t stock(DISH_DATA::DISH_KND k) {
        return SAVE_DAT_scr::CATERING_LIST().at(static_cast<std::size_t>(k))->NUM;
    }
};
