// The back-number chapters as compact tables: two arcs of seven groups (01..05, FINAL, EX) of five chapters. What
// follows a rule (names, grids, team sizes, backgrounds, stamina, tiers, the boss's immunity) is the builder's; the
// tables hold what differs from stage to stage.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "catalog/stages/stage_records.h"

namespace STAGE_DAT::backnumber {

using Ab = Ability_State::ABILITY_KND;
using Sp = Spell_State::SPELL_KND;
using Mi = MISSION_KND;

inline constexpr auto RANDUM = CHAR_DATA_battle::POSITION_KND::RANDUM;
inline constexpr auto FRONT = CHAR_DATA_battle::POSITION_KND::FRONT;
inline constexpr auto MIDDLE = CHAR_DATA_battle::POSITION_KND::MIDDLE;
inline constexpr auto BACK = CHAR_DATA_battle::POSITION_KND::BACK;
inline constexpr auto ATTACKER = CHAR_DATA_battle::ROLE_KND::ATTACKER;
inline constexpr auto SHOOTER = CHAR_DATA_battle::ROLE_KND::SHOOTER;
inline constexpr auto BLOCKER = CHAR_DATA_battle::ROLE_KND::BLOCKER;
inline constexpr auto HEALER = CHAR_DATA_battle::ROLE_KND::HEALER;

// Not set: the unit's own value at the entry's level.
inline constexpr std::int32_t own = -1;

// Per difficulty EASY, NORMAL, HARD, UNREAL.
using Bands = std::array<CHAR_DATA_battle::POSITION_KND, 4>;
using Stats = std::array<std::int32_t, 4>;
// Per free spell frame 01..04; None: no override.
using Spells = std::array<Spell_State::SPELL_KND, 4>;

constexpr Bands all(CHAR_DATA_battle::POSITION_KND band) {
    return {band, band, band, band};
}
constexpr Stats unreal(std::int32_t value) {
    return {own, own, own, value};
}
// The unit's own spells of free frames first..last, at level 100.
constexpr Spells own_spells(int first, int last) {
    Spells spells{Sp::None, Sp::None, Sp::None, Sp::None};
    for (int f = first; f <= last; ++f) spells.at(static_cast<std::size_t>(f - 1)) = Sp::Nothing;
    return spells;
}

// One roster entry: the same unit on all four difficulties. Role, abilities and spells apply to UNREAL only.
struct Entry {
    CHAR_DATA_battle::UNIT_KND knd;
    std::array<std::uint16_t, 4> lv;
    Bands band;
    Stats hp = {own, own, own, own};
    Stats atk = {own, own, own, own};
    Stats s_atk = {own, own, own, own};
    Stats spd = {own, own, own, own};
    CHAR_DATA_battle::ROLE_KND role = ATTACKER;
    std::array<Ability_State::ABILITY_KND, 4> abilities{};
    Spells spells{};
};

struct Stage {
    const char* info;
    std::array<MISSION_KND, 3> unreal_missions;
    std::vector<Entry> roster;
    int repeat = 1;  // the roster, repeated this many times
};

using Group = std::array<Stage, 5>;  // chapters 01..05

Group yabusame_01();
Group yabusame_02();
Group yabusame_03();
Group yabusame_04();
Group yabusame_05();
Group yabusame_final();
Group yabusame_ex();
Group tsubakura_01();
Group tsubakura_02();
Group tsubakura_03();
Group tsubakura_04();
Group tsubakura_05();
Group tsubakura_final();
Group tsubakura_ex();

}  // namespace STAGE_DAT::backnumber
