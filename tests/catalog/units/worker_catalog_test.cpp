/*
 * Checks the café worker table, the offsets read over it from CSV, and the levels and experience
 * of single worker records. Set_Worker_base_dat fills one shared table, which Out_Worker_base_dat
 * reads by kind, so a change made by one test stays until the next fill. Tests that need known
 * values therefore start with fill_without_csv, which leaves only the built-in offsets. Other
 * tests read the shipped offsets, apply CSV rows by hand, or build WORKER_DAT_T records from the
 * table.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/log.h"
#include "catalog/log_lines.h"
#include "catalog/units/player_units.h"
#include "catalog/units/worker_catalog.h"
#include "record/common/csv.h"
#include "record/common/game_define.h"
#include "record/common/text_resource.h"

using namespace CHAR_DATA_cafe;

namespace {

// The fill without any offsets table; the resource folder is the repository's again afterwards.
void fill_without_csv() {
    // Copied by value, because the setting itself is changed a few lines below and must be put
    // back.
    const std::string resources = My_Library::resource_folder();
    // The process id keeps test processes running at the same time out of each other's folder.
    auto empty = std::filesystem::temp_directory_path() / ("virelle_empty_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    My_Library::set_resource_folder(empty.string());
    Set_Worker_base_dat();
    My_Library::set_resource_folder(resources);
    std::filesystem::remove_all(empty);
}

glm::vec2 stand(WORKER_KND k) {
    return Out_Worker_base_dat(k)->correct_Stand_Front_XY;
}

}  // namespace

// The kinds run from 0 to 17 and each record sits at the index of its own kind. One step outside
// on either side, -1 and 18, gives an empty pointer instead of a neighbour's record.
TEST(WorkerCatalog, EveryKindHasARecordAndOutOfRangeGivesNone) {
    fill_without_csv();
    EXPECT_EQ(Out_Worker_base_list().size(), 18u);
    for (std::int32_t n = 0; n < WORKER_KND_NUM; ++n) {
        auto w = Out_Worker_base_dat(static_cast<WORKER_KND>(n));
        ASSERT_TRUE(w) << n;
        EXPECT_EQ(static_cast<std::int32_t>(w->knd), n);
    }
    EXPECT_FALSE(Out_Worker_base_dat(static_cast<WORKER_KND>(-1)));
    EXPECT_FALSE(Out_Worker_base_dat(static_cast<WORKER_KND>(18)));
    EXPECT_EQ(WORKER_KND_ALL().size(), 18u);
    EXPECT_EQ(WORKER_KND_ALL().back(), WORKER_KND::YUUREI_XMAS);
}

TEST(WorkerCatalog, TableRowsAbilityTextsAndOffsets) {
    fill_without_csv();
    auto ruri = Out_Worker_base_dat(WORKER_KND::RURIRUZA_ZE);
    EXPECT_EQ(ruri->root_name, "鳳聯 藪雨[霞巡譚]");
    EXPECT_EQ(ruri->ability_text, "人気値の上昇量が増加する、\n同キャラの能力は重複しない");
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::TSURUBAMI_QZ)->ability_text, "なし");
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::TEST_MOB_01)->ability_text, "能力説明");
    auto none = Out_Worker_base_dat(WORKER_KND::None);
    EXPECT_EQ(none->root_name, "NAME_LESS");
    EXPECT_EQ(none->file_name, "");
    EXPECT_FLOAT_EQ(none->get_CRT(9), 3.0f);

    // Heights by rule; the crowd's seats; the one dish exception; the kinds without offsets.
    EXPECT_EQ(stand(WORKER_KND::AOJI_QZ), glm::vec2(0.0f, 2.2f));
    EXPECT_EQ(stand(WORKER_KND::YABUSAME_COOKING), glm::vec2(0.0f, 2.55f));
    EXPECT_EQ(stand(WORKER_KND::MOB_TSUBAKURA), glm::vec2(0.0f, 2.1f));
    EXPECT_EQ(stand(WORKER_KND::TEST_MOB_02), glm::vec2(0.0f, 2.56f));
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::MOB_YABUSAME)->correct_Sit_Back_XY, glm::vec2(0.2f, 1.48f));
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::YABUSAME_COOKING)->correct_Dish_XY_F, glm::vec2(0.075f, -0.01f));
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::CLAUSE_XMAS)->correct_Dish_XY_F, glm::vec2(0.075f, -0.02f));
    // This kind has no built-in offsets, so without the CSV its positions stay at zero. The
    // shipped table places it, as the next test checks.
    auto ghost = Out_Worker_base_dat(WORKER_KND::YUUREI_XMAS);
    EXPECT_EQ(ghost->correct_Stand_Front_XY, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(ghost->correct_Dish_XY_B, glm::vec2(0.0f, 0.0f));
    EXPECT_FALSE(ghost->HaveObj_Back_flag);
    EXPECT_TRUE(Out_Worker_base_dat(WORKER_KND::CLAUSE_XMAS)->HaveObj_Back_flag);
    EXPECT_FLOAT_EQ(ghost->Icon_scale, 0.7f);
}

TEST(WorkerCatalog, ShippedOffsetsPlaceTheGhostWithTheOthers) {
    Set_Worker_base_dat();  // from the repository's resources
    const float y = stand(WORKER_KND::YUUREI_XMAS).y;
    // The bounds are the built-in heights of MOB_TSUBAKURA (2.1) and TEST_MOB_02 (2.56), so the
    // ghost must stand within the range of the others instead of at 0.
    EXPECT_GE(y, 2.1f);
    EXPECT_LE(y, 2.56f);
    EXPECT_EQ(stand(WORKER_KND::RURIRUZA_ZE), glm::vec2(0.0f, 2.35f));
}

// Rows are applied in order onto the filled table. A name that WORKER_KND_toString does not know
// becomes None, so its numbers land in None's record and the name is logged. A number that can't
// be read ends the whole read with one more log line, while rows applied before it stay.
TEST(WorkerCatalog, OffsetRowsOverwriteUnknownNamesGoToNoneAndABadRowStopsTheRead) {
    fill_without_csv();
    LogLines logged;
    auto& lines = logged.lines;
    apply_worker_xy_rows(
        My_Library::my_CSV::Parse_CSV("//WORKER_NAME,Stand_F,,Stand_B,,Sit_F,,Sit_B,,Dish_F,,Dish_B,,\n"
                                      "KUROJI_QZ,1,2,3,4,5,6,7,8,9,10,11,12,\n"
                                      "kuroji_qz,0.5,0,0,0,0,0,0,0,0,0,0,-1.25,\n"
                                      "AOJI_QZ,1,2,3,4,5,6,7,8,9,10,11,x,\n"
                                      "CLAUSE_QZ,1,2,3,4,5,6,7,8,9,10,11,12,\n"));
    auto k = Out_Worker_base_dat(WORKER_KND::KUROJI_QZ);
    // The twelve numbers are x and y pairs in the header's order: standing front and back, sitting
    // front and back, dish front and back. Distinct values from 1 to 12 show up any swapped pair.
    EXPECT_EQ(k->correct_Stand_Front_XY, glm::vec2(1, 2));
    EXPECT_EQ(k->correct_Stand_Back_XY, glm::vec2(3, 4));
    EXPECT_EQ(k->correct_Sit_Front_XY, glm::vec2(5, 6));
    EXPECT_EQ(k->correct_Sit_Back_XY, glm::vec2(7, 8));
    EXPECT_EQ(k->correct_Dish_XY_F, glm::vec2(9, 10));
    EXPECT_EQ(k->correct_Dish_XY_B, glm::vec2(11, 12));
    // Only the offsets are overwritten; the name from the table stays.
    EXPECT_EQ(k->root_name, "鵐 黒巫鳥[霞巡譚]");
    auto none = Out_Worker_base_dat(WORKER_KND::None);
    // The lower-case row went here. Only its first and last numbers are not zero, so both ends of
    // the row are seen to arrive.
    EXPECT_EQ(none->correct_Stand_Front_XY, glm::vec2(0.5f, 0));
    EXPECT_EQ(none->correct_Dish_XY_B, glm::vec2(0, -1.25f));
    // The bad row and everything after it are left alone.
    EXPECT_EQ(stand(WORKER_KND::AOJI_QZ), glm::vec2(0.0f, 2.2f));
    // This row is valid in itself, but it follows the bad one and is not reached. In the bad row
    // only the twelfth value is wrong, yet its good first pair was not stored either.
    EXPECT_EQ(stand(WORKER_KND::CLAUSE_QZ), glm::vec2(0.0f, 2.45f));
    // One line for the unknown name and one for the unreadable number; the header adds none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "無効なユニット名です(kuroji_qz)");

    lines.clear();
    // Three values instead of twelve count as a bad row too: one log line, and the record keeps
    // its height.
    apply_worker_xy_rows(My_Library::my_CSV::Parse_CSV("TEST_MOB_01,1,2,3\n"));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(stand(WORKER_KND::TEST_MOB_01), glm::vec2(0.0f, 2.56f));
}

TEST(WorkerCatalog, SpeedsScaleWithTheLevelFactor) {
    fill_without_csv();
    auto ruri = Out_Worker_base_dat(WORKER_KND::RURIRUZA_ZE);  // walks at 75
    // Results are cut down to whole numbers, not rounded. The factor goes from 0.8 at level 1 to
    // 1.0 at level 9, then to 2.0 at level 99. Level 5 gives 75 * 0.9 = 67.5, so 67; level 20
    // gives 75 * (1 + 11/90) = 84.17, so 84.
    const std::pair<int, int> levels[] = {{1, 60}, {2, 61}, {5, 67}, {9, 75}, {10, 75}, {20, 84}, {50, 109}, {99, 150}};
    for (auto [lv, spd] : levels) EXPECT_EQ(ruri->get_MOVE_SPD(lv), spd) << lv;
    EXPECT_FLOAT_EQ(LV_status_rate(1), 0.8f);
    EXPECT_FLOAT_EQ(LV_status_rate(9), 1.0f);
    EXPECT_FLOAT_EQ(LV_status_rate(99), 2.0f);
    // Multiplying by the float nearest 1/90 (not dividing by 90) gives 110 and 220 at level 84.
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::CLAUSE_QZ)->get_MOVE_SPD(84), 110);
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::TSUBAKURA_WAITER)->get_MOVE_SPD(84), 220);
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::HOOAKA_QZ)->get_COOK_SPD(9), 120);
    // This speed keeps its fraction, unlike the whole-number walking speeds.
    EXPECT_FLOAT_EQ(Out_Worker_base_dat(WORKER_KND::MOB_YABUSAME)->get_EAT_SPD(1), 1.6f);
}

TEST(WorkerCatalog, DebugSwitchSpeedsUpTheCrowd) {
    // The switch is read while the table is filled, so the raised speeds stay in the records after
    // it is turned off. Turning it off before the checks keeps it from reaching other tests.
    GAME_define::DEBUG_FLAG = true;
    fill_without_csv();
    GAME_define::DEBUG_FLAG = false;
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::TEST_MOB_01)->get_MOVE_SPD(9), 3750);
    // The level factor still applies to the raised speed: 3750 * 0.8 = 3000. YABUSAME_COOKING,
    // checked below, keeps its normal 110.
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::TEST_MOB_01)->get_MOVE_SPD(1), 3000);
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::MOB_TSUBAKURA)->get_MOVE_SPD(9), 4500);
    EXPECT_EQ(Out_Worker_base_dat(WORKER_KND::YABUSAME_COOKING)->get_MOVE_SPD(9), 110);
}

TEST(WorkerExperience, CurveAndLevelUps) {
    EXPECT_EQ(Need_LVup_exp(0), 0);
    EXPECT_EQ(Need_LVup_exp(-3), 0);
    for (int lv = 1; lv <= 99; ++lv) EXPECT_EQ(Need_LVup_exp(lv), 500 * lv * (lv + 1)) << lv;

    fill_without_csv();
    WORKER_DAT_T w(WORKER_KND::AOJI_QZ);
    EXPECT_EQ(w.custom_name, "鵐 za[霞巡譚]");
    // Level 1 costs 1000 and level 2 costs 3000, so 4000 pays for exactly two levels and leaves
    // nothing over. One call can raise several levels.
    EXPECT_TRUE(Get_EXP(w, 4000));
    EXPECT_EQ(w.LV, 3);
    EXPECT_EQ(w.exp, 0);

    WORKER_DAT_T low(WORKER_KND::AOJI_QZ);
    // One point short of the 1000 needed: no level, but the points are kept.
    EXPECT_FALSE(Get_EXP(low, 999));
    EXPECT_EQ(low.LV, 1);
    EXPECT_EQ(low.exp, 999);

    WORKER_DAT_T capped(WORKER_KND::AOJI_QZ);
    capped.LV = 9;
    // At the cap of 9 the points are dropped, not saved up, and the call reports no level gained.
    EXPECT_FALSE(Get_EXP(capped, 123456));
    EXPECT_EQ(capped.LV, 9);
    EXPECT_EQ(capped.exp, 0);

    // Reaching the cap on the way keeps no experience.
    WORKER_DAT_T to_cap(WORKER_KND::AOJI_QZ);
    to_cap.LV = 8;
    // Level 8 costs 500 * 8 * 9 = 36000, so 4017 points are left on reaching level 9, and they are
    // dropped.
    EXPECT_TRUE(Get_EXP(to_cap, 40000 + 17));
    EXPECT_EQ(to_cap.LV, 9);
    EXPECT_EQ(to_cap.exp, 0);
}

TEST(WorkerRecord, NewRecordsAndHaveNumClamp) {
    fill_without_csv();
    WORKER_DAT_T none(WORKER_KND::None);
    // None's table entry is called NAME_LESS, but a new record of that kind starts without a name.
    // So does one made from a kind outside the table.
    EXPECT_EQ(none.custom_name, "");
    EXPECT_EQ(none.LV, 1);
    EXPECT_EQ(none.LV_cap, 9);
    EXPECT_EQ(WORKER_DAT_T(static_cast<WORKER_KND>(18)).custom_name, "");
    // HAVE_NUM with an argument sets the count, held between 0 and 99; without one it reads it.
    none.HAVE_NUM(120);
    EXPECT_EQ(none.HAVE_NUM(), 99);
    none.HAVE_NUM(-4);
    EXPECT_EQ(none.HAVE_NUM(), 0);
}

// Case, a leading space and a number in place of the name are each refused. None is also the
// answer for a failed parse, so a caller can't tell the two apart from the result alone.
TEST(WorkerCatalog, ParserGivesNoneForAnythingButAnExactName) {
    EXPECT_EQ(WORKER_KND_toString("CLAUSE_XMAS"), WORKER_KND::CLAUSE_XMAS);
    EXPECT_EQ(WORKER_KND_toString("clause_xmas"), WORKER_KND::None);
    EXPECT_EQ(WORKER_KND_toString(" CLAUSE_XMAS"), WORKER_KND::None);
    EXPECT_EQ(WORKER_KND_toString("16"), WORKER_KND::None);
}

TEST(WorkerCatalog, TestFillRaisesTheCastOnly) {
    fill_without_csv();
    std::vector<std::shared_ptr<WORKER_DAT_T>> list;
    // Added in enum order, because the lookup below uses the kind's number as the index.
    for (auto k : WORKER_KND_ALL()) list.push_back(std::make_shared<WORKER_DAT_T>(k));
    CHAR_DATA_battle::set_player_record_access(
        {.worker_dat = [&](WORKER_KND k) { return list.at(static_cast<std::size_t>(k)); }});
    Set_TEST_server();
    CHAR_DATA_battle::set_player_record_access({});  // it reads this test's list
    // Indexed by the kind's number. A 1 marks a kind the fill leaves alone, and the same table
    // then tells which app_flag values must be set.
    const int expected[] = {1, 9, 9, 3, 4, 5, 6, 7, 8, 1, 1, 1, 1, 1, 9, 9, 9, 9};
    for (std::size_t n = 0; n < list.size(); ++n) {
        EXPECT_EQ(list[n]->LV, expected[n]) << n;
        EXPECT_EQ(list[n]->app_flag, expected[n] != 1) << n;
    }
}
