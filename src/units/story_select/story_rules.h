// The rules of story select, apart from its screens: the clear and complete marks of the story tree, unlocking,
// a stage's bonuses and difficulty locks, the start and skip seals, the weakness summary of a difficulty's enemies,
// and the whole stage-skip transaction (may it run, what it yields, apply).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/items/item_reward.h"
#include "catalog/stages/stage_records.h"
#include "record/common/game_define.h"
#include "record/record_parts.h"
#include "story/tree/story_tree.h"

namespace story_rules {

VIRELLE_ENUM(EVENT_KND, std::int32_t, EXP_up = 0, MONEY_up = 1, DROP_up = 2)
// "経験値ＵＰ！", "お金ＵＰ！", "ドロップ量ＵＰ！".
std::string event_caption(EVENT_KND knd);

// The node's marks, recomputed for it and its whole subtree and stored in every node on the way. A stage node's
// marks come from its stage record alone; a menu node is cleared on a difficulty when every child is.
STORY_DAT::DiffFlags Cheack_Clear_flag(const std::string& path);
STORY_DAT::DiffFlags Cheack_Complete_flag(const std::string& path);

// Opens a locked node when a node of its app_stage_path has a clear mark on any difficulty. True when it is open.
bool try_unlock(STORY_DAT::Story_tree_dat_T& node);

// The bonuses that a stage pays now, in caption order; none for a node without a stage or a stage not in the
// catalogue.
std::vector<EVENT_KND> stage_events(STAGE_DAT::STAGE_KND stage_knd);

// The difficulty the stage screen opens on: the highest one cleared, EASY when none is.
GAME_DATA::DIFF_KND preselect_difficulty(const SAVE_DAT_scr::STAGE_DAT_T& record);
// The lock text of a difficulty button, or nothing when it can be chosen.
std::optional<std::string> diff_lock_text(const STORY_DAT::Story_tree_dat_T& node, GAME_DATA::DIFF_KND d);

// The enemies of one difficulty (an empty list for a difficulty without any).
const std::vector<STAGE_DAT::Enemy_dat_T>& enemies(const STAGE_DAT::STAGE_DAT_T& stage, GAME_DATA::DIFF_KND d);
// Per-difficulty tables read with a default for a missing entry.
std::int32_t stamina_cost(const STAGE_DAT::STAGE_DAT_T& stage, GAME_DATA::DIFF_KND d);
// Sum of the enemies' strength.
std::int32_t enemy_strength(const STAGE_DAT::STAGE_DAT_T& stage, GAME_DATA::DIFF_KND d);
// Sum of the strength of the set's units (empty slots add nothing).
std::int32_t formation_strength(const std::vector<CHAR_DATA_battle::UNIT_KND>& set);

// The selected set of a team size (empty for a size outside the six).
std::vector<CHAR_DATA_battle::UNIT_KND> selected_set(GAME_DATA::BATTLE_MAMBER size);

// The start seal's text: a required unit missing from the set, or no tries left today (that text wins).
std::optional<std::string> start_seal(const STAGE_DAT::STAGE_DAT_T& stage,
                                      const std::vector<CHAR_DATA_battle::UNIT_KND>& set);
// The skip seal's text for the chosen difficulty, given whether the start is sealed.
std::optional<std::string> skip_seal(const STAGE_DAT::STAGE_DAT_T& stage, const SAVE_DAT_scr::STAGE_DAT_T& record,
                                     GAME_DATA::DIFF_KND d, bool start_sealed);

// The weakness summary: the names of the elements and states the enemies are weak against (−50 or less), the
// largest summed weakness first, elements before states at equal sums; at most 15 lines, each ending in "\n".
std::string weakness_text(const std::vector<STAGE_DAT::Enemy_dat_T>& enemies);

// What the skip count panel compares: tickets, stamina, the cost of one clear and the tries left (when counted).
struct SkipLimits {
    std::int32_t tickets = 0;
    std::int32_t stamina = 0;
    std::int32_t cost = 0;
    std::optional<std::uint8_t> tries;
};
SkipLimits skip_limits(const STAGE_DAT::STAGE_DAT_T& stage, GAME_DATA::DIFF_KND d);
// Whether one more clear than n is covered, and whether n clears are.
bool skip_plus_allowed(const SkipLimits& l, int n);
bool skip_confirm_allowed(const SkipLimits& l, int n);

// The yield of n skipped clears: money and experience (the same for every clear), kills, and the goods rolled for
// each clear, one entry per distinct good in first-drop order.
struct SkipYield {
    std::int64_t money = 0;
    std::int64_t exp = 0;
    std::int32_t kills = 0;
    std::vector<ITEM_DATA::ITEM_DAT_T> goods;
};
SkipYield roll_skip(const STAGE_DAT::STAGE_DAT_T& stage, GAME_DATA::DIFF_KND d, int n);
// Adds num of a good to the list: to the first entry of the same good (a unit and its discs are different goods),
// else as a new entry.
void add_good(std::vector<ITEM_DATA::ITEM_DAT_T>& goods, const ITEM_DATA::ITEM_DAT_T& good, int num);
// Pays the yield to the player record, takes n tickets, n times the stamina and n tries, advances the missions and
// saves. `set` is the formation whose slots (empty ones included) gain the experience.
void apply_skip(const STAGE_DAT::STAGE_DAT_T& stage, STAGE_DAT::STAGE_KND stage_knd, GAME_DATA::DIFF_KND d, int n,
                const SkipYield& yield, const std::vector<CHAR_DATA_battle::UNIT_KND>& set);

}  // namespace story_rules
