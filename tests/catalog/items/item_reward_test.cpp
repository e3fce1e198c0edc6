/*
 * Checks how reward records are built, which single grant a record sends on, and how spell upgrade
 * items are looked up by type and rank. Get_Item reaches the player only through the global reward
 * hooks, so FakeRecord fills those hooks while it lives and turns each call into a line of text,
 * which lets a test compare kinds, counts and order in one go. Cases that must grant nothing read
 * LogCapture instead, since a refused grant shows up as a logged error.
 */
#include "catalog/items/item_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/items/item_catalog.h"
#include "catalog/items/spell_chip.h"
#include "log_capture.h"

using namespace ITEM_DATA;
using CHAR_DATA_battle::UNIT_KND;
using Spell_State::SPELL_KND;

namespace {

// Records every grant that reaches the player record.
struct FakeRecord {
    std::vector<std::string> calls;
    // The hooks capture this object's address, so it has to stay where it was built for as long as
    // they are installed.
    FakeRecord() {
        auto& hooks = player_reward_hooks();
        hooks.Add_ITEM_NORMAL = [this](ITEM_KND k, int n) {
            calls.push_back("item " + base::enum_name(k) + " " + std::to_string(n));
            return true;
        };
        hooks.add_ITEM_SPELL_CHIP = [this](SPELL_KND k, int slot, int n) {
            calls.push_back("chip " + base::enum_name(k) + " " + std::to_string(slot) + " " + std::to_string(n));
            return true;
        };
        hooks.Add_DISC = [this](UNIT_KND k, int n) {
            calls.push_back("disc " + base::enum_name(k) + " " + std::to_string(n));
        };
        hooks.Add_Unit = [this](UNIT_KND k, int n) {
            calls.push_back("unit " + base::enum_name(k) + " " + std::to_string(n));
        };
    }
    // Empties the global hooks, so no later test calls into a dead object and the unwired case
    // really starts without a record.
    ~FakeRecord() { player_reward_hooks() = {}; }
};

}  // namespace

TEST(ItemReward, ConstructorsSetOneKindAndTheDefaults) {
    const ITEM_DAT_T item(ITEM_KND::ZBC_B, 3, 50.0f);
    EXPECT_EQ(item.Slot_num, -1);
    EXPECT_FALSE(item.DISC_flag);
    EXPECT_EQ(item.Spell_knd, SPELL_KND::None);
    EXPECT_EQ(item.Unit_knd, UNIT_KND::None);
    EXPECT_EQ(item.Dish_knd, DISH_DATA::DISH_KND::None);
    EXPECT_EQ(item.Worker_knd, CHAR_DATA_cafe::WORKER_KND::None);
    EXPECT_EQ(item.Num, 3);
    EXPECT_EQ(item.Rate, 50.0f);
    const ITEM_DAT_T plain;
    EXPECT_EQ(plain.Rate, 100.0f);
    EXPECT_EQ(plain.Num, 1);
    const ITEM_DAT_T chip(SPELL_KND::NORMAL_ATTACK_SLASH, 2, 4, 10.0f);
    EXPECT_EQ(chip.Slot_num, 2);
    EXPECT_EQ(chip.Item_knd, ITEM_KND::None);
}

TEST(ItemReward, GrantsTheFirstKindSetOnly) {
    FakeRecord record;
    // Two kinds are set on one record; the item wins and the spell chip is not granted, which is
    // why the expected list has no chip line for it.
    ITEM_DAT_T both(ITEM_KND::STAGE_SKIP_TICKET, 2, 100.0f);
    both.Spell_knd = SPELL_KND::NORMAL_ATTACK_SLASH;
    both.Get_Item();
    // Rate is 30 here and the chip still arrives every time: Get_Item does not roll against the
    // rate.
    ITEM_DAT_T(SPELL_KND::NORMAL_ATTACK_SLASH, 1, 5, 30.0f).Get_Item();
    // The flag decides between disc and unit for the same kind: true sends seven discs, false
    // sends one unit.
    ITEM_DAT_T(UNIT_KND::RURIRUZA_ZE, true, 7, 100.0f).Get_Item();
    ITEM_DAT_T(UNIT_KND::RURIRUZA_ZE, false, 1, 100.0f).Get_Item();
    EXPECT_EQ(record.calls, (std::vector<std::string>{"item STAGE_SKIP_TICKET 2", "chip NORMAL_ATTACK_SLASH 1 5",
                                                      "disc RURIRUZA_ZE 7", "unit RURIRUZA_ZE 1"}));
}

TEST(ItemReward, DishesStaffAndEmptyRecordsGrantNothing) {
    FakeRecord record;
    LogCapture log;
    ITEM_DAT_T(DISH_DATA::DISH_KND::ONIGIRI_00, 1, 100.0f).Get_Item();
    ITEM_DAT_T(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE, 1, 100.0f).Get_Item();
    ITEM_DAT_T().Get_Item();
    EXPECT_TRUE(record.calls.empty());
    int errors = 0;
    // Each comparison adds 0 or 1, so the sum counts exact matches of the message; three calls
    // must give three.
    for (const auto& line : log.lines) errors += line.text == "item_datにアイテム種類が設定されていません";
    EXPECT_EQ(errors, 3);
}

TEST(ItemReward, AnUnwiredRecordIsReportedNotSilentlyLost) {
    LogCapture log;
    // No FakeRecord is alive here, so the hooks are empty and the grant has nowhere to go.
    ITEM_DAT_T(ITEM_KND::GEM_STONE, 5, 100.0f).Get_Item();
    // Stops the test on a wrong count, so that the next line never indexes an empty vector.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, base::log::Level::Error);
}

TEST(ItemReward, ACopyWithANewCountLeavesTheSource) {
    const ITEM_DAT_T source(ITEM_KND::ZBC_R, 2, 25.0f);
    ITEM_DAT_T copy = source.ShallowCopy();
    copy.Num = 9;
    EXPECT_EQ(source.Num, 2);
    EXPECT_EQ(copy.Item_knd, ITEM_KND::ZBC_R);
    EXPECT_EQ(copy.Rate, 25.0f);
    EXPECT_EQ(SPELL_CHIP_T().frame_num, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(ItemSpellUpgrade, TypedMemoriesByTypeAndRank) {
    using Spell_State::TYPE_KND;
    LogCapture log;
    // The number itself is pinned, not just the enumerator.
    EXPECT_EQ(static_cast<int>(get_SpellUpgrade_TYPE(TYPE_KND::SHOT, 2)), 80);
    EXPECT_EQ(get_SpellUpgrade_TYPE(TYPE_KND::STRIKE, 1), ITEM_KND::SU_RANK_01_STRIKE);
    EXPECT_EQ(get_SpellUpgrade_TYPE(TYPE_KND::TRICK, 3), ITEM_KND::SU_RANK_03_TRICK);
    EXPECT_TRUE(log.lines.empty());
    // A type or rank outside the table gives None plus a warning that carries both arguments, so
    // the caller must be ready for None.
    EXPECT_EQ(get_SpellUpgrade_TYPE(TYPE_KND::None, 1), ITEM_KND::None);
    EXPECT_TRUE(log.has(base::log::Level::Warning, "スペル強化アイテムの引値が異常です:None,1"));
    EXPECT_EQ(get_SpellUpgrade_TYPE(TYPE_KND::MAGIC, 4), ITEM_KND::None);
    EXPECT_TRUE(log.has(base::log::Level::Warning, "スペル強化アイテムの引値が異常です:MAGIC,4"));
}
