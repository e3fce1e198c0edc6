// What the title and the loading scene ask of the player record's start-up: the log-in, the server start-up file,
// the day's cloud backup, the load and the post import. Each call starts work that answers on a later frame; the
// screens poll the finish flags once a frame.
#pragma once
#include <string>

namespace record_calls {

// Scaled seconds since the start-up file was last read; the loading scene reads it again after a minute.
inline float Server_Cycle_cnt = 0.0f;
inline constexpr float Server_Cycle_time = 60.0f;
void tick(float scaled_seconds);

// The backend account: starts a log-in unless one succeeded or one is running.
void Start_Login();
bool Login_Finish();
bool Login_Success();

// The server's start-up file.
void INI_BAAS();
bool Finish_BAAS_flag();
bool Success_INI_Maint_flag();
bool INI_Maint_flag();
std::string INI_Maint_text();
int INI_GAME_ver();
void Input_INI_post_dat();

// The day's cloud backup of the named file.
void UploadSaveFile(const std::string& file_name);
bool SAVE_Upload_Finish_flag();

// The record: catalogue of missions, load or upgrade, first-start set-up, repairs.
void INI_Calc();
// Both save files; false when they could not be written (the error window is then up).
bool Save_SaveData();

// The inquiry form with the four prefilled fields; nothing when no address is set.
void Open_ContactPage();
// Applies the four orientation flags (all four when none is allowed).
void Set_Screen_Rotation();

}  // namespace record_calls
