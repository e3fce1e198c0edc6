/*
 * Folds a caller's address into one key and counts open connections under it, so hosts within one
 * /64 share a count.
 */
#include "backend/addresses.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

namespace backend {

std::string counted_address(const std::string& ip) {
    in6_addr v6{};
    if (::inet_pton(AF_INET6, ip.c_str(), &v6) != 1) return ip;
    char text[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
        return text;
    }
    // Bytes 8 to 15 are the low half; zeroing them gives one text per prefix.
    std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
    ::inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + "/64";
}

std::string OpenCounts::add(const std::string& ip) {
    std::string key = counted_address(ip);
    ++counts_[key];
    return key;
}

void OpenCounts::remove(const std::string& key) {
    // An entry goes at zero, so the map holds current callers only; unknown keys are ignored.
    if (auto at = counts_.find(key); at != counts_.end() && --at->second <= 0) counts_.erase(at);
}

int OpenCounts::held_under(const std::string& key) const {
    const auto at = counts_.find(key);
    return at == counts_.end() ? 0 : at->second;
}

}  // namespace backend
