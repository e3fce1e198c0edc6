/*
 * Turns the JSON text of a baked effect into an EffectAsset, makes the pictures its emitters name,
 * and reads their size and colour curves back while particles live. load_effect checks the header
 * first, then fills the emitters one by one and asks the texture source for a picture as it goes.
 * ParticleTextures can be that source: it keeps ownership of what it makes, so it must outlive the
 * drawing of assets that hold its ids. The sampling functions take the fraction of a particle's
 * life, not seconds.
 */
#include "engine/animation/particles_asset.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"

namespace engine::animation {

using nlohmann::json;

namespace {

// A missing key and an explicit null both give the fallback; a value of another type is an error
// rather than a silent default.
float num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw FormatError(std::string("effect: ") + key + " is not a number");
    return it->get<float>();
}

// A single number sets both ends, so a speed of 2 becomes (2, 2) and leaves nothing to chance.
// Unlike in num, a null is refused here, since it is neither a number nor a list of two.
glm::vec2 range(const json& j, const char* key, glm::vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number()) return glm::vec2(it->get<float>());
    if (!it->is_array() || it->size() != 2) throw FormatError(std::string("effect: ") + key + " is not a range");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

EffectAssetPtr load_effect(std::string_view json_text, const ParticleTextureSource& textures) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check turns into FormatError.
    const json j = json::parse(json_text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw FormatError("effect: not JSON");
    if (j.value("format", std::string()) != "virelle-effect") throw FormatError("effect: wrong format");
    if (j.value("version", 0) != 1) throw FormatError("effect: unknown version");
    auto e = std::make_shared<EffectAsset>();
    e->name = j.value("name", std::string());
    e->pattern = j.value("pattern", std::string());
    e->lifetime = num(j, "lifetime", 1.0f);
    e->scale = num(j, "scale", 1.0f);
    if (auto in = j.find("inputs"); in != j.end() && in->is_array())
        for (const auto& s : *in)
            if (s.is_string()) e->inputs.push_back(s.get<std::string>());
    const auto& ems = j.at("emitters");
    if (!ems.is_array()) throw FormatError("effect: emitters is not a list");
    for (const auto& ej : ems) {
        Emitter m;
        m.texture_address = ej.value("texture", std::string());
        if (auto s = ej.find("shape"); s != ej.end() && s->is_object()) {
            const std::string kind = s->value("kind", std::string("point"));
            bool known = false;
            // Only the enum name is lowered, so the file must use lower case: "cone" matches Cone
            // and "Cone" does not.
            for (auto k : base::enum_values<EmitterShape>())
                if (base::to_lower_ascii(base::enum_name(k)) == kind) {
                    m.shape = k;
                    known = true;
                }
            if (!known) throw FormatError("effect: unknown shape " + kind);
            m.radius = num(*s, "radius", 0.0f);
            m.angle = num(*s, "angle", 0.0f);
            m.spread = num(*s, "spread", 360.0f);
        }
        m.rate = num(ej, "rate", 0.0f);
        if (auto b = ej.find("burst"); b != ej.end() && b->is_array())
            for (const auto& bj : *b) m.bursts.push_back({num(bj, "time", 0.0f), bj.value("count", 0)});
        // Effect::advance walks the bursts with one index and stops at the first that is not yet
        // due, so they must be in time order; the stable sort keeps file order among equal times.
        std::stable_sort(m.bursts.begin(), m.bursts.end(),
                         [](const Burst& a, const Burst& b) { return a.time < b.time; });
        m.lifetime = range(ej, "lifetime", glm::vec2(1.0f));
        m.speed = range(ej, "speed", glm::vec2(0.0f));
        m.gravity = num(ej, "gravity", 0.0f);
        if (auto s = ej.find("size_over_life"); s != ej.end() && s->is_array())
            for (const auto& k : *s) m.size_over_life.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
        if (auto c = ej.find("colour_over_life"); c != ej.end() && c->is_array())
            for (const auto& k : *c) {
                const auto colour = render::parse_color(k.at(1).get<std::string>());
                if (!colour) throw FormatError("effect: colour " + k.at(1).get<std::string>());
                m.colour_over_life.emplace_back(k.at(0).get<float>(), *colour);
            }
        m.start = num(ej, "start", 0.0f);
        m.duration = num(ej, "duration", 0.0f);
        const std::string blend = ej.value("blend", std::string("normal"));
        if (blend != "normal" && blend != "add") throw FormatError("effect: blend " + blend);
        m.blend = blend == "add" ? platform::Blend::Add : platform::Blend::Normal;
        if (textures && !m.texture_address.empty()) m.texture = textures(m.texture_address);
        e->emitters.push_back(std::move(m));
    }
    return e;
}

ParticleTextures::ParticleTextures(platform::Textures& textures,
                                   std::function<std::string(const std::string& address)> bytes_for)
    : textures_(textures), bytes_for_(std::move(bytes_for)) {}

ParticleTextures::~ParticleTextures() {
    for (const auto& [key, id] : made_)
        if (id) textures_.destroy(id);
}

// Failures are remembered as 0 as well, so a missing or broken picture is looked up and logged
// once, and its particles draw in plain colour.
platform::TextureId ParticleTextures::get(const std::string& address) {
    if (auto it = made_.find(address); it != made_.end()) return it->second;
    platform::TextureId id = 0;
    const std::string bytes = bytes_for_ ? bytes_for_(address) : std::string();
    if (!bytes.empty()) {
        try {
            id = textures_.create_from_image({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        } catch (const platform::TextureError& e) {
            base::log::warningf("particle picture {}: {}", address, e.what());
        }
    } else {
        base::log::warningf("particle picture {} is missing", address);
    }
    made_.emplace(address, id);
    return id;
}

float sample_size(const Emitter& e, float life) {
    return e.size_over_life.empty() ? 0.1f : sample(e.size_over_life, life);
}

// Outside the keys the nearest end colour holds. Between them the channels blend linearly: with
// alpha 1 at 0 and alpha 0 at 1, life 0.25 gives f = 0.25 and alpha 0.75. Keys must be in
// ascending order, because the first one later than life ends the search.
render::Color sample_colour(const Emitter& e, float life) {
    const auto& c = e.colour_over_life;
    if (c.empty()) return render::WHITE;
    if (life <= c.front().first) return c.front().second;
    for (std::size_t i = 1; i < c.size(); ++i)
        if (life < c[i].first) {
            const auto& [ta, a] = c[i - 1];
            const auto& [tb, b] = c[i];
            const float f = tb > ta ? (life - ta) / (tb - ta) : 1.0f;
            return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
        }
    return c.back().second;
}

}  // namespace engine::animation
