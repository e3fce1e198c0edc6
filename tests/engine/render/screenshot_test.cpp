// Draws a small scene through the real renderer (offscreen video driver) and reads pixels back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/platform/platform.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"

using namespace engine;
using namespace engine::render;

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba at(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// Canvas pixel (centred, y up) to a row/column of the captured 1600 x 900 canvas.
Rgba at_canvas(const std::vector<std::uint8_t>& px, int w, float cx, float cy) {
    return at(px, w, static_cast<int>(cx + 800.0f), static_cast<int>(450.0f - cy));
}

void expect_near(Rgba got, Rgba want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 6) << what;
    EXPECT_NEAR(got.g, want.g, 6) << what;
    EXPECT_NEAR(got.b, want.b, 6) << what;
}

}  // namespace

TEST(Screenshot, SmallSceneHasExpectedPixels) {
    auto platform = platform::Platform::create({.headless = true});
    ASSERT_TRUE(platform->headless());
    EXPECT_EQ(platform->drawable_size(), glm::ivec2(1600, 900));
    init_shape_textures(platform->textures());

    // A 4 x 4 picture: left half red, right half green.
    std::vector<std::uint8_t> pixels(std::size_t{4} * 4 * 4);
    for (std::size_t y = 0; y < 4; ++y)
        for (std::size_t x = 0; x < 4; ++x) {
            std::uint8_t* p = &pixels[(y * 4 + x) * 4];
            p[0] = x < 2 ? 255 : 0, p[1] = x < 2 ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    const auto tex = platform->textures().create(4, 4, pixels.data(), {.smaller_levels = false});

    sorting_layers::reset();
    register_game_sorting_layers();
    const int ui = sorting_layers::rank("UI");
    DrawList list;
    const glm::mat3 id = transform_2d({0.0f, 0.0f});
    // Background, then a UI rectangle submitted first but drawn on top through its layer.
    draw_rect(list, {.layer = ui}, id, {{-100.0f, -100.0f}, {100.0f, 100.0f}}, Color::rgb(0x0000ff));
    draw_rect(list, {}, id, {{-800.0f, -450.0f}, {800.0f, 450.0f}}, Color::rgb(0x352c55));
    // The picture, mirrored: green on the left.
    draw_sprite(list, {.layer = ui, .order = 1}, transform_2d({400.0f, 0.0f}, 0.0f, {-1.0f, 1.0f}),
                pivot_rect({200.0f, 100.0f}), Picture::whole(tex, {4.0f, 4.0f}));
    // Clipped: only the part inside x < -300 shows.
    list.push_clip({{-800.0f, -450.0f}, {-300.0f, 450.0f}});
    draw_rect(list, {.layer = ui}, id, {{-400.0f, 200.0f}, {-200.0f, 300.0f}}, Color::rgb(0xffffff));
    list.pop_clip();

    platform::FrameData frame;
    list.finish(platform->letterbox(), frame);
    // Kept in the folder the test runs in (the build's, under ctest) to look at.
    const std::filesystem::path path = "virelle_render_shot.png";
    std::filesystem::remove(path);
    platform->request_screenshot(path.string());
    platform->draw(frame);
    int w = 0, h = 0;
    const auto shot = platform->read_canvas(w, h);
    ASSERT_EQ(w, 1600);
    ASSERT_EQ(h, 900);
    expect_near(at_canvas(shot, w, -700.0f, -400.0f), {0x35, 0x2c, 0x55, 255}, "background");
    expect_near(at_canvas(shot, w, 0.0f, 0.0f), {0, 0, 255, 255}, "UI layer over background");
    expect_near(at_canvas(shot, w, 340.0f, 0.0f), {0, 255, 0, 255}, "mirrored picture, left half");
    expect_near(at_canvas(shot, w, 460.0f, 0.0f), {255, 0, 0, 255}, "mirrored picture, right half");
    expect_near(at_canvas(shot, w, -350.0f, 250.0f), {255, 255, 255, 255}, "inside the clip");
    expect_near(at_canvas(shot, w, -250.0f, 250.0f), {0x35, 0x2c, 0x55, 255}, "outside the clip");

    // The PNG on disk decodes to the same picture.
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    const auto image = platform::decode_image(png);
    EXPECT_EQ(image.width, 1600);
    EXPECT_EQ(image.height, 900);
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.rgba.data()) + std::ptrdiff_t{450 * 1600 + 800} * 4;
    EXPECT_NEAR(p[2], 255, 6);

    // Headless: without a pending screenshot a frame is not drawn at all.
    DrawList other;
    draw_rect(other, {}, id, {{-800.0f, -450.0f}, {800.0f, 450.0f}}, Color::rgb(0xff0000));
    other.finish(platform->letterbox(), frame);
    platform->draw(frame);
    platform->request_screenshot("");
    DrawList empty;
    empty.finish(platform->letterbox(), frame);
    platform->draw(frame);
    const auto black = platform->read_canvas(w, h);
    expect_near(at(black, w, 800, 450), {0, 0, 0, 255}, "an empty frame is black");
}

TEST(Screenshot, TextDrawsInkInsideItsBox) {
    auto platform = platform::Platform::create({.headless = true});
    Fonts::init(platform->textures(), platform::find_game_font());
    Text text("<color=#ff0000>赤</color>白",
              {.size = 40.0f, .align = HorizontalAlign::Centre, .vertical = VerticalAlign::Middle}, {200.0f, 60.0f});
    DrawList list;
    text.draw(list, {}, transform_2d({0.0f, 0.0f}));
    platform::FrameData frame;
    list.finish(platform->letterbox(), frame);
    EXPECT_EQ(frame.batches.size(), 1u);  // both glyphs from one atlas page
    platform->request_screenshot("");
    platform->draw(frame);
    int w = 0, h = 0;
    const auto shot = platform->read_canvas(w, h);
    int red = 0, white = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = at(shot, w, x, y);
            const bool in_box = x >= 700 && x < 900 && y >= 420 && y < 480;
            if (c.r > 200 && c.g < 60) red += in_box ? x < 800 : 0;
            if (c.r > 200 && c.g > 200 && c.b > 200) white += in_box ? x >= 800 : 0;
            if (c.r + c.g + c.b > 0 && !in_box) ++outside;
        }
    EXPECT_GT(red, 100);    // the first glyph, red, left of centre
    EXPECT_GT(white, 100);  // the second, white, right of centre
    EXPECT_EQ(outside, 0);
    Fonts::shutdown();  // the atlases live in this platform's textures
}

TEST(Screenshot, AddedColourBrightensWhatLiesBelowAndFadesWithAlpha) {
    auto platform = platform::Platform::create({.headless = true});
    init_shape_textures(platform->textures());
    // One half-transparent amber picture, drawn over and then added, beside the same texture added at no alpha.
    std::vector<std::uint8_t> pixels(std::size_t{4} * 4 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 200, pixels[i + 1] = 100, pixels[i + 3] = 128;
    const auto tex = platform->textures().create(4, 4, pixels.data(), {.smaller_levels = false});
    const Picture pic = Picture::whole(tex, {4.0f, 4.0f});
    DrawList list;
    draw_rect(list, {}, transform_2d({0.0f, 0.0f}), {{-800.0f, -450.0f}, {800.0f, 450.0f}}, Color::rgb(0x204080));
    auto quad = [&](float x, float alpha, Blend blend) {
        const glm::vec2 c[4] = {{x - 50, 50}, {x + 50, 50}, {x + 50, -50}, {x - 50, -50}};
        list.add_quad({.order = 1}, pic.texture, c, {0, 0}, {1, 1}, {1, 1, 1, alpha}, 0.0f, blend);
    };
    quad(-200.0f, 1.0f, Blend::Normal);
    quad(0.0f, 1.0f, Blend::Add);
    quad(200.0f, 0.0f, Blend::Add);
    quad(400.0f, 1.0f, Blend::Normal);  // the same texture again: its own mode comes back
    platform::FrameData frame;
    list.finish(platform->letterbox(), frame);
    ASSERT_EQ(frame.batches.size(), 4u);  // background, then one batch per change of blend
    platform->request_screenshot("");
    platform->draw(frame);
    int w = 0, h = 0;
    const auto shot = platform->read_canvas(w, h);
    // Over: half of each; added: the background plus half the picture's colour, clamped.
    expect_near(at_canvas(shot, w, -200.0f, 0.0f), {(200 + 0x20) / 2, (100 + 0x40) / 2, 0x80 / 2, 255}, "over");
    expect_near(at_canvas(shot, w, 0.0f, 0.0f), {0x20 + 100, 0x40 + 50, 0x80, 255}, "added");
    expect_near(at_canvas(shot, w, 200.0f, 0.0f), {0x20, 0x40, 0x80, 255}, "added at no alpha");
    expect_near(at_canvas(shot, w, 400.0f, 0.0f), {(200 + 0x20) / 2, (100 + 0x40) / 2, 0x80 / 2, 255}, "over again");
}

TEST(Screenshot, RoundShapesAreWholeDiscs) {
    auto platform = platform::Platform::create({.headless = true});
    init_shape_textures(platform->textures());
    DrawList list;
    const glm::mat3 id = transform_2d({0.0f, 0.0f});
    draw_rect(list, {}, id, {{-800.0f, -450.0f}, {800.0f, 450.0f}}, Color::rgb(0x000000));
    // A rounded square whose radius is half its side, large and small against the corner texture, and the glow.
    draw_rounded_rect(list, {.order = 1}, id, {{-600.0f, -200.0f}, {-200.0f, 200.0f}}, 200.0f, Color::rgb(0xffffff));
    draw_rounded_rect(list, {.order = 1}, id, {{-100.0f, -40.0f}, {-20.0f, 40.0f}}, 40.0f, Color::rgb(0xffffff));
    draw_sprite(list, {.order = 1}, id, {{100.0f, -200.0f}, {500.0f, 200.0f}}, soft_disc());
    platform::FrameData frame;
    list.finish(platform->letterbox(), frame);
    platform->request_screenshot("");
    platform->draw(frame);
    int w = 0, h = 0;
    const auto shot = platform->read_canvas(w, h);
    struct Disc {
        glm::vec2 centre;
        float radius;
    };
    const auto toward = [](int deg) {
        const float a = static_cast<float>(deg) * 3.14159265f / 180.0f;
        return glm::vec2{std::cos(a), std::sin(a)};
    };
    for (const Disc d : {Disc{{-400.0f, 0.0f}, 200.0f}, Disc{{-60.0f, 0.0f}, 40.0f}})
        for (int deg = 0; deg < 360; deg += 15) {
            const glm::vec2 in = d.centre + toward(deg) * (d.radius - 4.0f);
            const glm::vec2 out = d.centre + toward(deg) * (d.radius + 4.0f);
            EXPECT_GT(at_canvas(shot, w, in.x, in.y).r, 200) << "inside at " << deg << " degrees, radius " << d.radius;
            EXPECT_LT(at_canvas(shot, w, out.x, out.y).r, 60)
                << "outside at " << deg << " degrees, radius " << d.radius;
        }
    // The glow is bright in the middle, fades alike in every direction and is gone at its rim and in its corners.
    const glm::vec2 glow{300.0f, 0.0f};
    EXPECT_GT(at_canvas(shot, w, glow.x, glow.y).r, 240);
    const int half_way = at_canvas(shot, w, glow.x + 100.0f, glow.y).r;
    EXPECT_GT(half_way, 60);
    for (int deg = 0; deg < 360; deg += 15) {
        const glm::vec2 mid = glow + toward(deg) * 100.0f, rim = glow + toward(deg) * 199.0f;
        EXPECT_NEAR(at_canvas(shot, w, mid.x, mid.y).r, half_way, 8) << "half way at " << deg << " degrees";
        EXPECT_LT(at_canvas(shot, w, rim.x, rim.y).r, 8) << "rim at " << deg << " degrees";
    }
    EXPECT_EQ(at_canvas(shot, w, glow.x + 195.0f, glow.y + 195.0f).r, 0);
}
