// A press button that shrinks a little while held and runs a list of callbacks on a tap. Put it on an object that
// carries an engine::Button; screens add their actions to Click_Calc_list, which the button never clears.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/scene/object.h"

class Button_common : public engine::Component {
public:
    bool push_flag = false;
    float push_cnt = 0.0f;
    glm::vec3 Base_Scale{1.0f};
    bool Zoom_flag = true;
    float Zoom_time = 0.05f;
    float Zoom_Scale = 0.9f;
    std::vector<std::function<void()>> Click_Calc_list;

    void start() override;
    void update() override;
    void Push_Down();
    void Push_Up();
    void Click();

private:
    bool hooked_ = false;
    void hook();
};

namespace units {
// Tints a button for good: its resting colour, and the hover and press shades of that colour.
void tint_button(engine::Object& button, engine::render::Color c);
}  // namespace units
