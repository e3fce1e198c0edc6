/*
 * Opens the missions screen or the post box and restores the scene when it ends. An opening
 * activates the screen, runs its SetUp, ties closed() to its End_Calc and then hides the side
 * menu; End_Calc later brings the menu back and calls on_close. Both openings share one guard, so
 * neither does anything while either screen is active.
 */
#include "cafe/home/scene_home_menus.h"

#include "engine/widgets/canvas.h"
#include "shell/se_control.h"

namespace cafe::home {

bool Scene_home_menus::any_open() const {
    return (Mission_obj && Mission_obj->object().active_self()) || (PostBox_obj && PostBox_obj->object().active_self());
}

void Scene_home_menus::opened() {
    if (R_Menu) R_Menu->Active_R_menu(false);
    SE_control::Start_SE(SE_control::SE_KND::COOKING_MENU_02, -1.0f, 1.0f);
}

void Scene_home_menus::closed() {
    if (R_Menu) R_Menu->Active_R_menu(true);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01, -1.0f, 1.0f);
    if (on_close) on_close();
}

void Scene_home_menus::Open_Mission() {
    if (!Mission_obj || any_open()) return;
    Mission_obj->object().set_active(true);
    Mission_obj->SetUp();
    // The callback outlives this call, so it holds a Ref and tests it rather than keeping a bare
    // pointer to this component.
    engine::Ref<Scene_home_menus> self(this);
    Mission_obj->End_Calc = [self] {
        if (self) self->closed();
    };
    opened();
}

void Scene_home_menus::Open_PostBox() {
    if (!PostBox_obj || any_open()) return;
    PostBox_obj->object().set_active(true);
    PostBox_obj->SetUp();
    engine::Ref<Scene_home_menus> self(this);
    PostBox_obj->End_Calc = [self] {
        if (self) self->closed();
    };
    opened();
}

Scene_home_menus& mount_scene_home_menus(engine::Scene& scene) {
    auto& root = scene.add("Home_Menu");
    root.size = {1600.0f, 900.0f};
    root.add<engine::Canvas>("SIDE_MENU", 1);
    auto& m = root.add<Scene_home_menus>();
    if (auto* side = scene.find("Side_Menu"))
        if (auto* r = side->get<Right_Menu>()) m.R_Menu = engine::Ref<Right_Menu>(r);
    // Both screens must start hidden: any_open() goes by the active flag, so one mounted active
    // would block both openings.
    PostBox_scr::post_box_screen().into(m.PostBox_obj, "PostBox_main").hidden().mount(root);
    Mission_main::mission_screen().into(m.Mission_obj, "Mission_main").hidden().mount(root);
    return m;
}

}  // namespace cafe::home
