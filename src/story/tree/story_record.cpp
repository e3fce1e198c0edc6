// Where the story tree meets the player record: the current stage's progress, and the current node that the record
// copies when a battle starts.
#include "record/store.h"
#include "record/story_link.h"
#include "story/tree/story_tree.h"

namespace STORY_DAT {

SAVE_DAT_scr::StagePtr Now_STAGE_save() {
    return SAVE_DAT_scr::get_STAGE_DAT(Now_Stage_knd());
}

void Link_Record() {
    auto& link = record::story_link();
    link.now_path = [] { return Story_now_path.value_or(std::string()); };
    link.selected_difficulty = [] { return Sel_Diff_knd; };
}

}  // namespace STORY_DAT
