/*
 * Keeps a drawing-layer layout in step with this object's text, style, size and visible character
 * count, then measures or paints through it. Setters change only the object's own fields, so
 * whatever reads the layout has to bring it up to date first.
 */
#include "engine/widgets/text.h"

#include "engine/widgets/inspect.h"

namespace engine {

// Each value is compared before it is passed on, so an unchanged text does not touch its layout.
void Text::sync() {
    if (layout_.content() != text_) layout_.content(text_);
    if (!(layout_.style() == style_)) layout_.style(style_);
    if (layout_.box() != object().size) layout_.box(object().size);
    if (layout_.visible_characters() != visible_characters) layout_.visible_characters(visible_characters);
}

int Text::character_count() {
    sync();
    return layout_.character_count();
}

const render::TextReport& Text::report() {
    sync();
    return layout_.report();
}

glm::vec2 Text::preferred_size(float width) {
    glm::vec2 s = object().size;
    if (!auto_width && !auto_height) return s;
    // The box is left out here, since its size is what is being worked out.
    if (layout_.content() != text_) layout_.content(text_);
    if (!(layout_.style() == style_)) layout_.style(style_);
    if (auto_width) s.x = layout_.preferred_width();
    // With auto_width the height is taken unwrapped (0); otherwise it is wrapped in the given
    // width, or in the object's own when none is given.
    if (auto_height) s.y = layout_.preferred_height(auto_width ? 0.0f : (width > 0 ? width : s.x));
    return s;
}

void Text::paint(DrawContext& ctx) {
    if (text_.empty() || !render::Fonts::ready()) return;
    sync();
    render::Color tint_all = color * tint;
    tint_all.a *= ctx.alpha();
    if (tint_all.a <= 0.0f) return;
    // The layout's local origin is the box centre; the object's rectangle may sit off its pivot.
    const glm::vec2 centre = ctx.rect().centre();
    glm::mat3 m = ctx.matrix();
    // The third column of the matrix is the translation. A 200 by 40 rectangle with its pivot at
    // the bottom left has its centre at (100, 20), so the layout moves there.
    if (centre != glm::vec2(0.0f)) m = m * glm::mat3(1, 0, 0, 0, 1, 0, centre.x, centre.y, 1);
    layout_.draw(ctx.list(), ctx.key(), m, tint_all, mesh_hook ? &mesh_hook : nullptr);
    if (inspect::enabled()) {
        const render::Rect r = ctx.rect();
        inspect::add_text(*this,
                          {ctx.to_canvas({r.min.x, r.max.y}), ctx.to_canvas(r.max), ctx.to_canvas({r.max.x, r.min.y}),
                           ctx.to_canvas(r.min)},
                          ctx.clip);
    }
}

}  // namespace engine
