// Pictures on the graphics side. Handles are plain numbers; 0 is "no picture" (draws as white).
#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace engine::platform {

using TextureId = std::uint32_t;

struct TextureInfo {
    int width = 0;  // full-size level, pixels
    int height = 0;
    int levels = 0;  // 0 = unknown handle; 1 = no smaller levels
};

struct TextureOptions {
    // Half-size levels for smooth minification (pictures shown below their size). Glyph atlases leave this off.
    bool smaller_levels = true;
};

class TextureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates and holds textures. The window's renderer implements it; `memory_textures()` keeps pixels in memory for
// tests and tools that run without any renderer.
class Textures {
public:
    virtual ~Textures() = default;
    // Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
    virtual TextureId create(int width, int height, const std::uint8_t* rgba, TextureOptions options = {}) = 0;
    // PNG or JPG bytes; throws TextureError when they cannot be decoded.
    virtual TextureId create_from_image(std::span<const std::uint8_t> bytes, TextureOptions options = {}) = 0;
    // Replaces a rectangle of the full-size level (atlases; smaller levels are not refreshed).
    virtual void update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) = 0;
    virtual void destroy(TextureId id) = 0;
    virtual TextureInfo info(TextureId id) const = 0;
};

// A store without graphics: decodes and keeps level 0 in memory, for layout tests and headless tools.
Textures& memory_textures();
// Pixel of a memory texture (RGBA packed 0xRRGGBBAA); 0 outside.
std::uint32_t memory_texture_pixel(TextureId id, int x, int y);

// Decodes PNG/JPG bytes to straight RGBA; throws TextureError.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::string rgba{};
};
DecodedImage decode_image(std::span<const std::uint8_t> bytes);

}  // namespace engine::platform
