// Tweens: values eased toward a target over time, owned by the object they move (they die with it).
//
//   tween::scale(window, glm::vec3(1), 0.2f).ease(Ease::OutBack);
//   auto s = tween::sequence(card);
//   s.append(tween::move(card, {0, 40, 0}, 0.3f)).interval(0.5f).append(tween::fade(img, 0, 0.2f));
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/scene/object.h"

namespace engine::tween {

enum class Loop { Restart, Yoyo };

struct State;

// A handle to a running tween or sequence; copies share it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<State> s) : s_(std::move(s)) {}
    Tween& ease(Ease e, int flashes = 4);
    Tween& curve(Curve c);
    Tween& delay(float seconds);
    // -1 loops for ever.
    Tween& loops(int count, Loop type = Loop::Restart);
    Tween& unscaled(bool value = true);
    Tween& on_complete(std::function<void()> f);
    // Sequences.
    Tween& append(Tween t);
    Tween& join(Tween t);  // runs alongside the last appended step
    Tween& interval(float seconds);
    Tween& callback(std::function<void()> f);

    void kill(bool complete = false);
    void rewind();
    bool active() const;
    float duration() const;

private:
    std::shared_ptr<State> s_;
};

// Generic: `apply(eased 0..1)` each frame for `duration` seconds; the owner's death ends it.
Tween to(Ref<Lived> owner, float duration, std::function<void(float)> apply);

Tween move(Object& o, glm::vec3 to, float duration);
Tween move_y(Object& o, float to, float duration);
Tween scale(Object& o, glm::vec3 to, float duration);
Tween rotate(Object& o, glm::vec3 to_degrees, float duration);  // beyond 360 allowed
// A jump: `power` up and back `jumps` times while moving to `to`.
Tween jump(Object& o, glm::vec3 to, float power, int jumps, float duration);
// Swings the rotation by `punch` and back, `vibrato` swings, elasticity 0..1.
Tween punch_rotation(Object& o, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Alpha of whatever the object draws (set through `set_alpha`).
Tween fade(Ref<Lived> owner, const std::function<float()>& get_alpha, const std::function<void(float)>& set_alpha,
           float to, float duration);
Tween sequence(Object& owner);

// Every tween on this object (not its children).
void kill_all(Object& o, bool complete = false);

// The loop advances tweens once per frame.
void update_all();
void reset();
std::size_t running();

}  // namespace engine::tween
