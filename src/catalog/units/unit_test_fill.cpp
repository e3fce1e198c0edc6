// Debug set-up: every unit owned at a high level, with hand-picked spells and abilities for sixteen of them.
// Nothing in the game calls it; the player record's debug set-up does.
#include <array>

#include "catalog/units/player_units.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_test_fill.h"

namespace CHAR_DATA_battle {

namespace {

using K = UNIT_KND;
using S = Spell_State::SPELL_KND;
using A = Ability_State::ABILITY_KND;

// One unit of the hand-made set-up. A field left out means "do not touch", so a row names only
// what differs from the unit's new record.
struct TestUnitRow {
    UNIT_KND knd = UNIT_KND::None;
    // None keeps the starting spell.
    S free_1 = S::None, free_2 = S::None, free_3 = S::None, free_4 = S::None;
    // Places 0..3; empty keeps the four None.
    std::vector<A> abilities = {};
};

}  // namespace

// Replaces rather than edits: each kind gets a newly constructed record, so levels, spells and
// abilities from earlier play cannot mix into the test state.
void Reset_Unit_dat() {
    for (auto knd : UNIT_KND_ALL()) put_player_unit(knd, std::make_shared<UNIT_DAT_T_0_2_40>(knd));
}

// Edits the sixteen records in place: level, role, spell levels, free spells and abilities. It
// does not set ownership, tier or discs, so called alone it leaves those as they were.
void Set_Test_Per_Unit() {
    // Designated fields must follow the order in which TestUnitRow declares them. Each kind
    // appears once, so the order of the rows does not matter.
    const TestUnitRow rows[] = {
        {.knd = K::REI_KUN},
        {.knd = K::TENKAI_MELON, .free_1 = S::MELON_BARRIER, .free_2 = S::CHARGE_BEAM},
        {.knd = K::RURIRUZA_ZE, .free_1 = S::CHARGE_BEAM, .free_2 = S::PUCHI_HEAL, .free_3 = S::PROTON_GUN},
        {.knd = K::TSUBAKURA_QZ,
         .free_1 = S::POISON_GAS,
         .free_2 = S::CHARGE_BEAM,
         .free_3 = S::IG,
         .free_4 = S::MONOCHROME_RAY,
         .abilities = {A::BEGIN_S_ATK_UP_LV03, A::STATE_UP_S_ATK_15, A::INCREASE_20_NORMAL, A::INCREASE_10_SCIENCE}},
        {.knd = K::KUROHEBI_QZ,
         .free_1 = S::GENSOU_KYAKU,
         .free_2 = S::GUREN_KEN,
         .free_3 = S::BLIND_SHOT,
         .free_4 = S::SLIT_SNAKE,
         .abilities = {A::BEGIN_ATK_UP_LV03, A::STATE_UP_ATK_15, A::INCREASE_20_WIND, A::INCREASE_10_SLASH}},
        {.knd = K::AOJI_QZ,
         .free_1 = S::CHARGE_BEAM,
         .free_2 = S::ABRASIVE_JET,
         .free_3 = S::CURRENT_BLAST,
         .free_4 = S::AOARASHI,
         .abilities = {A::BEGIN_S_ATK_UP_LV03, A::STATE_UP_S_ATK_15, A::INCREASE_20_WATER, A::INCREASE_10_TRICK}},
        {.knd = K::NISE_TSUBAKURA_QZ,
         .free_1 = S::ABRASIVE_JET,
         .free_2 = S::CHARGE_BEAM,
         .free_3 = S::SUMI_AND_GIN,
         .free_4 = S::MONOCHROME_STORM,
         .abilities = {A::BEGIN_ATK_UP_LV03, A::STATE_UP_ATK_15, A::INCREASE_20_NORMAL, A::INCREASE_10_SHOT}},
        {.knd = K::HOOAKA_QZ,
         .free_1 = S::CHARGE_BEAM,
         .free_2 = S::IG,
         .free_3 = S::SAMIDARE_BOILER,
         .free_4 = S::SUIJOUIKI_BOM,
         .abilities = {A::BEGIN_S_ATK_UP_LV03, A::STATE_UP_S_ATK_15, A::INCREASE_20_FIRE, A::INCREASE_10_MAGIC}},
        {.knd = K::KUROJI_QZ,
         .abilities = {A::BEGIN_S_ATK_UP_LV03, A::STATE_UP_S_ATK_15, A::INCREASE_20_WIND, A::INCREASE_10_SLASH}},
        {.knd = K::CLAUSE_QZ,
         .free_2 = S::ATK_UP_02,
         .free_3 = S::THOUSAND_KNIFE,
         .abilities = {A::BEGIN_DEF_UP_LV03, A::BEGIN_S_DEF_UP_LV03, A::STATE_UP_HP_15, A::STATE_UP_DEF_15}},
        {.knd = K::TSURUBAMI_QZ,
         .free_1 = S::CHARGE_BEAM,
         .free_2 = S::YAMIUCHI,
         .free_4 = S::KAKUMEI_NO_TAN,
         .abilities = {A::BEGIN_S_ATK_UP_LV03, A::STATE_UP_S_ATK_15, A::INCREASE_20_NORMAL, A::INCREASE_10_MAGIC}},
        {.knd = K::YABUSAME_COOKING,
         .free_1 = S::THUNDER_SHOT,
         .abilities = {A::BEGIN_S_DEF_UP_LV03, A::STATE_UP_S_DEF_15, A::STATE_UP_DEF_15, A::STATE_UP_HP_15}},
        {.knd = K::SHOT_B_02,
         .abilities = {A::BEGIN_ATK_UP_LV03, A::STATE_UP_ATK_15, A::INCREASE_20_EARTH, A::INCREASE_10_SHOT}},
        {.knd = K::SHOT_Y_01,
         .abilities = {A::BEGIN_ATK_UP_LV03, A::STATE_UP_ATK_15, A::INCREASE_20_THUNDER, A::INCREASE_10_SHOT}},
        {.knd = K::SLASH_Y_02,
         .abilities = {A::BEGIN_ATK_UP_LV03, A::STATE_UP_ATK_15, A::INCREASE_20_THUNDER, A::INCREASE_10_SLASH}},
        {.knd = K::SHOT_W_02,
         .abilities = {A::BEGIN_S_ATK_UP_LV03, A::STATE_UP_S_ATK_15, A::INCREASE_20_SAINT, A::INCREASE_10_SHOT}},
    };
    using F = GAME_define::SPELL_FRAME;
    // A row that names only its kind still has an effect: REI_KUN gets level 90, the attacker role
    // and level 100 spells, and keeps its own spells and abilities.
    for (const auto& row : rows) {
        auto r = player_unit(row.knd);
        r->LV(90);
        r->role_knd = ROLE_KND::ATTACKER;
        for (auto frame : {F::N_ATTACK, F::FREE_SPELL_01, F::FREE_SPELL_02, F::FREE_SPELL_03, F::FREE_SPELL_04, F::BOM,
                           F::FLASH_BOM})
            r->Spell_dat.at(static_cast<std::int32_t>(frame))->LV = 100;
        // Pairs each free slot with its field in the row. CLAUSE_QZ fills only free_2 and free_3,
        // so its slots 1 and 4 keep their starting spells.
        const std::pair<F, S> spells[] = {{F::FREE_SPELL_01, row.free_1},
                                          {F::FREE_SPELL_02, row.free_2},
                                          {F::FREE_SPELL_03, row.free_3},
                                          {F::FREE_SPELL_04, row.free_4}};
        // Only spell_knd is written here; the level of 100 was given to the slot above, whether or
        // not its spell is exchanged.
        for (auto [frame, knd] : spells)
            if (knd != S::None) r->Spell_dat.at(static_cast<std::int32_t>(frame))->spell_knd = knd;
        // Entry i goes to place i, so the order in the row is the order on the unit. The rows hold
        // four entries or none; with none the loop does not run.
        for (std::size_t i = 0; i < row.abilities.size(); ++i) r->ability_knd.at(i) = row.abilities[i];
    }
}

// The order matters: the reset clears old progress, the loop gives every unit the common state,
// and the hand-picked rows go on top.
void Set_Test_Unit() {
    Reset_Unit_dat();
    for (auto knd : UNIT_KND_ALL()) {
        // These two kinds still got a new record from the reset, but they are not marked as owned
        // or levelled.
        if (knd == UNIT_KND::None || knd == UNIT_KND::Test) continue;
        auto r = player_unit(knd);
        r->get_flag = true;
        r->LV(80);
        r->TIER(4);
        r->EXP = 0;
        r->DISC_NUM(9999);
    }
    // Has to come after the loop, which would otherwise put the sixteen units back from level 90
    // to 80.
    Set_Test_Per_Unit();
}

}  // namespace CHAR_DATA_battle
