// Pictures in the world. A SpriteRenderer draws its picture at 100 pixels per unit around the object's centre, in
// the object's x-y plane: flat under the café's camera, standing upright in the battle's perspective world (units),
// optionally turned to face the camera (pop-ups). Sorting is by named layer, then the 32-bit order, then, in the
// perspective world, far to near; it is worked out afresh every frame. A GroundQuad lies flat at the object's
// height in the perspective world (battle cells).
#pragma once
#include <cstdint>
#include <string>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/graphic.h"
#include "engine/world/world_view.h"

namespace engine {

// The sorting place shared by everything drawn in the world.
struct WorldSorting {
    std::string sorting_layer = "Default";
    std::int32_t order = 0;
    render::SortKey key() const;
};

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(PictureRef p) : picture(std::move(p)) {}

    PictureRef picture;                   // null draws nothing
    render::Color color = render::WHITE;  // tint with alpha
    bool flip_x = false;
    bool flip_y = false;
    WorldSorting sorting;
    // Drawn at all; the object stays active (its other components go on).
    bool visible = true;
    world::View view = world::View::Auto;
    // Perspective world only: turned about x to face the camera.
    bool face_camera = false;
    // Perspective world: pieces per side, so a large picture does not warp.
    int pieces = 2;

    const std::string& sorting_layer() const { return sorting.sorting_layer; }
    void sorting_layer(std::string name) { sorting.sorting_layer = std::move(name); }
    std::int32_t order() const { return sorting.order; }
    void order(std::int32_t value) { sorting.order = value; }
    // The picture's size in world units (before the object's scale).
    glm::vec2 local_size() const;

    void draw(DrawContext& ctx) override;
};

class GroundQuad : public Cloneable<GroundQuad> {
public:
    PictureRef picture;  // null: plain colour
    render::Color color = render::WHITE;
    glm::vec2 size{1.0f, 1.0f};  // units along x and z, centred on the object
    WorldSorting sorting;
    bool visible = true;
    bool fill = true;  // false: only the outline (a frame round a cell in range)
    int pieces = 4;
    float outline_width = 0.0f;  // units, drawn just inside the edge
    render::Color outline_color = render::WHITE;

    void draw(DrawContext& ctx) override;
};

}  // namespace engine
