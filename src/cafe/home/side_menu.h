// The café's home menu: a panel that slides in from the left edge with the item list, post box, missions, notices
// and the way into the layout editor. It marks what waits for the player and switches the café between its running
// state and each home menu.
#pragma once
#include <functional>

#include "cafe/home/item_list.h"
#include "cafe/home/missions_screen.h"
#include "cafe/home/post_box.h"
#include "cafe/sim/cafe_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "shell/right_menu.h"
#include "story/home/notices.h"

namespace cafe::home {

// Seam for the café's bottom info panel: close it when the home menu opens.
inline std::function<void()> End_Under_Menu_hook;
// The café's layout editor brings its own way in (warning, entry and exit); the layout button hands over to it and
// the menu only closes its panel and keeps its tab away while the café edits its layout.
inline std::function<void()> Push_Layout_hook;

class Side_menu : public engine::Component {
public:
    engine::Ref<engine::Object> L_Menu;
    engine::Ref<engine::Object> L_Menu_button;
    engine::Ref<engine::Object> L_Out_Collider;
    engine::Ref<Item_menu::Item_list_screen> Item_obj;
    engine::Ref<PostBox_scr::PostBox_screen> PostBox_obj;
    engine::Ref<Mission_main::Mission_screen> Mission_obj;
    engine::Ref<Notice_main::Notice_screen> Notice_obj;
    engine::Ref<engine::Object> Excla_Notice;
    engine::Ref<engine::Object> Excla_Post;
    engine::Ref<engine::Object> Excla_Mission;
    engine::Ref<engine::Object> Excla_Layout;
    engine::Ref<engine::Object> Top_state_menu;
    engine::Ref<Right_Menu> R_Menu;

    bool L_menu_app_flag = false;
    float L_menu_app_cnt = 0.0f;

    void start() override;
    void update() override;

    void Left_menu_button_Click();
    void Set_L_menu();
    void End_L_menu();
    void Left_menu_app(bool flag);
    void Calc_App_EXcla();

    void Push_Layout();

    void Start_Item();
    void End_Item();
    void Start_PostBox();
    void End_PostBox();
    void Start_MISSON();
    void End_MISSION();
    void Start_NOTICE();
    void End_NOTICE();

private:
    bool open_menu(GameManager_CAFE::CAFE_STATE state, engine::Object* screen);
    void close_menu();
    void show_bars(bool on);
    bool tab_hidden_for_layout_ = false;
};

// Mounts the home menu and its four screens into the café scene; the café's top bar and the side menu are found by
// name.
Side_menu& build_home_menus(engine::Scene& scene);

}  // namespace cafe::home
