// The title's layout: the game's name over two slowly turning shapes, START, the version, the two side buttons and
// the windows of the start-up sequence.
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "shell/app_package.h"
#include "shell/contact_button.h"
#include "shell/scene_frame.h"
#include "shell/title.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace shell {

namespace {

constexpr theme::TextRole game_name{96, theme::text};

// A large soft shape for the background.
// One of the two drifting rings behind the logo; two rounded squares of its colour when the app has no picture.
ui::Element backdrop_shape(theme::Color colour, float size, const char* picture) {
    // The captures are copies, so the builder does not depend on this call's arguments staying
    // alive. picture is copied as a bare pointer, though, so the caller must pass text that lives
    // until the element is mounted, such as the string literals used below.
    return ui::Element("shape",
                       [colour, size, picture](engine::Object& parent, const std::string& name) -> engine::Object& {
                           auto& o = parent.add_child(name);
                           o.size = {size, size};
                           // A missing picture and one whose texture is 0 are both treated as
                           // absent, and the drawn squares take over.
                           if (auto ring = package::picture(picture); ring && ring->texture != 0) {
                               auto& img = o.add<engine::Image>();
                               img.picture = ring;
                               // White leaves the picture's own colours alone and only the alpha
                               // thins it; the colour argument counts only for the drawn squares.
                               img.color = engine::render::WHITE.with_alpha(0.4f);
                               // Decoration must not take taps; the same holds for both squares
                               // below.
                               img.raycast_target = false;
                               return o;
                           }
                           auto& outer = o.add<engine::Image>();
                           outer.color = colour.with_alpha(0.35f);
                           // Sizes and radii grow with the side, so the look is the same for both
                           // rings: at 620 the outer radius is 136.4, and the inner square is 372
                           // wide with a radius of 80.6. Each radius is about 0.22 of its own
                           // square.
                           outer.corner_radius = size * 0.22f;
                           outer.raycast_target = false;
                           // As a child, the inner square follows the rotation and movement that
                           // OP_scr::update() gives the outer one. Where they overlap the colour
                           // is denser: alphas of 0.35 and 0.45 together cover about 0.64.
                           auto& inner = o.add_child("Inner");
                           inner.size = {size * 0.6f, size * 0.6f};
                           auto& in = inner.add<engine::Image>();
                           in.color = colour.with_alpha(0.45f);
                           in.corner_radius = size * 0.13f;
                           in.raycast_target = false;
                           return o;
                       });
}

// Makes a body label of fixed size for text that OP_scr writes at run time. field is taken by
// reference so that .into() can point the component's member at the new label; the callers below
// leave the text empty.
ui::Element body_text(engine::Ref<engine::Text>& field, const std::string& name, std::string text = {}) {
    return ui::label(theme::body, std::move(text), {.width = 800.0f, .height = 230.0f}).into(field, name);
}

}  // namespace

// Builds the widget tree under the scene's root and wires it both ways: .into() fills OP_scr's
// references, and the tap lambdas call its handlers. Mount order counts, since the name has to lie
// over the rings. The windows start hidden. The three frames inside the download window are not
// hidden one by one here; start() does that, and App_DownLoad_window() brings back the first.
void build_title(engine::Scene& scene) {
    auto& root = ui_root(scene);
    // Added before the widgets because .into() and the lambdas need it. The lambdas keep a
    // reference to it, so the component must live as long as the buttons; both hang under the same
    // root.
    auto& op = root.add<OP_scr>();

    ui::backdrop().named("Background").mount(root);
    // The x values -500 and 500 are repeated in OP_scr::update(), which sets the whole position
    // each frame, so a change is needed in both places. There y starts near 0 as well, so the
    // rings do not jump in the first frame.
    backdrop_shape(theme::jade, 620.0f, "Img/Title/Title_ring_00")
        .into(op.BackGround_img_00, "BackGround_img_00")
        .at(-500, 0)
        .mount(root);
    backdrop_shape(theme::sky, 560.0f, "Img/Title/Title_ring_01")
        .into(op.BackGround_img_01, "BackGround_img_01")
        .at(500, 0)
        .mount(root);

    // The game's logo comes with the app; without it the name is set in type.
    auto logo = package::picture("Img/Title/Title_logo");
    if (logo && logo->texture != 0)
        ui::picture(logo, 720.0f, 360.0f).named("Game_name").at(0.0f, 190.0f).mount(root);
    else
        ui::column({.gap = 8.0f}, ui::label(game_name, "Virelle"), ui::label(theme::heading, "翠環カフェ"))
            .named("Game_name")
            .at(0.0f, 170.0f)
            .mount(root);

    // The danger fill is soon replaced: start() calls start_colour(false) through Start_Button,
    // and the button turns coral when the log-in succeeds.
    ui::button("START", theme::danger, {.width = 400.0f, .height = 104.0f, .role = &theme::title})
        .on_tap("Click_START_button", [&op] { op.Click_START_button(); })
        .into(op.Start_Button, "Start_Button")
        .at(0.0f, -110.0f)
        .mount(root);

    // Not hidden here: awake() does that, and Start_INI_Work() shows it while the server checks
    // run.
    ui::panel({.padding = 16.0f, .blocks = false}, ui::label(theme::body, "サーバーと通信しています…"))
        .into(op.Loading_obj, "Loading_obj")
        .at(0.0f, -240.0f)
        .mount(root);

    // The text is a placeholder that start() replaces with the app version. Anchored to the lower
    // left corner, it keeps its distance from that corner when the canvas changes size.
    ui::label(theme::small, "version",
              {.width = 360.0f, .height = 40.0f, .align = engine::render::HorizontalAlign::Left})
        .into(op.version_text, "version_text")
        .anchor({0.0f, 0.0f}, {204.0f, 40.0f})
        .mount(root);

    // Each button has its own reference because awake() shows them and Start_INI_Work() hides them
    // singly once the save is loaded; Click_Contact_Button() also passes the contact button's
    // object on.
    ui::row(
        {.gap = 16.0f},
        ui::button("キャッシュクリア", theme::quiet, {.width = 280.0f})
            .on_tap("Chach_Claer", [&op] { op.Chach_Claer(); })
            .into(op.Cach_button, "Cach_button"),
        contact_button(240.0f, false, [&op] { op.Click_Contact_Button(); }).into(op.Contact_button, "Contact_button"))
        .named("Side_buttons")
        .anchor({1.0f, 0.0f}, {-300.0f, 56.0f})
        .mount(root);

    // The start notice.
    ui::modal(
        {.title = "はじめに", .width = 960.0f},
        ui::column(
            {.gap = 24.0f},
            ui::label(theme::body,
                      "翠環カフェへようこそ！\nカフェを切り盛りしながら、仲間と一緒に\nステージの戦いに挑みましょう。"
                      "\n※プレイの記録はこの端末に保存されます。",
                      {.width = 860.0f, .height = 220.0f}),
            ui::button("はじめる", theme::primary).on_tap("Push_info_OK_button", [&op] { op.Push_info_OK_button(); })))
        .into(op.OP_frame, "OP_frame")
        .hidden()
        .mount(root);

    // The download window and its three frames.
    ui::modal({.title = "ゲームデータ", .width = 960.0f},
              ui::column(
                  {.gap = 0.0f},
                  ui::column({.gap = 24.0f}, body_text(op.Load_text, "Load_text"),
                             ui::row({.gap = 24.0f},
                                     ui::button("やめる", theme::quiet)
                                         .on_tap("Click_Download_NG_button", [&op] { op.Click_Download_NG_button(); }),
                                     ui::button("ダウンロード", theme::primary)
                                         .on_tap("Click_DownLoad_OK_button", [&op] { op.Click_DownLoad_OK_button(); })))
                      .into(op.Check_frame, "Check_frame"),
                  ui::column({.gap = 24.0f}, ui::label(theme::body, "ゲームデータをダウンロードしています…"),
                             ui::gauge(760.0f, 40.0f, theme::jade).into(op.Progress_bar, "Progress_bar"))
                      .into(op.Progress_frame, "Progress_frame"),
                  ui::column({.gap = 24.0f}, ui::label(theme::body, "ダウンロードが完了しました。"),
                             ui::button("OK", theme::primary)
                                 .on_tap("Click_Download_Finish_button", [&op] { op.Click_Download_Finish_button(); }))
                      .into(op.Finish_frame, "Finish_frame")))
        .into(op.Load_window, "Load_window")
        .hidden()
        .mount(root);

    // Cache clear.
    ui::modal(
        {.title = "キャッシュクリア", .width = 900.0f},
        ui::column(
            {.gap = 0.0f},
            ui::column(
                {.gap = 24.0f},
                ui::label(theme::body, "ダウンロード済みのゲームデータを削除します。\nよろしいですか？",
                          {.width = 800.0f, .height = 120.0f}),
                ui::row({.gap = 24.0f},
                        ui::button("やめる", theme::quiet).on_tap("Chach_Claer_NG", [&op] { op.Chach_Claer_NG(); }),
                        ui::button("削除する", theme::danger).on_tap("Chach_Claer_OK", [&op] { op.Chach_Claer_OK(); })))
                .into(op.Cach_Clear_frame_Check, "Cach_Clear_frame_Check"),
            ui::column(
                {.gap = 24.0f}, ui::label(theme::body, "ゲームデータを削除しました。"),
                ui::button("閉じる", theme::primary).on_tap("Cach_Clear_Finish", [&op] { op.Cach_Clear_Finish(); }))
                .into(op.Cach_Clear_frame_Finish, "Cach_Clear_frame_Finish")))
        .into(op.Cach_Clear_Window, "Cach_Clear_Window")
        .hidden()
        .mount(root);

    // Log-in failure: the messages are appended to an empty text.
    ui::modal({.title = "通信エラー", .width = 960.0f},
              ui::column({.gap = 24.0f}, body_text(op.ServerTime_Error_text, "ServerTime_Error_text"),
                         ui::button("OK", theme::primary)
                             .on_tap("Click_ServerTime_Error_Button", [&op] { op.Click_ServerTime_Error_Button(); })))
        .into(op.ServerTime_Error_Window, "ServerTime_Error_Window")
        .hidden()
        .mount(root);

    // The stop window of the start-up sequence.
    ui::modal({.title = "お知らせ", .width = 1000.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::body, "", {.width = 900.0f, .height = 300.0f})
                             .into(op.Maintenance_text, "Maintenance_text"),
                         ui::button("OK", theme::primary)
                             .on_tap("Click_Maintenance_Button_OK", [&op] { op.Click_Maintenance_Button_OK(); })))
        .into(op.Maintenance_window, "Maintenance_window")
        .hidden()
        .mount(root);

    // The damaged-save notice.
    ui::modal({.title = "セーブデータ", .width = 960.0f},
              ui::column({.gap = 24.0f}, body_text(op.Load_Faild_text, "Load_Faild_text"),
                         ui::button("閉じる", theme::primary)
                             .on_tap("Click_SaveFaild_button", [&op] { op.Click_SaveFaild_button(); })))
        .into(op.Load_Faild_Window, "Load_Faild_Window")
        .hidden()
        .mount(root);

    // Comes after all of the title's own widgets, windows included.
    add_scene_frame(scene);
}

}  // namespace shell
