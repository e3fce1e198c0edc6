// Pictures on the graphics side. Handles are plain numbers; 0 is "no picture" (draws as white).
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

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

// Decoded straight RGBA, 4 bytes a pixel, rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::string rgba{};
};

// Creates and holds textures. The window's renderer implements it; `memory_textures()` keeps pixels in memory for
// tests and tools that run without any renderer.
class Textures {
public:
    virtual ~Textures() = default;
    // Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
    virtual TextureId create(int width, int height, const std::uint8_t* rgba, TextureOptions options = {}) = 0;
    // PNG or JPG bytes; throws TextureError when they cannot be decoded. A renderer may decode them later (the
    // size is known from the header at once), when the picture is first drawn, and draw nothing of it until then.
    virtual TextureId create_from_image(std::span<const std::uint8_t> bytes, TextureOptions options = {}) = 0;
    // A picture whose levels were made beforehand by `picture_levels` (on any thread). `source`, the encoded
    // picture, lets a renderer free levels it has not drawn for a while and make them again when wanted.
    virtual TextureId create_levels(std::vector<DecodedImage> levels, std::shared_ptr<const std::string> source) = 0;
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
DecodedImage decode_image(std::span<const std::uint8_t> bytes);
// Width and height from a PNG or JPG header without decoding; false for anything else.
bool image_size(std::span<const std::uint8_t> bytes, int& width, int& height);

// How many levels a picture of that size has: the full size, then halves while both sides exceed 8 pixels, at
// most six in all.
int level_count(int width, int height);
// The picture's levels `first` to `last` (at least the picture's last one when both lie beyond it), each with
// fully transparent texels given their visible neighbours' colour so that filtering leaves no dark fringe. Plain
// computation, safe on any thread.
std::vector<DecodedImage> picture_levels(DecodedImage image, int first = 0, int last = 1 << 20);

}  // namespace engine::platform
