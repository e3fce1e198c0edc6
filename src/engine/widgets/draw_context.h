// The draw walk: every active object of the persistent and the active scene, in tree order, gets its components'
// draw() with a context that knows where the object lies on the canvas. The same walk lists the pointer areas, so
// what is drawn on top is what takes the pointer. Hidden objects are skipped whole.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"

namespace engine {

class World;

class DrawContext {
public:
    explicit DrawContext(render::DrawList& list) : list_(list) {}

    render::DrawList& list() { return list_; }
    // Local 2D (interface) space of the object being drawn to centred canvas pixels.
    const glm::mat3& matrix() const { return matrix_; }
    // The object's own rectangle in its local space (size around the pivot).
    const render::Rect& rect() const { return rect_; }
    render::SortKey key() const { return {.layer = layer_, .order = order_, .depth = 0.0f}; }
    // Multiplier from the groups above (fades of whole windows).
    float alpha() const { return alpha_; }
    bool in_canvas() const { return in_canvas_; }
    bool interactable() const { return interactable_; }
    // The world camera of the scene, for objects outside a canvas.
    const render::OrthoCamera* ortho() const { return ortho_; }
    const render::PerspectiveCamera* perspective() const { return perspective_; }

    // A pointer area over the local rectangle (or any four local corners), for `target`.
    void hit(Component& target, bool drags = false, bool scrolls = false);
    void hit_quad(Component* target, const glm::vec2 local_corners[4], bool drags = false, bool scrolls = false);
    // A blocker: takes the pointer and does nothing with it (dimmers, panels).
    void block();

    // Local point to centred canvas pixels.
    glm::vec2 to_canvas(glm::vec2 local) const;

    // Set by the walk.
    void set_state(const glm::mat3& m, const render::Rect& r, int layer, std::int32_t order, float alpha,
                   bool in_canvas, bool interactable) {
        matrix_ = m;
        rect_ = r;
        layer_ = layer;
        order_ = order;
        alpha_ = alpha;
        in_canvas_ = in_canvas;
        interactable_ = interactable;
    }
    void set_cameras(const render::OrthoCamera* o, const render::PerspectiveCamera* p) {
        ortho_ = o;
        perspective_ = p;
    }
    bool collect_hits = true;
    std::uint32_t hit_sequence = 0;
    // The clip in force (children of a Mask); pointer areas are cut to it too.
    std::optional<render::Rect> clip;

private:
    render::DrawList& list_;
    glm::mat3 matrix_{1.0f};
    render::Rect rect_{};
    int layer_ = 0;
    std::int32_t order_ = 0;
    float alpha_ = 1.0f;
    bool in_canvas_ = false;
    bool interactable_ = true;
    const render::OrthoCamera* ortho_ = nullptr;
    const render::PerspectiveCamera* perspective_ = nullptr;
};

// Draws the world into `list` (cleared first) and lists the pointer areas.
void draw_world(World& world, render::DrawList& list);

// 2D matrix of an interface object: its parents' composed with its own position, z rotation and scale.
glm::mat3 local_to_parent_2d(const Object& o);

}  // namespace engine
