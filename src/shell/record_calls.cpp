/*
 * Handles sign-up under a random name, the start-up state file, the inquiry page and the save
 * hooks. Login and file fetch each answer through a callback that sets file-level flags, which
 * callers poll: first the finish flag, then the success flag. The maintenance and version values
 * come from the file only after a successful fetch.
 */
#include "shell/record_calls.h"

#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/platform/platform.h"
#include "record/backend_port.h"
#include "record/settings.h"
#include "record/store.h"

namespace record_calls {

namespace {

bool login_running = false;
bool login_finish = false;
bool login_success = false;

// True before any fetch, so polling Finish_BAAS_flag without INI_BAAS does not wait; success is
// still false then.
bool baas_finish = true;
bool baas_success = false;
bool maint = false;
std::string maint_text;
int game_ver = 0;

// Bytes are taken as unsigned so that c >> 4 stays within the 16 digits. A space, 0x20, has halves
// 2 and 0 and becomes %20.
std::string percent_encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Lines are key,value; cells after the second are ignored. The flag and version are reset first,
// so a file without them means no maintenance and version 0, while maint_text keeps its last
// value.
void read_start_file(const std::string& text) {
    maint = false;
    game_ver = 0;
    for (auto line : base::split_lines(text)) {
        auto cells = base::split(line, ',');
        if (cells.size() < 2) continue;
        const std::string key(base::trim(cells[0]));
        const std::string value(base::trim(cells[1]));
        if (key == "Maint_flag") {
            maint = value == "True";
        } else if (key == "Maint_text") {
            maint_text = base::replace_all(value, "@", "\n");
        } else if (key == "GAME_ver") {
            try {
                // "12a" reads as 12, while text with no leading number throws and leaves the 0 set
                // above.
                game_ver = std::stoi(value);
            } catch (...) {
                base::log::warningf("start-up file: unreadable GAME_ver {}", value);
            }
        }
    }
}

}  // namespace

void tick(float scaled_seconds) {
    Server_Cycle_cnt += scaled_seconds;
}

// Does nothing during a sign-up or after a success; after a failure it can be called again, with a
// new random name.
void Start_Login() {
    if (login_running || login_success) return;
    auto& port = record::backend();
    if (port.has_current_user()) {
        login_finish = login_success = true;
        return;
    }
    // Set before sign_up, so that an answer arriving during the call is not overwritten.
    login_running = true;
    login_finish = false;
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string name = "player_" + base::secure_random_string(12, alphabet);
    port.sign_up(name, base::secure_random_string(24, alphabet), [](record::Answer<record::Done> a) {
        login_running = false;
        login_finish = true;
        login_success = a.ok();
        base::log::info(a.ok() ? "ログイン：成功" : "ログイン：失敗");
    });
}
bool Login_Finish() {
    return login_finish;
}
bool Login_Success() {
    return login_success;
}

void INI_BAAS() {
    baas_finish = false;
    baas_success = false;
    record::backend().fetch_file("INI_State.txt", [](record::Answer<std::string> a) {
        if (a.ok()) read_start_file(*a.value);
        baas_success = a.ok();
        baas_finish = true;
        base::log::info(a.ok() ? "INI_State取得：成功" : "INI_State取得：失敗");
    });
}
bool Finish_BAAS_flag() {
    return baas_finish;
}
bool Success_INI_Maint_flag() {
    return baas_success;
}
bool INI_Maint_flag() {
    return maint;
}
std::string INI_Maint_text() {
    return maint_text;
}
int INI_GAME_ver() {
    return game_ver;
}
void Input_INI_post_dat() {}

void UploadSaveFile(const std::string&) {}
bool SAVE_Upload_Finish_flag() {
    return true;
}

void INI_Calc() {
    if (!SAVE_DAT_scr::SAVE_DAT) SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::LOAD_FINISH_flag = true;
}

bool Save_SaveData() {
    base::log::info("the record's save is not connected yet");
    return false;
}

void Open_ContactPage() {
    const auto& s = record::settings();
    if (s.contact_form_address.empty()) {
        base::log::info("no inquiry form address is set");
        return;
    }
    // Only the values are encoded; the address goes in as set, so it must have no query part of
    // its own.
    const std::string url = s.contact_form_address + "?os=" + percent_encode("Linux") +
                            "&device=" + percent_encode("Desktop") + "&version=" + percent_encode(s.app_version) +
                            "&language=" + percent_encode("Japanese");
    engine::platform::open_url(url);
}

void Set_Screen_Rotation() {
    // A desktop window has no orientation: the flags are kept and shown only.
}

}  // namespace record_calls
