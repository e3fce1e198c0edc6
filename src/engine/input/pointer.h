// Pointer routing. Each frame the draw walk lists the areas that take the pointer, in draw order; the topmost area
// under the pointer wins and everything under it is blocked (windows and the fade swallow what lies behind them).
// The release always goes to the pressed target, also when the pointer has left it or it was hidden. A drag that
// starts goes to the nearest dragger (the pressed target or one of its parents) and never ends in a click.
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };
    Kind kind = Kind::Down;
    glm::vec2 position{0.0f};  // centred canvas pixels, y up
    glm::vec2 delta{0.0f};     // movement since the last event of the drag
    glm::vec2 press_position{0.0f};
    float wheel = 0.0f;
    bool inside = false;  // for Up: still over the pressed target
};

struct HitArea {
    Ref<Component> target;             // gets the events; empty = a plain blocker
    std::array<glm::vec2, 4> corners;  // centred canvas pixels, any convex quad (diamonds, parallelograms)
    std::int64_t sort_key = 0;         // larger = nearer the viewer; world shapes are negative, below all else
    bool drags = false;                // takes BeginDrag/Drag/EndDrag
    bool scrolls = false;              // takes the wheel
    bool contains(glm::vec2 p) const;
};

namespace pointer {

inline constexpr float DRAG_THRESHOLD = 10.0f;

// The draw walk calls these.
void begin_collect();
void add(HitArea area);
void end_collect();  // sorts by sort_key, keeping submission order among equals

// The loop calls this once per frame, after the areas of the last drawn frame are known.
void dispatch();

// The sort key of an interface area: by its canvas's sorting layer rank, then its order in that layer, then the
// order in which the draw walk met it.
std::int64_t interface_key(int layer, std::int32_t order, std::uint32_t sequence);

// Queries (playtest driver, game code).
const HitArea* topmost_at(glm::vec2 centred);
const std::vector<HitArea>& areas();
// Whether an interface area lies under the pointer this frame (the world's touch controllers ignore such presses);
// world shapes (negative keys) do not count.
bool over_interface();
bool dragging();
// The component holding the pointer down now (none once the press became a drag that went to a dragger).
Component* pressed_target();
// The press now held ends without a click (a long press that fired gives no tap); the release still arrives.
void cancel_click();
// A wheel step that no scroll view took this frame (the café and the battle read it as pinch).
float free_wheel();
void reset();

}  // namespace pointer
}  // namespace engine
