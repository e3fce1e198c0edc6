/*
 * Drives the engine's world frame by frame and checks when component callbacks run, what survives
 * a scene change or a destroy, and how routines and exceptions behave. The tests share one
 * pattern: register a scene builder, call load_scene, then run one frame, at whose end the scene
 * wakes. Updates are therefore counted from the second frame on. Probe components report through
 * the file-wide calls list or their own counters, and the fixture empties the list and resets the
 * global world before each test.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

// Lifecycle callbacks go to the shared log in order, while the per-frame ones only raise counters,
// so a comparison with the log doesn't depend on how many frames ran.
struct Probe : Component {
    explicit Probe(std::string name) : tag(std::move(name)) {}
    std::string tag;
    int fixed = 0, frames = 0;
    void awake() override { calls.push_back(tag + ".awake"); }
    void on_enable() override { calls.push_back(tag + ".enable"); }
    void start() override { calls.push_back(tag + ".start"); }
    void fixed_update() override { ++fixed; }
    void update() override { ++frames; }
    void on_disable() override { calls.push_back(tag + ".disable"); }
    void on_destroy() override { calls.push_back(tag + ".destroy"); }
};

// Switches its own object off when it wakes, so later siblings never wake.
struct KeepOnce : Component {
    void awake() override { object().set_active(false); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clear, so that lines logged by Probes of the previous test
        // while the old world is taken down don't end up in this test's log.
        World::get().reset();
        calls.clear();
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) World::get().frame(dt);
    }
};

}  // namespace

TEST_F(WorldTest, SceneBuildWakesEverythingBeforeAnyStart) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) {
        auto& a = s.add("a");
        a.add<Probe>("a1");
        a.add_child("child").add<Probe>("c1");
        a.add<Probe>("a2");
    });
    w.load_scene("A");
    frames(1);
    // An object's own components wake in the order they were added, before its children's: a2
    // precedes c1 although the child was added first. Each awake is followed at once by its
    // enable, and the starts wait until the whole scene has woken.
    std::vector<std::string> want = {"a1.awake",  "a1.enable", "a2.awake", "a2.enable", "c1.awake",
                                     "c1.enable", "a1.start",  "a2.start", "c1.start"};
    EXPECT_EQ(calls, want);
}

TEST_F(WorldTest, HiddenObjectsGetNoStepsAndKeepState) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) { s.add("a").add<Probe>("p"); });
    w.load_scene("A");
    frames(1);
    auto* p = w.active_scene().find("a")->get<Probe>();
    frames(10);
    EXPECT_EQ(p->frames, 10);
    // At the default dt of 1/60 and scale 1, each frame makes one fixed step, so ten frames give
    // ten of both.
    EXPECT_EQ(p->fixed, 10);
    p->object().set_active(false);
    frames(5);
    EXPECT_EQ(p->frames, 10);
    p->object().set_active(true);
    frames(1);
    EXPECT_EQ(p->frames, 11);
}

TEST_F(WorldTest, TimeScaleZeroStopsFixedStepsNotFrames) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) { s.add("a").add<Probe>("p"); });
    w.load_scene("A");
    frames(1);
    auto* p = w.active_scene().find("a")->get<Probe>();
    time::scale(0);
    frames(30);
    EXPECT_EQ(p->fixed, 0);
    EXPECT_EQ(p->frames, 30);
    time::scale(2);
    frames(30);
    // Twice the speed means two fixed steps a frame: 30 frames add 60 to the 0 counted while time
    // stood still.
    EXPECT_EQ(p->fixed, 60);
    // The scale is global, so it is put back for later tests; a failed EXPECT doesn't leave the
    // test early, so this line is still reached.
    time::scale(1);
}

TEST_F(WorldTest, KeepOnceStopsSiblingsFromWaking) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) {
        auto& o = s.add("ini");
        o.add<KeepOnce>();
        o.add<Probe>("never");
    });
    w.load_scene("A");
    frames(3);
    // Not even "never.awake" is logged: the first component switches the object off during its own
    // awake, before its sibling's turn.
    EXPECT_TRUE(calls.empty());
}

TEST_F(WorldTest, DestructionIsDeferredAndRefsTurnEmpty) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) { s.add("a").add<Probe>("p"); });
    w.load_scene("A");
    frames(1);
    Object* a = w.active_scene().find("a");
    Ref<Probe> ref(a->get<Probe>());
    a->destroy();
    EXPECT_TRUE(ref);  // still there until the frame ends
    // Lookup by name stops finding the object as soon as destroy is called, although the reference
    // above still holds until the frame ends.
    EXPECT_EQ(w.active_scene().find("a"), nullptr);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->tag, DeadReference);
    EXPECT_EQ(calls.back(), "p.destroy");
}

TEST_F(WorldTest, SceneChangeKeepsPersistentObjects) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) {
        s.add("keep").add<Probe>("k");
        s.add("drop").add<Probe>("d");
    });
    w.register_scene(
        "B", [](Scene& s) { s.add("b"); }, "Assets/B.unity");
    w.load_scene("A");
    frames(1);
    Ref<Probe> k(w.active_scene().find("keep")->get<Probe>());
    Ref<Probe> d(w.active_scene().find("drop")->get<Probe>());
    w.keep_across_loads(k->object());
    // A scene can be loaded by the path given as the third argument of register_scene as well as
    // by its name; name() reports "B" either way.
    w.load_scene("Assets/B.unity");
    frames(1);
    EXPECT_EQ(w.active_scene().name(), "B");
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
}

TEST_F(WorldTest, RoutinesWaitOnScaledTimeAndDieWithTheirOwner) {
    auto& w = World::get();
    w.register_scene("A", [](Scene& s) { s.add("a").add<Probe>("p"); });
    w.load_scene("A");
    frames(1);
    auto* p = w.active_scene().find("a")->get<Probe>();
    int reached = 0;
    // The coroutine keeps a reference to the caller's int, so that variable must outlive the
    // frames in which the routine can resume.
    auto body = [](int& out) -> Routine {
        co_await wait_seconds(0.5f);
        out = 1;
        co_await wait_seconds(10.0f);
        out = 2;
    };
    p->start_routine(body(reached));
    // Half a second is 30 frames at 1/60. The check at 29 is just short of it, and two more leave
    // a frame of slack for rounding.
    frames(29);
    EXPECT_EQ(reached, 0);
    frames(2);
    EXPECT_EQ(reached, 1);
    p->object().destroy();
    // About 16.7 seconds, well past the second wait of 10, so a routine that outlived its owner
    // would have set 2 by now.
    frames(1000);
    EXPECT_EQ(reached, 1);
}

TEST_F(WorldTest, ExceptionsInCallbacksAreReportedAndTheLoopGoesOn) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    auto& w = World::get();
    int caught = 0;
    // The handler refers to a local variable and the world outlives the test, so it has to be
    // cleared before returning.
    w.on_exception = [&](const std::exception&) { ++caught; };
    w.register_scene("A", [](Scene& s) {
        s.add("t").add<Thrower>();
        s.add("p").add<Probe>("p");
    });
    w.load_scene("A");
    frames(1);  // the scene wakes at the end of this frame
    frames(3);
    EXPECT_EQ(caught, 3);
    // The thrower's object comes first in the scene, yet the Probe after it still gets its update
    // in each of the three frames.
    EXPECT_EQ(w.active_scene().find("p")->get<Probe>()->frames, 3);
    w.on_exception = nullptr;
}

TEST_F(WorldTest, PathLookupAndClone) {
    auto& w = World::get();
    struct Tag : Cloneable<Tag> {
        int v = 0;
    };
    w.register_scene("A", [](Scene& s) {
        auto& g = s.add("Game_Screen");
        auto& b = g.add_child("BACK_AREA");
        b.add_child("Customer_enter").add<Tag>().v = 7;
    });
    w.load_scene("A");
    frames(1);
    Object* e = w.active_scene().find("Game_Screen/BACK_AREA/Customer_enter");
    ASSERT_NE(e, nullptr);
    Object& copy = e->clone(*w.active_scene().find("Game_Screen"));
    ASSERT_NE(copy.get<Tag>(), nullptr);
    EXPECT_EQ(copy.get<Tag>()->v, 7);
    // Counts descendants at every depth but not the root: BACK_AREA, the original Customer_enter
    // and its copy.
    EXPECT_EQ(all_children(*w.active_scene().find("Game_Screen")).size(), 3u);
}
