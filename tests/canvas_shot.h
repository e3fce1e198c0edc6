// The scene drawn once through the real renderer and read back from the canvas, for the tests that find what a piece
// of it draws by comparing two shots.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/layout.h"

namespace test_support {

// A captured canvas; `diff` adds up how far red, green and blue lie apart at a pixel of two shots.
struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    int diff(const Shot& o, int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
        return std::abs(px[i] - o.px[i]) + std::abs(px[i + 1] - o.px[i + 1]) + std::abs(px[i + 2] - o.px[i + 2]);
    }
};

// The active scene laid out and drawn as a frame of the game, then read back.
inline Shot draw_shot(engine::platform::Platform& platform) {
    auto& world = engine::World::get();
    for (auto& c : world.active_scene().root().children()) engine::layout_tree(*c);
    engine::render::DrawList list;
    engine::draw_world(world, list);
    engine::platform::FrameData frame;
    list.finish(platform.letterbox(), frame);
    platform.request_screenshot("");
    platform.draw(frame);
    Shot s;
    s.px = platform.read_canvas(s.w, s.h);
    return s;
}

}  // namespace test_support
