// The glow behind a speaking figure, drawn through the real renderer (offscreen video driver) as a page of the story
// shows it: the figure stands in front of the glow and hides part of it, and what is left must still read as a whole
// soft disc, with no edge that looks cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/files.h"
#include "canvas_shot.h"
#include "engine/platform/platform.h"
#include "engine/render/shapes.h"
#include "story/talk/talk_test.h"
#include "talk_fixture.h"
#include "ui/theme.h"

namespace {

class TalkHalo : public talk_test::TalkWorld {
protected:
    // Opens the script and reads on to its third page, where the speaker stands with the glow behind her.
    void read_to_third_page(const std::string& script) {
        ASSERT_TRUE(talk->SetUp(script));
        seconds(1.2f);
        while (reading() && talk->now_talk_index < 3) {
            talk->Click_talk();
            talk->Click_talk();
            frame();
        }
        seconds(1.0f);
    }
};

using test_support::draw_shot;
using test_support::Shot;

}  // namespace

// The page where the figure's hair covers the lower half of the glow: the glow that shows round the head fades to
// nothing wherever it meets the open background, and it shows over the head and on both sides, centred on the figure.
TEST_F(TalkHalo, TheGlowBehindASpeakerFadesOutWhereverItShows) {
    const std::string stand = "Img/Talk_img/QZ/P_Yabusame/Talk_QZ_P_Yabusame_Stand.png";
    const auto bytes = base::files::read(std::string(VIRELLE_BUILD_DIR) + "/../pack/" + stand);
    if (!bytes) GTEST_SKIP() << "the pack is not baked";
    auto platform = engine::platform::Platform::create({.headless = true});
    engine::render::init_shape_textures(platform->textures());

    const std::string script = "QZ/QZ_YABUSAME_01_01_S";
    STORY_DAT::Story_now_path = story::node_of_script(script);
    stock_all(Talk_main::Check_Talk_Resource(script));
    // The speaker's own baked stand picture, whose outline is what hides part of the glow.
    const auto image =
        engine::platform::decode_image(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    auto real = std::make_shared<Load_Asset::Asset>();
    real->picture = std::make_shared<const engine::render::Picture>(engine::render::Picture::whole(
        platform->textures().create(image.width, image.height,
                                    reinterpret_cast<const std::uint8_t*>(image.rgba.data())),
        {static_cast<float>(image.width), static_cast<float>(image.height)}));
    Load_Asset::Address_Sprite[stand] = real;
    ASSERT_NO_FATAL_FAILURE(read_to_third_page(script));
    ASSERT_NE(talk->Talk_text->text().find("ひんやりしてる"), std::string::npos);

    // Only the speaker's stand, over a plain backdrop, so that any light beyond the backdrop's is the glow's.
    auto& slot = talk->Stand_img_obj_list.at(1);
    ASSERT_TRUE(slot.obj->active_self());
    for (engine::Object* o = slot.obj.get(); o->parent(); o = o->parent())
        for (auto& c : o->parent()->children())
            if (c.get() != o) c->set_active(false);
    auto& back = talk->object().add_child("Backdrop");
    back.size = {1600.0f, 900.0f};
    back.add<engine::Image>().color = theme::panel;
    back.set_sibling_index(0);

    const Shot page = draw_shot(*platform);
    slot.own_img->object().set_active(false);
    const Shot no_glow = draw_shot(*platform);
    slot.own_img->object().set_active(true);
    slot.char_img->object().set_active(false);
    const Shot no_figure = draw_shot(*platform);
    slot.own_img->object().set_active(false);
    const Shot backdrop = draw_shot(*platform);
    const int w = page.w, h = page.h;
    ASSERT_EQ(w, 1600);

    // What the glow adds to the page as seen, and where the figure is drawn over it (with a margin for the figure's
    // smoothed outline).
    std::vector<int> light(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<bool> figure(light.size());
    const auto at = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            light[at(x, y)] = page.diff(no_glow, x, y);
            if (page.diff(no_figure, x, y) > 6)
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) figure[at(x + dx, y + dy)] = true;
        }

    // The glow's middle: the centre of its light as drawn with the figure away.
    double sum = 0.0, sx = 0.0, sy = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = no_figure.diff(backdrop, x, y);
            sum += l, sx += l * static_cast<double>(x), sy += l * static_cast<double>(y);
        }
    ASSERT_GT(sum, 0.0);
    const int cx = static_cast<int>(std::lround(sx / sum)), cy = static_cast<int>(std::lround(sy / sum));

    // Nowhere in the open does the light step from one pixel to the next: it has faded to nothing at its rim.
    int steep = 0, worst = 0, worst_x = 0, worst_y = 0;
    long left = 0, right = 0;
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            if (figure[at(x, y)]) continue;
            const int l = light[at(x, y)];
            (x < cx ? left : right) += l;
            for (const std::size_t n : {at(x - 1, y), at(x, y - 1)}) {
                if (figure[n]) continue;
                const int step = std::abs(l - light[n]);
                if (step > 12) ++steep;
                if (step > worst) worst = step, worst_x = x, worst_y = y;
            }
        }
    EXPECT_EQ(steep, 0) << "the light steps by " << worst << " at " << worst_x << "," << worst_y;
    // It shows over the head and on either side of it, and it stands in the middle of the figure's breadth.
    int above = 0;
    for (int y = cy; y > 0; --y)
        if (!figure[at(cx, y)]) above = std::max(above, light[at(cx, y)]);
    EXPECT_GT(above, 60) << "over the head";
    EXPECT_GT(left, 200'000);
    EXPECT_GT(right, 200'000);
    int first = w, last = -1;
    for (int x = 0; x < w; ++x)
        if (page.diff(no_figure, x, cy) > 6) first = std::min(first, x), last = std::max(last, x);
    EXPECT_NEAR(cx, (first + last) / 2, 8) << "the figure spans " << first << " to " << last;
}

// The glow belongs to the renderer that draws it: a talk shown after the renderer's shapes were made again (a new
// renderer) draws that renderer's glow, not a texture of the one before.
TEST_F(TalkHalo, AHaloTakesTheGlowOfTheRendererThatDrawsIt) {
    const std::string script = "QZ/QZ_YABUSAME_01_01_S";
    STORY_DAT::Story_now_path = story::node_of_script(script);
    stock_all(Talk_main::Check_Talk_Resource(script));
    for (int renderer = 0; renderer < 2; ++renderer) {
        SCOPED_TRACE(renderer);
        engine::render::init_shape_textures(engine::platform::memory_textures());
        ASSERT_NO_FATAL_FAILURE(read_to_third_page(script));
        int glows = 0;
        for (const auto& slot : talk->Stand_img_obj_list) {
            if (!slot.obj->active_self() || !slot.own_img || !slot.own_img->picture) continue;
            EXPECT_EQ(slot.own_img->picture->texture, engine::render::soft_disc().texture) << slot.obj->name;
            ++glows;
        }
        EXPECT_GT(glows, 0);
    }
}
