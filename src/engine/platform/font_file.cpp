/*
 * Finds the game font through fontconfig and turns its glyphs into coverage pictures with SDL_ttf.
 * FontFace::open starts SDL_ttf, takes the font file from a table of open ones or opens it, and
 * wraps it in a TtfFace. Faces of the same file share one TTF_Font, left at whatever size, style
 * and outline its last user set, so a face must call select before it measures or draws.
 */
#include "engine/platform/font_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine::platform {

FontLocation find_game_font() {
    if (!FcInit()) throw FontError("font: fontconfig could not start");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP"));
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, fields);
    FontLocation best;
    // Starts below 0 so that a font without a stated weight, read as 0, can still be chosen; a
    // value still negative after the loop means that nothing usable was found. Of equal weights
    // the first listed stays.
    int best_weight = -1;
    for (int i = 0; found && i < found->nfont; ++i) {
        FcPattern* font = found->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        int weight = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        if (weight > best_weight) {
            best_weight = weight;
            // The file string belongs to the fontconfig pattern, so it is copied here, before the
            // set is destroyed below.
            best = {reinterpret_cast<const char*>(file), index};
        }
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    if (best_weight < 0) throw FontError("font: Noto Sans CJK JP is not installed (Debian package fonts-noto-cjk)");
    return best;
}

namespace {

void ensure_ttf() {
    static std::once_flag once;
    static bool ok = false;
    // The outcome is kept: after a failed start each later call throws again without another try.
    std::call_once(once, [] { ok = TTF_Init() == 0; });
    if (!ok) throw FontError(fmt::format("font: SDL_ttf could not start: {}", TTF_GetError()));
}

// One open font file, shared by the faces of every size, weight and outline: each open costs megabytes of
// tables for a large Japanese font. The face about to draw sets the size and style it needs.
struct OpenFont {
    TTF_Font* font = nullptr;
    // What the TTF_Font is set to at present. select compares against these, so a change to the
    // font must be recorded here too.
    int size = 0, style = TTF_STYLE_NORMAL, outline = 0;
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    OpenFont(TTF_Font* f, int px) : font(f), size(px) { TTF_SetFontHinting(font, TTF_HINTING_LIGHT); }
    ~OpenFont() { TTF_CloseFont(font); }
};

std::shared_ptr<OpenFont> open_font(const FontLocation& where, int pixel_size) {
    // The entries are weak, so the table keeps no font open: the last face to go closes it, and a
    // later call refills the slot. Size is not part of the key, since a shared font is resized on
    // demand.
    static std::map<std::pair<std::string, int>, std::weak_ptr<OpenFont>> open;
    auto& slot = open[{where.path, where.face_index}];
    if (auto shared = slot.lock()) return shared;
    // The size matters only to this first open; later faces get theirs through select.
    TTF_Font* font = TTF_OpenFontIndex(where.path.c_str(), pixel_size, where.face_index);
    if (!font) throw FontError(fmt::format("font: cannot open {}: {}", where.path, TTF_GetError()));
    auto shared = std::make_shared<OpenFont>(font, pixel_size);
    slot = shared;
    return shared;
}

// Holds the settings of one face and applies them to the shared font on use; the metrics are taken
// once, in the constructor.
class TtfFace final : public FontFace {
public:
    TtfFace(std::shared_ptr<OpenFont> font, int px, bool bold, int outline)
        : open_(std::move(font)), px_(px), style_(bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL), outline_(outline) {
        // Measured without the outline, which moves the ascent; the drawing adds the outline's width itself.
        TTF_Font* f = select(0);
        ascent_ = TTF_FontAscent(f);
        // SDL_ttf gives the descent as a negative number, so -12 is stored as 12.
        descent_ = -TTF_FontDescent(f);
        line_ = TTF_FontLineSkip(f);
    }

    FaceMetrics metrics() const override {
        return {static_cast<float>(ascent_), static_cast<float>(descent_), static_cast<float>(line_)};
    }
    // Needs no select, because which glyphs a font has does not depend on size or style.
    bool has_glyph(char32_t c) const override { return TTF_GlyphIsProvided32(open_->font, c) != 0; }

    float advance(char32_t c) override {
        TTF_Font* font = select();
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &adv) != 0) return 0.0f;
        return static_cast<float>(adv);
    }

    GlyphPicture draw(char32_t c) override {
        TTF_Font* font = select();
        GlyphPicture out;
        out.found = TTF_GlyphIsProvided32(font, c) != 0;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return out;
        out.advance = static_cast<float>(advance);
        // These blanks have an advance but no ink, so drawing is skipped.
        if (c == U' ' || c == U'\u3000' || c == U'\t' || c == U'\u00a0') return out;
        // Drawn in white, so that the alpha channel alone carries the coverage.
        SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
        if (!drawn) return out;
        // This format fixes the byte order as R, G, B, A, which puts alpha at offset 3 for the
        // scans below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!rgba) return out;
        // The pen sits right of any part that hangs left of it; the baseline lies `ascent` below the top, both
        // moved by the outline's width.
        const int pen_x = (minx < 0 ? -minx : 0) + outline_;
        const int baseline = ascent_ + outline_;
        // The box starts inside out; x1 stays -1 when no pixel has ink, and the picture is then
        // left empty.
        int x0 = rgba->w, x1 = -1, y0 = rgba->h, y1 = -1;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (pixels[y * rgba->pitch + x * 4 + 3]) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 >= 0) {
            out.width = x1 - x0 + 1;
            out.height = y1 - y0 + 1;
            // With minx -2 and outline 1 the pen is at column 3, so ink from column 1 gives left
            // -2. With ascent 30 the baseline is row 31, so ink from row 6 gives top 25.
            out.left = x0 - pen_x;
            out.top = baseline - y0;
            out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x)
                    out.alpha[static_cast<std::size_t>(y) * out.width + x] =
                        pixels[(y0 + y) * rgba->pitch + (x0 + x) * 4 + 3];
        }
        SDL_FreeSurface(rgba);
        return out;
    }

private:
    TTF_Font* select() { return select(outline_); }
    // Touches only the settings that differ, because changing them can make SDL_ttf throw away its
    // cached glyphs.
    TTF_Font* select(int outline) {
        OpenFont& f = *open_;
        if (f.size != px_) {
            TTF_SetFontSize(f.font, px_);
            f.size = px_;
        }
        if (f.style != style_) {
            TTF_SetFontStyle(f.font, style_);
            f.style = style_;
        }
        if (f.outline != outline) {
            TTF_SetFontOutline(f.font, outline);
            f.outline = outline;
        }
        return f.font;
    }

    std::shared_ptr<OpenFont> open_;
    int px_, style_, outline_;
    int ascent_ = 0, descent_ = 0, line_ = 0;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const FontLocation& where, int pixel_size, bool bold, int outline) {
    // Must come first: SDL_ttf opens no font before it has been started.
    ensure_ttf();
    return std::make_unique<TtfFace>(open_font(where, pixel_size), pixel_size, bold, outline);
}

}  // namespace engine::platform
