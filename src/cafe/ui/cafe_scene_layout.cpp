// The café scene's layout: the simulation and its world below; the top bar, the selection toggles and the bottom
// panel; the café's windows above the side menu; the menus; the home menus, the side menu and the scene frame.
#include "cafe/furniture/furniture.h"
#include "cafe/sim/manager.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/bottom_panel.h"
#include "cafe/ui/cafe_menus_host.h"
#include "cafe/ui/cafe_scene.h"
#include "cafe/ui/world_view_parts.h"
#include "cafe/ui/world_views.h"
#include "engine/widgets/canvas.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace cafe::ui_scene {

namespace {

const auto LEFT = engine::render::HorizontalAlign::Left;
const auto RIGHT = engine::render::HorizontalAlign::Right;

// Builds a rounded field with an icon at its left and a right-aligned figure. The 72 taken off the
// width is 56 for the icon's side and 16 of margin at the right. At width 192 the label is 120
// wide and its centre lies 76 in from the right edge, so it starts 56 from the left, just clear of
// the icon, which ends at 52.
ui::Element pill(engine::PictureRef icon, engine::Ref<engine::Text>& field, const std::string& name, float width) {
    return ui::group(width, 56.0f, ui::plate(width, 56.0f, theme::well, 28.0f),
                     ui::picture(std::move(icon), 40.0f, 40.0f)
                         .with([](engine::Object& o) {
                             if (auto* i = o.get<engine::Image>()) i->preserve_aspect = true;
                         })
                         .anchor({0.0f, 0.5f}, {32.0f, 0.0f}),
                     ui::label(theme::value, "", {.width = width - 72.0f, .height = 48.0f, .align = RIGHT})
                         .into(field, name)
                         .anchor({1.0f, 0.5f}, {-(width - 72.0f) * 0.5f - 16.0f, 0.0f}));
}

// A figure over its gauge: bright with a dark rim, so that it reads over the filled part and the empty one alike.
ui::Element gauge_figure(float width, float height) {
    return ui::label({theme::caption.size, theme::text}, "", {.width = width, .height = height}).with(ui::rim);
}

}  // namespace

// Lays out the bar and fills its Refs through into(), so Top_bar can write its readings once it
// runs. The widths add up exactly: the blocks are 80, 700 (300 + 192 + 192 and two gaps of 8), 200
// and 540 (288 + 172 + 64 and two gaps of 8), which with three gaps of 16 make 1568. Widening one
// piece means taking the same amount from another.
void build_top_bar(engine::Object& root, Top_bar& bar) {
    const theme::TextRole role_small{22, theme::text};
    // Every piece is as wide as its figure at the record's limits on one line (level 999, the experience and need of
    // a level past 770, purses of 99,999,999, stamina 999, dishes and dirty plates of five digits each, 99,999
    // plates, popularity level 260 of 260), and the pieces with their gaps fill the bar's 1568 inside.
    ui::panel(
        {.width = 1584.0f, .height = 104.0f, .padding = 8.0f},
        ui::row(
            {.gap = 16.0f},
            ui::group(80.0f, 80.0f, ui::plate(80.0f, 80.0f, theme::jade, 40.0f),
                      ui::label(role_small, "", {.width = 76.0f, .height = 40.0f}).into(bar.LV_text, "LV_obj")),
            ui::row({.gap = 8.0f},
                    ui::column(
                        {.gap = 4.0f, .cross = engine::Align::Start},
                        ui::text_input({.width = 300.0f, .height = 52.0f, .limit = 12, .role = &theme::small})
                            .into(bar.NAME_InputField, "NAME_InputField"),
                        ui::group(300.0f, 32.0f, ui::gauge(300.0f, 24.0f, theme::jade).into(bar.Exp_gauge, "Exp_gauge"),
                                  gauge_figure(300.0f, 32.0f).into(bar.EXP_text, "Exp_text"))),
                    pill(Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::CAFE_MONEY_1000), bar.Money_text, "Money_text",
                         192.0f),
                    pill(Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::GEM_STONE), bar.Gem_text, "Gem_text", 192.0f)),
            ui::column({.gap = 2.0f, .cross = engine::Align::Start},
                       ui::label(role_small, "", {.width = 200.0f, .height = 66.0f, .align = LEFT})
                           .into(bar.Stamina_text, "Stamina_text"),
                       ui::gauge(200.0f, 12.0f, theme::amber).into(bar.Stamina_gauge, "Stamina_gauge")),
            ui::row({.gap = 8.0f},
                    ui::label(role_small, "", {.width = 288.0f, .height = 72.0f, .align = LEFT})
                        .into(bar.State_text, "state_obj"),
                    ui::column(
                        {.gap = 2.0f, .cross = engine::Align::Start},
                        ui::row({.gap = 4.0f}, ui::label(role_small, "人気", {.width = 44.0f, .height = 36.0f}),
                                ui::label(role_small, "", {.width = 124.0f, .height = 36.0f, .align = LEFT})
                                    .into(bar.Popular_LV_text, "Popular_LV_text")),
                        ui::group(172.0f, 30.0f,
                                  ui::gauge(172.0f, 22.0f, theme::coral).into(bar.Popular_gauge, "Seri_Popular_gauge"),
                                  gauge_figure(172.0f, 30.0f).into(bar.Popular_val_text, "Popular_val_text"))),
                    ui::label(role_small, "", {.width = 64.0f, .height = 40.0f}).into(bar.Clock_text, "Clock_text"))))
        .named("Top_state_menu")
        .anchor({0.5f, 1.0f}, {0.0f, -60.0f})
        .mount(root);
    // Mounted on the root rather than in the bar's row, so showing and hiding it moves nothing
    // else. It starts hidden; Top_bar::update() switches it on when a popularity change arrives.
    ui::label(theme::heading, "", {.width = 200.0f, .height = 48.0f})
        .into(bar.Popular_eff_text, "Popular_eff_text")
        .anchor({1.0f, 1.0f}, {-190.0f, -136.0f})
        .hidden()
        .mount(root);
    // The version sits on a dark plate of its own, readable over the street and the trees.
    ui::group(250.0f, 40.0f, ui::plate(250.0f, 40.0f, theme::well.with_alpha(0.85f), 20.0f),
              ui::label(theme::small, "", {.width = 226.0f, .height = 34.0f}).into(bar.Version_text, "Version_text"))
        .named("Version_plate")
        .anchor({1.0f, 0.0f}, {-141.0f, 26.0f})
        .mount(root);
    if (bar.NAME_InputField) {
        // The handler keeps a plain pointer, so the bar must live as long as the input field that
        // calls it. build() puts the bar on the same root that carries the field.
        Top_bar* b = &bar;
        bar.NAME_InputField->on_end_edit = [b](const std::string& t) { b->Change_NAME(t); };
    }
}

namespace {

// The two selection toggles: staff only, furniture only; a yellow frame marks the one that is on.
void toggles(engine::Object& root) {
    engine::Ref<engine::Object> worker_frame, furniture_frame;
    // The plate is 168 x 72 and the button on it 156 x 60, so a rim of 6 shows on every side. That
    // rim is the frame which paint recolours; the button itself looks the same in both states.
    auto toggle = [](const std::string& caption, engine::Ref<engine::Object>& frame, const std::string& handler,
                     std::function<void()> tap) {
        return ui::group(
            168.0f, 72.0f, ui::plate(168.0f, 72.0f, theme::amber, 20.0f).into(frame, "frame"),
            ui::button(caption, theme::quiet, {.width = 156.0f, .height = 60.0f}).on_tap(handler, std::move(tap)));
    };
    ui::column(
        {.gap = 12.0f},
        toggle("店員だけ", worker_frame, "Click_Worker_Sel_Button", [] { GameManager_CAFE::Click_Worker_Sel_Button(); })
            .named("Worker_sel_button"),
        toggle("家具だけ", furniture_frame, "Click_Furniture_Sel_Button",
               [] { GameManager_CAFE::Click_Furniture_Sel_Button(); })
            .named("Furniture_sel_button"))
        .named("Sel_buttons")
        .anchor({0.0f, 1.0f}, {110.0f, -210.0f})
        .mount(root);
    // Captures copies of the two Refs, not references to the locals, because the hook calls it
    // long after toggles() has returned.
    auto paint = [worker_frame, furniture_frame] {
        using M = GameManager_CAFE::SELECT_MODE;
        // A frame that no longer exists is skipped, so a late call through the hook does nothing
        // to it. When Select_Mode matches neither toggle, both frames get the plain text colour.
        for (auto [f, m] : {std::pair{worker_frame, M::WORKER}, std::pair{furniture_frame, M::FURNITURE}})
            if (f)
                if (auto* skin = f->get<ui::PanelSkin>())
                    skin->fill = GameManager_CAFE::Select_Mode == m ? theme::amber : theme::text;
    };
    // Painted once by hand, so the frames match the current mode before the hook is first called.
    paint();
    // The assignment replaces the hook of an earlier café scene, so from here on a mode change
    // repaints this scene's toggles.
    GameManager_CAFE::Reset_SelectMode_hook = paint;
}

// Builds the four modal windows hidden and stores each in its component's Ref; the components
// decide later when to show them. The button handlers capture lvup and report by reference, so
// these must live as long as their windows. build() adds them to the very layer the windows are
// mounted on.
void windows(engine::Object& layer, Cafe_LVup& lvup, Auto_Sales_window& report, Tutorial_panels& tutorials) {
    // The reward frame is left empty here: Open_Info_Window() fills it with fresh cells on each
    // opening. At its pitch of 210, the at most four cells take 810 of the 900 width.
    ui::modal({.title = "カフェレベルアップ！", .width = 980.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::title, "", {.width = 600.0f, .height = 64.0f})
                             .with(ui::palette_tags)  // the new level in red
                             .into(lvup.Lv_text, "Lv_text"),
                         ui::group(900.0f, 220.0f).into(lvup.gift_window_frame, "gift_window_frame"),
                         ui::button("OK", theme::primary).on_tap("Click_Decidion", [&lvup] { lvup.Click_Decidion(); })))
        .into(lvup.window, "CAFE_LVup_Window")
        .hidden()
        .mount(layer);
    ui::modal({.title = "おかえりなさい", .width = 900.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::small, "お店を離れていた間も、店員たちが営業してくれました。",
                                   {.width = 820.0f, .height = 40.0f}),
                         ui::panel({.width = 620.0f, .fill = theme::well, .padding = 24.0f},
                                   ui::label(theme::body, "", {.width = 560.0f, .height = 180.0f, .align = LEFT})
                                       .into(report.Auto_Sales_text, "Auto_Sales_text")),
                         ui::button("OK", theme::primary)
                             .on_tap("Click_Auto_Sales_Button", [&report] { report.Click_Auto_Sales_Button(); })))
        .into(report.window, "Auto_Sales_window_obj")
        .hidden()
        .mount(layer);
    // The button only tells the manager. Tutorial_panels::update() works out the visibility again
    // each frame, so hiding the panel by hand here would not last while its conditions still hold.
    ui::modal({.title = "カフェの遊び方", .width = 1000.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::body,
                                   "お客さんが来たら、店員が配膳台から料理を運んでくれます。\n"
                                   "店員をタップしてから台所をタップすると、料理を作れます。\n"
                                   "店員をタップしてから流し台をタップすると、お皿を洗います。\n"
                                   "ドラッグで見回し、ホイールで拡大・縮小できます。",
                                   {.width = 920.0f, .height = 200.0f, .align = LEFT}),
                         ui::button("わかった！", theme::primary)
                             .on_tap("Click_Tutoria_CAFE", [] { GameManager_CAFE::Click_Tutoria_CAFE(); })))
        .into(tutorials.Tutorial_main_obj, "Tutorial_main_obj")
        .hidden()
        .mount(layer);
    ui::modal({.title = "レイアウトの遊び方", .width = 1000.0f},
              ui::column({.gap = 24.0f},
                         ui::label(theme::body,
                                   "下の一覧から家具や床を選んで、置きたいマスをタップします。\n"
                                   "置いた家具をもう一度タップすると向きが変わります。\n"
                                   "お客さんと店員が入口から歩いて行ける場所に置きましょう。",
                                   {.width = 920.0f, .height = 160.0f, .align = LEFT}),
                         ui::button("わかった！", theme::primary)
                             .on_tap("Click_Tutoria_LAYOUT", [] { GameManager_CAFE::Click_Tutoria_LAYOUT(); })))
        .into(tutorials.Tutorial_layout_obj, "Tutorial_layout_obj")
        .hidden()
        .mount(layer);
}

}  // namespace

// Assembles the scene in an order that matters. The simulation comes first, since the world is
// built into its Game_Screen and the tutorials look up its manager. The interface root follows,
// then the window layer above it, and the menus only after the panel and the layer they mount into
// exist. Among the children of one root, later ones lie on top.
void build(engine::Scene& scene) {
    cafe::build_cafe_scene(scene);
    // Dereferenced without a test, so build_cafe_scene() must have created an object of exactly
    // this name.
    engine::Object& game = *scene.find("Game_Screen");
    build_world(scene, game);
    cafe::sounds_on = true;

    // The grass behind the world, on the lowest layer; it takes no taps.
    auto& back = shell::ui_root(scene, "Back_Canvas");
    if (auto* c = back.get<engine::Canvas>()) c->sorting_layer = "Default";
    ui::backdrop(engine::render::Color::rgb(0x93c96f))
        .named("Background")
        .with([](engine::Object& o) { o.get<ui::PanelSkin>()->raycast_target = false; })
        .mount(back);

    // The label layer has to be the first child added to this root; anything mounted before it
    // would end up under the world's labels.
    auto& root = shell::ui_root(scene);
    // World labels lie under every panel of the interface.
    label_layer() = engine::Ref<engine::Object>(&root.add_child("World_labels"));
    label_layer()->size = {1600.0f, 900.0f};
    auto& bar = root.add<Top_bar>();
    build_top_bar(root, bar);
    toggles(root);
    auto& panel = build_bottom_panel(root);
    // The canvas is 900 high with its centre at 0, so its lower edge is at -450. Half of the
    // panel's height of 350 is added to that: the centre is at -275 and the panel reaches from
    // -450 up to -100.
    panel.object().position = {0.0f, -450.0f + 175.0f, 0.0f};

    auto& end = root.add<GameEnd_button>();
    ui::button("タイトルへ", theme::quiet, {.width = 220.0f})
        .on_tap("GameEnd_button", [&end] { end.Click_Button(); })
        .anchor({0.0f, 0.0f}, {134.0f, 56.0f})
        .mount(root);
    // The title button was mounted after the panel and would lie over it in the lower left corner.
    // Moving the panel to the end puts it on top again, so an open panel covers the button.
    panel.object().set_as_last_sibling();

    // The café's windows lie above the side menu, so that a modal window blocks it too.
    auto& layer = shell::ui_root(scene, "Cafe_Windows");
    if (auto* c = layer.get<engine::Canvas>()) c->sorting_layer = "STATUS_WINDOW";
    auto& lvup = layer.add<Cafe_LVup>();
    auto& report = layer.add<Auto_Sales_window>();
    auto& tutorials = layer.add<Tutorial_panels>();
    // If the manager is not found the Ref stays empty, and Tutorial_panels::update() then returns
    // at once without showing anything.
    if (auto* m = game.find("GameManager_CAFE"))
        if (auto* mc = m->get<GameManager_CAFE::Manager>())
            tutorials.manager = engine::Ref<GameManager_CAFE::Manager>(mc);
    windows(layer, lvup, report, tutorials);
    // The hooks below are statics that can outlast this scene, so they capture Refs and test them;
    // a plain reference would dangle once the scene is gone.
    engine::Ref<Cafe_LVup> lvup_ref(&lvup);
    // A call while the window is already open is ignored, so the cells are not rebuilt and the
    // opening sound does not start over.
    GameManager_CAFE::Open_LVup_window_hook = [lvup_ref] {
        if (lvup_ref && !(lvup_ref->window && lvup_ref->window->active_self())) lvup_ref->Open_Info_Window();
    };
    engine::Ref<Auto_Sales_window> report_ref(&report);
    GameManager_CAFE::Auto_Sales_window_hook = [report_ref](const std::string& text) {
        if (report_ref) report_ref->Show(text);
    };

    // The two panel holders are dereferenced here, so build_bottom_panel() must have filled them.
    // The host itself is a local that ends with build(): a menu may keep the objects it refers to,
    // but not the host.
    Menu_host host{scene, layer, *panel.Kitchin_state_obj, *panel.Layout_state_obj};
    build_menus(host);

    auto& home = root.add<Home_menus>();
    // The window goes onto the main root, after the bottom panel was moved to the end, and so lies
    // above it. The hook then gets its own copy of the Ref.
    Login_bonus::login_window().into(home.login, "Login_window").mount(root);
    engine::Ref<Login_bonus::Login_window> login = home.login;
    GameManager_CAFE::Set_Login_window_hook = [login] {
        if (login) login->Set_Login_window();
    };

    build_cursor(root);
    // The home menu on the left (built after this scene) holds the only way into the layout editor; it finds the
    // parts it puts aside while the editor is open by name.
    shell::add_side_menu(scene);
    shell::add_scene_frame(scene);
}

}  // namespace cafe::ui_scene
