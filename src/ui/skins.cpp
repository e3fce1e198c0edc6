/*
 * Paints the rounded shapes behind panels, buttons and fields as layers in the context's draw
 * list, back to front, so the order of the calls decides what covers what. Each paint() multiplies
 * the context's alpha by the graphic's own and carries the product through its layers, so a fade
 * takes the whole shape together. set_switch() draws nothing itself: it stores the look and lamp
 * that ButtonSkin::paint() reads afterwards.
 */
#include "ui/skins.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

namespace ui {

namespace {
using engine::render::Rect;

theme::Color faded(theme::Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// Moves each channel the share `by` of its way to 1, so a value in 0 to 1 cannot overshoot: 0.2 by
// 0.35 gives 0.2 + 0.8 * 0.35 = 0.48.
theme::Color lighter(theme::Color c, float by) {
    return {c.r + (1.0f - c.r) * by, c.g + (1.0f - c.g) * by, c.b + (1.0f - c.b) * by, c.a};
}
}  // namespace

void PanelSkin::paint(engine::DrawContext& ctx) {
    const float a = ctx.alpha() * color.a;
    if (a <= 0.0f) return;
    const Rect r = ctx.rect();
    auto& list = ctx.list();
    const auto key = ctx.key();
    if (shadow) {
        // Y grows upward, so taking 6 from both ends moves the shadow down; the panel is then
        // drawn over it.
        const Rect s{{r.min.x, r.min.y - 6.0f}, {r.max.x, r.max.y - 6.0f}};
        engine::render::draw_rounded_rect(list, key, ctx.matrix(), s, corner, theme::Color{0, 0, 0, 0.28f * a});
    }
    engine::render::draw_rounded_rect(list, key, ctx.matrix(), r, corner, faded(fill * tint, a), border,
                                      faded(border_colour, a));
}

// The 8 is the gap above the band, which takes 32% of the height up to 22: a height of 64 gives 8
// + 20.48 = 28.48, and from 68.75 up the result stays 30.
float sheen_bottom(float height) {
    return 8.0f + std::min(22.0f, height * 0.32f);
}

void ButtonSkin::paint(engine::DrawContext& ctx) {
    const float a = ctx.alpha() * color.a;
    if (a <= 0.0f) return;
    const Rect r = ctx.rect();
    auto& list = ctx.list();
    const auto key = ctx.key();
    const theme::Color face = look.fill * tint;
    const theme::Color base{face.r * 0.72f, face.g * 0.72f, face.b * 0.72f, 1.0f};
    // The dark lip under the face makes it read as something to press.
    const Rect lip{{r.min.x, r.min.y - 5.0f}, {r.max.x, r.max.y - 5.0f}};
    engine::render::draw_rounded_rect(list, key, ctx.matrix(), lip, corner, faded(base, a), 3.0f,
                                      faded(theme::outline, a));
    engine::render::draw_rounded_rect(list, key, ctx.matrix(), r, corner, faded(face, a), 3.0f,
                                      faded(theme::outline, a));
    // Takes off the gap that sheen_bottom() includes, leaving the band's own height; the 8 here
    // and in the next line must match the one there.
    const float band = sheen_bottom(r.size().y) - 8.0f;
    const Rect shine{{r.min.x + 10.0f, r.max.y - 8.0f - band}, {r.max.x - 10.0f, r.max.y - 8.0f}};
    if (shine.size().x > 0 && shine.size().y > 0)
        engine::render::draw_rounded_rect(list, key, ctx.matrix(), shine, band * 0.5f,
                                          faded(lighter(face, 0.35f), 0.55f * a));
    if (!lamp) return;
    const glm::vec2 c{r.min.x + 24.0f, r.centre().y};
    auto disc = [&](float radius, theme::Color fill, float border, theme::Color edge) {
        engine::render::draw_rounded_rect(list, key, ctx.matrix(), Rect{c - radius, c + radius}, radius, fill, border,
                                          edge);
    };
    if (*lamp) {
        disc(15.0f, faded(theme::amber, 0.35f * a), 0.0f, {});
        disc(9.0f, faded(lighter(theme::amber, 0.3f), a), 2.0f, faded(theme::outline, a));
    } else {
        disc(9.0f, faded(theme::well, a), 2.0f, faded(theme::outline, a));
    }
}

// White leaves the look's colours as they are, since paint() multiplies the fill by the tint; this
// also overwrites shades left by units::tint_button(). A part the button lacks is passed over.
void set_switch(engine::Object& button, bool on) {
    const theme::ButtonLook& look = on ? theme::switch_on : theme::switch_off;
    if (auto* skin = button.get<ButtonSkin>()) {
        skin->look = look;
        skin->lamp = on;
        skin->tint = engine::render::WHITE;
    }
    if (auto* b = button.get<engine::Button>()) {
        b->normal = engine::render::WHITE;
        b->hovered = {0.92f, 0.92f, 0.92f, 1.0f};
        b->pressed = {0.78f, 0.78f, 0.78f, 1.0f};
    }
    if (auto* t = button.get_in_children<engine::Text>(true)) t->style().color = look.label;
}

void FieldSkin::paint(engine::DrawContext& ctx) {
    const float a = ctx.alpha() * color.a;
    if (a <= 0.0f) return;
    const Rect r = ctx.rect();
    auto* field = object().get<engine::TextInput>();
    auto* drop = object().get<engine::Dropdown>();
    const bool active = (field && field->focused()) || (drop && drop->is_open());
    const theme::Color edge = active ? theme::sky : theme::outline;
    engine::render::draw_rounded_rect(ctx.list(), ctx.key(), ctx.matrix(), r, corner, faded(theme::well * tint, a),
                                      3.0f, faded(edge, a));
    if (!chevron) return;
    const glm::vec2 c{r.max.x - 28.0f, r.centre().y};
    const glm::vec2 pts[3] = {{c.x - 9.0f, c.y + 5.0f}, {c.x, c.y - 5.0f}, {c.x + 9.0f, c.y + 5.0f}};
    engine::render::draw_line_strip(ctx.list(), ctx.key(), ctx.matrix(), pts, 4.0f, faded(theme::amber, a));
}

// Of `color` only the alpha counts; the shade is theme::dim, at 0.55 when nothing is faded.
void Dimmer::paint(engine::DrawContext& ctx) {
    const float a = ctx.alpha() * color.a;
    engine::render::draw_rect(ctx.list(), ctx.key(), ctx.matrix(), ctx.rect(), faded(theme::dim, a));
}

}  // namespace ui
