#include "battle/ui/result_unit_frame.h"

#include <algorithm>

#include "base/numbers.h"
#include "catalog/units/unit_levels.h"

namespace battle_ui {

ExpCountUp ExpCountUp::start(std::int32_t lv, std::int32_t exp, std::int32_t cap, std::int32_t gained) {
    return {.Ini_Exp = exp, .Ini_LV = lv, .get_EXP = lv < cap ? gained : 0, .LV_cap = cap};
}

bool ExpCountUp::step(std::int32_t record_lv, std::int32_t record_exp) {
    if (get_EXP < 1) {
        Ini_Exp = record_exp;
        Ini_LV = record_lv;
        return false;
    }
    const std::int32_t s = get_EXP < 10 ? 1 : base::f2i(std::min(static_cast<float>(get_EXP) / 10.0f, 500.0f));
    Ini_Exp += s;
    get_EXP -= s;
    if (Ini_LV < LV_cap && Ini_Exp >= CHAR_DATA_battle::Need_LVup_exp(Ini_LV)) {
        Ini_Exp -= CHAR_DATA_battle::Need_LVup_exp(Ini_LV);
        ++Ini_LV;
        return true;
    }
    return false;
}

float ExpCountUp::fill() const {
    if (at_cap()) return 1.0f;
    const auto need = CHAR_DATA_battle::Need_LVup_exp(Ini_LV);
    return need > 0 ? static_cast<float>(Ini_Exp) / static_cast<float>(need) : 0.0f;
}

}  // namespace battle_ui
