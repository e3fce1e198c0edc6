// A friend's frame on the result window: its level and experience bar counting the battle's experience up from
// the level before the battle, a level at a time, and settling on what the record holds once the count is done.
#pragma once
#include <cstdint>
#include <memory>

#include "catalog/units/unit_kinds.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/model_loader.h"

namespace battle_ui {

struct ExpCountUp {
    std::int32_t Ini_Exp = 0;  // experience within the shown level
    std::int32_t Ini_LV = 1;
    std::int32_t get_EXP = 0;  // still to count
    std::int32_t LV_cap = 1;

    // From the record as it stood before the battle's experience was written.
    static ExpCountUp start(std::int32_t lv, std::int32_t exp, std::int32_t cap, std::int32_t gained);
    // One tick; true when a level was gained on it. `record_lv` and `record_exp` are what the record holds now.
    bool step(std::int32_t record_lv, std::int32_t record_exp);
    // The bar's fill, and whether the unit stands at its cap (a full yellow bar and the cap mark).
    float fill() const;
    bool at_cap() const { return Ini_LV >= LV_cap; }
};

// The frame component: the unit's model, its level, its bar and the cap mark; it counts up once per fixed tick.
class Result_Unit_frame : public engine::Component {
public:
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    ExpCountUp count;
    engine::Ref<engine::Object> Result_canvas, Unit_img, Death_img;
    engine::Ref<engine::Image> Fill_img;
    engine::Ref<engine::animation::Effect> LVup_Eff;
    engine::Ref<engine::Text> Lv_text, Lv_Max_text;

    // `lv`, `exp` and `cap` are the record's before the battle's experience was written.
    void Setup(CHAR_DATA_battle::UNIT_KND app_knd, std::int32_t lv, std::int32_t exp, std::int32_t cap,
               std::int32_t get_exp);
    void Calc_EXP();
    // The model's pose ("MOTION_STATE"), once it has loaded.
    void motion(int state);

    void fixed_update() override { Calc_EXP(); }
    void update() override;

private:
    Loading_Model_T model_;
    int motion_ = 0;
};

}  // namespace battle_ui
