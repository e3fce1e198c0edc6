// Display labels of the spell vocabulary, buff sentences and the full description of a spell.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/spells/spell_records.h"

namespace Spell_State {

// No text (nullopt) for None and for values outside the tables; no text formats and joins as nothing.
std::optional<std::string_view> ELEMENT_NAME(ELEMENT_KND knd);
std::optional<std::string_view> SPELL_TYPE_NAME(TYPE_KND knd);
std::optional<std::string_view> BUFF_NAME(BUFF_KND knd);
// "" for None, num and values outside HP..MOV.
std::string_view DEPEND_STATE_NAME_ENG(DEPEND_STATE dep_knd);
std::string_view DEPEND_STATE_NAME_JPG(DEPEND_STATE dep_knd);

// The sentence for a buff kind at a strength; "" where the kind has none.
std::string Out_Buff_info(BUFF_KND knd, std::int32_t val);
// The spell's description at a spell level, in rich text, with its flavour line when flavor_flag is set.
std::string Out_Spell_Info_text(SPELL_KND knd, std::int32_t LV, bool flavor_flag);

}  // namespace Spell_State
