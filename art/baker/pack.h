// The pack: a list of assets, each made from a source key, baked in parallel and recorded in the catalogue.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Asset {
    std::string address;                // relative, e.g. "Img/Item/Gem.png"
    std::string key;                    // everything the bytes depend on; an unchanged key is not made again
    std::function<std::string()> make;  // the file's bytes
};

struct BakeResult {
    int made = 0;
    int kept = 0;
    long long bytes = 0;
};

// Writes every asset under out_dir (skipping those whose key and file are unchanged) and out_dir/catalogue.json.
// A partial bake (a trial of some recipes) leaves the files of the other assets alone.
BakeResult bake_pack(const std::vector<Asset>& assets, const std::string& out_dir, int jobs, bool partial = false);

std::string sha256_hex(const std::string& bytes);
void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

// Runs fn(i) for i in [0, n) on `jobs` threads.
void parallel_for(int n, int jobs, const std::function<void(int)>& fn);

}  // namespace bake
