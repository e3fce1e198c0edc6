/*
 * Works out what story select may show and do from the story tree, the stage catalogue and the
 * player record. walk_marks recomputes the marks and stores them in the tree's nodes; try_unlock
 * and diff_lock_text read those stored marks, so a walk has to come first or they answer from old
 * values. A skip runs in steps: skip_limits copies the player's means, the two allowed tests
 * compare a count with them, roll_skip draws the yield, and apply_skip pays it, takes the price
 * and saves. Nothing is paid or taken before that last step.
 */
#include "units/story_select/story_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/text_format.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "catalog/units/unit_strength.h"
#include "record/common/rate.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"

namespace story_rules {

using GAME_DATA::DIFF_KND;
using STORY_DAT::DiffFlags;
using UK = CHAR_DATA_battle::UNIT_KND;

std::string event_caption(EVENT_KND knd) {
    switch (knd) {
        case EVENT_KND::EXP_up: return "経験値ＵＰ！";
        case EVENT_KND::MONEY_up: return "お金ＵＰ！";
        case EVENT_KND::DROP_up: return "ドロップ量ＵＰ！";
    }
    // Reached only by a value outside the enumeration's three; its caption is empty.
    return {};
}

namespace {

// Gives every difficulty an entry. walk_marks depends on this: a difficulty missing from a child's
// marks would not count against the parent.
DiffFlags all_of(bool v) {
    DiffFlags f;
    for (auto d : base::enum_values<DIFF_KND>()) f.insert_or_assign(d, v);
    return f;
}

bool stage_flag(const SAVE_DAT_scr::STAGE_DAT_T& r, DIFF_KND d, bool complete) {
    const auto i = static_cast<std::size_t>(d);
    // A difficulty beyond the end of either list counts as unmarked. Both lengths are tested
    // whichever mark is asked for.
    if (i >= r.clear_flag.size() || i >= r.mission_clear_flag.size()) return false;
    if (!complete) return r.clear_flag[i];
    const auto& m = r.mission_clear_flag[i];
    // Complete means all three missions of the difficulty; clear_flag isn't consulted for it.
    return m[0] && m[1] && m[2];
}

// One walk for both marks; `complete` picks the stage test.
DiffFlags walk_marks(const std::string& path, bool complete) {
    auto& tree = STORY_DAT::Story_tree();
    auto it = tree.find(path);
    // An unknown path reads as unmarked on every difficulty, and nothing is stored for it.
    if (it == tree.end()) return all_of(false);
    auto& node = *it->second;
    // Starts all true, and children can only knock marks out. If one child has EASY and NORMAL and
    // another only EASY, the menu node keeps EASY alone.
    DiffFlags out = all_of(true);
    // A node with a stage ends the walk: names listed under it are not visited, so their stored
    // marks stay as they were. Without a stage record all its marks are false.
    if (node.stage_knd != STAGE_DAT::STAGE_KND::None) {
        auto rec = SAVE_DAT_scr::get_STAGE_DAT(node.stage_knd);
        for (auto d : base::enum_values<DIFF_KND>()) out.insert_or_assign(d, rec && stage_flag(*rec, d, complete));
    } else {
        // Without this test a menu with no children would keep its initial true marks and pass as
        // cleared.
        if (node.Chiled_name.empty()) out = all_of(false);
        for (const auto& s : node.Chiled_name) {
            const std::string p = base::cformat("{0}/{1}", path, s);
            if (!tree.contains(p)) {
                // One listed child missing from the tree unmarks the whole node. The loop still
                // goes on, so that the remaining children get their stored marks refreshed; none
                // of them can turn a mark back to true.
                out = all_of(false);
                continue;
            }
            const auto child = walk_marks(p, complete);
            for (const auto& [d, v] : child)
                if (!v) out.insert_or_assign(d, false);
        }
    }
    // The two walks store into separate maps, so refreshing the clear marks leaves the complete
    // marks as they were, and the reverse.
    auto& target = complete ? node.Complete_flag : node.Clear_flag;
    for (const auto& [d, v] : out) target.insert_or_assign(d, v);
    return out;
}

}  // namespace

DiffFlags Cheack_Clear_flag(const std::string& path) {
    return walk_marks(path, false);
}

DiffFlags Cheack_Complete_flag(const std::string& path) {
    return walk_marks(path, true);
}

// One cleared difficulty on one listed node is enough. Paths not in the tree are passed over, and
// a locked node with an empty list stays locked. The function sets app_flag but doesn't take it
// back when marks change.
bool try_unlock(STORY_DAT::Story_tree_dat_T& node) {
    if (node.app_flag) return true;
    auto& tree = STORY_DAT::Story_tree();
    for (const auto& q : node.app_stage_path) {
        auto it = tree.find(q);
        if (it == tree.end()) continue;
        for (const auto& [d, v] : it->second->Clear_flag)
            if (v) {
                node.app_flag = true;
                return true;
            }
    }
    return false;
}

std::vector<EVENT_KND> stage_events(STAGE_DAT::STAGE_KND stage_knd) {
    std::vector<EVENT_KND> out;
    if (stage_knd == STAGE_DAT::STAGE_KND::None) return out;
    auto s = STAGE_DAT::Out_Stage_dat(stage_knd);
    if (!s) return out;
    // A rate of 1 means no bonus. A float holds 1.0 exactly, so the comparison needs no tolerance.
    if (s->EXP_up_rate != 1.0f) out.push_back(EVENT_KND::EXP_up);
    if (s->MONEY_up_rate != 1.0f) out.push_back(EVENT_KND::MONEY_up);
    if (s->DROP_up_rate != 1.0f) out.push_back(EVENT_KND::DROP_up);
    return out;
}

DIFF_KND preselect_difficulty(const SAVE_DAT_scr::STAGE_DAT_T& record) {
    // Walks down from the top and stops at the first cleared entry, so gaps don't matter: with
    // EASY and HARD cleared but not NORMAL, it gives HARD. Indices past the end of the list are
    // stepped over, and 0 is returned untested.
    int d = static_cast<int>(DIFF_KND::AB_EX);
    while (d > 0 && !(static_cast<std::size_t>(d) < record.clear_flag.size() && record.clear_flag[d])) --d;
    return static_cast<DIFF_KND>(d);
}

std::optional<std::string> diff_lock_text(const STORY_DAT::Story_tree_dat_T& node, DIFF_KND d) {
    if (d == DIFF_KND::EASY) return std::nullopt;
    // Computed after EASY has returned, so there is a lower difficulty to step down to.
    const auto below = static_cast<DIFF_KND>(static_cast<int>(d) - 1);
    auto it = node.Clear_flag.find(below);
    const bool below_cleared = it != node.Clear_flag.end() && it->second;
    // Difficulties above UNREAL never pass here, whatever is cleared, and end in the default text.
    // HARD with NORMAL cleared is open; with only EASY cleared it gets the NORMAL text.
    if (d <= DIFF_KND::UNREAL && below_cleared) return std::nullopt;
    switch (d) {
        case DIFF_KND::NORMAL: return "EASYクリアで解放";
        case DIFF_KND::HARD: return "NORMALクリアで解放";
        case DIFF_KND::UNREAL: return "HARDクリアで解放";
        default: return "未実装です";
    }
}

// Returns a reference into `stage`, so the result must not outlive it. The shared static empty
// list lets a missing difficulty return a reference too.
const std::vector<STAGE_DAT::Enemy_dat_T>& enemies(const STAGE_DAT::STAGE_DAT_T& stage, DIFF_KND d) {
    static const std::vector<STAGE_DAT::Enemy_dat_T> none;
    auto it = stage.e_dat.find(d);
    return it == stage.e_dat.end() ? none : it->second;
}

std::int32_t stamina_cost(const STAGE_DAT::STAGE_DAT_T& stage, DIFF_KND d) {
    auto it = stage.Stamina.find(d);
    return it == stage.Stamina.end() ? 0 : it->second;
}

std::int32_t enemy_strength(const STAGE_DAT::STAGE_DAT_T& stage, DIFF_KND d) {
    std::int64_t sum = 0;
    for (const auto& e : enemies(stage, d)) sum += CHAR_DATA_battle::Calc_STRENGTH(e);
    // The sum is kept in 64 bits and narrowed once, so a huge total stops at the int32 limit
    // instead of wrapping.
    return base::clamp_to<std::int32_t>(sum);
}

std::int32_t formation_strength(const std::vector<UK>& set) {
    std::int64_t sum = 0;
    for (auto k : set)
        if (k != UK::None) sum += CHAR_DATA_battle::Calc_STRENGTH(k);
    return base::clamp_to<std::int32_t>(sum);
}

// No table, no sets, an index out of range and an empty entry all give the same empty vector.
// start_seal then reports missing units for a stage that requires some.
std::vector<UK> selected_set(GAME_DATA::BATTLE_MAMBER size) {
    auto* sets = SAVE_DAT_scr::UNIT_FORMATION(size);
    if (!sets || sets->empty()) return {};
    const int i = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(size);
    if (i < 0 || static_cast<std::size_t>(i) >= sets->size() || !sets->at(i)) return {};
    return sets->at(i)->Unit_knd;
}

std::optional<std::string> start_seal(const STAGE_DAT::STAGE_DAT_T& stage, const std::vector<UK>& set) {
    std::optional<std::string> out;
    for (auto u : stage.Need_Unit)
        if (std::find(set.begin(), set.end(), u) == set.end()) {
            out = "必須ユニットが\n編成されていません";
            break;
        }
    // Runs even when a unit is missing, and its text overwrites the first one. An empty limit_path
    // means no limit; a path without a counter counts as no tries left.
    if (!stage.limit_path.empty()) {
        const auto& counts = SAVE_DAT_scr::Get_Stage_challenge();
        auto it = counts.find(stage.limit_path);
        if (it == counts.end() || it->second == 0) out = "挑戦回数が\n残っていません";
    }
    return out;
}

// The first failing test gives the text, so a stage that can't be skipped at all says so even when
// its start is sealed too.
std::optional<std::string> skip_seal(const STAGE_DAT::STAGE_DAT_T& stage, const SAVE_DAT_scr::STAGE_DAT_T& record,
                                     DIFF_KND d, bool start_sealed) {
    if (!stage.Skip_flag) return "スキップできません";
    if (!stage_flag(record, d, true)) return "ミッションが未達成";
    if (start_sealed) return "条件が満ちてません";
    return std::nullopt;
}

std::string weakness_text(const std::vector<STAGE_DAT::Enemy_dat_T>& list) {
    base::ordered_map<Spell_State::ELEMENT_KND, std::int32_t> element_sum;
    base::ordered_map<Spell_State::BUFF_KND, std::int32_t> buff_sum;
    for (const auto& e : list) {
        const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(e.Enemy_knd);
        for (auto k : base::enum_values<Spell_State::ELEMENT_KND>()) {
            // An enemy's own resistance replaces the unit's base value and isn't added to it: an
            // own value of 0 hides a base of -80.
            auto sp = e.SP_Resist_element.find(k);
            float r = 0.0f;
            if (sp != e.SP_Resist_element.end()) {
                r = sp->second;
            } else if (auto it = m.Resist_element.find(k); it != m.Resist_element.end()) {
                r = it->second;
            }
            // The threshold applies to each enemy before summing. Two enemies at -40 add nothing,
            // while -50 and -60 give -110.
            if (r <= -50.0f) element_sum[k] += base::f2i(r);
        }
        for (auto k : base::enum_values<Spell_State::BUFF_KND>()) {
            auto sp = e.SP_Resist_buff.find(k);
            float r = 0.0f;
            if (sp != e.SP_Resist_buff.end()) {
                r = sp->second;
            } else if (auto it = m.Resist_buff.find(k); it != m.Resist_buff.end()) {
                r = it->second;
            }
            if (r <= -50.0f) buff_sum[k] += base::f2i(r);
        }
    }
    std::vector<std::pair<std::string, std::int32_t>> pairs;
    for (const auto& [k, v] : element_sum)
        pairs.emplace_back(std::string(Spell_State::ELEMENT_NAME(k).value_or("")), v);
    for (const auto& [k, v] : buff_sum) pairs.emplace_back(std::string(Spell_State::BUFF_NAME(k).value_or("")), v);
    // The sums are negative, so ascending order puts the greatest weakness first. The sort has to
    // be stable to keep elements ahead of states at equal sums, as they were added first.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::string out;
    for (std::size_t i = 0; i < pairs.size() && i < 15; ++i) out += pairs[i].first + "\n";
    return out;
}

SkipLimits skip_limits(const STAGE_DAT::STAGE_DAT_T& stage, DIFF_KND d) {
    SkipLimits l;
    l.tickets = SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET);
    l.stamina = SAVE_DAT_scr::NOW_STAMINA();
    l.cost = stamina_cost(stage, d);
    const auto& counts = SAVE_DAT_scr::Get_Stage_challenge();
    // Without a counter `tries` stays empty, and both tests below then ignore it.
    if (auto it = counts.find(stage.limit_path); it != counts.end()) l.tries = it->second;
    return l;
}

// Tests n + 1 clears. With a cost of 10 and 35 stamina, n = 2 may still go up, as 30 is covered,
// but n = 3 may not, as 40 isn't.
bool skip_plus_allowed(const SkipLimits& l, int n) {
    if (std::int64_t{l.stamina} < std::int64_t{l.cost} * (n + 1)) return false;
    if (l.tickets <= n) return false;
    if (l.tries && *l.tries <= n) return false;
    return true;
}

bool skip_confirm_allowed(const SkipLimits& l, int n) {
    // A count of 0 would pass the comparisons below, so it is refused here.
    if (n < 1) return false;
    if (std::int64_t{l.stamina} < std::int64_t{l.cost} * n) return false;
    if (l.tickets < n) return false;
    if (l.tries && *l.tries < n) return false;
    return true;
}

void add_good(std::vector<ITEM_DATA::ITEM_DAT_T>& goods, const ITEM_DATA::ITEM_DAT_T& good, int num) {
    using namespace ITEM_DATA;
    for (auto& g : goods) {
        // Each kind is compared only when it isn't None. Otherwise two different spells would
        // match through their Item_knd, which is None in both.
        const bool same = (g.Item_knd != ITEM_KND::None && g.Item_knd == good.Item_knd) ||
                          (g.Spell_knd != Spell_State::SPELL_KND::None && g.Spell_knd == good.Spell_knd &&
                           g.Slot_num == good.Slot_num) ||
                          (g.Dish_knd != DISH_DATA::DISH_KND::None && g.Dish_knd == good.Dish_knd) ||
                          // A unit and its discs are two goods.
                          (g.Unit_knd != UK::None && g.Unit_knd == good.Unit_knd && g.DISC_flag == good.DISC_flag) ||
                          (g.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None && g.Worker_knd == good.Worker_knd);
        if (same) {
            g.Num = base::clamp_to<int>(std::int64_t{g.Num} + num);
            return;
        }
    }
    // A new entry is a copy with its amount replaced by `num`, which roll_skip has already scaled
    // by the drop rate.
    auto copy = good.ShallowCopy();
    copy.Num = num;
    goods.push_back(copy);
}

SkipYield roll_skip(const STAGE_DAT::STAGE_DAT_T& stage, DIFF_KND d, int n) {
    SkipYield y;
    const auto& list = enemies(stage, d);
    auto drops = stage.Drop_Item_list.find(d);
    for (int c = 0; c < n; ++c) {
        for (const auto& e : list) {
            // Rates are applied and turned into whole numbers per enemy, not on the total, so n
            // clears pay exactly n times one clear.
            y.money += base::f2i(stage.MONEY_up_rate * static_cast<float>(e.Kill_MONEY));
            y.exp += base::f2i(stage.EXP_up_rate * static_cast<float>(e.Kill_EXP));
            y.kills += 1;
        }
        if (drops == stage.Drop_Item_list.end()) continue;
        // Each drop is rolled on its own for each clear. DROP_up_rate scales the amount of a drop,
        // not its chance.
        for (const auto& g : drops->second)
            if (My_Library::My_Rate::Judge_Rate(g.Rate))
                add_good(y.goods, g, base::f2i(stage.DROP_up_rate * static_cast<float>(g.Num)));
    }
    return y;
}

// Checks no limits itself: the caller has to pass skip_confirm_allowed first and hand over the
// yield rolled for the same difficulty and count.
void apply_skip(const STAGE_DAT::STAGE_DAT_T& stage, STAGE_DAT::STAGE_KND stage_knd, DIFF_KND d, int n,
                const SkipYield& yield, const std::vector<UK>& set) {
    SAVE_DAT_scr::BATTLE_MONEY(std::int64_t{SAVE_DAT_scr::BATTLE_MONEY()} + yield.money);
    // Each unit's share is clamped to 32 bits, while the shared UNIT_EXP below is given the full
    // 64-bit sum.
    const auto exp = base::clamp_to<std::int32_t>(yield.exp);
    for (auto k : set) CHAR_DATA_battle::Get_EXP(k, exp);
    SAVE_DAT_scr::UNIT_EXP(std::int64_t{SAVE_DAT_scr::UNIT_EXP()} + yield.exp);
    for (const auto& g : yield.goods) g.Get_Item();
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAGE_SKIP_TICKET, -std::int64_t{n});
    SAVE_DAT_scr::NOW_STAMINA(std::int64_t{SAVE_DAT_scr::NOW_STAMINA()} -
                              std::int64_t{stamina_cost(stage, d)} * std::int64_t{n});
    // A stage without a counter is left alone. The limit keeps the byte from wrapping: 2 tries
    // less 3 gives 0, not 255.
    auto& counts = SAVE_DAT_scr::Get_Stage_challenge();
    if (auto it = counts.find(stage.limit_path); it != counts.end())
        it.value() = static_cast<std::uint8_t>(base::limit(static_cast<int>(it->second) - n, 0, 99));
    SAVE_DAT_scr::add_MISSION_STAGE_CLEAR(stage_knd, d, n);
    SAVE_DAT_scr::add_MISSION_ENEMY_KILL(yield.kills);
    // Saved once, after all the changes, so that payment and price go into the same save.
    SAVE_DAT_scr::Save_SaveData();
}

}  // namespace story_rules
