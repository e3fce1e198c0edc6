/*
 * Checks the bulk fill of a player's unit records for testing and the resource paths built for
 * unit and staff pictures. The first test calls Set_Test_Unit on a FakePlayer and reads the
 * records back through it, comparing spells and names with the base data. The second builds the
 * path lists and checks their sizes, a few mapped names and the kinds that have pictures. The
 * worker table is filled before staff paths are read.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/units/unit_assets.h"
#include "catalog/units/unit_test_fill.h"
#include "fake_player.h"

using namespace CHAR_DATA_battle;
using K = UNIT_KND;
using S = Spell_State::SPELL_KND;
using A = Ability_State::ABILITY_KND;

TEST(TestUnitFill, OwnsEveryUnitHighAndReplacesOldRecords) {
    FakePlayer player;
    // Holding the old record keeps it allocated, so the pointer comparison after the fill can't be
    // fooled by a new record reusing the same address.
    auto old = player.units.at(K::AOJI_QZ);
    old->EXP = 77;
    old->custom_name = "custom";
    Set_Test_Unit();
    EXPECT_NE(player.units.at(K::AOJI_QZ), old);
    EXPECT_EQ(player[K::AOJI_QZ].custom_name, Out_Unit_base_dat(K::AOJI_QZ).root_name_jp);

    // Kinds the fill raises further: level 90 with spell slots at 100, against level 80 and slots
    // at 0 for the rest.
    const std::set<K> picked = {K::REI_KUN,     K::TENKAI_MELON, K::RURIRUZA_ZE,       K::TSUBAKURA_QZ,
                                K::KUROHEBI_QZ, K::AOJI_QZ,      K::NISE_TSUBAKURA_QZ, K::HOOAKA_QZ,
                                K::KUROJI_QZ,   K::CLAUSE_QZ,    K::TSURUBAMI_QZ,      K::YABUSAME_COOKING,
                                K::SHOT_B_02,   K::SHOT_Y_01,    K::SLASH_Y_02,        K::SHOT_W_02};
    ASSERT_EQ(picked.size(), 16u);
    for (auto k : UNIT_KND_ALL()) {
        const auto& r = player[k];
        EXPECT_EQ(r.role_knd, ROLE_KND::ATTACKER);
        // These two kinds get the attacker role but stay unowned, at level 1 and tier 0.
        if (k == K::None || k == K::Test) {
            EXPECT_FALSE(r.get_flag);
            EXPECT_EQ(r.LV(), 1);
            EXPECT_EQ(r.TIER(), 0);
            continue;
        }
        EXPECT_TRUE(r.get_flag);
        EXPECT_EQ(r.TIER(), 4);
        EXPECT_EQ(r.DISC_NUM(), 9999);
        EXPECT_EQ(r.EXP, 0);
        EXPECT_EQ(r.LV(), picked.count(k) ? 90 : 80) << base::enum_name(k);
        for (auto& [key, slot] : r.Spell_dat) EXPECT_EQ(slot->LV, picked.count(k) ? 100 : 0);
    }
    // REI_KUN keeps its starting spells; the others take the chosen ones.
    const auto& rei = player[K::REI_KUN];
    // Slot keys are plain integers in the record but SPELL_FRAME values in the base data, hence
    // the cast.
    for (auto& [key, slot] : rei.Spell_dat)
        EXPECT_EQ(
            slot->spell_knd,
            Out_Unit_base_dat(K::REI_KUN).ini_spell_dat.at(static_cast<GAME_define::SPELL_FRAME>(key))->spell_knd);
    EXPECT_EQ(player[K::TSUBAKURA_QZ].Spell_dat.at(104)->spell_knd, S::MONOCHROME_RAY);
    EXPECT_EQ(player[K::CLAUSE_QZ].Spell_dat.at(101)->spell_knd, S::PUCHI_HEAL);  // a dash keeps the start
    EXPECT_EQ(player[K::CLAUSE_QZ].Spell_dat.at(102)->spell_knd, S::ATK_UP_02);
    EXPECT_EQ(player[K::CLAUSE_QZ].ability_knd,
              (AbilityList{A::BEGIN_DEF_UP_LV03, A::BEGIN_S_DEF_UP_LV03, A::STATE_UP_HP_15, A::STATE_UP_DEF_15}));
    // TENKAI_MELON is among the picked kinds and still has four empty abilities, like the unpicked
    // YUUREI_GOLD.
    EXPECT_EQ(player[K::TENKAI_MELON].ability_knd, AbilityList(4, A::None));
    EXPECT_EQ(player[K::YUUREI_GOLD].ability_knd, AbilityList(4, A::None));
}

TEST(AssetAddresses, EveryUnitAndStaffPicture) {
    FakePlayer player;
    CHAR_DATA_cafe::Set_Worker_base_dat();
    const auto units = unit_asset_paths();
    // Three paths for each of 59 units, 177 in total, and the set below shows that none repeats.
    EXPECT_EQ(units.size(), 59u * 3);
    EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size());
    // The folder can differ from the kind's name: MAGIC_R_02 uses the Magic_R_01 picture.
    EXPECT_EQ(unit_icon_path(K::MAGIC_R_02), "Img/Battle/CHAR/Magic_R_01/Magic_R_01_icon.png");
    EXPECT_EQ(unit_controller_path(K::CLAUSE_XMAS), "Img/Battle/CHAR/Clause_Xmas/Clause_Xmas_anim.controller");
    // No path may still hold the FILE_NAME placeholder.
    for (const auto& p : units) EXPECT_EQ(p.find("FILE_NAME"), std::string::npos);

    const auto staff = CHAR_DATA_cafe::worker_asset_paths();
    // 34 + 24 = 58 paths.
    EXPECT_EQ(staff.size(), 17u * 2 + 12u * 2);
    using W = CHAR_DATA_cafe::WORKER_KND;
    EXPECT_EQ(CHAR_DATA_cafe::worker_stand_path(W::KUROJI_QZ), "Img/Cafe/CHAR/Kuroji_QZ/stand_Kuroji_QZ.png");
    EXPECT_EQ(CHAR_DATA_cafe::worker_model_path(W::MOB_TSUBAKURA), "Img/Cafe/CHAR/Mob_Tsubakura/Mob_Tsubakura.prefab");
    EXPECT_FALSE(CHAR_DATA_cafe::worker_has_pictures(W::TEST_MOB_02));
    EXPECT_TRUE(CHAR_DATA_cafe::worker_has_pictures(W::YUUREI_XMAS));
}
