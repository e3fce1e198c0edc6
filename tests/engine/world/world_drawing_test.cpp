#include <gtest/gtest.h>

#include <memory>

#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_harness.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_shape.h"
#include "engine/world/world_view.h"

using namespace engine;
using test_support::tag_colour;

namespace {

PictureRef plain(float w, float h) {
    return std::make_shared<render::Picture>(render::Picture{.texture = 0, .texture_size = {w, h}});
}

class WorldDrawing : public test_support::PointerHarness {
protected:
    void flat_camera(float size = 4.5f) { scene().add("Camera").add<OrthoCameraComponent>().size = size; }
    SpriteRenderer& sprite(const std::string& name, int tag, std::int32_t order, glm::vec3 at = {0, 0, 0}) {
        auto& o = scene().add(name);
        o.position = at;
        auto& s = o.add<SpriteRenderer>(plain(100, 50));
        s.color = tag_colour(tag);
        s.sorting.order = order;
        return s;
    }
};

TEST_F(WorldDrawing, SpritesSortByLayerThenOrderAfreshEachFrame) {
    flat_camera();
    auto& a = sprite("a", 1, 30800);
    sprite("b", 2, -30800);
    auto& c = sprite("c", 3, 0);
    auto& d = sprite("d", 4, -2000000000);
    d.sorting.sorting_layer = "UNIT";  // a later layer beats any order
    auto& hidden = sprite("e", 5, 5);
    hidden.visible = false;
    scene().add("f").set_active(false);
    scene().find("f")->add<SpriteRenderer>(plain(10, 10)).color = tag_colour(6);
    frame();
    EXPECT_EQ(drawn_tags(), (std::vector<int>{2, 3, 1, 4}));
    // Orders changed by the game are seen at the next frame; equal keys keep tree order.
    a.sorting.order = -40000;
    c.sorting.order = -30800;
    frame();
    EXPECT_EQ(drawn_tags(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(WorldDrawing, HundredPixelsPerUnitCentredFlipsAndMirrors) {
    flat_camera(4.5f);  // 450 / 4.5 = 100 canvas pixels per unit
    auto& s = sprite("s", 9, 0, {1.0f, -0.5f, 0.0f});
    frame();
    platform::FrameData f;
    list.finish(platform::letterbox_for(1600, 900), f);
    ASSERT_EQ(f.vertices.size(), 6u);
    // TL, TR, BR, BR, BL, TL in window pixels: a 100 x 50 quad centred at (900, 500).
    EXPECT_FLOAT_EQ(f.vertices[0].x, 850.0f);
    EXPECT_FLOAT_EQ(f.vertices[0].y, 475.0f);
    EXPECT_FLOAT_EQ(f.vertices[2].x, 950.0f);
    EXPECT_FLOAT_EQ(f.vertices[2].y, 525.0f);
    const float u_left = f.vertices[0].u;
    s.flip_x = true;
    frame();
    list.finish(platform::letterbox_for(1600, 900), f);
    EXPECT_FLOAT_EQ(f.vertices[0].u, 1.0f - u_left);
    // A negative scale mirrors the corners themselves, about the object's centre.
    s.flip_x = false;
    s.object().scale.x = -2.0f;
    frame();
    list.finish(platform::letterbox_for(1600, 900), f);
    EXPECT_FLOAT_EQ(f.vertices[0].x, 1000.0f);
    EXPECT_FLOAT_EQ(f.vertices[1].x, 800.0f);
    EXPECT_FLOAT_EQ(f.vertices[0].u, u_left);
}

TEST_F(WorldDrawing, UprightSpritesInPerspectiveDrawFarToNear) {
    auto& cam = scene().add("Camera");
    cam.add<PerspectiveCameraComponent>();
    cam.position = {0.0f, 20.0f, -30.0f};
    // Submitted near first; the far one must still come first.
    for (int i = 0; i < 3; ++i) {
        auto& o = scene().add("u" + std::to_string(i));
        o.position = {0.0f, 1.0f, 5.12f * static_cast<float>(i)};
        auto& s = o.add<SpriteRenderer>(plain(100, 100));
        s.color = tag_colour(10 + i);
    }
    frame();
    const auto tags = drawn_tags();
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags.front(), 12);
    EXPECT_EQ(tags.back(), 10);
}

// The battle's camera over a 5 x 3 board of cells lying on y = 0.
class GroundPicking : public test_support::PointerHarness {
protected:
    static constexpr float CELL = 5.12f;
    int clicks[5][3] = {};
    void SetUp() override {
        PointerHarness::SetUp();
        auto& cam = scene().add("Camera");
        auto& pc = cam.add<PerspectiveCameraComponent>();
        pc.pitch = 30.0f;
        const float r = 11.0f * 5 + 10.0f;
        cam.position = {0.0f, r * 0.5f, -r * 0.8660254f};
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y) {
                auto& c = scene().add("Cell_" + std::to_string(x) + "_" + std::to_string(y));
                c.position = centre(x, y);
                auto& s = c.add<WorldShape>();
                s.plane = WorldShape::Plane::Ground;
                s.size = {CELL, CELL};
                s.on_click = [this, x, y] { ++clicks[x][y]; };
            }
        frame();
    }
    static glm::vec3 centre(int x, int y) {
        return {CELL * static_cast<float>(x - 2), 0.0f, CELL * static_cast<float>(y)};
    }
    int total() const {
        int n = 0;
        for (const auto& col : clicks)
            for (int v : col) n += v;
        return n;
    }
};

TEST_F(GroundPicking, EveryCellTakesTheTapAtItsScreenPoint) {
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y) {
            const auto p = world::screen_point(centre(x, y));
            ASSERT_TRUE(p);
            // The ray back through that point meets the ground at the cell's centre.
            const auto g = world::ground_point(*p);
            ASSERT_TRUE(g);
            EXPECT_NEAR(g->x, centre(x, y).x, 1e-3f);
            EXPECT_NEAR(g->z, centre(x, y).z, 1e-3f);
            tap(*p);
            EXPECT_EQ(clicks[x][y], 1) << x << "," << y;
        }
    EXPECT_EQ(total(), 15);
    // Near a shared edge the nearer cell's side is decided by the ground, not by the screen rectangle.
    const auto edge = world::screen_point({centre(1, 1).x + CELL * 0.45f, 0.0f, centre(1, 1).z + CELL * 0.45f});
    ASSERT_TRUE(edge);
    tap(*edge);
    EXPECT_EQ(clicks[1][1], 2);
}

TEST_F(GroundPicking, TheNearerUprightShapeWins) {
    // Two units standing on the middle column, the far one later in the tree; both cover the near one's middle.
    std::vector<int> got;
    for (int i = 0; i < 2; ++i) {
        auto& u = scene().add("Unit_" + std::to_string(i));
        u.position = centre(2, i) + glm::vec3(0.0f, 2.56f, 0.0f);
        auto& s = u.add<WorldShape>();
        s.size = {CELL * (i == 0 ? 1.0f : 3.0f), CELL * (i == 0 ? 1.0f : 3.0f)};
        s.on_click = [&got, i] { got.push_back(i); };
    }
    frame();
    const auto p = world::screen_point(centre(2, 0) + glm::vec3(0.0f, 2.56f, 0.0f));
    ASSERT_TRUE(p);
    tap(*p);
    EXPECT_EQ(got, std::vector<int>{0});
    EXPECT_EQ(total(), 0);  // and neither reaches the cell under them
}

TEST_F(GroundPicking, InterfaceBlocksCellsAndDragsNeverClick) {
    const auto p = world::screen_point(centre(2, 0));
    ASSERT_TRUE(p);
    // A panel at the lowest interface layer and order still lies above every world shape.
    auto& ui = scene().add("Canvas");
    ui.add<Canvas>("Default", -30000);
    ui.size = {1600, 900};
    auto& panel = ui.add_child("Panel");
    panel.position = {p->x, p->y, 0.0f};
    panel.size = {80, 80};
    auto& img = panel.add<Image>();
    frame();
    tap(*p);
    EXPECT_EQ(total(), 0);
    EXPECT_TRUE(pointer::over_interface());
    img.raycast_target = false;
    frame();
    tap(*p);
    EXPECT_EQ(clicks[2][0], 1);
    // Over a cell the pointer is over the world: the wheel stays free for the camera's zoom.
    EXPECT_FALSE(pointer::over_interface());
    input::scroll(1.0f);
    frame();
    EXPECT_EQ(pointer::free_wheel(), 1.0f);
    // Press, move past the drag threshold and back, release: no click.
    press(*p);
    move(*p + glm::vec2(40.0f, 0.0f));
    move(*p);
    release(*p);
    EXPECT_EQ(clicks[2][0], 1);
}

TEST_F(WorldDrawing, TopmostShapeWinsAndDisabledShapesTakeNothing) {
    auto& h = *this;
    flat_camera(4.5f);
    std::vector<std::string> got;
    auto add = [&](const std::string& name, WorldShape::Kind kind, std::int32_t order) -> WorldShape& {
        auto& o = h.scene().add(name);
        auto& s = o.add<WorldShape>();
        s.kind = kind;
        s.size = {1.0f, 1.0f};
        s.skew = 0.5f;
        s.sorting.order = order;
        s.on_click = [&got, name] { got.push_back(name); };
        return s;
    };
    // Staff over floor, whatever the tree order; the staff member takes its order from its sprite.
    auto& staff = add("staff", WorldShape::Kind::Circle, 0);
    staff.object().add<SpriteRenderer>(plain(10, 10)).sorting.order = 50;
    add("floor", WorldShape::Kind::Diamond, 10);
    h.frame();
    h.tap({0.0f, 0.0f});
    // A diamond's corner area lies outside it; a circle's middle band reaches its side.
    h.tap({40.0f, 40.0f});
    h.tap({48.0f, 0.0f});
    staff.enabled(false);
    h.frame();
    h.tap({0.0f, 0.0f});
    EXPECT_EQ(got, (std::vector<std::string>{"staff", "staff", "floor"}));
    // A parallelogram leans with its skew: a point right of its upright box, high up, is inside.
    got.clear();
    h.scene().find("floor")->get<WorldShape>()->kind = WorldShape::Kind::Parallelogram;
    h.frame();
    h.tap({60.0f, 45.0f});
    h.tap({-60.0f, 45.0f});
    EXPECT_EQ(got, (std::vector<std::string>{"floor"}));
}

}  // namespace
