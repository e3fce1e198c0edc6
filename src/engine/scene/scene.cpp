#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Object>("")) {
    root_->scene_ = this;
}

Scene::~Scene() = default;

Object* Scene::find(std::string_view path) const {
    return root_->find(path);
}

}  // namespace engine
