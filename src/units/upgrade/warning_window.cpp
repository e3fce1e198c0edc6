/*
 * Fills and closes a modal window whose button row is rebuilt on every Setup. The warning_window
 * element builds the hidden window once with its message; Setup then shows it and makes one button
 * per entry, and End_Calc destroys the row and hides it again. Button_obj_list holds the current
 * row between those calls.
 */
#include "units/upgrade/warning_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "shell/se_control.h"
#include "ui/skins.h"
#include "units/upgrade/upgrade_widgets.h"

// Spreads the row evenly from -200 to 200: two buttons stand at -200 and 200, a single one at 0.
// The early return also avoids dividing by zero.
float Warning_Window::button_x(std::size_t i, std::size_t n) {
    if (n < 2) return 0.0f;
    return -200.0f + static_cast<float>(i) * (400.0f / static_cast<float>(n - 1));
}

void Warning_Window::clear_buttons() {
    for (auto& b : Button_obj_list)
        if (b) b->destroy();
    Button_obj_list.clear();
}

void Warning_Window::Setup(const std::vector<Warning_Button_T>& warning_button_list) {
    object().set_active(true);
    clear_buttons();
    if (!Warning_frame) return;
    const auto n = warning_button_list.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = warning_button_list[i];
        // Calling an empty std::function would throw, so the listener tests this flag and closes
        // the window instead.
        const bool has_action = static_cast<bool>(entry.action);
        const auto name = "Warning_Button_" + std::to_string(i);
        ui::Element made = Button_base_obj;
        auto& o = made.named(name).mount(*Warning_frame);
        if (auto* t = upgrade::caption_of(o).get()) t->text(entry.text);
        if (i + 1 == n && n > 1) upgrade::set_look(engine::Ref<engine::Object>(&o), theme::primary);
        o.position = {button_x(i, n), -115.0f, 0.0f};
        o.size = {250.0f, 100.0f};
        auto* b = o.get<engine::Button>();
        if (!b) b = &o.add<engine::Button>();
        // Copied into the listener because the caller's list may be gone by the time of the press.
        auto action = entry.action;
        b->add_listener([this, has_action, action] {
            if (has_action)
                action();
            else
                End_Calc();
        });
        Button_obj_list.emplace_back(&o);
    }
}

// Plays the cancel sound on every close, including one started by a button's action.
void Warning_Window::End_Calc() {
    clear_buttons();
    object().set_active(false);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

void Warning_Window::Defult_Calc() {
    End_Calc();
}

namespace upgrade {

ui::Element warning_window(const std::string& message) {
    // The message is captured by value, since the element builds the window only when mounted.
    return ui::Element("Warning_Window", [message](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& canvas = host.add<engine::Canvas>("UI_FRONT", 100);
        canvas.override_sorting = true;
        host.add<ui::Dimmer>();
        auto& w = host.add<Warning_Window>();
        auto& frame = ui::plate(900.0f, 420.0f, theme::panel).named("Warning_frame").mount(host);
        w.Warning_frame = engine::Ref<engine::Object>(&frame);
        ui::label(theme::heading, message, {.width = 820.0f, .height = 200.0f})
            .into(w.Warning_text, "Warning_text")
            .at(0.0f, 70.0f)
            .mount(frame);
        host.set_active(false);
        return host;
    });
}

}  // namespace upgrade
