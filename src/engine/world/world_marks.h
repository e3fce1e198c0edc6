// Texts, gauges and lines that live in the world (prices over tables, HP bars over units, the paths of walkers).
// Sizes are canvas pixels at 100 pixels per unit under the flat camera. In the perspective world a text or bar
// faces the camera at its object's position and shrinks with distance; a line strip follows its points in 3D.
#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "engine/render/text.h"
#include "engine/widgets/graphic.h"
#include "engine/world/sprite_renderer.h"

namespace engine {

class WorldText : public Cloneable<WorldText> {
public:
    WorldText() = default;
    explicit WorldText(std::string content, render::TextStyle style = {}) : text_(std::move(content)), style_(style) {}
    WorldText(const WorldText& o)
        : Cloneable<WorldText>(o),
          color(o.color),
          box(o.box),
          sorting(o.sorting),
          visible(o.visible),
          view(o.view),
          text_(o.text_),
          style_(o.style_) {}

    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    const render::TextStyle& style() const { return style_; }
    render::TextStyle& style() { return style_; }

    render::Color color = render::WHITE;
    glm::vec2 box{0.0f};  // pixels; zero width never wraps
    WorldSorting sorting;
    bool visible = true;
    world::View view = world::View::Auto;

    void draw(DrawContext& ctx) override;

private:
    std::string text_;
    render::TextStyle style_;
    render::Text layout_;
};

// A horizontal gauge: a background and a fill from the left (progress of cooking, HP).
class WorldBar : public Cloneable<WorldBar> {
public:
    glm::vec2 size{100.0f, 12.0f};  // pixels
    float fill_amount = 1.0f;       // clamped to 0..1
    render::Color fill_color = render::Color::rgb(0x35b597);
    render::Color back_color = render::Color::rgb(0x211a38);
    float border = 2.0f;   // pixels of the background showing round the fill
    float corner = -1.0f;  // pixels; below 0: half the height (a pill)
    render::Color outline = render::Color::rgb(0x1a1430);
    float outline_width = 2.0f;
    PictureRef fill_picture;  // optional; plain colour without
    WorldSorting sorting;
    bool visible = true;
    world::View view = world::View::Auto;

    void draw(DrawContext& ctx) override;
};

// A strip through points in the object's local space (units), `width` units wide.
class LineStrip : public Cloneable<LineStrip> {
public:
    std::vector<glm::vec3> points;
    float width = 0.05f;
    render::Color color = render::WHITE;
    bool closed = false;
    WorldSorting sorting;
    bool visible = true;
    world::View view = world::View::Auto;

    void draw(DrawContext& ctx) override;
};

}  // namespace engine
