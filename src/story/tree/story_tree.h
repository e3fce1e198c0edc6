// The story tree: every chapter, stage group and stage as a node keyed by its "/"-joined path, and the current node
// and difficulty, the only hand-over from stage selection to the battle.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "catalog/stages/stage_kinds.h"
#include "record/common/game_define.h"
#include "shell/bgm_kinds.h"

namespace STAGE_DAT {
class STAGE_DAT_T;
}
namespace SAVE_DAT_scr {
struct STAGE_DAT_T;
}

namespace STORY_DAT {

using DiffFlags = base::ordered_map<GAME_DATA::DIFF_KND, bool>;

struct Story_tree_dat_T {
    Story_tree_dat_T(std::string name, STAGE_DAT::STAGE_KND stage);

    std::string Name;                        // may hold rich-text size tags and line breaks
    std::optional<std::string> Parent_path;  // none for "Root" and "TEST"
    std::string Seal_text;                   // shown on the button while locked
    std::vector<std::string> Chiled_name;    // child path segments in display order
    std::optional<std::string> talk_path_S;  // talk script before the battle
    std::optional<std::string> talk_path_E;  // talk script after a won battle
    // Entry 0 is the stage music, a second entry a character theme; the battle starts the last one.
    std::vector<BGM_control::BGM_KND> bgm_knd{BGM_control::BGM_KND::BATTLE_NORMAL};
    DiffFlags Clear_flag;                     // per difficulty, num included; kept up to date by story select
    DiffFlags Complete_flag;                  // all three stage missions, per difficulty
    bool app_flag = false;                    // open; false shows Seal_text and cannot be chosen
    std::vector<std::string> app_stage_path;  // clearing any of these opens the node
    STAGE_DAT::STAGE_KND stage_knd;           // None for a menu node
};

using StoryTree = base::ordered_map<std::string, std::shared_ptr<Story_tree_dat_T>>;

// The tree, in build order. Story select changes the marks and opens nodes; nothing else changes it.
StoryTree& Story_tree();

// The current node's path (none until story select sets one) and the chosen difficulty.
inline std::optional<std::string> Story_now_path;
inline GAME_DATA::DIFF_KND Sel_Diff_knd = GAME_DATA::DIFF_KND::EASY;

// Builds the 125 nodes; a second call does nothing.
void Ini_Story_tree();
// Adds the 87 nodes of the back-number branch under "Root/BACK_NUMBER/QZ".
void Set_STORY_QZ();

// The node at the current path. Read it only while the path names a node: otherwise it throws std::out_of_range.
Story_tree_dat_T& Out_Now_STORY();
// The current node's stage; a path not in the tree logs "Error:Story_now_path={0}" and gives None.
STAGE_DAT::STAGE_KND Now_Stage_knd();
// The stage record of the current node, or nothing (logged) for a path not in the tree or a stage not in the catalogue.
std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> Out_Now_STAGE();
// The player's progress record of the current node's stage (of stage None for a path not in the tree).
std::shared_ptr<SAVE_DAT_scr::STAGE_DAT_T> Now_STAGE_save();

// Hands the current path (empty while none) and difficulty to the player record; called once at start-up.
void Link_Record();

}  // namespace STORY_DAT
