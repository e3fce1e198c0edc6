/*
 * Turns the layout editor's shared state into what the panel shows, and reports drags on the list
 * to the café's touch handling. Each update first lets the editor take its step, then remakes the
 * cells if the list generation has moved on, and then copies selection, scroll, modes, info and
 * tab into the widgets. The tap rules stay in Layout_menu_scr; the panel mostly reads that state.
 * Lists, windows and cells are matched by tab index, and cells to entries by their place in the
 * list, so these orders must stay in step.
 */
#include "cafe/ui/editor/layout_panel.h"

#include "base/numbers.h"
#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/sim/manager.h"
#include "cafe/ui/cafe_menus_host.h"
#include "cafe/ui/menus/cafe_question.h"
#include "cafe/ui/world_views.h"
#include "catalog/items/item_catalog.h"
#include "engine/input/pointer.h"
#include "engine/scene/time.h"
#include "engine/widgets/draw_context.h"
#include "record/missions.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/right_menu.h"
#include "ui/theme.h"

namespace cafe_editor {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order matters: update() pairs button i with category_skins[i], and an entry moved
// here without its skin would light the wrong button.
const std::vector<CategoryButton>& category_buttons() {
    using C = ITEM_DATA::FURNITURE_CATEGORY;
    static const std::vector<CategoryButton> list{
        {.name = "ALL", .text = "すべて", .category = C::None},
        {.name = "TABLE", .text = "机", .category = C::TABLE},
        {.name = "CHAIR", .text = "イス", .category = C::CHAIR},
        {.name = "KITCHIN", .text = "台所", .category = C::KITCHEN},
        {.name = "CATERING", .text = "配膳台", .category = C::CATERING},
        {.name = "SINK", .text = "流し", .category = C::SINK},
        {.name = "WALL_FURNITURE", .text = "壁掛け", .category = C::WALL_FURNITURE},
        {.name = "ETC", .text = "その他", .category = C::ETC},
    };
    return list;
}

}  // namespace cafe_editor

// Nothing is painted here; the drag area only takes part in hit testing.
void Layout_list_drag::draw(engine::DrawContext& ctx) {
    ctx.hit(*this, true);
}

// Only the start of a drag matters, since it switches the scroll kind once and the movement itself
// is followed elsewhere.
void Layout_list_drag::on_pointer(engine::PointerEvent& e) {
    if (e.kind == engine::PointerEvent::Kind::BeginDrag) Layout_panel_scr::MyPointerDrag();
}

void Layout_panel_scr::MyPointerDrag() {
    // The café's touch handling then moves the list by the pointer's sideways movement of each frame.
    Touch_control_cafe::scroll_knd = Touch_control_cafe::SCROLL_KND::LAYOUT_MANU;
}

// The three setters keep one rule: setting one kind clears the other two, so a cell never stands
// for two pieces at once. Set_img() and rebuild_cells() test furniture first, then floor, then
// wall, and a leftover furniture kind would hide a floor or wall one.
void Layout_obj_scr::Set_Furniture(ITEM_DATA::FURNITURE_KND knd) {
    entry.Furniture_knd = knd;
    entry.Floor_knd = ITEM_DATA::FLOOR_KND::None;
    entry.Wall_knd = ITEM_DATA::WALL_KND::None;
}
void Layout_obj_scr::Set_Floor(ITEM_DATA::FLOOR_KND knd) {
    entry.Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    entry.Floor_knd = knd;
    entry.Wall_knd = ITEM_DATA::WALL_KND::None;
}
void Layout_obj_scr::Set_Wall(ITEM_DATA::WALL_KND knd) {
    entry.Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    entry.Floor_knd = ITEM_DATA::FLOOR_KND::None;
    entry.Wall_knd = knd;
}

// Reads the kind from entry to find the icon scale, so one of the kind setters must have run
// before. With no kind set or no catalog row the scale stays 1.0.
void Layout_obj_scr::Set_img(engine::PictureRef picture) {
    if (!obj_img) return;
    float icon = 1.0f;
    if (entry.Furniture_knd != ITEM_DATA::FURNITURE_KND::None) {
        if (auto r = ITEM_DATA::Out_Furniture_knd_dat(entry.Furniture_knd)) icon = r->Icon_scale;
    } else if (entry.Floor_knd != ITEM_DATA::FLOOR_KND::None) {
        if (auto r = ITEM_DATA::Out_Floor_knd_dat(entry.Floor_knd)) icon = r->Icon_scale;
    } else if (entry.Wall_knd != ITEM_DATA::WALL_KND::None) {
        if (auto r = ITEM_DATA::Out_Wall_knd_dat(entry.Wall_knd)) icon = r->Icon_scale;
    }
    obj_img->picture = std::move(picture);
    // The catalog scale is held between 0.5 and 1.2, so an Icon_scale of 1.5 is drawn at 1.2 and
    // one of 0.3 at 0.5.
    obj_img->object().scale = glm::vec3(base::limit(icon, 0.5f, 1.2f));
}

// The count is padded to three digits, so 7 reads 007.
void Layout_obj_scr::Set_Num_text(std::int32_t count) {
    if (text_num) text_num->text(base::cformat("{0:D3}", count));
}

// Called for the cells on every update, so the active state is touched only when it really
// changes.
void Layout_obj_scr::Set_Sel_flag(bool flag) {
    if (sel_img && sel_img->active_self() != flag) sel_img->set_active(flag);
}

namespace {
// The index order is furniture, floor, wall, decoration, the same as in window_of() and in the
// number of the open tab.
const std::vector<Layout_menu_scr::ListEntry>& list_of(std::size_t tab) {
    using namespace Layout_menu_scr;
    switch (tab) {
        case 0: return Furniture_list;
        case 1: return Floor_list;
        case 2: return Wall_list;
        default: return Deco_list;
    }
}
}  // namespace

engine::Object* Layout_panel_scr::window_of(std::size_t tab) {
    switch (tab) {
        case 0: return Layout_Furniture_window.get();
        case 1: return Layout_Floor_window.get();
        case 2: return Layout_Wall_window.get();
        default: return Layout_Deco_window.get();
    }
}

// Remakes the cells of all four tabs, not just the open one, so switching tabs needs no rebuild.
// Recording the generation makes this run once per change of the lists.
void Layout_panel_scr::rebuild_cells() {
    built_generation_ = Layout_menu_scr::list_generation;
    for (std::size_t t = 0; t < cells.size(); ++t) {
        // The old objects are destroyed before their references are dropped; clearing alone would
        // not ask the window to let go of them.
        for (auto& c : cells[t])
            if (c) c->destroy();
        cells[t].clear();
        engine::Object* window = window_of(t);
        // A tab without a window keeps an empty cell row, and the others are still built.
        if (!window) continue;
        for (const auto& e : list_of(t)) {
            std::string name;
            engine::PictureRef pic;
            if (e.Furniture_knd != ITEM_DATA::FURNITURE_KND::None) {
                name = base::cformat("Fruniture_view_{0:D3}", static_cast<int>(e.Furniture_knd));
                pic = Load_Asset::Get_Furniture_img(e.Furniture_knd, 0, 0);
            } else if (e.Floor_knd != ITEM_DATA::FLOOR_KND::None) {
                name = base::cformat("Floor_view_{0:D3}", static_cast<int>(e.Floor_knd));
                pic = Load_Asset::Get_Floor_img(e.Floor_knd, 0);
            } else {
                name = base::cformat("Wall_view_{0:D3}", static_cast<int>(e.Wall_knd));
                pic = Load_Asset::Get_Wall_img(e.Wall_knd);
            }
            auto& made = cafe_editor::Layout_view_obj().named(name).mount(*window);
            auto* cell = made.get<Layout_obj_scr>();
            if (!cell) continue;
            // The kind has to be set before Set_img() below, which looks up the icon scale by it.
            if (e.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
                cell->Set_Furniture(e.Furniture_knd);
            else if (e.Floor_knd != ITEM_DATA::FLOOR_KND::None)
                cell->Set_Floor(e.Floor_knd);
            else
                cell->Set_Wall(e.Wall_knd);
            cell->entry.free = e.free;
            cell->Set_img(pic);
            cell->Set_Num_text(e.free);
            cells[t].emplace_back(&made);
        }
    }
}

// Puts the closed tabs at the back, the backing image over them and the open tab on top. With the
// floor tab open, furniture, wall and decoration get 0, 1 and 2, the image 3 and the floor tab 4.
void Layout_panel_scr::order_tags() {
    engine::Ref<engine::Object>* tags[] = {&Furniture_Tag, &Floor_Tag, &Wall_Tag, &Deco_Tag};
    const auto open = static_cast<int>(Layout_menu_scr::TAB_knd);
    if (!Image_back || open < 0 || open > 3 || !*tags[open]) return;
    int back = 0;
    for (int i = 0; i < 4; ++i)
        if (i != open && *tags[i]) (*tags[i])->set_sibling_index(back++);
    Image_back->set_sibling_index(3);
    (*tags[open])->set_sibling_index(4);
}

void Layout_panel_scr::update() {
    using namespace Layout_menu_scr;
    // Runs before the generation check, so a list rebuilt in this step gets its cells in the same
    // frame.
    frame_step();
    if (built_generation_ != list_generation) rebuild_cells();
    for (std::size_t t = 0; t < cells.size(); ++t) {
        if (engine::Object* w = window_of(t);
            w && w->active_self() != (static_cast<int>(t) == static_cast<int>(TAB_knd)))
            w->set_active(static_cast<int>(t) == static_cast<int>(TAB_knd));
        const auto& list = list_of(t);
        for (std::size_t i = 0; i < cells[t].size(); ++i) {
            auto& cell = cells[t][i];
            if (!cell) continue;
            // All tabs share one scroll offset. With List_X at -30, the cell at index 2 stands at
            // -660 + 300 - 30 = -390.
            cell->position = {List_X_start + List_X_space * static_cast<float>(i) + List_X, 0.0f, 0.0f};
            // The highlight is read from the live list rather than from the cell's copied entry,
            // so a new selection shows without a rebuild. The size check covers a list shorter
            // than its row of cells.
            if (auto* c = cell->get<Layout_obj_scr>(); c && i < list.size()) c->Set_Sel_flag(list[i].selected);
        }
    }
    if (Empty_text && Empty_text->active_self() != (Now_List_num() == 0)) Empty_text->set_active(Now_List_num() == 0);
    if (Scroll_bar) {
        Scroll_bar->size = {scroll_bar_width(), 30.0f};
        Scroll_bar->position = {scroll_bar_x(), 0.0f, 0.0f};
    }
    if (RemoveMODE_button) RemoveMODE_button->look = RemoveMODE_flag ? theme::danger : theme::quiet;
    if (MoveMODE_button) MoveMODE_button->look = MoveMODE_flag ? theme::danger : theme::quiet;
    // Remove mode wins over move mode, and the hint to choose a piece appears only when nothing is
    // selected. With a piece selected and both modes off, the text is empty. In move mode a chosen
    // floor or wall base changes the hint from picking a piece to picking its destination.
    if (Mode_text) {
        std::string m;
        if (RemoveMODE_flag)
            m = "撤去モード：片付けたい物をタップ";
        else if (MoveMODE_flag)
            m = Move_layout_base != cafe::NO_CELL || Move_layout_base_Wall != NO_WALL ? "移動モード：行き先をタップ"
                                                                                      : "移動モード：動かす物をタップ";
        else if (!info.shown())
            m = "置きたい物をえらんでください";
        if (Mode_text->text() != m) Mode_text->text(m);
    }
    if (Info_frame && Info_frame->active_self() != info.shown()) Info_frame->set_active(info.shown());
    if (info.shown()) {
        std::string name, text;
        engine::PictureRef pic;
        if (info.furniture != ITEM_DATA::FURNITURE_KND::None) {
            // The comma joins both assignments under the one condition, so a kind without a
            // catalog row leaves name and text empty.
            if (auto r = ITEM_DATA::Out_Furniture_knd_dat(info.furniture)) name = r->name, text = r->info_text;
            pic = Load_Asset::Get_Furniture_img(info.furniture, 0, 0);
        } else if (info.floor != ITEM_DATA::FLOOR_KND::None) {
            if (auto r = ITEM_DATA::Out_Floor_knd_dat(info.floor)) name = r->name, text = r->info_text;
            pic = Load_Asset::Get_Floor_img(info.floor, 0);
        } else {
            if (auto r = ITEM_DATA::Out_Wall_knd_dat(info.wall)) name = r->name, text = r->info_text;
            pic = Load_Asset::Get_Wall_img(info.wall);
        }
        if (Info_name && Info_name->text() != name) Info_name->text(name);
        if (Info_text && Info_text->text() != text) Info_text->text(text);
        if (Info_img) {
            Info_img->picture = pic;
            Info_img->preserve_aspect = true;
        }
    }
    // The decoration tab shares the furniture screen, but the category buttons below belong to the
    // furniture tab alone.
    const bool furniture_like = TAB_knd == OBJECT_KND::FURNITURE || TAB_knd == OBJECT_KND::DECORATION;
    if (FURNITURE_screen && FURNITURE_screen->active_self() != furniture_like)
        FURNITURE_screen->set_active(furniture_like);
    const bool cats = TAB_knd == OBJECT_KND::FURNITURE;
    if (Category_Tag && Category_Tag->active_self() != cats) Category_Tag->set_active(cats);
    for (std::size_t i = 0; i < tab_skins.size(); ++i)
        if (tab_skins[i])
            tab_skins[i]->look = static_cast<int>(i) == static_cast<int>(TAB_knd) ? theme::valued : theme::quiet;
    // The sibling order is changed only when the open tab differs from the last one handled, not
    // every frame.
    if (shown_tab_ != TAB_knd) {
        order_tags();
        shown_tab_ = TAB_knd;
    }
    const auto& cb = cafe_editor::category_buttons();
    // Category None matches the first button, so that one is lit when no filter is set.
    for (std::size_t i = 0; i < category_skins.size() && i < cb.size(); ++i)
        if (category_skins[i]) category_skins[i]->look = cb[i].category == category ? theme::info : theme::quiet;
}

void Layout_panel_scr::on_destroy() {
    for (auto& c : cells) c.clear();
    // The editor's lists and move cells name this scene's pieces: nothing of them outlives it.
    Layout_menu_scr::drop();
}
