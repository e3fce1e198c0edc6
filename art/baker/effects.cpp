// Particle effects: a dozen patterns (slash, beam, burst, rain, aura, ...) chosen by each effect's name, coloured by
// its element, timed by its lifetime; plus the particle textures they share (see FORMATS.md).
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/svg_kit.h"

namespace bake {

using namespace bake::svg;
using nlohmann::json;

namespace {

bool has(const std::string& s, const char* p) {
    return s.find(p) != std::string::npos;
}

const char* kTex = "Effect/Texture/";

json colour_over_life(const std::string& a, const std::string& b) {
    return json::array({json::array({0.0, a + "ff"}), json::array({0.7, b + "cc"}), json::array({1.0, b + "00"})});
}

json emitter(const std::string& texture, const std::string& shape, double rate, int burst, double life0, double life1,
             double speed0, double speed1, double gravity, double size0, double size1, const std::string& c0,
             const std::string& c1, double start, double duration, double angle = 0, double spread = 360) {
    return {
        {"texture", std::string(kTex) + texture + ".png"},
        {"shape", {{"kind", shape}, {"radius", shape == "point" ? 0.0 : 0.5}, {"angle", angle}, {"spread", spread}}},
        {"rate", rate},
        {"burst", burst > 0 ? json::array({{{"time", 0.0}, {"count", burst}}}) : json::array()},
        {"lifetime", {life0, life1}},
        {"speed", {speed0, speed1}},
        {"gravity", gravity},
        {"size_over_life", json::array({json::array({0.0, size0}), json::array({1.0, size1})})},
        {"colour_over_life", colour_over_life(c0, c1)},
        {"start", start},
        {"duration", duration},
        {"blend", "add"}};
}

std::string colour_for(const std::string& k) {
    if (has(k, "FIRE") || has(k, "Ig") || has(k, "Guren") || has(k, "Onfire") || has(k, "Nova")) return "#ef6555";
    if (has(k, "Ice") || has(k, "Freeze") || has(k, "Mizu") || has(k, "Samidare") || has(k, "Suijouki") ||
        has(k, "Abrasive"))
        return "#58a8ee";
    if (has(k, "Thunder") || has(k, "Raijin") || has(k, "Paralysis") || has(k, "Mame") || has(k, "Current"))
        return "#f5d443";
    if (has(k, "Poison")) return "#8bd05a";
    if (has(k, "Heal") || has(k, "Status_Up") || has(k, "Buff_eff")) return "#5cc87a";
    if (has(k, "Monochrome") || has(k, "Black") || has(k, "Yami") || has(k, "Kuroi") || has(k, "Death") ||
        has(k, "Jigen"))
        return "#7a58b8";
    if (has(k, "Melon")) return "#7fcf5a";
    if (has(k, "Confusion") || has(k, "Sleep") || has(k, "Magic") || has(k, "Debuff") || has(k, "Status_Down"))
        return "#e07ad8";
    if (has(k, "Aoarashi") || has(k, "Senpuuki") || has(k, "Air")) return "#9fd6ff";
    if (has(k, "Iwa") || has(k, "Earth") || has(k, "Shot_Gun")) return "#c08a4e";
    return "#fff0b3";
}

json effect_json(const std::string& name, int ticks, double scale) {
    const double life = ticks / 60.0;  // battle ticks run at 60 a second
    const std::string c = colour_for(name), w = "#fff6e5";
    json em = json::array();
    std::string pattern;
    if (has(name, "Slash") || has(name, "Knife") || has(name, "Cutter") || has(name, "Ken") || has(name, "Sansha") ||
        has(name, "Kyaku")) {
        pattern = "slash";
        em.push_back(emitter("slash", "point", 0, 1, 0.25, 0.3, 0, 0, 0, 2.5, 3.2, w, c, 0.05, 0.1, 30, 0));
        em.push_back(emitter("spark", "line", 0, 24, 0.2, 0.5, 2, 5, -2, 0.2, 0.05, w, c, 0.08, 0.1, 30, 50));
    } else if (has(name, "Beam") || has(name, "Ray") || has(name, "Laser") || has(name, "Jet") || has(name, "Emit") ||
               has(name, "Proton") || has(name, "Tan")) {
        pattern = "beam";
        em.push_back(emitter("beam", "point", 30, 0, 0.15, 0.2, 0, 0, 0, 1.2, 1.0, w, c, 0.2, life * 0.6, 0, 0));
        em.push_back(emitter("spark", "line", 60, 0, 0.3, 0.5, 1, 3, 0, 0.25, 0.05, c, w, 0.2, life * 0.6, 0, 30));
    } else if (has(name, "Explosion") || has(name, "Bom") || has(name, "Nova") || has(name, "Flash") ||
               has(name, "Bivalence") || has(name, "Pepon") || has(name, "Hitomi")) {
        pattern = "burst";
        em.push_back(emitter("glow", "point", 0, 1, 0.4, 0.5, 0, 0, 0, 0.5, 4.0, w, c, 0.1, 0.1));
        em.push_back(emitter("spark", "sphere", 0, 60, 0.4, 0.9, 3, 8, -3, 0.35, 0.05, w, c, 0.1, 0.1));
        em.push_back(
            emitter("smoke", "sphere", 0, 16, 0.8, 1.4, 0.5, 1.5, 0.5, 0.8, 2.0, "#6a6078", "#2a2140", 0.2, 0.1));
    } else if (has(name, "Rain") || has(name, "Samidare") || has(name, "Thousand") || has(name, "Storm")) {
        pattern = "rain";
        em.push_back(emitter("streak", "box", 80, 0, 0.3, 0.5, 8, 12, -10, 0.4, 0.3, w, c, 0.1, life * 0.7, -90, 10));
    } else if (has(name, "Buff_") || has(name, "Heal") || has(name, "Barrier") || has(name, "Meirei") ||
               has(name, "Masked")) {
        pattern = "aura";
        em.push_back(emitter("ring", "point", 0, 1, life * 0.6, life * 0.6, 0, 0, 0, 0.5, 3.0, c, w, 0.0, 0.1));
        em.push_back(
            emitter("spark", "circle", 30, 0, 0.6, 1.0, 0.5, 1.5, 1.5, 0.3, 0.05, w, c, 0.0, life * 0.8, 90, 20));
    } else if (has(name, "Gas") || has(name, "Poison") || has(name, "Sleep") || has(name, "Confusion") ||
               has(name, "Mame")) {
        pattern = "cloud";
        em.push_back(
            emitter("smoke", "sphere", 20, 6, 0.8, 1.6, 0.2, 0.8, 0.4, 0.8, 2.2, c, "#2a2140", 0.0, life * 0.8));
    } else if (has(name, "Circle") || has(name, "Charge") || has(name, "Magic") || has(name, "Pit") ||
               has(name, "Hakuri")) {
        pattern = "circle";
        em.push_back(emitter("circle", "point", 0, 1, life * 0.9, life * 0.9, 0, 0, 0, 2.5, 2.8, c, c, 0.0, 0.1));
        em.push_back(emitter("spark", "circle", 40, 0, 0.4, 0.8, -2, -1, 0, 0.25, 0.05, w, c, 0.0, life * 0.8));
    } else if (has(name, "Shot") || has(name, "Gun") || has(name, "Canon") || has(name, "Fuusen") ||
               has(name, "Punch") || has(name, "Strike") || has(name, "Zuki") || has(name, "Naguru") ||
               has(name, "Senpuuki")) {
        pattern = "impact";
        em.push_back(emitter("glow", "point", 0, 1, 0.2, 0.25, 0, 0, 0, 0.4, 2.0, w, c, 0.15, 0.1));
        em.push_back(emitter("spark", "cone", 0, 30, 0.2, 0.5, 3, 7, -4, 0.3, 0.05, w, c, 0.15, 0.1, 0, 70));
    } else if (has(name, "Move") || has(name, "Escape")) {
        pattern = "dust";
        em.push_back(emitter("smoke", "circle", 0, 10, 0.3, 0.5, 0.5, 1.2, 0.5, 0.3, 0.8, "#d8d0c4", "#a8a098", 0.0,
                             0.1, 90, 160));
    } else if (has(name, "Death")) {
        pattern = "fade";
        em.push_back(
            emitter("wisp", "circle", 20, 0, 0.8, 1.2, 0.5, 1.0, 1.2, 0.4, 0.1, w, c, 0.0, life * 0.6, 90, 30));
    } else {
        pattern = "sparkle";
        em.push_back(emitter("star", "sphere", 20, 10, 0.5, 0.9, 0.5, 2, 0, 0.35, 0.05, w, c, 0.0, life * 0.7));
    }
    return {{"format", "virelle-effect"},
            {"version", 1},
            {"name", name},
            {"pattern", pattern},
            {"lifetime", life},
            {"scale", scale},
            {"inputs", json::array({"origin", "target", "direction", "power"})},
            {"emitters", em}};
}

std::string texture_svg(const std::string& t) {
    const std::string defs =
        "<radialGradient id=\"r\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"1\"/>"
        "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>";
    std::string s;
    if (t == "glow" || t == "spark")
        s = circle(64, 64, 62, solid("url(#r)"));
    else if (t == "smoke")
        s = circle(64, 64, 60, {"url(#r)", "none", 0, 0.7}) + circle(44, 54, 30, {"url(#r)", "none", 0, 0.6}) +
            circle(86, 76, 30, {"url(#r)", "none", 0, 0.6});
    else if (t == "ring")
        s = circle(64, 64, 52, {"none", "#ffffff", 10, 1});
    else if (t == "circle")
        s = circle(64, 64, 56, {"none", "#ffffff", 5, 1}) + circle(64, 64, 40, {"none", "#ffffff", 3, 1}) +
            glyph::at("star", "#ffffff", 64, 64, 60);
    else if (t == "slash")
        s = path("M8,100 C40,40 90,16 124,10 C96,30 60,60 20,110Z", solid("#ffffff"));
    else if (t == "beam")
        s = rect(0, 44, 128, 40, 20, solid("url(#r)")) + rect(0, 56, 128, 16, 8, solid("#ffffff"));
    else if (t == "streak")
        s = rect(56, 0, 16, 128, 8, solid("url(#r)"));
    else if (t == "wisp")
        s = glyph::draw("wisp", "#ffffff").empty()
                ? ""
                : group(
                      "translate(64,64) scale(1.1)",
                      path("M0,44 C-28,44 -36,24 -30,6 C-24,-12 -4,-20 -6,-46 C18,-30 34,-10 34,12 C34,32 20,44 0,44Z",
                           solid("#ffffff")));
    else
        s = group("translate(64,64) scale(1.2)",
                  path("M0,-46 L12,-12 L46,0 L12,12 L0,46 L-12,12 L-46,0 L-12,-12Z", solid("#ffffff")));
    return doc(128, 128, s, defs);
}

}  // namespace

void add_effects(std::vector<Asset>& out) {
    for (const char* t : {"glow", "spark", "smoke", "ring", "circle", "slash", "beam", "streak", "wisp", "star"})
        out.push_back(picture(std::string(kTex) + t + ".png", 128, 128, texture_svg(t)));
    const std::string code = source_text({"effects.cpp"});
    auto add_one = [&](const std::string& path, int ticks, double scale) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::string text = effect_json(name, ticks, scale).dump(1);
        out.push_back({path + ".asset", "eff-1|" + text, [text] { return text; }});
    };
    for (const auto& row : read_list("effects")) add_one(row.at(1), std::stoi(row.at(2)), std::stod(row.at(3)));
    add_one("Effect/Gacha_eff/Gacha_Open_Eff", 120, 1);
    add_one("Effect/Gacha_eff/Gacha_Close_Eff", 60, 1);
}

}  // namespace bake
