// Where the player's data lives: the data folder ($XDG_DATA_HOME/virelle unless the app says otherwise), the save
// folder "SaveData" inside it, and the credential file beside (never inside) the save folder.
#pragma once
#include <string>

namespace record {

void set_data_dir(const std::string& dir);
std::string data_dir();
// data_dir() + "/SaveData"
std::string save_dir();
// Creates the save folder when it is missing; false when it cannot be made.
bool ensure_save_dir();
std::string save_path(const std::string& name);

}  // namespace record
