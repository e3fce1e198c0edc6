// The café's world as drawn: a view component on each simulation object (floor tile, wall cell, furniture slot,
// customer, staff member) that turns its state into pictures, models, bars and tap shapes, and the scene pieces
// around them: the camera with its pan and zoom, the street, the door, the entrance and selection markers and the
// flash layer. The views only read the simulation and call its tap handlers.
#pragma once
#include <cstdint>
#include <functional>

#include "base/enum.h"
#include "cafe/sim/cafe_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "record/common/my_touch.h"

class Liner_01;

namespace Camera_control_2D {

inline constexpr float X_MIN = -38.0f, X_MAX = 43.0f, Y_MIN = 0.0f, Y_MAX = 40.0f;
inline constexpr float ZOOM_MIN = 5.0f, ZOOM_MAX = 20.0f;

// The café's orthographic camera, eased by its mover; it starts at (2.56, 8) with size 16.
class Camera : public engine::Component {
public:
    void Set_Camera_Position(glm::vec3 pos);
    void Set_Camera_Zoom(float change);
    float size() const;
    // Zooms and pans so that the whole café as built (floor and walls) stands in the screen above a panel that
    // covers `covered_below` canvas pixels at the bottom; a café too large for it even at the widest zoom shows its
    // front, the entrance, just above the panel.
    void frame_cafe(float covered_below);

    void awake() override;
    void start() override;
    void update() override;

private:
    Liner_01* mover_ = nullptr;
};

// The camera of the running café (empty without one).
engine::Ref<Camera>& current();

}  // namespace Camera_control_2D

namespace Touch_control_cafe {

VIRELLE_ENUM(SCROLL_KND, std::int32_t, None = 1, MAIN_CAFE = 2, LAYOUT_MANU = 3)

// LAYOUT_MANU while a drag that began on the layout editor's piece list goes on (the editor sets it).
inline SCROLL_KND scroll_knd = SCROLL_KND::MAIN_CAFE;
// The editor's list follows such a drag by this many pixels along x (the editor hooks it).
inline std::function<void(float dx)> Set_List_X_hook;

void Reset_Drag();

// Drags pan the camera and the wheel zooms it, in the café's main and layout states.
class Touch : public engine::Component {
public:
    MyTouches::MyTouchPhase Touch_Phase = MyTouches::MyTouchPhase::None;
    void update() override;
};

}  // namespace Touch_control_cafe

namespace Cursor_CAFE_scr {

// A drag in the layout editor that began on a piece (nothing raises it yet); the cursor hides while it is set.
inline bool Drag_flag = false;
inline engine::Ref<engine::Object> Drag_origin_obj;
inline engine::Ref<engine::Image> Cursor_img;
void App_Cursor();

// The mark under the pointer while it is pressed.
class Cursor : public engine::Component {
public:
    MyTouches::MyTouchPhase Touch_Phase = MyTouches::MyTouchPhase::None;
    void update() override;
};

}  // namespace Cursor_CAFE_scr

namespace Select_cursor_scr {

// The turning, bobbing mark at the feet of the selected staff member.
class Marker : public engine::Component {
public:
    float cnt = 0.0f;
    glm::vec3 base_pos{0.0f};
    float angle = 0.0f;
    void awake() override;
    void update() override;
};

// Shows the mark at a point of the world, or hides it.
void Set_Cursor(bool flag, glm::vec3 pos);

}  // namespace Select_cursor_scr

// A marker sprite kept on a café cell (the entrance marker).
class EVENT_AREA : public engine::Component {
public:
    cafe::Cell Grid_XY;
    glm::vec2 Base_XY{0.0f};
    void awake() override;
    void update() override;
};

namespace cafe::ui_scene {

// Builds the camera, the street and scene pieces and the painter under `game` (the simulation's root object).
void build_world(engine::Scene& scene, engine::Object& game);
// The pointer's mark on the interface root.
void build_cursor(engine::Object& root);

}  // namespace cafe::ui_scene
