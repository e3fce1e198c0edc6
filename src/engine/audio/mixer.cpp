// Effects and music on SDL2_mixer. Effects play from samples we own (decoded once per clip, resampled once per
// pitch), so a chunk lives exactly as long as a clip or a playing channel holds it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/resample.h"

namespace engine::audio {

namespace {

// Samples in the device's format and the chunk that points at them.
struct Pcm {
    std::vector<std::int16_t> samples;
    int channels = 2;
    Mix_Chunk* chunk = nullptr;

    Pcm(std::vector<std::int16_t> s, int ch) : samples(std::move(s)), channels(ch) {
        // The chunk points into `samples` without copying, so the vector must not be resized or
        // reallocated afterwards; this is also why a Pcm cannot be copied.
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    }
    ~Pcm() {
        if (chunk) Mix_FreeChunk(chunk);  // halts any channel still playing it; the samples are ours
    }
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;
    // A frame is one sample per channel: 88200 samples in stereo are 44100 frames.
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};
using PcmPtr = std::shared_ptr<Pcm>;

constexpr std::size_t MAX_PITCHES_PER_CLIP = 16;

int pitch_key(float pitch) {
    if (!(pitch == pitch)) pitch = 1.0f;  // NaN
    pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    return static_cast<int>(std::lround(pitch * 100.0f));
}

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

class Clip {
public:
    Clip(std::string b, std::string n) : bytes(std::move(b)), name(std::move(n)) {}
    // Read in place by the decoder and by streaming music, so it must stay unchanged for the
    // clip's whole life.
    const std::string bytes;
    const std::string name;
    std::mutex mutex;
    bool decoded = false;  // decoding was tried, for device `generation`
    int generation = 0;
    // Null while `decoded` is true means the attempt failed.
    PcmPtr base;
    std::map<int, PcmPtr> pitched;
    std::deque<int> pitch_order;  // oldest first, for eviction
};

namespace {

// What one mixer channel is playing; the index in `State::slots` is the channel number. A default
// slot (id 0, no samples) is unoccupied.
struct EffectSlot {
    EffectId id = 0;
    PcmPtr pcm;  // keeps the chunk alive until the channel ends
};

struct MusicState {
    ClipPtr clip;
    Mix_Music* music = nullptr;
    bool loop = false;
    bool playing = false;  // silent mode, and the position estimate
    double start_position = 0;
    double started_at = 0;
    float volume = 1.0f;
};

struct State {
    int generation = 0;  // counts opened devices: samples decoded for another device are decoded again
    bool opened = false;
    bool device = false;
    int channels = 2;
    int allocated = 0;
    AudioOptions options;
    std::vector<EffectSlot> slots;
    std::map<EffectId, int> channel_of;
    EffectId next_id = 1;
    MusicState music;

    double now() const { return options.clock ? options.clock() : steady_seconds(); }
};

State& state() {
    static State s;
    return s;
}

// Maps 0..1 onto the mixer's 0..128, so 0.8 becomes 102. NaN turns into silence.
int to_mix_volume(float v) {
    if (!(v == v)) v = 0.0f;
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Decodes at most once per opened device and remembers failure too, so a broken clip is not parsed
// and logged again on each play. The lock makes a second thread asking for the same clip wait and
// then use the first one's result.
bool decode(Clip& clip) {
    std::lock_guard lock(clip.mutex);
    State& s = state();
    if (clip.decoded && clip.generation == s.generation) return clip.base != nullptr;
    // Leaves the clip unmarked, so it can still be decoded once a device is open.
    if (!s.device) return false;
    clip.decoded = true;
    clip.generation = s.generation;
    clip.base.reset();
    clip.pitched.clear();
    clip.pitch_order.clear();
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
    if (!rw) return false;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);  // closed here: the mixer leaks it on some failures
    SDL_RWclose(rw);
    if (!chunk) {
        base::log::warningf("sound {} cannot be decoded: {}", clip.name, Mix_GetError());
        return false;
    }
    // The mixer has already converted the sound to the device's format, which `open` accepts only
    // as 16-bit; `alen` counts bytes, so 4000 bytes are 2000 samples. They are copied out because
    // the chunk is freed next.
    std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    clip.base = std::make_shared<Pcm>(std::move(samples), s.channels);
    return true;
}

PcmPtr pcm_at(Clip& clip, float pitch) {
    // Must come before the lock below: `decode` takes the same mutex, which is not recursive.
    if (!decode(clip)) return nullptr;
    std::lock_guard lock(clip.mutex);
    const int key = pitch_key(pitch);
    if (key == 100) return clip.base;
    if (auto it = clip.pitched.find(key); it != clip.pitched.end()) return it->second;
    // Resamples by the rounded key and not by `pitch` itself, so the stored copy is the same
    // whichever pitch asked first: 1.204 and 1.196 both get 1.20.
    auto samples = resample(clip.base->samples, clip.base->channels, static_cast<float>(key) / 100.0f);
    auto pcm = std::make_shared<Pcm>(std::move(samples), clip.base->channels);
    clip.pitched[key] = pcm;
    clip.pitch_order.push_back(key);
    // Eviction follows the order of creation, as a lookup does not move its key. The 17th pitch
    // pushes out the first one made, even if that was used a moment ago.
    while (clip.pitch_order.size() > MAX_PITCHES_PER_CLIP) {
        clip.pitched.erase(clip.pitch_order.front());  // a playing channel still holds its copy
        clip.pitch_order.pop_front();
    }
    return pcm;
}

// Lets go of the samples and ids of channels that have ended. The mixer gives no callback here, so
// an ended effect keeps its slot until some call sweeps.
void sweep() {
    State& s = state();
    if (!s.device) return;
    for (int ch = 0; ch < static_cast<int>(s.slots.size()); ++ch) {
        EffectSlot& slot = s.slots[static_cast<std::size_t>(ch)];
        if (slot.pcm && !Mix_Playing(ch)) {
            s.channel_of.erase(slot.id);
            slot = {};
        }
    }
}

// Finds an idle channel, doubling the number of channels when all are busy. With the default limit
// of 256 they grow from 32 to 64, 128 and 256, after which the answer is -1. `slots` grows along,
// since it is indexed by channel.
int free_channel() {
    State& s = state();
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0) return ch;
    if (s.allocated >= s.options.max_effects) return -1;
    s.allocated = std::min(s.options.max_effects, std::max(8, s.allocated * 2));
    Mix_AllocateChannels(s.allocated);
    s.slots.resize(static_cast<std::size_t>(s.allocated));
    return Mix_GroupAvailable(-1);
}

}  // namespace

ClipPtr make_clip(std::string bytes, std::string name) {
    return std::make_shared<Clip>(std::move(bytes), std::move(name));
}

std::size_t clip_bytes(const Clip& clip) {
    return clip.bytes.size();
}

bool prepare_effect(Clip& clip) {
    return decode(clip);
}

std::size_t effect_frames(Clip& clip, float pitch) {
    PcmPtr pcm = pcm_at(clip, pitch);
    return pcm ? pcm->frames() : 0;
}

bool open(const AudioOptions& options) {
    State& s = state();
    if (s.opened) close();
    // Carried over the reset of the state, so that clips decoded for an earlier device no longer
    // match and are decoded anew. The reset also returns the music volume to 1.
    const int generation = s.generation + 1;
    s = State{};
    s.generation = generation;
    s.options = options;
    s.opened = true;
    // A disabled device still counts as opened: the options are kept, so silent music follows the
    // caller's clock.
    if (!options.enabled) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        base::log::infof("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, 1024) < 0) {
        base::log::infof("no sound device: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may have been opened with another channel count than the 2 asked for; decoded
    // samples are split into frames by the actual one.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS || channels <= 0) {
        base::log::warningf("sound device format {} unusable", format);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.channels = channels;
    s.device = true;
    s.allocated = std::min(32, std::max(1, options.max_effects));
    Mix_AllocateChannels(s.allocated);
    s.slots.resize(static_cast<std::size_t>(s.allocated));
    return true;
}

void close() {
    State& s = state();
    if (!s.opened) return;
    // Has to run before the state is reset below, which would lose the pointer to the loaded music
    // without freeing it.
    music::stop();
    if (s.device) {
        Mix_HaltChannel(-1);
        s.slots.clear();
        s.channel_of.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const int generation = s.generation;
    s = State{};
    s.generation = generation;
}

bool has_device() {
    return state().device;
}

void update() {
    sweep();
}

EffectId play_effect(const ClipPtr& clip, float volume, float pitch) {
    State& s = state();
    if (!s.device || !clip) return 0;
    sweep();
    PcmPtr pcm = pcm_at(*clip, pitch);
    if (!pcm || !pcm->chunk || pcm->samples.empty()) return 0;
    const int ch = free_channel();
    if (ch < 0) return 0;
    // Set before the start, so the effect does not begin at the volume left by the channel's
    // previous one.
    Mix_Volume(ch, to_mix_volume(volume));
    if (Mix_PlayChannel(ch, pcm->chunk, 0) < 0) return 0;
    const EffectId id = s.next_id++;
    s.slots.at(static_cast<std::size_t>(ch)) = {.id = id, .pcm = std::move(pcm)};
    s.channel_of[id] = ch;
    return id;
}

void stop_effect(EffectId id) {
    State& s = state();
    auto it = s.channel_of.find(id);
    if (it == s.channel_of.end()) return;
    Mix_HaltChannel(it->second);
    // Frees the slot at once, so the id is forgotten without waiting for the next `update`.
    sweep();
}

void stop_all_effects() {
    State& s = state();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    sweep();
}

bool effect_playing(EffectId id) {
    State& s = state();
    auto it = s.channel_of.find(id);
    if (it == s.channel_of.end()) return false;
    // The slot's id is compared because channels are reused: if effect 7 ended on channel 3 and
    // effect 8 took it over, 7 must answer false.
    return Mix_Playing(it->second) != 0 && s.slots.at(static_cast<std::size_t>(it->second)).id == id;
}

int effects_playing() {
    State& s = state();
    if (!s.device) return 0;
    sweep();
    return static_cast<int>(s.channel_of.size());
}

namespace music {

bool play(const ClipPtr& clip, bool loop, double start_seconds) {
    // Comes first, so each failure below leaves nothing playing and no clip held.
    stop();
    State& s = state();
    MusicState& m = s.music;
    if (!clip) return false;
    // Written as a negation to catch NaN as well as negative values.
    if (!(start_seconds >= 0)) start_seconds = 0;
    if (s.device) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
        Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music) {
            base::log::warningf("music {} cannot be played: {}", clip->name, Mix_GetError());
            return false;
        }
        Mix_VolumeMusic(to_mix_volume(m.volume));
        // Used with a fade of 0 ms because it takes a start position. A loop count of -1 repeats
        // until stopped, 1 plays once.
        if (Mix_FadeInMusicPos(music, loop ? -1 : 1, 0, start_seconds) < 0) {
            base::log::warningf("music {} does not start: {}", clip->name, Mix_GetError());
            Mix_FreeMusic(music);
            return false;
        }
        m.music = music;
    }
    // Holding the clip keeps its bytes alive while the mixer streams from them. Without a device
    // these fields are all there is to playing.
    m.clip = clip;
    m.loop = loop;
    m.playing = true;
    m.start_position = start_seconds;
    m.started_at = s.now();
    return true;
}

// Leaves the volume alone, so the next track starts as loud as this one.
void stop() {
    State& s = state();
    MusicState& m = s.music;
    if (m.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m.music);  // before the clip whose bytes it reads
        m.music = nullptr;
    }
    m.clip.reset();
    m.playing = false;
    m.start_position = 0;
}

bool playing() {
    State& s = state();
    // With a device the mixer decides, so this turns false when a track ends; the `playing` flag
    // alone would stay true until `stop`.
    if (s.device) return s.music.music && Mix_PlayingMusic() != 0;
    return s.music.clip && s.music.playing;
}

double position() {
    State& s = state();
    MusicState& m = s.music;
    if (!m.clip) return 0.0;
    if (m.music) {
        const double p = Mix_GetMusicPosition(m.music);
        // A negative answer means the mixer cannot tell for this format; the clock estimate below
        // is used then, as in silent mode. Started at 10 s when the clock read 100, it gives 13.5
        // at 103.5.
        if (p >= 0) return p;
    }
    if (!playing()) return m.start_position;
    return m.start_position + std::max(0.0, s.now() - m.started_at);
}

void position(double seconds) {
    State& s = state();
    MusicState& m = s.music;
    if (!playing()) return;
    if (!(seconds >= 0)) seconds = 0;
    if (m.music && Mix_SetMusicPosition(seconds) < 0)
        base::log::warningf("music {} cannot seek: {}", m.clip->name, Mix_GetError());
    // Restarts the estimate from the new position; both values must change together, or time
    // already played would be counted twice.
    m.start_position = seconds;
    m.started_at = s.now();
}

float volume() {
    return state().music.volume;
}

void volume(float value) {
    State& s = state();
    if (!(value == value)) value = 0.0f;
    // Kept even when nothing plays or there is no device; `play` applies it to the next track.
    s.music.volume = std::clamp(value, 0.0f, 1.0f);
    if (s.device) Mix_VolumeMusic(to_mix_volume(s.music.volume));
}

ClipPtr clip() {
    return state().music.clip;
}

}  // namespace music

}  // namespace engine::audio
