#include "engine/widgets/button.h"

#include "engine/widgets/graphic.h"

namespace engine {

Graphic* Button::graphic() {
    if (Graphic* g = target.get()) return g;
    return object().get<Graphic>();
}

void Button::click() {
    if (!interactable) return;
    // A handler may destroy this button or add handlers: walk a copy.
    auto handlers = on_click;
    for (auto& h : handlers)
        if (h) h();
}

void Button::on_pointer(PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Enter: hovered_ = true; break;
        case PointerEvent::Kind::Exit: hovered_ = false; break;
        case PointerEvent::Kind::Down:
            if (!interactable) return;
            pressed_ = true;
            if (on_down) on_down();
            break;
        case PointerEvent::Kind::Up:
            if (!pressed_) return;
            pressed_ = false;
            if (on_up) on_up();
            break;
        case PointerEvent::Kind::Click: click(); break;
        default: break;
    }
}

void Button::update() {
    Graphic* g = graphic();
    if (!g) return;
    const render::Color tint = !interactable ? disabled : pressed_ ? pressed : hovered_ ? hovered : normal;
    g->tint = tint;
}

void Button::on_disable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace engine
