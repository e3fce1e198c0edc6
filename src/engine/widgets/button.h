// A button: tinted on hover and press, clicked by a press and release over it without a drag. Its name is its
// handler's name, so scripts can find it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/color.h"
#include "engine/scene/object.h"

namespace engine {

class Graphic;

class Button : public Cloneable<Button> {
public:
    bool interactable = true;
    // The graphic tinted by the states (the same object's first graphic when empty).
    Ref<Graphic> target;
    render::Color normal = render::WHITE;
    render::Color hovered{0.92f, 0.92f, 0.92f, 1.0f};
    render::Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    render::Color disabled{0.55f, 0.55f, 0.55f, 1.0f};

    std::vector<std::function<void()>> on_click;
    std::function<void()> on_down;
    std::function<void()> on_up;

    void add_listener(std::function<void()> f) { on_click.push_back(std::move(f)); }
    void remove_all_listeners() { on_click.clear(); }
    // Runs the handlers as a real click would (scripts and tests use the pointer instead).
    void click();

    void update() override;
    void on_pointer(PointerEvent& e) override;
    void on_disable() override;

private:
    Graphic* graphic();
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
