// The player record sits above the catalogues; it hands in its unit and staff records here at start-up.
#pragma once
#include <functional>
#include <memory>

#include "catalog/units/unit_records.h"
#include "catalog/units/worker_records.h"

namespace CHAR_DATA_battle {

struct PlayerRecordAccess {
    // The live record of a unit kind, the same object on every call; a kind the record lacks fails.
    std::function<std::shared_ptr<UNIT_DAT_T_0_2_40>(UNIT_KND)> unit_dat = {};
    // Adds or replaces the record of a kind in the player's unit dictionary.
    std::function<void(UNIT_KND, std::shared_ptr<UNIT_DAT_T_0_2_40>)> put_unit_dat = {};
    // The live staff record of a kind; a kind outside the list fails.
    std::function<std::shared_ptr<CHAR_DATA_cafe::WORKER_DAT_T>(CHAR_DATA_cafe::WORKER_KND)> worker_dat = {};
};

void set_player_record_access(PlayerRecordAccess access);

// Through the access handed in; std::logic_error when none was.
std::shared_ptr<UNIT_DAT_T_0_2_40> player_unit(UNIT_KND knd);
void put_player_unit(UNIT_KND knd, std::shared_ptr<UNIT_DAT_T_0_2_40> dat);
std::shared_ptr<CHAR_DATA_cafe::WORKER_DAT_T> player_worker(CHAR_DATA_cafe::WORKER_KND knd);

}  // namespace CHAR_DATA_battle
