/*
 * Tests what the title screen shows when play cannot simply begin: the maintenance or update
 * notice, the damaged-save notice and a start whose save file cannot be read. The scene builder
 * creates the title and stores its script in the fixture, so every reload of the scene hands the
 * tests a new pointer. The conditions are set through static flags, which the title reads when it
 * is built or when a method is called. The last test works on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/catalogue_fill.h"
#include "base/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "record/game_clock.h"
#include "record/paths.h"
#include "record/settings.h"
#include "record/startup_file.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/title.h"
#include "source_tree.h"

namespace {

struct TitleStop : ::testing::Test {
    // Belongs to the loaded title scene. Tests that load the scene again set it to null first, so
    // a builder that did not run is noticed.
    OP_scr* op = nullptr;
    void SetUp() override {
        // Fitting needs the real font.
        engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
        engine::World::get().reset();
        app::fill_catalogues();
        // The title as the game builds it; its start-up routine is not run.
        engine::World::get().register_scene("OP", [this](engine::Scene& s) {
            shell::build_title(s);
            op = s.find("Canvas")->get<OP_scr>();
        });
        engine::World::get().load_scene("OP");
        engine::World::get().frame(1.0 / 60);
        ASSERT_NE(op, nullptr);
        // The starting state is a server under maintenance and an app that needs no update; a test
        // changes these flags to get another notice.
        GAME_DATA::Success_RELOAD_SERVER_TIME_flag = true;
        GAME_DATA::Success_INI_Maint_flag = true;
        GAME_DATA::INI_Maint_flag = true;
        OP_scr::Want_Update_flag = false;
    }
    void TearDown() override {
        GAME_DATA::INI_Maint_flag = false;
        GAME_DATA::INI_Maint_text.clear();
        // The world goes first, so that no text object outlives the fonts shut down after it.
        engine::World::get().reset();
        engine::render::Fonts::shutdown();
    }
};

}  // namespace

TEST_F(TitleStop, TheServersMaintenanceTextIsDrawnAsTypedAndCutToItsBoxWhileTheGamesOwnTextsKeepTheirTags) {
    auto& text = *op->Maintenance_text;
    // Holds both a colour tag and a {0} placeholder: the text must come through unchanged, with
    // neither interpreted.
    GAME_DATA::INI_Maint_text = "<color=red>点検中</color>\n{0}です";
    op->show_stop_window();
    EXPECT_TRUE(op->Maintenance_window->active_self());
    EXPECT_FALSE(text.style().rich);
    EXPECT_EQ(text.text(), GAME_DATA::INI_Maint_text);

    GAME_DATA::INI_Maint_text.clear();
    // 400 lines are far more than the box can hold, so the text has to be cut.
    for (int i = 0; i < 400; ++i) GAME_DATA::INI_Maint_text += "ただいまメンテナンス中です。\n";
    op->show_stop_window();
    EXPECT_TRUE(text.report().fits);
    // Must hold before the next line, which takes three bytes off the end: the length of "…" in
    // UTF-8. What remains has to be an exact beginning of the server's text.
    ASSERT_TRUE(text.text().ends_with("…"));
    EXPECT_TRUE(GAME_DATA::INI_Maint_text.starts_with(text.text().substr(0, text.text().size() - 3)));

    // An old app: the game's own notice, whose small print is a tag.
    GAME_DATA::INI_Maint_flag = false;
    OP_scr::Want_Update_flag = true;
    // The number is shown as nine digits in groups of three, so 3000 becomes 000.003.000.
    GAME_DATA::INI_GAME_ver = 3000;
    op->show_stop_window();
    EXPECT_TRUE(text.style().rich);
    EXPECT_NE(text.text().find("ver000.003.000"), std::string::npos);
    EXPECT_TRUE(text.report().fits);
}

// The damaged-save notice as the title shows it after a load: which text, and whether it shows at all.
TEST_F(TitleStop, TheDamagedSaveNoticeTellsWhatTheLastLoadDid) {
    // One combination of the flags a load leaves behind, with the notice expected for it. A failed
    // load without a backup is silent on a first start; the lost flag is what turns it into a
    // notice.
    struct Row {
        const char* name;
        bool failed, not_found, lost, not_kept;
        bool shown;
        std::string text;
    };
    const Row rows[] = {
        {"nothing went wrong", false, false, false, false, false, ""},
        {"a first start, no files at all", true, true, false, false, false, ""},
        {"restored from the backup of 2025-01-05", true, false, false, false, true,
         OP_scr::damaged_save_text(20250105)},
        {"damaged with nothing to restore", true, true, true, false, true, OP_scr::damaged_not_restored_text()},
        {"a stopped save that could not be kept", false, false, false, true, true, OP_scr::save_not_kept_text()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SAVE_DAT_scr::SAVE_LOAD_FAILD_flag = row.failed;
        SAVE_DAT_scr::BACKUP_NOT_FOUND_flag = row.not_found;
        SAVE_DAT_scr::DAMAGED_NOT_RESTORED_flag = row.lost;
        SAVE_DAT_scr::SAVE_NOT_KEPT_flag = row.not_kept;
        // Set for every row, so the rows that show nothing also prove that a date alone does not
        // open the window.
        SAVE_DAT_scr::LOAD_BACKUP_DATE = 20250105;
        op = nullptr;
        engine::World::get().load_scene("OP");  // as the error window's OK brings the title back
        engine::World::get().frame(1.0 / 60);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->Load_Faild_Window->active_self(), row.shown);
        if (row.shown) {
            EXPECT_EQ(op->Load_Faild_text->text(), row.text);
        }
    }
    // These flags are static and would otherwise still be set for whichever test runs next.
    SAVE_DAT_scr::SAVE_LOAD_FAILD_flag = SAVE_DAT_scr::BACKUP_NOT_FOUND_flag = false;
    SAVE_DAT_scr::DAMAGED_NOT_RESTORED_flag = SAVE_DAT_scr::SAVE_NOT_KEPT_flag = false;
}

// START pressed while the save file cannot be read at all: the storage error is raised and the title stays, without
// the start notice that leads into the café, and nothing is written; once the file reads, START goes on as always.
TEST_F(TitleStop, AStartWhoseSaveCannotBeReadStaysAtTheTitle) {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/virelle-title-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    // The data folder and the server flag are global; both are kept here and put back at the end
    // of the test.
    const std::string data_dir_before = record::data_dir();
    const bool server_before = GAME_define::SERVER_FLAG;
    record::set_resources_dir(test_support::source_dir() + "/resources");
    record::set_data_dir(dir);
    GAME_define::SERVER_FLAG = false;
    // An earlier run's save.
    SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::INI_Calc();
    // An easily recognised amount: finding 321 again at the end shows that the second start loaded
    // this save.
    SAVE_DAT_scr::GEM(321);
    ASSERT_TRUE(SAVE_DAT_scr::Save_SaveData());
    // Dropping the records makes Create_Records build fresh ones, so the 321 gems are now only in
    // the file.
    SAVE_DAT_scr::SAVE_DAT = nullptr;
    SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
    SAVE_DAT_scr::Create_Records();
    const auto main_file = record::save_path("Virelle_save_000002050.bin");
    // The bytes before the failed start, compared afterwards to show that it wrote nothing to the
    // save.
    const auto saved = base::files::read(main_file);

    std::vector<ERROR_KND> raised;
    // The callback refers to a local vector, so it is cleared before the test returns.
    SAVE_DAT_scr::Raise_Error_Window = [&raised](const MyException& e) { raised.push_back(e.Error_knd); };
    // Only the main save fails to read; every other path is read normally.
    base::files::set_read_fault_hook([main_file](const std::string& path) { return path == main_file; });
    auto press_start = [this] {
        op->Click_START_button();
        for (int i = 0; i < 10; ++i) engine::World::get().frame(1.0 / 60);
    };
    press_start();
    // The hook has to go before the file is compared below, because that comparison reads the same
    // path.
    base::files::set_read_fault_hook(nullptr);
    EXPECT_EQ(raised, std::vector<ERROR_KND>{ERROR_KND::Storage_Lack});
    EXPECT_FALSE(SAVE_DAT_scr::LOAD_FINISH_flag);
    EXPECT_FALSE(op->OP_frame->active_self()) << "the start notice, whose OK goes into the café, is shown";
    EXPECT_EQ(base::files::read(main_file), saved);

    // The error window's OK brings the title back; the file reads now.
    op = nullptr;
    engine::World::get().load_scene("OP");
    engine::World::get().frame(1.0 / 60);
    ASSERT_NE(op, nullptr);
    press_start();
    // Still the one error from the first press, so the second start raised none.
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_TRUE(SAVE_DAT_scr::LOAD_FINISH_flag);
    EXPECT_TRUE(op->OP_frame->active_self());
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 321);

    SAVE_DAT_scr::Raise_Error_Window = nullptr;
    GAME_define::SERVER_FLAG = server_before;
    record::set_data_dir(data_dir_before);
    // With an error code, remove_all reports a failure there instead of throwing, so a failed
    // clean-up does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
