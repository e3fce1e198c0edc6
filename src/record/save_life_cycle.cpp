// Start-up, load and save of the store. A read goes into a fresh record that becomes live only when it succeeded;
// an unreadable file is renamed to "<name>.damaged" before anything is saved; old files are removed only once the
// upgraded record is on disk.
#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "catalog/items/dish_record_hooks.h"
#include "catalog/items/item_reward.h"
#include "catalog/units/player_units.h"
#include "record/game_clock.h"
#include "record/missions.h"
#include "record/paths.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record/settings.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

namespace {

using record::SaveError;

// Files that failed to read in this load and could not be set aside: the load's save leaves them alone.
bool keep_main_file = false;
bool keep_event_file = false;
// A file of the pair could not be read at all in the last load (an open or read error, not damage): nothing is saved
// until a later load reads it, so that the file waits whole for the next start.
bool unread_pair = false;

// Every damaged file set aside stays: with no backup to restore, it may be all that is left of the progress before
// it. They are "<name>.damaged", then ".damaged.2", ".damaged.3" and on; one identical to a file already kept is not
// kept twice. The intact partner of a pair brought back from backups is kept the same way, as "<name>.replaced".
bool set_aside(const std::string& name, const std::string& suffix = ".damaged") {
    const std::string path = record::save_path(name);
    if (!base::files::exists(path)) return true;
    const auto bytes = base::files::read(path);
    std::string to = path + suffix;
    for (int n = 2; base::files::exists(to); ++n) {
        if (bytes && base::files::read(to) == bytes) {
            if (base::files::remove(path)) {
                base::log::warningf("読めないセーブファイルは退避済みです: {}", base::files::file_name(to));
                return true;
            }
            break;
        }
        to = path + suffix + "." + std::to_string(n);
    }
    if (!base::files::exists(to) && base::files::rename(path, to)) {
        base::log::warningf("セーブファイルを退避しました: {}", base::files::file_name(to));
        return true;
    }
    base::log::errorf("セーブファイルを退避できません: {}", name);
    return false;
}

std::string current_main() {
    return versioned_name(MAIN_SAVE_NAME, MAIN_SAVE_VERSION[0]);
}
std::string current_event() {
    return versioned_name(EVENT_SAVE_NAME, EVENT_SAVE_VERSION[0]);
}

// The first existing main file, newest version first.
std::optional<std::int32_t> existing_main_version() {
    for (auto v : MAIN_SAVE_VERSION)
        if (base::files::exists(record::save_path(versioned_name(MAIN_SAVE_NAME, v)))) return v;
    return std::nullopt;
}

std::string event_file_name(std::int32_t v) {
    return v == 0 ? EVENT_SAVE_NAME + ".bin" : versioned_name(EVENT_SAVE_NAME, v);
}

// A stop while a file was being written or copied leaves its temporary ".<name>.part"; one process owns the folder,
// so at a start every such file is a leftover.
void remove_stale_parts() {
    for (const auto& n : base::files::list(record::save_dir(), ".*.part"))
        if (!base::files::remove(record::save_path(n))) base::log::warningf("一時ファイルを消せません: {}", n);
}

// The two files are committed as a pair. Each new file is first written whole under a staging name; when both
// change, a marker naming them (each with a fingerprint of its bytes) is written before the first one takes its place
// and removed after the second. A start that finds the marker completes the pair when every staged file still reads
// as what it stands for; staged files without a marker are an interrupted save and go. So a stop at any point leaves
// the old pair or the new one, never a new main file beside an old event file.
const std::string PAIR_MARKER = ".save_pair";

std::string staged(const std::string& name) {
    return "." + name + ".next";
}

std::string fingerprint(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return base::cformat("{0}:{1}", bytes.size(), h);
}

struct Noted {
    std::string name;
    std::string print;  // empty in a marker of an earlier build, which names the files only
};

std::vector<Noted> marker_lines(const std::string& text) {
    std::vector<Noted> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        const auto tab = line.find('\t');
        if (!line.empty()) out.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
        at = end + 1;
    }
    return out;
}

bool reads_as(const std::string& name, std::string_view bytes) {
    try {
        if (name == current_main()) {
            PLAYER_DAT_0_2_50_T scratch;
            Decode_SAVE_DAT(scratch, bytes);
        } else {
            Decode_EVENT_SAVE_DAT(bytes);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

enum class PairEnd {
    Done,     // no stopped save, or its pair completed
    Waiting,  // it cannot be completed now; its staged files stand for the pair
    Dropped,  // a staged file did not read or was gone before any took its place: the files before that save stay
    Parted,   // a file took its place and its partner was lost: the two no longer come from one save
};

// Settles the pair a stopped save left behind (nothing is lost while it waits: the marker and the staged files stay
// for the next try).
PairEnd finish_pending_pair() {
    const std::string marker = record::save_path(PAIR_MARKER);
    const std::string names[] = {current_main(), current_event()};
    if (!base::files::exists(marker)) {
        for (const auto& n : names)
            if (base::files::exists(record::save_path(staged(n)))) base::files::remove(record::save_path(staged(n)));
        return PairEnd::Done;
    }
    const auto text = base::files::read(marker);
    if (!text) return PairEnd::Waiting;
    enum class Part { Staged, Damaged, Placed, Lost };
    std::vector<std::pair<std::string, Part>> parts;
    bool earlier_staged = false;
    for (const auto& n : marker_lines(*text)) {
        if (n.name != names[0] && n.name != names[1]) continue;
        const std::string at = record::save_path(staged(n.name));
        Part part;
        if (base::files::exists(at)) {
            const auto bytes = base::files::read(at);
            if (!bytes) return PairEnd::Waiting;
            part = reads_as(n.name, *bytes) && (n.print.empty() || fingerprint(*bytes) == n.print) ? Part::Staged
                                                                                                   : Part::Damaged;
            earlier_staged = true;
        } else if (!n.print.empty()) {
            // Gone from its staging name: in place when the live file is the one that was staged.
            const auto live_bytes = base::files::read(record::save_path(n.name));
            if (!live_bytes && base::files::exists(record::save_path(n.name))) return PairEnd::Waiting;
            part = live_bytes && fingerprint(*live_bytes) == n.print ? Part::Placed : Part::Lost;
        } else {
            // The files take their places in the marker's order: one staged before it means this one was lost.
            part = earlier_staged ? Part::Lost : Part::Placed;
        }
        parts.emplace_back(n.name, part);
    }
    const auto has = [&](Part p) {
        return std::any_of(parts.begin(), parts.end(), [p](const auto& x) { return x.second == p; });
    };
    if (!has(Part::Damaged) && !has(Part::Lost)) {
        for (const auto& [n, part] : parts) {
            if (part != Part::Staged) continue;
            if (!base::files::rename(record::save_path(staged(n)), record::save_path(n))) {
                base::log::errorf("保存の続きを完了できません: {}", n);
                return PairEnd::Waiting;
            }
            base::log::warningf("中断された保存を完了しました: {}", n);
        }
        return base::files::remove(marker) ? PairEnd::Done : PairEnd::Waiting;
    }
    // The stopped save cannot be completed: what of it did not read is kept aside, the rest of it goes.
    for (const auto& [n, part] : parts) {
        if (part == Part::Damaged && set_aside(staged(n))) continue;
        if (part == Part::Staged || part == Part::Damaged) base::files::remove(record::save_path(staged(n)));
    }
    base::files::remove(marker);
    base::log::errorf("中断された保存を完了できないため、その前のセーブデータを使います");
    return has(Part::Placed) ? PairEnd::Parted : PairEnd::Dropped;
}

void commit_pair(const std::string* main_bytes, const std::string* event_bytes) {
    struct Part {
        std::string name;
        const std::string* bytes;
    };
    std::vector<Part> parts;
    if (main_bytes) parts.push_back({current_main(), main_bytes});
    if (event_bytes) parts.push_back({current_event(), event_bytes});
    if (parts.empty()) return;
    for (const auto& p : parts)
        if (!base::files::write_atomic(record::save_path(staged(p.name)), *p.bytes))
            throw record::StorageError("cannot write " + p.name);
    const bool pair = parts.size() == 2;
    std::string marker;
    for (const auto& p : parts) marker += p.name + "\t" + fingerprint(*p.bytes) + "\n";
    if (pair && !base::files::write_atomic(record::save_path(PAIR_MARKER), marker))
        throw record::StorageError("cannot write " + PAIR_MARKER);
    for (const auto& p : parts)
        if (!base::files::rename(record::save_path(staged(p.name)), record::save_path(p.name)))
            throw record::StorageError("cannot replace " + p.name);
    if (pair && !base::files::remove(record::save_path(PAIR_MARKER)))
        base::log::warningf("保存の目印を消せません: {}", PAIR_MARKER);
}

bool save_files(bool write_main, bool write_event) {
    if (!record::ensure_save_dir()) throw record::StorageError("cannot create the save folder");
    if (finish_pending_pair() == PairEnd::Waiting) throw record::StorageError("cannot finish the previous save");
    // Main file: back up the file the save replaces.
    const auto existing = existing_main_version();
    if (existing && write_main) Create_BackUp(MAIN_SAVE_NAME, without_bin(versioned_name(MAIN_SAVE_NAME, *existing)));
    std::optional<std::string> main_bytes;
    if (write_main) main_bytes = Encode_SAVE_DAT(live());
    // Event file.
    std::string found;
    if (base::files::exists(record::save_path(current_event()))) {
        found = current_event();
    } else {
        for (auto v : EVENT_SAVE_VERSION) {
            if (base::files::exists(record::save_path(versioned_name(EVENT_SAVE_NAME, v)))) {
                found = versioned_name(EVENT_SAVE_NAME, v);
                break;
            }
        }
        if (found.empty() && base::files::exists(record::save_path(EVENT_SAVE_NAME + ".bin")))
            found = EVENT_SAVE_NAME + ".bin";
    }
    if (write_event) Create_BackUp(EVENT_SAVE_NAME, found.empty() ? std::string() : without_bin(found));
    std::optional<std::string> event_bytes;
    if (write_event) {
        if (!EVENT_SAVE_DAT) EVENT_SAVE_DAT = std::make_shared<EVENT_SAVE_DAT_T>();
        event_bytes = Encode_EVENT_SAVE_DAT(*EVENT_SAVE_DAT);
        // The event marks change rarely: a file that already holds these bytes needs no second write and sync.
        const auto on_disk = base::files::read(record::save_path(current_event()));
        if (on_disk && *on_disk == *event_bytes) event_bytes.reset();
    }
    commit_pair(main_bytes ? &*main_bytes : nullptr, event_bytes ? &*event_bytes : nullptr);
    // An older-version file is superseded once the new file is in place; keep it unless it has a backup.
    if (write_main && existing && *existing != MAIN_SAVE_VERSION[0]) {
        const std::string old = versioned_name(MAIN_SAVE_NAME, *existing);
        if (!base::files::list(record::save_dir(), "BackUp_" + without_bin(old) + "_*.bin").empty())
            base::files::remove(record::save_path(old));
    }
    return true;
}

// A failed save raises the error window: a full or read-only storage by its own kind, with the free space the
// player has, so that the player knows what to free; anything else as an unknown error.
bool save_reporting(bool write_main, bool write_event) {
    try {
        return save_files(write_main, write_event);
    } catch (const record::StorageError& e) {
        base::log::errorf("Save Error: {}", e.what());
        const std::int64_t free = std::max<std::int64_t>(0, base::files::free_mb(record::save_dir()));
        if (Raise_Error_Window) Raise_Error_Window(MyException(ERROR_KND::Storage_Lack, "Storage_Lack", free));
    } catch (const std::exception& e) {
        base::log::errorf("Save Error: {}", e.what());
        if (Raise_Error_Window) Raise_Error_Window(MyException(ERROR_KND::Unkown_Error, "Save_Error", 0));
    }
    return false;
}

}  // namespace

void link_catalogues() {
    CHAR_DATA_battle::set_player_record_access({
        .unit_dat = [](CHAR_DATA_battle::UNIT_KND k) { return UNIT_DAT(k); },
        .put_unit_dat = [](CHAR_DATA_battle::UNIT_KND k,
                           UnitPtr u) { live().Unit_dat.insert_or_assign(static_cast<std::int32_t>(k), u); },
        .worker_dat = [](CHAR_DATA_cafe::WORKER_KND k) { return WORKER_DAT(k); },
    });
    auto& reward = ITEM_DATA::player_reward_hooks();
    reward.Add_ITEM_NORMAL = [](ITEM_DATA::ITEM_KND k, int n) { return Add_ITEM_NORMAL(k, n); };
    reward.add_ITEM_SPELL_CHIP = [](Spell_State::SPELL_KND k, int slot, int n) {
        return add_ITEM_SPELL_CHIP(k, slot, n);
    };
    reward.Add_DISC = [](CHAR_DATA_battle::UNIT_KND k, int n) { Add_DISC(k, n); };
    reward.Add_Unit = [](CHAR_DATA_battle::UNIT_KND k, int n) { Add_Unit(k, n); };
    auto& dish = DISH_DATA::player_dish_hooks();
    dish.get_DISH_LV = [](DISH_DATA::DISH_KND k) { return get_DISH_LV(k); };
    dish.get_DISH_MAX_LV = [](DISH_DATA::DISH_KND k) { return get_DISH_MAX_LV(k); };
    dish.get_DISH_EXP = [](DISH_DATA::DISH_KND k) { return get_DISH_EXP(k); };
    dish.add_DISH_LV = [](DISH_DATA::DISH_KND k, int v) { add_DISH_LV(k, v); };
    dish.add_DISH_EXP = [](DISH_DATA::DISH_KND k, int v) { add_DISH_EXP(k, v); };
    dish.set_DISH_EXP = [](DISH_DATA::DISH_KND k, int v) { set_DISH_EXP(k, v); };
}

std::string Encode_EVENT_SAVE_DAT(const EVENT_SAVE_DAT_T& rec) {
    return graph::write_event(rec);
}

EventPtr Decode_EVENT_SAVE_DAT(std::string_view bytes) {
    return graph::read_event(bytes);
}

void INI_Calc() {
    link_catalogues();
    if (!SAVE_DAT || !EVENT_SAVE_DAT) Create_Records();
    Ini_Mission_dat();
    Load_SaveData();
    if (unread_pair) return;
    if (live().first_flag) INI_First_Start();
    Bug_Faile_safe();
}

namespace {

enum class Read { Ok, Missing, Damaged, Unreadable };

// Reads one file of the pair; the record or event comes back through `out`.
template <class Ptr, class Reader>
Read read_file(const std::optional<std::int32_t>& version, const std::string& name, Ptr& out, Reader&& reader,
               const char* missing) {
    try {
        if (!version) throw SaveError(missing);
        out = reader(record::save_path(name), *version);
        if (!out) throw SaveError(std::string(missing) + " " + name);
        return Read::Ok;
    } catch (const record::StorageError& e) {
        base::log::errorf("Load Error: {}", e.what());
        return Read::Unreadable;
    } catch (const std::exception& e) {
        base::log::warning(std::string("Load Error: ") + e.what());
        return version ? Read::Damaged : Read::Missing;
    }
}

// A file of the pair that cannot be read now is no damage: nothing is set aside, restored or saved, the storage error
// window tells the player, and the files wait for the next start.
void stop_on_unread_file() {
    unread_pair = true;
    keep_main_file = keep_event_file = true;
    const std::int64_t free = std::max<std::int64_t>(0, base::files::free_mb(record::save_dir()));
    if (Raise_Error_Window) Raise_Error_Window(MyException(ERROR_KND::Storage_Lack, "Storage_Lack", free));
}

}  // namespace

void Load_SaveData() {
    record::ensure_save_dir();
    LOAD_FINISH_flag = false;
    BACKUP_NOT_FOUND_flag = false;
    SAVE_LOAD_FAILD_flag = false;
    DAMAGED_NOT_RESTORED_flag = false;
    SAVE_NOT_KEPT_flag = false;
    keep_main_file = false;
    keep_event_file = false;
    unread_pair = false;
    remove_stale_parts();
    // A save stopped between its two files is completed before either is read. When that cannot be done now, the
    // files it staged are read in place of the ones they replace: reading one file of the old pair beside one of the
    // new would hand out again what the new pair marks as given.
    const PairEnd pair_end = finish_pending_pair();
    if (pair_end == PairEnd::Dropped || pair_end == PairEnd::Parted) SAVE_NOT_KEPT_flag = true;
    auto staged_instead = [pair_end](const std::string& name) {
        return pair_end == PairEnd::Waiting && base::files::exists(record::save_path(staged(name)));
    };
    if (!SAVE_DAT || !EVENT_SAVE_DAT) Create_Records();

    auto version = existing_main_version();
    std::string main_name = version ? versioned_name(MAIN_SAVE_NAME, *version) : std::string();
    if (staged_instead(current_main())) {
        version = MAIN_SAVE_VERSION[0];
        main_name = staged(current_main());
    }
    RecordPtr main_rec;
    const Read main_how = read_file(version, main_name, main_rec, Load_and_Upgrade_MAIN_SAVE, "Main_Save not found:");

    std::optional<std::int32_t> event_version;
    for (auto v : EVENT_SAVE_VERSION) {
        if (base::files::exists(record::save_path(event_file_name(v)))) {
            event_version = v;
            break;
        }
    }
    std::string event_name = event_version ? event_file_name(*event_version) : std::string();
    if (staged_instead(current_event())) {
        event_version = EVENT_SAVE_VERSION[0];
        event_name = staged(current_event());
    }
    EventPtr event_rec;
    const Read event_how =
        read_file(event_version, event_name, event_rec, Load_and_Upgrade_EVENT_SAVE, "Event_Save not found:");

    if (main_how == Read::Unreadable || event_how == Read::Unreadable) {
        stop_on_unread_file();
        return;
    }

    // What is paid is paid once: the main file holds what the player was given, the event file the marks that it was.
    // So when either fails (or they no longer come from one save), both come back from the backups of one save
    // when there is such a pair; the one that read is kept aside, not lost.
    const bool main_bad = main_how != Read::Ok;
    const bool event_bad = event_how != Read::Ok || pair_end == PairEnd::Parted;
    std::int32_t main_restored_on = -1;
    if (main_bad || event_bad) {
        if (main_bad || event_how != Read::Ok) SAVE_LOAD_FAILD_flag = true;
        if (main_how == Read::Damaged && !set_aside(main_name)) keep_main_file = true;
        if (event_how == Read::Damaged && !set_aside(event_name)) keep_event_file = true;
        auto chosen = choose_main_backup();
        bool as_pair = chosen && chosen->event;
        if (as_pair) {
            // The partner that read goes aside first; when it cannot, the pair is not restored over it.
            as_pair = (main_how != Read::Ok || set_aside(main_name, ".replaced")) &&
                      (event_how != Read::Ok || set_aside(event_name, ".replaced"));
        }
        if (as_pair) {
            SAVE_LOAD_FAILD_flag = true;
            main_rec = chosen->main;
            event_rec = chosen->event;
            LOAD_BACKUP_DATE = chosen->date;
        } else {
            if (main_bad) {
                LOAD_BACKUP_DATE = -1;
                if (chosen) {
                    main_rec = chosen->main;
                    LOAD_BACKUP_DATE = main_restored_on = chosen->date;
                } else {
                    BACKUP_NOT_FOUND_flag = true;
                    if (main_how == Read::Damaged) DAMAGED_NOT_RESTORED_flag = true;
                }
            }
            if (event_how != Read::Ok) {
                if (Load_BackUp(EVENT_SAVE_NAME)) {
                    event_rec = EVENT_SAVE_DAT;
                } else {
                    if (event_how == Read::Damaged) DAMAGED_NOT_RESTORED_flag = true;
                    // An event file that is simply not there beside a main file restored from a backup: the notice
                    // still tells the player the day their progress went back to.
                    if (event_how == Read::Missing && main_restored_on >= 0)
                        LOAD_BACKUP_DATE = main_restored_on;
                    else
                        BACKUP_NOT_FOUND_flag = true;
                }
            }
        }
    }
    if (main_rec) SAVE_DAT = main_rec;
    if (event_rec) EVENT_SAVE_DAT = event_rec;
    if (!SAVE_DAT || !EVENT_SAVE_DAT) Create_Records();

    FaileSafe_SAVE();
    Calc_Game_Version_Updat();

    const bool saved = save_reporting(!keep_main_file, !keep_event_file);
    if (main_how == Read::Ok && main_rec == SAVE_DAT && saved && !keep_main_file) Delete_Old_Save();
    Ini_Event_dat();
    LOAD_FINISH_flag = true;
}

bool Save_SaveData() {
    if (unread_pair) {
        base::log::warning("Save Error: 読めなかったセーブファイルを守るため保存しません");
        return false;
    }
    return save_reporting(true, true);
}

void Calc_Game_Version_Updat() {
    const int now = record::version_number(record::settings().app_version);
    auto& r = live();
    if (r.GAME_version >= now) return;
    const int old = r.GAME_version;
    auto badge = [](NEW_FLAG f) { set_New_Flag(f, true); };
    if (old <= 2029) {
        badge(NEW_FLAG::GACHA);
        badge(NEW_FLAG::NOTICE);
        badge(NEW_FLAG::SHOP);
        badge(NEW_FLAG::STORY);
    }
    if (old <= 2031 || old <= 2032) {
        badge(NEW_FLAG::GACHA);
        badge(NEW_FLAG::NOTICE);
    }
    if (old <= 2039) {
        badge(NEW_FLAG::STORY);
        badge(NEW_FLAG::UPGARADE);
        badge(NEW_FLAG::NOTICE);
    }
    r.GAME_version = now;
}

void INI_First_Start() {
    auto& r = live();
    r.first_flag = false;
    r.BGM_val = 1.0f;
    r.SE_val = 1.0f;
    UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE)->get_flag = true;
    if (!WORKER_CHEAM_LIST().empty()) WORKER_CHEAM_LIST()[0]->knd = CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE;
    WORKER_DAT(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE)->app_flag = true;
    set_DISH_HAVE_NUM(DISH_DATA::DISH_KND::ONIGIRI_00, 1);
    const auto onigiri = static_cast<std::size_t>(DISH_DATA::DISH_KND::ONIGIRI_00);
    if (onigiri < CATERING_LIST().size()) {
        auto& c = *CATERING_LIST()[onigiri];
        c.num(static_cast<std::int64_t>(c.num()) + 10);
    }
    r.plate_now -= 10;
    const auto now = GAME_DATA::SERVER_TIME();
    LAST_LOGIN_DATE(now);
    LAST_CAFE_DATE(now);
    // The day test may already have run on the device clock before the server time arrived.
    NEXT_DAY(now);
    NEXT_MONDAY(now);
    NEXT_MONTH(now);
    using F = ITEM_DATA::FURNITURE_KND;
    using D = CAFE_DATA::DIRECTION;
    for (auto f : {F::WOOD_TABLE, F::WOOD_CHAIR, F::NORMAL_KITCHEN, F::NORMAL_CATERING, F::NORMAL_SINK})
        Add_Furniture(f, 1);
    auto place = [](int x, int y, F f, D d) {
        set_Layout_Furniture(x, y, std::make_shared<FURNITURE_SAVE_T_0_2_30>(f, d));
    };
    place(3, 2, F::WOOD_TABLE, D::RIGHT);
    place(4, 2, F::WOOD_CHAIR, D::BACK);
    place(6, 4, F::NORMAL_KITCHEN, D::RIGHT);
    place(3, 4, F::NORMAL_CATERING, D::RIGHT);
    place(0, 4, F::NORMAL_SINK, D::RIGHT);
}

void Bug_Faile_safe() {
    using F = ITEM_DATA::FURNITURE_KND;
    for (auto f : {F::WOOD_TABLE, F::WOOD_CHAIR, F::NORMAL_KITCHEN, F::NORMAL_CATERING, F::NORMAL_SINK})
        if (Get_Furniture(f) == 0) Add_Furniture(f, 1);
    for (auto& w : live().Worker_dat)
        if (w && w->HAVE_NUM() > 0) w->app_flag = true;
}

}  // namespace SAVE_DAT_scr
