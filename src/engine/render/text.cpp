/*
 * Lays out styled text in a box and emits it as textured quads, with glyph pictures rasterised on
 * demand and packed into shared atlas pages. The font state is one static object: changing the
 * font or the raster scale empties its caches and raises a generation number. A text is laid out
 * lazily: setters only mark it stale, and the next query or draw parses the tags, measures, wraps,
 * places the lines and builds quads again when the mark or the generation says so. Drawing then
 * only transforms, tints and filters those quads. Start the fonts before measuring or drawing;
 * until then the characters are parsed but there are no lines or quads.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/line_break.h"
#include "engine/render/rich_text.h"

namespace engine::render {

namespace {

constexpr int PAGE_SIZE = 1024;
// Serves both as the page's left and top margin and as the gap after each glyph, so that texture
// filtering does not pick up a neighbour's pixels.
constexpr int PADDING = 1;
constexpr float ITALIC_SLANT = 0.2f;  // x shift per pixel of height

// A cached raster result. `page` stays 0 when there is nothing to draw, as for a space or a
// picture too large for a page, while `advance` still moves the pen.
struct Glyph {
    bool found = false;
    float advance = 0.0f;  // raster pixels
    int left = 0, top = 0, width = 0, height = 0;
    TextureId page = 0;
    glm::vec2 uv0{0.0f}, uv1{0.0f};
};

// Glyphs are packed in shelves: `x` and `y` are the next free corner, and `shelf` is the height of
// the tallest glyph in the current row, padding included.
struct Page {
    TextureId id = 0;
    int x = PADDING, y = PADDING, shelf = 0;
};

struct FontState {
    platform::Textures* textures = nullptr;
    platform::FontLocation location;
    float raster_scale = 1.0f;
    // Starts at 1 while a new layout starts at 0, so the first use of a text always finds a
    // mismatch and builds it.
    std::uint32_t generation = 1;
    std::unordered_map<std::uint32_t, std::unique_ptr<platform::FontFace>> faces;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> advances;  // measured without drawing (best fit tries many sizes)
    std::vector<Page> pages;
    std::vector<std::uint8_t> scratch;
};

FontState& fonts_state() {
    static FontState state;
    return state;
}

// Packs the size into bits 0 to 11, bold into bit 12 and the outline from bit 13 up. `raster_px`
// stops at 400, well under the 4096 at which a size would run into the bold bit.
std::uint32_t face_key(int px, bool bold, int outline) {
    return static_cast<std::uint32_t>(px) | (bold ? 1u << 12 : 0u) | (static_cast<std::uint32_t>(outline) << 13);
}

// Opens a face on first use and keeps it until the caches are emptied. Size, weight and outline
// width each need a face of their own.
platform::FontFace& face(int px, bool bold, int outline) {
    FontState& st = fonts_state();
    auto& slot = st.faces[face_key(px, bold, outline)];
    if (!slot) slot = platform::FontFace::open(st.location, px, bold, outline);
    return *slot;
}

// Copies a glyph picture into the last atlas page and records its UVs. Empty pictures, and those
// wider or taller than 1022 pixels, are left with page 0, which the layout takes as nothing to
// draw.
void place(Glyph& g, const platform::GlyphPicture& pic) {
    FontState& st = fonts_state();
    if (pic.width <= 0 || pic.height <= 0 || !st.textures) return;
    const int w = pic.width + PADDING, h = pic.height + PADDING;
    if (w >= PAGE_SIZE || h >= PAGE_SIZE) return;
    Page* page = st.pages.empty() ? nullptr : &st.pages.back();
    // The row is full, so the next one starts below its tallest glyph. On a fresh page a 20 x 30
    // picture moves x from 1 to 22 and makes the shelf 31; the next row then starts at y = 32.
    if (page && page->x + w > PAGE_SIZE) {
        page->x = PADDING;
        page->y += page->shelf;
        page->shelf = 0;
    }
    // Tested after the row change, since the new row may not fit in height either. Earlier pages
    // are not searched for room, so only the last one ever grows.
    if (!page || page->y + h > PAGE_SIZE) {
        Page fresh;
        fresh.id = st.textures->create(PAGE_SIZE, PAGE_SIZE, nullptr, {.smaller_levels = false});
        st.pages.push_back(fresh);
        page = &st.pages.back();
    }
    st.scratch.resize(static_cast<std::size_t>(pic.width) * pic.height * 4);
    // White everywhere with the coverage in alpha: one picture serves every text colour, which
    // comes from the vertices. The loop relies on one alpha byte per pixel.
    for (std::size_t i = 0; i < pic.alpha.size(); ++i) {
        st.scratch[i * 4 + 0] = 255;
        st.scratch[i * 4 + 1] = 255;
        st.scratch[i * 4 + 2] = 255;
        st.scratch[i * 4 + 3] = pic.alpha[i];
    }
    st.textures->update(page->id, page->x, page->y, pic.width, pic.height, st.scratch.data());
    g.page = page->id;
    g.uv0 = {static_cast<float>(page->x) / PAGE_SIZE, static_cast<float>(page->y) / PAGE_SIZE};
    g.uv1 = {static_cast<float>(page->x + pic.width) / PAGE_SIZE, static_cast<float>(page->y + pic.height) / PAGE_SIZE};
    page->x += w;
    page->shelf = std::max(page->shelf, h);
}

// Rasterises on the first request only. The reference stays good while other glyphs are added,
// because an unordered_map does not move its elements when it grows; emptying the cache ends it.
const Glyph& glyph(char32_t cp, int px, bool bold, int outline) {
    FontState& st = fonts_state();
    // A code point needs at most 21 bits (the highest is 0x10FFFF), so the face key starts at bit
    // 21 and the two cannot overlap.
    const std::uint64_t key = std::uint64_t{cp} | (std::uint64_t{face_key(px, bold, outline)} << 21);
    auto it = st.glyphs.find(key);
    if (it != st.glyphs.end()) return it->second;
    Glyph g;
    const platform::GlyphPicture pic = face(px, bold, outline).draw(cp);
    g.found = pic.found;
    g.advance = pic.advance;
    g.left = pic.left;
    g.top = pic.top;
    g.width = pic.width;
    g.height = pic.height;
    place(g, pic);
    return st.glyphs.emplace(key, g).first->second;
}

// Uses a glyph already drawn if there is one, otherwise asks the face for the advance alone, so
// trying a size takes no atlas space. Outline 0 is used throughout: an outline must not change the
// spacing.
float glyph_advance(char32_t cp, int px, bool bold) {
    FontState& st = fonts_state();
    const std::uint64_t key = std::uint64_t{cp} | (std::uint64_t{face_key(px, bold, 0)} << 21);
    if (auto g = st.glyphs.find(key); g != st.glyphs.end()) return g->second.advance;
    auto it = st.advances.find(key);
    if (it != st.advances.end()) return it->second;
    return st.advances.emplace(key, face(px, bold, 0).advance(cp)).first->second;
}

// Canvas size to a whole raster size: 24 at a scale of 1.5 gives 36. The upper limit also keeps
// the value within its bits in `face_key`.
int raster_px(float size) {
    const float px = std::round(size * fonts_state().raster_scale);
    return static_cast<int>(std::clamp(px, 1.0f, 400.0f));
}

bool is_break_space(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\t';
}

// Canvas pixels per raster pixel: glyph pictures map one to one onto window pixels.
float raster_unit() {
    // Font measures come in raster pixels and are multiplied by this to return to canvas units.
    return 1.0f / fonts_state().raster_scale;
}

// Onto the raster grid, where glyph pictures are sharpest.
float snap(float canvas) {
    // At a scale of 1.5, 10.2 becomes 15.3 raster pixels, rounds to 15 and comes back as 10.
    const float s = fonts_state().raster_scale;
    return std::round(canvas * s) / s;
}

struct Bytes4 {
    std::uint8_t r, g, b, a;
};

}  // namespace

// Begins with a shutdown, so calling it again replaces the font and drops everything made from the
// old one. The textures object is kept by pointer and must outlive the atlas pages, which are
// destroyed through it.
void Fonts::init(platform::Textures& textures, const platform::FontLocation& font) {
    shutdown();
    FontState& st = fonts_state();
    st.textures = &textures;
    st.location = font;
    face(32, false, 0);  // fails here, at start-up, if the font cannot be opened
    ++st.generation;
}

bool Fonts::ready() {
    return fonts_state().textures != nullptr;
}

// The pages go first, while the textures pointer is still set. Raising the generation matters
// because existing layouts hold the ids of the pages destroyed here. The raster scale is kept.
void Fonts::shutdown() {
    FontState& st = fonts_state();
    if (st.textures)
        for (const Page& p : st.pages) st.textures->destroy(p.id);
    st.pages.clear();
    st.glyphs.clear();
    st.advances.clear();
    st.faces.clear();
    st.textures = nullptr;
    ++st.generation;
}

// Empties the caches only when the rounded step changes: 1.26 and 1.27 both become 1.25, so moving
// between them costs nothing.
void Fonts::raster_scale(float scale) {
    FontState& st = fonts_state();
    // Steps of 1/20, close enough to the window's scale to stay sharp, coarse enough that a window dragged wider
    // does not redraw the glyphs on every frame.
    scale = std::clamp(std::round(scale * 20.0f) / 20.0f, 0.25f, 4.0f);
    if (scale == st.raster_scale) return;
    st.raster_scale = scale;
    // Every text is laid out again at the new scale, so the old glyphs go.
    if (st.textures)
        for (const Page& p : st.pages) st.textures->destroy(p.id);
    st.pages.clear();
    st.glyphs.clear();
    st.advances.clear();
    st.faces.clear();
    // Texts are not told of the change; each sees the new number when next used and rebuilds
    // itself.
    ++st.generation;
}

float Fonts::raster_scale() {
    return fonts_state().raster_scale;
}

std::uint32_t Fonts::generation() {
    return fonts_state().generation;
}

// Asks the regular face at 32 pixels, the one opened by `init`; the answer is taken to hold for
// other sizes too.
bool Fonts::has_glyph(char32_t cp) {
    if (!ready()) return false;
    return face(32, false, 0).has_glyph(cp);
}

std::size_t Fonts::atlas_pages() {
    return fonts_state().pages.size();
}

// ---------------------------------------------------------------------------------------------------------------

namespace {
// Lines cover the characters without gaps, and a newline belongs to the line it ends. `caret` and
// `index_at` depend on that. `width` leaves out trailing spaces.
struct TextLine {
    std::size_t first = 0, end = 0;  // chars [first, end)
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
    float x = 0.0f, top = 0.0f;  // where it was placed, box-local
};
}  // namespace

// Everything derived from the content, style and box. It can be thrown away at any time and is
// rebuilt by `ensure_layout`.
struct Text::Layout {
    struct Quad {
        glm::vec2 min, max;  // box-local canvas pixels, y up
        float slant_top = 0.0f, slant_bottom = 0.0f;
        glm::vec2 uv0, uv1;
        TextureId page = 0;
        Bytes4 color;
        int index = 0;  // code point index, for the typewriter
    };

    std::uint32_t generation = 0;
    bool valid = false;
    std::vector<StyledChar> chars;
    std::vector<float> advances;  // canvas pixels, per char
    std::vector<TextLine> lines;
    std::vector<Quad> quads;  // shadow pass, outline pass, face pass
    TextReport report;
    // Negative means not measured yet. The preferred height remembers only the last width it was
    // asked for.
    float pref_width = -1.0f;
    float pref_height_for = -1.0f, pref_height = 0.0f;
    // Line buffer for the preferred sizes, apart from `lines` so that measuring does not disturb
    // the placed text.
    std::vector<TextLine> scratch_lines;
};

Text::Text() = default;
Text::Text(std::string_view content_text, const TextStyle& text_style, glm::vec2 box_size)
    : content_(content_text), style_(text_style), box_(box_size) {}
// Defined here, where `Layout` is complete, since destroying the owned layout needs its full type.
Text::~Text() = default;
// A copy takes the inputs but not the layout, which has a single owner; the new text lays itself
// out when first used.
Text::Text(const Text& o) : content_(o.content_), style_(o.style_), box_(o.box_), visible_(o.visible_) {}
Text& Text::operator=(const Text& o) {
    if (this != &o) {
        content_ = o.content_, style_ = o.style_, box_ = o.box_, visible_ = o.visible_;
        layout_.reset();
    }
    return *this;
}
Text::Text(Text&&) noexcept = default;
Text& Text::operator=(Text&&) noexcept = default;

const std::string& Text::content() const {
    return content_;
}
// An equal value returns early, so setting the same text on every frame does not cause a new
// layout. The preferred sizes depend on the content and are forgotten along with it.
void Text::content(std::string_view utf8) {
    if (utf8 == content_) return;
    content_ = utf8;
    if (layout_) layout_->valid = false, layout_->pref_width = -1.0f, layout_->pref_height_for = -1.0f;
}
const TextStyle& Text::style() const {
    return style_;
}
void Text::style(const TextStyle& s) {
    if (s == style_) return;
    style_ = s;
    if (layout_) layout_->valid = false, layout_->pref_width = -1.0f, layout_->pref_height_for = -1.0f;
}
glm::vec2 Text::box() const {
    return box_;
}
// Keeps the preferred sizes: they are measured from the content and style alone, never from the
// box.
void Text::box(glm::vec2 size) {
    if (size == box_) return;
    box_ = size;
    if (layout_) layout_->valid = false;
}
// Needs no new layout, because the count is applied to the finished quads in `draw`. A typewriter
// effect can change it on every frame.
void Text::visible_characters(int count) {
    visible_ = count;
}
int Text::visible_characters() const {
    return visible_;
}

namespace {

struct Metrics {
    float ascent, descent, line;
};

// Reads the face without outline, so that a style with an outline keeps the same line height and
// baseline.
Metrics metrics_at(float size, bool bold) {
    const int px = raster_px(size);
    const platform::FaceMetrics m = face(px, bold, 0).metrics();
    const float k = raster_unit();
    return {m.ascent * k, m.descent * k, m.line_height * k};
}

// A size set on the character wins over the base size, so best fit shrinks only the characters
// without one. A tab is as wide as four spaces and a newline has no width.
float advance_of(const StyledChar& c, float base_size, bool base_bold) {
    const float size = c.size > 0.0f ? c.size : base_size;
    const int px = raster_px(size);
    const float k = raster_unit();
    if (c.code_point == U'\t') return glyph_advance(U' ', px, c.bold || base_bold) * 4.0f * k;
    if (c.code_point == U'\n') return 0.0f;
    return glyph_advance(c.code_point, px, c.bold || base_bold) * k;
}

// Greedy wrapping with the line-breaking rules; a run with no allowed break is split where it overflows, unless
// the style keeps words whole, and then a bracketed part too unless `whole_brackets` is off.
void flow(const std::vector<StyledChar>& chars, const std::vector<float>& advances, float width, bool wrap,
          float base_size, const TextStyle& style, std::vector<TextLine>& lines, bool whole_brackets = true) {
    lines.clear();
    const Metrics base = metrics_at(base_size, style.bold);
    // Closes the line [first, end): works out its visible width and its height from the sizes used
    // in it.
    auto finish = [&](std::size_t first, std::size_t end) {
        TextLine line{first, end, 0.0f, base.ascent, base.line * style.line_spacing};
        float w = 0.0f, visible_w = 0.0f;
        bool any = false;
        for (std::size_t i = first; i < end; ++i) {
            if (chars[i].code_point == U'\n') continue;
            w += advances[i];
            // Spaces are added to `w` but reach `visible_w` only when something visible follows,
            // so trailing ones do not shift centred or right-aligned lines.
            if (!is_break_space(chars[i].code_point)) visible_w = w;
            if (chars[i].size > 0.0f) {
                const Metrics m = metrics_at(chars[i].size, style.bold || chars[i].bold);
                // The first character with its own size replaces the base metrics instead of being
                // compared with them, so a line wholly in small text is not as tall as a base
                // line.
                if (!any) line.ascent = m.ascent, line.height = m.line * style.line_spacing, any = true;
                line.ascent = std::max(line.ascent, m.ascent);
                line.height = std::max(line.height, m.line * style.line_spacing);
            } else if (any) {
                line.ascent = std::max(line.ascent, base.ascent);
                line.height = std::max(line.height, base.line * style.line_spacing);
            }
        }
        // A fixed pitch overrides the measured height and shares the difference above and below:
        // height 30, ascent 24 and pitch 40 give an ascent of 29.
        if (style.line_pitch > 0.0f) {
            line.ascent += (style.line_pitch - line.height) * 0.5f;
            line.height = style.line_pitch;
        }
        line.width = visible_w;
        lines.push_back(line);
    };
    // A width of zero or less means no limit, so only newlines end lines.
    const bool wrapping = wrap && width > 0.0f;
    std::size_t start = 0;
    float x = 0.0f;
    std::size_t last_break = 0;  // index where the next line may start; 0 = none in this line
    float width_at_break = 0.0f;
    int depth = 0;  // brackets open before the character
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].code_point;
        if (c == U'\n') {
            // The line takes its newline with it, so the next one starts exactly where this one
            // ends.
            finish(start, i + 1);
            start = i + 1, x = 0.0f, last_break = 0, depth = 0;
            continue;
        }
        // Taken before the character is counted, so a break is still possible in front of an
        // opening bracket and after the closing one. The limit at 0 keeps a stray closing bracket
        // from cancelling a later opening one.
        const bool bracketed = whole_brackets && depth > 0;
        depth = std::max(0, depth + bracket_step(c));
        if (wrapping && i > start && can_break_between(chars[i - 1].code_point, c) &&
            (!style.whole_words || (word_boundary(chars[i - 1].code_point, c) && !bracketed))) {
            // Remembers the latest allowed break and the width up to it, so that the characters
            // after it can move to the next line without being measured again.
            last_break = i;
            width_at_break = x;
        }
        const float next = x + advances[i];
        // A space never causes a break and may hang over the edge. The first character of a line
        // stays even if it is too wide, so every line holds something. With whole words and no
        // break so far, the line is left to run over. The 0.01 absorbs rounding in the sums.
        if (wrapping && next > width + 0.01f && i > start && !is_break_space(c) &&
            (last_break > start || !style.whole_words)) {
            if (last_break > start) {
                finish(start, last_break);
                start = last_break;
                // The tail after the break is already on the new line. In a width of 100 with x at
                // 95, a break at 60 and an advance of 10, the new line starts with 35 and goes on
                // at 45.
                x -= width_at_break;
            } else {
                finish(start, i);
                start = i;
                x = 0.0f;
            }
            last_break = 0;
            x += advances[i];
            continue;
        }
        x = next;
    }
    // Empty content and a closing newline each give an empty line of their own, which leaves the
    // caret a place to stand.
    if (start < chars.size() || chars.empty() || chars.back().code_point == U'\n') finish(start, chars.size());
}

float total_height(const std::vector<TextLine>& lines) {
    float h = 0.0f;
    for (const auto& l : lines) h += l.height;
    return h;
}

float max_width(const std::vector<TextLine>& lines) {
    float w = 0.0f;
    for (const auto& l : lines) w = std::max(w, l.width);
    return w;
}

// A box side of zero or less sets no limit. Half a pixel of excess is allowed, as in the checks of
// the final layout.
bool fits(const std::vector<TextLine>& lines, glm::vec2 box) {
    if (box.x > 0.0f && max_width(lines) > box.x + 0.5f) return false;
    if (box.y > 0.0f && total_height(lines) > box.y + 0.5f) return false;
    return true;
}

void measure(const std::vector<StyledChar>& chars, std::vector<float>& advances, float size, bool bold) {
    advances.resize(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) advances[i] = advance_of(chars[i], size, bold);
}

Bytes4 bytes(Color c) {
    return {color_byte(c.r), color_byte(c.g), color_byte(c.b), color_byte(c.a)};
}

}  // namespace

// Brings the layout up to date; a current one returns at once. The methods that read lines, quads
// or the report call it first.
void Text::ensure_layout() {
    if (!layout_) layout_ = std::make_unique<Layout>();
    Layout& L = *layout_;
    if (L.valid && L.generation == Fonts::generation()) return;
    // Advances are measured at whole raster sizes, so a new font or scale changes the preferred
    // sizes as well.
    if (L.generation != Fonts::generation()) L.pref_width = -1.0f, L.pref_height_for = -1.0f;
    L.generation = Fonts::generation();
    L.valid = true;
    L.quads.clear();
    L.lines.clear();
    L.report = {};
    parse_rich_text(content_, !style_.rich, L.chars);
    // The characters are already parsed, so counting them works without a font. The layout counts
    // as valid but is not stuck this way: `Fonts::init` raises the generation.
    if (!Fonts::ready()) return;

    // Size: the style's, or the largest whole size from max down to min that fits.
    float size = style_.size;
    // A binary search over whole sizes, which relies on larger text not fitting where smaller did
    // not. If nothing fits, the smallest size is used and the report tells of the overflow.
    if (style_.best_fit) {
        int lo = static_cast<int>(std::floor(std::min(style_.min_size, style_.max_size)));
        int hi = static_cast<int>(std::floor(std::max(style_.min_size, style_.max_size)));
        lo = std::max(lo, 1);
        hi = std::max(hi, lo);
        size = static_cast<float>(lo);
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            measure(L.chars, L.advances, static_cast<float>(mid), style_.bold);
            flow(L.chars, L.advances, box_.x, style_.wrap, static_cast<float>(mid), style_, L.lines);
            if (fits(L.lines, box_)) {
                size = static_cast<float>(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // The search may end on a size that failed. Between 10 and 40, with 27 the largest that fits,
    // it tries 25, 33, 29, 27 and 28, so the advances and lines must be made again for 27.
    measure(L.chars, L.advances, size, style_.bold);
    flow(L.chars, L.advances, box_.x, style_.wrap, size, style_, L.lines);
    // A bracketed part wider than the line even at the smallest size breaks between its own words; a word that is
    // still too wide (a typed name, a server's text) breaks where the line rules allow rather than leave its box.
    const auto too_wide = [&] { return box_.x > 0.0f && max_width(L.lines) > box_.x + 0.5f; };
    if (style_.whole_words && style_.wrap && too_wide()) {
        flow(L.chars, L.advances, box_.x, style_.wrap, size, style_, L.lines, false);
        if (too_wide()) {
            // Works on a copy so that the style itself stays as it was set. With whole words off,
            // brackets no longer hold a line together either.
            TextStyle breaking = style_;
            breaking.whole_words = false;
            flow(L.chars, L.advances, box_.x, style_.wrap, size, breaking, L.lines);
        }
    }

    TextReport& rep = L.report;
    rep.used_size = size;
    rep.extent = {max_width(L.lines), total_height(L.lines)};
    const bool wide = box_.x > 0.0f && rep.extent.x > box_.x + 0.5f;
    std::size_t kept = L.lines.size();
    if (box_.y > 0.0f && rep.extent.y > box_.y + 0.5f) {
        // Only lines that fit entirely are kept: with lines of 30 in a box of 100, three stay and
        // a fourth, ending at 120, is cut. A box lower than its first line shows nothing. The
        // reported extent still covers all lines.
        if (style_.clip_lines) {
            float h = 0.0f;
            kept = 0;
            while (kept < L.lines.size() && h + L.lines[kept].height <= box_.y + 0.5f) h += L.lines[kept++].height;
            rep.cut = kept < L.lines.size();
        } else {
            rep.overflow = true;
        }
    }
    if (wide) rep.overflow = true;
    rep.fits = !rep.overflow && !rep.cut;
    rep.lines = static_cast<int>(kept);
    // Tags that were understood are no longer among the characters, so one found here would be
    // seen by the reader as plain text.
    if (style_.rich) {
        // "<" then an optional "/", a letter, letters, and "=" or ">": a tag that was not taken.
        for (std::size_t i = 0; i + 2 < L.chars.size() && !rep.raw_tag; ++i) {
            if (L.chars[i].code_point != U'<') continue;
            std::size_t k = i + 1;
            if (L.chars[k].code_point == U'/') ++k;
            auto letter = [&](std::size_t at) {
                const char32_t c = at < L.chars.size() ? L.chars[at].code_point : 0;
                return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
            };
            if (!letter(k)) continue;
            while (letter(k)) ++k;
            if (k < L.chars.size() && (L.chars[k].code_point == U'>' || L.chars[k].code_point == U'='))
                rep.raw_tag = true;
        }
    }
    for (const StyledChar& c : L.chars) {
        const char32_t cp = c.code_point;
        if (cp == U'\n' || cp == U'\t' || cp == U' ') continue;
        // Besides finding what the font lacks, this puts the glyphs into the atlas under the same
        // key that the face pass asks for later. Each missing code point is listed once.
        const Glyph& g = glyph(cp, raster_px(c.size > 0.0f ? c.size : size), c.bold || style_.bold, 0);
        if (!g.found && std::find(rep.missing_glyphs.begin(), rep.missing_glyphs.end(), cp) == rep.missing_glyphs.end())
            rep.missing_glyphs.push_back(cp);
    }

    // Place glyphs. Box-local coordinates: origin at the box centre, y up; pens sit on whole pixels.
    const glm::vec2 half = box_ * 0.5f;
    // Cut lines do not count, so the vertical alignment applies to what is really shown.
    float used_h = 0.0f;
    for (std::size_t i = 0; i < kept; ++i) used_h += L.lines[i].height;
    float top = 0.0f;
    switch (style_.vertical) {
        case VerticalAlign::Top: top = half.y; break;
        case VerticalAlign::Middle: top = used_h * 0.5f; break;
        case VerticalAlign::Bottom: top = -half.y + used_h; break;
    }
    top = snap(top);
    {
        float y = top;
        bool first = true;
        // Cut lines get a position too, because `caret` and `index_at` search all lines, but only
        // the kept ones enlarge the bounds.
        for (std::size_t li = 0; li < L.lines.size(); ++li) {
            TextLine& line = L.lines[li];
            const float x = style_.align == HorizontalAlign::Left     ? -half.x
                            : style_.align == HorizontalAlign::Centre ? -line.width * 0.5f
                                                                      : half.x - line.width;
            line.x = snap(x);
            line.top = y;
            if (li >= kept) {
                y -= line.height;
                continue;
            }
            const Rect r{{x, y - line.height}, {x + line.width, y}};
            rep.bounds = first ? r : Rect{glm::min(rep.bounds.min, r.min), glm::max(rep.bounds.max, r.max)};
            first = false;
            y -= line.height;
        }
    }
    // The outline is part of the face and is set in whole raster pixels: 1.5 at a scale of 2 gives
    // 3, and a width that rounds to 0 has no outline pass.
    const int outline_px = static_cast<int>(std::round(style_.outline_width * Fonts::raster_scale()));
    const bool shadow =
        style_.shadow_color.a > 0.0f && (style_.shadow_offset.x != 0.0f || style_.shadow_offset.y != 0.0f);
    const int passes = 1 + (outline_px > 0 ? 1 : 0) + (shadow ? 1 : 0);
    L.quads.reserve(L.chars.size() * passes);
    // Each pass covers the whole text, so all shadows come before the outlines and all outlines
    // before the faces. Going glyph by glyph would put a letter's outline over the face of the one
    // before it.
    for (int pass = 0; pass < 3; ++pass) {
        const bool is_shadow = pass == 0, is_outline = pass == 1;
        if (is_shadow && !shadow) continue;
        if (is_outline && outline_px <= 0) continue;
        float y = top;
        int index = 0;
        for (std::size_t li = 0; li < L.lines.size(); ++li) {
            const TextLine& line = L.lines[li];
            if (li >= kept) break;
            float x = 0.0f;
            switch (style_.align) {
                case HorizontalAlign::Left: x = -half.x; break;
                case HorizontalAlign::Centre: x = -line.width * 0.5f; break;
                case HorizontalAlign::Right: x = half.x - line.width; break;
            }
            x = snap(x);
            const float baseline = snap(y - line.ascent);
            for (std::size_t i = line.first; i < line.end; ++i) {
                const StyledChar& c = L.chars[i];
                index = static_cast<int>(i);
                const float csize = c.size > 0.0f ? c.size : size;
                const int px = raster_px(csize);
                const float k = raster_unit();
                const bool bold = c.bold || style_.bold;
                const Glyph& g = glyph(c.code_point, px, bold, is_outline ? outline_px : 0);
                // Page 0 means there is no picture. The newline is tested as well, since a font
                // may supply a picture for it.
                if (g.page && c.code_point != U'\n') {
                    Layout::Quad q;
                    // Only the drawn position is snapped; `x` keeps its fraction, so rounding does
                    // not add up along the line.
                    const float pen = snap(x);
                    // `left` and `top` are measured from the pen and the baseline. With a top of
                    // 20 and a height of 25, the picture reaches 5 raster pixels below the
                    // baseline.
                    q.min = {pen + g.left * k, baseline + (g.top - g.height) * k};
                    q.max = {q.min.x + g.width * k, baseline + g.top * k};
                    if (is_shadow) q.min += style_.shadow_offset, q.max += style_.shadow_offset;
                    // The slant is measured from the baseline, which stays in place: an edge 20
                    // above it moves 4 to the right, and one 5 below it moves 1 to the left.
                    if (c.italic || style_.italic) {
                        q.slant_top = (q.max.y - baseline) * ITALIC_SLANT;
                        q.slant_bottom = (q.min.y - baseline) * ITALIC_SLANT;
                    }
                    q.uv0 = g.uv0;
                    q.uv1 = g.uv1;
                    q.page = g.page;
                    // A colour from a tag passes through the style's `tag_color` if there is one;
                    // text without a tag uses the style's colour as it is.
                    Color base = !c.has_color ? style_.color : style_.tag_color ? style_.tag_color(c.color) : c.color;
                    if (is_shadow) {
                        // The shadow's alpha is multiplied by the text's, as is the outline's, so
                        // both fade with the letter: 0.5 and 0.5 give 0.25.
                        q.color = bytes(style_.shadow_color.with_alpha(style_.shadow_color.a * base.a));
                    } else if (is_outline) {
                        q.color = bytes(style_.outline_color.with_alpha(style_.outline_color.a * base.a));
                    } else {
                        q.color = bytes(base);
                    }
                    q.index = index;
                    L.quads.push_back(q);
                }
                x += L.advances[i];
            }
            y -= line.height;
        }
    }
}

// A rectangle of no width, as tall as its line, in front of the character at `index`. The index is
// limited to the text, and the count itself gives the place after the last character. At a wrap it
// stands at the start of the next line.
Rect Text::caret(int index) {
    ensure_layout();
    const Layout& L = *layout_;
    if (L.lines.empty()) return {};
    const std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(L.chars.size())));
    std::size_t li = 0;
    while (li + 1 < L.lines.size() && at >= L.lines[li + 1].first) ++li;
    const TextLine& line = L.lines[li];
    float x = line.x;
    for (std::size_t i = line.first; i < at && i < line.end; ++i)
        if (L.chars[i].code_point != U'\n') x += L.advances[i];
    return {{x, line.top - line.height}, {x, line.top}};
}

// The reverse of `caret`, from a box-local point. Points above or below the text fall on the first
// or last line.
int Text::index_at(glm::vec2 local) {
    ensure_layout();
    const Layout& L = *layout_;
    if (L.lines.empty()) return 0;
    std::size_t li = 0;
    while (li + 1 < L.lines.size() && local.y < L.lines[li].top - L.lines[li].height) ++li;
    const TextLine& line = L.lines[li];
    float x = line.x;
    std::size_t i = line.first;
    for (; i < line.end; ++i) {
        if (L.chars[i].code_point == U'\n') break;
        // The middle of a character decides: with an advance of 10, a point 4 in gives the place
        // before it and 6 the place after.
        if (local.x < x + L.advances[i] * 0.5f) break;
        x += L.advances[i];
    }
    // A wrapped line ends before the next one starts; its last place is before the break.
    if (i == line.end && li + 1 < L.lines.size() && i > line.first) --i;
    return static_cast<int>(i);
}

// Counts code points after the tags are taken out, spaces and newlines included, which is the same
// count `visible_characters` uses.
int Text::character_count() {
    ensure_layout();
    return static_cast<int>(layout_->chars.size());
}

const TextReport& Text::report() {
    ensure_layout();
    return layout_->report;
}

// Width of the longest line when only newlines break it, at the style's own size even if best fit
// would choose another.
float Text::preferred_width() {
    ensure_layout();
    Layout& L = *layout_;
    if (L.pref_width < 0.0f) {
        if (!Fonts::ready()) return 0.0f;
        std::vector<float> adv(L.chars.size());
        for (std::size_t i = 0; i < L.chars.size(); ++i) adv[i] = advance_of(L.chars[i], style_.size, style_.bold);
        flow(L.chars, adv, 0.0f, false, style_.size, style_, L.scratch_lines);
        L.pref_width = max_width(L.scratch_lines);
    }
    return L.pref_width;
}

// Height when wrapped to `width`, again at the style's own size. Asking for two widths in turn
// measures each time, since one result is kept.
float Text::preferred_height(float width) {
    ensure_layout();
    Layout& L = *layout_;
    if (L.pref_height_for != width) {
        if (!Fonts::ready()) return 0.0f;
        std::vector<float> adv(L.chars.size());
        for (std::size_t i = 0; i < L.chars.size(); ++i) adv[i] = advance_of(L.chars[i], style_.size, style_.bold);
        flow(L.chars, adv, width, style_.wrap, style_.size, style_, L.scratch_lines);
        L.pref_height = total_height(L.scratch_lines);
        L.pref_height_for = width;
    }
    return L.pref_height;
}

void Text::draw(DrawList& list, const SortKey& key, const glm::mat3& to_canvas, Color tint, const MeshHook* hook) {
    ensure_layout();
    const Layout& L = *layout_;
    if (L.quads.empty()) return;
    glm::mat3 m = to_canvas;
    // Unrotated, unscaled text lands on whole pixels, where glyphs are sharpest.
    const float scale = Fonts::raster_scale();
    // Only a plain translation qualifies. Glyphs under a scale or rotation no longer match the
    // raster grid, so rounding their origin would gain nothing.
    if (m[0][0] == 1.0f && m[0][1] == 0.0f && m[1][0] == 0.0f && m[1][1] == 1.0f) {
        m[2][0] = std::round(m[2][0] * scale) / scale;
        m[2][1] = std::round(m[2][1] * scale) / scale;
    }
    const bool tinted = !(tint == WHITE);
    const std::uint8_t tr = color_byte(tint.r), tg = color_byte(tint.g), tb = color_byte(tint.b),
                       ta = color_byte(tint.a);
    if (ta == 0) return;
    // Multiplies two bytes as fractions of 255, rounded to nearest: 255 leaves the other value
    // unchanged, and 128 with 128 gives 64.
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    // A negative count shows everything. Spaces and newlines use up the count although they have
    // no quads.
    const int visible = visible_ < 0 ? static_cast<int>(L.chars.size()) : visible_;
    // Long texts in scroll views: glyphs wholly outside the clip are left out (unrotated texts only).
    float clip_low = -1e30f, clip_high = 1e30f;
    const bool upright = m[0][1] == 0.0f && m[1][0] == 0.0f && m[1][1] > 0.0f;
    if (const Rect* clip = list.current_clip(); clip && upright) {
        // Takes the clip back into the text's own coordinates, so quads can be tested
        // untransformed: a clip edge at 100 with an offset of 50 and a scale of 2 becomes 25.
        clip_low = (clip->min.y - m[2][1]) / m[1][1];
        clip_high = (clip->max.y - m[2][1]) / m[1][1];
    }
    auto shows = [&](const Layout::Quad& q) {
        return q.index < visible && q.max.y >= clip_low && q.min.y <= clip_high;
    };
    std::size_t i = 0;
    while (i < L.quads.size()) {
        // A run of quads on one atlas page becomes one item.
        std::size_t end = i;
        // Counted ahead because the vertices are requested in one piece. The filling loop below
        // must use the same `shows` test, or the span would not match what is written.
        std::uint32_t shown = 0;
        while (end < L.quads.size() && L.quads[end].page == L.quads[i].page) {
            if (shows(L.quads[end])) ++shown;
            ++end;
        }
        if (shown) {
            std::span<Vertex> v = list.add(key, L.quads[i].page, shown * 6);
            std::size_t n = 0;
            for (std::size_t k = i; k < end; ++k) {
                const Layout::Quad& q = L.quads[k];
                if (!shows(q)) continue;
                // Top-left, top-right, bottom-right, bottom-left. y points up here but down in the
                // texture, so the upper corners take `uv0.y`.
                const glm::vec2 corner[4] = {{q.min.x + q.slant_top, q.max.y},
                                             {q.max.x + q.slant_top, q.max.y},
                                             {q.max.x + q.slant_bottom, q.min.y},
                                             {q.min.x + q.slant_bottom, q.min.y}};
                const glm::vec2 uv[4] = {q.uv0, {q.uv1.x, q.uv0.y}, q.uv1, {q.uv0.x, q.uv1.y}};
                constexpr int ORDER[6] = {0, 1, 2, 2, 3, 0};
                for (int j = 0; j < 6; ++j) {
                    const int c = ORDER[j];
                    const glm::vec2 p = glm::vec2(m * glm::vec3(corner[c], 1.0f));
                    Bytes4 col = q.color;
                    if (tinted) col = {mul(col.r, tr), mul(col.g, tg), mul(col.b, tb), mul(col.a, ta)};
                    v[n * 6 + j] = {p.x, p.y, col.r, col.g, col.b, col.a, uv[c].x, uv[c].y};
                }
                ++n;
            }
            // Called once per run, after its vertices are filled in canvas coordinates. A text
            // spread over several pages or passes may call it more than once, and hidden glyphs
            // are not in the span.
            if (hook && *hook) (*hook)(v);
        }
        i = end;
    }
}

}  // namespace engine::render
