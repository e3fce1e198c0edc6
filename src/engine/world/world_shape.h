// Pointer shapes in the world: a café floor cell is a diamond, a wall cell a parallelogram, a table a rectangle, a
// character roughly a circle; a battle cell is a rectangle lying on the ground. Every shape is drawn nowhere; it
// only takes the pointer. The topmost (layer, then order, then the nearer in the perspective world or the later in
// the tree under the flat camera) wins, every interface area lies
// above every world shape, and a press that turns into a drag never ends in a click. A disabled component takes
// nothing.
#pragma once
#include <glm/glm.hpp>

#include <functional>

#include "engine/input/pointer.h"
#include "engine/world/sprite_renderer.h"

namespace engine {

class WorldShape : public Cloneable<WorldShape> {
public:
    enum class Kind { Diamond, Parallelogram, Rectangle, Circle };
    // Upright: in the object's x-y plane (the café; units standing in the battle). Ground: in its x-z plane.
    enum class Plane { Upright, Ground };

    Kind kind = Kind::Rectangle;
    Plane plane = Plane::Upright;
    glm::vec2 size{1.0f, 1.0f};  // units; a circle's diameter is size.x
    float skew = 0.0f;           // parallelogram: the top edge's shift to the right against the bottom, units
    glm::vec2 offset{0.0f};      // centre in local units
    WorldSorting sorting;
    // Without its own sorting it takes that of a SpriteRenderer on the same object (staff over floor).
    bool sorting_from_sprite = true;
    bool drags = false;  // takes BeginDrag/Drag/EndDrag (else a drag goes to a parent's dragger or nowhere)
    world::View view = world::View::Auto;

    std::function<void()> on_click;
    std::function<void(const PointerEvent&)> on_event;  // every event, clicks included

    // Corners of the shape's quads in local units (one quad, or three for a circle).
    int quads(glm::vec3 out[3][4]) const;

    void draw(DrawContext& ctx) override;
    void on_pointer(PointerEvent& e) override;
};

}  // namespace engine
