/*
 * Builds SVG markup as plain strings: colour helpers produce "#rrggbb" values, shape functions
 * turn geometry and a Style into single elements, and group and doc wrap finished markup. Shapes
 * share style_attr for their paint attributes, while only text escapes its content, so other
 * strings must already be valid markup. Templates take a second route through part, which loads
 * them from parts_dir, caches them and fills in placeholders. Call set_parts_dir before the first
 * part.
 */
#include "baker/svg_kit.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "baker/pack.h"

namespace bake::svg {

// Channels come back in 0..1. The lambda is only called after the length and '#' check, so its
// substr offsets 1, 3 and 5 are in range.
Rgb parse(const std::string& h) {
    auto v = [&](int i) { return std::stoi(h.substr(static_cast<std::size_t>(i), 2), nullptr, 16) / 255.0; };
    if (h.size() != 7 || h[0] != '#') throw std::runtime_error("bad colour " + h);
    return {v(1), v(3), v(5)};
}

std::string hex(Rgb c) {
    // Clamping here lets shade and mix overshoot without producing more than two hex digits per
    // channel.
    auto b = [](double x) { return static_cast<int>(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b));
}

// The sign of f picks the target, white above zero and black otherwise, and its magnitude is the
// fraction of the way there: "#804020" with -0.25 gives "#603018".
std::string shade(const std::string& colour, double f) {
    Rgb c = parse(colour);
    const double t = f > 0 ? 1.0 : 0.0, k = std::abs(f);
    return hex({c.r + (t - c.r) * k, c.g + (t - c.g) * k, c.b + (t - c.b) * k});
}

// Linear per channel: t = 0 gives a, t = 1 gives b, and "#000000" to "#ff0000" at 0.2 gives
// "#330000".
std::string mix(const std::string& a, const std::string& b, double t) {
    Rgb x = parse(a), y = parse(b);
    return hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}

std::string doc(int w, int h, const std::string& body, const std::string& defs) {
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">"
        "<defs>{2}</defs>{3}</svg>",
        w, h, defs, body);
}

std::string style_attr(const Style& s) {
    std::string out = fmt::format("fill=\"{}\"", s.fill);
    // Without a stroke attribute SVG paints no outline by default, so both can be left out.
    if (s.stroke != "none" && s.width > 0)
        out += fmt::format(" stroke=\"{}\" stroke-width=\"{:.2f}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
                           s.stroke, s.width);
    if (s.opacity < 1) out += fmt::format(" opacity=\"{:.3f}\"", s.opacity);
    return out;
}

std::string path(const std::string& d, const Style& s) {
    return fmt::format("<path d=\"{}\" {}/>", d, style_attr(s));
}

std::string rect(double x, double y, double w, double h, double rx, const Style& s) {
    return fmt::format("<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\" rx=\"{:.2f}\" {}/>", x, y, w,
                       h, rx, style_attr(s));
}

std::string circle(double cx, double cy, double r, const Style& s) {
    return fmt::format("<circle cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.2f}\" {}/>", cx, cy, r, style_attr(s));
}

std::string ellipse(double cx, double cy, double rx, double ry, const Style& s) {
    return fmt::format("<ellipse cx=\"{:.2f}\" cy=\"{:.2f}\" rx=\"{:.2f}\" ry=\"{:.2f}\" {}/>", cx, cy, rx, ry,
                       style_attr(s));
}

std::string poly(const std::vector<std::pair<double, double>>& pts, const Style& s) {
    std::string p;
    for (auto [x, y] : pts) p += fmt::format("{:.2f},{:.2f} ", x, y);
    return fmt::format("<polygon points=\"{}\" {}/>", p, style_attr(s));
}

std::string line(double x1, double y1, double x2, double y2, const std::string& colour, double width,
                 const std::string& cap) {
    return fmt::format(
        "<line x1=\"{:.2f}\" y1=\"{:.2f}\" x2=\"{:.2f}\" y2=\"{:.2f}\" stroke=\"{}\" stroke-width=\"{:.2f}\" "
        "stroke-linecap=\"{}\"/>",
        x1, y1, x2, y2, colour, width, cap);
}

std::string group(const std::string& transform, const std::string& body, double opacity) {
    std::string op = opacity < 1 ? fmt::format(" opacity=\"{:.3f}\"", opacity) : "";
    return fmt::format("<g transform=\"{}\"{}>{}</g>", transform, op, body);
}

std::string esc(const std::string& s) {
    std::string o;
    // One pass over the input keeps the '&' of an inserted entity from being escaped again.
    for (char c : s) {
        if (c == '&')
            o += "&amp;";
        else if (c == '<')
            o += "&lt;";
        else if (c == '>')
            o += "&gt;";
        else if (c == '"')
            o += "&quot;";
        else
            o += c;
    }
    return o;
}

std::string text(double x, double y, const std::string& s, double size, const std::string& fill,
                 const std::string& anchor, double outline, const std::string& weight) {
    std::string common = fmt::format(
        "x=\"{:.2f}\" y=\"{:.2f}\" font-family=\"Noto Sans CJK JP\" font-weight=\"{}\" font-size=\"{:.2f}\" "
        "text-anchor=\"{}\"",
        x, y, weight, size, anchor);
    std::string out;
    // The outline goes first because later SVG elements paint on top; the fill then covers the
    // inner half of the stroke.
    if (outline > 0)
        out += fmt::format(
            "<text {} fill=\"{}\" stroke=\"{}\" stroke-width=\"{:.2f}\" stroke-linejoin=\"round\">{}</text>", common,
            ink, ink, outline, esc(s));
    out += fmt::format("<text {} fill=\"{}\">{}</text>", common, fill, esc(s));
    return out;
}

// 32-bit FNV-1a. Unsigned bytes keep non-ASCII names from sign-extending, and the multiplication
// wraps modulo 2^32.
std::uint32_t name_hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

namespace {
std::string parts_dir;
std::mutex parts_mutex;
std::map<std::string, std::string> parts_cache;
}  // namespace

void set_parts_dir(const std::string& dir) {
    // Cache entries are keyed by name alone, so changing the directory does not reload parts
    // already read.
    parts_dir = dir;
}

std::string part(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string t;
    {
        std::lock_guard lock(parts_mutex);
        auto it = parts_cache.find(name);
        if (it == parts_cache.end()) {
            std::string text = read_file(parts_dir + "/" + name + ".svg");
            // Throwing before the emplace leaves nothing cached, so a later call tries the file
            // again.
            if (text.empty()) throw std::runtime_error("missing part " + name);
            it = parts_cache.emplace(name, text).first;
        }
        // Copying the template lets substitution run after the lock is released.
        t = it->second;
    }
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        if (t.compare(i, 2, "{{") == 0) {
            const std::size_t end = t.find("}}", i);
            // The key is matched exactly, spaces included. For "{{c}}" at i = 4, end is 7, the key
            // is one character from 6, and scanning resumes at 9.
            const std::string key = t.substr(i + 2, end - i - 2);
            auto v = values.find(key);
            if (v == values.end()) throw std::runtime_error("part " + name + " needs " + key);
            // Inserted values go in unescaped and are not scanned for further placeholders.
            out += v->second;
            i = end + 2;
        } else {
            out += t[i++];
        }
    }
    return out;
}

}  // namespace bake::svg
