// The battle scene's side of effects: the effect root and the pop-up parent on the field, the asset lookups, the
// full-screen flash and the bomb cut-in, and the camera and sound requests of the effects' schedules.
#include <memory>

#include "base/log.h"
#include "base/random.h"
#include "base/text_format.h"
#include "battle/core/battle.h"
#include "battle/ui/battle_extra_effects.h"
#include "battle/ui/battle_stage.h"
#include "engine/animation/particles_asset.h"
#include "shell/app_package.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

// Reads only what is already loaded. A missing or null entry gives a null picture, which callers
// have to expect.
engine::PictureRef cached_picture(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    if (it == Load_Asset::Address_Sprite.end() || !it->second) return nullptr;
    return it->second->picture;
}

}  // namespace

// Effects and damage numbers get separate parents, so either group can be handled without touching
// the other. The effects object is made after both, since it takes the effect root at once and the
// pop-up root below.
void BattleStage::build_effects(engine::Object& field) {
    auto& base = field.add_child("EFFECT_BASE");
    auto& root = base.add_child("EFFECT_ROOT");
    auto& pops = base.add_child("DAMAGE_NUM");
    effect_root = engine::Ref<engine::Object>(&root);
    pop_root = engine::Ref<engine::Object>(&pops);
    effects = std::make_unique<Effect_battle>(root, *this);
    // The lookup holds a plain pointer to the stage. The stage owns the effects object that stores
    // it, so the pointer does not outlive its target.
    effects->asset_of = [this](const std::string& path) { return effect_asset(path); };
    // A scene change ends every running effect at once; the hook goes quiet with this stage.
    Scene_Load::Delete_ALL_Eff = [self = engine::Ref<BattleStage>(this)] {
        if (auto* s = self.get(); s && s->effects) s->effects->Delete_ALL_Eff();
    };

    Effect_battle::NUM_img_00 = digit_sheet("Img/Etc/Damage_Num_00");
    Effect_battle::NUM_img_01 = digit_sheet("Img/Etc/Damage_Num_01");
    Effect_battle::NUM_img_02 = digit_sheet("Img/Etc/Damage_Num_02");
    Effect_battle::Damage_miss_img = cached_picture("Img/Battle/Damage/damage_miss.png");
    Effect_battle::Damage_critical_img = cached_picture("Img/Battle/Damage/damage_critical.png");
    Effect_battle::Damage_no_effect_img = cached_picture("Img/Battle/Damage/damage_no_effect.png");
    Effect_battle::Damage_no_damage_img = cached_picture("Img/Battle/Damage/damage_no_damage.png");
    effects->damage_root = pop_root;
}

// Takes the path without ".asset" and returns null when the effect is not loaded or cannot be
// read, so callers have to accept a null asset.
engine::animation::EffectAssetPtr BattleStage::effect_asset(const std::string& path) {
    // A found entry is returned even when it is null, so an effect that failed once is neither
    // read nor logged again.
    if (auto it = effect_assets.find(path); it != effect_assets.end()) return it->second;
    engine::animation::EffectAssetPtr made;
    auto it = Load_Asset::Address_obj.find(path + ".asset");
    if (it != Load_Asset::Address_obj.end() && it->second && it->second->bytes) {
        try {
            // A texture that is not loaded becomes a default id instead of an error, so one absent
            // picture does not stop the whole effect from being read.
            made = engine::animation::load_effect(*it->second->bytes, [](const std::string& address) {
                const auto p = cached_picture(address);
                return p ? p->texture : engine::platform::TextureId{};
            });
        } catch (const std::exception& e) {
            base::log::errorf("effect cannot be read: {0}: {1}", path, e.what());
        }
    } else {
        // Not in the battle's list: the effect plays without particles.
        base::log::warningf("effect not loaded: {}", path);
    }
    // Failures are stored as well. An effect asked for ten times but not loaded gives one warning,
    // not ten; it also stays null if its asset is loaded later.
    effect_assets[path] = made;
    return made;
}

void BattleStage::effect_on_unit(Effect_dat::EFFECT_KND knd, const Unit& unit) {
    if (effects) effects->Enter_Eff(knd, unit);
}

void BattleStage::effect_at(Effect_dat::EFFECT_KND knd, glm::vec3 point, float yaw_degrees) {
    // There is just one point here, so it fills both point arguments.
    if (effects) effects->Enter_Eff(knd, yaw_degrees, point, point, false);
}

// The name runs through the effects object and the band through its own component. Each is tested
// by itself, so one still plays if the other is absent.
void BattleStage::bomb_cut_in(const std::string& spell_name) {
    if (effects) effects->Enter_Bom_Eff(spell_name);
    if (Bom_eff_obj) battle_fx::start_bomb_cut_in(*Bom_eff_obj);
}

void BattleStage::flash_fade_in(std::int32_t hold_ticks, std::int32_t fade_ticks) {
    if (effects) effects->Set_Flash(Effect_battle::FLASH_KND::FADE_IN, {0, 0, 0, 1}, hold_ticks, fade_ticks);
}

// Copies the state of the effects to the scene objects, so the screen is only as fresh as the last
// call. A pop-up with a negative unit index belongs to no unit and is left alone. One whose unit
// has no figure, or an inactive one, is destroyed.
void BattleStage::sync_effects() {
    if (!effects) return;
    // A number goes with its unit's figure.
    for (Damage_eff* pop : effects->live_pops())
        for (const UnitView& v : units)
            if (pop->unit_index >= 0 && v.unit && v.unit->index == pop->unit_index && (!v.obj || !v.obj->active_self()))
                pop->object().destroy();
    // The colour is written even while the flash is hidden, so an old colour does not linger when
    // it shows again.
    if (FLASH_Front_01) {
        FLASH_Front_01->object().set_active(effects->flash_shown());
        const auto c = effects->flash_colour();
        FLASH_Front_01->color = {c.r, c.g, c.b, c.a};
    }
    // The band keeps its size relative to the canvas.
    if (Bom_eff_obj) Bom_eff_obj->object().scale = glm::vec3(120.0f * Bom_eff_obj->object().parent()->lossy_scale().x);
    // Visibility, text and alpha all come from the effects object, so a value set on this label
    // elsewhere is overwritten at the next call. The grey of 0.9 is fixed; only the alpha fades.
    if (Bom_name_obj) {
        Bom_name_obj->object().set_active(effects->bomb_name_shown());
        Bom_name_obj->text(effects->bomb_name());
        Bom_name_obj->color = {0.9f, 0.9f, 0.9f, effects->bomb_name_alpha()};
    }
}

void BattleStage::sound(const std::string& se_knd, float volume, float pitch) {
    // A name that is no member of SE_KND parses to nothing, and then no sound plays and nothing is
    // logged.
    if (const auto k = base::enum_parse<SE_control::SE_KND>(se_knd)) SE_control::Start_SE(*k, volume, pitch);
}

// Like the other camera requests below, this one is dropped when there is no camera control, so an
// effect's schedule can run without one.
void BattleStage::cam_cell(glm::vec2 cell, float seconds, std::int32_t n, glm::vec3 offset) {
    if (camera_control) camera_control->Forcus_Grid_gridNum(cell, seconds, n, offset);
}

void BattleStage::cam_point(glm::vec3 point, float seconds, std::int32_t n) {
    if (camera_control) camera_control->Forcus_XYZ_gridNum(point, seconds, n, true);
}

void BattleStage::cam_at_range(glm::vec3 point, float seconds, float range) {
    if (camera_control) camera_control->Forcus_XYZ_range(point, seconds, range, true);
}

void BattleStage::cam_stage() {
    if (camera_control) camera_control->Set_All_STAGE(1.0f);
}

float BattleStage::random(float lo, float hi) {
    return base::rng::range(lo, hi);
}

// Without a battle there is no grid to ask, and the origin is returned.
glm::vec3 BattleStage::cell_point(glm::vec2 cell) const {
    return battle ? battle->Out_Grid_XYZ(cell.x, cell.y) : glm::vec3(0.0f);
}

}  // namespace battle_ui
