// One frame's drawing: textured, coloured triangles submitted in any order, sorted by (sorting layer, order,
// depth far to near, submission sequence) and merged into as few renderer calls as texture and clip changes allow.
// Coordinates are centred canvas pixels (origin at the centre of the 1600 x 900 canvas, y up).
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/platform/draw_batch.h"
#include "engine/platform/platform.h"
#include "engine/render/color.h"

namespace engine::render {

using platform::Blend;
using platform::TextureId;
using platform::Vertex;

// Axis-aligned rectangle in centred canvas pixels.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersect(const Rect& o) const;
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

struct SortKey {
    int layer = 0;           // sorting_layers::rank(name)
    std::int32_t order = 0;  // order in layer
    float depth = 0.0f;      // distance from the camera; larger is drawn first
};

// Called with the vertices of each quad (6 each: TL, TR, BR, BR, BL, TL) before they join the frame.
using MeshHook = std::function<void(std::span<Vertex> quads)>;

class DrawList {
public:
    void clear();

    // Clip rectangles nest: each push intersects with the current one.
    void push_clip(const Rect& rect);
    void pop_clip();
    // The clip in force, if any.
    const Rect* current_clip() const { return clip_stack_.empty() ? nullptr : &clips_[clip_stack_.back()]; }

    // Reserves `count` vertices (a multiple of 3) for one item and returns them to be filled in canvas
    // coordinates. `texels_per_pixel` is the texture's full-size pixels per canvas pixel, for the choice of a
    // smaller level (0 or less: full size).
    std::span<Vertex> add(const SortKey& key, TextureId texture, std::uint32_t count, float texels_per_pixel = 0.0f,
                          Blend blend = Blend::Normal);

    // One quad from four corners (TL, TR, BR, BL) and UVs of the top-left and bottom-right corners.
    std::span<Vertex> add_quad(const SortKey& key, TextureId texture, const glm::vec2 corners[4], glm::vec2 uv_min,
                               glm::vec2 uv_max, Color color, float texels_per_pixel = 0.0f,
                               Blend blend = Blend::Normal);

    std::size_t item_count() const { return items_.size(); }
    std::size_t vertex_count() const { return vertices_.size(); }

    // Sorts, maps to window pixels and merges batches into `out` (its storage is reused).
    void finish(const platform::Letterbox& box, platform::FrameData& out);

private:
    struct Item {
        SortKey key;
        std::uint32_t sequence = 0;
        TextureId texture = 0;
        Blend blend = Blend::Normal;
        float texels_per_pixel = 0.0f;
        std::uint32_t clip = 0;  // index into clips_
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    std::vector<Item> items_;
    std::vector<std::uint32_t> sorted_;
    std::vector<Vertex> vertices_;
    std::vector<Rect> clips_;  // 0 = the whole canvas
    std::vector<std::uint32_t> clip_stack_;
};

}  // namespace engine::render
