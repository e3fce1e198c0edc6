// Menu, title and battle pictures: gacha banners, logo, window icon, grid and hit captions.
#include <fmt/format.h>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/svg_kit.h"

namespace bake {

using namespace bake::svg;

namespace {

// Matches p anywhere in s and minds the case: "XMAS" is found in "XMAS_01" and in "OLD_XMAS"
// alike. An empty p would match every name.
bool has(const std::string& s, const char* p) {
    return s.find(p) != std::string::npos;
}

// The size sets the canvas and the centre handed to the "logo" part, halved as whole numbers: 1024
// x 512 gives cx 512 and cy 256.
std::string logo_svg(int w, int h) {
    return doc(w, h,
               part("logo", {{"cx", fmt::format("{}", w / 2)},
                             {"cy", fmt::format("{}", h / 2)},
                             {"ink", ink},
                             {"jade", jade},
                             {"amber", amber},
                             {"text", text_col}}));
}

// The words in file pick the colours and the mark, while title is only lettered. Renaming a
// banner's file can therefore change its look.
std::string banner_svg(const std::string& file, const std::string& title) {
    const bool worker = has(file, "WORKER");
    std::string c1 = worker ? "#e79a3c" : "#8c6fe0", c2 = worker ? "#f5b843" : "#58a8ee",
                mark = worker ? "cup" : "sword";
    // These are separate ifs and not a chain, so each match overwrites what came before and the
    // last one wins. A name with WORKER and XMAS gets the snowflake, one with XMAS and MELON the
    // leaf.
    if (has(file, "XMAS")) c1 = "#c23a3a", c2 = "#2f8f5a", mark = "snowflake";
    if (has(file, "SUIKAN")) c1 = "#1f8a72", c2 = "#35b597", mark = "star";
    if (has(file, "MELON")) c1 = "#5aa83a", c2 = "#a8e07a", mark = "leaf";
    if (has(file, "SHOUGATSU")) c1 = "#c2302a", c2 = "#f5b843", mark = "sun";
    if (has(file, "APRIL")) c1 = "#e07ad8", c2 = "#f5d443", mark = "question";
    if (has(file, "KUROHEBI")) c1 = "#3a2d5a", c2 = "#b5834a", mark = "moon";
    if (has(file, "AOJI")) c1 = "#3a5aa8", c2 = "#9fd6ff", mark = "drop";
    // The gradient runs corner to corner, c1 at the top left and c2 at the bottom right. Its id
    // has to stay "g", because the panels below fill from url(#g).
    const std::string defs = fmt::format(
        "<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"{}\"/>"
        "<stop offset=\"1\" stop-color=\"{}\"/></linearGradient>",
        c1, c2);
    std::string s = rect(8, 8, 624, 304, 28, {"url(#g)", ink, 8, 1});
    // Seven marks in a zigzag, 90 apart: x runs from 60 to 600, y is 60 for an even i and 260 for
    // an odd one, so the second mark sits at 150, 260.
    for (int i = 0; i < 7; ++i) s += glyph::at(mark, shade(c2, 0.4), 60 + i * 90, 60 + (i % 2) * 200, 60);
    // The panel and marks drawn so far go into a group at 0.35, laid over a fresh panel. The right
    // side is built in full before s is replaced, so the group still holds the old contents.
    s = rect(8, 8, 624, 304, 28, {"url(#g)", ink, 8, 1}) + group("", s.substr(0), 0.35);
    s += rect(8, 8, 624, 304, 28, flat("none", 8));
    s += glyph::at(mark, "#fff6e5", 520, 170, 170);
    s += text(40, 150, "MEMORY DEVICE", 30, "#fff6e5cc", "start", 0, "700");
    // size() counts bytes, not letters: 12 keeps the size at 72 and 13 drops it to 58. Five kana
    // in UTF-8 take 15 bytes and already get the smaller size.
    s += text(40, 230, title, title.size() > 12 ? 58 : 72, text_col, "start", 12);
    s += rect(40, 252, 200, 8, 4, solid(amber));
    return doc(640, 320, s, defs);
}

// The label is drawn twice on one spot, first with an outline of 16 and then plain on top, so the
// outline does not eat into the letters. Ten bytes or more bring the size from 88 to 64;
// "CRITICAL!" has nine and stays at 88.
std::string caption_svg(const std::string& label, const std::string& colour) {
    return doc(512, 160,
               text(256, 112, label, label.size() > 9 ? 64 : 88, colour, "middle", 16) +
                   text(256, 112, label, label.size() > 9 ? 64 : 88, colour, "middle", 0));
}

// Kind 0 is a filled tile and kind 1 an outline with nothing inside. Any other number falls
// through to the edge strip, which has a different canvas.
std::string grid_svg(int kind) {
    if (kind == 0) return doc(256, 256, rect(8, 8, 240, 240, 20, {"#ffffffd0", "#ffffff", 4, 1}));
    if (kind == 1) return doc(256, 256, rect(14, 14, 228, 228, 18, {"none", "#ffffff", 12, 1}));
    // The edge strip: an outlined slab, lighter along its top, tinted by the side whose ground it is.
    return doc(320, 64, rect(3, 3, 314, 58, 10, {"#dcd6ec", ink, 6, 1}) + rect(10, 9, 300, 14, 6, solid("#ffffff")));
}

// The marks of the talk face frame, each on a 256 x 256 canvas around its centre.
std::string mark_svg(const std::string& m) {
    // Names are compared whole here. One that matches no branch leaves s empty and still yields a
    // canvas, so a misspelt name shows up as a blank picture and not as an error.
    std::string s;
    if (m == "Balloon_01")
        s = path(
            "M128,230 L110,196 C50,196 20,160 20,112 C20,58 66,24 128,24 C190,24 236,58 236,112 C236,160 206,196 "
            "146,196Z",
            flat("#fff6e5", 8));
    else if (m == "Balloon_02")
        s = circle(128, 112, 96, flat("#fff6e5", 8)) + circle(44, 216, 18, flat("#fff6e5", 6)) +
            circle(20, 244, 9, flat("#fff6e5", 5));
    else if (m == "Tekateka")
        s = glyph::at("star", "#fff6e5", 90, 100, 90) + glyph::at("star", "#fff0b3", 170, 160, 60);
    else if (m == "Guruguru")
        s = glyph::at("swirl", "#58a8ee", 128, 128, 180);
    else if (m == "Onpu")
        s = circle(100, 180, 30, flat(ink, 0)) + rect(118, 60, 14, 124, 4, solid(ink)) +
            path("M132,60 C170,70 180,100 170,130 C166,110 150,96 132,96Z", solid(ink));
    else if (m == "Ikari")
        s = path("M128,40 L150,100 L216,104 L160,134 L186,200 L128,160 L70,200 L96,134 L40,104 L106,100Z",
                 flat(coral, 0)) +
            path("M98,98 C118,118 138,118 158,98 M98,158 C118,138 138,138 158,158", {"none", "#fff6e5", 10, 1});
    else if (m == "Damage")
        s = path("M128,20 L150,90 L230,70 L170,130 L236,190 L150,170 L128,240 L106,170 L20,190 L86,130 L26,70 L106,90Z",
                 flat(amber, 7));
    else if (m == "Exclamation")
        s = text(128, 200, "!", 190, coral, "middle", 14);
    else if (m == "Ase")
        s = glyph::at("drop", "#9fd6ff", 128, 128, 170);
    else if (m == "Question")
        s = text(128, 200, "?", 190, sky, "middle", 14);
    else if (m == "Point")
        s = circle(128, 128, 40, flat("#fff6e5", 8));
    else if (m == "Heart")
        s = glyph::at("heart", "#f07a9a", 128, 128, 190);
    else if (m == "Frame")
        s = rect(8, 8, 240, 240, 28, {"none", "#ffffff", 16, 1}) + rect(8, 8, 240, 240, 28, {"none", ink, 4, 1});
    return doc(256, 256, s);
}

// Ten digits in a row, 64 x 96 each, for counters drawn from a packaged sheet.
// A damage digit's cell: as wide as the stride between a number's digits at their usual size.
constexpr int DAMAGE_DIGIT_W = 112, DAMAGE_DIGIT_H = 150;

// Ten digits side by side in equal cells of the given size, each as large as its cell allows.
std::string digits_svg(const std::string& fill, int cell_w, int cell_h) {
    std::string s;
    // Type size, baseline and outline follow the cell's height alone: 150 gives 144, 131.25 and
    // 21.9. A narrower cell crowds the digits together but does not shrink them.
    const double size = cell_h * 0.96, base = cell_h * 0.875, outline = cell_h * 0.146;
    // The half step centres each digit in its cell: with cells 112 wide, digit 0 is centred at 56
    // and digit 9 at 1064 of 1120.
    for (int d = 0; d < 10; ++d)
        s += text(cell_w * (d + 0.5), base, std::to_string(d), size, fill, "middle", outline) +
             text(cell_w * (d + 0.5), base, std::to_string(d), size, fill);
    return doc(10 * cell_w, cell_h, s);
}

}  // namespace

// Each mark's name serves twice, as its file name and as the key mark_svg looks for, so a new mark
// needs a branch there as well as an entry here.
void add_menu_pictures(std::vector<Asset>& out) {
    for (const char* m : {"Balloon_01", "Balloon_02", "Tekateka", "Guruguru", "Onpu", "Ikari", "Damage", "Exclamation",
                          "Ase", "Question", "Point", "Heart", "Frame"})
        out.push_back(picture(std::string("Img/Talk_img/Mark/") + m + ".png", 256, 256, mark_svg(m)));
    // A damage number's digits stand 0.85 of a cell apart at three quarters of their size, so each cell is as wide as
    // a digit's stride: the digits of a number touch and read as one.
    for (auto [name, colour] : {std::pair{"00", "#fff6e5"}, std::pair{"01", amber}, std::pair{"02", jade}})
        out.push_back(picture(std::string("Img/Etc/Damage_Num_") + name + ".png", 10 * DAMAGE_DIGIT_W, DAMAGE_DIGIT_H,
                              digits_svg(colour, DAMAGE_DIGIT_W, DAMAGE_DIGIT_H)));
    // 640 is ten cells of 64, so the sheet's width and the cell's have to change together.
    out.push_back(picture("Img/Etc/Turn_num_img.png", 640, 96, digits_svg("#fff6e5", 64, 96)));
    // A row's first column names the file and picks the colours; the second is the title.
    for (const auto& row : read_list("gacha_banners"))
        out.push_back(
            picture("Img/Gacha/MemoryDevice_" + row.at(0) + ".png", 640, 320, banner_svg(row.at(0), row.at(1))));
    // One drawing goes out under two paths, so a change to logo_svg alters both.
    out.push_back(picture("Img/Cafe_logo.png", 1024, 512, logo_svg(1024, 512)));
    out.push_back(picture("Img/Title/Title_logo.png", 1024, 512, logo_svg(1024, 512)));
    out.push_back(
        picture("Img/Title/Window_icon.png", 256, 256,
                doc(256, 256, part("icon", {{"ink", ink}, {"jade", jade}, {"amber", amber}, {"text", text_col}}))));
    out.push_back(
        picture("Img/None_img.png", 128, 128,
                doc(128, 128, rect(4, 4, 120, 120, 16, flat(well, 4)) + glyph::at("question", muted, 64, 64, 80))));
    out.push_back(picture(
        "Img/Test_TOM.png", 256, 256,
        doc(256, 256, circle(128, 128, 110, flat("#5a5a66")) + text(128, 150, "TOM", 64, text_col, "middle", 8))));
}

// The sizes given here repeat the canvases that grid_svg and caption_svg draw on; change one and
// the other must follow.
void add_battle_pictures(std::vector<Asset>& out) {
    out.push_back(picture("Img/Battle/stage_grid_00.png", 256, 256, grid_svg(0)));
    out.push_back(picture("Img/Battle/stage_grid_01.png", 256, 256, grid_svg(1)));
    out.push_back(picture("Img/Battle/stage_grid_thick.png", 320, 64, grid_svg(2)));
    out.push_back(picture("Img/Battle/Damage/damage_miss.png", 512, 160, caption_svg("MISS", "#b3a9d1")));
    out.push_back(picture("Img/Battle/Damage/damage_critical.png", 512, 160, caption_svg("CRITICAL!", "#f5b843")));
    out.push_back(picture("Img/Battle/Damage/damage_no_effect.png", 512, 160, caption_svg("NO EFFECT", "#58a8ee")));
    out.push_back(picture("Img/Battle/Damage/damage_no_damage.png", 512, 160, caption_svg("NO DAMAGE", "#fff6e5")));
}

}  // namespace bake
