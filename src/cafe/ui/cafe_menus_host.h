// How the café's menus hang off the café scene (catering list, cooking menu, kitchen view, layout editor).
//
// Building: the scene calls build_menus() (menus_list.cpp) once while it is built, after the world, the top bar and
// the bottom panel exist. Mount windows into `windows` (a full-canvas layer above everything of the café, the side
// menu included, below the fade); fill the bottom panel's `kitchen_panel` and `layout_panel` holders (each
// 1600 x 350, hidden until the panel shows them).
//
// Opening over the café: a menu raises GameManager_CAFE::Cafe_state from MAIN to its own state and back to MAIN when
// it closes (never from another state: the café is in one screen at a time). A modal window sets the time scale to
// 0 when it opens and back to 1 when it closes; it opens nothing while a scene fade runs
// (GameManager_CAFE::any_fade_running()), and it dims and blocks every tap behind it (ui::modal does both; in
// `windows` that covers the side menu too, which matters: a scene change at time scale 0 never ends). Panel slides and
// placement flashes run on unscaled time, so they go on under a paused café.
//
// Selection: Worker_base::Sel_Worker_obj is the selected staff member (a Ref: empty when none or destroyed); test it
// before use. A kitchen tapped with a member selected opens the cooking menu through
// Furniture_base::Open_Cooking_Menu_hook; a kitchen that cooks opens the bottom panel's kitchen view through
// Under_state_menu_scr::Set_State_Menu(KITCHIN_STATE, kitchen), which calls Kitchin_SetUp_hook.
//
// The layout editor: entering calls cafe::enter_layout() (time scale 0, state LAYOUT) and then
// Under_state_menu_scr::Set_State_Menu(LAYOUT_STATE), which shows `layout_panel` and calls Reset_Layout_hook;
// closing the panel calls End_Layout_hook, whose end is cafe::leave_layout(). Taps on floor and wall cells in
// LAYOUT reach the editor through Layout_menu_scr::floor_tap_hook and wall_tap_hook; a drag that began on the
// piece list sets Touch_control_cafe::scroll_knd to LAYOUT_MANU and follows through Set_List_X_hook (world_views.h).
// Placements and removals flash through Cafe_EFF::Enter_Eff (cafe/sim/cafe_eff.h), white or red.
//
// Statics that hold scene objects must be Refs (or be emptied by the hooks below): a café scene is built before the
// one it replaces ends, so nothing may be cleared on destruction that the next scene already set up.
#pragma once
#include <cstdint>
#include <functional>

#include "base/enum.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

class Furniture_scr;

namespace cafe::ui_scene {

struct Menu_host {
    engine::Scene& scene;
    engine::Object& windows;
    engine::Object& kitchen_panel;
    engine::Object& layout_panel;
};

// Builds the café's menus into the host; the menus' side of the café scene.
void build_menus(Menu_host& host);

}  // namespace cafe::ui_scene

namespace Under_state_menu_scr {

VIRELLE_ENUM(STATE_MENU_STATE, std::int32_t, None = -1, CHAR_STATE = 0, KITCHIN_STATE = 1, LAYOUT_STATE = 2)

// Request: close the panel on its next frame (the kitchen view's destroy button, a collected kitchen).
inline bool End_UnderBar_flag = false;

// The bottom panel of the running café; all three do nothing without one.
void Set_State_Menu(STATE_MENU_STATE state, Furniture_scr* kitchen = nullptr);
void End_Under_Menu();
STATE_MENU_STATE Menu_state();
// Stops the selected staff member (nothing when none is selected).
void Stop_Action();

// Set by the menus while the scene is built (the panel calls them; each may be empty).
inline std::function<void(Furniture_scr&)> Kitchin_SetUp_hook;  // the kitchen view shows this kitchen
inline std::function<void()> End_Kitchin_menu_hook;             // the kitchen view closes
inline std::function<void()> Reset_Layout_hook;                 // the layout view opens
inline std::function<void()> End_Layout_hook;                   // closing the panel ends the layout editor

}  // namespace Under_state_menu_scr
