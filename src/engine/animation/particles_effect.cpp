/*
 * Runs one particle effect on an object and draws it. play resets the clock, the random seed and
 * the per-emitter counters; advance then ages and moves the living particles, emits due bursts and
 * the rate's share of the step, and ends the run; draw turns what is left into quads. Particles
 * refer to their emitter by index, and rate_carry_ and next_burst_ run parallel to the asset's
 * emitters, so the asset must not change under them: asset() clears the particles, and play sizes
 * the counters again before anything is emitted.
 */
#include "engine/animation/particles_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sorting_layers.h"
#include "engine/scene/time.h"
#include "engine/widgets/draw_context.h"
#include "engine/world/world_view.h"

namespace engine::animation {

namespace {

constexpr float DEG = 3.14159265358979f / 180.0f;

// Turns +x towards `d` (kept in the x-y plane when d is).
struct Basis {
    glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    glm::vec3 apply(glm::vec3 v) const { return x * v.x + y * v.y + z * v.z; }
};

// Builds a right-handed frame whose y stays on the upper side when d lies in the x-y plane: d =
// (-3, 0, 0) gives x = (-1, 0, 0), z = (0, 0, -1) and y = (0, 1, 0), so shapes aimed left are not
// upside down. A zero vector gives the identity.
Basis basis_towards(glm::vec3 d) {
    Basis b;
    const float len = glm::length(d);
    if (!(len > 1e-6f)) return b;
    b.x = d / len;
    // Near the vertical, the usual up vector is almost parallel to x and the cross product would
    // shrink towards zero. The other helper keeps z at +z: straight up gives y = (-1, 0, 0), a
    // plain quarter turn.
    const glm::vec3 helper = std::abs(b.x.y) > 0.99f ? glm::vec3(-b.x.y, 0, 0) : glm::vec3(0, 1, 0);
    b.z = glm::normalize(glm::cross(b.x, helper));
    b.y = glm::cross(b.z, b.x);
    return b;
}

}  // namespace

Effect::Effect(EffectAssetPtr asset) : asset_(std::move(asset)) {}

// The clone shares the asset but takes no run state: the clock, the particles and the running and
// played flags keep their defaults, so it is idle until play.
Effect::Effect(const Effect& o)
    : Cloneable<Effect>(o),
      destroy_when_done(o.destroy_when_done),
      play_on_start(o.play_on_start),
      asset_(o.asset_),
      speed_(o.speed_),
      scale_(o.scale_),
      inputs_(o.inputs_),
      target_(o.target_),
      end_time_(o.end_time_),
      sorting_layer_(o.sorting_layer_),
      sorting_layer_set_(o.sorting_layer_set_),
      sorting_order_(o.sorting_order_),
      sorting_order_set_(o.sorting_order_set_) {}

// The particles go first because their emitter indexes belong to the old asset.
void Effect::asset(EffectAssetPtr value) {
    stop(true);
    asset_ = std::move(value);
}

void Effect::play() {
    if (!asset_) return;
    random_ = base::SeededRandom(base::rng::source().next_u64());
    running_ = true;
    // Tells an effect that has ended from one that has not begun; without it destroy_when_done
    // would remove the object on its first update.
    played_ = true;
    time_ = 0.0f;
    particles_.clear();
    const std::size_t n = asset_->emitters.size();
    rate_carry_.assign(n, 0.0f);
    next_burst_.assign(n, 0);
    // Room for the most that can live at once, so a running effect does not grow its storage.
    std::size_t most = 0;
    // Rate times the longest lifetime, plus the bursts and a little slack: rate 20, lifetime 0.5
    // to 1.5 and one burst of 10 make 44. The cap below limits only the reservation, not the
    // number of particles.
    for (const auto& e : asset_->emitters) {
        float bursts = 0.0f;
        for (const auto& b : e.bursts) bursts += static_cast<float>(std::max(b.count, 0));
        most += static_cast<std::size_t>(e.rate * std::max(e.lifetime.x, e.lifetime.y) + bursts) + 4;
    }
    particles_.reserve(std::min<std::size_t>(most, 20000));
}

// Without clear, the particles left still move and live out their own lifetimes, because advance
// gates only emission and the end time on running_.
void Effect::stop(bool clear) {
    running_ = false;
    if (clear) particles_.clear();
}

float Effect::input(int index) const {
    return index >= 0 && index < 4 ? inputs_[static_cast<std::size_t>(index)] : 0.0f;
}

void Effect::input(int index, float value) {
    if (index >= 0 && index < 4) inputs_[static_cast<std::size_t>(index)] = value;
}

float Effect::end_time() const {
    return end_time_ ? *end_time_ : (asset_ ? asset_->lifetime : 0.0f);
}

void Effect::sorting_layer(std::string value) {
    sorting_layer_ = std::move(value);
    sorting_layer_set_ = true;
}

void Effect::sorting_order(std::int32_t value) {
    sorting_order_ = value;
    sorting_order_set_ = true;
}

// Keeps the top 24 bits of the draw, which a float holds exactly, and divides by the largest such
// number, so both lo and hi can come up.
float Effect::uniform(float lo, float hi) {
    const float u = static_cast<float>(random_.next_u64() >> 40) / 16777215.0f;  // [0, 1]
    return lo + (hi - lo) * u;
}

// A target wins over inputs 0 to 2. It is brought into the object's own space anew for each
// emission, so the aim follows an object that moves or turns.
glm::vec3 Effect::aim() const {
    if (target_) {
        const glm::mat4 inv = glm::inverse(object().world_matrix());
        return glm::vec3(inv * glm::vec4(*target_, 1.0f));
    }
    return {inputs_[0], inputs_[1], inputs_[2]};
}

void Effect::emit(std::size_t index, int count) {
    if (count <= 0) return;
    const Emitter& e = asset_->emitters.at(index);
    const glm::vec3 d = aim();
    const bool aimed = glm::length(d) > 1e-6f;
    const Basis b = basis_towards(d);
    const float power = 1.0f + inputs_[3];
    for (int k = 0; k < count; ++k) {
        Particle p;
        p.emitter = static_cast<std::uint16_t>(index);
        // The spread is centred on the angle: angle 90 and spread 30 give directions from 75 to
        // 105 degrees.
        const float theta = (e.angle + uniform(-0.5f, 0.5f) * e.spread) * DEG;
        glm::vec3 dir{std::cos(theta), std::sin(theta), 0.0f};
        glm::vec3 pos{0.0f};
        const float r = e.radius * scale_;
        switch (e.shape) {
            case EmitterShape::Point:
            case EmitterShape::Cone: break;
            case EmitterShape::Line:
                if (aimed) {
                    pos = d * uniform(0.0f, 1.0f);  // spans the vector itself
                } else {
                    const float a = e.angle * DEG;
                    pos = glm::vec3(std::cos(a), std::sin(a), 0.0f) * (uniform(-1.0f, 1.0f) * r);
                }
                break;
            case EmitterShape::Circle: {
                const float a = uniform(0.0f, 360.0f) * DEG;
                const glm::vec3 radial{std::cos(a), std::sin(a), 0.0f};
                pos = radial * r;
                // A full spread sends particles straight outwards; a narrower one keeps the
                // direction drawn from angle and spread.
                if (e.spread >= 360.0f) dir = radial;
                break;
            }
            case EmitterShape::Sphere: {
                glm::vec3 v{uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
                const float len = glm::length(v);
                v = len > 1e-4f ? v / len : glm::vec3(1, 0, 0);
                // The distance is uniform along the radius, so particles are denser towards the
                // centre.
                pos = v * (r * uniform(0.0f, 1.0f));
                if (e.spread >= 360.0f) dir = v;
                break;
            }
            case EmitterShape::Box: pos = glm::vec3(uniform(-r, r), uniform(-r, r), uniform(-r, r)); break;
        }
        // An aimed line already lies along d and must not be turned again: for d = (0, 3, 0) its
        // midpoint (0, 1.5, 0) would land at (-1.5, 0, 0).
        if (!(e.shape == EmitterShape::Line && aimed)) pos = b.apply(pos);
        p.position = pos;
        p.velocity = b.apply(dir) * (uniform(e.speed.x, e.speed.y) * scale_ * power);
        // The floor keeps age over lifetime in draw from dividing by zero.
        p.lifetime = std::max(uniform(e.lifetime.x, e.lifetime.y), 1e-3f);
        particles_.push_back(p);
    }
}

void Effect::advance(float seconds) {
    if (!asset_) return;
    const float dt = seconds * speed_;
    if (!(dt > 0.0f)) return;
    // Older particles move first; those born in this step start at age 0.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which costs no shifting but does not keep order.
            // The index stays put so that the moved particle gets its own step too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const Emitter& e = asset_->emitters[p.emitter];
        p.velocity.y += e.gravity * scale_ * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (running_) {
        const float t0 = time_, t1 = time_ + dt;
        time_ = t1;
        for (std::size_t i = 0; i < asset_->emitters.size(); ++i) {
            const Emitter& e = asset_->emitters[i];
            // A long step can cover several bursts, so the loop emits each one due before t1; one
            // exactly at t1 waits for the next step.
            while (next_burst_[i] < e.bursts.size() && e.start + e.bursts[next_burst_[i]].time < t1) {
                emit(i, e.bursts[next_burst_[i]].count);
                ++next_burst_[i];
            }
            // The part of this step that falls inside the emitter's running time: a step from 0.75
            // to 1.25 with start 0 and duration 1 counts 0.25 seconds.
            const float overlap = std::min(t1, e.start + e.duration) - std::max(t0, e.start);
            if (e.rate > 0.0f && overlap > 0.0f) {
                // Fractions carry over so that slow rates still emit: rate 6 with steps of 0.125
                // adds 0.75 each time and emits 0, 1, 1, 1 particles over four steps.
                rate_carry_[i] += e.rate * overlap;
                const int n = static_cast<int>(std::floor(rate_carry_[i]));
                rate_carry_[i] -= static_cast<float>(n);
                emit(i, n);
            }
        }
        if (time_ >= end_time()) {
            running_ = false;
            particles_.clear();
        }
    }
    if (destroy_when_done && played_ && !alive()) object().destroy();
}

void Effect::start() {
    if (play_on_start) play();
}

void Effect::update() {
    advance(time::delta());
}

void Effect::draw(DrawContext& ctx) {
    if (!asset_ || particles_.empty()) return;
    const bool canvas = ctx.in_canvas();
    const world::Chosen cam = canvas ? world::Chosen{} : world::choose(ctx, view);
    if (!canvas && !cam) return;
    const render::PerspectiveCamera* persp = cam.perspective;
    const render::OrthoCamera* ortho = cam.ortho;
    const glm::mat4 to_world = canvas ? glm::mat4(1.0f) : object().world_matrix();

    render::SortKey key;
    float unit_px = 1.0f;  // canvas pixels per unit of the effect's space
    if (canvas) {
        key = ctx.key();
        if (sorting_layer_set_) key.layer = render::sorting_layers::rank(sorting_layer_);
        if (sorting_order_set_) key.order = sorting_order_;
        // The length of the matrix's first column is how many canvas pixels one unit along x
        // covers.
        unit_px = glm::length(glm::vec2(ctx.matrix()[0]));
    } else {
        key.layer = render::sorting_layers::rank(sorting_layer_set_ ? sorting_layer_ : std::string_view("Default"));
        key.order = sorting_order_;
        const float s = std::abs(object().lossy_scale().x);
        if (persp) {
            // One depth for the whole effect, a little nearer than its origin: it shows over the unit it sits on.
            const auto pr = persp->project(glm::vec3(to_world * glm::vec4(0, 0, 0, 1)));
            key.depth = pr.depth - 0.05f;
        } else {
            unit_px = ortho->pixels_per_unit() * s;
        }
    }
    const float group_alpha = canvas ? ctx.alpha() : 1.0f;

    for (const Particle& p : particles_) {
        const Emitter& e = asset_->emitters[p.emitter];
        const float life = p.age / p.lifetime;
        render::Color c = sample_colour(e, life);
        c.a *= group_alpha;
        if (c.a <= 0.0f) continue;
        glm::vec2 centre;
        float px = unit_px;
        if (canvas) {
            centre = ctx.to_canvas(glm::vec2(p.position));
        } else {
            const glm::vec3 w = glm::vec3(to_world * glm::vec4(p.position, 1.0f));
            if (persp) {
                const auto pr = persp->project(w);
                if (!pr.in_front) continue;
                centre = pr.canvas;
                // Size follows each particle's own depth, although the whole effect shares one
                // sorting depth.
                px = persp->scale_at(pr.depth) * std::abs(object().lossy_scale().x);
            } else {
                centre = ortho->to_canvas(glm::vec2(w));
            }
        }
        // Half the edge of the quad: size 0.2, scale 2 and 100 pixels a unit give 20, so a quad 40
        // pixels wide. The test below drops quads no wider than a tenth of a pixel.
        const float h = 0.5f * sample_size(e, life) * scale_ * px;
        if (!(h > 0.05f)) continue;
        const glm::vec2 corners[4] = {{centre.x - h, centre.y + h},
                                      {centre.x + h, centre.y + h},
                                      {centre.x + h, centre.y - h},
                                      {centre.x - h, centre.y - h}};
        ctx.list().add_quad(key, e.texture, corners, {0.0f, 0.0f}, {1.0f, 1.0f}, c, 0.0f, e.blend);
    }
}

}  // namespace engine::animation
