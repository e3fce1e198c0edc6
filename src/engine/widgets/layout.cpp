/*
 * Writes sizes and positions straight into the objects, in the parent's space, where the parent's
 * pivot is the origin and its rectangle starts at -pivot * size. layout_tree() applies an object's
 * Anchor on the way down and arranges its Stack and GridStack on the way back up. A container
 * therefore places children whose own contents are already laid out, and fitted sizes pass from
 * the inside out.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

namespace engine {

namespace {

// Returns the room a child takes in its parent, scale included; abs() keeps a mirrored child's
// size positive. The first enabled Sized component decides, and its answer also overwrites o.size.
glm::vec2 size_of(Object& o, float width_hint) {
    glm::vec2 s = o.size * glm::vec2(std::abs(o.scale.x), std::abs(o.scale.y));
    for (const auto& c : o.components())
        if (auto* sized = dynamic_cast<Sized*>(c.get()); sized && c->enabled()) {
            const glm::vec2 p = sized->preferred_size(width_hint);
            o.size = p;
            s = p * glm::vec2(std::abs(o.scale.x), std::abs(o.scale.y));
            break;
        }
    return s;
}

float offset_for(Align a, float free) {
    switch (a) {
        case Align::Start: return 0.0f;
        case Align::Centre: return free * 0.5f;
        case Align::End: return free;
    }
    return 0.0f;
}

}  // namespace

void Stack::arrange() {
    Object& o = object();
    const bool horizontal = axis == Axis::Horizontal;
    std::vector<Object*> items;
    // Anchored children are left out of the flow, since Anchor::apply() places them.
    for (const auto& c : o.children())
        if (c->active_self() && !c->destroy_pending() && !c->get<Anchor>()) items.push_back(c.get());
    const float inner_w = o.size.x - padding.x - padding.z;
    const float inner_h = o.size.y - padding.y - padding.w;
    std::vector<glm::vec2> sizes;
    float along = 0.0f, across = 0.0f;
    for (auto* it : items) {
        // A column offers its inner width, so a text can wrap to it; a row passes 0, meaning
        // unbounded.
        glm::vec2 s = size_of(*it, horizontal ? 0.0f : inner_w);
        if (stretch_cross) {
            if (horizontal)
                it->size.y = inner_h, s.y = inner_h;
            else
                it->size.x = inner_w, s.x = inner_w;
        }
        sizes.push_back(s);
        along += horizontal ? s.x : s.y;
        across = std::max(across, horizontal ? s.y : s.x);
    }
    // Gaps lie only between items: three of 100 with a gap of 10 make 320.
    if (!items.empty()) along += gap * static_cast<float>(items.size() - 1);
    // Fitting must come before rmin and rmax, which are derived from the size.
    if (fit_width) o.size.x = (horizontal ? along : across) + padding.x + padding.z;
    if (fit_height) o.size.y = (horizontal ? across : along) + padding.y + padding.w;
    // Positions are from the object's centre (its pivot may differ: work from its rectangle).
    const glm::vec2 rmin = -o.pivot * o.size;
    const glm::vec2 rmax = rmin + o.size;
    const float main_free =
        (horizontal ? (rmax.x - rmin.x - padding.x - padding.z) : (rmax.y - rmin.y - padding.y - padding.w)) - along;
    // Children that overflow begin at the start edge and run past the end, as negative free room
    // counts as 0.
    float cursor = offset_for(main, std::max(0.0f, main_free));
    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& it = *items[i];
        const glm::vec2 s = sizes[i];
        const glm::vec2 piv = it.pivot;
        if (horizontal) {
            const float x = rmin.x + padding.x + cursor + piv.x * s.x;
            const float free_y = (rmax.y - rmin.y - padding.y - padding.w) - s.y;
            // Measured down from the top, so Align::Start means the top edge in a row. Free room
            // may be negative here: at -20, Centre lets the child stick out by 10 on both sides.
            const float y = rmax.y - padding.w - offset_for(cross, free_y) - (1.0f - piv.y) * s.y;
            it.position.x = x;
            it.position.y = y;
            cursor += s.x + gap;
        } else {
            // Columns run from the top down.
            const float y = rmax.y - padding.w - cursor - (1.0f - piv.y) * s.y;
            const float free_x = (rmax.x - rmin.x - padding.x - padding.z) - s.x;
            const float x = rmin.x + padding.x + offset_for(cross, free_x) + piv.x * s.x;
            it.position.x = x;
            it.position.y = y;
            cursor += s.y + gap;
        }
    }
}

void GridStack::arrange() {
    Object& o = object();
    std::vector<Object*> items;
    for (const auto& c : o.children())
        if (c->active_self() && !c->destroy_pending()) items.push_back(c.get());
    const int cols = std::max(1, columns);
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    if (fit_height)
        o.size.y = padding.y + padding.w + static_cast<float>(rows) * cell.y +
                   static_cast<float>(std::max(0, rows - 1)) * gap.y;
    const glm::vec2 rmin = -o.pivot * o.size;
    const glm::vec2 rmax = rmin + o.size;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int r = static_cast<int>(i) / cols, c = static_cast<int>(i) % cols;
        Object& it = *items[i];
        // Puts the child's pivot on the cell's centre and leaves its size alone. With cells of 100
        // and gaps of 10, column 2 lies 2 * 110 + 50 = 270 from the padded left edge.
        it.position.x = rmin.x + padding.x + static_cast<float>(c) * (cell.x + gap.x) + cell.x * 0.5f;
        it.position.y = rmax.y - padding.w - static_cast<float>(r) * (cell.y + gap.y) - cell.y * 0.5f;
    }
}

void Anchor::apply() {
    Object& o = object();
    Object* p = o.parent();
    if (!p) return;
    const glm::vec2 pmin = -p->pivot * p->size;
    const glm::vec2 psize = p->size;
    // With a parent 800 wide, both pivots at 0.5 and margins 20 and 30, the width is 750 and x is
    // -400 + 20 + 375 = -5.
    if (stretch_x) {
        o.size.x = psize.x - margins.x - margins.z;
        o.position.x = pmin.x + margins.x + o.pivot.x * o.size.x;
    } else {
        // It is the object's pivot that lands on the chosen point, not its edge.
        o.position.x = pmin.x + at.x * psize.x + offset.x;
    }
    if (stretch_y) {
        o.size.y = psize.y - margins.y - margins.w;
        o.position.y = pmin.y + margins.y + o.pivot.y * o.size.y;
    } else {
        o.position.y = pmin.y + at.y * psize.y + offset.y;
    }
}

void layout_tree(Object& root) {
    if (!root.active_self() || root.destroy_pending()) return;
    // Anchors first, so stretched parents have their size before their children are placed.
    if (auto* a = root.get<Anchor>(); a && a->enabled()) a->apply();
    for (std::size_t i = 0; i < root.children().size(); ++i) layout_tree(*root.children()[i]);
    if (auto* s = root.get<Stack>(); s && s->enabled()) s->arrange();
    if (auto* g = root.get<GridStack>(); g && g->enabled()) g->arrange();
}

}  // namespace engine
