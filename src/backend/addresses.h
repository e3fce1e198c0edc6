// Caller addresses as the bounds count them.
#pragma once
#include <map>
#include <string>

namespace backend {

// `ip` as one caller: an IPv4-mapped IPv6 address as its IPv4 address, any other IPv6 address by its first 64 bits
// (which one household or one host holds whole, written "prefix::/64"), anything else as it stands.
std::string counted_address(const std::string& ip);

// Open connections by caller, each counted under `counted_address` of its address.
class OpenCounts {
public:
    // Counts one more for the caller at `ip`; gives the key it is counted under, for `remove` and `held_under`.
    std::string add(const std::string& ip);
    void remove(const std::string& key);
    // What the caller at `ip` holds now.
    int held(const std::string& ip) const { return held_under(counted_address(ip)); }
    int held_under(const std::string& key) const;

private:
    std::map<std::string, int> counts_;
};

}  // namespace backend
