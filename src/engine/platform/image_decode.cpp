#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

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
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) throw TextureError(fmt::format("picture: cannot decode ({})", IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw TextureError(fmt::format("picture: cannot convert ({})", SDL_GetError()));
    DecodedImage out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

namespace {

class MemoryTextures final : public Textures {
public:
    TextureId create(int width, int height, const std::uint8_t* rgba, TextureOptions options) override {
        if (width <= 0 || height <= 0) throw TextureError("picture: empty size");
        Entry e{width, height, options.smaller_levels ? 2 : 1, {}};
        e.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
        if (rgba) std::memcpy(e.pixels.data(), rgba, e.pixels.size());
        std::lock_guard lock(mutex_);
        entries_.emplace(++next_, std::move(e));
        return next_;
    }
    TextureId create_from_image(std::span<const std::uint8_t> bytes, TextureOptions options) override {
        DecodedImage image = decode_image(bytes);
        return create(image.width, image.height, reinterpret_cast<const std::uint8_t*>(image.rgba.data()), options);
    }
    void update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) override {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end()) return;
        Entry& e = it->second;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                const int tx = x + col, ty = y + row;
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
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

private:
    struct Entry {
        int width, height, levels;
        std::vector<std::uint8_t> pixels;
    };
    mutable std::mutex mutex_;
    std::unordered_map<TextureId, Entry> entries_;
    TextureId next_ = 0;
};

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
