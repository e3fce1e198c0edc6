/*
 * Keeps one process-wide copy of the settings, filled from settings.json on the first call of
 * settings() and reused afterwards. Choosing another resources folder drops that copy, so the next
 * call reads again, while set_settings puts a ready value in its place without touching the disk.
 */
#include "record/settings.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/program_folder.h"
#include "base/strings.h"

namespace record {

namespace {

std::string& dir_override() {
    static std::string dir;
    return dir;
}

std::optional<Settings>& cached() {
    static std::optional<Settings> s;
    return s;
}

Settings load(const std::string& path) {
    Settings s;
    auto text = base::files::read(path);
    if (!text) {
        base::log::errorf("設定ファイルが読めません: {}", path);
        return s;
    }
    // With exceptions turned off, bad JSON yields a discarded value, which the object test below
    // turns away.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        base::log::errorf("設定ファイルが壊れています: {}", path);
        return s;
    }
    auto get = [&](const char* key, std::string& out) {
        // A missing key or a value that is not a string leaves the default standing.
        if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
    };
    get("app_version", s.app_version);
    get("save_key", s.save_key);
    get("save_iv", s.save_iv);
    get("backend_address", s.backend_address);
    get("contact_form_address", s.contact_form_address);
    get("store_page_address", s.store_page_address);
    get("ad_game_id", s.ad_game_id);
    get("ad_rewarded_placement", s.ad_rewarded_placement);
    get("ad_banner_placement", s.ad_banner_placement);
    return s;
}

}  // namespace

void set_resources_dir(const std::string& dir) {
    dir_override() = dir;
    cached().reset();
}

std::string resources_dir() {
    if (!dir_override().empty()) return dir_override();
    return base::resources_folder();
}

// The reference points into the cache, so do not hold it across set_resources_dir.
const Settings& settings() {
    if (!cached()) cached() = load(base::files::join(resources_dir(), "settings.json"));
    return *cached();
}

void set_settings(const Settings& s) {
    cached() = s;
}

int version_number(const std::string& version_text) {
    auto parts = base::split(version_text, '.');
    if (parts.size() != 3) return 0;
    int n[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto p = base::trim(parts[i]);
        auto [ptr, ec] = std::from_chars(p.data(), p.data() + p.size(), n[i]);
        // The whole part must be a number, so "0.2.50b" gives 0.
        if (ec != std::errc() || ptr != p.data() + p.size()) return 0;
    }
    // "0.2.50" becomes 0 + 2000 + 50 = 2050, the scale used for save versions.
    return n[0] * 1000000 + n[1] * 1000 + n[2];
}

}  // namespace record
