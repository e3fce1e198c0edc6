/*
 * Lists and reads the files of one folder by relative address. catalogue() walks the whole tree
 * and hashes only new or changed files, while read() goes through path_of(), which checks one
 * address against the real folder on each call. Both refuse addresses that
 * names::valid_asset_address rejects, so listing and reading agree on names.
 */
#include "backend/asset_pack.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "backend/names.h"
#include "backend/password.h"
#include "base/files.h"

namespace backend {

namespace fs = std::filesystem;

bool AssetPack::present() const {
    std::error_code ec;
    return !folder_.empty() && fs::is_directory(folder_, ec);
}

std::vector<AssetEntry> AssetPack::catalogue() {
    std::vector<AssetEntry> out;
    if (!present()) return out;
    std::error_code ec;
    const fs::path root = fs::canonical(folder_, ec);
    if (ec) return out;
    // Built afresh on each walk and swapped in at the end, so files that have vanished drop out of
    // the cache.
    std::map<std::string, Cached> seen;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        std::string address = fs::relative(it->path(), root, ec).generic_string();
        if (ec || !names::valid_asset_address(address)) continue;
        auto size = static_cast<std::int64_t>(it->file_size(ec));
        if (ec) continue;
        auto mtime = static_cast<std::int64_t>(it->last_write_time(ec).time_since_epoch().count());
        auto old = cache_.find(address);
        if (old != cache_.end() && old->second.size == size && old->second.mtime_ns == mtime) {
            seen[address] = old->second;
        } else {
            auto bytes = base::files::read(it->path().string());
            if (!bytes) continue;
            // The size is that of the bytes hashed, not the one asked earlier, so size and sum
            // agree if the file changed in between.
            seen[address] = Cached{static_cast<std::int64_t>(bytes->size()), mtime, secrets::sha256_hex(*bytes)};
        }
    }
    cache_ = std::move(seen);
    // Map order makes the list sorted by address whatever order the disk gives.
    for (const auto& [address, c] : cache_) out.push_back(AssetEntry{address, c.size, c.sha256});
    return out;
}

std::optional<std::string> AssetPack::read(const std::string& address) const {
    auto path = path_of(address);
    if (!path) return std::nullopt;
    return base::files::read(*path);
}

std::optional<std::string> AssetPack::path_of(const std::string& address) const {
    if (!present() || !names::valid_asset_address(address)) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::canonical(folder_, ec);
    if (ec) return std::nullopt;
    const fs::path path = root / address;
    // A link that leads out of the pack is not part of it.
    if (fs::is_symlink(path, ec)) return std::nullopt;
    fs::path real = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
    // canonical() has resolved links in the parent folders too, so a path leaving the root shows
    // as a leading ".." here.
    auto rel = real.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return real.string();
}

}  // namespace backend
