// The bottom info panel: slides up for the selected staff member, a running kitchen or the layout editor, and back
// down when closed; the slide runs on unscaled time, so it moves while the café is paused.
#pragma once
#include "cafe/ui/cafe_menus_host.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace Under_state_menu_scr {

class Panel : public engine::Component {
public:
    STATE_MENU_STATE Menu_state = STATE_MENU_STATE::None;
    float Menu_cnt = 0.0f;
    float move_time = 0.2f;
    bool END_flag = false;
    float rest_y = 0.0f;  // the open panel's place

    engine::Ref<engine::Object> body;  // hidden while the panel is down, so nothing of it lies off the screen
    engine::Ref<engine::Object> Char_state_obj;
    engine::Ref<engine::Object> Kitchin_state_obj;
    engine::Ref<engine::Object> Layout_state_obj;
    engine::Ref<engine::Text> Char_state_name_text;
    engine::Ref<engine::Text> Char_state_action_text;
    engine::Ref<engine::Text> Char_state_LV;
    engine::Ref<engine::Text> Char_state_Exp_text;
    engine::Ref<engine::Text> Char_state_move_cook;
    engine::Ref<engine::Text> Char_state_wash_crt;
    engine::Ref<engine::Image> Char_state_Exp_gauge;
    engine::Ref<engine::Image> Worker_icon;

    void Set_State_Menu(STATE_MENU_STATE state, Furniture_scr* kitchen);
    void End_Under_Menu();
    void Click_Cancel();
    void Stop_Action();

    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Ref<Furniture_scr> kitchen_;  // the kitchen the kitchen view shows
    void show_only(engine::Ref<engine::Object>* which);
    void staff_readings();
    void place(float offset);
};

// The panel of the running café scene (empty without one).
engine::Ref<Panel>& current();

}  // namespace Under_state_menu_scr

namespace cafe::ui_scene {
// Mounts the bottom panel at the bottom of the canvas; its two menu holders are returned through the panel's refs.
Under_state_menu_scr::Panel& build_bottom_panel(engine::Object& root);
}  // namespace cafe::ui_scene
