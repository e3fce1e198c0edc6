/*
 * Plays one music track at a time through the engine's global music channel and loops it by moving
 * the play position. The service creates the source and fills the track table when it wakes; after
 * that, Start_BGM looks up a track, loads its clip and plays it, and the service's update watches
 * for the end time. The source, the table and the current kind are shared globals, so scenes start
 * and stop music without holding the service. The current kind decides whether a request is a
 * repeat, which volume applies and where the loop goes.
 */
#include "shell/bgm_control.h"

#include "base/text_format.h"
#include "record/store.h"
#include "shell/app_package.h"
#include "shell/load_asset.h"

namespace BGM_control {

namespace {

// One table line. It has no start time, so the tracks copied from it begin at 0, the default in
// BGM_dat_t.
struct Row {
    BGM_KND knd;
    std::string file_name;
    float loopTime = 0.0f;
    float endTime = 0.0f;
    float vol = 1.0f;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        {.knd = BGM_KND::CAFE_OP, .file_name = "Cafe_OP", .loopTime = 0.0f, .endTime = 69.0f, .vol = 0.35f},
        {.knd = BGM_KND::CAFE_MAIN, .file_name = "Cafe_main", .loopTime = 16.296f, .endTime = 286.016f, .vol = 0.35f},
        {.knd = BGM_KND::MENU_ETC, .file_name = "Menu_etc", .loopTime = 1.944f, .endTime = 117.499f, .vol = 0.4f},
        {.knd = BGM_KND::BATTLE_NORMAL,
         .file_name = "BATTLE_NORMAL",
         .loopTime = 0.0f,
         .endTime = 190.31f,
         .vol = 0.6f},
        {.knd = BGM_KND::QZ_STAGE_01,
         .file_name = "QZ_STAGE_01",
         .loopTime = 29.963f,
         .endTime = 100.863f,
         .vol = 0.25f},
        {.knd = BGM_KND::QZ_KUROHEBI, .file_name = "QZ_KUROHEBI", .loopTime = 23.0f, .endTime = 83.0f, .vol = 0.2f},
        {.knd = BGM_KND::QZ_STAGE_02, .file_name = "QZ_STAGE_02", .loopTime = 3.5f, .endTime = 123.5f, .vol = 0.25f},
        {.knd = BGM_KND::QZ_AOJI, .file_name = "QZ_AOJI", .loopTime = 41.0f, .endTime = 111.817f, .vol = 0.3f},
        {.knd = BGM_KND::QZ_STAGE_03, .file_name = "QZ_STAGE_03", .loopTime = 18.3f, .endTime = 153.122f, .vol = 0.28f},
        {.knd = BGM_KND::QZ_YABUSAME,
         .file_name = "QZ_YABUSAME",
         .loopTime = 29.079f,
         .endTime = 185.71f,
         .vol = 0.27f},
        {.knd = BGM_KND::QZ_TSUBAKURA,
         .file_name = "QZ_TSUBAKURA",
         .loopTime = 24.5f,
         .endTime = 182.404f,
         .vol = 0.25f},
        {.knd = BGM_KND::QZ_STAGE_04, .file_name = "QZ_STAGE_04", .loopTime = 18.3f, .endTime = 178.3f, .vol = 0.4f},
        {.knd = BGM_KND::QZ_HOOAKA, .file_name = "QZ_HOOAKA", .loopTime = 11.617f, .endTime = 137.107f, .vol = 0.28f},
        {.knd = BGM_KND::QZ_STAGE_05,
         .file_name = "QZ_STAGE_05",
         .loopTime = 44.088f,
         .endTime = 171.435f,
         .vol = 0.32f},
        {.knd = BGM_KND::QZ_KUROJI, .file_name = "QZ_KUROJI", .loopTime = 13.152f, .endTime = 141.847f, .vol = 0.3f},
        {.knd = BGM_KND::QZ_STAGE_06, .file_name = "QZ_STAGE_06", .loopTime = 17.5f, .endTime = 72.75f, .vol = 0.23f},
        {.knd = BGM_KND::QZ_CLAUSE, .file_name = "QZ_CLAUSE", .loopTime = 39.06f, .endTime = 247.818f, .vol = 0.28f},
        {.knd = BGM_KND::QZ_STAGE_EX_01,
         .file_name = "QZ_STAGE_EX_01",
         .loopTime = 96.096f,
         .endTime = 222.095f,
         .vol = 0.3f},
        {.knd = BGM_KND::QZ_STAGE_EX_02,
         .file_name = "QZ_STAGE_EX_02",
         .loopTime = 8.672f,
         .endTime = 140.873f,
         .vol = 0.3f},
        {.knd = BGM_KND::QZ_TSURUBAMI,
         .file_name = "QZ_TSURUBAMI",
         .loopTime = 5.5f,
         .endTime = 141.555f,
         .vol = 0.29f},
    };
    return table;
}

// Before a save is loaded there is no player setting, so music plays at the track's full volume.
float volume_setting() {
    return SAVE_DAT_scr::SAVE_DAT ? SAVE_DAT_scr::BGM_VAL() : 1.0f;
}

}  // namespace

void Setup_BGMdat() {
    if (!BGM_dat.empty()) return;
    // Gives None an entry too, so every kind listed has one.
    BGM_dat[BGM_KND::None] = BGM_dat_t{};
    for (const auto& r : rows())
        BGM_dat[r.knd] =
            BGM_dat_t{.file_name = r.file_name, .loopTime = r.loopTime, .endTime = r.endTime, .vol = r.vol};
}

std::string address(BGM_KND knd) {
    auto it = BGM_dat.find(knd);
    return base::cformat("Sound/BGM/{0}.mp3", it == BGM_dat.end() ? std::string() : it->second.file_name);
}

bool Audio_Source::play(const engine::audio::ClipPtr& clip, double start_seconds) {
    // The engine's own repeat stays off: it would not return to the track's loop time, which
    // Service::update handles.
    return engine::audio::music::play(clip, false, start_seconds);
}
void Audio_Source::stop() {
    engine::audio::music::stop();
}
bool Audio_Source::isPlaying() const {
    return engine::audio::music::playing();
}
double Audio_Source::time() const {
    return engine::audio::music::position();
}
void Audio_Source::time(double seconds) {
    engine::audio::music::position(seconds);
}
// The value is remembered here as well as passed on, since the getter answers from this copy.
void Audio_Source::volume(float value) {
    volume_ = value;
    engine::audio::music::volume(value);
}

void Start_BGM(BGM_KND bgm_knd) {
    // A repeated request leaves the music running where it is. None does not stop it; that is the
    // job of Stop_BGM.
    if (bgm_knd == BGM_KND::None || bgm_knd == now_BGM_knd) return;
    auto it = BGM_dat.find(bgm_knd);
    // Before Setup_BGMdat has run the table is empty, so a request ends here and the current kind
    // stays unchanged.
    if (it == BGM_dat.end()) return;
    const auto& dat = it->second;
    auto* source = BGM_Audio.get();
    if (source && source->isPlaying()) source->stop();
    engine::audio::ClipPtr clip;
    if (bgm_knd == BGM_KND::CAFE_OP) {
        // The opening track comes from the app package, under a name without extension; the other
        // tracks go through the asset store under address().
        clip = shell::package::sound("Sound/BGM/" + dat.file_name);
    } else if (auto a = Load_Asset::Get_Asset(address(bgm_knd), Load_Asset::AssetType::Sound)) {
        clip = a->sound;
    }
    if (source) {
        // Set before playing, so the new track does not begin at the last one's volume. A track at
        // 0.35 with the setting at 0.5 plays at 0.175.
        source->volume(dat.vol * volume_setting());
        if (clip) source->play(clip, dat.startTime);
    }
    // Recorded even when no clip was found, so a second request for the same kind returns early
    // until another track starts or Stop_BGM runs.
    now_BGM_knd = bgm_knd;
}

void Stop_BGM() {
    if (auto* source = BGM_Audio.get()) source->stop();
    now_BGM_knd = BGM_KND::None;
}

bool Cheack_Play_BGM() {
    const auto* source = BGM_Audio.get();
    return source && source->isPlaying();
}

// Applies a changed volume setting to the running track without restarting it.
void Reset_BGM_vol() {
    if (now_BGM_knd == BGM_KND::None) return;
    if (auto* source = BGM_Audio.get()) source->volume(BGM_dat[now_BGM_knd].vol * volume_setting());
}

void Service::awake() {
    BGM_Audio = &object().add<Audio_Source>();
    Setup_BGMdat();
}

void Service::update() {
    auto* source = BGM_Audio.get();
    if (!source || !source->isPlaying() || now_BGM_knd == BGM_KND::None) return;
    const auto& dat = BGM_dat[now_BGM_knd];
    const double t = source->time();
    // Carries the overshoot over to keep the beat. For CAFE_MAIN, a frame at 286.026 is 0.010 past
    // the end at 286.016, so the position becomes 16.296 + 0.010 = 16.306.
    if (t >= dat.endTime) source->time(dat.loopTime + (t - dat.endTime));
}

}  // namespace BGM_control
