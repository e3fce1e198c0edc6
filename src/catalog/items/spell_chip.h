// Spell chips held for one spell kind, one count per chip slot.
#pragma once
#include <array>
#include <cstdint>

namespace ITEM_DATA {

struct SPELL_CHIP_T {
    std::array<std::uint8_t, 4> frame_num{};
};

}  // namespace ITEM_DATA
