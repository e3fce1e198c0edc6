// Debug set-up of the player's unit records (not saved). Nothing in the game calls it.
#pragma once

namespace CHAR_DATA_battle {

// Every kind owned at level 80, tier 4 and 9999 discs; sixteen kinds at level 90 with chosen spells and abilities.
void Set_Test_Unit();
// A new record for every kind, None and Test included: all progress is lost.
void Reset_Unit_dat();
void Set_Test_Per_Unit();

}  // namespace CHAR_DATA_battle
