#include "record/cloud_backup.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "record/account.h"
#include "record/backend_port.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

namespace {

const std::string CLASS = "Virelle_SaveData";

void finish(bool success) {
    SAVE_Upload_Success_flag = success;
    SAVE_Upload_Finish_flag = true;
}

std::string field(const record::StoredObject& o, const char* name) {
    auto it = o.fields.find(name);
    return it == o.fields.end() ? std::string() : it->second;
}

// The server day a backup's record names, as year·10000 + month·100 + day; 0 when its date does not read.
int day_of(const record::StoredObject& o) {
    auto t = base::DateTime::parse_exact(field(o, "date"), "yyyyMMddHHmmss");
    return t ? t->date_number() : 0;
}

// The account's backups in the order they are kept, from the query's newest-first list: a record dated after the
// server's today was made under a clock that ran ahead, so those come after every real day (newest first among
// themselves), and the backup just uploaded, named by `uploaded`, comes first whatever its date.
std::vector<record::StoredObject> in_keeping_order(std::vector<record::StoredObject> all,
                                                   const std::string& uploaded = {}) {
    const int today = GAME_DATA::SERVER_TIME().date_number();
    std::stable_partition(all.begin(), all.end(), [&](const auto& o) { return day_of(o) <= today; });
    if (!uploaded.empty())
        std::stable_partition(all.begin(), all.end(),
                              [&](const auto& o) { return field(o, "savedatafile") == uploaded; });
    return all;
}

// The file goes too unless the new backup reused its name (two runs in one second).
void delete_object_and_file(const record::StoredObject& o, const std::string& keep_file = {}) {
    if (field(o, "savedatafile") != keep_file) Delete_BackUp(field(o, "savedatafile"));
    record::backend().delete_object(CLASS, o.id, [](const record::Answer<record::Done>& a) {
        if (a.ok())
            base::log::info("Delete Old BackUp：成功");
        else
            base::log::warning("Delete Old_BackUp：失敗");
    });
}

// Keeps three of the account's backups: the one just uploaded and the newest of the real days before it.
void Delete_Old_BackUp(const std::string& uploaded) {
    record::backend().query(CLASS, "username", Login_Calc::UserName, "date",
                            [uploaded](record::Answer<std::vector<record::StoredObject>> a) {
                                if (!a.ok()) {
                                    base::log::warning("loadSaveData:失敗");
                                    finish(false);
                                    return;
                                }
                                base::log::info("loadSaveData:成功");
                                const auto kept = in_keeping_order(std::move(*a.value), uploaded);
                                for (std::size_t i = 3; i < kept.size(); ++i) delete_object_and_file(kept[i]);
                                finish(true);
                            });
}

// The record naming a file just uploaded; `then` runs once it is stored, a failure ends the run.
void AddRecord(const std::string& file_name, std::function<void()> then) {
    const std::map<std::string, std::string> fields{{"username", Login_Calc::UserName},
                                                    {"savedatafile", file_name},
                                                    {"date", GAME_DATA::SERVER_TIME().format("yyyyMMddHHmmss")}};
    record::backend().save_object(CLASS, fields, [then = std::move(then)](const record::Answer<record::Done>& rec) {
        if (!rec.ok()) {
            base::log::warning("save data error");
            finish(false);
            return;
        }
        base::log::info("UpdateSaveData : 成功");
        then();
    });
}

}  // namespace

void Delete_BackUp(const std::string& file_name) {
    if (file_name.empty()) return;
    record::backend().delete_file(file_name, [](const record::Answer<record::Done>& a) {
        if (a.ok())
            base::log::info("Delete BackUp：成功");
        else
            base::log::warning("Delete BackUp：失敗");
    });
}

void UploadSaveFile(const std::string& file_name) {
    SAVE_Upload_Finish_flag = false;
    SAVE_Upload_Success_flag = false;
    // Without a log-in the user name may be empty or another account's.
    if (!Login_Calc::Login_Success || Login_Calc::UserName.empty()) {
        base::log::warning("UploadPlayer : 失敗 (ログインしていません)");
        finish(false);
        return;
    }
    // Only a file that reads as a save may replace a cloud copy.
    const auto readable = cloud_backup_bytes(file_name);
    if (!readable) {
        base::log::warning("UploadPlayer : 失敗 (読めるセーブデータがありません)");
        finish(false);
        return;
    }
    const std::string bytes = *readable;
    record::backend().query(
        CLASS, "username", Login_Calc::UserName, "date", [bytes](record::Answer<std::vector<record::StoredObject>> a) {
            if (!a.ok()) {
                base::log::warning("loadSaveData:失敗");
                finish(false);
                return;
            }
            base::log::info("loadSaveData:成功");
            if (bytes.empty()) {
                base::log::warning("UploadPlayer : セーブファイルがないため何も送りません");
                finish(true);
                return;
            }
            // The day's earlier backup, if any, is the newest that is not dated after today.
            std::shared_ptr<record::StoredObject> same;
            const auto kept = in_keeping_order(std::move(*a.value));
            if (!kept.empty() && day_of(kept.front()) == GAME_DATA::SERVER_TIME().date_number())
                same = std::make_shared<record::StoredObject>(kept.front());
            const std::string name = "Virelle_SAVE-" + Login_Calc::UserName + "-" +
                                     record::clock::local_now().format("yyyyMMddHHmmss") + ".json";
            record::backend().upload_file(name, bytes, [name, same](const record::Answer<record::Done>& up) {
                if (!up.ok()) {
                    base::log::warning("UploadPlayer : 失敗");
                    finish(false);
                    return;
                }
                base::log::info("UploadPlayer : 成功");
                AddRecord(name, [name, same] {
                    // A same-day backup is replaced by the new one; otherwise the old ones are pruned.
                    const bool OverWrite_flag = same != nullptr;
                    if (OverWrite_flag) {
                        delete_object_and_file(*same, name);
                        finish(true);
                    } else {
                        Delete_Old_BackUp(name);
                    }
                });
            });
        });
}

}  // namespace SAVE_DAT_scr
