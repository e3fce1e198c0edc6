// The layout editor's panel along the bottom of the café: four tabs, the category buttons of the furniture tab,
// the horizontally scrolling list of free pieces, the info panel of the selected piece, the move and remove
// buttons, the reachability check and the close button.
//
// Hosting: the bottom panel holds layout_panel() in its layout view; the side menu's "レイアウト" button opens it
// (cafe::home::Side_menu::Set_Layout) and closing the bottom panel ends the editor (Side_menu::End_Layout). While
// the editor is open the café's world view reads Layout_menu_scr's marker fields and sends floor and wall taps
// through the grid hooks.
#pragma once
#include <array>
#include <vector>

#include "cafe/ui/editor/layout_editor.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "ui/skins.h"

// One cell of the piece list.
class Layout_obj_scr : public engine::Component {
public:
    Layout_menu_scr::ListEntry entry;
    engine::Ref<engine::Image> obj_img;
    engine::Ref<engine::Text> text_num;
    engine::Ref<engine::Object> sel_img;

    // The kind the cell stands for; the other two become None.
    void Set_Furniture(ITEM_DATA::FURNITURE_KND knd);
    void Set_Floor(ITEM_DATA::FLOOR_KND knd);
    void Set_Wall(ITEM_DATA::WALL_KND knd);
    // The piece's picture, fitted to the cell and scaled by its kind's icon scale (within 0.5 … 1.2, so that big
    // pieces stay inside the cell and small ones stay visible).
    void Set_img(engine::PictureRef picture);
    void Set_Num_text(std::int32_t count);
    void Set_Sel_flag(bool flag);
    void Touch_Layout_ITEM() { Layout_menu_scr::Touch_Layout_ITEM(entry); }
};

// Takes drags anywhere on the list (cells included) and hands them to the panel's MyPointerDrag.
class Layout_list_drag : public engine::Cloneable<Layout_list_drag> {
public:
    void draw(engine::DrawContext& ctx) override;
    void on_pointer(engine::PointerEvent& e) override;
};

class Layout_panel_scr : public engine::Component {
public:
    engine::Ref<engine::Object> List_window;
    // One container per tab, in the order furniture, floor, wall, decoration; only the open tab's one shows.
    engine::Ref<engine::Object> Layout_Furniture_window;
    engine::Ref<engine::Object> Layout_Floor_window;
    engine::Ref<engine::Object> Layout_Wall_window;
    engine::Ref<engine::Object> Layout_Deco_window;
    engine::Ref<engine::Object> Empty_text;
    engine::Ref<engine::Object> Info_frame;
    engine::Ref<engine::Image> Info_img;
    engine::Ref<engine::Text> Info_name;
    engine::Ref<engine::Text> Info_text;
    engine::Ref<ui::ButtonSkin> RemoveMODE_button;
    engine::Ref<ui::ButtonSkin> MoveMODE_button;
    engine::Ref<engine::Object> FURNITURE_screen;
    engine::Ref<engine::Object> Category_Tag;
    // The four tab pictures and the panel's back picture between the open tab and the other three.
    engine::Ref<engine::Object> Furniture_Tag;
    engine::Ref<engine::Object> Floor_Tag;
    engine::Ref<engine::Object> Wall_Tag;
    engine::Ref<engine::Object> Deco_Tag;
    engine::Ref<engine::Object> Image_back;
    engine::Ref<engine::Object> Scroll_bar;
    engine::Ref<engine::Text> Mode_text;
    std::vector<engine::Ref<ui::ButtonSkin>> tab_skins;             // furniture, floor, wall, decoration
    std::vector<engine::Ref<ui::ButtonSkin>> category_skins;        // in the order of category_buttons()
    std::array<std::vector<engine::Ref<engine::Object>>, 4> cells;  // per tab, in list order

    // A drag that begins on the list scrolls the list, not the camera, until the touch ends.
    static void MyPointerDrag();
    void update() override;
    void on_destroy() override;

private:
    void rebuild_cells();
    // The open tab's picture above the back picture, the back picture above the other three.
    void order_tags();
    engine::Object* window_of(std::size_t tab);
    std::int64_t built_generation_ = -1;
    OBJ_base::OBJECT_KND shown_tab_ = OBJ_base::OBJECT_KND::None;
};

namespace cafe_editor {

struct CategoryButton {
    const char* name;  // the object's name picks the category
    const char* text;
    ITEM_DATA::FURNITURE_CATEGORY category;
};
const std::vector<CategoryButton>& category_buttons();

ui::Element layout_panel();
// The template of every list cell.
ui::Element Layout_view_obj();

}  // namespace cafe_editor
