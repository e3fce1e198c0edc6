// The owned-unit list's sort and refine choice and its rules: one key and order at a time, one refine tab at a time,
// shared by every list window and kept for the whole run (never saved).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "record/common/game_define.h"

namespace unit_sort {

VIRELLE_ENUM(SORT_TAB_KND, std::int32_t, RANK = 0, NAME = 1, LV = 2, STATUS = 3)
VIRELLE_ENUM(SORT_STATUS_KND, std::int32_t, None = 0, HP = 1, MP = 2, ATK = 3, S_ATK = 4, DEF = 5, S_DEF = 6, SPD = 7,
             MOV = 8, CRI = 9, AVD = 10, LUK = 11, STRENGTH = 12)
VIRELLE_ENUM(REFINE_TAB_KND, std::int32_t, ALL = 0, RANK = 1, RACE = 2, SPELL_ELEMENT = 3, SPELL_BUFF = 4,
             SPELL_CLASS = 5, RESIST_ELEMENT = 6, RESIST_BUFF = 7)

// The choice. Starts at rank order, descending, every unit.
struct Choice {
    SORT_TAB_KND Sort_tab_knd = SORT_TAB_KND::RANK;
    SORT_TAB_KND Sort_view_tab_knd = SORT_TAB_KND::RANK;
    SORT_STATUS_KND Sort_status_knd = SORT_STATUS_KND::None;
    bool Sort_up_flag = true;  // "降順"
    REFINE_TAB_KND Refine_tab_knd = REFINE_TAB_KND::ALL;
    REFINE_TAB_KND Refine_view_tab_knd = REFINE_TAB_KND::ALL;
    GAME_define::RANK_KND Refine_rank_knd = GAME_define::RANK_KND::D;
    CHAR_DATA_battle::RACE_KND Refine_race_knd = CHAR_DATA_battle::RACE_KND::None;
    Spell_State::TYPE_KND Refine_class_knd = Spell_State::TYPE_KND::None;
    Spell_State::ELEMENT_KND Refine_element_knd = Spell_State::ELEMENT_KND::None;
    Spell_State::BUFF_KND Refine_buff_knd = Spell_State::BUFF_KND::None;
};
inline Choice choice;

// Whether the current choice has a key at all (STATUS needs a stat).
bool has_key();
// The key's label ("ランク", "ＨＰ", ...); empty without a key.
std::string sort_label();
// A stat's label ("ＨＰ", "移動範囲"); empty for None.
const char* stat_label(SORT_STATUS_KND s);
// The comparison of the current key and order: negative when a goes first. Reads the records each time.
int compare(CHAR_DATA_battle::UNIT_KND a, CHAR_DATA_battle::UNIT_KND b);
// Names by UTF-16 code unit over at most 12 positions, lower first.
int compare_names(const std::string& a, const std::string& b);
// Stable in-place order by compare() (the float comparison is no strict weak order).
void sort_units(std::vector<CHAR_DATA_battle::UNIT_KND>& units);
// The cell's sort value line ("ＨＰ：246"), or nothing for a key other than a stat.
std::optional<std::string> sort_value_text(CHAR_DATA_battle::UNIT_KND unit);

// The test of each refine tab but ALL, by the current choice.
bool rank_passes(CHAR_DATA_battle::UNIT_KND unit);
bool race_passes(CHAR_DATA_battle::UNIT_KND unit);
bool spell_element_passes(CHAR_DATA_battle::UNIT_KND unit);
bool spell_buff_passes(CHAR_DATA_battle::UNIT_KND unit);
bool spell_class_passes(CHAR_DATA_battle::UNIT_KND unit);
bool resist_element_passes(CHAR_DATA_battle::UNIT_KND unit);
bool resist_buff_passes(CHAR_DATA_battle::UNIT_KND unit);
std::string refine_button_text();

// Button names of the value windows ("FIRE_Button"); nothing for a name outside the table.
std::optional<GAME_define::RANK_KND> rank_of_button(const std::string& name);
std::optional<CHAR_DATA_battle::RACE_KND> race_of_button(const std::string& name);
std::optional<Spell_State::TYPE_KND> class_of_button(const std::string& name);
std::optional<Spell_State::ELEMENT_KND> element_of_button(const std::string& name);
std::optional<Spell_State::BUFF_KND> buff_of_button(const std::string& name);
// The list's stat window knows no MOV; the second panel does.
std::optional<SORT_STATUS_KND> stat_of_button(const std::string& name, bool with_mov);
// The members offered by the value windows, in order (for layouts).
std::vector<std::string> rank_buttons();
std::vector<std::string> race_buttons();
std::vector<std::string> class_buttons();
std::vector<std::string> element_buttons();
std::vector<std::string> buff_buttons();
std::vector<std::string> stat_buttons(bool with_mov);

}  // namespace unit_sort
