// Which backups stay and which one comes back: the order in which they were made, whatever dates the clock put in
// their names, with every backup that reads a candidate, and the cloud copy choosing as the load does.
#include "base/text_format.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;

namespace {

const std::string MAIN = "Virelle_save_000002050.bin";

std::vector<std::string> main_backups() {
    return base::files::list(record::save_dir(), "BackUp_Virelle_save_*.bin");
}

// A first start on 2025-06-11 and a save on each of the seven days after it, each making its day's backup.
void seven_daily_backups() {
    SAVE_DAT_scr::INI_Calc();
    for (int d = 12; d <= 18; ++d) {
        RecordTest::set_now(RecordTest::at(2025, 6, d, 9));
        Save_SaveData();
    }
    ASSERT_EQ(main_backups().size(), 7u);
}

void quiet() {
    base::log::set_sink([](base::log::Level, std::string_view) {});
}

}  // namespace

// A week played with the clock a year ahead, then five days at the true date: the five days' backups are the ones
// that stay beside the newest of the year ahead, and a damaged main file comes back as the last day played.
TEST_F(RecordTest, BackupsStayAndReturnInTheOrderTheyWereMadeWhenTheClockRanAhead) {
    set_now(at(2027, 1, 5, 9));
    INI_Calc();
    Save_SaveData();
    for (int d = 1; d <= 7; ++d) {
        set_now(at(2028, 1, d, 9));
        GEM(d);
        Save_SaveData();
    }
    for (int d = 6; d <= 10; ++d) {
        set_now(at(2027, 1, d, 9));
        GEM(100 + d);
        Save_SaveData();
        const auto today = base::cformat("BackUp_Virelle_save_000002050_202701{0:D2}.bin", d);
        EXPECT_TRUE(base::files::exists(save_path(today))) << "the backup made on 2027-01-" << d;
    }
    for (int d = 6; d <= 10; ++d)
        EXPECT_TRUE(base::files::exists(save_path(base::cformat("BackUp_Virelle_save_000002050_202701{0:D2}.bin", d))))
            << "after five days, the backup of 2027-01-" << d;
    EXPECT_LE(main_backups().size(), 8u);

    GEM(111);
    Save_SaveData();
    base::files::write_atomic(save_path(MAIN), "damaged");
    quiet();
    const auto sent = cloud_backup_bytes(MAIN);
    restart();
    EXPECT_EQ(LOAD_BACKUP_DATE, 20270110);
    EXPECT_EQ(GEM(), 109);  // the day's backup holds the file of the day before
    ASSERT_TRUE(sent && !sent->empty());
    PLAYER_DAT_0_2_50_T uploaded;
    Decode_SAVE_DAT(uploaded, *sent);
    EXPECT_EQ(uploaded.gem, 109);
}

// Three days at a date a little ahead, then the true days: the trimming removes the backups made first, and once the
// true date has passed them all, the restore takes the backup made last, not the one with the latest date.
TEST_F(RecordTest, TheRestoreAndTheTrimmingFollowTheOrderOfMakingNotTheDateInTheName) {
    set_now(at(2025, 6, 1, 9));
    INI_Calc();
    Save_SaveData();
    for (int d : {20, 21, 22, 12, 13, 14, 15, 16}) {
        set_now(at(2025, 6, d, 9));
        GEM(d);
        Save_SaveData();
    }
    // Eight were counted on the 16th: the two made first went.
    for (int d : {1, 20})
        EXPECT_FALSE(base::files::exists(save_path(base::cformat("BackUp_Virelle_save_000002050_202506{0:D2}.bin", d))))
            << "made first, the backup of 2025-06-" << d;
    for (int d : {21, 22, 12, 16})
        EXPECT_TRUE(base::files::exists(save_path(base::cformat("BackUp_Virelle_save_000002050_202506{0:D2}.bin", d))))
            << "the backup of 2025-06-" << d;
    set_now(at(2025, 6, 25, 9));
    base::files::write_atomic(save_path(MAIN), "damaged");
    quiet();
    restart();
    EXPECT_EQ(LOAD_BACKUP_DATE, 20250616);
    EXPECT_EQ(GEM(), 15);
}

// The day's backup is never the one its own trimming removes, even when the order of making could not be noted.
TEST_F(RecordTest, ABackupMadeTodayIsNeverTrimmedByItsOwnSave) {
    seven_daily_backups();
    set_now(at(2025, 6, 19, 9));
    Save_SaveData();
    ASSERT_EQ(main_backups().size(), 8u);
    set_now(at(2025, 6, 20, 9));
    quiet();
    base::files::set_fault_hook([](base::files::Op op, const std::string& path) {
        return op == base::files::Op::Write && base::files::file_name(path) == ".backup_order";
    });
    Save_SaveData();
    base::files::set_fault_hook(nullptr);
    EXPECT_TRUE(base::files::exists(save_path("BackUp_Virelle_save_000002050_20250620.bin")));
    EXPECT_EQ(main_backups().size(), 7u);
}

// Names that only resemble a backup's, an impossible date among them, neither count toward the eight nor go.
TEST_F(RecordTest, AnImpossibleDateInABackupNameCountsForNothing) {
    seven_daily_backups();
    const std::string impossible = "BackUp_Virelle_save_000002050_20251399.bin";
    base::files::write_atomic(save_path(impossible), Encode_SAVE_DAT(live()));
    set_now(at(2025, 6, 19, 9));
    Save_SaveData();
    EXPECT_TRUE(base::files::exists(save_path(impossible)));
    EXPECT_EQ(main_backups().size(), 9u);  // eight real ones, as with seven before a day's first save, and the stray
}

// A kill during the day's backup copy leaves its temporary file; the next start removes it.
TEST_F(RecordTest, AStartRemovesTheLeftoversOfAStoppedCopy) {
    INI_Calc();
    const std::string parts[] = {".BackUp_Virelle_save_000002050_20250611.bin.part",
                                 ".Virelle_save_000002050.bin.part"};
    for (const auto& p : parts) base::files::write_atomic(save_path(p), "half a copy");
    restart();
    for (const auto& p : parts) EXPECT_FALSE(base::files::exists(save_path(p))) << p;
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
}

// Every backup that reads is a candidate, also a second one of the same day and one of an older version; the cloud
// copy sends what the load restores, in the current format.
TEST_F(RecordTest, EveryReadableBackupIsACandidateAndTheUploadChoosesAsTheLoad) {
    INI_Calc();
    Save_SaveData();
    for (const auto& n : main_backups()) base::files::remove(save_path(n));
    auto old = std::make_shared<PLAYER_DAT_0_2_30_T>();
    old->first_flag = false;
    old->gem = 777;
    auto old40 = std::make_shared<PLAYER_DAT_0_2_40_T>();
    old40->first_flag = false;
    old40->gem = 444;
    GEM(888);
    const std::string sound = Encode_SAVE_DAT(live());
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> backups;
        int gem;
    };
    const Row rows[] = {
        {"an older version's backup alone",
         {{"BackUp_Virelle_save_000002030_20250610.bin", graph::write_player(*old, 2030)}},
         777},
        {"a sound backup between two damaged ones of the same day",
         {{"BackUp_Virelle_save_000002030_20250610.bin", "damaged"},
          {"BackUp_Virelle_save_000002040_20250610.bin", graph::write_player(*old40, 2040)},
          {"BackUp_Virelle_save_000002050_20250610.bin", "damaged"}},
         444},
        {"a current one of the same day as an older one",
         {{"BackUp_Virelle_save_000002030_20250610.bin", "damaged"},
          {"BackUp_Virelle_save_000002050_20250610.bin", sound}},
         888},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& n : main_backups()) base::files::remove(save_path(n));
        for (const auto& [name, bytes] : row.backups) base::files::write_atomic(save_path(name), bytes);
        base::files::write_atomic(save_path(MAIN), "damaged");
        quiet();
        const auto sent = cloud_backup_bytes(MAIN);
        restart();
        EXPECT_FALSE(BACKUP_NOT_FOUND_flag);
        EXPECT_EQ(GEM(), row.gem);
        ASSERT_TRUE(sent.has_value());
        PLAYER_DAT_0_2_50_T uploaded;
        Decode_SAVE_DAT(uploaded, *sent);
        EXPECT_EQ(uploaded.gem, row.gem);
    }
}

// An order file far longer than its backups need (a megabyte of short lines) is damaged: what it says is not
// followed, the restore goes by the dates in the names, and the load's save writes it again with the backups there are.
TEST_F(RecordTest, AnOrderFileLongerThanItsBackupsNeedIsDamagedAndWrittenAgain) {
    seven_daily_backups();
    const auto backups = base::files::list(record::save_dir(), "BackUp_*.bin");
    // Were it read, this would make the backup of the 18th the first made and the one of the 17th the last.
    std::string order = "BackUp_Virelle_save_000002050_20250618.bin\n";
    for (const auto& n : main_backups())
        if (n != "BackUp_Virelle_save_000002050_20250618.bin") order += n + "\n";
    for (int i = 0; i < 500000; ++i) order += "x\n";
    ASSERT_TRUE(base::files::write_atomic(save_path(".backup_order"), order));
    base::files::write_atomic(save_path(MAIN), "damaged");
    quiet();
    restart();
    EXPECT_EQ(LOAD_BACKUP_DATE, 20250618);
    const auto text = base::files::read(save_path(".backup_order"));
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < text->size(); at = end + 1) {
        end = text->find('\n', at);
        if (end == std::string::npos) end = text->size();
        lines.push_back(text->substr(at, end - at));
    }
    std::ranges::sort(lines);
    EXPECT_EQ(lines, backups) << "the order file written again names each backup once";
}
