/*
 * Scrolls content inside a viewport, turns pointer positions into slider values and clicks into
 * toggle states. The scroll view keeps one offset: dragging, the wheel, inertia and code change
 * it, and place() then clamps it and derives the content's position from it. The slider depends on
 * draw() having stored its two ends before a pointer event can be mapped to a value. A toggle asks
 * its group before it switches off and tells it after it has switched on; the group then switches
 * its other members off through the same setter, so their handlers run too.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"

namespace engine {

// The scale counts by its absolute value, so mirrored content still has a positive height. Content
// 500 high at scale 2 in a viewport of 600 can move 400; missing or shorter content gives 0.
float ScrollView::max_offset() const {
    const Object* c = content.get();
    if (!c) return 0.0f;
    return std::max(0.0f, c->size.y * std::abs(c->scale.y) - object().size.y);
}

float ScrollView::vertical_position() const {
    const float m = max_offset();
    // Without a scroll range the position reads 1, which also avoids a division by zero. With a
    // range of 400, an offset of 100 gives 1 - 100 / 400 = 0.75.
    return m <= 0.0f ? 1.0f : 1.0f - offset_ / m;
}

void ScrollView::vertical_position(float value) {
    offset_ = (1.0f - std::clamp(value, 0.0f, 1.0f)) * max_offset();
    velocity_ = 0.0f;
    place();
}

void ScrollView::start() {
    place();
}

void ScrollView::place() {
    Object* c = content.get();
    if (!c) return;
    // Callers may push the offset past either end because it is clamped here, before it is used.
    offset_ = std::clamp(offset_, 0.0f, max_offset());
    // The content's top edge sits on the viewport's top edge, raised by the offset.
    const Object& v = object();
    const float view_top = (1.0f - v.pivot.y) * v.size.y;
    // Distance from the content's pivot up to its scaled top edge. With a centred pivot in a 600
    // high viewport, view_top is 300; content with its pivot at the top gives 0 here, so an offset
    // of 100 puts it at y = 400.
    const float content_top_from_pivot = (1.0f - c->pivot.y) * c->size.y * std::abs(c->scale.y);
    c->position.y = view_top - content_top_from_pivot + offset_;
}

void ScrollView::late_update() {
    if (!dragging_ && velocity_ != 0.0f) {
        offset_ += velocity_ * time::unscaled_delta();
        // The decay is a power of the elapsed time, so it does not depend on the frame rate: 2% of
        // the speed is left after a second, 1000 falling to 20. Below 5 it is cut to zero, as the
        // power alone would never get there.
        velocity_ *= std::pow(0.02f, time::unscaled_delta());
        if (std::abs(velocity_) < 5.0f) velocity_ = 0.0f;
    }
    // Also runs while nothing scrolls, so a changed size of content or viewport takes effect in
    // the same frame.
    place();
}

void ScrollView::draw(DrawContext& ctx) {
    ctx.hit(*this, true, true);
    if (!show_bar || max_offset() <= 0.0f) return;
    const render::Rect r = ctx.rect();
    const float track_h = r.size().y - 16.0f;
    const float view = object().size.y, total = view + max_offset();
    // The bar takes the visible share of the track, but at least 40. A view of 600 with a range of
    // 400 and a track of 584 gives 584 * 600 / 1000 = 350.4.
    const float bar_h = std::max(40.0f, track_h * view / total);
    const float top = r.max.y - 8.0f - (track_h - bar_h) * (1.0f - vertical_position());
    render::SortKey key = ctx.key();
    const render::Rect track{{r.max.x - 12.0f, r.min.y + 8.0f}, {r.max.x - 4.0f, r.max.y - 8.0f}};
    const render::Rect bar{{r.max.x - 12.0f, top - bar_h}, {r.max.x - 4.0f, top}};
    // Drawn after the children would be better; a thin bar at the edge rarely overlaps them.
    render::draw_rounded_rect(ctx.list(), key, ctx.matrix(), track, 4.0f,
                              render::Color::rgb(0x211a38, 0.8f * ctx.alpha()));
    render::draw_rounded_rect(ctx.list(), key, ctx.matrix(), bar, 4.0f,
                              render::Color::rgb(0xb3a9d1, 0.9f * ctx.alpha()));
}

void ScrollView::on_pointer(PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::BeginDrag:
            dragging_ = true;
            velocity_ = 0.0f;
            offset_ += e.delta.y;
            place();
            break;
        case PointerEvent::Kind::Drag:
            offset_ += e.delta.y;
            // A frame of zero length keeps the previous speed instead of dividing by zero. Moving
            // 12 pixels in 0.016 s gives 750 per second, which late_update() uses once the drag
            // has ended.
            if (time::unscaled_delta() > 0) velocity_ = e.delta.y / time::unscaled_delta();
            place();
            break;
        case PointerEvent::Kind::EndDrag: dragging_ = false; break;
        case PointerEvent::Kind::Scroll:
            offset_ -= e.wheel * wheel_step;
            velocity_ = 0.0f;
            place();
            break;
        default: break;
    }
}

void Slider::value(float v, bool notify) {
    if (whole_numbers) v = std::round(v);
    // std::clamp needs ordered bounds; with max_value below min_value the upper bound becomes
    // min_value, and so does the result.
    v = std::clamp(v, min_value, std::max(min_value, max_value));
    if (v == value_) return;
    value_ = v;
    if (notify && on_change) on_change(value_);
}

void Slider::set_from(glm::vec2 p) {
    // The slider runs from the left to the right edge of its rectangle as last drawn.
    const glm::vec2 axis = right_ - left_;
    const float len2 = glm::dot(axis, axis);
    // Both ends are equal until the first draw, so earlier presses are ignored.
    if (len2 <= 0.0f) return;
    // Projects the point onto the slider's axis, so a rotated slider works too. With ends (100,
    // 50) and (300, 50), a press at (150, 80) gives 50 * 200 / 40000 = 0.25.
    const float t = std::clamp(glm::dot(p - left_, axis) / len2, 0.0f, 1.0f);
    value(min_value + (max_value - min_value) * t);
}

void Slider::draw(DrawContext& ctx) {
    const render::Rect r = ctx.rect();
    left_ = ctx.to_canvas({r.min.x, r.centre().y});
    right_ = ctx.to_canvas({r.max.x, r.centre().y});
    ctx.hit(*this, true);
}

void Slider::on_pointer(PointerEvent& e) {
    if (e.kind == PointerEvent::Kind::Down || e.kind == PointerEvent::Kind::Drag ||
        e.kind == PointerEvent::Kind::BeginDrag)
        set_from(e.position);
}

void Toggle::start() {
    // is_on() returns early when the value is unchanged, so the initial state has to be shown
    // here.
    if (Object* c = checkmark.get()) c->set_active(on_);
}

void Toggle::is_on(bool value, bool notify) {
    if (value == on_) return;
    if (!value && group && !group->may_turn_off(*this)) return;
    on_ = value;
    if (Object* c = checkmark.get()) c->set_active(on_);
    // The others are switched off, and their handlers called, before this toggle's own handler
    // runs.
    if (on_ && group) group->turned_on(*this);
    if (notify && on_change) on_change(on_);
}

void Toggle::on_pointer(PointerEvent& e) {
    if (e.kind != PointerEvent::Kind::Click || !interactable) return;
    // In a group a click can only switch on: clicking the toggle that is already on changes
    // nothing, even with `allow_none`.
    is_on(group ? true : !on_);
}

// Membership is held by the toggles, not by the group, so each call searches the scene from its
// root and members may sit anywhere in it.
std::vector<Toggle*> ToggleGroup::members() const {
    std::vector<Toggle*> all, out;
    object().scene()->root().get_all_in_children<Toggle>(all, true);
    for (auto* t : all)
        if (t->group.get() == this) out.push_back(t);
    return out;
}

void ToggleGroup::turned_on(Toggle& t) {
    for (auto* m : members())
        if (m != &t && m->is_on()) {
            // Switch the other one off without asking the group.
            Ref<ToggleGroup> keep = m->group;
            m->group.reset();
            // The on_change of `m` runs inside this call and sees it off and without a group; the
            // next line restores the reference.
            m->is_on(false);
            m->group = keep;
        }
}

bool ToggleGroup::may_turn_off(const Toggle& t) const {
    if (allow_none) return true;
    for (auto* m : members())
        if (m != &t && m->is_on()) return true;
    return false;
}

}  // namespace engine
