// Interface roots and groups. A Canvas puts its subtree on the 1600 x 900 canvas on a named sorting layer; inside
// it, sibling order is drawing order. A Group fades, disables or unblocks a whole subtree.
#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/scene/object.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    explicit Canvas(std::string layer, int order_in_layer = 0)
        : sorting_layer(std::move(layer)), order(order_in_layer) {}
    std::string sorting_layer = "UI";
    int order = 0;
    // A nested canvas with its own layer and order (drawn above later siblings of other canvases).
    bool override_sorting = true;
};

class Group : public Cloneable<Group> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks_pointer = true;
};

// Cuts what the object's children draw (and where they take the pointer) to its rectangle, less the insets
// (left, bottom, right, top).
class Mask : public Cloneable<Mask> {
public:
    glm::vec4 insets{0.0f};
};

// Scene cameras. The first enabled one of each kind in the scene is used for world drawing and picking.
class OrthoCameraComponent : public Cloneable<OrthoCameraComponent> {
public:
    float size = 5.0f;  // half the view height in units
};

class PerspectiveCameraComponent : public Cloneable<PerspectiveCameraComponent> {
public:
    float pitch = 30.0f;
    float field_of_view = 35.0f;
    // Where on the canvas the view axis lands (the middle of the screen by default).
    glm::vec2 view_centre{0.0f};
};

}  // namespace engine
