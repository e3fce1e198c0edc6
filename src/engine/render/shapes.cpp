/*
 * Builds the triangles for sprites, stretched frames, partial fills, lines, rounded boxes and
 * quads in a 3D scene, and hands them to a DrawList. The flat shapes start from a local rectangle
 * or points, which a 3x3 matrix takes to canvas pixels; the world quad goes through a perspective
 * camera instead. Simple shapes are built on richer ones: plain rectangles and scrolled pictures
 * go through draw_sprite, rounded boxes through draw_nine_slice. Rounded boxes and the soft disc
 * use two generated textures held in file-level handles, so init_shape_textures has to run before
 * either is drawn.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {

namespace {

constexpr float DEG = 3.14159265358979f / 180.0f;

// The third component of 1 makes the matrix's translation column count.
glm::vec2 apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

struct Bytes {
    std::uint8_t r, g, b, a;
};
Bytes bytes_of(Color c) {
    return {color_byte(c.r), color_byte(c.g), color_byte(c.b), color_byte(c.a)};
}

// The values are listed in the order of Vertex's fields, so a change to that struct's layout must
// be matched here.
void put(Vertex& v, glm::vec2 p, Bytes c, glm::vec2 uv) {
    v = {p.x, p.y, c.r, c.g, c.b, c.a, uv.x, uv.y};
}

// Full-size texels per canvas pixel for a local rectangle of a picture under a transform.
float texel_ratio(const glm::mat3& m, const Rect& local, const Picture& picture) {
    if (!picture.texture) return 0.0f;
    const glm::vec2 px = picture.pixel_size();
    // The lengths of the first two columns are the scales along local x and y, whatever the
    // rotation. A picture 512 pixels wide drawn 256 canvas pixels wide gives 2; the larger of the
    // two axes wins.
    const float w = glm::length(glm::vec2(m[0])) * local.size().x;
    const float h = glm::length(glm::vec2(m[1])) * local.size().y;
    float ratio = 0.0f;
    if (w > 0.0f) ratio = std::max(ratio, px.x / w);
    if (h > 0.0f) ratio = std::max(ratio, px.y / h);
    return ratio;
}

// A zero determinant means the shape collapses to a line or point, and det != det holds just for
// NaN. A mirrored transform has a negative determinant and still draws.
bool degenerate(const glm::mat3& m, const Rect& local) {
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return local.empty() || det == 0.0f || det != det;
}

TextureId rounded_texture = 0;
constexpr int ROUND_RADIUS = 32;
// Two 32-texel corners plus a 2-texel middle, 66 in all. The middle is fully opaque and is what
// the nine-slice stretches.
constexpr int ROUND_SIZE = ROUND_RADIUS * 2 + 2;
TextureId soft_texture = 0;
constexpr int SOFT_SIZE = 128;

}  // namespace

// Scales first, then rotates anticlockwise (y is up), then moves. With 90 degrees and scale (2,
// 1), the local point (1, 0) lands at position + (0, 2).
glm::mat3 transform_2d(glm::vec2 position, float rotation_degrees, glm::vec2 scale) {
    const float c = rotation_degrees == 0.0f ? 1.0f : std::cos(rotation_degrees * DEG);
    const float s = rotation_degrees == 0.0f ? 0.0f : std::sin(rotation_degrees * DEG);
    glm::mat3 m(1.0f);
    m[0] = {c * scale.x, s * scale.x, 0.0f};
    m[1] = {-s * scale.y, c * scale.y, 0.0f};
    m[2] = {position.x, position.y, 1.0f};
    return m;
}

glm::mat3 ortho_transform(const OrthoCamera& camera) {
    const float k = camera.pixels_per_unit();
    // The camera's centre must land on the canvas origin: a point p goes to p * k - centre * k, so
    // the offset is scaled as well.
    return transform_2d(-camera.centre * k, 0.0f, {k, k});
}

Rect pivot_rect(glm::vec2 size, glm::vec2 pivot) {
    // The pivot is a fraction of the size measured from the bottom left and ends up at the local
    // origin. Size (100, 50) with pivot (0.5, 0) gives (-50, 0) to (50, 50).
    const glm::vec2 min = -size * pivot;
    return {min, min + size};
}

// Returns the quad's vertices so the caller can alter them; the span is empty when nothing was
// drawn, so check it before indexing.
std::span<Vertex> draw_sprite(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                              const Picture& picture, const SpriteLook& look) {
    if (degenerate(to_canvas, local)) return {};
    const glm::vec2 corners[4] = {apply(to_canvas, {local.min.x, local.max.y}), apply(to_canvas, local.max),
                                  apply(to_canvas, {local.max.x, local.min.y}), apply(to_canvas, local.min)};
    glm::vec2 uv0 = picture.uv_min, uv1 = picture.uv_max;
    // Flipping swaps texture coordinates and leaves the corners alone, so the quad keeps its place
    // and its vertex order.
    if (look.flip_x) std::swap(uv0.x, uv1.x);
    if (look.flip_y) std::swap(uv0.y, uv1.y);
    return list.add_quad(key, picture.texture, corners, uv0, uv1, look.color, texel_ratio(to_canvas, local, picture));
}

void draw_sprite_scrolled(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                          const Picture& picture, glm::vec2 offset, const SpriteLook& look) {
    if (degenerate(to_canvas, local)) return;
    // Whole turns drop out and negative offsets wrap: -0.25 becomes 0.75.
    const glm::vec2 o = offset - glm::floor(offset);  // 0..1
    // A flip mirrors the whole picture about the rectangle's centre, seams included.
    const glm::vec2 c = local.centre();
    // Read from right to left: move the rectangle's centre to the origin, mirror, move back, then
    // go to the canvas.
    const glm::mat3 m =
        to_canvas * transform_2d(c, 0.0f, {look.flip_x ? -1.0f : 1.0f, look.flip_y ? -1.0f : 1.0f}) * transform_2d(-c);
    SpriteLook piece_look = look;
    // The mirroring is already in m; leaving the flags set would flip each piece a second time.
    piece_look.flip_x = piece_look.flip_y = false;
    // Along each axis: [0, 1 - o) shows the picture from o to 1, [1 - o, 1] from 0 to o.
    const float xs[3] = {0.0f, 1.0f - o.x, 1.0f};
    // With o.x = 0.25 the left three quarters show the picture from 0.25 to 1 and the last quarter
    // shows 0 to 0.25, so up to four pieces are drawn.
    const float ys[3] = {0.0f, 1.0f - o.y, 1.0f};
    const glm::vec2 span = picture.uv_max - picture.uv_min;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // An offset of 0 on an axis leaves its second piece with no width, so a picture that
            // is not scrolled stays one quad.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            // Local rectangle of this piece: x from the left, y from the top (v grows downwards).
            const glm::vec2 size = local.size();
            const Rect piece{{local.min.x + size.x * xs[i], local.max.y - size.y * ys[j + 1]},
                             {local.min.x + size.x * xs[i + 1], local.max.y - size.y * ys[j]}};
            const float u0 = i == 0 ? o.x : 0.0f, u1 = i == 0 ? 1.0f : o.x;
            const float v0 = j == 0 ? o.y : 0.0f, v1 = j == 0 ? 1.0f : o.y;
            Picture part = picture;
            part.uv_min = picture.uv_min + span * glm::vec2(u0, v0);
            part.uv_max = picture.uv_min + span * glm::vec2(u1, v1);
            draw_sprite(list, key, m, piece, part, piece_look);
        }
}

void draw_nine_slice(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                     const Picture& picture, Color color, float border_scale, bool fill_centre) {
    if (degenerate(to_canvas, local)) return;
    const glm::vec2 size = local.size();
    // The border is stored as left, bottom, right, top.
    float l = picture.border.x * border_scale, b = picture.border.y * border_scale;
    float r = picture.border.z * border_scale, t = picture.border.w * border_scale;
    // Borders too big for the rectangle shrink together so that they meet and do not cross. With l
    // = r = 32 in a width of 40, k is 0.625, both become 20 and the middle column vanishes.
    if (l + r > size.x && l + r > 0.0f) {
        const float k = size.x / (l + r);
        l *= k, r *= k;
    }
    if (b + t > size.y && b + t > 0.0f) {
        const float k = size.y / (b + t);
        b *= k, t *= k;
    }
    // At least 1 in each direction, so a picture without a size does not divide by zero.
    const glm::vec2 tex = glm::max(picture.texture_size, glm::vec2(1.0f));
    const float xs[4] = {local.min.x, local.min.x + l, local.max.x - r, local.max.x};
    const float ys[4] = {local.max.y, local.max.y - t, local.min.y + b, local.min.y};
    // Texture cuts use the unscaled border: a shrunken border shows its whole corner art, squeezed
    // and not cropped.
    const float us[4] = {picture.uv_min.x, picture.uv_min.x + picture.border.x / tex.x,
                         picture.uv_max.x - picture.border.z / tex.x, picture.uv_max.x};
    const float vs[4] = {picture.uv_min.y, picture.uv_min.y + picture.border.w / tex.y,
                         picture.uv_max.y - picture.border.y / tex.y, picture.uv_max.y};
    glm::vec2 p[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) p[j][i] = apply(to_canvas, {xs[i], ys[j]});
    // The list needs the exact vertex count up front, so visible cells are counted first. The test
    // here and the one in the fill loop must stay the same, or vertices would be left unwritten or
    // written past the end.
    int cells = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if ((fill_centre || i != 1 || j != 1) && xs[i + 1] > xs[i] && ys[j] > ys[j + 1]) ++cells;
    // Borders keep their texel density, so the level follows the picture's scale to canvas.
    const float ratio =
        picture.texture ? (border_scale > 0.0f ? 1.0f / (border_scale * glm::length(glm::vec2(to_canvas[0]))) : 0.0f)
                        : 0.0f;
    std::span<Vertex> v = list.add(key, picture.texture, static_cast<std::uint32_t>(cells) * 6, ratio);
    const Bytes c = bytes_of(color);
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!((fill_centre || i != 1 || j != 1) && xs[i + 1] > xs[i] && ys[j] > ys[j + 1])) continue;
            // Row j runs from the top, as ys and vs do, so the corners come out as TL, TR, BR, BL,
            // and ORDER splits them into two triangles.
            const glm::vec2 q[4] = {p[j][i], p[j][i + 1], p[j + 1][i + 1], p[j + 1][i]};
            const glm::vec2 uv[4] = {{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
            constexpr int ORDER[6] = {0, 1, 2, 2, 3, 0};
            for (int k = 0; k < 6; ++k) put(v[n * 6 + k], q[ORDER[k]], c, uv[ORDER[k]]);
            ++n;
        }
}

void draw_filled(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local,
                 const Picture& picture, const Fill& fill, const SpriteLook& look) {
    // Written as a negated comparison so that a NaN amount draws nothing, just like 0 or less.
    if (!(fill.amount > 0.0f) || degenerate(to_canvas, local)) return;
    const float amount = std::min(fill.amount, 1.0f);
    glm::vec2 uv0 = picture.uv_min, uv1 = picture.uv_max;
    if (look.flip_x) std::swap(uv0.x, uv1.x);
    if (look.flip_y) std::swap(uv0.y, uv1.y);
    // Local point to UV (v grows downwards).
    auto uv_at = [&](glm::vec2 p) {
        const glm::vec2 t = (p - local.min) / local.size();
        return glm::vec2(uv0.x + (uv1.x - uv0.x) * t.x, uv1.y + (uv0.y - uv1.y) * t.y);
    };
    const float ratio = texel_ratio(to_canvas, local, picture);
    const Bytes c = bytes_of(look.color);
    if (fill.method != FillMethod::Radial) {
        Rect part = local;
        // Horizontal fills grow from the left and the other straight kind from the bottom; reverse
        // starts from the opposite side.
        if (fill.method == FillMethod::Horizontal) {
            const float w = local.size().x * amount;
            if (fill.reverse)
                part.min.x = local.max.x - w;
            else
                part.max.x = local.min.x + w;
        } else {
            const float h = local.size().y * amount;
            if (fill.reverse)
                part.min.y = local.max.y - h;
            else
                part.max.y = local.min.y + h;
        }
        const glm::vec2 q[4] = {{part.min.x, part.max.y}, part.max, {part.max.x, part.min.y}, part.min};
        std::span<Vertex> v = list.add(key, picture.texture, 6, ratio);
        constexpr int ORDER[6] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k) put(v[k], apply(to_canvas, q[ORDER[k]]), c, uv_at(q[ORDER[k]]));
        return;
    }
    // Radial: a fan from the centre, clockwise from 12 o'clock (mirrored for reverse).
    const glm::vec2 centre = local.centre();
    const glm::vec2 half = local.size() * 0.5f;
    const float end = amount * 360.0f;
    // Follows a ray from the centre until it meets the nearer side. The huge fallback stands in
    // for a side the ray runs parallel to, so the other side decides.
    auto on_edge = [&](float degrees) {
        const glm::vec2 d{std::sin(degrees * DEG), std::cos(degrees * DEG)};
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return d * std::min(tx, ty);
    };
    // Angle from 12 o'clock to the top-right corner: 45 degrees for a square, about 63.4 for a 200
    // x 100 rectangle. The other three follow by symmetry.
    const float corner = std::atan2(half.x, half.y) / DEG;
    const float corner_angles[4] = {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
    const glm::vec2 corner_points[4] = {{half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}};
    // At most a start, four corners and an end.
    glm::vec2 rim[6];
    int count = 0;
    rim[count++] = on_edge(0.0f);
    // Corners already swept keep the fan on the rectangle's outline. Half of a square ends at 180
    // degrees and passes the corners at 45 and 135, giving four rim points and three triangles.
    for (int i = 0; i < 4; ++i)
        if (corner_angles[i] < end) rim[count++] = corner_points[i];
    rim[count++] = on_edge(end);
    std::span<Vertex> v = list.add(key, picture.texture, static_cast<std::uint32_t>(count - 1) * 3, ratio);
    auto local_of = [&](glm::vec2 offset) {
        // Only the position is mirrored. Its texture coordinate is taken afterwards from the
        // mirrored point, so the picture itself is not reversed.
        if (fill.reverse) offset.x = -offset.x;
        return centre + offset;
    };
    for (int i = 0; i + 1 < count; ++i) {
        const glm::vec2 a = centre, b = local_of(rim[i]), d = local_of(rim[i + 1]);
        put(v[i * 3 + 0], apply(to_canvas, a), c, uv_at(a));
        put(v[i * 3 + 1], apply(to_canvas, b), c, uv_at(b));
        put(v[i * 3 + 2], apply(to_canvas, d), c, uv_at(d));
    }
}

// Points are moved to the canvas before the outline is built, so the width is in canvas pixels and
// does not grow with the transform. A closed strip has one more segment, from the last point to
// the first.
void draw_line_strip(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, std::span<const glm::vec2> points,
                     float width, Color color, bool closed) {
    const std::size_t n = points.size();
    if (n < 2 || !(width > 0.0f)) return;
    const float half = width * 0.5f;
    const std::size_t segments = closed ? n : n - 1;
    std::span<Vertex> v = list.add(key, 0, static_cast<std::uint32_t>(segments) * 6);
    const Bytes c = bytes_of(color);
    auto at = [&](std::size_t i) { return apply(to_canvas, points[i % n]); };
    auto normal = [](glm::vec2 a, glm::vec2 b) {
        const glm::vec2 d = b - a;
        const float len = glm::length(d);
        return len > 0.0f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0.0f);
    };
    // Offset of each point: the mitre of its two segments, limited so sharp turns do not spike.
    auto offset = [&](std::size_t i) {
        const bool has_prev = closed || i > 0;
        const bool has_next = closed || i + 1 < n;
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0; at() then
        // reduces it modulo n.
        const glm::vec2 prev = has_prev ? normal(at(i + n - 1), at(i)) : glm::vec2(0.0f);
        const glm::vec2 next = has_next ? normal(at(i), at(i + 1)) : glm::vec2(0.0f);
        if (!has_prev) return next * half;
        if (!has_next) return prev * half;
        glm::vec2 mitre = prev + next;
        const float len = glm::length(mitre);
        // The line doubles back on itself, the two normals cancel and there is no mitre direction,
        // so the next segment's normal is used.
        if (len < 1e-4f) return next * half;
        mitre /= len;
        const float cosine = glm::dot(mitre, next);
        // Dividing by the cosine keeps both edges at full width through the turn: a right angle
        // gives about 1.41 times half. The floor of 0.25 caps the offset at 4 times half.
        return mitre * (half / std::max(cosine, 0.25f));
    };
    for (std::size_t s = 0; s < segments; ++s) {
        const glm::vec2 a = at(s), b = at(s + 1);
        // Neighbouring segments compute the same offset for their shared point, so their quads
        // meet without a gap.
        const glm::vec2 oa = offset(s), ob = offset((s + 1) % n);
        const glm::vec2 q[4] = {a + oa, b + ob, b - ob, a - oa};
        constexpr int ORDER[6] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k) put(v[s * 6 + k], q[ORDER[k]], c, {0.0f, 0.0f});
    }
}

void init_shape_textures(platform::Textures& textures) {
    // Starts as opaque white and only alpha is written below, so the colour drawn with it comes
    // from the vertices.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(ROUND_SIZE) * ROUND_SIZE * 4, 255);
    const float r = static_cast<float>(ROUND_RADIUS);
    for (int y = 0; y < ROUND_SIZE; ++y)
        for (int x = 0; x < ROUND_SIZE; ++x) {
            // Distance from the nearest corner circle's centre; inside the straight parts it is 0.
            const float cx = std::clamp(x + 0.5f, r, ROUND_SIZE - r);
            const float cy = std::clamp(y + 0.5f, r, ROUND_SIZE - r);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The half-pixel shift gives the curve a soft edge one texel wide. An outer texel on a
            // straight side has d = 31.5 and stays fully opaque, while the corner texel has d of
            // about 44.5 and is clear.
            const float coverage = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * ROUND_SIZE + x) * 4 + 3] = color_byte(coverage);
        }
    rounded_texture = textures.create(ROUND_SIZE, ROUND_SIZE, pixels.data());

    // The glow: a smooth fall from the middle to the rim, and nothing in the square's corners.
    std::vector<std::uint8_t> soft(static_cast<std::size_t>(SOFT_SIZE) * SOFT_SIZE * 4, 255);
    const float half = SOFT_SIZE / 2.0f;
    for (int y = 0; y < SOFT_SIZE; ++y)
        for (int x = 0; x < SOFT_SIZE; ++x) {
            // Dividing by half - 1 reaches zero before the last texel, so the outermost ring is
            // clear and the glow shows no cut edge. Halfway out, fall is 0.75 and alpha 0.5625.
            const float d = std::min(std::hypot(x + 0.5f - half, y + 0.5f - half) / (half - 1.0f), 1.0f);
            const float fall = 1.0f - d * d;
            soft[(static_cast<std::size_t>(y) * SOFT_SIZE + x) * 4 + 3] = color_byte(fall * fall);
        }
    soft_texture = textures.create(SOFT_SIZE, SOFT_SIZE, soft.data());
}

// Copies the handle as it is at the time of the call, so a Picture taken before the textures exist
// does not pick them up later.
Picture soft_disc() {
    return Picture::whole(soft_texture, {static_cast<float>(SOFT_SIZE), static_cast<float>(SOFT_SIZE)});
}

void draw_rounded_rect(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local, float radius,
                       Color fill, float border_width, Color border) {
    const Picture round{.texture = rounded_texture,
                        .texture_size = {ROUND_SIZE, ROUND_SIZE},
                        .border = glm::vec4(static_cast<float>(ROUND_RADIUS))};
    const float r = std::max(radius, 0.0f);
    if (border_width > 0.0f && border.a > 0.0f) {
        // The border is a full box with the fill laid over it. Both share one key, so submission
        // order keeps the fill on top and these calls must not be swapped.
        draw_nine_slice(list, key, to_canvas, local, round, border, r / ROUND_RADIUS);
        const Rect inner{local.min + border_width, local.max - border_width};
        if (!inner.empty())
            draw_nine_slice(list, key, to_canvas, inner, round, fill, std::max(r - border_width, 0.0f) / ROUND_RADIUS);
        return;
    }
    draw_nine_slice(list, key, to_canvas, local, round, fill, r / ROUND_RADIUS);
}

void draw_rect(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, const Rect& local, Color color) {
    draw_sprite(list, key, to_canvas, local, Picture{}, {.color = color});
}

// Corners come as TL, TR, BR, BL in world space. The quad is cut into a grid because texture
// coordinates run evenly across each flat triangle; smaller pieces follow the perspective more
// closely.
void draw_world_quad(DrawList& list, SortKey key, const PerspectiveCamera& camera, const glm::vec3 corners[4],
                     const Picture& picture, const SpriteLook& look, int pieces) {
    pieces = std::clamp(pieces, 1, 16);
    const glm::vec3 mid = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // The depth passed in is replaced by that of the quad's middle, so the whole quad sorts as one
    // item, whatever its tilt.
    key.depth = camera.project(mid).depth;
    glm::vec2 uv0 = picture.uv_min, uv1 = picture.uv_max;
    if (look.flip_x) std::swap(uv0.x, uv1.x);
    if (look.flip_y) std::swap(uv0.y, uv1.y);
    // Grid of projected points, row 0 along the top edge.
    constexpr int MAX = 17;
    // Holds the most points the clamp allows, 16 pieces and so 17 points a side; raise both
    // together.
    glm::vec2 grid[MAX][MAX];
    for (int j = 0; j <= pieces; ++j)
        for (int i = 0; i <= pieces; ++i) {
            const float s = static_cast<float>(i) / pieces, t = static_cast<float>(j) / pieces;
            const glm::vec3 top = corners[0] + (corners[1] - corners[0]) * s;
            const glm::vec3 bottom = corners[3] + (corners[2] - corners[3]) * s;
            const auto p = camera.project(top + (bottom - top) * t);
            // One point not in front of the camera drops the whole quad. This happens before
            // list.add, so no vertices are reserved and left unfilled.
            if (!p.in_front) return;
            grid[j][i] = p.canvas;
        }
    float ratio = 0.0f;
    if (picture.texture) {
        const glm::vec2 px = picture.pixel_size();
        // Size on the canvas is measured along the top and left edges only.
        const float w = glm::length(grid[0][pieces] - grid[0][0]);
        const float h = glm::length(grid[pieces][0] - grid[0][0]);
        if (w > 0.0f) ratio = std::max(ratio, px.x / w);
        if (h > 0.0f) ratio = std::max(ratio, px.y / h);
    }
    // Each grid cell takes two triangles: 4 pieces a side make 16 cells and 96 vertices.
    std::span<Vertex> v = list.add(key, picture.texture, static_cast<std::uint32_t>(pieces * pieces) * 6, ratio);
    const Bytes c = bytes_of(look.color);
    int n = 0;
    for (int j = 0; j < pieces; ++j)
        for (int i = 0; i < pieces; ++i) {
            const float s0 = static_cast<float>(i) / pieces, s1 = static_cast<float>(i + 1) / pieces;
            const float t0 = static_cast<float>(j) / pieces, t1 = static_cast<float>(j + 1) / pieces;
            const glm::vec2 q[4] = {grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]};
            const glm::vec2 uv[4] = {uv0 + (uv1 - uv0) * glm::vec2(s0, t0), uv0 + (uv1 - uv0) * glm::vec2(s1, t0),
                                     uv0 + (uv1 - uv0) * glm::vec2(s1, t1), uv0 + (uv1 - uv0) * glm::vec2(s0, t1)};
            constexpr int ORDER[6] = {0, 1, 2, 2, 3, 0};
            for (int k = 0; k < 6; ++k) put(v[n * 6 + k], q[ORDER[k]], c, uv[ORDER[k]]);
            ++n;
        }
}

}  // namespace engine::render
