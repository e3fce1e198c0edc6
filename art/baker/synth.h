// A small offline synthesiser: oscillators, envelopes, noise, filters and a room reverb, on mono float buffers.
#pragma once
#include <cstdint>
#include <vector>

namespace bake::synth {

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed ? seed : 1) {}
    float next() {  // -1 .. 1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// One tone: frequency glides exponentially from f0 to f1; attack, then exponential decay with `decay` seconds
// per 1/e, held at `sustain` until `length` and released over `release`.
struct Tone {
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 440;
    double start = 0, length = 0.2;
    double attack = 0.005, decay = 0.1, sustain = 0, release = 0.05;
    double gain = 0.5;
    double vibrato = 0, vibrato_rate = 5.5;
    double duty = 0.5;  // square only
    double cutoff = 0;  // one-pole low pass in Hz, 0 = off
    std::uint32_t seed = 1;
};

void add(Buffer& out, const Tone& t, int rate);
// In-place filters.
void high_pass(Buffer& b, double hz, int rate);
// A band pass whose centre glides from f0 to f1 over the buffer.
void band_sweep(Buffer& b, double f0, double f1, double q, int rate);
// Schroeder room; wet 0..1. Adds a tail of `tail` seconds.
void reverb(Buffer& b, double wet, double room, int rate, double tail = 0.6);
// Scales to an even loudness: RMS of the loud part to `rms`, then keeps the peak under `peak`.
void normalise(Buffer& b, double rms = 0.16, double peak = 0.89);
// Loudness as heard, in dB: the level weighted towards what the ear favours (4 dB more above 1.5 kHz, less below
// 40 Hz), over the loudest tenth of a second.
double loudness(const Buffer& b, int rate);
// Scales a short sound to `level` dB of `loudness`, rounding off peaks above `peak` (and boosting a quiet sound no
// further than twice past the peak, so that nothing is crushed).
void normalise_loudness(Buffer& b, double level, double peak, int rate);
// Fades the first and last `secs` seconds.
void fade(Buffer& b, double in_secs, double out_secs, int rate);

}  // namespace bake::synth
