/*
 * Bakes a list of assets into a folder and remembers what it made, so that the next run can skip
 * what has not changed. bake_pack reads the saved state, lets the parallel_for workers make or
 * keep the assets, and writes the catalogue and the new state after they have joined. Workers read
 * the old state without changing it and fill one result slot per asset, so those results need no
 * lock.
 */
#include "baker/pack.h"

#include <openssl/evp.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

// Each byte gives its high half first, so 0xAF becomes "af"; the 32-byte digest makes 64
// characters.
std::string sha256_hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// An unreadable file gives an empty string, just as an empty file does, so callers cannot tell the
// two apart.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // The bytes go to a neighbouring file first and the rename puts it in place, so a write caught
    // failing leaves the file already at path untouched.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    fs::rename(tmp, path);
}

// Indexes are handed out one at a time, so a slow call does not hold up a fixed share of the rest.
// A standard exception does not stop the loop: the other indexes are still tried, and the first
// message recorded is thrown once the threads have joined.
void parallel_for(int n, int jobs, const std::function<void(int)>& fn) {
    std::atomic<int> next{0};
    std::mutex error_mutex;
    std::string error;
    auto work = [&] {
        for (int i = next++; i < n; i = next++) {
            try {
                fn(i);
            } catch (const std::exception& e) {
                std::lock_guard lock(error_mutex);
                if (error.empty()) error = e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 jobs start 3 threads, and 0 or less
    // runs everything here.
    for (int t = 1; t < std::max(1, jobs); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (!error.empty()) throw std::runtime_error(error);
}

namespace {

struct Entry {
    std::string key_hash;
    std::string sha256;
    long long size = 0;
};

}  // namespace

BakeResult bake_pack(const std::vector<Asset>& assets, const std::string& out_dir, int jobs, bool partial) {
    const std::string state_path = out_dir + "/.bake_state.json";
    std::map<std::string, Entry> old_state;
    if (const std::string text = read_file(state_path); !text.empty()) {
        // Unparsable state gives a discarded value instead of an exception, and then every asset
        // is made afresh.
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_object())
            for (const auto& [address, e] : j.items())
                old_state[address] = {e.value("key", ""), e.value("sha256", ""), e.value("size", 0LL)};
    }
    std::map<std::string, int> seen;
    for (int i = 0; i < static_cast<int>(assets.size()); ++i)
        if (!seen.emplace(assets[i].address, i).second)
            throw std::runtime_error("asset listed twice: " + assets[i].address);

    std::vector<Entry> entries(assets.size());
    std::atomic<int> made{0};
    parallel_for(static_cast<int>(assets.size()), jobs, [&](int i) {
        const Asset& a = assets[i];
        const std::string key_hash = sha256_hex(a.key);
        const std::string path = out_dir + "/" + a.address;
        if (auto it = old_state.find(a.address); it != old_state.end() && it->second.key_hash == key_hash) {
            std::error_code ec;
            // A missing file sets ec and is made again. On disk just the size is compared; the
            // content is not hashed again.
            if (fs::file_size(path, ec) == static_cast<std::uintmax_t>(it->second.size) && !ec) {
                entries[i] = it->second;
                return;
            }
        }
        const std::string bytes = a.make();
        write_file(path, bytes);
        entries[i] = {key_hash, sha256_hex(bytes), static_cast<long long>(bytes.size())};
        ++made;
    });

    nlohmann::json state = nlohmann::json::object();
    nlohmann::json catalogue_assets = nlohmann::json::object();
    BakeResult result;
    for (const auto& [address, i] : seen) {
        const Entry& e = entries[i];
        state[address] = {{"key", e.key_hash}, {"sha256", e.sha256}, {"size", e.size}};
        catalogue_assets[address] = {{"size", e.size}, {"sha256", e.sha256}, {"labels", {"preload"}}};
        result.bytes += e.size;
    }
    // Files of assets no longer listed are removed, so the folder holds exactly the catalogue.
    for (const auto& [address, e] : old_state)
        if (!partial && !seen.count(address)) {
            std::error_code ec;
            fs::remove(out_dir + "/" + address, ec);
        }
    const nlohmann::json catalogue = {{"version", 1}, {"assets", catalogue_assets}};
    // If an asset failed, parallel_for has thrown by now and neither the catalogue nor the state
    // is rewritten.
    write_file(out_dir + "/catalogue.json", catalogue.dump(1) + "\n");
    write_file(state_path, state.dump() + "\n");
    result.made = made;
    result.kept = static_cast<int>(assets.size()) - made;
    return result;
}

}  // namespace bake
