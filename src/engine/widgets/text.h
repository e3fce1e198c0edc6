// A text on the interface: its object's rectangle is the box. Rich-text tags, wrapping, best fit and the
// typewriter come from the drawing layer; the text is laid out again only when it changes.
#pragma once
#include <string>

#include "engine/render/text.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace engine {

class Text : public Cloneable<Text, Graphic>, public Sized {
public:
    Text() { raycast_target = false; }
    explicit Text(std::string content, render::TextStyle style = {}) : Text() {
        text_ = std::move(content);
        style_ = style;
    }
    Text(const Text& o)
        : Cloneable<Text, Graphic>(o),
          Sized(),
          auto_width(o.auto_width),
          auto_height(o.auto_height),
          visible_characters(o.visible_characters),
          text_(o.text_),
          style_(o.style_) {}

    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    const render::TextStyle& style() const { return style_; }
    render::TextStyle& style() { return style_; }
    void style(const render::TextStyle& s) { style_ = s; }

    // The object's size follows the text (width: unwrapped; height: wrapped in the width).
    bool auto_width = false;
    bool auto_height = false;

    // Typewriter: code points shown, -1 for all.
    int visible_characters = -1;
    // Rewrites the glyph quads each time the text is drawn (six vertices a quad). A copy of the text has none:
    // whatever set it sets it again on the copy.
    render::MeshHook mesh_hook;
    int character_count();
    // After the last layout: did it fit, what was cut, which glyphs are missing.
    const render::TextReport& report();

    glm::vec2 preferred_size(float width) override;

protected:
    void paint(DrawContext& ctx) override;

private:
    void sync();
    std::string text_;
    render::TextStyle style_;
    render::Text layout_;
};

}  // namespace engine
