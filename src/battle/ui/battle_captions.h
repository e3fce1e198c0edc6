// The fixed captions of the battle's buttons and of the result window, one table each, indexed by the number of
// their enumeration member.
#pragma once
#include <string>
#include <vector>

#include "base/enum.h"

namespace TEXT_out_dat {

VIRELLE_ENUM(TEXT_B_ACTION_BUTTON, std::int32_t, None = 0, CHARGING_CANCEL = 1, ATTACK = 2, MOVE = 3, STANBY = 4,
             BOM = 5, FLASH = 6, AUTO_BATTLE = 7, DECITION = 8, RETURN = 9, END_PHASE = 10, BOM_RANGE = 11,
             ATTACK_RANGE = 12, MOV = 13, DONE_STANBY = 14, Num = 15)
VIRELLE_ENUM(TEXT_B_RESULT, std::int32_t, None = 0, GET_MONEY = 1, GET_EXP = 2, PASSED_TURN = 3, NOW_STAMINA = 4,
             WIN = 5, LOSE = 6, DRAW = 7, RESTART = 8, NEXT = 9, Num = 10)

inline std::vector<std::string> text_B_ActionButton;
inline std::vector<std::string> text_B_Result;

// Fills both tables in place; a second fill leaves the same tables.
void fill();
// The caption of a member; std::out_of_range past the table.
const std::string& text(TEXT_B_ACTION_BUTTON knd);
const std::string& text(TEXT_B_RESULT knd);

}  // namespace TEXT_out_dat
