/*
 * Changes values over time, alone or arranged in sequences. A Tween is a handle on a shared State,
 * and one global list also holds each state, so a tween runs on even when its handle is dropped.
 * update_all advances the states that are not nested once a frame; State::advance uses up the
 * delay, captures start values on the first step after it, and passes eased progress to apply. A
 * sequence advances its members itself, with the time its steps leave over. Ended and killed
 * states leave the list at the end of update_all.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine::tween {

struct State {
    // Checked at the top of advance, before apply can run, because the object setters below
    // capture raw pointers.
    Ref<Lived> owner;
    const Object* object = nullptr;  // for kill_all
    float duration = 0;
    float delay = 0;
    float elapsed = 0;  // after the delay
    float delay_left = 0;
    // Negative repeats without end.
    int loops = 1;
    int loop_done = 0;
    Loop loop_type = Loop::Restart;
    Ease ease_kind = Ease::OutQuad;
    int flashes = 4;
    Curve curve;
    bool unscaled = false;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool nested = false;             // driven by a sequence
    std::function<void()> on_start;  // captures start values
    std::function<void(float)> apply;
    std::function<void()> done;
    // Sequence steps: groups that run one after the other; each group's members run together.
    struct Step {
        std::vector<std::shared_ptr<State>> group;
        float interval = 0;
        std::function<void()> call;
    };
    std::vector<Step> steps;
    bool is_sequence = false;
    std::size_t step_index = 0;
    // Time spent in the current step; zero marks a step just entered, whose call is then due.
    float step_time = 0;

    // A curve, when set, takes the place of the ease.
    float eased(float t) const {
        if (!curve.empty()) return curve.evaluate(t);
        return ease(ease_kind, t, flashes);
    }
    float total() const;
    // Advances by dt; true when finished.
    bool advance(float dt);
    void finish_now();
};

namespace {
std::vector<std::shared_ptr<State>>& all() {
    static std::vector<std::shared_ptr<State>> list;
    return list;
}

std::shared_ptr<State> make(Ref<Lived> owner, const Object* object, float duration) {
    auto s = std::make_shared<State>();
    s->owner = std::move(owner);
    s->object = object;
    s->duration = duration;
    all().push_back(s);
    return s;
}

// A step lasts as long as its longest part: an interval of 0.2 with members of 0.5 and 0.3 takes
// 0.5.
float step_length(const State::Step& st) {
    float len = st.interval;
    for (auto& g : st.group) len = std::max(len, g->total());
    return len;
}
}  // namespace

// Delay 0.5, duration 2 and 3 loops make 6.5 seconds. An endless tween counts as one pass, which
// keeps the result finite.
float State::total() const {
    if (is_sequence) {
        float t = 0;
        for (auto& st : steps) t += step_length(st);
        return delay + t;
    }
    return delay + duration * (loops < 0 ? 1 : loops);
}

// Jumps to the end state. A sequence goes through its remaining steps in order, running their
// calls and finishing their members, so nothing that was still to come is left out.
void State::finish_now() {
    if (finished) return;
    if (is_sequence) {
        for (; step_index < steps.size(); ++step_index) {
            auto& st = steps[step_index];
            if (st.call) st.call();
            for (auto& g : st.group) g->finish_now();
        }
    } else {
        // apply reads the captured start values, so they must be taken even when the tween is
        // completed before its first step.
        if (!started) {
            started = true;
            if (on_start) on_start();
        }
        // An even number of yoyo passes ends where it began: with 2 loops the value goes there and
        // back, so the last one applied is the start.
        const bool back = loop_type == Loop::Yoyo && loops > 0 && loops % 2 == 0;
        if (apply) apply(back ? eased(0.0f) : eased(1.0f));
    }
    // Set before done runs, so a callback that completes this tween again returns at once instead
    // of recursing.
    finished = true;
    if (done) done();
}

// Also true for a killed tween or one whose owner is gone, so that a sequence does not wait for
// it.
bool State::advance(float dt) {
    if (finished || killed) return true;
    if (!owner) {
        killed = true;
        return true;
    }
    if (delay_left > 0) {
        delay_left -= dt;
        if (delay_left > 0) return false;
        // Time beyond the delay counts towards the tween: 0.25 left and a step of 0.375 start it
        // with 0.125.
        dt = -delay_left;
        delay_left = 0;
    }
    if (is_sequence) {
        while (step_index < steps.size()) {
            auto& st = steps[step_index];
            if (step_time == 0 && st.call) st.call();
            step_time += dt;
            bool all_done = true;
            // Each member gets the time even after one reports that it is unfinished, since they
            // run side by side.
            for (auto& g : st.group)
                if (!g->advance(dt)) all_done = false;
            // The tolerance absorbs rounding in the summed frame times, which could otherwise hold
            // an interval for one more frame.
            if (step_time + 1e-6f < st.interval || !all_done) return false;
            // What the step did not need goes to the next one: 0.75 spent on a step of 0.5 passes
            // on 0.25. Steps of no length pass on everything, so several can complete in one
            // frame.
            dt = std::max(0.0f, step_time - step_length(st));
            step_time = 0;
            ++step_index;
        }
        finished = true;
        if (done) done();
        return true;
    }
    if (!started) {
        started = true;
        if (on_start) on_start();
    }
    elapsed += dt;
    // Finishing here also keeps a zero duration out of the loop and the division below.
    if (duration <= 0) {
        finish_now();
        return true;
    }
    // A long frame may cover several passes: duration 1 and elapsed 2.5 count two passes and leave
    // 0.5.
    while (elapsed >= duration) {
        ++loop_done;
        if (loops >= 0 && loop_done >= loops) {
            finish_now();
            return true;
        }
        elapsed -= duration;
    }
    float t = elapsed / duration;
    // Odd passes run backwards. Turning t round before easing makes the way back retrace the same
    // curve.
    if (loop_type == Loop::Yoyo && loop_done % 2 == 1) t = 1.0f - t;
    if (apply) apply(eased(t));
    return false;
}

Tween& Tween::ease(Ease e, int flashes) {
    if (s_) {
        s_->ease_kind = e;
        s_->flashes = flashes;
    }
    return *this;
}
Tween& Tween::curve(Curve c) {
    if (s_) s_->curve = std::move(c);
    return *this;
}
// delay is kept for total and rewind, while delay_left is the part that counts down.
Tween& Tween::delay(float seconds) {
    if (s_) s_->delay = s_->delay_left = seconds;
    return *this;
}
// A count of 0 means one pass.
Tween& Tween::loops(int count, Loop type) {
    if (s_) {
        s_->loops = count == 0 ? 1 : count;
        s_->loop_type = type;
    }
    return *this;
}
Tween& Tween::unscaled(bool value) {
    if (s_) s_->unscaled = value;
    return *this;
}
Tween& Tween::on_complete(std::function<void()> f) {
    if (s_) s_->done = std::move(f);
    return *this;
}
// The nested flag makes update_all skip the tween; otherwise it would advance twice a frame, once
// on its own and once through the sequence.
Tween& Tween::append(Tween t) {
    if (s_ && t.s_) {
        t.s_->nested = true;
        s_->steps.push_back({{t.s_}, 0, nullptr});
    }
    return *this;
}
// Runs beside the latest step instead of after it: appending a, joining b and appending c plays a
// and b together, then c.
Tween& Tween::join(Tween t) {
    if (s_ && t.s_) {
        t.s_->nested = true;
        if (s_->steps.empty())
            s_->steps.push_back({{t.s_}, 0, nullptr});
        else
            s_->steps.back().group.push_back(t.s_);
    }
    return *this;
}
Tween& Tween::interval(float seconds) {
    if (s_) s_->steps.push_back({{}, seconds, nullptr});
    return *this;
}
Tween& Tween::callback(std::function<void()> f) {
    if (s_) s_->steps.push_back({{}, 0, std::move(f)});
    return *this;
}
// With complete, the end value is applied and the completion callback runs; without it, the value
// stays where it is and the callback is not called. The state itself leaves the list at the next
// update_all.
void Tween::kill(bool complete) {
    if (!s_) return;
    if (complete) s_->finish_now();
    s_->killed = true;
}
// started stays set, so the start values are not captured again: a move from 0 to 10 rewound at 4
// begins from 0, not from 4.
void Tween::rewind() {
    if (!s_) return;
    if (s_->started && s_->apply && !s_->is_sequence) s_->apply(s_->eased(0.0f));
    s_->elapsed = 0;
    s_->loop_done = 0;
    s_->finished = false;
    s_->delay_left = s_->delay;
    s_->step_index = 0;
    s_->step_time = 0;
}
bool Tween::active() const {
    return s_ && !s_->finished && !s_->killed && s_->owner;
}
float Tween::duration() const {
    return s_ ? s_->total() : 0.0f;
}

// No object is recorded, so kill_all does not reach tweens made here or by fade; they end with
// their owner or through their handle.
Tween to(Ref<Lived> owner, float duration, std::function<void(float)> apply) {
    auto s = make(std::move(owner), nullptr, duration);
    s->apply = std::move(apply);
    return Tween(s);
}

namespace {
// Both callbacks share one start value, captured on the first step rather than at creation. apply
// writes the whole vector, so move_y holds x and z at their starting values and overrides other
// changes to them.
Tween vec_tween(Object& o, float duration, const std::function<glm::vec3&(Object&)>& field,
                const std::function<glm::vec3(glm::vec3)>& target) {
    auto s = make(Ref<Lived>(&o), &o, duration);
    auto from = std::make_shared<glm::vec3>();
    Object* obj = &o;
    s->on_start = [obj, from, field] { *from = field(*obj); };
    s->apply = [obj, from, field, target](float t) {
        glm::vec3 to = target(*from);
        field(*obj) = *from + (to - *from) * t;
    };
    return Tween(s);
}
}  // namespace

Tween move(Object& o, glm::vec3 to, float duration) {
    return vec_tween(
        o, duration, [](Object& x) -> glm::vec3& { return x.position; }, [to](glm::vec3) { return to; });
}
Tween move_y(Object& o, float to, float duration) {
    return vec_tween(
        o, duration, [](Object& x) -> glm::vec3& { return x.position; },
        [to](glm::vec3 f) { return glm::vec3(f.x, to, f.z); });
}
Tween scale(Object& o, glm::vec3 to, float duration) {
    return vec_tween(
        o, duration, [](Object& x) -> glm::vec3& { return x.scale; }, [to](glm::vec3) { return to; });
}
// Each component is blended as a plain number, with no search for the shorter way: 350 to 10
// passes through 180.
Tween rotate(Object& o, glm::vec3 to, float duration) {
    return vec_tween(
        o, duration, [](Object& x) -> glm::vec3& { return x.rotation; }, [to](glm::vec3) { return to; });
}

// Adds a parabola per hop to a straight path; 4f(1 - f) peaks at 1 halfway. With 2 jumps and power
// 3, t = 0.25 gives f = 0.5 and adds 3 to y, and t = 1 gives f = 0, landing on the target.
Tween jump(Object& o, glm::vec3 to, float power, int jumps, float duration) {
    auto s = make(Ref<Lived>(&o), &o, duration);
    auto from = std::make_shared<glm::vec3>();
    Object* obj = &o;
    s->ease_kind = Ease::Linear;
    s->on_start = [obj, from] { *from = obj->position; };
    s->apply = [obj, from, to, power, jumps](float t) {
        glm::vec3 p = *from + (to - *from) * t;
        const float phase = t * static_cast<float>(std::max(1, jumps));
        const float f = phase - std::floor(phase);
        p.y += power * 4.0f * f * (1.0f - f);
        obj->position = p;
    };
    return Tween(s);
}

// Swings that fade out: vibrato counts the half waves and elasticity, clamped to 0 and 1, scales
// them. With vibrato 4 and elasticity 1, t = 0.125 gives 0.875 of the punch. At the end the wave
// is forced to 0, so the starting rotation returns exactly.
Tween punch_rotation(Object& o, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    auto s = make(Ref<Lived>(&o), &o, duration);
    auto from = std::make_shared<glm::vec3>();
    Object* obj = &o;
    s->ease_kind = Ease::Linear;
    s->on_start = [obj, from] { *from = obj->rotation; };
    s->apply = [obj, from, punch, vibrato, elasticity](float t) {
        const float swings = static_cast<float>(std::max(1, vibrato));
        const float decay = 1.0f - t;
        const float wave = std::sin(t * swings * 3.14159265f) * decay * std::max(0.0f, std::min(1.0f, elasticity));
        obj->rotation = *from + punch * (t >= 1.0f ? 0.0f : wave);
    };
    return Tween(s);
}

Tween fade(Ref<Lived> owner, const std::function<float()>& get_alpha, const std::function<void(float)>& set_alpha,
           float to, float duration) {
    auto s = make(std::move(owner), nullptr, duration);
    auto from = std::make_shared<float>(0.0f);
    s->on_start = [from, get_alpha] { *from = get_alpha(); };
    s->apply = [from, set_alpha, to](float t) { set_alpha(*from + (to - *from) * t); };
    return Tween(s);
}

Tween sequence(Object& owner) {
    auto s = make(Ref<Lived>(&owner), &owner, 0);
    s->is_sequence = true;
    return Tween(s);
}

// Nested tweens are left to their sequence. States are only marked here, and update_all removes
// them.
void kill_all(Object& o, bool complete) {
    for (auto& s : all())
        if (s->object == &o && !s->nested) {
            if (complete) s->finish_now();
            s->killed = true;
        }
}

void update_all() {
    auto& list = all();
    const float scaled = time::delta();
    const float real = time::unscaled_delta();
    // Tweens made during this walk start on the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because callbacks may add tweens and make the list move its
        // storage.
        auto s = list[i];
        if (s->nested) continue;
        const float dt = s->unscaled ? real : scaled;
        World::get().guarded("tween", [&] { s->advance(dt); });
    }
    // Finished members stay while their sequence may still hold them. The second pass must follow
    // the first: removing a sequence releases its members, and a use count of 1 then means that
    // only this list holds them.
    std::erase_if(list, [](const std::shared_ptr<State>& s) {
        if (s->killed || !s->owner) return true;
        return s->finished && !s->nested;
    });
    // Nested tweens whose sequence is gone.
    std::erase_if(list, [](const std::shared_ptr<State>& s) { return s->nested && s.use_count() <= 1; });
}

// Drops the states without applying end values or calling completion callbacks.
void reset() {
    all().clear();
}
// Counts nested tweens too, and ended ones that update_all has not yet removed.
std::size_t running() {
    return all().size();
}

}  // namespace engine::tween
