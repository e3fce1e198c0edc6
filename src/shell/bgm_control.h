// Music: one source, a fixed table of tracks and the current one. A track plays from its start; at its end time the
// position jumps back to its loop time, keeping the overshoot. Asking for the current track does nothing, so scenes
// that share a track carry it across.
#pragma once
#include <string>

#include "base/ordered_map.h"
#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "shell/bgm_kinds.h"

namespace BGM_control {

struct BGM_dat_t {
    engine::audio::ClipPtr clip;
    std::string file_name;
    float startTime = 0.0f;
    float loopTime = 0.0f;
    float endTime = 0.0f;
    float vol = 1.0f;
};

// The one music source: a clip at a time, played once through (the track table does the looping).
class Audio_Source : public engine::Component {
public:
    bool play(const engine::audio::ClipPtr& clip, double start_seconds);
    void stop();
    bool isPlaying() const;
    double time() const;
    void time(double seconds);
    float volume() const { return volume_; }
    void volume(float value);

private:
    float volume_ = 0.0f;
};

// Created on the service's own object when it wakes; empty before (and nothing plays then).
inline engine::Ref<Audio_Source> BGM_Audio;
inline base::ordered_map<BGM_KND, BGM_dat_t> BGM_dat;
inline BGM_KND now_BGM_knd = BGM_KND::None;

// Fills the table once.
void Setup_BGMdat();
void Start_BGM(BGM_KND bgm_knd);
void Stop_BGM();
bool Cheack_Play_BGM();
void Reset_BGM_vol();
// "Sound/BGM/{0}.mp3"
std::string address(BGM_KND knd);

// The per-frame loop; on the start-up object.
class Service : public engine::Component {
public:
    void awake() override;
    void update() override;
};

}  // namespace BGM_control
