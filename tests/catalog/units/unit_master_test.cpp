/*
 * Checks the table of unit masters that one call of Set_Unit_base_dat builds. The first test
 * starts from an empty table and runs the fill itself, and the others use a fixture that makes
 * sure the table is filled. Short helpers look up a record or one of its spells, and two
 * predicates sort the kinds into characters and family units by number. The tests then combine
 * rules that cover whole groups with exact values for single units.
 */
#include <gtest/gtest.h>

#include <bit>
#include <chrono>

#include "catalog/catalogue_state.h"
#include "catalog/spells/kinds.h"
#include "catalog/units/unit_catalog.h"

using namespace CHAR_DATA_battle;
using A = Ability_State::ABILITY_KND;
using S = Spell_State::SPELL_KND;
using E = Spell_State::ELEMENT_KND;
using B = Spell_State::BUFF_KND;
using F = GAME_define::SPELL_FRAME;
using K = UNIT_KND;

namespace {

// Hands out the catalogue's own record, not a copy, so its address can be compared across calls. A
// number outside the enumeration throws std::out_of_range, and the table must be filled first.
const Unit_base_dat_T& U(UNIT_KND k) {
    return Out_Unit_base_dat(k);
}

// at() throws when the frame has no entry. A unit without a spell in a frame therefore has to
// store S::None there, which is what the checks on BOM and FLASH_BOM read.
S spell(UNIT_KND k, F f) {
    return U(k).ini_spell_dat.at(f)->spell_knd;
}

// Goes by the enumeration's numbers: 9 + 1 + 3 + 1 = 14 kinds. Inserting a kind in the middle of
// the enumeration would shift these ranges and those of is_family.
bool is_character(UNIT_KND k) {
    const auto n = static_cast<int>(k);
    return (n >= 1 && n <= 9) || n == 54 || (n >= 56 && n <= 58) || n == 60;
}

// Covers 44 + 1 = 45 kinds. Together with the 14 characters that is 59 of the 61, and 0 and 55
// belong to neither group.
bool is_family(UNIT_KND k) {
    const auto n = static_cast<int>(k);
    return (n >= 10 && n <= 53) || n == 59;
}

// Every field a reader can see, as text, to compare a record with a new one.
std::string describe(const Unit_base_dat_T& r, bool with_tiers) {
    // Floats are written with six decimals, so smaller differences go unseen. Stats that depend on
    // the level are sampled at 50, and of opus_knd just the size is compared. A field added to the
    // record is not compared until it is added here.
    std::string s = r.root_name_jp + "|" + r.root_name_en + "|" + r.file_name + "|";
    for (float v : {r.img_scale, r.status_scale, r.Icon_xy.x, r.Icon_xy.y, r.Icon_scale, r.look_stand.x, r.look_stand.y,
                    r.Canvas_XY.x, r.Canvas_XY.y, r.Attack_XYZ.x, r.Attack_XYZ.y, r.Attack_XYZ.z, r.get_CRI(),
                    r.get_AVD(), r.get_LUK()})
        s += std::to_string(v) + ",";
    for (int v : {r.grid_size.x, r.grid_size.y, r.cost, static_cast<int>(r.rank), static_cast<int>(r.race_knd),
                  r.get_MAX_HP(50), r.get_MAX_MP(50), r.get_ATK(50), r.get_S_ATK(50), r.get_DEF(50), r.get_S_DEF(50),
                  r.get_SPD(50), r.get_MOV(), r.Attack_begin_time, int(r.Need_Bom), static_cast<int>(r.unique_ability),
                  static_cast<int>(r.party_skill), static_cast<int>(r.cost_knd), static_cast<int>(r.opus_knd.size())})
        s += std::to_string(v) + ",";
    for (auto& [f, slot] : r.ini_spell_dat) s += base::enum_name(f) + "=" + base::enum_name(slot->spell_knd) + ",";
    for (auto& [e, v] : r.Resist_element) s += std::to_string(v) + ",";
    for (auto& [b, v] : r.Resist_buff) s += std::to_string(v) + ",";
    for (auto a : r.Ini_ability) s += base::enum_name(a) + ",";
    if (with_tiers)
        for (auto& l : r.Tier_dat)
            for (auto a : l) s += base::enum_name(a) + ",";
    return s;
}

class UnitMaster : public ::testing::Test {
protected:
    void SetUp() override { catalog_test::fill_units(); }
};

}  // namespace

// Stands outside the fixture, because it has to time the first fill and the fixture would already
// have done it.
TEST(UnitMasterFill, FillsQuicklyOnceAndASecondFillChangesNothing) {
    const catalog_test::EmptyUnits first_fill;
    const auto start = std::chrono::steady_clock::now();
    Set_Unit_base_dat();
#ifdef NDEBUG  // the time limit is for optimised builds
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
#else
    (void)start;
#endif
    EXPECT_EQ(UNIT_KND_ALL().size(), 61u);
    for (auto k : UNIT_KND_ALL()) EXPECT_EQ(U(k).Knd, k);
    const auto* before = &U(K::REI_KUN);
    EXPECT_THROW(Set_Unit_base_dat(), std::logic_error);
    // The same address and an unchanged list show that the refused call wrote nothing. Tier 0 of
    // this unit holds 3 entries, and a second pass that appended to the lists would leave more.
    EXPECT_EQ(&U(K::REI_KUN), before);
    EXPECT_EQ(U(K::REI_KUN).Tier_dat.at(0).size(), 3u);
    // The kinds run from 0 to 60, so 61 is the first number past the end. The two lookups report
    // it with different exception types.
    EXPECT_THROW(Out_Unit_base_dat(static_cast<UNIT_KND>(61)), std::out_of_range);
    EXPECT_THROW(Get_RANK(static_cast<UNIT_KND>(61)), MissingUnitKind);
}

// The same fresh record is adjusted in turn to match Test and then None. Icon_scale has to be set
// to 0.5 before the second comparison, or None would be measured against the 0.4 meant for Test.
// Tier lists stay out of the text, as the fill gives even these two kinds a tail.
TEST_F(UnitMaster, NoneAndTestKeepANewRecordButOneField) {
    Unit_base_dat_T fresh;
    EXPECT_FLOAT_EQ(U(K::Test).Icon_scale, 0.4f);
    EXPECT_EQ(U(K::None).get_MOV(), 3);
    EXPECT_EQ(U(K::Test).get_MOV(), 2);
    EXPECT_FLOAT_EQ(U(K::None).Icon_scale, 0.5f);
    fresh.Icon_scale = 0.4f;
    EXPECT_EQ(describe(U(K::Test), false), describe(fresh, false));
    fresh.Icon_scale = 0.5f;
    fresh.set_MOV(3);
    EXPECT_EQ(describe(U(K::None), false), describe(fresh, false));
}

TEST_F(UnitMaster, TierListsEndWithTheCommonTail) {
    // Indexed by tier: the entry at position i must close the list of tier i, so the order of
    // these four matters.
    const A enabling[] = {A::ENABLED_BOM, A::ENABLED_FLASH, A::ENABLED_UNIQUE_ABILITY, A::ENABLED_PARTY_SKILL};
    for (auto k : UNIT_KND_ALL()) {
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& l = U(k).Tier_dat.at(i);
            // The size is unsigned, so size() - 2 would wrap around to a huge index on a shorter
            // list.
            ASSERT_GE(l.size(), 2u);
            EXPECT_EQ(l[l.size() - 2], A::STATE_UP_BASE_5) << base::enum_name(k);
            EXPECT_EQ(l.back(), enabling[i]) << base::enum_name(k);
        }
    }
    EXPECT_EQ(U(K::SLASH_R_02).Tier_dat.at(0), (std::vector{A::INCREASE_5_FIRE, A::STATE_UP_BASE_5, A::ENABLED_BOM}));
    for (auto k : {K::YUUREI_GOLD, K::None, K::Test})
        EXPECT_EQ(U(k).Tier_dat.at(2), (std::vector{A::STATE_UP_BASE_5, A::ENABLED_UNIQUE_ABILITY}));
}

TEST_F(UnitMaster, SeriesRulesGiveTheWorkedExamples) {
    // Collects the first ability of the four tiers. For a unit without abilities of its own this
    // would be the start of the common tail, which is why YUUREI_METAL is checked by its list size
    // of 2 instead.
    auto own = [](K k) {
        std::vector<A> v;
        for (auto& l : U(k).Tier_dat) v.push_back(l.at(0));
        return v;
    };
    EXPECT_EQ(own(K::SLASH_R_02),
              (std::vector{A::INCREASE_5_FIRE, A::INCREASE_5_SLASH, A::INCREASE_5_FIRE, A::INCREASE_10_SLASH}));
    EXPECT_EQ(own(K::YOUSEI_MONO),
              (std::vector{A::SAVING_5_STRIKE, A::INCREASE_5_STRIKE, A::SAVING_10_STRIKE, A::INCREASE_10_STRIKE}));
    EXPECT_EQ(own(K::YUUREI_R),
              (std::vector{A::SAVING_10_FIRE, A::INCREASE_5_FIRE, A::SAVING_10_FIRE, A::INCREASE_10_FIRE}));
    EXPECT_EQ(own(K::SCIENCE_P_01),
              (std::vector{A::INCREASE_5_SPIRIT, A::INCREASE_5_SCIENCE, A::INCREASE_5_SPIRIT, A::INCREASE_10_SCIENCE}));
    EXPECT_EQ(spell(K::SCIENCE_P_01, F::N_ATTACK), S::NORMAL_ATTACK_STRIKE);
    EXPECT_EQ(U(K::SCIENCE_P_01).unique_ability, A::STATE_UP_S_ATK_5);
    EXPECT_EQ(U(K::SHOT_W_02).unique_ability, A::STATE_UP_ATK_10);
    EXPECT_EQ(spell(K::YOUSEI_BIG_SHOT, F::N_ATTACK), S::NORMAL_ATTACK_SHOT);
    EXPECT_EQ(U(K::YOUSEI_SHIKI_MAGIC).unique_ability, A::STATE_UP_DEF_10);
    EXPECT_EQ(U(K::YOUSEI_BIG_MONO).unique_ability, A::STATE_UP_DEF_15);
    EXPECT_EQ(U(K::YUUREI_METAL).unique_ability, A::None);
    EXPECT_EQ(U(K::YUUREI_METAL).Tier_dat.at(0).size(), 2u);
}

TEST_F(UnitMaster, CharactersHaveTheirOwnSkillsAndBombs) {
    int with_flash = 0, characters = 0;
    for (auto k : UNIT_KND_ALL()) {
        if (!is_character(k)) continue;
        ++characters;
        EXPECT_EQ(spell(k, F::BOM), spell(k, F::FREE_SPELL_04)) << base::enum_name(k);
        EXPECT_NE(U(k).unique_ability, A::None);
        EXPECT_NE(U(k).party_skill, A::None);
        EXPECT_EQ(U(k).race_knd, k == K::REI_KUN ? RACE_KND::MACHINE : RACE_KND::HUMAN);
        // Adds 1 for a character that has a flash bomb and 0 otherwise. Ten of the fourteen have
        // one.
        with_flash += spell(k, F::FLASH_BOM) != S::None;
    }
    EXPECT_EQ(characters, 14);
    EXPECT_EQ(with_flash, 10);
    EXPECT_TRUE(U(K::REI_KUN).opus_knd.empty());
    EXPECT_EQ(spell(K::REI_KUN, F::N_ATTACK), S::SEIKEN_ZUKI);
    EXPECT_EQ(spell(K::REI_KUN, F::FREE_SPELL_01), S::MONOCHROME_RAY);
    EXPECT_EQ(spell(K::REI_KUN, F::FREE_SPELL_02), S::MONOCHROME_RAY);
    EXPECT_EQ(U(K::RURIRUZA_ZE).Need_Bom, 3);
    EXPECT_EQ(U(K::KUROJI_QZ).Need_Bom, 1);
}

TEST_F(UnitMaster, ResistancesFollowTheirPatterns) {
    for (auto k : {K::CLAUSE_QZ, K::CLAUSE_XMAS}) {
        for (auto& [e, v] : U(k).Resist_element) EXPECT_EQ(v, 10.0f);
        for (auto& [b, v] : U(k).Resist_buff) EXPECT_EQ(v, 10.0f);
        EXPECT_EQ(U(k).Resist_buff.size(), 22u);
    }
    for (auto& [b, v] : U(K::YUUREI_GOLD).Resist_buff) EXPECT_EQ(v, 9999999.0f);
    for (auto& [e, v] : U(K::YUUREI_GOLD).Resist_element) EXPECT_EQ(v, 0.0f);
    const auto& kuro = U(K::KUROHEBI_QZ).Resist_buff;
    EXPECT_EQ(kuro.at(B::ATK), 50.0f);
    EXPECT_EQ(kuro.at(B::S_ATK), -50.0f);
    EXPECT_EQ(kuro.at(B::DEF), -50.0f);
    EXPECT_EQ(kuro.at(B::SPD), 0.0f);
    EXPECT_EQ(U(K::REI_KUN).Resist_buff.at(B::POISON), 100.0f);

    // Family units: home element +50, the next in the cycle -50; one stat and one ailment each way.
    const E cycle[] = {E::FIRE, E::WATER, E::THUNDER, E::EARTH, E::WIND, E::NORMAL, E::SPIRIT, E::SAINT, E::DARK};
    const std::pair<char, E> letters[] = {{'R', E::FIRE},  {'C', E::WATER},  {'Y', E::THUNDER},
                                          {'B', E::EARTH}, {'G', E::WIND},   {'W', E::SAINT},
                                          {'D', E::DARK},  {'P', E::SPIRIT}, {'N', E::NORMAL}};
    int families = 0;
    for (auto k : UNIT_KND_ALL()) {
        if (!is_family(k)) continue;
        ++families;
        EXPECT_EQ(U(k).party_skill, A::None);
        EXPECT_EQ(spell(k, F::BOM), S::None);
        EXPECT_EQ(spell(k, F::FLASH_BOM), S::None);
        EXPECT_EQ(U(k).Need_Bom, 2);
        // These two do not follow the pattern of plus and minus 50, but they still count as family
        // units and pass the checks above.
        if (k == K::YUUREI_GOLD || k == K::YUUREI_METAL) continue;
        E up = E::None, down = E::None;
        int others = 0;
        for (auto& [e, v] : U(k).Resist_element) {
            if (v == 50.0f)
                up = e;
            else if (v == -50.0f)
                down = e;
            else
                others += v != 0.0f;
        }
        EXPECT_EQ(others, 0) << base::enum_name(k);
        // The one exception to the cycle: after SPIRIT the rule would ask for SAINT, but this unit
        // is weak to WATER.
        if (k == K::YUUREI_XMAS) {
            EXPECT_EQ(up, E::SPIRIT);
            EXPECT_EQ(down, E::WATER);
        } else {
            const auto at = std::find(std::begin(cycle), std::end(cycle), up) - std::begin(cycle);
            // find returns the end when no element was at +50, which makes the index 9. The
            // assertion stops there, as the remainder below would otherwise turn it into a valid
            // but meaningless entry.
            ASSERT_LT(at, 9) << base::enum_name(k);
            EXPECT_EQ(down, cycle[(at + 1) % 9]) << base::enum_name(k);
        }
        // Weapons and ghosts carry the home element in their name.
        const auto n = static_cast<int>(k);
        if ((n >= 10 && n <= 27) || (n >= 40 && n <= 48)) {
            // Takes the character after the first underscore, so MAGIC_R_02 gives R and with it
            // FIRE. The number ranges above matter, since in a name like YOUSEI_BIG_SLASH this
            // would pick the B of BIG.
            const char letter = base::enum_name(k).at(base::enum_name(k).find('_') + 1);
            for (auto [l, e] : letters) {
                if (l == letter) {
                    EXPECT_EQ(up, e) << base::enum_name(k);
                }
            }
        }
        int stat_up = 0, stat_down = 0, ail_up = 0, ail_down = 0, rest = 0;
        for (auto& [b, v] : U(k).Resist_buff) {
            // Both tests are ranges over BUFF_KND, so they depend on the order of its members:
            // stats run from HP to SPELL_SPD and ailments from POISON to DEATH. A value other than
            // 0, 50 or -50, or a kind outside both ranges with a value, lands in rest and fails.
            const bool stat = b >= B::HP && b <= B::SPELL_SPD, ailment = b >= B::POISON && b <= B::DEATH;
            if (v == 0.0f) continue;
            if (stat && v == 50.0f)
                ++stat_up;
            else if (stat && v == -50.0f)
                ++stat_down;
            else if (ailment && v == 50.0f)
                ++ail_up;
            else if (ailment && v == -50.0f)
                ++ail_down;
            else
                ++rest;
        }
        EXPECT_EQ(std::vector({stat_up, stat_down, ail_up, ail_down, rest}), std::vector({1, 1, 1, 1, 0}))
            << base::enum_name(k);
    }
    EXPECT_EQ(families, 45);
}

TEST_F(UnitMaster, NamesStatsAndOddFloats) {
    // The kind ends in 02 while both names end in 01, so the names cannot be derived from the
    // kind. The next unit shows that the English name and the file name can differ as well.
    EXPECT_EQ(U(K::MAGIC_R_02).file_name, "Magic_R_01");
    EXPECT_EQ(U(K::MAGIC_R_02).root_name_en, "Magic_R_01");
    EXPECT_EQ(U(K::CLAUSE_XMAS).root_name_en, "Santa_Clause");
    EXPECT_EQ(U(K::CLAUSE_XMAS).file_name, "Clause_Xmas");
    EXPECT_EQ(U(K::AOJI_QZ).root_name_jp, "鵐 za【霞】");
    EXPECT_EQ(U(K::None).root_name_en, "Root_Name");
    // Compares bits, because these values lie a few steps below the nearest floats to 0.6, 0.7 and
    // 1.6, which are 0x3F19999A, 0x3F333333 and 0x3FCCCCCD. EXPECT_FLOAT_EQ allows four steps and
    // would accept the plain literals too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(U(K::CLAUSE_XMAS).get_AVD()), 0x3F199998u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(U(K::CLAUSE_XMAS).get_LUK()), 0x3F333330u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(U(K::TENKAI_MELON).get_CRI()), 0x3FCCCCCCu);
    EXPECT_EQ(U(K::SCIENCE_C_02).get_SPD(77), U(K::SCIENCE_D_02).get_SPD(77));
    // The product is about 220.26 and the cast cuts it to 220, so the stat is rounded down.
    EXPECT_EQ(U(K::SCIENCE_C_02).get_SPD(100), static_cast<int>(335.0f * 0.6575f));
    EXPECT_EQ(Get_RANK(K::YUUREI_GOLD), GAME_define::RANK_KND::A);
    // Values where double arithmetic or a fused level factor would differ.
    EXPECT_EQ(U(K::RURIRUZA_ZE).get_ATK(89), 414);
    EXPECT_EQ(U(K::TSUBAKURA_QZ).get_MAX_HP(89), 1530);
    EXPECT_EQ(U(K::TSUBAKURA_QZ).get_MAX_MP(8), 179);
    EXPECT_EQ(U(K::None).get_MAX_HP(1), 114);
}

TEST_F(UnitMaster, AnchorsFitTheModels) {
    int small_icons = 0;
    for (auto k : UNIT_KND_ALL()) {
        const auto& r = U(k);
        // Counted before None and Test are skipped, so Test with its 0.4 is one of the nine.
        small_icons += r.Icon_scale == 0.4f;
        if (k == K::None || k == K::Test) continue;
        EXPECT_GE(r.Canvas_XY.y, 2.5f) << base::enum_name(k);
        EXPECT_LE(r.Canvas_XY.y, 4.0f) << base::enum_name(k);
        EXPECT_GE(r.Attack_XYZ.x, 1.0f) << base::enum_name(k);
        EXPECT_LE(r.Attack_XYZ.x, 3.5f) << base::enum_name(k);
        EXPECT_GE(r.Attack_XYZ.y, 1.3f) << base::enum_name(k);
        EXPECT_LE(r.Attack_XYZ.y, 2.5f) << base::enum_name(k);
        EXPECT_LT(r.Attack_begin_time, 30 + 1);
    }
    EXPECT_EQ(small_icons, 9);
    EXPECT_FLOAT_EQ(U(K::STRIKE_P_02).img_scale, 1.25f);
    EXPECT_FLOAT_EQ(U(K::STRIKE_P_02).status_scale, 1.2f);
    EXPECT_FLOAT_EQ(U(K::TENKAI_MELON).img_scale, 1.1f);
    EXPECT_EQ(U(K::YUUREI_B).Icon_xy, glm::vec2(-2.0f, 25.0f));
    EXPECT_EQ(U(K::YUUREI_B).look_stand, glm::vec2(0.0f, 0.25f));
    EXPECT_EQ(U(K::TENKAI_MELON).Attack_begin_time, 5);
}
