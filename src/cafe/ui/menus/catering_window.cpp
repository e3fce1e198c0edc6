/*
 * Shows the stocked dishes in serving order and passes the player's reordering on to the record.
 * The record is what counts: catering_rows() reads it, Set_Catering_List() turns the rows into
 * cells, and a tap on a cell's arrow changes the record and raises the shared Reflesh_flag. The
 * window's update() then rebuilds the list from the record. Start_Catering() stops game time and
 * End_Catering() lets it run again, so the two belong together.
 */
#include "cafe/ui/menus/catering_window.h"

#include "base/text_format.h"
#include "cafe/sim/cafe_data.h"
#include "catalog/items/dish_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"

namespace cafe_menus {

namespace {
// The list is indexed by dish kind, while the serving place is kept in ORDER. A negative kind
// becomes a huge index through the cast, so the range test turns it away too.
SAVE_DAT_scr::CateringPtr entry_of(DISH_DATA::DISH_KND knd) {
    auto& list = SAVE_DAT_scr::CATERING_LIST();
    const auto i = static_cast<std::size_t>(knd);
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

std::vector<CateringRow> catering_rows() {
    SAVE_DAT_scr::Sort_CATERING_LIST();
    std::vector<CateringRow> rows;
    const auto& list = SAVE_DAT_scr::CATERING_LIST();
    // Places are looked up from 0 and the rows end at the first gap: with orders 0, 1 and 3, two
    // rows come back. This keeps a row's order equal to its index.
    for (std::int32_t j = 0; j < DISH_DATA::DISH_KND_NUM(); ++j) {
        SAVE_DAT_scr::CateringPtr found;
        for (const auto& e : list)
            if (e && e->ORDER == j) {
                found = e;
                break;
            }
        if (!found) break;
        const auto dish = DISH_DATA::Out_Dish_knd_dat(found->knd);
        rows.push_back({.order = j, .knd = found->knd, .name = dish ? dish->name : std::string{}, .num = found->NUM});
    }
    return rows;
}

bool move_dish_up(DISH_DATA::DISH_KND knd) {
    const auto e = entry_of(knd);
    if (!e || e->ORDER <= 0) return false;
    SAVE_DAT_scr::interrupt_CATERING_DAT(knd, e->ORDER - 1);
    return true;
}

bool move_dish_down(DISH_DATA::DISH_KND knd) {
    const auto e = entry_of(knd);
    // A dish not in the order (-1) has no place to move from.
    if (!e || e->ORDER < 0 || e->ORDER > DISH_DATA::DISH_KND_NUM()) return false;
    // Up asks for ORDER - 1 but down asks for ORDER + 2: a dish at 2 sends 1 or 4.
    SAVE_DAT_scr::interrupt_CATERING_DAT(knd, e->ORDER + 2);
    return true;
}

}  // namespace cafe_menus

void CateringList_frame::Click_Up_button() {
    // The list is not rebuilt here, since that would destroy this cell while its own button is
    // being handled.
    if (cafe_menus::move_dish_up(dish_knd)) CateringList_window::Reflesh_flag = true;
    cafe::se(SE_control::SE_KND::BUTTON_02);
}

void CateringList_frame::Click_Down_button() {
    if (cafe_menus::move_dish_down(dish_knd)) CateringList_window::Reflesh_flag = true;
    cafe::se(SE_control::SE_KND::BUTTON_03);
}

void CateringList_window::Start_Catering() {
    object().set_active(true);
    if (Window) Window->set_active(true);
    engine::time::scale(0.0f);
    Set_Catering_List();
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

void CateringList_window::End_Catering() {
    clear_cells();
    engine::time::scale(1.0f);
    GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
    cafe::se(SE_control::SE_KND::CANCEL_01);
    if (Window) Window->set_active(false);
}

void CateringList_window::Click_Priority_Button() {
    SAVE_DAT_scr::Catering_Priority_Top_flag(!SAVE_DAT_scr::Catering_Priority_Top_flag());
    cafe::se(SE_control::SE_KND::BUTTON_01);
}

void CateringList_window::clear_cells() {
    for (auto& c : Dish_frame_list)
        if (c) c->destroy();
    Dish_frame_list.clear();
}

void CateringList_window::Set_Catering_List() {
    clear_cells();
    if (!Scroll_View_Content) return;
    auto& content = *Scroll_View_Content;
    const auto rows = cafe_menus::catering_rows();
    content.size = {content.size.x, cafe_menus::catering_content_height(rows.size())};
    for (const auto& r : rows) {
        // A cell takes its place from its order: the third, order 2, is DISH_FRAME_002 at y -420.
        auto& made = cafe_menus::CateringList_frame_obj()
                         .named(base::cformat("DISH_FRAME_{0:D3}", r.order))
                         .at(0.0f, -160.0f * static_cast<float>(r.order) - 100.0f)
                         .mount(content);
        auto* cell = made.get<CateringList_frame>();
        if (!cell) continue;
        cell->info_index = r.order;
        cell->dish_knd = r.knd;
        if (cell->frame_name) cell->frame_name->text(r.name);
        if (cell->dish_img) cell->dish_img->picture = Load_Asset::Get_Dish_img(r.knd);
        if (cell->num_text) cell->num_text->text(base::cformat("{0}", r.num));
        Dish_frame_list.emplace_back(&made);
    }
}

void CateringList_window::update() {
    if (!Window || !Window->active_self()) return;
    if (Reflesh_flag) {
        Set_Catering_List();
        Reflesh_flag = false;
    }
    if (Priority_text) {
        const std::string want = SAVE_DAT_scr::Catering_Priority_Top_flag() ? "TOP" : "BOTTOM";
        if (Priority_text->text() != want) Priority_text->text(want);
    }
}

void CateringList_window::on_destroy() {
    // Reflesh_flag is static and outlives the window, so it is lowered for the next one.
    Dish_frame_list.clear();
    Reflesh_flag = false;
}
