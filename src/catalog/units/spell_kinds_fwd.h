// The spell and ability kinds that unit records hold, declared without their members; the spell and ability
// catalogues declare them in full. A zero value is None in each of them.
#pragma once
#include <cstdint>

namespace Spell_State {
enum class SPELL_KND : std::uint16_t;
enum class ELEMENT_KND : std::int32_t;
enum class BUFF_KND : std::int32_t;
}  // namespace Spell_State

namespace Ability_State {
enum class ABILITY_KND : std::int32_t;
}  // namespace Ability_State
