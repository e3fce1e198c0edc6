/*
 * Turns the JSON of models and controllers into the structures that Model plays, and answers
 * lookups on them. load_model makes a texture from the embedded sheet, reads the parts, links them
 * to their parents and puts them in an order with parents first. load_controller gathers
 * parameters, conditions and keyed tracks, leaving part names as text, so it needs no model.
 * During play, choose maps parameter values to a motion and sample reads a track at a given time.
 * Content that fails a check here is refused with FormatError.
 */
#include "engine/animation/model_asset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::animation {

using nlohmann::json;

namespace {

json parse(std::string_view text, const char* format) {
    // The last argument turns off the library's parse exceptions; bad text comes back as a
    // discarded value and is reported as FormatError.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw FormatError(std::string(format) + ": not JSON");
    if (j.value("format", std::string()) != format) throw FormatError(std::string(format) + ": wrong format");
    if (j.value("version", 0) != 1) throw FormatError(std::string(format) + ": unknown version");
    return j;
}

// A missing key and an explicit null both give the fallback; any other value that is not a number
// is refused.
float num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw FormatError(std::string("model: ") + key + " is not a number");
    return it->get<float>();
}

// Only a missing key gives the fallback; unlike in num, an explicit null is refused.
glm::vec2 pair(const json& j, const char* key, glm::vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw FormatError(std::string("model: ") + key + " is not a pair");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Standard alphabet; white space skipped; stops at padding.
std::vector<std::uint8_t> decode_base64(const std::string& text) {
    static const auto table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        // The cast keeps the index from going negative for characters above 127 where char is
        // signed.
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(a[i])] = i;
        return t;
    }();
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        const int v = table[static_cast<unsigned char>(c)];
        if (v < 0) throw FormatError("model: sheet is not Base64");
        // Each character adds 6 bits, and a byte leaves as soon as 8 are waiting. For "TW" the
        // values 19 and 22 make 1238 in 12 bits; shifted right by 4 that is 77, and 4 bits wait
        // for the next character. Bits already used move up and fall off the top of the unsigned
        // value, and the mask hides those still there.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xffu));
        }
    }
    return out;
}

}  // namespace

// The asset owns its texture but not the Textures object, which must outlive it. A load that
// failed before `textures` was set has nothing to destroy.
ModelAsset::~ModelAsset() {
    if (textures && texture) textures->destroy(texture);
}

// With duplicate names the first part wins; -1 means there is none.
int ModelAsset::part_index(std::string_view part_name) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == part_name) return static_cast<int>(i);
    return -1;
}

// An entry under "Drawables" takes precedence over a part of the same name.
int ModelAsset::drawable(std::string_view lookup_name) const {
    for (const auto& [key, index] : drawables)
        if (key == lookup_name) return index;
    return part_index(lookup_name);
}

ModelAssetPtr load_model(std::string_view json_text, platform::Textures& textures) {
    const json j = parse(json_text, "virelle-model");
    auto m = std::make_shared<ModelAsset>();
    m->name = j.value("name", std::string());
    m->pixels_per_unit = num(j, "pixels_per_unit", 100.0f);
    // Model divides pivots and sizes by this value, so zero cannot be allowed.
    if (!(m->pixels_per_unit > 0.0f)) throw FormatError("model: pixels_per_unit must be above 0");
    m->origin_above_feet = num(j, "origin_above_feet", 0.0f);

    const json& sheet = j.at("sheet");
    const auto png = decode_base64(sheet.value("png_base64", std::string()));
    try {
        m->texture = textures.create_from_image(png);
    } catch (const platform::TextureError& e) {
        throw FormatError(std::string("model: sheet picture: ") + e.what());
    }
    // From here on the destructor frees the texture, so a throw further down does not leak it.
    m->textures = &textures;
    const auto info = textures.info(m->texture);
    m->texture_size = {static_cast<float>(info.width), static_cast<float>(info.height)};
    if (info.width <= 0 || info.height <= 0) throw FormatError("model: empty sheet");

    const json& parts = j.at("parts");
    if (!parts.is_array()) throw FormatError("model: parts is not a list");
    // Parent names are only collected in this pass, because a part may be listed before its
    // parent.
    std::vector<std::string> parents;
    for (const auto& p : parts) {
        ModelPart part;
        part.name = p.at("name").get<std::string>();
        parents.push_back(p.value("parent", std::string("root")));
        const auto& r = p.at("rect");
        if (!r.is_array() || r.size() != 4) throw FormatError("model: rect of " + part.name);
        const glm::vec2 xy{r[0].get<float>(), r[1].get<float>()}, wh{r[2].get<float>(), r[3].get<float>()};
        part.size = wh;
        // Sheet pixels become fractions of the sheet: on a 200 by 100 sheet, the rect 50, 25, 100,
        // 50 gives uv_min (0.25, 0.25) and uv_max (0.75, 0.75).
        part.uv_min = xy / m->texture_size;
        part.uv_max = (xy + wh) / m->texture_size;
        // Without a pivot the centre of the rect is used.
        part.pivot = pair(p, "pivot", wh * 0.5f);
        part.position = pair(p, "position", glm::vec2(0.0f));
        part.rotation = num(p, "rotation", 0.0f);
        part.scale = pair(p, "scale", glm::vec2(1.0f));
        part.alpha = num(p, "alpha", 1.0f);
        part.order = p.value("order", 0);
        // Without an order of its own the rear view uses the front one, so a part hidden in front
        // with -1 is hidden there too.
        part.back_order = p.value("back_order", part.order);
        m->parts.push_back(std::move(part));
    }
    for (std::size_t i = 0; i < parents.size(); ++i) {
        // "root" stands for having no parent, so a part with that name cannot serve as one.
        if (parents[i] == "root") continue;
        const int idx = m->part_index(parents[i]);
        if (idx < 0 || idx == static_cast<int>(i)) throw FormatError("model: unknown parent " + parents[i]);
        m->parts[i].parent = idx;
    }
    // Parents first; a cycle leaves parts unplaced and is refused.
    std::vector<bool> placed(m->parts.size(), false);
    // Each round places the parts whose parent is already placed. For parts 0, 1, 2 where 0 hangs
    // on 1 and 1 on 2, the rounds place 2, then 1, then 0. Without a cycle each round places at
    // least one part, so as many rounds as parts are enough.
    for (std::size_t round = 0; round < m->parts.size() && m->evaluation_order.size() < m->parts.size(); ++round)
        for (std::size_t i = 0; i < m->parts.size(); ++i) {
            const int parent = m->parts[i].parent;
            if (!placed[i] && (parent < 0 || placed[static_cast<std::size_t>(parent)])) {
                placed[i] = true;
                m->evaluation_order.push_back(static_cast<int>(i));
            }
        }
    if (m->evaluation_order.size() != m->parts.size()) throw FormatError("model: parts form a cycle");

    if (auto d = j.find("Drawables"); d != j.end() && d->is_object())
        for (const auto& [name, target] : d->items()) {
            const int idx = target.is_string() ? m->part_index(target.get<std::string>()) : -1;
            // An entry whose target is not a known part is left out rather than refused, and
            // drawable() then tries its name as a part name.
            if (idx >= 0) m->drawables.emplace_back(name, idx);
        }
    return m;
}

int Controller::parameter_index(std::string_view parameter_name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter_name) return static_cast<int>(i);
    return -1;
}

int Controller::motion_index(std::string_view motion_name) const {
    for (std::size_t i = 0; i < motions.size(); ++i)
        if (motions[i].name == motion_name) return static_cast<int>(i);
    return -1;
}

// The first motion whose conditions all hold wins, so specific motions must be listed before
// general ones, and one without conditions hides those after it. Both sides are rounded before
// comparing: a value of 0.6 meets a condition of 1, and 0.4 does not.
int Controller::choose(const float* values, std::size_t count) const {
    for (std::size_t m = 0; m < motions.size(); ++m) {
        bool all = true;
        for (const auto& c : motions[m].when) {
            const auto p = static_cast<std::size_t>(c.parameter);
            if (p >= count || std::round(values[p]) != std::round(c.value)) {
                all = false;
                break;
            }
        }
        if (all) return static_cast<int>(m);
    }
    return -1;
}

ControllerPtr load_controller(std::string_view json_text) {
    const json j = parse(json_text, "virelle-controller");
    auto c = std::make_shared<Controller>();
    c->model = j.value("model", std::string());
    if (auto ps = j.find("parameters"); ps != j.end() && ps->is_object())
        for (const auto& [name, type] : ps->items())
            c->parameters.push_back({.name = name, .is_float = type == "float"});
    // Returns an index and not a reference, because adding a parameter can move the vector's
    // contents.
    auto param = [&](const std::string& name) {
        int i = c->parameter_index(name);
        if (i < 0) {
            // A condition on an undeclared parameter declares it (as a float when the value has a fraction).
            c->parameters.push_back({.name = name, .is_float = true});
            i = static_cast<int>(c->parameters.size()) - 1;
        }
        return i;
    };
    // Defaults that are not numbers are skipped, whereas a condition that is not a number is
    // refused below.
    if (auto d = j.find("default"); d != j.end() && d->is_object())
        for (const auto& [name, value] : d->items())
            if (value.is_number()) c->parameters[static_cast<std::size_t>(param(name))].initial = value.get<float>();
    for (const auto& mj : j.at("motions")) {
        Motion m;
        m.name = mj.at("name").get<std::string>();
        if (auto w = mj.find("when"); w != mj.end() && w->is_object())
            for (const auto& [name, value] : w->items()) {
                if (!value.is_number()) throw FormatError("controller: condition " + name + " of " + m.name);
                m.when.push_back({.parameter = param(name), .value = value.get<float>()});
            }
        m.rear_view = mj.value("view", std::string("front")) == "back";
        m.duration = num(mj, "duration", 1.0f);
        // Model::advance wraps looping time by this duration, which needs a value above 0.
        if (!(m.duration > 0.0f)) throw FormatError("controller: duration of " + m.name);
        m.loop = mj.value("loop", true);
        if (auto n = mj.find("next"); n != mj.end() && n->is_number_integer()) m.next = n->get<int>();
        if (auto ts = mj.find("tracks"); ts != mj.end() && ts->is_array())
            for (const auto& tj : *ts) {
                Track t;
                t.part = tj.at("part").get<std::string>();
                const std::string pname = tj.at("property").get<std::string>();
                if (pname == "rotation")
                    t.property = TrackProperty::Rotation;
                else if (pname == "position_x")
                    t.property = TrackProperty::PositionX;
                else if (pname == "position_y")
                    t.property = TrackProperty::PositionY;
                else if (pname == "scale_x")
                    t.property = TrackProperty::ScaleX;
                else if (pname == "scale_y")
                    t.property = TrackProperty::ScaleY;
                else if (pname == "alpha")
                    t.property = TrackProperty::Alpha;
                else if (pname == "sprite")
                    t.property = TrackProperty::Sprite;
                else
                    throw FormatError("controller: unknown property " + pname);
                for (const auto& k : tj.at("keys")) {
                    if (!k.is_array() || k.size() != 2) throw FormatError("controller: key of " + m.name);
                    float value = 0.0f;
                    if (t.property == TrackProperty::Sprite) {
                        // Sprite keys name a part; keep the names and key by their index.
                        const std::string s = k[1].get<std::string>();
                        auto it = std::find(t.sprites.begin(), t.sprites.end(), s);
                        // insert gives back a fresh iterator, which is needed because the vector
                        // may have moved. The names a, b, a produce the key values 0, 1, 0 with
                        // only two names stored.
                        if (it == t.sprites.end()) it = t.sprites.insert(t.sprites.end(), s);
                        value = static_cast<float>(it - t.sprites.begin());
                    } else {
                        value = k[1].get<float>();
                    }
                    t.keys.emplace_back(k[0].get<float>(), value);
                }
                // Both readers of the keys expect them in time order. The sort is stable so that
                // keys at the same time keep their file order, which allows a jump: with (0, 0),
                // (1, 0), (1, 5) the value is 0 before time 1 and 5 from then on.
                std::stable_sort(t.keys.begin(), t.keys.end(),
                                 [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x; });
                m.tracks.push_back(std::move(t));
            }
        c->motions.push_back(std::move(m));
    }
    return c;
}

// Interpolates linearly between keys and holds the first and last values outside them; without
// keys it gives 0. For the keys (0, 10) and (2, 20), t = 0.5 gives 10 + 10 * 0.25 = 12.5.
float sample(const std::vector<glm::vec2>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].x) {
            // At this point t is at least a.x and below b.x, since the earlier keys have been
            // passed.
            const glm::vec2 a = keys[i - 1], b = keys[i];
            const float span = b.x - a.x;
            if (span <= 0.0f) return b.y;
            return a.y + (b.y - a.y) * ((t - a.x) / span);
        }
    }
    return keys.back().y;
}

}  // namespace engine::animation
