/*
 * Holds the rules for spending on units, spells and staff, apart from the screens that show them.
 * Each kind of order has a check(), which gives a refusal text or nothing, and an apply(), which
 * runs the same check again before it changes the record. The price and preview functions are
 * shared by the two, so what is tested is what is charged. Everything reads and writes the live
 * save record, so an order can become stale between check and apply.
 */
#include "units/upgrade/upgrade_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "catalog/units/worker_catalog.h"
#include "record/missions.h"
#include "record/store.h"
#include "record/store_life.h"

namespace upgrade {

using CHAR_DATA_battle::UNIT_KND;
using Spell_State::SPELL_KND;

namespace {

// A Verdict that holds a Refusal means no; std::nullopt means the order may go ahead.
Refusal refuse(std::string text) {
    return Refusal{std::move(text)};
}

// The owned record, or null for None, a kind outside the record or a unit not owned.
SAVE_DAT_scr::UnitPtr owned_unit(UNIT_KND unit) {
    if (unit == UNIT_KND::None) return nullptr;
    // The record is asked first whether it has this kind, so UNIT_DAT() is reached only for a key
    // that exists.
    if (!SAVE_DAT_scr::live().Unit_dat.contains(static_cast<std::int32_t>(unit))) return nullptr;
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    return u && u->get_flag ? u : nullptr;
}

// The worker's kind is used directly as an index into the list, so it is tested against both ends.
// Null comes back for None, an index outside the list, an empty entry or a worker whose app_flag
// is off.
SAVE_DAT_scr::WorkerPtr owned_worker(CHAR_DATA_cafe::WORKER_KND worker) {
    if (worker == CHAR_DATA_cafe::WORKER_KND::None) return nullptr;
    const auto i = static_cast<std::int64_t>(worker);
    const auto& list = SAVE_DAT_scr::live().Worker_dat;
    if (i < 0 || i >= static_cast<std::int64_t>(list.size())) return nullptr;
    auto w = list[static_cast<std::size_t>(i)];
    return w && w->app_flag ? w : nullptr;
}

// The rank comes from the kind in Status_knd, which is stored in the record and is not taken from
// the key the unit is filed under.
GAME_define::RANK_KND unit_rank(const SAVE_DAT_scr::UnitPtr& u) {
    return CHAR_DATA_battle::Out_Unit_base_dat(u->Status_knd).rank;
}

// The unit's own discs and the discs of its rank may be mixed freely. With a need of 30, 20 and 10
// pass while 20 and 9 do not. A need of 0 is refused, because the price functions return 0 when
// there is nothing to buy.
bool mix_covers(std::int32_t need, const SAVE_DAT_scr::UnitPtr& u, std::int32_t use_unit, std::int32_t use_rank) {
    if (use_unit < 0 || use_rank < 0) return false;
    if (use_unit > u->DISC_NUM() || use_rank > SAVE_DAT_scr::get_ITEM_DISC(unit_rank(u))) return false;
    return need != 0 && use_unit + use_rank >= need;
}

// Expects amounts that mix_covers() has passed, as it does not test the stock itself. Rank discs
// are a common stock for the rank, the others belong to the unit.
void pay_discs(const SAVE_DAT_scr::UnitPtr& u, std::int32_t use_unit, std::int32_t use_rank) {
    u->DISC_NUM(u->DISC_NUM() - use_unit);
    SAVE_DAT_scr::add_ITEM_DISC(unit_rank(u), -static_cast<std::int64_t>(use_rank));
}

// None and a slot outside 0 to 3 count as zero chips, so callers can test the amount alone; the
// range test also keeps at() from throwing.
std::int32_t chip_count(SPELL_KND spell, std::int32_t slot) {
    if (spell == SPELL_KND::None || slot < 0 || slot > 3) return 0;
    auto chip = SAVE_DAT_scr::get_ITEM_SPELL_CHIP(spell);
    return chip ? chip->frame_num.at(static_cast<std::size_t>(slot)) : 0;
}

}  // namespace

// Level-up.

std::int32_t level_up_need(UNIT_KND unit) {
    auto u = owned_unit(unit);
    if (!u) return 0;
    // Experience already on the unit counts towards the level: with 1000 for the level and 200
    // held, 800 is left.
    return CHAR_DATA_battle::Need_LVup_exp(u->LV()) - u->EXP;
}

Verdict check(const LevelUp& order) {
    auto u = owned_unit(order.unit);
    if (!u) return refuse("ユニットを選択してください");
    // A level in the order guards against a stale one: if the unit has moved on since, the order
    // is refused. A negative from_level skips the test.
    if (order.from_level >= 0 && u->LV() != order.from_level) return refuse("ユニットを選択してください");
    if (u->LV() >= u->LV_cap) return refuse("ＬＶ-ＭＡＸ");
    if (SAVE_DAT_scr::UNIT_EXP() < level_up_need(order.unit)) return refuse("ＥＸＰが足りません");
    return std::nullopt;
}

Verdict apply(const LevelUp& order) {
    if (auto no = check(order)) return no;
    // Read before the pool is touched, so the amount taken out and the amount given to the unit
    // are one number. The save is not written here; the level-up screen does that when the button
    // is released or the screen is left.
    const auto need = level_up_need(order.unit);
    SAVE_DAT_scr::UNIT_EXP(static_cast<std::int64_t>(SAVE_DAT_scr::UNIT_EXP()) - need);
    CHAR_DATA_battle::Get_EXP(order.unit, need);
    return std::nullopt;
}

// Counts the hold time and returns true when one interval is full. The next wait is a quarter
// shorter: from 1.0 it goes to 0.75, then 0.5625, down to 0.05. The counter restarts from zero, so
// a long frame still gives at most one level.
bool LevelHold::advance(float dt) {
    LVup_cnt += dt;
    if (LVup_time > LVup_cnt) return false;
    LVup_cnt = 0.0f;
    LVup_time = base::limit(LVup_time * 0.75f, 0.05f, 1.0f);
    return true;
}

// Disc mixer.

DiscLimits disc_limits(std::int32_t need, std::int32_t use_unit, std::int32_t use_rank, std::int32_t unit_have,
                       std::int32_t rank_have) {
    // Each side may fill what the other leaves open, up to its stock. With a need of 30, 20 unit
    // discs and 10 rank discs chosen, and stocks of 50 and 5, the limits are min(20, 50) = 20 and
    // min(10, 5) = 5. The zero floor covers a side that already exceeds the need.
    return {.unit_limit = std::max(0, std::min(need - use_rank, unit_have)),
            .rank_limit = std::max(0, std::min(need - use_unit, rank_have))};
}

// Turns the step count of a held button into an amount: the first step gives 1, steps 1 to 29 give
// nothing so a short press counts once, steps 30 to 89 give 1 each, and from 90 on 10 each.
std::int32_t disc_step(std::int32_t steps) {
    if (steps == 0) return 1;
    if (steps < 30) return 0;
    if (steps < 90) return 1;
    return 10;
}

// Tier-up.

std::int32_t tier_up_need(UNIT_KND unit) {
    return owned_unit(unit) ? CHAR_DATA_battle::Tier_Cost_SAVE(unit) : 0;
}

Verdict check(const TierUp& order) {
    auto u = owned_unit(order.unit);
    if (!u) return refuse("ユニットが選択されてません");
    if (order.from_tier >= 0 && u->TIER() != order.from_tier) return refuse("ユニットが選択されてません");
    // Tiers 0 to 3 can still rise, so 4 is the last one.
    if (u->TIER() > 3) return refuse("---ＭＡＸ---");
    // The money grows with the tier being reached: going from tier 1 to 2 costs twice
    // TIER_COST_MONEY.
    if (SAVE_DAT_scr::BATTLE_MONEY() - TIER_COST_MONEY * (u->TIER() + 1) < 0) return refuse("戦闘用のお金が足りません");
    if (!mix_covers(tier_up_need(order.unit), u, order.use_unit_disc, order.use_rank_disc))
        return refuse("素材が足りていません");
    return std::nullopt;
}

Verdict apply(const TierUp& order) {
    if (auto no = check(order)) return no;
    auto u = owned_unit(order.unit);
    // Raised before the money is taken, because the charge below multiplies by the new tier. That
    // equals the tier + 1 used in check(); moving this line down would charge one step too little.
    u->TIER(u->TIER() + 1);
    pay_discs(u, order.use_unit_disc, order.use_rank_disc);
    SAVE_DAT_scr::BATTLE_MONEY(static_cast<std::int64_t>(SAVE_DAT_scr::BATTLE_MONEY()) -
                               static_cast<std::int64_t>(TIER_COST_MONEY) * u->TIER());
    SAVE_DAT_scr::add_MISSION_Tier_UP(1);
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

// Extraction.

SPELL_KND innate_spell(UNIT_KND unit, std::int32_t slot) {
    auto u = owned_unit(unit);
    if (!u || slot < 0 || slot > 3) return SPELL_KND::None;
    const auto& master = CHAR_DATA_battle::Out_Unit_base_dat(u->Status_knd);
    // Slots 0 to 3 stand for the frame keys 101 to 104, the same offset the install order uses.
    const auto frame = static_cast<GAME_define::SPELL_FRAME>(101 + slot);
    auto it = master.ini_spell_dat.find(frame);
    return it == master.ini_spell_dat.end() || !it->second ? SPELL_KND::None : it->second->spell_knd;
}

std::int32_t extract_price(UNIT_KND unit, std::int32_t slot) {
    const auto spell = innate_spell(unit, slot);
    if (spell == SPELL_KND::None) return 0;
    // The record that gives the spell gives the cost kind too.
    const auto& status = CHAR_DATA_battle::Out_Unit_base_dat(owned_unit(unit)->Status_knd);
    // innate_spell() has already found an owned unit if it gave a spell, which is why the unit is
    // used above without a null test.
    return Spell_State::SPELL_COST(status.cost_knd, Spell_State::Out_spell_state(spell).rank);
}

Verdict check(const Extract& order) {
    auto u = owned_unit(order.unit);
    if (!u) return refuse("ユニットが選択されていません");
    const auto spell = innate_spell(order.unit, order.slot);
    if (spell == SPELL_KND::None) return refuse("スペルが選択されていません");
    // A full stock would swallow the discs and give nothing.
    if (chip_count(spell, order.slot) >= 99) return refuse("所持数限界");
    if (!mix_covers(extract_price(order.unit, order.slot), u, order.use_unit_disc, order.use_rank_disc))
        return refuse("素材が足りていません");
    return std::nullopt;
}

Verdict apply(const Extract& order) {
    if (auto no = check(order)) return no;
    auto u = owned_unit(order.unit);
    SAVE_DAT_scr::add_ITEM_SPELL_CHIP(innate_spell(order.unit, order.slot), order.slot, 1);
    pay_discs(u, order.use_unit_disc, order.use_rank_disc);
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

// Install.

std::int32_t install_price(SPELL_KND spell) {
    if (spell == SPELL_KND::None) return 0;
    // Spells of rank 0 cost one INSTALL_COST_MONEY, those of rank 2 cost three.
    return INSTALL_COST_MONEY * (Spell_State::Out_spell_state(spell).rank + 1);
}

Verdict check(const Install& order) {
    if (!owned_unit(order.unit)) return refuse("ユニットが選択されていません");
    // One test covers no spell, a bad slot and an empty stock, as chip_count() gives 0 for all
    // three. It also means apply() can use the slot number without a range test.
    if (chip_count(order.spell, order.slot) < 1) return refuse("スペルチップが選択されていません");
    if (SAVE_DAT_scr::BATTLE_MONEY() - install_price(order.spell) < 0) return refuse("戦闘用のお金が足りません");
    return std::nullopt;
}

Verdict apply(const Install& order) {
    if (auto no = check(order)) return no;
    auto u = owned_unit(order.unit);
    // The index operator adds an empty entry when the unit has nothing in this frame, and the next
    // line fills it. A frame already in use keeps its object and has its spell replaced.
    auto& slot = u->Spell_dat[101 + order.slot];
    if (!slot) slot = std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(order.spell);
    slot->spell_knd = order.spell;
    // The level belongs to the spell that was there before, so the new one starts from 0.
    slot->LV = 0;
    SAVE_DAT_scr::add_ITEM_SPELL_CHIP(order.spell, order.slot, -1);
    SAVE_DAT_scr::BATTLE_MONEY(static_cast<std::int64_t>(SAVE_DAT_scr::BATTLE_MONEY()) - install_price(order.spell));
    SAVE_DAT_scr::add_MISSION_SPELL_INSTALL(1);
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

// Appearance.

std::int32_t appearance_price(UNIT_KND donor) {
    if (donor == UNIT_KND::None) return 0;
    // The price depends on the donor alone, and the donor's own discs pay it.
    return CHAR_DATA_battle::Tier_Cost_TIER(CHAR_DATA_battle::Out_Unit_base_dat(donor).cost_knd, 0);
}

Verdict check(const Appearance& order) {
    if (!owned_unit(order.target)) return refuse("ユニットを選択してください");
    auto v = owned_unit(order.donor);
    if (!v) return refuse("ユニットを選択してください");
    if (v->DISC_NUM() < appearance_price(order.donor)) return refuse("DISCが足りません");
    return std::nullopt;
}

Verdict apply(const Appearance& order) {
    if (auto no = check(order)) return no;
    // Only App_knd of the target changes; Status_knd, from which rank and innate spells are read,
    // stays as it was.
    owned_unit(order.target)->App_knd = order.donor;
    auto v = owned_unit(order.donor);
    v->DISC_NUM(v->DISC_NUM() - appearance_price(order.donor));
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

// Spell level.

std::int32_t material_points(const SpellMaterial& m) {
    using ITEM_DATA::ITEM_KND;
    // With no item set the material is a spell chip, worth 1000, or an empty choice worth 0. Among
    // the items, those good for all types give 10 and the rest 1.
    if (m.item == ITEM_KND::None) return m.chip_spell == SPELL_KND::None ? 0 : 1000;
    if (m.item == ITEM_KND::SU_RANK_01_ALL || m.item == ITEM_KND::SU_RANK_02_ALL || m.item == ITEM_KND::SU_RANK_03_ALL)
        return 10;
    return 1;
}

std::int32_t material_have(const SpellMaterial& m) {
    if (m.item == ITEM_DATA::ITEM_KND::None) return chip_count(m.chip_spell, m.chip_slot);
    return SAVE_DAT_scr::get_ITEM_NORMAL(m.item);
}

namespace {

// Finds the spell in the ordered frame, or null if the unit is not owned, the frame is missing or
// it holds no spell, so callers need a single test.
CHAR_DATA_battle::SpellSlotPtr spell_slot(const SpellLevel& order) {
    auto u = owned_unit(order.unit);
    if (!u) return nullptr;
    auto it = u->Spell_dat.find(order.frame);
    if (it == u->Spell_dat.end() || !it->second || it->second->spell_knd == SPELL_KND::None) return nullptr;
    return it->second;
}

// Only the all-type item and the type items of the spell's rank, and chips of the spell itself, feed it.
bool material_fits(const SpellMaterial& m, SPELL_KND spell) {
    if (m.item == ITEM_DATA::ITEM_KND::None) return m.chip_spell == spell;
    const int rank = Spell_State::Out_spell_state(spell).rank;
    if (m.item == ITEM_DATA::get_SpellUpgrade_ALL(rank)) return true;
    for (auto type : Spell_State::Out_Total_type_knd(spell))
        if (m.item == ITEM_DATA::get_SpellUpgrade_TYPE(type, rank)) return true;
    return false;
}

}  // namespace

// Works out the level and the leftover experience without changing the record. With 50 held and
// two items of 10 there are 70 points; if the next level needs 60, the result is one level more
// and 10 left.
SpellPreview preview(const SpellLevel& order) {
    auto slot = spell_slot(order);
    if (!slot) return {};
    // Summed in 64 bits, as large counts times 1000 could pass the 32-bit range; the result is
    // clamped on return.
    std::int64_t points = slot->EXP;
    for (const auto& m : order.materials)
        points += static_cast<std::int64_t>(material_points(m)) * std::max(0, m.count);
    std::int32_t lv = slot->LV;
    // The cap is tested first, so the cost is not looked up for a level at the cap. Points that
    // remain there are returned as EXP.
    while (lv < GAME_define::SPELL_LV_CAP && points >= Spell_State::Need_LVup_exp(lv)) {
        points -= Spell_State::Need_LVup_exp(lv);
        ++lv;
    }
    return {.LV = lv, .EXP = base::clamp_to<std::int32_t>(points)};
}

Verdict check(const SpellLevel& order) {
    auto slot = spell_slot(order);
    if (!slot) return refuse("スペルが選択されていません");
    for (const auto& m : order.materials) {
        // Entries with a count of zero may hold any material, which lets unused choices stay in
        // the order; only those really spent must fit the spell.
        if (m.count < 0 || m.count > material_have(m) || (m.count > 0 && !material_fits(m, slot->spell_knd)))
            return refuse("強化アイテムを\n選んでください");
    }
    const auto p = preview(order);
    // Nothing would change, which is the case when no materials were chosen.
    if (p.LV == slot->LV && p.EXP == slot->EXP) return refuse("強化アイテムを\n選んでください");
    return std::nullopt;
}

Verdict apply(const SpellLevel& order) {
    if (auto no = check(order)) return no;
    auto slot = spell_slot(order);
    // Taken once, before the slot is written: a preview made after that would add the same
    // materials on top of the new values.
    const auto p = preview(order);
    slot->LV = p.LV;
    slot->EXP = p.EXP;
    for (const auto& m : order.materials) {
        if (m.count <= 0) continue;
        if (m.item == ITEM_DATA::ITEM_KND::None)
            SAVE_DAT_scr::add_ITEM_SPELL_CHIP(m.chip_spell, m.chip_slot, -m.count);
        else
            SAVE_DAT_scr::Add_ITEM_NORMAL(m.item, -static_cast<std::int64_t>(m.count));
    }
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

// Staff level.

StaffPreview preview(const StaffLevel& order) {
    auto w = owned_worker(order.worker);
    if (!w) return {};
    std::int64_t total = 0;
    for (std::size_t i = 0; i < TICKET_VAL.size(); ++i)
        total += static_cast<std::int64_t>(TICKET_VAL[i]) * std::max(0, order.tickets.at(i));
    std::int64_t leftover = total + w->exp;
    std::int32_t lv = w->LV;
    // Stops at the worker's own LV_cap, which a StaffCap order can raise.
    while (lv < w->LV_cap && leftover >= CHAR_DATA_cafe::Need_LVup_exp(lv)) {
        leftover -= CHAR_DATA_cafe::Need_LVup_exp(lv);
        ++lv;
    }
    return {
        .total_exp = base::clamp_to<std::int32_t>(total), .LV = lv, .leftover = base::clamp_to<std::int32_t>(leftover)};
}

Verdict check(const StaffLevel& order) {
    if (!owned_worker(order.worker)) return refuse("店員を選択してください");
    for (std::size_t i = 0; i < TICKET_KND.size(); ++i) {
        const auto n = order.tickets.at(i);
        if (n < 0 || n > SAVE_DAT_scr::get_ITEM_NORMAL(TICKET_KND[i])) return refuse("チケットが足りません");
    }
    // Catches an order with no tickets in it; negative counts have already been refused above.
    if (preview(order).total_exp <= 0) return refuse("チケットを選んでください");
    return std::nullopt;
}

Verdict apply(const StaffLevel& order) {
    if (auto no = check(order)) return no;
    auto w = owned_worker(order.worker);
    // Hands over the tickets' experience only. The worker's present experience is already in the
    // record, so passing a sum that includes it would count it twice.
    CHAR_DATA_cafe::Get_EXP(*w, preview(order).total_exp);
    for (std::size_t i = 0; i < TICKET_KND.size(); ++i)
        if (order.tickets.at(i) > 0) SAVE_DAT_scr::Add_ITEM_NORMAL(TICKET_KND[i], -order.tickets.at(i));
    SAVE_DAT_scr::add_MISSION_WORKER_UPGRADE_NUM(1);
    SAVE_DAT_scr::Save_SaveData();
    return std::nullopt;
}

// Staff cap.

Verdict check(const StaffCap& order) {
    auto w = owned_worker(order.worker);
    if (!w) return refuse("店員を選択してください");
    if (order.items <= 0) return refuse("アイテムを選んでください");
    if (order.items > SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::ITEM_KND::WORKER_LVUP))
        return refuse("アイテムが足りません");
    // Each item raises the cap by one, so the whole order is refused if it would pass the maximum:
    // three items with only two steps left are not cut down to two.
    if (w->LV_cap + order.items > STAFF_CAP_MAX) return refuse("LV上限です");
    return std::nullopt;
}

Verdict apply(const StaffCap& order) {
    if (auto no = check(order)) return no;
    auto w = owned_worker(order.worker);
    // The current level is not touched; the order only makes room for later experience.
    w->LV_cap += order.items;
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::WORKER_LVUP, -order.items);
    return std::nullopt;
}

}  // namespace upgrade
