/*
 * Turns requests to look at points, cells or whole grids into a camera position and pitch. The
 * framing requests all end in Forcus_XYZ_range, which records the focus and zoom, works out where
 * the camera must stand for the pitch and hands that spot to the position mover; update() then
 * copies both movers' current values to the object and the camera. Drags, pinches and the lift
 * start from the recorded focus and zoom, not from where the camera is at that moment. awake() has
 * to run first, because it finds or adds the movers.
 */
#include "battle/ui/camera_control.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "battle/core/battle.h"
#include "battle/ui/action_panel.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace battle_ui {

namespace {
constexpr float DEG = 3.14159265f / 180.0f;
}  // namespace

// Current, start and end values of each mover are set alike, so update() keeps the scene's own
// position and angles until something is requested.
void Camera_Control::awake() {
    Forcus_CUBE = Forcus_CUBE_SERI;
    Camera_ang = object().rotation;
    XY_liner = object().get<Liner_01>();
    if (!XY_liner) XY_liner = &object().add<Liner_01>();
    Angle_liner = object().get<Liner_02>();
    if (!Angle_liner) Angle_liner = &object().add<Liner_02>();
    XY_liner->move_XYZ = XY_liner->startPosition = XY_liner->endPosition = object().position;
    Angle_liner->move_XYZ = Angle_liner->startPosition = Angle_liner->endPosition = Camera_ang;
}

// Each column up to the middle one adds 1.1 to the height: widths 7 and 8 both give middle 3,
// hence 3 * 1.1 + 23 = 26.3.
glm::vec3 Camera_Control::start_position(glm::ivec2 grid) {
    const std::int32_t middle = (grid.x - 1) / 2;
    return {0.0f, static_cast<float>(middle) * 2.2f * 0.5f + 23.0f, -50.0f};
}

void Camera_Control::start() {
    if (!battle || !XY_liner) return;
    const auto size = battle->grid().Grid_NUM_XY;
    object().position = start_position(size);
    Forcus_XYZ_gridNum(glm::vec3(0.0f), 0.5f, std::max(size.x, size.y), true);
    // The camera stays where it stands until the phase machine's first request; the focus and zoom just taken
    // stand for later relative moves.
    XY_liner->startPosition = XY_liner->endPosition = object().position;
    Move_Destination_Camera_XYZ = object().position;
    XY_liner->move_XYZ = Move_XYZ;
}

void Camera_Control::update() {
    if (XY_liner) object().position = XY_liner->move_XYZ;
    if (Angle_liner && camera) camera->pitch = Angle_liner->move_XYZ.x;
}

void Camera_Control::Forcus_XYZ_range(glm::vec3 target, float time, float range, bool limit) {
    // The range is clamped even when `limit` is false; that flag governs the focus point alone.
    // Storing the clamped value keeps repeated pinches from building up an excess beyond 8 or 150.
    Now_Zoom_range = base::limit(range, 8.0f, 150.0f);
    if (limit) {
        target.x = base::limit(target.x, -60.0f, 60.0f);
        target.y = base::limit(target.y, -20.0f, 20.0f);
        target.z = base::limit(target.z, -5.0f, 50.0f);
    }
    Forcus_XYZ = target;
    if (Forcus_CUBE) Forcus_CUBE->position = target;
    // The pitch the angle mover is heading for, so that a request made while the pitch changes aims at the end.
    const float p = Angle_liner ? Angle_liner->endPosition.x : Camera_ang.x;
    // The angle is measured from the vertical. With a pitch of 30 and a range of 32 it is 60
    // degrees, so the camera stands 32 * cos 60 = 16 above the focus and 32 * sin 60, about 27.7,
    // behind it.
    const float a = (90.0f - p) * DEG;
    const glm::vec3 to = target + glm::vec3(0.0f, Now_Zoom_range * std::cos(a), -Now_Zoom_range * std::sin(a));
    if (XY_liner) XY_liner->Set_Move_pos(to.x, to.y, to.z, time);
}

void Camera_Control::Forcus_XYZ_gridNum(glm::vec3 target, float time, std::int32_t n, bool limit) {
    Forcus_XYZ_range(target, time, Zoom_to_Grid_NUM(n), limit);
}

void Camera_Control::Forcus_Grid_gridNum(glm::vec2 cell, float time, std::int32_t n, glm::vec3 offset) {
    if (!battle) return;
    // The offset is added before the limits are applied, so it cannot push the focus outside them.
    Forcus_XYZ_range(battle->Out_Grid_XYZ(cell.x, cell.y) + offset, time, Zoom_to_Grid_NUM(n), true);
}

// Centres on the box around the cells and sizes the view by half its longer side. Cells (1,2) and
// (4,3) give the centre (2.5, 2.5), e = 3 / 2 = 1 and a view of 2 cells, a range of 32.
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
    // Caps the zoom at half the grid's width: on 7 columns e stays at 3 or less, so the range
    // never passes 54.
    if (e >= gx / 2) e = gx / 2;
    Forcus_Grid_gridNum(centre, time, e + 1, glm::vec3(0.0f));
}

void Camera_Control::Set_View_ALL_Grid(float time) {
    if (!battle) return;
    const auto s = battle->grid().Grid_NUM_XY;
    // A 7 by 5 grid gives n = 6 and a 5 by 7 grid n = 7; both come to a view of 4 cells, a range
    // of 54.
    const std::int32_t n = s.y < s.x ? s.x - 1 : s.y;
    const std::int32_t middle = (s.x - 1) / 2;  // of an even width, the left one of the middle two
    Forcus_Grid_gridNum({static_cast<float>(middle), 0.0f}, time, n / 2 + 1, glm::vec3(0.0f));
}

void Camera_Control::Set_All_STAGE(float /*time*/) {
    // Twenty cells ask for a range of 230, which Forcus_XYZ_range cuts to its maximum of 150.
    Forcus_XYZ_gridNum(glm::vec3(0.0f), 0.5f, 20, true);
}

// Judges the view the last request is heading for, not the one on screen, and replaces that
// request with a nearer focus at the same zoom.
void Camera_Control::Lift_Into_View(glm::vec3 low, glm::vec3 high, float floor_y, float ceiling_y, float time) {
    if (!camera || !XY_liner) return;
    const float p = Angle_liner ? Angle_liner->endPosition.x : Camera_ang.x;
    const float a = (90.0f - p) * DEG;
    // The same offset as in Forcus_XYZ_range; the two must stay equal, or the heights tested here
    // would not be those of the final view.
    const glm::vec3 back{0.0f, Now_Zoom_range * std::cos(a), -Now_Zoom_range * std::sin(a)};
    // Where a point lands with the focus moved by dz along z (negative: toward the viewer, which raises the field).
    auto height_of = [&](glm::vec3 point, float dz) {
        // A temporary lens tries each position, so neither the real camera nor the movers are
        // disturbed by the search.
        engine::render::PerspectiveCamera lens;
        lens.position = Forcus_XYZ + glm::vec3(0.0f, 0.0f, dz) + back;
        lens.pitch = p;
        lens.field_of_view = camera->field_of_view;
        lens.centre = camera->view_centre;
        return lens.project(point).canvas.y;
    };
    if (height_of(low, 0.0f) >= floor_y) return;
    // Both heights rise as the focus comes nearer; the least move that lifts `low` enough, and the most that keeps
    // `high` down, each found by halving.
    auto least_move = [&](auto&& enough) {
        float lo = 0.0f, hi = Now_Zoom_range;
        // Each pass halves the interval, so 24 of them narrow a range of 32 to about 0.000002. If
        // no tried move is enough, `hi` stays at the full zoom range.
        for (int i = 0; i < 24; ++i) {
            const float mid = (lo + hi) / 2.0f;
            (enough(-mid) ? hi : lo) = mid;
        }
        return hi;
    };
    const float need = least_move([&](float dz) { return height_of(low, dz) >= floor_y; });
    const float most = height_of(high, 0.0f) > ceiling_y
                           ? 0.0f
                           : least_move([&](float dz) { return height_of(high, dz) > ceiling_y; });
    // The ceiling wins over the floor: when `high` would leave the view first, `low` is lifted
    // only as far as that permits.
    const float move = std::min(need, most);
    if (move <= 0.0f) return;
    // The focus limits still hold, so the lift ends at z = -5 even if a larger move was found.
    Forcus_XYZ_range(Forcus_XYZ - glm::vec3(0.0f, 0.0f, move), time, Now_Zoom_range, true);
}

// Retargets the pitch alone. The position keeps the offset computed for the earlier pitch, so when
// both change, set the angle before requesting the focus.
void Camera_Control::Set_Camera_Angle(float pitch, float time) {
    if (Angle_liner) Angle_liner->Set_Move_pos(pitch, 0.0f, 0.0f, time);
}

void Touch_control_BATTLE::update() {
    using P = MyTouches::MyTouchPhase;
    using PH = GameManager_BATTLE::BATTLE_PHASE;
    Touch_Phase = MyTouches::MyTouch::GetPhase();
    // Only a press that began off the interface may move the view (the panel and the portraits take their own).
    if (Touch_Phase == P::Began) press_on_field_ = !engine::pointer::over_interface();
    // The start of a press is recorded before these exits, so a drag begun on the field outside
    // UNIT_MAIN can still move the view once that phase arrives.
    if (!battle || !camera_control) return;
    const auto phase = static_cast<std::int32_t>(battle->Battle_Phase);
    if (phase < -1 || phase > 8) {
        base::log::errorf("Error_Battle_Phase:{0}", phase);
        return;
    }
    if (battle->Battle_Phase != PH::UNIT_MAIN || Action_Button_Base::Menu_Active_flag) return;
    if (Status_window && Status_window->active_in_hierarchy()) return;
    Camera_Control& c = *camera_control;
    switch (Touch_Phase) {
        case P::Moved:
            if (press_on_field_) {
                const glm::vec3 d = MyTouches::MyTouch::GetDeltaPosition();
                // The focus moves against the drag, so the field follows the pointer: a delta of
                // 500 shifts it by 10 units. Vertical drags act on z, and the time of 0 leaves no
                // easing to lag behind.
                c.Forcus_XYZ_range(c.Forcus_XYZ - glm::vec3(d.x / 500.0f * 10.0f, 0.0f, d.y / 500.0f * 10.0f), 0.0f,
                                   c.Now_Zoom_range, true);
            }
            break;
        // The range changes by 5 on every update that reports a pinch; growing it moves the camera
        // away, shrinking it brings the camera closer.
        case P::Pinch_In: c.Forcus_XYZ_range(c.Forcus_XYZ, 0.0f, c.Now_Zoom_range + 5.0f, true); break;
        case P::Pinch_Out: c.Forcus_XYZ_range(c.Forcus_XYZ, 0.0f, c.Now_Zoom_range - 5.0f, true); break;
        default: break;
    }
}

}  // namespace battle_ui
