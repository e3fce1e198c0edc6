/*
 * Decodes pictures to RGBA, makes their chains of half-size levels, and keeps a texture store in
 * plain memory. decode_image unpacks all pixels through SDL_image, while image_size reads only the
 * PNG or JPEG headers. picture_levels halves a picture step by step, bleeding colour into
 * transparent texels before each halving, and returns the wanted range. The store is a single
 * static object, reached through memory_textures and memory_texture_pixel, with a mutex around its
 * table.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/platform/textures.h"

namespace engine::platform {

DecodedImage decode_image(std::span<const std::uint8_t> bytes) {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    if (bytes.empty()) throw TextureError("picture: no bytes");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) throw TextureError(fmt::format("picture: cannot decode ({})", IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so that a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) throw TextureError(fmt::format("picture: cannot convert ({})", SDL_GetError()));
    DecodedImage out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    // Copied row by row because a surface row may be padded beyond width * 4 bytes, while the
    // output rows are packed.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

// Use width and height only when this returns true; a JPEG with a zero side has them written
// before the refusal.
bool image_size(std::span<const std::uint8_t> b, int& width, int& height) {
    // Neither reader checks bounds, so each use must come after a size check.
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
               b[at + 3];
    };
    const auto be16 = [&](std::size_t at) { return static_cast<int>((unsigned{b[at]} << 8) | b[at + 1]); };
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 8-byte signature is followed by a 4-byte length, the name IHDR at 12, the width at 16
    // and the height at 20, hence at least 24 bytes.
    if (b.size() >= 24 && std::memcmp(b.data(), png, sizeof png) == 0 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = be32(16), h = be32(20);
        // Sides up to 32768 pass, so the casts to int below cannot overflow.
        if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
        width = static_cast<int>(w), height = static_cast<int>(h);
        return true;
    }
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
    // Segments after the start marker until a frame header (any SOF but the table and arithmetic markers).
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) return false;
        const std::uint8_t marker = b[at + 1];
        // A marker may be preceded by extra 0xff fill bytes; step over them one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const int length = be16(at + 2);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // A frame header holds the marker (2 bytes), length (2), precision (1), height (2) and
            // width (2), so the fields needed end at offset 9. The length leaves out the marker,
            // hence 7.
            if (at + 9 > b.size() || length < 7) return false;
            height = be16(at + 5), width = be16(at + 7);
            return width > 0 && height > 0;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return false;
}

// Counts the full size as level one and halves until a side is 8 or less, up to 6 levels: 64x64
// gives 4 (64, 32, 16, 8), 1024x1024 gives 6 and 100x8 gives 1.
int level_count(int width, int height) {
    int n = 1;
    while (width > 8 && height > 8 && n < 6) {
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
        ++n;
    }
    return n;
}

namespace {

// Half-size level by a 2x2 box filter, weighting colour by alpha so transparent texels leave no dark fringe.
DecodedImage half_level(const DecodedImage& src) {
    DecodedImage out;
    const int w = src.width, h = src.height;
    out.width = w > 1 ? w / 2 : 1;
    out.height = h > 1 ? h / 2 : 1;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const auto* in = reinterpret_cast<const std::uint8_t*>(src.rgba.data());
    auto* q = reinterpret_cast<std::uint8_t*>(out.rgba.data());
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x, q += 4) {
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned alpha_sum = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp repeats the only column or row of a picture one texel wide or
                    // high. With an odd side the last column or row is not read: width 5 becomes
                    // 2, from columns 0 to 3.
                    const int sx = std::min(x * 2 + dx, w - 1), sy = std::min(y * 2 + dy, h - 1);
                    const std::uint8_t* p = in + (static_cast<std::size_t>(sy) * w + sx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * unsigned{p[3]};
                    alpha_sum += p[3];
                }
            // Adding half the divisor rounds to nearest. Two opaque texels of red 200 beside two
            // clear ones give (102000 + 255) / 510 = 200, not the 100 of a plain average, and
            // alpha (510 + 2) / 4 = 128.
            for (int c = 0; c < 3; ++c)
                q[c] = alpha_sum ? static_cast<std::uint8_t>((sum[c] + alpha_sum / 2) / alpha_sum) : 0;
            q[3] = static_cast<std::uint8_t>((alpha_sum + 2) / 4);
        }
    return out;
}

// Gives fully transparent texels the colour of their visible neighbours, so linear filtering at an edge does not
// blend in the black that transparent pixels usually hold.
void bleed_edges(DecodedImage& image) {
    const int w = image.width, h = image.height;
    auto* px = reinterpret_cast<std::uint8_t*>(image.rgba.data());
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = px[i * 4 + 3];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (alpha[i]) continue;
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                    // Filled texels keep alpha 0 and so never serve as a source: colour spreads by
                    // one texel only.
                    if (!alpha[j]) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += px[j * 4 + c];
                    ++n;
                }
            // With no visible neighbour the texel keeps the colour it had.
            if (n)
                for (int c = 0; c < 3; ++c) px[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
        }
}

// Makes levels 0 to `last` (at most the picture's last), handing each to `keep`.
template <class Keep>
void walk_levels(DecodedImage image, int last, Keep keep) {
    last = std::min(last, level_count(image.width, image.height) - 1);
    bleed_edges(image);
    for (int level = 0; level < last; ++level) {
        // Must be made before image is moved into keep, which leaves nothing to halve.
        DecodedImage next = half_level(image);
        bleed_edges(next);
        keep(level, std::move(image));
        image = std::move(next);
    }
    keep(last, std::move(image));
}

}  // namespace

std::vector<DecodedImage> picture_levels(DecodedImage image, int first, int last) {
    std::vector<DecodedImage> out;
    // A range outside the chain is pulled in: a 64x64 picture has levels 0 to 3, so first 1 and
    // last 9 return levels 1, 2 and 3. At least one level comes back.
    last = std::clamp(last, 0, level_count(image.width, image.height) - 1);
    first = std::clamp(first, 0, last);
    walk_levels(std::move(image), last, [&out, first](int level, DecodedImage made) {
        // Levels before first are still made, since each is halved from the one above it, and are
        // then dropped.
        if (level >= first) out.push_back(std::move(made));
    });
    return out;
}

namespace {

// Stores the pixels of the full size only; the level count is a number that info reports.
class MemoryTextures final : public Textures {
public:
    TextureId create(int width, int height, const std::uint8_t* rgba, TextureOptions options) override {
        if (width <= 0 || height <= 0) throw TextureError("picture: empty size");
        Entry e{width, height, options.smaller_levels ? 2 : 1, {}};
        // Without source pixels the texture starts as transparent black.
        e.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
        if (rgba) std::memcpy(e.pixels.data(), rgba, e.pixels.size());
        std::lock_guard lock(mutex_);
        // The id is raised before use, so the first one is 1.
        entries_.emplace(++next_, std::move(e));
        return next_;
    }
    TextureId create_from_image(std::span<const std::uint8_t> bytes, TextureOptions options) override {
        DecodedImage image = decode_image(bytes);
        return create(image.width, image.height, reinterpret_cast<const std::uint8_t*>(image.rgba.data()), options);
    }
    TextureId create_levels(std::vector<DecodedImage> levels, std::shared_ptr<const std::string>) override {
        if (levels.empty()) throw TextureError("picture: no levels");
        DecodedImage& full = levels.front();
        const TextureId id =
            create(full.width, full.height, reinterpret_cast<const std::uint8_t*>(full.rgba.data()), {});
        // Locked only now because create takes the same mutex, which cannot be locked twice by one
        // thread.
        std::lock_guard lock(mutex_);
        entries_.at(id).levels = static_cast<int>(levels.size());
        return id;
    }
    void update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) override {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end()) return;
        Entry& e = it->second;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                const int tx = x + col, ty = y + row;
                // Texels outside the texture are skipped one by one, while the source index still
                // runs over the full row, so a rectangle hanging over an edge is cut and not
                // shifted.
                if (tx < 0 || ty < 0 || tx >= e.width || ty >= e.height) continue;
                std::memcpy(&e.pixels[(static_cast<std::size_t>(ty) * e.width + tx) * 4],
                            rgba + (static_cast<std::size_t>(row) * width + col) * 4, 4);
            }
    }
    void destroy(TextureId id) override {
        std::lock_guard lock(mutex_);
        entries_.erase(id);
    }
    TextureInfo info(TextureId id) const override {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end()) return {};
        return {it->second.width, it->second.height, it->second.levels};
    }
    std::uint32_t pixel(TextureId id, int x, int y) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end()) return 0;
        const Entry& e = it->second;
        if (x < 0 || y < 0 || x >= e.width || y >= e.height) return 0;
        const std::uint8_t* p = &e.pixels[(static_cast<std::size_t>(y) * e.width + x) * 4];
        // Red goes in the top byte: 255, 128, 0, 255 gives 0xFF8000FF. The 0 returned for an
        // unknown id or a point outside looks the same as transparent black.
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

private:
    struct Entry {
        int width, height, levels;
        std::vector<std::uint8_t> pixels;
    };
    // Mutable so that the const readers info and pixel can lock it.
    mutable std::mutex mutex_;
    std::unordered_map<TextureId, Entry> entries_;
    TextureId next_ = 0;
};

// Returns the concrete type because pixel is not reached through the Textures interface.
MemoryTextures& memory_store() {
    static MemoryTextures store;
    return store;
}

}  // namespace

Textures& memory_textures() {
    return memory_store();
}

std::uint32_t memory_texture_pixel(TextureId id, int x, int y) {
    return memory_store().pixel(id, x, y);
}

}  // namespace engine::platform
