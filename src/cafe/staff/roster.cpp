// The staff roster: one staff object per filled team entry, placed on its saved cell, with saved cooks and washers
// put back to work.
#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/rules.h"
#include "cafe/staff/worker.h"
#include "catalog/units/worker_catalog.h"
#include "record/store.h"
#include "shell/liner.h"

namespace Worker_base {
namespace {

// Indexed by the state's number, so the order must follow WORKER_STATE.
const char* const LABELS[] = {"待機中",         "移動中", "台所へ移動中", "調理中",
                              "配膳台へ移動中", "配膳中", "お皿を回収中", "お皿を流し台へ運搬中",
                              "流し台へ移動中", "洗浄中", "null"};

}  // namespace

std::string state_label(WORKER_STATE s) {
    const auto i = static_cast<std::int32_t>(s);
    return i >= 0 && i <= 10 ? LABELS[i] : std::string{};
}

Worker_scr* Out_Sel_Worker() {
    return Sel_Worker_obj.get();
}

// Null clears the selection without calling the hook.
void Set_Sel_Worker_obj(Worker_scr* w) {
    Sel_Worker_obj = w;
    if (w && Open_Char_State_hook) Open_Char_State_hook(*w);
}

void Reset_ALL_Worker() {
    for (Worker_scr* w : Worker_dat) w->Reset_Worker();
}

// Builds an object for each team member first, then restores them one by one from their save
// entries, and last shares out the washing. Worker_dat keeps the order of the filtered team, which
// Save_CAFE relies on to match members with entries.
void build_and_restore(engine::Object& owner) {
    if (!GameManager_CAFE::cafe_built()) return;
    action_name.assign(std::begin(LABELS), std::end(LABELS));
    Worker_dat.clear();
    struct Entry {
        Worker_scr* w;
        std::shared_ptr<SAVE_DAT_scr::WORKER_SAVE_T> save;
    };
    std::vector<Entry> built;
    for (const auto& e : SAVE_DAT_scr::WORKER_CHEAM_LIST()) {
        if (!cafe::team_member(e)) continue;
        // rec is not null here: team_member lets through only kinds the catalogue knows.
        const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(e->knd);
        auto& o = owner.add_child("Worker_" + rec->file_name);
        o.add<Liner_01>();
        auto& w = o.add<Worker_scr>();
        Worker_dat.push_back(&w);
        built.push_back({&w, e});
    }
    using WS = WORKER_STATE;
    using G = ITEM_DATA::GIMMICK_KND;
    for (std::size_t n = 0; n < built.size(); ++n) {
        Worker_scr& w = *built[n].w;
        const auto& e = *built[n].save;
        const auto d = static_cast<std::int32_t>(e.direction);
        w.Worker_direction = d >= 0 && d < 4 ? e.direction : CAFE_DATA::DIRECTION::FRONT;
        cafe::Cell cell{e.grid_XY[0], e.grid_XY[1]};
        // A saved cell outside the grid is replaced by the entrance.
        if (!cafe::in_grid(cell)) cell = {GameManager_CAFE::Entrance_grid_XY[0], GameManager_CAFE::Entrance_grid_XY[1]};
        w.Set_Worker(static_cast<std::int32_t>(n), cell, e.knd);
        const cafe::Cell target{e.target_XY[0], e.target_XY[1]};
        Furniture_scr* at = Furniture_base::at(target);
        // The job resumes only if the saved cell still holds the right furniture; otherwise the
        // member starts idle. State, cell and Target_Searver are set before the furniture restarts
        // its work.
        if (e.state == WS::KITCHEN_COOKING && at && at->gimmick() == G::KITCHEN) {
            w.Set_Worker_State(WS::KITCHEN_COOKING);
            w.Cooking_xy = target;
            at->Target_Searver = &w;
            at->Restart_cooking();
        } else if (e.state == WS::SINK_WASHING && at && at->gimmick() == G::SINK) {
            w.Set_Worker_State(WS::SINK_WASHING);
            w.Sink_xy = target;
            at->Target_Searver = &w;
            at->Restart_Washing();
        } else {
            w.Set_Worker_State(WS::None);
        }
    }
    // Dirty plates are split by washing speed: speeds 1.0 and 1.5 with 50 plates give 20 and 30.
    // This waits until all members are restored, because the sum needs every washer.
    float sum = 0.0f;
    for (Worker_scr* w : Worker_dat)
        if (w->Worker_state == WS::SINK_WASHING) sum += w->Out_Worker_WASH_SPD();
    const float dirty = static_cast<float>(GameManager_CAFE::Now_wash_num());
    for (Worker_scr* w : Worker_dat)
        if (w->Worker_state == WS::SINK_WASHING && sum > 0.0f) w->Wash_Max_val = w->Out_Worker_WASH_SPD() / sum * dirty;
}

// Only forgets the pointers; the objects themselves belong to the scene.
void drop() {
    Worker_dat.clear();
    Sel_Worker_obj.reset();
}

}  // namespace Worker_base
