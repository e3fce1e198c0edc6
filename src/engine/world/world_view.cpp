/*
 * Finds the scene's cameras and maps world positions to the canvas. cameras() searches the scene
 * trees, for callers such as screen_point and ground_point that have no draw context, while
 * choose() picks from the cameras a DrawContext already holds. flat_matrix and to_world turn an
 * object's transform into what drawing needs, and world_hit_key packs the sorting of pointer areas
 * into one number.
 */
#include "engine/world/world_view.h"

#include <limits>

#include "engine/render/shapes.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_context.h"

namespace engine::world {

Cameras cameras() {
    Cameras out;
    auto& w = World::get();
    // The active scene is searched first and a camera once found is kept, so a persistent one
    // serves only where the active scene lacks that kind. The values are copied out, so the result
    // does not depend on the components living on.
    for (Object* root : {&w.active_scene().root(), &w.persistent().root()}) {
        if (!out.ortho)
            if (auto* oc = root->get_in_children<OrthoCameraComponent>()) {
                const glm::vec3 p = oc->object().world_position();
                out.ortho = render::OrthoCamera{.centre = {p.x, p.y}, .size = oc->size};
            }
        if (!out.perspective)
            if (auto* pc = root->get_in_children<PerspectiveCameraComponent>()) {
                render::PerspectiveCamera cam;
                cam.position = pc->object().world_position();
                cam.pitch = pc->pitch;
                cam.field_of_view = pc->field_of_view;
                cam.centre = pc->view_centre;
                out.perspective = cam;
            }
    }
    return out;
}

Chosen choose(const DrawContext& ctx, View view) {
    Chosen c;
    switch (view) {
        // An explicit view has no fallback: if that camera is missing, both pointers stay null and
        // callers must test for it.
        case View::Flat: c.ortho = ctx.ortho(); break;
        case View::Perspective: c.perspective = ctx.perspective(); break;
        case View::Auto:
            if (ctx.ortho())
                c.ortho = ctx.ortho();
            else
                c.perspective = ctx.perspective();
            break;
    }
    return c;
}

std::optional<glm::vec2> screen_point(glm::vec3 p, View view) {
    const Cameras cams = cameras();
    // Same preference as choose(): Auto takes the flat camera if there is one.
    const bool flat = view == View::Flat || (view == View::Auto && cams.ortho);
    if (flat) {
        if (!cams.ortho) return std::nullopt;
        return cams.ortho->to_canvas({p.x, p.y});
    }
    if (!cams.perspective) return std::nullopt;
    const auto pr = cams.perspective->project(p);
    if (!pr.in_front) return std::nullopt;
    return pr.canvas;
}

std::optional<glm::vec3> ground_point(glm::vec2 centred) {
    const Cameras cams = cameras();
    if (!cams.perspective) return std::nullopt;
    return cams.perspective->ground_point(centred);
}

glm::mat3 flat_matrix(const Object& o, const render::OrthoCamera& camera) {
    // Dropping z keeps what rotations about x and y do to the picture (a spin about y narrows it by the cosine).
    const glm::mat4 w = o.world_matrix();
    // A 2D matrix from the x axis, y axis and position columns. The z axis column is left out
    // because flat pictures have local z = 0. An unturned object at (3, 2) takes local (1, 0) to
    // (4, 2) before the camera is applied.
    glm::mat3 m(1.0f);
    m[0] = {w[0].x, w[0].y, 0.0f};
    m[1] = {w[1].x, w[1].y, 0.0f};
    m[2] = {w[3].x, w[3].y, 1.0f};
    return render::ortho_transform(camera) * m;
}

glm::vec3 to_world(const Object& o, glm::vec3 local) {
    return glm::vec3(o.world_matrix() * glm::vec4(local, 1.0f));
}

std::int64_t world_hit_key(int layer, std::int32_t order, std::uint32_t sequence) {
    // Shifts the signed order to start at 0, so that it compares correctly as unsigned bits: -1
    // becomes 0x7FFFFFFF and 0 becomes 0x80000000. Widening first keeps the sum from overflowing.
    const std::uint64_t ord = static_cast<std::uint64_t>(static_cast<std::int64_t>(order) + 0x80000000LL);
    // Layer takes bits 56 to 62, order 24 to 55 and sequence 0 to 23, so a higher layer beats any
    // order and a higher order any sequence. Layer ranks must stay within 0 to 127, since the mask
    // drops higher bits.
    const std::uint64_t bits = (static_cast<std::uint64_t>(layer & 0x7f) << 56) | (ord << 24) | (sequence & 0xFFFFFFu);
    // Interface keys are never negative; these always are.
    return static_cast<std::int64_t>(bits) + std::numeric_limits<std::int64_t>::min();
}

}  // namespace engine::world
