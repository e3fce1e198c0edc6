// The catering list's layout: a window with the serving-order switch above a scrolling list of dish cells.
#include "cafe/ui/menus/catering_window.h"
#include "engine/widgets/canvas.h"
#include "ui/skins.h"

namespace cafe_menus {

namespace {
// The cell is 40 narrower than the list, and 20 lower than the 160 step between cells, which
// leaves a gap between them.
constexpr float LIST_W = 900.0f;
constexpr float CELL_W = 860.0f;
constexpr float CELL_H = 140.0f;
using engine::render::HorizontalAlign;
// The café pauses under the window: nothing behind it takes a tap, the side menu included.
void raise(engine::Object& o) {
    // An object without a canvas is left as it is.
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = 20;
    }
}
}  // namespace

ui::Element CateringList_frame_obj() {
    return ui::Element("DISH_FRAME", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {CELL_W, CELL_H};
        // The tap handlers below keep a reference to this component. It sits on the cell's root
        // and the buttons are children of that root, so they go together.
        auto& cell = obj.add<CateringList_frame>();
        ui::plate(CELL_W, CELL_H, theme::well).named("Frame").mount(obj);
        // Picture, name and number start empty; Set_Catering_List() fills them through the
        // references stored here. Positions count from the cell's middle, so the picture sits at
        // -430 + 80 = -350.
        ui::picture(nullptr, 112.0f, 112.0f)
            .into(cell.dish_img, "dish_img")
            .at(-CELL_W / 2.0f + 80.0f, 0.0f)
            .mount(obj);
        ui::label(theme::body, "", {.width = 340.0f, .height = 64.0f, .align = HorizontalAlign::Left})
            .into(cell.frame_name, "frame_name")
            .at(-CELL_W / 2.0f + 330.0f, 0.0f)
            .mount(obj);
        ui::label(theme::small, "在庫", {.width = 80.0f, .height = 40.0f}).at(95.0f, 0.0f).mount(obj);
        ui::label(theme::value, "", {.width = 110.0f, .height = 56.0f})
            .into(cell.num_text, "num_text")
            .at(180.0f, 0.0f)
            .mount(obj);
        // With centres at 270 and 370 and a width of 88, 12 remain between the two arrows.
        ui::button("▲", theme::info, {.width = 88.0f, .height = 96.0f})
            .on_tap("Click_Up_button", [&cell] { cell.Click_Up_button(); })
            .at(CELL_W / 2.0f - 160.0f, 0.0f)
            .mount(obj);
        ui::button("▼", theme::info, {.width = 88.0f, .height = 96.0f})
            .on_tap("Click_Down_button", [&cell] { cell.Click_Down_button(); })
            .at(CELL_W / 2.0f - 60.0f, 0.0f)
            .mount(obj);
        return obj;
    });
}

ui::Element catering_window() {
    return ui::Element("CateringList_window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        // The component is on the host and not on the modal, so w.Window can be hidden while the
        // host stays as it is.
        auto& w = host.add<CateringList_window>();
        // The scroll content starts at the height for no rows, 320, and gets its real height when
        // the list is filled. The modal is mounted hidden and shown by Start_Catering().
        ui::modal(
            {.title = "配膳台", .width = LIST_W + 80.0f},
            ui::column(
                {.gap = 16.0f},
                ui::row({.gap = 24.0f},
                        ui::label(theme::small, "できた料理の並べ先", {.width = 300.0f, .height = 56.0f}),
                        ui::button("", theme::valued, {.width = 220.0f})
                            .on_tap("Click_Priority_Button", [&w] { w.Click_Priority_Button(); })
                            .with([&w](engine::Object& o) {
                                // The button is built without a caption; its text is kept here so
                                // that update() can write TOP or BOTTOM into it.
                                w.Priority_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                if (w.Priority_text) o.find("Label")->name = "Priority_text";
                            }),
                        ui::label(theme::small, "上から順に配膳します", {.width = 300.0f, .height = 56.0f})),
                ui::scroll(
                    LIST_W, 520.0f,
                    ui::group(LIST_W, catering_content_height(0)).into(w.Scroll_View_Content, "Scroll_View_Content"))
                    .into(w.Scroll_View, "Scroll_View"),
                ui::button("閉じる", theme::quiet).on_tap("End_Catering", [&w] { w.End_Catering(); })))
            .with([](engine::Object& o) { raise(o); })
            .into(w.Window, "Catering_window")
            .hidden()
            .mount(host);
        return host;
    });
}

}  // namespace cafe_menus
