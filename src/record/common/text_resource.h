// Text resources shipped with the game (CSV tables, talk scripts), read by name from the resource folder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace My_Library {

// The folder that holds the resources; by default base::resources_folder().
void set_resource_folder(std::string folder);
const std::string& resource_folder();

// The text of "<folder>/<name>.csv", else "<folder>/<name>.txt"; nothing when neither exists. A name that leaves
// the folder (absolute, "..", backslashes) or names a "_BackUp" copy gives nothing.
std::optional<std::string> load_text_resource(std::string_view name);

}  // namespace My_Library
