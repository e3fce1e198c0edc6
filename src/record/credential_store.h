// The protected credential store: a file of mode 0600 in the data folder, outside "SaveData" (so no backup or
// cloud upload ever holds it). Its values are never logged.
#pragma once
#include <optional>
#include <string>

namespace record::credentials {

std::string path();
std::optional<std::string> get(const std::string& key);
// False when the file cannot be written.
bool set(const std::string& key, const std::string& value);

}  // namespace record::credentials
