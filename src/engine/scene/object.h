// Scene objects and their components. An object has a name, a parent, an active flag and a local transform
// (position from the parent's centre, y up; scale, negative mirrors; rotation in degrees about x, y and z).
// Components get called when created, on activation, once before their first step, per fixed step, per frame and
// when destroyed. Hidden objects and their children get no calls and keep their state.
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Scene;
class DrawContext;
struct PointerEvent;

class Component : public Lived {
public:
    Component() = default;
    Component(const Component& o) : Lived(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool active_and_enabled() const;
    void destroy();

    // Life cycle.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Drawing: called in draw order for components of active objects.
    virtual void draw(DrawContext&) {}
    // Pointer: a component that takes pointer events says where it lies (in canvas pixels) through the draw
    // context, and receives the events here.
    virtual void on_pointer(PointerEvent&) {}

    // A copy for templates; components that cannot be copied give null and are left out of the copy.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    // Runs until it ends or this component is destroyed; resumed once per frame while the object is active.
    void start_routine(Routine routine) { incoming_routines_.push_back(std::move(routine)); }
    bool has_routines() const { return !routines_.empty() || !incoming_routines_.empty(); }

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabled_called_ = false;
    bool destroy_pending_ = false;
    std::vector<Routine> routines_;
    std::vector<Routine> incoming_routines_;
};

// Implements clone() through the copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Object : public Lived {
public:
    explicit Object(std::string name = {});
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 rotation{0.0f};  // degrees
    // Size of the object's rectangle in its parent's units (interface objects); pivot 0..1 from bottom-left.
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool value);

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    std::size_t child_count() const { return children_.size(); }
    Object& child(std::size_t index) const;
    Object& add_child(std::string child_name = {}, bool active = true);
    // Moves this object under another parent (at the end). Keeps the local transform.
    void set_parent(Object& new_parent);
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling() { set_sibling_index(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }

    // Child by name or by path "a/b/c", active or not; null when there is none.
    Object* find(std::string_view path) const;
    // The first descendant (depth first) with that name.
    Object* find_descendant(std::string_view child_name) const;
    // Every descendant, depth first, each child followed by its own descendants; inactive ones included.
    std::vector<Object*> descendants() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_pending_) return t;
        return nullptr;
    }
    template <class T>
    T* get_in_children(bool include_inactive = false) const {
        if (auto* t = get<T>()) return t;
        for (const auto& ch : children_) {
            if (!include_inactive && !ch->active_) continue;
            if (auto* t = ch->get_in_children<T>(include_inactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void get_all_in_children(std::vector<T*>& out, bool include_inactive = false) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_pending_) out.push_back(t);
        for (const auto& ch : children_)
            if (include_inactive || ch->active_) ch->get_all_in_children<T>(out, include_inactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroyed at the end of the frame; the handle stays valid until then.
    void destroy();
    bool destroy_pending() const { return destroy_pending_; }
    // A copy of this subtree under `parent` (components that cannot be copied are left out).
    Object& clone(Object& new_parent) const;

    glm::mat4 local_matrix() const;
    glm::mat4 world_matrix() const;
    glm::vec3 world_position() const;
    void set_world_position(const glm::vec3& world);
    // The product of the scales up to the root.
    glm::vec3 lossy_scale() const;

    Scene* scene() const { return scene_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    void attach(std::unique_ptr<Component> component);
    void set_scene_recursive(Scene* scene);
    void propagate_active(bool was_active);

    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool destroy_pending_ = false;
};

// Depth-first, each child followed by its own descendants; the object itself excluded.
std::vector<Object*> all_children(const Object& object);

}  // namespace engine
