// Movers: ease a point from where it is to a target over a time along a curve. Owners read `move_XYZ` every frame.
// Liner_02 is the same under its own type, so one object can carry one of each (a camera's position and angles).
#pragma once
#include <glm/glm.hpp>

#include "engine/animation/easing.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

template <class Self>
class LinerBase : public engine::Cloneable<Self> {
public:
    float time = 0.0f;
    glm::vec3 endPosition{0.0f};
    engine::Curve curve = engine::Curve::linear();
    float startTime = 0.0f;
    glm::vec3 startPosition{0.0f};
    glm::vec3 move_XYZ{0.0f};

    // Retargets from the current point; a time of 0 or less puts the point on the target.
    void Set_Move_pos(float x, float y, float z, float move_time) {
        time = move_time;
        endPosition = {x, y, z};
        switch_on();
    }
    bool moving() const { return on_; }
    void switch_on();
    void switch_off() { on_ = false; }
    void update() override;

private:
    bool on_ = false;
};

class Liner_01 : public LinerBase<Liner_01> {};
class Liner_02 : public LinerBase<Liner_02> {};

template <class Self>
void LinerBase<Self>::switch_on() {
    on_ = true;
    if (time <= 0.0f) {
        move_XYZ = endPosition;
        on_ = false;
        return;
    }
    startTime = engine::time::since_scene_load();
    startPosition = move_XYZ;
}

template <class Self>
void LinerBase<Self>::update() {
    if (!on_) return;
    const float elapsed = engine::time::since_scene_load() - startTime;
    if (elapsed >= time) {
        move_XYZ = endPosition;
        on_ = false;
        return;
    }
    float b = curve.evaluate(elapsed / time);
    b = b < 0.0f ? 0.0f : b > 1.0f ? 1.0f : b;
    move_XYZ = startPosition + (endPosition - startPosition) * b;
}
