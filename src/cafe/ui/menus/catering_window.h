// The catering list: the stocked dishes in serving order, each movable one place up or down, and the switch that
// says whether a freshly collected batch is served first or last. Opened by a tap on a catering table; the café
// stands still while it is open.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/items/dish_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

namespace cafe_menus {

// One shown dish of the stock: its place in the serving order and what the cell shows.
struct CateringRow {
    std::int32_t order = 0;
    DISH_DATA::DISH_KND knd = DISH_DATA::DISH_KND::None;
    std::string name;
    std::int32_t num = 0;
};
// The stock sorted, in serving order (the record's own sort runs first).
std::vector<CateringRow> catering_rows();
inline float catering_content_height(std::size_t rows) {
    return static_cast<float>(rows) * 160.0f + 320.0f;
}

// A dish one place earlier or later in the serving order; false when nothing moved.
bool move_dish_up(DISH_DATA::DISH_KND knd);
bool move_dish_down(DISH_DATA::DISH_KND knd);

}  // namespace cafe_menus

class CateringList_frame : public engine::Component {
public:
    std::int32_t info_index = -1;
    engine::Ref<engine::Text> frame_name;
    engine::Ref<engine::Image> dish_img;
    engine::Ref<engine::Text> num_text;
    DISH_DATA::DISH_KND dish_knd = DISH_DATA::DISH_KND::None;

    void Click_Up_button();
    void Click_Down_button();
};

class CateringList_window : public engine::Component {
public:
    static inline bool Reflesh_flag = false;

    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_View_Content;
    engine::Ref<engine::Text> Priority_text;
    engine::Ref<engine::Object> Window;
    std::vector<engine::Ref<engine::Object>> Dish_frame_list;

    void Start_Catering();
    void End_Catering();
    void Click_Priority_Button();
    void Set_Catering_List();
    void update() override;
    void on_destroy() override;

private:
    void clear_cells();
};

namespace cafe_menus {
// The window, hidden; into() finds the component.
ui::Element catering_window();
// One dish cell with its component.
ui::Element CateringList_frame_obj();
}  // namespace cafe_menus
