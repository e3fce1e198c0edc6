// What the missions screen and the post box share: a scrolled list of rows (each the first gift's picture with a
// "+" when more follow, a name and its time left), a window over the list that shows one row's gifts, and the close
// that takes the rows and cells down again.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

namespace cafe::home {

class Gift_row : public engine::Component {
public:
    int index_NUM = -1;
    engine::Ref<engine::Image> Gift_img;
    engine::Ref<engine::Object> Plus_img;
    engine::Ref<engine::Text> Name_text;
    engine::Ref<engine::Text> Limit_text;

    // The first gift's picture (none leaves the cell empty) and the "+" when more than one gift follows.
    void show_gifts(engine::PictureRef first, std::size_t count);
    virtual void Click_frame() = 0;
};

// Gift cell i of n in the gift window: one centred row, `pitch` apart (160 for the post box's cells).
inline float cell_x(int i, int n, float pitch = 160.0f) {
    return pitch / 2.0f + pitch * static_cast<float>(i) - pitch / 2.0f * static_cast<float>(n);
}

// Where a row's parts stand, from the row's left edge and centre line.
struct Row_look {
    float width = 0.0f, height = 0.0f;
    float icon = 0.0f, icon_backing = 0.0f, icon_x = 0.0f;
    float plus = 0.0f, plus_x = 0.0f, plus_y = 0.0f;
};

// A row: a button the size of the row that calls Click_frame, the gift picture on its backing and the "+" mark.
// The caller adds its texts.
void build_row(engine::Object& made, Gift_row& row, const Row_look& look);
template <class Row>
ui::Element gift_row(const std::string& name, const Row_look& look) {
    return ui::Element(name, [look](engine::Object& parent, const std::string& n) -> engine::Object& {
        auto& made = ui::button("", theme::quiet, {.width = look.width, .height = look.height}).named(n).mount(parent);
        build_row(made, made.add<Row>(), look);
        return made;
    });
}

class Gift_list_screen : public engine::Component {
public:
    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_View_Content;
    engine::Ref<engine::Object> Gift_window_obj;
    engine::Ref<engine::Object> Gift_window_frame;
    engine::Ref<engine::Text> Gift_win_name;
    engine::Ref<engine::Text> Gift_win_text;
    std::vector<engine::Ref<engine::Object>> Gift_frame_list;
    std::vector<engine::Ref<engine::Object>> Gift_Itemframe_list;
    // Run when the screen closes (the side menu restores the café).
    std::function<void()> End_Calc;

    void start() override { hide_windows(); }

protected:
    // The windows that stand over the list; all are hidden at the start and on closing.
    virtual std::vector<engine::Ref<engine::Object>*> windows() = 0;
    void hide_windows();
    void clear_rows();
    void clear_item_cells();
    // Hides the gift window and takes its cells down.
    void close_gift_window();
    // Rows, cells and windows go.
    void take_down();
    // The screen hides and End_Calc runs.
    void leave();
    // Remakes the rows: row i is made by `make` at `top` + i × `pitch` below the content's top; the content is made
    // `content_height` high and the list scrolls to its top.
    void lay_rows(int n, float top, float pitch, float content_height,
                  const std::function<engine::Object&(int i, engine::Object& content, float y)>& make);
};

// The list window: a title, what stands above the list (a note, the tabs), the scrolled list and a row of the
// take-all and close buttons (named "Buttons").
struct List_window_look {
    std::string title;
    float width = 0.0f, list_height = 0.0f;
    std::string empty_text;  // said over the list while it has no rows; none when empty
};
ui::Element list_window(const List_window_look& look, Gift_list_screen& screen, ui::Element header,
                        ui::Element take_all, std::function<void()> close);

}  // namespace cafe::home
