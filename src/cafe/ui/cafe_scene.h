// The café scene as the player sees it: the world, the top bar with its popularity popup, the bottom panel, the
// level-up window, the offline-sales report, the first-visit tutorial, the menus, the side menu with the home
// menus, the way back to the title and the scene frame.
#pragma once
#include <vector>

#include "cafe/sim/manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "shell/right_menu.h"
#include "story/home/login_bonus.h"

namespace cafe::ui_scene {

// The top bar's readings: refreshed each fixed step, so they stand still while the café is paused; the popup of
// the last popularity change runs on scaled time.
class Top_bar : public engine::Component {
public:
    engine::Ref<engine::Text> LV_text;
    engine::Ref<engine::TextInput> NAME_InputField;
    engine::Ref<engine::Text> EXP_text;
    engine::Ref<engine::Image> Exp_gauge;
    engine::Ref<engine::Text> Money_text;
    engine::Ref<engine::Text> Gem_text;
    engine::Ref<engine::Text> Stamina_text;
    engine::Ref<engine::Image> Stamina_gauge;
    engine::Ref<engine::Text> State_text;  // dishes, dirty plates, plates
    engine::Ref<engine::Text> Clock_text;
    engine::Ref<engine::Text> Popular_LV_text;
    engine::Ref<engine::Text> Popular_val_text;
    engine::Ref<engine::Image> Popular_gauge;
    engine::Ref<engine::Text> Popular_eff_text;
    engine::Ref<engine::Text> Version_text;

    void Change_NAME(const std::string& text);
    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;
    // Every reading at once (also before the first fixed step, so a paused café opens with its numbers).
    void readings();
};

// The top bar and its popularity popup, mounted on a canvas root.
void build_top_bar(engine::Object& root, Top_bar& bar);

// The café level-up window: the level change and a cell per reward; OK grants them.
class Cafe_LVup : public engine::Component {
public:
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Object> gift_window_frame;
    engine::Ref<engine::Text> Lv_text;
    std::int32_t money_num = 0;
    std::int32_t gem_num = 0;
    std::vector<engine::Ref<engine::Object>> Gift_Itemframe_list;

    void Open_Info_Window();
    void Click_Decidion();
};

// The offline-sales report.
class Auto_Sales_window : public engine::Component {
public:
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Text> Auto_Sales_text;
    void Show(const std::string& text);
    void Click_Auto_Sales_Button();
};

// The first-visit tutorial panels of the café and of the layout editor.
class Tutorial_panels : public engine::Component {
public:
    engine::Ref<engine::Object> Tutorial_main_obj;
    engine::Ref<engine::Object> Tutorial_layout_obj;
    engine::Ref<GameManager_CAFE::Manager> manager;
    void update() override;
};

// The home menus hung off the side menu.
// The login bonus window of the first visit of a day.
class Home_menus : public engine::Component {
public:
    engine::Ref<Login_bonus::Login_window> login;
};

// Builds the whole café scene; the café's save runs only once this scene's café is built.
void build(engine::Scene& scene);

}  // namespace cafe::ui_scene
