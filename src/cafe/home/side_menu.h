// The café's home menu: a panel that slides in from the left edge with the item list, post box, missions, notices
// and the layout editor. It marks what waits for the player, warns before the layout editor throws the kitchens'
// dishes away, and switches the café between its running state and each home menu.
#pragma once
#include <functional>

#include "cafe/home/item_list.h"
#include "cafe/home/missions_screen.h"
#include "cafe/home/post_box.h"
#include "cafe/sim/cafe_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "shell/right_menu.h"
#include "story/home/notices.h"

namespace cafe::home {

// Seams for the café's bottom info panel: open it in its layout-editing state (true when it did), and close it.
// While no editor is hooked in, the menu shows a bar of its own that ends the editing.
inline std::function<bool()> Open_Layout_Editor_hook;
inline std::function<void()> End_Under_Menu_hook;
// When the café's layout editor brings its own way in (warning, entry and exit), the layout button hands over to it;
// the menu then only closes its panel and keeps its tab away while the café edits its layout.
inline std::function<void()> Push_Layout_hook;

// The dishes that entering the layout editor would throw away: kitchens waiting, cooking or finished.
int count_lost_dishes();
// The warning's text for that count.
std::string layout_warning_text(int lost_dishes);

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
    engine::Ref<engine::Object> Warning_window_layout;
    engine::Ref<engine::Text> Warnig_text;
    engine::Ref<engine::Object> Layout_end_bar;
    engine::Ref<engine::Object> Worker_sel_button;
    engine::Ref<engine::Object> Furniture_sel_button;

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
    void Layout_Warning_APP();
    void Layout_Warning_OK();
    void Layout_Warning_NG();
    void Set_Layout();
    // Called when the bottom info panel closes while it shows the layout editor.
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
    bool tab_hidden_for_layout_ = false;
};

// Mounts the home menu, its four screens and the layout warning into the café scene; the café's top bar and the
// side menu are found by name.
Side_menu& build_home_menus(engine::Scene& scene);

}  // namespace cafe::home
