// A friend's frame on the result window: its level and experience bar counting the battle's experience up from
// the level before the battle, a level at a time, and settling on what the record holds once the count is done.
#pragma once
#include <cstdint>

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

}  // namespace battle_ui
