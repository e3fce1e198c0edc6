// The server clock, stamina and day change, the start-up file, the account and the cloud backup, against a fake
// backend that answers later.
#include <sys/stat.h>

#include "fake_backend.h"
#include "log_sink.h"
#include "record/account.h"
#include "record/cloud_backup.h"
#include "record/credential_store.h"
#include "record/game_data_setup.h"
#include "record/settings.h"
#include "record/startup_file.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;

// Puts a FakeBackend in the place of the real service. A test calls a step, looks at its flags,
// then lets fake->pump() deliver the answers held back until then, so the state between a request
// and its answer can be checked too. The fixture's clock stands at 2025-06-11 10:00 until a test
// moves it.
class ServerTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        fake = std::make_shared<FakeBackend>();
        record::set_backend(fake);
        // The log-in state is static and outlives a test, so an account logged in by an earlier
        // test would otherwise still count here.
        Login_Calc::Reset();
    }
    void TearDown() override {
        // The backend is set for the whole process; taking it out here keeps later tests from
        // reaching this test's fake.
        record::set_backend(nullptr);
        RecordTest::TearDown();
    }
    // One cloud-backup run of the main file, answered at once; its success.
    bool upload() {
        // Needs a finished log-in, or the run ends without a request. One pump is enough although
        // the backup asks several things in turn, because answers that lead to further requests
        // are served in the same pump. The check of the finish flag doesn't stop the test, so the
        // success flag is returned in either case.
        UploadSaveFile(main);
        fake->pump();
        EXPECT_TRUE(SAVE_Upload_Finish_flag);
        return SAVE_Upload_Success_flag;
    }
    const std::string main = "Virelle_save_000002050.bin";
    std::shared_ptr<FakeBackend> fake;
};

TEST_F(ServerTest, ServerTimeAnswerSetsTheClockAndBadAnswersFail) {
    double run = 30.7;
    record::clock::set_run_seconds_source([&] { return run; });
    // Only "date" has to be readable: the "formatted" value here is no time at all, and the answer
    // still counts as a success.
    fake->date_answer = "{\"date\":\"2024-02-29T23:59:00\",\"formatted\":\"x\"}";
    GAME_DATA::RELOAD_SERVER_BASE_TIME();
    EXPECT_FALSE(GAME_DATA::Finish_RELOAD_SERVER_TIME_flag);  // never answered inside the call
    fake->pump();
    EXPECT_TRUE(GAME_DATA::Finish_RELOAD_SERVER_TIME_flag && GAME_DATA::Success_RELOAD_SERVER_TIME_flag);
    EXPECT_EQ(GAME_DATA::SERVER_TIME(), at(2024, 2, 29, 23, 59, 0));
    // The run clock has moved by 59.5 s, yet the server time moves a full minute, as the whole
    // seconds 90 - 30 = 60 give. Starting from 23:59:00 on 29 February of a leap year, the minute
    // also crosses the day and the month.
    run = 90.2;
    EXPECT_EQ(GAME_DATA::SERVER_TIME(), at(2024, 3, 1, 0, 0, 0));
    // An unreadable date, a missing field and text that is no JSON end alike: finished but not
    // successful, so a caller waiting for the finish flag doesn't hang.
    for (std::string bad : {"{\"date\":\"yesterday\"}", "{}", "not json"}) {
        fake->date_answer = bad;
        GAME_DATA::RELOAD_SERVER_BASE_TIME();
        fake->pump();
        EXPECT_TRUE(GAME_DATA::Finish_RELOAD_SERVER_TIME_flag);
        EXPECT_FALSE(GAME_DATA::Success_RELOAD_SERVER_TIME_flag) << bad;
    }
    // With the server switched off the time comes from the fixture's own clock, not from the base
    // fetched above.
    GAME_define::SERVER_FLAG = false;
    EXPECT_EQ(GAME_DATA::SERVER_TIME(), at(2025, 6, 11, 10));
}

TEST_F(ServerTest, StaminaRecoversInFiveMinuteSteps) {
    live().cafe_lv = 10;  // maximum 160
    live().stamina_now = 100;
    // From 9:33 to 10:00 are 27 minutes, so five whole steps of five minutes give 5 points. The
    // time stamp moves by those 25 minutes to 9:58 and not to 10:00; the two minutes left over
    // still count, and the next point is due at 10:03, three minutes away.
    STAMINA_Update_TIME()->set_Datetime(at(2025, 6, 11, 9, 33));
    GAME_DATA::Update_Stamina(0.5f);
    EXPECT_EQ(NOW_STAMINA(), 100);  // below one second of frame time nothing happens
    // Frame time adds up between calls: this second half second completes the one second after
    // which the steps are worked out.
    GAME_DATA::Update_Stamina(0.5f);
    EXPECT_EQ(NOW_STAMINA(), 105);
    EXPECT_EQ(STAMINA_Update_TIME()->get_Datetime(), at(2025, 6, 11, 9, 58));
    EXPECT_EQ(GAME_DATA::Get_Next_Stamina_time(), base::TimeSpan::from_dhms(0, 0, 3, 0));
    // Steps owed but not yet applied: the next one is due now, never a negative time.
    STAMINA_Update_TIME()->set_Datetime(at(2025, 6, 11, 9, 40));
    EXPECT_EQ(GAME_DATA::Get_Next_Stamina_time(), base::TimeSpan());
    STAMINA_Update_TIME()->set_Datetime(at(2025, 6, 11, 9, 58));
    // Two points below the maximum with 20 minutes owed: four steps would give 162, and the result
    // stops at 160.
    live().stamina_now = 158;
    STAMINA_Update_TIME()->set_Datetime(at(2025, 6, 11, 9, 40));
    GAME_DATA::Update_Stamina(1.0f);
    EXPECT_EQ(NOW_STAMINA(), 160);
    EXPECT_EQ(STAMINA_Update_TIME()->get_Datetime(), at(2025, 6, 11, 10, 0));
    // Stamina above the maximum is left alone, not cut down to 160, and there is no waiting time
    // for a next point.
    live().stamina_now = 300;
    GAME_DATA::Update_Stamina(1.0f);
    EXPECT_EQ(NOW_STAMINA(), 300);
    EXPECT_EQ(GAME_DATA::Get_Next_Stamina_time(), base::TimeSpan());
    // A stamp an hour ahead, as after a clock put back, is pulled to the present without giving or
    // taking stamina. Left at 11:00 it would hold up recovery until the clock got there.
    live().stamina_now = 10;
    STAMINA_Update_TIME()->set_Datetime(at(2025, 6, 11, 11));
    GAME_DATA::Update_Stamina(1.0f);
    EXPECT_EQ(STAMINA_Update_TIME()->get_Datetime(), at(2025, 6, 11, 10));
    EXPECT_EQ(NOW_STAMINA(), 10);
}

TEST_F(ServerTest, DayWeekAndMonthChangeOnceHoweverLongTheGap) {
    // Closed on Saturday 2025-06-14, opened on Tuesday the 17th.
    NEXT_DAY(at(2025, 6, 15, 8));
    // With an argument these functions set the stored date, without one they return it. Monday the
    // 16th has passed by the time of the check and 1 July has not, so the week flag is raised and
    // the month flag stays down.
    NEXT_MONDAY(at(2025, 6, 16));
    NEXT_MONTH(at(2025, 7, 1));
    set_now(at(2025, 6, 17, 7, 30));
    GAME_DATA::calc_Change_Date();
    EXPECT_TRUE(CHANGE_DAY_FLAG() && CHANGE_WEEK_FLAG());
    EXPECT_FALSE(CHANGE_MONTH_FLAG());
    // One call catches up with the whole gap: the next Monday is the first one after the present,
    // and the next day is counted 24 hours from the present, not from the date missed.
    EXPECT_EQ(NEXT_MONDAY(), at(2025, 6, 23));
    EXPECT_EQ(NEXT_DAY(), at(2025, 6, 18, 7, 30));
    EXPECT_EQ(LAST_LOGIN_DATE(), at(2025, 6, 17, 7, 30));
    // The flag is lowered by hand and the check repeated at the same time. It stays down because
    // the next day now lies on the 18th.
    CHANGE_DAY_FLAG(false);
    GAME_DATA::calc_Change_Date();
    EXPECT_FALSE(CHANGE_DAY_FLAG());
    // The 31st has no counterpart in February, so adding a month to the date would be ambiguous;
    // the next month is the first day of the month that follows.
    set_now(at(2025, 1, 31, 12));
    NEXT_DAY(at(2025, 1, 31));
    NEXT_MONTH(at(2025, 1, 31));
    GAME_DATA::calc_Change_Date();
    EXPECT_EQ(NEXT_MONTH(), at(2025, 2, 1));
    GAME_DATA::Reset_Stage_Challenge_num();
    EXPECT_EQ(Get_Stage_challenge().size(), 4u);
    EXPECT_EQ(Get_Stage_challenge().begin()->first, "Root/DAILY/EXP");
}

TEST_F(ServerTest, APostLimitBeyondTheCalendarKeepsThePostToTheLastDay) {
    // The fifth field is a duration as days:hours:minutes:seconds. So many days run past the last
    // date the calendar can hold, and the end is held at the last second of the year 9999 instead
    // of the row being refused.
    fake->ini_file = "Post,A,x,2026/01/01-00:00:00,99999999:00:00:00,7,\n";
    GAME_DATA::INI_BAAS();
    fake->pump();
    ASSERT_EQ(GAME_DATA::INI_Post_dat.size(), 1u);
    EXPECT_EQ(GAME_DATA::INI_Post_dat[0]->limit_time->text(), "99991231235959");
}

TEST_F(ServerTest, StartUpFileRowsPostsAndImport) {
    // A Post row holds name, text, the time until which it can be received, how long it is kept,
    // its index and its gifts. B's time is exactly the present and counts as ended, while A has
    // one second left. C names an unknown unit, D repeats A's index 7, E has no readable date and
    // F too few fields. G ends in a carriage return and has no gifts, which is allowed.
    fake->ini_file =
        "// comment\n\nMaint_flag,TRUE\nMaint_text,ただいま@メンテ中\nNotice,題@名,本@文\n"
        "Post,A,本文@二行,2025/06/11-10:00:01,07:00:00:00,7,ITEM=GEM_STONE=500@FURNITURE=WOOD_TABLE=1@\n"
        "Post,B,x,2025/06/11-10:00:00,01:00:00:00,8,ITEM=GEM_STONE=1\n"
        "Post,C,x,2026/01/01-00:00:00,01:00:00:00,9,UNIT=NO_SUCH_UNIT=1\n"
        "Post,D,x,2026/01/01-00:00:00,01:00:00:00,7,ITEM=GEM_STONE=1\n"
        "Post,E,x,bad date,01:00:00:00,10,\n"
        "Post,F,x\n"
        "Post,G,x,2026/01/01-00:00:00,00:02:00:00,11,\r\n"
        "GAME_ver,2050\nServer_flag,True\nOther,row\n";
    GAME_DATA::INI_BAAS();
    EXPECT_FALSE(GAME_DATA::Finish_BAAS_flag);
    fake->pump();
    EXPECT_TRUE(GAME_DATA::Finish_BAAS_flag && GAME_DATA::Success_INI_Maint_flag);
    EXPECT_TRUE(GAME_DATA::INI_Maint_flag);
    // An @ stands for a line break in texts, but not in a notice's name, where it stays as
    // written.
    EXPECT_EQ(GAME_DATA::INI_Maint_text, "ただいま\nメンテ中");
    ASSERT_EQ(GAME_DATA::INI_Notice_dat.size(), 1u);
    EXPECT_EQ(GAME_DATA::INI_Notice_dat[0].name, "題@名");
    EXPECT_EQ(GAME_DATA::INI_Notice_dat[0].text, "本\n文");
    EXPECT_EQ(GAME_DATA::INI_GAME_ver, 2050);
    ASSERT_EQ(GAME_DATA::INI_Post_dat.size(), 2u);  // A and G; B has ended, C, D, E and F are skipped
    const auto& a = *GAME_DATA::INI_Post_dat[0];
    EXPECT_EQ(a.text, "本文\n二行");
    EXPECT_EQ(a.gift_list.size(), 1u);
    // The seven days count from the moment the file is read, 10:00:00, and not from the row's
    // until time, which would end one second later.
    EXPECT_EQ(a.limit_time->get_Datetime(), at(2025, 6, 18, 10));
    EXPECT_TRUE(GAME_DATA::INI_Post_dat[1]->gift_list.empty());

    // A post already in the box must survive, and the received ones go in ahead of it: A comes
    // first and the old post ends up last.
    auto old = std::make_shared<POST_BOX_T_0_2_50>();
    out_POST_BOX_DAT().push_back(old);
    GAME_DATA::Input_INI_post_dat();
    ASSERT_EQ(out_POST_BOX_DAT().size(), 3u);
    EXPECT_EQ(out_POST_BOX_DAT()[0]->index, 7);
    EXPECT_EQ(out_POST_BOX_DAT()[2], old);
    // Reading the same file again offers A and G a second time. Their indexes 7 and 11 are
    // remembered, so neither enters the box twice.
    GAME_DATA::INI_BAAS();
    fake->pump();
    GAME_DATA::Input_INI_post_dat();
    EXPECT_EQ(out_POST_BOX_DAT().size(), 3u);  // received once
    EXPECT_EQ(out_POST_INDEX().size(), 2u);
    // Two seconds on, A's until time of 10:00:01 has passed and its index is dropped, so the
    // remembered indexes don't pile up.
    set_now(at(2025, 6, 11, 10, 0, 2));
    GAME_DATA::Input_INI_post_dat();
    EXPECT_FALSE(out_POST_INDEX().contains(7));  // its until time has passed

    fake->ini_file = "Maint_flag,False\n";
    GAME_DATA::INI_BAAS();
    fake->pump();
    EXPECT_FALSE(GAME_DATA::INI_Maint_flag);  // a false row ends maintenance
    // A failed fetch still reports the finish. The version 2050 outlasts both the file above,
    // which has no such row, and the failure.
    fake->failing.insert("fetch_file");
    GAME_DATA::INI_BAAS();
    fake->pump();
    EXPECT_TRUE(GAME_DATA::Finish_BAAS_flag);
    EXPECT_FALSE(GAME_DATA::Success_INI_Maint_flag);
    EXPECT_EQ(GAME_DATA::INI_GAME_ver, 2050);
}

TEST_F(ServerTest, AccountRegistersOnceAndNeverLogsThePassword) {
    std::vector<std::string> lines;
    // The lines are declared before the sink and so destroyed after it; a message logged on the
    // way out still has somewhere to go.
    const test_support::ScopedLogSink sink([&](base::log::Level, std::string_view m) { lines.emplace_back(m); });
    // The first two sign-ups are told that the name is taken, which makes three requests in all.
    // The first two differ, so a refused name isn't simply sent again.
    fake->taken_answers = 2;
    Login_Calc::Start();
    EXPECT_FALSE(Login_Calc::Login_Finish);
    fake->pump();
    EXPECT_TRUE(Login_Calc::Login_Finish && Login_Calc::Login_Success);
    ASSERT_EQ(fake->calls.size(), 3u);
    EXPECT_NE(fake->calls[0], fake->calls[1]);
    const auto name = record::credentials::get(Login_Calc::userNameKey);
    const auto pw = record::credentials::get(Login_Calc::passwordKey);
    ASSERT_TRUE(name && pw);
    EXPECT_EQ(*name, Login_Calc::UserName);
    EXPECT_EQ(name->size(), 16u);
    EXPECT_EQ(name->find_first_not_of(Login_Calc::letters), std::string::npos);
    EXPECT_NE(*name, *pw);
    // The credential file may be read and written by its owner alone, and its path doesn't lead
    // through SaveData.
    struct stat st {};
    ASSERT_EQ(::stat(record::credentials::path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(record::credentials::path().find("SaveData"), std::string::npos);
    for (const auto& l : lines) EXPECT_EQ(l.find(*pw), std::string::npos) << l;

    // A later start logs in with the stored account; a valid session needs no request.
    fake->session = false;
    // Cleared so that the comparison below sees this start's requests only. The reset forgets the
    // account in memory, which leaves the credential store as the source of the name.
    fake->calls.clear();
    Login_Calc::Reset();
    Login_Calc::Start();
    fake->pump();
    EXPECT_TRUE(Login_Calc::Login_Success);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"log_in " + *name});
    fake->calls.clear();
    // The log-in above left a valid session, so success is reported inside Start, with no pump at
    // all.
    Login_Calc::Reset();
    Login_Calc::Start();
    EXPECT_TRUE(Login_Calc::Login_Success && fake->calls.empty());
}

TEST_F(ServerTest, FailedSignUpsPauseAndFailedLogInsRunAgainOnTitleEntry) {
    fake->failing.insert("sign_up");
    Login_Calc::Start();
    fake->pump();
    EXPECT_TRUE(Login_Calc::Login_Finish);
    EXPECT_FALSE(Login_Calc::Login_Success);
    EXPECT_EQ(fake->calls.size(), 1u);
    // The pauses are 1 s, then 2 s: 0.5 + 0.6 passes the first, 1.5 alone isn't enough for the
    // second, and another 0.6 is.
    Login_Calc::Update(0.5f);
    fake->pump();
    EXPECT_EQ(fake->calls.size(), 1u);
    Login_Calc::Update(0.6f);
    fake->pump();
    EXPECT_EQ(fake->calls.size(), 2u);  // after 1 s
    Login_Calc::Update(1.5f);
    fake->pump();
    EXPECT_EQ(fake->calls.size(), 2u);  // the pause has doubled
    fake->failing.clear();
    Login_Calc::Update(0.6f);
    fake->pump();
    EXPECT_TRUE(Login_Calc::Login_Success);

    // The account is stored by now, so this start logs in rather than signing up. After a failure,
    // entering the title runs the log-in again without any pause.
    fake->session = false;
    fake->failing.insert("log_in");
    Login_Calc::Reset();
    Login_Calc::Start();
    fake->pump();
    EXPECT_FALSE(Login_Calc::Login_Success);
    fake->failing.clear();
    Login_Calc::On_Title_Entry();
    fake->pump();
    EXPECT_TRUE(Login_Calc::Login_Success);
}

TEST_F(ServerTest, CloudBackupKeepsOnePerDayAndTheThreeNewest) {
    INI_Calc();
    Login_Calc::Start();
    fake->pump();
    auto run = [&] { return upload(); };
    // Five days, one copy each; the third upload fills the limit, and from the fourth on the
    // oldest copy goes, leaving the 13th to the 15th.
    for (int d = 11; d <= 15; ++d) {
        set_now(at(2025, 6, d, 9));
        GEM(d);
        Save_SaveData();
        EXPECT_TRUE(run());
    }
    EXPECT_EQ(fake->objects.size(), 3u);
    EXPECT_EQ(fake->files.size(), 3u);
    // A second run on the 15th replaces the copy of 9:00, so the 13th and 14th aren't pushed out.
    // Records and files are both counted, since a record only names its file and either could be
    // left behind alone.
    set_now(at(2025, 6, 15, 18));
    EXPECT_TRUE(run());
    EXPECT_EQ(fake->objects.size(), 3u);
    EXPECT_EQ(fake->files.size(), 3u);
    const auto newest = fake->objects.back().fields.at("savedatafile");
    EXPECT_EQ(fake->files.at(newest), *base::files::read(save_path(main)));
    EXPECT_EQ(newest, "Virelle_SAVE-" + Login_Calc::UserName + "-20250615180000.json");
    for (const auto& [name, bytes] : fake->files) EXPECT_EQ(bytes.find(Login_Calc::PassWord), std::string::npos);

    // A failed upload creates no record and deletes nothing; so does a missing save file.
    fake->failing.insert("upload_file");
    set_now(at(2025, 6, 15, 19));
    EXPECT_FALSE(run());
    fake->failing.clear();
    EXPECT_EQ(fake->objects.size(), 3u);
    EXPECT_TRUE(fake->files.count(newest));
    base::files::remove(save_path(main));
    run();
    EXPECT_EQ(fake->objects.size(), 3u);
    EXPECT_TRUE(fake->files.count(newest));
    // Without a log-in the run ends at once.
    Login_Calc::Reset();
    fake->calls.clear();
    UploadSaveFile(main);
    EXPECT_TRUE(SAVE_Upload_Finish_flag);
    EXPECT_FALSE(SAVE_Upload_Success_flag);
    EXPECT_TRUE(fake->calls.empty());
}

// Three days played with the clock a year ahead, then the real days: each real day's copy stays, the copies dated
// after today go first, and a second start on a real day still replaces that day's copy.
TEST_F(ServerTest, CloudCopiesAfterAClockSetAheadKeepEachRealDay) {
    INI_Calc();
    Login_Calc::Start();
    fake->pump();
    // The first eight characters of a stored date are the day. They are sorted because the order
    // in the store doesn't matter here.
    auto dates = [&] {
        std::vector<std::string> out;
        for (const auto& o : fake->objects) out.push_back(o.fields.at("date").substr(0, 8));
        std::ranges::sort(out);
        return out;
    };
    // A failing ASSERT leaves only this lambda, not the test, hence the day in the messages.
    auto start_on = [&](base::DateTime t) {
        set_now(t);
        Save_SaveData();
        ASSERT_TRUE(upload());
        const auto sent = "Virelle_SAVE-" + Login_Calc::UserName + "-" + t.format("yyyyMMddHHmmss") + ".json";
        EXPECT_TRUE(
            std::ranges::any_of(fake->objects, [&](const auto& o) { return o.fields.at("savedatafile") == sent; }))
            << "the copy just uploaded on " << t.format("yyyyMMdd") << " was deleted";
        EXPECT_TRUE(fake->files.count(sent)) << t.format("yyyyMMdd");
        EXPECT_EQ(fake->files.size(), fake->objects.size()) << t.format("yyyyMMdd");
    };
    // The copy of 2027-01-06 is the fourth. Going by date alone it would be the oldest and be
    // deleted at once; instead 2028-01-01 goes, the earliest of those ahead of today. The 7th and
    // the 8th then push out the other two.
    for (int d = 1; d <= 3; ++d) start_on(at(2028, 1, d, 9));
    start_on(at(2027, 1, 6, 9));
    EXPECT_EQ(dates(), (std::vector<std::string>{"20270106", "20280102", "20280103"}));
    start_on(at(2027, 1, 6, 20));
    EXPECT_EQ(dates(), (std::vector<std::string>{"20270106", "20280102", "20280103"}));
    start_on(at(2027, 1, 7, 9));
    start_on(at(2027, 1, 8, 9));
    EXPECT_EQ(dates(), (std::vector<std::string>{"20270106", "20270107", "20270108"}));
}

// The server's clock put back during a run (the time fetched again after it had run ahead): the copy just uploaded
// is then dated after the server's today, yet it is the one kept first, beside the two newest real days.
TEST_F(ServerTest, TheCopyJustUploadedStaysWhenItsDateStandsAheadOfTheServersToday) {
    // The pruning's query is asked after the new record is stored; the clock is put right just before it.
    struct ClockPutRight : FakeBackend {
        int queries = 0;
        std::function<void()> before_second_query;
        void query(const std::string& c, const std::string& f, const std::string& v, const std::string& o,
                   std::function<void(record::Answer<std::vector<record::StoredObject>>)> done) override {
            // The first query of a run comes before the upload and the second belongs to the
            // pruning, so the clock changes between storing the copy and choosing what to delete.
            if (++queries == 2 && before_second_query) before_second_query();
            FakeBackend::query(c, f, v, o, std::move(done));
        }
    };
    // The typed pointer reaches the counter and the hook, while the same object in fake lets
    // upload() pump it.
    auto backend = std::make_shared<ClockPutRight>();
    fake = backend;
    record::set_backend(fake);
    INI_Calc();
    Login_Calc::Start();
    fake->pump();
    for (int d = 8; d <= 10; ++d) {
        set_now(at(2025, 6, d, 9));
        ASSERT_TRUE(upload());
    }
    ASSERT_EQ(fake->objects.size(), 3u);
    // The copy is stamped the 12th, then the server's today becomes the 11th. Three places go to
    // the 12th, the 10th and the 9th, and the 8th is deleted.
    set_now(at(2025, 6, 12, 9));
    backend->queries = 0;
    backend->before_second_query = [] { set_now(at(2025, 6, 11, 9)); };
    ASSERT_TRUE(upload());
    const auto sent = "Virelle_SAVE-" + Login_Calc::UserName + "-20250612090000.json";
    std::vector<std::string> kept;
    for (const auto& o : fake->objects) kept.push_back(o.fields.at("savedatafile"));
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"Virelle_SAVE-" + Login_Calc::UserName + "-20250609090000.json",
                                              "Virelle_SAVE-" + Login_Calc::UserName + "-20250610090000.json", sent}));
    EXPECT_TRUE(fake->files.count(sent)) << "the copy just uploaded was deleted";
    EXPECT_EQ(fake->files.size(), 3u);
}

TEST_F(ServerTest, ADamagedMainFileNeverReplacesAReadableCloudCopy) {
    INI_Calc();
    Login_Calc::Start();
    fake->pump();
    auto run = [&] { return upload(); };
    GEM(11);
    Save_SaveData();
    ASSERT_TRUE(run());
    set_now(at(2025, 6, 12, 9));
    GEM(12);
    Save_SaveData();  // the day's backup holds the file of the 11th
    const auto whole = *base::files::read(save_path(main));
    // Half of the file stands for a write that was cut off; the whole text is kept to prove later
    // that this half never reached the cloud.
    base::files::write_atomic(save_path(main), whole.substr(0, whole.size() / 2));
    base::log::set_sink([](base::log::Level, std::string_view) {});
    // The same day: the upload sends the backup the load falls back to, in place of the torn file.
    set_now(at(2025, 6, 12, 10));
    EXPECT_TRUE(run());
    ASSERT_FALSE(fake->objects.empty());
    const auto sent = fake->files.at(fake->objects.back().fields.at("savedatafile"));
    EXPECT_EQ(sent, *base::files::read(save_path("BackUp_Virelle_save_000002050_20250612.bin")));
    // With no backup that reads, nothing goes up and the cloud keeps what it had; start-up goes on all the same.
    for (const auto& n : base::files::list(record::save_dir(), "BackUp_*")) base::files::remove(save_path(n));
    // The stored files are compared as a whole, so a refused upload may neither add nor delete
    // one.
    const auto before = fake->files;
    set_now(at(2025, 6, 13, 9));
    EXPECT_FALSE(run());
    EXPECT_EQ(fake->files, before);
    for (const auto& [name, bytes] : fake->files) EXPECT_NE(bytes, whole.substr(0, whole.size() / 2)) << name;
    base::log::set_sink(nullptr);
}

TEST_F(ServerTest, GameWideSetUp) {
    // Called twice on purpose: the colour tables must hold the same number of entries, not twice
    // as many.
    GAME_DATA::On_Create();
    GAME_DATA::On_Create();
    EXPECT_EQ(GAME_DATA::DIFF_COLOR.size(), 7u);
    EXPECT_EQ(GAME_DATA::SPELL_COLOR.size(), 5u);
    using A = std::array<bool, 4>;
    // The second value tells whether the screen may turn: one allowed direction gives false, two
    // give true. With none allowed, all four are opened, so the screen is never left without a
    // direction.
    EXPECT_EQ(GAME_DATA::Screen_Rotation_Decision(A{true, false, false, false}),
              std::pair(A{true, false, false, false}, false));
    EXPECT_EQ(GAME_DATA::Screen_Rotation_Decision(A{true, false, true, false}),
              std::pair(A{true, false, true, false}, true));
    EXPECT_EQ(GAME_DATA::Screen_Rotation_Decision(A{}), std::pair(A{true, true, true, true}, true));
    INI_script::INI_frag = false;  // as a process starts: no start-up object has woken yet
    EXPECT_TRUE(INI_script::Keep_Once());
    EXPECT_FALSE(INI_script::Keep_Once());
    auto s = record::settings();
    s.contact_form_address = "https://example.invalid/form";
    record::set_settings(s);
    // The space has to arrive as %20 in the address, and a model that isn't known leaves its field
    // empty rather than out.
    GAME_DATA::platform().os = "Linux 6.1";
    EXPECT_EQ(GAME_DATA::Contact_Page_Url(),
              "https://example.invalid/form?os=Linux%206.1&model=&version=0.2.50&language=Japanese");
    GAME_DATA::Server_Cycle_cnt = 0;
    GAME_DATA::Update(0.25f);
    EXPECT_FLOAT_EQ(GAME_DATA::Server_Cycle_cnt, 0.25f);
}

TEST_F(ServerTest, AReceivedPostStaysReceivedAcrossARestart) {
    fake->ini_file = "Post,贈り物,本文,2030/01/01-00:00:00,07:00:00:00,7,ITEM=GEM_STONE=500\n";
    INI_Calc();
    GAME_DATA::INI_BAAS();
    fake->pump();
    GAME_DATA::Input_INI_post_dat();
    ASSERT_EQ(out_POST_BOX_DAT().size(), 1u);
    EXPECT_EQ(out_POST_BOX_DAT()[0]->gift_list.at(0)->num, 500);
    // Taking the post empties the box but not the list of received indexes, which is what has to
    // reach the save file.
    remove_POST_BOX_DAT(out_POST_BOX_DAT()[0]);  // taken
    Save_SaveData();
    // Both records are dropped and built anew, so what INI_Calc brings back can only come from the
    // files, as after a restart.
    SAVE_DAT = nullptr;
    EVENT_SAVE_DAT = nullptr;
    Create_Records();
    INI_Calc();
    EXPECT_TRUE(out_POST_INDEX().contains(7));
    GAME_DATA::INI_BAAS();
    fake->pump();
    GAME_DATA::Input_INI_post_dat();
    EXPECT_TRUE(out_POST_BOX_DAT().empty());
}
