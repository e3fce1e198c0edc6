// The game's font, and glyph pictures drawn from it at a pixel size.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::platform {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontLocation {
    std::string path{};
    int face_index = 0;  // face inside a collection (.ttc)
};

// Noto Sans CJK JP at the heaviest weight installed, through fontconfig. Throws FontError when it is missing.
FontLocation find_game_font();

struct GlyphPicture {
    bool found = false;    // the font has a glyph for the code point
    float advance = 0.0f;  // pixels
    int left = 0;          // ink box: pixels right of the pen
    int top = 0;           // ink box: pixels above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha{};  // width * height coverage, rows top to bottom
};

struct FaceMetrics {
    float ascent = 0.0f;   // pixels above the baseline
    float descent = 0.0f;  // pixels below the baseline (positive)
    float line_height = 0.0f;
};

// One font at one pixel size, one weight and one outline width.
class FontFace {
public:
    // Throws FontError.
    static std::unique_ptr<FontFace> open(const FontLocation& where, int pixel_size, bool bold = false,
                                          int outline = 0);
    virtual ~FontFace() = default;
    virtual FaceMetrics metrics() const = 0;
    virtual bool has_glyph(char32_t code_point) const = 0;
    // Pen advance in pixels, without drawing the glyph.
    virtual float advance(char32_t code_point) = 0;
    // Pictures of glyphs the font lacks come back with `found` false and no ink.
    virtual GlyphPicture draw(char32_t code_point) = 0;
};

}  // namespace engine::platform
