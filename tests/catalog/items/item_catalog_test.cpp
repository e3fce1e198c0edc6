/*
 * Checks the goods catalogue: the size and order of its tables, the records built by rule, the
 * lookups, the name parsers and the limits on purchases. The fixture calls the fill before each of
 * its tests, and as a repeated fill changes nothing, they all see the same records. The tests that
 * do not use the fixture either need no records or set the filled tables aside. Lookups take the
 * enumeration value as an index, so the position of a record in its table must match its kind.
 */
#include "catalog/items/item_catalog.h"

#include <gtest/gtest.h>

#include <set>

#include "catalog/catalogue_state.h"
#include "log_capture.h"

using namespace ITEM_DATA;
using base::log::Level;

namespace {

class ItemCatalog : public ::testing::Test {
protected:
    void SetUp() override { Ini_ITEM_DATA(); }
};

}  // namespace

TEST_F(ItemCatalog, EveryTableHoldsOneRecordPerKindAndASecondFillChangesNothing) {
    // Stops the test on a wrong size, because the lines below dereference records that a short
    // table would not have.
    ASSERT_EQ(ITEM_base_dat().size(), 92u);
    EXPECT_EQ(Furniture_knd_dat().size(), 49u);
    EXPECT_EQ(Floor_knd_dat().size(), 27u);
    EXPECT_EQ(Wall_knd_dat().size(), 12u);
    EXPECT_EQ(Limit_Item_dat().size(), 30u);
    EXPECT_EQ(Gimmick_knd_dat().size(), 6u);
    for (std::size_t i = 0; i < ITEM_base_dat().size(); ++i) {
        ASSERT_TRUE(ITEM_base_dat()[i]);
        // A lookup by kind uses the value as the index, so a record in the wrong slot would be
        // returned for another kind.
        EXPECT_EQ(static_cast<std::size_t>(ITEM_base_dat()[i]->Knd), i);
    }
    const auto& none = *Out_Item_knd_dat(ITEM_KND::None);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.info_text, "詳細説明");

    const auto before_item = Out_Item_knd_dat(ITEM_KND::ZBC_R);
    const auto before_furniture = Out_Furniture_knd_dat(FURNITURE_KND::LOG_CHAIR);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, kept from before the reload
    const auto before_limit = Limit_Item_dat();
    // After the second fill the lookups must give the same objects as before, and the lists must
    // keep their sizes; a fill that appended would turn the 6 roles into 12.
    Ini_ITEM_DATA();
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::ZBC_R), before_item);
    EXPECT_EQ(Out_Furniture_knd_dat(FURNITURE_KND::LOG_CHAIR), before_furniture);
    EXPECT_EQ(Limit_Item_dat().size(), before_limit.size());
    EXPECT_EQ(Gimmick_knd_dat().size(), 6u);
}

TEST_F(ItemCatalog, RecordsBuiltByTheFamilyRules) {
    const auto& stamina = *Out_Item_knd_dat(ITEM_KND::STAMINU_50);
    EXPECT_EQ(stamina.name, "墨電池[50]");
    EXPECT_EQ(stamina.info_text, "スタミナを５０回復する、スタミナ回復画面で使用できる");
    EXPECT_EQ(stamina.limit_num, 99);
    EXPECT_EQ(stamina.category, ITEM_CATEGORY::SPECIAL);

    const auto& magic = *Out_Item_knd_dat(ITEM_KND::SU_RANK_02_MAGIC);
    // The rank appears as a full-width digit in the name and the text but as two plain digits in
    // the file name, and the type is a Japanese word in the texts and MAGIC in the file.
    EXPECT_EQ(magic.name, "スペル強化メモリー【２：呪文】");
    EXPECT_EQ(magic.file_name, "Spell_Upgrade/SU_MAGIC_02");
    EXPECT_EQ(magic.info_text, "スペル強化時に消費する。ランク２の呪文系統スペルを強化できる");
    EXPECT_EQ(magic.category, ITEM_CATEGORY::SPELL_UPGRADE);
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::SU_RANK_03_TRICK)->name, "スペル強化メモリー【３：奇術】");
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::SU_RANK_01_ALL)->file_name, "Spell_Upgrade/SU_ALL_01");

    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::DISC_UP_SS)->info_text, "戦闘ユニットの強化に使用する（ＳＳランク用）");
    // The SS disc uses the shared "None" picture while the S disc has its own, so the file name
    // cannot be derived from the rank alone.
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::DISC_UP_SS)->file_name, "None");
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::DISC_UP_S)->file_name, "UNIT_DISC_S");

    const auto& extend = *Out_Item_knd_dat(ITEM_KND::CAFE_EXTEND_Z_05);
    // The level is padded to two digits in the name, while the text speaks of one row whatever the
    // level.
    EXPECT_EQ(extend.name, "カフェ拡張(高さ) Lv.05");
    EXPECT_EQ(extend.info_text, "カフェの高さを１列分拡張する\nあー、とにかく良いことだ");
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::CAFE_EXTEND_X_01)->limit_num, 1);
    EXPECT_FALSE(extend.view_flag);

    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::BATTLE_EXP_5000)->name, "戦闘ユニット経験値カード(5,000)");
    // The name groups the thousands, but the file carries a running number, 02, not the amount.
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::BATTLE_EXP_5000)->file_name, "BATTLE_EXP_02");
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::GEM_STONE)->limit_num, 10000);
    EXPECT_FLOAT_EQ(Out_Item_knd_dat(ITEM_KND::GACHA_TICKET_UNIT_MELON)->Icon_scale, 1.9f);
}

TEST_F(ItemCatalog, LookupsOutsideTheTablesGiveNothing) {
    LogCapture log;
    EXPECT_EQ(Out_Item_knd_dat(static_cast<ITEM_KND>(92)), nullptr);
    // 92 is one past the last kind and has no name, so the message shows the plain number. A named
    // kind is logged by its name, as in the test before the fill.
    EXPECT_TRUE(log.has(Level::Info, "範囲外：ITEM_base_dat:index=92"));
    EXPECT_EQ(Out_Furniture_knd_dat(static_cast<FURNITURE_KND>(-1)), nullptr);
    // The 49 records have indexes 0 to 48, so 49 is the first one outside. The same edge is tried
    // for floors with 27, walls with 12 and limited goods with 30.
    EXPECT_EQ(Out_Furniture_knd_dat(static_cast<FURNITURE_KND>(49)), nullptr);
    EXPECT_EQ(Out_Floor_knd_dat(static_cast<FLOOR_KND>(27)), nullptr);
    EXPECT_EQ(Out_Wall_knd_dat(static_cast<WALL_KND>(-1)), nullptr);
    EXPECT_EQ(Out_Wall_knd_dat(static_cast<WALL_KND>(12)), nullptr);
    EXPECT_EQ(Out_Wall_knd_dat(WALL_KND::INI_WALL_00)->name, "初期壁");
    EXPECT_EQ(Out_Limit_Item_dat(static_cast<LIMIT_ITEM_KND>(30)), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);  // only the item lookup logs
}

TEST(ItemCatalogBeforeFill, LookupGivesNothing) {
    // Sets the tables aside for this test only and puts them back at its end. The test does not
    // use the fixture, whose setup would have called the fill.
    const catalog_test::EmptyGoods before_fill;
    LogCapture log;
    EXPECT_EQ(Out_Item_knd_dat(ITEM_KND::GEM_STONE), nullptr);
    EXPECT_TRUE(log.has(Level::Info, "範囲外：ITEM_base_dat:index=GEM_STONE"));
    // Even None has no built-in record, so before the fill callers get null for it too.
    EXPECT_EQ(Out_Furniture_knd_dat(FURNITURE_KND::None), nullptr);
}

TEST(ItemParsers, ExactMemberNamesOnly) {
    EXPECT_EQ(ITEM_KND_toString("GEM_STONE"), ITEM_KND::GEM_STONE);
    EXPECT_EQ(static_cast<int>(ITEM_KND_toString("DISC_UP_KY")), 50);
    // Wrong case, a leading blank, a number and a partial name are all refused and give None.
    for (const char* cell : {"gem_stone", "", " GEM_STONE", "1", "Gem"})
        EXPECT_EQ(ITEM_KND_toString(cell), ITEM_KND::None);
    EXPECT_EQ(ITEM_CATEGORY_toString("SPELL_UPGRADE"), ITEM_CATEGORY::SPELL_UPGRADE);
    // Num is refused as a category name and gives None.
    EXPECT_EQ(ITEM_CATEGORY_toString("Num"), ITEM_CATEGORY::None);
    EXPECT_EQ(FURNITURE_KND_toString("Wall_PAINTING_REI"), FURNITURE_KND::Wall_PAINTING_REI);
    EXPECT_EQ(FURNITURE_KND_toString("wall_painting_rei"), FURNITURE_KND::None);
    EXPECT_EQ(static_cast<int>(FLOOR_KND_toString("TATAMI_00")), 24);
    EXPECT_EQ(FLOOR_KND_toString("tatami_00"), FLOOR_KND::None);
    EXPECT_EQ(WALL_KND_toString("XMAS_00"), WALL_KND::XMAS_00);
    EXPECT_EQ(static_cast<int>(LIMIT_ITEM_KND_toString("AD_TICKET_UNIT_XMAS")), 28);
    EXPECT_EQ(LIMIT_ITEM_KND_toString(""), LIMIT_ITEM_KND::None);
}

TEST(ItemSpellUpgrade, AllTypesByRank) {
    LogCapture log;
    EXPECT_EQ(static_cast<int>(get_SpellUpgrade_ALL(2)), 71);
    EXPECT_EQ(get_SpellUpgrade_ALL(1), ITEM_KND::SU_RANK_01_ALL);
    // 0 and 4 lie just outside the ranks. Both give None and a warning that carries the refused
    // value, so the caller gets a usable kind and not an error.
    EXPECT_EQ(get_SpellUpgrade_ALL(0), ITEM_KND::None);
    EXPECT_TRUE(log.has(Level::Warning, "スペル強化アイテムの引値が異常です:0"));
    EXPECT_EQ(get_SpellUpgrade_ALL(4), ITEM_KND::None);
    EXPECT_TRUE(log.has(Level::Warning, "スペル強化アイテムの引値が異常です:4"));
}

TEST_F(ItemCatalog, FurniturePlacementPerFacing) {
    using CAFE_DATA::DIRECTION;
    const auto& chair = *Out_Furniture_knd_dat(FURNITURE_KND::LOG_CHAIR);
    // There is an entry for all six direction values, None and Num included, so reading any of
    // them with at() does not throw; those two hold a zero offset.
    ASSERT_EQ(chair.Have_XY.size(), 6u);
    // Facings share offsets in pairs: front and left use -0.25, back and right -0.1.
    EXPECT_FLOAT_EQ(chair.Have_XY.at(DIRECTION::FRONT).y, -0.25f);
    EXPECT_FLOAT_EQ(chair.Have_XY.at(DIRECTION::LEFT).y, -0.25f);
    EXPECT_FLOAT_EQ(chair.Have_XY.at(DIRECTION::BACK).y, -0.1f);
    EXPECT_FLOAT_EQ(chair.Have_XY.at(DIRECTION::RIGHT).y, -0.1f);
    EXPECT_EQ(chair.Have_XY.at(DIRECTION::None), glm::vec2(0.0f));
    EXPECT_EQ(chair.Have_XY.at(DIRECTION::Num), glm::vec2(0.0f));
    // Unlike the seat offset, the vertical correction is the same for every facing.
    for (const auto& [direction, offset] : chair.correct_XY) EXPECT_FLOAT_EQ(offset.y, 0.448f);

    const auto& table = *Out_Furniture_knd_dat(FURNITURE_KND::WOOD_TABLE);
    EXPECT_TRUE(table.Deco_flag);
    EXPECT_FLOAT_EQ(table.Deco_scale, 0.8f);
    EXPECT_FLOAT_EQ(table.Have_XY.at(DIRECTION::FRONT).y, 0.85f);
    EXPECT_EQ(table.gimmick_knd, GIMMICK_KND::TABLE);

    const auto& sofa = *Out_Furniture_knd_dat(FURNITURE_KND::XMAS_CHAIR_00);
    // Both overlay flags are set, which is why this sofa has four pictures: front and back, each
    // with an overlay.
    EXPECT_TRUE(sofa.front_flag_F && sofa.front_flag_B);
    EXPECT_FLOAT_EQ(sofa.correct_XY.at(DIRECTION::LEFT).x, -0.19f);
    EXPECT_EQ(Out_Furniture_knd_dat(FURNITURE_KND::Wall_TANA_00_M)->Y_min_heigth, 2);
    EXPECT_EQ(Out_Furniture_knd_dat(FURNITURE_KND::Deco_DERA)->Scale, glm::vec3(0.9f));
    EXPECT_EQ(Out_Furniture_knd_dat(FURNITURE_KND::Wall_TANA_00_S)->file_name, "Wall_F/Wall_Shelf_00_S");
}

TEST_F(ItemCatalog, AlwaysAnimatedFrameAndRoles) {
    const auto& tree = *Out_Furniture_knd_dat(FURNITURE_KND::XMAS_TREE_00);
    EXPECT_TRUE(tree.always_anim_flag);
    EXPECT_EQ(tree.img_cnt, 2);
    // The expected frames fit whole seconds modulo the two pictures: 2.5 gives 2 mod 2 = 0 and 3.2
    // gives 3 mod 2 = 1.
    EXPECT_EQ(tree.anim_frame(2.5f), 0);
    EXPECT_EQ(tree.anim_frame(3.2f), 1);
    EXPECT_FLOAT_EQ(tree.Icon_scale, 0.8f);

    const auto& roles = Gimmick_knd_dat();
    // Roles are read by their enumeration value, so the order of the list matters. Sink and
    // kitchen answer a touch; table, chair and None do not.
    EXPECT_TRUE(roles.at(static_cast<int>(GIMMICK_KND::SINK)).touch_event);
    EXPECT_TRUE(roles.at(static_cast<int>(GIMMICK_KND::KITCHEN)).touch_event);
    EXPECT_FALSE(roles.at(static_cast<int>(GIMMICK_KND::TABLE)).touch_event);
    EXPECT_FALSE(roles.at(static_cast<int>(GIMMICK_KND::CHAIR)).touch_event);
    EXPECT_FALSE(roles.at(static_cast<int>(GIMMICK_KND::None)).touch_event);
}

TEST_F(ItemCatalog, OnlyTestKindsAreHiddenAndOnlyEmptyCellsArePassable) {
    // Names are gathered into sets and compared whole, so a kind hidden by mistake fails just like
    // one that should be hidden and is not, and the failure shows the names.
    std::set<std::string> hidden_furniture, passable, hidden_floors, hidden_walls;
    for (auto knd : base::enum_values<FURNITURE_KND>()) {
        const auto& record = *Out_Furniture_knd_dat(knd);
        if (record.debug_flag) hidden_furniture.insert(base::enum_name(knd));
        if (record.pass_flag) passable.insert(base::enum_name(knd));
        EXPECT_EQ(record.limit_num, 999);
        // Furniture leaves the inherited goods kind at None, so this field cannot tell one piece
        // from another.
        EXPECT_EQ(record.Knd, ITEM_KND::None);
    }
    for (auto knd : base::enum_values<FLOOR_KND>()) {
        const auto& record = *Out_Floor_knd_dat(knd);
        EXPECT_EQ(record.category, ITEM_CATEGORY::FLOOR);
        if (record.debug_flag) hidden_floors.insert(base::enum_name(knd));
    }
    for (auto knd : base::enum_values<WALL_KND>()) {
        const auto& record = *Out_Wall_knd_dat(knd);
        EXPECT_EQ(record.category, ITEM_CATEGORY::WALL);
        EXPECT_EQ(record.correct_XY, glm::vec2(1.28f, 0.64f));
        if (record.debug_flag) hidden_walls.insert(base::enum_name(knd));
    }
    EXPECT_EQ(hidden_furniture, (std::set<std::string>{"None", "TEST_00", "Deco_TEST_00", "Deco_TEST_01"}));
    // Only the empty kind may be walked through; a real piece that could be passed would show up
    // here by name.
    EXPECT_EQ(passable, (std::set<std::string>{"None"}));
    EXPECT_EQ(hidden_floors, (std::set<std::string>{"None", "TEST_00", "TEST_01", "TEST_02", "TEST_03"}));
    EXPECT_EQ(hidden_walls, (std::set<std::string>{"None", "TEST_00", "TEST_01"}));
    EXPECT_EQ(Out_Floor_knd_dat(FLOOR_KND::TATAMI_00)->info_text, "た　た　み\nお　ち　つ　く");
}

TEST_F(ItemCatalog, LimitedGoodsResetWeekly) {
    const auto& none = *Out_Limit_Item_dat(LIMIT_ITEM_KND::None);
    EXPECT_EQ(none.time_knd, LIMIT_TIME_KND::None);
    EXPECT_EQ(none.limit_num, 0);
    for (const auto& rule : Limit_Item_dat()) {
        // None is the one row without a period and with a limit of 0, checked above, so it would
        // fail both checks below.
        if (rule.item_knd == LIMIT_ITEM_KND::None) continue;
        EXPECT_EQ(rule.time_knd, LIMIT_TIME_KND::WEEKLY) << base::enum_name(rule.item_knd);
        EXPECT_GT(rule.limit_num, 0);
    }
    EXPECT_EQ(Out_Limit_Item_dat(LIMIT_ITEM_KND::NORMAL_DISC_B)->limit_num, 10);
    EXPECT_EQ(Out_Limit_Item_dat(LIMIT_ITEM_KND::NORMAL_ZBC_R)->limit_num, 3);
    EXPECT_EQ(Out_Limit_Item_dat(LIMIT_ITEM_KND::AD_CAFE_TICKET_ALPHA)->item_knd, LIMIT_ITEM_KND::AD_CAFE_TICKET_ALPHA);
}

TEST_F(ItemCatalog, WhatALimitedRowStillAllowsAndWhenItStartsAgain) {
    // The limit of this row is 10, so 7 bought leave 3.
    EXPECT_EQ(Limit_Item_remaining(LIMIT_ITEM_KND::NORMAL_DISC_B, 7), 3);
    EXPECT_EQ(Limit_Item_remaining(LIMIT_ITEM_KND::NORMAL_DISC_B, 10), 0);  // sold out
    // Buying past the limit gives 0, not -2.
    EXPECT_EQ(Limit_Item_remaining(LIMIT_ITEM_KND::NORMAL_DISC_B, 12), 0);
    // No value means that no limited row applies, which differs from 0 for sold out. Callers must
    // check for a value first; 40 lies beyond the 30 rows and is treated like None.
    EXPECT_FALSE(Limit_Item_remaining(LIMIT_ITEM_KND::None, 0).has_value());
    EXPECT_FALSE(Limit_Item_remaining(static_cast<LIMIT_ITEM_KND>(40), 0).has_value());
    // A new week starts every counter again; a new day or month alone none.
    for (auto knd : base::enum_values<LIMIT_ITEM_KND>()) {
        // The middle flag is the new week. None has no period, so even a new week does not reset
        // it.
        EXPECT_EQ(Limit_Item_resets(knd, false, true, false), knd != LIMIT_ITEM_KND::None);
        EXPECT_FALSE(Limit_Item_resets(knd, true, false, true));
    }
}
