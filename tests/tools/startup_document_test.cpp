/*
 * Checks the startup file editor's document from loading through editing to saving. Text is parsed
 * into notices and posts, changed through the post and gift helpers, validated, and written back
 * in the form that the game's own reader takes. The tests share a fixture that fixes the time,
 * captures the log and supplies a temporary directory, because expiry, new indexes and error
 * reports depend on them.
 */
#include "tools/startup_file_editor/startup_document.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "catalogues.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "catalog/units/worker_catalog.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/startup_file.h"

using namespace startup_editor;

namespace {

// Fixes the time at 2026-03-05 14:30, so that the sample's first post is open and its second has
// expired. The clock sources, log sink and fault hook are global, which is why they are set here
// for each test.
class StartupDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        fill_catalogues();
        now = *base::DateTime::from_civil(2026, 3, 5, 14, 30, 0);
        const auto t = now;
        record::clock::set_local_now_source([t] { return t; });
        record::clock::set_run_seconds_source([] { return 0.0; });
        GAME_DATA::server_base_time = t;
        dir = (std::filesystem::temp_directory_path() / ("virelle_ini_" + std::to_string(::getpid()))).string();
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = dir + "/INI_State.txt";
        // The sink writes to a member of this fixture, so TearDown must remove it before the
        // object is destroyed.
        base::log::set_sink([this](base::log::Level, std::string_view m) { log += std::string(m) + "\n"; });
    }
    void TearDown() override {
        // Done here as well as in the test, since a failed assertion can leave a test before it
        // resets the hook.
        base::files::set_fault_hook(nullptr);
        base::log::set_sink(nullptr);
        std::filesystem::remove_all(dir);
    }
    base::DateTime now;
    std::string dir, path, log;
};

// A post line holds the title, text, end time, span as days:hours:minutes:seconds, index, and
// gifts joined by "@".
const char* const SAMPLE =
    "Maint_flag,True\n"
    "Maint_text,一行目@二行目\n"
    "Server_flag,False\n"
    "GAME_ver,2050\n"
    "Notice,A,お知らせの内容です\n"
    "Notice,B,x@y\n"
    "Post,贈り物@です,本文@二行,2026/04/04-00:00:00,07:00:00:00,2026030500,ITEM=GEM_STONE=100@UNIT=RURIRUZA_ZE=1\n"
    "Post,空,なし,2026/01/01-00:00:00,01:02:03:04,2025120100,\n"
    "\n";

TEST_F(StartupDocumentTest, LoadsAndWritesBackTheSameBytes) {
    auto doc = load_document(SAMPLE);
    EXPECT_TRUE(doc.Maint_flag);
    EXPECT_EQ(doc.Maint_text, "一行目\n二行目");
    ASSERT_EQ(doc.notices.size(), 2u);
    EXPECT_EQ(doc.notices[1].text, "x\ny");
    ASSERT_EQ(doc.posts.size(), 2u);
    EXPECT_EQ(doc.posts[0].post_dat->name, "贈り物@です");  // the name keeps its "@"
    // The title shown in the editor turns "@" into a line break, while the stored name above stays
    // raw so that the same bytes can be written.
    EXPECT_EQ(doc.posts[0].Title, "贈り物\nです");
    EXPECT_EQ(doc.posts[0].index, 2026030500);
    ASSERT_EQ(doc.posts[0].post_dat->gift_list.size(), 2u);
    EXPECT_EQ(write_text(doc), SAMPLE);

    // The game's own reader takes the written text: both open posts and the notices in order.
    GAME_DATA::Load_Ini_BAAS(write_text(doc));
    ASSERT_EQ(GAME_DATA::INI_Notice_dat.size(), 2u);
    EXPECT_EQ(GAME_DATA::INI_Notice_dat[1].name, "B");
    EXPECT_EQ(GAME_DATA::INI_Post_dat.size(), 1u);  // the other post has expired
    EXPECT_EQ(GAME_DATA::INI_GAME_ver, 2050);
}

TEST_F(StartupDocumentTest, MissingAndMalformedInput) {
    EXPECT_EQ(write_text(StartupDocument{}), "Maint_flag,False\nMaint_text,\nServer_flag,False\nGAME_ver,0\n\n");
    // The first three posts fail on a date that does not exist, an index that is no number, and an
    // unknown unit. Each loses only its own line, so the last post still loads.
    auto doc = load_document(
        "Maint_flag,perhaps\nGAME_ver,7\nNotice,only\n"
        "Post,a,b,2026/02/30-00:00:00,07:00:00:00,1,\n"
        "Post,a,b,2026/04/01-00:00:00,07:00:00:00,x,\n"
        "Post,a,b,2026/04/01-00:00:00,07:00:00:00,5,UNIT=NOBODY=1\n"
        "Post,ok,b,2026/04/01-00:00:00,07:00:00:00,6,\n");
    EXPECT_FALSE(doc.Maint_flag);
    EXPECT_EQ(doc.GAME_ver, "7");
    EXPECT_TRUE(doc.notices.empty());
    ASSERT_EQ(doc.posts.size(), 1u);
    EXPECT_EQ(doc.posts[0].Title, "ok");
    EXPECT_NE(log.find("Maint_flag,perhaps"), std::string::npos);
    EXPECT_NE(log.find("UNIT=NOBODY=1"), std::string::npos);
}

TEST_F(StartupDocumentTest, NewPostsAndTheirIndexes) {
    StartupDocument doc;
    add_post(doc, now);
    // The end is midnight 30 days after the given day: 5 March gives 4 April. The index is the
    // date followed by a two-digit number, starting at 00.
    EXPECT_EQ(write_text(doc).substr(write_text(doc).find("Post")),
              "Post,新規郵便物,新規の郵便物の本文です,2026/04/04-00:00:00,07:00:00:00,2026030500,\n\n");
    add_post(doc, now);
    // New posts go to the front, so the first one, with index 2026030500, is now at position 1.
    EXPECT_EQ(doc.posts[0].index, 2026030501);
    // Add, add, delete the first, add: each open post keeps its own index.
    ASSERT_TRUE(remove_at(doc.posts, 1));
    // One post is left and it holds 01, so an index taken from the number of posts alone would
    // repeat it.
    add_post(doc, now);
    EXPECT_NE(doc.posts[0].index, doc.posts[1].index);
    EXPECT_EQ(check_document(doc, now), std::nullopt);
    // Another day's post does not count.
    add_post(doc, now.add_days(1));
    EXPECT_EQ(doc.posts[0].index, 2026030600);

    // Moving past either end is refused; three posts are in the list here.
    EXPECT_FALSE(move_up(doc.posts, 0));
    EXPECT_FALSE(move_down(doc.posts, 2));
    EXPECT_TRUE(move_down(doc.posts, 0));
    EXPECT_EQ(doc.posts[1].index, 2026030600);
}

TEST_F(StartupDocumentTest, PostWindowConfirm) {
    StartupDocument doc;
    add_post(doc, now);
    auto in = post_inputs(doc.posts[0]);
    EXPECT_EQ(in.until, "2026/04/04 00:00:00");
    in.title = "題";
    in.until = "2026/02/30 00:00:00";
    // The inputs are applied in order and stop at the first bad one, so a failed confirm can leave
    // the post partly changed.
    EXPECT_FALSE(confirm_post(doc.posts[0], in));
    EXPECT_EQ(doc.posts[0].Title, "題");  // taken before the bad date
    EXPECT_EQ(doc.posts[0].Until_time.format("yyyy/MM/dd"), "2026/04/04");
    in.until = "2026/05/01 12:00:00";
    // Surrounding spaces and a minus sign are accepted in an index.
    in.index = " -7 ";
    EXPECT_TRUE(confirm_post(doc.posts[0], in));
    EXPECT_EQ(doc.posts[0].index, -7);
}

TEST_F(StartupDocumentTest, GiftEditorBuildsAside) {
    using SAVE_DAT_scr::GIFT_CATEGORY;
    auto doc = load_document(SAMPLE);
    auto& post = doc.posts[0];
    auto lines = gift_lines(post);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].category, GIFT_CATEGORY::ITEM);
    EXPECT_EQ(lines[1].category, GIFT_CATEGORY::UNIT);
    lines.push_back({.category = GIFT_CATEGORY::FURNITURE, .kind = 1, .count = "1"});
    lines.push_back({.category = GIFT_CATEGORY::DISH, .kind = 0, .count = "bad"});  // kind None: count not read
    // Four lines give two gifts: neither the furniture line nor the dish line of kind 0 adds one.
    EXPECT_EQ(build_gifts(lines)->size(), 2u);
    lines[0].count = "x";
    EXPECT_FALSE(build_gifts(lines));
    // Building returns a new list, so neither the good nor the failed build has touched the post.
    EXPECT_EQ(post.post_dat->gift_list.size(), 2u);
    EXPECT_EQ(kind_options(GIFT_CATEGORY::UNIT).front().first, "None");
    EXPECT_TRUE(kind_options(GIFT_CATEGORY::WALL).empty());
}

TEST_F(StartupDocumentTest, WriterRefusesWhatTheGameCannotRead) {
    auto good = load_document(SAMPLE);
    struct Case {
        const char* what;
        void (*spoil)(StartupDocument&);
    };
    const Case cases[] = {
        {"comma in a notice", [](StartupDocument& d) { d.notices[0].text = "a,b"; }},
        {"comma in a post name", [](StartupDocument& d) { d.posts[0].post_dat->name = "a,b"; }},
        {"comma in the message", [](StartupDocument& d) { d.Maint_text = "a,b"; }},
        {"version", [](StartupDocument& d) { d.GAME_ver = "2.0.50"; }},
        {"version overflow", [](StartupDocument& d) { d.GAME_ver = "99999999999"; }},
        {"span", [](StartupDocument& d) { d.posts[0].Limit_day = "7 days"; }},
        {"repeated open index",
         [](StartupDocument& d) {
             // The sample's second post has expired and would not count as a clash, so it needs
             // the first one's end time as well as its index.
             d.posts[1].Until_time = d.posts[0].Until_time;
             d.posts[1].index = d.posts[0].index;
         }},
    };
    // Both files exist beforehand, so a refused write that touched either one would show.
    base::files::write_atomic(path, "old\n");
    base::files::write_atomic(path + "_BackUp", "older\n");
    for (const auto& c : cases) {
        auto doc = load_document(SAMPLE);
        c.spoil(doc);
        EXPECT_TRUE(check_document(doc, now)) << c.what;
        EXPECT_FALSE(write_file(doc, path, now)) << c.what;
        EXPECT_EQ(*base::files::read(path), "old\n") << c.what;
        EXPECT_EQ(*base::files::read(path + "_BackUp"), "older\n") << c.what;
    }
    EXPECT_EQ(log.find("描きだしました"), std::string::npos);

    // An expired post may share an index; the backup must be made before the file is replaced.
    good.posts[1].index = good.posts[0].index;
    // Makes the copy step fail, which stops the save while the old file is still whole.
    base::files::set_fault_hook([](base::files::Op op, const std::string&) { return op == base::files::Op::Copy; });
    EXPECT_FALSE(write_file(good, path, now));
    EXPECT_EQ(*base::files::read(path), "old\n");
    base::files::set_fault_hook(nullptr);
    EXPECT_FALSE(write_file(good, dir + "/missing/INI_State.txt", now));
    EXPECT_FALSE(write_file(good, "", now));

    ASSERT_TRUE(write_file(good, path, now));
    EXPECT_EQ(*base::files::read(path + "_BackUp"), "old\n");
    EXPECT_EQ(*base::files::read(path), write_text(good));
    EXPECT_NE(log.find("初期データを描きだしました！"), std::string::npos);
}

TEST_F(StartupDocumentTest, VersionNumbers) {
    // The three parts are weighted 1000000, 1000 and 1: "0.2.50" gives 2 * 1000 + 50 = 2050. A
    // fourth part is ignored, and fewer than three give no number.
    EXPECT_EQ(version_number("0.2.50"), 2050);
    EXPECT_EQ(version_number("0.2.5"), 2005);
    EXPECT_EQ(version_number("1.2.3.4"), 1002003);
    EXPECT_EQ(version_number("0.2"), std::nullopt);
    EXPECT_EQ(version_number("a.b.c"), std::nullopt);
}

}  // namespace
