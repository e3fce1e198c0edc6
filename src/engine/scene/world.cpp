#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/time.h"

namespace engine {

World& World::get() {
    static World world;
    return world;
}

World::World() : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

void World::reset() {
    active_.reset();
    persistent_.reset();
    active_ = std::make_unique<Scene>("");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    pending_scene_.clear();
    loads_.clear();
    pending_start_.clear();
    destroy_objects_.clear();
    destroy_components_.clear();
    pollers_.clear();
    fixed_accumulator_ = 0;
    frames_ = 0;
    build_depth = 0;
    time::detail::reset();
}

void World::guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        base::log::errorf("{}: {}", what, e.what());
        if (on_exception) on_exception(e);
    } catch (...) {
        std::runtime_error e("unknown exception");
        base::log::errorf("{}: unknown exception", what);
        if (on_exception) on_exception(e);
    }
}

// ---- life cycle bookkeeping ----

void World::notify_created(Component& c) {
    if (build_depth > 0 || !c.object().active_in_hierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded("awake", [&] { c.awake(); });
    }
    // Awake may have switched the object off or destroyed the component.
    if (c.enabled_ && !c.destroy_pending_ && !c.enabled_called_ && c.object().active_in_hierarchy()) {
        c.enabled_called_ = true;
        guarded("on_enable", [&] { c.on_enable(); });
    }
    if (!c.started_) pending_start_.emplace_back(&c);
}

void World::awaken(Object& root) {
    // Object by object in tree order; each object's components in attachment order.
    if (!root.active_) return;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        if (!root.active_in_hierarchy()) return;
        Component& c = *root.components_[i];
        if (c.destroy_pending_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            guarded("awake", [&] { c.awake(); });
        }
        if (!root.active_in_hierarchy()) return;
        if (c.enabled_ && !c.destroy_pending_ && !c.enabled_called_) {
            c.enabled_called_ = true;
            guarded("on_enable", [&] { c.on_enable(); });
        }
        if (!c.started_) pending_start_.emplace_back(&c);
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) {
        if (!root.active_in_hierarchy()) return;
        awaken(*root.children_[i]);
    }
}

void World::notify_activated(Object& o) {
    if (build_depth > 0) return;
    awaken(o);
}

void World::notify_deactivated(Object& o) {
    // The object itself is now inactive, so walk its formerly active part by hand.
    std::function<void(Object&)> walk = [&](Object& x) {
        for (auto& c : x.components_)
            if (c->enabled_called_) {
                c->enabled_called_ = false;
                guarded("on_disable", [&] { c->on_disable(); });
            }
        for (auto& ch : x.children_)
            if (ch->active_) walk(*ch);
    };
    walk(o);
}

void World::notify_enabled(Component& c, bool enabled) {
    if (build_depth > 0 || !c.object().active_in_hierarchy()) return;
    if (enabled) {
        notify_created(c);
    } else if (c.enabled_called_) {
        c.enabled_called_ = false;
        guarded("on_disable", [&] { c.on_disable(); });
    }
}

void World::schedule_destroy(Object& o) {
    destroy_objects_.emplace_back(&o);
}
void World::schedule_destroy(Component& c) {
    destroy_components_.emplace_back(&c);
}

void World::call_on_destroy(Object& o) {
    for (auto& ch : o.children_) call_on_destroy(*ch);
    for (auto& c : o.components_) {
        if (c->enabled_called_) {
            c->enabled_called_ = false;
            guarded("on_disable", [&] { c->on_disable(); });
        }
        if (c->awoken_) guarded("on_destroy", [&] { c->on_destroy(); });
        c->routines_.clear();
        c->incoming_routines_.clear();
    }
}

void World::destroy_now(Object& o) {
    call_on_destroy(o);
    Object* parent = o.parent_;
    if (!parent) return;
    auto& s = parent->children_;
    auto it = std::find_if(s.begin(), s.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != s.end()) s.erase(it);
}

void World::flush_destroy() {
    // Destroying can schedule more (on_destroy handlers): repeat until calm.
    for (int round = 0; round < 8 && (!destroy_objects_.empty() || !destroy_components_.empty()); ++round) {
        auto components = std::move(destroy_components_);
        destroy_components_.clear();
        for (auto& r : components) {
            Component* c = r.get();
            if (!c) continue;
            if (c->enabled_called_) {
                c->enabled_called_ = false;
                guarded("on_disable", [&] { c->on_disable(); });
            }
            if (c->awoken_) guarded("on_destroy", [&] { c->on_destroy(); });
            auto& list = c->object().components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(destroy_objects_);
        destroy_objects_.clear();
        for (auto& r : objects)
            if (Object* o = r.get()) destroy_now(*o);
    }
}

// ---- the frame ----

void World::collect(Object& root, std::vector<Component*>& out, bool include_inactive) {
    if (!include_inactive && !root.active_) return;
    for (auto& c : root.components_)
        if (c->enabled_ && c->awoken_ && !c->destroy_pending_) out.push_back(c.get());
    for (auto& ch : root.children_) collect(*ch, out, include_inactive);
}

void World::gather_active() {
    scratch_.clear();
    scratch_refs_.clear();
    collect(persistent_->root(), scratch_, false);
    collect(active_->root(), scratch_, false);
    for (auto* c : scratch_) scratch_refs_.emplace_back(c);
}

void World::run_pending_starts() {
    for (int round = 0; round < 16 && !pending_start_.empty(); ++round) {
        auto list = std::move(pending_start_);
        pending_start_.clear();
        for (auto& r : list) {
            Component* c = r.get();
            if (!c || c->started_ || !c->active_and_enabled() || !c->awoken_) continue;
            c->started_ = true;
            guarded("start", [&] { c->start(); });
        }
    }
}

void World::run_fixed_steps() {
    fixed_accumulator_ += static_cast<double>(time::unscaled_delta()) * time::scale();
    int steps = 0;
    while (fixed_accumulator_ >= time::FIXED_STEP - 1e-7 && steps < 64) {
        if (time::scale() <= 0.0f) {
            fixed_accumulator_ = 0;
            break;
        }
        fixed_accumulator_ -= time::FIXED_STEP;
        ++steps;
        time::detail::begin_fixed_step();
        gather_active();
        for (auto& r : scratch_refs_) {
            Component* c = r.get();
            if (!c || !c->started_ || !c->active_and_enabled()) continue;
            guarded("fixed_update", [&] { c->fixed_update(); });
            if (time::scale() <= 0.0f) break;  // a pause inside a step cancels the rest
        }
        time::detail::end_fixed_step();
        if (time::scale() <= 0.0f) {
            fixed_accumulator_ = 0;
            break;
        }
    }
    if (fixed_accumulator_ < 0) fixed_accumulator_ = 0;
}

void World::run_frame_steps() {
    gather_active();
    for (auto& r : scratch_refs_) {
        Component* c = r.get();
        if (!c || !c->started_ || !c->active_and_enabled()) continue;
        guarded("update", [&] { c->update(); });
    }
    for (auto& r : scratch_refs_) {
        Component* c = r.get();
        if (!c || !c->started_ || !c->active_and_enabled()) continue;
        guarded("late_update", [&] { c->late_update(); });
    }
}

void World::run_routines() {
    for (auto& r : scratch_refs_) {
        Component* c = r.get();
        if (!c || !c->active_and_enabled() || !c->has_routines()) continue;
        for (auto& n : c->incoming_routines_) c->routines_.push_back(std::move(n));
        c->incoming_routines_.clear();
        const std::size_t count = c->routines_.size();
        for (std::size_t i = 0; i < count; ++i) guarded("routine", [&] { c->routines_[i].step(); });
        std::erase_if(c->routines_, [](const Routine& x) { return x.done(); });
    }
}

void World::add_poller(std::function<void()> poll) {
    pollers_.push_back({Ref<Lived>(&persistent_->root()), std::move(poll)});
}

void World::add_poller(Ref<Lived> owner, std::function<void()> poll) {
    pollers_.push_back({std::move(owner), std::move(poll)});
}

std::string World::resolve(const std::string& name_or_path) const {
    if (scenes_.count(name_or_path)) return name_or_path;
    for (const auto& [name, e] : scenes_)
        if (!e.path.empty() && e.path == name_or_path) return name;
    return {};
}

void World::register_scene(const std::string& name, Builder builder, const std::string& path) {
    scenes_[name] = Entry{std::move(builder), path};
}

bool World::has_scene(const std::string& name_or_path) const {
    return !resolve(name_or_path).empty();
}

void World::load_scene(const std::string& name_or_path) {
    const std::string name = resolve(name_or_path);
    if (name.empty()) {
        base::log::errorf("no scene named {}", name_or_path);
        return;
    }
    pending_scene_ = name;
}

std::unique_ptr<Scene> World::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    ++build_depth;
    try {
        scenes_.at(name).builder(*scene);
    } catch (const std::exception& e) {
        --build_depth;
        base::log::errorf("building scene {}: {}", name, e.what());
        if (on_exception) on_exception(e);
        return scene;
    }
    --build_depth;
    return scene;
}

std::shared_ptr<SceneLoad> World::load_scene_async(const std::string& name_or_path) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = resolve(name_or_path);
    if (load->name_.empty()) {
        base::log::errorf("no scene named {}", name_or_path);
        load->done_ = true;
        load->progress_ = 1.0f;
        return load;
    }
    load->staged_ = build(load->name_);
    load->progress_ = 0.9f;
    loads_.push_back(load);
    return load;
}

void World::keep_across_loads(Object& o) {
    if (o.scene() == persistent_.get()) return;
    Object* top = &o;
    while (top->parent_ && top->parent_->parent_) top = top->parent_;
    top->set_parent(persistent_->root());
}

void World::apply_scene_change() {
    std::unique_ptr<Scene> next;
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        if ((*it)->allow_activation) {
            next = std::move((*it)->staged_);
            (*it)->progress_ = 1.0f;
            (*it)->done_ = true;
            loads_.erase(it);
            break;
        }
    }
    if (!next && !pending_scene_.empty()) {
        std::string name = std::move(pending_scene_);
        pending_scene_.clear();
        // Take the old scene down before the new one wakes, as a real load does.
        if (active_) {
            call_on_destroy(active_->root());
            active_.reset();
        }
        active_ = build(name);
        time::detail::scene_loaded();
        awaken(active_->root());
        return;
    }
    if (!next) return;
    pending_scene_.clear();
    call_on_destroy(active_->root());
    active_ = std::move(next);
    time::detail::scene_loaded();
    awaken(active_->root());
}

void World::frame(double real_seconds) {
    time::detail::begin_frame(real_seconds);
    ++frames_;
    // Answers and load completions.
    for (std::size_t i = 0; i < pollers_.size(); ++i) {
        if (!pollers_[i].owner) continue;
        auto poll = pollers_[i].poll;
        guarded("poll", poll);
    }
    std::erase_if(pollers_, [](const Poller& p) { return !p.owner; });
    if (dispatch_input) guarded("input", dispatch_input);
    run_pending_starts();
    run_fixed_steps();
    run_pending_starts();
    run_frame_steps();
    run_routines();
    if (animate) guarded("animate", animate);
    flush_destroy();
    apply_scene_change();
    run_pending_starts();
    if (draw) guarded("draw", draw);
}

}  // namespace engine
