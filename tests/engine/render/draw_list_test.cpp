#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"

using namespace engine;
using namespace engine::render;

namespace {

// Each quad is tagged by its red byte, so the drawing order can be read back from the frame.
void tagged_quad(DrawList& list, const SortKey& key, TextureId tex, int tag) {
    const glm::vec2 c[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    list.add_quad(key, tex, c, {0, 0}, {1, 1}, {tag / 255.0f, 0, 0, 1});
}

std::vector<int> order_of(const platform::FrameData& f) {
    std::vector<int> tags;
    for (std::size_t i = 0; i < f.vertices.size(); i += 6) tags.push_back(f.vertices[i].r);
    return tags;
}

const platform::Letterbox UNIT = platform::letterbox_for(1600, 900);

}  // namespace

TEST(DrawList, SortsByLayerThenOrderThenDepthThenSubmission) {
    sorting_layers::reset();
    register_game_sorting_layers();
    const int def = sorting_layers::rank("Default"), ui = sorting_layers::rank("UI"),
              side = sorting_layers::rank("SIDE_MENU");
    ASSERT_LT(def, ui);
    ASSERT_LT(ui, side);
    DrawList list;
    tagged_quad(list, {.layer = side}, 0, 9);
    tagged_quad(list, {.layer = ui, .order = 5}, 0, 7);
    tagged_quad(list, {.layer = ui, .order = -30800}, 0, 3);
    tagged_quad(list, {.layer = ui, .order = 5}, 0, 8);  // same key: after the earlier one
    tagged_quad(list, {.layer = def, .order = 2000000000}, 0, 2);
    tagged_quad(list, {.layer = ui, .order = 0, .depth = 10.0f}, 0, 4);  // nearer: later
    tagged_quad(list, {.layer = ui, .order = 0, .depth = 50.0f}, 0, 3);
    tagged_quad(list, {.layer = def, .order = -2000000000}, 0, 1);
    platform::FrameData frame;
    list.finish(UNIT, frame);
    EXPECT_EQ(order_of(frame), (std::vector<int>{1, 2, 3, 3, 4, 7, 8, 9}));
    EXPECT_EQ(frame.batches.size(), 1u);  // one texture, one clip: one call
}

TEST(DrawList, BatchesBreakOnTextureClipAndLevel) {
    DrawList list;
    tagged_quad(list, {}, 1, 1);
    tagged_quad(list, {}, 1, 2);
    tagged_quad(list, {}, 2, 3);
    tagged_quad(list, {}, 1, 4);
    list.push_clip({{-100, -100}, {100, 100}});
    list.push_clip({{0, -400}, {400, 50}});  // nests: the intersection
    tagged_quad(list, {}, 1, 5);
    list.pop_clip();
    tagged_quad(list, {}, 1, 6);
    list.pop_clip();
    // A 512-pixel picture drawn 128 canvas pixels wide samples the quarter-size level.
    const glm::vec2 c[4] = {{0, 128}, {128, 128}, {128, 0}, {0, 0}};
    list.add_quad({}, 1, c, {0, 0}, {1, 1}, WHITE, 4.0f);
    platform::FrameData frame;
    list.finish(UNIT, frame);
    ASSERT_EQ(frame.batches.size(), 6u);
    EXPECT_EQ(frame.batches[0].count, 12u);  // tags 1 and 2 together
    EXPECT_EQ(frame.batches[1].texture, 2u);
    EXPECT_EQ(frame.batches[3].clip.x, 800);  // x 0..100, y -100..50 in centred canvas pixels
    EXPECT_EQ(frame.batches[3].clip.y, 400);
    EXPECT_EQ(frame.batches[3].clip.width, 100);
    EXPECT_EQ(frame.batches[3].clip.height, 150);
    EXPECT_EQ(frame.batches[4].clip.width, 200);
    EXPECT_EQ(frame.batches[5].level, 2);
    EXPECT_EQ(frame.batches[2].level, 0);
}

TEST(DrawList, WhatLiesWhollyOutsideItsClipIsLeftOut) {
    DrawList list;
    const auto quad = [&list](float x, float y, TextureId tex, int tag) {
        const glm::vec2 c[4] = {{x, y + 10}, {x + 10, y + 10}, {x + 10, y}, {x, y}};
        list.add_quad({}, tex, c, {0, 0}, {1, 1}, {tag / 255.0f, 0, 0, 1}, 4.0f);
    };
    quad(-900, 0, 1, 1);   // left of the canvas
    quad(795, 445, 2, 2);  // over the top-right corner: partly in
    quad(0, -470, 3, 3);   // below the canvas
    list.push_clip({{-100, -100}, {100, 100}});
    quad(95, -20, 4, 4);   // across the clip's right edge
    quad(120, 0, 5, 5);    // beside the clip
    quad(-20, 101, 6, 6);  // just above it
    list.pop_clip();
    platform::FrameData frame;
    list.finish(UNIT, frame);
    EXPECT_EQ(order_of(frame), (std::vector<int>{2, 4}));
    ASSERT_EQ(frame.batches.size(), 2u);
    EXPECT_EQ(frame.batches[0].texture, 2u);
    EXPECT_EQ(frame.batches[1].texture, 4u);
}

TEST(DrawList, LetterboxMapsCanvasIntoTheWindowAndClipsTheBars) {
    // A window twice as wide as 16:9: bars left and right, canvas scaled by 1.2.
    const platform::Letterbox box = platform::letterbox_for(3840, 1080);
    EXPECT_FLOAT_EQ(box.scale, 1.2f);
    EXPECT_FLOAT_EQ(box.offset.x, 960.0f);
    EXPECT_FLOAT_EQ(box.offset.y, 0.0f);
    const glm::vec2 w = box.to_window({100.0f, 200.0f});
    EXPECT_NEAR(box.to_canvas(w).x, 100.0f, 1e-3f);
    EXPECT_NEAR(box.to_canvas(w).y, 200.0f, 1e-3f);
    DrawList list;
    draw_rect(list, {}, transform_2d({0, 0}), {{-2000, -2000}, {2000, 2000}}, WHITE);
    draw_rect(list, {}, transform_2d({0, 0}), {{-800, 440}, {-790, 450}}, BLACK);
    platform::FrameData frame;
    list.finish(box, frame);
    ASSERT_EQ(frame.batches.size(), 1u);
    EXPECT_EQ(frame.batches[0].clip.x, 960);
    EXPECT_EQ(frame.batches[0].clip.width, 1920);
    EXPECT_EQ(frame.batches[0].clip.height, 1080);
    // The small square sits at the canvas's top-left corner in window pixels.
    EXPECT_FLOAT_EQ(frame.vertices[6].x, 960.0f);
    EXPECT_FLOAT_EQ(frame.vertices[6].y, 0.0f);
    EXPECT_FLOAT_EQ(frame.vertices[7].x, 972.0f);
}

TEST(DrawList, MeshHookSeesSixVerticesPerQuadInOrder) {
    DrawList list;
    Picture pic = Picture::whole(1, {100, 50});
    auto v = draw_sprite(list, {}, transform_2d({0, 0}), pivot_rect({100, 50}), pic, {.flip_x = true});
    ASSERT_EQ(v.size(), 6u);
    // TL, TR, BR, BR, BL, TL; flipped in x, so the left edge samples u = 1.
    EXPECT_EQ(glm::vec2(v[0].x, v[0].y), glm::vec2(-50, 25));
    EXPECT_EQ(glm::vec2(v[1].x, v[1].y), glm::vec2(50, 25));
    EXPECT_EQ(glm::vec2(v[2].x, v[2].y), glm::vec2(50, -25));
    EXPECT_EQ(glm::vec2(v[4].x, v[4].y), glm::vec2(-50, -25));
    EXPECT_EQ(v[0].u, 1.0f);
    EXPECT_EQ(v[1].u, 0.0f);
    // A vertical gradient: the caller recolours the bottom vertices.
    for (int i : {2, 3, 4}) v[i].g = 0;
    platform::FrameData frame;
    list.finish(UNIT, frame);
    EXPECT_EQ(frame.vertices[0].g, 255);
    EXPECT_EQ(frame.vertices[3].g, 0);
    // Rotation by 90 degrees and a negative scale.
    auto r = draw_sprite(list, {}, transform_2d({10, 0}, 90.0f, {-1.0f, 1.0f}), pivot_rect({2, 2}), pic);
    EXPECT_NEAR(r[0].x, 9.0f, 1e-5f);  // TL (-1, 1) mirrored (1, 1), turned (-1, 1)
    EXPECT_NEAR(r[0].y, 1.0f, 1e-5f);
    EXPECT_TRUE(draw_sprite(list, {}, transform_2d({0, 0}, 0.0f, {0.0f, 1.0f}), pivot_rect({2, 2}), pic).empty());
}

TEST(DrawList, FillAmountsCutTheQuad) {
    const Rect r = pivot_rect({100, 40});
    const glm::mat3 id = transform_2d({0, 0});
    DrawList list;
    draw_filled(list, {}, id, r, {}, {.amount = -0.5f});  // negative: empty
    draw_filled(list, {}, id, r, {}, {.amount = 0.0f});
    EXPECT_EQ(list.vertex_count(), 0u);
    draw_filled(list, {}, id, r, Picture::whole(1, {100, 40}), {.amount = 0.25f});
    platform::FrameData f;
    list.finish(UNIT, f);
    ASSERT_EQ(f.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(f.vertices[1].x - f.vertices[0].x, 25.0f);  // TR - TL in window pixels
    EXPECT_FLOAT_EQ(f.vertices[1].u, 0.25f);
    list.clear();
    draw_filled(list, {}, id, r, {}, {.method = FillMethod::Vertical, .amount = 7.0f, .reverse = true});  // clamped
    list.finish(UNIT, f);
    EXPECT_FLOAT_EQ(f.vertices[4].y - f.vertices[0].y, 40.0f);
    list.clear();
    // Radial: a quarter is one triangle from the centre over the top-right corner, two of them.
    draw_filled(list, {}, id, r, {}, {.method = FillMethod::Radial, .amount = 0.25f});
    EXPECT_EQ(list.vertex_count(), 6u);
    list.clear();
    draw_filled(list, {}, id, r, {}, {.method = FillMethod::Radial, .amount = 1.0f});
    EXPECT_EQ(list.vertex_count(), 15u);
}

TEST(DrawList, ScrolledPictureWrapsAtTheSeam) {
    DrawList list;
    const Picture pic = Picture::whole(1, {100, 100});
    draw_sprite_scrolled(list, {}, transform_2d({0, 0}), pivot_rect({100, 100}), pic, {1.25f, 0.0f});
    platform::FrameData f;
    list.finish(UNIT, f);
    ASSERT_EQ(f.vertices.size(), 12u);
    // Left piece: three quarters of the width showing u 0.25..1; right piece: u 0..0.25.
    EXPECT_FLOAT_EQ(f.vertices[1].x - f.vertices[0].x, 75.0f);
    EXPECT_FLOAT_EQ(f.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(f.vertices[1].u, 1.0f);
    EXPECT_FLOAT_EQ(f.vertices[7].u, 0.25f);
    EXPECT_FLOAT_EQ(f.vertices[7].x - f.vertices[6].x, 25.0f);
}
