// The café's home menu: a panel that slides in from the left edge with the item list, post box, missions, notices
// and the way into the layout editor. It marks what waits for the player, switches the café between its running
// state and each home menu, and takes the café into layout editing (after its warning) and back.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "cafe/home/item_list.h"
#include "cafe/home/missions_screen.h"
#include "cafe/home/post_box.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/ui/menus/cafe_question.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "shell/right_menu.h"
#include "story/home/notices.h"

namespace cafe::home {

// The layout warning's text for a number of kitchens whose dishes would be lost.
std::string layout_warning_text(std::int32_t dishes);
// Kitchens waiting for their cook, cooking or finished: their dishes are thrown away when the editor opens.
std::int32_t dishes_to_lose();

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
    // The café's parts that the layout editor puts aside: the staff and the customers, the two selection toggles,
    // and the yes/no window that carries the warning.
    engine::Ref<engine::Object> W_base;
    engine::Ref<engine::Object> C_base;
    engine::Ref<engine::Object> Worker_sel_button;
    engine::Ref<engine::Object> Furniture_sel_button;
    engine::Ref<Cafe_question> Message_box;

    static constexpr std::int32_t LAYOUT_WARNING_NUMBER = 52349;

    bool L_menu_app_flag = false;
    float L_menu_app_cnt = 0.0f;

    void start() override;
    void update() override;

    void Left_menu_button_Click();
    void Set_L_menu();
    void End_L_menu();
    void Left_menu_app(bool flag);
    void Calc_App_EXcla();

    // The layout button: the warning first (the café stands still under it), then the editor on yes.
    void Push_Layout();
    void Layout_Warning_APP();
    void Layout_Warning_OK();
    void Layout_Warning_NG();
    void Set_Layout();
    // Run when the bottom panel closes on the editor.
    void End_Layout();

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
};

// Mounts the home menu and its four screens into the café scene; the café's top bar and the side menu are found by
// name.
Side_menu& build_home_menus(engine::Scene& scene);

}  // namespace cafe::home
