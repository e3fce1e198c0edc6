#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_harness.h"

using namespace engine;

namespace {

class Nesting : public test_support::PointerHarness {};

// Faded windows inside faded windows multiply; scales multiply down the tree, for drawing and for the pointer.
TEST_F(Nesting, GroupOpacityAndUniformScaleCompose) {
    auto& canvas = scene().add("Canvas");
    canvas.add<Canvas>("UI");
    auto& outer = canvas.add_child("Outer");
    outer.add<Group>().alpha = 0.5f;
    outer.scale = {2.0f, 2.0f, 1.0f};
    auto& inner = outer.add_child("Inner");
    inner.add<Group>().alpha = 0.5f;
    inner.scale = {1.5f, 1.5f, 1.0f};
    inner.position = {10.0f, 0.0f, 0.0f};  // 20 canvas pixels under the outer scale
    auto& leaf = inner.add_child("Leaf");
    leaf.size = {100, 100};
    leaf.add<Image>();
    frame();
    platform::FrameData f;
    list.finish(platform::letterbox_for(1600, 900), f);
    ASSERT_EQ(f.vertices.size(), 6u);
    EXPECT_EQ(f.vertices[0].a, 64);  // 255 x 0.25, rounded
    ASSERT_EQ(pointer::areas().size(), 1u);
    const auto& c = pointer::areas()[0].corners;
    EXPECT_FLOAT_EQ(c[1].x - c[0].x, 300.0f);
    EXPECT_FLOAT_EQ((c[0].x + c[1].x) * 0.5f, 20.0f);
    // A group that is not interactable blocks without passing the events on.
    outer.get<Group>()->interactable = false;
    frame();
    ASSERT_EQ(pointer::areas().size(), 1u);
    EXPECT_FALSE(pointer::areas()[0].target);
}

}  // namespace
