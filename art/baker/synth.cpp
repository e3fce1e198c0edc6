/*
 * Mixes tones into a mono float buffer, then filters, reverberates and levels that buffer in
 * place. Tones are summed, so several `add` calls on one buffer overlap where their times do, and
 * the buffer grows to the end of the latest one. Filter state starts from zero in every call, so a
 * sound has to be passed whole, not in blocks. `reverb` lengthens the buffer, so a fade of the end
 * belongs after it.
 */
#include "baker/synth.h"

#include <algorithm>
#include <cmath>

namespace bake::synth {

void add(Buffer& out, const Tone& t, int rate) {
    const auto first = static_cast<std::size_t>(std::max(0.0, t.start) * rate);
    const auto n = static_cast<std::size_t>((t.length + t.release) * rate);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    Rng rng(t.seed);
    double phase = 0, lp = 0;
    // With a cutoff of 0 the factor is 1 and the low pass hands each sample through unchanged.
    const double lp_a = t.cutoff > 0 ? 1.0 - std::exp(-2.0 * M_PI * t.cutoff / rate) : 1.0;
    // Glide, decay and release run as per-sample factors.
    const auto glide_n = static_cast<std::size_t>(std::max(1.0, t.length * rate));
    // `glide_n` equal ratios multiply up to f1 / f0: from 440 to 880 Hz over 0.2 s at a rate of
    // 32000, each of 6400 samples raises the pitch by 2^(1/6400). Both ends must be above zero.
    const double glide = std::pow(t.f1 / t.f0, 1.0 / static_cast<double>(glide_n));
    const double decay = std::exp(-1.0 / (std::max(1e-4, t.decay) * rate));
    const auto attack_n = static_cast<std::size_t>(t.attack * rate);
    const auto hold_n = static_cast<std::size_t>(t.length * rate);
    const double release_step = 1.0 / std::max(1.0, t.release * rate);
    const double vib_step = 2 * M_PI * t.vibrato_rate / rate;
    double f = t.f0, d = 1.0, rel = 1.0, vib = 0;
    float held = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i < glide_n) f *= glide;
        double fi = f;
        if (t.vibrato > 0) {
            fi *= 1.0 + t.vibrato * std::sin(vib);
            vib += vib_step;
        }
        // Phase counts cycles, not radians, and is summed step by step so that the wave stays
        // continuous while the pitch moves.
        phase += fi / rate;
        if (phase >= 1) phase -= std::floor(phase);
        double v = 0;
        switch (t.wave) {
            case Wave::Sine: v = std::sin(2 * M_PI * phase); break;
            case Wave::Square: v = phase < t.duty ? 0.7 : -0.7; break;
            case Wave::Saw: v = 2 * phase - 1; break;
            case Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
            // A phase below one step has just wrapped, so a value is drawn once per cycle: at 1000
            // Hz and a rate of 32000 each lasts 32 samples.
            case Wave::Noise:
                // Sample-and-hold noise: the pitch sets how often it changes.
                if (phase < fi / rate || i == 0) held = rng.next();
                v = held;
                break;
        }
        double env;
        // An attack of no samples never enters this branch, so nothing is divided by zero; the
        // decay starts only once the attack is over.
        if (i < attack_n)
            env = static_cast<double>(i) / static_cast<double>(attack_n);
        else {
            env = t.sustain + (1 - t.sustain) * d;
            d *= decay;
        }
        // The release scales whatever the envelope holds, in a straight line down to zero, so it
        // also closes a tone whose attack outlasts its length.
        if (i >= hold_n) {
            rel = std::max(0.0, rel - release_step);
            env *= rel;
        }
        lp += lp_a * (v - lp);
        out[first + i] += static_cast<float>(lp * env * t.gain);
    }
}

void high_pass(Buffer& b, double hz, int rate) {
    const double a = 1.0 - std::exp(-2.0 * M_PI * hz / rate);
    double y = 0;
    for (auto& x : b) {
        // `y` follows the slow part of the signal and must take the old sample before the next
        // line overwrites it.
        y += a * (x - y);
        x = static_cast<float>(x - y);
    }
}

// Runs a state-variable filter with its step worked out anew for each sample. The centre moves by
// equal ratios: halfway from 200 to 800 Hz it stands at 400.
void band_sweep(Buffer& b, double f0, double f1, double q, int rate) {
    double low = 0, band = 0;
    const std::size_t n = b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double k = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        const double f = f0 * std::pow(f1 / f0, k);
        // The cap at a sixth of the rate holds `c` to at most 2 * sin(pi / 6) = 1; too large a
        // step makes this filter unstable.
        const double c = 2 * std::sin(M_PI * std::min(f, rate / 6.0) / rate);
        const double high = b[i] - low - band / q;
        band += c * high;
        low += c * band;
        b[i] = static_cast<float>(band);
    }
}

// Four feedback combs run side by side on the input, and their sum passes through two short delay
// stages in turn. `room` is the combs' feedback and must stay below 1 for the echoes to die away.
void reverb(Buffer& b, double wet, double room, int rate, double tail) {
    b.resize(b.size() + static_cast<std::size_t>(tail * rate), 0.0f);
    static const int comb_ms[] = {2970, 3371, 3767, 4111};
    static const int ap_ms[] = {500, 170};
    Buffer out(b.size(), 0.0f);
    for (int c : comb_ms) {
        // The tables count hundredths of a millisecond: 2970 is 29.7 ms, or 950 samples at a rate
        // of 32000.
        const auto d = static_cast<std::size_t>(c * rate / 100000.0);
        Buffer line(d, 0.0f);
        std::size_t p = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const float y = line[p];
            line[p] = b[i] + y * static_cast<float>(room);
            p = (p + 1) % d;
            out[i] += y * 0.25f;
        }
    }
    for (int a : ap_ms) {
        const auto d = static_cast<std::size_t>(a * rate / 100000.0);
        Buffer line(d, 0.0f);
        std::size_t p = 0;
        for (auto& x : out) {
            const float y = line[p];
            line[p] = x + y * 0.5f;
            p = (p + 1) % d;
            x = y - x * 0.5f;
        }
    }
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(b[i] * (1 - wet * 0.5) + out[i] * wet);
}

void normalise(Buffer& b, double rms, double peak) {
    if (b.empty()) return;
    // Loudness over 20 ms windows; the loudest third stands for the sound.
    const std::size_t w = 640;
    std::vector<double> wins;
    // At a rate of 32000, 640 samples make 20 ms. A shorter last window is averaged over its own
    // length.
    for (std::size_t i = 0; i + 1 < b.size(); i += w) {
        double s = 0;
        const std::size_t e = std::min(b.size(), i + w);
        for (std::size_t j = i; j < e; ++j) s += static_cast<double>(b[j]) * b[j];
        wins.push_back(std::sqrt(s / static_cast<double>(e - i)));
    }
    std::sort(wins.rbegin(), wins.rend());
    const std::size_t top = std::max<std::size_t>(1, wins.size() / 3);
    double level = 0;
    for (std::size_t i = 0; i < top; ++i) level += wins[i];
    level /= static_cast<double>(top);
    const double g = level > 1e-9 ? rms / level : 1;
    float mx = 0;
    for (float x : b) mx = std::max(mx, std::abs(x));
    if (mx * g <= peak) {
        for (auto& x : b) x = static_cast<float>(x * g);
        return;
    }
    // Peaks above the ceiling are rounded off rather than the whole sound turned down, so a sharp crack keeps the
    // loudness of its neighbours; tanh never reaches the ceiling, so nothing clips.
    for (auto& x : b) x = static_cast<float>(peak * std::tanh(x * g / peak));
}

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The order matters: x1 moves to x2 before the new input replaces it, and the outputs
        // likewise.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

Biquad high_shelf(double hz, double db, int rate) {
    // `a` is the square root of the shelf's gain: 4 dB gives 1.259, and the highest frequencies
    // come out 1.585 times as strong.
    const double a = std::pow(10.0, db / 40), w = 2 * M_PI * hz / rate, c = std::cos(w);
    const double s = std::sin(w) / 2 * std::sqrt(2.0), r = 2 * std::sqrt(a) * s;
    const double a0 = (a + 1) - (a - 1) * c + r;
    return {a * ((a + 1) + (a - 1) * c + r) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - r) / a0, 2 * ((a - 1) - (a + 1) * c) / a0, ((a + 1) - (a - 1) * c - r) / a0};
}

Biquad high_pass_2(double hz, int rate) {
    const double w = 2 * M_PI * hz / rate, c = std::cos(w), s = std::sin(w);  // Q 0.5
    const double a0 = 1 + s;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - s) / a0};
}

}  // namespace

double loudness(const Buffer& b, int rate) {
    Biquad shelf = high_shelf(1500, 4, rate), low = high_pass_2(40, rate);
    std::vector<double> sq(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double y = low.step(shelf.step(b[i]));
        sq[i] = y * y;
    }
    // Sliding sums over 100 ms windows, 25 ms apart; a sound shorter than a window counts over a whole one.
    const auto w = static_cast<std::size_t>(0.1 * rate), hop = w / 4;
    double best = 0;
    for (std::size_t s = 0; s == 0 || s + hop < sq.size(); s += hop) {
        double sum = 0;
        for (std::size_t i = s; i < std::min(sq.size(), s + w); ++i) sum += sq[i];
        best = std::max(best, sum / static_cast<double>(w));
    }
    // The small term keeps the logarithm finite: silence or an empty buffer reads -120 dB.
    return 10 * std::log10(best + 1e-12);
}

void normalise_loudness(Buffer& b, double level, double peak, int rate) {
    if (b.empty()) return;
    float mx = 0;
    for (float x : b) mx = std::max(mx, std::abs(x));
    if (mx <= 0) return;
    // With a highest sample of 0.1 and a peak of 0.89 the gain stops at 17.8; the tanh below then
    // puts that sample at 0.964 of the peak.
    const double g = std::min(std::pow(10.0, (level - loudness(b, rate)) / 20), 2 * peak / mx);
    if (mx * g <= peak) {
        for (auto& x : b) x = static_cast<float>(x * g);
        return;
    }
    for (auto& x : b) x = static_cast<float>(peak * std::tanh(x * g / peak));
}

void fade(Buffer& b, double in_secs, double out_secs, int rate) {
    const auto ni = std::min(b.size(), static_cast<std::size_t>(in_secs * rate));
    const auto no = std::min(b.size(), static_cast<std::size_t>(out_secs * rate));
    for (std::size_t i = 0; i < ni; ++i) b[i] *= static_cast<float>(i) / ni;
    for (std::size_t i = 0; i < no; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / no;
}

}  // namespace bake::synth
