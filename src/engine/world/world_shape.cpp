#include "engine/world/world_shape.h"

#include <algorithm>

#include "engine/widgets/draw_context.h"

namespace engine {

namespace {
// A point of the shape's plane in the object's local space.
glm::vec3 on_plane(WorldShape::Plane plane, glm::vec2 p) {
    return plane == WorldShape::Plane::Ground ? glm::vec3(p.x, 0.0f, p.y) : glm::vec3(p.x, p.y, 0.0f);
}
}  // namespace

int WorldShape::quads(glm::vec3 out[3][4]) const {
    const glm::vec2 h = size * 0.5f, c = offset;
    // Each quad TL, TR, BR, BL in the plane (y of the plane is "up", or "away" on the ground).
    auto put = [&](int q, glm::vec2 a, glm::vec2 b, glm::vec2 d, glm::vec2 e) {
        out[q][0] = on_plane(plane, c + a);
        out[q][1] = on_plane(plane, c + b);
        out[q][2] = on_plane(plane, c + d);
        out[q][3] = on_plane(plane, c + e);
    };
    switch (kind) {
        case Kind::Diamond: put(0, {0, h.y}, {h.x, 0}, {0, -h.y}, {-h.x, 0}); return 1;
        case Kind::Parallelogram: {
            const float s = skew * 0.5f;
            put(0, {-h.x + s, h.y}, {h.x + s, h.y}, {h.x - s, -h.y}, {-h.x - s, -h.y});
            return 1;
        }
        case Kind::Rectangle: put(0, {-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}); return 1;
        case Kind::Circle: {
            // An octagon: a middle band and two trapezoids.
            const float r = size.x * 0.5f, k = r * 0.41421356f;
            put(0, {-r, k}, {r, k}, {r, -k}, {-r, -k});
            put(1, {-k, r}, {k, r}, {r, k}, {-r, k});
            put(2, {-r, -k}, {r, -k}, {k, -r}, {-k, -r});
            return 3;
        }
    }
    return 0;
}

void WorldShape::draw(DrawContext& ctx) {
    if (ctx.in_canvas() || !ctx.collect_hits || !ctx.interactable()) return;
    const world::Chosen cam = world::choose(ctx, view);
    if (!cam) return;
    WorldSorting s = sorting;
    if (sorting_from_sprite)
        if (auto* sprite = object().get<SpriteRenderer>()) s = sprite->sorting;
    const render::SortKey key = s.key();
    glm::vec3 q[3][4];
    const int n = quads(q);
    const glm::mat4 w = object().world_matrix();
    std::uint32_t seq = ctx.hit_sequence++;
    if (cam.perspective) {
        // Among equals in layer and order the nearer shape wins (a unit standing in front of another).
        const float depth = cam.perspective->project(glm::vec3(w * glm::vec4(on_plane(plane, offset), 1.0f))).depth;
        const float steps = std::clamp(depth * 1000.0f, 0.0f, 16777215.0f);
        seq = 0xFFFFFFu - static_cast<std::uint32_t>(steps);
    }
    for (int i = 0; i < n; ++i) {
        HitArea a;
        a.target = Ref<Component>(this);
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 p = glm::vec3(w * glm::vec4(q[i][k], 1.0f));
            if (cam.ortho) {
                a.corners[k] = cam.ortho->to_canvas({p.x, p.y});
            } else {
                // A convex quad on a plane in front of the camera projects to a convex quad: testing the projected
                // corners is the same as meeting the pointer's ray with the plane.
                const auto pr = cam.perspective->project(p);
                if (!pr.in_front) ok = false;
                a.corners[k] = pr.canvas;
            }
        }
        if (!ok) continue;
        a.sort_key = world::world_hit_key(key.layer, key.order, seq);
        a.drags = drags;
        pointer::add(std::move(a));
    }
}

void WorldShape::on_pointer(PointerEvent& e) {
    if (on_event) on_event(e);
    if (e.kind == PointerEvent::Kind::Click && on_click) on_click();
}

}  // namespace engine
