// Daily local backups beside the live files, the restore after a failed load, and the cleanup of old files.
// Backups are copies: the live file is never moved away before its successor is written.
#include <algorithm>
#include <cctype>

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

// Names of the family that fit "BackUp_<name>_<8 digits>.bin"; any other name is ignored.
std::vector<std::string> family(const std::string& common) {
    std::vector<std::string> out;
    for (auto& n : base::files::list(record::save_dir(), "BackUp_" + common + "*.bin"))
        if (backup_date(n) >= 0) out.push_back(std::move(n));
    return out;
}

std::string first_with_date(const std::string& common, std::int32_t date) {
    const std::string suffix = "_" + std::to_string(date) + ".bin";
    for (const auto& n : family(common))
        if (base::ends_with(n, suffix)) return n;
    return {};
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
    return std::stoi(std::string(date));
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
            std::int32_t newest = 0;
            for (const auto& n : list) newest = std::max(newest, backup_date(n));
            const std::int32_t now = today();
            if (list.empty() || newest < now) {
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
