#include "battle/ui/effect_player.h"

#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "battle/core/grid.h"
#include "battle/core/unit.h"
#include "catalog/units/unit_catalog.h"

namespace battle_ui {

using Effect_dat::EFFECT_KND;

Effect_battle::Effect_battle(engine::Object& Eff_BASIS_SERI, EffectStage& stage)
    : Eff_BASIS(Eff_BASIS_SERI), stage_(stage) {}

const std::string& Effect_battle::name_of(std::size_t i) const {
    return Eff_dat.at(i)->name;
}

void Effect_battle::Enter_Eff(EFFECT_KND knd, float yaw, glm::vec3 base, glm::vec3 target, bool reverse) {
    if (knd == EFFECT_KND::None) return;
    auto r = std::make_shared<EFFECT_dat>();
    r->run.knd = knd;
    r->run.Base_XYZ = base;
    r->run.Target_XYZ = target;
    r->run.reverse_flag = reverse;
    r->name = base::cformat("Effect_{0:D2}({1})", static_cast<std::int32_t>(Eff_dat.size()), base::enum_name(knd));
    auto& obj = Eff_BASIS.add_child(r->name);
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
    Eff_dat.push_back(std::move(r));
}

void Effect_battle::Enter_Eff(EFFECT_KND knd, float yaw, glm::ivec2 base, glm::ivec2 target, bool reverse) {
    if (knd == EFFECT_KND::None) {
        base::log::warning("エフェクトの種類が無効です");
        return;
    }
    Enter_Eff(knd, yaw, stage_.cell_point(base), stage_.cell_point(target), reverse);
    auto& r = *Eff_dat.back();
    r.run.Grid_flag = true;
    r.run.Base_Grid = base;
    r.run.Target_Grid = target;
}

void Effect_battle::Enter_Eff(EFFECT_KND knd, const Unit& unit) {
    if (knd == EFFECT_KND::None) {
        base::log::warning("エフェクトの種類が無効です");
        return;
    }
    Enter_Eff(knd, 0.0f, unit.Grid_XY, unit.Attack_Grid_XY, unit.Enemy_flag());
    Eff_dat.back()->A_unit = &unit;
}

void Effect_battle::Delete_ALL_Eff() {
    for (auto& r : Eff_dat) {
        if (r->eff_obj) r->eff_obj->destroy();
        if (r->base_obj) r->base_obj->destroy();
    }
    Eff_dat.clear();
}

glm::vec3 Effect_battle::Get_EFF_base_XYZ(const Unit& unit) {
    const auto& base = CHAR_DATA_battle::Out_Unit_base_dat(unit.char_app_knd());
    const float img = base.img_scale != 0.0f ? base.img_scale : 1.0f;
    const float u = unit.Enemy_flag() ? -1.0f : 1.0f;
    return unit.Unit_XYZ + glm::vec3(base.Attack_XYZ.x * u, base.Attack_XYZ.y, base.Attack_XYZ.z) / img;
}

void Effect_battle::advance(EFFECT_dat& r) {
    auto& run = r.run;
    const auto& dat = Effect_dat::Out_effect_dat(run.knd);
    run.has_unit = r.A_unit != nullptr;
    if (r.A_unit) {
        const auto& base = CHAR_DATA_battle::Out_Unit_base_dat(r.A_unit->char_app_knd());
        const float img = base.img_scale != 0.0f ? base.img_scale : 1.0f;
        const float sc = dat.scale != 0.0f ? dat.scale : 1.0f;
        run.off = base.Attack_XYZ / img / sc;
        run.A = r.A_unit->Grid_XY;
        run.T = r.A_unit->Attack_Grid_XY;
        run.enemy = r.A_unit->Enemy_flag();
        run.attack_point = Get_EFF_base_XYZ(*r.A_unit);
    } else {
        run.off = glm::vec3(0.0f);
    }
    if (run.cnt == 0 && r.base_obj && r.eff_obj) {
        r.base_obj->position = run.Base_XYZ;
        if (run.reverse_flag) r.base_obj->rotation = {0.0f, 180.0f, 0.0f};
        r.eff_obj->scale = glm::vec3(dat.scale);
        r.eff_obj->set_active(true);
        if (r.emitter) r.emitter->play();
    }
    if (run.cnt >= dat.end_time) {
        if (r.eff_obj) r.eff_obj->destroy();
        if (r.base_obj) r.base_obj->destroy();
        std::erase_if(Eff_dat, [&](const auto& p) { return p.get() == &r; });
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

void Effect_battle::tick() {
    Calc_Eff();
    Updat_Flash();
    Calc_Bom_Eff();
}

void Effect_battle::Calc_Eff() {
    // A copy: a record removed during the walk is still advanced once.
    auto copy = Eff_dat;
    for (auto& r : copy) advance(*r);
}

void Effect_battle::Updat_Flash() {
    if (flash_.flag) {
        const auto t = static_cast<float>(flash_.time);
        if (flash_.flash_knd == FLASH_KND::FADE_OUT && flash_.cnt < flash_.time) {
            flash_.colour = flash_.start_col;
            flash_.colour.a = flash_.start_col.a / t * static_cast<float>(flash_.cnt);
        } else if (flash_.flash_knd == FLASH_KND::FADE_IN) {
            flash_.colour = flash_.start_col;
            if (flash_.cnt >= flash_.time2)
                flash_.colour.a =
                    flash_.start_col.a - flash_.start_col.a / t * static_cast<float>(flash_.cnt - flash_.time2);
        }
        if (++flash_.cnt >= flash_.time + flash_.time2) {
            flash_.colour = glm::vec4(0.0f);
            flash_.shown = false;
            flash_.flag = false;
        }
    }
}

void Effect_battle::Calc_Bom_Eff() {
    if (Bom_eff_flag) {
        const std::int32_t c = Bom_eff_cnt;
        if (c >= 70 && c <= 99) {
            bom_name_shown_ = true;
            bom_name_alpha_ = static_cast<float>(c - 70) / 30.0f;
        } else if (c >= 100 && c <= 119) {
            bom_name_shown_ = true;
            bom_name_alpha_ = 1.0f - static_cast<float>(c - 100) * 0.05f;
        } else if (c == 120) {
            bom_name_shown_ = false;
            bom_name_alpha_ = 0.0f;
        }
        if (++Bom_eff_cnt >= 420) {
            Bom_eff_flag = false;
            Bom_eff_cnt = 0;
        }
    }
}

void Effect_battle::Set_Flash(FLASH_KND knd, glm::vec4 colour, std::int32_t time, std::int32_t time2) {
    flash_.flash_knd = knd;
    flash_.shown = true;
    flash_.start_col = colour;
    flash_.cnt = 0;
    flash_.time = time;
    flash_.time2 = time2;
    flash_.flag = true;
    flash_.colour = colour;
    if (knd == FLASH_KND::FADE_IN) flash_.colour.a = 0.0f;
}

void Effect_battle::Enter_Bom_Eff(const std::string& name) {
    bom_name_ = name;
    Bom_eff_cnt = 0;
    Bom_eff_flag = true;
    stage_.sound("BATTLE_BOM", -1.0f, 1.0f);
}

namespace {
constexpr float POP_SCALE = 2.0f;
// Pop-ups stand a unit nearer the camera than the point they are given.
constexpr glm::vec3 POP_OFFSET{0.0f, 0.0f, -1.0f};
// The least room between the numbers over two units, in world units: about half a digit.
constexpr float POP_GAP = 0.8f;
}  // namespace

Damage_eff* Effect_battle::add_pop() {
    if (!damage_root) return nullptr;
    auto& o = damage_root->add_child("Damage_eff");
    // A number's digits about half a cell high.
    o.scale = glm::vec3(POP_SCALE);
    return &o.add<Damage_eff>();
}

std::vector<Damage_eff*> Effect_battle::live_pops() const {
    std::vector<Damage_eff*> out;
    if (!damage_root) return out;
    for (auto& c : damage_root->children())
        if (auto* d = c->get<Damage_eff>(); d && !c->destroy_pending()) out.push_back(d);
    return out;
}

std::vector<Damage_eff*> Effect_battle::live_numbers() const {
    auto out = live_pops();
    std::erase_if(out, [](const Damage_eff* d) { return d->is_word(); });
    return out;
}

void Effect_battle::stand_clear(Damage_eff& pop) {
    // Numbers over two units side by side (an area hit lands on both in one tick) would run into one another and
    // read as one long number: the later one stands a row higher, over its own unit, until it is clear of every
    // other unit's number that is still spread out in the same row of cells.
    const auto others = live_numbers();
    for (std::size_t round = 0; round <= others.size(); ++round) {
        const auto mine = pop.reach();
        const Damage_eff* in_the_way = nullptr;
        for (const Damage_eff* o : others) {
            if (o == &pop || o->unit_index == pop.unit_index || !o->wide()) continue;
            if (std::abs(o->object().position.z - pop.object().position.z) >= GRID_CELL_SIZE / 2.0f) continue;
            const auto theirs = o->reach();
            const bool across = mine.lo.x < theirs.hi.x + POP_GAP && theirs.lo.x < mine.hi.x + POP_GAP;
            const bool along = mine.lo.y < theirs.hi.y + POP_GAP && theirs.lo.y < mine.hi.y + POP_GAP;
            if (across && along) in_the_way = o;
        }
        if (!in_the_way) return;
        const float up = in_the_way->reach().hi.y + POP_GAP - mine.lo.y;
        pop.object().position.y += up;
        pop.lift += up;
    }
}

Damage_eff* Effect_battle::Set_Damage_EFF(std::int32_t value, glm::vec3 pos, std::int32_t unit_index, float rate,
                                          bool max_flag) {
    auto* p = add_pop();
    if (!p) return p;
    p->Set_Damage_img(pos + POP_OFFSET, value, rate, max_flag);
    p->unit_index = unit_index;
    stand_clear(*p);
    return p;
}

void Effect_battle::follow_number(Damage_eff& word) {
    // A word given at its number's point, as the number of the same hit was just given, goes up with it.
    for (const Damage_eff* n : live_numbers())
        if (n->change_cnt == 0.0f && n->lift > 0.0f &&
            std::abs(n->object().position.x - word.object().position.x) < 0.01f &&
            std::abs(n->object().position.z - word.object().position.z) < 0.01f) {
            word.object().position.y += n->lift;
            word.lift = n->lift;
        }
}

Damage_eff* Effect_battle::Set_CRI_EFF(glm::vec3 pos, std::int32_t) {
    auto* p = add_pop();
    if (p) p->Set_CRI_img(pos + POP_OFFSET), follow_number(*p);
    return p;
}

Damage_eff* Effect_battle::Set_Miss_EFF(glm::vec3 pos, std::int32_t) {
    auto* p = add_pop();
    if (p) p->Set_Miss_img(pos + POP_OFFSET), follow_number(*p);
    return p;
}

Damage_eff* Effect_battle::Set_NO_EFFECT_EFF(glm::vec3 pos, std::int32_t) {
    auto* p = add_pop();
    if (p) p->Set_No_Effect_img(pos + POP_OFFSET), follow_number(*p);
    return p;
}

Damage_eff* Effect_battle::Set_NO_DAMAGE_EFF(glm::vec3 pos, std::int32_t) {
    auto* p = add_pop();
    if (p) p->Set_No_Damage_img(pos + POP_OFFSET), follow_number(*p);
    return p;
}

}  // namespace battle_ui
