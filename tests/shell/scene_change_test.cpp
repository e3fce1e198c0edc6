/*
 * Checks how the shell moves between scenes and reports errors: scene names, the loading log, the
 * free-space check, the error window, title texts and the fade. Much of this lives in static state
 * that outlasts a scene, so the fixtures put it back before a test. An error or a scene request is
 * first recorded in those statics, and a component in the running scene then shows it or carries
 * it out. The early tests therefore work without any scene, while the last two build small ones
 * and step frames.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"

#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "shell/error_window.h"
#include "shell/scene_load.h"
#include "shell/title.h"

using Scene_Load::SCENE_KND;

namespace {

// No error up and an empty world, as at start, whatever an earlier test raised.
struct ErrorWindow : ::testing::Test {
    void SetUp() override {
        engine::World::get().reset();
        Error_Window::reset();
    }
};
using FreeStorage = ErrorWindow;

// No fade under way and no café to save, as when a scene has just opened.
struct SceneChange : ErrorWindow {
    // Save_CAFE can still hold a lambda that refers to a local of a finished test, so the hooks
    // are dropped as well as the fade flags.
    void SetUp() override {
        ErrorWindow::SetUp();
        SceneChanger::fade_in_flag = SceneChanger::fade_out_flag = false;
        Scene_Load::Save_CAFE = nullptr;
        Scene_Load::Cafe_ready = nullptr;
    }
};

}  // namespace

TEST(SceneKinds, NamesAndPathsBothReachTheSameKindAndAnythingElseIsTheTitle) {
    EXPECT_EQ(Scene_Load::string_to_SCENE_KND("Cafe_main_scene"), SCENE_KND::ZURU);
    EXPECT_EQ(Scene_Load::string_to_SCENE_KND("Assets/Scenes/Cafe/Cafe_main_scene.unity"), SCENE_KND::ZURU);
    // Matching is case-sensitive, so a lower-case first letter is enough to fall back to the
    // title.
    EXPECT_EQ(Scene_Load::string_to_SCENE_KND("cafe_main_scene"), SCENE_KND::OP);
    EXPECT_EQ(Scene_Load::string_to_SCENE_KND("Scene_Load"), SCENE_KND::OP);
    // A value outside the named kinds falls back in this direction too.
    EXPECT_EQ(Scene_Load::SCENE_KND_to_string(static_cast<SCENE_KND>(9)),
              Scene_Load::SCENE_KND_to_string(SCENE_KND::OP));
}

TEST(LoadingText, KeepsTheLastThreeLines) {
    // Four lines go in, so "a" drops out along with anything the static list held before.
    for (const char* l : {"a", "b", "c", "d"}) Scene_Load::Set_Loading_str(l);
    EXPECT_EQ(Scene_Load::Loading_str_list, (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(FreeStorage, WholeMegabytesTruncateAndAShortageShowsTheNeed) {
    Scene_Load::set_free_mb_source([] { return std::int64_t{0}; });
    // One byte short of a megabyte truncates to 0 MB, which fits in 0 MB free; one byte more needs
    // 1 MB and fails.
    EXPECT_TRUE(Scene_Load::Check_Free_Size(1048575));
    EXPECT_FALSE(Error_Window::Error_flag);
    EXPECT_FALSE(Scene_Load::Check_Free_Size(1048576));
    EXPECT_TRUE(Error_Window::Error_flag);
    EXPECT_EQ(Error_Window::Pending_text,
              "ストレージの容量が足りません。\n(残り推定1MB)\nタイトル画面にもどります。Error Code:[]");
}

TEST_F(ErrorWindow, OnlyTheFirstErrorShowsUntilItsOk) {
    Error_Window::SetUp(MyException(ERROR_KND::Unkown_Error, "x", 0));
    Error_Window::SetUp(MyException(ERROR_KND::Asset_Load, "Address_Asset_Load_Failed", 0));
    // The first error's text stays, and its code is the kind's name, not the message "x".
    EXPECT_EQ(Error_Window::Pending_text, "エラーが発生しました。\nタイトル画面に戻ります\nError Code:[Unkown_Error]");
    EXPECT_EQ(Error_Window::text_for(MyException(ERROR_KND::Storage_Lack, "Storage_Lack", 12)),
              "ストレージの容量が足りません。\n(残り推定12MB)\nタイトル画面にもどります。Error Code:[]");
    // A kind without a text of its own uses the general wording with the exception's message as
    // the code.
    EXPECT_EQ(Error_Window::text_for(MyException(static_cast<ERROR_KND>(7), "Odd", 0)),
              "エラーが発生しました。\nタイトル画面に戻ります\nError Code:[Odd]");
    Error_Window::Click_OK_button();
    EXPECT_FALSE(Error_Window::Error_flag);
}

TEST_F(SceneChange, ASecondRequestDuringTheFadeIsIgnoredAndLeavingACafeThatIsNotUpSavesNothing) {
    int saves = 0;
    Scene_Load::Save_CAFE = [&saves] { ++saves; };
    Scene_Load::Cafe_ready = [] { return false; };
    // The next kind also stands for the scene now open, so a change away from it turns it into the
    // back kind.
    Scene_Load::Next_scene_knd = SCENE_KND::ZURU;
    SceneChanger::Changer_Scene(SCENE_KND::STORY);
    SceneChanger::Changer_Scene(SCENE_KND::SHOP);
    EXPECT_EQ(Scene_Load::Next_scene_knd, SCENE_KND::STORY);
    // Had the second request been taken, STORY would stand here instead.
    EXPECT_EQ(Scene_Load::Back_scene_knd, SCENE_KND::ZURU);
    EXPECT_EQ(saves, 0);
    // No frames run here, so the flag is lowered by hand to let another request through.
    SceneChanger::fade_in_flag = false;
    Scene_Load::Cafe_ready = [] { return true; };
    Scene_Load::Next_scene_knd = SCENE_KND::ZURU;
    SceneChanger::Changer_Scene(SCENE_KND::OP);
    EXPECT_EQ(saves, 1);
}

TEST(Title, VersionAndBackupDateTexts) {
    // The number is padded to nine digits and split in threes: 2050 becomes 000002050.
    EXPECT_EQ(OP_scr::Change_GAME_VER(2050), "000.002.050");
    EXPECT_EQ(OP_scr::Change_GAME_VER(1002004), "001.002.004");
    // The date is packed as year, month and day digits, and 01 and 05 lose their leading zeros in
    // the text.
    EXPECT_NE(OP_scr::damaged_save_text(20250105).find("バックアップデータ(2025年1月5日)"), std::string::npos);
}

TEST_F(ErrorWindow, AnErrorRaisedDuringTheFadeIsShownAgainByTheNextScenesWindow) {
    engine::World::get().reset();
    // No window exists yet, so the error can only wait in the static state until a scene brings
    // one.
    Error_Window::SetUp(MyException(ERROR_KND::Searver_Connect, "Server_Error", 0));
    engine::World::get().register_scene("Next", [](engine::Scene& s) {
        auto& o = s.add("Frame");
        auto& w = o.add<Error_Window::Component>();
        auto& win = o.add_child("Window", false);
        // The window starts switched off, so finding it active later shows that the component
        // opened it for the waiting error.
        w.SERI_Error_window = engine::Ref<engine::Object>(&win);
        w.SERI_Error_text = engine::Ref<engine::Text>(&win.add<engine::Text>());
    });
    engine::World::get().load_scene("Next");
    engine::World::get().frame(1.0 / 60);
    ASSERT_TRUE(Error_Window::Error_window);
    EXPECT_TRUE(Error_Window::Error_window->active_self());
    EXPECT_EQ(Error_Window::Error_text->text(),
              "サーバーとの通信に失敗しました。\nタイトル画面にもどります。Error Code:[]");
}

TEST_F(SceneChange, AChangeAskedWhileTheSceneStillClearsStaysBlackAndOpensTheLoadingSceneAtDoubleSpeed) {
    engine::World::get().reset();
    app::fill_catalogues();
    SceneChanger::fade_in_flag = SceneChanger::fade_out_flag = false;
    Scene_Load::Save_CAFE = nullptr;
    auto with_changer = [](engine::Scene& s) {
        auto& o = s.add("Frame");
        auto& overlay = o.add_child("Fade", false).add<engine::Image>();
        o.add<SceneChanger::Changer>().fade_img_SERI = engine::Ref<engine::Image>(&overlay);
    };
    engine::World::get().register_scene("OP", with_changer);
    engine::World::get().register_scene(Scene_Load::LOADING_SCENE, [](engine::Scene&) {});
    engine::World::get().load_scene("OP");
    engine::World::get().frame(1.0 / 60);  // clearing from black
    // fade_out_flag means the screen is clearing and fade_in_flag that it is going black; the
    // request below must arrive during the clearing.
    ASSERT_TRUE(SceneChanger::fade_out_flag);
    SceneChanger::Changer_Scene(SCENE_KND::STORY);
    int frames = 0;
    float alpha = 0.0f;
    // The limit of 120 frames turns a fade that never ends into a failed check instead of an
    // endless loop.
    while (engine::World::get().active_scene().name() == "OP" && frames < 120) {
        engine::World::get().frame(1.0 / 60);
        ++frames;
        // Once the scene has changed, the old overlay is gone with it and must not be read.
        if (engine::World::get().active_scene().name() != "OP") break;
        ASSERT_TRUE(SceneChanger::Fade_img);
        EXPECT_TRUE(SceneChanger::Fade_img->object().active_self()) << "frame " << frames;
        // Alpha may only hold or rise; a drop would let the old scene show through again on its
        // way to black.
        EXPECT_GE(SceneChanger::Fade_img->color.a, alpha) << "frame " << frames;
        alpha = SceneChanger::Fade_img->color.a;
    }
    // 17 frames are about 0.28 seconds.
    EXPECT_LE(frames, 17);
    // The loading scene registered here is empty, so nothing in it would finish the fade and lower
    // the flags.
    SceneChanger::fade_in_flag = SceneChanger::fade_out_flag = false;
}
