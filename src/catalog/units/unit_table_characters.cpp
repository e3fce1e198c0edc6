// Unit master table: the named characters' spells, abilities and resistances.
#include "catalog/units/unit_table_rows.h"

namespace CHAR_DATA_battle::table {

// Fills the records in three passes, one local table each: spells, abilities, resistances. A row
// finds its record through .knd, and no kind occurs twice within a table, so the order of the rows
// does not matter. Designated initialisers have to follow the member order of the struct, but any
// of them may be left out; the member then takes the default of its row type. KUROHEBI_QZ, for
// example, gives neither .flash nor .need_bom.
void write_characters(detail::UnitTable& t) {
    // The bomb spell is also the fourth free spell in every row.
    const SpellsRow spells[] = {
        {.knd = K::RURIRUZA_ZE, .n_attack = S::NORMAL_ATTACK_STRIKE, .bom = S::JIGEN_HAKURI, .flash = S::MAIDEN_PIT, .free_1 = S::SEIKEN_ZUKI, .free_2 = S::PUCHI_HEAL, .free_3 = S::CHARGE_BEAM, .free_4 = S::JIGEN_HAKURI, .need_bom = 3},
        {.knd = K::TSUBAKURA_QZ, .n_attack = S::NORMAL_ATTACK_SCIENCE, .bom = S::MONOCHROME_RAY, .flash = S::VERTEX_EMIT, .free_1 = S::ABRASIVE_JET, .free_2 = S::PROTON_GUN, .free_3 = S::NI_NO_KEN, .free_4 = S::MONOCHROME_RAY},
        {.knd = K::KUROHEBI_QZ, .n_attack = S::NORMAL_ATTACK_SLASH, .bom = S::SLIT_SNAKE, .free_1 = S::YAMIUCHI, .free_2 = S::POISON_GAS, .free_3 = S::BLIND_SHOT, .free_4 = S::SLIT_SNAKE},
        {.knd = K::AOJI_QZ, .n_attack = S::NORMAL_ATTACK_TRICK, .bom = S::AOARASHI, .free_1 = S::MIZU_FUUSEN, .free_2 = S::ABRASIVE_JET, .free_3 = S::CURRENT_BLAST, .free_4 = S::AOARASHI, .need_bom = 3},
        {.knd = K::NISE_TSUBAKURA_QZ, .n_attack = S::NORMAL_ATTACK_SLASH, .bom = S::MONOCHROME_STORM, .flash = S::BLACK_OUT, .free_1 = S::SEIKEN_ZUKI, .free_2 = S::NI_NO_KEN, .free_3 = S::SUMI_AND_GIN, .free_4 = S::MONOCHROME_STORM, .need_bom = 3},
        {.knd = K::HOOAKA_QZ, .n_attack = S::NORMAL_ATTACK_MAGIC, .bom = S::SUIJOUIKI_BOM, .free_1 = S::ABRASIVE_JET, .free_2 = S::IG, .free_3 = S::SAMIDARE_BOILER, .free_4 = S::SUIJOUIKI_BOM, .need_bom = 3},
        {.knd = K::KUROJI_QZ, .n_attack = S::NORMAL_ATTACK_SHOT, .bom = S::HAAKU_AND_KEGA, .free_1 = S::POISON_GAS, .free_2 = S::YAMIUCHI, .free_3 = S::URAGIRI_SANSHA, .free_4 = S::HAAKU_AND_KEGA, .need_bom = 1},
        {.knd = K::CLAUSE_QZ, .n_attack = S::NORMAL_ATTACK_TRICK, .bom = S::SUPER_NOVA, .flash = S::G_FREE_ZERO, .free_1 = S::PUCHI_HEAL, .free_2 = S::SHOT_GUN, .free_3 = S::THOUSAND_KNIFE, .free_4 = S::SUPER_NOVA, .need_bom = 3},
        {.knd = K::TSURUBAMI_QZ, .n_attack = S::NORMAL_ATTACK_SLASH, .bom = S::KAKUMEI_NO_TAN, .flash = S::KUROI_HITOMI, .free_1 = S::NI_NO_KEN, .free_2 = S::ATK_and_S_ATK_UP_03, .free_3 = S::MONOCHROME_BIVALENCE, .free_4 = S::KAKUMEI_NO_TAN, .need_bom = 3},
        {.knd = K::REI_KUN, .n_attack = S::SEIKEN_ZUKI, .bom = S::REI_KUN_BEAM, .flash = S::REI_KUN_FLASH, .free_1 = S::MONOCHROME_RAY, .free_2 = S::MONOCHROME_RAY, .free_3 = S::GERO_PUNCH, .free_4 = S::REI_KUN_BEAM, .need_bom = 1},
        {.knd = K::YABUSAME_COOKING, .n_attack = S::NORMAL_ATTACK_SLASH, .bom = S::JIGEN_CUTTER, .flash = S::MAIDEN_PIT, .free_1 = S::NI_NO_KEN, .free_2 = S::SEIKEN_ZUKI, .free_3 = S::PUCHI_HEAL, .free_4 = S::JIGEN_CUTTER, .need_bom = 1},
        {.knd = K::TSUBAKURA_WAITER, .n_attack = S::NORMAL_ATTACK_STRIKE, .bom = S::GETEMONOCHROME_RAY, .flash = S::VERTEX_EMIT, .free_1 = S::NI_NO_KEN, .free_2 = S::POISON_GAS, .free_3 = S::ABRASIVE_JET, .free_4 = S::GETEMONOCHROME_RAY, .need_bom = 1},
        {.knd = K::CLAUSE_XMAS, .n_attack = S::NORMAL_ATTACK_TRICK, .bom = S::XMAS_NOVA, .flash = S::G_FREE_ZERO, .free_1 = S::PUCHI_HEAL, .free_2 = S::SPD_UP_02, .free_3 = S::SPD_DOWN_02, .free_4 = S::XMAS_NOVA, .need_bom = 3},
        {.knd = K::TENKAI_MELON, .n_attack = S::NORMAL_ATTACK_STRIKE, .bom = S::MELON_PEPON, .flash = S::MELON_FLASH, .free_1 = S::S_DEF_UP_02, .free_2 = S::DEF_UP_02, .free_3 = S::MELON_BARRIER, .free_4 = S::MELON_PEPON, .need_bom = 1},
    };
    // The row is handed over whole, so apply also sees the fields that the row left at their
    // defaults. The overload is chosen by the row type, here SpellsRow.
    for (const auto& row : spells) apply(rec(t, row.knd), row);

    // The same fourteen kinds as in the spell table, so a new character needs a row in both. In
    // each row .unique and .party end in the row's own kind name, which makes three names to
    // change when a row is copied. A list may hold several abilities, as the four resistances in
    // list_0 of CLAUSE_QZ. The same ability may also stand in two lists of a row, as
    // INCREASE_5_NORMAL does for RURIRUZA_ZE; the strength rating counts every occurrence in the
    // ability list it is given.
    const AbilitiesRow abilities[] = {
        {.knd = K::RURIRUZA_ZE, .unique = A::UNIQUE_RURIRUZA_ZE, .party = A::PARTY_RURIRUZA_ZE, .list_0 = {A::INCREASE_5_NORMAL}, .list_1 = {A::STATE_UP_DEF_and_S_DEF_5}, .list_2 = {A::INCREASE_5_NORMAL}, .list_3 = {A::STATE_UP_DEF_and_S_DEF_5}},
        {.knd = K::TSUBAKURA_QZ, .unique = A::UNIQUE_TSUBAKURA_QZ, .party = A::PARTY_TSUBAKURA_QZ, .list_0 = {A::STATE_UP_ATK_and_SPD_5}, .list_1 = {A::INCREASE_10_NORMAL}, .list_2 = {A::STATE_UP_ATK_and_SPD_5}, .list_3 = {A::STATE_UP_MOV_1}},
        {.knd = K::KUROHEBI_QZ, .unique = A::UNIQUE_KUROHEBI_QZ, .party = A::PARTY_KUROHEBI_QZ, .list_0 = {A::RACE_HUMAN_10}, .list_1 = {A::STATE_UP_ATK_and_DEF_5}, .list_2 = {A::RACE_HUMAN_10}, .list_3 = {A::STATE_UP_ATK_and_DEF_5}},
        {.knd = K::AOJI_QZ, .unique = A::UNIQUE_AOJI_QZ, .party = A::PARTY_AOJI_QZ, .list_0 = {A::INCREASE_10_WATER}, .list_1 = {A::STATE_UP_S_ATK_and_DEF_5}, .list_2 = {A::INCREASE_10_WATER}, .list_3 = {A::STATE_UP_S_ATK_and_DEF_5}},
        {.knd = K::NISE_TSUBAKURA_QZ, .unique = A::UNIQUE_NISE_TSUBAKURA_QZ, .party = A::PARTY_NISE_TSUBAKURA_QZ, .list_0 = {A::KILLER_QZ_10}, .list_1 = {A::STATE_UP_ATK_and_S_ATK_and_SPD_3}, .list_2 = {A::KILLER_QZ_10}, .list_3 = {A::STATE_UP_ATK_and_S_ATK_and_SPD_3}},
        {.knd = K::HOOAKA_QZ, .unique = A::UNIQUE_HOOAKA_QZ, .party = A::PARTY_HOOAKA_QZ, .list_0 = {A::INCREASE_10_FIRE, A::INCREASE_10_WATER}, .list_1 = {A::RESIST_FIRE_10, A::RESIST_WATER_10}, .list_2 = {A::INCREASE_10_FIRE, A::INCREASE_10_WATER}, .list_3 = {A::RESIST_FIRE_10, A::RESIST_WATER_10}},
        {.knd = K::KUROJI_QZ, .unique = A::UNIQUE_KUROJI_QZ, .party = A::PARTY_KUROJI_QZ, .list_0 = {A::INCREASE_10_DARK}, .list_1 = {A::STATE_UP_S_ATK_and_SPD_5}, .list_2 = {A::INCREASE_10_DARK}, .list_3 = {A::STATE_UP_S_ATK_and_SPD_5}},
        {.knd = K::CLAUSE_QZ, .unique = A::UNIQUE_CLAUSE_QZ, .party = A::PARTY_CLAUSE_QZ, .list_0 = {A::RESIST_FIRE_10, A::RESIST_WATER_10, A::RESIST_THUNDER_10, A::RESIST_EARTH_10}, .list_1 = {A::STATE_UP_HP_5, A::STATE_UP_DEF_5, A::STATE_UP_S_DEF_5}, .list_2 = {A::RESIST_WIND_10, A::RESIST_SAINT_10, A::RESIST_DARK_10, A::RESIST_SPIRIT_10}, .list_3 = {A::STATE_UP_HP_5, A::STATE_UP_DEF_5, A::STATE_UP_S_DEF_5}},
        {.knd = K::TSURUBAMI_QZ, .unique = A::UNIQUE_TSURUBAMI_QZ, .party = A::PARTY_TSURUBAMI_QZ, .list_0 = {A::INCREASE_10_NORMAL}, .list_1 = {A::STATE_UP_LUK_CRI_AVD_3}, .list_2 = {A::KILLER_QZ_10}, .list_3 = {A::RESIST_NORMAL_30}},
        {.knd = K::REI_KUN, .unique = A::UNIQUE_REI_KUN, .party = A::PARTY_REI_KUN, .list_0 = {A::INCREASE_5_NORMAL}, .list_1 = {A::STATE_UP_ATK_and_DEF_5}, .list_2 = {A::INCREASE_5_NORMAL}, .list_3 = {A::STATE_UP_ATK_and_S_DEF_5}},
        {.knd = K::YABUSAME_COOKING, .unique = A::UNIQUE_YABUSAME_COOKING, .party = A::PARTY_YABUSAME_COOKING, .list_0 = {A::INCREASE_5_SLASH}, .list_1 = {A::STATE_UP_DEF_10}, .list_2 = {A::INCREASE_10_SLASH}, .list_3 = {A::STATE_UP_DEF_15}},
        {.knd = K::TSUBAKURA_WAITER, .unique = A::UNIQUE_TSUBAKURA_WAITER, .party = A::PARTY_TSUBAKURA_WAITER, .list_0 = {A::STATE_UP_ATK_10}, .list_1 = {A::INCREASE_20_NORMAL}, .list_2 = {A::STATE_UP_ATK_and_SPD_5}, .list_3 = {A::STATE_UP_ATK_and_SPD_10}},
        {.knd = K::CLAUSE_XMAS, .unique = A::UNIQUE_CLAUSE_XMAS, .party = A::PARTY_CLAUSE_XMAS, .list_0 = {A::RESIST_FIRE_10, A::RESIST_WATER_10, A::RESIST_THUNDER_10, A::RESIST_EARTH_10}, .list_1 = {A::STATE_UP_HP_15}, .list_2 = {A::RESIST_WIND_10, A::RESIST_SAINT_10, A::RESIST_DARK_10, A::RESIST_SPIRIT_10}, .list_3 = {A::STATE_UP_HP_15}},
        {.knd = K::TENKAI_MELON, .unique = A::UNIQUE_TENKAI_MELON, .party = A::PARTY_TENKAI_MELON, .list_0 = {A::SAVING_15_NORMAL}, .list_1 = {A::STATE_UP_HP_5, A::RESIST_WATER_5}, .list_2 = {A::INCREASE_20_NORMAL}, .list_3 = {A::STATE_UP_HP_10, A::RESIST_WATER_10}},
    };
    // This picks the AbilitiesRow overload of apply. The pass shares nothing with the spell pass
    // except the record that rec finds for the kind.
    for (const auto& row : abilities) apply(rec(t, row.knd), row);

    // Characters not listed resist nothing.
    const ResistRow resists[] = {
        {.knd = K::KUROHEBI_QZ, .element = {{E::WIND, 50}, {E::DARK, 50}, {E::SAINT, -50}, {E::FIRE, -50}}, .buff = {{B::ATK, 50}, {B::S_ATK, -50}, {B::DEF, -50}, {B::WINCE, 50}, {B::POISON, 50}, {B::BLIND, -50}, {B::ONFIRE, -50}}},
        {.knd = K::AOJI_QZ, .element = {{E::WATER, 50}, {E::EARTH, 50}, {E::WIND, -50}, {E::DARK, -50}}, .buff = {{B::S_ATK, 50}, {B::S_DEF, 50}, {B::DEF, -50}, {B::SPD, -50}, {B::FREEZE, 50}, {B::CONFUSION, 50}, {B::WINCE, -50}, {B::POISON, -50}}},
        {.knd = K::NISE_TSUBAKURA_QZ, .element = {{E::FIRE, 50}, {E::WATER, 50}, {E::EARTH, -50}, {E::WIND, -50}}, .buff = {{B::ATK, 50}, {B::S_ATK, 50}, {B::DEF, -50}, {B::S_DEF, -50}, {B::ONFIRE, 50}, {B::FREEZE, 50}, {B::CONFUSION, -50}, {B::WINCE, -50}}},
        {.knd = K::HOOAKA_QZ, .element = {{E::FIRE, 50}, {E::WATER, 50}, {E::SAINT, -50}, {E::DARK, -50}}, .buff = {{B::S_ATK, 50}, {B::CRI, 50}, {B::DEF, -50}, {B::LUK, -50}, {B::ONFIRE, 50}, {B::FREEZE, 50}, {B::BLIND, -50}, {B::POISON, -50}}},
        {.knd = K::KUROJI_QZ, .element = {{E::WIND, 50}, {E::DARK, 50}, {E::FIRE, -50}, {E::WATER, -50}}, .buff = {{B::S_ATK, 50}, {B::S_DEF, 50}, {B::SPD, -50}, {B::MOV, -50}, {B::WINCE, 50}, {B::POISON, 50}, {B::ONFIRE, -50}, {B::FREEZE, -50}}},
        {.knd = K::CLAUSE_QZ, .every_member = 10},
        {.knd = K::TSURUBAMI_QZ, .element = {{E::NORMAL, 50}, {E::THUNDER, 50}, {E::SAINT, -50}, {E::SPIRIT, -50}}, .buff = {{B::CRI, 50}, {B::AVD, 50}, {B::DEF, -50}, {B::S_DEF, -50}, {B::DEATH, 50}, {B::CONFUSION, 50}, {B::WINCE, -50}, {B::SLEEP, -50}}},
        {.knd = K::REI_KUN, .element = {{E::DARK, 50}, {E::SAINT, 50}, {E::THUNDER, -50}, {E::WATER, -50}}, .buff = {{B::ATK, 50}, {B::S_ATK, 50}, {B::HP, -50}, {B::SPD, -50}, {B::BLIND, 50}, {B::POISON, 100}, {B::SLEEP, -100}, {B::WINCE, -50}}},
        {.knd = K::CLAUSE_XMAS, .every_member = 10},
        {.knd = K::TENKAI_MELON, .element = {{E::SPIRIT, -50}, {E::WATER, 50}}, .buff = {{B::HP, -50}, {B::ATK, 50}, {B::DEATH, -50}, {B::SLEEP, 50}}},
    };
    // Resistances have no apply overload in use here; the loop writes the two maps of the record
    // itself. A row works in two steps, first an optional value for all members, then its single
    // entries. A kind without a row is not touched by this loop.
    for (const auto& row : resists) {
        // Has to be a reference: with a plain auto the writes below would go to a copy and be lost
        // at the end of the round.
        auto& r = rec(t, row.knd);
        // Zero stands for "no common value", so this field cannot be used to set all members to
        // zero. The exact float comparison is fine because the value comes straight from the table
        // and is never calculated. CLAUSE_QZ and CLAUSE_XMAS are the rows that use it, both with
        // 10.
        if (row.every_member != 0.0f) {
            // Has to come before the single entries below. A row with .every_member = 10 and
            // {E::FIRE, 50} would then end with 50 for FIRE and 10 for the other elements; in the
            // reverse order the 50 would be overwritten.
            set_every(r.Resist_element, row.every_member);
            // One field serves both maps, so a row cannot give elements and buffs different common
            // values; that takes single entries.
            set_every(r.Resist_buff, row.every_member);
        }
        // The value replaces what is there and is not added to it, so if a row named an element
        // twice, the later entry would win. at() does not create members: an element the record
        // does not hold throws instead of being added unnoticed.
        for (auto [e, v] : row.element) r.Resist_element.at(e) = v;
        // Same rule as for the elements. Values are not bound to 50 and -50: REI_KUN has 100 for
        // POISON and -100 for SLEEP, and nothing here limits them. A buff that the row does not
        // name keeps its earlier value, which is the common one if the row set it.
        for (auto [b, v] : row.buff) r.Resist_buff.at(b) = v;
    }
}

}  // namespace CHAR_DATA_battle::table
