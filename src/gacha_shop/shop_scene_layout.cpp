// Layout of the shop screen.
#include "base/text_format.h"
#include "engine/widgets/canvas.h"
#include "gacha_shop/shop_scene.h"
#include "shell/asset_lists.h"
#include "shell/right_menu.h"
#include "shell/scene_frame.h"
#include "ui/build.h"

namespace Shop_main {
namespace {

// The list panel and the side panel stand side by side with 16 between them, so together they take
// 980 + 16 + 480 = 1476 units. The placement of the shop screen is worked out from the same sum.
constexpr float list_width = 980.0f;
// 920 units, inside a scroll view of 980 - 32 = 948.
constexpr float frame_width = list_width - 60.0f;
// The least height that holds a row: less the template's padding of 10 above and below, 92 leaves
// 72, which is the picture, the name, and the price line of 40 over the 32 of pieces left.
// Standing 100 apart leaves 8 between frames.
constexpr float frame_height = 92.0f;       // list frames stand 100 apart
constexpr float gem_frame_height = 128.0f;  // gem goods stand 150 apart
constexpr float side_width = 480.0f;
// Tied to list_inside_height in the header: 680 less the list panel's padding of 16 twice is 648.
// Change one and the other must follow, or the tabs and the goods no longer fill the panel.
constexpr float screen_height = 680.0f;
constexpr float front_drop = -60.0f;  // the front and gem windows sit this far below the middle, under the wallet
constexpr theme::TextRole seal_role{22, theme::amber};
using engine::render::HorizontalAlign;

// A part of a made window by its name, for the components added after their window was built.
template <class T>
engine::Ref<T> part(engine::Object& root, std::string_view name) {
    // Looks only below the given root. That matters because names such as Item_frame_obj,
    // Shop_Content and Cost_img occur in more than one window. A missing name or component gives
    // an empty Ref and no error, so a renamed part shows up only when its user finds nothing. An
    // Object is returned as it is, since it is not a component to be fetched with get.
    auto* o = root.find_descendant(name);
    if constexpr (std::is_same_v<T, engine::Object>)
        return engine::Ref<engine::Object>(o);
    else
        return engine::Ref<T>(o ? o->get<T>() : nullptr);
}

// Binds the amount's label to the caller's field, so the scene can rewrite the number later; "0"
// stands there until it does.
ui::Element wallet(const char* caption, engine::Ref<engine::Text>& field, const char* name) {
    return ui::column({.gap = 0.0f}, ui::label(theme::small, caption),
                      ui::label(theme::value, "0", {.width = 220.0f, .height = 40.0f}).into(field, name));
}

// A picture that shows once it has been given one.
void unseen(engine::Object& o) {
    // Switches off the image and not its object, so whoever sets the picture must see that the
    // image is visible again. An object without an image is left alone.
    if (auto* i = o.get<engine::Image>()) i->visible = false;
}

// Expects an object that has an Image, as ui::picture makes; there is no null check. The low alpha
// of 0.14 lets the goods show through, and the mark must not be a raycast target because it lies
// over the frame and would otherwise be what a tap hits.
void wash(engine::Object& o) {
    auto* i = o.get<engine::Image>();
    i->color = theme::Color{0.96f, 0.72f, 0.26f, 0.14f};
    i->raycast_target = false;
}

void edge_bar(engine::Object& o) {
    auto* i = o.get<engine::Image>();
    i->color = theme::amber;
    // Half the bar's width of 10, which rounds its ends fully.
    i->corner_radius = 5.0f;
    i->raycast_target = false;
}

// The goods frame that every frame of a list, and every gem goods frame, is copied from: the tinted edge, the
// picture, the name, the price beside its currency's icon with the pieces left, and the seal; the selection mark
// lies over it all.
ui::Element item_frame_template(float width, float h) {
    // The name takes what the fixed columns leave: 24 for the padding of 10 on each side and 4
    // spare, 72 for the picture, 200 for the price, 150 for the seal, and three gaps of 14 between
    // the four. A list frame of 920 gives 432, a gem frame of 900 gives 412. A width of 488 or
    // less would leave nothing.
    const float name_w = width - 24.0f - 72.0f - 200.0f - 150.0f - 3.0f * 14.0f;
    // The part names are the contract with Shop_ItemFrame::Find_parts, which looks them up in each
    // copy, so rename them in both places. The tap handler is an empty placeholder, since a copy
    // takes its own taps there. The template itself stays hidden. The seal sits in a group of its
    // own size, so its column keeps its width whether or not the seal shows.
    return ui::group(
               width, h,
               ui::panel(
                   {.width = width, .height = h, .fill = theme::well, .padding = 10.0f, .blocks = false},
                   ui::row(
                       {.gap = 14.0f}, ui::picture(nullptr, 72.0f, 72.0f).with(unseen).named("item_img"),
                       ui::label(theme::body, "", {.width = name_w, .height = 72.0f, .align = HorizontalAlign::Left})
                           .named("item_name"),
                       ui::column(
                           {.gap = 0.0f, .width = 200.0f},
                           ui::row({.gap = 6.0f}, ui::picture(nullptr, 34.0f, 34.0f).with(unseen).named("Price_img"),
                                   ui::label(theme::value, "",
                                             {.width = 160.0f, .height = 40.0f, .align = HorizontalAlign::Left})
                                       .named("Price_text"))
                               .named("Price_line"),
                           ui::label(theme::small, "", {.width = 200.0f, .height = 32.0f}).named("Limit_num_text"))
                           .named("Price"),
                       ui::group(
                           150.0f, 56.0f,
                           ui::panel(
                               {.width = 150.0f, .height = 56.0f, .fill = theme::ink, .padding = 4.0f, .blocks = false},
                               ui::label(seal_role, "", {.width = 140.0f, .height = 40.0f}).named("Seal_text"))
                               .named("Seal_img")
                               .hidden())))
                   .with([](engine::Object& o) {
                       // This border is what carries the frame's tint. The skin belongs to the
                       // panel, so the name Frame_img has to stay on the panel and not move to the
                       // group around it.
                       if (auto* s = o.get<ui::PanelSkin>()) s->border = 4.0f;
                   })
                   .named("Frame_img"),
               // The selection mark: a light wash over the frame and an amber bar along its left edge.
               ui::group(width, h, ui::picture(nullptr, width - 12.0f, h - 12.0f).with(wash),
                         ui::picture(nullptr, 10.0f, h - 20.0f).with(edge_bar).at(-width / 2.0f + 14.0f, 0.0f))
                   .named("Sel_img")
                   .hidden())
        .on_tap("Item_frame_obj", [] {})
        .with([](engine::Object& o) { o.add<Shop_ItemFrame>(); })
        .hidden();
}

// Sets the sorting of the object's own canvas; an object without a canvas is left as it was.
void raise(engine::Object& o, int order) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = order;
    }
}

// Fills the scene's Refs while building, and its handlers keep a reference to m. So m has to be
// the component already on the scene root, never a temporary.
ui::Element shop_screen(Shop_Scene& m) {
    // Room for two rows of five tabs, 128 units. The view below gets 648 - 8 - 128 = 512, about
    // five frames at 100 apart. Five tabs reach 2 * 186 + 90 = 462 either side of the centre,
    // within the strip's 474.
    constexpr float tabs_h = 2.0f * tab_row;
    const float view_h = list_inside_height - list_gap - tabs_h;
    // The tab and the goods frame here are hidden templates to be copied, and the frame's template
    // lives inside the scrolled content. The content's height of 100 is only a start and has to
    // grow with the number of goods. The title runs from 570 to 10 units left of the strip's right
    // edge, so it clears a tab in the first place, whose right edge is at -372 + 90 = -282 while
    // the title starts at -96.
    auto list = ui::panel(
        {.width = list_width, .height = screen_height, .padding = 16.0f},
        ui::column(
            {.gap = list_gap},
            ui::group(list_width - 32.0f, tabs_h,
                      ui::label(theme::heading, "", {.width = 560.0f, .height = 56.0f, .align = HorizontalAlign::Right})
                          .into(m.Shop_title, "Shop_title")
                          .anchor({1.0f, 1.0f}, {-290.0f, -32.0f}),
                      ui::button("", theme::quiet, {.width = tab_width, .height = 56.0f})
                          .on_tap("Tab_obj", [] {})
                          .with([](engine::Object& o) { o.add<Shop_ItemTab>(); })
                          .into(m.Tab_obj, "Tab_obj")
                          .hidden())
                .into(m.Tab_frame, "Tab_frame"),
            ui::scroll(list_width - 32.0f, view_h,
                       ui::group(list_width - 32.0f, 100.0f,
                                 item_frame_template(frame_width, frame_height).into(m.Item_frame_obj))
                           .into(m.Shop_Content, "Shop_Content"))
                .into(m.Shop_Scroll_View, "Shop_Scroll_View")));

    // Some texts share one spot: the goods' name with the hint to choose something, and the three
    // countdowns with each other. Only one of each set may show at a time, or they overprint. The
    // buy button has a group of its own size, so hiding it does not move the button below.
    auto side = ui::panel(
        {.width = side_width, .height = screen_height, .padding = 20.0f},
        ui::column(
            {.gap = 12.0f},
            ui::group(side_width - 40.0f, 72.0f,
                      ui::label(theme::body, "", {.width = side_width - 40.0f, .height = 72.0f})
                          .into(m.Item_info_name, "Item_info_name"),
                      ui::label(theme::body, "商品を選んでください", {.width = side_width - 40.0f, .height = 72.0f})
                          .into(m.Select_hint, "Select_hint")),
            ui::group(side_width - 40.0f, 120.0f,
                      ui::picture(nullptr, 120.0f, 120.0f).into(m.Item_info_img, "Item_info_img")),
            ui::label(theme::small, "", {.width = side_width - 40.0f, .height = 92.0f})
                .into(m.Item_info_text, "Item_info_text"),
            ui::group(side_width - 40.0f, 72.0f,
                      ui::label(theme::small, "限定品のリセットまで", {.width = side_width - 40.0f, .height = 32.0f})
                          .into(m.Next_Time_caption, "Next_Time_caption")
                          .at(0.0f, 18.0f),
                      ui::label(theme::small, "", {.width = side_width - 40.0f, .height = 36.0f})
                          .into(m.Next_Time_NORMAL_text, "Next_Time_NORMAL_text")
                          .at(0.0f, -18.0f),
                      ui::label(theme::small, "", {.width = side_width - 40.0f, .height = 36.0f})
                          .into(m.Next_Time_GEM_text, "Next_Time_GEM_text")
                          .at(0.0f, -18.0f),
                      ui::label(theme::small, "", {.width = side_width - 40.0f, .height = 36.0f})
                          .into(m.Next_Time_AD_text, "Next_Time_AD_text")
                          .at(0.0f, -18.0f)),
            ui::panel({.width = side_width - 40.0f, .fill = theme::well, .padding = 10.0f},
                      ui::row({.gap = 10.0f}, ui::picture(nullptr, 44.0f, 44.0f).into(m.Cost_img, "Cost_img"),
                              ui::label(theme::value, "", {.width = 300.0f, .height = 48.0f})
                                  .into(m.Now_Cost_text, "Now_Cost_text")))
                .into(m.Now_Cost_frame, "Now_Cost_frame"),
            ui::group(400.0f, 88.0f,
                      ui::button("購入する", theme::primary, {.width = 400.0f, .height = 88.0f})
                          .on_tap("Click_Buy_button", [&m] { m.Click_Buy_button(); })
                          .into(m.Buy_button, "Click_Buy_button")),
            ui::button("もどる", theme::quiet, {.width = 400.0f})
                .on_tap("Click_Return_Button", [&m] { m.Click_Return_Button(); })
                .into(m.Return_button, "Click_Return_Button")));

    return ui::row({.gap = 16.0f}, std::move(list), std::move(side));
}

// The window's component does not exist yet while this runs, so the parts only get names here and
// build_shop_scene binds them after mounting.
ui::Element buy_window(Shop_Scene& m) {
    // The value v is captured by copy because the handler outlives this call. The caption also
    // ends the handler's name, as in Click_AddSub_Button_-10.
    auto step = [&m](const char* label, int v) {
        return ui::button(label, theme::quiet, {.width = 120.0f})
            .on_tap(std::string("Click_AddSub_Button_") + label, [&m, v] {
                // Read at the time of the tap, since m.Buy_Window is still empty when the button
                // is made.
                if (auto* w = m.Buy_Window.get()) w->Click_AddSub_Button(v);
            });
    };
    // Used by index: the first two entries go left of the count and the last two right of it. A
    // further entry in the table would not appear without a change to this row.
    const auto& s = Shop_Buy_window::steps;
    // The three amount rows line up because each has a caption of 200, an icon of 40 and a text of
    // 600 with gaps of 12, 864 in all. The row of held pieces has no icon, so a spacer of 40 takes
    // its place.
    return ui::modal(
        {.title = "購入", .width = 960.0f},
        ui::column({.gap = 16.0f},
                   ui::row({.gap = 16.0f}, ui::picture(nullptr, 88.0f, 88.0f).named("Item_img"),
                           ui::label(theme::heading, "", {.width = 760.0f, .height = 56.0f}).named("Item_name_text")),
                   ui::row({.gap = 16.0f}, step(s[0].first, s[0].second), step(s[1].first, s[1].second),
                           ui::label(theme::title, "0", {.width = 160.0f, .height = 64.0f}).named("buy_num_text"),
                           step(s[2].first, s[2].second), step(s[3].first, s[3].second)),
                   ui::row({.gap = 12.0f}, ui::label(theme::small, "所持数", {.width = 200.0f, .height = 40.0f}),
                           ui::spacer(40.0f, 40.0f),
                           ui::label(theme::body, "", {.width = 600.0f, .height = 40.0f}).named("have_num_text")),
                   ui::row({.gap = 12.0f}, ui::label(theme::small, "合計", {.width = 200.0f, .height = 40.0f}),
                           ui::picture(nullptr, 40.0f, 40.0f).named("Cost_img"),
                           ui::label(theme::value, "", {.width = 600.0f, .height = 40.0f}).named("cost_text")),
                   ui::row({.gap = 12.0f}, ui::label(theme::small, "所持金", {.width = 200.0f, .height = 40.0f}),
                           ui::picture(nullptr, 40.0f, 40.0f).named("Now_Cost_img"),
                           ui::label(theme::body, "", {.width = 600.0f, .height = 40.0f}).named("have_cash_text")),
                   ui::row({.gap = 24.0f},
                           ui::button("やめる", theme::quiet)
                               .on_tap("Click_Cancel_Button",
                                       [&m] {
                                           if (auto* w = m.Buy_Window.get()) w->Click_Cancel_Button();
                                       }),
                           ui::button("購入", theme::primary).on_tap("Click_Buy_Button", [&m] {
                               if (auto* w = m.Buy_Window.get()) w->Click_Buy_Button();
                           }))));
}

// Uses the same frame template as the shop list, only taller and a little narrower. Three goods of
// 128 with gaps of 22 need 428 units, more than the view's 420, hence the scroll view.
ui::Element gem_screen(Shop_Scene& m) {
    return ui::panel(
        {.width = 1000.0f, .padding = 24.0f},
        ui::column(
            {.gap = 12.0f}, ui::label(theme::title, "墨石商品"),
            ui::label(theme::value, "", {.width = 600.0f, .height = 44.0f}).named("Now_Gem"),
            ui::scroll(940.0f, 420.0f,
                       ui::group(940.0f, 150.0f, item_frame_template(900.0f, gem_frame_height).named("Item_frame_obj"))
                           .named("Shop_Content"))
                .named("Shop_Scroll_View"),
            ui::label(theme::small, "近日販売予定", {.width = 600.0f, .height = 32.0f}),
            ui::button("もどる", theme::quiet).on_tap("Click_Gem_Return", [&m] {
                if (auto* g = m.Gem_Shop_Screen ? m.Gem_Shop_Screen->get<Gem_Shop::Gem_Shop>() : nullptr)
                    g->Click_Return_Button();
            })));
}

}  // namespace

// The order matters. Shop_Scene is added first because the builders write into it and their
// handlers refer to it; the screens are then mounted from back to front; components added
// afterwards are bound last. Only the front starts visible among the screens that replace one
// another.
void build_shop_scene(engine::Scene& scene) {
    auto& root = shell::ui_root(scene);
    auto& m = root.add<Shop_Scene>();
    ui::backdrop().named("Background").mount(root);
    // The turning rings share the front window's centre, so that the ring of gems and stars nearest the middle
    // stays wholly behind that window whichever way it has turned.
    ui::picture(Load_Asset::Get_Asset_Sprite("Img/Shop/BackGround_00.png"), 1400.0f, 1400.0f)
        .into(m.BackGround_img_00, "BackGround_img_00")
        .anchor({0.5f, 0.5f}, {0.0f, front_drop})
        .mount(root);
    ui::picture(Load_Asset::Get_Asset_Sprite("Img/Shop/BackGround_01.png"), 1000.0f, 1000.0f)
        .into(m.BackGround_img_01, "BackGround_img_01")
        .anchor({0.5f, 0.5f}, {0.0f, front_drop})
        .mount(root);

    // Mounted on the root and not inside a screen, so hiding the front or the list does not take
    // the wallets along. Four wallets of 220 with gaps of 32 need 976 of the 1076 inside.
    ui::panel({.width = 1100.0f, .padding = 12.0f},
              ui::row({.gap = 32.0f}, wallet("カフェマネー", m.Cafe_Money_text, "Cafe_Money_text"),
                      wallet("バトルマネー", m.Battle_Money_text, "Battle_Money_text"),
                      wallet("墨石", m.Gem_text, "Gem_text"), wallet("広告ポイント", m.Ad_Power_text, "Ad_Power_text")))
        .named("Wallet_frame")
        .anchor({0.5f, 1.0f}, {0.0f, -56.0f})
        .mount(root);

    // Four buttons enter a shop through Shop_Scene. The last one goes straight to the gem goods
    // component, which runs its own screen.
    ui::panel({.width = 1000.0f, .padding = 40.0f},
              ui::column({.gap = 24.0f}, ui::label(theme::title, "ショップ"),
                         ui::row({.gap = 24.0f},
                                 ui::button("ノーマルショップ", theme::primary, {.width = 420.0f, .height = 96.0f})
                                     .on_tap("Click_Shop_NORMAL", [&m] { m.Click_Shop_NORMAL(); }),
                                 ui::button("インテリアショップ", theme::primary, {.width = 420.0f, .height = 96.0f})
                                     .on_tap("Click_Shop_INTERIOR", [&m] { m.Click_Shop_INTERIOR(); })),
                         ui::row({.gap = 24.0f},
                                 ui::button("墨石ショップ", theme::valued, {.width = 420.0f, .height = 96.0f})
                                     .on_tap("Click_Shop_GEM_SHOP", [&m] { m.Click_Shop_GEM_SHOP(); }),
                                 ui::button("広告ポイントショップ", theme::info, {.width = 420.0f, .height = 96.0f})
                                     .on_tap("Click_Shop_AD_SHOP", [&m] { m.Click_Shop_AD_SHOP(); })),
                         ui::button("墨石商品", theme::quiet, {.width = 420.0f})
                             .on_tap("Click_Gem_Goods",
                                     [&m] {
                                         // Looked up on each tap, because the gem screen is
                                         // mounted only after this panel; without it the tap does
                                         // nothing.
                                         if (auto* g = m.Gem_Shop_Screen ? m.Gem_Shop_Screen->get<Gem_Shop::Gem_Shop>()
                                                                         : nullptr)
                                             g->SetUp_Shop();
                                     })))
        .into(m.Front_Screen, "Front_Screen")
        .anchor({0.5f, 0.5f}, {0.0f, front_drop})
        .mount(root);

    // Offsets are to the screen's centre, measured from the lower left corner: x is 40 + 1476 / 2
    // = 778 and y is 16 + 680 / 2 = 356, which leaves margins of 40 at the left and 16 at the
    // bottom.
    shop_screen(m)
        .into(m.Shop_Screen, "Shop_Screen")
        .anchor({0.0f, 0.0f}, {40.0f + (list_width + 16.0f + side_width) / 2.0f, 16.0f + screen_height / 2.0f})
        .hidden()
        .mount(root);

    // The gem goods: their own component, which copies its frames from its own frame template.
    auto& gem = gem_screen(m).named("Gem_Shop_Screen").anchor({0.5f, 0.5f}, {0.0f, front_drop}).hidden().mount(root);
    auto& g = gem.add<Gem_Shop::Gem_Shop>();
    // Both components share the one front object. The copy has to come after the front is mounted,
    // when the scene's Ref is filled.
    g.Front_Screen = m.Front_Screen;
    // The search starts at the gem screen, so the list's own Shop_Scroll_View, Shop_Content and
    // frame template are not picked up in its place.
    g.Now_Gem = part<engine::Text>(gem, "Now_Gem");
    g.Item_frame_obj = part<engine::Object>(gem, "Item_frame_obj");
    g.Shop_Scroll_View = part<engine::ScrollView>(gem, "Shop_Scroll_View");
    g.Shop_Content = part<engine::Object>(gem, "Shop_Content");
    // Until this is set, the front's gem goods button and the gem screen's return button find no
    // component and do nothing.
    m.Gem_Shop_Screen = engine::Ref<engine::Object>(&gem);

    // Raised by its own canvas, so its place over the other screens does not rest on mount order
    // alone.
    auto& window = buy_window(m).with([](engine::Object& o) { raise(o, 20); }).named("Buy_Window").hidden().mount(root);
    auto& w = window.add<Shop_Buy_window>();
    // These names must match those given in buy_window. Cost_img is also a name in the side panel,
    // so the search has to start at the window.
    w.Item_name_text = part<engine::Text>(window, "Item_name_text");
    w.Item_img = part<engine::Image>(window, "Item_img");
    w.buy_num_text = part<engine::Text>(window, "buy_num_text");
    w.have_num_text = part<engine::Text>(window, "have_num_text");
    w.cost_text = part<engine::Text>(window, "cost_text");
    w.have_cash_text = part<engine::Text>(window, "have_cash_text");
    w.Cost_img = part<engine::Image>(window, "Cost_img");
    w.Now_Cost_img = part<engine::Image>(window, "Now_Cost_img");
    // Connects the window's buttons, which reach the component through this Ref.
    m.Buy_Window = engine::Ref<Shop_Buy_window>(&w);

    shell::add_side_menu(scene);
    shell::add_scene_frame(scene);
}

}  // namespace Shop_main
