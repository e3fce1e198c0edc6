// The post box's layout: the list window, the gift window with its discard question, and the take-all summary.
#include "cafe/home/home_look.h"
#include "cafe/home/post_box.h"
#include "engine/widgets/button.h"
#include "ui/skins.h"

namespace PostBox_scr {

namespace {
constexpr float LIST_W = 1200.0f;
constexpr float ROW_W = 1140.0f;
// With the header's ROW_PITCH of 170 this leaves 20 between rows; the two values have to change
// together.
constexpr float ROW_H = 150.0f;
using engine::render::HorizontalAlign;
}  // namespace

// Builds an empty row; PostGift_frame_scr::SetUp later fills the name and time through the refs
// set here. It checks each ref before use, so a label left out of this layout would simply not
// show, without an error.
ui::Element PostGift_frame_obj() {
    const cafe::home::Row_look look{.width = ROW_W,
                                    .height = ROW_H,
                                    .icon = 100.0f,
                                    .icon_backing = 120.0f,
                                    .icon_x = 90.0f,
                                    .plus = 44.0f,
                                    .plus_x = 140.0f,
                                    .plus_y = -44.0f};
    return cafe::home::gift_row<PostGift_frame_scr>("PostGift_frame", look).with([](engine::Object& made) {
        auto& row = *made.get<PostGift_frame_scr>();
        ui::label(theme::heading, "", {.width = 720.0f, .height = 100.0f, .align = HorizontalAlign::Left})
            .at(-ROW_W / 2.0f + 540.0f, 0.0f)
            .into(row.Name_text, "Name_text")
            .mount(made);
        // Centred on 570 - 140 = 430 and 220 wide, so the right-aligned time ends at 540, 30
        // inside the row's edge, however long the text is.
        ui::label(theme::body, "", {.width = 220.0f, .height = 44.0f, .align = HorizontalAlign::Right})
            .at(ROW_W / 2.0f - 140.0f, 0.0f)
            .into(row.Limit_text, "Limit_text")
            .mount(made);
    });
}

// Open_Gift_Window finds the two parts by the names given here and skips those it cannot find, so
// a renamed part would lose its picture or count silently. Around the cell's centre the picture
// spans -36 to 84 and the count -86 to -46, both within the cell's 95 each way.
ui::Element Gift_Itemframe_obj() {
    return ui::group(
        144.0f, 190.0f, cafe::home::backing(144.0f, 190.0f, theme::panel_light),
        ui::picture(nullptr, 120.0f, 120.0f).named("item_img").at(0.0f, 24.0f),
        ui::label(theme::value, "", {.width = 136.0f, .height = 40.0f}).named("num_text").at(0.0f, -66.0f));
}

// The work happens at mounting: the lambda creates the host with its PostBox_screen, then the list
// and three windows that start hidden. Each part goes into a field of the component, which is how
// the click methods reach it; the handlers hold that component by reference.
ui::Element post_box_screen() {
    return ui::Element("PostBox_main", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& w = host.add<PostBox_screen>();
        // The line on expired posts is made true by Set_Gift_List, which drops them whenever it
        // lays the rows. The take-all button needs no ref, as the component does not switch it.
        cafe::home::list_window(
            {.title = "郵便ＢＯＸ", .width = LIST_W, .list_height = 540.0f, .empty_text = "郵便物はありません"}, w,
            ui::label(theme::small, "受け取り期限を過ぎた郵便物は自動で削除されます",
                      {.width = LIST_W, .height = 32.0f}),
            ui::button("まとめて受け取る", theme::valued, {.width = 320.0f})
                .on_tap("Click_AllGet_Button", [&w] { w.Click_AllGet_Button(); }),
            [&w] { w.Click_Cansel_button(); })
            .mount(host);

        // Texts and cells are filled anew at each opening, so they start empty here. The discard
        // button opens a question first, while the take button acts on the record directly.
        ui::modal(
            {.width = 1040.0f},
            ui::column(
                {.gap = 24.0f},
                ui::label(theme::heading, "", {.width = 960.0f, .height = 96.0f})
                    .into(w.Gift_win_name, "Gift_win_name"),
                ui::group(960.0f, 200.0f).into(w.Gift_window_frame, "Gift_window_frame"),
                ui::label(theme::body, "", {.width = 960.0f, .height = 150.0f}).into(w.Gift_win_text, "Gift_win_text"),
                ui::row({.gap = 24.0f},
                        ui::button("閉じる", theme::quiet, {.width = 240.0f})
                            .on_tap("Click_Gift_Close", [&w] { w.Click_Gift_Close(); }),
                        ui::button("破棄する", theme::danger, {.width = 240.0f})
                            .on_tap("Click_Gift_Destroy", [&w] { w.Click_Gift_Destroy(); }),
                        ui::button("受け取る", theme::primary, {.width = 240.0f})
                            .on_tap("Click_Gift_Get", [&w] { w.Click_Gift_Get(); }))))
            .with([](engine::Object& o) { cafe::home::raise_window(o, 11); })
            .into(w.Gift_window_obj, "Gift_window")
            .hidden()
            .mount(host);

        // Raised to 12 against the gift window's 11, because it opens while the gift window is
        // still showing. Answering no hides this question alone and returns the player to the
        // post; yes closes both.
        ui::modal({.title = "郵便物の破棄", .width = 860.0f},
                  ui::column({.gap = 24.0f},
                             ui::label(theme::body, "この郵便物を破棄しますか？\n中身は二度と受け取れなくなります。",
                                       {.width = 780.0f, .height = 96.0f}),
                             ui::row({.gap = 24.0f},
                                     ui::button("いいえ", theme::quiet)
                                         .on_tap("Click_Gift_Destroy_NO", [&w] { w.Click_Gift_Destroy_NO(); }),
                                     ui::button("破棄する", theme::danger)
                                         .on_tap("Click_Gift_Destroy_YES", [&w] { w.Click_Gift_Destroy_YES(); }))))
            .with([](engine::Object& o) { cafe::home::raise_window(o, 12); })
            .into(w.Gift_Destroy_Window, "Gift_Destroy_Window")
            .hidden()
            .mount(host);

        // The scroll view holds the content group, and the group holds the text. The heights of
        // 380 and 100 are just starting values: Click_AllGet_Button measures the text and resizes
        // both, but keeps the widths, so 860 inside 920 leaves 30 on each side.
        ui::modal(
            {.title = "受け取ったもの", .width = 1000.0f},
            ui::column(
                {.gap = 24.0f},
                ui::scroll(920.0f, 380.0f,
                           ui::group(920.0f, 380.0f,
                                     ui::label(theme::body, "", {.width = 860.0f, .height = 100.0f})
                                         .into(w.ALL_Get_text, "ALL_Get_text"))
                               .into(w.ALLGet_Content, "ALLGet_Content"))
                    .into(w.ALLGet_Scroll, "ALLGet_Scroll"),
                ui::label(theme::body,
                          "<color=red>所持数の限界を超えるものや期限切れのものは\n受け取れませんでした</color>",
                          {.width = 920.0f, .height = 80.0f})
                    .with(ui::palette_tags)
                    .into(w.ALLGet_Warning_text, "ALLGet_Warning_text")
                    .hidden(),
                ui::button("OK", theme::primary).on_tap("Click_AllGet_Decition", [&w] { w.Click_AllGet_Decition(); })))
            .with([](engine::Object& o) { cafe::home::raise_window(o, 12); })
            .into(w.ALL_Get_Window, "ALL_Get_Window")
            .hidden()
            .mount(host);
        // Callers get the object that carries PostBox_screen, not one of its windows.
        return host;
    });
}

}  // namespace PostBox_scr
