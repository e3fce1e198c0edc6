// Daily local backups beside the live files, the restore after a failed load, and the cleanup of old files.
// Backups are copies: the live file is never moved away before its successor is written.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/save_files.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

namespace {

bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Exactly "BackUp_<name>_<9-digit version>_<yyyyMMdd>.bin", or "BackUp_<name>_<yyyyMMdd>.bin" for the event file
// of the oldest releases; a name that only resembles one is not a backup, so it neither counts nor goes.
bool is_backup_of(const std::string& common, const std::string& name) {
    const std::string head = "BackUp_" + common + "_";
    if (!base::starts_with(name, head) || backup_date(name) < 0) return false;
    const std::size_t middle = name.size() - head.size() - 4 - 8;  // between the head and the date
    if (middle == 0) return common == EVENT_SAVE_NAME;
    return middle == 10 && backup_version(name) >= 0;
}

std::vector<std::string> family(const std::string& common) {
    std::vector<std::string> out;
    for (auto& n : base::files::list(record::save_dir(), "BackUp_" + common + "*.bin"))
        if (is_backup_of(common, n)) out.push_back(std::move(n));
    return out;
}

std::string first_with_date(const std::string& common, std::int32_t date) {
    const std::string suffix = "_" + std::to_string(date) + ".bin";
    for (const auto& n : family(common))
        if (base::ends_with(n, suffix)) return n;
    return {};
}

std::string without_bin_name(const std::string& name) {
    return base::ends_with(name, ".bin") ? name.substr(0, name.size() - 4) : name;
}

std::int32_t today() {
    return GAME_DATA::SERVER_TIME().date_number();
}

}  // namespace

std::int32_t backup_date(const std::string& name) {
    if (!base::starts_with(name, "BackUp_") || !base::ends_with(name, ".bin") || name.size() < 7 + 9 + 4) return -1;
    const std::string_view stem(name.data(), name.size() - 4);
    const auto date = stem.substr(stem.size() - 8);
    if (!digits(date) || stem[stem.size() - 9] != '_') return -1;
    const int value = std::stoi(std::string(date));
    const int month = value / 100 % 100, day = value % 100;
    if (month < 1 || month > 12 || day < 1 || day > 31) return -1;
    return value;
}

std::int32_t backup_version(const std::string& name) {
    if (backup_date(name) < 0) return -1;
    const std::string_view stem(name.data(), name.size() - 4 - 9);  // without "_<date>.bin"
    if (stem.size() < 9 + 1) return -1;
    const auto version = stem.substr(stem.size() - 9);
    if (!digits(version) || stem[stem.size() - 10] != '_') return -1;
    return std::stoi(std::string(version));
}

void Create_BackUp(const std::string& common, const std::string& back_file_name) {
    try {
        if (!record::ensure_save_dir()) throw std::runtime_error("cannot create the save folder");
        auto list = family(common);
        if (!back_file_name.empty()) {
            // One backup per server day: a backup dated later (a clock that once ran ahead) does not stand for today.
            const std::int32_t now = today();
            const bool made_today =
                std::any_of(list.begin(), list.end(), [&](const std::string& n) { return backup_date(n) == now; });
            if (!made_today) {
                const std::string to = record::save_path(base::cformat("BackUp_{0}_{1}.bin", back_file_name, now));
                if (!base::files::copy(record::save_path(back_file_name + ".bin"), to))
                    base::log::warningf("BackUp Error: cannot copy {} to {}", back_file_name,
                                        base::files::file_name(to));
            }
        }
        while (list.size() >= 8) {
            std::int32_t oldest = 98765432;
            for (const auto& n : list) oldest = std::min(oldest, backup_date(n));
            const std::string victim = first_with_date(common, oldest);
            if (victim.empty() || !base::files::remove(record::save_path(victim))) {
                base::log::warningf("BackUp Error: cannot delete {}", victim);
                break;
            }
            list = family(common);
        }
    } catch (const std::exception& e) {
        base::log::warningf("BackUp Error: {}", e.what());
    }
}

bool Load_BackUp(const std::string& common) {
    record::ensure_save_dir();
    std::vector<std::int32_t> dates;
    for (const auto& n : family(common)) dates.push_back(backup_date(n));
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    std::reverse(dates.begin(), dates.end());
    // Newest first among the days up to today; a backup dated in the future is read only when no other one can be.
    std::stable_partition(dates.begin(), dates.end(), [now = today()](std::int32_t d) { return d <= now; });
    LOAD_BACKUP_DATE = -1;
    for (auto date : dates) {
        try {
            const std::string name = first_with_date(common, date);
            if (name.empty()) continue;
            const std::int32_t version = backup_version(name);
            if (version < 0) throw record::SaveError("no version in " + name);
            const std::string path = record::save_path(name);
            if (common == MAIN_SAVE_NAME) {
                auto rec = Load_and_Upgrade_MAIN_SAVE(path, version);
                if (!rec) throw record::SaveError("unknown version in " + name);
                SAVE_DAT = rec;
            } else {
                auto ev = Load_and_Upgrade_EVENT_SAVE(path, version);
                if (!ev) throw record::SaveError("unknown version in " + name);
                EVENT_SAVE_DAT = ev;
            }
            LOAD_BACKUP_DATE = date;
            return true;
        } catch (const std::exception& e) {
            base::log::warningf("BackUp Load Error: {}", e.what());
        }
    }
    return false;
}

std::optional<std::string> cloud_backup_bytes(const std::string& main_file_name) {
    auto reads = [](const std::string& bytes) {
        try {
            PLAYER_DAT_0_2_50_T scratch;
            Decode_SAVE_DAT(scratch, bytes);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto file = base::files::read(record::save_path(main_file_name));
    if (!file) return std::string();
    if (reads(*file)) return file;
    std::vector<std::int32_t> dates;
    for (const auto& n : family(MAIN_SAVE_NAME))
        if (backup_version(n) == MAIN_SAVE_VERSION[0]) dates.push_back(backup_date(n));
    std::sort(dates.begin(), dates.end(), std::greater<>());
    std::stable_partition(dates.begin(), dates.end(), [now = today()](std::int32_t d) { return d <= now; });
    for (auto date : dates) {
        const auto bytes = base::files::read(
            record::save_path(base::cformat("BackUp_{0}_{1}.bin", without_bin_name(main_file_name), date)));
        if (bytes && reads(*bytes)) {
            base::log::warningf("読めないセーブファイルの代わりに{}のバックアップを送ります", date);
            return bytes;
        }
    }
    base::log::warning("読めるセーブファイルもバックアップもないため何も送りません");
    return std::nullopt;
}

void Delete_Old_Save() {
    auto drop = [](const std::string& name) {
        const std::string path = record::save_path(name);
        if (base::files::exists(path) && !base::files::remove(path)) base::log::warningf("削除：失敗 {}", name);
    };
    for (std::size_t i = 3; i < MAIN_SAVE_VERSION.size(); ++i)
        drop(versioned_name(MAIN_SAVE_NAME, MAIN_SAVE_VERSION[i]));
    for (std::size_t i = 3; i < EVENT_SAVE_VERSION.size(); ++i)
        drop(versioned_name(EVENT_SAVE_NAME, EVENT_SAVE_VERSION[i]));
    drop("Virelle_layout_000002000.bin");
    drop("Virelle_stage_000002000.bin");
    drop("Virelle_version.bin");
}

}  // namespace SAVE_DAT_scr
