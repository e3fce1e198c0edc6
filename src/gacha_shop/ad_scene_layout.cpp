// Layout of the advertisement screen.
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "gacha_shop/ad_scene.h"
#include "shell/ad_stand_in.h"
#include "shell/asset_lists.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"

namespace gacha_shop {
namespace {

using Ad_main::Ad_Screen;
using Ad_main::AD_USE_KND;

// The button starts without a caption: the with() step finds its Text child and stores it in the
// member that `text` points to, so the controller can write the caption later. For the first call
// that member is Ad_use_text_Stamina, and a tap runs Use_button(STAMINA_HEAL_25). At 560 wide, two
// columns and their gap of 24 take 1144 of the 1176 left inside the spending panel (1240 less 32
// of padding on each side).
ui::Element use_button(Ad_Screen& m, engine::Ref<engine::Text> Ad_Screen::*text, AD_USE_KND knd, const char* handler) {
    // Both lambdas keep `m` by reference, so the controller has to live as long as the buttons. It
    // does so by being a component of the root they are mounted on.
    return ui::button("", theme::quiet, {.width = 560.0f, .height = 112.0f})
        .on_tap(handler, [&m, knd] { m.Use_button(knd); })
        .with([&m, text](engine::Object& o) {
            m.*text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
        });
}

// Moves an object's canvas to the STATUS_WINDOW sorting layer at the given order. An object
// without a Canvas is left as it was.
void raise(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}

}  // namespace

// Builds the controller first, then mounts each part on the same root, with into() filling the
// controller's references on the way. Front_Screen is the page shown at the start; the spending
// page, the seal, the points pop-up and the warning are built hidden. The seal has the full 640 by
// 150 of its group, so once shown it covers the 420 by 96 video button beneath it. The pop-up's
// caption is composed once, here: Get_AD_POWER_val of 50 gives "+50p". The video button spells its
// own +50p as a literal, so a new value has to be changed in both places.
void build_ad_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    // Added before any widget because the into() targets and tap handlers below refer to its
    // members. A new widget that the controller has to change at run time needs a Ref there and an
    // into() here.
    auto& m = root.add<Ad_Screen>();
    // The listener is a component of the same root as the controller, which keeps only a Ref to
    // it.
    m.AD_LISTENER = engine::Ref<Ad_Listener>(&root.add<Ad_Listener>());
    ui::backdrop().named("Background").mount(root);
    // Two faint patterns drift and turn behind the pages.
    ui::picture(Load_Asset::Get_Asset_Sprite("Img/Shop/BackGround_00.png"), 640.0f, 640.0f)
        .into(m.BackGround_img_00, "BackGround_img_00")
        .mount(root);
    ui::picture(Load_Asset::Get_Asset_Sprite("Img/Shop/BackGround_01.png"), 560.0f, 560.0f)
        .into(m.BackGround_img_01, "BackGround_img_01")
        .mount(root);

    // Wallet and stamina across the top.
    ui::panel(
        {.width = 1100.0f, .padding = 16.0f},
        ui::row(
            {.gap = 32.0f},
            ui::column({.gap = 8.0f}, ui::label(theme::small, "広告ポイント"),
                       ui::label(theme::value, "0p", {.width = 240.0f, .height = 48.0f})
                           .into(m.Ad_Point_text, "Ad_Point_text")),
            ui::column(
                {.gap = 8.0f},
                ui::group(420.0f, 24.0f, ui::plate(420.0f, 24.0f, theme::well, 12.0f),
                          ui::gauge(420.0f, 24.0f, theme::jade).into(m.Stamina_gauge, "Stamina_gauge")),
                ui::label(theme::small, "", {.width = 420.0f, .height = 64.0f}).into(m.Stamina_text, "Stamina_text"))))
        .named("Top_Menu")
        .anchor({0.5f, 1.0f}, {0.0f, -80.0f})
        .mount(root);

    // The video page.
    ui::panel(
        {.width = 1000.0f, .padding = 40.0f},
        ui::column(
            {.gap = 24.0f}, ui::label(theme::title, "動画を見てポイントをためる"),
            ui::label(theme::body,
                      "動画を最後まで見ると広告ポイントがもらえます。\nポイントはスタミナや挑戦回数に使えます。",
                      {.width = 900.0f, .height = 88.0f}),
            ui::label(theme::heading, "", {.width = 900.0f, .height = 48.0f}).into(m.Ad_Count_text, "Ad_Count_text"),
            ui::group(640.0f, 150.0f,
                      ui::button("動画を見る(+50p)", theme::primary, {.width = 420.0f, .height = 96.0f})
                          .on_tap("Click_AD_Start_button", [&m] { m.Click_AD_Start_button(); }),
                      ui::panel({.width = 640.0f, .height = 150.0f, .fill = theme::well, .padding = 8.0f},
                                ui::label(theme::body, "", {.width = 600.0f, .height = 130.0f})
                                    .into(m.Ad_Seal_text, "Ad_Seal_text"))
                          .into(m.Ad_Seal_img, "Ad_Seal_img")
                          .hidden()),
            ui::button("ポイントを使う", theme::valued, {.width = 420.0f})
                .on_tap("Open_Use_Ad_Power", [&m] { m.Open_Use_Ad_Power(); })))
        .into(m.Front_Screen, "Front_Screen")
        .anchor({0.5f, 0.5f}, {0.0f, -40.0f})
        .mount(root);

    // The spending page.
    ui::panel(
        {.width = 1240.0f, .padding = 32.0f},
        ui::column(
            {.gap = 16.0f}, ui::label(theme::heading, "ポイントを使う"),
            ui::row(
                {.gap = 24.0f, .cross = engine::Align::End},
                ui::column(
                    {.gap = 16.0f},
                    use_button(m, &Ad_Screen::Ad_use_text_Stamina, AD_USE_KND::STAMINA_HEAL_25, "Stamina_Heal_Button"),
                    use_button(m, &Ad_Screen::Ad_use_text_ExpStage, AD_USE_KND::EXP_CHALENGE, "EXP_Stage_Button"),
                    use_button(m, &Ad_Screen::Ad_use_text_MoneyStage, AD_USE_KND::MONEY_CHALENGE,
                               "MONEY_Stage_Button")),
                ui::column(
                    {.gap = 16.0f},
                    use_button(m, &Ad_Screen::Ad_use_text_ZbcStage, AD_USE_KND::ZBC_CHALENGE, "ZBC_Stage_Button"),
                    use_button(m, &Ad_Screen::Ad_use_text_DiscStage, AD_USE_KND::DISC_CHALENGE, "DISC_Stage_Button"),
                    ui::button("もどる", theme::quiet, {.width = 560.0f, .height = 112.0f})
                        .on_tap("Return_Front_Screen", [&m] { m.Return_Front_Screen(); })))))
        .into(m.Use_Point_Screen, "Use_Point_Screen")
        .anchor({0.5f, 0.5f}, {0.0f, -40.0f})
        .hidden()
        .mount(root);

    // The points pop-up, just under the ad points it adds to, clear of the pages' buttons; and the warning over
    // the cap.
    ui::panel({.padding = 10.0f, .blocks = false},
              ui::row({.gap = 8.0f}, ui::picture(Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::AD_POWER), 44.0f, 44.0f),
                      ui::label(theme::value, base::cformat("+{0}p", m.Get_AD_POWER_val), {.height = 44.0f})))
        .into(m.Get_Point_frame, "Get_Point_frame")
        .anchor({0.5f, 1.0f}, {-230.0f, -186.0f})
        .hidden()
        .mount(root);
    // The message label is empty until the controller fills it, and its two buttons lead to
    // separate controller methods, so the answer is decided there and not in the layout. raise()
    // puts the window's own canvas at order 20 of its layer.
    ui::modal({.title = "確認", .width = 900.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::body, "", {.width = 820.0f, .height = 180.0f})
                             .with(ui::palette_tags)  // the points' cap in red
                             .into(m.Ad_Warning_Text, "Ad_Warning_Text"),
                         ui::row({.gap = 24.0f},
                                 ui::button("やめる", theme::quiet)
                                     .on_tap("Click_Warning_NG_button", [&m] { m.Click_Warning_NG_button(); }),
                                 ui::button("見る", theme::primary)
                                     .on_tap("Click_Warning_OK_button", [&m] { m.Click_Warning_OK_button(); }))))
        .with([](engine::Object& o) { raise(o, 20); })
        .into(m.Ad_Warning_Window, "Ad_Warning_Window")
        .hidden()
        .mount(root);

    shell::add_side_menu(scene);
    // This component sits on an object of its own, "Ads", added to the scene and not to the UI
    // root.
    scene.add("Ads").add<shell::AdStandIn>();
    shell::add_scene_frame(scene);
}

}  // namespace gacha_shop
