// The notice screen's layout: the list window, and over it the reading window.
#include "engine/widgets/canvas.h"
#include "story/home/notices.h"
#include "ui/skins.h"

namespace Notice_main {

namespace {
// The list's modal is 80 wider than this and its rows 80 narrower, so rows are 1080 wide in a
// modal of 1240.
constexpr float LIST_W = 1160.0f;
constexpr float INFO_W = 1240.0f;

// An object without a Canvas is left as it is. The list uses order 10 and the reading window 11,
// which keeps the latter on top.
void raise_canvas(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}
}  // namespace

// The caption starts empty; Set_Notice_List finds the button's Text and writes the title there. A
// height of 180 against the row pitch of 210 leaves 30 between rows. The index is captured by
// value, so each row keeps its own number.
ui::Element Notice_frame_obj(int index) {
    return ui::button("", theme::quiet, {.width = LIST_W - 80.0f, .height = 180.0f, .role = &theme::heading})
        .on_tap("Click_Info_frame", [index] { Click_Info_frame(index); });
}

// Both windows are mounted under the host that carries Notice_screen, so Click_Notice_Cansel hides
// them together by hiding that object. The component comes first because the parts bind to its
// fields.
ui::Element notice_screen() {
    return ui::Element("Notice_main", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& w = host.add<Notice_screen>();
        // The content starts at content_height(0), which is 380; Set_Notice_List later replaces
        // the height and keeps the width.
        ui::modal(
            {.title = "お知らせ", .width = LIST_W + 80.0f},
            ui::column(
                {.gap = 24.0f},
                ui::scroll(LIST_W, 560.0f,
                           ui::group(LIST_W, content_height(0)).into(w.Scroll_View_Content, "Scroll_View_Content"))
                    .into(w.Scroll_View, "Scroll_View"),
                ui::button("閉じる", theme::quiet).on_tap("Click_Notice_Cansel", [&w] { w.Click_Notice_Cansel(); })))
            .with([](engine::Object& o) { raise_canvas(o, 10); })
            .named("List_window")
            .mount(host);
        // The heading is the Info_name label, so the modal gets no title of its own. The heights
        // 400 and 200 only hold until Open_Info_Window measures the body; the text width of 1192
        // stays and is what the body wraps to.
        ui::modal(
            {.width = INFO_W + 80.0f},
            ui::column({.gap = 24.0f},
                       ui::label(theme::heading, "", {.width = INFO_W, .height = 96.0f}).into(w.Info_name, "Info_name"),
                       ui::scroll(INFO_W, 520.0f,
                                  ui::group(INFO_W, 400.0f,
                                            ui::label(theme::body, "",
                                                      {.width = INFO_W - 48.0f,
                                                       .height = 200.0f,
                                                       .align = engine::render::HorizontalAlign::Left})
                                                .with(ui::palette_tags)
                                                .with([](engine::Object& o) {
                                                    // A line ends between words: "ください" stays whole.
                                                    if (auto* t = o.get<engine::Text>()) t->style().whole_words = true;
                                                })
                                                .into(w.Info_text, "Info_text"))
                                      .into(w.info_Scroll_View_Content, "info_Scroll_View_Content"))
                           .into(w.info_Scroll_View, "info_Scroll_View"),
                       ui::button("閉じる", theme::quiet).on_tap("Click_Info_Cansel", [&w] { w.Click_Info_Cansel(); })))
            .with([](engine::Object& o) { raise_canvas(o, 11); })
            .into(w.Info_window, "Info_window")
            .hidden()
            .mount(host);
        return host;
    });
}

}  // namespace Notice_main
