// Layout of the gacha screen.
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "gacha_shop/gacha_scene.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"

namespace Gacha_main {
namespace {

using Gacha_DATA::GACHA_KND;

std::string pay_caption(const Gacha_DATA::Pay_dat_T& p) {
    if (p.Cost_knd == ITEM_DATA::ITEM_KND::GEM_STONE) return base::cformat("ジェム×{0}\n{1}回", p.Cost_num, p.Draw_num);
    return base::cformat("チケット×{0}\n{1}回", p.Cost_num, p.Draw_num);
}

ui::Element banner_frame(Gacha_Screen& m, Gacha_knd_frame& f) {
    const auto dat = Gacha_DATA::Out_Gacha_dat(f.Gacha_knd);
    std::string period;
    if (dat->End_Date != base::DateTime::min_value())
        period = "開催期間：～" + dat->End_Date.format("yyyy/MM/dd H:mm:ss");
    std::vector<ui::Element> buttons;
    for (auto& p : f.pay) {
        const auto knd = f.Gacha_knd;
        const auto pay = p.pay;
        buttons.push_back(ui::button(pay_caption(*pay), theme::primary, {.width = 240.0f, .height = 104.0f})
                              .on_tap(base::cformat("Pay_{0}_{1}", base::enum_name(knd), &p - f.pay.data()),
                                      [&m, knd, pay] { m.Click_Pay(knd, pay); })
                              .with([&p](engine::Object& o) {
                                  p.button = engine::Ref<engine::Button>(o.get<engine::Button>());
                                  p.text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                              }));
    }
    return ui::panel(
               {.width = 1140.0f, .height = 520.0f, .padding = 32.0f},
               ui::column(
                   {.gap = 24.0f},
                   ui::panel(
                       {.width = 1060.0f, .height = 220.0f, .fill = theme::well, .padding = 24.0f, .blocks = false},
                       ui::column({.gap = 16.0f}, ui::label(theme::title, dat->name),
                                  ui::label(theme::small, period, {.width = 900.0f, .height = 32.0f}))),
                   ui::row_of({.gap = 24.0f}, std::move(buttons))))
        .with([&f](engine::Object& o) { f.frame = engine::Ref<engine::Object>(&o); })
        .hidden();
}

void raise(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}

}  // namespace

void build_gacha_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& m = root.add<Gacha_Screen>();
    ui::plate(1600.0f, 900.0f, theme::ink, 0.0f).named("Background").mount(root);

    // The rails: the listed banners that can be drawn now, in list order.
    const std::pair<GACHA_TAB, const char*> lists[] = {{GACHA_TAB::UNIT, "Gacha_list_unit"},
                                                       {GACHA_TAB::WORKER, "Gacha_list_worker"}};
    for (const auto& [tab, list_name] : lists) {
        auto& frames = m.Gacha_knd_frame_list.at(static_cast<std::size_t>(base::enum_int(tab)));
        for (auto k : Gacha_DATA::Load_Gacha_list(list_name).value_or(std::vector<GACHA_KND>{})) {
            auto dat = Gacha_DATA::Out_Gacha_dat(k);
            if (!dat || !Shows_on_rail(*dat)) continue;
            Gacha_knd_frame f{.Gacha_knd = k};
            for (const auto& p : dat->Pay_dat) f.pay.push_back(PayButton{.pay = p});
            frames.push_back(std::move(f));
        }
    }
    auto& rail = root.add_child("Rail");
    for (auto& frames : m.Gacha_knd_frame_list)
        for (auto& f : frames) banner_frame(m, f).mount(rail);
    rail.position = {0.0f, -60.0f, 0.0f};
    ui::label(theme::heading, "", {.width = 900.0f, .height = 56.0f}).into(m.Empty_text, "Empty_text").mount(rail);

    ui::panel(
        {.width = 1140.0f, .padding = 12.0f},
        ui::row(
            {.gap = 24.0f},
            ui::button("戦闘ユニット", theme::quiet, {.width = 280.0f})
                .on_tap("Click_Tab_Unit", [&m] { m.Click_Tab(GACHA_TAB::UNIT); }),
            ui::button("カフェ店員", theme::quiet, {.width = 280.0f})
                .on_tap("Click_Tab_Worker", [&m] { m.Click_Tab(GACHA_TAB::WORKER); }),
            ui::column({.gap = 0.0f}, ui::label(theme::small, "ジェム"),
                       ui::label(theme::value, "0", {.width = 200.0f, .height = 40.0f}).into(m.Gem_text, "Gem_text")),
            ui::button("提供割合", theme::info, {.width = 220.0f}).on_tap("Click_Rate", [&m] { m.Click_Rate(); })))
        .named("Top_Menu")
        .anchor({0.5f, 1.0f}, {0.0f, -56.0f})
        .mount(root);
    ui::button("◀", theme::quiet, {.width = 88.0f, .height = 120.0f})
        .on_tap("Click_Left", [&m] { m.Click_Arrow(-1); })
        .into(m.Left_arrow, "Click_Left")
        .at(-660.0f, -60.0f)
        .mount(root);
    ui::button("▶", theme::quiet, {.width = 88.0f, .height = 120.0f})
        .on_tap("Click_Right", [&m] { m.Click_Arrow(1); })
        .into(m.Right_arrow, "Click_Right")
        .at(660.0f, -60.0f)
        .mount(root);

    ui::modal(
        {.title = "ガチャを回しますか？", .width = 900.0f},
        ui::column(
            {.gap = 24.0f},
            ui::label(theme::heading, "", {.width = 820.0f, .height = 112.0f}).into(m.Conf_have_text, "Conf_have_text"),
            ui::row({.gap = 24.0f},
                    ui::button("やめる", theme::quiet).on_tap("Click_Gacha_Conf_NO", [&m] { m.Click_Gacha_Conf_NO(); }),
                    ui::button("まわす", theme::primary)
                        .on_tap("Click_Gacha_Conf_YES", [&m] { m.Click_Gacha_Conf_YES(); })
                        .with([&m](engine::Object& o) {
                            m.Conf_yes_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                        }))))
        .with([](engine::Object& o) { raise(o, 20); })
        .into(m.Conf_Window, "Conf_Window")
        .hidden()
        .mount(root);

    ui::modal(
        {.title = "提供割合", .width = 1100.0f},
        ui::column(
            {.gap = 16.0f},
            ui::scroll(1020.0f, 560.0f,
                       ui::label(theme::body, "",
                                 {.width = 1000.0f, .height = 560.0f, .align = engine::render::HorizontalAlign::Left})
                           .into(m.Rate_text, "Rate_text"))
                .into(m.Rate_scroll, "Rate_scroll"),
            ui::button("とじる", theme::quiet).on_tap("Click_Rate_Close", [&m] { m.Click_Rate_Close(); })))
        .with([](engine::Object& o) { raise(o, 21); })
        .into(m.Rate_Window, "Rate_Window")
        .hidden()
        .mount(root);

    ui::modal(
        {.title = "獲得したもの", .width = 1000.0f},
        ui::column(
            {.gap = 16.0f},
            ui::scroll(
                920.0f, 480.0f,
                ui::label(theme::body, "", {.width = 900.0f, .height = 480.0f}).into(m.Result_text, "Result_text"))
                .into(m.Result_scroll, "Result_scroll"),
            ui::button("おわる", theme::primary).on_tap("Click_Result_End", [&m] { m.Click_Result_End(); })))
        .with([](engine::Object& o) { raise(o, 22); })
        .into(m.Result_Window, "Result_Window")
        .hidden()
        .mount(root);

    shell::add_side_menu(scene);
    shell::add_scene_frame(scene);
}

}  // namespace Gacha_main
