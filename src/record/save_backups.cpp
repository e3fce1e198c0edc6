// Daily local backups beside the live files, the restore after a failed load, and the cleanup of old files.
// Backups are copies: the live file is never moved away before its successor is written.
#include <algorithm>
#include <optional>
#include <tuple>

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

std::int32_t today() {
    return GAME_DATA::SERVER_TIME().date_number();
}

// The names of the backups in the order they were made, oldest first, kept beside them. A date in a name follows the
// clock, which a player may set ahead and back again; this order does not, and it travels with the folder.
const std::string ORDER_FILE = ".backup_order";

// The order file needs a line for each backup in the folder, and room for the names of a few that have gone since it
// was last written (a save trims each family down to seven); a longer file is damaged and is not read.
constexpr std::size_t GONE_SINCE_WRITTEN = 16;

std::size_t order_bound() {
    std::size_t bound = 0, longest = 0;
    for (const auto& common : {MAIN_SAVE_NAME, EVENT_SAVE_NAME}) {
        for (const auto& n : family(common)) bound += n.size() + 1;
        // "BackUp_<name>_<version>_<date>.bin"
        longest = std::max(longest, std::string("BackUp_").size() + common.size() + 1 + 9 + 1 + 8 + 4);
    }
    return bound + GONE_SINCE_WRITTEN * (longest + 1);
}

struct Order {
    std::vector<std::string> names;
    bool damaged = false;  // past its bound: read as if it were not there, and written again by the next save
};

Order noted_order() {
    Order out;
    const std::size_t bound = order_bound();
    const auto text = base::files::read(record::save_path(ORDER_FILE), bound + 1);
    if (!text) return out;
    if (text->size() > bound) {
        base::log::warningf("BackUp Error: {} is longer than its backups need", ORDER_FILE);
        out.damaged = true;
        return out;
    }
    for (std::size_t at = 0; at < text->size();) {
        std::size_t end = text->find('\n', at);
        if (end == std::string::npos) end = text->size();
        if (end > at) out.names.emplace_back(text->substr(at, end - at));
        at = end + 1;
    }
    return out;
}

void write_order(const std::string& text, const std::string& what) {
    if (!base::files::write_atomic(record::save_path(ORDER_FILE), text))
        base::log::warningf("BackUp Error: cannot note {}", what);
}

// Notes `name` as the newest backup before it is made: a stop in between leaves a note without a file, which counts
// for nothing and goes with the next note.
void note_made(const std::string& name) {
    std::string text;
    for (const auto& n : noted_order().names)
        if (n != name && base::files::exists(record::save_path(n))) text += n + "\n";
    text += name + "\n";
    write_order(text, name);
}

// The family's backups, the least recently made first: those noted, in the order they were made, come after those
// that were not (made by older builds or copied in), which go by the date in their names, a date to come first.
std::vector<std::string> oldest_first(const std::string& common) {
    auto names = family(common);
    const auto order = noted_order().names;
    const std::int32_t now = today();
    auto key = [&](const std::string& n) {
        const auto at = std::find(order.begin(), order.end(), n);
        const bool noted = at != order.end();
        const std::int32_t date = backup_date(n);
        return std::tuple(noted, noted ? at - order.begin() : 0, !noted && date <= now, date, n);
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return names;
}

std::vector<std::string> newest_first(const std::string& common) {
    auto names = oldest_first(common);
    std::reverse(names.begin(), names.end());
    return names;
}

// One backup read as the restore reads it, with the family's reader; nothing when it does not read.
template <class Reader>
auto read_backup(const std::string& name, Reader&& reader) -> decltype(reader(name, 0)) {
    try {
        const std::int32_t version = backup_version(name);
        if (version < 0) throw record::SaveError("no version in " + name);
        auto read = reader(record::save_path(name), version);
        if (!read) throw record::SaveError("unknown version in " + name);
        return read;
    } catch (const std::exception& e) {
        base::log::warningf("BackUp Load Error: {}", e.what());
        return nullptr;
    }
}

RecordPtr read_main_backup(const std::string& name) {
    return read_backup(name, Load_and_Upgrade_MAIN_SAVE);
}

EventPtr read_event_backup(const std::string& name) {
    return read_backup(name, Load_and_Upgrade_EVENT_SAVE);
}

}  // namespace

std::string without_bin(const std::string& name) {
    return base::ends_with(name, ".bin") ? name.substr(0, name.size() - 4) : name;
}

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
        // A damaged order file is written again with the backups there are, in the order they count without it.
        if (noted_order().damaged) {
            std::string text;
            for (const auto& c : {MAIN_SAVE_NAME, EVENT_SAVE_NAME})
                for (const auto& n : oldest_first(c)) text += n + "\n";
            write_order(text, "the backups there are");
        }
        auto list = oldest_first(common);
        std::string made;
        if (!back_file_name.empty()) {
            // One backup per server day: a backup dated later (a clock that once ran ahead) does not stand for today.
            const std::int32_t now = today();
            const bool made_today =
                std::any_of(list.begin(), list.end(), [&](const std::string& n) { return backup_date(n) == now; });
            if (!made_today) {
                const std::string name = base::cformat("BackUp_{0}_{1}.bin", back_file_name, now);
                note_made(name);
                if (base::files::copy(record::save_path(back_file_name + ".bin"), record::save_path(name)))
                    made = name;
                else
                    base::log::warningf("BackUp Error: cannot copy {} to {}", back_file_name, name);
            }
        }
        // The least recently made go first; the one just made is never among them.
        while (list.size() >= 8) {
            const auto victim = std::find_if(list.begin(), list.end(), [&](const std::string& n) { return n != made; });
            if (victim == list.end() || !base::files::remove(record::save_path(*victim))) {
                base::log::warningf("BackUp Error: cannot delete {}", victim == list.end() ? "" : *victim);
                break;
            }
            list = oldest_first(common);
        }
    } catch (const std::exception& e) {
        base::log::warningf("BackUp Error: {}", e.what());
    }
}

bool Load_BackUp(const std::string& common) {
    record::ensure_save_dir();
    LOAD_BACKUP_DATE = -1;
    // Every backup is a candidate, the most recently made first.
    for (const auto& name : newest_first(common)) {
        if (common == MAIN_SAVE_NAME) {
            auto rec = read_main_backup(name);
            if (!rec) continue;
            SAVE_DAT = rec;
        } else {
            auto ev = read_event_backup(name);
            if (!ev) continue;
            EVENT_SAVE_DAT = ev;
        }
        LOAD_BACKUP_DATE = backup_date(name);
        return true;
    }
    return false;
}

std::optional<BackupChoice> choose_main_backup() {
    record::ensure_save_dir();
    std::optional<BackupChoice> alone;
    const auto events = newest_first(EVENT_SAVE_NAME);
    for (const auto& name : newest_first(MAIN_SAVE_NAME)) {
        auto rec = read_main_backup(name);
        if (!rec) continue;
        const std::int32_t date = backup_date(name);
        // The event file's backup of the same day was made by the same save, from the same pair.
        for (const auto& e : events) {
            if (backup_date(e) != date) continue;
            if (auto ev = read_event_backup(e)) return BackupChoice{rec, ev, date, name};
        }
        if (!alone) alone = BackupChoice{rec, nullptr, date, name};
    }
    return alone;
}

std::optional<std::string> cloud_backup_bytes(const std::string& main_file_name) {
    const std::string path = record::save_path(main_file_name);
    if (!base::files::exists(path)) return std::string();
    const auto file = base::files::read(path);
    if (!file) {
        base::log::warning("セーブファイルを読めないため何も送りません");
        return std::nullopt;
    }
    try {
        PLAYER_DAT_0_2_50_T scratch;
        Decode_SAVE_DAT(scratch, *file);
        return file;
    } catch (const std::exception&) {
    }
    // What the load falls back to, in the current format: a backup of an older version arrives upgraded.
    if (const auto chosen = choose_main_backup()) {
        base::log::warningf("読めないセーブファイルの代わりに{}のバックアップを送ります", chosen->date);
        if (backup_version(chosen->main_name) == MAIN_SAVE_VERSION[0]) {
            if (auto bytes = base::files::read(record::save_path(chosen->main_name))) return bytes;
        }
        return Encode_SAVE_DAT(*chosen->main);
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
