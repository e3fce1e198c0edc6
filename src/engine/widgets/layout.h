// Computed layout. Once per frame, before drawing, every active object's layout components run from the leaves up:
// a Row or Column places its active children one after another and can fit its own size around them; an Anchor
// ties an object to a point of its parent's rectangle, or stretches it over the parent with margins.
// Raw coordinates are for what moves; everything else is laid out here.
#pragma once
#include <glm/glm.hpp>

#include "engine/scene/object.h"

namespace engine {

// What a component can say about the size its object wants (texts measure themselves).
class Sized {
public:
    virtual ~Sized() = default;
    // The size wanted when `width` is available (0: unbounded).
    virtual glm::vec2 preferred_size(float width) = 0;
};

enum class Align { Start, Centre, End };

class Stack : public Cloneable<Stack> {
public:
    enum class Axis { Horizontal, Vertical };
    Stack() = default;
    explicit Stack(Axis a) : axis(a) {}
    Axis axis = Axis::Vertical;
    float gap = 0.0f;
    glm::vec4 padding{0.0f};      // left, bottom, right, top
    Align cross = Align::Centre;  // across the axis
    Align main = Align::Centre;   // along the axis, when the children do not fill it
    bool fit_width = false;       // the object's size follows its children
    bool fit_height = false;
    bool stretch_cross = false;  // children take the full cross size
    void arrange();
};

// Rows and columns of equal cells, filled row by row (top to bottom).
class GridStack : public Cloneable<GridStack> {
public:
    glm::vec2 cell{100.0f, 100.0f};
    glm::vec2 gap{0.0f};
    int columns = 1;
    glm::vec4 padding{0.0f};  // left, bottom, right, top
    bool fit_height = false;  // scroll contents grow downward
    void arrange();
};

class Anchor : public Cloneable<Anchor> {
public:
    // Point of the parent's rectangle, 0..1 from its bottom-left, and an offset in pixels.
    glm::vec2 at{0.5f, 0.5f};
    glm::vec2 offset{0.0f};
    // Stretch over the parent with margins (left, bottom, right, top) on the chosen axes.
    bool stretch_x = false;
    bool stretch_y = false;
    glm::vec4 margins{0.0f};
    void apply();
};

// Lays out one subtree (the loop calls it for each scene root each frame).
void layout_tree(Object& root);

}  // namespace engine
