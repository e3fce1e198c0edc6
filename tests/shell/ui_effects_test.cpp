/*
 * Checks the visual effects by the vertices they produce, not by a picture on a screen. The scene
 * holds a text with a colour gradation and an image with a scroll; a helper draws one of them into
 * a list of its own and returns the finished vertices. Scroll offsets and font bounds are also
 * tested as plain functions, without a world.
 */
#include <gtest/gtest.h>

#include "engine/platform/font_file.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/ui_effects.h"

using namespace engine;

namespace {

struct UiEffectsTest : ::testing::Test {
    void SetUp() override {
        render::Fonts::init(platform::memory_textures(), platform::find_game_font());
        World::get().reset();
        World::get().register_scene("A", [](Scene& s) {
            auto& t = s.add("Text");
            t.size = {400.0f, 80.0f};
            // The colour has a different value in each channel and half alpha, so the tests can
            // tell it from the gradation's colours.
            t.add<Text>("あい", render::TextStyle{.size = 32.0f, .color = render::Color{1.0f, 0.5f, 0.25f, 0.5f}});
            auto& g = t.add<Text_Gradation>();
            g.colorTop = render::Color{1.0f, 0.0f, 0.0f, 1.0f};
            // The 0.2 alpha is there to be ignored: the lower corners must keep the text's own
            // alpha of one half.
            g.colorBottom = render::Color{0.0f, 0.0f, 1.0f, 0.2f};
            auto& i = s.add("Image");
            i.size = {100.0f, 100.0f};
            i.add<Image>(std::make_shared<const render::Picture>(render::Picture::whole(7, {100.0f, 100.0f})));
            i.add<UV_Scroll>();
        });
        World::get().load_scene("A");
        frame();
    }
    void TearDown() override {
        World::get().reset();
        render::Fonts::shutdown();
    }
    static void frame() { World::get().frame(1.0 / 60); }
    static Object& find(const char* name) { return *World::get().active_scene().find(name); }
    // What a graphic puts into the frame, in canvas pixels.
    static std::vector<platform::Vertex> drawn(Graphic& g) {
        // A new list for each call, so the result holds this graphic's vertices and nothing else
        // from the scene.
        render::DrawList list;
        DrawContext ctx(list);
        ctx.set_state(render::transform_2d({0, 0}), render::pivot_rect(g.object().size), 0, 0, 1.0f, true, true);
        g.draw(ctx);
        platform::FrameData f;
        list.finish(platform::letterbox_for(1600, 900), f);
        return f.vertices;
    }
};

}  // namespace

TEST_F(UiEffectsTest, GradationSetsTheGlyphCornersColoursAndKeepsTheirAlpha) {
    auto& text = *find("Text").get<Text>();
    const auto v = drawn(text);
    // Each glyph is two triangles, 6 vertices, so two glyphs make 12.
    ASSERT_EQ(v.size(), 12u);  // two glyphs
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Within each group of six, vertices 0, 1 and 5 are upper corners and 2, 3 and 4 lower
        // ones. Vertex 8, for example, is 8 % 6 = 2, a lower corner.
        const bool top = i % 6 == 0 || i % 6 == 1 || i % 6 == 5;
        // The text's own orange is gone, not multiplied in; its alpha of one half stays.
        EXPECT_EQ(std::tuple(v[i].r, v[i].g, v[i].b, v[i].a),
                  top ? std::tuple(255, 0, 0, 128) : std::tuple(0, 0, 255, 128))
            << i;
    }
    // Switched off, the text shows its own colour again.
    find("Text").get<Text_Gradation>()->enabled(false);
    const auto plain = drawn(text);
    ASSERT_EQ(plain.size(), 12u);
    // Vertex 2 is a lower corner, blue while the gradation was on. Now it has the text's 1.0, 0.5
    // and 0.25 as bytes.
    EXPECT_EQ(std::tuple(plain[2].r, plain[2].g, plain[2].b), std::tuple(255, 128, 64));
}

TEST_F(UiEffectsTest, ScrollMovesThePictureOfItsImage) {
    auto& img = *find("Image").get<Image>();
    // A whole picture at a time of 2.5 s: offset 0.25 - 1 = -0.75, so the picture wraps at a quarter of the width.
    while (time::game_time() < 2.5) frame();
    // The loop stops at the first frame at or past 2.5 s, so the offset is worked out from the
    // actual time.
    const glm::vec2 o = UV_Scroll::offset_at(time::game_time(), 0.1f, 0.1f);
    EXPECT_EQ(img.texture_offset, o);
    const auto v = drawn(img);
    ASSERT_EQ(v.size(), 24u);  // four pieces, split at the seams
    // An offset near -0.75 wraps to a start of about 0.25 in the texture. The first piece runs
    // from there to the texture's edge and so covers about 75 of the 100 pixels.
    EXPECT_NEAR(v[0].u, o.x + 1.0f, 1e-5f);
    EXPECT_NEAR(v[1].x - v[0].x, 100.0f * -o.x, 1e-3f);
}

TEST(UiEffects, ScrollOffsetRepeatsEveryTwentySecondsAndFontBoundsApplyMaxThenMin) {
    // The offset runs from -1 up to 1 and then starts over: at 0.1 per second it is 0 after 10 s
    // and back at -1 after 20 s.
    EXPECT_FLOAT_EQ(UV_Scroll::offset_at(0.0, 0.1f, 0.1f).x, -1.0f);
    EXPECT_NEAR(UV_Scroll::offset_at(10.0, 0.1f, 0.1f).x, 0.0f, 1e-6f);
    EXPECT_NEAR(UV_Scroll::offset_at(20.0, 0.1f, 0.1f).y, -1.0f, 1e-6f);
    // The upper bound 30 is applied first, then the lower bound 40, giving 40. The opposite order
    // would give 30.
    EXPECT_EQ(Font_common::bounded(50.0f, 30, 40), 40.0f);
    EXPECT_EQ(Font_common::bounded(20.0f, 999, 1), 20.0f);
}
