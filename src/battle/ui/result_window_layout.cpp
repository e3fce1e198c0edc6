// Layout of the result window: the outcome and stage, what the battle paid beside the missions and the reward cells,
// the friends' frames, and the two ways on; the retry window over it, and the stamina window over both.
#include "battle/ui/battle_captions.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/result_window.h"
#include "record/settings.h"
#include "shell/scene_frame.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace battle_ui {

namespace {

// A seal over a button: it takes the taps the button would get and says why it is closed.
ui::Element seal(float width, float height, engine::Ref<engine::Text>& text, const char* text_name) {
    // The plate stretches over the whole box, while the label is 16 narrower than the seal, so a
    // 360 wide seal leaves its text 344. The element comes back unmounted: each caller still
    // stores it, hides it and mounts it on its button, and the label stays empty until a reason is
    // written through the reference.
    return ui::group(width, height, ui::plate(width, height, theme::dim).stretch(),
                     ui::label(theme::small, "", {.width = width - 16.0f}).into(text, text_name));
}

}  // namespace

// Adds one component to a holder object and mounts both modals below it. The tap handlers and the
// ad callback capture that component by reference, so it must live as long as they do; sitting on
// the holder above them, it does.
Result_Window& build_result_window(engine::Object& root) {
    auto& holder = ui::group(1600, 900).named("Result_Window").stretch().mount(root);
    // Added before any layout, because the builders below write the widgets they make straight
    // into its members.
    auto& w = holder.add<Result_Window>();
    // Makes one caption and value pair and fills both references. The texts start empty; the fixed
    // widths, 180 + 16 + 260 = 456, line the values up under one another, and the row for the
    // money held repeats the same numbers to stay in line.
    auto row = [](engine::Ref<engine::Text>& caption, const char* caption_name, engine::Ref<engine::Text>& value,
                  const char* name) {
        return ui::row({.gap = 16}, ui::label(theme::body, "", {.width = 180}).into(caption, caption_name),
                       ui::label(theme::heading, "", {.width = 260}).into(value, name));
    };
    ui::modal(
        {.title = "バトル結果", .width = 1280},
        ui::column(
            {.gap = 8},
            ui::row({.gap = 32}, ui::label(theme::title, "").into(w.text_winlose, "text_winlose"),
                    ui::label(theme::body, "", {.width = 900}).into(w.Title_Text, "Title_Text")),
            ui::row({.gap = 32, .cross = engine::Align::Start},
                    ui::column(
                        {.gap = 8, .cross = engine::Align::Start},
                        row(w.text_money, "text_money", w.text_add_money, "text_add_money"),
                        // The money now held, under what the battle paid; its caption stands apart.
                        ui::row({.gap = 16}, ui::label(theme::small, "所持", {.width = 180}),
                                ui::label(theme::small, "", {.width = 260}).into(w.text_now_money, "text_now_money")),
                        row(w.text_exp, "text_exp", w.text_add_exp, "text_add_exp"),
                        row(w.text_turn, "text_turn", w.text_turn_val, "text_turn_val"),
                        row(w.text_stamina, "text_stamina", w.text_stamina_val, "text_stamina_val")),
                    ui::column({.gap = 8, .cross = engine::Align::Start}, ui::label(theme::small, "ミッション"),
                               mission_rows(w.Mission_frame, 680).named("Mission_frame"),
                               ui::label(theme::small, "獲得アイテム"),
                               // The cells place themselves about the middle of the first row.
                               ui::group(680, 170, ui::group(10, 10).at(0, -75).into(w.Item_Base, "Item_Base"),
                                         ui::label(theme::body, "なし",
                                                   {.width = 680, .align = engine::render::HorizontalAlign::Left})
                                             .at(0, 60)
                                             .into(w.Item_none, "Item_none")
                                             .hidden()))),
            ui::row(
                {.gap = 40},
                ui::group(680, 210, ui::group(10, 10).at(0, -30).into(w.Unit_frame_base, "Unit_frame_base")),
                ui::column({.gap = 8},
                           ui::button("", theme::primary, {.width = 360, .height = 80})
                               .on_tap("Click_Retry_Button", [&w] { w.Click_Retry_Button(); })
                               .with([&w](engine::Object& o) {
                                   // The caption is looked up before the seal is mounted, while it
                                   // is the only text under the button. Once the seal is there,
                                   // its own label would be a second candidate for the search.
                                   w.text_L_button = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                   // Same 360 by 80 as the button, so no edge of it stays open to
                                   // taps. The object is kept to switch the seal on and off, the
                                   // text to say why.
                                   seal(360, 80, w.Retry_Seal_text, "Retry_Seal_text")
                                       .into(w.Retry_Seal_img, "Retry_Seal_img")
                                       .hidden()
                                       .mount(o);
                               }),
                           ui::label(theme::small, "", {.width = 360}).into(w.Retry_Button_text, "Retry_Button_text"),
                           ui::button("", theme::quiet, {.width = 360, .height = 80})
                               .with([&w](engine::Object& o) {
                                   // No seal goes on this button; only its caption is kept, since
                                   // it is built empty and gets its words later.
                                   w.text_R_button = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                               })
                               .on_tap("Click_Next_Stage", [&w] { w.Click_Next_Stage(); })))))
        .named("Result_window")
        .mount(holder);

    // The three frames share one 940 by 420 group and so lie on top of each other. Only the first
    // starts visible; code that shows another must hide the one before it, or their texts and
    // buttons overlap. The window's own visibility is separate from that of its frames.
    ui::modal(
        {.title = "リトライ", .width = 1000},
        ui::group(940, 420,
                  ui::column({.gap = 16}, ui::label(theme::body, "", {.width = 900}).into(w.Retry_text, "Retry_text"),
                             ui::row({.gap = 24},
                                     ui::button("広告を見てリトライ", theme::info, {.width = 320})
                                         .on_tap("Click_Retry_Stert_button", [&w] { w.Click_Retry_Stert_button(); })
                                         .with([&w](engine::Object& o) {
                                             // The text of this seal is a member, so its reason
                                             // can change while the window lives, unlike that of
                                             // the gem button's seal.
                                             seal(320, 80, w.Retry_Reward_Seal_text, "Retry_Reward_Seal_text")
                                                 .into(w.Retry_Reward_Seal_img, "Retry_Reward_Seal_img")
                                                 .hidden()
                                                 .mount(o);
                                         }),
                                     ui::button("墨石でリトライ", theme::primary, {.width = 320})
                                         .on_tap("Click_Retry_JEM_button", [&w] { w.Click_Retry_JEM_button(); })
                                         .with([&w](engine::Object& o) {
                                             // A local is enough, as the reason is written once
                                             // and never changes. The label lives on in the tree
                                             // after this reference is gone.
                                             engine::Ref<engine::Text> seal_text;
                                             // The chain must run through to the mount inside this
                                             // lambda, because the element was given a reference
                                             // to a local.
                                             seal(320, 80, seal_text, "Retry_JEM_seal_text")
                                                 .into(w.Retry_JEM_button_seal_img, "Retry_JEM_button_seal_img")
                                                 .hidden()
                                                 .mount(o);
                                             // The label exists only after the chain above, so its
                                             // text is set last.
                                             if (seal_text) seal_text->text("墨石が足りません");
                                         }),
                                     ui::button("やめる", theme::quiet, {.width = 200})
                                         .on_tap("Click_Retry_Cancel_button", [&w] { w.Click_Retry_Cancel_button(); })))
                      .into(w.Retry_OK_frame, "Retry_OK_frame"),
                  ui::column(
                      {.gap = 24}, ui::label(theme::body, "", {.width = 900}).into(w.Retry_GEM_text, "Retry_GEM_text"),
                      ui::row({.gap = 24},
                              ui::button("キャンセル", theme::quiet)
                                  .on_tap("Click_Retry_JEM_CANCEL_button", [&w] { w.Click_Retry_JEM_CANCEL_button(); }),
                              ui::button("OK", theme::primary)
                                  .on_tap("Click_Retry_JEM_OK_button", [&w] { w.Click_Retry_JEM_OK_button(); })))
                      .into(w.Retry_JEM_OK_frame, "Retry_JEM_OK_frame")
                      .hidden(),
                  ui::column({.gap = 24},
                             ui::label(theme::body, "敗北しました。\nこのバトルはその場でリトライできません。",
                                       {.width = 900}),
                             ui::button("閉じる", theme::quiet)
                                 .on_tap("Click_Retry_NG_Close", [&w] { w.Click_Retry_Cancel_button(); }))
                      .into(w.Retry_NG_frame, "Retry_NG_frame")
                      .hidden()))
        .into(w.Retry_Window, "Retry_Window")
        .with([&w](engine::Object& o) {
            auto& ad = o.add<Ad_Listener>();
            // The placement is read once, when the window is built, so the settings must hold it
            // by then.
            ad.Setup(record::settings().ad_rewarded_placement);
            // This callback is the listener's only way back to the window.
            ad.Finish_calc = [&w] { w.Finish_Ad(); };
            w.Ad_Listener_obj = engine::Ref<Ad_Listener>(&ad);
        })
        .hidden()
        .mount(holder);
    // Switched off last, with everything below it in place. The retry window carries its own
    // hidden state, so switching the holder on brings up the result alone. The stamina window
    // hangs on the root instead and does not follow this switch.
    holder.set_active(false);
    // Over both windows; hidden until a new battle lacks the stamina.
    shell::stamina_window().into(w.Stamina_Window).hidden().mount(root);
    return w;
}

}  // namespace battle_ui
