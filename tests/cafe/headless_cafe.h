// A café without drawing and without a test framework (the tests and the benchmarks share it): a fresh record
// (the new game's first start), a server clock driven by the simulated time, a fixed random seed, and frames of
// 1/60 s that each run one fixed step and one frame step.
#pragma once
#include <filesystem>
#include <string>

#include "app/catalogue_fill.h"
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
#include "shell/scene_load.h"

namespace headless {

inline double run_seconds = 0.0;

// Drops every scene, and with them what the café's lists and grids pointed at: dropping the world runs no scene's end,
// so those lists are emptied here. A scene of an earlier test that checked its assets without a pack leaves the
// failed-load flag up, which would keep the next café from building its grids.
inline void empty_world() {
    engine::World::get().reset();
    SceneChanger::Load_failed_flag = false;
    OBJ_base::drop_grids();
    Worker_base::drop();
    Customer_base::drop();
    WORK_LIST::Remove_ALL_Work();
}

// A new game's record in `dir`, the clocks at a fixed date, the world empty with the café registered.
inline void start(const std::string& dir) {
    app::fill_catalogues();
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
    empty_world();
    GameManager_CAFE::SAVE_flag = false;
    GameManager_CAFE::Leaving_flag = false;
    GameManager_CAFE::CUSTOMER_LINE_NOW = 0;
    Customer_base::Customer_cnt = Customer_base::eat_se_time = Customer_base::Line_popular_cnt = 0.0f;
    engine::World::get().register_scene("cafe", [](engine::Scene& s) { cafe::build_cafe_scene(s); });
    engine::World::get().register_scene("title", [](engine::Scene&) {});
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) {
        run_seconds += 1.0 / 60.0;
        engine::World::get().frame(1.0 / 60.0);
    }
}

// Loads the café and runs its first frame (layout, staff and offline sales are in place afterwards).
inline void open_cafe() {
    engine::World::get().load_scene("cafe");
    frames(1);
}

// Leaves the café as the scene change does: the fade stops the café, the save, then the scene goes.
inline void leave_cafe() {
    GameManager_CAFE::Leaving_flag = true;
    GameManager_CAFE::Save_CAFE();
    engine::World::get().load_scene("title");
    frames(1);
}

// The largest café a player can reach: 12 × 10 × 8, ten staff, twelve seats, five kitchens, two catering tables
// and three sinks, a deep stock with plates to match, and the highest popularity its stock allows.
inline void make_full_cafe_record() {
    using I = ITEM_DATA::ITEM_KND;
    using F = ITEM_DATA::FURNITURE_KND;
    using D = CAFE_DATA::DIRECTION;
    for (int i = 0; i < 5; ++i) {
        SAVE_DAT_scr::Add_ITEM_NORMAL(static_cast<I>(static_cast<int>(I::CAFE_EXTEND_X_01) + i), 1);
        SAVE_DAT_scr::Add_ITEM_NORMAL(static_cast<I>(static_cast<int>(I::CAFE_EXTEND_Y_01) + i), 1);
        SAVE_DAT_scr::Add_ITEM_NORMAL(static_cast<I>(static_cast<int>(I::CAFE_EXTEND_Z_01) + i), 1);
    }
    SAVE_DAT_scr::CAFE_LV(60);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 14; ++y)
            SAVE_DAT_scr::set_Layout_Furniture(
                x, y, std::make_shared<SAVE_DAT_scr::FURNITURE_SAVE_T_0_2_30>(F::None, D::FRONT));
    auto place = [](int x, int y, F f, D d) {
        SAVE_DAT_scr::set_Layout_Furniture(x, y, std::make_shared<SAVE_DAT_scr::FURNITURE_SAVE_T_0_2_30>(f, d));
        SAVE_DAT_scr::Add_Furniture(f, 1);
    };
    // Tables in columns 2, 5, 8 on odd rows, each with its chair on the right facing it; walkways between.
    for (int x : {2, 5, 8})
        for (int y : {1, 3, 5, 7}) {
            place(x, y, F::WOOD_TABLE, D::RIGHT);
            place(x + 1, y, F::WOOD_CHAIR, D::BACK);
        }
    for (int y : {1, 3, 5, 7, 9}) place(11, y, F::NORMAL_KITCHEN, D::BACK);
    place(0, 1, F::NORMAL_CATERING, D::RIGHT);
    place(0, 5, F::NORMAL_CATERING, D::RIGHT);
    for (int y : {3, 7, 9}) place(0, y, F::NORMAL_SINK, D::RIGHT);
    using K = CHAR_DATA_cafe::WORKER_KND;
    const K team[10] = {K::RURIRUZA_ZE, K::TSUBAKURA_QZ, K::KUROHEBI_QZ,      K::AOJI_QZ,          K::HOOAKA_QZ,
                        K::KUROJI_QZ,   K::CLAUSE_QZ,    K::YABUSAME_COOKING, K::TSUBAKURA_WAITER, K::CLAUSE_XMAS};
    auto& list = SAVE_DAT_scr::WORKER_CHEAM_LIST();
    for (std::size_t i = 0; i < list.size() && i < 10; ++i) {
        list[i]->knd = team[i];
        list[i]->grid_XY = {static_cast<std::int32_t>(i % 2 == 0 ? 4 : 7), static_cast<std::int32_t>(i)};
    }
    // A deep stock of five dishes (each kind in stock raises the popularity cap), each serving on its own plate.
    auto& stock = SAVE_DAT_scr::CATERING_LIST();
    using DK = DISH_DATA::DISH_KND;
    for (DK d : {DK::ONIGIRI_00, DK::KAKIGOORI_00, DK::TAKOYAKI_00, DK::HAMBURG_00, DK::WOOD_RAMEN}) {
        SAVE_DAT_scr::set_DISH_HAVE_NUM(d, 1);
        stock.at(static_cast<std::size_t>(d))->num(900);
    }
    SAVE_DAT_scr::Sort_CATERING_LIST();
    SAVE_DAT_scr::PLATE_NOW(SAVE_DAT_scr::PLATE_MAX() - SAVE_DAT_scr::CATERING_NUM());
    SAVE_DAT_scr::POPULAR_TORTAL_VAL(99999999);
    SAVE_DAT_scr::calc_POPULAR_LV();
}

}  // namespace headless
