/*
 * Keeps the ownership tree of scene objects and tells World what happens to it. Parents own
 * children and components through unique_ptr, so addresses stay put when a vector grows or an
 * object changes parent. Changes of active flag or parent compare the hierarchy's state before and
 * after, and World hears only of a difference. Destroying marks and schedules; lookups by name and
 * clone skip marked entries. World transforms are computed on demand along the parent links, with
 * nothing cached.
 */
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

Scene& Component::scene() const {
    if (!object_ || !object_->scene()) throw std::logic_error("component outside a scene");
    return *object_->scene();
}

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (object_) World::get().notify_enabled(*this, value);
}

bool Component::active_and_enabled() const {
    return enabled_ && !destroy_pending_ && object_ && object_->active_in_hierarchy();
}

void Component::destroy() {
    if (destroy_pending_) return;
    destroy_pending_ = true;
    World::get().schedule_destroy(*this);
}

Object::Object(std::string object_name) : name(std::move(object_name)) {}

// Cleared by hand because members die in reverse order of declaration, which would take
// components_ before children_. The lifeline ends in ~Lived, after this body.
Object::~Object() {
    // Children first, so that a child's handle to its parent is still good while it goes.
    children_.clear();
    components_.clear();
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// Under an inactive parent the flag changes but the state is inactive before and after, so World
// is not told; the new flag counts once the parent becomes active.
void Object::set_active(bool value) {
    if (active_ == value) return;
    const bool was = active_in_hierarchy();
    active_ = value;
    propagate_active(was);
}

void Object::propagate_active(bool was_active) {
    const bool now = active_in_hierarchy();
    if (was_active == now) return;
    if (now)
        World::get().notify_activated(*this);
    else
        World::get().notify_deactivated(*this);
}

Object& Object::child(std::size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("child index " + std::to_string(index) + " of " + name);
    return *children_[index];
}

Object& Object::add_child(std::string child_name, bool active) {
    auto c = std::make_unique<Object>(std::move(child_name));
    c->parent_ = this;
    c->scene_ = scene_;
    c->active_ = active;
    children_.push_back(std::move(c));
    return *children_.back();
}

void Object::set_scene_recursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->set_scene_recursive(s);
}

void Object::set_parent(Object& new_parent) {
    if (&new_parent == parent_) return;
    // Walks from the new parent up to its root; meeting this object there would mean a cycle, with
    // the subtree owning itself.
    for (const Object* p = &new_parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("an object cannot become its own descendant");
    if (!parent_) throw std::logic_error("a scene root cannot move");
    const bool was = active_in_hierarchy();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = &new_parent;
    new_parent.children_.push_back(std::move(self));
    set_scene_recursive(new_parent.scene_);
    propagate_active(was);
}

int Object::sibling_index() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    const int from = sibling_index();
    // From A B C D, moving A to 2 erases it first, leaving B C D, then inserts before D: B C A D.
    // So index is the final position, and the clamp to size - 1 keeps the insertion in range.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == index) return;
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
}

// Takes the first child with a matching name at each step and never backs up: with two children
// named a, the path a/b looks only in the first. An empty path gives this object itself.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name == part && !c->destroy_pending_) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::find_descendant(std::string_view child_name) const {
    for (const auto& c : children_) {
        if (c->destroy_pending_) continue;
        if (c->name == child_name) return c.get();
        if (auto* d = c->find_descendant(child_name)) return d;
    }
    return nullptr;
}

std::vector<Object*> Object::descendants() const {
    return all_children(*this);
}

std::vector<Object*> all_children(const Object& object) {
    std::vector<Object*> out;
    std::function<void(const Object&)> walk = [&](const Object& o) {
        for (const auto& c : o.children()) {
            out.push_back(c.get());
            walk(*c);
        }
    };
    walk(object);
    return out;
}

// The component is stored and knows its object before World hears of it, so object() works in
// whatever follows. The reference is taken first because the pointer is empty after the move.
void Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    World::get().notify_created(c);
}

void Object::destroy() {
    if (destroy_pending_) return;
    destroy_pending_ = true;
    World::get().schedule_destroy(*this);
}

Object& Object::clone(Object& new_parent) const {
    auto& world = World::get();
    // Clones nested inside this one see a depth above 0 and skip the activation notice; the
    // outermost sends it once for the finished subtree, if that is active.
    ++world.build_depth;
    Object* copy = nullptr;
    try {
        std::function<void(const Object&, Object&)> copy_into = [&](const Object& from, Object& to) {
            to.position = from.position;
            to.scale = from.scale;
            to.rotation = from.rotation;
            to.size = from.size;
            to.pivot = from.pivot;
            for (const auto& c : from.components_) {
                if (c->destroy_pending_) continue;
                // Nothing here redirects handles: a Ref member copied along with its component
                // still points at the source's target.
                if (auto cc = c->clone()) {
                    cc->awoken_ = cc->started_ = cc->enabled_called_ = false;
                    to.attach(std::move(cc));
                }
            }
            for (const auto& ch : from.children_) {
                if (ch->destroy_pending_) continue;
                copy_into(*ch, to.add_child(ch->name, ch->active_));
            }
        };
        copy = &new_parent.add_child(name, active_);
        copy_into(*this, *copy);
    } catch (...) {
        --world.build_depth;
        throw;
    }
    --world.build_depth;
    if (world.build_depth == 0 && copy->active_in_hierarchy()) world.notify_activated(*copy);
    return *copy;
}

// The factors apply right to left: a point is scaled, turned about x, then y, then z, and moved
// last.
glm::mat4 Object::local_matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    if (rotation.z != 0.0f) m = glm::rotate(m, glm::radians(rotation.z), glm::vec3(0, 0, 1));
    if (rotation.y != 0.0f) m = glm::rotate(m, glm::radians(rotation.y), glm::vec3(0, 1, 0));
    if (rotation.x != 0.0f) m = glm::rotate(m, glm::radians(rotation.x), glm::vec3(1, 0, 0));
    return glm::scale(m, scale);
}

glm::mat4 Object::world_matrix() const {
    glm::mat4 m = local_matrix();
    for (const Object* p = parent_; p; p = p->parent_) m = p->local_matrix() * m;
    return m;
}

// Only the parent's matrix is needed, since an object's own rotation and scale do not move its
// origin.
glm::vec3 Object::world_position() const {
    if (!parent_) return position;
    return glm::vec3(parent_->world_matrix() * glm::vec4(position, 1.0f));
}

void Object::set_world_position(const glm::vec3& world) {
    if (!parent_) {
        position = world;
        return;
    }
    // The inverse exists only while no ancestor has a zero scale on an axis.
    position = glm::vec3(glm::inverse(parent_->world_matrix()) * glm::vec4(world, 1.0f));
}

// Multiplies axis by axis and ignores rotation: (0.5, 3, 1) under a parent of (2, 1, 1) gives (1,
// 3, 1), even when the object is turned and its axes no longer line up with the parent's.
glm::vec3 Object::lossy_scale() const {
    glm::vec3 s = scale;
    for (const Object* p = parent_; p; p = p->parent_) s *= p->scale;
    return s;
}

}  // namespace engine
