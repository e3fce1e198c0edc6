// A stand-in for the player record: one unit record per kind, made after the fill, and one staff record per kind.
#pragma once
#include <map>
#include <stdexcept>

#include "catalog/catalogue_state.h"
#include "catalog/units/player_units.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

struct FakePlayer {
    std::map<CHAR_DATA_battle::UNIT_KND, std::shared_ptr<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>> units;

    FakePlayer() {
        catalog_test::fill_units();
        for (auto k : CHAR_DATA_battle::UNIT_KND_ALL())
            units[k] = std::make_shared<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>(k);
        CHAR_DATA_battle::set_player_record_access({
            .unit_dat = [this](CHAR_DATA_battle::UNIT_KND k) { return units.at(k); },
            .put_unit_dat = [this](CHAR_DATA_battle::UNIT_KND k,
                                   std::shared_ptr<CHAR_DATA_battle::UNIT_DAT_T_0_2_40> d) { units[k] = std::move(d); },
        });
    }
    ~FakePlayer() { CHAR_DATA_battle::set_player_record_access({}); }

    CHAR_DATA_battle::UNIT_DAT_T_0_2_40& operator[](CHAR_DATA_battle::UNIT_KND k) { return *units.at(k); }
};
