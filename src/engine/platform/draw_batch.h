// What one frame hands to the renderer: window-pixel vertices and batches over them, already sorted.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/textures.h"

namespace engine::platform {

// Laid out like the renderer's own vertex, so a frame goes to it without copying.
struct Vertex {
    float x = 0.0f, y = 0.0f;  // window pixels, origin top-left, y down (canvas coordinates before `finish`)
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.0f, v = 0.0f;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // window pixels, origin top-left
};

// How a batch's colour meets what lies below it.
enum class Blend : std::uint8_t {
    Normal,  // over, by the colour's alpha
    Add,     // the colour times its alpha is added (glows, sparks, beams)
};

struct Batch {
    TextureId texture = 0;
    Blend blend = Blend::Normal;
    int level = 0;            // smaller level of the texture to sample (0 = full size)
    PixelRect clip;           // always set; at most the canvas area
    std::uint32_t first = 0;  // into FrameData::vertices; triangles, 3 vertices each
    std::uint32_t count = 0;
};

struct FrameData {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine::platform
