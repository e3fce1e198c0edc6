/*
 * Follows the player's save through its life on disk: first start, daily backups, restore after
 * damage, repair of odd values, version change and a failed save. The tests drive the real store
 * in the fixture's folder, move the clock with set_now() and reload with restart(), so what they
 * check after a restart comes from the files and not from memory. A save copies the file already
 * on disk into the day's backup before replacing it, which is why a backup trails the live record
 * by one save.
 */
#include <filesystem>

#include "record/save_files.h"
#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;

namespace {

// Kept as std::string so that tests can append ".damaged" to reach the file set aside after a
// failed load.
const std::string MAIN = "Virelle_save_000002050.bin";
const std::string EVENT = "Virelle_Event_save_000002025.bin";

}  // namespace

TEST_F(RecordTest, FirstStartWritesBothFilesAndSetsUpTheCafe) {
    INI_Calc();
    // A first start has neither a save nor a backup, so both failure flags are up although the
    // load finished and the game is ready.
    EXPECT_TRUE(SAVE_LOAD_FAILD_flag && BACKUP_NOT_FOUND_flag && LOAD_FINISH_flag);
    auto main = base::files::read(save_path(MAIN));
    ASSERT_TRUE(main && base::files::exists(save_path(EVENT)));
    // The file starts with the UTF-8 byte order mark and ends with a line feed.
    EXPECT_EQ(main->substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(main->back(), '\n');
    EXPECT_FALSE(live().first_flag);
    EXPECT_TRUE(UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE)->get_flag);
    EXPECT_EQ(get_Layout_Furniture(4, 2)->knd, ITEM_DATA::FURNITURE_KND::WOOD_CHAIR);
    EXPECT_EQ(CATERING_LIST()[2]->NUM, 10);
    EXPECT_EQ(live().plate_now, 90);
    EXPECT_EQ(live().GAME_version, 2050);
    EXPECT_EQ(NEXT_DAY(), GAME_DATA::SERVER_TIME());
    EXPECT_TRUE(base::files::list(record::save_dir(), "BackUp_*").empty());

    // The set-up runs after the load's save: the file still says first_flag until the next save.
    Save_SaveData();
    restart();
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
    EXPECT_FALSE(live().first_flag);
    // Still one chair after the second start, so the first-start gifts were saved and not handed
    // out again.
    EXPECT_EQ(Get_Furniture(ITEM_DATA::FURNITURE_KND::WOOD_CHAIR), 1);
}

TEST_F(RecordTest, OneBackupPerServerDayAndSevenOrEightKept) {
    INI_Calc();
    Save_SaveData();
    // The first save after the start makes the backup for the day; the second save on the same day
    // adds none.
    EXPECT_EQ(base::files::list(record::save_dir(), "BackUp_Virelle_save*").size(), 1u);
    Save_SaveData();
    EXPECT_EQ(base::files::list(record::save_dir(), "BackUp_Virelle_save*").size(), 1u);
    std::vector<std::size_t> counts;
    for (int d = 12; d < 24; ++d) {
        set_now(at(2025, 6, d, 9));
        Save_SaveData();
        counts.push_back(base::files::list(record::save_dir(), "BackUp_Virelle_save*").size());
    }
    // 11 June already left one backup, so the 12th brings two and the 18th eight. On the 19th the
    // count drops to seven although a backup is added, so two old ones go; from then on it swings
    // between eight and seven.
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8, 7, 8, 7, 8, 7}));
    EXPECT_TRUE(base::files::exists(save_path(MAIN)));
    // A stray file of the family that does not fit the pattern changes nothing.
    base::files::write_atomic(save_path("BackUp_Virelle_save_notes.bin"), "x");
    // A new day with the stray file present must still produce its dated backup.
    set_now(at(2025, 6, 24, 9));
    Save_SaveData();
    EXPECT_TRUE(base::files::exists(save_path("BackUp_Virelle_save_000002050_20250624.bin")));
}

TEST_F(RecordTest, DamagedMainFileRestoresTheNewestReadableBackupAndIsKept) {
    INI_Calc();
    live().gem = 111;
    Save_SaveData();  // backup of 2025-06-11 holds the first-start file
    set_now(at(2025, 6, 12, 9));
    live().gem = 222;
    Save_SaveData();  // backup of 2025-06-12 holds gem 111
    set_now(at(2025, 6, 13, 9));
    live().gem = 333;
    Save_SaveData();  // backup of 2025-06-13 holds gem 222; the live file gem 333
    // Damage the newest backup and cut the live file in half.
    base::files::write_atomic(save_path("BackUp_Virelle_save_000002050_20250613.bin"), "garbage");
    // Read before the damage, since the cut bytes are compared later with the file set aside.
    auto bytes = *base::files::read(save_path(MAIN));
    base::files::write_atomic(save_path(MAIN), bytes.substr(0, bytes.size() / 2));

    restart();
    EXPECT_TRUE(SAVE_LOAD_FAILD_flag);
    EXPECT_FALSE(BACKUP_NOT_FOUND_flag);
    // The backup of the 13th is garbage, so the search goes back one day. The date is a plain
    // number of year, month and day, and that backup holds gem 111.
    EXPECT_EQ(LOAD_BACKUP_DATE, 20250612);
    EXPECT_EQ(GEM(), 111);
    EXPECT_EQ(*base::files::read(save_path(MAIN + ".damaged")), bytes.substr(0, bytes.size() / 2));
    EXPECT_TRUE(base::files::exists(save_path(MAIN)));
    // The unreadable file never became a backup.
    for (const auto& n : base::files::list(record::save_dir(), "BackUp_Virelle_save*"))
        EXPECT_NE(*base::files::read(save_path(n)), bytes.substr(0, bytes.size() / 2)) << n;
}

TEST_F(RecordTest, UnreadableFileWithNoBackupGivesTheNewGameRecordNotAHalfRead) {
    INI_Calc();
    live().gem = 500;
    Save_SaveData();
    // Without backups the load has nothing to fall back on but a new record.
    for (const auto& n : base::files::list(record::save_dir(), "BackUp_*")) base::files::remove(save_path(n));
    // A file whose first keys read well and whose dates are missing fails half way.
    record::SaveContainer c;
    c.decode(*base::files::read(save_path(MAIN)));
    // The container stays well formed, so decoding it succeeds and the failure comes later, while
    // the record is being filled from its keys.
    c.remove("Stamina_update");
    c.save(save_path(MAIN));
    restart();
    EXPECT_TRUE(SAVE_LOAD_FAILD_flag && BACKUP_NOT_FOUND_flag);
    // Gem 500 was still in the file, so a 0 here shows that the partly filled record was dropped.
    EXPECT_EQ(GEM(), 0);
    EXPECT_TRUE(base::files::exists(save_path(MAIN + ".damaged")));
}

TEST_F(RecordTest, RepairPadsShortListsAndResetsUnknownKinds) {
    INI_Calc();
    record::SaveContainer c;
    // Starts from a valid record, so each odd value below is the only thing wrong with its key.
    c.decode(Encode_SAVE_DAT(live()));
    c.put_list("Screen_Rotaion_flag", "[false]");
    c.put_list("Ad_Use_cnt", "[]");
    c.put_list("Worker_Cheam_list", "[]");
    c.put_list("Unit_Formation_03", "[{\"name\":\"x\",\"Unit_knd\":[1]}]");
    // 40 lies past the 30 formations and falls back to 0, while the count of 99 set below is
    // brought down to 30.
    c.put_int("now_sel_formation_03", 40);
    c.put_int("unit_formation_num", 99);
    c.put_int("Battle_Speed", 0);
    c.put_list("Worker_dat", "[{\"LV\":3}]");
    // Base_knd 1 becomes the key of the unit; the unknown look, ability and spell numbers are
    // replaced by known kinds and the short lists filled up.
    c.put_list("Unit_dat",
               "[{\"Base_knd\":1,\"App_knd\":999,\"ability_knd\":[77777],\"Spell_dat\":"
               "[{\"frame_num\":0,\"spell_knd\":4000}]}]");
    // Leaves only the first of the 16 furniture layouts in the file, so the other 15 have to be
    // rebuilt.
    for (int i = 1; i < 16; ++i) c.remove("Furniture_dat_" + std::to_string(i));
    c.save(save_path(MAIN));
    restart();
    // Repaired values do not count as a failed load, so no backup is restored.
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
    auto& r = live();
    // The stored false survives and only the three missing entries take the default true.
    EXPECT_EQ(r.Screen_Rotaion_flag, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(r.Ad_Use_cnt.size(), 6u);
    EXPECT_EQ(r.Worker_Cheam_list.size(), 10u);
    EXPECT_EQ(r.unit_formation_num, 30);
    EXPECT_EQ(r.Unit_Formation_03.size(), 30u);
    EXPECT_EQ(r.Unit_Formation_03[0]->Unit_knd.size(), 3u);
    EXPECT_EQ(r.now_sel_formation_03, 0);
    EXPECT_EQ(r.Battle_Speed, 10);
    EXPECT_EQ(r.Worker_dat.size(), 18u);
    EXPECT_EQ(r.Worker_dat[0]->LV, 3);
    EXPECT_EQ(r.Unit_dat.size(), 61u);
    const auto& u = *r.Unit_dat.at(1);
    EXPECT_EQ(u.App_knd, CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE);
    EXPECT_EQ(u.ability_knd, CHAR_DATA_battle::AbilityList(4, Ability_State::ABILITY_KND::None));
    EXPECT_EQ(u.Spell_dat.size(), 7u);
    EXPECT_TRUE(base::enum_contains<Spell_State::SPELL_KND>(static_cast<int>(u.Spell_dat.at(0)->spell_knd)));
    EXPECT_EQ(r.Furniture_dat.size(), 16u);
    EXPECT_EQ(r.Furniture_dat[15].size(), 14u);
}

TEST_F(RecordTest, VersionBadgesAndEventPreparation) {
    INI_Calc();
    live().GAME_version = 2030;
    for (int i = 0; i < 6; ++i) live().New_flag[static_cast<std::size_t>(i)] = false;
    Calc_Game_Version_Updat();
    // All six badges were lowered first, so the four raised ones come from the step from 2030 to
    // 2050.
    EXPECT_EQ(live().New_flag, (std::vector<bool>{false, true, true, true, false, true}));
    EXPECT_EQ(live().GAME_version, 2050);

    EVENT_SAVE_DAT->Event_ver = 20010101;
    EVENT_SAVE_DAT->int_list.insert_or_assign(EVENT_KND::INI_LOGIN, 5);
    EVENT_SAVE_DAT->bool_list.insert_or_assign(EVENT_KND::APRIL_FOOL_2022, true);
    // An older event version clears the integer list and leaves one fresh entry at 0; the flags in
    // bool_list are kept.
    Ini_Event_dat();
    EXPECT_EQ(EVENT_SAVE_DAT->Event_ver, 20220101);
    EXPECT_EQ(EVENT_SAVE_DAT->int_list.size(), 1u);
    EXPECT_EQ(EVENT_SAVE_DAT->int_list.at(EVENT_KND::OSHOUGATSU_2022), 0);
    EXPECT_TRUE(EVENT_SAVE_DAT->bool_list.at(EVENT_KND::APRIL_FOOL_2022));

    // The flag must be gone for the present to be given below.
    EVENT_SAVE_DAT->bool_list.erase(EVENT_KND::APRIL_FOOL_2022);
    const auto before = out_POST_BOX_DAT().size();
    set_now(at(2023, 4, 5));
    calc_EVENT_PRESENT();
    EXPECT_EQ(out_POST_BOX_DAT().size(), before);
    set_now(at(2022, 4, 8, 12));
    calc_EVENT_PRESENT();
    calc_EVENT_PRESENT();
    // Two calls on the same day add two letters in total, not four, so the second call gives
    // nothing.
    ASSERT_EQ(out_POST_BOX_DAT().size(), before + 2);
    EXPECT_EQ(out_POST_BOX_DAT()[before]->name, "四月馬鹿");
    // Seven days after the moment of giving, 8 April at 12:00.
    EXPECT_EQ(out_POST_BOX_DAT()[before]->limit_time->text(), "20220415120000");
    EXPECT_EQ(out_POST_BOX_DAT()[before + 1]->gift_list.at(0)->num, 500);
}

// A full disk or a read-only folder is told as a storage error, with the free space, not as an unknown one.
TEST_F(RecordTest, AFailedSaveKeepsTheFilesAndRaisesTheStorageErrorWindow) {
    INI_Calc();
    const auto before = *base::files::read(save_path(MAIN));
    std::vector<ERROR_KND> raised;
    std::int64_t free_mb = -1;
    Raise_Error_Window = [&](const MyException& e) {
        raised.push_back(e.Error_knd);
        free_mb = e.Val_01;
    };
    base::log::set_sink([](base::log::Level, std::string_view) {});
    // Fails just the write step; other file operations go through.
    base::files::set_fault_hook([](base::files::Op op, const std::string&) { return op == base::files::Op::Write; });
    GEM(999);
    EXPECT_FALSE(Save_SaveData());
    base::files::set_fault_hook(nullptr);
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    Raise_Error_Window = nullptr;
    EXPECT_EQ(raised, std::vector<ERROR_KND>{ERROR_KND::Storage_Lack});
    // The free space as the file system itself tells it, not through the call the store makes.
    const auto space = std::filesystem::space(record::save_dir());
    const auto expected = static_cast<std::int64_t>(space.available / (1024 * 1024));
    // The two readings are taken at different moments and other programs use the disk too, hence
    // the margin of 16 MiB.
    EXPECT_NEAR(static_cast<double>(free_mb), static_cast<double>(expected), 16.0);
    EXPECT_GT(free_mb, 0);
    EXPECT_EQ(*base::files::read(save_path(MAIN)), before);
    // The same record saves once the fault is gone, so the failure left nothing blocked.
    EXPECT_TRUE(Save_SaveData());
}
