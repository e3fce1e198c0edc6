// Start-up, load and save of the store. A read goes into a fresh record that becomes live only when it succeeded;
// an unreadable file is renamed to "<name>.damaged" before anything is saved; old files are removed only once the
// upgraded record is on disk.
#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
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

// A damaged file set aside earlier stays: with no backup to restore, it is all that is left of the progress before
// it. Up to eight are kept ("<name>.damaged", then ".damaged.2" on); past them the newest takes the last place.
std::string aside_path(const std::string& path) {
    std::string to = path + ".damaged";
    for (int n = 2; n <= 8 && base::files::exists(to); ++n) to = path + ".damaged." + std::to_string(n);
    return to;
}

bool set_aside(const std::string& name) {
    const std::string path = record::save_path(name);
    if (!base::files::exists(path)) return true;
    const std::string to = aside_path(path);
    if (base::files::rename(path, to)) {
        base::log::warningf("読めないセーブファイルを退避しました: {}", base::files::file_name(to));
        return true;
    }
    base::log::errorf("読めないセーブファイルを退避できません: {}", name);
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

std::string without_bin(const std::string& name) {
    return base::ends_with(name, ".bin") ? name.substr(0, name.size() - 4) : name;
}

// The two files are committed as a pair. Each new file is first written whole under a staging name; when both
// change, a marker naming them is written before the first one takes its place and removed after the second. A
// start that finds the marker completes the pair; staged files without a marker are an interrupted save and go. So a
// stop at any point leaves the old pair or the new one, never a new main file beside an old event file.
const std::string PAIR_MARKER = ".save_pair";

std::string staged(const std::string& name) {
    return "." + name + ".next";
}

// Whether a stopped save's marker names the file and its staged successor still waits to take its place.
bool pending_in_pair(const std::string& name) {
    const std::string marker = record::save_path(PAIR_MARKER);
    return base::files::exists(marker) && base::files::exists(record::save_path(staged(name))) &&
           base::files::read(marker).value_or("").find(name) != std::string::npos;
}

// Finishes the pair a stopped save left behind; false when that cannot be done now (nothing is lost then: the
// marker and the staged files stay for the next try).
bool finish_pending_pair() {
    const std::string marker = record::save_path(PAIR_MARKER);
    const std::string names[] = {current_main(), current_event()};
    if (!base::files::exists(marker)) {
        for (const auto& n : names)
            if (base::files::exists(record::save_path(staged(n)))) base::files::remove(record::save_path(staged(n)));
        return true;
    }
    for (const auto& n : names) {
        if (!pending_in_pair(n)) continue;
        if (!base::files::rename(record::save_path(staged(n)), record::save_path(n))) {
            base::log::errorf("保存の続きを完了できません: {}", n);
            return false;
        }
        base::log::warningf("中断された保存を完了しました: {}", n);
    }
    return base::files::remove(marker);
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
    if (pair && !base::files::write_atomic(record::save_path(PAIR_MARKER), parts[0].name + "\n" + parts[1].name + "\n"))
        throw record::StorageError("cannot write " + PAIR_MARKER);
    for (const auto& p : parts)
        if (!base::files::rename(record::save_path(staged(p.name)), record::save_path(p.name)))
            throw record::StorageError("cannot replace " + p.name);
    if (pair && !base::files::remove(record::save_path(PAIR_MARKER)))
        base::log::warningf("保存の目印を消せません: {}", PAIR_MARKER);
}

bool save_files(bool write_main, bool write_event) {
    if (!record::ensure_save_dir()) throw record::StorageError("cannot create the save folder");
    if (!finish_pending_pair()) throw record::StorageError("cannot finish the previous save");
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
    if (live().first_flag) INI_First_Start();
    Bug_Faile_safe();
}

void Load_SaveData() {
    record::ensure_save_dir();
    // A save stopped between its two files is completed before either is read. When that cannot be done now, the
    // files it staged are read in place of the ones they replace: reading one file of the old pair beside one of the
    // new would hand out again what the new pair marks as given.
    const bool completed = finish_pending_pair();
    auto to_read = [completed](const std::string& name) {
        return !completed && pending_in_pair(name) ? staged(name) : name;
    };
    BACKUP_NOT_FOUND_flag = false;
    SAVE_LOAD_FAILD_flag = false;
    DAMAGED_NOT_RESTORED_flag = false;
    keep_main_file = false;
    keep_event_file = false;
    if (!SAVE_DAT || !EVENT_SAVE_DAT) Create_Records();

    bool main_read = false;
    std::int32_t main_restored_on = -1;
    auto version = existing_main_version();
    std::string main_name = version ? versioned_name(MAIN_SAVE_NAME, *version) : std::string();
    if (to_read(current_main()) != current_main()) {
        version = MAIN_SAVE_VERSION[0];
        main_name = to_read(current_main());
    }
    try {
        if (!version) throw SaveError("Main_Save not found:");
        RecordPtr rec;
        if (*version >= 2050) {
            rec = std::make_shared<PLAYER_DAT_0_2_50_T>();
            Input_SAVE_DAT(*rec, main_name);
        } else {
            rec = Load_and_Upgrade_MAIN_SAVE(record::save_path(main_name), *version);
            if (!rec) throw SaveError("Error_Main_Save_Update: unknown version");
        }
        SAVE_DAT = rec;
        main_read = true;
    } catch (const std::exception& e) {
        SAVE_LOAD_FAILD_flag = true;
        base::log::warning(std::string("Load Error: ") + e.what());
        if (version && !set_aside(main_name)) keep_main_file = true;
        if (Load_BackUp(MAIN_SAVE_NAME)) {
            main_restored_on = LOAD_BACKUP_DATE;
        } else {
            BACKUP_NOT_FOUND_flag = true;
            if (version) DAMAGED_NOT_RESTORED_flag = true;
        }
    }

    FaileSafe_SAVE();
    Calc_Game_Version_Updat();

    std::optional<std::int32_t> event_version;
    for (auto v : EVENT_SAVE_VERSION) {
        if (base::files::exists(record::save_path(event_file_name(v)))) {
            event_version = v;
            break;
        }
    }
    std::string event_name = event_version ? event_file_name(*event_version) : std::string();
    if (to_read(current_event()) != current_event()) {
        event_version = EVENT_SAVE_VERSION[0];
        event_name = to_read(current_event());
    }
    try {
        if (!event_version) throw SaveError("Event_Save not found:");
        auto ev = Load_and_Upgrade_EVENT_SAVE(record::save_path(event_name), *event_version);
        if (!ev) throw SaveError("Event_Save not found:");
        EVENT_SAVE_DAT = ev;
    } catch (const std::exception& e) {
        SAVE_LOAD_FAILD_flag = true;
        base::log::warning(std::string("Load Error: ") + e.what());
        if (event_version && !set_aside(event_name)) keep_event_file = true;
        if (!Load_BackUp(EVENT_SAVE_NAME)) {
            if (event_version) DAMAGED_NOT_RESTORED_flag = true;
            // An event file that is simply not there beside a main file restored from a backup: the notice still
            // tells the player the day their progress went back to.
            if (!event_version && main_restored_on >= 0)
                LOAD_BACKUP_DATE = main_restored_on;
            else
                BACKUP_NOT_FOUND_flag = true;
        }
    }

    const bool saved = save_reporting(!keep_main_file, !keep_event_file);
    if (main_read && saved && !keep_main_file) Delete_Old_Save();
    Ini_Event_dat();
    LOAD_FINISH_flag = true;
}

bool Save_SaveData() {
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
