// The loading scene's layout against the real font (textures in memory, no renderer).
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "shell/scene_load.h"

TEST(LoadingScene, ThreeLongAssetLinesStayInsideTheLogBox) {
    // The fonts come first because the scene's text is measured with them; the textures live in
    // memory, so no window is needed.
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    engine::World::get().reset();
    app::fill_catalogues();
    engine::World::get().register_scene(Scene_Load::LOADING_SCENE,
                                        [](engine::Scene& s) { Scene_Load::build_loading_scene(s); });
    engine::World::get().load_scene(Scene_Load::LOADING_SCENE);
    engine::World::get().frame(1.0 / 60);
    // The log keeps three lines, so these fill it and push out anything an earlier test left.
    for (const char* l : {"完了[Img/Cafe/CHAR/Test_Mob_03/Test_Mob_03_anim.controller]",
                          "完了[Img/Battle/CHAR/Kurohebi_QZ/Kurohebi_QZ_anim.controller]",
                          "読み込み[Img/Talk_img/Opus_0001/Ruriruza/Talk_Opus_0001_Ruriruza_Stand.png]"})
        Scene_Load::Set_Loading_str(l);
    // The lines were set after the scene's first frame, so it needs another one to bring them into
    // its text object.
    engine::World::get().frame(1.0 / 60);
    auto* o = engine::World::get().active_scene().root().find_descendant("Loading_progress_text");
    ASSERT_NE(o, nullptr);
    auto* t = o->get<engine::Text>();
    ASSERT_NE(t, nullptr);
    // Two characters of three UTF-8 bytes each make 6 bytes; this shows that the oldest of the
    // three lines is still at the top.
    EXPECT_EQ(t->text().substr(0, 6), "完了");
    EXPECT_TRUE(t->report().fits);
    // The world goes first, so that no text object outlives the fonts.
    engine::World::get().reset();
    engine::render::Fonts::shutdown();
}
