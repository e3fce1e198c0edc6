/*
 * Paints an interface element and lists its pointer area in the same draw() call. The two steps
 * are independent: a graphic with visible off, or with zero alpha, still takes the pointer while
 * raycast_target is set. The area goes to the component pointer_target() picks, or becomes a
 * blocker when the context is not interactable. Image::paint() chooses between plain rectangle,
 * rounded rectangle and picture from the fields that are set.
 */
#include "engine/widgets/graphic.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspect.h"
#include "engine/widgets/layout.h"

namespace engine {

Component* Graphic::pointer_target() {
    // A button on the same object takes the events, else another handler there; layout and grouping components
    // never do. Without one the graphic itself blocks.
    for (const auto& c : object().components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && c->enabled()) return b;
    // The first match in component order wins, so the order of adding decides between two
    // handlers.
    for (const auto& c : object().components()) {
        Component* x = c.get();
        if (x == this || !x->enabled() || dynamic_cast<Graphic*>(x)) continue;
        if (dynamic_cast<Stack*>(x) || dynamic_cast<GridStack*>(x) || dynamic_cast<Anchor*>(x) ||
            dynamic_cast<Canvas*>(x) || dynamic_cast<Group*>(x) || dynamic_cast<Mask*>(x))
            continue;
        return x;
    }
    return this;
}

void Graphic::draw(DrawContext& ctx) {
    if (visible) paint(ctx);
    if (raycast_target && ctx.collect_hits && ctx.in_canvas()) {
        Component* t = pointer_target();
        if (ctx.interactable())
            ctx.hit(*t);
        else
            ctx.block();
    }
}

void Image::set_native_size() {
    if (picture) object().size = picture->pixel_size();
}

void Image::paint(DrawContext& ctx) {
    // Recorded before the alpha test, so fully transparent images are listed too. Corners go top
    // left, top right, bottom right, bottom left, as Shown expects.
    if (inspect::enabled()) {
        const render::Rect q = ctx.rect();
        inspect::add_image(*this,
                           {ctx.to_canvas({q.min.x, q.max.y}), ctx.to_canvas(q.max), ctx.to_canvas({q.max.x, q.min.y}),
                            ctx.to_canvas(q.min)},
                           ctx.clip);
    }
    render::Color c = color * tint;
    c.a *= ctx.alpha();
    if (c.a <= 0.0f) return;
    render::Rect r = ctx.rect();
    if (corner_radius > 0.0f || !picture) {
        if (!picture && corner_radius <= 0.0f && outline_width <= 0.0f) {
            render::draw_rect(ctx.list(), ctx.key(), ctx.matrix(), r, c);
            return;
        }
        // Both branches without a picture return, so picture is non-null from here on and the
        // switch can dereference it.
        if (!picture) {
            render::Color o = outline;
            o.a *= ctx.alpha();
            render::draw_rounded_rect(ctx.list(), ctx.key(), ctx.matrix(), r, corner_radius, c, outline_width, o);
            return;
        }
    }
    if (preserve_aspect && picture) {
        const glm::vec2 ps = picture->pixel_size();
        const glm::vec2 rs = r.size();
        if (ps.x > 0 && ps.y > 0 && rs.x > 0 && rs.y > 0) {
            // The smaller ratio makes the whole picture fit: 200 x 100 in a 300 x 300 rectangle
            // gives min(1.5, 3) = 1.5, so 300 x 150 about the same centre. Zero sizes are kept out
            // by the test above.
            const float s = std::min(rs.x / ps.x, rs.y / ps.y);
            const glm::vec2 half = ps * s * 0.5f, centre = r.centre();
            r = {centre - half, centre + half};
        }
    }
    render::SpriteLook look{.color = c, .flip_x = flip_x, .flip_y = flip_y};
    switch (type) {
        case Type::Simple:
            if (texture_offset == glm::vec2(0.0f))
                render::draw_sprite(ctx.list(), ctx.key(), ctx.matrix(), r, *picture, look);
            else
                render::draw_sprite_scrolled(ctx.list(), ctx.key(), ctx.matrix(), r, *picture,
                                             {texture_offset.x, -texture_offset.y}, look);
            break;
        case Type::Sliced:
            render::draw_nine_slice(ctx.list(), ctx.key(), ctx.matrix(), r, *picture, c, border_scale);
            break;
        case Type::Filled: render::draw_filled(ctx.list(), ctx.key(), ctx.matrix(), r, *picture, fill, look); break;
    }
}

}  // namespace engine
