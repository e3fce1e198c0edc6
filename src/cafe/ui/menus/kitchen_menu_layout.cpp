// The kitchen view's layout: the dish and its time on the left, the three actions on the right, and the card tray
// that slides up above them.
#include "base/text_format.h"
#include "cafe/ui/menus/kitchen_menu.h"
#include "catalog/items/item_catalog.h"
#include "shell/asset_lists.h"
#include "ui/skins.h"

namespace cafe_menus {

namespace {
using engine::render::HorizontalAlign;
constexpr float VIEW_W = 1440.0f;
constexpr float VIEW_H = 280.0f;

constexpr float CARD_W = 164.0f;
constexpr float CARD_GAP = 8.0f;
constexpr float TRAY_PADDING = 16.0f;
constexpr float TRAY_W = 8.0f * CARD_W + 7.0f * CARD_GAP + 2.0f * TRAY_PADDING;
constexpr float TRAY_X = 360.0f;  // where the menu places the tray's point

ui::Element card_button(Kitchin_menu_scr& m, int i) {
    const auto knd = time_cut_cards().at(static_cast<std::size_t>(i)).knd;
    const auto rec = ITEM_DATA::Out_Item_knd_dat(knd);
    // A card is wide enough for "調理短縮カード" on one line, so the time goes whole onto the second.
    return ui::group(CARD_W, 200.0f, ui::plate(CARD_W, 200.0f, theme::well).named("Card_frame"),
                     ui::picture(Load_Asset::Get_Item_img(knd), 80.0f, 80.0f).named("item_img").at(0.0f, 48.0f),
                     ui::label(theme::small, rec ? rec->name : std::string{}, {.width = CARD_W - 4.0f, .height = 64.0f})
                         .named("Card_name")
                         .at(0.0f, -24.0f),
                     ui::label(theme::value, "×0", {.width = CARD_W - 4.0f, .height = 40.0f})
                         .into(m.Card_num_text.at(static_cast<std::size_t>(i)), "num_text")
                         .at(0.0f, -74.0f))
        .on_tap(base::cformat("Click_Timecut_Card_{0}", i), [&m, i] { m.Click_Timecut_Card(i); });
}
}  // namespace

ui::Element kitchen_view() {
    return ui::Element("Kitchin_menu", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& view = parent.add_child(name);
        view.size = {VIEW_W, VIEW_H};
        auto& m = view.add<Kitchin_menu_scr>();
        // The tray lies behind the view and rises out of it.
        std::vector<ui::Element> cards;
        cards.reserve(8);
        for (int i = 0; i < 8; ++i) cards.push_back(card_button(m, i));
        ui::panel({.width = TRAY_W, .height = 280.0f, .padding = TRAY_PADDING},
                  ui::column({.gap = 8.0f},
                             ui::label(theme::small, "時間短縮カード", {.width = TRAY_W - 60.0f, .height = 32.0f}),
                             ui::row_of({.gap = CARD_GAP}, std::move(cards))))
            .into(m.Skip_frame_obj, "Skip_frame_obj")
            .at(TRAY_X, -200.0f)
            // The tray spans the view: its point lies right of its centre by as much as the menu places it.
            .with([](engine::Object& o) {
                o.pivot = {0.5f + TRAY_X / TRAY_W, 0.5f};
            })
            .hidden()
            .mount(view);
        ui::group(220.0f, 220.0f, ui::plate(220.0f, 220.0f, theme::well).named("Dish_frame"),
                  ui::picture(nullptr, 190.0f, 190.0f).into(m.Dish_img, "Dish_img"))
            .named("Dish_box")
            .at(-VIEW_W / 2.0f + 140.0f, 0.0f)
            .mount(view);
        ui::label(theme::heading, "", {.width = 520.0f, .height = 56.0f, .align = HorizontalAlign::Left})
            .into(m.Dish_name_text, "Dish_name_text")
            .at(-VIEW_W / 2.0f + 540.0f, 50.0f)
            .mount(view);
        ui::label(theme::value, "", {.width = 520.0f, .height = 56.0f, .align = HorizontalAlign::Left})
            .into(m.State_text, "State_text")
            .at(-VIEW_W / 2.0f + 540.0f, -30.0f)
            .mount(view);
        ui::button("時間短縮", theme::info, {.width = 220.0f, .height = 88.0f})
            .on_tap("Switch_Skip_frame", [&m] { m.Switch_Skip_frame(); })
            .into(m.Skip_card_button, "Skip_card_button")
            .at(250.0f, 0.0f)
            .mount(view);
        ui::button("破棄する", theme::danger, {.width = 220.0f, .height = 88.0f})
            .on_tap("Click_Destory_Button", [&m] { m.Click_Destory_Button(); })
            .into(m.Destory_button, "Destory_button")
            .at(490.0f, 0.0f)
            .mount(view);
        ui::button("回収する", theme::primary, {.width = 300.0f, .height = 88.0f})
            .on_tap("Click_Collect_Button", [&m] { m.Click_Collect_Button(); })
            .into(m.Collect_button, "Collect_button")
            .at(450.0f, 0.0f)
            .hidden()
            .mount(view);
        return view;
    });
}

}  // namespace cafe_menus
