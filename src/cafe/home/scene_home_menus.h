// The missions screen and the post box over a scene other than the café (the story select opens both): the screens
// mounted hidden, an opening that hides the scene's side menu, and a closing that brings it back.
#pragma once
#include <functional>

#include "cafe/home/missions_screen.h"
#include "cafe/home/post_box.h"
#include "engine/scene/scene.h"
#include "shell/right_menu.h"

namespace cafe::home {

class Scene_home_menus : public engine::Component {
public:
    engine::Ref<Mission_main::Mission_screen> Mission_obj;
    engine::Ref<PostBox_scr::PostBox_screen> PostBox_obj;
    engine::Ref<Right_Menu> R_Menu;
    // Run after either screen closes (the scene redraws what the claims changed).
    std::function<void()> on_close;

    void Open_Mission();
    void Open_PostBox();

private:
    bool any_open() const;
    void opened();
    void closed();
};

// Mounts both screens into the scene; its side menu is found by name.
Scene_home_menus& mount_scene_home_menus(engine::Scene& scene);

}  // namespace cafe::home
