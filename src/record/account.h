// The per-install backend account: a random user name and password made at the first start and kept in the
// credential store. Log-in runs in the background; the title polls the two flags. The password is never logged.
#pragma once
#include <string>

namespace Login_Calc {

inline std::string UserName;
inline std::string PassWord;
inline bool Login_Finish = false;
inline bool Login_Success = false;
inline const std::string userNameKey = "BAAS_UserName";
inline const std::string passwordKey = "BAAS_PassWord";
inline const std::string letters = "abcdefghijklmnopqrstuvwxyz1234567890";

// `length` characters drawn from `letters` by the system's random source.
std::string genRandomString(unsigned length);

// The start routine: log in with the stored account, or register one.
void Start();
// Each title entry: starts again while no log-in has succeeded and none is running.
void On_Title_Entry();
// Advances the pause between failed sign-ups (1 s, doubling to 30 s); call once per frame with unscaled time.
void Update(float real_seconds);
bool Running();
// Tests start from a clean state.
void Reset();

}  // namespace Login_Calc
