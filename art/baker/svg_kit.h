// Small helpers that write outlined flat SVG, the shared palette, and the part templates of art/parts.
#pragma once
#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bake::svg {

inline constexpr const char* ink = "#2a2140";
inline constexpr const char* panel = "#352c55";
inline constexpr const char* well = "#211a38";
inline constexpr const char* text_col = "#fff6e5";
inline constexpr const char* muted = "#b3a9d1";
inline constexpr const char* jade = "#35b597";
inline constexpr const char* amber = "#f5b843";
inline constexpr const char* coral = "#ef6555";
inline constexpr const char* sky = "#58a8ee";

struct Rgb {
    double r, g, b;
};
Rgb parse(const std::string& hex);
std::string hex(Rgb c);
// f > 0 towards white, f < 0 towards black.
std::string shade(const std::string& colour, double f);
std::string mix(const std::string& a, const std::string& b, double t);

// Whole document; `defs` go first.
std::string doc(int w, int h, const std::string& body, const std::string& defs = "");

struct Style {
    std::string fill = "none";
    std::string stroke = ink;
    double width = 6;
    double opacity = 1;
};
std::string style_attr(const Style& s);

std::string path(const std::string& d, const Style& s);
std::string rect(double x, double y, double w, double h, double rx, const Style& s);
std::string circle(double cx, double cy, double r, const Style& s);
std::string ellipse(double cx, double cy, double rx, double ry, const Style& s);
std::string poly(const std::vector<std::pair<double, double>>& pts, const Style& s);
std::string line(double x1, double y1, double x2, double y2, const std::string& colour, double width,
                 const std::string& cap = "round");
std::string group(const std::string& transform, const std::string& body, double opacity = 1);
// Text in the game's Japanese font, outlined in ink when `outline` > 0.
std::string text(double x, double y, const std::string& s, double size, const std::string& fill,
                 const std::string& anchor = "middle", double outline = 0, const std::string& weight = "900");
std::string esc(const std::string& s);

// Fill with a solid colour and ink outline.
inline Style flat(const std::string& fill, double width = 6) {
    return {fill, ink, width, 1};
}
inline Style solid(const std::string& fill) {
    return {fill, "none", 0, 1};
}

// A stable small number from a text, for variations chosen by name.
std::uint32_t name_hash(const std::string& s);

// art/parts/NAME.svg with {{key}} replaced; the folder is set once at start-up.
void set_parts_dir(const std::string& dir);
std::string part(const std::string& name, const std::map<std::string, std::string>& values);

}  // namespace bake::svg
