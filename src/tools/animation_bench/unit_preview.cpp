// The unit cell: a battle unit's model in one motion, with the step, spell and damage effects that go with it. Every
// motion but standing ends by itself after three seconds.
#include "base/log.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "tools/animation_bench/preview_cells.h"

namespace tools {

using CHAR_DATA_battle::CHAR_ANIM_KND;

namespace {

// The nearest float to 300 / 0.15: the step covers just under 300 units in its 0.15 s.
constexpr float SLIDE_SPEED = 300.0f / 0.15f;

void play(engine::Ref<engine::animation::Effect>& fx, const char* name) {
    // An emitter that is not the expected object is left out; the motion plays without it.
    if (!fx || fx->object().name != name) return;
    fx->play();
    fx->speed(1.0f);
}

}  // namespace

void Test_Unit_Anim::start() {
    Calc_INI();
}

engine::animation::Model* Test_Unit_Anim::model() const {
    return Loading_Model.Anim_obj ? Loading_Model.Anim_obj->get<engine::animation::Model>() : nullptr;
}

void Test_Unit_Anim::Calc_INI() {
    Loading_Model.Reset_Loading();
    if (!Anim_obj) return;
    // The model is the unit's own; only its size comes from its appearance kind.
    auto app = Unit_knd;
    try {
        if (auto rec = SAVE_DAT_scr::UNIT_DAT(Unit_knd)) app = rec->App_knd;
        CHAR_SIZE = CHAR_DATA_battle::Out_Unit_base_dat(app).img_scale * 512.0f;
    } catch (const std::exception& e) {
        base::log::warningf("ユニットの大きさがわかりません：{0}", e.what());
        CHAR_SIZE = 512.0f;
    }
    Loading_Model.Set_Battle_Unit(Unit_knd, CHAR_SIZE, *Anim_obj, "");
    Loading_Model.Finish_calc.push_back([this] { SetUp_Model(); });
}

void Test_Unit_Anim::SetUp_Model() {
    if (Anim_obj) Anim_obj->set_active(true);
    Set_Animation(CHAR_ANIM_KND::STANBY);
}

void Test_Unit_Anim::Set_Animation(CHAR_ANIM_KND anim_knd) {
    if (Loading_Model.Loading_flag) return;
    auto* m = model();
    if (!m || !Anim_obj) {
        base::log::warningf("ユニットのモデルがありません：{0}", base::enum_name(Unit_knd));
        return;
    }
    // Asking for the motion that plays stops it.
    if (anim_knd == Unit_now_anim_knd) anim_knd = CHAR_ANIM_KND::STANBY;
    Unit_now_anim_knd = anim_knd;
    m->set_int("MOTION_STATE", base::enum_int(anim_knd));
    Anim_obj->position = {0.0f, 0.0f, 0.0f};
    switch (anim_knd) {
        case CHAR_ANIM_KND::MOVE_FRONT:
        case CHAR_ANIM_KND::MOVE_BACK:
            if (Move_Eff && Move_Eff->object().name == "Move_eff") {
                const bool front = anim_knd == CHAR_ANIM_KND::MOVE_FRONT;
                Move_Eff->object().position = {front ? -75.0f : 75.0f, 0.0f, 0.0f};
                Move_Eff->object().scale = {front ? -2.0f : 2.0f, 2.0f, 2.0f};
            }
            play(Move_Eff, "Move_eff");
            break;
        case CHAR_ANIM_KND::SPELL: play(Spell_Eff, "Spell_eff"); break;
        case CHAR_ANIM_KND::DAMAGE: play(Damage_Eff, "Damage_eff"); break;
        default: break;
    }
    Anim_cnt = 0.0f;
}

void Test_Unit_Anim::update() {
    Loading_Model.Loading_Calc();
    step(engine::time::delta());
}

void Test_Unit_Anim::step(float seconds) {
    if (Unit_now_anim_knd == CHAR_ANIM_KND::STANBY || !Anim_obj) return;
    Anim_cnt += seconds;
    if (Anim_cnt < 0.15f) {
        if (Unit_now_anim_knd == CHAR_ANIM_KND::MOVE_FRONT) Anim_obj->position.x = Anim_cnt * SLIDE_SPEED;
        if (Unit_now_anim_knd == CHAR_ANIM_KND::MOVE_BACK) Anim_obj->position.x = Anim_cnt * -SLIDE_SPEED;
    }
    if (Anim_cnt >= 3.0f) Set_Animation(CHAR_ANIM_KND::STANBY);
}

void Test_Unit_Anim::Click_Sel_Button() {
    for (const auto& f : Click_sel_Calc) f(object());
}

void Test_Unit_Anim::Click_Reset_Button() {
    Set_Animation(Unit_now_anim_knd);
}

}  // namespace tools
