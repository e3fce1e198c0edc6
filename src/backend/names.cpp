/*
 * Checks names byte by byte against fixed rules and changes nothing; an asset address is split at
 * its slashes and its pieces go through the file-name check.
 */
#include "backend/names.h"

#include "base/strings.h"

namespace backend::names {

bool valid_file_name(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    // Read as unsigned, since a signed char would make bytes from 0x80 up, as in UTF-8 text,
    // negative and so smaller than 0x20.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

bool valid_asset_address(std::string_view address) {
    if (address.empty() || address.size() > 1024) return false;
    // The 200-byte limit holds for one segment, the 1024 for the whole address.
    for (auto segment : base::split(address, '/')) {
        if (!valid_file_name(segment)) return false;
    }
    return true;
}

bool valid_user_name(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

bool valid_identifier(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace backend::names
