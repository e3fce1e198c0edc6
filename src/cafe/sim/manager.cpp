/*
 * Runs the café as a whole: it builds the scene, restores the saved state, books the time away,
 * keeps the café saved and clears it up at the end. Requests travel as flags: buttons, staff and
 * the day change raise SAVE_flag or Reset_SelectMode_flag, and Manager::update acts on them once
 * per frame and lowers them. Offline sales read the loaded furniture, so the layout must be in
 * place first. Time scale 0 holds the café in the layout editor and under the sales window;
 * leave_layout and Click_Auto_Sales_Button set it back to 1.
 */
#include "cafe/sim/manager.h"

#include "base/numbers.h"
#include "base/text_format.h"
#include "cafe/customers/customer.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/rules.h"
#include "cafe/staff/work_list.h"
#include "cafe/staff/worker.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"

namespace GameManager_CAFE {
namespace {

using WS = Worker_base::WORKER_STATE;

void reset_limit_items(ITEM_DATA::LIMIT_TIME_KND period) {
    for (const auto& row : ITEM_DATA::Limit_Item_dat())
        if (row.time_knd == period) SAVE_DAT_scr::set_Limit_Item(row.item_knd, 0);
}

// Runs once per day change, because it lowers CHANGE_DAY_FLAG itself. The week and month flags are
// tested inside it, so a new week or month takes effect together with a new day. It ends by asking
// for a save, which Manager::update carries out.
void day_change() {
    if (Set_Login_window_hook) Set_Login_window_hook();
    SAVE_DAT_scr::Reset_Daily_MISSION();
    SAVE_DAT_scr::CHANGE_DAY_FLAG(false);
    reset_limit_items(ITEM_DATA::LIMIT_TIME_KND::DAYLY);
    GAME_DATA::Reset_Stage_Challenge_num();
    SAVE_DAT_scr::AD_CNT(0);
    for (auto k : base::enum_values<Ad_main::AD_USE_KND>()) SAVE_DAT_scr::set_AD_USE_CNT(k, 0);
    if (SAVE_DAT_scr::CHANGE_WEEK_FLAG()) {
        SAVE_DAT_scr::Reset_Weekly_MISSION();
        SAVE_DAT_scr::CHANGE_WEEK_FLAG(false);
        reset_limit_items(ITEM_DATA::LIMIT_TIME_KND::WEEKLY);
    }
    if (SAVE_DAT_scr::CHANGE_MONTH_FLAG()) {
        SAVE_DAT_scr::CHANGE_MONTH_FLAG(false);
        reset_limit_items(ITEM_DATA::LIMIT_TIME_KND::MONTHLY);
    }
    SAVE_DAT_scr::calc_EVENT_LOGIN();
    SAVE_flag = true;
}

}  // namespace

// Pairs the stored team with the live staff by position: build_and_restore filled Worker_dat
// through the same team_member filter in the same order. If filter or order differed, members
// would swap cells and jobs in the save.
void Save_CAFE() {
    // Without a built café (a failed load) the stored team and layout stay as they are.
    if (cafe_built()) {
        std::size_t i = 0;
        for (const auto& e : SAVE_DAT_scr::WORKER_CHEAM_LIST()) {
            if (!cafe::team_member(e)) continue;
            if (i >= Worker_base::Worker_dat.size()) break;
            const Worker_scr& w = *Worker_base::Worker_dat.at(i++);
            e->grid_XY = {w.Grid_XY.x, w.Grid_XY.y};
            e->direction = w.Worker_direction;
            // Only cooking and washing are stored as jobs, with the cell of their furniture, since
            // these are the two that build_and_restore can resume. Any other state is stored as
            // idle with target 0,0.
            if (w.Worker_state == WS::KITCHEN_COOKING) {
                e->state = WS::KITCHEN_COOKING;
                e->target_XY = {w.Cooking_xy.x, w.Cooking_xy.y};
            } else if (w.Worker_state == WS::SINK_WASHING) {
                e->state = WS::SINK_WASHING;
                e->target_XY = {w.Sink_xy.x, w.Sink_xy.y};
            } else {
                e->state = WS::None;
                e->target_XY = {0, 0};
            }
        }
        OBJ_base::Save_Layout_SaveData();
    }
    SAVE_DAT_scr::Save_SaveData();
}

// Works out how many customers came during the absence and serves them from the catering stock.
// Example: 60 minutes at an interval of 10 s make 360 arrivals, a fifth of them is 72; 10 chairs
// (0.5) and 2 free staff (0.5) leave g = 18 servings.
void Set_Auto_Sales() {
    std::int32_t d = 0;
    // The EXP loop further down uses the same test, so d is also the number of members who are
    // paid.
    for (const auto& e : SAVE_DAT_scr::WORKER_CHEAM_LIST())
        if (cafe::team_member(e) && e->state != WS::KITCHEN_COOKING && e->state != WS::SINK_WASHING) ++d;
    const double m = (GAME_DATA::SERVER_TIME() - SAVE_DAT_scr::LAST_CAFE_DATE()).total_minutes();
    const double per = m * 60.0 / static_cast<double>(Customer_base::Calc_Customer_Interval());
    const std::int32_t n = base::f2i(static_cast<float>(base::f2i(per)) * 0.2f);
    std::int32_t a = 0, c = 0;
    const auto& s = cafe::grid_size();
    for (int x = 0; x < s.x; ++x)
        for (int y = 0; y < s.y; ++y) {
            const Furniture_scr* f = Furniture_base::at(x, y);
            if (!f->access_flag) continue;
            if (f->gimmick() == ITEM_DATA::GIMMICK_KND::CATERING) ++a;
            if (f->gimmick() == ITEM_DATA::GIMMICK_KND::CHAIR && f->Target_Table) ++c;
        }
    // Both factors rise quickly to 1.0 (20 chairs, 4 staff), then slowly, and stop at 1.2: 25
    // chairs give 1.1, and so do 6 staff. Without chairs or without staff the factor is 0 and so
    // is g.
    const float chair = c <= 19   ? 0.05f * static_cast<float>(c)
                        : c <= 29 ? 1.0f + 0.02f * static_cast<float>(c - 20)
                                  : 1.2f;
    const float staff = d <= 3   ? 0.25f * static_cast<float>(d)
                        : d <= 7 ? 1.0f + 0.05f * static_cast<float>(d - 4)
                                 : 1.2f;
    std::int32_t g = base::f2i(chair * staff * static_cast<float>(n));
    // Past this return d is at least 1, which the division for the average EXP relies on.
    if (g < 1) {
        Top_state_menu_scr::Set_Popular_eff(true, 0);
        return;
    }
    std::int32_t k = 0, h = 0, v = 0;
    std::int64_t t = 0, xp = 0;
    const float up = Popular_UP_rate();
    while (true) {
        // Walks the serving order from its head. With g = 18 and stocks of 10 and 20, the first
        // dish gives 10 and the second 8, so 12 of it stay. Sorting waits until after the loop,
        // because k counts positions in this order.
        auto e = SAVE_DAT_scr::out_CATERING_ORDER(k);
        if (c < 1 || a < 1 || !e) {
            // The stock ran out or no counter can be reached. Customers left unserved cost
            // popularity: 5 of them at a rate of 1.0 give v = -5.
            v = base::f2i(up * -10.0f * static_cast<float>(g) / 10.0f);
            break;
        }
        const std::int32_t q = std::min(e->NUM, g);
        e->num(std::int64_t{e->NUM} - q);
        g -= q;
        if (const auto dish = DISH_DATA::Out_Dish_knd_dat(e->knd)) {
            t += std::int64_t{q} * dish->get_PRICE(-1);
            xp += std::int64_t{q} * dish->get_CAFE_EXP(-1);
        }
        h += q;
        ++k;
        if (g < 1) {
            v = 0;
            break;
        }
    }
    // Nothing was served, so only the popularity loss is booked: no money, no window, and time is
    // not stopped.
    if (h == 0) {
        Top_state_menu_scr::Set_Popular_eff(true, v);
        return;
    }
    SAVE_DAT_scr::CAFE_MONEY(std::int64_t{SAVE_DAT_scr::CAFE_MONEY()} + t);
    SAVE_DAT_scr::add_CAFE_EXP(xp);
    Top_state_menu_scr::Set_Popular_eff(true, v + base::f2i(up * 10.0f * static_cast<float>(h) / 10.0f));
    SAVE_DAT_scr::add_MISSION_EAT_NUM(h);
    SAVE_DAT_scr::add_MISSION_PROFIT_NUM(static_cast<std::int32_t>(std::min<std::int64_t>(t, 2147483647)));
    const std::int32_t each = base::f2i(
        static_cast<float>(h * (CAFE_DATA::EXP_VAL_DISH_SET + CAFE_DATA::EXP_VAL_PLATE_GET)) / static_cast<float>(d));
    for (const auto& e : SAVE_DAT_scr::WORKER_CHEAM_LIST())
        if (cafe::team_member(e) && e->state != WS::KITCHEN_COOKING && e->state != WS::SINK_WASHING)
            if (auto dat = SAVE_DAT_scr::WORKER_DAT(e->knd)) CHAR_DATA_cafe::Get_EXP(*dat, each);
    SAVE_DAT_scr::Sort_CATERING_LIST();
    Auto_Sales_window_shown = true;
    // Holds the café until Click_Auto_Sales_Button. The stamp below marks this absence as paid, so
    // it is not counted a second time.
    engine::time::scale(0.0f);
    SAVE_DAT_scr::LAST_CAFE_DATE(GAME_DATA::SERVER_TIME());
    Auto_Sales_text =
        base::cformat("料理 → -{0}\nお金 → +{1}\nカフェEXP → +{2}\n店員EXP → 平均+{3}({4}人)", h, t, xp, each, d);
    if (Auto_Sales_window_hook) Auto_Sales_window_hook(Auto_Sales_text);
    cafe::se(SE_control::SE_KND::LAYOUT_DRAG_01);
}

void Click_Auto_Sales_Button() {
    engine::time::scale(1.0f);
    Auto_Sales_window_shown = false;
    cafe::se(SE_control::SE_KND::LAYOUT_END_01);
}

void Reset_SelectMode() {
    if (Reset_SelectMode_hook) Reset_SelectMode_hook();
    for (Furniture_scr* f : Furniture_base::Furniture_dat) f->Change_SelectMode_flag = true;
}

// A second press goes back to ALL, while a press on the other button switches straight over, so
// the two filters are never on together.
void Click_Furniture_Sel_Button() {
    Select_Mode = Select_Mode == SELECT_MODE::FURNITURE ? SELECT_MODE::ALL : SELECT_MODE::FURNITURE;
    Reset_SelectMode_flag = true;
}

void Click_Worker_Sel_Button() {
    Select_Mode = Select_Mode == SELECT_MODE::WORKER ? SELECT_MODE::ALL : SELECT_MODE::WORKER;
    Reset_SelectMode_flag = true;
}

void Click_Tutoria_CAFE() {
    SAVE_DAT_scr::TUTORIAL_CAFE_MAIN_flag(false);
    cafe::se(SE_control::SE_KND::COOKING_MENU_02);
}
void Click_Tutoria_LAYOUT() {
    SAVE_DAT_scr::TUTORIAL_CAFE_LAYOUT_flag(false);
    cafe::se(SE_control::SE_KND::COOKING_MENU_02);
}

void Manager::awake() {
    Cafe_state(CAFE_STATE::MAIN);
    Leaving_flag = false;
    SAVE_DAT_scr::Sort_CATERING_LIST();
    SAVE_DAT_scr::calc_POPULAR_LV();
    SAVE_DAT_scr::Cheack_MISSION();
}

// The order matters: the layout comes first because the staff look up their saved kitchen or sink
// in it, and the sales count its chairs and counters. An absence under 10 minutes, say 9.5, brings
// no sales.
void Manager::start() {
    if (!cafe_built()) return;
    OBJ_base::Load_Layout_SaveData();
    if (engine::Object* roster = object().parent() ? object().parent()->find("Worker_base") : nullptr)
        Worker_base::build_and_restore(*roster);
    Destination_AI::Reset_Desitination_AI();
    if ((GAME_DATA::SERVER_TIME() - SAVE_DAT_scr::LAST_CAFE_DATE()).total_minutes() >= 10.0) Set_Auto_Sales();
    SAVE_DAT_scr::calc_EVENT_PRESENT();
}

void Manager::update() {
    if (!cafe_built()) return;
    if (Start_Catering_window_flag) {
        if (Start_Catering_hook) Start_Catering_hook();
        Start_Catering_window_flag = false;
        Cafe_state(CAFE_STATE::CATERING);
    }
    // The marker shows the cell that takes no furniture while furniture or decorations are being placed.
    const auto tab = Layout_menu_scr::TAB_knd;
    entrance_marker_shown = Cafe_state() == CAFE_STATE::LAYOUT &&
                            (tab == OBJ_base::OBJECT_KND::FURNITURE || tab == OBJ_base::OBJECT_KND::DECORATION);
    door_alpha = Cafe_state() == CAFE_STATE::LAYOUT ? 0.3f : 1.0f;
    if (Cafe_state() == CAFE_STATE::LAYOUT) layout_tutorial_shown = SAVE_DAT_scr::TUTORIAL_CAFE_LAYOUT_flag();
    if (Cafe_state() == CAFE_STATE::MAIN) main_tutorial_shown = SAVE_DAT_scr::TUTORIAL_CAFE_MAIN_flag();
    if (Reset_SelectMode_flag) {
        Reset_SelectMode();
        Reset_SelectMode_flag = false;
    }
    if (SAVE_flag) {
        Save_CAFE();
        SAVE_flag = false;
    }
    // The requests above are served under a stopped time scale too; only the autosave timer stands
    // still. When it reaches 60 it raises a flag that was already tested in this frame, so the
    // save comes one frame later.
    if (engine::time::scale() < 1e-6f) return;
    Save_cnt += engine::time::delta();
    if (Save_cnt >= 60.0f) {
        Save_cnt = 0.0f;
        SAVE_flag = true;
    }
}

// The level-up flag is not lowered here, so the hook is called again at each running step until
// something else lowers the flag or stops the run.
void Manager::fixed_update() {
    if (!sim_running()) return;
    if (!any_fade_running() && SAVE_DAT_scr::CHANGE_DAY_FLAG()) day_change();
    // No modal window opens under a fade: the flag stays and the window opens at the next visit.
    if (SAVE_DAT_scr::CAFE_LVUP_FLAG() && !any_fade_running() && Open_LVup_window_hook) Open_LVup_window_hook();
    // Stamped at each running step, so the record holds the last moment the café was live; the
    // next start measures the absence from it.
    SAVE_DAT_scr::LAST_CAFE_DATE(GAME_DATA::SERVER_TIME());
}

void Manager::on_destroy() {
    // Nothing of this scene outlives it: the next visit builds everything anew. A café scene built before this one
    // ends (a background load) has already put up its own grids: those stay, and so does everything it set up.
    const engine::Object* grids = object().parent() ? object().parent()->find("OBJ_base") : nullptr;
    if (GameManager_CAFE::cafe_built() && !OBJ_base::owns_grids(grids)) return;
    Worker_base::drop();
    Customer_base::drop();
    WORK_LIST::Remove_ALL_Work();
    OBJ_base::drop_grids(grids);
    Leaving_flag = false;
}

}  // namespace GameManager_CAFE

namespace cafe {

// The staff go back to the entrance and return carried dishes to the stock before the work list is
// emptied, so the editor starts without open jobs.
void enter_layout() {
    Worker_base::Set_Sel_Worker_obj(nullptr);
    Worker_base::Reset_ALL_Worker();
    GameManager_CAFE::Select_Mode = GameManager_CAFE::SELECT_MODE::ALL;
    GameManager_CAFE::Reset_SelectMode_flag = true;
    Furniture_base::Reflesh_furniture();
    WORK_LIST::Remove_ALL_Work();
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::LAYOUT);
    engine::time::scale(0.0f);
}

// Furniture is refreshed before the access flags are reset, and staff and customers start anew
// after both, as the player may have moved what they were using.
void leave_layout() {
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
    engine::time::scale(1.0f);
    Furniture_base::Reflesh_furniture();
    Furniture_base::Reset_ALL_Access_flag();
    Worker_base::Reset_ALL_Worker();
    Customer_base::Reset_All_Customer();
    Wall_base::Switch_View_ALL_Wall_Furniture(true);
    Wall_base::Reset_ALL_WallFurniture_CanSet_Flag();
    GameManager_CAFE::SAVE_flag = true;
}

// The manager finds its siblings OBJ_base and Worker_base by name through their common parent, so
// these names and the shared parent must stay in step with start and on_destroy.
void build_cafe_scene(engine::Scene& scene) {
    auto& game = scene.add("Game_Screen");
    auto& grids = game.add_child("OBJ_base");
    // A failed load builds no café: its steps then do nothing and its save keeps the stored team and layout.
    // The scene changer's flag may still speak of the scene before (the loading scene builds this one ahead of
    // its activation): a raised flag counts only while the café's own assets are missing.
    const bool flagged =
        SceneChanger::Load_failed_flag || (GameManager_CAFE::Load_failed_flag && GameManager_CAFE::Load_failed_flag());
    const bool failed = flagged && !Load_Asset::Check_Load_Finish_ADDRESS(
                                       Scene_Load::Get_Scean_Asset_Path(Scene_Load::SCENE_KND::ZURU, true));
    if (!failed) OBJ_base::build_grids(grids);
    // The scene change saves the café through these while one stands.
    Scene_Load::Save_CAFE = GameManager_CAFE::Save_CAFE;
    Scene_Load::Cafe_ready = [] { return GameManager_CAFE::cafe_built(); };
    game.add_child("WORK_LIST").add<WORK_LIST::Owner>();
    game.add_child("Customer_base").add<Customer_base::Spawner>();
    game.add_child("Worker_base");
    game.add_child("GameManager_CAFE").add<GameManager_CAFE::Manager>();
}

}  // namespace cafe
