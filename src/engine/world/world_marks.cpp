/*
 * Draws texts, gauges and line strips that belong to world objects. WorldText and WorldBar share
 * mark_matrix, which gives one matrix from their own pixels to the canvas plus a depth for the
 * sort key, so they stay flat to the screen. LineStrip instead projects each point by itself and
 * averages the depths. The camera is chosen afresh in every draw, and nothing is drawn when none
 * fits.
 */
#include "engine/world/world_marks.h"

#include <algorithm>

#include "engine/widgets/draw_context.h"

namespace engine {

namespace {

constexpr float UNITS_PER_PIXEL = 1.0f / render::PIXELS_PER_UNIT;

// Pixels of the thing to canvas pixels: through the flat camera with the object's transform, or standing at the
// object's projected position and scaled by its distance.
std::optional<glm::mat3> mark_matrix(DrawContext& ctx, const Object& o, world::View view, float& depth) {
    const world::Chosen cam = world::choose(ctx, view);
    // Set before any return, so the flat path leaves the key's depth at 0.
    depth = 0.0f;
    if (cam.ortho)
        return world::flat_matrix(o, *cam.ortho) * render::transform_2d({0, 0}, 0.0f, glm::vec2(UNITS_PER_PIXEL));
    if (!cam.perspective) return std::nullopt;
    const auto p = cam.perspective->project(o.world_position());
    if (!p.in_front) return std::nullopt;
    depth = p.depth;
    const glm::vec3 s = o.lossy_scale();
    // Canvas pixels per unit at this distance, turned into a factor per mark pixel. At 100 pixels
    // per unit, a scale_at of 60 gives k = 0.6, and a 100 pixel bar comes out 60 wide.
    const float k = cam.perspective->scale_at(p.depth) * UNITS_PER_PIXEL;
    // Only the turn about z is used, so tilts about x and y do not narrow a mark here as they do
    // in the flat view.
    return render::transform_2d(p.canvas, o.rotation.z, {k * s.x, k * s.y});
}

}  // namespace

void WorldText::draw(DrawContext& ctx) {
    if (!visible || text_.empty() || ctx.in_canvas() || !render::Fonts::ready()) return;
    float depth = 0.0f;
    const auto m = mark_matrix(ctx, object(), view, depth);
    if (!m) return;
    // style() hands out a mutable reference, so changes go unnoticed when made; comparing at each
    // draw finds them and touches the layout only where something differs. A copied WorldText
    // starts with a fresh layout_, which these lines fill.
    if (layout_.content() != text_) layout_.content(text_);
    if (!(layout_.style() == style_)) layout_.style(style_);
    if (layout_.box() != box) layout_.box(box);
    render::Color c = color;
    c.a *= ctx.alpha();
    if (c.a <= 0.0f) return;
    render::SortKey key = sorting.key();
    key.depth = depth;
    layout_.draw(ctx.list(), key, *m, c);
}

void WorldBar::draw(DrawContext& ctx) {
    if (!visible || ctx.in_canvas()) return;
    float depth = 0.0f;
    const auto m = mark_matrix(ctx, object(), view, depth);
    if (!m) return;
    render::SortKey key = sorting.key();
    key.depth = depth;
    const glm::vec2 h = size * 0.5f;
    auto faded = [&](render::Color c) {
        c.a *= ctx.alpha();
        return c;
    };
    // Background and fill share one key; the background is submitted first so that the fill comes
    // over it.
    render::draw_rect(ctx.list(), key, *m, {-h, h}, faded(back_color));
    const float amount = std::clamp(fill_amount, 0.0f, 1.0f);
    if (!(amount > 0.0f)) return;
    // With size 100 by 12 and border 2 the inner area runs from (-48, -4) to (48, 4), and an
    // amount of 0.5 fills x from -48 to 0. A border of 6 would leave no height, and only the
    // background is drawn.
    const glm::vec2 lo = -h + glm::vec2(border), hi = h - glm::vec2(border);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const render::Rect inner{lo, hi};
    if (fill_picture) {
        // The picture gets the whole inner area and the amount, leaving the cut to draw_filled;
        // the plain colour below shortens its rectangle itself.
        render::draw_filled(ctx.list(), key, *m, inner, *fill_picture, {.amount = amount},
                            {.color = faded(fill_color)});
    } else {
        const render::Rect part{lo, {lo.x + (hi.x - lo.x) * amount, hi.y}};
        render::draw_rect(ctx.list(), key, *m, part, faded(fill_color));
    }
}

void LineStrip::draw(DrawContext& ctx) {
    if (!visible || points.size() < 2 || ctx.in_canvas()) return;
    const world::Chosen cam = world::choose(ctx, view);
    if (!cam) return;
    render::Color c = color;
    c.a *= ctx.alpha();
    if (c.a <= 0.0f) return;
    const glm::mat4 w = object().world_matrix();
    std::vector<glm::vec2> screen;
    screen.reserve(points.size());
    float pixels = 0.0f, depth_sum = 0.0f;
    for (const auto& p : points) {
        const glm::vec3 wp = glm::vec3(w * glm::vec4(p, 1.0f));
        if (cam.ortho) {
            screen.push_back(cam.ortho->to_canvas({wp.x, wp.y}));
        } else {
            const auto pr = cam.perspective->project(wp);
            // A single point behind the camera drops the whole strip.
            if (!pr.in_front) return;
            screen.push_back(pr.canvas);
            depth_sum += pr.depth;
        }
    }
    render::SortKey key = sorting.key();
    if (cam.ortho) {
        pixels = width * cam.ortho->pixels_per_unit();
    } else {
        // Mean depth of the points: depths 4, 6 and 8 sort the strip at 6 and also set one width
        // for its full length.
        key.depth = depth_sum / static_cast<float>(points.size());
        pixels = width * cam.perspective->scale_at(key.depth);
    }
    render::draw_line_strip(ctx.list(), key, glm::mat3(1.0f), screen, pixels, c, closed);
}

}  // namespace engine
