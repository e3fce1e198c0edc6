/*
 * Looks up a rank by comparing text with the enumerators' own names.
 */
#include "record/common/game_define.h"

#include "base/strings.h"

namespace GAME_define {

RANK_KND RANK_NAME(std::string_view text) {
    for (auto rank : base::enum_values<RANK_KND>()) {
        if (rank == RANK_KND::None || rank == RANK_KND::num) continue;
        const std::string name = base::enum_name(rank);
        // Mixed case such as "Ss" matches neither form.
        if (text == name || text == base::to_lower_ascii(name)) return rank;
    }
    return RANK_KND::None;
}

}  // namespace GAME_define
