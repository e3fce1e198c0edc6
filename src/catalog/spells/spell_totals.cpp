/*
 * Answers questions about a whole spell by gathering values from its damage sources. The overloads
 * with a damage number read one source through the range check in source_at; those without one run
 * the numbered overload over every source and merge the results. Lists keep the order of first
 * appearance and hold no duplicates, which chip_element relies on when it takes the front. The
 * yes-or-no checks search the merged lists, while the damage rate is a plain sum over the sources.
 */
#include "catalog/spells/spell_totals.h"

#include <algorithm>
#include <stdexcept>

namespace Spell_State {

namespace {

// The range check shared by the numbered overloads.
const DAMAGE_SOURCE_DAT_t& source_at(SPELL_KND knd, std::int32_t damage_num) {
    const auto& spell = Out_spell_state(knd);
    // Numbers start at 0: a spell with two sources accepts 0 and 1, and one without sources
    // rejects every number. The negative test comes first, so the cast to size_t below never sees
    // a negative value.
    if (damage_num < 0 || damage_num >= static_cast<std::int32_t>(spell.damage_dat.size()))
        throw std::out_of_range("技のダメージ番号が異常です：" + std::to_string(damage_num));
    return spell.damage_dat[static_cast<std::size_t>(damage_num)];
}

// Appends a value unless it is already there, so FIRE, WATER, FIRE becomes FIRE, WATER. The search
// is linear over the values kept so far.
template <class T>
void add_distinct(std::vector<T>& out, T value) {
    if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
}

// `one` takes the spell and a damage number and returns that source's list. T appears in no
// parameter, so callers have to name it.
template <class T, class One>
std::vector<T> over_all_sources(SPELL_KND knd, One one) {
    std::vector<T> out;
    const auto count = static_cast<std::int32_t>(Out_spell_state(knd).damage_dat.size());
    // The index stays below the source count, so the check in source_at does not throw from here.
    // A spell without sources yields an empty list.
    for (std::int32_t i = 0; i < count; ++i)
        for (auto v : one(knd, i)) add_distinct(out, v);
    return out;
}

}  // namespace

std::vector<ELEMENT_KND> Out_Total_element_knd(SPELL_KND knd, std::int32_t damage_num) {
    std::vector<ELEMENT_KND> out;
    for (auto e : source_at(knd, damage_num).element_knd) add_distinct(out, e);
    return out;
}

std::vector<ELEMENT_KND> Out_Total_element_knd(SPELL_KND knd) {
    // The lambda picks the numbered overload; the bare function name is overloaded and could not
    // be deduced as `One`.
    return over_all_sources<ELEMENT_KND>(knd, [](SPELL_KND k, std::int32_t i) { return Out_Total_element_knd(k, i); });
}

ELEMENT_KND chip_element(SPELL_KND knd) {
    const auto elements = Out_Total_element_knd(knd);
    // Sources without elements are passed over: with the lists {}, {FIRE}, {WATER, FIRE} the
    // result is FIRE.
    return elements.empty() ? ELEMENT_KND::None : elements.front();
}

std::vector<BUFF_KND> Out_Total_buff_knd(SPELL_KND knd, std::int32_t damage_num) {
    std::vector<BUFF_KND> out;
    // Only SP_Effects are read; the special buffs in SP_Buff do not count. An effect whose kind is
    // BUFF_KND::None is listed like any other.
    for (const auto& effect : source_at(knd, damage_num).SP_Effects) add_distinct(out, effect.buff_knd);
    return out;
}

std::vector<BUFF_KND> Out_Total_buff_knd(SPELL_KND knd) {
    return over_all_sources<BUFF_KND>(knd, [](SPELL_KND k, std::int32_t i) { return Out_Total_buff_knd(k, i); });
}

std::vector<TYPE_KND> Out_Total_type_knd(SPELL_KND knd, std::int32_t damage_num) {
    std::vector<TYPE_KND> out;
    for (auto t : source_at(knd, damage_num).type_knd) add_distinct(out, t);
    return out;
}

std::vector<TYPE_KND> Out_Total_type_knd(SPELL_KND knd) {
    return over_all_sources<TYPE_KND>(knd, [](SPELL_KND k, std::int32_t i) { return Out_Total_type_knd(k, i); });
}

float Out_Total_damage_rate(SPELL_KND knd) {
    float sum = 0.0f;
    // Each source counts, equal ones too: three hits at rate 0.5 give 1.5. The chances of side
    // effects are not part of it.
    for (const auto& source : Out_spell_state(knd).damage_dat) sum = sum + source.rate;
    return sum;
}

bool Cheack_Spell_Element(SPELL_KND knd, ELEMENT_KND element) {
    // None is found only if a source lists it, so a spell with an empty element list gives false
    // for None although chip_element returns None for it.
    auto all = Out_Total_element_knd(knd);
    return std::find(all.begin(), all.end(), element) != all.end();
}

bool Cheack_Spell_Buff(SPELL_KND knd, BUFF_KND buff) {
    auto all = Out_Total_buff_knd(knd);
    return std::find(all.begin(), all.end(), buff) != all.end();
}

bool Cheack_Spell_Type(SPELL_KND knd, TYPE_KND type) {
    auto all = Out_Total_type_knd(knd);
    return std::find(all.begin(), all.end(), type) != all.end();
}

}  // namespace Spell_State
