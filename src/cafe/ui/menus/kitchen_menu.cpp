/*
 * Runs the panel of one kitchen: remaining time, time cut cards, throwing the dish away and
 * sending someone to collect it. SetUp() picks the kitchen and End_Kitchin_menu() lets go of it;
 * in between, update() reads its state anew each frame and sets texts and buttons from it. Cards
 * and destroying take two steps: a click only opens a question in the Message_box, and update()
 * acts once an answer is selected. The rules for speed, cards and collectors are in free functions
 * that take the kitchen as an argument.
 */
#include "cafe/ui/menus/kitchen_menu.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/path_finding.h"
#include "cafe/sim/manager.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/menus/cafe_question.h"
#include "cafe/ui/menus/cooking_menu.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"

namespace cafe_menus {

namespace {
using I = ITEM_DATA::ITEM_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using WS = Worker_base::WORKER_STATE;

// A table value of 0 stands for the whole bar of this kitchen. -1 reports a kind that is not in
// the table, so callers test for a negative result.
float card_seconds(const Furniture_scr& kitchen, I card) {
    for (const auto& c : time_cut_cards())
        if (c.knd == card) return c.seconds > 0.0f ? c.seconds : kitchen.bar_max;
    return -1.0f;
}
}  // namespace

// The position in this table is also the index of the card's click and of its count text, so a new
// order here has to be matched there.
const std::array<TimeCutCard, 8>& time_cut_cards() {
    static const std::array<TimeCutCard, 8> cards{{{I::TIME_CUT_5M, 300.0f},
                                                   {I::TIME_CUT_30M, 1800.0f},
                                                   {I::TIME_CUT_1H, 3600.0f},
                                                   {I::TIME_CUT_3H, 10800.0f},
                                                   {I::TIME_CUT_5H, 18000.0f},
                                                   {I::TIME_CUT_10H, 36000.0f},
                                                   {I::TIME_CUT_24H, 86400.0f},
                                                   {I::TIME_CUT_ALL, 0.0f}}};
    return cards;
}

float cook_speed(const Furniture_scr& kitchen) {
    const Worker_scr* cook = kitchen.Target_Searver.get();
    // The speed is a percentage. A kitchen without a cook, or a cook without a record, counts as
    // 100.
    if (!cook) return 100.0f;
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(cook->Char_knd);
    return rec ? static_cast<float>(rec->get_COOK_SPD(cook->level())) : 100.0f;
}

std::int64_t seconds_left(const Furniture_scr& kitchen) {
    const float spd = cook_speed(kitchen) / 100.0f;
    // A speed of zero or less would break the division, so no time is shown. Otherwise 300 left on
    // the bar at speed 150 give 200 seconds.
    if (spd <= 0.0f) return 0;
    return base::f2i((kitchen.bar_max - kitchen.bar_value) / spd);
}

bool card_usable(const Furniture_scr& kitchen) {
    // A dish that finished while the question was open keeps the card.
    const auto s = kitchen.Out_Furniture_State();
    return (s == FS::KITCHEN_STANBY || s == FS::KITCHEN_COOKING) && kitchen.bar_value < kitchen.bar_max;
}

bool use_time_cut_card(Furniture_scr& kitchen, I card) {
    // All refusals come before the bar or the stock changes, so a refused card is not spent.
    if (!card_usable(kitchen) || SAVE_DAT_scr::get_ITEM_NORMAL(card) < 1) return false;
    float add = 0.0f;
    if (card == I::TIME_CUT_ALL) {
        // The whole bar is added without regard to speed, as a slow cook would otherwise leave a
        // rest.
        add = kitchen.bar_max;
    } else {
        const float sec = card_seconds(kitchen, card);
        if (sec < 0.0f) {
            base::log::error("時間短縮カードの種類が無効です");
            return false;
        }
        // The bar advances at the cook's speed, so the card is scaled alike: 300 seconds at 150
        // add 450, which is 300 seconds of real waiting.
        add = sec * cook_speed(kitchen) / 100.0f;
    }
    // Time beyond the end is lost: 500 of 600 plus 450 stops at 600.
    kitchen.bar_value = std::min(kitchen.bar_max, kitchen.bar_value + add);
    SAVE_DAT_scr::Add_ITEM_NORMAL(card, -1);
    GameManager_CAFE::SAVE_flag = true;
    return true;
}

Worker_scr* nearest_collector(const Furniture_scr& kitchen) {
    Worker_scr* best = nullptr;
    std::size_t best_len = 999;
    for (Worker_scr* w : Worker_base::Worker_dat) {
        // Workers in any other state are passed over, even when they stand closer.
        if (w->Worker_state != WS::None && w->Worker_state != WS::WALK) continue;
        const auto route = Destination_AI::Out_Best_Course(w->Grid_XY, kitchen.Grid_XY, kitchen.pass_flag());
        if (!route) continue;
        // On equal length the later worker in the list wins. Routes longer than 999 are not taken,
        // and with no route at all the result is null.
        if (route->size() <= best_len) {
            best_len = route->size();
            best = w;
        }
    }
    return best;
}

}  // namespace cafe_menus

void Kitchin_menu_scr::SetUp(Furniture_scr& kitchen) {
    Sel_Kitchin = engine::Ref<Furniture_scr>(&kitchen);
    // Without this, changing from a finished kitchen to an empty one would look like a dish just
    // collected, and update() would close the panel at once.
    if (view) view->was_finished_ = false;
    Skip_frame_flag = false;
    Skip_frame_Y = 0.0f;
    if (view && view->Skip_frame_obj) view->Skip_frame_obj->position = {360.0f, -200.0f, 0.0f};
}

void Kitchin_menu_scr::End_Kitchin_menu() {
    Skip_frame_flag = false;
    Skip_frame_Y = 0.0f;
    Sel_Kitchin.reset();
    // A question left open would have nothing to act on.
    if (view && view->Message_box) {
        const auto n = view->Message_box->number;
        // The box is cleared only of this panel's two questions; one with another number stays.
        if (n == CARD_QUESTION || n == DESTROY_QUESTION) view->Message_box->Delete_Message();
    }
}

void Kitchin_menu_scr::Switch_Skip_frame() {
    // Only the wish is stored; update() does the sliding.
    Skip_frame_flag = !Skip_frame_flag;
    cafe::se(Skip_frame_flag ? SE_control::SE_KND::CAFE_SIDE_MENU_OPEN : SE_control::SE_KND::CAFE_SIDE_MENU_CLOSE);
}

void Kitchin_menu_scr::Click_Timecut_Card(int index) {
    if (!Skip_frame_flag) return;
    const auto& cards = cafe_menus::time_cut_cards();
    if (index < 0 || index >= static_cast<int>(cards.size())) return;
    const auto card = cards.at(static_cast<std::size_t>(index)).knd;
    // The stock is checked here to avoid a pointless question, and again when the card is used,
    // since the answer comes later.
    if (SAVE_DAT_scr::get_ITEM_NORMAL(card) < 1) return;
    // Kept until the answer arrives, because the box gives back a selection and not the card.
    Sel_card_knd = card;
    const auto rec = ITEM_DATA::Out_Item_knd_dat(card);
    const std::string text =
        base::cformat("{0}を１枚消費して\n調理時間を短縮してよろしいですか？", rec ? rec->name : std::string{});
    if (Message_box) Message_box->Enter_Message(CARD_QUESTION, text, Load_Asset::Get_Item_img(card));
    cafe::se(SE_control::SE_KND::BUTTON_01);
}

void Kitchin_menu_scr::Click_Destory_Button() {
    cafe::se(SE_control::SE_KND::BUTTON_01);
    if (Message_box)
        Message_box->Enter_Message(DESTROY_QUESTION, "調理中の料理を破棄しますか？\n使ったお皿は戻ってきます。");
}

void Kitchin_menu_scr::Click_Collect_Button() {
    Furniture_scr* kitchen = Sel_Kitchin.get();
    // A missing kitchen also ends in a null worker, so the one test below covers both before the
    // kitchen is used.
    Worker_scr* w = kitchen ? cafe_menus::nearest_collector(*kitchen) : nullptr;
    if (!w) {
        cafe::se(SE_control::SE_KND::CANCEL_01);
        return;
    }
    kitchen->Set_Collect_Kitchin(w);
    cafe::se(SE_control::SE_KND::BUTTON_01);
}

float Kitchin_menu_scr::Calc_Cook_Spd() {
    const Furniture_scr* k = Sel_Kitchin.get();
    return k ? cafe_menus::cook_speed(*k) : 100.0f;
}

float Kitchin_menu_scr::Skip_Time_val() {
    const Furniture_scr* k = Sel_Kitchin.get();
    // These are the card's plain seconds, not scaled by the cook's speed. The card for the whole
    // time gives the full bar, or 0 with no kitchen selected.
    for (const auto& c : cafe_menus::time_cut_cards())
        if (c.knd == Sel_card_knd) return c.seconds > 0.0f ? c.seconds : (k ? k->bar_max : 0.0f);
    base::log::error("時間短縮カードの種類が無効です");
    return -1.0f;
}

void Kitchin_menu_scr::Skip_Cooking_Time() {
    if (Furniture_scr* k = Sel_Kitchin.get()) cafe_menus::use_time_cut_card(*k, Sel_card_knd);
}

void Kitchin_menu_scr::Destory_Cooking() {
    cafe::se(SE_control::SE_KND::SELECT_01);
    // The kitchen is dealt with before the hook runs, as closing the panel may clear the
    // selection.
    if (Furniture_scr* k = Sel_Kitchin.get()) k->Destory_cooking();
    if (close_panel_hook) close_panel_hook();
}

void Kitchin_menu_scr::awake() {
    // SetUp() and End_Kitchin_menu() reach the widgets of the current panel through this
    // reference.
    view = engine::Ref<Kitchin_menu_scr>(this);
}

void Kitchin_menu_scr::update() {
    Furniture_scr* k = Sel_Kitchin.get();
    if (!k) return;
    const auto dish = DISH_DATA::Out_Dish_knd_dat(k->Dish_knd);
    if (Dish_img) {
        Dish_img->picture = Load_Asset::Get_Dish_img(k->Dish_knd);
        Dish_img->preserve_aspect = true;
    }
    if (Dish_name_text) Dish_name_text->text(dish && k->Dish_knd != DISH_DATA::DISH_KND::None ? dish->name : "");
    const bool finished = k->Out_Furniture_State() == ITEM_DATA::FURNITURE_STATE::KITCHEN_FINISH;
    // The shown kitchen's dish was collected: the panel closes.
    if (was_finished_ && k->Out_Furniture_State() == ITEM_DATA::FURNITURE_STATE::None) {
        was_finished_ = false;
        if (close_panel_hook) close_panel_hook();
        return;
    }
    was_finished_ = finished;
    if (State_text)
        State_text->text(finished ? "完成！！！" : "完成まで：" + cafe_menus::clock_text(cafe_menus::seconds_left(*k)));
    const auto& cards = cafe_menus::time_cut_cards();
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (Card_num_text.at(i))
            Card_num_text.at(i)->text(base::cformat("×{0}", SAVE_DAT_scr::get_ITEM_NORMAL(cards[i].knd)));
    // A finished dish has no time left to cut, so the card frame slides shut.
    if (finished) Skip_frame_flag = false;
    // Real time is used, so the speed does not depend on the game's time scale. The 485 take about
    // a tenth of a second.
    const float step = 5000.0f * engine::time::unscaled_delta();
    Skip_frame_Y = base::limit(Skip_frame_Y + (Skip_frame_flag ? step : -step), 0.0f, 485.0f);
    if (Skip_frame_obj) {
        Skip_frame_obj->position = {360.0f, Skip_frame_Y - 200.0f, 0.0f};
        // The frame stays active while it slides back and is switched off once it reaches 0.
        const bool show = Skip_frame_Y > 0.0f;
        if (Skip_frame_obj->active_self() != show) Skip_frame_obj->set_active(show);
    }
    auto show = [](engine::Ref<engine::Object>& o, bool on) {
        if (o && o->active_self() != on) o->set_active(on);
    };
    show(Collect_button, finished);
    show(Skip_card_button, !finished);
    show(Destory_button, !finished);
    if (!Message_box || !Message_box->shown()) return;
    const auto n = Message_box->number;
    const auto sel = Message_box->selection;
    // Selection 0 carries the question out and 1 drops it. The message has to go together with the
    // action: if it stayed, the next update would spend another card.
    if (n == CARD_QUESTION && sel == 0) {
        Skip_Cooking_Time();
        Message_box->Delete_Message();
        cafe::se(SE_control::SE_KND::BUTTON_04);
    } else if (n == DESTROY_QUESTION && sel == 0) {
        Message_box->Delete_Message();
        Destory_Cooking();
        cafe::se(SE_control::SE_KND::CAFE_LAYOUT_DASTORY);
    } else if ((n == CARD_QUESTION || n == DESTROY_QUESTION) && sel == 1) {
        Message_box->Delete_Message();
        cafe::se(SE_control::SE_KND::CANCEL_01);
    }
}

void Kitchin_menu_scr::on_destroy() {
    // A newer panel may already have put itself here, and its reference must stay.
    if (view.get() == this) view.reset();
    Sel_Kitchin.reset();
    Skip_frame_flag = false;
    Skip_frame_Y = 0.0f;
}
