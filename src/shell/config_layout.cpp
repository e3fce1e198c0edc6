// The settings scene's layout: two volume rows, the orientation, credits and inquiry buttons, and their windows.
#include "engine/widgets/canvas.h"
#include "shell/app_package.h"
#include "shell/config.h"
#include "shell/contact_button.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace shell {

namespace {

// Change per press as a fraction of full volume, so one press from 0.5 leads to 0.6, shown as 60％.
constexpr float VOLUME_STEP = 0.1f;

// Builds one volume line and stores its gauge and number in the component's fields, which
// Reflesh_Gauge later fills. Both buttons call the same push function and differ only in the
// step's sign. The prefix names the handlers and widgets, so it has to differ between rows:
// "Push_SE_Button" gives "Push_SE_Button_Up" and "Push_SE_Button_Down".
ui::Element volume_row(const std::string& caption, const std::string& prefix, engine::Ref<engine::Image>& gauge,
                       engine::Ref<engine::Text>& value, const std::function<void(float)>& push) {
    // The tap handlers copy push, because the reference passed in ends with this call while the
    // buttons live on. The 0％ is a placeholder until the scene's start reads the record.
    return ui::row({.gap = 24.0f}, ui::label(theme::heading, caption, {.width = 120.0f, .height = 56.0f}),
                   ui::button("－", theme::quiet, {.width = 88.0f, .role = &theme::heading})
                       .on_tap(prefix + "_Down", [push] { push(-VOLUME_STEP); }),
                   ui::gauge(360.0f, 40.0f, theme::amber).into(gauge, prefix + "_gauge"),
                   ui::button("＋", theme::quiet, {.width = 88.0f, .role = &theme::heading})
                       .on_tap(prefix + "_Up", [push] { push(VOLUME_STEP); }),
                   ui::label(theme::value, "0％", {.width = 140.0f, .height = 56.0f}).into(value, prefix + "_text"));
}

// Builds one orientation button and stores it in the given field, through which the component
// finds its mark.
ui::Element orientation(const std::string& caption, const std::string& handler, engine::Ref<engine::Object>& field,
                        std::function<void()> tap) {
    return ui::button(caption, theme::quiet, {.width = 360.0f})
        .on_tap(handler, std::move(tap))
        .with([](engine::Object& o) {
            // This name must match the one Set_Screen_Rotation_Button looks up; otherwise the ×
            // would never appear. The text starts empty and is set from the record.
            auto& m = o.add_child("Mark");
            m.size = {48.0f, 48.0f};
            m.position = {-144.0f, 2.0f, 0.0f};
            auto st = theme::style(theme::value);
            m.add<engine::Text>("", st);
        })
        .into(field);
}

// Raises a window's canvas by layer and order, so that it stays over the side menu although the
// menu is added later. An object without a canvas is left alone.
void above_side_menu(engine::Object& o) {
    if (auto* canvas = o.get<engine::Canvas>()) {
        canvas->sorting_layer = "STATUS_WINDOW";
        canvas->order = 20;
    }
}

}  // namespace

// Puts the component on the root first, since the widgets built afterwards fill its fields and
// their handlers hold a reference to it. That reference stays good only while the component lives,
// so it must not be removed before the widgets.
void build_config(engine::Scene& scene) {
    auto& root = ui_root(scene);
    auto& c = root.add<Config_scr>();
    ui::backdrop().named("Background").mount(root);
    // The title's drifting rings, smaller; plain rounded squares of their colour when the app has no picture.
    for (auto [field, name, colour, picture] :
         {std::tuple{&c.BackGround_img_00, "BackGround_img_00", theme::jade, "Img/Title/Title_ring_00"},
          std::tuple{&c.BackGround_img_01, "BackGround_img_01", theme::sky, "Img/Title/Title_ring_01"}}) {
        // Plain copies of the tuple's parts: the pointer leads to the component's field, and the
        // colour is captured by value because the builder must not depend on the loop's variables.
        auto* f = field;
        const theme::Color col = colour;
        const auto ring = package::picture(picture);
        ui::Element(name,
                    [col, ring](engine::Object& parent, const std::string& n) -> engine::Object& {
                        auto& o = parent.add_child(n);
                        // Base size before scaling: the component's update scales it by 1.4 to
                        // 1.6, so a ring measures about 364 to 416. Position and turn are set
                        // there too, so none are given here.
                        o.size = {260.0f, 260.0f};
                        auto& img = o.add<engine::Image>();
                        // A picture can be present without a texture, so both are checked before
                        // the plain shape is chosen. The picture is tinted white to keep its own
                        // colours, at 35 percent opacity.
                        if (ring && ring->texture != 0) {
                            img.picture = ring;
                            img.color = engine::render::WHITE.with_alpha(0.35f);
                        } else {
                            img.color = col.with_alpha(0.3f);
                            img.corner_radius = 56.0f;
                        }
                        // Decoration only: the rings drift across the scene and must not catch
                        // taps meant for the buttons.
                        img.raycast_target = false;
                        return o;
                    })
            .into(*f, name)
            .mount(root);
    }

    // Centred, and narrow enough to stay clear of the side menu's tab when the menu slides open.
    ui::panel(
        {.width = 1000.0f, .padding = 40.0f},
        ui::column(
            {.gap = 32.0f}, ui::label(theme::title, "設定"),
            volume_row("BGM", "Push_BGM_Button", c.BGM_gauge, c.BGM_text, [&c](float s) { c.Push_BGM_Button(s); }),
            volume_row("SE", "Push_SE_Button", c.SE_gauge, c.SE_text, [&c](float s) { c.Push_SE_Button(s); }),
            ui::row({.gap = 24.0f},
                    ui::button("画面の向き", theme::quiet, {.width = 260.0f})
                        .on_tap("Click_Screen_Rotation_Window_Button",
                                [&c] { c.Click_Screen_Rotation_Window_Button(true); }),
                    ui::button("クレジット", theme::quiet, {.width = 260.0f})
                        .on_tap("Click_Credit_Button", [&c] { c.Click_Credit_Button(); }),
                    contact_button(260.0f, true, [&c] { c.Click_Contact_Button(); })
                        .into(c.Contact_button, "Click_Contact_Button"))))
        .named("Settings")
        .mount(root);

    // The credits window is built once, hidden, and then only switched on and off by the two
    // credit handlers. The order of the chain matters little to them, but the field must be
    // filled, as they do nothing to an empty one except play their sound.
    ui::modal({.title = "クレジット", .width = 1200.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::body,
                                   "Virelle　翠環カフェ\n"
                                   "<size=22>フォント：Noto Sans CJK JP（SIL Open Font License 1.1）\n"
                                   "SDL2・SDL2_image・SDL2_ttf・SDL2_mixer（zlib License）\n"
                                   "GLM・fmt・nlohmann/json・tsl::ordered_map（MIT License）\n"
                                   "CLI11（BSD 3-Clause License）　OpenSSL（Apache License 2.0）\n"
                                   "SQLite（Public Domain）　libcurl（curl License）</size>",
                                   {.width = 1120.0f, .height = 330.0f}),
                         ui::button("閉じる", theme::primary)
                             .on_tap("Click_Credit_Cansel_Button", [&c] { c.Click_Credit_Cansel_Button(); })))
        .with(above_side_menu)
        .into(c.Credit_frame, "Credit_frame")
        .hidden()
        .mount(root);

    // Each button here toggles its own orientation, so several can carry the × at once. The window
    // stays open after a tap, and the close button uses the same handler as the opening one, with
    // false.
    ui::modal(
        {.title = "画面の向き", .width = 900.0f},
        ui::column(
            {.gap = 16.0f}, ui::label(theme::small, "×の付いた向きに画面が回転します。"),
            orientation("縦向き", "Click_Screen_Portrait", c.Screen_Portrait_button,
                        [&c] { c.Click_Screen_Portrait(); }),
            orientation("縦向き（逆さ）", "Click_Screen_Down", c.Screen_Down_button, [&c] { c.Click_Screen_Down(); }),
            orientation("横向き（左）", "Click_Screen_Left", c.Screen_Left_button, [&c] { c.Click_Screen_Left(); }),
            orientation("横向き（右）", "Click_Screen_Right", c.Screen_Right_button, [&c] { c.Click_Screen_Right(); }),
            ui::button("閉じる", theme::primary)
                .on_tap("Close_Screen_Rotation_Window", [&c] { c.Click_Screen_Rotation_Window_Button(false); })))
        .with(above_side_menu)
        .into(c.Screen_Rotation_Window, "Screen_Rotation_Window")
        .hidden()
        .mount(root);

    add_side_menu(scene);
    add_scene_frame(scene);
}

}  // namespace shell
