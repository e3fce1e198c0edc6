// Settings of the build read from resources/settings.json: the app version, the save cipher's key and vector and the
// outside addresses. The cipher texts must never change once a save exists: every stored file depends on them.
#pragma once
#include <string>

namespace record {

struct Settings {
    std::string app_version = "0.2.50";
    std::string save_key;
    std::string save_iv;
    std::string backend_address;
    std::string contact_form_address;
    std::string store_page_address;
    std::string ad_game_id;
    std::string ad_rewarded_placement;
    std::string ad_banner_placement;
};

// The folder that holds settings.json and the other resources; by default base::resources_folder().
void set_resources_dir(const std::string& dir);
std::string resources_dir();

// Loaded on first use; a missing or unreadable file logs an error and leaves the cipher texts empty, which makes
// every save fail loudly rather than write a file no later build can read.
const Settings& settings();
// Tests replace the settings outright.
void set_settings(const Settings& s);
// "a.b.c" -> a * 1000000 + b * 1000 + c; 0 when the text has not three numbers.
int version_number(const std::string& version_text);

}  // namespace record
