/*
 * Plays keyframed motions on a tree of sprite parts and adds the shown parts to the draw list as
 * textured quads. The parameter values pick a motion through the controller, and a motion played
 * by name takes its place while it runs. Clocks move in advance, while matrices, alphas and
 * sprites are worked out lazily by pose when a reader finds posed_ false. Code that changes a
 * clock or the motion shown must therefore clear that flag. Names become indexes once, in bind,
 * which has to run again whenever the model or the controller is replaced.
 */
#include "engine/animation/model.h"

#include <cmath>

#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/time.h"
#include "engine/widgets/draw_context.h"
#include "engine/world/world_view.h"

namespace engine::animation {

namespace {

constexpr float DEG = 3.14159265358979f / 180.0f;

// Scales first, then rotates (in degrees), then moves. With position (3, 0), rotation 90 and scale
// (2, 1), the point (1, 0) goes to (2, 0), then (0, 2), then (3, 2).
glm::mat3 part_matrix(glm::vec2 position, float rotation, glm::vec2 scale) {
    const float c = std::cos(rotation * DEG), s = std::sin(rotation * DEG);
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                     glm::vec3(position, 1.0f));
}

// Sprite keys hold a part each: the key at or before t.
int sprite_at(const std::vector<glm::vec2>& keys, float t) {
    // The first key's value also holds before its time. Without keys the result is -1, which makes
    // pose leave the sprite alone.
    int v = keys.empty() ? -1 : static_cast<int>(keys.front().y);
    // Runs through the whole list, so with sorted keys the latest one at or before t wins, and
    // among keys at the same time the last.
    for (const auto& k : keys)
        if (k.x <= t) v = static_cast<int>(k.y);
    return v;
}

}  // namespace

// model_ has to be set first, because controller() calls bind, which looks the track names up in
// it.
Model::Model(ModelAssetPtr model, ControllerPtr controller) : model_(std::move(model)) {
    this->controller(std::move(controller));
}

// The parameters, the chosen motion and its clock carry over, but bind resets what callers changed
// on the parts.
void Model::model(ModelAssetPtr value) {
    model_ = std::move(value);
    bind();
}

void Model::controller(ControllerPtr value) {
    controller_ = std::move(value);
    // values_ runs parallel to the controller's parameters, so one index from parameter_index
    // serves both.
    values_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters) values_.push_back(p.initial);
    // Forgets the old index before choose runs: choose starts a motion only when the index
    // differs, and the same number may now mean another motion.
    chosen_ = -1;
    state_override_ = -1;
    chosen_finished_ = false;
    layer_motion_ = -1;
    stopped_ = false;
    time_ = layer_time_ = 0.0f;
    bind();
    choose();
}

// Sizes the per-part arrays to the model and resolves track and sprite names, so that pose does no
// string lookups. A name the model lacks is stored as -1 rather than left out, because pose finds
// the entries by motion and track number and the lists must stay aligned.
void Model::bind() {
    posed_ = false;
    const std::size_t n = model_ ? model_->parts.size() : 0;
    states_.assign(n, PartState{});
    pose_.assign(n, PartPose{});
    matrices_.assign(n, glm::mat3(1.0f));
    alphas_.assign(n, 1.0f);
    order_.clear();
    order_.reserve(n);
    track_parts_.clear();
    sprite_parts_.clear();
    if (!controller_) return;
    for (const auto& m : controller_->motions) {
        auto& parts = track_parts_.emplace_back();
        auto& sprites = sprite_parts_.emplace_back();
        for (const auto& t : m.tracks) {
            parts.push_back(model_ ? model_->part_index(t.part) : -1);
            auto& s = sprites.emplace_back();
            for (const auto& name : t.sprites) s.push_back(model_ ? model_->part_index(name) : -1);
        }
    }
}

bool Model::set_int(std::string_view name, int value) {
    return set_float(name, static_cast<float>(value));
}

bool Model::set_float(std::string_view name, float value) {
    if (!controller_) return false;
    const int i = controller_->parameter_index(name);
    if (i < 0) return false;
    float& v = values_.at(static_cast<std::size_t>(i));
    // An unchanged value counts as success but touches nothing, so it neither ends a `next` state
    // nor wakes a stopped model.
    if (v == value) return true;
    v = value;
    state_override_ = -1;
    stopped_ = false;
    choose();
    return true;
}

float Model::get(std::string_view name) const {
    if (!controller_) return 0.0f;
    const int i = controller_->parameter_index(name);
    return i < 0 ? 0.0f : values_.at(static_cast<std::size_t>(i));
}

void Model::choose() {
    if (!controller_) return;
    int found = -1;
    const int state = state_override_ >= 0 ? controller_->parameter_index("MOTION_STATE") : -1;
    if (state >= 0) {
        // The override stands in for MOTION_STATE only during the lookup, so get() still reports
        // what the caller set. With the parameter at 1 and a `next` of 0, the controller sees 0
        // here and the value is 1 again afterwards.
        float& v = values_.at(static_cast<std::size_t>(state));
        const float kept = v;
        v = static_cast<float>(state_override_);
        found = controller_->choose(values_.data(), values_.size());
        v = kept;
    } else {
        found = controller_->choose(values_.data(), values_.size());
    }
    // The same motion keeps its clock. A result of -1 (nothing matches) is passed on as well and
    // leaves the model in its rest pose.
    if (found != chosen_) start_motion(found);
}

void Model::start_motion(int motion) {
    chosen_ = motion;
    chosen_finished_ = false;
    time_ = 0.0f;
    posed_ = false;
}

bool Model::play(std::string_view motion_name, int layer, int priority) {
    if (!controller_ || layer != 0) return false;
    const int m = controller_->motion_index(motion_name);
    if (m < 0) return false;
    // Equal priority replaces: while a motion of priority 2 runs, 1 is refused and 2 starts from
    // zero. The stored priority counts only while a layer motion runs, so it needs no reset when
    // one ends.
    if (layer_motion_ >= 0 && priority < layer_priority_) return false;
    layer_motion_ = m;
    layer_priority_ = priority;
    layer_time_ = 0.0f;
    stopped_ = false;
    posed_ = false;
    return true;
}

bool Model::playing(int layer) const {
    return layer == 0 && layer_motion_ >= 0;
}

// chosen_ and time_ are kept: rear_view still reads chosen_, and if a parameter change leads to
// the same motion it goes on from that time.
void Model::stop_all() {
    layer_motion_ = -1;
    stopped_ = true;
    posed_ = false;
}

const Motion* Model::current_motion() const {
    if (!controller_) return nullptr;
    if (layer_motion_ >= 0) return &controller_->motions.at(static_cast<std::size_t>(layer_motion_));
    if (stopped_ || chosen_ < 0) return nullptr;
    return &controller_->motions.at(static_cast<std::size_t>(chosen_));
}

bool Model::rear_view() const {
    if (!controller_) return false;
    // A stopped model keeps the view of its chosen motion.
    const int m = layer_motion_ >= 0 ? layer_motion_ : chosen_;
    return m >= 0 && controller_->motions.at(static_cast<std::size_t>(m)).rear_view;
}

void Model::sorting_layer(std::string value) {
    sorting_layer_ = std::move(value);
    sorting_layer_set_ = true;
}

void Model::sorting_order(std::int32_t value) {
    sorting_order_ = value;
    sorting_order_set_ = true;
}

PartState* Model::part(std::string_view name) {
    if (!model_) return nullptr;
    const int i = model_->drawable(name);
    return i < 0 ? nullptr : &states_.at(static_cast<std::size_t>(i));
}

void Model::advance(float seconds) {
    if (!controller_) return;
    const float dt = seconds * speed_;
    // With no time passing, for instance at speed 0, the pose already computed stays valid.
    if (dt == 0.0f) return;
    posed_ = false;
    // The chosen motion's clock stands still while a layer motion runs and goes on from there
    // afterwards. Time left over past the layer motion's end is dropped.
    if (layer_motion_ >= 0) {
        layer_time_ += dt;
        if (layer_time_ >= controller_->motions.at(static_cast<std::size_t>(layer_motion_)).duration)
            layer_motion_ = -1;
        return;
    }
    if (stopped_ || chosen_ < 0 || chosen_finished_) return;
    const Motion& m = controller_->motions.at(static_cast<std::size_t>(chosen_));
    time_ += dt;
    if (time_ < m.duration) return;
    if (m.loop) {
        // Carries the overshoot into the next round: with a duration of 1 and time_ at 2.25, the
        // motion goes on at 0.25. This relies on the duration being above 0, which load_controller
        // enforces.
        time_ = std::fmod(time_, m.duration);
        return;
    }
    time_ = m.duration;
    // Set before choose, because start_motion clears it again when `next` leads to a different
    // motion.
    chosen_finished_ = true;
    if (m.next) {
        state_override_ = *m.next;
        const int before = chosen_;
        choose();
        // A `next` that leads back to the same motion holds its end.
        if (chosen_ == before) chosen_finished_ = true;
    }
}

void Model::update() {
    advance(time::delta());
}

// Starts from the model's rest values on each run, so nothing builds up between frames. Rotation
// and position tracks add to the rest value, scale and alpha tracks multiply it: rest rotation 10
// with a track value of 20 gives 30, and rest alpha 0.5 with a track value of 0.5 gives 0.25.
void Model::pose() {
    if (!model_) return;
    const auto& parts = model_->parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& p = parts[i];
        // The last value makes the part show its own sheet cell unless a sprite track swaps it
        // below.
        pose_[i] = {p.position, p.rotation, p.scale, p.alpha, static_cast<int>(i)};
    }
    const int m = controller_ ? (layer_motion_ >= 0 ? layer_motion_ : (stopped_ ? -1 : chosen_)) : -1;
    if (m >= 0) {
        const auto mi = static_cast<std::size_t>(m);
        const Motion& motion = controller_->motions.at(mi);
        const float t = layer_motion_ >= 0 ? layer_time_ : time_;
        for (std::size_t k = 0; k < motion.tracks.size(); ++k) {
            const int part = track_parts_.at(mi).at(k);
            if (part < 0) continue;
            const Track& tr = motion.tracks[k];
            PartPose& pp = pose_[static_cast<std::size_t>(part)];
            switch (tr.property) {
                case TrackProperty::Rotation: pp.rotation += sample(tr.keys, t); break;
                case TrackProperty::PositionX: pp.position.x += sample(tr.keys, t); break;
                case TrackProperty::PositionY: pp.position.y += sample(tr.keys, t); break;
                case TrackProperty::ScaleX: pp.scale.x *= sample(tr.keys, t); break;
                case TrackProperty::ScaleY: pp.scale.y *= sample(tr.keys, t); break;
                case TrackProperty::Alpha: pp.alpha *= sample(tr.keys, t); break;
                case TrackProperty::Sprite: {
                    const int s = sprite_at(tr.keys, t);
                    const auto& names = sprite_parts_.at(mi).at(k);
                    // A key that names no part of this model keeps the sprite chosen so far.
                    if (s >= 0 && static_cast<std::size_t>(s) < names.size() && names[static_cast<std::size_t>(s)] >= 0)
                        pp.sprite = names[static_cast<std::size_t>(s)];
                    break;
                }
            }
        }
    }
    // The rear view is the figure turned round: mirrored about the model's vertical axis.
    const glm::mat3 root =
        rear_view() ? glm::mat3(glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)) : glm::mat3(1.0f);
    // evaluation_order lists a parent before its children, so the parent's matrix and alpha are
    // final when a child reads them. The mirror enters at the roots only and children inherit it;
    // applied at each level, it would flip them back.
    for (int i : model_->evaluation_order) {
        const auto ui = static_cast<std::size_t>(i);
        const PartPose& pp = pose_[ui];
        const int parent = parts[ui].parent;
        const glm::mat3 local = part_matrix(pp.position, pp.rotation, pp.scale);
        if (parent < 0) {
            matrices_[ui] = root * local;
            alphas_[ui] = pp.alpha;
        } else {
            matrices_[ui] = matrices_[static_cast<std::size_t>(parent)] * local;
            alphas_[ui] = alphas_[static_cast<std::size_t>(parent)] * pp.alpha;
        }
    }
    posed_ = true;
}

std::int32_t Model::effective_order(int part) const {
    const auto& p = model_->parts.at(static_cast<std::size_t>(part));
    const int base = rear_view() ? p.back_order : p.order;
    // An order of -1 hides the part in this view, and it wins over an order set by the caller.
    if (base == -1) return -1;
    const auto& s = states_.at(static_cast<std::size_t>(part));
    return s.order ? *s.order : base;
}

// Builds the list by insertion sort. Four visible parts with orders 2, 0, 2, 1 come out as 1, 3,
// 0, 2.
const std::vector<int>& Model::draw_order() {
    order_.clear();
    if (!model_) return order_;
    const int n = static_cast<int>(model_->parts.size());
    for (int i = 0; i < n; ++i) {
        const auto& s = states_[static_cast<std::size_t>(i)];
        const auto& p = model_->parts[static_cast<std::size_t>(i)];
        if (!s.visible || (rear_view() ? p.back_order : p.order) == -1) continue;
        // Insertion keeps equal orders in part order.
        const std::int32_t o = effective_order(i);
        std::size_t at = order_.size();
        while (at > 0 && effective_order(order_[at - 1]) > o) --at;
        order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), i);
    }
    return order_;
}

glm::vec2 Model::part_position(int index) {
    if (!posed_) pose();
    // A part's pivot is the origin of its own space, so this reads the translation of its matrix.
    const glm::vec3 p = matrices_.at(static_cast<std::size_t>(index)) * glm::vec3(0, 0, 1);
    return {p.x, p.y};
}

float Model::part_alpha(int index) {
    if (!posed_) pose();
    return alphas_.at(static_cast<std::size_t>(index));
}

int Model::part_sprite(int index) {
    if (!posed_) pose();
    return pose_.at(static_cast<std::size_t>(index)).sprite;
}

std::optional<render::Rect> Model::part_bounds(int index) {
    if (!model_ || index < 0) return std::nullopt;
    if (!posed_) pose();
    if (static_cast<std::size_t>(index) >= pose_.size()) return std::nullopt;
    const auto ui = static_cast<std::size_t>(index);
    if (alphas_[ui] <= 0.0f) return std::nullopt;
    const float ppu = model_->pixels_per_unit;
    // Size and pivot come from the cell shown, the matrix from the part itself, so a swapped
    // sprite sits with its own pivot on the part's position.
    const ModelPart& cell = model_->parts.at(static_cast<std::size_t>(pose_[ui].sprite));
    // The pivot counts in sheet pixels from the cell's top left, downwards, while model y points
    // up. A cell of 40 by 80 with pivot (20, 60) at 100 pixels per unit spans x from -0.2 to 0.2
    // and y from -0.2 to 0.6.
    const float left = -cell.pivot.x / ppu, right = (cell.size.x - cell.pivot.x) / ppu;
    const float top = cell.pivot.y / ppu, bottom = (cell.pivot.y - cell.size.y) / ppu;
    std::optional<render::Rect> out;
    // Rotation and mirroring can make any corner the outermost one, so all four are taken.
    for (const glm::vec2 c : {glm::vec2{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
        const glm::vec2 q{matrices_[ui] * glm::vec3(c, 1.0f)};
        if (!out) out = render::Rect{q, q};
        out->min = glm::min(out->min, q);
        out->max = glm::max(out->max, q);
    }
    return out;
}

std::optional<render::Rect> Model::bounds() {
    if (!model_ || model_->parts.empty()) return std::nullopt;
    if (!posed_) pose();
    std::optional<render::Rect> out;
    // draw_order returns order_ by reference, so nothing called in this loop may rebuild it;
    // part_bounds does not.
    for (int i : draw_order()) {
        const auto b = part_bounds(i);
        if (!b) continue;
        if (!out) out = b;
        out->min = glm::min(out->min, b->min);
        out->max = glm::max(out->max, b->max);
    }
    return out;
}

std::optional<render::Rect> Model::motion_bounds(int samples) {
    const Motion* motion = current_motion();
    if (!motion || samples < 1) return bounds();
    // Moves the live clock through the motion and puts it back, without going through advance, so
    // no motion ends or follows on. With 4 samples and a duration of 2, the poses are those at 0,
    // 0.5, 1, 1.5 and 2.
    float& t = layer_motion_ >= 0 ? layer_time_ : time_;
    const float kept = t;
    std::optional<render::Rect> out;
    for (int i = 0; i <= samples; ++i) {
        t = motion->duration * static_cast<float>(i) / static_cast<float>(samples);
        posed_ = false;
        if (auto b = bounds()) {
            if (!out) out = b;
            out->min = glm::min(out->min, b->min);
            out->max = glm::max(out->max, b->max);
        }
    }
    t = kept;
    // The last sampled pose is still in the arrays, so the next reader must compute the real one.
    posed_ = false;
    return out;
}

void Model::draw(DrawContext& ctx) {
    if (!model_ || model_->parts.empty()) return;
    if (!posed_) pose();
    const float ppu = model_->pixels_per_unit;

    // Model units to canvas pixels, by context.
    const world::Chosen cam = ctx.in_canvas() ? world::Chosen{} : world::choose(ctx, view);
    if (!ctx.in_canvas() && !cam) return;
    const render::PerspectiveCamera* persp = cam.perspective;
    const render::OrthoCamera* ortho = cam.ortho;
    const glm::mat4 to_world = ctx.in_canvas() ? glm::mat4(1.0f) : object().world_matrix();
    auto to_canvas = [&](glm::vec2 q, bool& ok) -> glm::vec2 {
        ok = true;
        if (ctx.in_canvas()) return ctx.to_canvas(q);
        const glm::vec3 w = glm::vec3(to_world * glm::vec4(q, 0.0f, 1.0f));
        if (ortho) return ortho->to_canvas(glm::vec2(w));
        const auto pr = persp->project(w);
        ok = pr.in_front;
        return pr.canvas;
    };

    render::SortKey key;
    if (ctx.in_canvas()) {
        key = ctx.key();
        if (sorting_layer_set_) key.layer = render::sorting_layers::rank(sorting_layer_);
        if (sorting_order_set_) key.order = sorting_order_;
    } else {
        key.layer = render::sorting_layers::rank(sorting_layer_set_ ? sorting_layer_ : std::string_view("Default"));
        key.order = sorting_order_;
        // Depth is taken once, at the object's origin, so all parts of the model share one sort
        // key.
        if (persp) key.depth = persp->project(glm::vec3(to_world * glm::vec4(0, 0, 0, 1))).depth;
    }

    bool ok = true;
    const glm::vec2 o = to_canvas({0.0f, 0.0f}, ok);
    const glm::vec2 ux = to_canvas({1.0f, 0.0f}, ok);
    // Canvas length of one model unit along x. With 100 sheet pixels per unit and a unit 50 canvas
    // pixels long, texels_per_pixel becomes 2.
    const float unit_px = glm::length(ux - o);
    // Squeezed flat (a turn passing through zero width): nothing shows.
    if (!(unit_px > 0.0f)) return;
    const float texels_per_pixel = ppu / unit_px;
    const float alpha = color_.a * (ctx.in_canvas() ? ctx.alpha() : 1.0f);
    if (alpha <= 0.0f) return;

    for (int i : draw_order()) {
        const auto ui = static_cast<std::size_t>(i);
        const float a = alpha * alphas_[ui];
        if (a <= 0.0f) continue;
        const ModelPart& cell = model_->parts.at(static_cast<std::size_t>(pose_[ui].sprite));
        const float left = -cell.pivot.x / ppu, right = (cell.size.x - cell.pivot.x) / ppu;
        const float top = cell.pivot.y / ppu, bottom = (cell.pivot.y - cell.size.y) / ppu;
        const glm::vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        glm::vec2 corners[4];
        bool all = true;
        for (int c = 0; c < 4; ++c) {
            const glm::vec3 q = matrices_[ui] * glm::vec3(local[c], 1.0f);
            bool in_front = true;
            corners[c] = to_canvas({q.x, q.y}, in_front);
            all = all && in_front;
        }
        // One corner that is not in front of the perspective camera drops the whole quad, as its
        // projected point has no usable place on the canvas.
        if (!all) continue;
        ctx.list().add_quad(key, model_->texture, corners, cell.uv_min, cell.uv_max, color_.with_alpha(a),
                            texels_per_pixel);
    }
}

}  // namespace engine::animation
