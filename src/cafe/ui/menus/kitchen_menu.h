// The kitchen view of the café's bottom panel: the dish being cooked, the time left, and three actions: spend a
// time-cut card, throw the cooking away, or send the nearest free staff member to collect the finished dish.
//
// Hosting: the bottom panel mounts kitchen_view(), calls Kitchin_menu_scr::SetUp(kitchen) when it opens on a
// kitchen and Kitchin_menu_scr::End_Kitchin_menu() when it closes; close_panel_hook is how the view asks the
// panel to close (after a destroy or a collection).
#pragma once
#include <array>
#include <functional>

#include "catalog/items/item_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Furniture_scr;
class Worker_scr;
class Cafe_question;

namespace cafe_menus {

struct TimeCutCard {
    ITEM_DATA::ITEM_KND knd;
    float seconds;  // 0: the whole bar
};
// The tray's cards in order.
const std::array<TimeCutCard, 8>& time_cut_cards();

// The cooking speed of a kitchen's cook (100 without one).
float cook_speed(const Furniture_scr& kitchen);
// Whole seconds the kitchen still needs.
std::int64_t seconds_left(const Furniture_scr& kitchen);
// May a card still shorten this kitchen's cooking (waiting or cooking, bar not full)?
bool card_usable(const Furniture_scr& kitchen);
// Spends one card of the kind on the kitchen; false when it could not be used (nothing is taken then).
bool use_time_cut_card(Furniture_scr& kitchen, ITEM_DATA::ITEM_KND card);
// The free member that goes to collect: the shortest route wins, a later member on equal length.
Worker_scr* nearest_collector(const Furniture_scr& kitchen);

}  // namespace cafe_menus

class Kitchin_menu_scr : public engine::Component {
public:
    static inline engine::Ref<Furniture_scr> Sel_Kitchin;
    static inline ITEM_DATA::ITEM_KND Sel_card_knd = ITEM_DATA::ITEM_KND::None;
    static inline bool Skip_frame_flag = false;
    static inline float Skip_frame_Y = 0.0f;
    static inline std::function<void()> close_panel_hook;
    // The view in the scene, for the static entry points.
    static inline engine::Ref<Kitchin_menu_scr> view;

    static constexpr std::int32_t CARD_QUESTION = 123;
    static constexpr std::int32_t DESTROY_QUESTION = 450678;

    engine::Ref<engine::Image> Dish_img;
    engine::Ref<engine::Text> Dish_name_text;
    engine::Ref<engine::Text> State_text;
    engine::Ref<engine::Object> Skip_card_button;
    engine::Ref<engine::Object> Destory_button;
    engine::Ref<engine::Object> Collect_button;
    engine::Ref<engine::Object> Skip_frame_obj;
    std::array<engine::Ref<engine::Text>, 8> Card_num_text;
    engine::Ref<Cafe_question> Message_box;

    static void SetUp(Furniture_scr& kitchen);
    static void End_Kitchin_menu();
    void Switch_Skip_frame();
    void Click_Timecut_Card(int index);
    void Click_Destory_Button();
    void Click_Collect_Button();
    static float Calc_Cook_Spd();
    static float Skip_Time_val();
    void Skip_Cooking_Time();
    void Destory_Cooking();

    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    bool was_finished_ = false;
};

namespace cafe_menus {
ui::Element kitchen_view();
}  // namespace cafe_menus
