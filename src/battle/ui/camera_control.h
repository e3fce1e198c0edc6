// The battle camera: every request names a focus point and a zoom range (the camera's distance from the point);
// the camera stands that far from the point, raised by its pitch and set back along -z. The camera control sits
// on the camera's object with two movers, one easing the position toward the last request over its time, one the
// angles; a time of 0 places the camera at once. Touch drags and pinches move the focus while a unit chooses.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/object.h"
#include "record/common/my_touch.h"
#include "shell/liner.h"

class GameManager_BATTLE;
namespace engine {
class PerspectiveCameraComponent;
}  // namespace engine

namespace battle_ui {

class Camera_Control : public engine::Component {
public:
    // Scene settings: the grid whose cells the requests name (none: cell requests do nothing), the main camera
    // whose angles the control sets, the focus marker, and the point the position mover starts from.
    const GameManager_BATTLE* battle = nullptr;
    engine::Ref<engine::PerspectiveCameraComponent> camera;
    engine::Ref<engine::Object> Forcus_CUBE_SERI;
    glm::vec3 Move_XYZ{0.0f};

    // Taken at creation: the marker and the object's two movers.
    engine::Ref<engine::Object> Forcus_CUBE;
    Liner_01* XY_liner = nullptr;
    Liner_02* Angle_liner = nullptr;
    // The object's angles at creation, the last focus point and zoom range, and the position taken at start-up.
    glm::vec3 Camera_ang{0.0f};
    glm::vec3 Forcus_XYZ{0.0f};
    float Now_Zoom_range = 30.0f;
    glm::vec3 Move_Destination_Camera_XYZ{0.0f};

    // The zoom range for a view of n cells.
    static float Zoom_to_Grid_NUM(std::int32_t n) { return static_cast<float>(n) * 11.0f + 10.0f; }
    // Where the camera stands at start-up on a grid of that size: above its middle column (the left one of an
    // even count), set back.
    static glm::vec3 start_position(glm::ivec2 grid);

    void Forcus_XYZ_range(glm::vec3 target, float time, float range, bool limit);
    // Frames n cells about the point.
    void Forcus_XYZ_gridNum(glm::vec3 target, float time, std::int32_t n, bool limit);
    void Forcus_Grid_gridNum(glm::vec2 cell, float time, std::int32_t n, glm::vec3 offset);
    // Frames every cell of the list.
    void Set_Camera_Multi_Grid(const std::vector<glm::ivec2>& cells, float time);
    // Frames the whole grid from its near row.
    void Set_View_ALL_Grid(float time);
    // The whole stage from afar; always half a second.
    void Set_All_STAGE(float time);
    void Set_Camera_Angle(float pitch, float time);
    // After a request: moves the focus toward the viewer, as a drag would, until the point `low` stands at or above
    // the canvas height `floor_y`, but never so far that `high` rises above `ceiling_y` (canvas pixels, y up).
    // Nothing moves when `low` already stands clear.
    void Lift_Into_View(glm::vec3 low, glm::vec3 high, float floor_y, float ceiling_y, float time);

    void awake() override;
    void start() override;
    // Once per drawn frame: the object goes to the position mover's point, the camera's pitch to the angle mover's.
    void update() override;
};

// Turns the pointer tracker's drags and pinches into focus moves during a unit's main step, unless the battle
// menu or the unit status window is open. A press that began on the interface moves nothing.
class Touch_control_BATTLE : public engine::Component {
public:
    const GameManager_BATTLE* battle = nullptr;
    engine::Ref<Camera_Control> camera_control;
    engine::Ref<engine::Object> Status_window;
    MyTouches::MyTouchPhase Touch_Phase = MyTouches::MyTouchPhase::None;

    void update() override;

private:
    bool press_on_field_ = false;
};

}  // namespace battle_ui
