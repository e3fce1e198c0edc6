// The upgrade screens' baked art: the performance effects, the fusion slot model and the spell performance's
// animation, taken from what the upgrade scene loaded (never asking the asset service for more, so a missing one
// only leaves its spot empty).
//
//     auto fx = upgrade::add_menu_effect(parent, "Magic_Circle_Eff", Menu_art::MENU_EFF::MAGIC_CIRCLE,
//                                        {0.0f, -60.0f, 0.0f}, 120.0f);
//     if (fx) fx->play();
//     upgrade::play_menu_effect(parent, Menu_art::MENU_EFF::LEVEL_UP, {0.0f, 0.0f, 0.0f});  // once, then gone
#pragma once
#include <glm/glm.hpp>

#include <string>

#include "catalog/units/menu_art.h"
#include "engine/animation/model.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"

namespace upgrade {

// Canvas pixels to one effect unit that suits each menu effect drawn about `size` pixels across.
float effect_unit_px(Menu_art::MENU_EFF knd, float size);

// The effect of a kind as loaded in the scene; null when it is not there.
engine::animation::EffectAssetPtr menu_effect(Menu_art::MENU_EFF knd);
// A child `name` of `parent` at `at` holding the effect, `unit_px` canvas pixels to an effect unit; it waits for
// play(). Null when the effect is not loaded (the child is made all the same, empty).
engine::Ref<engine::animation::Effect> add_menu_effect(engine::Object& parent, const std::string& name,
                                                       Menu_art::MENU_EFF knd, glm::vec3 at, float unit_px = 100.0f);
// Plays the effect once on a child of its own, which goes when the effect ends.
void play_menu_effect(engine::Object& parent, Menu_art::MENU_EFF knd, glm::vec3 at, float unit_px = 100.0f,
                      float speed = 1.0f);

// The fusion slot model (motions by Menu_art::fusion_start_motion / fusion_end_motion / FUSION_RESET_MOTION) on a
// child `name`, `unit_px` canvas pixels to a model unit; null when it is not loaded.
engine::Ref<engine::animation::Model> add_fusion_slot_model(engine::Object& parent, const std::string& name,
                                                            glm::vec3 at, float unit_px = 140.0f);
// The spell performance's animation (loops by itself), the same way.
engine::Ref<engine::animation::Model> add_perform_anim(engine::Object& parent, const std::string& name, glm::vec3 at,
                                                       float unit_px = 260.0f);

}  // namespace upgrade
