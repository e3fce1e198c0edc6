/*
 * Plays sound effects on demand and lists the sound addresses that scenes need loaded. Playback
 * looks the kind up in SE_dat, adds a child object with a Source and records it in SE_list;
 * Service::update later destroys the objects whose sound has ended and clears the play flags.
 * Setup_SEdat must run before playback or address building, and Service::awake sees to that. Clips
 * held by Load_SE sit in the table apart from this path.
 */
#include "shell/se_control.h"

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "shell/app_package.h"
#include "shell/load_asset.h"
#include "shell/se_table.h"

namespace SE_control {

namespace {

// Both ends of a range count: {37, 38} gives two addresses and {18, 18} gives one.
std::vector<std::string> addresses(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<std::string> out;
    for (auto [from, to] : ranges)
        for (int k = from; k <= to; ++k) out.push_back(address(static_cast<SE_KND>(k)));
    return out;
}

// Full volume until the save data exists, so sounds can play before it is loaded.
float effect_volume() {
    return SAVE_DAT_scr::SAVE_DAT ? SAVE_DAT_scr::SE_VAL() : 1.0f;
}

}  // namespace

void Setup_SEdat() {
    // The None record makes the table non-empty after one call, so a later call cannot wipe play
    // flags or loaded clips.
    if (!SE_dat.empty()) return;
    SE_dat[SE_KND::None] = SE_dat_t{};
    for (const auto& row : se_rows()) SE_dat[row.knd] = SE_dat_t{.vol = row.vol, .file_name = row.file_name};
}

std::string address(SE_KND knd) {
    auto it = SE_dat.find(knd);
    return base::cformat("Sound/SE/{0}.mp3", it == SE_dat.end() ? std::string() : it->second.file_name);
}

bool built_in(SE_KND knd) {
    return knd == SE_KND::OP_START || knd == SE_KND::OP_SELECT;
}

void Start_SE(SE_KND se_knd, float vol, float pitch) {
    auto it = SE_dat.find(se_knd);
    if (it == SE_dat.end()) {
        base::log::warningf("sound effect {} has no record", static_cast<int>(se_knd));
        return;
    }
    auto& dat = it.value();
    // A repeat is dropped here, before an object is made for it.
    if (dat.Play_flag) return;
    engine::Object* parent = SE_list_obj.get();
    if (!parent) parent = &engine::World::get().persistent().root();
    auto& obj = parent->add_child(base::cformat("SE_dat_{0:D2}", static_cast<std::int64_t>(SE_list.size())));
    SE_list.emplace_back(&obj);
    auto& source = obj.add<Source>();
    // The comparison is exact, so -1.0f itself asks for the table volume; 0 is a real volume and
    // stays silent.
    if (vol == -1.0f) vol = dat.vol;
    engine::audio::ClipPtr clip;
    if (built_in(se_knd)) {
        clip = shell::package::sound("Sound/SE/" + dat.file_name);
    } else if (auto a = Load_Asset::Get_Asset(address(se_knd), Load_Asset::AssetType::Sound)) {
        clip = a->sound;
    }
    // Without a clip the id stays 0, so playing() is false and the next Service::update removes
    // the object. The flag is set all the same.
    if (clip) source.id = engine::audio::play_effect(clip, vol * effect_volume(), pitch);
    dat.Play_flag = true;
}

// Stops the sources but leaves their objects in SE_list; stop() zeroes the id, so the next
// Service::update sweeps them.
void Stop_ALL_SE() {
    for (const auto& o : SE_list)
        if (o)
            if (auto* s = o->get<Source>()) s->stop();
}

// These are the same 14 kinds that Load_Common_SE loads; keep the two in step. Kinds 12 and 13 are
// left out because they are built in.
std::vector<std::string> Get_SE_path_COMMON() {
    return addresses({{0, 11}, {37, 38}});
}
std::vector<std::string> Get_SE_path_CAFE() {
    return addresses({{14, 36}, {39, 39}});
}
std::vector<std::string> Get_SE_path_STORY() {
    return addresses({{74, 74}, {42, 42}, {17, 18}});
}
std::vector<std::string> Get_SE_path_GACHA() {
    return addresses({{55, 74}, {18, 18}});
}
std::vector<std::string> Get_SE_path_ASSEM() {
    return addresses(
        {{41, 41}, {18, 18}, {42, 42}, {43, 48}, {144, 144}, {130, 130}, {49, 54}, {129, 129}, {131, 131}, {83, 84}});
}
std::vector<std::string> Get_SE_path_SHOP() {
    return addresses({{39, 40}});
}
std::vector<std::string> Get_SE_path_AD() {
    return addresses({{26, 26}, {40, 40}});
}
std::vector<std::string> Get_SE_path_CONFIG() {
    return addresses({{18, 18}});
}

// Starts from a fixed set of kinds, then adds those named by the effects of the units' spells.
// Kinds are gathered as enum values and turned into addresses at the end, so Setup_SEdat must have
// run.
std::vector<std::string> Get_SE_path_BATTLE(const std::vector<UnitSounds>& Unit_state_list) {
    // The turn limit's slash (99) is played by every battle, so it is always listed.
    std::vector<SE_KND> kinds;
    for (auto [from, to] :
         {std::pair{75, 88}, {93, 98}, {89, 91}, {112, 117}, {92, 92}, {42, 42}, {100, 100}, {99, 99}})
        for (int k = from; k <= to; ++k) kinds.push_back(static_cast<SE_KND>(k));
    for (const auto& unit : Unit_state_list) {
        for (auto spell : unit.ALL_Spell_list) {
            const auto& state = Spell_State::Out_spell_state(spell);
            if (state.eff_knd == Effect_dat::EFFECT_KND::None) continue;
            auto e = Effect_dat::EFFECT_KND_dat.find(state.eff_knd);
            if (e == Effect_dat::EFFECT_KND_dat.end()) continue;
            for (const auto& name : e->second.se_knd) {
                // Effect records hold sounds by enum name; a name that matches no kind is skipped.
                auto k = base::enum_parse<SE_KND>(name);
                if (!k) continue;
                if (std::find(kinds.begin(), kinds.end(), *k) == kinds.end()) kinds.push_back(*k);
            }
        }
        // This voice depends on the unit's kind, not on its spells, so the loop above would not
        // supply it.
        if (unit.App_knd == CHAR_DATA_battle::UNIT_KND::REI_KUN) kinds.push_back(SE_KND::BATTLE_REI_KUN_DEATH_VOICE);
    }
    std::vector<std::string> out;
    out.reserve(kinds.size());
    for (auto k : kinds) out.push_back(address(k));
    return out;
}

// If the asset is not available, a clip stored earlier stays in place.
void Load_SE(SE_KND knd) {
    auto it = SE_dat.find(knd);
    if (it == SE_dat.end()) return;
    if (auto a = Load_Asset::Get_Asset(address(knd), Load_Asset::AssetType::Sound)) it.value().Clip = a->sound;
}

void UnLoad_SE(SE_KND knd) {
    auto it = SE_dat.find(knd);
    if (it != SE_dat.end()) it.value().Clip.reset();
}

void Load_Common_SE() {
    for (int k = 0; k <= 11; ++k) Load_SE(static_cast<SE_KND>(k));
    Load_SE(SE_KND::CAFE_SIDE_MENU_OPEN);
    Load_SE(SE_KND::CAFE_SIDE_MENU_CLOSE);
}

void Service::awake() {
    SE_list_obj = SERI_SE_list_obj;
    Setup_SEdat();
}

void Service::update() {
    engine::audio::update();
    // The loop walks a copy because std::erase shrinks SE_list during the sweep.
    auto list = SE_list;
    for (const auto& o : list) {
        auto* s = o ? o->get<Source>() : nullptr;
        if (s && s->playing()) continue;
        if (o) o->destroy();
        std::erase(SE_list, o);
    }
    SE_interval += engine::time::delta();
    // Scaled time does not advance at scale 0, so without the second test a kind could sound just
    // once during a pause. With frames of 0.03 s the flags clear on the fourth, at 0.12, and the
    // extra 0.02 is dropped.
    if (SE_interval >= 0.1f || engine::time::scale() == 0.0f) {
        for (auto it = SE_dat.begin(); it != SE_dat.end(); ++it) it.value().Play_flag = false;
        SE_interval = 0.0f;
    }
}

}  // namespace SE_control
