// Caller addresses as the bounds count them.
#pragma once
#include <string>

namespace backend {

// `ip` as one caller: an IPv4-mapped IPv6 address as its IPv4 address, any other IPv6 address by its first 64 bits
// (which one household or one host holds whole, written "prefix::/64"), anything else as it stands.
std::string counted_address(const std::string& ip);

}  // namespace backend
