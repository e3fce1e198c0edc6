// The upgrade scene's confirmation window: a fixed message over one row of buttons that the caller hands in. A
// button with an action runs only that action; one without closes the window.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Warning_Window : public engine::Component {
public:
    struct Warning_Button_T {
        std::string text = "ボタン名";
        std::function<void()> action;
    };

    engine::Ref<engine::Object> Warning_frame;
    // Each button of the row is made from this one; the last of two or more takes the primary look.
    ui::Element Button_base_obj =
        ui::button("", theme::quiet, {.width = 250.0f, .height = 100.0f, .role = &theme::heading});
    engine::Ref<engine::Text> Warning_text;
    std::vector<engine::Ref<engine::Object>> Button_obj_list;

    void Setup(const std::vector<Warning_Button_T>& warning_button_list);
    void End_Calc();
    void Defult_Calc();

    // Where a button of n stands (x of entry i; every row lies at y -115).
    static float button_x(std::size_t i, std::size_t n);

private:
    void clear_buttons();
};

namespace upgrade {
// The window with its message, hidden until set up; into() finds the component.
ui::Element warning_window(const std::string& message);
}  // namespace upgrade
