// Particle effects: a dozen patterns (slash, beam, burst, rain, aura, ...) chosen by each effect's name, coloured by
// its element, timed by its lifetime; plus the particle textures they share (see FORMATS.md).
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "baker/assets.h"
#include "baker/glyphs.h"
#include "baker/render.h"
#include "baker/svg_kit.h"

namespace bake {

using namespace bake::svg;
using nlohmann::json;

namespace {

// Turns each effect's name, length in ticks and scale into a JSON document of particle emitters,
// and draws the white pictures those emitters refer to. The name alone decides the look:
// case-sensitive substring tests pick a colour and a pattern, the pattern picks the emitters, and
// a last pass sets how each emitter blends, doubling some of them. The asset list and the preview
// sheets both go through that same builder, so a changed number shows up in both. The previews
// then read the finished JSON back by field name and position, so its layout must stay in step
// with the reading code.
bool has(const std::string& s, const char* p) {
    return s.find(p) != std::string::npos;
}

const char* kTex = "Effect/Texture/";

// Both colours must be plain "#rrggbb", because the two alpha digits are appended as text. The
// colour moves from a to b over the first 70 % of a particle's life, then b keeps its hue while
// its alpha falls from cc to 00.
json colour_over_life(const std::string& a, const std::string& b) {
    return json::array({json::array({0.0, a + "ff"}), json::array({0.7, b + "cc"}), json::array({1.0, b + "00"})});
}

json emitter(const std::string& texture, const std::string& shape, double rate, int burst, double life0, double life1,
             double speed0, double speed1, double gravity, double size0, double size1, const std::string& c0,
             const std::string& c1, double start, double duration, double angle = 0, double spread = 360) {
    // nlohmann makes an object of a braced list only when each entry is a pair that starts with a
    // string, so the number pairs for lifetime and speed become two-element arrays. A burst of 0
    // gives an empty array, and a point shape gets radius 0 where the others get 0.5.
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
        {"duration", duration}};
}

// Light adds its colour to what lies below (slashes, beams, bursts, flames, bolts, auras, circles, impacts,
// sparkles); rain, gas, dust and fading wisps lie over it, as does smoke inside a light pattern.
bool light_pattern(const std::string& pattern) {
    // The test names the exceptions, so a newly added pattern counts as light until it is listed
    // here.
    return pattern != "rain" && pattern != "cloud" && pattern != "dust" && pattern != "fade";
}

// Added light vanishes over the pale battle cells, so each still shape of a light pattern (a slash, a flash, a
// beam, a circle) gets a body in the element's colour beneath it that lies over the cells; the light itself adds on
// top and glows over the dark.
json with_blends(const json& emitters, const std::string& pattern, const std::string& colour) {
    json out = json::array();
    const bool light = light_pattern(pattern);
    // Each emitter is taken by copy, since its blend is written below while the source array is
    // const.
    for (json e : emitters) {
        const bool smoke = e["texture"] == std::string(kTex) + "smoke.png";
        // A point shape whose top speed is zero stays where it is born. The streaks of a bolt are
        // points too, but they move and so get no body. A slash has two still sweeps and one spray
        // of sparks, so its three emitters become five.
        const bool still = e["shape"]["kind"] == "point" && e["speed"][1] == 0.0;
        if (light && still && !smoke) {
            json body = e;
            body["blend"] = "normal";
            // The alpha digits b0, 80 and 00 are about 69 %, 50 % and 0 %, so the body stays
            // translucent and is gone when the light above it is.
            body["colour_over_life"] = json::array({json::array({0.0, shade(colour, -0.1) + "b0"}),
                                                    json::array({0.7, shade(colour, -0.2) + "80"}),
                                                    json::array({1.0, shade(colour, -0.2) + "00"})});
            // The body is 12 % larger than its light, so a coloured rim shows around it: a slash
            // growing from 2.5 to 3.2 gets a body growing from 2.8 to 3.584.
            for (auto& k : body["size_over_life"]) k[1] = k[1].get<double>() * 1.12;
            // The body has to enter the array before its light, because the previews draw emitters
            // in array order and the light must land on top.
            out.push_back(body);
        }
        e["blend"] = light && !smoke ? "add" : "normal";
        out.push_back(e);
    }
    return out;
}

// The first matching group wins, so the order of the tests is part of the result. Case matters:
// "Debuff_eff" does not contain "Buff_eff" and so reaches the pink group, not the green one. A
// name that matches nothing gets the pale yellow at the end.
std::string colour_for(const std::string& k) {
    // "Ig" counts only as the whole name or when followed by an underscore, whereas pattern_for
    // accepts it anywhere in the name.
    if (has(k, "FIRE") || k == "Ig" || has(k, "Ig_") || has(k, "Guren") || has(k, "Onfire") || has(k, "Nova"))
        return "#ef6555";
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

// The first matching group wins here too: a name holding both "Thunder" and "Slash" becomes a
// bolt. Short words such as "Ken", "Tan" or "Pit" also match inside longer ones, so check a new
// effect's name against the whole list. Each string returned here, apart from the final "sparkle",
// has its own branch in effect_json.
std::string pattern_for(const std::string& name) {
    auto any = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (has(name, w)) return true;
        return false;
    };
    if (any({"Ig", "Guren", "Onfire"})) return "flame";
    if (any({"Thunder", "Raijin", "Paralysis", "Current"})) return "bolt";
    if (any({"Slash", "Knife", "Cutter", "Ken", "Sansha", "Kyaku", "End_is_End", "Sumi"})) return "slash";
    if (any({"Beam", "Ray", "Laser", "Jet", "Emit", "Proton", "Tan", "Slit"})) return "beam";
    if (any({"Explosion", "Bom", "Nova", "Flash", "Bivalence", "Pepon", "Hitomi", "Zero"})) return "burst";
    if (any({"Rain", "Samidare", "Storm", "Aoarashi"})) return "rain";
    if (any({"Buff_", "Heal", "Barrier", "Meirei", "Masked", "Status"})) return "aura";
    if (any({"Gas", "Poison", "Sleep", "Confusion", "Mame", "Black_Out", "Yami"})) return "cloud";
    if (any({"Circle", "Charge", "Magic", "Pit", "Hakuri", "Gacha_Open"})) return "circle";
    if (any({"Shot", "Gun", "Canon", "Fuusen", "Punch", "Strike", "Zuki", "Naguru", "Senpuuki", "Science", "Trick"}))
        return "impact";
    if (any({"Move", "Escape", "Gacha_Close"})) return "dust";
    if (any({"Death"})) return "fade";
    return "sparkle";
}

// Every time and particle life is a share of the effect's lifetime, so each effect fills the time it is given.
json effect_json(const std::string& name, int ticks, double scale) {
    // The tick count must be above zero, because speeds are divided by T. Dividing keeps the
    // distance travelled the same at any length: a speed of 2 / T over a life of 0.25 * T covers
    // 0.5 units whether T is one second or three.
    const double T = ticks / 60.0;  // battle ticks run at 60 a second
    const std::string c = colour_for(name), w = "#fff6e5";
    const std::string pattern = pattern_for(name);
    json em = json::array();
    if (pattern == "slash") {
        // Two sweeps cross at 30 and 150 degrees. The first runs from 0.1 T to 0.4 T and the
        // second starts at 0.35 T, so they overlap briefly. The 0.05 is a duration in seconds and
        // does not scale with T.
        em.push_back(emitter("slash", "point", 0, 1, 0.3 * T, 0.3 * T, 0, 0, 0, 2.5, 3.2, w, c, 0.1 * T, 0.05, 30, 0));
        em.push_back(emitter("spark", "line", 0, 28, 0.25 * T, 0.45 * T, 2 / T, 5 / T, -1, 0.25, 0.05, w, c, 0.14 * T,
                             0.05, 30, 60));
        em.push_back(
            emitter("slash", "point", 0, 1, 0.25 * T, 0.25 * T, 0, 0, 0, 2.2, 2.8, c, c, 0.35 * T, 0.05, 150, 0));
    } else if (pattern == "beam") {
        // The glow lives exactly until 0.2 T, when the beam and its sparks begin.
        em.push_back(emitter("glow", "point", 0, 1, 0.2 * T, 0.2 * T, 0, 0, 0, 0.3, 1.5, w, c, 0.0, 0.05));
        // The beam is a steady stream of short-lived still pictures. With T at 1 a new one comes
        // every 0.025 s and lives at least 0.15 s, so several overlap and no gap shows.
        em.push_back(
            emitter("beam", "point", 40, 0, 0.15 * T, 0.2 * T, 0, 0, 0, 1.2, 1.0, w, c, 0.2 * T, 0.5 * T, 0, 0));
        em.push_back(emitter("spark", "line", 60, 0, 0.15 * T, 0.25 * T, 1.5 / T, 4 / T, 0, 0.25, 0.05, c, w, 0.2 * T,
                             0.5 * T, 0, 30));
    } else if (pattern == "burst") {
        em.push_back(emitter("glow", "point", 0, 1, 0.35 * T, 0.35 * T, 0, 0, 0, 0.5, 4.0, w, c, 0.1 * T, 0.05));
        em.push_back(
            emitter("spark", "sphere", 0, 70, 0.3 * T, 0.6 * T, 2 / T, 6 / T, -1.5, 0.35, 0.05, w, c, 0.1 * T, 0.05));
        // Smoke has its own greys instead of the element's colour, and with_blends keeps it on
        // normal blending inside this light pattern.
        em.push_back(emitter("smoke", "sphere", 0, 18, 0.5 * T, 0.8 * T, 0.5 / T, 1.5 / T, 0.3, 0.8, 2.2, "#6a6078",
                             "#2a2140", 0.15 * T, 0.05));
    } else if (pattern == "flame") {
        // An angle of 90 points up and positive gravity lifts, so the flames speed up as they
        // rise.
        em.push_back(emitter("glow", "circle", 30, 0, 0.2 * T, 0.35 * T, 1 / T, 2.5 / T, 1.5, 0.9, 0.2, "#fff0b3", c,
                             0.05 * T, 0.6 * T, 90, 40));
        em.push_back(emitter("spark", "circle", 40, 0, 0.25 * T, 0.45 * T, 2 / T, 4 / T, 2, 0.2, 0.03, w, c, 0.05 * T,
                             0.6 * T, 90, 60));
    } else if (pattern == "bolt") {
        // The strikes come 0.2 T apart and a streak lives at most 0.18 T, so one strike is gone
        // before the next falls. The angle of -90 sends them downwards.
        for (double at : {0.1, 0.3, 0.5})
            em.push_back(emitter("streak", "point", 0, 6, 0.12 * T, 0.18 * T, 10 / T, 14 / T, 0, 0.6, 0.4, w, c, at * T,
                                 0.05, -90, 20));
        em.push_back(
            emitter("spark", "sphere", 0, 30, 0.2 * T, 0.4 * T, 2 / T, 5 / T, -1, 0.25, 0.05, w, c, 0.12 * T, 0.05));
    } else if (pattern == "rain") {
        em.push_back(emitter("streak", "box", 80, 0, 0.12 * T, 0.2 * T, 6 / T, 10 / T, -4, 0.4, 0.3, w, c, 0.05 * T,
                             0.7 * T, -90, 10));
    } else if (pattern == "aura") {
        // The rate is divided by T, unlike the fixed rates elsewhere, so the number of rings does
        // not grow with the effect's length: 2 / T over 0.6 T is 1.2, on top of the single burst
        // ring.
        em.push_back(emitter("ring", "point", 2 / T, 1, 0.5 * T, 0.5 * T, 0, 0, 0, 0.8, 2.2, c, w, 0.0, 0.6 * T));
        em.push_back(emitter("spark", "circle", 30, 0, 0.3 * T, 0.5 * T, 1 / T, 2 / T, 0.8, 0.3, 0.05, w, c, 0.0,
                             0.8 * T, 90, 20));
    } else if (pattern == "cloud") {
        em.push_back(emitter("smoke", "sphere", 20, 6, 0.4 * T, 0.7 * T, 0.3 / T, 1 / T, 0.2, 0.8, 2.2, c,
                             shade(c, -0.5), 0.0, 0.6 * T));
    } else if (pattern == "circle") {
        em.push_back(emitter("circle", "point", 0, 1, 0.9 * T, 0.9 * T, 0, 0, 0, 2.5, 2.8, c, c, 0.0, 0.05));
        // Negative speeds move the sparks against the direction they were given.
        em.push_back(
            emitter("spark", "circle", 40, 0, 0.2 * T, 0.4 * T, -2 / T, -1 / T, 0, 0.25, 0.05, w, c, 0.0, 0.8 * T));
    } else if (pattern == "impact") {
        em.push_back(emitter("glow", "point", 0, 1, 0.25 * T, 0.25 * T, 0, 0, 0, 0.4, 2.0, w, c, 0.15 * T, 0.05));
        em.push_back(emitter("spark", "cone", 0, 34, 0.25 * T, 0.5 * T, 2 / T, 6 / T, -2, 0.3, 0.05, w, c, 0.15 * T,
                             0.05, 0, 70));
    } else if (pattern == "dust") {
        // Dust has fixed colours and is not a light pattern, so the colour found from the name has
        // no influence on it.
        em.push_back(emitter("smoke", "circle", 0, 10, 0.5 * T, 0.8 * T, 0.5 / T, 1.2 / T, 0.3, 0.3, 0.8, "#d8d0c4",
                             "#a8a098", 0.0, 0.05, 90, 160));
    } else if (pattern == "fade") {
        em.push_back(emitter("wisp", "circle", 20, 0, 0.3 * T, 0.5 * T, 0.5 / T, 1.5 / T, 0.8, 0.4, 0.1, w, c, 0.0,
                             0.6 * T, 90, 30));
    } else {
        // This branch also catches a pattern name that has no branch of its own, while the
        // "pattern" field would still carry that name.
        em.push_back(
            emitter("star", "sphere", 20, 10, 0.3 * T, 0.5 * T, 0.5 / T, 2 / T, 0, 0.35, 0.05, w, c, 0.0, 0.7 * T));
    }
    // The scale is only passed on; the emitter sizes above are not multiplied by it.
    return {{"format", "virelle-effect"},
            {"version", 1},
            {"name", name},
            {"pattern", pattern},
            {"lifetime", T},
            {"scale", scale},
            {"inputs", json::array({"x", "y", "z", "power"})},
            {"emitters", with_blends(em, pattern, c)}};
}

std::string texture_svg(const std::string& t) {
    // The textures are drawn in white so that the emitter's colours can tint them. An SVG gradient
    // stretches to the box of the shape it fills, so this one definition serves round glows as
    // well as the long beam and streak.
    const std::string defs =
        "<radialGradient id=\"r\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"1\"/>"
        "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>";
    std::string s;
    // Glow and spark are the same picture under two names; the emitters set them apart by size and
    // number.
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
    // A texture named in an emitter must be in this list and needs its own branch in texture_svg,
    // or it comes out as the star.
    for (const char* t : {"glow", "spark", "smoke", "ring", "circle", "slash", "beam", "streak", "wisp", "star"})
        out.push_back(picture(std::string(kTex) + t + ".png", 128, 128, texture_svg(t)));
    const std::string code = source_text({"effects.cpp"});
    auto add_one = [&](const std::string& path, int ticks, double scale) {
        // With no slash in the path, rfind gives npos, and adding 1 wraps it to 0, so the whole
        // path becomes the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::string text = effect_json(name, ticks, scale).dump(1);
        // The second field contains the full JSON text, so it changes whenever an emitter number
        // does. The lambda holds its own copy of the text and can be called after this function
        // has returned.
        out.push_back({path + ".asset", "eff-1|" + text, [text] {
                           return text;  // NOLINT(performance-no-automatic-move): each call hands out the bytes
                       }});
    };
    // Columns 1 to 3 are path, ticks and scale. stoi and stod throw on a field that does not start
    // with a number.
    for (const auto& row : read_list("effects")) add_one(row.at(1), std::stoi(row.at(2)), std::stod(row.at(3)));
    // These three get their look from their names like the rest: a yellow bolt, a circle and dust,
    // lasting 1, 2 and 1 seconds.
    add_one("Effect/Gacha_eff/Gacha_Thunder_Eff", 60, 2);
    add_one("Effect/Gacha_eff/Gacha_Open_Eff", 120, 1);
    add_one("Effect/Gacha_eff/Gacha_Close_Eff", 60, 1);
}

}  // namespace bake

namespace bake {

// A still of each effect at 40 % of its life, particles as soft dots, for looking at on the contact sheets.
std::vector<SheetItem> write_effect_previews(const std::string& dir) {
    std::vector<SheetItem> items;
    std::filesystem::create_directories(dir);
    std::vector<std::pair<std::string, json>> all;
    for (const auto& row : read_list("effects")) {
        const std::string path = row.at(1), name = path.substr(path.rfind('/') + 1);
        all.emplace_back(name, effect_json(name, std::stoi(row.at(2)), std::stod(row.at(3))));
    }
    // The menu effects arrive as finished JSON and must have the same fields as effect_json
    // writes, since the loop below reads both alike.
    for (const auto& [name, text] : menu_effect_texts()) all.emplace_back(name, json::parse(text));
    for (const auto& [name, e] : all) {
        // With a lifetime of 1 s the still is taken at 0.52 s: a slash's first sweep has ended at
        // 0.4 s, while the second, born at 0.35 s, is 68 % through its life.
        const double t = 0.4 * e["lifetime"].get<double>() + 0.12;
        std::string body = rect(0, 0, 256, 256, 0, solid(well));
        // Seeding from the name gives an effect the same random numbers on each run, so its
        // picture changes only when its data or the drawing does.
        std::uint32_t seed = name_hash(name);
        auto rnd = [&seed] {
            // The unsigned product wraps at 32 bits, as this kind of generator needs. The shift
            // drops the weaker low bits, and dividing the remaining 24 by 2^24 gives a value from
            // 0 up to but not including 1.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<double>(seed >> 8) / 16777216.0;
        };
        for (const auto& em : e["emitters"]) {
            const double start = em["start"], dur = em["duration"], rate = em["rate"];
            // Only the time already spent emitting counts, held between 0 and the duration. A beam
            // with T at 1 has emitted for 0.32 s at 40 a second, which gives 12 particles.
            int count = static_cast<int>(rate * std::min(dur, std::max(0.0, t - start)));
            for (const auto& b : em["burst"]) count += b["count"].get<int>();
            const double l0 = em["lifetime"][0], l1 = em["lifetime"][1], s0 = em["speed"][0], s1 = em["speed"][1];
            const double angle = em["shape"]["angle"], spread = em["shape"]["spread"], g = em["gravity"];
            // Takes the second colour stop and cuts its alpha digits off, since the dot gets its
            // opacity separately.
            const std::string c = em["colour_over_life"][1][1].get<std::string>().substr(0, 7);
            const double size0 = em["size_over_life"][0][1], size1 = em["size_over_life"][1][1];
            // Added light is shown screened over what lies below, close to how the game adds it.
            const bool add = em.value("blend", std::string("normal")) == "add";
            std::string dots;
            for (int i = 0; i < std::min(count, 200); ++i) {
                // A particle from an emitter without a rate is born at its start. If that lies
                // after t, the age is negative and the dot is skipped below.
                const double born = start + (rate > 0 ? rnd() * std::min(dur, std::max(0.0, t - start)) : 0);
                const double age = t - born, life = l0 + (l1 - l0) * rnd();
                if (age < 0 || age > life) continue;
                // The spread is centred on the angle, so a cone with angle 0 and spread 70 covers
                // -35 to 35 degrees.
                const double a = (angle + (rnd() - 0.5) * spread) * M_PI / 180, v = s0 + (s1 - s0) * rnd();
                const double k = age / life;
                const double x = 128 + 40 * (rnd() - 0.5) + std::cos(a) * v * age * 40;
                // One unit is 40 pixels. SVG's y axis points down, so both terms are subtracted to
                // make 90 degrees and positive gravity go up.
                const double y = 128 - std::sin(a) * v * age * 40 - 0.5 * g * age * age * 40;
                // The floor of 2 pixels keeps the smallest sparks visible; a size of 0.03 would
                // otherwise be 1.2.
                const double r = std::max(2.0, (size0 + (size1 - size0) * k) * 40);
                dots += circle(x, y, r, {c, "none", 0, 0.85 * (1 - k) + 0.1});
            }
            // The blend is set on the group, so an emitter's dots first merge normally with each
            // other and are then screened as one layer over what was drawn before.
            body += add ? "<g style=\"mix-blend-mode:screen\">" + dots + "</g>" : dots;
        }
        body += text(128, 244, e["pattern"].get<std::string>(), 22, muted, "middle", 0, "700");
        // Only the last part of the path is used, so effects need distinct names to get separate
        // pictures.
        const std::string file = dir + "/" + name + ".png";
        write_file(file, svg_to_png(doc(256, 256, body), 256, 256));
        items.push_back({name, file});
    }
    return items;
}

}  // namespace bake
