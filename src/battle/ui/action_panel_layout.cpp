// The action panel's layout: six action buttons and the bomb button in a row along the bottom, the bomb window and
// the charge window.
#include "base/text_format.h"
#include "battle/ui/action_panel.h"
#include "battle/ui/battle_captions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "shell/load_asset.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

// The seals take the same size as the buttons, so that a seal covers its button exactly. The row
// holds seven such buttons with gaps of 16: 7 × 204 + 6 × 16 = 1524, which has to fit with the
// padding into the panel's width of 1568. A wider button or gap therefore needs a wider panel.
constexpr float BUTTON_W = 204.0f, BUTTON_H = 136.0f;

// Looks only among the sprites already loaded and starts no load of its own. An address that is
// not in the table, or whose entry is null, gives a null picture.
engine::PictureRef sprite(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

// A cover that seals a button: it dims it and takes its taps.
ui::Element seal(float w, float h) {
    return ui::plate(w, h, theme::Color{0.08f, 0.06f, 0.14f, 0.6f}, 14.0f).named("Seal_obj").hidden();
}

// Puts an Action_Button on a button object; its tap goes to the component's click.
Action_Button& bind(Action_Button_Base& base, engine::Object& o) {
    // The component goes on the same object as the skin and the button, so both are looked up
    // there. An object without an engine::Button still gets its component and its place in the
    // list, but no listener.
    auto& b = o.add<Action_Button>();
    b.panel = &base;
    b.skin = engine::Ref<ui::ButtonSkin>(o.get<ui::ButtonSkin>());
    if (auto* button = o.get<engine::Button>()) {
        // Drops the listeners already on the button, such as the empty handler given to on_tap, so
        // that one tap leads to one Click_Button.
        button->remove_all_listeners();
        // The listener holds a Ref and tests it, so a tap that comes after the component is gone
        // does nothing.
        button->add_listener([r = engine::Ref<Action_Button>(&b)] {
            if (r) r->Click_Button();
        });
    }
    // The list grows by one with each bound button: the six of the row, then the two of the charge
    // window, which is built after it. The bomb button does not pass through here and so is not in
    // the list.
    base.Button_dat.emplace_back(&b);
    return b;
}

// Captions on a button's light top band.
constexpr theme::TextRole band{22, theme::text};

// The callback keeps a reference to the panel component, so that component has to be alive when
// the element is mounted. The texts start empty and the icons without a picture; only their places
// and sizes are settled here.
ui::Element action_button(Action_Button_Base& base, const char* name, const theme::ButtonLook& look,
                          bool caption_only = false) {
    return ui::button("", look, {.width = BUTTON_W, .height = BUTTON_H})
        .on_tap("Click_Button", [] {})
        .named(name)
        .with([&base, caption_only](engine::Object& o) {
            // Binding comes first because the labels, icons and seal below are stored in the
            // fields of the component it makes.
            auto& b = bind(base, o);
            // The button's built-in label would lie among the separate texts made here, so it is
            // switched off.
            if (auto* l = o.find("Label")) l->set_active(false);
            // A button with a caption alone (stand-by) shows it large in the middle.
            ui::label(caption_only ? theme::body : band, "",
                      {.width = BUTTON_W - 24.0f, .height = caption_only ? 68.0f : 32.0f})
                .into(b.Top_text, "Top_text")
                .anchor(caption_only ? glm::vec2{0.5f, 0.5f} : glm::vec2{0.5f, 1.0f},
                        caption_only ? glm::vec2{0.0f, -6.0f} : glm::vec2{0.0f, -28.0f})
                .mount(o);
            // The name may run nearly to the edges, so that a long one still fits on one line at the smallest size.
            ui::label(theme::body, "", {.width = BUTTON_W - 6.0f, .height = 64.0f})
                .into(b.Bottom_text, "Bottom_text")
                .anchor({0.5f, 0.0f}, {0.0f, 58.0f})
                .mount(o);
            // The number sits in the bottom right corner, opposite the icons, and starts hidden
            // because a button does not need to have one.
            ui::label(theme::TextRole{22, theme::sky}, "", {.width = 48.0f, .height = 32.0f})
                .into(b.Spell_spd_text, "Spell_spd_text")
                .anchor({1.0f, 0.0f}, {-32.0f, 20.0f})
                .hidden()
                .mount(o);
            // Three icon slots run from the bottom left corner at x = 24, 56 and 88. The step of
            // 32 leaves 4 between icons 28 wide.
            for (int i = 0; i < 3; ++i) {
                engine::Ref<engine::Image> icon;
                ui::picture(nullptr, 28.0f, 28.0f)
                    .into(icon, "Type_Element_obj")
                    .anchor({0.0f, 0.0f}, {24.0f + 32.0f * static_cast<float>(i), 20.0f})
                    .hidden()
                    .mount(o);
                // The ref is copied after the mount, once it points to the icon. Passing an
                // element of this growing list to into instead would leave a dangling reference as
                // soon as the list reallocated.
                b.Type_Element_obj.push_back(icon);
            }
            // The seal is mounted after the texts and icons, as it has to cover them too.
            b.Seal_obj = engine::Ref<engine::Object>(&seal(BUTTON_W, BUTTON_H).mount(o));
        });
}

}  // namespace

// Makes the component first, since the callbacks below fill its fields, and returns it; it lives
// on the holder object under root. The battle is kept as a plain pointer and has to outlive it.
// The speed button goes on top_bar and the bomb window on root, so hiding the holder hides neither
// of them.
Action_Button_Base& build_action_panel(engine::Object& root, engine::Object& top_bar, GameManager_BATTLE& battle) {
    auto& holder = ui::group(1600, 900).named("Action_panel").stretch().mount(root);
    auto& base = holder.add<Action_Button_Base>();
    base.battle = &battle;
    base.img_Bom = sprite("Img/Battle/UI/Bomb_full.png");
    base.img_Bom_none = sprite("Img/Battle/UI/Bomb_empty.png");
    // These flags are static and outlast a scene, so each build sets them anew. A battle left with
    // its menu open would otherwise hand Menu_Active_flag on to the next one as true.
    Action_Button_Base::Active_flag = true;
    Action_Button_Base::RefreshFlag_App = true;
    Action_Button_Base::Menu_Active_flag = false;
    // The speed button: its mark on the left, the factor beside it.
    auto& speed = ui::button("×1", theme::quiet, {.width = 140})
                      .on_tap("Click_Battle_Speed_Button", [&base] { base.Click_Battle_Speed_Button(); })
                      .into(base.Battle_Speed_Buton, "Click_Battle_Speed_Button")
                      .with([&base](engine::Object& o) {
                          // Keeps the button's own text, so that a later factor replaces the
                          // starting "×1" in place.
                          base.Battle_Speed_Text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                      })
                      .anchor({0.5f, 1.0f}, {424.0f, -48.0f})
                      .mount(top_bar);
    // Narrows the factor to 84 of the button's 140 and moves it to the right, which leaves room
    // for the mark at x = -40.
    if (base.Battle_Speed_Text) {
        base.Battle_Speed_Text->object().position.x = 22.0f;
        base.Battle_Speed_Text->object().size.x = 84.0f;
    }
    // One number picks both the picture and the object name: 2 gives Speed_mark_2.png and
    // Battle_Speed_20. The three marks share one spot and start hidden, so whoever shows one has
    // to hide the other two.
    for (auto [n, mark] : {std::pair{1, &base.Battle_Speed_10}, std::pair{2, &base.Battle_Speed_20},
                           std::pair{3, &base.Battle_Speed_30}})
        ui::picture(sprite(base::cformat("Img/Battle/UI/Speed_mark_{0}.png", n)), 48, 24)
            .into(*mark, base::cformat("Battle_Speed_{0}0", n))
            .at(-40, 0)
            .hidden()
            .mount(speed);

    // The bomb button: the stock as icons, the flash gauge and its full segments.
    auto bomb_button = ui::button("", theme::danger, {.width = BUTTON_W, .height = BUTTON_H})
                           .on_tap("Push_BOM_FLASH_Button", [&base] { base.Push_BOM_FLASH_Button(); })
                           .with([&base](engine::Object& o) {
                               if (auto* l = o.find("Label")) l->set_active(false);
                               // No field keeps this label. It can be reached only by its name, so
                               // a rename here has to be made wherever it is looked up.
                               ui::label(band, "", {.width = BUTTON_W - 24.0f, .height = 32.0f})
                                   .named("text_BOM")
                                   .anchor({0.5f, 1.0f}, {0.0f, -28.0f})
                                   .mount(o);
                               // The number of icons follows the size of BOM_num_obj. The first
                               // four stand at x = -60, -20, 20 and 60, evenly about the middle;
                               // with another size the start of -60 would have to change to keep
                               // them centred.
                               for (std::size_t i = 0; i < base.BOM_num_obj.size(); ++i)
                                   ui::picture(nullptr, 36.0f, 36.0f)
                                       .into(base.BOM_num_obj[i], "BOM_num_obj")
                                       .anchor({0.5f, 0.5f}, {-60.0f + 40.0f * static_cast<float>(i), 4.0f})
                                       .mount(o);
                               ui::gauge(104, 14, theme::sky)
                                   .into(base.Flash_bom_slider, "Flash_bom_slider")
                                   .anchor({0.0f, 0.0f}, {72.0f, 30.0f})
                                   .mount(o);
                               ui::label(band, "", {.width = 64.0f, .height = 32.0f})
                                   .into(base.Flash_Num_text, "Flash_Num_text")
                                   .anchor({1.0f, 0.0f}, {-48.0f, 30.0f})
                                   .mount(o);
                               // The lock is mounted last, over the caption, the icons and the
                               // gauge.
                               base.Bom_Flash_button_Lock =
                                   engine::Ref<engine::Object>(&seal(BUTTON_W, BUTTON_H).mount(o));
                               // seal() names every cover "Seal_obj"; this one gets its own name
                               // so that a search can tell it from the others.
                               base.Bom_Flash_button_Lock->name = "Bom_Flash_button_Lock";
                           })
                           .into(base.Bom_Flash_Button, "Push_BOM_FLASH_Button");

    // The panel starts with its Group's interactable off, and it stays that way until something
    // sets it to true. The bomb button was built beforehand and is moved in as the last of the
    // row.
    ui::panel({.width = 1568, .height = 168, .fill = theme::panel, .padding = Action_Button_Base::PANEL_PADDING},
              ui::row({.gap = 16}, action_button(base, "Attack", theme::info),
                      action_button(base, "Spell_01", theme::primary), action_button(base, "Spell_02", theme::primary),
                      action_button(base, "Spell_03", theme::primary), action_button(base, "Spell_04", theme::primary),
                      action_button(base, "Stanby", theme::quiet, true), std::move(bomb_button)))
        .named("Panel")
        .with([](engine::Object& o) { o.add<engine::Group>().interactable = false; })
        .at(0.0f, base.panel_y(0.0f))
        .mount(holder);

    // The charge window stands over the panel while the unit in turn is charging.
    ui::panel({.width = 1000, .fill = theme::panel, .padding = 24},
              ui::column({.gap = 8}, ui::label(theme::heading, "").into(base.Charge_text, "Charge_text"),
                         ui::label(theme::body, "", {.width = 940}).into(base.Spell_num_text, "Spell_num_text"),
                         ui::row({.gap = 24},
                                 ui::button("", theme::quiet, {.width = 320})
                                     .on_tap("Charge_Cancel", [] {})
                                     .with([&base](engine::Object& o) {
                                         // Unlike the row's buttons, the two charge buttons get no
                                         // Bottom_text, speed text, icons or seal here. Code that
                                         // walks Button_dat has to test those refs before using
                                         // them.
                                         auto& b = bind(base, o);
                                         b.Top_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                         // Both refs point to the same text object, so a caption
                                         // written through either one shows on the button.
                                         base.text_Charge_Chancel = b.Top_text;
                                     }),
                                 ui::button("", theme::primary, {.width = 320})
                                     .on_tap("Charge_Keep", [] {})
                                     .with([&base](engine::Object& o) {
                                         auto& b = bind(base, o);
                                         b.Top_text = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                                         base.Charge_keep_text = b.Top_text;
                                     }))))
        .into(base.Charge_window_SERI, "Charge_window")
        .anchor({0.5f, 0.0f}, {0.0f, 300.0f})
        .hidden()
        .mount(holder);

    // The bomb window: the bomb and the flash bomb of the unit in turn, what each costs and what is in stock.
    const auto name_button = [](const char* handler, std::function<void()> f, engine::Ref<ui::ButtonSkin>& skin,
                                engine::Ref<engine::Text>& name, engine::Ref<engine::Image>& icon) {
        // The callback keeps references to the caller's refs, not copies, so they have to be
        // fields that live on until the button is mounted. Passing a local would leave the
        // callback with a dangling reference.
        return ui::button("", theme::primary, {.width = 360, .height = 96})
            .on_tap(handler, std::move(f))
            .with([&skin, &name, &icon](engine::Object& o) {
                skin = engine::Ref<ui::ButtonSkin>(o.get<ui::ButtonSkin>());
                name = engine::Ref<engine::Text>(o.get_in_children<engine::Text>(true));
                // Narrows the name from the button's 360 to 260 and shifts it right, clear of the
                // icon at the left edge.
                if (name) name->object().size.x = 260.0f;
                if (name) name->object().position.x = 30.0f;
                ui::picture(nullptr, 48, 48).into(icon).anchor({0.0f, 0.5f}, {40.0f, 0.0f}).hidden().mount(o);
            });
    };
    std::vector<ui::Element> cost_icons;
    // The list gets its full size before the loop hands out references to its elements. Growing it
    // between the loop and the mount would move the elements and leave those references dangling.
    base.Use_Bom_img.resize(5);
    for (auto& icon : base.Use_Bom_img) cost_icons.push_back(ui::picture(nullptr, 44, 44).into(icon, "Use_Bom_img"));
    // The captions are read while the window is being built, so TEXT_out_dat::fill() has to run
    // earlier: on an empty table text() throws std::out_of_range.
    ui::modal(
        {.title = "ボム", .width = 900},
        ui::column(
            {.gap = 32},
            ui::row({.gap = 32, .cross = engine::Align::Start},
                    ui::column({.gap = 16},
                               ui::label(theme::body, TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::BOM)),
                               name_button(
                                   "Push_BOM_Button", [&base] { base.Push_BOM_Button(); }, base.Bom_Button,
                                   base.Use_Bom_Name, base.Bom_Type_img),
                               ui::row_of({.gap = 8}, std::move(cost_icons))),
                    ui::column(
                        {.gap = 16}, ui::label(theme::body, "").named("text_FLASH"),
                        name_button(
                            "Push_FLASH_Button", [&base] { base.Push_FLASH_Button(); }, base.Flash_Button,
                            base.Use_Flash_Name, base.Flash_Type_img),
                        ui::row({.gap = 16}, ui::gauge(200, 16, theme::sky).into(base.Use_Flash_img, "Use_Flash_img"),
                                ui::label(theme::body, "", {.width = 140})
                                    .into(base.Use_Flash_Num_text, "Use_Flash_Num_text")))),
            ui::button(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::RETURN), theme::quiet, {.width = 240})
                .on_tap("Push_Return_Bom_Button", [&base] { base.Push_Return_Bom_Button(); })))
        .into(base.Bom_Window, "Bom_Window")
        .hidden()
        .mount(root);
    return base;
}

}  // namespace battle_ui
