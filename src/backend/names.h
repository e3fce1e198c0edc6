// What the service accepts as names. Every name that reaches a path or the store passes one of these first.
#pragma once
#include <string_view>

namespace backend::names {

// A file of an account: 1 to 200 bytes, no "/", "\", "..", control characters, and not starting with ".".
bool valid_file_name(std::string_view name);
// An address inside the asset pack: relative segments of file-name rules joined by "/".
bool valid_asset_address(std::string_view address);
// Account name: 1 to 64 of A-Z a-z 0-9 "_" "-" ".".
bool valid_user_name(std::string_view name);
// Record class and field names: 1 to 64 of A-Z a-z 0-9 "_".
bool valid_identifier(std::string_view name);

}  // namespace backend::names
