// What the record reads of the story tree (a higher folder), handed in at start-up.
#pragma once
#include <functional>
#include <string>

#include "record/common/game_define.h"

namespace record {

struct StoryLink {
    std::function<std::string()> now_path;                     // STORY_DAT::Story_now_path
    std::function<GAME_DATA::DIFF_KND()> selected_difficulty;  // STORY_DAT::Sel_Diff_knd
};

StoryLink& story_link();

}  // namespace record
