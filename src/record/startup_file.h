// The server start-up file "INI_State.txt": maintenance switch and text, minimum app version, notices and the posts
// that every player receives once. Rows that cannot be read are logged and skipped; the finish flag is always set.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ordered_map.h"
#include "record/record_parts.h"

namespace Notice_main {
// One notice; the notice screen of the home menus shows these first.
struct Notice_dat_T {
    std::string name;
    std::string text;
};
}  // namespace Notice_main

namespace GAME_DATA {

VIRELLE_ENUM(POST_CSV, std::int32_t, NAME = 1, MAIN_TEXT = 2, UNTIL_TIME = 3, LIMIT_TIME = 4, INDEX = 5, ITEM = 6)

inline bool Finish_BAAS_flag = true;
inline bool Success_INI_Maint_flag = false;
inline bool INI_Maint_flag = false;
inline std::string INI_Maint_text;
inline std::int32_t INI_GAME_ver = 0;
inline std::vector<Notice_main::Notice_dat_T> INI_Notice_dat;
inline std::vector<SAVE_DAT_scr::PostPtr> INI_Post_dat;
inline base::ordered_map<std::int32_t, base::DateTime> INI_Post_Until_dat;
inline bool CAN_GAME_START_flag = false;
inline float Server_Cycle_cnt = 0.0f;
inline float Server_Cycle_time = 60.0f;

// Fetches "INI_State.txt"; the answer is parsed later and sets the finish flag either way.
void INI_BAAS();
// Once the fetch has finished: whether the file was read and no maintenance is on; warns which is not.
bool start_file_allows_play();
void On_INI_Answer(const std::string* bytes);
void Load_Ini_BAAS(std::string_view text);
// One post from the cells of a "Post" row; throws std::invalid_argument for a cell that cannot be read.
SAVE_DAT_scr::PostPtr Change_Post_dat(const std::vector<std::string>& cells);
void Input_INI_post_dat();

}  // namespace GAME_DATA
