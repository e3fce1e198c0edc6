// Screens are written as nested expressions of theme widgets in rows, columns and anchors. An element is a recipe:
// mounting it under an object makes the objects and components, names them for scripts, and fills the screen's
// fields. Raw coordinates are for what moves.
//
//   ui::modal({.title = "スタミナ回復", .width = 900},
//       ui::column({.gap = 24},
//           ui::label(theme::heading).into(Stamina_text, "Stamina_text"),
//           ui::row({.gap = 16},
//               ui::button("やめる", theme::quiet).on_tap("Click_Cancel", [this] { Click_Cancel(); }),
//               ui::button("回復する", theme::primary).on_tap("Click_Recover", [this] { Click_Recover(); }))))
//       .mount(canvas);
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "ui/theme.h"

namespace ui {

class Element {
public:
    using Build = std::function<engine::Object&(engine::Object& parent, const std::string& name)>;
    Element(std::string default_name, Build build) : name_(std::move(default_name)), build_(std::move(build)) {}

    // The object's name (scripts find it by name or path).
    Element& named(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    Element& size(float width, float height);
    // A raw position from the parent's centre: for what moves, or inside a free-form parent.
    Element& at(float x, float y);
    // Tied to a point of the parent's rectangle (0..1 from its bottom-left) with an offset.
    Element& anchor(glm::vec2 point, glm::vec2 offset = {0.0f, 0.0f});
    // Stretched over the parent, less margins (left, bottom, right, top).
    Element& stretch(glm::vec4 margins = glm::vec4(0.0f));
    Element& hidden();
    // Stores the made object, or its component of type T, in a field of the screen, and names the object.
    template <class T>
    Element& into(engine::Ref<T>& field, std::string name = {}) {
        if (!name.empty()) name_ = std::move(name);
        after_.push_back([&field](engine::Object& o) {
            if constexpr (std::is_same_v<T, engine::Object>) {
                field = engine::Ref<engine::Object>(&o);
            } else {
                T* c = o.get<T>();
                if (!c) c = o.get_in_children<T>(true);
                field = engine::Ref<T>(c);
            }
        });
        return *this;
    }
    // Names the object after its handler and runs the handler on a tap.
    Element& on_tap(std::string handler_name, std::function<void()> handler);
    // Any other set-up of the made object.
    Element& with(std::function<void(engine::Object&)> f) {
        after_.push_back(std::move(f));
        return *this;
    }

    engine::Object& mount(engine::Object& parent) const;

private:
    std::string name_;
    Build build_;
    std::vector<std::function<void(engine::Object&)>> after_;
};

struct BoxOptions {
    float gap = 16.0f;
    glm::vec4 padding{0.0f};  // left, bottom, right, top
    float width = 0.0f;       // 0: fit the children
    float height = 0.0f;
    engine::Align cross = engine::Align::Centre;
    engine::Align main = engine::Align::Start;
    bool stretch_children = false;
};

namespace detail {
Element box(engine::Stack::Axis axis, const BoxOptions& o, std::vector<Element> children);
}

template <class... E>
Element column(const BoxOptions& o, E&&... children) {
    return detail::box(engine::Stack::Axis::Vertical, o, {Element(std::forward<E>(children))...});
}
template <class... E>
Element row(const BoxOptions& o, E&&... children) {
    return detail::box(engine::Stack::Axis::Horizontal, o, {Element(std::forward<E>(children))...});
}
Element column_of(const BoxOptions& o, std::vector<Element> children);
Element row_of(const BoxOptions& o, std::vector<Element> children);

// A free-form group of a fixed size: children place themselves with at(), anchor() or stretch().
template <class... E>
Element group(float width, float height, E&&... children);

struct LabelOptions {
    float width = 0.0f;   // 0: as wide as the text
    float height = 0.0f;  // 0: as tall as the text
    engine::render::HorizontalAlign align = engine::render::HorizontalAlign::Centre;
    bool raw = false;  // draw tags as they stand (names the player typed)
};
Element label(const theme::TextRole& role, std::string text = {}, LabelOptions o = {});
// Gives a label a dark rim, for a figure that stands on a coloured fill or over a gauge (use with `with`).
void rim(engine::Object& label);
// Draws a label's colour tags in the palette, so that a pure red or blue reads on the dark panels (use with `with`).
void palette_tags(engine::Object& label);
// Shows a text that comes from outside the game (a server's post or notice) as it stands, tags drawn as typed, cut
// short with "…" where it would leave its box.
void show_plain(engine::Text& text, std::string content);

struct ButtonOptions {
    float width = 280.0f;
    float height = theme::target_height;
    const theme::TextRole* role = &theme::body;
    // The label keeps to the face under the light band across the top, shrinking to fit there as every label
    // does: for a label of two lines on a tall button.
    bool under_sheen = false;
};
Element button(std::string text, const theme::ButtonLook& look, ButtonOptions o = {});

struct PanelOptions {
    float width = 0.0f;  // 0: fit the content plus padding
    float height = 0.0f;
    theme::Color fill = theme::panel;
    float padding = 24.0f;
    bool blocks = true;  // takes the pointer (windows do; decorations do not)
};
Element panel(const PanelOptions& o, Element content);
// A panel with no content, sized, for backgrounds of rows and cells.
Element plate(float width, float height, theme::Color fill = theme::panel, float corner = theme::radius);
// A flat fill over the whole canvas behind a screen: no rim and no corners, so nothing frames the window's edge.
Element backdrop(theme::Color fill = theme::ink);

struct ModalOptions {
    std::string title;
    float width = 900.0f;
    float height = 0.0f;  // 0: fit
};
// Dims and blocks the whole screen, with a window in the middle.
Element modal(const ModalOptions& o, Element content);

Element picture(engine::PictureRef picture, float width = 0.0f, float height = 0.0f);
// A bar in a well that fills from the left; its child "Fill" holds the filled Image (into() finds it).
Element gauge(float width, float height, theme::Color fill = theme::amber);
// A small coral mark with "!" for new content; place it with at() or anchor().
Element badge();
Element spacer(float width, float height);
// A text inside something drawn at this scale: set at least large enough to be drawn at the floor, never shrinking
// below that, its box at least as tall as that many of its lines.
void keep_to_floor(engine::Text& text, float drawn_scale, float lines);

struct TextInputOptions {
    float width = 480.0f;
    float height = theme::target_height;
    std::string placeholder;
    int limit = 0;  // UTF-16 code units; 0: none
    bool multi_line = false;
    const theme::TextRole* role = &theme::body;
};
// A text field (engine::TextInput) in the theme's well; `into` finds its TextInput.
Element text_input(TextInputOptions o = {});

struct DropdownOptions {
    float width = 360.0f;
    float height = theme::target_height;
    std::vector<std::string> options;
    const theme::TextRole* role = &theme::body;
    int visible_items = 7;
};
// A drop-down list (engine::Dropdown); `into` finds its Dropdown.
Element dropdown(DropdownOptions o = {});

// An empty state: shows the object's children while `filled` says no and hides them once it says yes (the prompt in
// a unit's well, the note of an empty list).
class Empty_state : public engine::Component {
public:
    std::function<bool()> filled;
    void update() override;
};

// A vertical list in a clipped, scrolling viewport; `content` grows downward.
Element scroll(float width, float height, Element content);

template <class... E>
Element group(float width, float height, E&&... children) {
    std::vector<Element> list{Element(std::forward<E>(children))...};
    return Element("group", [width, height, list](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {width, height};
        for (const auto& c : list) c.mount(o);
        return o;
    });
}

}  // namespace ui
