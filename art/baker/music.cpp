// Music: each track is an intro and a loop section of whole bars. The loop is rendered as a circle (notes and
// reverb that run past its end come back at its start), and the file runs a few seconds past the loop end with
// the loop's own beginning, so the jump back to the loop start is seamless.
#include <algorithm>
#include <cmath>

#include "baker/assets.h"
#include "baker/audio_out.h"
#include "baker/svg_kit.h"
#include "baker/synth.h"

namespace bake {

using namespace bake::synth;

namespace {

constexpr int R = kSampleRate;
constexpr double kTail = 3.0;

double hz(int semis_from_a4) {
    return 440.0 * std::pow(2.0, semis_from_a4 / 12.0);
}

struct Style {
    bool battle = false;
    double bpm = 90;
    int root = -9;  // semitones from A4 (C4)
    bool minor = false;
    std::uint32_t seed = 1;
};

// Drum hits rendered once per track.
struct Kit {
    Buffer kick, snare, hat;
    explicit Kit(std::uint32_t seed) {
        add(kick, {.f0 = 150, .f1 = 42, .length = 0.18, .decay = 0.09, .gain = 0.9}, R);
        add(snare,
            {.wave = Wave::Noise, .f0 = 9000, .f1 = 9000, .length = 0.14, .decay = 0.06, .gain = 0.45, .seed = seed},
            R);
        high_pass(snare, 700, R);
        add(snare, {.wave = Wave::Triangle, .f0 = 220, .f1 = 160, .length = 0.08, .decay = 0.04, .gain = 0.35}, R);
        add(hat,
            {.wave = Wave::Noise,
             .f0 = 16000,
             .f1 = 16000,
             .length = 0.04,
             .decay = 0.015,
             .gain = 0.25,
             .seed = seed + 1},
            R);
        high_pass(hat, 6000, R);
    }
};

// A buffer that wraps: writes past its end land at its start.
struct Circle {
    Buffer b;
    void mix(const Buffer& s, double at, double gain) {
        const std::size_t n = b.size();
        auto o = static_cast<std::size_t>(at * R);
        for (std::size_t i = 0; i < s.size(); ++i) b[(o + i) % n] += static_cast<float>(s[i] * gain);
    }
};

const int major_scale[] = {0, 2, 4, 5, 7, 9, 11};
const int minor_scale[] = {0, 2, 3, 5, 7, 8, 10};

int degree(const Style& st, int d) {
    const int* sc = st.minor ? minor_scale : major_scale;
    const int oct = d >= 0 ? d / 7 : -((-d + 6) / 7);
    return st.root + sc[((d % 7) + 7) % 7] + 12 * oct;
}

// Four-bar progressions in scale degrees.
std::vector<int> progression(const Style& st, int which) {
    static const std::vector<std::vector<int>> calm = {{0, 5, 3, 4}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 2, 3, 4}};
    static const std::vector<std::vector<int>> fight = {{0, 5, 6, 0}, {0, 3, 6, 2}, {0, 6, 5, 4}, {5, 6, 0, 0}};
    return (st.battle ? fight : calm)[static_cast<std::size_t>(which) % 4];
}

struct Part {
    Buffer& out;
    void note(Wave w, int pitch, double at, double len, double gain, double cutoff, double vib = 0, double duty = 0.5,
              double attack = 0.01, double decay = 0.4, double sustain = 0.6, bool circle = false,
              Circle* c = nullptr) {
        Tone t{.wave = w,
               .f0 = hz(pitch),
               .f1 = hz(pitch),
               .start = circle ? 0 : at,
               .length = len,
               .attack = attack,
               .decay = decay,
               .sustain = sustain,
               .release = 0.08,
               .gain = gain,
               .vibrato = vib,
               .duty = duty,
               .cutoff = cutoff};
        if (circle) {
            Buffer tmp;
            add(tmp, t, R);
            c->mix(tmp, at, 1);
        } else {
            add(out, t, R);
        }
    }
};

// Writes `bars` bars starting at `t0` (seconds) into the circle or the plain buffer.
void compose(const Style& st, const Kit& kit, double t0, int bars, int first_bar, bool intro, Buffer& plain,
             Circle* circle) {
    const double beat = 60.0 / st.bpm, bar = 4 * beat;
    Rng rng(st.seed);
    Part part{plain};
    const bool wrap = circle != nullptr;
    auto mix_drum = [&](const Buffer& s, double at, double g) {
        if (wrap)
            circle->mix(s, at, g);
        else {
            const auto o = static_cast<std::size_t>(at * R);
            if (plain.size() < o + s.size()) plain.resize(o + s.size(), 0.0f);
            for (std::size_t i = 0; i < s.size(); ++i) plain[o + i] += static_cast<float>(s[i] * g);
        }
    };
    // The melody of a phrase repeats every 8 bars with a changed ending, so the loop has a tune to remember.
    std::vector<std::pair<double, int>> motif;
    {
        Rng m(st.seed * 7 + 3);
        static const std::vector<std::vector<double>> rhythms = {
            {0, 1, 1.5, 2, 3}, {0, 0.5, 1, 2, 2.5, 3}, {0, 1.5, 2, 3}, {0, 0.5, 1.5, 2, 3, 3.5}};
        int d = 4;
        for (int b = 0; b < 2; ++b) {
            const auto& r = rhythms[static_cast<std::size_t>(std::abs(m.next()) * 3.99)];
            for (double x : r) {
                d += static_cast<int>(std::lround(m.next() * 2.2));
                d = std::clamp(d, 0, 9);
                motif.push_back({b * 4 + x, d});
            }
        }
    }
    for (int i = 0; i < bars; ++i) {
        const int gb = first_bar + i;  // bar number within the section
        const double tb = t0 + i * bar;
        const int section = (gb / 8) % 4;
        const auto prog = progression(st, section == 2 ? 1 + static_cast<int>(st.seed % 3) : 0);
        const int chord = prog[static_cast<std::size_t>(gb % 4)];
        const double energy = intro ? 0.5 : section == 2 ? 0.8 : 1.0;
        // Pad: the chord's three tones held over the bar.
        for (int k = 0; k < 3; ++k)
            part.note(st.battle ? Wave::Saw : Wave::Triangle, degree(st, chord + 2 * k) - 12, tb, bar * 0.98,
                      st.battle ? 0.05 : 0.07, st.battle ? 1400 : 1800, 0.003, 0.5, 0.15, 1.5, 0.7, wrap, circle);
        // Bass: roots on the beats (eighths in battle).
        const int steps = st.battle ? 8 : 4;
        for (int s = 0; s < steps; ++s) {
            const int p = degree(st, chord) - 24 + ((st.battle && s % 2) ? 12 : 0);
            part.note(st.battle ? Wave::Saw : Wave::Triangle, p, tb + s * bar / steps, bar / steps * 0.8,
                      st.battle ? 0.16 : 0.22, st.battle ? 700 : 900, 0, 0.5, 0.005, 0.15, 0.4, wrap, circle);
        }
        // Drums.
        if (!intro || i >= bars - 2) {
            for (int s = 0; s < 8; ++s) {
                const double at = tb + s * beat / 2;
                if (st.battle) {
                    if (s % 2 == 0) mix_drum(kit.kick, at, 0.9 * energy);
                    if (s == 2 || s == 6) mix_drum(kit.snare, at, 0.8 * energy);
                    mix_drum(kit.hat, at, 0.5);
                } else {
                    if (s == 0 || s == 5) mix_drum(kit.kick, at, 0.6 * energy);
                    if (s == 4) mix_drum(kit.snare, at, 0.4 * energy);
                    if (s % 2 == 0) mix_drum(kit.hat, at, 0.3);
                }
            }
        }
        // Melody over the motif, shifted towards the chord.
        if (!intro && section != 3) {
            const int rep = gb % 8;
            for (const auto& [pos, d] : motif) {
                if (pos < (rep % 2) * 4 || pos >= (rep % 2) * 4 + 4) continue;
                const double at = tb + (pos - (rep % 2) * 4) * beat;
                int dd = d + chord % 3 - 1;
                if (rep >= 6) dd += (rep == 7 ? -2 : 1);
                const int p = degree(st, dd) + (section == 2 ? 12 : 0);
                if (st.battle)
                    part.note(Wave::Square, p, at, beat * 0.45, 0.1, 2800, 0.004, 0.25, 0.005, 0.2, 0.5, wrap, circle);
                else {
                    part.note(Wave::Triangle, p + 12, at, beat * 0.8, 0.14, 3200, 0.006, 0.5, 0.01, 0.3, 0.4, wrap,
                              circle);
                    part.note(Wave::Sine, p, at, beat * 0.8, 0.06, 0, 0, 0.5, 0.01, 0.3, 0.4, wrap, circle);
                }
            }
        }
        // Section three: an arpeggio takes the tune.
        if (!intro && section == 3)
            for (int s = 0; s < 8; ++s)
                part.note(Wave::Triangle, degree(st, chord + (s % 4) * 2) + 12, tb + s * beat / 2, beat * 0.4, 0.08,
                          3000, 0, 0.5, 0.005, 0.15, 0.3, wrap, circle);
        (void)rng;
    }
}

Buffer render_track(const std::string& kind, double end_time, double loop_time) {
    Style st;
    st.seed = svg::name_hash(kind);
    st.battle = kind.find("BATTLE") != std::string::npos || kind.find("QZ_") == 0;
    st.minor = st.battle && kind.find("STAGE") == std::string::npos ? true : st.battle ? (st.seed % 2) : false;
    static const int calm_roots[] = {-9, -4, -2, -7};
    static const int fight_roots[] = {0, -7, -5, -2};
    st.root = st.battle ? fight_roots[st.seed % 4] : calm_roots[st.seed % 4];
    const double loop_len = end_time - loop_time;
    const double target = st.battle ? 148 + static_cast<double>(st.seed % 20) : 88 + static_cast<double>(st.seed % 12);
    const int bars = std::max(4, static_cast<int>(std::lround(loop_len / (240.0 / target) / 4)) * 4);
    st.bpm = 240.0 * bars / loop_len;
    const double bar = 240.0 / st.bpm;
    Kit kit(st.seed);

    Circle loop{Buffer(static_cast<std::size_t>(std::lround(loop_len * R)), 0.0f)};
    Buffer none;
    compose(st, kit, 0, bars, 0, false, none, &loop);
    // Reverb in its steady state over the circle: run it over two turns and keep the second.
    {
        Buffer two(loop.b);
        two.insert(two.end(), loop.b.begin(), loop.b.end());
        reverb(two, st.battle ? 0.15 : 0.25, 0.8, R, 0);
        std::copy(two.begin() + static_cast<std::ptrdiff_t>(loop.b.size()), two.end(), loop.b.begin());
    }
    // No offset (the pulse and saw voices leave one): the circle's mean comes off, which keeps it a circle.
    {
        double mean = 0;
        for (float x : loop.b) mean += x;
        mean /= static_cast<double>(loop.b.size());
        for (auto& x : loop.b) x = static_cast<float>(x - mean);
    }
    const auto total = static_cast<std::size_t>((end_time + kTail) * R);
    Buffer out(total, 0.0f);
    double cut = 0;  // seconds of the intro's first bar that fall before the file's start
    if (loop_time > 0) {
        // The intro: whole bars ending at the loop start. When the loop start is not on a bar line, the track opens
        // inside the first intro bar (faded in) rather than on silence.
        const int intro_bars = static_cast<int>(std::ceil(loop_time / bar - 1e-6));
        cut = intro_bars * bar - loop_time;
        Buffer intro;
        compose(st, kit, 0, intro_bars, 0, true, intro, nullptr);
        reverb(intro, 0.25, 0.8, R, 1.0);
        high_pass(intro, 20, R);
        const auto skip = static_cast<std::size_t>(std::lround(cut * R));
        for (std::size_t i = 0; i + skip < intro.size() && i < total; ++i) out[i] += intro[i + skip];
    }
    const auto l0 = static_cast<std::size_t>(std::lround(loop_time * R));
    for (std::size_t i = 0; l0 + i < total; ++i) out[l0 + i] += loop.b[i % loop.b.size()];
    normalise(out, st.battle ? 0.15 : 0.12, 0.89);
    fade(out, cut > 0.05 ? 0.4 : 0.01, 0.0, R);
    return out;
}

}  // namespace

void add_music(std::vector<Asset>& out) {
    const std::string code = source_text({"synth.cpp", "music.cpp", "audio_out.cpp"});
    for (const auto& row : read_list("music")) {
        const std::string kind = row.at(0), file = row.at(1);
        const double end_time = std::stod(row.at(2)), loop_time = std::stod(row.at(3));
        out.push_back({"Sound/BGM/" + file + ".mp3", "bgm-1|" + kind + "|" + row.at(2) + "|" + row.at(3) + "|" + code,
                       [=] { return encode_mp3(render_track(kind, end_time, loop_time), kSampleRate, 0.12); }});
    }
}

}  // namespace bake
