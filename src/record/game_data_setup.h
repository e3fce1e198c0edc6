// The game-wide set-up of the start-up object: colour tables, screen orientation, the inquiry form, the keep-once
// rule, and the per-frame step that drives the day change and the start-up file's re-fetch cycle.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "record/common/game_define.h"

namespace GAME_DATA {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

inline std::map<DIFF_KND, Color> DIFF_COLOR;
inline std::map<GAME_define::SPELL_FRAME, Color> SPELL_COLOR;

// What the shell and the platform provide: the advertising service, the orientation and the browser.
struct PlatformLink {
    std::function<void(const std::string& game_id, bool test_mode)> init_ads;
    std::function<void(const std::string& url)> open_url;
    // Allowed orientations (Portrait, PortraitDown, LandscapeLeft, LandscapeRight) and whether rotation is automatic.
    std::function<void(const std::array<bool, 4>& allowed, bool automatic)> apply_orientation;
    std::string os, device_model, language = "Japanese";
};
PlatformLink& platform();

// When the start-up object is created: the colour tables (a second call changes nothing), then the ads.
void On_Create();
void Set_Ad_INI();
// The decision of Set_Screen_Rotation: which orientations may be used, and whether the screen turns by itself.
std::pair<std::array<bool, 4>, bool> Screen_Rotation_Decision(const std::array<bool, 4>& allowed);
void Set_Screen_Rotation();
// The form's address followed by "os=..&model=..&version=..&language=..", the values percent-encoded; nothing is
// opened when the address setting is empty.
std::string Contact_Page_Url();
void Open_ContactPage();
// Every frame: the day change, then the re-fetch count.
void Update(float scaled_seconds);

}  // namespace GAME_DATA

namespace INI_script {
inline bool INI_frag = false;
// True for the first start-up object, which survives scene loads; later copies are to be removed at once.
bool Keep_Once();
}  // namespace INI_script
