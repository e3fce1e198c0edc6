#include "battle/ui/camera_control.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "battle/core/battle.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

namespace battle_ui {

void Camera_Control::Forcus_XYZ_range(glm::vec3 target, float time, float range, bool limit) {
    Now_Zoom_range = base::limit(range, 8.0f, 150.0f);
    if (limit) {
        target.x = base::limit(target.x, -60.0f, 60.0f);
        target.y = base::limit(target.y, -20.0f, 20.0f);
        target.z = base::limit(target.z, -5.0f, 50.0f);
    }
    Forcus_XYZ = target;
    move_seconds_ = time;
    if (time <= 0.0f) {
        focus_now_ = Forcus_XYZ;
        range_now_ = Now_Zoom_range;
    }
}

void Camera_Control::Forcus_XYZ_gridNum(glm::vec3 target, float time, std::int32_t n, bool limit) {
    Forcus_XYZ_range(target, time, Zoom_to_Grid_NUM(n), limit);
}

void Camera_Control::Forcus_Grid_gridNum(glm::vec2 cell, float time, std::int32_t n, glm::vec3 offset) {
    if (!battle) return;
    Forcus_XYZ_range(battle->Out_Grid_XYZ(cell.x, cell.y) + offset, time, Zoom_to_Grid_NUM(n), true);
}

void Camera_Control::Set_Camera_Multi_Grid(const std::vector<glm::ivec2>& cells, float time) {
    if (cells.empty() || !battle) return;
    glm::ivec2 lo = cells.front(), hi = cells.front();
    for (const auto& c : cells) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const glm::vec2 centre{static_cast<float>(lo.x + hi.x) / 2.0f, static_cast<float>(lo.y + hi.y) / 2.0f};
    const std::int32_t gx = battle->grid().Grid_NUM_XY.x;
    std::int32_t e = std::max(hi.x - lo.x, hi.y - lo.y) / 2;
    if (e >= gx / 2) e = gx / 2;
    Forcus_Grid_gridNum(centre, time, e + 1, glm::vec3(0.0f));
}

void Camera_Control::Set_View_ALL_Grid(float time) {
    if (!battle) return;
    const auto s = battle->grid().Grid_NUM_XY;
    const std::int32_t n = s.y < s.x ? s.x - 1 : s.y;
    const std::int32_t middle = (s.x - 1) / 2;  // of an even width, the left one of the middle two
    Forcus_Grid_gridNum({static_cast<float>(middle), 0.0f}, time, n / 2 + 1, glm::vec3(0.0f));
}

void Camera_Control::Set_All_STAGE(float /*time*/) {
    Forcus_XYZ_gridNum(glm::vec3(0.0f), 0.5f, 20, true);
}

void Camera_Control::Set_Camera_Angle(float pitch, float time) {
    Camera_ang = glm::vec3(pitch, 0.0f, 0.0f);
    angle_seconds_ = time;
    if (time <= 0.0f) pitch_now_ = pitch;
}

void Camera_Control::drag(glm::vec2 delta_pixels) {
    Forcus_XYZ_range(Forcus_XYZ - glm::vec3(delta_pixels.x / 50.0f, 0.0f, delta_pixels.y / 50.0f), 0.0f, Now_Zoom_range,
                     true);
}

void Camera_Control::zoom(float range_step) {
    Forcus_XYZ_range(Forcus_XYZ, 0.0f, Now_Zoom_range + range_step, true);
}

void Camera_Control::update(float seconds, engine::Object& camera_obj, engine::PerspectiveCameraComponent& camera) {
    auto ease = [seconds](float& now, float target, float span) {
        const float k = span <= 0.0f ? 1.0f : base::limit(seconds / (span * 0.5f), 0.0f, 1.0f);
        now = now + (target - now) * k;
    };
    ease(pitch_now_, Camera_ang.x, angle_seconds_);
    ease(range_now_, Now_Zoom_range, move_seconds_);
    ease(focus_now_.x, Forcus_XYZ.x, move_seconds_);
    ease(focus_now_.y, Forcus_XYZ.y, move_seconds_);
    ease(focus_now_.z, Forcus_XYZ.z, move_seconds_);
    const float p = pitch_now_ * 3.14159265f / 180.0f;
    camera.pitch = pitch_now_;
    camera_obj.position = focus_now_ + glm::vec3(0.0f, range_now_ * std::sin(p), -range_now_ * std::cos(p));
}

}  // namespace battle_ui
