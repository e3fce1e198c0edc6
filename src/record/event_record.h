// The event record: per-player marks of dated events, kept in the event save file.
#pragma once
#include <cstdint>
#include <memory>

#include "base/enum.h"
#include "base/ordered_map.h"

namespace SAVE_DAT_scr {

VIRELLE_ENUM(EVENT_KND, std::int32_t, INI_LOGIN = 0, XMAS_PRESENT = 1, XMAS_FIX_01 = 2, OSHOUGATSU_2022 = 3,
             APRIL_FOOL_2022 = 4, APRIL_FOOL_2022_FIX = 5)

struct EVENT_SAVE_DAT_T {
    std::int32_t Event_ver = 20010101;
    base::ordered_map<EVENT_KND, bool> bool_list;
    base::ordered_map<EVENT_KND, std::int32_t> int_list;
    base::ordered_map<EVENT_KND, float> float_list;
};
using EventPtr = std::shared_ptr<EVENT_SAVE_DAT_T>;

}  // namespace SAVE_DAT_scr
