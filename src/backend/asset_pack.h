// The asset pack as the service serves it: every plain file under one folder, by relative address, with its size
// and SHA-256. Sums are cached per file and recomputed when a file's size or time changes.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/result.h"

namespace backend {

class AssetPack {
public:
    explicit AssetPack(std::string folder) : folder_(std::move(folder)) {}

    bool present() const;
    std::vector<AssetEntry> catalogue();
    // The file's bytes, or nothing for an address outside the pack, hidden or missing.
    std::optional<std::string> read(const std::string& address) const;
    // Where that file is on disk, on the same terms.
    std::optional<std::string> path_of(const std::string& address) const;

private:
    struct Cached {
        std::int64_t size = 0;
        std::int64_t mtime_ns = 0;
        std::string sha256;
    };
    std::string folder_;
    std::map<std::string, Cached> cache_;
};

}  // namespace backend
