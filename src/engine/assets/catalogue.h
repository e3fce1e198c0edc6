// The list of what the asset pack holds: address -> size, SHA-256 and labels. The baker writes it into the pack
// as "catalogue.json":
//     {"version":1,"assets":{"Img/Item/X.png":{"size":N,"sha256":"..","labels":["preload"]}}}
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace engine::assets {

struct CatalogueEntry {
    std::int64_t size = 0;
    std::string sha256;  // lower-case hex
    std::vector<std::string> labels{};

    bool has_label(std::string_view label) const;
    bool operator==(const CatalogueEntry&) const = default;
};

class Catalogue {
public:
    static constexpr int VERSION = 1;

    // Nothing when the text is not such a catalogue (bad JSON, another version, a negative size, a malformed sum).
    static std::optional<Catalogue> parse(std::string_view json);
    std::string to_json() const;

    void add(const std::string& address, CatalogueEntry entry);
    const CatalogueEntry* find(const std::string& address) const;
    // Addresses that carry the label, in catalogue order.
    std::vector<std::string> with_label(std::string_view label) const;
    const base::ordered_map<std::string, CatalogueEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool operator==(const Catalogue& other) const;

private:
    base::ordered_map<std::string, CatalogueEntry> entries_;
};

// Lower-case hex SHA-256 of the bytes.
std::string sha256_hex(std::string_view bytes);

}  // namespace engine::assets
