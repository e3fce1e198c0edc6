// A scene: a named tree of objects that is built by its registered builder and replaced as a whole on a load.
#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The scene's top-level objects are the children of this hidden root.
    Object& root() { return *root_; }
    const Object& root() const { return *root_; }
    Object& add(std::string object_name, bool active = true) {
        return root_->add_child(std::move(object_name), active);
    }
    // A top-level object, or a path from it ("Game_Screen/BACK_AREA/Customer_enter").
    Object* find(std::string_view path) const;

private:
    std::string name_;
    std::unique_ptr<Object> root_;
};

}  // namespace engine
