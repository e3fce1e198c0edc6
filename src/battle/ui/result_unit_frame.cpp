/*
 * Plays a unit's experience gain as a running count beside its model. Setup() seeds the count from
 * the figures before the battle; each Calc_EXP() tick advances it one step and redraws the bar,
 * level and cap mark. update() separately drives the model's loading and hands it the chosen pose.
 * The count works on its own numbers, so the record is read here but not changed.
 */
#include "battle/ui/result_unit_frame.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/animation/model.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "ui/theme.h"

namespace battle_ui {

ExpCountUp ExpCountUp::start(std::int32_t lv, std::int32_t exp, std::int32_t cap, std::int32_t gained) {
    // A unit already at its cap gets nothing to count, so its first tick goes straight to the
    // record's figures.
    return {.Ini_Exp = exp, .Ini_LV = lv, .get_EXP = lv < cap ? gained : 0, .LV_cap = cap};
}

bool ExpCountUp::step(std::int32_t record_lv, std::int32_t record_exp) {
    // With nothing left to count, the record's figures replace the counted ones, which settles any
    // difference between them.
    if (get_EXP < 1) {
        Ini_Exp = record_exp;
        Ini_LV = record_lv;
        return false;
    }
    // A tenth of the remainder, at most 500, makes the count slow down: 6000 left steps by 500,
    // 300 by 30, and below ten it goes by ones.
    const std::int32_t s = get_EXP < 10 ? 1 : base::f2i(std::min(static_cast<float>(get_EXP) / 10.0f, 500.0f));
    Ini_Exp += s;
    get_EXP -= s;
    // At most one level is gained per tick, and the surplus carries over: if 100 are needed, 120
    // leaves 20. The need must be subtracted before the level rises, since it depends on the
    // level.
    if (Ini_LV < LV_cap && Ini_Exp >= CHAR_DATA_battle::Need_LVup_exp(Ini_LV)) {
        Ini_Exp -= CHAR_DATA_battle::Need_LVup_exp(Ini_LV);
        ++Ini_LV;
        return true;
    }
    return false;
}

float ExpCountUp::fill() const {
    // The cap comes first, giving a full bar whatever the experience. A need of zero gives an
    // empty bar instead of a division by zero.
    if (at_cap()) return 1.0f;
    const auto need = CHAR_DATA_battle::Need_LVup_exp(Ini_LV);
    return need > 0 ? static_cast<float>(Ini_Exp) / static_cast<float>(need) : 0.0f;
}

void Result_Unit_frame::Setup(CHAR_DATA_battle::UNIT_KND app_knd, std::int32_t lv, std::int32_t exp, std::int32_t cap,
                              std::int32_t get_exp) {
    count = ExpCountUp::start(lv, exp, cap, get_exp);
    // The model stands on the frame at 300 x its image scale, placed by its standing offset.
    const auto& rec = CHAR_DATA_battle::Out_Unit_base_dat(app_knd);
    const float s = 300.0f * rec.img_scale;
    if (Unit_img) {
        Unit_img->position = {rec.look_stand.x * s, rec.look_stand.y * s, 0.0f};
        // Drawn on the window's own layer, over the frame; without its model the frame still counts.
        try {
            model_.Set_Battle_Unit(app_knd, s, *Unit_img, "");
        } catch (const std::exception& e) {
            base::log::errorf("result frame: no model for {0}: {1}", base::enum_name(app_knd), e.what());
        }
    }
    if (Death_img) Death_img->set_active(false);
    if (Fill_img) {
        Fill_img->fill.amount = count.fill();
        Fill_img->color = count.at_cap() ? theme::amber : theme::jade;
    }
}

void Result_Unit_frame::Calc_EXP() {
    // The lookup uses Unit_knd, which Setup() does not set; the owner must assign it.
    auto rec = SAVE_DAT_scr::UNIT_DAT(Unit_knd);
    if (!rec) return;
    if (count.step(rec->LV(), rec->EXP)) {
        if (LVup_Eff) {
            LVup_Eff->speed(1.5f);
            LVup_Eff->play();
        }
        SE_control::Start_SE(SE_control::SE_KND::UNIT_LVUP);
    }
    if (Fill_img) {
        Fill_img->fill.amount = count.fill();
        Fill_img->color = count.at_cap() ? theme::amber : theme::jade;
    }
    if (Lv_Max_text) Lv_Max_text->object().set_active(count.at_cap());
    if (Lv_text) Lv_text->text(base::cformat("LV.{0}", count.Ini_LV));
}

void Result_Unit_frame::motion(int state) {
    motion_ = state;
}

void Result_Unit_frame::update() {
    model_.Loading_Calc();
    // The stored pose is sent on each update, so one chosen before the model existed still reaches
    // it.
    if (model_.Anim_obj)
        if (auto* m = model_.Anim_obj->get<engine::animation::Model>()) m->set_int("MOTION_STATE", motion_);
}

}  // namespace battle_ui
