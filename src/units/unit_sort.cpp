/*
 * Orders and filters owned units by one shared record, choice, and translates between its enum
 * values, button names and captions. Nothing here writes choice: each call reads it afresh, so it
 * has to be set beforehand and stay unchanged while a sort runs. A sort reads one key per unit
 * from the save data and then compares only those keys. The refine tests each judge a single unit
 * against one field of choice, and the caller picks the test that suits the tab. Units passed in
 * must have a save record, since its pointer is dereferenced directly.
 */
#include "units/unit_sort.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_labels.h"
#include "catalog/units/unit_stats.h"
#include "catalog/units/unit_strength.h"
#include "record/store.h"

namespace unit_sort {

using CHAR_DATA_battle::UNIT_KND;

namespace {

// Decodes UTF-8 into UTF-16 so that names can be compared by 16-bit units. It expects well-formed
// input, as continuation bytes are masked without being checked.
std::u16string utf16(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = c;
        int extra = 0;
        // The tests run from the highest lead byte down, since each lower bound also admits the
        // longer forms. For the bytes E3 82 A2, the lead gives 3 with two bytes to follow, and the
        // loop builds 0xC2 and then 0x30A2.
        if (c >= 0xf0) {
            cp = c & 0x07u;
            extra = 3;
        } else if (c >= 0xe0) {
            cp = c & 0x0fu;
            extra = 2;
        } else if (c >= 0xc0) {
            cp = c & 0x1fu;
            extra = 1;
        }
        ++i;
        // The second bound ends a sequence that is cut off by the end of the string, instead of
        // reading past it.
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3fu);
        // Code points above 0xFFFF need a surrogate pair: 0x1F600 becomes 0xF600, then 0xD83D and
        // 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xd800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xdc00 + (cp & 0x3ffu)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Looks up the base data through Status_knd. Rank is read this way, while race_passes goes through
// Base_knd, so the two can refer to different entries for the same unit.
const CHAR_DATA_battle::Unit_base_dat_T& status_base(UNIT_KND u) {
    return CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->Status_knd);
}

int rank_of(UNIT_KND u) {
    return static_cast<int>(status_base(u).rank);
}

// Decides which stats travel as floats. key_of, compare_keys and sort_value_text all ask this, so
// a new float stat must be added here and in float_stat together; otherwise it is read through
// int_stat and comes out as 0.
bool is_float_stat(SORT_STATUS_KND s) {
    return s == SORT_STATUS_KND::CRI || s == SORT_STATUS_KND::AVD || s == SORT_STATUS_KND::LUK;
}

// None and the float stats fall to the default and give 0, which makes all units tie on such a
// key.
std::int32_t int_stat(SORT_STATUS_KND s, UNIT_KND u) {
    using namespace CHAR_DATA_battle;
    switch (s) {
        case SORT_STATUS_KND::HP: return SAVE_HP(u, false);
        case SORT_STATUS_KND::MP: return SAVE_MP(u, false);
        case SORT_STATUS_KND::ATK: return SAVE_ATK(u, false);
        case SORT_STATUS_KND::S_ATK: return SAVE_S_ATK(u, false);
        case SORT_STATUS_KND::DEF: return SAVE_DEF(u, false);
        case SORT_STATUS_KND::S_DEF: return SAVE_S_DEF(u, false);
        case SORT_STATUS_KND::SPD: return SAVE_SPD(u, false);
        case SORT_STATUS_KND::MOV: return SAVE_MOV(u, false);
        case SORT_STATUS_KND::STRENGTH: return Calc_STRENGTH(u);
        default: return 0;
    }
}

float float_stat(SORT_STATUS_KND s, UNIT_KND u) {
    using namespace CHAR_DATA_battle;
    switch (s) {
        case SORT_STATUS_KND::CRI: return SAVE_CRI(u, false);
        case SORT_STATUS_KND::AVD: return SAVE_AVD(u, false);
        case SORT_STATUS_KND::LUK: return SAVE_LUK(u, false);
        default: return 0.0f;
    }
}

}  // namespace

const char* stat_label(SORT_STATUS_KND s) {
    switch (s) {
        case SORT_STATUS_KND::HP: return "ＨＰ";
        case SORT_STATUS_KND::MP: return "ＭＰ";
        case SORT_STATUS_KND::ATK: return "攻撃";
        case SORT_STATUS_KND::S_ATK: return "特攻";
        case SORT_STATUS_KND::DEF: return "防御";
        case SORT_STATUS_KND::S_DEF: return "特防";
        case SORT_STATUS_KND::SPD: return "素早さ";
        case SORT_STATUS_KND::MOV: return "移動範囲";
        case SORT_STATUS_KND::CRI: return "会心率";
        case SORT_STATUS_KND::AVD: return "回避率";
        case SORT_STATUS_KND::LUK: return "運";
        case SORT_STATUS_KND::STRENGTH: return "戦力";
        default: return "";
    }
}

namespace {

// "FIRE_Button" -> FIRE, for members within [lo, hi] and not listed in `skip`.
template <class E>
std::optional<E> of_button(const std::string& name, int lo, int hi, std::initializer_list<int> skip = {}) {
    static const std::string suffix = "_Button";
    // The length test also rejects a bare "_Button", which would leave an empty member name to
    // parse.
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return std::nullopt;
    auto e = base::enum_parse<E>(std::string_view(name).substr(0, name.size() - suffix.size()));
    if (!e) return std::nullopt;
    const int v = static_cast<int>(*e);
    // Both bounds are inclusive. The callers below start at 1, so a member with the value 0 is
    // never accepted.
    if (v < lo || v > hi) return std::nullopt;
    for (int s : skip)
        if (v == s) return std::nullopt;
    return e;
}

// Each candidate name is passed back through of_button with the same limits, so a name listed here
// is sure to parse when its button is tapped. The order is that of enum_values.
template <class E>
std::vector<std::string> buttons(int lo, int hi, std::initializer_list<int> skip = {}) {
    std::vector<std::string> out;
    for (E e : base::enum_values<E>()) {
        const auto name = std::string(base::enum_name(e)) + "_Button";
        if (of_button<E>(name, lo, hi, skip)) out.push_back(name);
    }
    return out;
}

// Stops at the first spell that passes. Slots without data are skipped, and a unit with no spells
// gives false.
bool any_spell(UNIT_KND u, const std::function<bool(Spell_State::SPELL_KND)>& test) {
    for (const auto& [slot, dat] : SAVE_DAT_scr::UNIT_DAT(u)->Spell_dat)
        if (dat && test(dat->spell_knd)) return true;
    return false;
}

// Only a missing label falls back to the enum name; a label that is present but empty is kept.
std::string label_or_name(std::optional<std::string_view> label, std::string_view fallback) {
    return std::string(label ? *label : fallback);
}

}  // namespace

// The first test catches a stored number that is no member of the enum. STATUS alone is not yet a
// key, because it also needs a stat.
bool has_key() {
    if (!base::enum_contains<SORT_TAB_KND>(static_cast<std::int32_t>(choice.Sort_tab_knd))) return false;
    return choice.Sort_tab_knd != SORT_TAB_KND::STATUS || choice.Sort_status_knd != SORT_STATUS_KND::None;
}

// After has_key, the default branch serves STATUS with a stat chosen.
std::string sort_label() {
    if (!has_key()) return {};
    switch (choice.Sort_tab_knd) {
        case SORT_TAB_KND::RANK: return "ランク";
        case SORT_TAB_KND::NAME: return "名前";
        case SORT_TAB_KND::LV: return "レベル";
        default: return stat_label(choice.Sort_status_knd);
    }
}

namespace {

// What the current key compares of one unit, read once per sort.
struct Key {
    // Only the field that suits the current key is filled; the others keep these defaults.
    int number = 0;
    float real = 0.0f;
    std::u16string name;
};

// If the tab matches no case, the key stays at its defaults, so all units tie and sort_units
// leaves their order alone.
Key key_of(UNIT_KND u) {
    Key k;
    switch (choice.Sort_tab_knd) {
        case SORT_TAB_KND::RANK: k.number = rank_of(u); break;
        case SORT_TAB_KND::NAME: k.name = utf16(SAVE_DAT_scr::UNIT_DAT(u)->custom_name); break;
        case SORT_TAB_KND::LV: k.number = SAVE_DAT_scr::UNIT_DAT(u)->LV(); break;
        case SORT_TAB_KND::STATUS:
            if (is_float_stat(choice.Sort_status_knd))
                k.real = float_stat(choice.Sort_status_knd, u);
            else
                k.number = int_stat(choice.Sort_status_knd, u);
            break;
    }
    return k;
}

// Looks at the first 12 UTF-16 units only, so names that differ later count as equal. A missing
// unit reads as 0, which puts a prefix first: "AB" against "ABC" gives 0 - 67 at the third unit. A
// surrogate pair uses up two of the 12.
int compare_units16(const std::u16string& x, const std::u16string& y) {
    for (std::size_t i = 0; i < 12; ++i) {
        const int p = i < x.size() ? x[i] : 0;
        const int q = i < y.size() ? y[i] : 0;
        if (p != q) return p - q;
    }
    return 0;
}

// A positive result places a after b. With Sort_up_flag set, numbers run from high to low but
// names run in ascending order, because the number branches subtract a from b; without the flag
// both are reversed. The keys must have been read under the same choice.
int compare_keys(const Key& a, const Key& b) {
    int c = 0;
    switch (choice.Sort_tab_knd) {
        case SORT_TAB_KND::NAME: c = compare_units16(a.name, b.name); break;
        case SORT_TAB_KND::STATUS:
            if (is_float_stat(choice.Sort_status_knd)) {
                // Scaling by 100 keeps hundredths through the conversion to int: 5.25 against 5.75
                // gives -50 or 50, where the bare difference of half has no whole part. Losing the
                // remaining fraction can let two units tie with a third and yet differ from each
                // other, which is the non-transitive case sort_units allows for.
                const float d = b.real * 100.0f - a.real * 100.0f;
                c = base::f2i(d);
            } else {
                c = b.number - a.number;
            }
            break;
        default: c = b.number - a.number; break;
    }
    // Negating the result leaves a tie at 0, so tied units keep their incoming order in both
    // directions.
    return choice.Sort_up_flag ? c : -c;
}

}  // namespace

// Reads both keys anew on each call; for a whole list, sort_units avoids that repeated work.
int compare(UNIT_KND a, UNIT_KND b) {
    return compare_keys(key_of(a), key_of(b));
}

// Sorts in place, reading each key once up front because a stat may take several lookups or a
// calculation. With Sort_up_flag set, the numbers 3, 5, 4 become 5, 3, 4 after the first pass and
// 5, 4, 3 after the second.
void sort_units(std::vector<UNIT_KND>& units) {
    std::vector<std::pair<UNIT_KND, Key>> keyed;
    keyed.reserve(units.size());
    for (auto u : units) keyed.emplace_back(u, key_of(u));
    // Insertion sort: stable, and sound for a comparison that is not transitive.
    for (std::size_t i = 1; i < keyed.size(); ++i) {
        auto item = std::move(keyed[i]);
        std::size_t j = i;
        // The strict test stops at an equal key, which is what keeps the sort stable.
        while (j > 0 && compare_keys(keyed[j - 1].second, item.second) > 0) {
            keyed[j] = std::move(keyed[j - 1]);
            --j;
        }
        keyed[j] = std::move(item);
    }
    for (std::size_t i = 0; i < units.size(); ++i) units[i] = keyed[i].first;
}

// Always ascending: neither the sort key nor the direction in choice matters, but the limit of 12
// units still applies.
int compare_names(const std::string& a, const std::string& b) {
    return compare_units16(utf16(a), utf16(b));
}

// Gives text only while a stat is the sort key, for example 戦力：1234. Float stats get two decimals,
// the same hundredths that compare_keys works with.
std::optional<std::string> sort_value_text(UNIT_KND unit) {
    if (choice.Sort_tab_knd != SORT_TAB_KND::STATUS || choice.Sort_status_knd == SORT_STATUS_KND::None)
        return std::nullopt;
    const std::string label = std::string(stat_label(choice.Sort_status_knd)) + "：";
    if (is_float_stat(choice.Sort_status_knd))
        return label + base::cformat("{0:F2}", float_stat(choice.Sort_status_knd, unit));
    return label + std::to_string(int_stat(choice.Sort_status_knd, unit));
}

bool rank_passes(UNIT_KND u) {
    return status_base(u).rank == choice.Refine_rank_knd;
}
// Race comes from Base_knd, unlike rank, which comes from Status_knd.
bool race_passes(UNIT_KND u) {
    return CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->Base_knd).race_knd == choice.Refine_race_knd;
}
// The lambda needs no capture because choice is shared state, read at the moment of the test.
bool spell_element_passes(UNIT_KND u) {
    return any_spell(u, [](auto s) { return Spell_State::Cheack_Spell_Element(s, choice.Refine_element_knd); });
}
bool spell_buff_passes(UNIT_KND u) {
    return any_spell(u, [](auto s) { return Spell_State::Cheack_Spell_Buff(s, choice.Refine_buff_knd); });
}
bool spell_class_passes(UNIT_KND u) {
    return any_spell(u, [](auto s) { return Spell_State::Cheack_Spell_Type(s, choice.Refine_class_knd); });
}
// The limit is inclusive: a resistance of exactly 50 passes and 49.9 does not.
bool resist_element_passes(UNIT_KND u) {
    return CHAR_DATA_battle::SAVE_Resist_Element_val(choice.Refine_element_knd, u, false) >= 50.0f;
}
// Applies the same inclusive limit of 50 to the chosen buff.
bool resist_buff_passes(UNIT_KND u) {
    return CHAR_DATA_battle::SAVE_Resist_Buff_val(choice.Refine_buff_knd, u, false) >= 50.0f;
}

// Gives the tab on one line and its value on the next, or a single line for ALL. The element and
// buff captions are prepared before the switch because a spell tab and a resistance tab share each
// of them.
std::string refine_button_text() {
    const auto element =
        label_or_name(Spell_State::ELEMENT_NAME(choice.Refine_element_knd), base::enum_name(choice.Refine_element_knd));
    const auto buff =
        label_or_name(Spell_State::BUFF_NAME(choice.Refine_buff_knd), base::enum_name(choice.Refine_buff_knd));
    switch (choice.Refine_tab_knd) {
        case REFINE_TAB_KND::ALL: return "すべて";
        case REFINE_TAB_KND::RANK: return "ランク\n" + std::string(base::enum_name(choice.Refine_rank_knd));
        case REFINE_TAB_KND::RACE: {
            auto race = CHAR_DATA_battle::RACE_NAME(choice.Refine_race_knd);
            return "種族\n" + (race ? *race : std::string(base::enum_name(choice.Refine_race_knd)));
        }
        case REFINE_TAB_KND::SPELL_ELEMENT: return "技：属性\n" + element;
        case REFINE_TAB_KND::SPELL_BUFF: return "技：バフ\n" + buff;
        case REFINE_TAB_KND::SPELL_CLASS:
            return "技：系統\n" + label_or_name(Spell_State::SPELL_TYPE_NAME(choice.Refine_class_knd),
                                                base::enum_name(choice.Refine_class_knd));
        case REFINE_TAB_KND::RESIST_ELEMENT: return "耐性：属性\n" + element;
        case REFINE_TAB_KND::RESIST_BUFF: return "耐性：バフ\n" + buff;
    }
    // Reached only when the stored tab is none of the cases above; the text is then the same as
    // for ALL.
    return "すべて";
}

std::optional<GAME_define::RANK_KND> rank_of_button(const std::string& n) {
    return of_button<GAME_define::RANK_KND>(n, 1, 7);
}
std::optional<CHAR_DATA_battle::RACE_KND> race_of_button(const std::string& n) {
    return of_button<CHAR_DATA_battle::RACE_KND>(n, 1, 9);
}
std::optional<Spell_State::TYPE_KND> class_of_button(const std::string& n) {
    return of_button<Spell_State::TYPE_KND>(n, 1, 6);
}
std::optional<Spell_State::ELEMENT_KND> element_of_button(const std::string& n) {
    return of_button<Spell_State::ELEMENT_KND>(n, 1, 9);
}
// Members 11 and 12 have no button and are refused here, so buff_buttons must skip the same two.
std::optional<Spell_State::BUFF_KND> buff_of_button(const std::string& n) {
    return of_button<Spell_State::BUFF_KND>(n, 1, 21, {11, 12});
}
// Without with_mov the member numbered 8 is refused, matching stat_buttons called with the same
// flag.
std::optional<SORT_STATUS_KND> stat_of_button(const std::string& n, bool with_mov) {
    if (with_mov) return of_button<SORT_STATUS_KND>(n, 1, 12);
    return of_button<SORT_STATUS_KND>(n, 1, 12, {8});
}
// The limits in this and the following lists repeat those of the matching parsers above. Change
// both together, or a listed button will yield no value when tapped.
std::vector<std::string> rank_buttons() {
    return buttons<GAME_define::RANK_KND>(1, 7);
}
std::vector<std::string> race_buttons() {
    return buttons<CHAR_DATA_battle::RACE_KND>(1, 9);
}
std::vector<std::string> class_buttons() {
    return buttons<Spell_State::TYPE_KND>(1, 6);
}
std::vector<std::string> element_buttons() {
    return buttons<Spell_State::ELEMENT_KND>(1, 9);
}
// With two members skipped, the range 1 to 21 yields at most 19 names.
std::vector<std::string> buff_buttons() {
    return buttons<Spell_State::BUFF_KND>(1, 21, {11, 12});
}
std::vector<std::string> stat_buttons(bool with_mov) {
    if (with_mov) return buttons<SORT_STATUS_KND>(1, 12);
    return buttons<SORT_STATUS_KND>(1, 12, {8});
}

}  // namespace unit_sort
