// Drawing helpers over DrawList: sprites, nine-slice panels, filled images, lines, rounded rectangles and quads
// in the perspective world. 2D helpers take a local-to-canvas transform (see `transform_2d`), so parents compose.
#pragma once
#include <glm/glm.hpp>

#include <span>

#include "base/enum.h"
#include "engine/platform/textures.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine::render {

// A region of a texture. UVs have (0, 0) at the top-left of the texture.
struct Picture {
    TextureId texture = 0;         // 0: plain colour
    glm::vec2 texture_size{0.0f};  // full texture, pixels
    glm::vec2 uv_min{0.0f, 0.0f};
    glm::vec2 uv_max{1.0f, 1.0f};
    glm::vec4 border{0.0f};  // nine-slice insets in pixels of the picture: left, bottom, right, top

    // The region's own size in pixels.
    glm::vec2 pixel_size() const { return (uv_max - uv_min) * texture_size; }
    static Picture whole(TextureId id, glm::vec2 size) { return {.texture = id, .texture_size = size}; }
};

// Local to canvas: translate, rotate (degrees, counter-clockwise), scale (negative mirrors). Compose with *.
glm::mat3 transform_2d(glm::vec2 position, float rotation_degrees = 0.0f, glm::vec2 scale = glm::vec2(1.0f));
// World units to centred canvas pixels through the café camera.
glm::mat3 ortho_transform(const OrthoCamera& camera);
// The local rectangle of a thing of `size` whose pivot (0..1 from the bottom-left) sits at the origin.
Rect pivot_rect(glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));

struct SpriteLook {
    Color color = WHITE;
    bool flip_x = false;
    bool flip_y = false;
};

// One quad; returns its 6 vertices (TL, TR, BR, BR, BL, TL) for the caller to adjust.
std::span<Vertex> draw_sprite(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                              const Picture& picture, const SpriteLook& look = {});

// A picture whose UVs are shifted by `offset` (in fractions of the picture) and wrap around, as scrolling
// backgrounds do; drawn as up to four quads split at the seams.
void draw_sprite_scrolled(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                          const Picture& picture, glm::vec2 offset, const SpriteLook& look = {});

// Corners keep their size (scaled down together when the rectangle is too small), edges and centre stretch.
// `border_scale` multiplies the picture's insets (pixels per picture pixel). `fill_centre` false leaves a frame.
void draw_nine_slice(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                     const Picture& picture, Color color = WHITE, float border_scale = 1.0f, bool fill_centre = true);

VIRELLE_ENUM(FillMethod, std::uint8_t, Horizontal = 0, Vertical = 1, Radial = 2)
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f;   // clamped to 0..1; below 0 draws nothing
    bool reverse = false;  // horizontal: from the right; vertical: from the top; radial: counter-clockwise
};
// Part of a picture (gauges): horizontal and vertical cut the quad, radial sweeps clockwise from 12 o'clock.
void draw_filled(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                 const Picture& picture, const Fill& fill, const SpriteLook& look = {});

// A strip through `points` (canvas pixels after `to_canvas`), `width` pixels wide, mitred joins.
void draw_line_strip(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, std::span<const glm::vec2> points,
                     float width, Color color, bool closed = false);

// Rounded rectangles for the theme, from a small generated texture (call `init_shape_textures` once). A border is
// a rounded rectangle in the border colour under the fill, inset by its width (so a translucent fill shows it).
void init_shape_textures(platform::Textures& textures);
// A soft round glow from the same set: full in the middle, fading smoothly to nothing at the rim of its square.
Picture soft_disc();
void draw_rounded_rect(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local, float radius,
                       Color fill, float border_width = 0.0f, Color border = CLEAR);
// A plain filled rectangle (no texture).
void draw_rect(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local, Color color);

// A quad in the perspective world from its corners (TL, TR, BR, BL), split into n x n pieces so the picture
// does not warp along the diagonal. The key's depth is set from the quad's centre.
void draw_world_quad(DrawList& list, SortKey key, const PerspectiveCamera& camera, const glm::vec3 corners[4],
                     const Picture& picture, const SpriteLook& look = {}, int pieces = 1);

}  // namespace engine::render
