/*
 * Checks the filled spell catalogue through its lookups: default records, rules that hold across
 * the table, shape grids, queries by damage source, effect totals and display texts. The fixture
 * fills the global tables once for the suite and the tests only read them afterwards, so their
 * order does not matter. Shapes are compared as lists of cells, which the helpers build from a
 * grid and its centre. Texts are compared mostly as whole strings, so colour tags and line breaks
 * count too.
 */
#include <gtest/gtest.h>

#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"

using namespace Spell_State;

namespace {

class SpellCatalog : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each one. That is enough as long as
    // no test writes to a catalogue record.
    static void SetUpTestSuite() { fill_spell_catalog(); }
};

// Cells a shape reaches from an aimed cell, mirrored in x for an enemy caster.
std::vector<CellOffset> reached_from(DAMAGE_RANGE_KND knd, CellOffset base, bool enemy) {
    const auto& grid = Out_damage_range(knd);
    // value() throws when a shape has no centre, so callers must pass one that has; reached_count
    // returns before this point for None.
    const auto centre = range_centre(knd).value();
    std::vector<CellOffset> cells;
    // Cells come out by rising grid x, then by y, and the expected lists below rely on that order.
    // A mirrored list is not sorted by board x: LINE_3 aimed from x 5 gives 4, 3, 2.
    for (int x = 0; x < grid.width(); ++x)
        for (int y = 0; y < grid.height(); ++y)
            if (grid.reached(x, y))
                cells.push_back({enemy ? base.x + (centre.x - x) : base.x + (x - centre.x), base.y + (y - centre.y)});
    return cells;
}

int reached_count(DAMAGE_RANGE_KND knd) {
    if (knd == DAMAGE_RANGE_KND::None) return 0;
    return static_cast<int>(reached_from(knd, {0, 0}, false).size());
}

}  // namespace

TEST_F(SpellCatalog, DefaultRecordsAndSpecialBuffs) {
    EXPECT_EQ(SPELL_KND_Num(), 83);
    const auto& none = Out_spell_state(SPELL_KND::None);
    EXPECT_EQ(none.knd, SPELL_KND::None);
    EXPECT_FALSE(none.name.has_value());
    EXPECT_EQ(none.flavor_text, "説明文");
    ASSERT_EQ(none.damage_dat.size(), 1u);
    EXPECT_EQ(none.damage_dat[0].rate, 1.0f);
    EXPECT_EQ(none.damage_dat[0].element_rate, 100.0f);
    EXPECT_EQ(none.eff_knd, Effect_dat::EFFECT_KND::None);
    EXPECT_EQ(none.flash_need, 10);
    EXPECT_TRUE(none.HitSE_flag);
    EXPECT_TRUE(none.spell_plan.empty());

    ASSERT_EQ(sp_buff_dat.size(), 2u);
    EXPECT_EQ(Out_sp_buff_dat(SP_BUFF_KND::None).name, "");
    EXPECT_EQ(Out_sp_buff_dat(SP_BUFF_KND::SHIELD).name, "身代わり");

    // A unit's copy of a special buff has no routine and its own list.
    const auto& shield = Out_spell_state(SPELL_KND::MELON_FLASH).damage_dat[0].SP_Buff.at(0);
    EXPECT_TRUE(static_cast<bool>(shield.function));
    SPELL_SP_BUFF_DAT_T copy(shield);
    EXPECT_FALSE(static_cast<bool>(copy.function));
    EXPECT_EQ(copy.Turn, 3);
    EXPECT_EQ(copy.override_range_knd, DAMAGE_RANGE_KND::CIRCLE_2);
    copy.Int_list.push_back(7);
    EXPECT_TRUE(shield.Int_list.empty());

    EXPECT_THROW(Out_spell_state(static_cast<SPELL_KND>(83)), std::out_of_range);
}

TEST_F(SpellCatalog, TableCrossChecks) {
    int flash = 0, debuff_plans = 0, every_other_flag_kept = 0;
    for (auto knd : SPELL_KND_ALL()) {
        const auto& s = Out_spell_state(knd);
        // None keeps the default record (no name, placeholder text, empty plan), which the checks
        // below would reject, so the placeholders are left out.
        if (knd == SPELL_KND::None || knd == SPELL_KND::Nothing) continue;
        EXPECT_TRUE(s.name.has_value()) << base::enum_name(knd);
        EXPECT_NE(s.flavor_text, "説明文") << base::enum_name(knd);
        EXPECT_FALSE(s.spell_plan.empty());
        for (const auto& d : s.damage_dat) {
            EXPECT_EQ(d.type_knd.size(), 1u);
            EXPECT_EQ(d.depend_state.size(), 1u);
        }
        if (s.flash_flag) {
            ++flash;
            EXPECT_EQ(s.use_mp, 0);
        }
        for (auto p : s.spell_plan) debuff_plans += p == SPELL_PLAN_KND::DEBUFF;
        // The || chain adds at most 1 per spell; the expected total of 0 means no table entry sets
        // either flag or has a grid buff.
        every_other_flag_kept += s.MAX_HP_flag || s.Revival_flag || !s.Grid_buff.empty();
    }
    EXPECT_EQ(flash, 7);
    EXPECT_EQ(debuff_plans, 3);
    EXPECT_EQ(every_other_flag_kept, 0);
    EXPECT_EQ(Out_spell_state(SPELL_KND::KUROI_HITOMI).flash_need, 4);

    const auto& beam = Out_spell_state(SPELL_KND::REI_KUN_BEAM);
    ASSERT_EQ(beam.damage_dat.size(), 40u);
    EXPECT_EQ(beam.damage_dat[39].time, 78);
    // Different addresses show that the first two hits hold separate effects, so changing one
    // would leave the other alone.
    EXPECT_NE(&beam.damage_dat[0].SP_Effects[0], &beam.damage_dat[1].SP_Effects[0]);
    EXPECT_FALSE(beam.HitSE_flag);
    const auto& haaku = Out_spell_state(SPELL_KND::HAAKU_AND_KEGA);
    ASSERT_EQ(haaku.damage_dat.size(), 10u);
    EXPECT_EQ(haaku.damage_dat[9].time, 118);
    const auto& charge = Out_spell_state(SPELL_KND::CHARGE_FLASH).damage_dat[0];
    EXPECT_TRUE(charge.element_knd.empty());
    EXPECT_EQ(charge.SP_Effects.at(0).val, 1750);
    EXPECT_EQ(Out_spell_state(SPELL_KND::XMAS_NOVA).LV_dat.buff_rate_add.at(BUFF_KND::FREEZE), 0.1f);
    EXPECT_EQ(Out_spell_state(SPELL_KND::S_ATK_DOWN_02).name, "デ・サイコ[Lv2]");
    // The plan is BUFF alone, so this spell adds nothing to the three DEBUFF steps counted above.
    EXPECT_EQ(Out_spell_state(SPELL_KND::S_ATK_DOWN_02).spell_plan, std::vector{SPELL_PLAN_KND::BUFF});
}

TEST_F(SpellCatalog, ShapesReachTheirCells) {
    ASSERT_EQ(damage_range.size(), 25u);
    const std::pair<DAMAGE_RANGE_KND, int> counts[] = {
        {DAMAGE_RANGE_KND::None, 0},      {DAMAGE_RANGE_KND::POINT_01, 1},  {DAMAGE_RANGE_KND::WIDE_02, 6},
        {DAMAGE_RANGE_KND::WIDE_21, 21},  {DAMAGE_RANGE_KND::LINE_20, 20},  {DAMAGE_RANGE_KND::LINE_6_3, 18},
        {DAMAGE_RANGE_KND::CONE, 9},      {DAMAGE_RANGE_KND::CIRCLE_3, 13}, {DAMAGE_RANGE_KND::CIRCLE_4, 21},
        {DAMAGE_RANGE_KND::CIRCLE_7, 37}, {DAMAGE_RANGE_KND::CIRCLE_8, 45}, {DAMAGE_RANGE_KND::CIRCLE_9, 49},
        {DAMAGE_RANGE_KND::SHOT_3, 1}};
    for (auto [knd, n] : counts) EXPECT_EQ(reached_count(knd), n) << base::enum_name(knd);
    for (int v = 1; v < 25; ++v) EXPECT_TRUE(range_centre(static_cast<DAMAGE_RANGE_KND>(v)).has_value()) << v;

    // With offsets 1, 2 and 3 from the centre, the plain side adds to 5 and the enemy side
    // subtracts from it; y stays 4 on both.
    EXPECT_EQ(reached_from(DAMAGE_RANGE_KND::LINE_3, {5, 4}, false), (std::vector<CellOffset>{{6, 4}, {7, 4}, {8, 4}}));
    EXPECT_EQ(reached_from(DAMAGE_RANGE_KND::LINE_3, {5, 4}, true), (std::vector<CellOffset>{{4, 4}, {3, 4}, {2, 4}}));
    EXPECT_EQ(reached_from(DAMAGE_RANGE_KND::SHOT_2, {0, 0}, false), (std::vector<CellOffset>{{2, 0}}));
    for (auto c : reached_from(DAMAGE_RANGE_KND::CONE, {0, 0}, false)) EXPECT_EQ(std::abs(c.x), std::abs(c.y));

    EXPECT_EQ(Out_damage_range(DAMAGE_RANGE_KND::CIRCLE_1, 1, 1), DAMAGE_RANGE_INDEX::INI_and_HIT);
    EXPECT_EQ(Out_damage_range(DAMAGE_RANGE_KND::CIRCLE_1, 0, 0), DAMAGE_RANGE_INDEX::OUT);
    EXPECT_EQ(Out_damage_range(DAMAGE_RANGE_KND::WIDE_01, 0, 1), DAMAGE_RANGE_INDEX::INI_and_OUT);
    EXPECT_EQ(Out_damage_range(DAMAGE_RANGE_KND::WIDE_01, 1, 0), DAMAGE_RANGE_INDEX::HIT);
    EXPECT_EQ(Out_damage_range_dat(DAMAGE_RANGE_KND::CIRCLE_3).damage_radius, 1);
    EXPECT_EQ(Out_damage_range_dat(DAMAGE_RANGE_KND::CONE).long_xy, (std::vector<CellOffset>{{4, 4}, {4, -4}}));

    // Out of range: a checked failure, never a stray read.
    EXPECT_THROW(Out_damage_range(DAMAGE_RANGE_KND::NUM), std::out_of_range);
    // y 0 is valid for CIRCLE_1, as the read of (0, 0) above shows, so it is x 3 that fails here.
    EXPECT_THROW(Out_damage_range(DAMAGE_RANGE_KND::CIRCLE_1, 3, 0), std::out_of_range);
    EXPECT_THROW(Out_damage_range(DAMAGE_RANGE_KND::None, 0, 0), std::out_of_range);
}

TEST_F(SpellCatalog, LookupsByDamageSource) {
    EXPECT_EQ(Out_spell_MAX_size(SPELL_KND::ABRASIVE_JET), 20);
    EXPECT_EQ(Out_spell_MAX_size(SPELL_KND::PUCHI_HEAL), 0);
    EXPECT_EQ(Out_spell_radius(SPELL_KND::AOARASHI, 0), 2);
    EXPECT_EQ(Out_spell_range(SPELL_KND::AOARASHI, 0), &Out_damage_range(DAMAGE_RANGE_KND::CIRCLE_4));
    // AOARASHI has one damage source, so 1 is the first index past the end and -1 covers the
    // negative side. These lookups report a bad index by nullptr or -1, whereas Out_Total_type_knd
    // throws.
    for (int bad : {1, -1}) {
        EXPECT_EQ(Out_spell_range(SPELL_KND::AOARASHI, bad), nullptr);
        EXPECT_EQ(Out_spell_radius(SPELL_KND::AOARASHI, bad), -1);
    }
}

TEST_F(SpellCatalog, EffectTotals) {
    // This spell and SUIJOUIKI_BOM list the same two elements in opposite orders, so the result is
    // not sorted by enum value.
    EXPECT_EQ(Out_Total_element_knd(SPELL_KND::SAMIDARE_BOILER), (std::vector{ELEMENT_KND::WATER, ELEMENT_KND::FIRE}));
    EXPECT_EQ(Out_Total_element_knd(SPELL_KND::SAMIDARE_BOILER, 1), std::vector{ELEMENT_KND::FIRE});
    EXPECT_EQ(Out_Total_element_knd(SPELL_KND::SUIJOUIKI_BOM), (std::vector{ELEMENT_KND::FIRE, ELEMENT_KND::WATER}));
    EXPECT_EQ(Out_Total_buff_knd(SPELL_KND::G_FREE_ZERO), (std::vector{BUFF_KND::ATK, BUFF_KND::S_ATK}));
    // The info text of this spell has 40 burn lines, yet the kind appears once here: repeats are
    // merged.
    EXPECT_EQ(Out_Total_buff_knd(SPELL_KND::REI_KUN_BEAM), std::vector{BUFF_KND::ONFIRE});
    // An effect of kind None still counts and gives a list holding None, while MELON_BARRIER below
    // gives a list with nothing in it. A check for an empty list alone would miss the first case.
    EXPECT_EQ(Out_Total_buff_knd(SPELL_KND::CHARGE_FLASH), std::vector{BUFF_KND::None});
    EXPECT_TRUE(Cheack_Spell_Buff(SPELL_KND::CHARGE_FLASH, BUFF_KND::None));
    EXPECT_TRUE(Out_Total_buff_knd(SPELL_KND::MELON_BARRIER).empty());
    EXPECT_TRUE(Cheack_Spell_Type(SPELL_KND::IG, TYPE_KND::MAGIC));
    EXPECT_FALSE(Cheack_Spell_Element(SPELL_KND::IG, ELEMENT_KND::WATER));
    EXPECT_TRUE(Out_Total_type_knd(SPELL_KND::None).empty());
    EXPECT_EQ(Out_Total_damage_rate(SPELL_KND::None), 1.0f);
    EXPECT_FLOAT_EQ(Out_Total_damage_rate(SPELL_KND::MONOCHROME_STORM), -2.1f);
    EXPECT_THROW(Out_Total_type_knd(SPELL_KND::IG, 1), std::out_of_range);
    // -1 throws as well, so it cannot stand for all sources; leave the argument out for that.
    EXPECT_THROW(Out_Total_type_knd(SPELL_KND::IG, -1), std::out_of_range);
}

TEST_F(SpellCatalog, LabelsAndBuffSentences) {
    EXPECT_FALSE(ELEMENT_NAME(ELEMENT_KND::None).has_value());
    EXPECT_EQ(ELEMENT_NAME(ELEMENT_KND::NORMAL), "無无");
    EXPECT_EQ(SPELL_TYPE_NAME(TYPE_KND::TRICK), "奇術");
    EXPECT_EQ(BUFF_NAME(BUFF_KND::MOV), "移動");
    EXPECT_EQ(BUFF_NAME(BUFF_KND::DEATH), "致死");
    EXPECT_FALSE(BUFF_NAME(static_cast<BUFF_KND>(22)).has_value());
    EXPECT_EQ(DEPEND_STATE_NAME_ENG(DEPEND_STATE::None), "");
    EXPECT_EQ(DEPEND_STATE_NAME_ENG(DEPEND_STATE::num), "");
    EXPECT_EQ(DEPEND_STATE_NAME_JPG(DEPEND_STATE::MOV), "移動力");

    // For ATK one step stands for 10 percent, so 2 reads as 20 and -1 as 10 with the lowering
    // verb. MOV below is given in plain units.
    EXPECT_EQ(Out_Buff_info(BUFF_KND::ATK, 2), "ＡＴＫが20％上昇する");
    EXPECT_EQ(Out_Buff_info(BUFF_KND::ATK, -1), "ＡＴＫが10％減少する");
    EXPECT_EQ(Out_Buff_info(BUFF_KND::MOV, -1), "ＭＯＶが1減少する");
    // Zero is worded as a decrease, so for these stats a rise needs a value above zero.
    EXPECT_EQ(Out_Buff_info(BUFF_KND::DEF, 0), "ＤＥＦが0％減少する");
    EXPECT_EQ(Out_Buff_info(BUFF_KND::SLEEP, -3), "効果中は行動ができなくなる\n攻撃を受けると80％の確率で目覚める");
    EXPECT_EQ(Out_Buff_info(BUFF_KND::POISON, 2), "");
    EXPECT_EQ(Out_Buff_info(BUFF_KND::None, -1), "");
    EXPECT_EQ(Out_Buff_info(BUFF_KND::WINCE, -1), "効果中は行動ができなくなる");
}

TEST_F(SpellCatalog, InfoTexts) {
    EXPECT_EQ(Out_Spell_Info_text(SPELL_KND::CHARGE_FLASH, 0, false), "");
    EXPECT_EQ(Out_Spell_Info_text(SPELL_KND::ALL_BUFF_RESET, 0, false),
              "◆[無无][呪文]\n◆<color=yellow>100％</color>の確率で[<color=#00ff00>0</color>]を付与する（0ターン）\n");
    const auto seiken = Out_Spell_Info_text(SPELL_KND::SEIKEN_ZUKI, 20, false);
    EXPECT_EQ(seiken, "◆ATK<color=#ff0000>198％</color>分のダメージ\n◆[無无][打撃]\n");
    EXPECT_EQ(Out_Spell_Info_text(SPELL_KND::PUCHI_HEAL, 0, false),
              "◆S.ATK<color=#00ff00>64％</color>分の回復\n◆[無无][呪文][味方対象]\n");

    const auto beam = Out_Spell_Info_text(SPELL_KND::REI_KUN_BEAM, 0, false);
    EXPECT_NE(beam.find("分のダメージ×40。\n◆[無无][科学][詠唱1]\n"), std::string::npos);
    std::size_t lines = 0;
    // The hits fold into one damage line, but the burn chance is printed once per hit. ++at steps
    // past the match just found; without it find would return the same place for ever.
    for (std::size_t at = 0; (at = beam.find("の確率で炎上", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 40u);

    EXPECT_EQ(Out_Spell_Info_text(SPELL_KND::MELON_FLASH, 0, false),
              "◆[無无][呪文][軽減率<color=cyan>70％</color>(消費1)][味方対象]\n"
              "◆範囲内の味方ユニットに対する攻撃を代わりに受ける（3ターン）\n");
    // The chance grows with the level in the text only: 50 + 0.1 × 15.
    EXPECT_NE(Out_Spell_Info_text(SPELL_KND::POISON_GAS, 15, false).find("<color=yellow>52％</color>の確率で毒"),
              std::string::npos);
    // The last argument adds the flavour text. None contributes no other line, so this shows its
    // wrapping alone.
    EXPECT_EQ(Out_Spell_Info_text(SPELL_KND::None, 0, true), "<color=#e0e0e0><size=24><i>説明文</i></size></color>\n");
}
