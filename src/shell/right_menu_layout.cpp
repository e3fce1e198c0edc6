// The side menu's layout: a catcher over the screen, and at the right edge the sliding panel and its tab.
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "shell/right_menu.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace shell {

Right_Menu& add_side_menu(engine::Scene& scene, const std::vector<SideMenuEntry>& extra) {
    auto& root = scene.add("Side_Menu");
    root.size = {1600.0f, 900.0f};
    auto& canvas = root.add<engine::Canvas>("SIDE_MENU");
    auto& m = root.add<Right_Menu>();
    m.R_menu_canvas = engine::Ref<engine::Canvas>(&canvas);

    ui::group(1600.0f, 900.0f)
        .on_tap("R_Out_Collider", [&m] { m.App_R_menu(false); })
        .into(m.R_Out_Collider, "R_Out_Collider")
        .mount(root);

    auto& edge = root.add_child("Edge");
    // Half the 1600-wide canvas from its centre, so x = 0 under Edge is the screen's right border:
    // the 200-wide panel is off screen at 100 and fully in view at -100.
    edge.position = {800.0f, 40.0f, 0.0f};

    struct Entry {
        const char* text;
        const theme::ButtonLook* look;
        engine::Ref<engine::Object>* mark;
        const char* mark_name;
    };
    // The position in this table is the number passed to Right_Menu::Click_Button, so the order
    // must match its switch: index 4, ガチャ, goes to GACHA. Index 6 also receives the seal below,
    // and the loop's bound of 7 must follow the table's length.
    const Entry entries[] = {
        {"ストーリー", &theme::info, &m.Excla_Story, "Excla_Story"},
        {"カフェ", &theme::primary, nullptr, nullptr},
        {"強化", &theme::primary, nullptr, nullptr},
        {"ショップ", &theme::valued, &m.Excla_Shop, "Excla_Shop"},
        {"ガチャ", &theme::valued, &m.Excla_Gacha, "Excla_Gacha"},
        {"設定", &theme::quiet, nullptr, nullptr},
        {"広告", &theme::quiet, &m.Excla_AD, "Excla_AD"},
    };
    std::vector<ui::Element> buttons;
    for (int i = 0; i < 7; ++i) {
        const auto& e = entries[i];
        auto b = ui::button(e.text, *e.look, {.width = 168.0f}).on_tap("Click_Button_" + std::to_string(i), [&m, i] {
            m.Click_Button(i);
        });
        if (e.mark) {
            // Pointer and name are copied out so that the callback does not refer to e, whose
            // table ends with this function; the pointer itself leads into the component.
            auto* field = e.mark;
            const std::string name = e.mark_name;
            b.with([field, name](engine::Object& o) { ui::badge().at(80.0f, 34.0f).into(*field, name).mount(o); });
        }
        // The seal has the button's width and lies on the ad button. Right_Menu::start() hides it,
        // and while it is active Click_Button(6) does nothing.
        if (i == 6)
            b.with([&m](engine::Object& o) {
                ui::panel({.width = 168.0f, .height = 64.0f, .fill = theme::sealed.fill, .padding = 4.0f},
                          ui::label(theme::small, "封印中"))
                    .into(m.AD_Seal_img, "AD_Seal_img")
                    .mount(o);
            });
        buttons.push_back(std::move(b));
    }
    auto box = ui::panel({.width = 200.0f, .padding = 16.0f}, ui::column_of({.gap = 16.0f}, std::move(buttons)));
    if (!extra.empty()) {
        // The scene's own entries stand in a column left of the scene buttons and slide with them.
        std::vector<ui::Element> own;
        for (const auto& e : extra) {
            auto b = ui::button(e.text, theme::info, {.width = 168.0f}).on_tap(e.handler, e.tap);
            // The badge is written into the caller's Ref, which must still exist when the button
            // is mounted. refresh_marks() handles just the four built-in marks, so switching this
            // one is left to the caller.
            if (e.mark) {
                auto* field = e.mark;
                const std::string name = "Excla_" + e.handler;
                b.with([field, name](engine::Object& o) { ui::badge().at(80.0f, 34.0f).into(*field, name).mount(o); });
            }
            own.push_back(std::move(b));
        }
        // An offset of 208 between two 200-wide panels leaves a gap of 8. The vector is captured
        // by value because it is local to this block.
        box.with([own](engine::Object& o) {
            ui::panel({.width = 200.0f, .padding = 16.0f}, ui::column_of({.gap = 16.0f}, own))
                .named("Home_Menu_Box")
                .at(-208.0f, 0.0f)
                .mount(o);
        });
    }
    // Starts where Right_Menu::update() puts a closed panel, matching R_menu_app_flag = false.
    std::move(box).into(m.R_Menu_Box, "R_Menu_Box").at(100.0f, 0.0f).hidden().mount(edge);

    // The tab hangs below the scenes' top bars, clear of their right-hand buttons and clocks.
    ui::button("メ\nニ\nュ\nー", theme::quiet, {.width = 80.0f, .height = 150.0f, .role = &theme::small})
        .on_tap("Click_app_Right_Menu_Button", [&m] { m.Click_app_Right_Menu_Button(); })
        .into(m.app_button, "app_button")
        .at(-40.0f, 205.0f)
        .mount(edge);
    return m;
}

}  // namespace shell
