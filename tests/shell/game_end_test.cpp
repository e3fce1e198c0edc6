/*
 * Calls the game-end hook three times over a fresh temporary data directory and tells from a
 * counter and the files on disk who saved. LOAD_FINISH_flag decides whether anything is saved,
 * then Cafe_ready picks between the café's own hook and a direct write of the record. The order
 * matters, as the direct write comes last and the earlier steps expect no save directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/catalogue_fill.h"
#include "base/files.h"
#include "record/paths.h"
#include "record/settings.h"
#include "record/store.h"
#include "shell/scene_frame.h"
#include "shell/scene_load.h"
#include "source_tree.h"

TEST(GameEnd, SavesALoadedRecordOrARunningCafeAndNeverARecordThatWasNotLoaded) {
    char pattern[] = "/tmp/virelle-shell-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    record::set_resources_dir(test_support::source_dir() + "/resources");
    record::set_data_dir(dir);
    app::fill_catalogues();
    SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::LOAD_FINISH_flag = false;
    shell::on_game_end();
    EXPECT_FALSE(base::files::exists(record::save_dir()));

    SAVE_DAT_scr::LOAD_FINISH_flag = true;
    int cafe_saves = 0;
    Scene_Load::Save_CAFE = [&cafe_saves] { ++cafe_saves; };
    Scene_Load::Cafe_ready = [] { return true; };
    shell::on_game_end();
    EXPECT_EQ(cafe_saves, 1);
    EXPECT_FALSE(base::files::exists(record::save_dir()));  // the café's own save does the writing

    Scene_Load::Cafe_ready = [] { return false; };
    shell::on_game_end();
    EXPECT_EQ(cafe_saves, 1);
    EXPECT_TRUE(base::files::exists(record::save_path("Virelle_save_000002050.bin")));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
