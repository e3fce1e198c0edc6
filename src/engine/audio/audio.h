// Sound: one-shot effects with volume and pitch, and one music source that plays a track with a readable and
// settable position. All calls are for the main thread (clips may be prepared on any thread).
//
//     engine::audio::open();                                  // false: no device, everything runs silently
//     auto clip = engine::audio::make_clip(mp3_bytes, "Sound/SE/Button_01.mp3");
//     auto id = engine::audio::play_effect(clip, 0.8f, 1.2f);
//     engine::audio::music::play(track);                     // once; `loop` true repeats the whole track
//     engine::audio::music::position(16.296);
//     ... each frame: engine::audio::update();
//
// Without a sound device (or with `AudioOptions::enabled` false) effects are never heard and report that they are
// not playing, and music reports a position that advances by `AudioOptions::clock` from where it was started or
// set, never reaching an end: it plays until stopped.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::audio {

// Encoded sound (MP3, or any format the mixer reads) with what was decoded from it for effects: the plain
// samples and one resampled copy per pitch in use. Shared: a playing effect or the music keeps its clip alive
// after every other holder let go.
class Clip;
using ClipPtr = std::shared_ptr<Clip>;

ClipPtr make_clip(std::string bytes, std::string name = {});
std::size_t clip_bytes(const Clip& clip);
// Decodes the clip for effects now, so that the first play does not. Safe on a worker thread once `open` has
// returned. False when the bytes cannot be decoded or there is no device (then effects of it stay silent).
bool prepare_effect(Clip& clip);
// Sample frames of the decoded clip at a pitch (0.5..2, clamped); 0 when it has not been or cannot be decoded.
std::size_t effect_frames(Clip& clip, float pitch = 1.0f);

struct AudioOptions {
    // False: no device is opened; the game runs silently (the playtest driver, tools).
    bool enabled = true;
    // Seconds on a steady clock, for the silent music position; default: the process's steady clock.
    std::function<double()> clock{};
    int frequency = 44100;
    // Effects that can sound at once; more are refused (play_effect answers 0).
    int max_effects = 256;
};

// Opens the sound device. False when there is none (SDL_AUDIODRIVER=dummy counts as a device that nobody hears).
bool open(const AudioOptions& options = {});
void close();
bool has_device();
// Releases what finished effects held. Call once a frame; playing also does it.
void update();

inline constexpr float MIN_PITCH = 0.5f;
inline constexpr float MAX_PITCH = 2.0f;

// 0 is "no effect".
using EffectId = std::uint64_t;

// Plays the clip once at volume 0..1 and pitch 0.5..2 (playback speed; both clamped). Answers 0 when nothing
// sounds (no device, an undecodable clip, too many effects).
EffectId play_effect(const ClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
void stop_effect(EffectId id);
void stop_all_effects();
bool effect_playing(EffectId id);
int effects_playing();

namespace music {

// Replaces what was playing and starts `clip` at `start_seconds`. False when it cannot be played (nothing plays).
bool play(const ClipPtr& clip, bool loop = false, double start_seconds = 0.0);
// Stops and lets go of the clip.
void stop();
bool playing();
// Seconds into the track; 0 when nothing is loaded.
double position();
// Moves playback; does nothing while no music plays.
void position(double seconds);
float volume();
void volume(float value);  // 0..1
ClipPtr clip();

}  // namespace music

}  // namespace engine::audio
