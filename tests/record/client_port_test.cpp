// The record's backend interface over the game's real client and an in-process service.
#include "backend/client.h"
#include "backend/recording_transport.h"
#include "backend/service.h"
#include "record/account.h"
#include "record/backend_client_port.h"
#include "record/cloud_backup.h"
#include "record/startup_file.h"
#include "record_fixture.h"

TEST_F(RecordTest, TheRealClientServesTimeStartUpFileAccountAndCloudBackup) {
    base::files::make_dirs(dir + "/backend");
    base::files::write_atomic(dir + "/backend/INI_State.txt", "Maint_flag,False\nGAME_ver,2050\n");
    backend::Service service({.folder = dir + "/backend", .password_iterations = 1000});
    double t = 0;
    backend::Client client = backend::Client::local(service, {.state_dir = dir, .clock = [&] { return t; }});
    record::set_backend(record::client_port(client));
    auto settle = [&] {
        for (int i = 0; i < 100 && client.pending() > 0; ++i) client.poll();
    };

    GAME_DATA::RELOAD_SERVER_BASE_TIME();
    settle();
    EXPECT_TRUE(GAME_DATA::Finish_RELOAD_SERVER_TIME_flag && GAME_DATA::Success_RELOAD_SERVER_TIME_flag);

    GAME_DATA::INI_BAAS();
    settle();
    EXPECT_TRUE(GAME_DATA::Success_INI_Maint_flag);
    EXPECT_EQ(GAME_DATA::INI_GAME_ver, 2050);

    Login_Calc::Reset();
    Login_Calc::Start();
    settle();
    ASSERT_TRUE(Login_Calc::Login_Success);

    SAVE_DAT_scr::INI_Calc();
    SAVE_DAT_scr::UploadSaveFile("Virelle_save_000002050.bin");
    for (int i = 0; i < 20 && !SAVE_DAT_scr::SAVE_Upload_Finish_flag; ++i) settle();
    EXPECT_TRUE(SAVE_DAT_scr::SAVE_Upload_Finish_flag && SAVE_DAT_scr::SAVE_Upload_Success_flag);
    record::set_backend(nullptr);
}

// Over plain http to another machine the account is neither made nor used: the attempt fails at once, as a failed
// log-in does, so the title shows its log-in failure; nothing was sent.
TEST_F(RecordTest, NoPasswordGoesOverPlainHttpToAnotherMachine) {
    std::vector<std::string> sent;
    backend::Client client(std::make_unique<backend_test::RecordingTransport>("http://192.0.2.7:8750", sent));
    record::set_backend(record::client_port(client));
    Login_Calc::Reset();
    Login_Calc::Start();
    client.poll();
    EXPECT_TRUE(Login_Calc::Login_Finish);
    EXPECT_FALSE(Login_Calc::Login_Success);
    EXPECT_TRUE(sent.empty());
    Login_Calc::Reset();
    record::set_backend(nullptr);
}
