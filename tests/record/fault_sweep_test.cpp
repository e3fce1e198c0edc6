// Whichever file operation of a save, a backup or an upgrade fails, or wherever the process stops, the next start
// loads the state before or the state after.
#include <filesystem>

#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;
namespace fs = std::filesystem;

namespace {

struct Snapshot {
    std::string from, to;
    void take() {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }
    void put_back() const {
        fs::remove_all(from);
        fs::copy(to, from, fs::copy_options::recursive);
    }
};

enum class Fault { Nth, FromNth };

// Runs `act` with the Nth mutating file operation failing (or every one from the Nth on, as a kill would), then
// starts afresh and hands the result to `check`; N grows until an act meets no fault.
template <class Act, class Check>
int sweep(Snapshot& snap, Fault mode, Act&& act, Check&& check) {
    int n = 1;
    for (;; ++n) {
        snap.put_back();
        int seen = 0;
        bool hit = false;
        base::log::set_sink([](base::log::Level, std::string_view) {});
        base::files::set_fault_hook([&](base::files::Op, const std::string&) {
            ++seen;
            const bool fail = mode == Fault::Nth ? seen == n : seen >= n;
            hit = hit || fail;
            return fail;
        });
        act();
        base::files::set_fault_hook(nullptr);
        restart();
        base::log::set_sink(nullptr);
        check(n);
        if (!hit) break;
    }
    return n;
}

}  // namespace

TEST_F(RecordTest, EverySaveFaultLeavesTheStateBeforeOrAfter) {
    INI_Calc();
    GEM(100);
    Save_SaveData();
    set_now(at(2025, 6, 12, 9));  // the next save makes the day's backups
    Snapshot snap{record::save_dir(), dir + "/snapshot"};
    snap.take();
    for (auto mode : {Fault::Nth, Fault::FromNth}) {
        const int ops = sweep(
            snap, mode,
            [] {
                restart();
                GEM(200);
                EVENT_SAVE_DAT->int_list.insert_or_assign(EVENT_KND::INI_LOGIN, 7);
                Save_SaveData();
            },
            [](int n) {
                EXPECT_FALSE(SAVE_LOAD_FAILD_flag) << "fault at operation " << n;
                EXPECT_TRUE(GEM() == 100 || GEM() == 200) << "fault at operation " << n << ": " << GEM();
                const bool event_after = EVENT_SAVE_DAT->int_list.contains(EVENT_KND::INI_LOGIN);
                EXPECT_TRUE(!event_after || EVENT_SAVE_DAT->int_list.at(EVENT_KND::INI_LOGIN) == 7);
            });
        EXPECT_GE(ops, 4);
    }
}

TEST_F(RecordTest, EveryUpgradeFaultLeavesTheOldStateOrTheUpgradedOne) {
    ASSERT_TRUE(record::ensure_save_dir());
    auto old = std::make_shared<PLAYER_DAT_0_2_30_T>();
    old->first_flag = false;
    old->gem = 1234;
    base::files::write_atomic(save_path("Virelle_save_000002030.bin"), graph::write_player(*old, 2030));
    base::files::write_atomic(save_path("Virelle_stage_000002000.bin"), "");
    Snapshot snap{record::save_dir(), dir + "/snapshot"};
    snap.take();
    for (auto mode : {Fault::Nth, Fault::FromNth}) {
        sweep(
            snap, mode, [] { restart(); },
            [](int n) {
                EXPECT_EQ(GEM(), 1234) << "fault at operation " << n;
                const bool old_left = base::files::exists(record::save_path("Virelle_save_000002030.bin"));
                const bool new_there = base::files::exists(record::save_path("Virelle_save_000002050.bin"));
                EXPECT_TRUE(old_left || new_there) << "fault at operation " << n;
            });
    }
}

TEST_F(RecordTest, EveryFaultDuringARestoreKeepsTheDamagedFileAndTheBackup) {
    saved_over_two_days(300, 400);  // the day's backup holds 300
    base::files::write_atomic(save_path("Virelle_save_000002050.bin"), "\xEF\xBB\xBFnot a save\n");
    Snapshot snap{record::save_dir(), dir + "/snapshot"};
    snap.take();
    sweep(
        snap, Fault::Nth, [] { restart(); },
        [](int n) {
            EXPECT_EQ(GEM(), 300) << "fault at operation " << n;
            EXPECT_EQ(base::files::list(record::save_dir(), "BackUp_Virelle_save_*").size(), 2u);
        });
}
