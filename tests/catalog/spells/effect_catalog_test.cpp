/*
 * Tests the effect table, the preload lists built from it and the full set of asset addresses. The
 * preload list starts with a fixed block and then adds the effects of the spells each unit
 * carries, without repeats. The address set has to contain whatever a preload list can name, which
 * the last test checks by preloading all spells at once. The tables are filled once for the suite,
 * so no test may leave them changed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "base/strings.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/asset_addresses.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"

using namespace Effect_dat;
using Spell_State::SPELL_KND;

namespace {

// Fills the three catalogues once for all tests here and keeps the time taken, so that the first
// test can hold the fill to its limit.
class Effects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A steady clock is used because a change of the system time must not affect the measured
        // span.
        const auto start = std::chrono::steady_clock::now();
        Spell_State::fill_spell_catalog();
        Ability_State::Set_Abilty_dat();
        fill_effect_catalog();
        fill_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    static inline double fill_ms = 0;
};

const std::string FIXED_FIRST = "Effect/Spell_eff/N_Attack_Slash/N_Attack_Slash.asset";
const std::string FIXED_LAST = "Effect/Battle_eff/Death_01/Death_01.asset";

}  // namespace

TEST_F(Effects, TableAndSecondFill) {
    EXPECT_LT(fill_ms, 20.0);
    // One record per kind, with None included as a record without a path.
    ASSERT_EQ(EFFECT_KND_dat.size(), 75u);
    const auto& none = Out_effect_dat(EFFECT_KND::None);
    EXPECT_FALSE(none.path.has_value());
    EXPECT_EQ(none.end_time, 60);
    EXPECT_EQ(Out_effect_dat(EFFECT_KND::MAGIC_IG).path, "Effect/Spell_eff/Ig/Ig");
    EXPECT_EQ(Out_effect_dat(EFFECT_KND::HAAKU_TO_KEGA).path, "Effect/Spell_eff/End_is_End/End_is_End");
    EXPECT_EQ(Out_effect_dat(EFFECT_KND::FLASH_BOM).path, "Effect/Battle_eff/Flash_Bom_eff/Flash_Bom_eff");
    EXPECT_EQ(Out_effect_dat(EFFECT_KND::MASKED_MELON).speed, 2.0f);
    EXPECT_EQ(Out_effect_dat(EFFECT_KND::REI_KUN_BEAM).scale, 0.2f);
    EXPECT_EQ(
        Out_effect_dat(EFFECT_KND::MONOCHROME_RAY).se_knd,
        (std::vector<std::string>{"BATTLE_MONOCHROME_RAY_01", "BATTLE_MONOCHROME_RAY_02", "BATTLE_MONOCHROME_RAY_03"}));
    int with_path = 0;
    for (const auto& [knd, record] : EFFECT_KND_dat) {
        // Adds 0 or 1, so the total counts the records that have a path: all 75 but None, hence
        // 74.
        with_path += record.path.has_value();
        EXPECT_GE(record.end_time, 10);
        EXPECT_LE(record.end_time, 300);
    }
    EXPECT_EQ(with_path, 74);
    // Every effect a spell names has its record.
    for (auto spell : Spell_State::SPELL_KND_ALL())
        EXPECT_NO_THROW(Out_effect_dat(Spell_State::Out_spell_state(spell).eff_knd));
    fill_effect_catalog();
    EXPECT_EQ(EFFECT_KND_dat.size(), 75u);
    // Kinds end at 73, so 74 is the first number without a record.
    EXPECT_THROW(Out_effect_dat(static_cast<EFFECT_KND>(74)), std::out_of_range);
}

TEST_F(Effects, BattlePreloadList) {
    // With no units at all only the fixed block remains, which gives its length and order for the
    // checks below.
    auto fixed = Get_Effect_Path_BATTLE(std::vector<std::vector<SPELL_KND>>{});
    ASSERT_EQ(fixed.size(), 18u);
    EXPECT_EQ(fixed.front(), FIXED_FIRST);
    EXPECT_EQ(fixed.back(), FIXED_LAST);

    // Fixed kinds and spells without effect add nothing; a shared effect comes once, at its first unit.
    auto list = Get_Effect_Path_BATTLE(std::vector<std::vector<SPELL_KND>>{
        {SPELL_KND::NORMAL_ATTACK_SLASH, SPELL_KND::ATK_UP_01, SPELL_KND::ALL_ATTACK, SPELL_KND::None},
        {SPELL_KND::IG, SPELL_KND::NORMAL_ATTACK_SHOT},
        {SPELL_KND::CHARGE_FLASH, SPELL_KND::SUIJOUIKI_BOM}});
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), list.begin()));
    // The three units add just three new effects to the fixed block: 18 + 3 = 21.
    ASSERT_EQ(list.size(), 21u);
    // Records store the path without an extension and the list adds it: "Effect/Spell_eff/Ig/Ig"
    // becomes "Effect/Spell_eff/Ig/Ig.asset".
    EXPECT_EQ(list[18], "Effect/Spell_eff/Ig/Ig.asset");
    EXPECT_EQ(list[19], "Effect/Spell_eff/N_Attack_Shot/N_Attack_Shot.asset");
    EXPECT_EQ(list[20], "Effect/Spell_eff/Suijouki_Bom/Suijouki_Bom.asset");

    // The function also takes unit descriptions, from which it gets the spells through
    // ALL_Spell_list; one unit with one new effect makes 18 + 1 = 19.
    struct Desc {
        std::vector<SPELL_KND> spells;
        std::vector<SPELL_KND> ALL_Spell_list() const { return spells; }
    };
    EXPECT_EQ(Get_Effect_Path_BATTLE(std::vector<Desc>{{{SPELL_KND::IG}}}).size(), 19u);
    EXPECT_EQ(Get_Effect_Path_GACHA(),
              std::vector<std::string>{"Effect/Battle_eff/Buff_eff/Buff_Confusion/Buff_Confusion.asset"});
    EXPECT_TRUE(Get_Effect_Path_ASSEM().empty());
}

TEST_F(Effects, AssetAddressesForTheBaker) {
    auto all = Spell_State::asset_addresses();
    std::set<std::string> unique(all.begin(), all.end());
    // A set drops repeats, so equal sizes mean that no address is listed twice.
    EXPECT_EQ(unique.size(), all.size());
    // The first group, 74, matches the number of effects with a path. The total is 120, so a new
    // asset in any group has to be counted here too.
    EXPECT_EQ(all.size(), 74u + 21u + 9u + 6u + 10u);
    EXPECT_TRUE(unique.count("Img/Battle/Buff/Buff_S_ATK.jpg"));
    EXPECT_TRUE(unique.count("Img/Etc/Element_icon/Element_icon_NORMAL.png"));
    EXPECT_TRUE(unique.count("Img/Etc/Type_icon/TRICK_icon.png"));
    EXPECT_TRUE(unique.count("Img/Item/Spell_Chip_00.png"));
    EXPECT_TRUE(unique.count(FIXED_LAST));
    // The battle list never names an asset the baker does not know.
    for (const auto& address :
         Get_Effect_Path_BATTLE(std::vector<std::vector<SPELL_KND>>{Spell_State::SPELL_KND_ALL()}))
        EXPECT_TRUE(unique.count(address)) << address;
}
