// Sound effects: one recipe per kind, chosen by the words of its name.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "baker/assets.h"
#include "baker/audio_out.h"
#include "baker/svg_kit.h"
#include "baker/synth.h"

namespace bake {

using namespace bake::synth;

namespace {

// One rate serves the synth, the sample offsets in mix_in and, as kSampleRate, the encoder. If
// they differed, pitch and timing would shift.
constexpr int R = kSampleRate;

// A plain substring test with case. Short words also match inside longer ones, which is why the
// order of the tests in recipe matters.
bool has(const std::string& s, const char* p) {
    return s.find(p) != std::string::npos;
}

// Equal temperament around A4: 0 gives 440 Hz, 12 gives 880, -12 gives 220 and 3 about 523. The
// argument is a whole number; callers that pass a double built from v lose nothing, since v is
// whole too.
double note(int semis_from_a4) {
    return 440.0 * std::pow(2.0, semis_from_a4 / 12.0);
}

// f0 and f1 are where the band filter starts and ends, not the pitch of the noise, and q goes to
// that filter as well. The seed selects the noise, so callers that layer several bursts pass seed
// + i to keep them from being copies of each other.
Buffer noise_burst(double len, double f0, double f1, double q, double decay, std::uint32_t seed, double gain = 0.8) {
    Buffer b;
    add(b,
        {.wave = Wave::Noise,
         .f0 = 16000,
         .f1 = 16000,
         .length = len,
         .attack = 0.002,
         .decay = decay,
         .gain = gain,
         .seed = seed},
        R);
    // The filter works on the whole buffer. That is why each burst is made in a buffer of its own
    // and then mixed in: run on a shared buffer, it would colour the tones already there.
    band_sweep(b, f0, f1, q, R);
    return b;
}

// Adds b into out, starting `at` seconds in. out grows with silence when b reaches past its end
// and never shrinks. Sums are not clipped here, as recipe levels the result at the end. `at` must
// not be negative, because it becomes an unsigned sample index.
void mix_in(Buffer& out, const Buffer& b, double at = 0, double gain = 1) {
    const auto o = static_cast<std::size_t>(at * R);
    if (out.size() < o + b.size()) out.resize(o + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i) out[o + i] += static_cast<float>(b[i] * gain);
}

// Notes are semitones from A4, `step` is the time between their starts and `len` the length of
// each one, so they overlap when len is larger than step. A step of 0 plays them together as a
// chord. An empty list adds nothing.
void arpeggio(Buffer& b, const std::vector<int>& notes, double step, Wave w, double len, double gain = 0.4,
              double at = 0) {
    // Starts are counted from `at`: two notes with a step of 0.1 and an `at` of 0.08 begin at 0.08
    // and 0.18.
    for (std::size_t i = 0; i < notes.size(); ++i)
        add(b,
            {.wave = w,
             .f0 = note(notes[i]),
             .f1 = note(notes[i]),
             .start = at + i * step,
             .length = len,
             .decay = len * 0.6,
             .release = 0.05,
             .gain = gain,
             .cutoff = 6000},
            R);
}

// A struck bell: the fundamental and its partials, each higher one shorter and quieter.
void bell(Buffer& b, double f, double at, double len, double decay, double gain,
          std::initializer_list<double> partials = {1.0, 2.76, 5.4}) {
    // Dividing by h shortens and softens the upper partials: a decay of 0.12 and gain of 0.3
    // become about 0.043 and 0.109 at h = 2.76. f is in hertz, so callers with a semitone go
    // through note first.
    for (double h : partials)
        add(b, {.f0 = f * h, .f1 = f * h, .start = at, .length = len, .decay = decay / h, .gain = gain / h}, R);
}

// Six high tones picked from the name's bits (`spread` bits apart), `step` seconds apart: ice, a capsule's sparkle.
void glints(Buffer& b, std::uint32_t seed, int spread, double step, double len, double decay, double gain) {
    for (int i = 0; i < 6; ++i) {
        // Three bits give 0 to 7, so the tones lie between note(24), 1760 Hz, and note(31), about
        // 2637 Hz. With a spread of 3 each tone has bits of its own; with 2, neighbours share one
        // bit and are loosely tied.
        const double f = note(24 + static_cast<int>((seed >> (i * spread)) & 7));
        add(b, {.f0 = f, .f1 = f, .start = i * step, .length = len, .decay = decay, .gain = gain}, R);
    }
}

// Noise whose band closes from 1800 down to 120 Hz over a tone that drops to 35% of its pitch. All
// times scale with len: 0.9 gives the noise a decay of 0.36 and the tone a length of 0.63.
Buffer boom(double len, double f0, std::uint32_t seed) {
    Buffer b = noise_burst(len, 1800, 120, 0.9, len * 0.4, seed, 1.0);
    add(b, {.f0 = f0, .f1 = f0 * 0.35, .length = len * 0.7, .decay = len * 0.25, .gain = 0.9}, R);
    return b;
}

// Builds one sound for kind k with number n. The chain takes the first branch that matches, so a
// longer or more special word has to be tested before a shorter one it contains, and a new branch
// must be placed with that in mind. Whatever the branch, the shared steps at the end clean the
// edges and set the level.
Buffer recipe(const std::string& k, int n) {
    Buffer b;
    // The seed comes from the kind's name alone, so a kind keeps its own noise and pitches from
    // one run to the next, and renaming it changes its sound.
    const std::uint32_t seed = svg::name_hash(k);
    // Numbers 0 and 1 both give 0, the plain form; 2 gives 1, 3 gives 2 and so on.
    const double v = n > 0 ? n - 1 : 0;  // the kind's number picks a variation
    // The whole-number copy is for the note lists: a double inside the braces of a vector<int>
    // would be a narrowing conversion and not compile.
    const int iv = static_cast<int>(v);
    // Kinds that share a recipe differ by name too: a pitch up to four semitones either way and a length from
    // 0.85 to 1.15, so two spells of one family never sound the same.
    const double pf = std::pow(2.0, (static_cast<int>(seed % 9) - 4) / 12.0);
    // Eleven steps of 0.03: a remainder of 0 gives 0.85, 5 gives 1.0 and 10 gives 1.15. The shift
    // takes other bits than the pitch does, so the length does not simply follow it.
    const double tf = 0.85 + 0.03 * static_cast<double>((seed >> 8) % 11);
    // Tested ahead of BUTTON because a kind may hold both words; the button form would otherwise
    // get the ordinary click.
    if (has(k, "DASTORY")) {
        // Breaking a piece: a crunch and a dropping buzz; the editor's button for it is the short version.
        const double len = has(k, "BUTTON") ? 0.16 : 0.35;
        // The decay follows the length, 0.056 for the short version and about 0.12 for the long
        // one, so both die away in proportion.
        mix_in(b, noise_burst(len, 3000, 300, 0.8, len * 0.35, seed));
        add(b,
            {.wave = Wave::Square, .f0 = 300, .f1 = 60, .length = len * 0.7, .decay = 0.1, .gain = 0.3, .cutoff = 1500},
            R);
    } else if (k == "WORKER_SEL_01") {
        // Picking a member of staff: a soft wooden double pluck.
        for (int i = 0; i < 2; ++i)
            add(b,
                {.wave = Wave::Triangle,
                 .f0 = note(5 + 7 * i),
                 .f1 = note(5 + 7 * i) * 0.98,
                 .start = i * 0.05,
                 .length = 0.08,
                 .decay = 0.03,
                 .gain = 0.5},
                R);
    } else if (k == "OP_SELECT") {
        // The title's choice: a small bell.
        bell(b, note(15), 0, 0.3, 0.12, 0.3);
        // In these recipes reverb comes after the last part is in, since it works on what the
        // buffer holds at that moment. A tone added later would stay dry.
        reverb(b, 0.2, 0.6, R, 0.2);
    } else if (k == "OP_START") {
        // Starting the game: a rising sweep into a bright major chord.
        mix_in(b, noise_burst(0.4, 600, 6000, 1.2, 0.25, seed, 0.5));
        // Counted from note(3), the C above A4, these are C, E, G and the next C. They enter
        // together at 0.25, while the 0.4 long sweep is still running, so the two join without a
        // gap.
        for (int h : {0, 4, 7, 12})
            add(b,
                {.wave = Wave::Triangle,
                 .f0 = note(h + 3),
                 .f1 = note(h + 3),
                 .start = 0.25,
                 .length = 0.9,
                 .decay = 0.4,
                 .release = 0.3,
                 .gain = 0.25},
                R);
        reverb(b, 0.3, 0.8, R, 0.6);
    } else if (has(k, "BUTTON")) {
        // Each number raises the click by two semitones. For the first, base is 3, and the two
        // tones are note(15) and note(22), about 1047 and 1568 Hz.
        const int base = 3 + static_cast<int>(v) * 2;
        add(b,
            {.wave = Wave::Square,
             .f0 = note(base + 12),
             .f1 = note(base + 12),
             .length = 0.05,
             .decay = 0.04,
             .gain = 0.35,
             .duty = 0.25,
             .cutoff = 5000},
            R);
        // A softer tone seven semitones above the first. It enters at 0.04, just before the first
        // ends at 0.05, so the pair is heard as one click.
        add(b,
            {.wave = Wave::Sine,
             .f0 = note(base + 19),
             .f1 = note(base + 19),
             .start = 0.04,
             .length = 0.07,
             .decay = 0.05,
             .gain = 0.4},
            R);
    } else if (has(k, "CANCEL")) {
        // The pitch falls ten semitones, the opposite of the rising select. Each further number
        // lowers both ends by one semitone.
        add(b,
            {.wave = Wave::Triangle, .f0 = note(8 - v), .f1 = note(-2 - v), .length = 0.14, .decay = 0.08, .gain = 0.6},
            R);
    } else if (has(k, "SELECT")) {
        // Two notes seven semitones apart, moved up one semitone per number. OP_SELECT holds this
        // word too and is caught further up.
        arpeggio(b, {7 + iv, 14 + iv}, 0.05, Wave::Triangle, 0.09, 0.55);
    } else if (k == "GONG_01") {
        // With h - 12 the stack stands on note(-12), 220 Hz, with about 330, 440 and 554 Hz above
        // it.
        for (int h : {0, 7, 12, 16})
            add(b,
                {.f0 = note(h - 12),
                 .f1 = note(h - 12),
                 .length = 1.2,
                 .attack = 0.005,
                 .decay = 0.5,
                 .release = 0.3,
                 .gain = 0.3},
                R);
        reverb(b, 0.35, 0.8, R, 0.8);
    } else if (has(k, "FURNITURE_SET") || has(k, "LAYOUT_SET")) {
        mix_in(b, noise_burst(0.08, 600, 300, 1.2, 0.03, seed));
        // The knock under the noise starts higher with each number, at 180, 220, 260 Hz, and lands
        // on 90 Hz each time.
        add(b, {.f0 = 180 + 40 * v, .f1 = 90, .length = 0.1, .decay = 0.04, .gain = 0.8}, R);
    } else if (has(k, "ROTATION") || has(k, "LAYOUT_TAG")) {
        mix_in(b, noise_burst(0.12, 2000, 5000, 2, 0.06, seed, 0.6));
        add(b, {.wave = Wave::Triangle, .f0 = note(10), .f1 = note(17), .length = 0.08, .decay = 0.05, .gain = 0.35},
            R);
    } else if (has(k, "LAYOUT_DRAG")) {
        mix_in(b, noise_burst(0.1, 900, 1500, 1.5, 0.05, seed, 0.7));
    } else if (has(k, "LAYOUT_END")) {
        // The same C major steps as the game's start, here run upwards one after the other to mark
        // the end of the work.
        arpeggio(b, {3, 7, 10, 15}, 0.06, Wave::Triangle, 0.2, 0.45);
        reverb(b, 0.2, 0.7, R, 0.3);
    } else if (has(k, "COOKING_MENU")) {
        // A glide of seven semitones, shifted up five per number: the first goes from note(12) to
        // note(19), the second from note(17) to note(24).
        add(b,
            {.wave = Wave::Sine,
             .f0 = note(12 + v * 5),
             .f1 = note(19 + v * 5),
             .length = 0.1,
             .decay = 0.06,
             .gain = 0.5},
            R);
        mix_in(b, noise_burst(0.08, 3000, 6000, 2, 0.03, seed, 0.3));
    } else if (has(k, "COOKING_SET")) {
        add(b, {.f0 = 700, .f1 = 700, .length = 0.05, .decay = 0.03, .gain = 0.5}, R);
        // Half as high again as the first pip, and 0.01 after it has ended, so the two stay apart.
        add(b, {.f0 = 1050, .f1 = 1050, .start = 0.06, .length = 0.08, .decay = 0.05, .gain = 0.5}, R);
    } else if (has(k, "COOKING_START")) {
        // The sizzle gets its own buffer so that the high pass thins the noise alone. Applied to b
        // after the next tone, it would take away the 200 Hz thump as well.
        Buffer s = noise_burst(0.7, 3000, 2500, 0.6, 0.5, seed, 0.6);
        high_pass(s, 1200, R);
        mix_in(b, s);
        add(b, {.f0 = 200, .f1 = 120, .length = 0.08, .decay = 0.04, .gain = 0.5}, R);
    } else if (has(k, "COOKING_FINISH")) {
        // One pitch struck twice. The second starts at 0.18 while the first, 0.5 long, still
        // rings.
        for (int i = 0; i < 2; ++i)
            add(b, {.f0 = 2093, .f1 = 2093, .start = i * 0.18, .length = 0.5, .decay = 0.25, .gain = 0.35}, R);
        reverb(b, 0.25, 0.7, R, 0.4);
    } else if (has(k, "COOKING_GET")) {
        // A plate set down, then a two-note ding.
        add(b, {.f0 = 1800, .f1 = 1800, .length = 0.08, .decay = 0.03, .gain = 0.3}, R);
        add(b, {.f0 = 4100, .f1 = 4100, .length = 0.06, .decay = 0.02, .gain = 0.15}, R);
        // The ding waits until 0.08, when the lower tone of the plate has just ended.
        arpeggio(b, {19, 24}, 0.1, Wave::Sine, 0.35, 0.35, 0.08);
        reverb(b, 0.2, 0.7, R, 0.3);
    } else if (has(k, "LOGIN")) {
        // The daily present: a glockenspiel run up to a held top note.
        const int run[] = {12, 16, 19, 24, 28};
        // The first four notes are short and the fifth is held: at i = 4 the length goes from 0.2
        // to 0.6 and the decay from 0.1 to 0.3.
        for (int i = 0; i < 5; ++i)
            bell(b, note(run[i]), i * 0.07, i == 4 ? 0.6 : 0.2, i == 4 ? 0.3 : 0.1, 0.25, {1.0, 2.76});
        reverb(b, 0.25, 0.8, R, 0.5);
    } else if (has(k, "SHOP_BUY")) {
        // The till: a drawer's rattle, then its bell.
        mix_in(b, noise_burst(0.08, 2500, 1200, 1.5, 0.03, seed, 0.6));
        // The pitch is given in hertz, with closer partials than the default: 2600, 3900 and 6240
        // Hz.
        bell(b, 2600, 0.07, 0.5, 0.2, 0.25, {1.0, 1.5, 2.4});
        reverb(b, 0.2, 0.7, R, 0.3);
    } else if (has(k, "EAT")) {
        // Three crunches 0.09 apart. The seed moves on with i so that the bites are not the same
        // noise repeated.
        for (int i = 0; i < 3; ++i) mix_in(b, noise_burst(0.05, 1200, 800, 1.5, 0.02, seed + i, 0.8), i * 0.09);
    } else if (has(k, "COIN")) {
        // A short tone that hands over at 0.06, exactly where it ends, to a longer one five
        // semitones higher. Both move up a semitone per number.
        add(b,
            {.wave = Wave::Square,
             .f0 = note(26 + v),
             .f1 = note(26 + v),
             .length = 0.06,
             .decay = 0.1,
             .sustain = 0.4,
             .gain = 0.25,
             .duty = 0.25},
            R);
        add(b,
            {.wave = Wave::Square,
             .f0 = note(31 + v),
             .f1 = note(31 + v),
             .start = 0.06,
             .length = 0.25,
             .decay = 0.12,
             .gain = 0.25,
             .duty = 0.25},
            R);
    } else if (has(k, "CAFE_LVUP")) {
        // The café grows: a peal of three bells over a warm chord.
        const int peal[] = {15, 19, 22};
        // Whole-number partials make these bells rounder than the default set. They start at 0,
        // 0.14 and 0.28 and ring on over each other.
        for (int i = 0; i < 3; ++i) bell(b, note(peal[i]), i * 0.14, 0.8, 0.35, 0.25, {1.0, 2.0, 3.0});
        // The chord enters with the third bell at 0.28. Its notes are those of the peal two
        // octaves down: 15, 19 and 22 become -9, -5 and -2.
        for (int h : {3, 7, 10})
            add(b,
                {.wave = Wave::Triangle,
                 .f0 = note(h - 12),
                 .f1 = note(h - 12),
                 .start = 0.28,
                 .length = 0.9,
                 .attack = 0.05,
                 .decay = 0.5,
                 .gain = 0.2},
                R);
        reverb(b, 0.3, 0.8, R, 0.6);
    } else if (has(k, "WORKER_LVUP")) {
        // A member of staff learns: a quick marimba run.
        arpeggio(b, {7, 11, 14, 19, 23}, 0.055, Wave::Triangle, 0.18, 0.45);
        reverb(b, 0.2, 0.7, R, 0.3);
    } else if (has(k, "GACHA_RESULT")) {
        // The results laid out: a glissando of soft tones up to a held chord.
        for (int i = 0; i < 10; ++i)
            add(b,
                {.f0 = note(7 + 2 * i),
                 .f1 = note(7 + 2 * i),
                 .start = i * 0.03,
                 .length = 0.15,
                 .decay = 0.08,
                 .gain = 0.2},
                R);
        // The step of 0 turns the arpeggio into a chord. It comes in at 0.32, after the last tone
        // of the run has started at 0.27 and before that tone ends.
        arpeggio(b, {15, 19, 22, 27}, 0.0, Wave::Sine, 0.8, 0.18, 0.32);
        reverb(b, 0.3, 0.8, R, 0.6);
    } else if (has(k, "GACHA_PRIZE_OPEN")) {
        // The capsule pops and its prize sparkles.
        mix_in(b, noise_burst(0.06, 1500, 800, 1.2, 0.02, seed, 0.8));
        add(b, {.f0 = 300, .f1 = 900, .length = 0.08, .decay = 0.04, .gain = 0.5}, R);
        // The sparkle begins at 0.08, as the pop's rising tone ends. This kind must be tested
        // before plain GACHA_PRIZE, which would match it too.
        arpeggio(b, {24, 28, 31, 36, 31, 36}, 0.04, Wave::Sine, 0.2, 0.22, 0.08);
        reverb(b, 0.3, 0.8, R, 0.5);
    } else if (has(k, "LVUP") || has(k, "TIER") || has(k, "GACHA_PRIZE")) {
        // Semitones by which the fanfare is raised. S_RARE is asked before RARE because it
        // contains it; the other way round both would get 3. Kinds with none of these words stay
        // at 0.
        const int lift = has(k, "JACK") ? 7 : has(k, "S_RARE") ? 5 : has(k, "RARE") ? 3 : has(k, "COMMON") ? -2 : 0;
        std::vector<int> notes = {3 + lift, 7 + lift, 10 + lift, 15 + lift};
        // The grander kinds run two notes further. S_RARE has a lift of 5 and plays 8, 12, 15, 20,
        // 24, 27. The comma keeps both calls under the if.
        if (has(k, "JACK") || has(k, "S_RARE") || has(k, "TIER_02"))
            notes.push_back(19 + lift), notes.push_back(22 + lift);
        // The same run is laid down twice with equal starts. The square wave gives the bite and
        // ends after 0.3 a note, the sine rings on to 0.5.
        arpeggio(b, notes, 0.07, Wave::Square, 0.3, 0.2);
        arpeggio(b, notes, 0.07, Wave::Sine, 0.5, 0.25);
        if (has(k, "TIER"))  // a tier is more than a level: a timpani roll and a low chord under the run
            for (int i = 0; i < 6; ++i)
                add(b, {.f0 = 95, .f1 = 80, .start = i * 0.045, .length = 0.3, .decay = 0.12, .gain = 0.3}, R);
        reverb(b, 0.3, 0.8, R, 0.7);
    } else if (has(k, "WASH")) {
        // Eight bubbles, each starting at a pitch from three bits of the seed: 600 to 1440 Hz in
        // steps of 120. The shift binds tighter than the &, so the bits are moved first and then
        // masked.
        for (int i = 0; i < 8; ++i)
            add(b,
                {.f0 = 600.0 + (seed >> (i * 3) & 7) * 120,
                 .f1 = 1400.0 + i * 90,
                 .start = i * 0.07,
                 .length = 0.05,
                 .decay = 0.03,
                 .gain = 0.3},
                R);
        mix_in(b, noise_burst(0.6, 1500, 2500, 0.7, 0.3, seed, 0.3));
    } else if (has(k, "SIDE_MENU")) {
        const bool open = has(k, "OPEN");
        // Opening sweeps the noise up and anything else sweeps it down over the same range, so the
        // two sounds mirror each other.
        mix_in(b, noise_burst(0.16, open ? 800 : 3000, open ? 3000 : 800, 1.2, 0.08, seed, 0.7));
    } else if (has(k, "SHOP_IN")) {
        // The shop door's bell: its clapper strikes three times as the door swings, each softer.
        const double strikes[][2] = {{0.0, 0.3}, {0.09, 0.2}, {0.21, 0.12}};
        // Each pair is a start and a gain. bell divides the gain again per partial, so the last
        // strike's top partial is down to about 0.03.
        for (const auto& [at, gain] : strikes) bell(b, note(27), at, 0.6, 0.3, gain, {1.0, 2.4, 4.1});
        reverb(b, 0.25, 0.7, R, 0.5);
    } else if (has(k, "SPELL_INSTALL")) {
        // A chip clicks into its slot and data runs up.
        mix_in(b, noise_burst(0.04, 3000, 2500, 2, 0.012, seed, 0.8));
        add(b, {.f0 = 180, .f1 = 120, .length = 0.05, .decay = 0.02, .gain = 0.6}, R);
        // Six pips three semitones apart, each 0.04 long and 0.05 from the last, which leaves a
        // small gap between them. A number adds two semitones: the first runs from 12 to 27, the
        // second from 14 to 29.
        for (int i = 0; i < 6; ++i)
            add(b,
                {.wave = Wave::Square,
                 .f0 = note(12 + 3 * i + 2 * iv),
                 .f1 = note(12 + 3 * i + 2 * iv),
                 .start = 0.08 + i * 0.05,
                 .length = 0.04,
                 .decay = 0.03,
                 .gain = 0.18,
                 .duty = 0.25,
                 .cutoff = 5000},
                R);
        reverb(b, 0.2, 0.7, R, 0.3);
    } else if (has(k, "ASSEM_APP")) {
        // A new look: a rising shimmer of sines over a breath of air.
        mix_in(b, noise_burst(0.9, 800, 7000, 1.0, 0.5, seed, 0.4));
        // Three voices that each glide up one octave, four semitones and 0.08 seconds apart. The
        // slow attack hides their entries.
        for (int i = 0; i < 3; ++i)
            add(b,
                {.f0 = note(3 + 4 * i + 2 * iv),
                 .f1 = note(15 + 4 * i + 2 * iv),
                 .start = i * 0.08,
                 .length = 0.8,
                 .attack = 0.1,
                 .decay = 0.5,
                 .gain = 0.2,
                 .vibrato = 0.01,
                 .vibrato_rate = 6},
                R);
        reverb(b, 0.35, 0.85, R, 0.6);
    } else if (has(k, "ABILITY") || has(k, "SPELL_OUT")) {
        // OUT turns the sweep round: it falls from 1200 to 200 Hz whatever the number, while the
        // others rise and reach higher with v.
        const bool down = has(k, "OUT");
        add(b,
            {.wave = Wave::Saw,
             .f0 = down ? 1200.0 : 200.0 + 50 * v,
             .f1 = down ? 200.0 : 1400.0 + 100 * v,
             .length = 0.35,
             .attack = 0.02,
             .decay = 0.25,
             .gain = 0.3,
             .cutoff = 3000},
            R);
        // Starts at 0.2, inside the 0.35 long sweep, and climbs even when the sweep falls.
        arpeggio(b, {12 + iv, 19 + iv, 24 + iv}, 0.08, Wave::Sine, 0.3, 0.3, 0.2);
        reverb(b, 0.3, 0.8, R, 0.5);
    } else if (has(k, "GACHA_BUY")) {
        add(b,
            {.wave = Wave::Square,
             .f0 = note(14),
             .f1 = note(14),
             .length = 0.08,
             .decay = 0.1,
             .sustain = 0.3,
             .gain = 0.25},
            R);
        // Seven semitones above the first tone, taking over at 0.08 where that one stops.
        add(b,
            {.wave = Wave::Square,
             .f0 = note(21),
             .f1 = note(21),
             .start = 0.08,
             .length = 0.3,
             .decay = 0.15,
             .gain = 0.25},
            R);
    } else if (has(k, "MEMORY_MOVE") || has(k, "BALL_ROLL") || has(k, "KNOB") || has(k, "SLOT_ROLL")) {
        // Ticks of a turning part; each machine part ticks at its own pitch and pace.
        for (int i = 0; i < 10; ++i)
            mix_in(b, noise_burst(0.03, 2500 * pf, 2000 * pf, 3, 0.01, seed + i, 0.6), i * 0.06 * tf);
        // The hum lasts as long as the ticking: ten ticks 0.06 apart fill 0.6, and both are scaled
        // by tf, so they stay together for every kind.
        add(b,
            {.wave = Wave::Triangle,
             .f0 = 120 * pf,
             .f1 = 160 * pf,
             .length = 0.6 * tf,
             .decay = 0.4,
             .sustain = 0.3,
             .gain = 0.3},
            R);
    } else if (has(k, "THUNDER")) {
        // The crack, then the rumble; a gacha's thunder is a shorter, brighter crack over a lighter roll.
        const bool gacha = has(k, "GACHA");
        // The crack is far shorter than the roll, which sets in at 0.05 under its tail and takes
        // seed + 1 so as not to repeat the same noise.
        mix_in(b, noise_burst(0.12 * tf, 6000 * pf, 2000 * pf, 0.7, 0.04, seed, 1.0));
        mix_in(b, noise_burst(gacha ? 0.6 : 1.0 * tf, gacha ? 900 : 400, gacha ? 200 : 80, 0.6, 0.4, seed + 1, 1.0),
               0.05);
    } else if (has(k, "MEMORY_IN") || has(k, "SLOT_LEVER")) {
        // A clunk that falls by more than an octave. The scrape that follows starts at a fixed
        // 0.05, before even the shortest clunk, 0.102, is over.
        add(b,
            {.wave = Wave::Square,
             .f0 = 300 * pf,
             .f1 = 140 * pf,
             .length = 0.12 * tf,
             .decay = 0.06,
             .gain = 0.3,
             .cutoff = 2000},
            R);
        mix_in(b, noise_burst(0.1 * tf, 1500 * pf, 800 * pf, 1.5, 0.04, seed, 0.6), 0.05);
    } else if (has(k, "SLOT_START") || has(k, "BOOK_OPEN") || has(k, "GRID_APP") || has(k, "UNIT_APP")) {
        mix_in(b, noise_burst(0.4 * tf, 500 * pf, 4000 * pf, 1.2, 0.2, seed, 0.7));
        // The tone climbs one octave while the noise opens up. A number moves it three semitones,
        // and pf then shifts the frequencies on top, which keeps the octave intact.
        add(b,
            {.wave = Wave::Triangle,
             .f0 = note(-12 + 3 * v) * pf,
             .f1 = note(3 * v) * pf,
             .length = 0.3 * tf,
             .decay = 0.2,
             .gain = 0.4},
            R);
    } else if (has(k, "SLOT_HIT") || has(k, "BALL_OUT")) {
        // The two tones stand at 2 to 3. The upper one decays a little sooner, so the lower one is
        // left at the end.
        add(b, {.f0 = 1000, .f1 = 1000, .length = 0.3, .decay = 0.15, .gain = 0.4}, R);
        add(b, {.f0 = 1500, .f1 = 1500, .length = 0.3, .decay = 0.12, .gain = 0.3}, R);
        mix_in(b, noise_burst(0.08, 3000, 2000, 2, 0.03, seed, 0.4));
    } else if (has(k, "BALL_OPEN") || has(k, "PRIZE_OPEN")) {
        mix_in(b, noise_burst(0.25, 1500, 6000, 1.0, 0.1, seed, 0.8));
        // The notes wait until 0.1, so the burst is heard first and they rise out of it.
        arpeggio(b, {15, 22, 27}, 0.05, Wave::Sine, 0.4, 0.3, 0.1);
        reverb(b, 0.3, 0.8, R, 0.6);
    } else if (has(k, "FLASH_STANBY")) {
        // The flash ready to go: a bright charging whine that hangs.
        add(b,
            {.wave = Wave::Saw,
             .f0 = 300,
             .f1 = 1800,
             .length = 0.6,
             .attack = 0.2,
             .decay = 0.8,
             .sustain = 0.7,
             .gain = 0.2,
             .vibrato = 0.015,
             .vibrato_rate = 14,
             .cutoff = 4000},
            R);
        // Notes at 0.4, 0.5 and 0.6 ride on the end of the whine, the last one coming in just as
        // the whine stops at 0.6.
        arpeggio(b, {24, 31, 36}, 0.1, Wave::Sine, 0.25, 0.15, 0.4);
        reverb(b, 0.3, 0.8, R, 0.5);
    } else if (has(k, "BALL_FLASH")) {
        // The capsule lights up: a cluster of bells and a wash of air.
        glints(b, seed, 3, 0.05, 0.6, 0.25, 0.18);
        // The air runs for 0.8 seconds, close to the 0.85 at which the last of the six glints
        // ends.
        mix_in(b, noise_burst(0.8, 2000, 8000, 0.8, 0.4, seed, 0.4));
        reverb(b, 0.35, 0.85, R, 0.6);
    } else if (has(k, "FLASH") && !has(k, "VOICE")) {
        // A kind with both FLASH and VOICE is kept out of here and goes on to the cartoon voice,
        // which has a length and a glide for it.
        add(b,
            {.wave = Wave::Saw,
             .f0 = 400 * pf,
             .f1 = 3000 * pf,
             .length = 0.3 * tf,
             .attack = 0.01,
             .decay = 0.2,
             .gain = 0.25,
             .cutoff = 5000},
            R);
        // The wash enters two thirds of the way through the sweep, at 0.2 of 0.3. Both times carry
        // tf, so the overlap holds for every name.
        mix_in(b, noise_burst(0.6 * tf, 6000 * pf, 1500 * pf, 0.7, 0.3, seed, 0.7), 0.2 * tf);
        reverb(b, 0.35, 0.85, R, 0.8);
    } else if (has(k, "UNIT_MOVE")) {
        for (int i = 0; i < 2; ++i) mix_in(b, noise_burst(0.06, 500, 300, 1.2, 0.03, seed + i, 0.8), i * 0.12);
    } else if (has(k, "PHASE_CHANGE") || has(k, "TURN_CHANGE")) {
        mix_in(b, noise_burst(0.35, 600, 5000, 1.0, 0.2, seed, 0.6));
        // A turn plays 5 and 12, a phase 0 and 7: the same leap of seven semitones, set five lower
        // for the phase.
        arpeggio(b, {has(k, "TURN") ? 5 : 0, has(k, "TURN") ? 12 : 7}, 0.1, Wave::Square, 0.2, 0.2, 0.1);
    } else if (has(k, "DEATH_VOICE") || has(k, "UNIT_DEATH")) {
        add(b,
            {.wave = Wave::Saw,
             .f0 = 500,
             .f1 = 120,
             .length = 0.6,
             .attack = 0.02,
             .decay = 0.3,
             .sustain = 0.3,
             .gain = 0.35,
             .vibrato = 0.04,
             .vibrato_rate = 8,
             .cutoff = 1800},
            R);
        reverb(b, 0.25, 0.7, R, 0.4);
    } else if (has(k, "VOICE") || has(k, "CHIKIN") || has(k, "WINC")) {
        // A cartoon voice: a buzzy tone with a wobble and a bright vowel.
        // A punch is a short bark, a beam a long rising call, a flash a shout, a wink a chirp.
        const double f = 260 + (seed % 5) * 40;
        // The first word that matches wins, and 0.35 is left for the rest.
        const double len = has(k, "PUNCH") ? 0.2 : has(k, "BEAM") ? 0.5 : has(k, "FLASH") ? 0.45 : 0.35;
        // The factor on the end pitch: above 1 the voice rises, below 1 it drops. From 340 Hz a
        // wink ends at 544 and a plain voice at 272.
        const double glide = has(k, "WINC") ? 1.6 : has(k, "BEAM") ? 1.35 : has(k, "FLASH") ? 1.15 : 0.8;
        add(b,
            {.wave = Wave::Saw,
             .f0 = f,
             .f1 = f * glide,
             .length = len,
             .attack = 0.02,
             .decay = 0.2,
             .sustain = 0.5,
             .gain = 0.35,
             .vibrato = 0.05,
             .vibrato_rate = 9},
            R);
        // The vowel filter has to run here, while the buffer holds the buzz alone. The quiet
        // square wave below is added afterwards and keeps its low end.
        band_sweep(b, 900, 2200, 2.5, R);
        add(b,
            {.wave = Wave::Square,
             .f0 = f,
             .f1 = f * 0.9,
             .length = 0.3,
             .decay = 0.2,
             .sustain = 0.3,
             .gain = 0.1,
             .cutoff = 1500},
            R);
    } else if (has(k, "AVOID") || has(k, "ESCAPE")) {
        mix_in(b, noise_burst(0.2, 800, 5000, 2.0, 0.08, seed, 0.7));
        // An escape adds a run down from 12 to -2, like feet getting away; a plain dodge is the
        // rush of air alone.
        if (has(k, "ESCAPE")) arpeggio(b, {12, 7, 3, -2}, 0.06, Wave::Triangle, 0.1, 0.4, 0.1);
    } else if (has(k, "SPELL_CHARGE") || has(k, "CHARGE")) {
        // The long attack of 0.3 and high sustain make it swell where most sounds strike. Each
        // number ends 300 Hz higher before pf is applied.
        add(b,
            {.wave = Wave::Saw,
             .f0 = 150 * pf,
             .f1 = (1200 + 300 * v) * pf,
             .length = 0.8 * tf,
             .attack = 0.3,
             .decay = 1.0,
             .sustain = 0.8,
             .release = 0.1,
             .gain = 0.25,
             .vibrato = 0.02,
             .vibrato_rate = 12,
             .cutoff = 2500},
            R);
        mix_in(b, noise_burst(0.8, 500, 4000, 1.5, 0.6, seed, 0.3));
    } else if (has(k, "BATTLE_SPELL") || has(k, "MAGIC")) {
        // Runs from -2 to 2. The cast comes before the subtraction because seed is unsigned and
        // would wrap round below zero.
        const int lift = static_cast<int>(seed % 5) - 2;  // each spell's own key
        arpeggio(b, {7 + lift, 14 + lift, 19 + lift, 26 + lift}, 0.04 * tf, Wave::Sine, 0.35, 0.3);
        mix_in(b, noise_burst(0.4 * tf, 4000 * pf, 8000 * pf, 2, 0.2, seed, 0.3));
        reverb(b, 0.35, 0.85, R, 0.6);
    } else if (has(k, "BOM") && !has(k, "FLASH")) {
        mix_in(b, boom(0.9, 90, seed));
    } else if (has(k, "POISON")) {
        // Six rising bubbles. Two bits of the seed start each at 300, 380, 460 or 540 Hz, and the
        // end creeps up by 30 Hz a time, from 700 to 850.
        for (int i = 0; i < 6; ++i)
            add(b,
                {.f0 = 300.0 + (seed >> i & 3) * 80,
                 .f1 = 700.0 + i * 30,
                 .start = i * 0.08,
                 .length = 0.06,
                 .decay = 0.04,
                 .gain = 0.35},
                R);
        mix_in(b, noise_burst(0.5, 400, 900, 1.0, 0.3, seed, 0.3));
    } else if (has(k, "CONFUSION")) {
        // The pitch itself stands still at 600 Hz; the dizziness comes from the vibrato, far
        // deeper here than in the other recipes.
        add(b,
            {.wave = Wave::Triangle,
             .f0 = 600,
             .f1 = 600,
             .length = 0.6,
             .decay = 0.4,
             .sustain = 0.5,
             .gain = 0.4,
             .vibrato = 0.15,
             .vibrato_rate = 7},
            R);
    } else if (has(k, "FREEZE") || has(k, "ICE")) {
        // With a spread of 2 neighbouring tones share a bit, and at 0.04 apart and 0.4 long they
        // blur into one shimmer.
        glints(b, seed, 2, 0.04, 0.4, 0.2, 0.2);
        mix_in(b, noise_burst(0.25, 6000, 3000, 1.5, 0.1, seed, 0.6));
        reverb(b, 0.3, 0.8, R, 0.5);
    } else if (has(k, "DAMAGE_SLASH") || has(k, "SLASH") || has(k, "HAKURI") || has(k, "SENPUUKU")) {
        // A number lengthens an ordinary cut by 0.05 and, in the next line, starts its sweep 400
        // Hz higher. SENPUUKU has a fixed 0.9.
        const double len = has(k, "SENPUUKU") ? 0.9 : 0.22 + 0.05 * v;
        mix_in(b, noise_burst(len, 1200 + 400 * v, 7000, 2.5, len * 0.5, seed, 0.9));
        // A cut that lands gets a low thud besides the swish; one that only swings does not.
        if (has(k, "DAMAGE")) add(b, {.f0 = 160, .f1 = 70, .length = 0.12, .decay = 0.05, .gain = 0.7}, R);
        if (has(k, "HAKURI"))
            add(b,
                {.wave = Wave::Saw, .f0 = 2000, .f1 = 100, .length = 0.8, .decay = 0.4, .gain = 0.25, .cutoff = 3000},
                R);
    } else if (has(k, "STRIKE") || has(k, "PUNCH") || has(k, "EARTH") || has(k, "DAMAGE_TRICK")) {
        // Later numbers hit deeper, from 140 Hz to 130 to 120, and the drop ends at 45 Hz for all
        // of them.
        add(b, {.f0 = 140 - 10 * v, .f1 = 45, .length = 0.2, .decay = 0.08, .gain = 1.0}, R);
        mix_in(b, noise_burst(0.12, 1500, 400, 0.8, 0.04, seed, 0.9));
        // The rumble starts at 0.05, behind the blow, with a seed of its own so that it is not the
        // same noise again.
        if (has(k, "EARTH")) mix_in(b, noise_burst(0.6, 300, 100, 0.6, 0.25, seed + 1, 0.8), 0.05);
    } else if (has(k, "SHOT") || has(k, "POI")) {
        // POI is also the start of POISON, which is why that one is tested earlier.
        mix_in(b, noise_burst(0.15 * tf, 3000 * pf, 800 * pf, 1.0, 0.04, seed, 1.0));
        add(b,
            {.wave = Wave::Square,
             .f0 = (900 + 200 * v) * pf,
             .f1 = 200 * pf,
             .length = 0.1 * tf,
             .decay = 0.05,
             .gain = 0.25,
             .cutoff = 3000},
            R);
    } else if (has(k, "DAMAGE_SCIENCE")) {
        // Struck by a gadget: an electric zap.
        mix_in(b, noise_burst(0.2, 5000, 2000, 1.2, 0.07, seed, 0.7));
        add(b, {.wave = Wave::Square, .f0 = 120, .f1 = 90, .length = 0.2, .decay = 0.1, .gain = 0.3, .cutoff = 2500},
            R);
    } else if (has(k, "MAMEDENNKYUU")) {
        // A little bulb: the filament's tink, then its hum.
        add(b, {.f0 = 3200, .f1 = 3200, .length = 0.1, .decay = 0.04, .gain = 0.35}, R);
        // The hum fades in from 0.05, under the end of the tink, which lasts until 0.1.
        add(b,
            {.wave = Wave::Square,
             .f0 = 100,
             .f1 = 100,
             .start = 0.05,
             .length = 0.4,
             .attack = 0.05,
             .decay = 0.3,
             .sustain = 0.6,
             .gain = 0.2,
             .vibrato = 0.02,
             .vibrato_rate = 12,
             .cutoff = 1200},
            R);
    } else if (has(k, "EQUIP")) {
        // Gear put on: two metal clacks.
        for (int i = 0; i < 2; ++i) {
            mix_in(b, noise_burst(0.05, 3500, 2500, 2.5, 0.015, seed + i, 0.7), i * 0.1);
            // This tone and the next stand at about 1 to 2.33, no whole-number ratio, which is
            // what makes the clack sound like metal and not like a note.
            add(b, {.f0 = 1250, .f1 = 1250, .start = i * 0.1, .length = 0.12, .decay = 0.04, .gain = 0.25}, R);
            add(b, {.f0 = 2910, .f1 = 2910, .start = i * 0.1, .length = 0.1, .decay = 0.03, .gain = 0.15}, R);
        }
    } else if (has(k, "SCIENCE")) {
        add(b, {.wave = Wave::Square, .f0 = 1500, .f1 = 1500, .length = 0.05, .decay = 0.05, .gain = 0.2, .duty = 0.3},
            R);
        add(b,
            {.wave = Wave::Square,
             .f0 = 2200,
             .f1 = 2200,
             .start = 0.06,
             .length = 0.05,
             .decay = 0.05,
             .gain = 0.2,
             .duty = 0.3},
            R);
        // The rising tone comes in at 0.1, just before the second blip ends at 0.11.
        add(b,
            {.wave = Wave::Saw,
             .f0 = 300,
             .f1 = 900,
             .start = 0.1,
             .length = 0.25,
             .decay = 0.2,
             .gain = 0.2,
             .cutoff = 2000},
            R);
    } else if (has(k, "TRICK") || has(k, "KUROI")) {
        // Each pair drops six semitones, 10 to 4 and then 9 to 3, an interval that does not
        // settle.
        arpeggio(b, {10, 4, 9, 3}, 0.05, Wave::Triangle, 0.15, 0.35);
        mix_in(b, noise_burst(0.3, 2000, 600, 2.0, 0.15, seed, 0.4));
    } else if (has(k, "HEAL")) {
        // Healing: a slow swell of a major chord with a sparkle on top.
        for (int h : {0, 4, 7})
            add(b,
                {.f0 = note(h + 3 + 2 * iv),
                 .f1 = note(h + 3 + 2 * iv),
                 .length = 1.0,
                 .attack = 0.25,
                 .decay = 0.6,
                 .sustain = 0.6,
                 .release = 0.3,
                 .gain = 0.2,
                 .vibrato = 0.004,
                 .vibrato_rate = 5},
                R);
        // The sparkle holds back until 0.3, when the chord has finished its attack of 0.25.
        arpeggio(b, {27 + iv, 31 + iv, 34 + iv}, 0.09, Wave::Sine, 0.3, 0.12, 0.3);
        reverb(b, 0.4, 0.85, R, 0.8);
    } else if (has(k, "BUFF_UP") || has(k, "BARRIER")) {
        const int shift = 2 * static_cast<int>(v);
        arpeggio(b, {0 + shift, 4 + shift, 7 + shift, 12 + shift, 16 + shift}, 0.06, Wave::Sine, 0.4, 0.3);
        // A barrier adds a steady 220 Hz tone under the run. It does not move with shift, so at
        // the first number it lies one octave below the lowest note.
        if (has(k, "BARRIER"))
            add(b,
                {.wave = Wave::Triangle,
                 .f0 = 220,
                 .f1 = 220,
                 .length = 0.8,
                 .attack = 0.1,
                 .decay = 0.6,
                 .sustain = 0.5,
                 .gain = 0.25,
                 .vibrato = 0.01,
                 .vibrato_rate = 6},
                R);
        reverb(b, 0.4, 0.85, R, 0.8);
    } else if (has(k, "BUFF_DOWN")) {
        // Here a number lowers the run by two semitones, where the rising form above is raised by
        // them.
        const int shift = -2 * static_cast<int>(v);
        arpeggio(b, {12 + shift, 8 + shift, 5 + shift, 1 + shift}, 0.07, Wave::Triangle, 0.35, 0.35);
        reverb(b, 0.3, 0.8, R, 0.5);
    } else if (has(k, "WARNING")) {
        // Beeps of 0.1 every 0.16 leave 0.06 of near silence between them, enough to be heard as
        // three.
        for (int i = 0; i < 3; ++i)
            add(b,
                {.wave = Wave::Square,
                 .f0 = 880,
                 .f1 = 880,
                 .start = i * 0.16,
                 .length = 0.1,
                 .decay = 0.2,
                 .sustain = 0.6,
                 .gain = 0.25,
                 .cutoff = 3000},
                R);
    } else if (has(k, "FIRE")) {
        mix_in(b, noise_burst(0.7 + 0.1 * v, 500, 2500, 0.6, 0.35, seed, 0.8));
        // Crackles 0.07 apart, each held back by 0.03 when its bit of the seed is set. The delay
        // is smaller than the spacing, so they sound uneven but keep their order.
        for (int i = 0; i < 8; ++i)
            mix_in(b, noise_burst(0.02, 4000, 3000, 3, 0.01, seed + 7 * i, 0.6),
                   0.05 + i * 0.07 + (seed >> i & 1) * 0.03);
        add(b, {.f0 = 120, .f1 = 60, .length = 0.3, .decay = 0.15, .gain = 0.5}, R);
    } else if (has(k, "EXPLOSION")) {
        // Bigger with each number: the second lasts 1.05 in place of 0.9 and its tone starts at 90
        // Hz in place of 80.
        mix_in(b, boom(0.9 + 0.15 * v, 80 + 10 * v, seed));
    } else if (has(k, "LASER") || has(k, "RAY") || has(k, "BEAM") || has(k, "AOARASHI") || has(k, "BIVALENCE")) {
        // Higher numbers start lower and last longer. The start loses 200 Hz a number and would
        // reach zero at the tenth, so numbers have to stay below that.
        add(b,
            {.wave = Wave::Saw,
             .f0 = (1800 - 200 * v) * pf,
             .f1 = 300 * pf,
             .length = (0.5 + 0.1 * v) * tf,
             .attack = 0.01,
             .decay = 0.4,
             .sustain = 0.3,
             .gain = 0.25,
             .vibrato = 0.03,
             .vibrato_rate = 30,
             .cutoff = 4000},
            R);
        // Dividing by pf moves this voice against the first one: a name that puts the first up
        // four semitones puts this one down four, so names differ in their interval and not only
        // in pitch.
        add(b,
            {.wave = Wave::Square,
             .f0 = 900 / pf,
             .f1 = 250 / pf,
             .length = 0.5 * tf,
             .decay = 0.3,
             .gain = 0.12,
             .cutoff = 2500},
            R);
        mix_in(b, noise_burst(0.5 * tf, 3000 * pf, 1000 * pf, 1.0, 0.25, seed, 0.3));
    } else if (has(k, "MAIDEN") || has(k, "BLACK_OUT") || has(k, "G_FREE")) {
        add(b,
            {.wave = Wave::Saw,
             .f0 = 80 * pf,
             .f1 = 40 * pf,
             .length = 1.0 * tf,
             .attack = 0.05,
             .decay = 0.6,
             .sustain = 0.4,
             .gain = 0.4,
             .cutoff = 600},
            R);
        // The noise opens upwards from 200 to 2000 Hz while the tone sinks an octave, so the two
        // pull apart.
        mix_in(b, noise_burst(1.0 * tf, 200 * pf, 2000 * pf, 0.8, 0.5, seed, 0.5));
        reverb(b, 0.4, 0.85, R, 0.8);
    } else if (has(k, "GUS")) {
        Buffer s = noise_burst(1.0, 800, 400, 0.5, 0.6, seed, 0.8);
        mix_in(b, s);
    } else if (has(k, "FUUSEN")) {
        add(b, {.f0 = 300, .f1 = 900, .length = 0.15, .decay = 0.1, .gain = 0.5}, R);
        // The air rushes out at 0.15, the moment the rising tone has ended.
        mix_in(b, noise_burst(0.25, 2500, 1000, 1.0, 0.1, seed, 0.8), 0.15);
    } else {
        // The fallback for a kind that no test above knows: it gets a neutral swish and a short
        // rising tone, so a new name in the list still makes a sound.
        mix_in(b, noise_burst(0.25, 1000, 3000, 1.2, 0.1, seed, 0.7));
        add(b, {.wave = Wave::Triangle, .f0 = note(v), .f1 = note(v + 5), .length = 0.15, .decay = 0.1, .gain = 0.4},
            R);
    }
    high_pass(b, 20, R);  // no offset: pulse waves and noise sweeps leave one
    // The short ramps at both ends keep a sound that starts or stops off zero from clicking. They
    // follow the high pass, which could shift the ends again.
    fade(b, 0.001, 0.02, R);
    // Levelling comes last and acts on the finished sound, so the gains in a recipe only balance
    // its parts against each other. Raising them all together does not make the kind louder in the
    // game.
    normalise_loudness(b, -16, 0.8, R);
    return b;
}

}  // namespace

// Queues one asset per row of the "sounds" list and renders nothing itself. The text of the three
// sources goes into each asset's second field, so an edit to any of them changes that field for
// all sounds at once.
void add_sounds(std::vector<Asset>& out) {
    const std::string code = source_text({"synth.cpp", "sounds.cpp", "audio_out.cpp"});
    for (const auto& row : read_list("sounds")) {
        // The first column picks the recipe and the second names the file. Files that share a kind
        // get the same sound.
        const std::string kind = row.at(0), file = row.at(1);
        int number = 0;
        // Reads the digits after the last underscore: "GONG_01" gives 1, and a kind without them
        // stays at 0. A name ending in an underscore is fine, since the character at size() is a
        // null and no digit. The cast matters because isdigit must not be given a negative char.
        if (const auto us = kind.rfind('_');
            us != std::string::npos && std::isdigit(static_cast<unsigned char>(kind[us + 1])))
            number = std::stoi(kind.substr(us + 1));
        // The sound is made when the function is called, after this loop has moved on, so kind and
        // number are captured by copy. References would point at variables that are gone.
        out.push_back({"Sound/SE/" + file + ".mp3", "se-1|" + kind + "|" + code,
                       [kind, number] { return encode_mp3(recipe(kind, number), kSampleRate, 0.6); }});
    }
}

}  // namespace bake
