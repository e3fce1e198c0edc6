// The loop. One frame is: answers and load completions, pointer events, pending starts, fixed steps of 1/60 s of
// scaled time, frame steps, routines, deferred destruction, a pending scene change, drawing.
// Every callback runs inside its own guard: an exception is logged and reported, and the loop goes on.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// A scene being loaded in the background: built, held inactive until activation is allowed.
class SceneLoad {
public:
    // 0..0.9 while building, 0.9 while held, 1 once active.
    float progress() const { return progress_; }
    bool done() const { return done_; }
    bool allow_activation = true;
    const std::string& name() const { return name_; }

private:
    friend class World;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::unique_ptr<Scene> staged_;
};

class World {
public:
    using Builder = std::function<void(Scene&)>;

    static World& get();

    // Scenes by short name; `path` is a second name the scene answers to ("Assets/Scenes/OP.unity").
    void register_scene(const std::string& name, Builder builder, const std::string& path = {});
    bool has_scene(const std::string& name_or_path) const;
    // Replaces the active scene at the end of this frame (also when asked from a creation callback or a handler).
    void load_scene(const std::string& name_or_path);
    // Builds the scene now, inactive; it replaces the active scene at the end of the first frame at which
    // activation is allowed.
    std::shared_ptr<SceneLoad> load_scene_async(const std::string& name_or_path);

    Scene& active_scene() { return *active_; }
    // Objects here survive scene loads (the start-up object).
    Scene& persistent() { return *persistent_; }
    void keep_across_loads(Object& top_level_object);

    // Runs one frame of `real_seconds` of wall time (capped at 1/3 s).
    void frame(double real_seconds);
    std::int64_t frames() const { return frames_; }

    // Called at the start of every frame (backend answers, asset loads). Dies with its owner.
    void add_poller(Ref<Lived> owner, std::function<void()> poll);
    // For the life of the process.
    void add_poller(std::function<void()> poll);
    // Hooks the platform and the input layer set.
    std::function<void()> dispatch_input;
    std::function<void()> animate;  // after routines: tweens, models, effects
    std::function<void()> draw;
    std::function<void(const std::exception&)> on_exception;

    // Runs a callback inside the loop's guard.
    void guarded(const char* what, const std::function<void()>& call);

    // Component bookkeeping, called by Object and Component.
    void notify_created(Component& c);
    void notify_activated(Object& o);
    void notify_deactivated(Object& o);
    void notify_enabled(Component& c, bool enabled);
    void schedule_destroy(Object& o);
    void schedule_destroy(Component& c);
    // Creation callbacks wait while this is above zero (a scene being built runs them all at the end).
    int build_depth = 0;

    // Drops every scene and object (tests).
    void reset();

private:
    World();
    void run_pending_starts();
    void run_fixed_steps();
    void run_frame_steps();
    void run_routines();
    void flush_destroy();
    void apply_scene_change();
    void collect(Object& root, std::vector<Component*>& out, bool include_inactive);
    // The active components of both scenes into scratch_refs_, as references that a destroy during a step empties.
    void gather_active();
    void awaken(Object& root);
    void destroy_now(Object& o);
    void call_on_destroy(Object& o);
    std::unique_ptr<Scene> build(const std::string& name);
    std::string resolve(const std::string& name_or_path) const;

    struct Entry {
        Builder builder;
        std::string path;
    };
    std::map<std::string, Entry> scenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_scene_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<Ref<Component>> pending_start_;
    std::vector<Ref<Object>> destroy_objects_;
    std::vector<Ref<Component>> destroy_components_;
    struct Poller {
        Ref<Lived> owner;
        std::function<void()> poll;
    };
    std::vector<Poller> pollers_;
    std::vector<Component*> scratch_;
    std::vector<Ref<Component>> scratch_refs_;
    double fixed_accumulator_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace engine
