/*
 * Checks how a model picks and plays motions, poses and orders its parts, measures itself and
 * draws, using a small figure and two controllers written as JSON here. A controller's parameters
 * choose the current motion; advance moves its time on, and the pose, bounds and draw order are
 * then read from that state. Time is advanced by hand, so the expected values can be worked out
 * from the keys. The last tests check that broken data is refused and that a baked figure, if
 * there is one, works with its own controller.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/animation/model.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"

using namespace engine;
using namespace engine::animation;

namespace {

// A 1 x 1 picture stands in for the sheet: the tests look at geometry and motions, not at pixels.
const char* kPng = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";

// Six parts, each 100 pixels or one unit square around its middle, placed relative to their
// parent. At rest the figure spans x from -1 to 1 and y from -1.5 to 1.5, which the bounds tests
// rely on. An order of -1 keeps a part out of that view, so head is drawn only from the front and
// head_back only from the rear. Drawables gives leg_R a second name.
std::string model_json() {
    auto part = [](const char* name, const char* parent, float x, float y, int order, int back) {
        std::ostringstream s;
        s << R"({"name": ")" << name << R"(", "parent": ")" << parent
          << R"(", "rect": [0, 0, 100, 100], "pivot": [50, 50], "position": [)" << x << ", " << y << R"(], "order": )"
          << order << R"(, "back_order": )" << back << "}";
        return s.str();
    };
    return std::string(R"({"format": "virelle-model", "version": 1, "name": "Test", "pixels_per_unit": 100,
        "sheet": {"width": 1, "height": 1, "png_base64": ")") +
           kPng + R"("}, "parts": [)" + part("body", "root", 0, 0, 2, 2) + "," + part("head", "body", 0, 1, 3, -1) +
           "," + part("head_back", "body", 0, 1, -1, 3) + "," + part("arm_L", "body", 0.5f, 0, 1, 4) + "," +
           part("arm_R", "body", -0.5f, 0, 4, 1) + "," + part("leg_R", "body", 0, -1, 0, 0) +
           R"(], "Drawables": {"leg_R": "leg_R", "B_R_leg_01": "leg_R", "arm_L": "arm_L", "body": "body"}})";
}

// One motion of each sort: STANBY loops, ATTACK runs once and goes on to state 0, and DAMAGE runs
// once with nothing to follow. Rare_val is a parameter that no motion asks for.
const char* kUnitController = R"({"format": "virelle-controller", "version": 1, "model": "Test",
 "parameters": {"MOTION_STATE": "int", "para_X": "float", "para_Y": "float", "Rare_val": "int"},
 "default": {"MOTION_STATE": 0},
 "motions": [
  {"name": "STANBY", "when": {"MOTION_STATE": 0}, "duration": 1.0, "loop": true,
   "tracks": [{"part": "body", "property": "position_y", "keys": [[0, 0], [0.5, 0.1], [1, 0]]}]},
  {"name": "ATTACK", "when": {"MOTION_STATE": 3}, "duration": 0.5, "loop": false, "next": 0,
   "tracks": [{"part": "arm_R", "property": "rotation", "keys": [[0, 0], [0.5, 90]]}]},
  {"name": "DAMAGE", "when": {"MOTION_STATE": 5}, "duration": 0.5, "loop": false,
   "tracks": [{"part": "body", "property": "alpha", "keys": [[0, 1], [0.5, 0.2]]},
              {"part": "head", "property": "sprite", "keys": [[0, "head"], [0.25, "head_back"]]}]}]})";

// Motions here are told apart by two floats, and names repeat between front and back. None gives a
// loop setting or tracks: they loop all the same and leave the parts at rest.
const char* kStaffController = R"({"format": "virelle-controller", "version": 1, "model": "Test",
 "parameters": {"para_X": "float", "para_Y": "float"},
 "default": {"para_X": 0, "para_Y": 1},
 "motions": [
  {"name": "STANBY", "when": {"para_X": 0, "para_Y": 1}, "view": "front", "duration": 1.0},
  {"name": "STANBY", "when": {"para_X": 0, "para_Y": -1}, "view": "back", "duration": 1.0},
  {"name": "WALK", "when": {"para_X": 1, "para_Y": 1}, "view": "front", "duration": 0.6},
  {"name": "WALK", "when": {"para_X": 1, "para_Y": -1}, "view": "back", "duration": 0.6}]})";

// Starts each test with an empty world and a model whose texture lives in memory, so no renderer
// is needed.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        asset = load_model(model_json(), platform::memory_textures());
    }
    Model& make(const char* controller) {
        auto& o = World::get().active_scene().add("Anim");
        return o.add<Model>(asset, load_controller(controller));
    }
    std::vector<std::string> order_names(Model& m) {
        std::vector<std::string> out;
        for (int i : m.draw_order()) out.push_back(asset->parts.at(static_cast<std::size_t>(i)).name);
        return out;
    }
    ModelAssetPtr asset;
};

TEST_F(ModelTest, ParametersChooseMotionsAndTheSameValueNeverRestarts) {
    Model& m = make(kUnitController);
    ASSERT_EQ(m.current_motion()->name, "STANBY");
    m.advance(0.3f);
    // Writing the value already held changes nothing, so the motion keeps its time.
    m.set_int("MOTION_STATE", 0);
    EXPECT_FLOAT_EQ(m.motion_time(), 0.3f);

    m.set_int("MOTION_STATE", 3);
    EXPECT_EQ(m.current_motion()->name, "ATTACK");
    EXPECT_FLOAT_EQ(m.motion_time(), 0.0f);
    // 20 steps of 0.02 s make 0.4 s, still inside the 0.5 s attack. If each call restarted the
    // motion, the time would never get past 0.02.
    for (int frame = 0; frame < 20; ++frame) {  // set every frame, as the game does
        m.set_int("MOTION_STATE", 3);
        m.advance(0.02f);
    }
    EXPECT_EQ(m.current_motion()->name, "ATTACK");
    EXPECT_NEAR(m.motion_time(), 0.4f, 1e-4f);
    // The track turns the arm about its pivot, so its position does not move.
    EXPECT_NEAR(m.part_position(asset->part_index("arm_R")).x, -0.5f, 1e-5f);

    // The one-shot ends and its `next` state's motion follows; the parameter keeps its value.
    m.advance(0.15f);
    EXPECT_EQ(m.current_motion()->name, "STANBY");
    EXPECT_EQ(m.get("MOTION_STATE"), 3.0f);
    m.advance(0.1f);
    // The parameter has been 3 all along, so this is no change and the finished attack does not
    // start again. It takes another value in between, as below, to trigger it a second time.
    m.set_int("MOTION_STATE", 3);
    EXPECT_EQ(m.current_motion()->name, "STANBY");
    m.set_int("MOTION_STATE", 0);  // the same motion: not restarted
    // The attack ended 0.05 s before its last step did, but that rest is not carried over:
    // standing started from 0 and has had only the 0.1 s step.
    EXPECT_NEAR(m.motion_time(), 0.1f, 1e-5f);
    m.set_int("MOTION_STATE", 3);
    EXPECT_EQ(m.current_motion()->name, "ATTACK");

    // A one-shot without `next` holds its last pose; a sprite track swaps the drawn cell.
    m.set_int("MOTION_STATE", 5);
    m.advance(0.3f);
    // Sprite keys switch at their time and are not blended: from 0.25 s on the head shows
    // head_back's cell.
    EXPECT_EQ(m.part_sprite(asset->part_index("head")), asset->part_index("head_back"));
    m.advance(1.0f);
    EXPECT_EQ(m.current_motion()->name, "DAMAGE");
    EXPECT_NEAR(m.part_alpha(asset->part_index("body")), 0.2f, 1e-5f);
    EXPECT_NEAR(m.part_alpha(asset->part_index("arm_L")), 0.2f, 1e-5f);  // children follow their parent

    // A parameter the controller does not declare is refused with false.
    EXPECT_FALSE(m.set_int("NO_SUCH", 1));
}

TEST_F(ModelTest, FloatParametersPickTheViewAndSpeedScalesTime) {
    Model& m = make(kStaffController);
    m.speed(0.375f);
    m.set_float("para_X", 1.0f);
    m.set_float("para_Y", -1.0f);
    ASSERT_EQ(m.current_motion()->name, "WALK");
    EXPECT_TRUE(m.rear_view());
    // 0.8 s at speed 0.375 is 0.3 s of motion time.
    m.advance(0.8f);
    EXPECT_NEAR(m.motion_time(), 0.3f, 1e-5f);
    // Values are rounded before they are compared with a motion's conditions: -0.9 counts as -1
    // and 1.2 as 1. Small changes of direction therefore don't restart the walk.
    m.set_float("para_Y", -0.9f);  // rounds to the same motion
    m.set_float("para_X", 1.2f);
    EXPECT_NEAR(m.motion_time(), 0.3f, 1e-5f);
    m.advance(1.6f);  // loops: 0.3 + 0.6 = 0.9 -> 0.3
    EXPECT_NEAR(m.motion_time(), 0.3f, 1e-4f);
    // Front and back WALK share a name but are separate motions, so turning round starts from 0.
    m.set_float("para_Y", 1.0f);
    EXPECT_FALSE(m.rear_view());
    EXPECT_FLOAT_EQ(m.motion_time(), 0.0f);
}

// A motion started with play runs once over the one the parameters chose, whose time stands still
// meanwhile. playing reports only such played motions, which is why it is false while STANBY
// loops.
TEST_F(ModelTest, PlayingOnceOnLayerZeroWithPriorityThenStoppingAll) {
    Model& m = make(kUnitController);
    EXPECT_FALSE(m.playing(0));
    EXPECT_FALSE(m.play("NO_SUCH_MOTION"));
    m.advance(0.25f);
    // The arguments are the name, the layer and the priority.
    ASSERT_TRUE(m.play("ATTACK", 0, 2));
    EXPECT_TRUE(m.playing(0));
    EXPECT_FALSE(m.play("DAMAGE", 0, 1));  // lower priority than the running one
    EXPECT_EQ(m.current_motion()->name, "ATTACK");
    m.advance(0.3f);
    EXPECT_TRUE(m.playing(0));
    // 0.6 s in total, past the attack's 0.5 s, so it ends within this step.
    m.advance(0.3f);
    EXPECT_FALSE(m.playing(0));
    EXPECT_EQ(m.current_motion()->name, "STANBY");  // the chosen motion resumes where it was
    EXPECT_NEAR(m.motion_time(), 0.25f, 1e-5f);

    m.play("ATTACK");
    m.advance(0.2f);
    // Stops the chosen motion as well as the played one. The model then has no current motion
    // until a parameter changes, as 0 to 3 does below.
    m.stop_all();
    EXPECT_FALSE(m.playing(0));
    EXPECT_EQ(m.current_motion(), nullptr);
    EXPECT_NEAR(m.part_position(asset->part_index("body")).y, 0.0f, 1e-6f);  // rest pose
    m.set_int("MOTION_STATE", 3);
    EXPECT_EQ(m.current_motion()->name, "ATTACK");
}

TEST_F(ModelTest, PartsByNameOrderOverridesAndTheMirroredRearView) {
    Model& m = make(kStaffController);
    ASSERT_NE(m.part("B_R_leg_01"), nullptr);
    // Both names reach the same PartState, so a change made through one is seen through the other.
    EXPECT_EQ(m.part("B_R_leg_01"), m.part("leg_R"));
    EXPECT_EQ(m.part("tail"), nullptr);
    // Part names work without a Drawables entry: "head" has none, and its name reaches the head's own state.
    PartState* head = m.part("head");
    ASSERT_NE(head, nullptr);
    head->visible = false;
    // By front order: leg_R 0, arm_L 1, body 2, arm_R 4. The hidden head drops out and head_back
    // has no place in this view.
    EXPECT_EQ(order_names(m), (std::vector<std::string>{"leg_R", "arm_L", "body", "arm_R"}));
    head->visible = true;

    EXPECT_EQ(order_names(m), (std::vector<std::string>{"leg_R", "arm_L", "body", "head", "arm_R"}));
    const int arm_l = asset->part_index("arm_L");
    EXPECT_NEAR(m.part_position(arm_l).x, 0.5f, 1e-6f);

    m.set_float("para_Y", -1.0f);
    // The rear view sorts by back_order, which swaps the arms and puts head_back in the head's
    // place.
    EXPECT_EQ(order_names(m), (std::vector<std::string>{"leg_R", "arm_R", "body", "head_back", "arm_L"}));
    EXPECT_NEAR(m.part_position(arm_l).x, -0.5f, 1e-6f);  // turned round: the left arm crosses over

    // An order set on the part's state replaces the model's own. Here a negative number only means
    // further back: the arm moves to the front of the list and is still drawn.
    m.part("arm_L")->order = -100;
    m.part("leg_R")->visible = false;
    EXPECT_EQ(order_names(m), (std::vector<std::string>{"arm_L", "arm_R", "body", "head_back"}));
}

TEST_F(ModelTest, TheDrawnAreaOfAPoseAndOfOneRunOfItsMotion) {
    Model& m = make(kUnitController);
    m.advance(0.5f);  // the idle bob at its height: the whole figure 0.1 up
    auto pose = m.bounds();
    ASSERT_TRUE(pose);
    // The outer edges of the arms: 0.5 to the middle plus half a unit on each side.
    EXPECT_NEAR(pose->min.x, -1.0f, 1e-5f);
    EXPECT_NEAR(pose->max.x, 1.0f, 1e-5f);
    EXPECT_NEAR(pose->min.y, -1.4f, 1e-5f);
    EXPECT_NEAR(pose->max.y, 1.6f, 1e-5f);
    m.advance(0.3f);
    // Over the whole bob: from the rest pose's feet to the raised head; the motion goes on where it was.
    auto run = m.motion_bounds();
    ASSERT_TRUE(run);
    // The lowest and highest points come from different moments of the motion, so one pose alone
    // would not give both.
    EXPECT_NEAR(run->min.y, -1.5f, 1e-5f);
    EXPECT_NEAR(run->max.y, 1.6f, 1e-5f);
    // Measuring the whole run must not move the motion on: 0.5 + 0.3 s, as before the call.
    EXPECT_NEAR(m.motion_time(), 0.8f, 1e-5f);
    // At 0.8 s the bob is on its way down from 0.1 at 0.5 s to 0 at 1 s, with 0.2 of 0.5 s left,
    // so 0.1 * 0.4 = 0.04 remains.
    EXPECT_NEAR(m.bounds()->min.y, -1.5f + 0.1f * 0.4f, 1e-5f);
    m.stop_all();  // no motion: the rest pose
    EXPECT_NEAR(m.motion_bounds()->max.y, 1.5f, 1e-5f);
}

TEST_F(ModelTest, TintAndSortingReachEveryDrawnPart) {
    render::sorting_layers::reset();
    Model& m = make(kUnitController);
    render::DrawList list;
    DrawContext ctx(list);
    // Inside a canvas at scale 300: model units are 300 canvas pixels.
    ctx.set_state(render::transform_2d({100, 0}, 0, {300, 300}), {}, 0, 7, 1.0f, true, true);
    m.color(render::Color{0, 0, 0, 0.5f});
    m.draw(ctx);
    // Five of the six parts, since head_back is not drawn from the front. Each is two triangles,
    // so 30 vertices.
    ASSERT_EQ(list.item_count(), 5u);
    platform::FrameData frame;
    list.finish(platform::Letterbox{}, frame);
    ASSERT_EQ(frame.vertices.size(), 30u);
    float min_x = 1e9f, max_x = -1e9f;
    for (const auto& v : frame.vertices) {
        EXPECT_EQ(v.r, 0);
        // Half of 255 is 127.5, which rounds up to 128.
        EXPECT_EQ(v.a, 128);
        min_x = std::min(min_x, v.x);
        max_x = std::max(max_x, v.x);
    }
    // Arms 1 unit wide at x -0.5 and 0.5, 300 px a unit, around canvas x 100: window x 600 to 1200.
    EXPECT_NEAR(min_x, 600.0f, 0.01f);
    EXPECT_NEAR(max_x, 1200.0f, 0.01f);

    // A copy of the object (a template's instance) has a model of its own.
    Object& copy = m.object().clone(World::get().active_scene().root());
    Model* twin = copy.get<Model>();
    ASSERT_NE(twin, nullptr);
    // The colour is copied with the object, but later changes to the copy's colour or motion must
    // leave the first model as it was.
    EXPECT_EQ(twin->color(), m.color());
    twin->color(render::WHITE);
    twin->set_int("MOTION_STATE", 3);
    EXPECT_EQ(m.color().r, 0.0f);
    EXPECT_EQ(m.current_motion()->name, "STANBY");

    list.clear();
    m.sorting_layer("UI");
    m.sorting_order(10000 + 5);
    m.color(render::WHITE.with_alpha(0.0f));  // a fade to nothing draws nothing
    m.draw(ctx);
    EXPECT_EQ(list.item_count(), 0u);
}

TEST(ModelFormat, RefusesBrokenModelsAndControllers) {
    auto& tex = platform::memory_textures();
    EXPECT_THROW(load_model("{}", tex), FormatError);
    EXPECT_THROW(load_model(R"({"format": "virelle-model", "version": 2})", tex), FormatError);
    std::string cyclic = model_json();
    // The first match is the body's parent, and the new text has the same 16 characters. The body
    // then hangs from the head and the head from the body, a loop with no root.
    cyclic.replace(cyclic.find(R"("parent": "root")"), 16, R"("parent": "head")");
    EXPECT_THROW(load_model(cyclic, tex), FormatError);
    EXPECT_THROW(load_controller(R"({"format": "virelle-controller", "version": 1, "motions": [
        {"name": "X", "tracks": [{"part": "a", "property": "colour", "keys": []}]}]})"),
                 FormatError);
}

// The baked figures load and behave: every unit controller's states lead to motions of the same model.
TEST(ModelPack, BakedUnitAndStaffModelsLoad) {
    // The pack folder lies beside the build folder.
    const std::string pack = std::string(VIRELLE_BUILD_DIR) + "/../pack/";
    auto read = [&](const std::string& address) {
        std::ifstream in(pack + address, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string dir = "Img/Battle/CHAR/Aoji_QZ/Aoji_QZ";
    const std::string model = read(dir + ".prefab");
    // Skipping is not a failure, so a build without baked files still passes.
    if (model.empty()) GTEST_SKIP() << "the pack is not baked";
    World::get().reset();
    auto asset = load_model(model, platform::memory_textures());
    auto& m =
        World::get().active_scene().add("Anim").add<Model>(asset, load_controller(read(dir + "_anim.controller")));
    EXPECT_NE(m.part("B_R_leg_01"), nullptr);
    // Each state must lead to some motion, and after 2 s that must be standing or a loop. A
    // one-shot without a next motion would still be current here and fail.
    for (int state = 0; state <= 5; ++state) {
        m.set_int("MOTION_STATE", state);
        ASSERT_NE(m.current_motion(), nullptr) << state;
        m.advance(2.0f);  // the one-shots fall back to standing
        EXPECT_TRUE(m.current_motion()->name == "STANBY" || m.current_motion()->loop) << state;
    }
}

}  // namespace
