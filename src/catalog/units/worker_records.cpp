/*
 * Scales a staff kind's base speeds and rates by the level factor, and sets up and bounds the
 * player's own staff record. A new player record copies its name from the master catalogue, so the
 * catalogue has to be filled first or the name stays empty.
 */
#include "catalog/units/worker_records.h"

#include "base/numbers.h"
#include "catalog/units/worker_catalog.h"

namespace CHAR_DATA_cafe {

// A base speed of 75 at level 5 is 0.9 * 75 = 67.5 and comes back as 67.
std::uint16_t Worker_base_T::get_MOVE_SPD(std::int32_t buff_LV) const {
    return base::f2i<std::uint16_t>(LV_status_rate(buff_LV) * static_cast<float>(move_spd));
}
std::uint16_t Worker_base_T::get_COOK_SPD(std::int32_t buff_LV) const {
    return base::f2i<std::uint16_t>(LV_status_rate(buff_LV) * static_cast<float>(cook_spd));
}
std::uint16_t Worker_base_T::get_WASH_SPD(std::int32_t buff_LV) const {
    return base::f2i<std::uint16_t>(LV_status_rate(buff_LV) * static_cast<float>(washing_spd));
}
float Worker_base_T::get_CRT(std::int32_t buff_LV) const {
    return CRI_rate * LV_status_rate(buff_LV);
}
float Worker_base_T::get_EAT_SPD(std::int32_t buff_LV) const {
    return eat_spd * LV_status_rate(buff_LV);
}

WORKER_DAT_T::WORKER_DAT_T(WORKER_KND worker_knd) {
    const auto n = static_cast<std::int32_t>(worker_knd);
    if (worker_knd != WORKER_KND::None && n != WORKER_KND_NUM) {
        if (auto master = Out_Worker_base_dat(worker_knd)) custom_name = master->root_name;
    }
}

void WORKER_DAT_T::HAVE_NUM(std::int32_t value) {
    // Limiting comes before narrowing: 300 becomes 99, where a bare cast to eight bits would give
    // 44.
    Have_num = static_cast<std::uint8_t>(base::limit<std::int32_t>(value, 0, 99));
}

}  // namespace CHAR_DATA_cafe
