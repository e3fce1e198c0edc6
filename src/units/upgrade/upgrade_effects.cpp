/*
 * Puts baked effects and animated models on the upgrade screens, working only from bytes that are
 * already in the asset caches. Each add function makes a named child, looks up the parsed asset
 * and attaches a player to it; when the bytes are absent or cannot be read, the child stays empty
 * and the returned reference is null. Parsed assets are shared through weak pointers, so they last
 * only as long as something holds them.
 */
#include "units/upgrade/upgrade_effects.h"

#include <map>

#include "base/log.h"
#include "shell/app_package.h"
#include "shell/load_asset.h"
#include "units/upgrade/upgrade_widgets.h"

namespace upgrade {

namespace anim = engine::animation;

namespace {

// Bytes of a loaded asset, looked up without asking for it.
std::shared_ptr<const std::string> loaded_bytes(const std::string& address) {
    // An entry can be there without bytes yet, so both levels are tested before the entry counts.
    // Using find() keeps the lookup from adding empty entries to the caches.
    for (auto* cache : {&Load_Asset::Address_obj, &Load_Asset::Address_Template}) {
        auto it = cache->find(address);
        if (it != cache->end() && it->second && it->second->bytes) return it->second->bytes;
    }
    return nullptr;
}

// Parsed once for each loaded copy of the bytes while something shows it: the caches hold neither the bytes nor
// the parsed asset, so nothing outlives the scene's textures.
template <class T>
struct Parsed {
    // Serves as the identity of the loaded copy: the same address loaded again gives another
    // pointer, and the parsed value is then out of date.
    std::weak_ptr<const std::string> bytes;
    std::weak_ptr<T> value;
};

engine::Ref<anim::Model> add_model(engine::Object& parent, const std::string& name, glm::vec3 at, float unit_px,
                                   const char* model_address, const char* controller_address) {
    struct Pair {
        std::weak_ptr<const std::string> bytes;
        std::weak_ptr<const anim::ModelAsset> model;
        std::weak_ptr<const anim::Controller> controller;
    };
    static std::map<std::string, Pair> parsed;
    // Made before anything can fail, so the child and its place exist even when the model does
    // not.
    auto& o = parent.add_child(name);
    o.position = at;
    o.scale = {unit_px, unit_px, 1.0f};
    const auto model_bytes = loaded_bytes(model_address), controller_bytes = loaded_bytes(controller_address);
    if (!model_bytes || !controller_bytes || !shell::package::textures()) return {};
    auto& slot = parsed[model_address];
    // Locking turns the weak entries into owners for the rest of the call, so the assets cannot go
    // away between the test and the attaching.
    anim::ModelAssetPtr model = slot.model.lock();
    anim::ControllerPtr controller = slot.controller.lock();
    // Parses again if the bytes were replaced or if the last user of either asset is gone.
    if (slot.bytes.lock() != model_bytes || !model || !controller) {
        try {
            model = anim::load_model(*model_bytes, *shell::package::textures());
            controller = anim::load_controller(*controller_bytes);
        } catch (const std::exception& e) {
            // The slot is left as it was, so a later call tries to read the bytes again.
            base::log::errorf("model cannot be read: {0}: {1}", model_address, e.what());
            return {};
        }
        slot = {model_bytes, model, controller};
    }
    auto& m = o.add<anim::Model>(model, controller);
    return engine::Ref<anim::Model>(&m);
}

}  // namespace

// Divides the wanted size by the effect's width in its own units: THUNDER at 300 pixels gives 300
// / 3 = 100 pixels to a unit.
float effect_unit_px(Menu_art::MENU_EFF knd, float size) {
    using enum Menu_art::MENU_EFF;
    // The widest part of each effect in its own units.
    switch (knd) {
        case MAGIC_CIRCLE: return size / 3.2f;
        case THUNDER: return size / 3.0f;
        case D_EFF: return size / 2.0f;
        case D2_EFF: return size / 4.4f;
        case D3_EFF: return size / 2.4f;
        case D4_EFF: return size / 5.0f;
        case SCREEN_CHANGE: return size / 16.0f;
        default: return size / 3.2f;
    }
}

anim::EffectAssetPtr menu_effect(Menu_art::MENU_EFF knd) {
    static std::map<Menu_art::MENU_EFF, Parsed<const anim::EffectAsset>> parsed;
    const auto bytes = loaded_bytes(Menu_art::effect_address(knd));
    if (!bytes) return nullptr;
    auto& slot = parsed[knd];
    // Both tests are needed: a living effect may come from an earlier load, whose textures are not
    // those of the present bytes.
    if (auto made = slot.value.lock(); made && slot.bytes.lock() == bytes) return made;
    try {
        // Pictures too are taken only from what is cached. One that is absent gives an empty
        // texture id and does not stop the effect from loading.
        anim::EffectAssetPtr made = anim::load_effect(*bytes, [](const std::string& address) {
            const auto p = cached_picture(address);
            return p ? p->texture : engine::platform::TextureId{};
        });
        slot = {bytes, made};
        return made;
    } catch (const std::exception& e) {
        base::log::errorf("effect cannot be read: {0}: {1}", Menu_art::effect_address(knd), e.what());
        return nullptr;
    }
}

engine::Ref<anim::Effect> add_menu_effect(engine::Object& parent, const std::string& name, Menu_art::MENU_EFF knd,
                                          glm::vec3 at, float unit_px) {
    auto& o = parent.add_child(name);
    o.position = at;
    o.scale = {unit_px, unit_px, 1.0f};
    auto asset = menu_effect(knd);
    if (!asset) return {};
    auto& e = o.add<anim::Effect>(std::move(asset));
    // The catalogue's own scale for this kind is applied on the player, apart from the pixel scale
    // on the object.
    e.scale(Menu_art::effect_row(knd).scale);
    return engine::Ref<anim::Effect>(&e);
}

void play_menu_effect(engine::Object& parent, Menu_art::MENU_EFF knd, glm::vec3 at, float unit_px, float speed) {
    // Tested before the child is made, since add_menu_effect() would leave an empty one behind
    // with no effect to end and remove it.
    if (!menu_effect(knd)) return;
    auto fx = add_menu_effect(parent, std::string(base::enum_name(knd)), knd, at, unit_px);
    if (!fx) return;
    // Set before play(), so that the child's removal is already arranged when the effect starts.
    fx->destroy_when_done = true;
    fx->speed(speed);
    fx->play();
}

engine::Ref<anim::Model> add_fusion_slot_model(engine::Object& parent, const std::string& name, glm::vec3 at,
                                               float unit_px) {
    return add_model(parent, name, at, unit_px, Menu_art::UNIT_FUSION_MODEL, Menu_art::UNIT_FUSION_CONTROLLER);
}

engine::Ref<anim::Model> add_perform_anim(engine::Object& parent, const std::string& name, glm::vec3 at,
                                          float unit_px) {
    return add_model(parent, name, at, unit_px, Menu_art::PERFORM_ANIM_MODEL, Menu_art::PERFORM_ANIM_CONTROLLER);
}

}  // namespace upgrade
