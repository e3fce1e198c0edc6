// Labels that the unit screens show for roles, works, races, natures and formation positions. None, num and any
// value outside a table have no label (a screen shows it as empty text).
#pragma once
#include <optional>
#include <string>

#include "catalog/units/unit_kinds.h"

namespace CHAR_DATA_battle {

std::optional<std::string> ROLE_NAME(ROLE_KND knd);
std::optional<std::string> OPUS_NAME(OPUS_KND knd);
std::optional<std::string> RACE_NAME(RACE_KND knd);
std::optional<std::string> NATURE_NAME(NATURE_KND knd);
std::optional<std::string> POSITION_NAME(POSITION_KND knd);

}  // namespace CHAR_DATA_battle
