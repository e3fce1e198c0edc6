// The scene around the café's objects: the camera and its pan and zoom, the painter that puts a view on every
// simulation object, the street, the door, the trees, the entrance marker and the selection marker.
#include <algorithm>
#include <cmath>

#include "base/text_format.h"

#include "cafe/customers/customer.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/cafe_eff.h"
#include "cafe/sim/manager.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/world_view_parts.h"
#include "cafe/ui/world_views.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/world/world_marks.h"
#include "record/common/my_touch.h"
#include "shell/liner.h"
#include "ui/theme.h"

namespace Camera_control_2D {

engine::Ref<Camera>& current() {
    static engine::Ref<Camera> cam;
    return cam;
}

void Camera::awake() {
    current() = engine::Ref<Camera>(this);
    mover_ = object().get<Liner_01>();
    if (mover_) mover_->move_XYZ = mover_->startPosition = mover_->endPosition = object().position;
}

void Camera::start() {
    // The whole new café in view with the walk from the street to the door below it.
    Set_Camera_Position({2.56f, 8.0f, -20.0f});
    if (auto* c = object().get<engine::OrthoCameraComponent>()) c->size = 16.0f;
}

void Camera::update() {
    if (mover_) object().position = mover_->move_XYZ;
}

float Camera::size() const {
    const auto* c = object().get<engine::OrthoCameraComponent>();
    return c ? c->size : ZOOM_MIN;
}

void Camera::Set_Camera_Position(glm::vec3 pos) {
    pos.x = std::clamp(pos.x, X_MIN, X_MAX);
    pos.y = std::clamp(pos.y, Y_MIN, Y_MAX);
    if (mover_) mover_->Set_Move_pos(pos.x, pos.y, pos.z, 0.0f);
    object().position = pos;
}

void Camera::Set_Camera_Zoom(float change) {
    auto* c = object().get<engine::OrthoCameraComponent>();
    if (!c) return;
    c->size = std::clamp(c->size + change, ZOOM_MIN, ZOOM_MAX);
}

void Camera::frame_cafe(float covered_below) {
    const auto& g = cafe::grid_size();
    if (g.x <= 0 || g.y <= 0) return;
    // The floor's corners and the top of the back walls, in scene units.
    const float left = cafe::cell_point({0, g.y - 1}).x - 2.56f;
    const float right = cafe::cell_point({g.x - 1, 0}).x + 2.56f;
    const float bottom = cafe::cell_point({0, 0}).y - 1.28f;
    const float top = cafe::cell_point({g.x - 1, g.y - 1}).y + 1.28f + static_cast<float>(g.z) * 2.56f;
    // The canvas is 1600 x 900 and the camera's size is half the view's height.
    constexpr float margin = 8.0f;
    const float free_height = 900.0f - covered_below;
    const float needed = std::max((top - bottom) * 450.0f / (free_height - 2.0f * margin),
                                  (right - left) * 450.0f / (1600.0f - 2.0f * margin));
    Set_Camera_Zoom(needed - size());
    const float per_unit = 450.0f / size();
    const float spare = std::max(margin, (free_height - (top - bottom) * per_unit) / 2.0f);
    Set_Camera_Position(
        {(left + right) / 2.0f, bottom + (450.0f - covered_below - spare) / per_unit, object().position.z});
}

}  // namespace Camera_control_2D

namespace Touch_control_cafe {

void Reset_Drag() {
    if (GameManager_CAFE::Cafe_state() != GameManager_CAFE::CAFE_STATE::LAYOUT) return;
    scroll_knd = SCROLL_KND::MAIN_CAFE;
    Cursor_CAFE_scr::Drag_flag = false;
    Cursor_CAFE_scr::Drag_origin_obj.reset();
}

void Touch::update() {
    using P = MyTouches::MyTouchPhase;
    using S = GameManager_CAFE::CAFE_STATE;
    Touch_Phase = MyTouches::MyTouch::GetPhase();
    const P phase = Touch_Phase;
    if (phase == P::Ended) Reset_Drag();
    auto& cam = Camera_control_2D::current();
    if (!cam) return;
    const glm::vec3 delta = MyTouches::MyTouch::GetDeltaPosition();
    const glm::vec3 p = cam->object().position;
    const S state = GameManager_CAFE::Cafe_state();
    if (state == S::LAYOUT && scroll_knd == SCROLL_KND::LAYOUT_MANU) {
        if (Set_List_X_hook) Set_List_X_hook(delta.x);
        return;
    }
    if (state != S::MAIN && state != S::LAYOUT) return;
    const float size = cam->size();
    switch (phase) {
        case P::Moved:
            cam->Set_Camera_Position({p.x - delta.x / (500.0f - size * 10.0f) * 10.0f,
                                      p.y - delta.y / (500.0f - size * 10.0f) * 10.0f, p.z});
            break;
        case P::Pinch_In: cam->Set_Camera_Zoom(1.0f); break;
        case P::Pinch_Out: cam->Set_Camera_Zoom(-1.0f); break;
        default: break;
    }
}

}  // namespace Touch_control_cafe

namespace Cursor_CAFE_scr {

void App_Cursor() {
    if (Cursor_img) Cursor_img->visible = true;
}

void Cursor::update() {
    using P = MyTouches::MyTouchPhase;
    Touch_Phase = MyTouches::MyTouch::GetPhase();
    if (!Cursor_img) return;
    const bool hidden_by_drag = Drag_flag && GameManager_CAFE::Cafe_state() == GameManager_CAFE::CAFE_STATE::LAYOUT;
    Cursor_img->visible = Touch_Phase != P::None && !hidden_by_drag;
    if (!Cursor_img->visible) return;
    // The tracker counts canvas pixels from the bottom-left; the mark's parent is centred.
    const glm::vec3 p = MyTouches::MyTouch::GetPosition();
    Cursor_img->object().position = {p.x - 800.0f, p.y - 450.0f, 0.0f};
}

}  // namespace Cursor_CAFE_scr

namespace Select_cursor_scr {

namespace {
engine::Ref<Marker>& current() {
    static engine::Ref<Marker> m;
    return m;
}
}  // namespace

void Set_Cursor(bool flag, glm::vec3 pos) {
    auto& m = current();
    if (!m) return;
    if (auto* sr = m->object().get<engine::SpriteRenderer>()) sr->visible = flag;
    if (flag) m->base_pos = pos;
}

void Marker::awake() {
    current() = engine::Ref<Marker>(this);
}

void Marker::update() {
    cnt += engine::time::delta();
    // A fixed turn per frame about the upright axis, seen flat as a narrowing and widening.
    angle += 4.0f;
    if (angle >= 360.0f) angle -= 360.0f;
    object().position = base_pos + glm::vec3{0.0f, 0.1f * std::sin(2.0f * 3.14159265f * cnt), 0.0f};
    object().scale.x = std::cos(angle * 3.14159265f / 180.0f);
}

}  // namespace Select_cursor_scr

void EVENT_AREA::awake() {
    update();
}

void EVENT_AREA::update() {
    Base_XY = {static_cast<float>(Grid_XY.x - Grid_XY.y) * 2.56f, static_cast<float>(Grid_XY.x + Grid_XY.y) * 1.28f};
    if (auto* sr = object().get<engine::SpriteRenderer>()) sr->order((Grid_XY.x + Grid_XY.y) * 100);
    object().position = {Base_XY.x, Base_XY.y, 0.0f};
}

namespace cafe::ui_scene {

namespace {

// Puts a view on every simulation object that lacks one, and keeps the markers and the door.
class World_painter : public engine::Component {
public:
    // The manager's door sprite and entrance marker, which follow its door fade and marker switch.
    engine::Ref<engine::SpriteRenderer> Door_obj;
    engine::Ref<engine::SpriteRenderer> Entrance_grid;
    engine::Ref<GameManager_CAFE::Manager> manager;

    void update() override {
        attach_all();
        if (manager) {
            if (Door_obj) Door_obj->color = engine::render::WHITE.with_alpha(manager->door_alpha);
            if (Entrance_grid) Entrance_grid->visible = manager->entrance_marker_shown;
        }
        Worker_scr* w = Worker_base::Out_Sel_Worker();
        // Over the selected member's head: its world position raised by the kind's standing offset and one unit.
        glm::vec3 head{0.0f};
        if (w) {
            head = w->object().world_position();
            if (const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(w->Char_knd))
                head.y += rec->correct_Stand_Front_XY.y + 1.0f;
        }
        Select_cursor_scr::Set_Cursor(w != nullptr, head);
    }

private:
    template <class View, class Sim>
    static void attach(const std::vector<Sim*>& list, std::size_t& done) {
        if (list.size() == done) return;
        for (Sim* s : list)
            if (s && !s->object().template get<View>()) s->object().template add<View>();
        done = list.size();
    }
    void attach_all() {
        attach<Floor_view>(Floor_base::Floor_dat, floors_);
        attach<Furniture_view>(Furniture_base::Furniture_dat, furniture_);
        attach<Wall_view>(Wall_base::Wall_dat_X, walls_x_);
        attach<Wall_view>(Wall_base::Wall_dat_Y, walls_y_);
        attach<Character_view>(Worker_base::Worker_dat, workers_);
        attach<Character_view>(Customer_base::Customer_dat, customers_);
    }
    std::size_t floors_ = 0, furniture_ = 0, walls_x_ = 0, walls_y_ = 0, workers_ = 0, customers_ = 0;
};

void street(engine::Object& root) {
    auto& street = root.add_child("Street");
    auto tile = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Street.png");
    auto put = [&](int x, int y) {
        auto& sr = sprite_child(street, base::cformat("Street_{0}_{1}", x, y), "CAFE_STREET");
        sr.picture = tile;
        sr.object().position = cafe::cell_point({x, y});
        sr.order(-(x + y));
    };
    for (int x = -16; x <= 24; ++x)
        for (int y = -6; y <= -3; ++y) put(x, y);
    // The walk from the street to the door.
    for (int y = -2; y <= -1; ++y) put(CAFE_DATA::ENTERANCE_AREA_XY.x, y);
    // Trees on the grass either side of the café and across the street.
    struct Tree {
        int x, y;
        const char* pic;
    };
    const Tree trees[] = {{-3, 3, "Tree_00"}, {-3, 6, "Tree_01"},  {-2, 9, "Tree_00"},  {9, -1, "Tree_01"},
                          {11, 2, "Tree_00"}, {13, 6, "Tree_01"},  {-6, -8, "Tree_00"}, {0, -8, "Tree_01"},
                          {6, -8, "Tree_00"}, {12, -8, "Tree_01"}, {-8, 0, "Tree_01"},  {-12, -8, "Tree_01"}};
    for (const auto& t : trees) {
        auto& sr = sprite_child(street, base::cformat("Tree_{0}_{1}", t.x, t.y), "OBJECT");
        sr.picture = Load_Asset::Get_Asset_Sprite(std::string("Img/Cafe/Scene/") + t.pic + ".png");
        sr.object().position = cafe::cell_point({t.x, t.y}) + glm::vec3{0.0f, 2.3f, 0.0f};
        sr.order(-CAFE_DATA::GRID_LAYER * (t.x + t.y));
    }
}

// The room outline: the back corner's edge up the walls, and the ring round the floor and both walls. Corners are
// the outer edges of the corner cells, the wall top is the walls' height above the floor.
void room_outline(engine::Object& grids) {
    const auto& s = cafe::grid_size();
    if (s.x < 1 || s.y < 1) return;
    auto corner = [&s](float u, float v, bool top) {
        return glm::vec3{(u - v) * 2.56f, (u + v) * 1.28f + (top ? static_cast<float>(s.z) * 2.56f : 0.0f), 0.0f};
    };
    const float far_x = static_cast<float>(s.x) - 0.5f, far_y = static_cast<float>(s.y) - 0.5f;
    const glm::vec3 back = corner(far_x, far_y, false), back_top = corner(far_x, far_y, true);
    const glm::vec3 left = corner(-0.5f, far_y, false), left_top = corner(-0.5f, far_y, true);
    const glm::vec3 right = corner(far_x, -0.5f, false), right_top = corner(far_x, -0.5f, true);
    const glm::vec3 front = corner(-0.5f, -0.5f, false);
    auto strip = [&grids](const std::string& name, std::vector<glm::vec3> points) {
        auto& line = grids.add_child(name).add<engine::LineStrip>();
        line.points = std::move(points);
        line.width = 0.12f;
        line.color = theme::outline;
        line.sorting.sorting_layer = "CAFE_WALL";
        line.sorting.order = 2000000;  // over every wall cell and the floor, under the furniture
    };
    strip("Line_couner", {back, back_top});
    strip("Line_range", {back_top, left_top, left, front, right, right_top, back_top});
}

}  // namespace

void build_world(engine::Scene& scene, engine::Object& game) {
    auto& cam = scene.add("Main Camera");
    cam.add<engine::OrthoCameraComponent>().size = 16.0f;
    cam.add<Liner_01>();
    cam.add<Camera_control_2D::Camera>();
    // The pointer tracker steps first, then the touches read this frame's phase and movement.
    cam.add<MyTouches::MyTouch>();
    cam.add<Touch_control_cafe::Touch>();
    street(game);
    if (auto* grids = game.find("OBJ_base"); grids && GameManager_CAFE::cafe_built()) room_outline(*grids);
    game.add_child("Cafe_EFF").add<Cafe_EFF::Layer>();
    auto& painter = game.add_child("World_painter").add<World_painter>();
    if (auto* m = game.find("GameManager_CAFE"))
        if (auto* mc = m->get<GameManager_CAFE::Manager>())
            painter.manager = engine::Ref<GameManager_CAFE::Manager>(mc);

    // The door on the front edge of the entrance cell, and the entrance marker on the cell.
    const cafe::Cell door_cell = CAFE_DATA::ENTERANCE_AREA_XY;
    auto& door = sprite_child(game, "Door_obj", "OBJECT");
    door.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Door.png");
    door.flip_x = true;
    door.object().position = cafe::cell_point(door_cell) + glm::vec3{1.28f, 0.64f, 0.0f};
    door.order(-CAFE_DATA::GRID_LAYER * (door_cell.x + door_cell.y - 1));
    painter.Door_obj = engine::Ref<engine::SpriteRenderer>(&door);
    auto& back_area = game.add_child("BACK_AREA");
    auto& entrance = sprite_child(back_area, "Customer_enter", "CAFE_FLASH");
    entrance.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Entrance_marker.png");
    entrance.visible = false;
    entrance.object().add<EVENT_AREA>().Grid_XY = {GameManager_CAFE::Entrance_grid_XY[0],
                                                   GameManager_CAFE::Entrance_grid_XY[1]};
    painter.Entrance_grid = engine::Ref<engine::SpriteRenderer>(&entrance);
    auto& select = sprite_child(game, "Sel_cursor_obj", "CAFE_BALLOON");
    select.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Select_marker.png");
    select.visible = false;
    select.object().add<Select_cursor_scr::Marker>();
}

void build_cursor(engine::Object& root) {
    auto& o = root.add_child("Cursor_img");
    o.size = {64.0f, 64.0f};
    o.pivot = {0.1f, 0.9f};  // the tip of the arrow
    auto& img = o.add<engine::Image>(Load_Asset::Get_Asset_Sprite("Img/Common/Pointer.png"));
    img.raycast_target = false;
    img.visible = false;
    Cursor_CAFE_scr::Cursor_img = engine::Ref<engine::Image>(&img);
    root.add<Cursor_CAFE_scr::Cursor>();
}

}  // namespace cafe::ui_scene
