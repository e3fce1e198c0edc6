// Text drawn from glyph atlases: rich-text tags, wrapping with Japanese line breaking, alignment, best fit,
// outline, shadow and the typewriter. A text is laid out again only when its content, style,
// box or the fonts' raster scale change; drawing a laid-out text allocates nothing.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/platform/font_file.h"
#include "engine/platform/textures.h"
#include "engine/render/draw_list.h"

namespace engine::render {

VIRELLE_ENUM(HorizontalAlign, std::uint8_t, Left = 0, Centre = 1, Right = 2)
VIRELLE_ENUM(VerticalAlign, std::uint8_t, Top = 0, Middle = 1, Bottom = 2)

struct TextStyle {
    float size = 32.0f;  // pixels
    Color color = WHITE;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          // break lines at the box width
    bool rich = true;          // false: tags are drawn as they stand (player names)
    bool clip_lines = false;   // drop lines that leave the box (and report them as cut)
    bool best_fit = false;     // shrink from max_size down to min_size until the text fits the box
    bool whole_words = false;  // wrap only between words, a bracketed part whole; what is wider than the line at
                               // the smallest size breaks inside its brackets, then as plain wrapping would
    float min_size = 22.0f;
    float max_size = 40.0f;
    float line_spacing = 1.0f;   // times the font's line height
    float line_pitch = 0.0f;     // pixels: every line exactly this high, its glyphs centred in it (ruled rows); 0: off
    bool bold = false;           // synthetic emboldening on top of the font's own weight
    bool italic = false;         // slant
    float outline_width = 0.0f;  // pixels
    Color outline_color = BLACK;
    glm::vec2 shadow_offset{0.0f};  // pixels, y up; (0, 0) with a clear colour: none
    Color shadow_color = CLEAR;
    // How the colour of a colour tag is drawn (a game's palette for its panels); null: as the tag gives it.
    Color (*tag_color)(Color) = nullptr;
    bool operator==(const TextStyle&) const = default;
};

struct TextReport {
    bool fits = true;       // every line inside the box, none cut
    bool overflow = false;  // lines drawn outside the box (width or height)
    bool cut = false;       // lines dropped by `clip_lines`
    bool raw_tag = false;   // rich text that still shows something tag-like ("<colour=red>"): unknown or malformed
    std::vector<char32_t> missing_glyphs{};  // distinct code points the font cannot draw
    float used_size = 0.0f;                  // after best fit
    int lines = 0;
    glm::vec2 extent{0.0f};  // size of the laid-out text
    Rect bounds{};           // where the drawn lines lie, box-local (origin at the box centre, y up)
};

// The glyph atlases shared by all texts.
class Fonts {
public:
    // Throws platform::FontError. The atlases live in `textures`: call `shutdown` before they are destroyed.
    static void init(platform::Textures& textures, const platform::FontLocation& font);
    static bool ready();
    static void shutdown();
    // Window pixels per canvas pixel, so glyphs are drawn at the size they appear (high DPI). Re-lays every text.
    static void raster_scale(float scale);
    static float raster_scale();
    static std::uint32_t generation();  // changes with the raster scale
    static bool has_glyph(char32_t code_point);
    static std::size_t atlas_pages();
};

class Text {
public:
    Text();
    explicit Text(std::string_view content, const TextStyle& style = {}, glm::vec2 box = {0.0f, 0.0f});
    ~Text();
    Text(const Text&);
    Text& operator=(const Text&);
    Text(Text&&) noexcept;
    Text& operator=(Text&&) noexcept;

    const std::string& content() const;
    void content(std::string_view utf8);
    const TextStyle& style() const;
    void style(const TextStyle& style);
    // The box, centred on the local origin. A zero width never wraps; a zero height never overflows.
    glm::vec2 box() const;
    void box(glm::vec2 size);

    // Typewriter: how many code points show (-1 = all). Counted over `character_count`.
    void visible_characters(int count);
    int visible_characters() const;
    int character_count();

    const TextReport& report();
    // Text fields: the caret before code point `index` (of `character_count`) as a zero-width box-local rectangle
    // one line high, and the code point index nearest a box-local point.
    Rect caret(int index);
    int index_at(glm::vec2 local);
    // Size the text would take unwrapped, and its height when wrapped in `width`.
    float preferred_width();
    float preferred_height(float width);

    // Transform maps the box's local coordinates (origin at its centre) to centred canvas pixels.
    void draw(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, Color tint = WHITE,
              const MeshHook* hook = nullptr);

private:
    struct Layout;
    void ensure_layout();
    std::string content_;
    TextStyle style_;
    glm::vec2 box_{0.0f};
    int visible_ = -1;
    std::unique_ptr<Layout> layout_;
};

}  // namespace engine::render
