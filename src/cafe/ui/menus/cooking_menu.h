// The cooking menu: the recipes the player owns, the chosen dish's figures at its level, and the decision that
// sends the selected staff member to cook it at the kitchen the menu was opened for. The café stands still while
// it is open; the chosen dish is remembered for the next opening.
#pragma once
#include <string>
#include <vector>

#include "base/date_time.h"
#include "catalog/items/dish_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Furniture_scr;
class Worker_scr;

namespace cafe_menus {

// "1d2h3m4s", leaving out the parts that are 0; empty for no time.
std::string cook_duration_text(base::TimeSpan t);
// Whole seconds as [d.]hh:mm:ss.
std::string clock_text(std::int64_t seconds);
// The figures of a dish at its level, one per line (CR LF between them).
std::string cook_figures(DISH_DATA::DISH_KND knd);
// The owned recipes in kind order (the list's cells).
std::vector<DISH_DATA::DISH_KND> owned_recipes();
// A dish's name for its cell: red when the clean plates do not cover one batch.
std::string dish_cell_name(DISH_DATA::DISH_KND knd);
// How full the level gauge is (0 at the cap, where no experience is needed).
float dish_exp_fill(DISH_DATA::DISH_KND knd);

}  // namespace cafe_menus

// One recipe of the list.
class Dish_list_base_scr : public engine::Component {
public:
    engine::Ref<engine::Image> dish_img;
    engine::Ref<engine::Text> dish_name;
    DISH_DATA::DISH_KND dish_knd = DISH_DATA::DISH_KND::None;

    void Set_Dish_img(DISH_DATA::DISH_KND knd);
    void Click();
};

class Cooking_Menu_scr : public engine::Component {
public:
    static inline engine::Ref<Furniture_scr> sel_Kitchin_obj;
    static inline engine::Ref<Worker_scr> sel_server_obj;
    static inline std::vector<engine::Ref<engine::Object>> Dish_List_dat;
    static inline float list_y_space = 135.0f;
    static inline DISH_DATA::DISH_KND now_sel_dish = DISH_DATA::DISH_KND::ONIGIRI_00;
    static inline bool Reflesh_Cook_Status = true;

    engine::Ref<engine::Object> Menu_root;
    engine::Ref<engine::Object> Dish_list;  // the sliding panel
    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_View_Content;
    engine::Ref<engine::Image> Dish_img;
    engine::Ref<engine::Text> Dish_name_text;
    engine::Ref<engine::Text> Dish_LV_text;
    engine::Ref<engine::Text> Dish_status_text;
    engine::Ref<engine::Text> Dish_comment_text;
    engine::Ref<engine::Image> EXP_gauge;
    engine::Ref<engine::Object> Line_up;
    engine::Ref<engine::Object> Line_down;
    engine::Ref<engine::Graphic> Back_color;
    engine::Ref<engine::Text> EXP_debug_text;
    float cooking_menu_cnt = 0.0f;

    // The café opens the menu for a kitchen and the member it will send.
    void Open(Furniture_scr& kitchen, Worker_scr& server);
    void Set_Dish_List();
    void Decidion_Cooking();
    void Cansel_Button();
    void LV_up_button();
    void EXP_button();
    void update() override;
    void on_destroy() override;

private:
    void redraw_details();
    bool shown_ = false;
};

namespace cafe_menus {
ui::Element cooking_menu();
ui::Element dish_cell();
}  // namespace cafe_menus
