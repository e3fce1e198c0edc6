// The baked pack: every address the catalogues and the sound lists name is in it, matches its catalogue entry and
// loads (pictures decode, sounds decode and music runs past its loop end).
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "base/enum.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/spells/asset_addresses.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/menu_art.h"
#include "catalog/units/unit_assets.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "source_tree.h"

namespace {

using test_support::read_whole;
using test_support::source_dir;

class Pack : public ::testing::Test {
protected:
    void SetUp() override {
        dir = source_dir() + "/build/pack";
        const std::string text = read_whole(dir + "/catalogue.json");
        if (text.empty()) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
        catalogue = nlohmann::json::parse(text);
    }
    bool listed(const std::string& address) const { return catalogue["assets"].contains(address); }
    std::vector<std::vector<std::string>> list(const std::string& name) const {
        std::istringstream in(read_whole(source_dir() + "/art/lists/" + name + ".txt"));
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
    // Filled once per process: a repeated run of this test finds them filled.
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
    if (STAGE_DAT::get_STAGE_DAT().empty()) STAGE_DAT::Fill_Stage_Catalogue();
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
            const auto j = nlohmann::json::parse(read_whole(path), nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << address;
            ASSERT_TRUE(j.contains("format")) << address;
        }
    }
    EXPECT_LT(total, 80LL * 1000 * 1000) << "the pack must stay under 80 MB";
}

// Character sheets are packed: each part's cell lies on the 32-pixel grain, inside the sheet and a grain away from
// every other cell and from the sheet's edge, so that no smaller level blends two parts; nothing visible is left
// outside the cells.
TEST_F(Pack, CharacterSheetsKeepTheirPartsApart) {
    constexpr int grain = 32;
    int sheets = 0;
    for (const auto& [address, entry] : catalogue["assets"].items()) {
        if (!address.ends_with(".prefab") || address.find("/CHAR/") == std::string::npos) continue;
        ++sheets;
        const auto model = nlohmann::json::parse(read_whole(dir + "/" + address));
        const auto& sheet = model["sheet"];
        gsize size = 0;
        guchar* png = g_base64_decode(sheet["png_base64"].get<std::string>().c_str(), &size);
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
        const bool decoded = gdk_pixbuf_loader_write(loader, png, size, nullptr);
        g_free(png);
        ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr) && decoded) << address;
        GdkPixbuf* pb = gdk_pixbuf_loader_get_pixbuf(loader);
        const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
        EXPECT_EQ(w, sheet["width"].get<int>()) << address;
        EXPECT_EQ(h, sheet["height"].get<int>()) << address;
        EXPECT_TRUE(w % grain == 0 && h % grain == 0) << address << " is " << w << "x" << h;
        struct Cell {
            std::string part;
            int x, y, w, h;
        };
        std::vector<Cell> cells;
        for (const auto& p : model["parts"]) {
            const auto& r = p["rect"];
            const Cell c{p["name"].get<std::string>(), r[0].get<int>(), r[1].get<int>(), r[2].get<int>(),
                         r[3].get<int>()};
            if (c.w == 0 && c.h == 0) continue;  // nothing to show
            EXPECT_TRUE(c.x % grain == 0 && c.y % grain == 0 && c.w % grain == 0 && c.h % grain == 0 && c.w > 0 &&
                        c.h > 0)
                << address << " " << c.part;
            EXPECT_TRUE(c.x >= grain && c.y >= grain && c.x + c.w + grain <= w && c.y + c.h + grain <= h)
                << address << " " << c.part;
            for (const Cell& o : cells)
                EXPECT_TRUE(c.x + c.w + grain <= o.x || o.x + o.w + grain <= c.x || c.y + c.h + grain <= o.y ||
                            o.y + o.h + grain <= c.y)
                    << address << ": " << c.part << " and " << o.part;
            cells.push_back(c);
        }
        ASSERT_TRUE(gdk_pixbuf_get_has_alpha(pb)) << address;
        const guchar* px = gdk_pixbuf_get_pixels(pb);
        const int stride = gdk_pixbuf_get_rowstride(pb);
        int stray = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4 + 3] != 0 &&
                    std::none_of(cells.begin(), cells.end(),
                                 [&](const Cell& c) { return x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h; }))
                    ++stray;
        EXPECT_EQ(stray, 0) << address;
        g_object_unref(loader);
    }
    EXPECT_GT(sheets, 50);
}

struct Decoded {
    int rate = 0;
    std::vector<float> samples;  // mono
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
    float peak() const {
        float p = 0;
        for (float x : samples) p = std::max(p, std::abs(x));
        return p;
    }
    double offset() const {
        double s = 0;
        for (float x : samples) s += x;
        return samples.empty() ? 0 : s / static_cast<double>(samples.size());
    }
    // Seconds until the sound first reaches a hundredth of full scale.
    double silent_start() const {
        std::size_t i = 0;
        while (i < samples.size() && std::abs(samples[i]) < 0.01f) ++i;
        return static_cast<double>(i) / rate;
    }
    // Heard loudness in dB: K-weighted (a 4 dB shelf above 1.5 kHz, a roll-off below 40 Hz), over the loudest
    // tenth of a second.
    double loudness() const {
        struct Biquad {
            double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            double operator()(double x) {
                const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
                x2 = x1, x1 = x, y2 = y1, y1 = y;
                return y;
            }
        };
        const double a = std::pow(10.0, 4.0 / 40), w = 2 * M_PI * 1500 / rate, c = std::cos(w),
                     r = std::sqrt(a) * std::sin(w) * std::sqrt(2.0), s0 = (a + 1) - (a - 1) * c + r;
        Biquad shelf{a * ((a + 1) + (a - 1) * c + r) / s0, -2 * a * ((a - 1) + (a + 1) * c) / s0,
                     a * ((a + 1) + (a - 1) * c - r) / s0, 2 * ((a - 1) - (a + 1) * c) / s0,
                     ((a + 1) - (a - 1) * c - r) / s0};
        const double w2 = 2 * M_PI * 40 / rate, c2 = std::cos(w2), h0 = 1 + std::sin(w2);
        Biquad low{(1 + c2) / 2 / h0, -(1 + c2) / h0, (1 + c2) / 2 / h0, -2 * c2 / h0, (1 - std::sin(w2)) / h0};
        const auto win = static_cast<std::size_t>(rate / 10);
        std::vector<double> run(samples.size() + 1, 0.0);  // running sum of squares
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double y = low(shelf(samples[i]));
            run[i + 1] = run[i] + y * y;
        }
        double best = 0;
        for (std::size_t i = 0; i < samples.size(); i += win / 4)
            best = std::max(best, (run[std::min(samples.size(), i + win)] - run[i]) / static_cast<double>(win));
        return 10 * std::log10(best + 1e-12);
    }
};

Decoded decode(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> buf(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, buf.data(), info.frames);
    sf_close(f);
    Decoded d{info.samplerate, {}};
    for (std::size_t i = 0; i < buf.size(); i += static_cast<std::size_t>(info.channels)) d.samples.push_back(buf[i]);
    return d;
}

TEST_F(Pack, SoundEffectsAreShortUnclippedAndEvenlyLoud) {
    std::vector<std::pair<double, std::string>> levels;
    std::map<std::string, std::string> by_hash;
    for (const auto& row : list("sounds")) {
        const std::string address = "Sound/SE/" + row.at(1) + ".mp3";
        const Decoded d = decode(dir + "/" + address);
        EXPECT_GT(d.seconds(), 0.05) << row.at(0);
        EXPECT_LT(d.seconds(), 4.0) << row.at(0);
        EXPECT_LT(d.peak(), 1.0f) << row.at(0);
        EXPECT_GT(d.peak(), 0.1f) << row.at(0) << " is nearly silent";
        EXPECT_LT(std::abs(d.offset()), 0.005) << row.at(0) << " has an offset";
        EXPECT_LT(d.silent_start(), 0.03) << row.at(0) << " starts late";
        // Buttons answer at once and are over before the next tap.
        if (row.at(1).starts_with("Common/")) {
            EXPECT_LT(d.seconds(), 0.3) << row.at(0);
        }
        levels.emplace_back(d.loudness(), row.at(0));
        // Two kinds never share one sound.
        const auto [it, fresh] = by_hash.emplace(catalogue["assets"][address].value("sha256", ""), row.at(0));
        EXPECT_TRUE(fresh) << row.at(0) << " sounds exactly as " << it->second;
    }
    std::sort(levels.begin(), levels.end());
    const double median = levels[levels.size() / 2].first;
    for (const auto& [level, kind] : levels) EXPECT_NEAR(level, median, 2.0) << kind << " is out of line";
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
        const Decoded d{rate, buf};
        EXPECT_LT(d.peak(), 1.0f) << row.at(1);
        EXPECT_GT(d.peak(), 0.3f) << row.at(1) << " is nearly silent";
        EXPECT_LT(std::abs(d.offset()), 0.005) << row.at(1) << " has an offset";
        EXPECT_LT(d.silent_start(), 0.25) << row.at(1) << " opens on silence";
    }
}

// Each battle background is a picture of its own place; the dimension cave, which its talk calls dark and cold, has
// no daylight in its upper half where an outdoor place has its sky.
// A battle background's luminance, read once.
struct Luminance {
    int w = 0, h = 0;
    std::vector<double> v;
    double at(int x, int y) const { return v[static_cast<std::size_t>(y) * w + x]; }
    // The mean over a rectangle.
    double mean(int x0, int y0, int x1, int y1) const {
        double s = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) s += at(x, y);
        return s / ((x1 - x0) * (y1 - y0));
    }
};

Luminance luminance_of(const std::string& path) {
    GError* error = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pb) return {};
    Luminance l{gdk_pixbuf_get_width(pb), gdk_pixbuf_get_height(pb), {}};
    const int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* px = gdk_pixbuf_get_pixels(pb);
    l.v.reserve(static_cast<std::size_t>(l.w) * l.h);
    for (int y = 0; y < l.h; ++y)
        for (int x = 0; x < l.w; ++x) {
            const guchar* p = px + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * n;
            l.v.push_back((0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0);
        }
    g_object_unref(pb);
    return l;
}

// Each kind draws its own place, and leaves room for the battle drawn over it. The camera frames a figure, a caster
// or a target in the middle of the screen, the head just under the turn line: whatever stands there with a hard edge
// (a disc, a crack, a clock hand) reads as part of the figure, so that patch holds only soft light. The floor the
// board stands on stays calm, so that the cells, the figures and their bars are the clearest things on it.
TEST_F(Pack, BattleBackgroundsAreTheirOwnPlaces) {
    std::map<std::string, std::string> seen;  // content hash -> kind
    for (auto k : base::enum_values<STAGE_DAT::BACKGROUND_KND>()) {
        const std::string address = STAGE_DAT::background_address(k);
        const std::string kind(base::enum_name(k));
        ASSERT_TRUE(listed(address)) << address;
        const std::string sha = catalogue["assets"][address]["sha256"].get<std::string>();
        const auto [it, fresh] = seen.emplace(sha, kind);
        EXPECT_TRUE(fresh) << kind << " draws the same picture as " << it->second;

        const Luminance l = luminance_of(dir + "/" + address);
        ASSERT_EQ(l.w, 1600) << address;
        ASSERT_EQ(l.h, 900) << address;
        // Round the framed head (x 640..960, y 160..264): the largest step between neighbouring 8-pixel blocks.
        double step = 0;
        constexpr int B = 8;
        for (int y = 160; y < 264; y += B)
            for (int x = 640; x < 960; x += B) {
                const double m = l.mean(x, y, x + B, y + B);
                if (x + B < 960) step = std::max(step, std::abs(m - l.mean(x + B, y, x + 2 * B, y + B)));
                if (y + B < 264) step = std::max(step, std::abs(m - l.mean(x, y + B, x + B, y + 2 * B)));
            }
        EXPECT_LT(step, 0.12) << kind << " has a hard shape round the head of a framed figure";
        // The floor under the board: its spread of light.
        double sum = 0, squares = 0;
        int count = 0;
        for (int y = 440; y < l.h; y += 2)
            for (int x = 0; x < l.w; x += 2) {
                const double v = l.at(x, y);
                sum += v, squares += v * v, ++count;
            }
        const double mean = sum / count;
        EXPECT_LT(std::sqrt(std::max(0.0, squares / count - mean * mean)), 0.06) << kind << "'s floor is busy";
    }
    const Luminance cave = luminance_of(dir + "/" + STAGE_DAT::background_address(STAGE_DAT::BACKGROUND_KND::QZ_01));
    ASSERT_FALSE(cave.v.empty());
    EXPECT_LT(cave.mean(0, 0, cave.w, cave.h / 2), 0.3) << "the cave's upper half is lit like a sky";
}

}  // namespace
