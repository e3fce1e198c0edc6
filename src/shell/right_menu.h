// The side menu: a panel that slides in from the right edge, marks what is new and changes to the other scenes;
// and the café's return-to-title button.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

class Right_Menu : public engine::Component {
public:
    engine::Ref<engine::Object> R_Menu_Box;
    engine::Ref<engine::Object> app_button;
    engine::Ref<engine::Object> R_Out_Collider;
    engine::Ref<engine::Canvas> R_menu_canvas;
    engine::Ref<engine::Object> AD_Seal_img;
    engine::Ref<engine::Object> Excla_Story;
    engine::Ref<engine::Object> Excla_Gacha;
    engine::Ref<engine::Object> Excla_AD;
    engine::Ref<engine::Object> Excla_Shop;
    bool R_menu_app_flag = false;
    float R_menu_app_cnt = 0.0f;
    bool Active_flag = true;

    void start() override;
    void update() override;
    void Active_R_menu(bool flag);
    void Click_app_Right_Menu_Button() { App_R_menu(!R_menu_app_flag); }
    void App_R_menu(bool flag);
    void Click_Button(int button_num);

private:
    void refresh_marks();
};

class GameEnd_button : public engine::Component {
public:
    void Click_Button();
};

namespace shell {
// A scene's own entry in the side menu (the café's home menus): a button in a second column, with an optional
// new-content mark whose object lands in `mark`.
struct SideMenuEntry {
    std::string text;
    std::string handler;
    std::function<void()> tap;
    engine::Ref<engine::Object>* mark = nullptr;
};
// Mounts the side menu's canvas and its component into a scene.
Right_Menu& add_side_menu(engine::Scene& scene, const std::vector<SideMenuEntry>& extra = {});
}  // namespace shell
