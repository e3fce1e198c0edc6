/*
 * Picks one action for a unit the computer steers and enters it on that unit. Enter_AI rebuilds
 * the shared decision state (the caster A_Unit, the friend and enemy lists, the buff cache), deals
 * with escaping, untargetable and still charging units, then runs the pattern of the unit's role.
 * A pattern asks the pickers for a candidate; the pickers get their lists from the searches, which
 * try every reachable cell, usable spell slot and aim, and choose through the Ranking rules.
 * Scores are signed: damage is negative, healing positive, so attack rules prefer the lower score
 * and heal rules the higher. Patterns also call each other with a true flag, which makes a pattern
 * that finds nothing return false without standing by, so that its caller can try the next one.
 */
#include "battle/core/ai.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text_format.h"
#include "battle/core/battle.h"
#include "battle/core/debug_log.h"
#include "battle/core/ranges.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "record/common/rate.h"

using CHAR_DATA_battle::ROLE_KND;
using Spell_State::BUFF_KND;
using Spell_State::SPELL_KND;
using Spell_State::SPELL_PLAN_KND;
using PH = GameManager_BATTLE::BATTLE_PHASE;
using FRAME = GAME_define::SPELL_FRAME;
using Candidate = AI_battle_calc::Candidate_T;

// Values run from 1 at the centre [3][3] to 7 in the corners: [3][4] gives 1 + 0 + 1 = 2 and
// [0][0] gives 1 + 3 + 3 = 7. Move_Front_Enemy reads them as the order in which to try cells
// around a target, nearest first.
const std::array<std::array<std::int32_t, 7>, 7> AI_battle_calc::Move_priority = [] {
    std::array<std::array<std::int32_t, 7>, 7> t{};
    for (std::int32_t j = 0; j < 7; ++j)
        for (std::int32_t k = 0; k < 7; ++k) t[j][k] = 1 + std::abs(j - 3) + std::abs(k - 3);
    return t;
}();

// Holds the battle by reference, so the battle must outlive this object. A_Unit stays null until a
// decision begins, and nearly all the searches and patterns dereference it.
AI_battle_calc::AI_battle_calc(GameManager_BATTLE& battle) : AI_move_map(battle), battle_(battle) {}

void AI_battle_calc::log(const std::string& text) {
    Debug_text_BATTLE::Add_AI_LOG(text, 3);
}

// Enters the walk first, then the spell. An empty course becomes nullopt, which is how a revival,
// built without a walk, is passed on. Spell_knd is not looked at here, so a walk-only candidate
// from or_walk_to_front must not come this way; AI_BLOCKER handles those itself.
void AI_battle_calc::cast(const Candidate& c) {
    A_Unit->AI_Enter_Move(c.Course_.empty() ? std::nullopt : std::optional<Course>(c.Course_));
    A_Unit->AI_Enter_Spell(c.spell_index, c.Attack_XY, c.Horming_unit);
}

bool AI_battle_calc::forward_of(Cell a, Cell b) const {
    return Ranking::further_forward(A_Unit->Enemy_flag(), a, b);
}

// Effect per step of waiting, so a quick spell can beat a stronger slow one. The limit keeps the
// divisor between 1 and 101, so a speed bonus larger than the charge time cannot make it zero or
// negative. An effect of -120 with charge time 4 and SPELL_SPD -1 gives c = 3 and a score of -120
// / 4 = -30.
std::int64_t AI_battle_calc::score(std::int64_t effect, SPELL_KND spell) const {
    const std::int32_t c =
        base::limit(Spell_State::Out_spell_state(spell).charge_time + A_Unit->SPELL_SPD(spell), 0, 100);
    return base::f2i<std::int64_t>(static_cast<double>(effect) / static_cast<double>(c + 1));
}

// The slots the caster could use now: not a bomb frame, filled, enabled and affordable with the
// current MP. All the searches start from this list, so a slot left out here is never proposed as
// a cast.
std::vector<FRAME> AI_battle_calc::considered_slots(bool not_mp_flag) const {
    std::vector<FRAME> out;
    for (const auto& [frame, slot] : A_Unit->Spell_dat()) {
        if (frame == FRAME::BOM || frame == FRAME::FLASH_BOM) continue;
        if (slot->spell_knd == SPELL_KND::None || !slot->use_flag) continue;
        const std::int32_t need = A_Unit->NEED_MP(frame);
        if (need > A_Unit->st.MP) continue;
        // Used by the grappler pattern, which wants attacks that cost nothing even when there is
        // MP to spare.
        if (not_mp_flag && need > 0) continue;
        out.push_back(frame);
    }
    return out;
}

namespace {
// Where the caster would stand after the walk. An empty course yields cell (0, 0), a fixed
// placeholder and not the caster's position.
Cell end_cell(const Candidate& c) {
    return c.Course_.empty() ? Cell{0, 0} : c.Course_.back();
}

// The index a walk over the list holds: the first, replaced by each later candidate the rule prefers.
template <class Replaces>
std::size_t held_after(const std::vector<Candidate>& list, Replaces replaces) {
    // An empty list also yields 0, so callers check for that before indexing. The pass depends on
    // list order, because a rule need not be a true ordering: under strongest, two casts of one
    // spell can each replace the other. For that reason std::min_element or a sort would not be an
    // equal substitute.
    std::size_t b = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (replaces(list[i], list[b])) b = i;
    return b;
}
}  // namespace

// Shared engine of the damage and buff searches; effect supplies the value of one damage entry on
// one unit. Results come out by course, then slot, then aim. That order matters, since ties keep
// the earlier candidate and the buff pickers simply take the first match.
template <class Effect>
std::vector<Candidate> AI_battle_calc::search(const Units& targets, SPELL_PLAN_KND plan, bool not_mp_flag,
                                              Effect effect) {
    std::vector<Candidate> out;
    std::vector<FRAME> slots;
    for (FRAME f : considered_slots(not_mp_flag)) {
        const auto& plans = Spell_State::Out_spell_state(A_Unit->spell_in(f)).spell_plan;
        if (std::find(plans.begin(), plans.end(), plan) != plans.end()) slots.push_back(f);
    }
    // Leaves before the path search when no usable slot serves this plan.
    if (slots.empty()) return out;
    const auto& courses = AI_move_map.Get_All_Course(*A_Unit).cource;
    const bool rev = A_Unit->Enemy_flag();
    for (const auto& course : courses) {
        const Cell cast_cell = course.now_XY;
        for (FRAME slot : slots) {
            const SPELL_KND spell = A_Unit->spell_in(slot);
            const auto& rec = Spell_State::Out_spell_state(spell);
            // A homing spell aims at the Grid_XY of each target, with no distance check at this
            // point; other spells aim at the cells within range of the cell the caster would have
            // walked to.
            const auto aims = rec.horming_flag
                                  ? Get_Unit_List_XY(targets)
                                  : battle_range::Get_Spell_Distance(spell, cast_cell, rev, battle_.W(), battle_.H());
            for (const Cell P : aims) {
                std::int64_t e = 0;
                std::vector<Unit*> hits;
                // Every damage entry is tested against every target and the effects add up. A unit
                // hit by two entries therefore appears twice in hits.
                for (std::size_t n = 0; n < rec.damage_dat.size(); ++n)
                    for (Unit* T : targets) {
                        const bool same_side = T->Enemy_flag() == A_Unit->Enemy_flag();
                        if (same_side != rec.friendly_flag) continue;
                        if (!T->Can_Target_flag(false)) continue;
                        // By the time of the cast the caster has walked, so its own position is
                        // the course's end and not the cell it stands on now. Without this, a
                        // spell that covers its caster would be judged from the old place.
                        const Cell pos = T == A_Unit ? cast_cell : T->Move_Grid_XY;
                        if (!battle_range::Check_Spell_Hit(spell, static_cast<std::int32_t>(n), P, pos, rev)) continue;
                        e += effect(*T, slot, static_cast<std::int32_t>(n));
                        hits.push_back(T);
                    }
                // Drops aims that hit nobody and aims that gain nothing, such as healing a unit at
                // full HP. A sum that cancels out to zero is dropped too.
                if (e == 0) continue;
                Candidate c;
                c.Course_ = course.mem_XY;
                c.Attack_XY = P;
                c.Total_Damage = score(e, spell);
                c.Hit_unit = std::move(hits);
                c.spell_index = slot;
                c.Spell_knd = spell;
                if (rec.horming_flag) {
                    // A unit that can be targeted before a fallen or escaped one on the same cell.
                    for (Unit* T : targets)
                        if (T->Grid_XY == P && T->Can_Target_flag(rec.Revival_flag)) {
                            c.Horming_unit = T;
                            break;
                        }
                    // Falls back to whoever stands there. For a homing spell P was taken from a
                    // target's Grid_XY, so this pass finds a unit whenever the first one did not.
                    if (!c.Horming_unit)
                        for (Unit* T : targets)
                            if (T->Grid_XY == P) {
                                c.Horming_unit = T;
                                break;
                            }
                }
                out.push_back(std::move(c));
            }
        }
    }
    return out;
}

// Scores damage and healing alike, by previewing each hit with Calc_Damage. Which of the two comes
// out depends on the plan's spells, and the sign of the score tells them apart.
std::vector<Candidate> AI_battle_calc::Get_All_Action_Damage(const Units& targets, SPELL_PLAN_KND plan,
                                                             bool not_mp_flag) {
    return search(targets, plan, not_mp_flag, [&](Unit& T, FRAME slot, std::int32_t n) -> std::int64_t {
        const std::int32_t v = battle_.Calc_Damage(*A_Unit, T, slot, n, false).damage_val;
        // Counts only what the unit can lose or regain. With 50 HP left, a hit of -80 counts as
        // -50; with 15 HP missing, a heal of 40 counts as 15. The cap applies to each damage entry
        // on its own, so two entries of -40 on that unit still add up to -80.
        return v < 0 ? base::limit(v, -T.st.HP, 0) : base::limit(v, 0, T.st.NOW_MAX_HP - T.st.HP);
    });
}

// Values a buff by the change it would bring to each unit's present buff, so one that is already
// in place counts for nothing and yields no candidate.
std::vector<Candidate> AI_battle_calc::Get_All_Action_Buff(const Units& targets, SPELL_PLAN_KND plan,
                                                           bool not_mp_flag) {
    const auto key = std::make_tuple(targets, plan, not_mp_flag);
    // The key compares the target pointers in order, the plan and the MP flag, but not the caster.
    // An entry is therefore valid only for the current A_Unit, and Enter_AI must clear the cache
    // before it sets another one. The buff patterns ask for one list many times, once for each
    // buff kind, and search only the first time.
    for (const auto& [k, v] : buff_cache_)
        if (k == key) return v;
    auto out = search(targets, plan, not_mp_flag, [&](Unit& T, FRAME slot, std::int32_t n) -> std::int64_t {
        const auto& D = Spell_State::Out_spell_state(A_Unit->spell_in(slot)).damage_dat.at(static_cast<std::size_t>(n));
        std::int64_t e = 0;
        for (const auto& s : D.SP_Effects) {
            // A unit that fully resists this kind gains nothing from it, though the spell's other
            // effects still count.
            if (T.Resist_Buff(s.buff_knd) >= 100) continue;
            const std::int32_t w = s.val;
            const std::int32_t u = T.buff(s.buff_knd).val;
            // The gain over the present value u, held between zero and the spell's own value w.
            // For w = 30: u = 10 counts 20, u = 50 counts 0, and u = -20 counts 30 rather than 50.
            // For w = -30 and u = -10 it counts -20.
            e += w < 1 ? base::limit(w - u, w, 0) : base::limit(w - u, 0, w);
        }
        return e;
    });
    // The buff search draws nothing and changes nothing: within one decision its answer is the same each time.
    buff_cache_.emplace_back(key, out);
    return out;
}

// Proposes each usable revival slot for the one fallen unit D, with no path search and no plan
// filter. Course_ stays empty and Attack_XY stays at its default, so the target is carried by
// Horming_unit alone.
std::vector<Candidate> AI_battle_calc::Get_All_Revival(Unit& D, bool not_mp_flag) {
    std::vector<Candidate> out;
    for (FRAME slot : considered_slots(not_mp_flag)) {
        const SPELL_KND spell = A_Unit->spell_in(slot);
        const auto& rec = Spell_State::Out_spell_state(spell);
        if (!rec.Revival_flag) continue;
        Candidate c;
        const float rate = rec.damage_dat.empty() ? 0.0f : rec.damage_dat.front().rate;
        const std::int32_t ch = base::limit(rec.charge_time + A_Unit->SPELL_SPD(spell), 0, 100);
        // The same division by waiting time as in score, but over the rate of the first damage
        // entry: a rate of 50 with a charge of 4 gives 50 / 5 = 10. A spell without entries scores
        // 0 and still stays a candidate.
        c.Total_Damage = base::f2i<std::int64_t>(static_cast<double>(rate) / static_cast<double>(ch + 1));
        c.Hit_unit = {&D};
        c.Horming_unit = &D;
        c.spell_index = slot;
        c.Spell_knd = spell;
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Cell> AI_battle_calc::Get_Unit_List_XY(const Units& list) const {
    std::vector<Cell> out;
    for (const Unit* u : list) out.push_back(u->Grid_XY);
    return out;
}

// The reachable walk that ends furthest toward the other side. It starts from the first course, so
// the path finder's list must hold at least one. If that first course is empty, the result stays
// empty, which or_walk_to_front takes as no walk.
Course AI_battle_calc::Move_Front_Line() {
    Destination_AI_battle finder(battle_);
    const auto& courses = finder.Get_All_Course(*A_Unit).cource;
    Course held = courses.front().mem_XY;
    for (const auto& c : courses)
        if (!held.empty() && forward_of(c.now_XY, held.back())) held = c.mem_XY;
    return held;
}

// --- Pickers ---

AI_battle_calc::Ranking AI_battle_calc::ranking() const {
    // The MP lookup captures the unit pointer by value, so a Ranking stays bound to the unit it
    // was made for even if A_Unit changes later.
    return {.enemy = A_Unit->Enemy_flag(),
            .mp = [u = A_Unit](const Candidate& c) { return u->NEED_MP(c.spell_index); }};
}

std::size_t AI_battle_calc::Ranking::strongest(const Candidates& list) const {
    auto replaces = [&](const Candidate& c, const Candidate& held) {
        if (c.Total_Damage < held.Total_Damage) return true;
        // A weaker cast of the same spell passes on to the MP and position tests. With -30 held, a
        // -20 cast of that spell for equal MP replaces it when its walk ends further forward; a
        // -20 cast of a different spell does not.
        if (c.Total_Damage > held.Total_Damage && c.Spell_knd != held.Spell_knd) return false;
        if (mp(c) != mp(held)) return mp(c) < mp(held);
        return further_forward(enemy, end_cell(c), end_cell(held));
    };
    return held_after(list, replaces);
}

std::size_t AI_battle_calc::Ranking::by_column(const Candidates& list, bool back) const {
    auto replaces = [&](const Candidate& c, const Candidate& held) {
        const Cell ce = end_cell(c), he = end_cell(held);
        // The column decides before any score. With back set, a friend's candidate ending at x = 2
        // beats one ending at x = 4, however much more damage the latter does.
        if (ce.x != he.x) return back ? further_forward(enemy, he, ce) : further_forward(enemy, ce, he);
        if (c.Total_Damage != held.Total_Damage) return c.Total_Damage < held.Total_Damage;
        return mp(c) < mp(held);
    };
    return held_after(list, replaces);
}

bool AI_battle_calc::Ranking::stronger_or_cheaper(const Candidate& c, const Candidate& held) const {
    if (c.Total_Damage != held.Total_Damage) return c.Total_Damage > held.Total_Damage;
    return mp(c) < mp(held);
}

Candidate AI_battle_calc::or_walk_to_front(Candidate held) {
    const Course front = Move_Front_Line();
    // The front must be strictly further forward, so a candidate that already ends in the foremost
    // column keeps its spell.
    if (!front.empty() && forward_of(front.back(), end_cell(held))) {
        held.Course_ = front;
        // None marks the candidate as walk-only. The slot, aim and score of the dropped spell
        // remain in the other fields, so callers must test Spell_knd before they enter a spell.
        held.Spell_knd = SPELL_KND::None;
    }
    return held;
}

std::optional<Candidate> AI_battle_calc::Calc_AI_ATTACK_MAX(SPELL_PLAN_KND plan, bool not_mp_flag) {
    auto list = Get_All_Action_Damage(Unit_ENEMY_list, plan, not_mp_flag);
    if (list.empty()) {
        log("当てられる技：無し\n");
        return std::nullopt;
    }
    return list[ranking().strongest(list)];
}

std::optional<Candidate> AI_battle_calc::Calc_AI_ATTACK_LONG(SPELL_PLAN_KND plan, bool not_mp_flag) {
    auto list = Get_All_Action_Damage(Unit_ENEMY_list, plan, not_mp_flag);
    if (list.empty()) {
        log("当てられる技：無し\n");
        return std::nullopt;
    }
    return list[ranking().by_column(list, true)];
}

// Picks the best heal among those that reach at least one unit at or below damage_rate percent of
// its HP. The score still counts every unit hit, not just the wounded ones.
std::optional<Candidate> AI_battle_calc::Calc_AI_HEAL(const Units& targets, SPELL_PLAN_KND plan,
                                                      std::int32_t damage_rate, bool not_mp_flag) {
    auto list = Get_All_Action_Damage(targets, plan, not_mp_flag);
    if (list.empty()) {
        log("当てられる技：無し\n");
        return std::nullopt;
    }
    const float t = static_cast<float>(damage_rate) / 100.0f;
    const Ranking rank = ranking();
    std::optional<std::size_t> b;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        const bool wounded = std::any_of(c.Hit_unit.begin(), c.Hit_unit.end(), [&](const Unit* u) {
            // The test for a positive maximum guards the division. The limit itself is included:
            // with damage_rate 50, a unit at 40 of 80 HP qualifies.
            return u->st.NOW_MAX_HP > 0 && static_cast<float>(u->st.HP) / static_cast<float>(u->st.NOW_MAX_HP) <= t;
        });
        if (wounded && (!b || rank.stronger_or_cheaper(c, list[*b]))) b = i;
    }
    if (!b) return std::nullopt;
    return list[*b];
}

std::optional<Candidate> AI_battle_calc::Calc_AI_ADVANCE_DAMAGE(const Units& targets, SPELL_PLAN_KND plan,
                                                                bool not_mp_flag) {
    auto list = Get_All_Action_Damage(targets, plan, not_mp_flag);
    if (list.empty()) return std::nullopt;
    return or_walk_to_front(list[ranking().by_column(list, false)]);
}

std::optional<Candidate> AI_battle_calc::Calc_AI_ADVANCE_BUFF(const Units& targets, SPELL_PLAN_KND plan,
                                                              bool not_mp_flag) {
    auto list = Get_All_Action_Buff(targets, plan, not_mp_flag);
    if (list.empty()) return std::nullopt;
    return or_walk_to_front(list[ranking().by_column(list, false)]);
}

// Settles on one fallen unit first, the one with the highest level and the earliest in the list
// among equals, and only then looks for a spell to revive it.
std::optional<Candidate> AI_battle_calc::Calc_AI_REVIVAL(const Units& targets, bool not_mp_flag) {
    log("蘇生キャラを検索...");
    Unit* dead = nullptr;
    for (Unit* u : targets)
        if (!u->survive_flag() && (!dead || u->LV() > dead->LV())) dead = u;
    if (!dead) {
        log("[なし]\n");
        return std::nullopt;
    }
    log("[あり]\n");
    auto list = Get_All_Revival(*dead, not_mp_flag);
    if (list.empty()) return std::nullopt;
    const Ranking rank = ranking();
    return list[held_after(
        list, [&](const Candidate& c, const Candidate& held) { return rank.stronger_or_cheaper(c, held); })];
}

namespace {
bool spell_has_buff(SPELL_KND spell, BUFF_KND knd) {
    const auto kinds = Spell_State::Out_Total_buff_knd(spell);
    return std::find(kinds.begin(), kinds.end(), knd) != kinds.end();
}
}  // namespace

// Takes the first candidate whose spell carries the wanted buff, in search order and without
// ranking. A spell with several buffs may qualify even if its gain comes from another of them.
std::optional<Candidate> AI_battle_calc::Calc_AI_BUFF(const Units& targets, BUFF_KND knd, bool not_mp_flag) {
    for (const auto& c : Get_All_Action_Buff(targets, SPELL_PLAN_KND::BUFF, not_mp_flag))
        if (spell_has_buff(c.Spell_knd, knd)) return c;
    return std::nullopt;
}

std::optional<Candidate> AI_battle_calc::Calc_AI_DEBUFF(const Units& targets, BUFF_KND knd, bool not_mp_flag) {
    for (const auto& c : Get_All_Action_Buff(targets, SPELL_PLAN_KND::DEBUFF, not_mp_flag))
        if (spell_has_buff(c.Spell_knd, knd)) return c;
    return std::nullopt;
}

// --- Queries ---

Unit* AI_battle_calc::Search_Unit_Most_Front(const Units& list, const Unit* plan_unit, bool not_self_flag) const {
    Unit* h = nullptr;
    for (Unit* u : list) {
        // An escaped unit has left the field: nobody walks to its cell.
        if (!u->survive_flag() || u->Escape_flag) continue;
        // Passing the caster with not_self_flag keeps it from being chosen as its own destination.
        if (not_self_flag && u == plan_unit) continue;
        if (!h) {
            h = u;
            continue;
        }
        // Forward is judged by the side of the unit looked at, so a list should hold one side
        // only. In the same column the unit with less HP wins: of two friends at x = 5 with 30 and
        // 12 HP, the second is returned.
        if ((u->Enemy_flag() && u->Grid_XY.x < h->Grid_XY.x) || (!u->Enemy_flag() && u->Grid_XY.x > h->Grid_XY.x) ||
            (u->Grid_XY.x == h->Grid_XY.x && u->st.HP < h->st.HP))
            h = u;
    }
    return h;
}

// Whether someone else still able to act as a target covers the role. The caster is left out, and
// a fallen holder of the role does not count, so others may step in for it.
bool AI_battle_calc::Check_Friend_Plan(ROLE_KND role) const {
    return std::any_of(Unit_FRIEND_list.begin(), Unit_FRIEND_list.end(), [&](const Unit* u) {
        return u != A_Unit && u->Can_Target_flag(false) && u->Out_Base_status().role_knd == role;
    });
}

AI_battle_calc::Units AI_battle_calc::Search_role(const Units& list, ROLE_KND role) const {
    Units out;
    for (Unit* u : list)
        if (u->Out_Base_status().role_knd == role) out.push_back(u);
    return out;
}

// Looks at what the unit owns, not at what it can cast: unlike considered_slots it ignores MP and
// use_flag. AI_BUFFER relies on this to approach a target although no cast is possible this turn.
bool AI_battle_calc::Cheak_Unit_Have_Buff(const Unit& unit, BUFF_KND knd) const {
    for (const auto& [frame, slot] : unit.Spell_dat()) {
        if (frame == FRAME::BOM || frame == FRAME::FLASH_BOM) continue;
        if (spell_has_buff(slot->spell_knd, knd)) return true;
    }
    return false;
}

// Aims for the free cell nearest to the enemy's foremost unit and returns the course toward it.
// Gives nullopt when no enemy is left on the field or no cell in the 7 by 7 square around the unit
// can be entered.
std::optional<Course> AI_battle_calc::Move_Front_Enemy() {
    Unit* t = Search_Unit_Most_Front(Unit_ENEMY_list, A_Unit, true);
    if (!t) return std::nullopt;
    Destination_AI_battle probe(battle_);
    for (std::int32_t i = 0; i < 49; ++i)
        for (std::int32_t j = 0; j < 7; ++j)
            for (std::int32_t k = 0; k < 7; ++k) {
                // Each pass over i visits just the cells of that distance rank. Only the values 1
                // to 7 occur in the table, so the first match tried is the target's own cell and
                // the later passes find nothing. Among equally near cells the smaller x offset
                // comes first.
                if (Move_priority[j][k] != i) continue;
                const Cell cell = t->Grid_XY + Cell{j - 3, k - 3};
                if (probe.Judge_move(cell, *A_Unit)) return AI_move_map.Get_BestCourse_Try_to_Go(*A_Unit, cell);
            }
    return std::nullopt;
}

// --- The decision and the roles ---

void AI_battle_calc::Enter_AI(Unit& U) {
    // Must come before anything searches for the new unit, as cached candidates belong to the
    // previous caster and to the positions at that time.
    buff_cache_.clear();
    Debug_text_BATTLE::Reset_AI_text();
    if (Unit* now = battle_.Now_Battle_unit()) log("◆" + now->object_name() + "\n");
    // Friend and enemy are relative to the deciding unit: for a unit of the enemy side the two
    // battle lists change places.
    Unit_FRIEND_list = U.Enemy_flag() ? battle_.enemies() : battle_.friends();
    Unit_ENEMY_list = U.Enemy_flag() ? battle_.friends() : battle_.enemies();
    A_Unit = &U;
    // Possible from turn 4 on. Judge_Rate stands last, so it is called only for units that have
    // the ability and only once the turn allows it.
    if (U.Search_Ability(Ability_State::ABILITY_KND::ESCAPE_4_25) && battle_.Turn_now_num > 3 &&
        My_Library::My_Rate::Judge_Rate(25)) {
        battle_.Change_Battel_Phase(PH::UNIT_BATTLE);
        U.AI_Enter_Escape();
        return;
    }
    if (!U.Can_Target_flag(false)) {
        battle_.Change_Battel_Phase(PH::UNIT_END);
        return;
    }
    if (U.Action_knd == Unit::UNIT_ACTION_KND::CHARGE) {
        const SPELL_KND s = U.Sel_Spell();
        const std::int32_t n = Spell_State::Out_spell_state(s).charge_time + U.SPELL_SPD(s);
        // Stays with the chosen spell while the charge is unfinished, and also once it is finished
        // if the spell would still hit something. Only a finished charge with nothing to hit goes
        // on to be cancelled and decided anew.
        if (U.charge_cnt < n || battle_.Check_Hit_Spell(U)) {
            battle_.Change_Battel_Phase(PH::UNIT_BATTLE);
            return;
        }
        // Control continues below after the reset, so the unit chooses a new action in this same
        // decision.
        battle_.Reset_Attack(U);
        battle_.Refresh_ALL_Grid_Event();
    }
    Cannot_Move_flag = !battle_.Battle_Unit_Can_Move_flag();
    Cannot_Attack_flag = !battle_.Battle_Unit_Can_Attack_flag();
    if (Cannot_Move_flag && Cannot_Attack_flag) return;
    // The false flag makes the role's pattern responsible for the final fallback, as no other
    // pattern follows it.
    switch (U.Out_Base_status().role_knd) {
        case ROLE_KND::ATTACKER: AI_ATTACKER(false); break;
        case ROLE_KND::SHOOTER: AI_SHOOTER(false); break;
        case ROLE_KND::COMMANDER: AI_COMMANDER(false); break;
        case ROLE_KND::BLOCKER: AI_BLOCKER(false); break;
        case ROLE_KND::HEALER: AI_HEALER(false); break;
        case ROLE_KND::BUFFER: AI_BUFFER(false); break;
        case ROLE_KND::DEBUFFER: AI_DEBUFFER(false); break;
        case ROLE_KND::GRAPPLER: AI_GRAPPLER(false); break;
        default: break;
    }
}

// Strongest attack, else a walk toward the enemy front. It returns false only when neither exists,
// so a caller that tries it as a substitute seldom goes further.
bool AI_battle_calc::AI_ATTACKER(bool f) {
    log("行動パターン[アタッカー]\n");
    log("最大ダメージが出せる技を検索\n");
    if (auto c = Calc_AI_ATTACK_MAX(SPELL_PLAN_KND::ATTACK, false)) {
        cast(*c);
        return true;
    }
    log("該当技：無し\n");
    log("敵最前線の近くへ移動...");
    if (auto w = Move_Front_Enemy()) {
        log("[可能]\n");
        A_Unit->AI_Enter_Move(w);
        return true;
    }
    log("[不可]\n");
    if (!f) {
        log("何もできないので待機");
        A_Unit->AI_Enter_Stanby();
    }
    return false;
}

// The common end of the patterns that found no spell: toward the enemy's front line, else (when no other pattern
// follows) stand by.
bool AI_battle_calc::advance_or_stand_by(bool f) {
    if (auto w = Move_Front_Enemy()) {
        log("敵最前線の近くへ移動\n");
        A_Unit->AI_Enter_Move(w);
        return true;
    }
    if (!f) {
        log("何もできないので待機");
        A_Unit->AI_Enter_Stanby();
    }
    return false;
}

bool AI_battle_calc::AI_SHOOTER(bool f) {
    log("行動パターン[シューター]\n");
    log("最も遠くから出せる技を検索\n");
    if (auto c = Calc_AI_ATTACK_LONG(SPELL_PLAN_KND::ATTACK, false)) {
        cast(*c);
        return true;
    }
    log("該当技：無し\n");
    return advance_or_stand_by(f);
}

bool AI_battle_calc::AI_GRAPPLER(bool f) {
    log("行動パターン[グラップラー]\n");
    log("最大ダメージが出せるＭＰ消費無しの技を検索\n");
    if (auto c = Calc_AI_ATTACK_MAX(SPELL_PLAN_KND::ATTACK, true)) {
        cast(*c);
        return true;
    }
    log("該当技：無し\n");
    return advance_or_stand_by(f);
}

// Tries a heal for friends at half HP or less, then a defensive buff, then an attack. The last two
// prefer the most forward stand and may turn into a plain walk to the front.
bool AI_battle_calc::AI_BLOCKER(bool f) {
    log("行動パターン[ブロッカー]\n");
    log("できる限り前線に出る行動を検索\n");
    log("回復技の検索...");
    auto c = Calc_AI_HEAL(Unit_FRIEND_list, SPELL_PLAN_KND::HEAL, 50, false);
    if (!c) {
        log("[なし]\n");
        log("防御系の技の検索...");
        c = Calc_AI_ADVANCE_BUFF(Unit_FRIEND_list, SPELL_PLAN_KND::DEFENCE, false);
    }
    if (!c) {
        log("[なし]\n");
        log("攻撃技の検索...");
        c = Calc_AI_ADVANCE_DAMAGE(Unit_ENEMY_list, SPELL_PLAN_KND::ATTACK, false);
    }
    if (!c) {
        log("[なし]\n");
        if (!f) {
            log("何もできないので前線の敵に接近だけする");
            // May pass nullopt on when no cell near the enemy front is free. Unlike the other
            // patterns, this one does not stand by.
            A_Unit->AI_Enter_Move(Move_Front_Enemy());
        }
        return false;
    }
    log("[あり]\n");
    A_Unit->AI_Enter_Move(c->Course_);
    // A spell kind of None is the walk-only mark set by or_walk_to_front, so the leftover slot and
    // aim must not be entered.
    if (c->Spell_knd != SPELL_KND::None)
        A_Unit->AI_Enter_Spell(c->spell_index, c->Attack_XY, c->Horming_unit);
    else
        log("移動のみを優先\n");
    return true;
}

// Heals friends at 80 percent HP or less, then revives. When called on its own it goes on to the
// other patterns, attacking first if no other friend is an attacker or shooter.
bool AI_battle_calc::AI_HEALER(bool f) {
    log("行動パターン[ヒーラー]\n");
    log("ＨＰが８０％以下の仲間を検索して回復する\n");
    if (auto c = Calc_AI_HEAL(Unit_FRIEND_list, SPELL_PLAN_KND::HEAL, 80, false)) {
        cast(*c);
        return true;
    }
    log("回復対象なし\n");
    log("蘇生行動\n");
    if (auto c = Calc_AI_REVIVAL(Unit_FRIEND_list, false)) {
        cast(*c);
        return true;
    }
    log("蘇生なし\n");
    // As a substitute it stops here and leaves the next choice to the caller, instead of starting
    // its own chain of patterns.
    if (f) return false;
    if (!Check_Friend_Plan(ROLE_KND::ATTACKER) && !Check_Friend_Plan(ROLE_KND::SHOOTER) && AI_ATTACKER(true))
        return true;
    if (AI_BUFFER(true) || AI_DEBUFFER(true) || AI_SHOOTER(true) || AI_ATTACKER(true)) return true;
    log("何もできないので待機");
    A_Unit->AI_Enter_Stanby();
    return false;
}

// Fills the gaps in the team: it takes on a role only if no other targetable friend has it. With a
// blocker and a shooter present, it skips the blocking and attacking patterns and tries healing,
// buffing and debuffing. If all roles are covered it stands by.
bool AI_battle_calc::AI_COMMANDER(bool f) {
    log("行動パターン[コマンダー]\n");
    if (f) return false;
    if (!Check_Friend_Plan(ROLE_KND::BLOCKER) && AI_BLOCKER(true)) return true;
    if (!Check_Friend_Plan(ROLE_KND::HEALER) && AI_HEALER(true)) return true;
    if (!Check_Friend_Plan(ROLE_KND::ATTACKER) && !Check_Friend_Plan(ROLE_KND::SHOOTER) && AI_ATTACKER(true))
        return true;
    if (!Check_Friend_Plan(ROLE_KND::BUFFER) && AI_BUFFER(true)) return true;
    if (!Check_Friend_Plan(ROLE_KND::DEBUFFER) && AI_DEBUFFER(true)) return true;
    log("何もできないので待機");
    A_Unit->AI_Enter_Stanby();
    return false;
}

bool AI_battle_calc::AI_BUFFER(bool f) {
    log("行動パターン[バッファー]\n");
    // Pairs in order of preference: defence for blockers, attack for shooters and then attackers,
    // speed and defence for everyone, and at last each kind for everyone. A repeated friend list
    // costs no new search, thanks to the buff cache.
    std::vector<std::pair<Units, BUFF_KND>> pairs;
    const Units blockers = Search_role(Unit_FRIEND_list, ROLE_KND::BLOCKER);
    const Units shooters = Search_role(Unit_FRIEND_list, ROLE_KND::SHOOTER);
    const Units attackers = Search_role(Unit_FRIEND_list, ROLE_KND::ATTACKER);
    for (BUFF_KND k : {BUFF_KND::DEF, BUFF_KND::S_DEF, BUFF_KND::HP}) pairs.emplace_back(blockers, k);
    for (BUFF_KND k : {BUFF_KND::ATK, BUFF_KND::S_ATK}) pairs.emplace_back(shooters, k);
    for (BUFF_KND k : {BUFF_KND::ATK, BUFF_KND::S_ATK}) pairs.emplace_back(attackers, k);
    for (BUFF_KND k : {BUFF_KND::SPD, BUFF_KND::DEF, BUFF_KND::S_DEF}) pairs.emplace_back(Unit_FRIEND_list, k);
    for (BUFF_KND k : base::enum_values<BUFF_KND>()) pairs.emplace_back(Unit_FRIEND_list, k);
    for (const auto& [list, k] : pairs) {
        if (auto c = Calc_AI_BUFF(list, k, false)) {
            cast(*c);
            return true;
        }
        // Reached when this buff cannot be cast to any gain. If the caster owns such a spell, it
        // walks toward the first unit of the list and the decision ends, so later pairs are not
        // tried. The check for an empty list protects front() when nobody has the role.
        if (!list.empty() && Cheak_Unit_Have_Buff(*A_Unit, k)) {
            A_Unit->AI_Enter_Move(AI_move_map.Get_BestCourse_Try_to_Go(*A_Unit, list.front()->Grid_XY));
            return true;
        }
    }
    if (f) return false;
    if (AI_ATTACKER(true) || AI_DEBUFFER(true)) return true;
    log("何もできないので待機");
    A_Unit->AI_Enter_Stanby();
    return false;
}

// Goes through the buff kinds in their enum order and casts the first debuff that changes
// something. It never walks toward the enemy without a cast; if nothing is found it stands by or,
// as a substitute, returns false.
bool AI_battle_calc::AI_DEBUFFER(bool f) {
    log("行動パターン[デバッファー]\n");
    for (BUFF_KND k : base::enum_values<BUFF_KND>())
        if (auto c = Calc_AI_DEBUFF(Unit_ENEMY_list, k, false)) {
            cast(*c);
            return true;
        }
    if (f) return false;
    log("何もできないので待機");
    A_Unit->AI_Enter_Stanby();
    return false;
}
