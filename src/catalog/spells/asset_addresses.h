// Every asset address that the spell, ability and effect records name, for the art baker.
#pragma once
#include <string>
#include <vector>

#include "catalog/spells/spell_kinds.h"

namespace Spell_State {

std::string element_icon_address(ELEMENT_KND knd);
std::string type_icon_address(TYPE_KND knd);
std::string buff_icon_address(BUFF_KND knd);

// Effect assets (after the effect fill), buff icons, element and type icons and spell chips; each once, in that order.
std::vector<std::string> asset_addresses();

}  // namespace Spell_State
