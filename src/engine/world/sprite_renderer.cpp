/*
 * Draws pictures and ground-lying quads for objects outside a canvas. Both draw methods drop out
 * early on hidden or fully transparent content, take corners in the object's local space, place
 * them by its world transform and submit them under a key from WorldSorting::key.
 * SpriteRenderer::draw follows whichever camera world::choose returns, while GroundQuad::draw
 * works with the perspective camera alone.
 */
#include "engine/world/sprite_renderer.h"

#include <cmath>

#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/widgets/draw_context.h"

namespace engine {

namespace {

constexpr float UNITS_PER_PIXEL = 1.0f / render::PIXELS_PER_UNIT;
constexpr float DEG = 3.14159265358979f / 180.0f;

// Lets a quad without a picture use the same draw call as one with. The static keeps the returned
// reference valid after the call.
const render::Picture& plain_picture() {
    static const render::Picture p{.texture = 0, .texture_size = {1.0f, 1.0f}};
    return p;
}

}  // namespace

render::SortKey WorldSorting::key() const {
    return {.layer = render::sorting_layers::rank(sorting_layer), .order = order, .depth = 0.0f};
}

glm::vec2 SpriteRenderer::local_size() const {
    return picture ? picture->pixel_size() * UNITS_PER_PIXEL : glm::vec2(0.0f);
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (!visible || !picture || ctx.in_canvas()) return;
    render::Color c = color;
    c.a *= ctx.alpha();
    if (c.a <= 0.0f) return;
    const world::Chosen cam = world::choose(ctx, view);
    const render::SpriteLook look{.color = c, .flip_x = flip_x, .flip_y = flip_y};
    const glm::vec2 half = local_size() * 0.5f;
    if (cam.ortho) {
        const render::Rect r{-half, half};
        render::draw_sprite(ctx.list(), sorting.key(), world::flat_matrix(object(), *cam.ortho), r, *picture, look);
        return;
    }
    // Neither camera may be set, for example when the view asks for the flat one and the scene has
    // none.
    if (!cam.perspective) return;
    glm::mat4 m = object().world_matrix();
    if (face_camera) {
        // Leans back by the camera's pitch about its own centre, so it stands square to the view.
        const float a = cam.perspective->pitch * DEG;
        // A turn about x, written by columns. At a pitch of 30 degrees local up (0, 1, 0) becomes
        // (0, 0.87, 0.5), so the top tips towards +z.
        glm::mat4 lean(1.0f);
        lean[1] = {0.0f, std::cos(a), std::sin(a), 0.0f};
        lean[2] = {0.0f, -std::sin(a), std::cos(a), 0.0f};
        // Multiplied on the right, the lean acts in local space before the object's own scale,
        // turn and position, so the centre stays put.
        m = m * lean;
    }
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    const glm::vec3 corners[4] = {at(-half.x, half.y), at(half.x, half.y), at(half.x, -half.y), at(-half.x, -half.y)};
    render::draw_world_quad(ctx.list(), sorting.key(), *cam.perspective, corners, *picture, look, pieces);
}

void GroundQuad::draw(DrawContext& ctx) {
    if (!visible || ctx.in_canvas() || !ctx.perspective()) return;
    render::Color c = color;
    c.a *= ctx.alpha();
    // Ends the outline too, so a frame on its own needs fill = false, not a transparent color.
    if (c.a <= 0.0f) return;
    const Object& o = object();
    const glm::vec2 h = size * 0.5f;
    // Far edge first: TL, TR, BR, BL as seen from the camera, which looks along +z.
    const glm::vec3 corners[4] = {world::to_world(o, {-h.x, 0.0f, h.y}), world::to_world(o, {h.x, 0.0f, h.y}),
                                  world::to_world(o, {h.x, 0.0f, -h.y}), world::to_world(o, {-h.x, 0.0f, -h.y})};
    const render::Picture& pic = picture ? *picture : plain_picture();
    const auto& cam = *ctx.perspective();
    if (fill) render::draw_world_quad(ctx.list(), sorting.key(), cam, corners, pic, {.color = c}, pieces);
    if (!(outline_width > 0.0f)) return;
    render::Color oc = outline_color;
    oc.a *= ctx.alpha();
    // The line is centred on its path, so the path moves in by half the width: size 1 with width
    // 0.1 gives e = 0.45 and a line from 0.40 to 0.50. The clamp at 0 keeps a very wide outline
    // from turning the corners inside out.
    const glm::vec2 e = glm::max(h - glm::vec2(outline_width * 0.5f), 0.0f);
    const glm::vec3 edge[4] = {world::to_world(o, {-e.x, 0.0f, e.y}), world::to_world(o, {e.x, 0.0f, e.y}),
                               world::to_world(o, {e.x, 0.0f, -e.y}), world::to_world(o, {-e.x, 0.0f, -e.y})};
    glm::vec2 screen[4];
    float depth = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const auto p = cam.project(edge[i]);
        // One corner behind the camera drops the whole outline, as its canvas position would be
        // meaningless.
        if (!p.in_front) return;
        screen[i] = p.canvas;
        depth += p.depth * 0.25f;
    }
    render::SortKey key = sorting.key();
    key.depth = depth;
    // Drawn after the fill at the same depth, so a frame lies on its own cell.
    key.depth -= 1e-3f;
    // The points are already canvas pixels, hence the identity matrix. The width is scaled at the
    // mean corner depth, so all four sides are equally thick.
    render::draw_line_strip(ctx.list(), key, glm::mat3(1.0f), screen, outline_width * cam.scale_at(depth), oc, true);
}

}  // namespace engine
