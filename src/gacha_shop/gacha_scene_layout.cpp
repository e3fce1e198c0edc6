// Layout of the gacha screen: the top screen with its two gachas, the tab screen with a rail of banners, the pay
// confirmation and the rate list.
#include "base/log.h"
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "gacha_shop/gacha_rate_list.h"
#include "gacha_shop/gacha_scene.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "shell/asset_lists.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"
#include "units/status_window.h"

namespace Gacha_main {
namespace {

using engine::render::Color;
using Gacha_DATA::GACHA_KND;

// Windows of the screen sit over the side menu and under the unit status window, which a rate row opens.
void raise(engine::Object& o, int order) {
    // Does nothing when the object carries no canvas of its own, so it must be handed the window's
    // root, where the canvas sits.
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        // The higher order is in front: the rate list passes -19 and the pay confirmation -20, so
        // the rate list covers the confirmation if both are up. A window added here needs an order
        // that still leaves the status window on top.
        c->order = order;
    }
}

// Builds the view of one pay option and writes the references to it back into p. Because p is held
// by reference, the frame's Cost_button_list must be complete before this runs; a later push_back
// could move its entries. An option costing 10 for 10 draws reads "x10" under the icon and "10回引く"
// beside it.
ui::Element pay_button(Gacha_Screen& m, Gacha_knd_frame& f, Gacha_knd_frame::Cost_Button_DAT_T& p, std::size_t i) {
    const auto knd = f.Gacha_knd;
    const auto pay = p.pay_dat;
    return ui::panel(
               {.width = 224.0f, .height = 120.0f, .fill = theme::jade, .padding = 8.0f},
               ui::row({.gap = 6.0f},
                       ui::group(72.0f, 100.0f,
                                 ui::picture(Load_Asset::Get_Item_img(pay->Cost_knd), 64.0f, 64.0f).at(0.0f, 14.0f),
                                 ui::label({22, theme::text}, base::cformat("x{0}", pay->Cost_num),
                                           {.width = 72.0f, .height = 34.0f})
                                     .with(ui::rim)
                                     .named("num")
                                     .at(0.0f, -34.0f))
                           .named("Item_img"),
                       ui::label(theme::body, base::cformat("を使って\n{0}回引く", pay->Draw_num),
                                 {.width = 130.0f, .height = 80.0f})
                           .named("Text")))
        .named(base::cformat("Pay_{0}_{1}", base::enum_name(knd), i))
        .with([&m, &p, knd, pay](engine::Object& o) {
            // These references are what Set_Pay_Button works on later, so it must not run for a
            // frame until its buttons are built.
            p.obj = engine::Ref<engine::Object>(&o);
            p.skin = engine::Ref<ui::PanelSkin>(o.get<ui::PanelSkin>());
            auto& b = o.add<engine::Button>();
            // The banner kind and the option are captured by value, so a click reads neither p nor
            // the frame. Only the screen is held by reference.
            b.on_click.push_back([&m, knd, pay] { m.Click_Cost_Button(knd, pay); });
            p.button = engine::Ref<engine::Button>(&b);
            // The lookup goes by the name given to the label above and is dereferenced unchecked,
            // so renaming that label means changing this string too.
            p.text = engine::Ref<engine::Text>(o.find_descendant("Text")->get_in_children<engine::Text>(true));
        });
}

// Builds one banner's window and binds the frame's references as it goes. The info and rate
// handlers keep a reference to f, so the frame must stay at one address for as long as the window
// can be clicked.
ui::Element banner_frame(Gacha_Screen& m, Gacha_knd_frame& f) {
    // Add_Gacha_frame, the caller, has already looked up the same banner and returned if there was
    // none, which is why the result is used here without a check.
    const auto dat = Gacha_DATA::Out_Gacha_dat(f.Gacha_knd);
    std::string period;
    // The minimum date stands for a banner without an end. The period label is still built, with
    // empty text, so Period_text is bound either way.
    if (dat->End_Date != base::DateTime::min_value())
        period = "開催期間\n～" + dat->End_Date.format("yyyy/MM/dd H:mm:ss");
    std::vector<ui::Element> buttons;
    // The loop runs in display order, but i stays the option's own index. If the order is 1, 0,
    // the left button is named with _1 and pays with option 1, so names and payments follow the
    // option and not the place.
    for (const std::size_t i : Pay_button_order(*dat)) buttons.push_back(pay_button(m, f, f.Cost_button_list.at(i), i));
    const auto picture = Load_Asset::Get_Asset_Sprite(base::cformat("Img/Gacha/MemoryDevice_{0}.png", dat->file_name));
    // The inner width is 1240 - 2 * 24 = 1192. Four pay buttons take 4 * 224 + 3 * 16 = 944, and
    // with a gap of 16 and the rates button of 200 the row comes to 1160; a fifth option would not
    // fit. Preview_holder, Preview_base and Preview_anim are nested, so zooming or moving the
    // holder carries the stand and the model with it. The info button has a group of fixed size
    // around it, which keeps its place in the column when the button is hidden.
    return ui::panel(
               {.width = 1240.0f, .height = 640.0f, .padding = 24.0f},
               ui::column(
                   {.gap = 18.0f},
                   ui::row(
                       {.gap = 24.0f},
                       ui::label(theme::title, dat->name,
                                 {.width = 860.0f, .height = 64.0f, .align = engine::render::HorizontalAlign::Left}),
                       ui::label(theme::small, period, {.width = 300.0f, .height = 66.0f})
                           .into(f.Period_text, "Period_text")),
                   ui::row(
                       {.gap = 24.0f},
                       ui::panel(
                           {.width = 560.0f, .height = 300.0f, .fill = theme::well, .padding = 12.0f, .blocks = false},
                           ui::picture(picture, 520.0f, 260.0f).named("Banner_img")),
                       ui::panel(
                           {.width = 600.0f, .height = 300.0f, .fill = theme::well, .padding = 16.0f, .blocks = false},
                           ui::row(
                               {.gap = 16.0f},
                               ui::column(
                                   {.gap = 8.0f},
                                   ui::group(
                                       160.0f, 160.0f,
                                       ui::picture(nullptr, 160.0f, 160.0f).into(f.Preview_img, "Preview_img"),
                                       ui::group(10.0f, 10.0f,
                                                 ui::group(10.0f, 10.0f,
                                                           ui::group(10.0f, 10.0f).into(f.Preview_anim, "Preview_anim"))
                                                     .into(f.Preview_base, "Preview_base"))
                                           .into(f.Preview_holder, "Preview_holder")),
                                   ui::group(160.0f, 64.0f,
                                             ui::button("詳細", theme::info, {.width = 150.0f})
                                                 .on_tap(base::cformat("Info_{0}", base::enum_name(f.Gacha_knd)),
                                                         [&m, &f] { m.Click_Info_Button(f); })
                                                 .into(f.Info_button))),
                               ui::column({.gap = 8.0f},
                                          // A long prize name goes onto a second line, broken between words.
                                          ui::label(theme::heading, "", {.width = 390.0f, .height = 84.0f})
                                              .into(f.Preview_name, "Preview_name")
                                              .with([](engine::Object& o) {
                                                  if (auto* t = o.get<engine::Text>()) t->style().whole_words = true;
                                              }),
                                          ui::label(theme::small, "", {.width = 390.0f, .height = 172.0f})
                                              .into(f.Preview_status, "Preview_status"))))),
                   // Four pay buttons and the rates button fill the window's inner width and no more.
                   ui::row({.gap = 16.0f}, ui::row_of({.gap = 16.0f}, std::move(buttons)),
                           ui::button("提供割合", theme::info, {.width = 200.0f, .height = 96.0f})
                               .on_tap(base::cformat("Rate_{0}", base::enum_name(f.Gacha_knd)),
                                       [&f] {
                                           // The function is read from the frame at click time, so
                                           // it may be set after the window is built. The check
                                           // matters because calling an empty std::function
                                           // throws.
                                           if (f.Click_rate_Button) f.Click_rate_Button();
                                       }))))
        .with([&f](engine::Object& o) { f.frame = engine::Ref<engine::Object>(&o); });
}

// The rate list's row: the band's stripe, the prize's icon in a well of the band's colour, its name, and its chance
// over a line of the band's colour; a bar along the bottom fills while the row is held.
ui::Element rate_row_template() {
    // The bar at the bottom uses the same width and height as the row, so a change here moves and
    // resizes it as well. The parts take 12 + 80 + 500 + 180 plus three gaps of 16, 820 in all,
    // within the 844 left inside the padding.
    constexpr float w = 860.0f, h = 92.0f;
    auto tinted = [](engine::Object& o) {
        if (auto* i = o.get<engine::Image>()) {
            i->corner_radius = 6.0f;
            // These plates are decoration, and they let the pointer through to the row, which
            // needs it for the long press.
            i->raycast_target = false;
        }
    };
    return ui::panel(
               {.width = w, .height = h, .fill = theme::panel_light, .padding = 8.0f},
               ui::row(
                   {.gap = 16.0f}, ui::picture(nullptr, 12.0f, 72.0f).with(tinted).named("Frame_color_01"),
                   ui::group(80.0f, 80.0f, ui::picture(nullptr, 80.0f, 80.0f).with(tinted).named("Frame_color_02"),
                             ui::picture(nullptr, 72.0f, 72.0f).named("main_Img")),
                   ui::label(theme::body, "",
                             {.width = 500.0f, .height = 48.0f, .align = engine::render::HorizontalAlign::Left})
                       .named("Name_text"),
                   ui::group(180.0f, 72.0f,
                             ui::label(theme::value, "", {.width = 180.0f, .height = 48.0f})
                                 .named("Rate_text")
                                 .at(0.0f, 6.0f),
                             ui::picture(nullptr, 150.0f, 4.0f).with(tinted).named("Frame_color_03").at(0.0f, -24.0f))))
        .with([](engine::Object& o) {
            // The row takes the pointer itself, for its long press.
            o.add<Gacha_list_frame>();
            // The bar is mounted by hand onto the finished row, outside the row layout, so it
            // takes no place beside the other parts. Its centre is at -46 + 4 = -42, which leaves
            // 1 unit between the 6 high bar and the row's lower edge.
            auto& bar = ui::plate(w, 6.0f, theme::jade, 3.0f).named("Fill_img").at(0.0f, -h / 2.0f + 4.0f).mount(o);
            // The fill is shown through the horizontal scale: 0 is empty and 1 is the row's full
            // width.
            bar.scale.x = 0.0f;
        })
        .named("Gacha_list_frame_obj")
        .hidden();
}

// A band's box: its name and its rate on the band's colour.
ui::Element rate_box_template() {
    // Replaces the theme's text colour with ink on both labels, since they are read against a
    // band's colour instead of the usual panel.
    auto ink_text = [](engine::Object& o) {
        if (auto* t = o.get_in_children<engine::Text>(true)) t->style().color = theme::ink;
    };
    return ui::panel(
               {.width = 340.0f, .height = 84.0f, .padding = 8.0f, .blocks = false},
               ui::row({.gap = 12.0f},
                       ui::label(theme::body, "", {.width = 190.0f, .height = 44.0f}).with(ink_text).named("name"),
                       ui::label(theme::heading, "", {.width = 110.0f, .height = 44.0f}).with(ink_text).named("text")))
        .named("Rate_frame_obj")
        .hidden();
}

// Icons of the first characters a banner previews, pick-up first.
std::vector<engine::PictureRef> featured(GACHA_KND knd, std::size_t n) {
    // Walks the bands in a fixed order and stops at n icons. With n = 3, two pick-up characters
    // and five super rare ones, the result is both pick-ups and the first super rare. An unknown
    // banner gives an empty list.
    std::vector<engine::PictureRef> out;
    const auto dat = Gacha_DATA::Out_Gacha_dat(knd);
    if (!dat) return out;
    for (auto band : {Gacha_DATA::GACHA_RARE_KND::PICK_UP, Gacha_DATA::GACHA_RARE_KND::SUPER_RARE,
                      Gacha_DATA::GACHA_RARE_KND::RARE, Gacha_DATA::GACHA_RARE_KND::COMMON})
        for (const auto& p : dat->GACHA_LIST.at(band)) {
            // Tested before each push, so the list never exceeds n, and n = 0 gives nothing.
            if (out.size() >= n) return out;
            // A prize that is neither a unit nor a worker adds no icon and does not use up one of
            // the n places. A character listed twice appears twice, as nothing here removes
            // repeats.
            if (p.Unit_knd != CHAR_DATA_battle::UNIT_KND::None)
                out.push_back(Load_Asset::Get_Unit_icon(p.Unit_knd));
            else if (p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
                out.push_back(Load_Asset::Get_Worker_Icon_img(p.Worker_knd));
        }
    // Reached when the four bands hold fewer than n characters; the caller gets a shorter list,
    // not padding.
    return out;
}

// One gacha of the top screen: its key art with the characters it features standing on the dais, and a line under it.
ui::Element top_gacha(const char* art, GACHA_KND knd, const char* line) {
    std::vector<ui::Element> faces;
    // Three faces take 3 * 132 + 2 * 18 = 432 of the 560 width. With fewer, or none, the row is
    // just narrower and the art still shows.
    for (auto& icon : featured(knd, 3)) faces.push_back(ui::picture(std::move(icon), 132.0f, 132.0f));
    // The children go from back to front. The outline panel is 12 larger than the art both ways
    // and shares its centre, so 6 units of it show on each side as a border.
    return ui::group(
        560.0f, 430.0f,
        ui::panel({.width = 572.0f, .height = 362.0f, .fill = theme::outline, .padding = 0.0f, .blocks = false},
                  ui::spacer(1.0f, 1.0f))
            .at(0.0f, 34.0f),
        ui::picture(Load_Asset::Get_Asset_Sprite(art), 560.0f, 350.0f).at(0.0f, 34.0f),
        ui::row_of({.gap = 18.0f}, std::move(faces)).at(0.0f, -60.0f),
        ui::label(theme::body, line, {.width = 560.0f, .height = 48.0f}).at(0.0f, -185.0f));
}

}  // namespace

// Rebuilds the tab from nothing, so it can be called again for a tab that already has frames.
// References and pointers to the old frames are dead afterwards.
void Gacha_Screen::Load_Gacha_knd_list(std::size_t tab, std::string_view list_name) {
    auto& frames = Gacha_knd_frame_list.at(tab);
    // The objects are destroyed while the frames still exist, because the frame holds the
    // reference to its window. Clearing first would leave the old windows on the rail with
    // handlers pointing at frames that are gone.
    for (auto& f : frames)
        if (auto* o = f.frame.get()) o->destroy();
    frames.clear();
    // Entries of None are dropped quietly here, while Add_Gacha_frame logs them as an error. A
    // kind listed twice gets two frames.
    for (auto k : Gacha_DATA::Load_Gacha_list(std::string(list_name)).value_or(std::vector<GACHA_KND>{}))
        if (k != GACHA_KND::None) Add_Gacha_frame(tab, k);
}

// Adds the record first and its window second, since the window's handlers and bindings point into
// the record. Returns false and leaves the rail as it was when the banner is unknown, is not to be
// shown now, or the tab has no rail object.
bool Gacha_Screen::Add_Gacha_frame(std::size_t tab, GACHA_KND knd) {
    if (knd == GACHA_KND::None) {
        base::log::error("無効なガチャ種類です");
        return false;
    }
    auto dat = Gacha_DATA::Out_Gacha_dat(knd);
    auto* rail = Rail.at(tab).get();
    // All refusals come before the deque is touched, so a refused banner leaves no half-built
    // frame and no gap in the positions.
    if (!dat || !rail || !Shows_on_rail(*dat)) return false;
    auto& frames = Gacha_knd_frame_list.at(tab);
    // The size is read before the new frame goes in, so the first frame gets 0. If the second of
    // three listed banners is closed, the other two get 0 and 1. Appending to a deque leaves the
    // earlier frames where they are, so the references held by their buttons stay good.
    auto& f = frames.emplace_back(Gacha_knd_frame{.Gacha_knd = knd, .NUM = static_cast<std::int32_t>(frames.size())});
    // One entry per option, in the banner's order, and all of them before the window is built:
    // banner_frame looks them up by index and keeps references into this list.
    for (const auto& p : dat->Pay_dat) f.Cost_button_list.push_back({.pay_dat = p});
    // The handler passes no banner along, so Click_Gacha_rate has to find the current one from the
    // screen's own state.
    f.Click_rate_Button = [this] { Click_Gacha_rate(); };
    Gacha_knd_frame::Call_Status_Window = Gacha_knd_frame::Open_Status_Window;
    // Frames stand one screen width apart: position 1 is centred at x = 1600, and with a half
    // width of 620 its left edge is at 980, beyond the screen's edge at 800. The preview and the
    // pay tint below need the references that this line binds.
    banner_frame(*this, f).at(1600.0f * static_cast<float>(f.NUM), -30.0f).mount(*rail);
    Set_Main_screen_dat(f, 0);
    f.Set_Pay_Button();
    return true;
}

// Builds the whole screen in one pass, back to front: backdrop, stage, screens, top bar, then the
// windows. The Gacha_Screen component comes first because nearly every widget binds a reference in
// it or calls it from a handler.
void build_gacha_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& m = root.add<Gacha_Screen>();
    ui::backdrop().named("Background").mount(root);

    // The stage behind every screen, and the top screen: the two gachas.
    ui::picture(Load_Asset::Get_Asset_Sprite("Img/Gacha/Stage_bg.png"), 1600.0f, 900.0f).named("Stage_bg").mount(root);
    // Two faint sweeps of light turn and drift over the stage.
    for (int i = 0; i < 2; ++i)
        ui::picture(Load_Asset::Get_Asset_Sprite("Img/Gacha/Rays.png"), 1400.0f, 1400.0f)
            .with([i](engine::Object& o) {
                if (auto* img = o.get<engine::Image>()) {
                    // The first sweep is a warm white and the second a blue, both at a tenth of
                    // full opacity so that the stage shows through.
                    img->color = i ? Color{0.35f, 0.66f, 0.93f, 0.10f} : Color{1.0f, 0.96f, 0.9f, 0.10f};
                    // The sweeps are 1400 square and lie across most of the screen, so they are
                    // kept from catching the pointer.
                    img->raycast_target = false;
                }
            })
            .into(i ? m.BackGround_img_01 : m.BackGround_img_00, i ? "BackGround_img_01" : "BackGround_img_00")
            .mount(root);
    ui::row({.gap = 60.0f},
            top_gacha("Img/Gacha/Top_WORKER.png", GACHA_KND::WORKER_ALPHA, "個性豊かな店員がカフェを彩ります")
                .on_tap("Click_Top_Worker_Button", [&m] { m.Click_Top_Worker_Button(); }),
            top_gacha("Img/Gacha/Top_UNIT.png", GACHA_KND::UNIT_BETA, "仲間を集めて戦いに挑もう")
                .on_tap("Click_Top_Unit_Button", [&m] { m.Click_Top_Unit_Button(); }))
        .into(m.Top_screen, "Top_screen")
        .at(0.0f, -40.0f)
        .mount(root);

    // Tab screen: a rail per tab, the listed banners that can be drawn now, in list order.
    auto& tab = root.add_child("Tab_screen");
    // Tab_screen and both rails have to be set before the lists are loaded: Add_Gacha_frame turns
    // every banner away while its rail is null, and the tabs would stay empty without any error.
    m.Tab_screen = engine::Ref<engine::Object>(&tab);
    // The index here is the one used for Gacha_knd_frame_list and for the list loaded below, 0 for
    // staff and 1 for units. The three must agree.
    m.Rail.at(0) = engine::Ref<engine::Object>(&tab.add_child("Rail_worker"));
    m.Rail.at(1) = engine::Ref<engine::Object>(&tab.add_child("Rail_unit"));
    m.Load_Gacha_knd_list(0, "Gacha_list_worker");
    m.Load_Gacha_knd_list(1, "Gacha_list_unit");
    // Mounted after the rails, as are the dots and the arrows, so they lie over the banners as
    // siblings on the tab.
    ui::label(theme::heading, "", {.width = 900.0f, .height = 56.0f}).into(m.Empty_text, "Empty_text").mount(tab);
    ui::label(theme::title, "", {.width = 600.0f, .height = 50.0f})
        .into(m.Dot_text, "Dot_text")
        .at(0.0f, -385.0f)
        .mount(tab);
    // Centred at 750 with a width of 80, each arrow spans 710 to 790, clear of the banner's edge
    // at 620 and inside the screen's at 800.
    ui::button("◀", theme::quiet, {.width = 80.0f, .height = 120.0f})
        .on_tap("Click_Left", [&m] { m.Clicl_LR_Button(true); })
        .into(m.Left_arrow, "Click_Left")
        .at(-750.0f, -300.0f)
        .mount(tab);
    ui::button("▶", theme::quiet, {.width = 80.0f, .height = 120.0f})
        .on_tap("Click_Right", [&m] { m.Clicl_LR_Button(false); })
        .into(m.Right_arrow, "Click_Right")
        .at(750.0f, -300.0f)
        .mount(tab);

    // The simulator, for checking prize files by eye.
    ui::panel({.width = 1240.0f, .height = 620.0f, .fill = theme::well, .padding = 12.0f},
              ui::column({.gap = 8.0f},
                         ui::row({.gap = 16.0f},
                                 ui::button("ガチャx10", theme::quiet, {.width = 260.0f, .height = 72.0f})
                                     .on_tap("Click_Simuration_button", [&m] { m.Click_Simuration_button(); })
                                     .with([&m](engine::Object& o) {
                                         // Keeps the button's own caption so that the screen can
                                         // change it later without searching for it.
                                         m.Sim_button_text =
                                             engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                     }),
                                 ui::button("リセット", theme::quiet, {.width = 200.0f})
                                     .on_tap("Click_Reset_SIM_button", [&m] { m.Click_Reset_SIM_button(); })),
                         ui::row({.gap = 8.0f},
                                 ui::label(theme::caption, "", {.width = 400.0f, .height = 520.0f})
                                     .into(m.Sim_text[0], "sim_Result_text_0"),
                                 ui::label(theme::caption, "", {.width = 400.0f, .height = 520.0f})
                                     .into(m.Sim_text[1], "sim_Result_text_1"),
                                 ui::label(theme::caption, "", {.width = 400.0f, .height = 520.0f})
                                     .into(m.Sim_text[2], "sim_Result_text_2"))))
        .into(m.Sim_panel, "Simulator")
        .at(0.0f, -40.0f)
        .with([](engine::Object& o) { o.set_active(GAME_define::DEBUG_FLAG); })
        .mount(tab);

    // The wallet and the way back, inside the bar's padding.
    ui::panel({.width = 1240.0f, .padding = 12.0f},
              ui::row({.gap = 24.0f},
                      ui::button("もどる", theme::quiet, {.width = 200.0f})
                          .on_tap("Click_Return_Button", [&m] { m.Click_Return_Button(); })
                          .into(m.Return_button, "Click_Return_Button"),
                      ui::label(theme::heading, "ガチャ", {.width = 320.0f, .height = 48.0f}),
                      ui::label(theme::small, "墨石"),
                      ui::label(theme::value, "0", {.width = 180.0f, .height = 40.0f}).into(m.Gem_text, "Gem_text"),
                      ui::label(theme::small, "カフェマネー"),
                      ui::label(theme::value, "0", {.width = 180.0f, .height = 40.0f})
                          .into(m.Cafe_Money_text, "Cafe_Money_text")))
        .named("Top_Menu")
        .anchor({0.5f, 1.0f}, {0.0f, -48.0f})
        .mount(root);

    // The pay confirmation.
    ui::modal(
        {.title = "ガチャを回しますか？", .width = 940.0f},
        ui::column(
            {.gap = 20.0f},
            ui::row(
                {.gap = 20.0f}, ui::picture(nullptr, 96.0f, 96.0f).into(m.Message_Cost_img, "Cost_img"),
                ui::label(theme::body, "", {.width = 700.0f, .height = 96.0f}).into(m.Message_Main_text, "Main_text")),
            ui::panel({.width = 600.0f, .fill = theme::well, .padding = 12.0f, .blocks = false},
                      ui::label(theme::heading, "", {.width = 560.0f, .height = 48.0f})
                          .into(m.Message_Cost_text, "Cost_text"))
                .named("Cost_frame"),
            ui::row({.gap = 24.0f},
                    ui::button("もどる", theme::quiet)
                        .on_tap("Click_Gacha_Conf_NO", [&m] { m.Click_Gacha_Conf_NO(); })
                        .with([&m](engine::Object& o) {
                            // The numbers do not follow the places on screen: 01 is the left
                            // button, which declines, and 00 is the right one, which pays.
                            m.Message_Button_01_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                        }),
                    ui::button("まわす", theme::primary)
                        .on_tap("Click_Gacha_Conf_YES", [&m] { m.Click_Gacha_Conf_YES(); })
                        .with([&m](engine::Object& o) {
                            m.Message_Button_00_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                        }))))
        .with([](engine::Object& o) { raise(o, -20); })
        .into(m.Conf_Window, "Conf_Window")
        .hidden()
        .mount(root);
    // Its red cost and count in the palette's red, to read on the window.
    if (m.Message_Main_text) ui::palette_tags(m.Message_Main_text->object());

    // The rate list: rows on the left, the band boxes and a row's description on the right.
    engine::Ref<engine::ScrollView> view;
    // These stay empty until the window below is built and are then handed to the list component,
    // which does not exist yet while the widgets are being described.
    engine::Ref<engine::Object> boxes, info, content, row_tmpl, box_tmpl;
    engine::Ref<engine::Text> info_text;
    auto& rate =
        ui::modal(
            {.title = "提供割合", .width = 1400.0f},
            ui::column(
                {.gap = 16.0f},
                ui::row(
                    {.gap = 24.0f},
                    ui::scroll(
                        900.0f, 560.0f,
                        ui::group(860.0f, 10.0f, rate_row_template().into(row_tmpl)).into(content, "Scroll_Content"))
                        .into(view, "Scroll_Viewer"),
                    ui::group(360.0f, 600.0f,
                              ui::panel({.width = 360.0f, .height = 600.0f, .fill = theme::well, .padding = 16.0f},
                                        ui::label(theme::body, "",
                                                  {.width = 328.0f,
                                                   .height = 560.0f,
                                                   .align = engine::render::HorizontalAlign::Left})
                                            .into(info_text, "Info_text"))
                                  .into(info, "Info_frame_obj")
                                  .hidden())
                        .into(boxes, "Rate_side")),
                ui::label(theme::small, "長押しで詳細を表示します", {.width = 900.0f, .height = 36.0f}),
                ui::button("とじる", theme::quiet).on_tap("Click_Rate_Close", [] {})))
            .with([](engine::Object& o) { raise(o, -19); })
            .named("Rate_Window")
            .hidden()
            .mount(root);
    // The component sits on the window's root and finds nothing by itself here: each reference it
    // works with is assigned below, so a widget added for it needs its own line.
    auto& list = rate.add<Gacha_info_LIST_scr>();
    list.Scroll_Viewer = view;
    list.Scroll_Content = content;
    // The row stays hidden inside the scroll content and serves as the pattern for the list's
    // rows.
    list.Gacha_list_frame_obj = row_tmpl;
    // Seven boxes 100 apart fit the side at a smaller scale, under the description panel.
    auto& box_base = boxes->add_child("Rate_frame_base");
    // The first sibling is drawn first, which puts the boxes behind the description panel although
    // they are added after it.
    box_base.set_sibling_index(0);
    // Seven boxes reach over 6 * 100 + 84 = 684 units, which comes to about 561 at this scale,
    // within the side's 600. An eighth would bring it to about 643, so another band needs a
    // smaller scale.
    box_base.scale = glm::vec3(0.82f, 0.82f, 1.0f);
    box_base.position = {0.0f, 40.0f, 0.0f};
    list.Rate_frame_base = engine::Ref<engine::Object>(&box_base);
    // The template is mounted under the base, so anything placed beside it there shares the base's
    // scale and offset.
    list.Rate_frame_obj = engine::Ref<engine::Object>(&rate_box_template().mount(box_base));
    list.Info_frame_obj = info;
    list.Info_text = info_text;
    // Seven colours, as many as the boxes the side has room for; keep the two counts in step.
    list.Gacha_frame_COLOR = {Color::rgb(0x8a8399), Color::rgb(0xb3a9d1), Color::rgb(0x35b597), Color::rgb(0x58a8ee),
                              Color::rgb(0xf5b843), Color::rgb(0xc77dff), Color::rgb(0xffd6d0)};
    m.Rate_list = engine::Ref<Gacha_info_LIST_scr>(&list);
    // The button was built with an empty handler because the list component did not exist yet.
    // Assigning replaces that handler, where push_back would add a second one. The captured
    // component lives on the same window as the button.
    if (auto* close = rate.find_descendant("Click_Rate_Close"))
        if (auto* b = close->get<engine::Button>()) b->on_click.assign(1, [&list] { list.Click_Cancel_button(); });
    // Add_Gacha_frame sets this too, but only for a banner it accepts. Setting it here means the
    // rate list has it even when both rails come out empty.
    Gacha_knd_frame::Call_Status_Window = Gacha_knd_frame::Open_Status_Window;
    // There is one status window for the whole screen, shared by the banners' info buttons and the
    // rate rows.
    units::status_window().mount(root);

    shell::add_side_menu(scene);
    shell::add_scene_frame(scene);
}

// Static and without any use of a frame, so it can be stored in Call_Status_Window and called when
// no banner is at hand; the unit alone decides what is shown.
void Gacha_knd_frame::Open_Status_Window(CHAR_DATA_battle::UNIT_KND knd) {
    UNIT_STATE_Window::Setup_window_Gacha(knd);
}

}  // namespace Gacha_main
