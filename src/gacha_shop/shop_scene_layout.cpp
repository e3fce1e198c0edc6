// Layout of the shop screen.
#include "base/log.h"
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "gacha_shop/shop_scene.h"
#include "shell/asset_lists.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"

namespace Shop_main {
namespace {

constexpr float list_width = 940.0f;
using engine::render::HorizontalAlign;

ui::Element wallet(const char* caption, engine::Ref<engine::Text>& field, const char* name) {
    return ui::column({.gap = 0.0f}, ui::label(theme::small, caption),
                      ui::label(theme::value, "0", {.width = 220.0f, .height = 40.0f}).into(field, name));
}

ui::Element goods_frame(Shop_Screen& m, Shop_ItemFrame& f, int num, const std::string& shop) {
    const std::string name = goods_name(f.row);
    // The tap goes to a plain group over the panel: a panel's own layout would take the pointer first.
    return ui::group(
               list_width - 40.0f, 96.0f,
               ui::panel(
                   {.width = list_width - 40.0f,
                    .height = 96.0f,
                    .fill = theme::well,
                    .padding = 12.0f,
                    .blocks = false},
                   ui::row(
                       {.gap = 16.0f}, ui::picture(Goods_picture(f.row), 72.0f, 72.0f).named("item_img"),
                       ui::label(theme::body, name.empty() ? "―" : name,
                                 {.width = 300.0f, .height = 72.0f, .align = HorizontalAlign::Left})
                           .into(f.Name_text, "Name_text"),
                       ui::column(
                           {.gap = 0.0f},
                           ui::row({.gap = 6.0f},
                                   ui::picture(Load_Asset::Get_Item_img(Currency_item(f.row.Cost_knd)), 36.0f, 36.0f)
                                       .into(f.Price_img, "Price_img"),
                                   ui::label(theme::value, "",
                                             {.width = 208.0f, .height = 40.0f, .align = HorizontalAlign::Left})
                                       .into(f.Price_text, "Price_text")),
                           ui::label(theme::small, "", {.width = 250.0f, .height = 32.0f})
                               .into(f.Limit_num_text, "Limit_num_text")),
                       ui::label(theme::body, "", {.width = 170.0f, .height = 72.0f}).into(f.Seal_text, "Seal_text")))
                   .with([&f](engine::Object& o) { f.skin = engine::Ref<ui::PanelSkin>(o.get<ui::PanelSkin>()); }))
        .on_tap(shop + "_Item_frame_" + std::to_string(num), [&m, num] { m.Select(num); })
        .with([&f](engine::Object& o) { f.frame = engine::Ref<engine::Object>(&o); });
}

ui::Element shop_list(Shop_Screen& m, SHOP_KND knd) {
    auto& frames = m.Item_frame_list.at(static_cast<std::size_t>(base::enum_int(knd)));
    if (auto list = Load_Shop_list(knd))
        for (const auto& r : list->rows) frames.push_back(Shop_ItemFrame{.row = r});
    std::vector<ui::Element> rows;
    for (std::size_t i = 0; i < frames.size(); ++i)
        rows.push_back(goods_frame(m, frames[i], static_cast<int>(i), base::enum_name(knd)));
    if (rows.empty()) rows.push_back(ui::label(theme::body, "商品がありません"));
    // The tab strip: ten groups in the interior shop, one in the normal and gem shops, none in the ad shop.
    std::vector<std::string> labels;
    if (knd == SHOP_KND::INTERIOR)
        for (auto t : base::enum_values<INTERIOR_TAB>())
            if (t != INTERIOR_TAB::Num) labels.push_back(INTERIOR_TAB_Name(t));
    if (knd == SHOP_KND::NORMAL || knd == SHOP_KND::GEM) labels.push_back(NORMAL_TAB_Name(NORMAL_TAB::ALL));
    auto& tabs = m.Tab_list.at(static_cast<std::size_t>(base::enum_int(knd)));
    tabs.resize(labels.size());
    std::vector<ui::Element> tab_buttons;
    for (std::size_t i = 0; i < labels.size(); ++i)
        tab_buttons.push_back(ui::button(labels[i], theme::quiet, {.width = 170.0f, .height = 56.0f})
                                  .on_tap(std::string(base::enum_name(knd)) + "_Tab_" + std::to_string(i),
                                          [&m, i] { m.Click_Tab(static_cast<int>(i)); })
                                  .with([&tabs, i](engine::Object& o) {
                                      tabs[i] = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                  }));
    // Five tabs a row.
    std::vector<ui::Element> tab_rows;
    for (std::size_t i = 0; i < tab_buttons.size(); i += 5) {
        std::vector<ui::Element> one(
            tab_buttons.begin() + static_cast<std::ptrdiff_t>(i),
            tab_buttons.begin() + static_cast<std::ptrdiff_t>(std::min(i + 5, tab_buttons.size())));
        tab_rows.push_back(ui::row_of({.gap = 6.0f}, std::move(one)));
    }
    const float list_h = 648.0f - 64.0f * static_cast<float>(tab_rows.size());
    return ui::panel({.width = list_width, .height = 680.0f, .padding = 16.0f},
                     ui::column({.gap = 8.0f}, ui::column_of({.gap = 8.0f}, std::move(tab_rows)),
                                ui::scroll(list_width - 32.0f, list_h, ui::column_of({.gap = 12.0f}, std::move(rows)))
                                    .into(m.Shop_Scroll_View.at(static_cast<std::size_t>(base::enum_int(knd))))));
}

void raise(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}

}  // namespace

void build_shop_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& m = root.add<Shop_Screen>();
    ui::plate(1600.0f, 900.0f, theme::ink, 0.0f).named("Background").mount(root);

    ui::panel(
        {.width = 1100.0f, .padding = 12.0f},
        ui::row({.gap = 32.0f}, wallet("カフェマネー", m.Cafe_Money_text, "Cafe_Money_text"),
                wallet("バトルマネー", m.Battle_Money_text, "Battle_Money_text"),
                wallet("ジェム", m.Gem_text, "Gem_text"), wallet("広告ポイント", m.Ad_Power_text, "Ad_Power_text")))
        .named("Wallet_frame")
        .anchor({0.5f, 1.0f}, {0.0f, -56.0f})
        .mount(root);

    ui::panel(
        {.width = 1000.0f, .padding = 40.0f},
        ui::column(
            {.gap = 24.0f}, ui::label(theme::title, "ショップ"),
            ui::row({.gap = 24.0f},
                    ui::button("ノーマルショップ", theme::primary, {.width = 420.0f, .height = 96.0f})
                        .on_tap("Click_Shop_NORMAL", [&m] { m.Enter_Shop(SHOP_KND::NORMAL); }),
                    ui::button("インテリアショップ", theme::primary, {.width = 420.0f, .height = 96.0f})
                        .on_tap("Click_Shop_INTERIOR", [&m] { m.Enter_Shop(SHOP_KND::INTERIOR); })),
            ui::row({.gap = 24.0f},
                    ui::button("ジェムショップ", theme::valued, {.width = 420.0f, .height = 96.0f})
                        .on_tap("Click_Shop_GEM_SHOP", [&m] { m.Enter_Shop(SHOP_KND::GEM); }),
                    ui::button("広告ポイントショップ", theme::info, {.width = 420.0f, .height = 96.0f})
                        .on_tap("Click_Shop_AD_SHOP", [&m] { m.Enter_Shop(SHOP_KND::AD); })),
            ui::button("ジェム商品", theme::quiet, {.width = 420.0f})
                .on_tap("Click_Gem_Goods", [&m] { m.Open_Gem_Shop(); }),
            ui::label(theme::small, "", {.width = 600.0f, .height = 32.0f}).into(m.Next_Time_text, "Next_Time_text")))
        .into(m.Front_Screen, "Front_Screen")
        .anchor({0.5f, 0.5f}, {0.0f, -60.0f})
        .mount(root);

    const char* names[] = {"Shop_NORMAL", "Shop_INTERIOR", "Shop_GEM", "Shop_AD"};
    for (auto knd : base::enum_values<SHOP_KND>()) {
        const auto i = static_cast<std::size_t>(base::enum_int(knd));
        shop_list(m, knd)
            .into(m.Shop_Screen_of.at(i), names[i])
            .anchor({0.0f, 0.0f}, {40.0f + list_width / 2.0f, 16.0f + 340.0f})
            .hidden()
            .mount(root);
    }

    ui::panel(
        {.width = 520.0f, .height = 680.0f, .padding = 24.0f},
        ui::column(
            {.gap = 16.0f},
            ui::label(theme::heading, "", {.width = 470.0f, .height = 72.0f}).into(m.Item_info_name, "Item_info_name"),
            ui::picture(nullptr, 120.0f, 120.0f).into(m.Item_info_img, "Item_info_img"),
            ui::label(theme::body, "", {.width = 470.0f, .height = 48.0f}).into(m.Item_info_text, "Item_info_text"),
            ui::label(theme::small, "", {.width = 470.0f, .height = 64.0f})
                .into(m.Next_Time_shop_text, "Next_Time_text"),
            ui::panel(
                {.width = 470.0f, .fill = theme::well, .padding = 12.0f},
                ui::label(theme::value, "", {.width = 440.0f, .height = 48.0f}).into(m.Now_Cost_text, "Now_Cost_text")),
            ui::group(420.0f, 96.0f,
                      ui::button("購入する", theme::primary, {.width = 420.0f, .height = 96.0f})
                          .on_tap("Click_Buy_button", [&m] { m.Click_Buy_button(); })
                          .into(m.Buy_button, "Click_Buy_button")),
            ui::button("もどる", theme::quiet, {.width = 420.0f})
                .on_tap("Click_Return_Button", [&m] { m.Click_Return_Button(); })))
        .into(m.Shop_Side, "Shop_Side")
        .anchor({1.0f, 0.0f}, {-100.0f - 260.0f, 16.0f + 340.0f})
        .hidden()
        .mount(root);

    // The gem goods: a price list of three goods.
    std::vector<ui::Element> gem_rows;
    for (auto k : {Gem_Shop::GEM_GOODS_KND::UNIT_CHEAM_UP, Gem_Shop::GEM_GOODS_KND::CAFE_EXPANSION,
                   Gem_Shop::GEM_GOODS_KND::VIP_PASS})
        gem_rows.push_back(
            ui::panel({.width = 860.0f, .height = 120.0f, .fill = theme::well, .padding = 16.0f, .blocks = false},
                      ui::row({.gap = 24.0f},
                              ui::label(theme::heading, Gem_Shop::GEM_GOODS_KND_Name(k),
                                        {.width = 520.0f, .height = 56.0f, .align = HorizontalAlign::Left})
                                  .named("item_name"),
                              ui::label(theme::value, base::cformat("{0:#,0} ジェム", Gem_Shop::Price(k)),
                                        {.width = 240.0f, .height = 56.0f})))
                .named(std::string("Gem_") + std::string(base::enum_name(k))));
    ui::panel({.width = 1000.0f, .padding = 32.0f},
              ui::column({.gap = 20.0f}, ui::label(theme::title, "ジェム商品"),
                         ui::label(theme::value, "", {.width = 600.0f, .height = 44.0f}).into(m.Now_Gem, "Now_Gem"),
                         ui::column_of({.gap = 16.0f}, std::move(gem_rows)),
                         ui::label(theme::small, "近日販売予定", {.width = 600.0f, .height = 32.0f}),
                         ui::button("もどる", theme::quiet).on_tap("Click_Gem_Return", [&m] { m.Close_Gem_Shop(); })))
        .into(m.Gem_Shop_Screen, "Gem_Shop_Screen")
        .anchor({0.5f, 0.5f}, {0.0f, -60.0f})
        .hidden()
        .mount(root);

    auto step = [&m](const char* label, int v, const char* handler) {
        return ui::button(label, theme::quiet, {.width = 120.0f}).on_tap(handler, [&m, v] {
            m.Click_AddSub_Button(v);
        });
    };
    ui::modal(
        {.title = "購入", .width = 960.0f},
        ui::column(
            {.gap = 16.0f},
            ui::label(theme::heading, "", {.width = 880.0f, .height = 56.0f}).into(m.Buy_name_text, "Item_name_text"),
            ui::row(
                {.gap = 16.0f}, step("-10", -10, "Click_Sub_10"), step("-1", -1, "Click_Sub_1"),
                ui::label(theme::title, "0", {.width = 160.0f, .height = 64.0f}).into(m.buy_num_text, "buy_num_text"),
                step("+1", 1, "Click_Add_1"), step("+10", 10, "Click_Add_10")),
            ui::row(
                {.gap = 12.0f}, ui::label(theme::small, "所持数", {.width = 200.0f, .height = 40.0f}),
                ui::spacer(40.0f, 40.0f),
                ui::label(theme::body, "", {.width = 600.0f, .height = 40.0f}).into(m.have_num_text, "have_num_text")),
            ui::row({.gap = 12.0f}, ui::label(theme::small, "合計", {.width = 200.0f, .height = 40.0f}),
                    ui::picture(nullptr, 40.0f, 40.0f).into(m.Cost_img, "Cost_img"),
                    ui::label(theme::value, "", {.width = 600.0f, .height = 40.0f}).into(m.cost_text, "cost_text")),
            ui::row({.gap = 12.0f}, ui::label(theme::small, "所持金", {.width = 200.0f, .height = 40.0f}),
                    ui::picture(nullptr, 40.0f, 40.0f).into(m.Now_Cost_img, "Now_Cost_img"),
                    ui::label(theme::body, "", {.width = 600.0f, .height = 40.0f})
                        .into(m.have_cash_text, "have_cash_text")),
            ui::row(
                {.gap = 24.0f},
                ui::button("やめる", theme::quiet).on_tap("Click_Cancel_Button", [&m] { m.Click_Buy_Window_Cancel(); }),
                ui::button("購入", theme::primary).on_tap("Click_Buy_Window_Buy", [&m] { m.Click_Buy_Window_Buy(); }))))
        .with([](engine::Object& o) { raise(o, 20); })
        .into(m.Buy_Window, "Buy_Window")
        .hidden()
        .mount(root);

    shell::add_side_menu(scene);
    shell::add_scene_frame(scene);
}

}  // namespace Shop_main
