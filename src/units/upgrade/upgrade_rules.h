// The upgrade transactions, apart from their screens. Each `check` changes nothing and says why an order cannot run;
// each `apply` runs only a checked order (it checks again and returns the refusal), takes the cost and gives the
// goods together, then saves where the screen's save rule asks for it. A second apply of the same order is checked
// against the new record, so a double tap can never pay or give twice beyond what the record allows; an order that
// names the level or tier it was made for is refused once that has changed.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/items/item_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"

namespace upgrade {

struct Refusal {
    std::string text;  // the game's own words, shown on the seal or the run button
};
using Verdict = std::optional<Refusal>;

// Level-up: one level from the pooled unit experience. Saved by the screen on release and on return.
// The hold: the first level 1 s after the press, each next after 0.75 of the interval before, never under 0.05 s.
struct LevelHold {
    float LVup_cnt = 0.0f;   // hold time since the press or the last level gained
    float LVup_time = 1.0f;  // the current interval
    void press() { LVup_cnt = 0.0f, LVup_time = 1.0f; }
    // Adds frame time while the hold may gain; true when a level is due (at most one per call).
    bool advance(float dt);
};
struct LevelUp {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    std::int32_t from_level = -1;  // the level the order was made for; -1 for any
};
std::int32_t level_up_need(CHAR_DATA_battle::UNIT_KND unit);  // experience still missing for the next level
Verdict check(const LevelUp& order);
Verdict apply(const LevelUp& order);

// Tier-up: discs from the unit's own stock and from the rank stock, and battle money.
inline constexpr std::int32_t TIER_COST_MONEY = 5000;
struct TierUp {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    std::int32_t use_unit_disc = 0;
    std::int32_t use_rank_disc = 0;
    std::int32_t from_tier = -1;  // the tier the order was made for; -1 for any
};
std::int32_t tier_up_need(CHAR_DATA_battle::UNIT_KND unit);
Verdict check(const TierUp& order);
Verdict apply(const TierUp& order);

// The two-stock disc mixer of the tier-up and the extraction: the limit of one stock given the other's use.
struct DiscLimits {
    std::int32_t unit_limit = 0;
    std::int32_t rank_limit = 0;
};
DiscLimits disc_limits(std::int32_t need, std::int32_t use_unit, std::int32_t use_rank, std::int32_t unit_have,
                       std::int32_t rank_have);
// Step of a held disc button after `steps` fixed steps: 1, then nothing for 29, 1 per step, 10 per step from 90.
std::int32_t disc_step(std::int32_t steps);

// Extraction: discs for one chip of the unit's innate free spell of slot number 0..3.
struct Extract {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    std::int32_t slot = -1;
    std::int32_t use_unit_disc = 0;
    std::int32_t use_rank_disc = 0;
};
Spell_State::SPELL_KND innate_spell(CHAR_DATA_battle::UNIT_KND unit, std::int32_t slot);
std::int32_t extract_price(CHAR_DATA_battle::UNIT_KND unit, std::int32_t slot);
Verdict check(const Extract& order);
Verdict apply(const Extract& order);

// Install: one chip of (spell, slot number) into free slot 101 + n at level 0, for battle money.
inline constexpr std::int32_t INSTALL_COST_MONEY = 6000;
struct Install {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    Spell_State::SPELL_KND spell = Spell_State::SPELL_KND::None;
    std::int32_t slot = -1;
};
std::int32_t install_price(Spell_State::SPELL_KND spell);
Verdict check(const Install& order);
Verdict apply(const Install& order);

// Appearance change: the donor's own discs buy the target the donor's look.
struct Appearance {
    CHAR_DATA_battle::UNIT_KND target = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_battle::UNIT_KND donor = CHAR_DATA_battle::UNIT_KND::None;
};
std::int32_t appearance_price(CHAR_DATA_battle::UNIT_KND donor);
Verdict check(const Appearance& order);
Verdict apply(const Appearance& order);

// Spell level: items and chips become points that climb the spell's level curve.
struct SpellMaterial {
    ITEM_DATA::ITEM_KND item = ITEM_DATA::ITEM_KND::None;  // None for a chip
    Spell_State::SPELL_KND chip_spell = Spell_State::SPELL_KND::None;
    std::int32_t chip_slot = -1;
    std::int32_t count = 0;
};
std::int32_t material_points(const SpellMaterial& m);  // points of one unit of the material
std::int32_t material_have(const SpellMaterial& m);
struct SpellLevel {
    CHAR_DATA_battle::UNIT_KND unit = CHAR_DATA_battle::UNIT_KND::None;
    std::int32_t frame = -1;  // 0, 1, 2, 101..104
    std::vector<SpellMaterial> materials;
};
struct SpellPreview {
    std::int32_t LV = 0;
    std::int32_t EXP = 0;  // points toward the next level (kept at the cap)
};
// What the slot would become; the slot as it stands when the unit or the frame is unknown.
SpellPreview preview(const SpellLevel& order);
Verdict check(const SpellLevel& order);
Verdict apply(const SpellLevel& order);

// Staff level: experience tickets. Experience beyond the cap is lost.
inline constexpr std::array<ITEM_DATA::ITEM_KND, 4> TICKET_KND{
    ITEM_DATA::ITEM_KND::CAFE_EXP_00, ITEM_DATA::ITEM_KND::CAFE_EXP_01, ITEM_DATA::ITEM_KND::CAFE_EXP_02,
    ITEM_DATA::ITEM_KND::CAFE_EXP_03};
inline constexpr std::array<std::int32_t, 4> TICKET_VAL{100, 1000, 5000, 10000};
struct StaffLevel {
    CHAR_DATA_cafe::WORKER_KND worker = CHAR_DATA_cafe::WORKER_KND::None;
    std::array<std::int32_t, 4> tickets{};
};
struct StaffPreview {
    std::int32_t total_exp = 0;
    std::int32_t LV = 0;
    std::int32_t leftover = 0;
};
StaffPreview preview(const StaffLevel& order);
Verdict check(const StaffLevel& order);
Verdict apply(const StaffLevel& order);

// Staff level cap: one WORKER_LVUP item per step, up to 99. Not saved here: the next save carries it.
inline constexpr std::int32_t STAFF_CAP_MAX = 99;
struct StaffCap {
    CHAR_DATA_cafe::WORKER_KND worker = CHAR_DATA_cafe::WORKER_KND::None;
    std::int32_t items = 0;
};
Verdict check(const StaffCap& order);
Verdict apply(const StaffCap& order);

}  // namespace upgrade
