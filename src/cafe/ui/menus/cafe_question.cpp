#include "cafe/ui/menus/cafe_question.h"

#include "engine/widgets/canvas.h"

void Cafe_question::Enter_Message(std::int32_t num, const std::string& text, const engine::PictureRef& picture) {
    number = num;
    selection = -1;
    if (question_text) question_text->text(text);
    if (question_img) question_img->picture = picture;
    if (img_frame) img_frame->set_active(picture != nullptr);
    if (window) window->set_active(true);
}

void Cafe_question::Delete_Message() {
    number = -1;
    selection = -1;
    if (window) window->set_active(false);
}

namespace cafe_menus {

ui::Element question_window(const std::string& yes_text, const std::string& no_text) {
    return ui::Element(
        "Cafe_question", [yes_text, no_text](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1600.0f, 900.0f};
            auto& q = host.add<Cafe_question>();
            ui::modal(
                {.width = 1040.0f},
                ui::column({.gap = 24.0f},
                           ui::group(160.0f, 160.0f, ui::picture(nullptr, 144.0f, 144.0f).into(q.question_img, "Img"))
                               .into(q.img_frame, "Img_frame"),
                           // A red count in a question (the dishes a layout change throws away) in the
                           // palette's red, to read on the window.
                           ui::label(theme::body, "", {.width = 960.0f, .height = 200.0f})
                               .with(ui::palette_tags)
                               .into(q.question_text, "warning_text"),
                           ui::row({.gap = 32.0f},
                                   ui::button(no_text, theme::quiet).on_tap("Click_No", [&q] { q.Click_No(); }),
                                   ui::button(yes_text, theme::primary).on_tap("Click_Yes", [&q] { q.Click_Yes(); }))))
                .with([](engine::Object& o) {
                    // Above the café's other windows and the side menu: the kitchen view and the side menu ask from
                    // under them.
                    if (auto* c = o.get<engine::Canvas>()) {
                        c->sorting_layer = "STATUS_WINDOW";
                        c->order = 40;
                    }
                })
                .into(q.window, "Question_window")
                .hidden()
                .mount(host);
            return host;
        });
}

}  // namespace cafe_menus
