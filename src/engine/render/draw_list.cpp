/*
 * Collects triangles in canvas coordinates during a frame and turns them into sorted batches in
 * window pixels. `add` and `add_quad` record an item with its sort key, its vertices and the clip
 * open at that moment; `finish` sorts the items, drops those outside their clip and joins
 * neighbours that share all drawing state. `finish` leaves the recorded items in place, so `clear`
 * has to run before the next frame is recorded.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Rect Rect::intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
}

void DrawList::clear() {
    items_.clear();
    vertices_.clear();
    clips_.clear();
    clip_stack_.clear();
}

void DrawList::push_clip(const Rect& rect) {
    // Index 0 is taken by a rectangle without practical bounds, so real clips start at 1 and 0 can
    // mean "not clipped" in an item.
    if (clips_.empty()) clips_.push_back({{-1e9f, -1e9f}, {1e9f, 1e9f}});
    const Rect& outer = clips_[clip_stack_.empty() ? 0 : clip_stack_.back()];
    // Stored already cut by the clips around it, so an item needs just one index.
    clips_.push_back(outer.intersect(rect));
    clip_stack_.push_back(static_cast<std::uint32_t>(clips_.size() - 1));
}

void DrawList::pop_clip() {
    // Only the stack shrinks; the rectangle stays in `clips_` because recorded items refer to it
    // by index.
    if (!clip_stack_.empty()) clip_stack_.pop_back();
}

// The caller fills the returned span. It must do so before the next `add`, which may move the
// vertices.
std::span<Vertex> DrawList::add(const SortKey& key, TextureId texture, std::uint32_t count, float texels_per_pixel,
                                Blend blend) {
    // Keeps whole triangles only: 7 vertices become 6.
    count -= count % 3;
    Item item;
    item.key = key;
    item.sequence = static_cast<std::uint32_t>(items_.size());
    item.texture = texture;
    item.blend = blend;
    item.texels_per_pixel = texture ? texels_per_pixel : 0.0f;
    item.clip = clip_stack_.empty() ? 0 : clip_stack_.back();
    item.first = static_cast<std::uint32_t>(vertices_.size());
    item.count = count;
    items_.push_back(item);
    vertices_.resize(vertices_.size() + count);
    return {vertices_.data() + item.first, count};
}

std::span<Vertex> DrawList::add_quad(const SortKey& key, TextureId texture, const glm::vec2 corners[4],
                                     glm::vec2 uv_min, glm::vec2 uv_max, Color color, float texels_per_pixel,
                                     Blend blend) {
    std::span<Vertex> v = add(key, texture, 6, texels_per_pixel, blend);
    const std::uint8_t r = color_byte(color.r), g = color_byte(color.g), b = color_byte(color.b),
                       a = color_byte(color.a);
    const glm::vec2 uv[4] = {uv_min, {uv_max.x, uv_min.y}, uv_max, {uv_min.x, uv_max.y}};
    // Two triangles sharing the diagonal from corner 0 to corner 2. Corners go round the quad,
    // with `uv_min` at 0 and `uv_max` at 2.
    constexpr int ORDER[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        const int c = ORDER[i];
        v[i] = {corners[c].x, corners[c].y, r, g, b, a, uv[c].x, uv[c].y};
    }
    return v;
}

namespace {

// The level nearest in size to what is drawn: a half-size level is taken once the picture shows below 0.71 of
// its size, where it is magnified by at most 1.41 (the full one minified that far would shimmer as it moves).
int level_for(float texels_per_window_pixel) {
    int level = 0;
    while (texels_per_window_pixel >= 1.41421356f && level < 8) {
        texels_per_window_pixel *= 0.5f;
        ++level;
    }
    return level;
}

// The canvas has y up and the window y down, so `max.y` gives the top edge. The limits of 1e6 keep
// huge clips within range of the integer conversion.
platform::PixelRect to_pixels(const Rect& r, const platform::Letterbox& box, const platform::PixelRect& canvas) {
    const float s = box.scale;
    int x0 = static_cast<int>(std::lround(box.offset.x + (std::max(r.min.x, -1e6f) + 800.0f) * s));
    int x1 = static_cast<int>(std::lround(box.offset.x + (std::min(r.max.x, 1e6f) + 800.0f) * s));
    int y0 = static_cast<int>(std::lround(box.offset.y + (450.0f - std::min(r.max.y, 1e6f)) * s));
    int y1 = static_cast<int>(std::lround(box.offset.y + (450.0f - std::max(r.min.y, -1e6f)) * s));
    x0 = std::max(x0, canvas.x), y0 = std::max(y0, canvas.y);
    x1 = std::min(x1, canvas.x + canvas.width), y1 = std::min(y1, canvas.y + canvas.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void DrawList::finish(const platform::Letterbox& box, platform::FrameData& out) {
    sorted_.resize(items_.size());
    for (std::uint32_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
    std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
        if (x.key.order != y.key.order) return x.key.order < y.key.order;
        if (x.key.depth != y.key.depth) return x.key.depth > y.key.depth;
        // `std::sort` does not keep equal items in order, so the sequence number makes ties draw
        // as they were added.
        return x.sequence < y.sequence;
    });

    const platform::PixelRect canvas = box.canvas_rect();
    // Room for everything; cut down at the end to what was written.
    out.vertices.resize(vertices_.size());
    out.batches.clear();
    const float s = box.scale;
    const float ox = box.offset.x + 800.0f * s;
    const float oy = box.offset.y + 450.0f * s;
    std::uint32_t written = 0;
    // Matches no clip index, so the first item always sets `clip_px`.
    std::uint32_t last_clip = ~0u;
    platform::PixelRect clip_px = canvas;
    for (std::uint32_t index : sorted_) {
        const Item& item = items_[index];
        if (item.count == 0) continue;
        if (item.clip != last_clip) {
            clip_px = item.clip == 0 ? canvas : to_pixels(clips_[item.clip], box, canvas);
            last_clip = item.clip;
        }
        if (clip_px.width <= 0 || clip_px.height <= 0) continue;
        const Vertex* src = vertices_.data() + item.first;
        // Wholly outside its clip (off the canvas, scrolled out of a list): not drawn, and its picture is not
        // asked for at this size.
        float x0 = src[0].x, x1 = src[0].x, y0 = src[0].y, y1 = src[0].y;
        for (std::uint32_t i = 1; i < item.count; ++i) {
            x0 = std::min(x0, src[i].x), x1 = std::max(x1, src[i].x);
            y0 = std::min(y0, src[i].y), y1 = std::max(y1, src[i].y);
        }
        // Compared in window pixels with y flipped: the item's top edge comes from `y1` and its
        // bottom edge from `y0`.
        if (ox + x1 * s < static_cast<float>(clip_px.x) ||
            ox + x0 * s > static_cast<float>(clip_px.x + clip_px.width) ||
            oy - y0 * s < static_cast<float>(clip_px.y) || oy - y1 * s > static_cast<float>(clip_px.y + clip_px.height))
            continue;
        // Dividing by the scale turns texels per canvas pixel into texels per window pixel: 2 at
        // scale 0.5 is 4, which gives level 2.
        const int level = item.texels_per_pixel > 0.0f ? level_for(item.texels_per_pixel / s) : 0;
        platform::Batch* batch = out.batches.empty() ? nullptr : &out.batches.back();
        // Only the latest batch can be extended; joining an earlier one would break the sorted
        // order.
        if (!batch || batch->texture != item.texture || batch->blend != item.blend || batch->level != level ||
            batch->clip.x != clip_px.x || batch->clip.y != clip_px.y || batch->clip.width != clip_px.width ||
            batch->clip.height != clip_px.height) {
            out.batches.push_back({item.texture, item.blend, level, clip_px, written, 0});
            batch = &out.batches.back();
        }
        Vertex* dst = out.vertices.data() + written;
        for (std::uint32_t i = 0; i < item.count; ++i) {
            dst[i] = src[i];
            dst[i].x = ox + src[i].x * s;
            dst[i].y = oy - src[i].y * s;
        }
        // Moves on only for items that are drawn, so each batch's vertices lie together from its
        // first one on.
        written += item.count;
        batch->count += item.count;
    }
    out.vertices.resize(written);
}

}  // namespace engine::render
