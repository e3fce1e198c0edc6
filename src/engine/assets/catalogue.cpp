/*
 * Turns the catalogue's JSON into an ordered map of entries and back, and answers lookups on it.
 * Parsing is all or nothing: one bad entry rejects the whole text, so a catalogue that comes out
 * of parse() has non-negative sizes and well-formed sums. add() makes no such checks and leaves
 * them to its caller. sha256_hex() writes sums in the same lower-case form that parse() keeps, so
 * sums can be compared as plain strings.
 */
#include "engine/assets/catalogue.h"

#include <openssl/evp.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine::assets {

namespace {

bool valid_sum(const std::string& s) {
    return s.size() == 64 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool CatalogueEntry::has_label(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::optional<Catalogue> Catalogue::parse(std::string_view json) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, which the
    // next line rejects.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer() || version->get<int>() != VERSION) return std::nullopt;
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_object()) return std::nullopt;
    Catalogue out;
    for (const auto& [address, item] : assets->items()) {
        if (address.empty() || !item.is_object()) return std::nullopt;
        CatalogueEntry e;
        auto size = item.find("size");
        if (size == item.end() || !size->is_number_integer()) return std::nullopt;
        e.size = size->get<std::int64_t>();
        if (e.size < 0) return std::nullopt;
        auto sum = item.find("sha256");
        if (sum == item.end() || !sum->is_string()) return std::nullopt;
        e.sha256 = sum->get<std::string>();
        // Folding comes before the check, because valid_sum() takes lower case only: a sum that
        // starts "AB3" is kept as "ab3".
        std::transform(e.sha256.begin(), e.sha256.end(), e.sha256.begin(),
                       [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (!valid_sum(e.sha256)) return std::nullopt;
        // Labels may be left out, but when they are there they must be an array of strings.
        if (auto labels = item.find("labels"); labels != item.end()) {
            if (!labels->is_array()) return std::nullopt;
            for (const auto& l : *labels) {
                if (!l.is_string()) return std::nullopt;
                e.labels.push_back(l.get<std::string>());
            }
        }
        out.add(address, std::move(e));
    }
    return out;
}

std::string Catalogue::to_json() const {
    nlohmann::ordered_json assets = nlohmann::ordered_json::object();
    for (const auto& [address, e] : entries_) {
        nlohmann::ordered_json item = {{"size", e.size}, {"sha256", e.sha256}};
        item["labels"] = e.labels;
        assets[address] = std::move(item);
    }
    nlohmann::ordered_json j = {{"version", VERSION}, {"assets", std::move(assets)}};
    return j.dump();
}

// An address that is already listed gets its entry replaced.
void Catalogue::add(const std::string& address, CatalogueEntry entry) {
    entries_[address] = std::move(entry);
}

// The pointer leads into this catalogue's own map, so it must not be kept once the catalogue is
// replaced; null means an unknown address.
const CatalogueEntry* Catalogue::find(const std::string& address) const {
    auto it = entries_.find(address);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Catalogue::with_label(std::string_view label) const {
    std::vector<std::string> out;
    for (const auto& [address, e] : entries_)
        if (e.has_label(label)) out.push_back(address);
    return out;
}

// Order does not count: with equal sizes and unique addresses, finding each entry in the other
// catalogue is enough.
bool Catalogue::operator==(const Catalogue& other) const {
    if (entries_.size() != other.entries_.size()) return false;
    for (const auto& [address, e] : entries_) {
        const CatalogueEntry* o = other.find(address);
        if (!o || !(*o == e)) return false;
    }
    return true;
}

std::string sha256_hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF gives "af", and the 32 bytes of the digest give 64
        // digits.
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 15]);
    }
    return out;
}

}  // namespace engine::assets
