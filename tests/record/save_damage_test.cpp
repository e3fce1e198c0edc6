// Saves that were damaged or tampered with: values out of range or unreadable, kinds nobody knows, backups that only
// look like backups or carry a date to come, and a save stopped between its two files.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "record/save_container.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;

namespace {

const std::string MAIN = "Virelle_save_000002050.bin";

struct Logged {
    std::vector<std::string> lines;
    Logged() {
        base::log::set_sink([this](base::log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    ~Logged() { base::log::set_sink(nullptr); }
    bool has(std::string_view piece) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }
};

std::size_t april_posts() {
    return static_cast<std::size_t>(std::count_if(out_POST_BOX_DAT().begin(), out_POST_BOX_DAT().end(),
                                                  [](const PostPtr& p) { return p->name == "四月馬鹿"; }));
}

// One post of the gifts in a JSON list, as the file keeps it.
void put_post(record::SaveContainer& c, const std::string& gifts) {
    c.put_list("post_dat", "[{\"name\":\"p\",\"limit_time\":\"20300101000000\",\"gift_list\":" + gifts + "}]");
}
void expect_one_gift_of(std::int32_t num) {
    ASSERT_EQ(out_POST_BOX_DAT().size(), 1u);
    ASSERT_EQ(out_POST_BOX_DAT()[0]->gift_list.size(), 1u);
    EXPECT_EQ(out_POST_BOX_DAT()[0]->gift_list[0]->num, num);
}

}  // namespace

// Each row damages one value of a sound file; the load keeps the rest, brings the value back to something the
// game can use, logs the repair, and the café's record opens.
TEST_F(RecordTest, DamagedValuesAreRepairedAndLogged) {
    struct Row {
        const char* what;
        std::function<void(record::SaveContainer&)> damage;
        std::function<void()> check;
        const char* logged;
    };
    const std::string long_name(200000, 'a');
    const Row rows[] = {
        {"unreadable café level", [](auto& c) { c.put_text("cafe_lv", "12a"); }, [] { EXPECT_EQ(CAFE_LV(), 1); },
         "cafe_lv"},
        {"unreadable stamina", [](auto& c) { c.put_text("stamina_now", "lots"); },
         [] { EXPECT_EQ(NOW_STAMINA(), 150); }, "stamina_now"},
        {"unreadable volume", [](auto& c) { c.put_text("BGM_val", "loud"); }, [] { EXPECT_EQ(BGM_VAL(), 1.0f); },
         "BGM_val"},
        {"café money far below zero", [](auto& c) { c.put_int("cafe_money", -2147483648LL); },
         [] { EXPECT_EQ(CAFE_MONEY(), 0); }, "cafe_money"},
        {"café level 100,000", [](auto& c) { c.put_int("cafe_lv", 100000); }, [] { EXPECT_EQ(CAFE_LV(), 999); },
         "cafe_lv"},
        {"gems beyond their cap", [](auto& c) { c.put_int("gem", 2147483647); },
         [] { EXPECT_EQ(GEM(), lim(P_DAT::GEM_MAX)); }, "gem"},
        {"a café name of 200,000 characters", [&](auto& c) { c.put_text("cafe_name", long_name); },
         [] { EXPECT_EQ(CAFE_NAME(), std::string(12, 'a')); }, "店名"},
        {"a name cut inside a character", [](auto& c) { c.put_text("cafe_name", "翠環カフェ翠環カフェ翠環カフェ"); },
         [] { EXPECT_EQ(CAFE_NAME(), "翠環カフェ翠環カフェ翠環"); }, "店名"},
        {"a dish level of minus five", [](auto& c) { c.put_list("Dish_dat", "[{\"Have_num\":500,\"LV\":-5}]"); },
         [] {
             EXPECT_EQ(live().Dish_dat[0]->LV, 1);
             EXPECT_EQ(live().Dish_dat[0]->Have_num, 90);
         },
         "Dish"},
        {"an unknown staff kind in the team",
         [](auto& c) { c.put_list("Worker_Cheam_list", "[{\"knd\":9999,\"state\":3},{\"knd\":1}]"); },
         [] {
             EXPECT_EQ(WORKER_CHEAM_LIST()[0]->knd, CHAR_DATA_cafe::WORKER_KND::None);
             EXPECT_EQ(WORKER_CHEAM_LIST()[0]->state, Worker_base::WORKER_STATE::None);
             EXPECT_EQ(WORKER_CHEAM_LIST()[1]->knd, CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE);
         },
         "店員"},
        {"an unknown unit in a formation",
         [](auto& c) { c.put_list("Unit_Formation_03", "[{\"name\":\"x\",\"Unit_knd\":[1,9999,2]}]"); },
         [] {
             using U = CHAR_DATA_battle::UNIT_KND;
             EXPECT_EQ(live().Unit_Formation_03[0]->Unit_knd,
                       (std::vector<U>{U::RURIRUZA_ZE, U::None, static_cast<U>(2)}));
         },
         "ユニット"},
        {"unknown furniture and floor in the layout",
         [](auto& c) {
             c.put_list("Furniture_dat_0", "[{\"knd\":9999,\"deco_knd\":-3}]");
             c.put_list("Floor_dat_0", "[{\"knd\":777}]");
         },
         [] {
             EXPECT_EQ(get_Layout_Furniture(0, 0)->knd, ITEM_DATA::FURNITURE_KND::None);
             EXPECT_EQ(get_Layout_Furniture(0, 0)->deco_knd, ITEM_DATA::FURNITURE_KND::None);
             EXPECT_EQ(get_Layout_Floor(0, 0)->knd, ITEM_DATA::FLOOR_KND::INI_FLOOR_00);
         },
         "家具"},
        {"an unknown dish in the catering stock",
         [](auto& c) { c.put_list("Catering_dat", "[{\"knd\":0},{\"knd\":4444,\"NUM\":3,\"ORDER\":0}]"); },
         [] {
             EXPECT_EQ(CATERING_LIST()[1]->knd, static_cast<DISH_DATA::DISH_KND>(1));
             EXPECT_EQ(CATERING_LIST()[1]->NUM, 3);
         },
         "料理"},
        {"a gift of an unknown item",
         [](auto& c) { put_post(c, "[{\"item_knd\":9999,\"num\":5},{\"item_knd\":1,\"num\":7}]"); },
         [] { expect_one_gift_of(7); }, "贈り物"},
        // Counts inside lists come within the record's limits as single values do, where a narrow field would wrap.
        {"item counts of -1, 70,000 and 65,536",
         [](auto& c) {
             using ITEM_DATA::ITEM_KND;
             std::vector<std::string> counts(base::enum_count<ITEM_KND>(), "0");
             counts[static_cast<std::size_t>(ITEM_KND::DISC_UP_C)] = "-1";
             counts[static_cast<std::size_t>(ITEM_KND::DISC_UP_D)] = "70000";
             counts[static_cast<std::size_t>(ITEM_KND::STAMINU_50)] = "65536";
             std::string list;
             for (const auto& n : counts) list += (list.empty() ? "" : ",") + n;
             c.put_list("Item_Normal", "[" + list + "]");
         },
         [] {
             using ITEM_DATA::ITEM_KND;
             EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::DISC_UP_C), 0);
             EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::DISC_UP_D), Item_cap(ITEM_KND::DISC_UP_D));
             EXPECT_EQ(get_ITEM_NORMAL(ITEM_KND::STAMINU_50), Item_cap(ITEM_KND::STAMINU_50));
         },
         "Item_Normal"},
        {"a staff member held 257 times",
         [](auto& c) { c.put_list("Worker_dat", "[{},{\"Have_num\":257,\"app_flag\":true}]"); },
         [] { EXPECT_EQ(WORKER_DAT(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE)->HAVE_NUM(), 10); }, "Have_num"},
        {"a unit level of 4,294,967,301",
         [](auto& c) { c.put_list("Unit_dat", "[{\"Base_knd\":1,\"LV\":4294967301,\"LV_cap\":90}]"); },
         [] { EXPECT_EQ(UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE)->LV(), 90); }, "LV"},
        // Levels and caps come within the record's limits, not only within their fields' widths.
        {"staff levels of -4,294,967,295 and 50 under a cap of 20",
         [](auto& c) {
             c.put_list("Worker_dat", "[{},{\"LV\":-4294967295,\"app_flag\":true},{\"LV\":50,\"LV_cap\":20}]");
         },
         [] {
             using W = CHAR_DATA_cafe::WORKER_KND;
             EXPECT_EQ(WORKER_DAT(W::RURIRUZA_ZE)->LV, 1);
             EXPECT_EQ(WORKER_DAT(W::TSUBAKURA_QZ)->LV, 20);
         },
         "Worker LV"},
        {"staff caps of 1,000 and -5",
         [](auto& c) { c.put_list("Worker_dat", "[{},{\"LV\":500,\"LV_cap\":1000},{\"LV_cap\":-5}]"); },
         [] {
             using W = CHAR_DATA_cafe::WORKER_KND;
             EXPECT_EQ(WORKER_DAT(W::RURIRUZA_ZE)->LV_cap, 99);
             EXPECT_EQ(WORKER_DAT(W::RURIRUZA_ZE)->LV, 99);
             EXPECT_EQ(WORKER_DAT(W::TSUBAKURA_QZ)->LV_cap, 9);
         },
         "Worker LV_cap"},
        {"unit caps of 65,535 and 0",
         [](auto& c) {
             c.put_list("Unit_dat",
                        "[{\"Base_knd\":1,\"LV\":40,\"LV_cap\":65535},{\"Base_knd\":2,\"LV\":40,\"LV_cap\":0}]");
         },
         [] {
             using U = CHAR_DATA_battle::UNIT_KND;
             EXPECT_EQ(UNIT_DAT(U::RURIRUZA_ZE)->LV_cap, 99);
             EXPECT_EQ(UNIT_DAT(static_cast<U>(2))->LV_cap, 90);
             EXPECT_EQ(UNIT_DAT(static_cast<U>(2))->LV(), 40);
         },
         "Unit LV_cap"},
        {"spell levels of 5,000 and -3",
         [](auto& c) {
             c.put_list(
                 "Unit_dat",
                 "[{\"Base_knd\":1,\"Spell_dat\":[{\"frame_num\":0,\"LV\":5000},{\"frame_num\":101,\"LV\":-3}]}]");
         },
         [] {
             const auto& slots = UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE)->Spell_dat;
             EXPECT_EQ(slots.at(0)->LV, GAME_define::SPELL_LV_CAP);
             EXPECT_EQ(slots.at(101)->LV, 0);
         },
         "Spell LV"},
        {"300 challenges left of a stage",
         [](auto& c) { c.put_list("Stage_chalenge_num", "[{\"name\":\"Root/DAILY/EXP\",\"cnt\":300}]"); },
         [] { EXPECT_EQ(Get_Stage_challenge().at("Root/DAILY/EXP"), 255); }, "Stage_chalenge_num"},
        {"a mission count of -2^31",
         [](auto& c) { c.put_list("Normal_mission_save_dat", "[{\"cnt\":-2147483648,\"Limit\":\"20300101000000\"}]"); },
         [] { EXPECT_EQ(NORMAL_MISSION_SAVE()[0]->cnt, 0); }, "mission cnt"},
        {"a gift of -100,000 pieces",
         [](auto& c) { put_post(c, "[{\"item_knd\":60,\"num\":-100000,\"category\":1}]"); },
         [] { expect_one_gift_of(0); }, "gift num"},
    };
    INI_Calc();
    Save_SaveData();
    const std::string sound = *base::files::read(save_path(MAIN));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        record::SaveContainer c;
        c.decode(sound);
        row.damage(c);
        c.save(save_path(MAIN));
        Logged log;
        restart();
        EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
        row.check();
        EXPECT_TRUE(log.has(row.logged));
        // What was repaired is what the next start reads.
        restart();
        EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
        row.check();
    }
}

// Only exact backup names count toward the limit of eight and are ever deleted; a backup dated after today (a clock
// that once ran ahead) neither stands in for today's backup nor wins the restore.
TEST_F(RecordTest, BackupNamesMustMatchExactlyAndFutureDatesDoNotCount) {
    INI_Calc();
    for (int d = 12; d <= 17; ++d) {
        set_now(at(2025, 6, d, 9));
        GEM(d);
        Save_SaveData();
    }
    const auto real = base::files::list(record::save_dir(), "BackUp_Virelle_save_*");
    ASSERT_EQ(real.size(), 6u);
    for (int i = 1; i <= 9; ++i)
        base::files::write_atomic(save_path("BackUp_Virelle_save_00000205_2027010" + std::to_string(i) + ".bin"), "x");
    base::files::write_atomic(save_path("BackUp_Virelle_save_000002050_20251399.bin"), "x");
    set_now(at(2025, 6, 18, 9));
    Save_SaveData();
    for (const auto& n : real) EXPECT_TRUE(base::files::exists(save_path(n))) << n;
    EXPECT_TRUE(base::files::exists(save_path("BackUp_Virelle_save_000002050_20250618.bin")));
    EXPECT_TRUE(base::files::exists(save_path("BackUp_Virelle_save_00000205_20270109.bin")));

    set_now(at(2025, 6, 19, 9));
    GEM(19);
    Save_SaveData();
    EXPECT_TRUE(base::files::exists(save_path("BackUp_Virelle_save_000002050_20250619.bin")));
    GEM(20);
    Save_SaveData();  // the backup of the 19th holds the file of the 18th (17 gems): the day's first save made it
    // A sound backup dated next year, as made while the clock ran ahead.
    const std::string future = "BackUp_Virelle_save_000002050_20260618.bin";
    GEM(999);
    base::files::write_atomic(save_path(future), Encode_SAVE_DAT(live()));
    base::files::write_atomic(save_path(MAIN), "damaged");
    Logged quiet;
    restart();
    EXPECT_EQ(LOAD_BACKUP_DATE, 20250619);
    EXPECT_EQ(GEM(), 17);
    EXPECT_TRUE(base::files::exists(save_path(future)));
}

// A save that stops after the main file took its place and before the event file did, by a failure or by the
// process being killed, must not hand the dated presents out a second time.
TEST_F(RecordTest, ASaveStoppedBetweenItsTwoFilesPaysNothingTwice) {
    const std::string event_path = save_path("Virelle_Event_save_000002025.bin");
    for (bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "failed");
        std::filesystem::remove_all(record::save_dir());
        set_now(at(2022, 4, 8, 12));
        restart();
        Save_SaveData();
        ASSERT_EQ(april_posts(), 0u);
        // The café opens: both April presents go into the post box and are marked given, then the café saves.
        auto stop_at_event_file = [event_path](base::files::Op, const std::string& path) { return path == event_path; };
        if (kill) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                base::log::set_sink([](base::log::Level, std::string_view) {});
                calc_EVENT_PRESENT();
                base::files::set_fault_hook([&](base::files::Op op, const std::string& path) {
                    if (stop_at_event_file(op, path)) ::_exit(0);
                    return false;
                });
                Save_SaveData();
                ::_exit(3);  // never reached the event file
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0);
        } else {
            calc_EVENT_PRESENT();
            ASSERT_EQ(april_posts(), 1u);
            Logged quiet;
            base::files::set_fault_hook(stop_at_event_file);
            Save_SaveData();
            base::files::set_fault_hook(nullptr);
        }
        restart();
        EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
        calc_EVENT_PRESENT();  // the next café start
        EXPECT_LE(april_posts(), 1u);
        EXPECT_EQ(april_posts() == 1, EVENT_SAVE_DAT->bool_list.at(EVENT_KND::APRIL_FOOL_2022));
        Save_SaveData();
        restart();
        calc_EVENT_PRESENT();
        EXPECT_EQ(april_posts(), 1u);
    }
}

// A file that is there but cannot be read, with no backup to restore, is told to the player (the damaged file is
// kept); a first start, with no files at all, is not.
TEST_F(RecordTest, DamageWithNothingToRestoreIsReported) {
    INI_Calc();
    EXPECT_FALSE(DAMAGED_NOT_RESTORED_flag);
    Save_SaveData();
    for (const std::string& name : {MAIN, std::string("Virelle_Event_save_000002025.bin")}) {
        SCOPED_TRACE(name);
        for (const auto& n : base::files::list(record::save_dir(), "BackUp_*")) base::files::remove(save_path(n));
        base::files::write_atomic(save_path(name), "damaged");
        Logged quiet;
        restart();
        EXPECT_TRUE(SAVE_LOAD_FAILD_flag);
        EXPECT_TRUE(DAMAGED_NOT_RESTORED_flag);
        EXPECT_EQ(*base::files::read(save_path(name + ".damaged")), "damaged");
        restart();
        EXPECT_FALSE(DAMAGED_NOT_RESTORED_flag);
        // The file that replaced it is damaged as well: the first damaged file, all that is left of the progress
        // before, is still kept beside the second.
        for (const auto& n : base::files::list(record::save_dir(), "BackUp_*")) base::files::remove(save_path(n));
        base::files::write_atomic(save_path(name), "damaged again");
        restart();
        EXPECT_TRUE(DAMAGED_NOT_RESTORED_flag);
        EXPECT_EQ(*base::files::read(save_path(name + ".damaged")), "damaged");
        const auto kept = base::files::list(record::save_dir(), name + ".damaged*");
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const std::string& n) {
            return base::files::read(save_path(n)) == "damaged again";
        }));
        for (const auto& n : kept) base::files::remove(save_path(n));
    }
}

namespace {

// Runs `work` in a child process that dies, as by a kill, just before its `stop`-th change to the disk (counting
// from 0); the child also dies when `work` returns. The result is whether the stop was reached.
bool killed_before_change(int stop, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        base::log::set_sink([](base::log::Level, std::string_view) {});
        int seen = 0;
        base::files::set_fault_hook([&](base::files::Op, const std::string&) {
            if (seen++ == stop) ::_exit(0);
            return false;
        });
        work();
        ::_exit(1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) ADD_FAILURE() << "child lost";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void copy_folder(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to);
}

}  // namespace

// A kill before any one change of a save that writes both files, or of the start that completes such a save, leaves
// the old pair or the new one: the next start reads it without damage, the dated present is in the post box exactly
// when the event file marks it given, and no staging file or marker outlives that start. A start that cannot complete
// the commit (a change failing once) plays on with the pair the commit stands for. The player's files are a
// current pair, or a main file of an older release alone, whose first start upgrades it and writes both files anew.
TEST_F(RecordTest, AKillAtAnyStepOfAPairedSaveLeavesOnePairOrTheOther) {
    set_now(at(2022, 4, 8, 12));
    const std::string before = dir + "/before", pending = dir + "/pending";
    const std::function<void()> starts[] = {
        [] {
            restart();
            GEM(1234);
            Save_SaveData();
        },
        [] {
            auto old = std::make_shared<PLAYER_DAT_0_2_30_T>();
            old->first_flag = false;
            old->gem = 1234;
            ASSERT_TRUE(record::ensure_save_dir());
            base::files::write_atomic(record::save_path("Virelle_save_000002030.bin"), graph::write_player(*old, 2030));
        },
    };
    auto consistent = [&] {
        Logged quiet;
        restart();
        // Nothing was restored or lost (an event file not yet written is no damage).
        EXPECT_FALSE(DAMAGED_NOT_RESTORED_flag);
        EXPECT_TRUE(!SAVE_LOAD_FAILD_flag || BACKUP_NOT_FOUND_flag);
        EXPECT_EQ(GEM(), 1234);
        for (const auto& n : files()) EXPECT_EQ(n.find(".next"), std::string::npos) << n;
        EXPECT_FALSE(base::files::exists(save_path(".save_pair")));
        calc_EVENT_PRESENT();
        EXPECT_EQ(april_posts(), 1u);
    };
    for (std::size_t start = 0; start < std::size(starts); ++start) {
        SCOPED_TRACE(start == 0 ? "a current pair" : "an older main file");
        std::filesystem::remove_all(record::save_dir());
        starts[start]();
        copy_folder(record::save_dir(), before);
        int stops = 0, pairs_left = 0;
        for (int stop = 0;; ++stop) {
            SCOPED_TRACE("save killed before change " + std::to_string(stop));
            copy_folder(before, record::save_dir());
            // The game starts, the café opens and gives the present, then saves both files.
            const bool hit = killed_before_change(stop, [] {
                restart();
                calc_EVENT_PRESENT();
                Save_SaveData();
            });
            if (!hit) break;
            ++stops;
            if (base::files::exists(save_path(".save_pair"))) {
                ++pairs_left;
                copy_folder(record::save_dir(), pending);
                for (int again = 0;; ++again) {
                    SCOPED_TRACE("start killed before, or failing at, change " + std::to_string(again));
                    copy_folder(pending, record::save_dir());
                    if (!killed_before_change(again, [] { restart(); })) break;
                    consistent();
                    // The same change fails instead, once: the game plays on, and what it saves later is one pair.
                    copy_folder(pending, record::save_dir());
                    {
                        Logged quiet;
                        int seen = 0;
                        base::files::set_fault_hook(
                            [&](base::files::Op, const std::string&) { return seen++ == again; });
                        restart();
                        base::files::set_fault_hook(nullptr);
                        calc_EVENT_PRESENT();
                        Save_SaveData();
                    }
                    consistent();
                }
                copy_folder(pending, record::save_dir());
            }
            consistent();
        }
        // The kills fall in the start's own save too; at least two of the café save's fall while the marker is down.
        EXPECT_GE(stops, 6);
        EXPECT_GE(pairs_left, 2);
    }
}

// A main file restored from a backup is told to the player even when the event file is missing with no backup of its
// own (as beside a main file of the oldest releases): the player's progress went back to the backup's day.
TEST_F(RecordTest, AMainFileRestoredBesideAMissingEventFileIsTold) {
    saved_over_two_days(300, 400);  // the day's backup holds 300
    base::files::write_atomic(save_path(MAIN), "damaged");
    for (const auto& n : base::files::list(record::save_dir(), "*Event_save*")) base::files::remove(save_path(n));
    Logged quiet;
    restart();
    EXPECT_EQ(GEM(), 300);
    // What the title's notice reads: shown when a load failed and no restore came up empty, with the day restored.
    EXPECT_TRUE(SAVE_LOAD_FAILD_flag);
    EXPECT_FALSE(BACKUP_NOT_FOUND_flag);
    EXPECT_EQ(LOAD_BACKUP_DATE, 20250612);
    EXPECT_FALSE(DAMAGED_NOT_RESTORED_flag);
}

namespace {

const std::string EVENT = "Virelle_Event_save_000002025.bin";

// Each file of the save folder with its size and a hash of its bytes.
std::map<std::string, std::string> folder_bytes() {
    std::map<std::string, std::string> out;
    for (const auto& n : base::files::list(record::save_dir(), "*")) {
        const auto bytes = base::files::read(record::save_path(n));
        out[n] = bytes ? std::to_string(bytes->size()) + ":" + std::to_string(std::hash<std::string>{}(*bytes))
                       : "unreadable";
    }
    return out;
}

void cut(const std::string& path, std::size_t size) {
    const auto bytes = base::files::read(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    base::files::write_atomic(path, bytes->substr(0, std::min(size, bytes->size())));
}

// A first start on 2022-04-07 and its save, then the start of 2022-04-08 (whose backups hold the pair of the 7th):
// the café opens and gives the April presents.
void april_presents_given() {
    std::filesystem::remove_all(record::save_dir());
    RecordTest::set_now(RecordTest::at(2022, 4, 7, 12));
    restart();
    Save_SaveData();
    RecordTest::set_now(RecordTest::at(2022, 4, 8, 12));
    restart();
    calc_EVENT_PRESENT();
}

}  // namespace

// An open or read that fails says nothing of what the file holds: the read is tried again, and when it still fails
// the storage error window shows, nothing is set aside, restored or saved, and the file reads at the next start.
TEST_F(RecordTest, AReadThatFailsIsNotDamage) {
    saved_over_two_days(300, 400);  // the day's backups hold the files of the day before
    CAFE_MONEY(100);
    Save_SaveData();
    struct Row {
        const char* name;
        std::string file;
        int failures;
    };
    const Row rows[] = {
        {"the main file fails once", MAIN, 1},
        {"the main file fails at every try", MAIN, 1000},
        {"the event file fails once", EVENT, 1},
        {"the event file fails at every try", EVENT, 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = folder_bytes();
        std::vector<ERROR_KND> raised;
        Raise_Error_Window = [&](const MyException& e) { raised.push_back(e.Error_knd); };
        int left = row.failures;
        base::files::set_read_fault_hook(
            [&](const std::string& path) { return base::files::file_name(path) == row.file && left-- > 0; });
        {
            Logged quiet;
            restart();
            const bool stopped = row.failures > 1;
            EXPECT_EQ(raised, stopped ? std::vector<ERROR_KND>{ERROR_KND::Storage_Lack} : std::vector<ERROR_KND>{});
            EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
            EXPECT_FALSE(DAMAGED_NOT_RESTORED_flag);
            EXPECT_EQ(LOAD_FINISH_flag, !stopped);
            if (stopped) {
                // Nothing is written while the file waits, whatever asks for a save.
                EXPECT_FALSE(Save_SaveData());
            } else {
                EXPECT_EQ(CAFE_MONEY(), 100);
                EXPECT_EQ(GEM(), 400);
            }
        }
        base::files::set_read_fault_hook(nullptr);
        Raise_Error_Window = nullptr;
        if (row.failures > 1) {
            EXPECT_EQ(folder_bytes(), before);
        }
        restart();
        EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
        EXPECT_EQ(CAFE_MONEY(), 100);
        EXPECT_EQ(GEM(), 400);
        EXPECT_TRUE(base::files::list(record::save_dir(), "*.damaged*").empty());
    }
}

// Ten damages in a row are ten files kept; the same damage once more is not kept twice.
TEST_F(RecordTest, EveryDamagedFileIsKept) {
    INI_Calc();
    Save_SaveData();
    Logged quiet;
    auto kept = [] { return base::files::list(record::save_dir(), MAIN + ".damaged*"); };
    for (int i = 1; i <= 10; ++i) {
        for (const auto& n : base::files::list(record::save_dir(), "BackUp_*")) base::files::remove(save_path(n));
        base::files::write_atomic(save_path(MAIN), "damaged " + std::to_string(i));
        restart();
    }
    std::set<std::string> contents;
    for (const auto& n : kept()) contents.insert(*base::files::read(save_path(n)));
    EXPECT_EQ(contents.size(), 10u);
    EXPECT_EQ(kept().size(), 10u);
    base::files::write_atomic(save_path(MAIN), "damaged 3");
    restart();
    EXPECT_EQ(kept().size(), 10u);
    EXPECT_FALSE(base::files::exists(save_path(MAIN)) &&
                 base::files::read(save_path(MAIN)) == std::optional<std::string>("damaged 3"));
}

// A save stopped after its marker, whose staged files are then cut, lost or replaced by another save: a staged file
// that is not what was staged never replaces a file, the pair falls back to the files before that save (from the
// backups when one file of the new pair had already taken its place), the player is told, and the presents are in
// the post box exactly once.
TEST_F(RecordTest, AStoppedPairIsCheckedBeforeItIsCompleted) {
    enum class Damage { Cut, Delete, Earlier };  // Earlier: the file as it was before that save, which reads
    struct Row {
        const char* name;
        std::string stop_at;  // the file whose taking of its place fails
        std::string staged;   // the staged file then damaged
        Damage damage;
    };
    const Row rows[] = {
        {"the staged main file cut", MAIN, MAIN, Damage::Cut},
        {"the staged main file deleted", MAIN, MAIN, Damage::Delete},
        {"the staged main file an earlier save", MAIN, MAIN, Damage::Earlier},
        {"the staged event file cut", MAIN, EVENT, Damage::Cut},
        {"the staged event file deleted", MAIN, EVENT, Damage::Delete},
        {"the staged event file an earlier save", MAIN, EVENT, Damage::Earlier},
        {"the main file in place, the staged event file cut", EVENT, EVENT, Damage::Cut},
        {"the main file in place, the staged event file deleted", EVENT, EVENT, Damage::Delete},
        {"the main file in place, the staged event file an earlier save", EVENT, EVENT, Damage::Earlier},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Logged quiet;
        april_presents_given();
        const auto main_before = *base::files::read(save_path(MAIN));
        const auto staged_before = *base::files::read(save_path(row.staged));
        const std::string stop = save_path(row.stop_at);
        base::files::set_fault_hook(
            [&](base::files::Op op, const std::string& path) { return op == base::files::Op::Rename && path == stop; });
        EXPECT_FALSE(Save_SaveData());
        base::files::set_fault_hook(nullptr);
        const std::string staged = save_path("." + row.staged + ".next");
        ASSERT_TRUE(base::files::exists(staged) && base::files::exists(save_path(".save_pair")));
        ASSERT_NE(*base::files::read(staged), staged_before);
        switch (row.damage) {
            case Damage::Cut: cut(staged, 1000); break;
            case Damage::Delete: base::files::remove(staged); break;
            case Damage::Earlier: base::files::write_atomic(staged, staged_before); break;
        }
        restart();
        EXPECT_TRUE(SAVE_NOT_KEPT_flag);
        if (row.stop_at == MAIN) {
            EXPECT_EQ(*base::files::read(save_path(MAIN)), main_before);
        }
        EXPECT_EQ(base::files::exists(staged + ".damaged"), row.damage != Damage::Delete);
        EXPECT_FALSE(base::files::exists(staged));
        calc_EVENT_PRESENT();
        EXPECT_EQ(april_posts(), 1u);
        Save_SaveData();
        restart();
        EXPECT_FALSE(SAVE_NOT_KEPT_flag);
        calc_EVENT_PRESENT();
        EXPECT_EQ(april_posts(), 1u);
    }
}

// After the April presents, one file of the pair is cut or deleted: both come back from the backups of one save, so
// the presents are neither handed out again nor lost; the file that read is kept aside.
TEST_F(RecordTest, TheTwoFilesComeBackFromOneSave) {
    struct Row {
        const char* name;
        std::string file;
        bool remove;
    };
    const Row rows[] = {
        {"the event file cut", EVENT, false},
        {"the event file deleted", EVENT, true},
        {"the main file cut", MAIN, false},
        {"the main file deleted", MAIN, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Logged quiet;
        april_presents_given();
        Save_SaveData();
        ASSERT_EQ(april_posts(), 1u);
        if (row.remove)
            base::files::remove(save_path(row.file));
        else
            cut(save_path(row.file), 40);
        restart();
        EXPECT_TRUE(SAVE_LOAD_FAILD_flag);
        EXPECT_FALSE(BACKUP_NOT_FOUND_flag);
        EXPECT_EQ(LOAD_BACKUP_DATE, 20220408);
        const std::string partner = row.file == MAIN ? EVENT : MAIN;
        EXPECT_TRUE(base::files::exists(save_path(partner + ".replaced")));
        calc_EVENT_PRESENT();
        EXPECT_EQ(april_posts(), 1u);
        EXPECT_TRUE(EVENT_SAVE_DAT->bool_list.at(EVENT_KND::APRIL_FOOL_2022));
        Save_SaveData();
        restart();
        calc_EVENT_PRESENT();
        EXPECT_EQ(april_posts(), 1u);
    }
}

// When the newest main backup does not read, the main file comes back from the one made before it, and the event
// file from the backup of that same day, not from the newest event backup, which was made by a later save.
TEST_F(RecordTest, ThePairComesBackFromTheDayOfTheMainBackupThatReads) {
    Logged quiet;
    INI_Calc();
    GEM(1);
    Save_SaveData();
    set_now(at(2025, 6, 12, 9));
    GEM(2);
    EVENT_SAVE_DAT->bool_list.insert_or_assign(EVENT_KND::XMAS_PRESENT, true);
    Save_SaveData();  // the backups of the 12th hold the files of the 11th
    set_now(at(2025, 6, 13, 9));
    GEM(3);
    Save_SaveData();  // the backups of the 13th hold the files of the 12th, the present marked
    const std::string main_13 = "BackUp_Virelle_save_000002050_20250613.bin";
    ASSERT_TRUE(base::files::exists(save_path(main_13)));
    ASSERT_TRUE(base::files::exists(save_path("BackUp_Virelle_Event_save_000002025_20250613.bin")));
    cut(save_path(main_13), 40);
    cut(save_path(MAIN), 40);
    restart();
    EXPECT_EQ(LOAD_BACKUP_DATE, 20250612);
    EXPECT_EQ(GEM(), 1);
    EXPECT_FALSE(EVENT_SAVE_DAT->bool_list.at(EVENT_KND::XMAS_PRESENT)) << "the event file of a later save";
    EXPECT_TRUE(base::files::exists(save_path(EVENT + ".replaced")));
}
