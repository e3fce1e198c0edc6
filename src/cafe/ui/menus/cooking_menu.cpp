/*
 * Lists the owned recipes, shows the figures of the chosen one and starts cooking it. Open()
 * stores the kitchen, resets the opening movement and builds the cells; a tap on a cell sets the
 * shared now_sel_dish and raises Reflesh_Cook_Status, and update() redraws the details. Closing
 * goes through the café state: the buttons set it to MAIN, and update() hides the menu once it
 * sees a state other than COOKING. The free functions at the top work out texts and numbers from
 * the catalog and the record and touch no widget.
 */
#include "cafe/ui/menus/cooking_menu.h"

#include "base/numbers.h"
#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/sim/manager.h"
#include "cafe/sim/rules.h"
#include "cafe/staff/worker.h"
#include "catalog/items/dish_catalog.h"
#include "engine/scene/time.h"
#include "record/common/game_define.h"
#include "record/store.h"
#include "shell/asset_lists.h"

namespace cafe_menus {

namespace {
using DK = DISH_DATA::DISH_KND;

// The product is taken in double because a float holds only about seven digits, too few for large
// tick counts. Fractions of a tick are cut off: 10 minutes at 1.5 give 15 minutes.
base::TimeSpan scaled(base::TimeSpan t, float late) {
    return base::TimeSpan(static_cast<std::int64_t>(static_cast<double>(t.ticks()) * static_cast<double>(late)));
}
}  // namespace

std::string cook_duration_text(base::TimeSpan t) {
    std::string s;
    // 26 hours come out as "1d2h". A span under one second leaves the text empty.
    if (t.days() >= 1) s += base::cformat("{0}d", t.days());
    if (t.hours() > 0) s += base::cformat("{0}h", t.hours());
    if (t.minutes() > 0) s += base::cformat("{0}m", t.minutes());
    if (t.seconds() > 0) s += base::cformat("{0}s", t.seconds());
    return s;
}

std::string clock_text(std::int64_t seconds) {
    // A negative count shows as 00:00:00. The hours wrap at 24 because the days are split off:
    // 90061 seconds give 1.01:01:01.
    if (seconds < 0) seconds = 0;
    const std::int64_t d = seconds / 86400;
    const std::string hms =
        base::cformat("{0:00}:{1:00}:{2:00}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    return d > 0 ? base::cformat("{0}.{1}", d, hms) : hms;
}

std::string cook_figures(DK knd) {
    const auto dish = DISH_DATA::Out_Dish_knd_dat(knd);
    if (!dish) return {};
    const std::int32_t num = dish->get_COOK_NUM(-1);
    std::string s =
        "調理時間:" + cook_duration_text(scaled(dish->get_COOK_TIME(-1), GameManager_CAFE::Cook_Time_Late()));
    s += "\r\n";
    const std::string n = base::cformat("調理数:{0}", num);
    // Exactly enough plates is not red: with a batch of 10, 9 plates colour the line and 10 do
    // not. dish_cell_name() uses the same test, so list and details agree.
    s += SAVE_DAT_scr::PLATE_NOW() < num ? "<color=red>" + n + "</color>" : n;
    s += "\r\n";
    // The factor is applied before the price becomes a whole number: 25 at 1.5 is 37.5 when it
    // reaches f2i.
    s += base::cformat("単価:{0}",
                       base::f2i(GameManager_CAFE::Dish_price_Late() * static_cast<float>(dish->get_PRICE(-1))));
    s += "\r\n";
    s += base::cformat("店員EXP:{0}", dish->get_WORKER_EXP(-1));
    s += "\r\n";
    s += base::cformat("カフェEXP:{0}", dish->get_CAFE_EXP(-1));
    s += "\r\n";
    s += "食事時間:" + cook_duration_text(scaled(dish->get_EAT_TIME(-1), GameManager_CAFE::Eat_Time_Late()));
    return s;
}

std::vector<DK> owned_recipes() {
    std::vector<DK> out;
    // Kinds 0 and 1 are skipped, so they are not listed even if the record holds some.
    for (std::int32_t k = 2; k < DISH_DATA::DISH_KND_NUM(); ++k) {
        const auto knd = static_cast<DK>(k);
        if (SAVE_DAT_scr::get_DISH_HAVE_NUM(knd) > 0) out.push_back(knd);
    }
    return out;
}

std::string dish_cell_name(DK knd) {
    const auto dish = DISH_DATA::Out_Dish_knd_dat(knd);
    if (!dish) return {};
    if (SAVE_DAT_scr::PLATE_NOW() < dish->get_COOK_NUM(-1)) return "<color=red>" + dish->name + "</color>";
    return dish->name;
}

float dish_exp_fill(DK knd) {
    const int need = DISH_DATA::Need_LVup_exp(SAVE_DAT_scr::get_DISH_LV(knd));
    // Guards the division below. With 30 of 120 the gauge is at 0.25, and surplus experience stops
    // at 1.
    if (need <= 0) return 0.0f;
    return base::limit(static_cast<float>(SAVE_DAT_scr::get_DISH_EXP(knd)) / static_cast<float>(need), 0.0f, 1.0f);
}

}  // namespace cafe_menus

void Dish_list_base_scr::Set_Dish_img(DISH_DATA::DISH_KND knd) {
    // Click() later hands this kind to the menu, so it is set even when the cell lacks a picture
    // or name widget.
    dish_knd = knd;
    if (dish_img) dish_img->picture = Load_Asset::Get_Dish_img(knd);
    if (dish_name) dish_name->text(cafe_menus::dish_cell_name(knd));
}

void Dish_list_base_scr::Click() {
    Cooking_Menu_scr::now_sel_dish = dish_knd;
    Cooking_Menu_scr::Reflesh_Cook_Status = true;
    cafe::se(SE_control::SE_KND::COOKING_MENU_02);
}

// The café state has to be COOKING by the next update(), which otherwise hides the menu again.
void Cooking_Menu_scr::Open(Furniture_scr& kitchen, Worker_scr& server) {
    sel_Kitchin_obj = engine::Ref<Furniture_scr>(&kitchen);
    sel_server_obj = engine::Ref<Worker_scr>(&server);
    if (Menu_root) Menu_root->set_active(true);
    shown_ = true;
    Reflesh_Cook_Status = true;
    cooking_menu_cnt = 0.0f;
    // These are the values update() computes at time 0, so the first frame shows no jump.
    if (Dish_list) Dish_list->position.y = -900.0f;
    if (Line_up) Line_up->position = {140.0f, Line_up->position.y, 0.0f};
    if (Line_down) Line_down->position = {-140.0f, Line_down->position.y, 0.0f};
    if (Back_color) Back_color->color.a = 0.0f;
    Set_Dish_List();
}

void Cooking_Menu_scr::Set_Dish_List() {
    for (auto& c : Dish_List_dat)
        if (c) c->destroy();
    Dish_List_dat.clear();
    if (!Scroll_View_Content) return;
    auto& content = *Scroll_View_Content;
    const float s = list_y_space;
    const auto recipes = cafe_menus::owned_recipes();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const auto dish = DISH_DATA::Out_Dish_knd_dat(recipes[i]);
        auto& made = cafe_menus::dish_cell()
                         .named("DISH_" + (dish ? dish->file_name : std::string{}))
                         .at(0.0f, -s - s * static_cast<float>(i))
                         .mount(content);
        if (auto* cell = made.get<Dish_list_base_scr>()) cell->Set_Dish_img(recipes[i]);
        Dish_List_dat.emplace_back(&made);
    }
    // One spacing is left above and one below: 4 recipes at 135 give 810. The scroll position is
    // set afterwards because it depends on this height.
    content.size = {content.size.x, 2.0f * s + s * static_cast<float>(recipes.size())};
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

void Cooking_Menu_scr::Decidion_Cooking() {
    Furniture_scr* kitchen = sel_Kitchin_obj.get();
    // When the kitchen refuses, the menu stays open and the café paused, so another dish can be
    // chosen.
    if (!kitchen || !kitchen->Begin_cooking(now_sel_dish)) return;
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
    engine::time::scale(1.0f);
    Worker_base::Set_Sel_Worker_obj(nullptr);
    cafe::se(SE_control::SE_KND::COOKING_SET_01);
    cafe::se(SE_control::SE_KND::GONG_01);
    GameManager_CAFE::SAVE_flag = true;
}

void Cooking_Menu_scr::Cansel_Button() {
    cafe::se(SE_control::SE_KND::CANCEL_01);
    // The chosen dish is left alone, so the next opening shows it again.
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
    engine::time::scale(1.0f);
}

void Cooking_Menu_scr::LV_up_button() {
    SAVE_DAT_scr::add_DISH_LV(now_sel_dish, 1);
    Reflesh_Cook_Status = true;
}

void Cooking_Menu_scr::EXP_button() {
    DISH_DATA::Get_EXP(now_sel_dish);
    Reflesh_Cook_Status = true;
}

void Cooking_Menu_scr::redraw_details() {
    const auto d = now_sel_dish;
    const auto dish = DISH_DATA::Out_Dish_knd_dat(d);
    // For a kind without a catalog entry the previous details stay on screen.
    if (!dish) return;
    if (Dish_img) {
        Dish_img->picture = Load_Asset::Get_Dish_img(d);
        Dish_img->preserve_aspect = true;
        auto& o = Dish_img->object();
        const auto back = dish->correct_XY.find(CAFE_DATA::DIRECTION::BACK);
        const glm::vec2 c = back != dish->correct_XY.end() ? back->second : glm::vec2{0.0f, 0.0f};
        o.scale = dish->Icon_Scale;
        // The offset grows with the picture: 0.1 at a scale of 1.5 moves it by 15. A dish without
        // a BACK entry stays centred.
        o.position = {c.x * dish->Icon_Scale.x * 100.0f, c.y * dish->Icon_Scale.y * 100.0f, 0.0f};
    }
    if (Dish_name_text) Dish_name_text->text(dish->name);
    if (Dish_LV_text)
        Dish_LV_text->text(
            base::cformat("LV.{0:D2}({1:D2})", SAVE_DAT_scr::get_DISH_LV(d), SAVE_DAT_scr::get_DISH_MAX_LV(d)));
    if (EXP_gauge) EXP_gauge->fill.amount = cafe_menus::dish_exp_fill(d);
    if (Dish_status_text) Dish_status_text->text(cafe_menus::cook_figures(d));
    if (Dish_comment_text) Dish_comment_text->text(dish->comment);
    if (EXP_debug_text && GAME_define::DEBUG_FLAG) {
        std::string s;
        std::int64_t sum = 0;
        // The sum has to start at level 1 although the text lists only 80 to 99, since it shows
        // the total needed so far.
        for (int l = 1; l <= 99; ++l) {
            const int need = DISH_DATA::Need_LVup_exp(l);
            sum += need;
            if (l >= 80) s += base::cformat("{0}:{1}({2})\n", l, need, sum);
        }
        EXP_debug_text->text(s);
    }
}

void Cooking_Menu_scr::update() {
    const bool open = GameManager_CAFE::Cafe_state() == GameManager_CAFE::CAFE_STATE::COOKING;
    if (!open) {
        // shown_ makes the hiding happen once per opening and not on each closed frame.
        if (shown_) {
            shown_ = false;
            if (Menu_root) Menu_root->set_active(false);
        }
        return;
    }
    if (!shown_) return;  // opened by the kitchen through Open()
    // Several changes in one frame cost one redraw. While the menu is closed the flag stays up,
    // because the returns above come first.
    if (Reflesh_Cook_Status) {
        if (static_cast<int>(now_sel_dish) < DISH_DATA::DISH_KND_NUM()) redraw_details();
        Reflesh_Cook_Status = false;
    }
    // The opening runs on real time: the café is paused.
    const float t = cooking_menu_cnt;
    // The panel rises from -900 to 0 in a tenth of a second; at 0.05 it is at -450 and the
    // backdrop half opaque.
    if (Dish_list) Dish_list->position.y = t < 0.1f ? t * 9000.0f - 900.0f : 0.0f;
    if (Back_color) Back_color->color.a = t < 0.1f ? t * 10.0f : 1.0f;
    // The step per update falls from 100 to 1 within the first second; at 0.5 it is 50.5.
    const float band = t < 1.0f ? t * -99.0f + 100.0f : 1.0f;
    if (Line_up) {
        Line_up->position.x -= band;
        // The stripes repeat every 120, so a jump of that length is not seen. A step is at most
        // 100, so one jump is enough to come back in range.
        if (Line_up->position.x < -2280.0f) Line_up->position.x += 120.0f;
    }
    if (Line_down) {
        Line_down->position.x += band;
        if (Line_down->position.x >= 2280.0f) Line_down->position.x -= 120.0f;
    }
    cooking_menu_cnt += engine::time::unscaled_delta();
}

void Cooking_Menu_scr::on_destroy() {
    // Nothing of this scene is followed at the next visit.
    sel_Kitchin_obj.reset();
    // These members are static and would otherwise carry their references into the next scene.
    sel_server_obj.reset();
    Dish_List_dat.clear();
}
