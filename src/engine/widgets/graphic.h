// Things the interface draws. A Graphic has a colour and may take the pointer over its rectangle.
#pragma once
#include <memory>

#include "engine/render/color.h"
#include "engine/render/shapes.h"
#include "engine/scene/object.h"
#include "engine/widgets/draw_context.h"

namespace engine {

// A picture shared by identity: the asset store hands these out; a null one draws nothing (or plain colour).
using PictureRef = std::shared_ptr<const render::Picture>;

class Graphic : public Component {
public:
    render::Color color = render::WHITE;
    // Multiplies the colour: buttons show hover and press here, so the colour stays the theme's.
    render::Color tint = render::WHITE;
    // Takes the pointer over its rectangle (and blocks what lies under it).
    bool raycast_target = true;
    // Drawn at all (the object stays active).
    bool visible = true;

    void draw(DrawContext& ctx) final;

protected:
    virtual void paint(DrawContext& ctx) = 0;
    // Whoever should get the pointer events of this graphic: a button or other handler on the same object.
    Component* pointer_target();
};

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };

    Image() = default;
    explicit Image(PictureRef p) : picture(std::move(p)) {}

    PictureRef picture;
    Type type = Type::Simple;
    render::Fill fill{};
    bool preserve_aspect = false;
    bool flip_x = false;
    bool flip_y = false;
    // Simple: the point of the picture drawn at each place is moved by this many picture widths and heights, y up
    // as on the canvas, and the picture wraps round (a scrolling background).
    glm::vec2 texture_offset{0.0f};
    float border_scale = 1.0f;  // sliced: insets times this
    // Sets the object's size to the picture's own size.
    void set_native_size();
    // Rounded rectangle instead of a picture (the theme's panels and buttons).
    float corner_radius = 0.0f;
    float outline_width = 0.0f;
    render::Color outline = render::CLEAR;

protected:
    void paint(DrawContext& ctx) override;
};

}  // namespace engine
