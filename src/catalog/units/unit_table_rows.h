// Row types of the unit master table. Each topic is its own table; a field left out keeps the new record's value.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "catalog/spells/kinds.h"
#include "catalog/units/unit_catalog_store.h"

namespace CHAR_DATA_battle::table {

using K = UNIT_KND;
using S = Spell_State::SPELL_KND;
using A = Ability_State::ABILITY_KND;
using E = Spell_State::ELEMENT_KND;
using B = Spell_State::BUFF_KND;
using R = GAME_define::RANK_KND;
using C = UNIT_COST_KND;
using O = OPUS_KND;
using RC = RACE_KND;

// Kinds first..last by number; one kind when last is left out.
struct KindSpan {
    UNIT_KND first = UNIT_KND::None;
    UNIT_KND last = first;
};

struct NameRow {
    UNIT_KND knd = UNIT_KND::None;
    const char* jp = "";
    const char* file = "";
    // The latin name equals the file name unless given.
    const char* en = nullptr;
};

struct StatsRow {
    KindSpan kinds;
    GAME_define::RANK_KND rank = GAME_define::RANK_KND::D;
    UNIT_COST_KND cost = UNIT_COST_KND::NORMAL;
    RACE_KND race = RACE_KND::None;
    std::vector<OPUS_KND> opus = {};
    std::int32_t hp = 2000, mp = 1000, atk = 500, s_atk = 500, def = 500, s_def = 500, spd = 500;
    float cri = 5.0f, avd = 5.0f, luk = 5.0f;
    std::int32_t mov = 2;
};

struct SpellsRow {
    UNIT_KND knd = UNIT_KND::None;
    S n_attack = S::NORMAL_ATTACK_SLASH;
    S bom = S::None, flash = S::None, free_1 = S::None, free_2 = S::None, free_3 = S::None, free_4 = S::None;
    std::uint8_t need_bom = 2;
};

struct AbilitiesRow {
    UNIT_KND knd = UNIT_KND::None;
    A unique = A::None;
    A party = A::None;
    // The row's own entries of tier lists 0..3; the common tail follows them.
    std::vector<A> list_0 = {}, list_1 = {}, list_2 = {}, list_3 = {};
};

struct ResistRow {
    UNIT_KND knd = UNIT_KND::None;
    std::vector<std::pair<E, float>> element = {};
    std::vector<std::pair<B, float>> buff = {};
    // When set, every element and every buff kind, None included.
    float every_member = 0.0f;
};

// A family unit's own cells: two element resistances, the free spells and four buff resistances.
struct FamilyRow {
    UNIT_KND knd = UNIT_KND::None;
    E resist_up = E::None, resist_down = E::None;
    S free_1 = S::None, free_2 = S::None, free_3 = S::None, free_4 = S::None;
    std::vector<std::pair<B, float>> buff = {};
    // When set, every buff kind, None included.
    float every_buff = 0.0f;
};

struct PresentationRow {
    KindSpan kinds;
    glm::vec2 look_stand{0.0f, 0.0f};
    glm::vec2 canvas{0.0f, 3.0f};
    glm::vec3 attack{0.0f, 0.0f, 0.0f};
    std::int32_t attack_begin = 30;
};

// Every kind of the span, in number order.
template <class F>
void for_span(const KindSpan& span, F&& f) {
    for (auto n = static_cast<std::int32_t>(span.first); n <= static_cast<std::int32_t>(span.last); ++n)
        f(static_cast<UNIT_KND>(n));
}

// Sets every key of a resistance dictionary.
template <class Map>
void set_every(Map& m, float v) {
    for (auto it = m.begin(); it != m.end(); ++it) it.value() = v;
}

Unit_base_dat_T& rec(detail::UnitTable& t, UNIT_KND knd);
void set_spell(Unit_base_dat_T& r, GAME_define::SPELL_FRAME frame, S knd);
void apply(Unit_base_dat_T& r, const SpellsRow& row);
void apply(Unit_base_dat_T& r, const AbilitiesRow& row);

void write_identity(detail::UnitTable& t);
void write_characters(detail::UnitTable& t);
void write_families(detail::UnitTable& t);
void write_presentation(detail::UnitTable& t);

}  // namespace CHAR_DATA_battle::table
