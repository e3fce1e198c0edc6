/*
 * Builds the ability records that follow a regular pattern, by crossing small tables of elements,
 * types, races and stats with a few strengths. family_entries passes one vector through the
 * builders in turn. A builder spells out the enum member's name as text, lets member() turn it
 * into the enum value, and fills name, info, rarity and one calculation term from the same loop
 * variables. The terms are what apply_term in ability_fold.cpp reads, so the choice between
 * int_dat and float_dat here has to match the operand read there.
 */
#include <array>
#include <stdexcept>
#include <string_view>

#include "catalog/spells/ability_table_rows.h"

namespace Ability_State::table {

namespace {

using CHAR_DATA_battle::RACE_KND;
using Spell_State::BUFF_KND;
using Spell_State::ELEMENT_KND;
using Spell_State::TYPE_KND;

// The first string is pasted into an enum lookup key and has to match the enumerator's spelling
// exactly; the second only reaches display texts.
struct Label {
    std::string_view member;  // as in the member names
    std::string_view text;
};

// Row order decides the order of the generated entries. The stated size must follow the rows:
// extra rows fail to compile, while missing ones leave value-initialised pairs with empty labels.
constexpr std::array<std::pair<ELEMENT_KND, Label>, 9> ELEMENTS = {{
    {ELEMENT_KND::FIRE, {"FIRE", "火炎"}},
    {ELEMENT_KND::WATER, {"WATER", "水氷"}},
    {ELEMENT_KND::THUNDER, {"THUNDER", "電雷"}},
    {ELEMENT_KND::EARTH, {"EARTH", "土金"}},
    {ELEMENT_KND::WIND, {"WIND", "風爆"}},
    {ELEMENT_KND::SAINT, {"SAINT", "光聖"}},
    {ELEMENT_KND::DARK, {"DARK", "闇冥"}},
    {ELEMENT_KND::SPIRIT, {"SPIRIT", "霊幻"}},
    {ELEMENT_KND::NORMAL, {"NORMAL", "無无"}},
}};

constexpr std::array<std::pair<TYPE_KND, Label>, 6> TYPES = {{
    {TYPE_KND::STRIKE, {"STRIKE", "打撃"}},
    {TYPE_KND::SLASH, {"SLASH", "斬撃"}},
    {TYPE_KND::SHOT, {"SHOT", "射撃"}},
    {TYPE_KND::MAGIC, {"MAGIC", "呪文"}},
    {TYPE_KND::SCIENCE, {"SCIENCE", "科学"}},
    {TYPE_KND::TRICK, {"TRICK", "奇術"}},
}};

constexpr std::array<std::pair<RACE_KND, Label>, 9> RACES = {{
    {RACE_KND::HUMAN, {"HUMAN", "ヒト"}},
    {RACE_KND::DEMI_HUMAN, {"DEMI_HUMAN", "亜人"}},
    {RACE_KND::YOUKAI, {"YOUKAI", "妖怪"}},
    {RACE_KND::HORROR, {"HORROR", "ホラー"}},
    {RACE_KND::FAIRY, {"FAIRY", "妖精"}},
    {RACE_KND::BEAST, {"BEAST", "動物"}},
    {RACE_KND::GOD, {"GOD", "神"}},
    {RACE_KND::MACHINE, {"MACHINE", "機械"}},
    {RACE_KND::XENO, {"XENO", "？？？"}},
}};

// A stat: its member name, its label in ability names and its label in info texts.
struct Stat {
    BUFF_KND knd;
    std::string_view member;
    std::string_view name;
    std::string_view info;
};

constexpr Stat HP{BUFF_KND::HP, "HP", "HP", "ＨＰ"};
constexpr Stat MP{BUFF_KND::MP, "MP", "MP", "ＭＰ"};
constexpr Stat ATK{BUFF_KND::ATK, "ATK", "ATK", "ＡＴＫ"};
// Here the three spellings differ: S_ATK goes into enum names, S.ATK into ability names, and the
// full-width form into most info texts.
constexpr Stat S_ATK{BUFF_KND::S_ATK, "S_ATK", "S.ATK", "Ｓ．ＡＴＫ"};
constexpr Stat DEF{BUFF_KND::DEF, "DEF", "DEF", "ＤＥＦ"};
constexpr Stat S_DEF{BUFF_KND::S_DEF, "S_DEF", "S.DEF", "Ｓ．ＤＥＦ"};
constexpr Stat SPD{BUFF_KND::SPD, "SPD", "SPD", "ＳＰＤ"};
constexpr Stat LUK{BUFF_KND::LUK, "LUK", "LUK", "ＬＵＫ"};
constexpr Stat CRI{BUFF_KND::CRI, "CRI", "CRI", "ＣＲＩ"};
constexpr Stat AVD{BUFF_KND::AVD, "AVD", "AVD", "ＡＶＤ"};

// Status effects in the buff-resistance family; DEATH reads "即死" here.
constexpr std::array<std::pair<BUFF_KND, Label>, 9> AILMENTS = {{
    {BUFF_KND::POISON, {"POISON", "毒"}},
    {BUFF_KND::ONFIRE, {"ONFIRE", "炎上"}},
    {BUFF_KND::FREEZE, {"FREEZE", "凍結"}},
    {BUFF_KND::PARALYSIS, {"PARALYSIS", "麻痺"}},
    {BUFF_KND::CONFUSION, {"CONFUSION", "混乱"}},
    {BUFF_KND::BLIND, {"BLIND", "暗闇"}},
    {BUFF_KND::WINCE, {"WINCE", "怯み"}},
    {BUFF_KND::SLEEP, {"SLEEP", "睡眠"}},
    {BUFF_KND::DEATH, {"DEATH", "即死"}},
}};

// Throws std::logic_error when the composed text is no enumerator, so a table row that drifts from
// the enum stops the build of the list instead of yielding a record under a wrong kind.
ABILITY_KND member(const std::string& name) {
    auto knd = base::enum_parse<ABILITY_KND>(name);
    if (!knd) throw std::logic_error("ability family names no member: " + name);
    return *knd;
}

// Concatenation with + does not mix std::string and string_view before C++26, hence the explicit
// copy.
std::string s(std::string_view v) {
    return std::string(v);
}

// Turns whole percents into a fraction and keeps the sign: 5 gives 0.05, and -15 gives -0.15 for
// the saving families.
float percent(std::int32_t p) {
    return static_cast<float>(p) / 100.0f;
}

// Five stats at three levels give 15 entries, grouped by stat. ATK at level 2 becomes
// BEGIN_ATK_UP_LV02 with operands {2, 4}; apply_term hands the first on as the buff's value and
// the second as its time.
void opening_buffs(std::vector<Entry>& out) {
    for (const auto& stat : {ATK, S_ATK, DEF, S_DEF, SPD})
        for (std::int32_t n = 1; n <= 3; ++n) {
            auto lv = std::to_string(n);
            out.push_back({.knd = member("BEGIN_" + s(stat.member) + "_UP_LV0" + lv),
                           .name = "先駆[" + s(stat.name) + "]+" + lv,
                           .info = "戦闘開始時に" + s(stat.name) + "強化[Lv" + lv + "]がかかる(効果時間３ターン)",
                           .rare = static_cast<ABILITY_RARITY>(n),
                           .terms = {{.calc_knd = CALC_KND::BEGIN_UP, .int_dat = {n, 4}, .buff_knd = stat.knd}}});
        }
}

void element_resistances(std::vector<Entry>& out) {
    for (std::int32_t p : {5, 10})
        for (const auto& [knd, label] : ELEMENTS) {
            // NORMAL has damage and saving entries but no resistance, so eight elements at two
            // strengths give 16 entries here.
            if (knd == ELEMENT_KND::NORMAL) continue;
            out.push_back({.knd = member("RESIST_" + s(label.member) + "_" + std::to_string(p)),
                           .name = "耐性[" + s(label.text) + "]+" + std::to_string(p) + "%",
                           .info = s(label.text) + "耐性が" + full_width(p) + "％上がる",
                           .rare = p == 5 ? ABILITY_RARITY::COMMON : ABILITY_RARITY::RARE,
                           .terms = {{.calc_knd = CALC_KND::RESIST_ELEMENT, .int_dat = {p}, .element_knd = knd}}});
        }
}

void buff_resistances(std::vector<Entry>& out) {
    for (std::int32_t p : {5, 10}) {
        // Stats and ailments share this one recipe and differ only in their labels. The keys have
        // the same RESIST_ prefix as the element family, so a label used in both tables would
        // produce the same kind twice.
        auto add = [&](BUFF_KND knd, std::string_view member_name, const std::string& name_label,
                       const std::string& info_label) {
            out.push_back({.knd = member("RESIST_" + s(member_name) + "_" + std::to_string(p)),
                           .name = "耐性[" + name_label + "]+" + std::to_string(p) + "%",
                           .info = info_label + "耐性が" + full_width(p) + "％上がる",
                           .rare = p == 5 ? ABILITY_RARITY::COMMON : ABILITY_RARITY::RARE,
                           .terms = {{.calc_knd = CALC_KND::RESIST_BUFF, .int_dat = {p}, .buff_knd = knd}}});
        };
        // LUK comes before CRI and AVD here, unlike the numbers of the buff kinds.
        for (const auto& stat : {HP, MP, ATK, S_ATK, DEF, S_DEF, SPD, LUK, CRI, AVD})
            add(stat.knd, stat.member, s(stat.name) + "弱体", s(stat.info) + "弱体");
        for (const auto& [knd, label] : AILMENTS) add(knd, label.member, s(label.text), s(label.text));
    }
}

void element_damage(std::vector<Entry>& out) {
    // Whole percents go into the key and the texts, while the term carries the fraction: 20 for
    // FIRE gives INCREASE_20_FIRE with 0.2.
    for (std::int32_t p : {5, 10, 20})
        for (const auto& [knd, label] : ELEMENTS) {
            // The last branch stands for 20, here and in the rarity below; a further strength
            // added to the loop would silently take the title and rarity of 20.
            const char* title = p == 5 ? "の見習い" : p == 10 ? "の使い手" : "の名人";
            out.push_back(
                {.knd = member("INCREASE_" + std::to_string(p) + "_" + s(label.member)),
                 .name = s(label.text) + title,
                 .info = s(label.text) + "属性の技の威力が" + full_width(p) + "％上昇する",
                 .rare = static_cast<ABILITY_RARITY>(p == 5    ? 1
                                                     : p == 10 ? 2
                                                               : 3),
                 .terms = {{.calc_knd = CALC_KND::INCREASE_DAMAGE, .float_dat = {percent(p)}, .element_knd = knd}}});
        }
}

// Uses the same INCREASE_ key pattern as element_damage, which works because no type label equals
// an element label. The term sets type_knd and leaves element_knd at None, so it matches on the
// type alone.
void type_damage(std::vector<Entry>& out) {
    for (std::int32_t p : {5, 10})
        for (const auto& [knd, label] : TYPES)
            out.push_back(
                {.knd = member("INCREASE_" + std::to_string(p) + "_" + s(label.member)),
                 .name = s(label.text) + (p == 5 ? "の見習い" : "の使い手"),
                 .info = s(label.text) + "系統の技の威力が" + full_width(p) + "％上昇する",
                 .rare = p == 5 ? ABILITY_RARITY::RARE : ABILITY_RARITY::SUPER,
                 .terms = {{.calc_knd = CALC_KND::INCREASE_DAMAGE, .float_dat = {percent(p)}, .type_knd = knd}}});
}

// The rate is negative because apply_term adds it to a Saving_MP_rate that starts at 1.0: a 15%
// saving stores -0.15 and leaves 0.85 of the cost.
void element_saving(std::vector<Entry>& out) {
    for (std::int32_t p : {10, 15})
        for (const auto& [knd, label] : ELEMENTS)
            out.push_back(
                {.knd = member("SAVING_" + std::to_string(p) + "_" + s(label.member)),
                 .name = "倹約[" + s(label.text) + "]" + (p == 15 ? "+" : ""),
                 .info = s(label.text) + "属性の技の消費ＭＰを" + full_width(p) + "％軽減する",
                 .rare = p == 10 ? ABILITY_RARITY::COMMON : ABILITY_RARITY::RARE,
                 .terms = {{.calc_knd = CALC_KND::MP_SAVING, .float_dat = {percent(-p)}, .element_knd = knd}}});
}

// The plus sign marks the stronger step, which is 10 here but 15 for elements, so an unmarked name
// means 5% for a type and 10% for an element.
void type_saving(std::vector<Entry>& out) {
    for (std::int32_t p : {5, 10})
        for (const auto& [knd, label] : TYPES)
            out.push_back({.knd = member("SAVING_" + std::to_string(p) + "_" + s(label.member)),
                           .name = "倹約[" + s(label.text) + "]" + (p == 10 ? "+" : ""),
                           .info = s(label.text) + "系統の技の消費ＭＰを" + full_width(p) + "％軽減する",
                           .rare = p == 5 ? ABILITY_RARITY::COMMON : ABILITY_RARITY::RARE,
                           .terms = {{.calc_knd = CALC_KND::MP_SAVING, .float_dat = {percent(-p)}, .type_knd = knd}}});
}

// One step carries two scales: rate is a percentage for HP to SPD, amount a flat number for LUK,
// CRI and AVD. The third step yields STATE_UP_ATK_15 with 0.15 and STATE_UP_CRI_9 with 9.
void stat_rises(std::vector<Entry>& out) {
    struct Step {
        std::int32_t rate;
        std::int32_t amount;
        ABILITY_RARITY rare;
    };
    for (auto step :
         {Step{5, 3, ABILITY_RARITY::COMMON}, Step{10, 6, ABILITY_RARITY::RARE}, Step{15, 9, ABILITY_RARITY::SUPER}}) {
        const auto p = std::to_string(step.rate);
        for (const auto& stat : {HP, MP, ATK, S_ATK, DEF, S_DEF, SPD})
            out.push_back(
                {.knd = member("STATE_UP_" + s(stat.member) + "_" + p),
                 .name = s(stat.name) + "+" + p + "%",
                 .info = s(stat.info) + "が" + full_width(step.rate) + "％上昇する",
                 .rare = step.rare,
                 .terms = {
                     {.calc_knd = CALC_KND::STATUS_UP, .float_dat = {percent(step.rate)}, .buff_knd = stat.knd}}});
        // These stats need int_dat, because apply_term reads int_at(0) for the stats
        // is_amount_stat accepts; a float operand alone would make that read throw
        // std::out_of_range.
        const auto a = std::to_string(step.amount);
        for (const auto& stat : {LUK, CRI, AVD})
            out.push_back(
                {.knd = member("STATE_UP_" + s(stat.member) + "_" + a),
                 .name = s(stat.name) + "+" + a,
                 .info = s(stat.info) + "が" + full_width(step.amount) + "上昇する",
                 .rare = step.rare,
                 .terms = {{.calc_knd = CALC_KND::STATUS_UP, .int_dat = {step.amount}, .buff_knd = stat.knd}}});
    }
    // Movement has a single step, so it stands outside the loop and names its enumerator directly,
    // which the compiler checks.
    out.push_back({.knd = ABILITY_KND::STATE_UP_MOV_1,
                   .name = "MOV+1",
                   .info = "移動範囲が１マス増加する",
                   .rare = ABILITY_RARITY::LEGEND,
                   .terms = {{.calc_knd = CALC_KND::STATUS_UP, .int_dat = {1}, .buff_knd = BUFF_KND::MOV}}});
}

// Strengths 10, 20 and 30 map to rarity values 1, 2 and 3 through p / 10. Only race_knd is set, so
// the term applies to a target of that race whatever its kind.
void race_damage(std::vector<Entry>& out) {
    for (std::int32_t p : {10, 20, 30})
        for (const auto& [knd, label] : RACES)
            out.push_back(
                {.knd = member("RACE_" + s(label.member) + "_" + std::to_string(p)),
                 .name = "天敵[" + s(label.text) + "]" +
                         (p == 10   ? ""
                          : p == 20 ? "+"
                                    : "++"),
                 .info = "種族[" + s(label.text) + "]に対しての技の威力が" + full_width(p) + "％上昇する",
                 .rare = static_cast<ABILITY_RARITY>(p / 10),
                 .terms = {{.calc_knd = CALC_KND::KILLER_ATTACK, .float_dat = {percent(p)}, .race_knd = knd}}});
}

}  // namespace

// Works on the decimal text, so the sign and several digits need no special arithmetic: -15
// becomes "－１５". Digits are string_views because a full-width character does not fit in one char.
std::string full_width(std::int32_t value) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"０", "１", "２", "３", "４",
                                                                "５", "６", "７", "８", "９"};
    std::string out;
    for (char c : std::to_string(value)) out += c == '-' ? std::string_view("－") : DIGITS.at(c - '0');
    return out;
}

// The call order is the order of the returned list, 196 entries in all. A logic_error from
// member() passes straight through, so a caller never receives a partial list.
std::vector<Entry> family_entries() {
    std::vector<Entry> out;
    opening_buffs(out);
    element_resistances(out);
    buff_resistances(out);
    element_damage(out);
    type_damage(out);
    element_saving(out);
    type_saving(out);
    stat_rises(out);
    race_damage(out);
    return out;
}

}  // namespace Ability_State::table
