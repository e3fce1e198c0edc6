/*
 * Builds four upgrade screens hidden under one root and gives the hub an entry for each, made of
 * its step, its object and its setup call. The screen pointers start null and are used only after
 * mount().
 */
#include "units/upgrade/tier_fusion_staff_screens.h"

#include "units/upgrade/fusion_screen.h"
#include "units/upgrade/tier_up.h"
#include "units/upgrade/worker_list.h"
#include "units/upgrade/worker_lvup.h"

namespace upgrade {

using Assembly_main_steps::ASSEMBLY_STEP;

namespace {
template <class S>
void enlist(Assembly_main& hub, ASSEMBLY_STEP step, S* screen, std::function<void()> setup) {
    // Taken from the hub at this moment, so the hub's menu must be set before the screens are
    // added.
    screen->Right_Menu_obj = hub.Right_Menu_obj;
    hub.Step_Screens.push_back({step, engine::Ref<engine::Object>(&screen->object()), std::move(setup)});
}
}  // namespace

void add_tier_fusion_staff_screens(Assembly_main& hub, engine::Object& root) {
    Unit_Tier_UP* tier = nullptr;
    tier_up_screen(tier).hidden().mount(root);
    // The pointer is captured by value, because the local variable ends with this function while
    // the hub keeps the setup.
    enlist(hub, ASSEMBLY_STEP::UNIT_TIER_UP, tier, [tier] { tier->Ini_Tier(); });

    Assem_Unit_Ability* fusion = nullptr;
    fusion_screen(fusion).hidden().mount(root);
    enlist(hub, ASSEMBLY_STEP::UNIT_ABILITY, fusion, [fusion] { fusion->Setup(); });

    Worker_Lvup* lvup = nullptr;
    worker_lvup_screen(lvup).hidden().mount(root);
    enlist(hub, ASSEMBLY_STEP::WORKER_LVUP, lvup, [lvup] { lvup->Ini(); });

    Worker_LvMAXup* cap = nullptr;
    worker_lvmax_screen(cap).hidden().mount(root);
    enlist(hub, ASSEMBLY_STEP::WORKER_LVMAX_UP, cap, [cap] { cap->Ini(); });
}

}  // namespace upgrade
