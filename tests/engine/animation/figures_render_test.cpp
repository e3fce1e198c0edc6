// Baked figures and effects drawn through the real renderer in the café's and the battle's world.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/model.h"
#include "engine/animation/particles_effect.h"
#include "engine/platform/platform.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_context.h"

using namespace engine;
using namespace engine::animation;

namespace {

// A missing file gives an empty string, since a stream that failed to open yields no characters.
// SetUp uses this to tell whether the pack has been baked.
std::string read_pack(const std::string& address) {
    std::ifstream in(std::string(VIRELLE_BUILD_DIR) + "/../pack/" + address, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets up a headless platform, the game's sorting layers and an empty world for each test. The
// pack is looked for first, so a skipped test never creates a platform.
class FiguresRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (read_pack("Img/Cafe/CHAR/Aoji_QZ/Aoji_QZ.prefab").empty()) GTEST_SKIP() << "the pack is not baked";
        platform = platform::Platform::create({.headless = true});
        render::sorting_layers::reset();
        render::register_game_sorting_layers();
        World::get().reset();
    }
    // Empties the world while the platform still exists, since the figures were loaded through its
    // texture store. The platform member is destroyed only after this.
    void TearDown() override { World::get().reset(); }

    // Both files of a figure share one stem: dir plus .prefab is the model, dir plus
    // _anim.controller its motions.
    Model& figure(Object& o, const std::string& dir) {
        return o.add<Model>(load_model(read_pack(dir + ".prefab"), platform->textures()),
                            load_controller(read_pack(dir + "_anim.controller")));
    }
    // Draws the scene once and gives the canvas; the picture is kept in the folder the test runs in (the build's, under
    // ctest) to look at.
    std::vector<std::uint8_t> shoot(const std::string& name) {
        render::DrawList list;
        draw_world(World::get(), list);
        platform::FrameData frame;
        list.finish(platform->letterbox(), frame);
        // Asked for before the draw, so that this frame is the one kept.
        platform->request_screenshot(name);
        platform->draw(frame);
        int w = 0, h = 0;
        auto px = platform->read_canvas(w, h);
        // painted steps through the pixels in rows of 1600, so another width would make its counts
        // meaningless.
        EXPECT_EQ(w, 1600);
        return px;
    }
    // Opaque pixels of the figure's colours (not the cleared background) in a canvas box.
    static int painted(const std::vector<std::uint8_t>& px, glm::vec2 min, glm::vec2 max) {
        int n = 0;
        // Boxes are given from the canvas centre with y upwards, while pixel rows run downwards
        // from the top left. The box from (-260, -120) to (-140, 140) becomes columns 540 to 659
        // and rows 310 to 569. Nothing is clamped, so a box must lie inside the canvas.
        for (int y = static_cast<int>(450 - max.y); y < static_cast<int>(450 - min.y); ++y)
            for (int x = static_cast<int>(800 + min.x); x < static_cast<int>(800 + max.x); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * 1600 + static_cast<std::size_t>(x)) * 4;
                // Red, green and blue are added, 765 at most; a sum of 120 or less counts as
                // background.
                if (px[i] + px[i + 1] + px[i + 2] > 120) ++n;
            }
        return n;
    }
    std::unique_ptr<platform::Platform> platform;
};

TEST_F(FiguresRender, CafeStaffStandsAtItsPlaceAtScaleThirteen) {
    auto& scene = World::get().active_scene();
    scene.add("Camera").add<OrthoCameraComponent>().size = 4.5f;  // 100 px a unit
    auto& staff = scene.add("Worker");
    // At 100 pixels a unit this is canvas (-200, -100), so the box checked below is centred on the
    // figure and starts just under its feet.
    staff.position = {-2.0f, -1.0f, 0.0f};
    staff.scale = glm::vec3(13.0f);
    Model& m = figure(staff, "Img/Cafe/CHAR/Aoji_QZ/Aoji_QZ");
    m.set_float("para_X", 1.0f);
    m.sorting_order(10);
    auto& back = scene.add("Worker_back");
    back.position = {2.0f, -1.0f, 0.0f};
    back.scale = glm::vec3(13.0f);
    figure(back, "Img/Cafe/CHAR/Aoji_QZ/Aoji_QZ").set_float("para_Y", -1.0f);
    auto& fx = scene.add("Dust");
    fx.position = {0.0f, -2.0f, 0.0f};
    const auto px = shoot("virelle_cafe_figures.png");
    // Figures about 2.3 units tall stand over their origins, 100 px a unit.
    EXPECT_GT(painted(px, {-260, -120}, {-140, 140}), 2000);
    EXPECT_GT(painted(px, {140, -120}, {260, 140}), 2000);
    // The strip between the two figures must stay empty, which catches one drawn at the wrong
    // place or far too wide.
    EXPECT_EQ(painted(px, {-60, -120}, {60, 140}), 0);
}

TEST_F(FiguresRender, BattleUnitStandsUprightInThePerspectiveWorld) {
    auto& scene = World::get().active_scene();
    auto& cam = scene.add("Camera");
    cam.position = {0.0f, 12.0f, -25.0f};
    cam.add<PerspectiveCameraComponent>().pitch = 25.0f;
    auto& unit = scene.add("Unit");
    unit.scale = glm::vec3(5.12f);
    figure(unit, "Img/Battle/CHAR/Aoji_QZ/Aoji_QZ").set_int("MOTION_STATE", 0);
    auto& enemy = scene.add("Enemy");
    enemy.position = {8.0f, 0.0f, 0.0f};
    enemy.scale = {-5.12f, 5.12f, 5.12f};  // x negated: faces the other way
    figure(enemy, "Img/Battle/CHAR/Aoji_QZ/Aoji_QZ");
    auto& fx_obj = scene.add("Hit");
    fx_obj.position = {8.0f, 2.0f, 0.0f};
    fx_obj.scale = glm::vec3(2.0f);
    ParticleTextures textures(platform->textures(), read_pack);
    auto& fx = fx_obj.add<Effect>(
        load_effect(read_pack("Effect/Battle_eff/Flash_Bom_eff/Flash_Bom_eff.asset"), textures.source()));
    fx.play();
    // No world frames run in this test, so the effect is moved on by hand to have particles to
    // draw.
    fx.advance(0.2f);

    render::PerspectiveCamera pc;
    // A second camera with the scene camera's position and pitch, used only to work out where on
    // the canvas to look. Both must be changed together, or the boxes miss the figures.
    pc.position = cam.position;
    pc.pitch = 25.0f;
    const auto feet = pc.project({0.0f, 0.0f, 0.0f}).canvas, head = pc.project({0.0f, 5.0f, 0.0f}).canvas;
    const auto px = shoot("virelle_battle_figures.png");
    // From the projected feet up to a point 5 units above them, 120 pixels wide.
    EXPECT_GT(painted(px, {feet.x - 60, feet.y}, {feet.x + 60, head.y}), 2000);
    const auto hit = pc.project({8.0f, 2.0f, 0.0f}).canvas;
    EXPECT_GT(painted(px, hit - glm::vec2(40), hit + glm::vec2(40)), 500);
}

}  // namespace
