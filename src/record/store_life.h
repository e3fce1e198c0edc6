// The store's life cycle: start-up, load with fall-back to backups and repairs, the one save, backups, the upgrade
// of older files, and the event record's dated rules.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "record/common/game_define.h"
#include "record/store.h"

namespace SAVE_DAT_scr {

// Hands the record's accessors to the catalogues that grant rewards and read dish levels.
void link_catalogues();

// Mission catalogue, load, first-start set-up when the record asks for it, starting-goods repair.
void INI_Calc();
void Load_SaveData();
// Writes both files. A failure is caught here: the previous files stay whole, the error is logged and the error
// window is raised with Unkown_Error. True when both files were written.
bool Save_SaveData();
void INI_First_Start();
void Bug_Faile_safe();
void FaileSafe_SAVE();
void Calc_Game_Version_Updat();

// Backups.
void Create_BackUp(const std::string& common_file_name, const std::string& back_file_name);
bool Load_BackUp(const std::string& common_file_name);
// What a damaged main file falls back to: the most recently made main backup that reads, with the event file's
// backup of the same save when that reads too (so that the two files come back from one save), else alone.
struct BackupChoice {
    RecordPtr main;
    EventPtr event;  // null when no event backup of the same save reads
    std::int32_t date = -1;
    std::string main_name;
};
std::optional<BackupChoice> choose_main_backup();
void Delete_Old_Save();
// The date of a backup's name ("BackUp_<name>_<yyyyMMdd>.bin"), or -1 when the name does not fit.
std::int32_t backup_date(const std::string& file_name);
// The version in a versioned backup's name, or -1.
std::int32_t backup_version(const std::string& file_name);
// What the day's cloud backup may send for the named main file: its bytes when they read as a save, the empty text
// when there is no such file, and for a damaged file the backup the load falls back to (one of an older version
// upgraded to the current format). Nothing when the file cannot be read now, or is damaged and no backup reads: a
// damaged file is never sent.
std::optional<std::string> cloud_backup_bytes(const std::string& main_file_name);

// Older files; both throw record::SaveError ("Error_Main_Save_Update..." / "Error_Event_Save_Update:...") and return
// null for a missing file or a version not in the table. Neither touches the live records.
RecordPtr Load_and_Upgrade_MAIN_SAVE(const std::string& path, std::int32_t version);
EventPtr Load_and_Upgrade_EVENT_SAVE(const std::string& path, std::int32_t version);
// The upgrade chain from a record of its version's root type.
RecordPtr Upgrade_PLAYER(const std::shared_ptr<PLAYER_DAT_T>& rec, std::int32_t version);

// Event record.
void Ini_Event_dat();
void calc_EVENT_PRESENT();
void Set_Stage_Event();
void calc_EVENT_LOGIN();

// The shell's error window, handed in at start-up; the store raises it when a save cannot be written.
inline std::function<void(const MyException&)> Raise_Error_Window;

}  // namespace SAVE_DAT_scr
