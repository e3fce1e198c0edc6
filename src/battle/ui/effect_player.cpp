#include "battle/ui/effect_player.h"

#include "base/log.h"
#include "base/text_format.h"
#include "battle/core/unit.h"
#include "catalog/units/unit_catalog.h"

namespace battle_ui {

using Effect_dat::EFFECT_KND;

EffectPlayer::EffectPlayer(engine::Object& root, EffectStage& stage) : root_(root), stage_(stage) {}

const std::string& EffectPlayer::name_of(std::size_t i) const {
    return list_.at(i)->name;
}

void EffectPlayer::enter_point(EFFECT_KND knd, float yaw, glm::vec3 base, glm::vec3 target, bool reverse) {
    if (knd == EFFECT_KND::None) return;
    auto r = std::make_shared<Record>();
    r->run.knd = knd;
    r->run.base_point = base;
    r->run.target_point = target;
    r->run.reverse = reverse;
    r->name = base::cformat("Effect_{0:D2}({1})", static_cast<std::int32_t>(list_.size()), base::enum_name(knd));
    auto& obj = root_.add_child(r->name);
    obj.rotation = {0.0f, yaw, 0.0f};
    auto& em = obj.add_child("Emitter");
    r->base_obj = engine::Ref<engine::Object>(&obj);
    r->eff_obj = engine::Ref<engine::Object>(&em);
    const auto& dat = Effect_dat::Out_effect_dat(knd);
    auto& fx = em.add<engine::animation::Effect>();
    fx.view = engine::world::View::Perspective;
    fx.sorting_layer("UNIT");
    fx.sorting_order(500);
    if (dat.path && asset_of)
        if (auto a = asset_of(*dat.path)) fx.asset(a);
    fx.speed(dat.speed);
    r->emitter = engine::Ref<engine::animation::Effect>(&fx);
    // Nothing shows before the first advance places it.
    em.set_active(false);
    list_.push_back(std::move(r));
}

void EffectPlayer::enter_cells(EFFECT_KND knd, float yaw, glm::ivec2 base, glm::ivec2 target, bool reverse) {
    if (knd == EFFECT_KND::None) {
        base::log::warning("エフェクトの種類が無効です");
        return;
    }
    enter_point(knd, yaw, stage_.cell_point(base), stage_.cell_point(target), reverse);
    auto& r = *list_.back();
    r.run.grid_flag = true;
    r.run.base_cell = base;
    r.run.target_cell = target;
}

void EffectPlayer::enter_unit(EFFECT_KND knd, const Unit& unit) {
    if (knd == EFFECT_KND::None) {
        base::log::warning("エフェクトの種類が無効です");
        return;
    }
    enter_cells(knd, 0.0f, unit.Grid_XY, unit.Attack_Grid_XY, unit.Enemy_flag());
    list_.back()->unit = &unit;
}

void EffectPlayer::delete_all() {
    for (auto& r : list_) {
        if (r->eff_obj) r->eff_obj->destroy();
        if (r->base_obj) r->base_obj->destroy();
    }
    list_.clear();
}

void EffectPlayer::advance(Record& r) {
    auto& run = r.run;
    const auto& dat = Effect_dat::Out_effect_dat(run.knd);
    run.has_unit = r.unit != nullptr;
    if (r.unit) {
        const auto& base = CHAR_DATA_battle::Out_Unit_base_dat(r.unit->char_app_knd());
        const float img = base.img_scale != 0.0f ? base.img_scale : 1.0f;
        const float sc = dat.scale != 0.0f ? dat.scale : 1.0f;
        run.off = base.Attack_XYZ / img / sc;
        run.A = r.unit->Grid_XY;
        run.T = r.unit->Attack_Grid_XY;
        run.enemy = r.unit->Enemy_flag();
        const float u = run.enemy ? -1.0f : 1.0f;
        run.attack_point =
            r.unit->Unit_XYZ + glm::vec3(base.Attack_XYZ.x * u, base.Attack_XYZ.y, base.Attack_XYZ.z) / img;
    } else {
        run.off = glm::vec3(0.0f);
    }
    if (run.cnt == 0 && r.base_obj && r.eff_obj) {
        r.base_obj->position = run.base_point;
        if (run.reverse) r.base_obj->rotation = {0.0f, 180.0f, 0.0f};
        r.eff_obj->scale = glm::vec3(dat.scale);
        r.eff_obj->set_active(true);
        if (r.emitter) r.emitter->play();
    }
    if (run.cnt >= dat.end_time) {
        if (r.eff_obj) r.eff_obj->destroy();
        if (r.base_obj) r.base_obj->destroy();
        std::erase_if(list_, [&](const auto& p) { return p.get() == &r; });
        return;
    }
    run.object_world.reset(), run.object_local.reset(), run.object_raise.reset();
    run.emitter_world.reset(), run.emitter_local.reset(), run.aim.reset(), run.inputs.reset();
    run.input0.reset(), run.input3.reset(), run.yaw.reset();
    choreograph(run, stage_);
    if (r.base_obj) {
        if (run.object_world) r.base_obj->set_world_position(*run.object_world);
        if (run.object_local) r.base_obj->position = *run.object_local;
        if (run.object_raise) r.base_obj->position += *run.object_raise;
        if (run.yaw) r.base_obj->rotation = {0.0f, *run.yaw, 0.0f};
    }
    if (r.eff_obj) {
        if (run.emitter_world) {
            r.eff_obj->set_world_position(*run.emitter_world);
            run.emitter_pos = r.eff_obj->position;
        }
        if (run.emitter_local) {
            run.emitter_pos = *run.emitter_local;
            r.eff_obj->position = run.emitter_pos;
        }
    }
    if (r.emitter) {
        if (run.inputs) {
            r.emitter->input(0, run.inputs->x);
            r.emitter->input(1, run.inputs->y);
            r.emitter->input(2, run.inputs->z);
        }
        if (run.input0) r.emitter->input(0, *run.input0);
        if (run.input3) r.emitter->input(3, *run.input3);
        if (run.aim) r.emitter->target(*run.aim);
    }
    ++run.cnt;
}

void EffectPlayer::tick() {
    // A copy: a record removed during the walk is still advanced once.
    auto copy = list_;
    for (auto& r : copy) advance(*r);

    if (flash_.running) {
        const auto t = static_cast<float>(flash_.time);
        if (flash_.knd == FLASH_KND::FADE_OUT && flash_.cnt < flash_.time) {
            flash_.colour = flash_.start;
            flash_.colour.a = flash_.start.a / t * static_cast<float>(flash_.cnt);
        } else if (flash_.knd == FLASH_KND::FADE_IN) {
            flash_.colour = flash_.start;
            if (flash_.cnt >= flash_.time2)
                flash_.colour.a = flash_.start.a - flash_.start.a / t * static_cast<float>(flash_.cnt - flash_.time2);
        }
        if (++flash_.cnt >= flash_.time + flash_.time2) {
            flash_.colour = glm::vec4(0.0f);
            flash_.shown = false;
            flash_.running = false;
        }
    }

    if (bomb_.running) {
        const std::int32_t c = bomb_.cnt;
        if (c >= 70 && c <= 99) {
            bomb_.name_shown = true;
            bomb_.alpha = static_cast<float>(c - 70) / 30.0f;
        } else if (c >= 100 && c <= 119) {
            bomb_.name_shown = true;
            bomb_.alpha = 1.0f - static_cast<float>(c - 100) * 0.05f;
        } else if (c == 120) {
            bomb_.name_shown = false;
            bomb_.alpha = 0.0f;
        }
        if (++bomb_.cnt >= 420) {
            bomb_.running = false;
            bomb_.cnt = 0;
        }
    }
}

void EffectPlayer::set_flash(FLASH_KND knd, glm::vec4 colour, std::int32_t time, std::int32_t time2) {
    flash_.knd = knd;
    flash_.shown = true;
    flash_.start = colour;
    flash_.cnt = 0;
    flash_.time = time;
    flash_.time2 = time2;
    flash_.running = true;
    flash_.colour = colour;
    if (knd == FLASH_KND::FADE_IN) flash_.colour.a = 0.0f;
}

void EffectPlayer::enter_bomb(const std::string& name) {
    bomb_.name = name;
    bomb_.cnt = 0;
    bomb_.running = true;
    stage_.sound("BATTLE_BOM", -1.0f, 1.0f);
}

}  // namespace battle_ui
