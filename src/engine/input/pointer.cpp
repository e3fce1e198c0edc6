/*
 * Turns raw input into pointer events for components. The draw walk fills one list between
 * begin_collect and end_collect, which sorts it and swaps it in as the list that hit tests read,
 * so dispatch works on the last finished list. dispatch handles hover, wheel, press, drag and
 * release in that order and keeps the targets of the press and drag in one shared state between
 * frames.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct PointerState {
    std::vector<HitArea> collecting;
    std::vector<HitArea> areas;  // sorted, topmost last
    Ref<Component> pressed;
    Ref<Component> dragger;
    Ref<Component> hovered;
    glm::vec2 press_at{0.0f};
    glm::vec2 last{0.0f};
    bool dragging = false;
    bool press_active = false;
    bool click_cancelled = false;
    bool over_interface = false;
    float free_wheel = 0.0f;
};

PointerState& ps() {
    static PointerState s;
    return s;
}

// The target is looked up anew for each event, so an empty one, such as a plain blocker's, just
// drops it.
void send(const Ref<Component>& target, PointerEvent e) {
    if (Component* c = target.get()) World::get().guarded("pointer", [&] { c->on_pointer(e); });
}

// The nearest component on the pressed object or above it that takes drags.
Ref<Component> find_dragger(const Ref<Component>& pressed) {
    Component* c = pressed.get();
    if (!c) return {};
    // Objects are the outer loop, so the nearest parent wins whatever the draw order of its area.
    // A component can take the drag only while it has an area in the current list.
    for (const Object* o = &c->object(); o; o = o->parent()) {
        for (const auto& a : ps().areas) {
            Component* t = a.target.get();
            if (t && a.drags && &t->object() == o) return a.target;
        }
    }
    return {};
}

}  // namespace

bool HitArea::contains(glm::vec2 p) const {
    // Inside a convex quad: the same side of all four edges.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % 4];
        const float c = cross(b - a, p - a);
        // A point on the line of an edge counts for neither side, so the border belongs to the
        // quad. Corners may run either way round, since only a change of sign rejects.
        if (c == 0.0f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

namespace pointer {

void begin_collect() {
    ps().collecting.clear();
}

void add(HitArea area) {
    ps().collecting.push_back(std::move(area));
}

void end_collect() {
    auto& s = ps();
    std::stable_sort(s.collecting.begin(), s.collecting.end(),
                     [](const HitArea& a, const HitArea& b) { return a.sort_key < b.sort_key; });
    // The old list becomes the next collecting buffer, which begin_collect empties.
    std::swap(s.areas, s.collecting);
}

const std::vector<HitArea>& areas() {
    return ps().areas;
}

std::int64_t interface_key(int layer, std::int32_t order, std::uint32_t sequence) {
    // Adding 2^31 makes negative orders sort below positive ones as unsigned numbers: -1 becomes
    // 0x7FFFFFFF and 0 becomes 0x80000000.
    const std::uint64_t o = static_cast<std::uint64_t>(static_cast<std::int64_t>(order) + 0x80000000LL);
    // Layer from bit 56, order in bits 24 to 55, sequence in the low 24: layer 1, order 0,
    // sequence 5 gives 0x0180000000000005. Layers 0 to 127 keep the sign bit clear, which dispatch
    // relies on to tell interface from world shapes.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(layer) << 56) | (o << 24) | (sequence & 0xFFFFFFu));
}

// The result points into the shared list, so do not keep it across a later collect or reset.
const HitArea* topmost_at(glm::vec2 centred) {
    const auto& a = ps().areas;
    for (auto it = a.rbegin(); it != a.rend(); ++it)
        if (it->contains(centred)) return &*it;
    return nullptr;
}

bool over_interface() {
    return ps().over_interface;
}
bool dragging() {
    return ps().dragging;
}
Component* pressed_target() {
    const auto& s = ps();
    if (!s.press_active || (s.dragging && s.dragger)) return nullptr;
    return s.pressed.get();
}
void cancel_click() {
    ps().click_cancelled = true;
}
float free_wheel() {
    return ps().free_wheel;
}

void reset() {
    ps() = PointerState{};
}

void dispatch() {
    auto& s = ps();
    const auto& in = input::state();
    const glm::vec2 p = input::to_centred(in.mouse);
    const HitArea* top = topmost_at(p);
    Ref<Component> under = top ? top->target : Ref<Component>();
    // World shapes have negative keys: they are under the pointer, not interface.
    s.over_interface = top != nullptr && top->sort_key >= 0;
    s.free_wheel = 0.0f;

    // Hover.
    if (!(under == s.hovered)) {
        // Exit must go out before hovered is replaced, as the old target is read from it.
        send(s.hovered, {.kind = PointerEvent::Kind::Exit, .position = p});
        s.hovered = under;
        send(s.hovered, {.kind = PointerEvent::Kind::Enter, .position = p});
    }

    // Wheel: the topmost scroller under the pointer, else free (pinch).
    if (in.wheel != 0.0f) {
        // The search passes over areas that do not scroll, so a button drawn on a scroll list
        // still lets the wheel reach the list.
        const HitArea* scroller = nullptr;
        for (auto it = s.areas.rbegin(); it != s.areas.rend(); ++it) {
            if (!it->contains(p)) continue;
            if (it->scrolls) {
                scroller = &*it;
                break;
            }
        }
        if (scroller)
            send(scroller->target, {.kind = PointerEvent::Kind::Scroll, .position = p, .wheel = in.wheel});
        else if (!s.over_interface)
            s.free_wheel = in.wheel;
    }

    if (in.left_pressed) {
        s.press_active = true;
        s.click_cancelled = false;
        s.dragging = false;
        s.press_at = s.last = p;
        s.pressed = under;
        s.dragger = {};
        send(s.pressed, {.kind = PointerEvent::Kind::Down, .position = p, .press_position = p});
    }

    // The frame of the press itself is left out, so a drag begins one frame later at the earliest.
    if (s.press_active && in.left_down && !in.left_pressed) {
        // A press at (0, 0) with the pointer now at (6, 8) has moved exactly 10 and starts the
        // drag, with (6, 8) as its first delta.
        if (!s.dragging && glm::length(p - s.press_at) >= DRAG_THRESHOLD) {
            s.dragger = find_dragger(s.pressed);
            // Set even when no dragger is found: the release then gives Up but no Click.
            s.dragging = true;
            if (s.dragger) {
                // The press turns into a drag: the pressed target is let go without a click.
                if (!(s.dragger == s.pressed))
                    send(s.pressed, {.kind = PointerEvent::Kind::Up, .position = p, .press_position = s.press_at});
                send(s.dragger, {.kind = PointerEvent::Kind::BeginDrag,
                                 .position = p,
                                 .delta = p - s.press_at,
                                 .press_position = s.press_at});
                s.last = p;
            }
        } else if (s.dragging && s.dragger && p != s.last) {
            send(s.dragger,
                 {.kind = PointerEvent::Kind::Drag, .position = p, .delta = p - s.last, .press_position = s.press_at});
            s.last = p;
        }
    }

    // A press and release within one frame run both branches in this call, giving Down, Up and
    // Click.
    if (in.left_released && s.press_active) {
        s.press_active = false;
        // The second test rules out a press on nothing, where both sides are empty.
        const bool inside = under == s.pressed && static_cast<bool>(s.pressed);
        if (s.dragging && s.dragger) {
            send(s.dragger, {.kind = PointerEvent::Kind::EndDrag, .position = p, .press_position = s.press_at});
            // Any other pressed target already got its Up when the drag began.
            if (s.dragger == s.pressed)
                send(s.pressed, {.kind = PointerEvent::Kind::Up, .position = p, .press_position = s.press_at});
        } else {
            send(s.pressed,
                 {.kind = PointerEvent::Kind::Up, .position = p, .press_position = s.press_at, .inside = inside});
            // Read after Up was sent, so an Up handler can still call cancel_click to stop the
            // click.
            if (inside && !s.dragging && !s.click_cancelled)
                send(s.pressed, {.kind = PointerEvent::Kind::Click, .position = p, .press_position = s.press_at});
        }
        s.pressed = {};
        s.dragger = {};
        s.dragging = false;
    }
}

}  // namespace pointer
}  // namespace engine
