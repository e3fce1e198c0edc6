/*
 * Shows short flashes on floor cells and walls. Enter_Eff() adds a sprite under the current layer
 * object and records it in a shared list; the layer's update() then grows, fades and finally
 * destroys each one on unscaled time, so flashes play while the café's time is stopped.
 */
#include "cafe/sim/cafe_eff.h"

#include "engine/scene/time.h"
#include "engine/world/sprite_renderer.h"
#include "shell/load_asset.h"

namespace Cafe_EFF {
namespace {

engine::Ref<engine::Object> Base_obj;  // the layer that holds the flashes
std::vector<Cafe_EFF_dat_T> list;

constexpr float FLOOR_WIDTH = 512.0f;
constexpr float FLOOR_TOP = 5120.0f;

engine::Object& flash(engine::Object& parent, const char* picture) {
    auto& o = parent.add_child("Setup_eff");
    auto& sr = o.add<engine::SpriteRenderer>(Load_Asset::Get_Asset_Sprite(picture));
    sr.sorting.sorting_layer = "CAFE_FLASH";
    return o;
}

// The two flash templates: a floor flash that rises from nothing over its cell, and a wall flash.
engine::Object& SetUp_obj_00(engine::Object& parent) {
    auto& o = flash(parent, "Img/Cafe/Scene/Floor_flash.png");
    o.scale = {1.0f, 0.0f, 1.0f};
    return o;
}

engine::Object& SetUp_obj_01(engine::Object& parent) {
    return flash(parent, "Img/Cafe/Scene/Wall_flash.png");
}

}  // namespace

const std::vector<Cafe_EFF_dat_T>& Eff_list() {
    return list;
}

void Enter_Eff(EFF_KND eff_knd, glm::vec3 position, glm::vec3 rotation, engine::render::Color col) {
    // With no layer awake the request is dropped, as is a kind other than the three handled here.
    if (!Base_obj) return;
    const bool floor = eff_knd == EFF_KND::SET_UP_00;
    if (!floor && eff_knd != EFF_KND::SET_UP_01_R && eff_knd != EFF_KND::SET_UP_01_L) return;
    auto& o = floor ? SetUp_obj_00(*Base_obj) : SetUp_obj_01(*Base_obj);
    o.position = floor ? position + glm::vec3{0.0f, 1.28f, 0.0f} : position;
    o.rotation = rotation;
    if (auto* sr = o.get<engine::SpriteRenderer>()) {
        sr->color = col;
        sr->flip_x = eff_knd == EFF_KND::SET_UP_01_L;
    }
    // base_XYZ keeps the lifted position, because update() works out each frame's place from it
    // instead of adding to the last one.
    list.push_back({.knd = eff_knd, .obj = engine::Ref<engine::Object>(&o), .base_XYZ = o.position, .col = col});
}

// The layer that woke last owns the flashes; entries from an earlier one are forgotten.
void Layer::awake() {
    Base_obj = engine::Ref<engine::Object>(&object());
    list.clear();
}

void Layer::update() {
    if (Base_obj.get() != &object()) return;
    const float dt = engine::time::unscaled_delta();
    for (auto& e : list) {
        if (!e.obj) continue;
        e.cnt += dt;
        if (e.knd == EFF_KND::SET_UP_00) {
            // Halfway through, height is 2560: the scale is 5 and the centre has moved up 10.24
            // units. The shift is half the growth, so the flash extends upward from a fixed lower
            // edge.
            const float height = FLOOR_TOP / e.end_time * e.cnt;
            e.obj->scale.y = height / FLOOR_WIDTH;
            e.obj->position = e.base_XYZ + glm::vec3{0.0f, (height - FLOOR_WIDTH) * 0.5f / 100.0f, 0.0f};
        }
        if (auto* sr = e.obj->get<engine::SpriteRenderer>())
            sr->color = e.col.with_alpha(std::max(0.0f, 1.0f - e.cnt / e.end_time));
        if (e.cnt >= e.end_time) e.obj->destroy();
    }
    // Entries leave the list only after the loop, which keeps its iteration valid; this also drops
    // flashes whose object was destroyed elsewhere.
    std::erase_if(list, [](const Cafe_EFF_dat_T& e) { return !e.obj || e.obj->destroy_pending(); });
}

}  // namespace Cafe_EFF
