// The café scene's layout: the simulation below, the top bar, the way back to the title, the home menus and the
// side menu, and the scene frame on top.
#include "cafe/sim/manager.h"
#include "cafe/ui/cafe_scene.h"
#include "cafe/ui/editor/layout_panel.h"
#include "cafe/ui/menus/cafe_menus.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace cafe::ui_scene {

namespace {

ui::Element reading(engine::Ref<engine::Text>& field, const std::string& name, const theme::TextRole& role,
                    float width) {
    return ui::label(role, "", {.width = width, .height = 56.0f}).into(field, name);
}

}  // namespace

void build(engine::Scene& scene) {
    cafe::build_cafe_scene(scene);
    auto& root = shell::ui_root(scene);
    ui::plate(1600.0f, 900.0f, theme::well, 0.0f).named("Background").mount(root);

    auto& bar = root.add<Top_bar>();
    ui::panel({.width = 1200.0f, .height = 88.0f, .padding = 16.0f},
              ui::row({.gap = 24.0f}, reading(bar.LV_text, "LV_text", theme::heading, 130.0f),
                      reading(bar.EXP_text, "EXP_text", theme::body, 170.0f),
                      ui::label(theme::small, "お金", {.width = 56.0f, .height = 56.0f}),
                      reading(bar.Money_text, "Money_text", theme::value, 170.0f),
                      ui::label(theme::small, "ジェム", {.width = 80.0f, .height = 56.0f}),
                      reading(bar.Gem_text, "Gem_text", theme::value, 130.0f),
                      reading(bar.Stock_text, "Stock_text", theme::body, 150.0f),
                      reading(bar.Plate_text, "Plate_text", theme::body, 220.0f)))
        .named("Top_state_menu")
        .anchor({0.5f, 1.0f}, {0.0f, -56.0f})
        .mount(root);

    auto& end = root.add<GameEnd_button>();
    ui::button("タイトルへ", theme::quiet, {.width = 220.0f})
        .on_tap("GameEnd_button", [&end] { end.Click_Button(); })
        .anchor({0.0f, 0.0f}, {134.0f, 56.0f})
        .mount(root);

    auto& home = root.add<Home_menus>();
    Notice_main::notice_screen().into(home.notices, "Notice_main").hidden().mount(root);
    Login_bonus::login_window().into(home.login, "Login_window").mount(root);
    engine::Ref<Login_bonus::Login_window> login = home.login;
    GameManager_CAFE::Set_Login_window_hook = [login] {
        if (login) login->Set_Login_window();
    };

    const auto menus = cafe_menus::mount_cafe_menus(root);
    engine::Ref<Layout_entry> layout = menus.layout;
    auto& menu = shell::add_side_menu(scene, {{.text = "お知らせ",
                                               .handler = "Click_Notice_Button",
                                               .tap = [&home] { home.Open_Notice(); },
                                               .mark = &home.Excla_Notice},
                                              {.text = "レイアウト", .handler = "Push_Layout", .tap = [layout] {
                                                   if (layout) layout->Push_Layout();
                                               }}});
    home.side_menu = engine::Ref<Right_Menu>(&menu);
    if (layout) {
        layout->R_Menu = engine::Ref<Right_Menu>(&menu);
        layout->Top_state_menu = engine::Ref<engine::Object>(root.find("Top_state_menu"));
    }
    shell::add_scene_frame(scene);
}

}  // namespace cafe::ui_scene
