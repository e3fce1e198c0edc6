// Unit master table: the family units (weapons, fairies, ghosts and the single kinds). Their abilities follow the
// rule of their series, read from the member name: the attack type T and the home element E.
#include <stdexcept>
#include <string>

#include "base/strings.h"
#include "catalog/units/unit_table_rows.h"

namespace CHAR_DATA_battle::table {

namespace {

using T = Spell_State::TYPE_KND;

// Looks an ability up by its member name. The names are put together at run time, so the compiler
// cannot check them; this lookup is the check.
A ability(const std::string& name) {
    auto a = base::enum_parse<A>(name);
    // Throwing stops the table from being built with a gap. A wrong amount or suffix shows up as
    // soon as write_families runs, with the full name in the message.
    if (!a) throw std::logic_error("unit table names an unknown ability: " + name);
    return *a;
}

// ability("INCREASE", 5, "FIRE") is INCREASE_5_FIRE; without a third part, STATE_UP_ATK_5.
A ability(std::string_view family, int amount, std::string_view of = {}) {
    // The parts have to match the enum spelling exactly, underscores included: "SAVING", 10 and
    // "FIRE" become SAVING_10_FIRE.
    std::string name = std::string(family) + "_" + std::to_string(amount);
    // An empty third part adds no underscore either, otherwise STATE_UP_ATK_5 would become
    // STATE_UP_ATK_5_ and not be found. The string_view is turned into a string first because the
    // two types are not joined with + directly.
    if (!of.empty()) name += "_" + std::string(of);
    // The one-argument overload does the lookup, so a combination without an enum member throws
    // there.
    return ability(name);
}

// Maps the letter in a weapon or ghost name to its element. The match is on the whole text and on
// upper case, so "r" or "RC" ends in the exception. Callers turn the result back into its enum
// name to form ability names, as R to FIRE to INCREASE_5_FIRE.
E element_of_letter(std::string_view letter) {
    if (letter == "R") return E::FIRE;
    if (letter == "C") return E::WATER;
    if (letter == "Y") return E::THUNDER;
    if (letter == "B") return E::EARTH;
    if (letter == "G") return E::WIND;
    if (letter == "W") return E::SAINT;
    if (letter == "D") return E::DARK;
    if (letter == "P") return E::SPIRIT;
    if (letter == "N") return E::NORMAL;
    // No fallback to NORMAL: a kind with an unknown letter would otherwise get plausible but wrong
    // abilities.
    throw std::logic_error("unit table: no element for the letter " + std::string(letter));
}

// Gives the basic attack for an attack type. Types without a case of their own take the strike
// attack, so SCIENCE_G_01 strikes although a NORMAL_ATTACK_SCIENCE exists and is used by
// TSUBAKURA_QZ in the character table. A new type would also land there without any error.
S normal_attack(T type) {
    switch (type) {
        case T::SLASH: return S::NORMAL_ATTACK_SLASH;
        case T::SHOT: return S::NORMAL_ATTACK_SHOT;
        case T::MAGIC: return S::NORMAL_ATTACK_MAGIC;
        default: return S::NORMAL_ATTACK_STRIKE;  // STRIKE; the science weapons strike too
    }
}

// The argument order is the order of the tiers: a unit of tier 1 has l0 only in its strength
// rating, one of tier 4 has all four. The abilities are appended, not assigned, so a second call
// on the same record would double them.
void set_tiers(Unit_base_dat_T& r, A l0, A l1, A l2, A l3) {
    r.Tier_dat.at(0).push_back(l0);
    r.Tier_dat.at(1).push_back(l1);
    r.Tier_dat.at(2).push_back(l2);
    r.Tier_dat.at(3).push_back(l3);
}

// Kinds 10..27, as SLASH_R_02: type, element letter, grade.
void weapon(Unit_base_dat_T& r) {
    // The name is the only input for the rule. SLASH_R_02 splits into SLASH, R and 02, so renaming
    // a kind changes its abilities or makes the lookup throw.
    const std::string name = base::enum_name(r.Knd);
    const auto w = base::split(name, '_');
    // value() throws when the first word is not an attack type, so a kind of another family in
    // this number range does not pass unnoticed.
    const T type = base::enum_parse<T>(w.at(0)).value();
    const std::string t(w.at(0));
    // Ability names carry the element's full name, not the letter: R becomes FIRE.
    const std::string e = base::enum_name(element_of_letter(w.at(1)));
    // Only "02" gives 10; any other third part counts as the lower grade.
    const int grade = w.at(2) == "02" ? 10 : 5;
    // Decides which attack stat the unique ability raises. MAGIC and SCIENCE fall on the S_ATK
    // side.
    const bool physical = type == T::SLASH || type == T::STRIKE || type == T::SHOT;
    set_spell(r, GAME_define::SPELL_FRAME::N_ATTACK, normal_attack(type));
    // SLASH_R_02 gets STATE_UP_ATK_10, SCIENCE_G_01 gets STATE_UP_S_ATK_5.
    r.unique_ability = ability(physical ? "STATE_UP_ATK" : "STATE_UP_S_ATK", grade);
    // The grade plays no part in the tier lists. SLASH_R_02 gets INCREASE_5_FIRE,
    // INCREASE_5_SLASH, INCREASE_5_FIRE again and INCREASE_10_SLASH.
    set_tiers(r, ability("INCREASE", 5, e), ability("INCREASE", 5, t), ability("INCREASE", 5, e),
              ability("INCREASE", 10, t));
}

// Kinds 28..39, as YOUSEI_SHIKI_MONO: the last word is the type, MONO striking.
void fairy(Unit_base_dat_T& r) {
    const std::string name = base::enum_name(r.Knd);
    // Taken from the end because the names differ in length: YOUSEI_SLASH has two words,
    // YOUSEI_SHIKI_SLASH has three.
    const std::string last(base::split(name, '_').back());
    const T type = last == "MONO" ? T::STRIKE : base::enum_parse<T>(last).value();
    // Built from the type and not from the last word, so that MONO kinds ask for INCREASE_5_STRIKE
    // and not for INCREASE_5_MONO.
    const std::string t = base::enum_name(type);
    // The step of the unique ability comes from the kind's number, not from its name.
    const auto n = static_cast<int>(r.Knd);
    set_spell(r, GAME_define::SPELL_FRAME::N_ATTACK, normal_attack(type));
    // Three groups of four: 28 to 31 get STATE_UP_DEF_5, 32 to 35 get STATE_UP_DEF_10, 36 to 39
    // get STATE_UP_DEF_15. Moving a fairy within the enum can therefore change its ability.
    r.unique_ability = ability("STATE_UP_DEF", n <= 31 ? 5 : n <= 35 ? 10 : 15);
    // Saving and increase take turns, both for the attack type. YOUSEI_SHIKI_MONO gets
    // SAVING_5_STRIKE, INCREASE_5_STRIKE, SAVING_10_STRIKE and INCREASE_10_STRIKE. Fairy names
    // hold no element, so none appears here.
    set_tiers(r, ability("SAVING", 5, t), ability("INCREASE", 5, t), ability("SAVING", 10, t),
              ability("INCREASE", 10, t));
}

// Kinds 40..48, as YUUREI_R: the letter is the element.
void ghost(Unit_base_dat_T& r) {
    const std::string name = base::enum_name(r.Knd);
    // The second word is the letter: YUUREI_D gives D and so DARK. A name with only one word would
    // throw at at(1).
    const std::string e = base::enum_name(element_of_letter(base::split(name, '_').at(1)));
    set_spell(r, GAME_define::SPELL_FRAME::N_ATTACK, S::NORMAL_ATTACK_MAGIC);
    // The same for all nine ghosts; only the tier lists depend on the element.
    r.unique_ability = A::STATE_UP_S_DEF_10;
    // YUUREI_D gets SAVING_10_DARK, INCREASE_5_DARK, SAVING_10_DARK again and INCREASE_10_DARK.
    set_tiers(r, ability("SAVING", 10, e), ability("INCREASE", 5, e), ability("SAVING", 10, e),
              ability("INCREASE", 10, e));
}

}  // namespace

// Works in three stages: the series rules, the single kinds, then one row per kind for resistances
// and free spells. The last stage reads back the normal attack that the first two have set, so it
// has to stay last. It should run once per table, since set_tiers appends to the lists.
void write_families(detail::UnitTable& t) {
    // The series are picked by enum number and then read by name, so the ranges here and the order
    // of UNIT_KND have to agree. A kind that slips into the wrong range is parsed by the wrong
    // rule and in most cases throws.
    for (int n = 10; n <= 27; ++n) weapon(rec(t, static_cast<UNIT_KND>(n)));
    for (int n = 28; n <= 39; ++n) fairy(rec(t, static_cast<UNIT_KND>(n)));
    // YUUREI_GOLD, YUUREI_METAL and YUUREI_XMAS share the first word but are handled below; their
    // second word is no element letter.
    for (int n = 40; n <= 48; ++n) ghost(rec(t, static_cast<UNIT_KND>(n)));

    // The kinds outside the series rules.
    const SpellsRow singles_spells[] = {
        {.knd = K::YUUREI_GOLD, .n_attack = S::NORMAL_ATTACK_MAGIC},
        {.knd = K::YUUREI_METAL, .n_attack = S::NORMAL_ATTACK_MAGIC},
        {.knd = K::TRI_ELEMENT, .n_attack = S::NORMAL_ATTACK_MAGIC},
        {.knd = K::LARGE_INK_CORE, .n_attack = S::NORMAL_ATTACK_SLASH},
        {.knd = K::INK_BIRD, .n_attack = S::NORMAL_ATTACK_STRIKE},
        {.knd = K::YUUREI_XMAS, .n_attack = S::NORMAL_ATTACK_MAGIC},
    };
    // Only .n_attack of these rows is used. The free spells of the same kinds come from the family
    // rows further down, so one entered here would have no effect.
    for (const auto& row : singles_spells) set_spell(rec(t, row.knd), GAME_define::SPELL_FRAME::N_ATTACK, row.n_attack);
    // YUUREI_GOLD and YUUREI_METAL have no row, so this function gives them neither a unique
    // ability nor tier lists. TRI_ELEMENT covers eight elements, two per tier, leaving out NORMAL.
    // LARGE_INK_CORE goes round STRIKE, SLASH and SHOT in pairs, so each occurs twice in the first
    // three lists.
    const AbilitiesRow singles[] = {
        {.knd = K::TRI_ELEMENT,
         .unique = A::INCREASE_5_MAGIC_SCIENCE_TRICK,
         .list_0 = {A::INCREASE_10_FIRE, A::INCREASE_10_WATER},
         .list_1 = {A::INCREASE_10_THUNDER, A::INCREASE_10_EARTH},
         .list_2 = {A::INCREASE_10_WIND, A::INCREASE_10_SAINT},
         .list_3 = {A::INCREASE_10_DARK, A::INCREASE_10_SPIRIT}},
        {.knd = K::LARGE_INK_CORE,
         .unique = A::INCREASE_5_STRIKE_SLASH_SHOT,
         .list_0 = {A::INCREASE_5_STRIKE, A::INCREASE_5_SLASH},
         .list_1 = {A::INCREASE_5_SHOT, A::INCREASE_5_STRIKE},
         .list_2 = {A::INCREASE_5_SLASH, A::INCREASE_5_SHOT},
         .list_3 = {A::INCREASE_10_NORMAL}},
        {.knd = K::INK_BIRD,
         .unique = A::STATE_UP_ATK_10,
         .list_0 = {A::SAVING_10_NORMAL},
         .list_1 = {A::INCREASE_5_NORMAL},
         .list_2 = {A::SAVING_15_NORMAL},
         .list_3 = {A::INCREASE_10_NORMAL}},
        {.knd = K::YUUREI_XMAS,
         .unique = A::STATE_UP_S_ATK_10,
         .list_0 = {A::SAVING_10_NORMAL},
         .list_1 = {A::INCREASE_10_NORMAL},
         .list_2 = {A::SAVING_15_NORMAL},
         .list_3 = {A::INCREASE_10_NORMAL}},
    };
    // Unlike the series kinds, which go through set_tiers, these use the same apply as the named
    // characters.
    for (const auto& row : singles) apply(rec(t, row.knd), row);

    // Element resistances +50 / -50, free spells and buff resistances. 9999999 is complete immunity.
    const FamilyRow rows[] = {
        {.knd = K::SLASH_R_02,
         .resist_up = E::FIRE,
         .resist_down = E::WATER,
         .free_1 = S::GUREN_KEN,
         .free_2 = S::ATK_UP_02,
         .buff = {{B::ATK, 50}, {B::DEF, -50}, {B::ONFIRE, 50}, {B::FREEZE, -50}}},
        {.knd = K::SLASH_Y_02,
         .resist_up = E::THUNDER,
         .resist_down = E::EARTH,
         .free_1 = S::RAIJIN_KEN,
         .free_3 = S::ATK_UP_02,
         .buff = {{B::ATK, 50}, {B::SPD, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::SLASH_N_02,
         .resist_up = E::NORMAL,
         .resist_down = E::SPIRIT,
         .free_1 = S::NI_NO_KEN,
         .free_4 = S::ATK_UP_02,
         .buff = {{B::DEF, 50}, {B::LUK, -50}, {B::DEATH, 50}, {B::SLEEP, -50}}},
        {.knd = K::STRIKE_C_01,
         .resist_up = E::WATER,
         .resist_down = E::THUNDER,
         .free_1 = S::MIZU_FUUSEN,
         .free_3 = S::ATK_UP_01,
         .buff = {{B::ATK, 50}, {B::HP, -50}, {B::FREEZE, 50}, {B::PARALYSIS, -50}}},
        {.knd = K::STRIKE_B_01,
         .resist_up = E::EARTH,
         .resist_down = E::WIND,
         .free_1 = S::IWA_DE_NAGURU,
         .free_4 = S::ATK_UP_01,
         .buff = {{B::DEF, 50}, {B::ATK, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::STRIKE_D_01,
         .resist_up = E::DARK,
         .resist_down = E::FIRE,
         .free_1 = S::YAMIUCHI,
         .free_2 = S::ATK_UP_01,
         .buff = {{B::ATK, 50}, {B::SPD, -50}, {B::POISON, 50}, {B::ONFIRE, -50}}},
        {.knd = K::STRIKE_N_01,
         .resist_up = E::NORMAL,
         .resist_down = E::SPIRIT,
         .free_1 = S::SEIKEN_ZUKI,
         .free_3 = S::ATK_UP_01,
         .buff = {{B::SPD, 50}, {B::LUK, -50}, {B::DEATH, 50}, {B::SLEEP, -50}}},
        {.knd = K::STRIKE_P_02,
         .resist_up = E::SPIRIT,
         .resist_down = E::SAINT,
         .free_1 = S::GENSOU_KYAKU,
         .free_2 = S::ATK_UP_02,
         .buff = {{B::S_ATK, 50}, {B::ATK, -50}, {B::SLEEP, 50}, {B::BLIND, -50}}},
        {.knd = K::SHOT_Y_01,
         .resist_up = E::THUNDER,
         .resist_down = E::EARTH,
         .free_1 = S::THUNDER_SHOT,
         .free_2 = S::ATK_UP_01,
         .buff = {{B::S_DEF, 50}, {B::DEF, -50}, {B::PARALYSIS, 50}, {B::CONFUSION, -50}}},
        {.knd = K::SHOT_B_02,
         .resist_up = E::EARTH,
         .resist_down = E::WIND,
         .free_1 = S::SHOT_GUN,
         .free_2 = S::ATK_UP_02,
         .buff = {{B::HP, 50}, {B::SPELL_SPD, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::SHOT_G_02,
         .resist_up = E::WIND,
         .resist_down = E::NORMAL,
         .free_1 = S::AIR_CANON,
         .free_3 = S::ATK_UP_02,
         .buff = {{B::MP, 50}, {B::S_ATK, -50}, {B::WINCE, 50}, {B::DEATH, -50}}},
        {.knd = K::SHOT_W_02,
         .resist_up = E::SAINT,
         .resist_down = E::DARK,
         .free_1 = S::CHARGE_BEAM,
         .free_4 = S::ATK_UP_02,
         .buff = {{B::S_DEF, 50}, {B::S_ATK, -50}, {B::BLIND, 50}, {B::POISON, -50}}},
        {.knd = K::MAGIC_R_02,
         .resist_up = E::FIRE,
         .resist_down = E::WATER,
         .free_1 = S::IG,
         .free_2 = S::S_ATK_UP_01,
         .free_3 = S::S_ATK_DOWN_01,
         .buff = {{B::AVD, 50}, {B::S_DEF, -50}, {B::ONFIRE, 50}, {B::FREEZE, -50}}},
        {.knd = K::SCIENCE_G_01,
         .resist_up = E::WIND,
         .resist_down = E::NORMAL,
         .free_1 = S::SENPUUKI,
         .free_2 = S::S_ATK_UP_01,
         .buff = {{B::ATK, 50}, {B::S_ATK, -50}, {B::WINCE, 50}, {B::DEATH, -50}}},
        {.knd = K::SCIENCE_P_01,
         .resist_up = E::SPIRIT,
         .resist_down = E::SAINT,
         .free_1 = S::PROTON_GUN,
         .free_3 = S::S_ATK_UP_01,
         .buff = {{B::ATK, 50}, {B::DEF, -50}, {B::SLEEP, 50}, {B::BLIND, -50}}},
        {.knd = K::SCIENCE_W_01,
         .resist_up = E::SAINT,
         .resist_down = E::DARK,
         .free_1 = S::MAME_DENKYUU,
         .free_4 = S::S_ATK_UP_01,
         .buff = {{B::S_ATK, 50}, {B::ATK, -50}, {B::BLIND, 50}, {B::POISON, -50}}},
        {.knd = K::SCIENCE_C_02,
         .resist_up = E::WATER,
         .resist_down = E::THUNDER,
         .free_1 = S::ABRASIVE_JET,
         .free_2 = S::S_ATK_UP_02,
         .buff = {{B::S_DEF, 50}, {B::MP, -50}, {B::FREEZE, 50}, {B::PARALYSIS, -50}}},
        {.knd = K::SCIENCE_D_02,
         .resist_up = E::DARK,
         .resist_down = E::FIRE,
         .free_1 = S::POISON_GAS,
         .free_3 = S::S_ATK_UP_02,
         .buff = {{B::HP, 50}, {B::LUK, -50}, {B::BLIND, 50}, {B::ONFIRE, -50}}},
        {.knd = K::YOUSEI_SLASH,
         .resist_up = E::EARTH,
         .resist_down = E::WIND,
         .free_1 = S::DEF_UP_01,
         .free_2 = S::RAIJIN_KEN,
         .buff = {{B::ATK, 50}, {B::DEF, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::YOUSEI_SHOT,
         .resist_up = E::FIRE,
         .resist_down = E::WATER,
         .free_1 = S::DEF_UP_01,
         .free_2 = S::THUNDER_SHOT,
         .buff = {{B::S_ATK, 50}, {B::DEF, -50}, {B::ONFIRE, 50}, {B::FREEZE, -50}}},
        {.knd = K::YOUSEI_MAGIC,
         .resist_up = E::WATER,
         .resist_down = E::THUNDER,
         .free_1 = S::S_DEF_UP_01,
         .free_2 = S::IG,
         .free_3 = S::ATK_DOWN_01,
         .free_4 = S::DEF_DOWN_01,
         .buff = {{B::S_ATK, 50}, {B::MOV, -50}, {B::FREEZE, 50}, {B::ONFIRE, -50}}},
        {.knd = K::YOUSEI_MONO,
         .resist_up = E::THUNDER,
         .resist_down = E::EARTH,
         .free_1 = S::S_DEF_UP_01,
         .free_2 = S::MIZU_FUUSEN,
         .buff = {{B::S_DEF, 50}, {B::DEF, -50}, {B::PARALYSIS, 50}, {B::CONFUSION, -50}}},
        {.knd = K::YOUSEI_SHIKI_SLASH,
         .resist_up = E::EARTH,
         .resist_down = E::WIND,
         .free_1 = S::DEF_UP_02,
         .free_2 = S::GUREN_KEN,
         .buff = {{B::AVD, 50}, {B::S_ATK, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::YOUSEI_SHIKI_SHOT,
         .resist_up = E::WIND,
         .resist_down = E::NORMAL,
         .free_1 = S::DEF_UP_02,
         .free_2 = S::CHARGE_BEAM,
         .buff = {{B::SPD, 50}, {B::S_DEF, -50}, {B::WINCE, 50}, {B::DEATH, -50}}},
        {.knd = K::YOUSEI_SHIKI_MAGIC,
         .resist_up = E::NORMAL,
         .resist_down = E::SPIRIT,
         .free_1 = S::S_DEF_UP_02,
         .free_2 = S::IG,
         .free_3 = S::S_ATK_DOWN_01,
         .free_4 = S::S_DEF_DOWN_01,
         .buff = {{B::SPD, 50}, {B::ATK, -50}, {B::DEATH, 50}, {B::SLEEP, -50}}},
        {.knd = K::YOUSEI_SHIKI_MONO,
         .resist_up = E::SPIRIT,
         .resist_down = E::SAINT,
         .free_1 = S::DEF_UP_02,
         .free_2 = S::IWA_DE_NAGURU,
         .free_3 = S::GENSOU_KYAKU,
         .buff = {{B::S_ATK, 50}, {B::DEF, -50}, {B::SLEEP, 50}, {B::BLIND, -50}}},
        {.knd = K::YOUSEI_BIG_SLASH,
         .resist_up = E::SAINT,
         .resist_down = E::DARK,
         .free_1 = S::ATK_DOWN_01,
         .free_2 = S::NI_NO_KEN,
         .buff = {{B::CRI, 50}, {B::SPD, -50}, {B::BLIND, 50}, {B::POISON, -50}}},
        {.knd = K::YOUSEI_BIG_MAGIC,
         .resist_up = E::FIRE,
         .resist_down = E::WATER,
         .free_1 = S::S_ATK_DOWN_01,
         .free_2 = S::IG,
         .free_3 = S::SPD_DOWN_01,
         .free_4 = S::S_DEF_DOWN_01,
         .buff = {{B::S_ATK, 50}, {B::S_DEF, -50}, {B::ONFIRE, 50}, {B::FREEZE, -50}}},
        {.knd = K::YOUSEI_BIG_SHOT,
         .resist_up = E::DARK,
         .resist_down = E::FIRE,
         .free_1 = S::ATK_DOWN_01,
         .free_2 = S::SHOT_GUN,
         .free_3 = S::AIR_CANON,
         .buff = {{B::DEF, 50}, {B::ATK, -50}, {B::POISON, 50}, {B::ONFIRE, -50}}},
        {.knd = K::YOUSEI_BIG_MONO,
         .resist_up = E::WATER,
         .resist_down = E::THUNDER,
         .free_1 = S::ATK_DOWN_01,
         .free_2 = S::SEIKEN_ZUKI,
         .free_3 = S::YAMIUCHI,
         .buff = {{B::S_ATK, 50}, {B::S_DEF, -50}, {B::FREEZE, 50}, {B::PARALYSIS, -50}}},
        {.knd = K::YUUREI_R,
         .resist_up = E::FIRE,
         .resist_down = E::WATER,
         .free_2 = S::GUREN_KEN,
         .free_3 = S::IG,
         .buff = {{B::MP, 50}, {B::AVD, -50}, {B::ONFIRE, 50}, {B::FREEZE, -50}}},
        {.knd = K::YUUREI_C,
         .resist_up = E::WATER,
         .resist_down = E::THUNDER,
         .free_2 = S::ABRASIVE_JET,
         .free_3 = S::MIZU_FUUSEN,
         .buff = {{B::DEF, 50}, {B::S_ATK, -50}, {B::FREEZE, 50}, {B::PARALYSIS, -50}}},
        {.knd = K::YUUREI_Y,
         .resist_up = E::THUNDER,
         .resist_down = E::EARTH,
         .free_2 = S::RAIJIN_KEN,
         .free_3 = S::THUNDER_SHOT,
         .buff = {{B::S_ATK, 50}, {B::ATK, -50}, {B::PARALYSIS, 50}, {B::CONFUSION, -50}}},
        {.knd = K::YUUREI_B,
         .resist_up = E::EARTH,
         .resist_down = E::WIND,
         .free_2 = S::SHOT_GUN,
         .free_3 = S::IWA_DE_NAGURU,
         .buff = {{B::ATK, 50}, {B::DEF, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::YUUREI_G,
         .resist_up = E::WIND,
         .resist_down = E::NORMAL,
         .free_2 = S::SENPUUKI,
         .free_3 = S::AIR_CANON,
         .buff = {{B::DEF, 50}, {B::S_DEF, -50}, {B::WINCE, 50}, {B::DEATH, -50}}},
        {.knd = K::YUUREI_W,
         .resist_up = E::SAINT,
         .resist_down = E::DARK,
         .free_2 = S::CHARGE_BEAM,
         .free_3 = S::MAME_DENKYUU,
         .buff = {{B::S_ATK, 50}, {B::SPD, -50}, {B::BLIND, 50}, {B::POISON, -50}}},
        {.knd = K::YUUREI_D,
         .resist_up = E::DARK,
         .resist_down = E::FIRE,
         .free_2 = S::POISON_GAS,
         .free_3 = S::YAMIUCHI,
         .buff = {{B::SPD, 50}, {B::CRI, -50}, {B::BLIND, 50}, {B::ONFIRE, -50}}},
        {.knd = K::YUUREI_P,
         .resist_up = E::SPIRIT,
         .resist_down = E::SAINT,
         .free_2 = S::GENSOU_KYAKU,
         .free_3 = S::PROTON_GUN,
         .buff = {{B::LUK, 50}, {B::MP, -50}, {B::SLEEP, 50}, {B::BLIND, -50}}},
        {.knd = K::YUUREI_N,
         .resist_up = E::NORMAL,
         .resist_down = E::SPIRIT,
         .free_2 = S::NI_NO_KEN,
         .free_3 = S::SEIKEN_ZUKI,
         .buff = {{B::CRI, 50}, {B::HP, -50}, {B::DEATH, 50}, {B::SLEEP, -50}}},
        {.knd = K::YUUREI_GOLD, .every_buff = 9999999.0f},
        {.knd = K::YUUREI_METAL, .every_buff = 9999999.0f},
        {.knd = K::TRI_ELEMENT,
         .resist_up = E::WATER,
         .resist_down = E::THUNDER,
         .free_1 = S::PROTON_GUN,
         .free_2 = S::ABRASIVE_JET,
         .free_3 = S::IG,
         .free_4 = S::POISON_GAS,
         .buff = {{B::MOV, 50}, {B::DEF, -50}, {B::FREEZE, 50}, {B::PARALYSIS, -50}}},
        {.knd = K::LARGE_INK_CORE,
         .resist_up = E::THUNDER,
         .resist_down = E::EARTH,
         .free_1 = S::ATK_UP_02,
         .free_2 = S::CHARGE_BEAM,
         .free_3 = S::GENSOU_KYAKU,
         .free_4 = S::NI_NO_KEN,
         .buff = {{B::HP, 50}, {B::SPD, -50}, {B::PARALYSIS, 50}, {B::CONFUSION, -50}}},
        {.knd = K::INK_BIRD,
         .resist_up = E::EARTH,
         .resist_down = E::WIND,
         .free_1 = S::ATK_UP_02,
         .free_2 = S::S_ATK_UP_02,
         .free_3 = S::SEIKEN_ZUKI,
         .free_4 = S::PUCHI_HEAL,
         .buff = {{B::HP, 50}, {B::MP, -50}, {B::CONFUSION, 50}, {B::WINCE, -50}}},
        {.knd = K::YUUREI_XMAS,
         .resist_up = E::SPIRIT,
         .resist_down = E::WATER,
         .free_1 = S::DEF_UP_02,
         .free_2 = S::S_DEF_UP_02,
         .free_3 = S::PUCHI_HEAL,
         .free_4 = S::XMAS_HEAL,
         .buff = {{B::HP, 50}, {B::ATK, -50}, {B::DEATH, 50}, {B::SLEEP, -50}}},
    };
    // All kinds from 10 to 48 and the six single ones have a row. For weapons and ghosts resist_up
    // repeats the element of the letter in the name, but nothing compares the two, so a new row
    // has to keep them in step by hand.
    for (const auto& row : rows) {
        auto& r = rec(t, row.knd);
        // None means that the row names no element, as for YUUREI_GOLD and YUUREI_METAL; the
        // record's element values then stay as they are. SLASH_R_02 ends with FIRE at 50 and WATER
        // at -50.
        if (row.resist_up != E::None) r.Resist_element.at(row.resist_up) = 50.0f;
        if (row.resist_down != E::None) r.Resist_element.at(row.resist_down) = -50.0f;
        // apply takes a complete SpellsRow, so the normal attack set earlier is read from the
        // record and passed in again; left out, the field would hold its default instead. at()
        // throws if a kind has no normal attack yet, so a new single kind also needs a row in
        // singles_spells.
        apply(r, SpellsRow{.knd = row.knd,
                           .n_attack = r.ini_spell_dat.at(GAME_define::SPELL_FRAME::N_ATTACK)->spell_knd,
                           .free_1 = row.free_1,
                           .free_2 = row.free_2,
                           .free_3 = row.free_3,
                           .free_4 = row.free_4});
        // Zero means no common value. It is written before the single entries so that a row could
        // set all buffs and still make exceptions; the two rows that use it today have none.
        if (row.every_buff != 0.0f) set_every(r.Resist_buff, row.every_buff);
        // Plain assignment, with no sum or limit. For SLASH_R_02 this leaves ATK and ONFIRE at 50,
        // DEF and FREEZE at -50, and the other buffs untouched.
        for (auto [b, v] : row.buff) r.Resist_buff.at(b) = v;
    }
}

}  // namespace CHAR_DATA_battle::table
