// The battle camera: every request names a focus point and a zoom range (the camera's distance from the point);
// the camera stands that far from the point, raised by its pitch and set back along -z. Focus, range and pitch are
// eased toward the last request over its time; a time of 0 places the camera at once.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class GameManager_BATTLE;
namespace engine {
class Object;
class PerspectiveCameraComponent;
}  // namespace engine

namespace battle_ui {

class Camera_Control {
public:
    // The grid whose cells the requests name (none: cell requests do nothing).
    const GameManager_BATTLE* battle = nullptr;

    // The last request: focus point, zoom range and the pitch heading (degrees about x, y, z).
    glm::vec3 Forcus_XYZ{0.0f, 0.0f, 10.0f};
    float Now_Zoom_range = 100.0f;
    glm::vec3 Camera_ang{20.0f, 0.0f, 0.0f};

    // The zoom range for a view of n cells.
    static float Zoom_to_Grid_NUM(std::int32_t n) { return static_cast<float>(n) * 11.0f + 10.0f; }

    void Forcus_XYZ_range(glm::vec3 target, float time, float range, bool limit);
    void Forcus_XYZ_gridNum(glm::vec3 target, float time, std::int32_t n, bool limit);
    void Forcus_Grid_gridNum(glm::vec2 cell, float time, std::int32_t n, glm::vec3 offset);
    // Frames every cell of the list.
    void Set_Camera_Multi_Grid(const std::vector<glm::ivec2>& cells, float time);
    // Frames the whole grid from its near row.
    void Set_View_ALL_Grid(float time);
    // The whole stage from afar; always half a second.
    void Set_All_STAGE(float time);
    void Set_Camera_Angle(float pitch, float time);

    // Pointer control: a drag of 50 pixels shifts the focus one unit against it; a pinch step changes the range.
    void drag(glm::vec2 delta_pixels);
    void zoom(float range_step);

    // Once per drawn frame: ease toward the request and place the camera.
    void update(float seconds, engine::Object& camera_obj, engine::PerspectiveCameraComponent& camera);

private:
    glm::vec3 focus_now_{0.0f, 0.0f, 10.0f};
    float range_now_ = 100.0f, pitch_now_ = 20.0f;
    float move_seconds_ = 1.0f, angle_seconds_ = 1.0f;
};

}  // namespace battle_ui
