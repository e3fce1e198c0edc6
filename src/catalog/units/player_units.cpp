/*
 * Keeps one process-wide set of callbacks and forwards record requests to it, so code at this
 * level needs no dependency on the player record.
 */
#include "catalog/units/player_units.h"

#include <stdexcept>

namespace CHAR_DATA_battle {

namespace {
PlayerRecordAccess& access() {
    static PlayerRecordAccess a;
    return a;
}
}  // namespace

// Replaces all three callbacks together; one left empty makes its own accessor throw while the
// others still work.
void set_player_record_access(PlayerRecordAccess a) {
    access() = std::move(a);
}

std::shared_ptr<UNIT_DAT_T_0_2_40> player_unit(UNIT_KND knd) {
    if (!access().unit_dat) throw std::logic_error("no player record for unit records");
    return access().unit_dat(knd);
}

void put_player_unit(UNIT_KND knd, std::shared_ptr<UNIT_DAT_T_0_2_40> dat) {
    if (!access().put_unit_dat) throw std::logic_error("no player record for unit records");
    access().put_unit_dat(knd, std::move(dat));
}

std::shared_ptr<CHAR_DATA_cafe::WORKER_DAT_T> player_worker(CHAR_DATA_cafe::WORKER_KND knd) {
    if (!access().worker_dat) throw std::logic_error("no player record for staff records");
    return access().worker_dat(knd);
}

}  // namespace CHAR_DATA_battle
