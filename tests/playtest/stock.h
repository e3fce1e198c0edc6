// Prepared games for measuring: records and battles that no new game reaches quickly by pointer.
#pragma once
#include <string>

namespace playtest {

// Writes the largest café a player can reach into the folder's save files, before the game starts.
void write_full_cafe(const std::string& data_dir);
// From now on the battle scene plays the largest stage with nine level-90 friends on auto.
void use_largest_battle();

}  // namespace playtest
