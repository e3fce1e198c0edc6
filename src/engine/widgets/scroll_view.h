// A vertical scroll view: its object is the viewport (masked), `content` hangs from the viewport's top edge and
// moves up and down. Dragging, the wheel and the bar scroll it; position 1 is the top, 0 the bottom.
#pragma once
#include <glm/glm.hpp>

#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace engine {

class ScrollView : public Cloneable<ScrollView> {
public:
    Ref<Object> content;
    float wheel_step = 80.0f;  // pixels per wheel step
    bool show_bar = true;

    // 1 = top, 0 = bottom; content shorter than the viewport stays at the top.
    float vertical_position() const;
    void vertical_position(float value);
    float max_offset() const;

    void start() override;
    void late_update() override;
    void draw(DrawContext& ctx) override;
    void on_pointer(PointerEvent& e) override;

private:
    void place();
    float offset_ = 0.0f;  // pixels the content has moved up
    float velocity_ = 0.0f;
    bool dragging_ = false;
};

class Slider : public Cloneable<Slider> {
public:
    float min_value = 0.0f;
    float max_value = 1.0f;
    bool whole_numbers = false;
    std::function<void(float)> on_change;
    float value() const { return value_; }
    // Clamped to min..max; notifies only on a change.
    void value(float v, bool notify = true);
    void draw(DrawContext& ctx) override;
    void on_pointer(PointerEvent& e) override;

private:
    void set_from(glm::vec2 canvas_point);
    float value_ = 0.0f;
    glm::vec2 left_{0.0f}, right_{0.0f};  // its ends as last drawn, in canvas pixels
};

class ToggleGroup;

// A toggle with change notification. Switching it on from code fires the handler only on a change.
class Toggle : public Cloneable<Toggle> {
public:
    bool interactable = true;
    Ref<ToggleGroup> group;
    Ref<Object> checkmark;  // shown while on
    std::function<void(bool)> on_change;
    bool is_on() const { return on_; }
    void is_on(bool value, bool notify = true);
    void start() override;
    void on_pointer(PointerEvent& e) override;

private:
    bool on_ = false;
};

// At most one toggle of the group is on (exactly one unless `allow_none`).
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allow_none = false;
    void turned_on(Toggle& t);
    bool may_turn_off(const Toggle& t) const;
    std::vector<Toggle*> members() const;
};

}  // namespace engine
