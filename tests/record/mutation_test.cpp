// Any bytes in a save, a backup or the start-up file give a logged error and the fall-back: no crash, no hang, and
// the unreadable file is kept.
#include "base/random.h"
#include "record/save_container.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record/startup_file.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;

namespace {

// Makes one to four random edits: overwrite, erase, insert a structural character, truncate or
// repeat a piece. The caller's seeded generator is passed by reference, so a run can be repeated
// and each call continues the sequence.
std::string mutate(std::string bytes, base::SeededRandom& rng) {
    const int edits = 1 + static_cast<int>(rng.next_u64() % 4);
    for (int e = 0; e < edits; ++e) {
        // An earlier erase or truncation can leave nothing, and the modulo below needs a size
        // above zero.
        if (bytes.empty()) bytes.assign(1, ' ');
        const auto at = rng.next_u64() % bytes.size();
        switch (rng.next_u64() % 5) {
            case 0: bytes[at] = static_cast<char>(rng.next_u64()); break;
            case 1: bytes.erase(at, 1 + rng.next_u64() % 16); break;
            // The text holds twelve characters, matching the modulo, chosen from those that shape
            // JSON: brackets, quote, separators, digits and backslash.
            case 2: bytes.insert(at, 1, "{}[]\",:0-9e\\"[rng.next_u64() % 12]); break;
            case 3: bytes.resize(at); break;
            // substr() makes a copy first, so a string can be inserted into itself.
            default: bytes.insert(at, bytes.substr(rng.next_u64() % bytes.size(), 1 + rng.next_u64() % 32)); break;
        }
    }
    return bytes;
}

}  // namespace

TEST_F(RecordTest, MutatedMainFilesAndTheirListsFailCleanly) {
    base::log::set_sink([](base::log::Level, std::string_view) {});
    INI_Calc();
    live().gem = 42;
    // Adds a letter with a gift so that nested lists are part of the bytes being damaged.
    live().post_dat.push_back(std::make_shared<POST_BOX_T_0_2_50>());
    live().post_dat.back()->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND::GEM_STONE, 5));
    base::SeededRandom rng(77);
    // Both the encrypted and the plain form of the file are covered, 200 rounds each.
    for (bool crypt : {true, false}) {
        GAME_define::SAVE_CRYPT_flag = crypt;
        const std::string valid = Encode_SAVE_DAT(live());
        record::SaveContainer c;
        c.decode(valid);
        const auto keys = c.keys();
        for (int i = 0; i < 200; ++i) {
            std::string bytes;
            // Even rounds damage the whole file, where the container usually notices first.
            if (i % 2 == 0) {
                bytes = mutate(valid, rng);
            } else {  // damage one value inside a valid container, where the list readers see it
                // A fresh copy for each round keeps damage from piling up.
                record::SaveContainer d = c;
                const auto& key = keys[rng.next_u64() % keys.size()];
                d.put_text(key, mutate(d.read_text(key, ""), rng));
                bytes = d.encode();
            }
            PLAYER_DAT_0_2_50_T rec;
            // SaveError is the one failure allowed; another exception type escapes and fails the
            // test.
            try {
                Decode_SAVE_DAT(rec, bytes);
            } catch (const record::SaveError&) {
            }
        }
    }
}

TEST_F(RecordTest, MutatedFilesOnDiskAreSetAsideAndTheFallBackLoads) {
    base::log::set_sink([](base::log::Level, std::string_view) {});
    saved_over_two_days(42, 43);  // backups of 06-12 hold gem 42
    const std::string main = save_path("Virelle_save_000002050.bin");
    const std::string event = save_path("Virelle_Event_save_000002025.bin");
    const std::string good_main = *base::files::read(main);
    const std::string good_event = *base::files::read(event);
    base::SeededRandom rng(2025);
    int failed = 0;
    for (int i = 0; i < 60; ++i) {
        const bool on_main = i % 2 == 0;
        // Rounds alternate between the two files, and the other one is written back whole, so a
        // failed load has a single cause.
        const std::string bad = mutate(on_main ? good_main : good_event, rng);
        base::files::write_atomic(main, on_main ? bad : good_main);
        base::files::write_atomic(event, on_main ? good_event : bad);
        // Removed before the restart, so a file found afterwards was set aside in this round.
        base::files::remove(main + ".damaged");
        base::files::remove(event + ".damaged");
        restart();
        if (!SAVE_LOAD_FAILD_flag) {
            if (on_main) {
                // An edit may leave the file readable, so the saved 43 is the usual result, but
                // the other two values are accepted as well.
                EXPECT_TRUE(GEM() == 43 || GEM() == 0 || GEM() == 42);
            }
            continue;
        }
        ++failed;
        EXPECT_EQ(*base::files::read((on_main ? main : event) + ".damaged"), bad);
        if (on_main) {
            // The live file held 43 and the backup 42, so 42 proves that the backup was loaded.
            EXPECT_EQ(GEM(), 42);
        }
        // Put the day's backup back as it was for the next round.
        base::files::write_atomic(main, good_main);
    }
    // Guards the test itself: if most of the 60 edits were harmless, the checks above would hardly
    // run.
    EXPECT_GT(failed, 40);
}

TEST_F(RecordTest, MutatedObjectGraphsAndStartUpFilesFailCleanly) {
    base::log::set_sink([](base::log::Level, std::string_view) {});
    base::SeededRandom rng(9);
    auto old = std::make_shared<PLAYER_DAT_0_2_40_T>();
    const std::string graph40 = graph::write_player(*old, 2040);
    for (int i = 0; i < 200; ++i) {
        try {
            // A damaged graph can still read well and carry odd values, so the upgrade runs on
            // whatever the reader accepts.
            Upgrade_PLAYER(graph::read_player(mutate(graph40, rng), 2040), 2040);
        } catch (const record::SaveError&) {
        }
    }
    EVENT_SAVE_DAT_T e;
    e.bool_list.insert_or_assign(EVENT_KND::XMAS_PRESENT, true);
    const std::string event = graph::write_event(e);
    for (int i = 0; i < 3000; ++i) {
        try {
            graph::read_event(mutate(event, rng));
        } catch (const record::SaveError&) {
        }
    }
    const std::string ini =
        "Maint_flag,False\nMaint_text,メンテ@中\nNotice,お知らせ,本文@です\n"
        "Post,贈り物,本文,2030/01/01-00:00:00,07:00:00:00,7,ITEM=GEM_STONE=500@UNIT=REI_KUN=1@DISH=ONIGIRI_00=2\n"
        "Server_flag,True\nGAME_ver,2050\n";
    for (int i = 0; i < 3000; ++i) {
        // Cleared in each round, so the check below shows that this very answer finished the
        // start-up.
        GAME_DATA::Finish_BAAS_flag = false;
        const std::string text = mutate(ini, rng);
        // No try block here: a bad start-up text has to be dealt with inside the call, and an
        // escaping exception fails the test.
        GAME_DATA::On_INI_Answer(&text);
        ASSERT_TRUE(GAME_DATA::Finish_BAAS_flag);
    }
}
