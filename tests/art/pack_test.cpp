// The baked pack: every address the catalogues and the sound lists name is in it, matches its catalogue entry and
// loads (pictures decode, sounds decode and music runs past its loop end).
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/enum.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/spells/asset_addresses.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/menu_art.h"
#include "catalog/units/unit_assets.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

namespace {

std::string source_dir() {
    const char* s = std::getenv("VIRELLE_SOURCE_DIR");
    return s ? s : ".";
}

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Pack : public ::testing::Test {
protected:
    void SetUp() override {
        dir = source_dir() + "/build/pack";
        const std::string text = read(dir + "/catalogue.json");
        if (text.empty()) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
        catalogue = nlohmann::json::parse(text);
    }
    bool listed(const std::string& address) const { return catalogue["assets"].contains(address); }
    std::vector<std::vector<std::string>> list(const std::string& name) const {
        std::istringstream in(read(source_dir() + "/art/lists/" + name + ".txt"));
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream ls(line);
            std::vector<std::string> row;
            for (std::string w; ls >> w;) row.push_back(w);
            rows.push_back(row);
        }
        return rows;
    }
    std::string dir;
    nlohmann::json catalogue;
};

TEST_F(Pack, CatalogueAddressesArePresent) {
    std::vector<std::string> missing;
    auto need = [&](const std::string& a) {
        if (!listed(a)) missing.push_back(a);
    };
    for (const auto& a : ITEM_DATA::catalogue_asset_addresses()) need(a);
    Effect_dat::fill_effect_catalog();
    for (const auto& a : Spell_State::asset_addresses()) need(a);
    CHAR_DATA_battle::Set_Unit_base_dat();
    STAGE_DAT::Fill_Stage_Catalogue();
    for (const auto& a : STAGE_DAT::stage_asset_addresses()) need(a);
    for (const auto& a : CHAR_DATA_battle::unit_asset_paths()) need(a);
    CHAR_DATA_cafe::Set_Worker_base_dat();
    for (const auto& a : CHAR_DATA_cafe::worker_asset_paths()) need(a);
    for (const auto& row : list("sounds")) need("Sound/SE/" + row.at(1) + ".mp3");
    for (const auto& row : list("music")) need("Sound/BGM/" + row.at(1) + ".mp3");
    for (const auto& row : list("effects")) need(row.at(1) + ".asset");
    for (const auto& a : Menu_art::all_asset_addresses()) need(a);
    EXPECT_EQ(list("sounds").size(), 163u);
    EXPECT_EQ(list("music").size(), 20u);
    EXPECT_EQ(list("effects").size(), 74u);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST_F(Pack, EveryFileMatchesItsEntryAndLoads) {
    long long total = 0;
    for (const auto& [address, entry] : catalogue["assets"].items()) {
        const std::string path = dir + "/" + address;
        ASSERT_EQ(std::filesystem::file_size(path), entry["size"].get<std::uintmax_t>()) << address;
        total += entry["size"].get<long long>();
        if (address.ends_with(".png") || address.ends_with(".jpg") || address.ends_with(".fbx")) {
            GError* error = nullptr;
            GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
            ASSERT_NE(pb, nullptr) << address;
            g_object_unref(pb);
        } else if (address.ends_with(".prefab") || address.ends_with(".controller") || address.ends_with(".asset")) {
            const auto j = nlohmann::json::parse(read(path), nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << address;
            ASSERT_TRUE(j.contains("format")) << address;
        }
    }
    EXPECT_LT(total, 80LL * 1000 * 1000) << "the pack must stay under 80 MB";
}

struct Decoded {
    double seconds = 0;
    float peak = 0;
    double rms = 0;
};

Decoded decode(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> buf(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, buf.data(), info.frames);
    sf_close(f);
    Decoded d{static_cast<double>(info.frames) / info.samplerate, 0, 0};
    double sum = 0;
    for (float x : buf) d.peak = std::max(d.peak, std::abs(x)), sum += static_cast<double>(x) * x;
    d.rms = buf.empty() ? 0 : std::sqrt(sum / static_cast<double>(buf.size()));
    return d;
}

TEST_F(Pack, SoundEffectsAreShortUnclippedAndAudible) {
    for (const auto& row : list("sounds")) {
        const Decoded d = decode(dir + "/Sound/SE/" + row.at(1) + ".mp3");
        EXPECT_GT(d.seconds, 0.05) << row.at(0);
        EXPECT_LT(d.seconds, 4.0) << row.at(0);
        EXPECT_LT(d.peak, 1.0f) << row.at(0);
        EXPECT_GT(d.peak, 0.1f) << row.at(0) << " is nearly silent";
    }
}

TEST_F(Pack, MusicRunsPastItsLoopEndAndNothingClips) {
    for (const auto& row : list("music")) {
        const std::string path = dir + "/Sound/BGM/" + row.at(1) + ".mp3";
        SF_INFO info{};
        SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(f, nullptr) << path;
        const double seconds = static_cast<double>(info.frames) / info.samplerate;
        const double end = std::stod(row.at(2)), loop = std::stod(row.at(3));
        EXPECT_GT(seconds, end + 1.0) << row.at(1);
        std::vector<float> buf(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(f, buf.data(), info.frames);
        sf_close(f);
        // The second after the loop end sounds as the second after the loop start, so the jump back is seamless.
        const int rate = info.samplerate;
        double diff = 0, energy = 0;
        for (int i = 0; i < rate; ++i) {
            const float a = buf.at(static_cast<std::size_t>((loop + 0.5) * rate) + static_cast<std::size_t>(i));
            const float b = buf.at(static_cast<std::size_t>((end + 0.5) * rate) + static_cast<std::size_t>(i));
            diff += static_cast<double>(a - b) * (a - b), energy += static_cast<double>(a) * a;
        }
        EXPECT_LT(diff, 0.05 * energy) << row.at(1) << " does not loop seamlessly";
        float peak = 0;
        for (float x : buf) peak = std::max(peak, std::abs(x));
        EXPECT_LT(peak, 1.0f) << row.at(1);
        EXPECT_GT(peak, 0.3f) << row.at(1) << " is nearly silent";
    }
}

}  // namespace
