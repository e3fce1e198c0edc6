/*
 * Checks the unit master data and the saved unit record: stat scaling, limited setters, kind
 * parsing, experience, tier costs and label tables. Tests that need saved units create a
 * FakePlayer, change a record through the reference from player[kind], and then call free
 * functions such as Get_EXP that take just the kind, so both sides must reach the same record.
 * LogLines gathers logged text, which lets a test tell a quiet answer from a reported failure.
 * Many expected numbers are written as literals, so a changed formula or table shows up here.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "catalog/log_lines.h"
#include "catalog/units/unit_labels.h"
#include "catalog/units/unit_levels.h"
#include "fake_player.h"

using namespace CHAR_DATA_battle;
using K = UNIT_KND;
using S = Spell_State::SPELL_KND;

TEST(UnitFactors, LevelAndRank) {
    // The values fit (LV + 10) / 110 up to level 100 and LV / 100 above it: level 1 gives 11 / 110
    // = 0.1, level 90 gives 100 / 110, and 101 gives 1.01 rather than 111 / 110. Low levels are
    // not clamped, so 0 gives 10 / 110 and -11 goes negative.
    EXPECT_FLOAT_EQ(LV_status_rate(1), 0.1f);
    EXPECT_FLOAT_EQ(LV_status_rate(90), 0.9090909f);
    EXPECT_EQ(LV_status_rate(100), 1.0f);
    EXPECT_FLOAT_EQ(LV_status_rate(101), 1.01f);
    EXPECT_FLOAT_EQ(LV_status_rate(0), 0.0909091f);
    EXPECT_LT(LV_status_rate(-11), 0.0f);
    using R = GAME_define::RANK_KND;
    // None and num give the neutral rate 1.0, the same as rank S, so a record without a real rank
    // still gets usable stats.
    EXPECT_EQ(RANK_status_rate(R::None), 1.0f);
    EXPECT_EQ(RANK_status_rate(R::num), 1.0f);
    EXPECT_EQ(RANK_status_rate(R::S), 1.0f);
    EXPECT_EQ(RANK_status_rate(R::KY), 2.313f);
    EXPECT_EQ(RANK_status_rate(R::D), 0.5717f);
}

TEST(UnitFactors, ScaledStatsAndSetters) {
    struct Case {
        GAME_define::RANK_KND rank;
        float base;
        int lv;
        int expected;
    };
    using R = GAME_define::RANK_KND;
    // The result is base x rank rate x level rate with the fraction cut off: 2000 x 0.5717 x 0.1 =
    // 114.34 gives 114. The level 0 row, 181.8 to 181, tells truncation from rounding.
    const Case cases[] = {{R::D, 2000, 1, 114}, {R::S, 2000, 90, 1818}, {R::KY, 2000, 90, 4205},
                          {R::S, 500, 99, 495}, {R::S, 500, 100, 500},  {R::S, 2000, 0, 181}};
    for (const auto& c : cases) {
        Unit_base_dat_T r;
        r.rank = c.rank;
        r.set_MAX_HP(c.base);
        r.set_SPD(c.base);
        EXPECT_EQ(r.get_MAX_HP(c.lv), c.expected) << c.base << " " << c.lv;
        EXPECT_EQ(r.get_SPD(c.lv), c.expected);
    }
    Unit_base_dat_T r;
    r.rank = R::S;
    r.set_ATK(512.9f);
    EXPECT_EQ(r.get_ATK(100), 512);
    // Truncation goes toward zero, so -0.5 reads back as 0 and not as -1.
    r.set_ATK(-0.5f);
    EXPECT_EQ(r.get_ATK(100), 0);
    r.set_CRI(7.5f);
    // CRI stays a float and ignores the level, unlike the scaled stats above.
    EXPECT_EQ(r.get_CRI(1), 7.5f);
    EXPECT_EQ(r.get_CRI(99), 7.5f);
    EXPECT_EQ(r.get_MOV(50), 2);
}

TEST(UnitRecord, NewRecordCopiesTheMastersSpellsIntoOwnSlots) {
    FakePlayer player;
    for (auto k : {K::None, K::Test, K::REI_KUN, K::SLASH_R_02}) {
        UNIT_DAT_T_0_2_40 r(k);
        EXPECT_EQ(r.LV(), 1);
        EXPECT_EQ(r.LV_cap, 90);
        EXPECT_EQ(r.EXP, 0);
        EXPECT_EQ(r.TIER(), 0);
        EXPECT_EQ(r.DISC_NUM(), 0);
        EXPECT_EQ(r.ability_knd, AbilityList(4, Ability_State::ABILITY_KND::None));
        EXPECT_EQ(r.Base_knd, k);
        EXPECT_EQ(r.Status_knd, k);
        EXPECT_EQ(r.custom_name, Out_Unit_base_dat(k).root_name_jp);
        // Keys are collected in iteration order, so the comparison after the loop checks the order
        // of the slots as well as which ones exist.
        std::vector<std::int32_t> keys;
        for (auto& [key, slot] : r.Spell_dat) {
            keys.push_back(key);
            EXPECT_EQ(slot->LV, 0);
            EXPECT_TRUE(slot->use_flag);
            const auto& master = Out_Unit_base_dat(k).ini_spell_dat.at(static_cast<GAME_define::SPELL_FRAME>(key));
            EXPECT_EQ(slot->spell_knd, master->spell_knd);
            // The record must own a separate slot object. If it shared the master's, raising a
            // spell's level in one record would change the master too.
            EXPECT_NE(slot.get(), master.get());
        }
        EXPECT_EQ(keys, (std::vector<std::int32_t>{0, 1, 2, 101, 102, 103, 104}));
    }
    EXPECT_EQ(player[K::None].Spell_dat.at(0)->spell_knd, S::NORMAL_ATTACK_SLASH);
    EXPECT_EQ(player[K::REI_KUN].Spell_dat.at(101)->spell_knd, S::MONOCHROME_RAY);
    EXPECT_NE(player[K::REI_KUN].Spell_dat.at(101).get(), player[K::REI_KUN].Spell_dat.at(102).get());
    // 61 equals UNIT_KND_Num, one past the last kind, so there is no master to copy from and the
    // constructor throws.
    EXPECT_THROW(UNIT_DAT_T_0_2_40(static_cast<K>(61)), MissingUnitKind);

    // UNIT_DAT_T holds its four spells and their flags in two vectors instead of keyed slots.
    UNIT_DAT_T old(K::KUROHEBI_QZ);
    EXPECT_EQ(old.spell_knd, (std::vector{S::YAMIUCHI, S::POISON_GAS, S::BLIND_SHOT, S::SLIT_SNAKE}));
    EXPECT_EQ(old.spell_flag, std::vector<bool>(4, true));
    EXPECT_EQ(old.LV_cap, 90);
}

TEST(UnitRecord, PropertiesLimitWhatTheyStore) {
    FakePlayer player;
    auto& r = player[K::AOJI_QZ];
    r.LV(0);
    EXPECT_EQ(r.LV(), 1);
    r.LV(95);
    EXPECT_EQ(r.LV(), 90);
    r.LV_cap = 99;
    // Raising the cap does not bring back the 95 set earlier: the limit was applied when the level
    // was stored.
    EXPECT_EQ(r.LV(), 90);
    r.LV(70000);
    EXPECT_EQ(r.LV(), 99);
    r.LV_cap = 0;  // a cap of 0 from a damaged file: a value below 1 still gives 1
    r.LV(-3);
    EXPECT_EQ(r.LV(), 1);
    r.LV(5);
    // 5 passes the lower limit and is then cut to the cap of 0. The lower limit is not applied
    // again afterwards, so the level can end at 0.
    EXPECT_EQ(r.LV(), 0);
    // TIER keeps 0 to 4 and DISC_NUM keeps 0 to 9999; a value outside takes the nearer end.
    r.TIER(200);
    EXPECT_EQ(r.TIER(), 4);
    r.TIER(-1);
    EXPECT_EQ(r.TIER(), 0);
    r.DISC_NUM(10000);
    EXPECT_EQ(r.DISC_NUM(), 9999);
    r.DISC_NUM(-7);
    EXPECT_EQ(r.DISC_NUM(), 0);
}

TEST(UnitKinds, ListingAndParsing) {
    EXPECT_EQ(UNIT_KND_Num, 61);
    const auto all = UNIT_KND_ALL();
    ASSERT_EQ(all.size(), 61u);
    EXPECT_EQ(all.at(0), K::None);
    // A kind inserted in the middle would shift the later positions, and number texts such as "49"
    // and "55" below would then name other kinds.
    EXPECT_EQ(all.at(55), K::Test);
    EXPECT_EQ(all.at(54), K::REI_KUN);
    EXPECT_EQ(all.at(56), K::YABUSAME_COOKING);

    LogLines logged;
    auto& lines = logged.lines;
    struct Case {
        const char* text;
        K expected;
        bool logged;
    };
    // Despite its name, the function turns text into a kind. It takes an exact, case-sensitive
    // name, with outer spaces allowed, or a number below 61. A failure gives None and one log
    // line, so the log is what separates "61" from a valid "0".
    const Case cases[] = {{"YUUREI_GOLD", K::YUUREI_GOLD, false},
                          {" YUUREI_GOLD ", K::YUUREI_GOLD, false},
                          {"49", K::YUUREI_GOLD, false},
                          {"55", K::Test, false},
                          {"0", K::None, false},
                          {"yuurei_gold", K::None, true},
                          {"61", K::None, true},
                          {"65535", K::None, true},
                          {"-1", K::None, true},
                          {"4 9", K::None, true},
                          {"", K::None, true},
                          {"99999999999", K::None, true}};
    for (const auto& c : cases) {
        // Cleared for each case, so the count below belongs to this text alone.
        lines.clear();
        EXPECT_EQ(UNIT_KND_toString(c.text), c.expected) << c.text;
        EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.text;
    }
}

TEST(UnitLevels, ExperienceCurve) {
    const std::pair<int, int> rows[] = {{1, 10},    {2, 20},     {3, 35},     {4, 55},    {5, 81},
                                        {10, 298},  {11, 360},   {12, 429},   {20, 1232}, {30, 2989},
                                        {50, 9952}, {89, 47713}, {90, 49355}, {99, 66354}};
    for (auto [lv, need] : rows) EXPECT_EQ(Need_LVup_exp(lv), need) << lv;
    EXPECT_EQ(Need_LVup_exp(0), 0);
    EXPECT_EQ(Need_LVup_exp(-5), 0);
    std::int64_t total = 0;
    // Adds the 89 steps from level 1 to 90, which also covers the levels that the rows above leave
    // out.
    for (int lv = 1; lv < 90; ++lv) total += Need_LVup_exp(lv);
    EXPECT_EQ(total, 1156874);
}

TEST(UnitLevels, GainingExperience) {
    FakePlayer player;
    auto& r = player[K::SHOT_Y_01];
    // 30 is exactly 10 + 20, so one call climbs two levels and leaves nothing over. The next 34 is
    // one short of the 35 that level 3 needs, so it is stored and the call returns false.
    EXPECT_TRUE(Get_EXP(K::SHOT_Y_01, 30));
    EXPECT_EQ(r.LV(), 3);
    EXPECT_EQ(r.EXP, 0);
    EXPECT_FALSE(Get_EXP(K::SHOT_Y_01, 34));
    EXPECT_EQ(r.EXP, 34);
    r.EXP = 500;  // stored experience above the need levels up even with nothing gained
    EXPECT_TRUE(Get_EXP(K::SHOT_Y_01, 0));
    EXPECT_GT(r.LV(), 3);

    auto& capped = player[K::INK_BIRD];
    capped.LV(90);
    // At the cap the gain is dropped, not saved up for a later, higher cap.
    EXPECT_FALSE(Get_EXP(K::INK_BIRD, 999));
    EXPECT_EQ(capped.EXP, 0);
    EXPECT_EQ(capped.LV(), 90);

    auto& near = player[K::TRI_ELEMENT];
    near.LV(89);
    // Level 89 needs 47713, so much is left over, but reaching the cap clears it.
    EXPECT_TRUE(Get_EXP(K::TRI_ELEMENT, 1000000));
    EXPECT_EQ(near.LV(), 90);
    EXPECT_EQ(near.EXP, 0);
}

TEST(UnitLevels, TierCosts) {
    using C = UNIT_COST_KND;
    LogLines logged;
    auto& lines = logged.lines;
    EXPECT_EQ(Tier_Cost_TIER(C::GACHA_C_RANK, 3), 1200);
    EXPECT_EQ(Tier_Cost_TIER(C::GACHA_B_RANK, 2), 300);
    EXPECT_EQ(Tier_Cost_TIER(C::GACHA_S_RANK, 0), 100);
    EXPECT_EQ(Tier_Cost_TIER(C::EVENT_S, 1), 400);
    EXPECT_EQ(Tier_Cost_TIER(C::NORMAL, 3), 2500);
    for (auto c : base::enum_values<C>()) EXPECT_EQ(Tier_Cost_TIER(c, 4), 0);
    EXPECT_TRUE(lines.empty());
    // Tier 4 is answered before the kind is examined, so even the unlisted kind 7 gives a silent
    // 0. At tier 0 the same kind reaches the lookup and is logged.
    EXPECT_EQ(Tier_Cost_TIER(static_cast<C>(7), 4), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Tier_Cost_TIER(static_cast<C>(7), 0), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"Tierの種類が異常です"}));

    FakePlayer player;
    player[K::SLASH_R_02].TIER(2);  // a C-rank weapon
    EXPECT_EQ(Tier_Cost_SAVE(K::SLASH_R_02), 500);
    player[K::SLASH_R_02].Status_knd = K::YUUREI_R;  // the status kind's table counts
    EXPECT_EQ(Tier_Cost_SAVE(K::SLASH_R_02), 100);
}

TEST(UnitLabels, TablesAndMissingLabels) {
    EXPECT_EQ(ROLE_NAME(ROLE_KND::GRAPPLER), "グラップラー");
    // This is a real label made of question marks, unlike a missing label, which is an empty
    // optional.
    EXPECT_EQ(RACE_NAME(RACE_KND::XENO), "？？？");
    EXPECT_EQ(NATURE_NAME(NATURE_KND::ADVENTURER), "冒険者");
    EXPECT_EQ(NATURE_NAME(NATURE_KND::LOOSE), "ちゃらんぽらん");
    EXPECT_EQ(POSITION_NAME(POSITION_KND::RANDUM), "ランダム");
    EXPECT_EQ(OPUS_NAME(OPUS_KND::ZURU), "翠環カフェ");
    for (auto o : {OPUS_KND::QZ, OPUS_KND::TKV, OPUS_KND::WJU, OPUS_KND::GuLaT}) {
        const auto label = OPUS_NAME(o).value();
        EXPECT_EQ(std::count(label.begin(), label.end(), ' '), 1);
        EXPECT_TRUE(label.starts_with("翠環 "));
    }
    EXPECT_FALSE(ROLE_NAME(ROLE_KND::None));
    EXPECT_FALSE(ROLE_NAME(ROLE_KND::num));
    EXPECT_FALSE(OPUS_NAME(OPUS_KND::num));
    EXPECT_FALSE(RACE_NAME(RACE_KND::None));
    // A value without a label gives an empty optional, so callers must test it before value(),
    // which throws when empty.
    EXPECT_FALSE(NATURE_NAME(static_cast<NATURE_KND>(47)));
    EXPECT_FALSE(NATURE_NAME(static_cast<NATURE_KND>(-5)));
    EXPECT_FALSE(NATURE_NAME(NATURE_KND::num));
    EXPECT_FALSE(POSITION_NAME(POSITION_KND::None));
    EXPECT_FALSE(POSITION_NAME(POSITION_KND::num));
    // Every member between None and num has a label.
    int natures = 0;
    // has_value() adds 1 or 0, so one lost label lowers the total.
    for (auto n : base::enum_values<NATURE_KND>()) natures += NATURE_NAME(n).has_value();
    EXPECT_EQ(natures, 45);
}
