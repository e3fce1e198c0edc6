/*
 * Tests the ability catalogue and the fold that turns a list of ability kinds into one set of
 * modifiers. The fixture refills the global tables and puts made-up unit masters in place, so the
 * expected sums depend on a handful of known tier lists and skills. Most cases build an input,
 * choose an activation context and compare the folded result; later ones reach the same fold
 * through a saved unit, a battle unit or a stage enemy. Tables, battle sides, record access and
 * log sink are global, so whatever a test installs has to be taken down before its locals go.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/log.h"
#include "catalog/catalogue_state.h"
#include "catalog/spells/ability_fold.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/player_units.h"
#include "catalog/units/unit_catalog.h"
#include "fake_unit.h"

using namespace Ability_State;
using CHAR_DATA_battle::UNIT_KND;
using Spell_State::BUFF_KND;
using Spell_State::ELEMENT_KND;
using Spell_State::SPELL_KND;

namespace {

class Abilities : public ::testing::Test {
protected:
    // As a member it is constructed before SetUp and destroyed after TearDown, so the made-up
    // masters exist only within its lifetime.
    const catalog_test::EmptyUnits made_up_units;  // the real table comes back after each test
    void SetUp() override {
        Spell_State::fill_spell_catalog();
        Set_Abilty_dat();
        // Default masters for every kind; the real table is not needed by these rules.
        auto& units = CHAR_DATA_battle::detail::Unit_base_dat();
        // Every kind gets a record of its own, so the changes made to one master below do not show
        // in the others.
        for (auto knd : CHAR_DATA_battle::UNIT_KND_ALL()) {
            auto record = std::make_shared<CHAR_DATA_battle::Unit_base_dat_T>();
            record->Knd = knd;
            units.insert({knd, record});
        }
        // A small fixture of masters: a human of work QZ with tier lists and a party skill.
        auto& human = *CHAR_DATA_battle::detail::Unit_base_dat().at(UNIT_KND::TSUBAKURA_QZ);
        human.race_knd = CHAR_DATA_battle::RACE_KND::HUMAN;
        human.opus_knd = {CHAR_DATA_battle::OPUS_KND::QZ};
        human.unique_ability = ABILITY_KND::UNIQUE_TSUBAKURA_QZ;
        human.party_skill = ABILITY_KND::PARTY_TSUBAKURA_QZ;
        // Four lists with indices 0 to 3. The first two both raise ATK, by 5 % and 10 %, so an ATK
        // sum tells how many lists were folded; the last gives fire resistance, which shows
        // whether list 3 was reached.
        human.Tier_dat = {{{ABILITY_KND::STATE_UP_ATK_5},
                           {ABILITY_KND::STATE_UP_ATK_10},
                           {ABILITY_KND::ENABLED_BOM},
                           {ABILITY_KND::RESIST_FIRE_10}}};
    }
    // Both globals may hold lambdas that refer to locals of the finished test, so they are
    // replaced by empty ones here.
    void TearDown() override {
        Spell_State::set_battle_sides({});
        CHAR_DATA_battle::set_player_record_access({});  // a test's access reads its own records
    }

    // The holder is the human master from SetUp. Target, spell, source index and turn keep their
    // defaults, and a test sets them only when a term filters on them.
    static Ability_calc_In_dat_T input(std::vector<ABILITY_KND> kinds, ACTIVATE_KND context) {
        Ability_calc_In_dat_T in(UNIT_KND::TSUBAKURA_QZ);
        in.ability_knd = std::move(kinds);
        in.activate_knd = context;
        return in;
    }
};

}  // namespace

TEST_F(Abilities, CatalogueCountsAndDefaults) {
    std::map<ABILITY_RARITY, int> rarity;
    std::size_t terms = 0;
    for (auto knd : base::enum_values<ABILITY_KND>()) {
        // The lookup throws for a kind without a record, so this loop also proves that each listed
        // kind has one.
        auto record = Out_Abiity_dat(knd);
        // A missing key starts at 0, so the map needs no preparation. The five expected counts add
        // up to the full catalogue: 55 + 75 + 81 + 39 + 1 = 251.
        ++rarity[record->RARE];
        ASSERT_FALSE(record->Calc_dat.empty());
        terms += record->Calc_dat.size();
        auto v = static_cast<int>(knd);
        if (v >= 6 && v <= 201) {
            EXPECT_EQ(record->Calc_dat.size(), 1u) << base::enum_name(knd);
        }
    }
    EXPECT_EQ(Ability_dat->size(), 251u);
    EXPECT_EQ(terms, 300u);
    EXPECT_EQ(rarity[ABILITY_RARITY::UNIQUE], 55);
    EXPECT_EQ(rarity[ABILITY_RARITY::COMMON], 75);
    EXPECT_EQ(rarity[ABILITY_RARITY::RARE], 81);
    EXPECT_EQ(rarity[ABILITY_RARITY::SUPER], 39);
    EXPECT_EQ(rarity[ABILITY_RARITY::LEGEND], 1);

    auto none = Out_Abiity_dat(ABILITY_KND::Nothing);
    EXPECT_EQ(none->name, "なし");
    EXPECT_EQ(none->info, "なし");
    EXPECT_EQ(none->Calc_dat[0].calc_knd, CALC_KND::ETC);
    EXPECT_EQ(Out_Abiity_dat(ABILITY_KND::STATE_UP_BASE_5)->Calc_dat.size(), 7u);
    EXPECT_EQ(Out_Abiity_dat(ABILITY_KND::UNIQUE_REI_KUN)->Calc_dat.size(), 6u);
    // Kinds run from 0 to 250, so 251 is the first number past the end.
    EXPECT_THROW(Out_Abiity_dat(static_cast<ABILITY_KND>(251)), std::out_of_range);

    // Family texts by rule, full-width digits in the info, ASCII in the name.
    auto resist = Out_Abiity_dat(ABILITY_KND::RESIST_S_ATK_10);
    EXPECT_EQ(resist->name, "耐性[S.ATK弱体]+10%");
    EXPECT_EQ(resist->info, "Ｓ．ＡＴＫ弱体耐性が１０％上がる");
    EXPECT_EQ(Out_Abiity_dat(ABILITY_KND::BEGIN_SPD_UP_LV03)->info,
              "戦闘開始時にSPD強化[Lv3]がかかる(効果時間３ターン)");
    // Savings are stored as negative shares and simply added to the rate.
    EXPECT_EQ(Out_Abiity_dat(ABILITY_KND::SAVING_15_NORMAL)->Calc_dat[0].float_dat, std::vector{-0.15f});
    EXPECT_EQ(Out_Abiity_dat(ABILITY_KND::STATE_UP_ATK_and_S_DEF_5)->info, "ATK、S.DEFが５％上昇する");

    // A second fill gives equal content; earlier records stay alive.
    auto before = Out_Abiity_dat(ABILITY_KND::RACE_GOD_20);
    Set_Abilty_dat();
    auto after = Out_Abiity_dat(ABILITY_KND::RACE_GOD_20);
    EXPECT_NE(before.get(), after.get());
    EXPECT_EQ(before->name, after->name);
}

TEST_F(Abilities, EmptyFoldAndTheWorkedExample) {
    auto empty = Calc_Ability(input({}, ACTIVATE_KND::NORMAL));
    EXPECT_EQ(empty.Damage_rate, 1.0f);
    EXPECT_EQ(empty.Saving_MP_rate, 1.0f);
    // HP is a factor and starts at 1, while LUK and SPELL_SPD are plain additions and start at 0.
    // Mixing up the two neutral values would zero a stat or give away a free point.
    EXPECT_EQ(empty.add_Status_rate.at(BUFF_KND::HP), 1.0f);
    EXPECT_EQ(empty.add_Status_rate.at(BUFF_KND::LUK), 0.0f);
    EXPECT_EQ(empty.add_Status_rate.at(BUFF_KND::SPELL_SPD), 0.0f);
    EXPECT_EQ(empty.add_Resist_Buff_val.size(), 22u);
    EXPECT_EQ(empty.add_Resist_Element_val.size(), 10u);

    // INCREASE FIRE 0.1, KILLER HUMAN 0.1, MOVE_ADD 1, STATUS_UP ATK 0.05.
    const std::vector kinds = {ABILITY_KND::INCREASE_10_FIRE, ABILITY_KND::RACE_HUMAN_10, ABILITY_KND::MOVE_02,
                               ABILITY_KND::STATE_UP_ATK_5};
    auto attack = input(kinds, ACTIVATE_KND::ATTACK);
    attack.spell_knd = SPELL_KND::SAMIDARE_BOILER;  // source 0 WATER, source 1 FIRE
    // Source 1 is FIRE and the target is human, so both damage terms act: 1 + 0.1 + 0.1 = 1.2.
    attack.damage_num = 1;
    attack.T_unit_knd = UNIT_KND::TSUBAKURA_QZ;
    auto hit = Calc_Ability(attack);
    EXPECT_FLOAT_EQ(hit.Damage_rate, 1.2f);
    // The move and status terms are in the same list but do not act in the ATTACK context, so they
    // stay neutral.
    EXPECT_EQ(hit.add_Move_num, 0);
    EXPECT_EQ(hit.add_Status_rate.at(BUFF_KND::ATK), 1.0f);
    // Source 0 is WATER, which drops the fire term and leaves the race term: 1 + 0.1 = 1.1.
    attack.damage_num = 0;
    EXPECT_FLOAT_EQ(Calc_Ability(attack).Damage_rate, 1.1f);
    attack.T_unit_knd = UNIT_KND::None;  // no target: race terms do not act
    EXPECT_FLOAT_EQ(Calc_Ability(attack).Damage_rate, 1.0f);

    // The same kinds in the NORMAL context give the opposite picture: damage stays at 1 while the
    // move and ATK terms act.
    auto normal = Calc_Ability(input(kinds, ACTIVATE_KND::NORMAL));
    EXPECT_EQ(normal.Damage_rate, 1.0f);
    EXPECT_EQ(normal.add_Move_num, 1);
    EXPECT_FLOAT_EQ(normal.add_Status_rate.at(BUFF_KND::ATK), 1.05f);
}

TEST_F(Abilities, FoldRulesPerTermKind) {
    // Sums from 1.0 in order: three 5 % rises stay below 1.15.
    auto three =
        Calc_Ability(input({ABILITY_KND::STATE_UP_ATK_5, ABILITY_KND::STATE_UP_ATK_5, ABILITY_KND::STATE_UP_ATK_5},
                           ACTIVATE_KND::STATUS_VIEW));
    // Compared exactly, so the expected value is added up in the same order as the fold does it;
    // float sums depend on that order.
    EXPECT_EQ(three.add_Status_rate.at(BUFF_KND::ATK), 1.0f + 0.05f + 0.05f + 0.05f);
    EXPECT_LT(three.add_Status_rate.at(BUFF_KND::ATK), 1.15f);

    // Each kind raises its own counter by one, so an extra action does not leak into movement.
    auto moves = Calc_Ability(input({ABILITY_KND::ACT_02, ABILITY_KND::MOVE_02}, ACTIVATE_KND::NORMAL));
    EXPECT_EQ(moves.add_Move_num, 1);
    EXPECT_EQ(moves.add_Attack_num, 1);

    auto kuroji = Calc_Ability(input({ABILITY_KND::PARTY_KUROJI_QZ}, ACTIVATE_KND::NORMAL));
    EXPECT_EQ(kuroji.add_Status_rate.at(BUFF_KND::CRI), 10.0f);  // QZ holder passes the work filter
    auto other = input({ABILITY_KND::PARTY_KUROJI_QZ}, ACTIVATE_KND::NORMAL);
    other.unit_knd = UNIT_KND::AOJI_QZ;  // no works in its (default) master
    EXPECT_EQ(Calc_Ability(other).add_Status_rate.at(BUFF_KND::CRI), 0.0f);

    auto begin = input({ABILITY_KND::UNIQUE_TSUBAKURA_QZ}, ACTIVATE_KND::TURN_BEGIN);
    // Opening buffs belong to turn 1; the same input with turn 2 must give an empty list.
    begin.now_turn = 1;
    auto opening = Calc_Ability(begin);
    // Guards the index 1 used below.
    ASSERT_EQ(opening.Begin_Buff_val.size(), 2u);
    EXPECT_EQ(opening.Begin_Buff_val[1].buff_knd, BUFF_KND::SPD);
    EXPECT_EQ(opening.Begin_Buff_val[1].val, 2);
    EXPECT_EQ(opening.Begin_Buff_val[1].time, 5);
    begin.now_turn = 2;
    EXPECT_TRUE(Calc_Ability(begin).Begin_Buff_val.empty());

    // MP saving needs a spell; the element filter tests the whole spell.
    auto saving = input({ABILITY_KND::UNIQUE_AOJI_QZ, ABILITY_KND::SAVING_10_FIRE}, ACTIVATE_KND::NORMAL);
    // Both terms are present but no spell is set, so nothing is saved and the rate stays at 1.
    EXPECT_EQ(Calc_Ability(saving).Saving_MP_rate, 1.0f);
    saving.spell_knd = SPELL_KND::SAMIDARE_BOILER;
    // With a spell the savings are subtracted one after the other: 1 - 0.2 - 0.1 = 0.7.
    EXPECT_FLOAT_EQ(Calc_Ability(saving).Saving_MP_rate, 1.0f - 0.2f - 0.1f);

    auto xmas = input({ABILITY_KND::UNIQUE_CLAUSE_XMAS}, ACTIVATE_KND::NORMAL);
    xmas.spell_knd = SPELL_KND::XMAS_NOVA;  // WATER and TRICK
    EXPECT_EQ(Calc_Ability(xmas).SP_Spell_Spd, -1);
    xmas.spell_knd = SPELL_KND::AOARASHI;  // WATER and TRICK too
    EXPECT_EQ(Calc_Ability(xmas).SP_Spell_Spd, -1);
    // Sharing the element is not enough; the type has to match as well, so the speed change falls
    // back to 0.
    xmas.spell_knd = SPELL_KND::ABRASIVE_JET;  // WATER but SCIENCE
    EXPECT_EQ(Calc_Ability(xmas).SP_Spell_Spd, 0);

    // Damage cuts clamp at 0.
    Ability_dat_T cut;
    // The sum would be 1 - 0.8 - 0.5 = -0.3, and a negative rate would turn damage into healing,
    // so the fold stops at 0. The made-up record replaces a catalogue entry, which the next SetUp
    // fills again.
    cut.Calc_dat = {{.calc_knd = CALC_KND::DECREASE_DAMAGE, .float_dat = {-0.8f}},
                    {.calc_knd = CALC_KND::DECREASE_DAMAGE, .float_dat = {-0.5f}}};
    (*Ability_dat)[ABILITY_KND::ONE_DAMAGE] = std::make_shared<const Ability_dat_T>(cut);
    EXPECT_EQ(Calc_Ability(input({ABILITY_KND::ONE_DAMAGE}, ACTIVATE_KND::DEFENCE)).Damage_rate, 0.0f);

    // A term without its operand fails, and so does a stored kind the catalogue lacks.
    Ability_dat_T broken;
    // Only the integer operand is given. The fold has to throw instead of reading past the end of
    // an operand list.
    broken.Calc_dat = {{.calc_knd = CALC_KND::BEGIN_UP, .int_dat = {2}}};
    (*Ability_dat)[ABILITY_KND::ESCAPE_4_25] = std::make_shared<const Ability_dat_T>(broken);
    auto bad = input({ABILITY_KND::ESCAPE_4_25}, ACTIVATE_KND::TURN_BEGIN);
    // Turn 1 is the turn on which opening terms act, so the incomplete term is really read.
    bad.now_turn = 1;
    EXPECT_THROW(Calc_Ability(bad), std::out_of_range);
    EXPECT_THROW(Calc_Ability(input({static_cast<ABILITY_KND>(300)}, ACTIVATE_KND::NORMAL)), std::out_of_range);
}

// Runs the fold through its wrappers for saved and battle units. They add rules of their own: the
// unique ability waits for tier 3, an index of -1 takes the tier lists opened so far, and a party
// skill comes from living allies at tier 4.
TEST_F(Abilities, OwnedUnitsTiersAndPartySkills) {
    auto saved = std::make_shared<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>(UNIT_KND::TSUBAKURA_QZ);
    // Tier 2 opens two lists and is one short of the unique ability.
    saved->TIER(2);
    saved->ability_knd = {ABILITY_KND::STATE_UP_DEF_5};
    CHAR_DATA_battle::PlayerRecordAccess access;
    // The access returns the same shared record each time, so raising the tier through saved
    // further down is seen by the next call.
    access.unit_dat = [&](UNIT_KND) { return saved; };
    CHAR_DATA_battle::set_player_record_access(access);

    auto own = Get_Unit_Ability_SAVE(UNIT_KND::TSUBAKURA_QZ);
    EXPECT_FLOAT_EQ(own.add_Status_rate.at(BUFF_KND::DEF), 1.05f);
    EXPECT_EQ(own.add_Status_rate.at(BUFF_KND::ATK), 1.0f);  // the unique ability needs tier 3

    auto tiers = Get_Unit_Tier_SAVE(UNIT_KND::TSUBAKURA_QZ, -1);  // lists 0 and 1 at tier 2
    EXPECT_FLOAT_EQ(tiers.add_Status_rate.at(BUFF_KND::ATK), 1.0f + 0.05f + 0.1f);
    EXPECT_EQ(tiers.add_Resist_Element_val.at(ELEMENT_KND::FIRE), 0.0f);
    // Naming a list overrides the tier: list 3 gives its 10 points of fire resistance although the
    // unit is at tier 2.
    EXPECT_EQ(Get_Unit_Tier_SAVE(UNIT_KND::TSUBAKURA_QZ, 3).add_Resist_Element_val.at(ELEMENT_KND::FIRE), 10.0f);

    std::vector<std::string> errors;
    base::log::set_sink([&](base::log::Level, std::string_view m) { errors.emplace_back(m); });
    // Valid arguments are -1 and 0 to 3. Each of these falls just outside, gives the neutral
    // result and logs one error instead of throwing.
    for (int bad : {4, 5, -2})
        EXPECT_EQ(Get_Unit_Tier_SAVE(UNIT_KND::TSUBAKURA_QZ, bad).add_Status_rate.at(BUFF_KND::ATK), 1.0f);
    // The sink writes into a local vector, so it is removed before anything later can log into it.
    base::log::set_sink(nullptr);
    EXPECT_EQ(errors.size(), 3u);

    // The last argument picks where to look. A tier-list kind is found with false, and once tier 3
    // is reached the unique kind is found with true but not with false.
    EXPECT_TRUE(Check_have_Ability(ABILITY_KND::STATE_UP_ATK_10, UNIT_KND::TSUBAKURA_QZ, false));
    EXPECT_FALSE(Check_have_Ability(ABILITY_KND::ENABLED_BOM, UNIT_KND::TSUBAKURA_QZ, true));
    saved->TIER(3);
    EXPECT_TRUE(Check_have_Ability(ABILITY_KND::UNIQUE_TSUBAKURA_QZ, UNIT_KND::TSUBAKURA_QZ, true));
    EXPECT_FALSE(Check_have_Ability(ABILITY_KND::UNIQUE_TSUBAKURA_QZ, UNIT_KND::TSUBAKURA_QZ, false));

    // Party skills: allies at tier 4, alive, other than the holder, once per ally.
    FakeUnit holder, ally_a, ally_b, weak, fallen;
    // All five share one kind and tier, so only their unit number, tier or life, changed below,
    // can tell them apart.
    for (auto* u : {&holder, &ally_a, &ally_b, &weak, &fallen}) {
        u->kind = UNIT_KND::TSUBAKURA_QZ;
        u->tier_value = 4;
    }
    holder.number = 0;
    ally_a.number = 1;
    ally_b.number = 2;
    weak.number = 3;
    weak.tier_value = 3;
    fallen.number = 4;
    fallen.alive = false;
    // The callback hands out pointers to locals, so it must not be called after this test;
    // TearDown clears it.
    Spell_State::set_battle_sides({.friends = [&] {
        return std::vector<Spell_State::BattleUnit*>{&holder, &ally_a, &ally_b, &weak, &fallen};
    }});
    auto party = Get_Unit_Ability_BATTLE(ACTIVATE_KND::ATTACK, 1, holder, nullptr, SPELL_KND::None, 0, true);
    // Only ally_a and ally_b count. The holder is skipped for being the holder, weak for tier 3
    // and fallen for being dead, which leaves two shares of 0.05.
    EXPECT_FLOAT_EQ(party.Damage_rate, 1.0f + 0.05f + 0.05f);
    auto alone = Get_Unit_Ability_BATTLE(ACTIVATE_KND::ATTACK, 1, holder, nullptr, SPELL_KND::None, 0, false);
    EXPECT_EQ(alone.Damage_rate, 1.0f);

    // At tier 1 only list 0 is open, so ATK rises by 5 % and not by 15 %.
    holder.tier_value = 1;
    EXPECT_FLOAT_EQ(Get_Unit_Tier_BATTLE(ACTIVATE_KND::NORMAL, 1, holder, nullptr, SPELL_KND::None, 0, -1)
                        .add_Status_rate.at(BUFF_KND::ATK),
                    1.05f);
    // The kind is given to an ally and not to the holder, so finding it on the holder shows that
    // the search with true goes beyond the holder's own list.
    ally_a.abilities = {ABILITY_KND::ONE_DAMAGE};
    EXPECT_TRUE(Check_have_Ability(ABILITY_KND::ONE_DAMAGE, holder, true));
    EXPECT_FALSE(Check_have_Ability(ABILITY_KND::ONE_DAMAGE, holder, false));
}

// Stage enemies have no saved record: the fold reads kind, tier and extra abilities straight from
// the settings object.
TEST_F(Abilities, StageEnemyFoldsUniqueFromTierThreeAndItsSettings) {
    // A local type is accepted because the stage functions are templates; they rely on these
    // member names.
    struct Enemy {
        UNIT_KND Enemy_knd = UNIT_KND::TSUBAKURA_QZ;
        std::uint8_t Tier = 3;
        base::ordered_map<std::int32_t, ABILITY_KND> SP_ability_knd;
    } enemy;
    enemy.SP_ability_knd.insert({0, ABILITY_KND::STATE_UP_SPD_10});
    auto folded = Get_Unit_Ability_STAGE(enemy, false);
    EXPECT_FLOAT_EQ(folded.add_Status_rate.at(BUFF_KND::SPD), 1.1f);
    // Tier 3 opens lists 0 to 2. The third holds no ATK term, so the sum is 1 + 0.05 + 0.1.
    EXPECT_FLOAT_EQ(Get_Unit_Tier_STAGE(enemy, -1).add_Status_rate.at(BUFF_KND::ATK), 1.0f + 0.05f + 0.1f);
}
