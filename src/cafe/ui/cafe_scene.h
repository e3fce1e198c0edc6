// The café scene as the player sees it: the simulation's objects, the top bar, the side menu with the home menus,
// the way back to the title and the scene frame.
#pragma once
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "shell/right_menu.h"
#include "story/home/login_bonus.h"
#include "story/home/notices.h"

namespace cafe::ui_scene {

// The top bar's readings, refreshed each frame from the record.
class Top_bar : public engine::Component {
public:
    engine::Ref<engine::Text> LV_text;
    engine::Ref<engine::Text> EXP_text;
    engine::Ref<engine::Text> Money_text;
    engine::Ref<engine::Text> Gem_text;
    engine::Ref<engine::Text> Stock_text;
    engine::Ref<engine::Text> Plate_text;
    void start() override;
    void update() override;
};

// The home menus hung off the side menu.
class Home_menus : public engine::Component {
public:
    engine::Ref<Notice_main::Notice_screen> notices;
    engine::Ref<Login_bonus::Login_window> login;
    engine::Ref<engine::Object> Excla_Notice;
    engine::Ref<Right_Menu> side_menu;
    void Open_Notice();
    void update() override;
};

// Builds the whole café scene; the café's save runs only once this scene's café is built.
void build(engine::Scene& scene);

}  // namespace cafe::ui_scene
