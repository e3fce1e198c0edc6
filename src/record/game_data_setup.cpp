/*
 * Connects the settings and the save record to the platform: colours and advertising at start,
 * screen rotation, the contact page and the per-frame tick. Platform actions go through one shared
 * link whose callbacks are tested before each call, so a platform that supplies none simply skips
 * them.
 */
#include "record/game_data_setup.h"

#include "base/log.h"
#include "record/game_clock.h"
#include "record/settings.h"
#include "record/startup_file.h"
#include "record/store.h"

namespace GAME_DATA {

namespace {

// Escapes byte by byte, so a UTF-8 character can become several escapes: a space gives %20 and "é"
// gives %C3%A9. The unsigned type keeps the shifted index between 0 and 15.
std::string percent(const std::string& s) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

PlatformLink& platform() {
    static PlatformLink link;
    return link;
}

void On_Create() {
    // The tables are filled only while empty, so a second call leaves them as they are, though it
    // still runs Set_Ad_INI again.
    if (DIFF_COLOR.empty()) {
        auto rgb = [](float r, float g, float b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
        DIFF_COLOR[DIFF_KND::EASY] = rgb(73, 255, 104);
        DIFF_COLOR[DIFF_KND::NORMAL] = rgb(255, 122, 0);
        DIFF_COLOR[DIFF_KND::HARD] = rgb(255, 73, 64);
        DIFF_COLOR[DIFF_KND::UNREAL] = rgb(238, 97, 255);
        DIFF_COLOR[DIFF_KND::EASY_EX] = rgb(66, 255, 241);
        DIFF_COLOR[DIFF_KND::EXTRA] = rgb(255, 231, 57);
        DIFF_COLOR[DIFF_KND::AB_EX] = rgb(220, 220, 220);
    }
    if (SPELL_COLOR.empty()) {
        using F = GAME_define::SPELL_FRAME;
        SPELL_COLOR[F::N_ATTACK] = {0.0f, 0.0f, 0.0f, 1.0f};
        SPELL_COLOR[F::FREE_SPELL_01] = {0.1208f, 0.6314f, 0.0f, 1.0f};
        SPELL_COLOR[F::FREE_SPELL_02] = {0.0f, 0.5637f, 0.6314f, 1.0f};
        SPELL_COLOR[F::FREE_SPELL_03] = {0.6314f, 0.6103f, 0.0f, 1.0f};
        SPELL_COLOR[F::FREE_SPELL_04] = {0.6321f, 0.0f, 0.0587f, 1.0f};
    }
    Set_Ad_INI();
}

void Set_Ad_INI() {
    if (platform().init_ads) platform().init_ads(record::settings().ad_game_id, false);
}

// A single allowed direction turns automatic rotation off. None allowed is treated as all four, so
// the screen is never left without a direction.
std::pair<std::array<bool, 4>, bool> Screen_Rotation_Decision(const std::array<bool, 4>& allowed) {
    int count = 0;
    for (bool a : allowed) count += a ? 1 : 0;
    if (count == 1) return {allowed, false};
    if (count == 0) return {{true, true, true, true}, true};
    return {allowed, true};
}

void Set_Screen_Rotation() {
    std::array<bool, 4> allowed{};
    for (int i = 0; i < 4; ++i)
        allowed[static_cast<std::size_t>(i)] =
            SAVE_DAT_scr::get_Screen_Rotation(static_cast<SAVE_DAT_scr::SCREEN_ROTATION_KND>(i));
    // The desktop keeps the flags and turns nothing; a platform that can rotate applies the decision.
    const auto [use, automatic] = Screen_Rotation_Decision(allowed);
    if (platform().apply_orientation) platform().apply_orientation(use, automatic);
}

std::string Contact_Page_Url() {
    const auto& address = record::settings().contact_form_address;
    // An empty result tells Open_ContactPage that no address is set.
    if (address.empty()) return {};
    const auto& p = platform();
    // The address must carry no query of its own, since "?" is added here.
    return address + "?os=" + percent(p.os) + "&model=" + percent(p.device_model) +
           "&version=" + percent(record::settings().app_version) + "&language=" + percent(p.language);
}

void Open_ContactPage() {
    const std::string url = Contact_Page_Url();
    if (url.empty()) {
        base::log::warning("問い合わせフォームのアドレスが設定されていません");
        return;
    }
    if (platform().open_url) platform().open_url(url);
}

void Update(float scaled_seconds) {
    // The date change reads and writes the save, so it waits until one exists; the cycle counter
    // runs regardless.
    if (SAVE_DAT_scr::SAVE_DAT) calc_Change_Date();
    Server_Cycle_cnt += scaled_seconds;
}

}  // namespace GAME_DATA

namespace INI_script {

// True for the call that finds INI_frag unset; that call sets it, so later ones get false.
bool Keep_Once() {
    if (INI_frag) return false;
    INI_frag = true;
    return true;
}

}  // namespace INI_script
