// Layouts of the stamina-recovery and item-information windows.
#include "engine/widgets/canvas.h"
#include "shell/stamina_window.h"
#include "ui/skins.h"

namespace shell {

namespace {

// Builds one line of the recovery window: caption, amount, minus and plus. The caller passes the
// component's own fields for value and plus_field, because Reflesh_Text_and_Button writes the
// amount and recolours the plus button through them. The minus button gets no field, as its colour
// does not change.
ui::Element step_row(const std::string& caption, engine::Ref<engine::Text>& value, const std::string& minus_name,
                     std::function<void()> minus, const std::string& plus_name, std::function<void()> plus,
                     engine::Ref<engine::Object>& plus_field) {
    return ui::row(
        {.gap = 16.0f},
        ui::label(theme::body, caption,
                  {.width = 200.0f, .height = 56.0f, .align = engine::render::HorizontalAlign::Left}),
        ui::label(theme::value, "", {.width = 420.0f, .height = 56.0f}).into(value),
        ui::button("－", theme::quiet, {.width = 88.0f, .role = &theme::heading}).on_tap(minus_name, std::move(minus)),
        ui::button("＋", theme::quiet, {.width = 88.0f, .role = &theme::heading})
            .on_tap(plus_name, std::move(plus))
            .into(plus_field, plus_name));
}

// Above the side menu, below the error window.
void raise_canvas(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}

}  // namespace

// Builds a host object that carries the component, with two modals beneath it: the recovery form
// and the report that follows a commit. The button names match the handlers they call.
ui::Element stamina_window() {
    return ui::Element(
        "Stamina_Recover_Window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1600.0f, 900.0f};
            // Added before the modals because their into() calls fill its fields and their tap
            // handlers hold a reference to it. It sits on the host above the buttons, so it must
            // stay there as long as they can be tapped.
            auto& w = host.add<Stamina_Recover_Window>();
            ui::modal(
                {.title = "スタミナ回復", .width = 1000.0f},
                ui::column(
                    {.gap = 24.0f},
                    ui::label(theme::value, "", {.width = 900.0f, .height = 72.0f}).into(w.Lack_text, "Lack_text"),
                    step_row(
                        "墨石", w.Gem_text, "Click_Gem_Minus", [&w] { w.Click_Gem_Minus(); }, "Click_Gem_Plus",
                        [&w] { w.Click_Gem_Plus(); }, w.Gem_Plus_Button),
                    step_row(
                        "墨電池[50]", w.Item_text, "Click_Item_Minus", [&w] { w.Click_Item_Minus(); },
                        "Click_Item_Plus", [&w] { w.Click_Item_Plus(); }, w.Item_Plus_Button),
                    ui::label(theme::heading, "", {.width = 900.0f, .height = 56.0f})
                        .into(w.Stamina_text, "Stamina_text"),
                    ui::row({.gap = 24.0f},
                            ui::button("やめる", theme::quiet)
                                .on_tap("Click_Stamina_Cancel", [&w] { w.Click_Stamina_Cancel(); }),
                            ui::button("回復する", theme::primary)
                                .on_tap("Click_Stamina_Enter", [&w] { w.Click_Stamina_Enter(); })
                                .into(w.Enter_Button, "Click_Stamina_Enter"))))
                .with([](engine::Object& o) { raise_canvas(o, 20); })
                .named("Window")
                .mount(host);
            // The report is a second modal at order 30, over the form at 20, so it covers the form
            // while that stays open. It is hidden until Click_Stamina_Enter shows it, and its OK
            // button closes both through End_Calc.
            ui::modal({.title = "スタミナを回復しました", .width = 800.0f},
                      ui::column({.gap = 24.0f},
                                 ui::label(theme::value, "", {.width = 700.0f, .height = 56.0f})
                                     .into(w.Stamina_Report_Text, "Stamina_Report_Text"),
                                 ui::button("OK", theme::primary).on_tap("Click_Report", [&w] { w.Click_Report(); })))
                .with([](engine::Object& o) { raise_canvas(o, 30); })
                .into(w.Stamina_Report_Window, "Stamina_Report_Window")
                .hidden()
                .mount(host);
            // The component sits on the host, so the host is what must be returned for into() to
            // find it.
            return host;
        });
}

// Here the modal is hidden and not the host: Setup shows Back_Black and Click_Cancel_Button hides
// it, while the host with the component stays as it is. The stamina window differs in that it
// switches its own object on and off.
ui::Element item_info_window() {
    return ui::Element("Item_Info_window", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        // The handlers and the lambda below capture this reference, so the component has to exist
        // before the modal is built.
        auto& w = host.add<Item_Info_window>();
        ui::modal(
            {.width = 900.0f},
            ui::column(
                {.gap = 24.0f},
                ui::row({.gap = 24.0f}, ui::picture(nullptr, 160.0f, 160.0f).into(w.Item_img, "Item_img"),
                        ui::label(theme::heading, "", {.width = 560.0f, .height = 72.0f})
                            .into(w.Item_Name_text, "Item_Name_text")),
                ui::label(theme::body, "", {.width = 800.0f, .height = 160.0f})
                    .into(w.Item_Info_text, "Item_Info_text"),
                ui::button("閉じる", theme::quiet).on_tap("Click_Cancel_Button", [&w] { w.Click_Cancel_Button(); })))
            .with([&w](engine::Object& o) {
                // Order 40 puts this window above both stamina modals, at 20 and 30, in the same
                // sorting layer.
                raise_canvas(o, 40);
                // Main_frame is the object named "Window" inside the modal, not the modal's root,
                // so the opening stretch scales the frame and leaves the root's own scale alone.
                // If the name is not found the field stays empty, and the window opens without the
                // stretch, since Setup and update both test the field.
                if (auto* frame = o.find("Window")) w.Main_frame = engine::Ref<engine::Object>(frame);
            })
            .into(w.Back_Black, "Back_Black")
            .hidden()
            .mount(host);
        return host;
    });
}

}  // namespace shell
