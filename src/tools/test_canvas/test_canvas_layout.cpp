// Layout of the test canvas: the test buttons on the left, the test picture in the middle and the log on the right.
#include "tools/test_canvas/test_canvas.h"
#include "ui/build.h"

namespace TestScene_Canvas {

void Canvas::build(engine::Object& root) {
    ui::plate(1600, 900, theme::ink, 0).named("Backdrop").mount(root);
    ui::panel({.width = 1560, .height = 88, .padding = 16}, ui::label(theme::heading, "テスト画面"))
        .named("Top_bar")
        .at(0, 390)
        .mount(root);

    const ui::ButtonOptions wide{.width = 340};
    ui::panel(
        {.width = 400, .height = 760, .padding = 24},
        ui::column(
            {.gap = 14},
            ui::button("カタログ更新", theme::info, wide).on_tap("Click_Test_Button", [this] { Click_Test_Button(); }),
            ui::button("カタログ確認", theme::info, wide).on_tap("Set_Check_Catalog", [this] { Set_Check_Catalog(); }),
            ui::button("先読み", theme::info, wide).on_tap("Set_PreLoad", [this] { Set_PreLoad(); }),
            ui::button("キャッシュ削除", theme::danger, wide)
                .on_tap("Click_Cache_Clear_Button", [this] { Click_Cache_Clear_Button(); }),
            ui::button("セーブデータ出力", theme::primary, wide)
                .on_tap("Click_Save_data_Button", [this] { Click_Save_data_Button(); }),
            ui::button("音量0.5で保存", theme::valued, wide).on_tap("Set_BGM_vol", [this] { Set_BGM_vol(); }),
            ui::button("画像：ロゴ", theme::quiet, wide).on_tap("Set_Image_01", [this] { Set_Image_01(); }),
            ui::button("画像：トム", theme::quiet, wide).on_tap("Set_Image_Add", [this] { Set_Image_Add(); }),
            ui::button("経験値表", theme::quiet, wide).on_tap("Click_EXP_Button", [this] { Click_EXP_Button(); })))
        .named("Button_panel")
        .at(-580, -44)
        .mount(root);

    // The picture sits 150 to the right of its holder, so the holder stands 150 to the left of the middle.
    ui::panel(
        {.width = 420, .height = 760, .fill = theme::well, .padding = 16, .blocks = false},
        ui::group(388, 728,
                  ui::group(300, 300, ui::picture(nullptr, 300, 300).into(Test_img, "Test_img")).at(-150, 110),
                  // The test model, a battle unit at the size of the battle bench's cells, feet on the floor line.
                  ui::group(300, 220).named("Model_stage").at(0, -170).with([this](engine::Object& stage) {
                      auto& view = stage.add_child("View");
                      view.position = {0.0f, -94.0f, 0.0f};
                      view.scale = glm::vec3(0.3f);
                      Test_obj = engine::Ref<engine::Object>(&view.add_child("Test_obj"));
                  }),
                  ui::label(theme::small, "テスト画像").at(0, -320)))
        .named("Image_panel")
        .at(-150, -44)
        .mount(root);

    ui::panel(
        {.width = 660, .height = 760, .fill = theme::well, .padding = 20},
        ui::scroll(620, 720,
                   ui::column({.gap = 0, .width = 620, .cross = engine::Align::Start},
                              ui::label(theme::small, "",
                                        {.width = 600, .align = engine::render::HorizontalAlign::Left, .raw = true})
                                  .into(Test_text, "Test_text")))
            .named("Log_Scroll"))
        .named("Log_panel")
        .at(440, -44)
        .mount(root);
}

}  // namespace TestScene_Canvas
