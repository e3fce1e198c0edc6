// A world with the real pointer routing and draw walk, driven frame by frame without a display.
#pragma once
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/graphic.h"

namespace test_support {

// Fixture that drives the world singleton through whole frames: helpers queue input, frame() lets
// the world dispatch it and draw into list, and tests read the quads or pointer areas back.
class PointerHarness : public ::testing::Test {
protected:
    engine::render::DrawList list;

    void SetUp() override {
        auto& w = engine::World::get();
        w.reset();
        engine::pointer::reset();
        engine::input::state() = {};
        engine::render::sorting_layers::reset();
        engine::render::register_game_sorting_layers();
        // The hooks are set after the resets and before the first frame, so that frame already
        // dispatches input and draws. The draw hook captures this, so it must not outlive the
        // fixture.
        w.dispatch_input = [] { engine::pointer::dispatch(); };
        w.draw = [this] { engine::draw_world(engine::World::get(), list); };
        w.register_scene("T", [](engine::Scene&) {});
        w.load_scene("T");
        frame();
    }
    void TearDown() override {
        // The world outlives each test, so the hooks are cleared before the fixture and its list
        // are destroyed.
        auto& w = engine::World::get();
        w.dispatch_input = nullptr;
        w.draw = nullptr;
        w.reset();
        engine::pointer::reset();
    }
    engine::Scene& scene() { return engine::World::get().active_scene(); }
    // A 1600×900 canvas with a full-screen picture "Back" behind what the test adds, which takes the pointer.
    engine::Object& screen_canvas() {
        auto& canvas = scene().add("Canvas");
        canvas.add<engine::Canvas>("UI");
        canvas.size = {1600, 900};
        auto& back = canvas.add_child("Back");
        back.size = {1600, 900};
        back.add<engine::Image>();
        return canvas;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::World::get().frame(1.0 / 60);
            // Runs after the world's frame, so input queued before frame() is still in place when
            // the world dispatches it.
            engine::input::begin_frame();
        }
    }
    // Centred canvas pixels, y up.
    void move(glm::vec2 p) {
        engine::input::move_to(engine::input::from_centred(p));
        frame();
    }
    void press(glm::vec2 p) {
        engine::input::move_to(engine::input::from_centred(p));
        engine::input::press();
        frame();
    }
    void release(glm::vec2 p) {
        engine::input::move_to(engine::input::from_centred(p));
        engine::input::release();
        frame();
    }
    // Takes three frames, so hover, press and release are each dispatched in a frame of their own.
    void tap(glm::vec2 p) {
        move(p);
        press(p);
        release(p);
    }
    void type(const std::string& text) {
        engine::input::type(text);
        frame();
    }
    void key(engine::input::Key k) {
        engine::input::key(k);
        frame();
    }
    // The frame's quads in drawing order, each told apart by its red byte.
    std::vector<int> drawn_tags() {
        engine::platform::FrameData f;
        list.finish(engine::platform::letterbox_for(1600, 900), f);
        std::vector<int> tags;
        // A quad is six vertices (two triangles), so the first vertex of each group of six gives
        // its tag.
        for (std::size_t i = 0; i < f.vertices.size(); i += 6) tags.push_back(f.vertices[i].r);
        return tags;
    }
};

// Inverse of drawn_tags(): tag 12 becomes red 12/255, which comes back as byte 12. Tags must stay
// within 0 to 255.
inline engine::render::Color tag_colour(int tag) {
    return {static_cast<float>(tag) / 255.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace test_support
