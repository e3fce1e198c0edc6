// Layout of the stage screen: the difficulty column on the left, the description and rewards in the middle, the
// formation, toggles, cost and the start and skip buttons on the right; and its windows (drops, required units,
// enemies with their weaknesses, the stage skip).
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "ui/build.h"
#include "ui/skins.h"
#include "units/story_select/layout_parts.h"
#include "units/story_select/stage_screen.h"
#include "units/story_select/stage_skip.h"
#include "units/text_page.h"
#include "units/upgrade/upgrade_effects.h"

namespace story_select {

namespace {

using engine::render::HorizontalAlign;

// A cover over a button that shows why it cannot be used; the tap still reaches the button, which reads the cover.
ui::Element seal(float w, float h, engine::Ref<engine::Object>& field, const std::string& name,
                 engine::Ref<engine::Text>& text, const std::string& text_name) {
    // The veil is fully opaque, so the button's own caption disappears under it and the reason
    // stands alone. The text box is 16 narrower and 8 lower than the cover: 304 × 64 on the 320 ×
    // 72 start button, 160 × 68 on the 176 × 76 skip button. A longer reason has to fit that
    // smaller box.
    return ui::group(w, h, veil(w, h, theme::Color{0.08f, 0.05f, 0.14f, 1.0f}),
                     ui::label({22, theme::coral}, "", {.width = w - 16.0f, .height = h - 8.0f})
                         .into(text, text_name)
                         .with([](engine::Object& o) {
                             // "ミッションが未達成" breaks after its kana, not inside 未達成.
                             if (auto* t = o.get<engine::Text>()) t->style().whole_words = true;
                         }))
        .into(field, name)
        .with(no_pointer)
        .hidden();
}

// A window over the whole screen: dims and blocks what lies behind it.
ui::Element window(const std::string& title, float width, ui::Element content, const std::string& close_name,
                   std::function<void()> close) {
    // The content is moved in above a close button, so a caller hands over its element for good
    // and supplies only what the close tap does. The modal starts hidden and nothing here opens
    // it; the click handlers of the owning component work on the Ref that the caller binds with
    // into().
    return ui::modal({.title = title, .width = width},
                     ui::column({.gap = 24.0f}, std::move(content),
                                ui::button("閉じる", theme::quiet).on_tap(close_name, std::move(close))))
        .hidden();
}

ui::Element caption(const std::string& text, float w) {
    // Left-aligned in a box that the caller makes as wide as the panel's inside (652 less 2 × 16
    // of padding is 620), so the heading starts at the panel's left edge although the rewards
    // under it sit in narrower groups.
    return ui::label(theme::small, text, {.width = w, .height = 36.0f, .align = HorizontalAlign::Left});
}

}  // namespace

// The returned element holds a recipe, not an object: the lambda needs a parent, and builds a new
// host with its own component there. That is what lets the screen keep one as a template. The
// plate is 92 high, so seven of them take 644 of the 700 that Diff_frame offers, which leaves 56
// for the gaps.
ui::Element diff_button() {
    return ui::Element("Diff_button", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = ui::plate(250.0f, 92.0f, theme::panel_light).named(name).mount(parent);
        auto* b = &host.add<STORY_Diff_Button>();
        // The listener keeps a raw pointer, which holds because the component and the button sit
        // on the same host. The lock takes no pointer either, so a tap on a locked difficulty
        // still arrives at Calc_Click.
        host.add<engine::Button>().add_listener([b] { b->Calc_Click(); });
        ui::label({28, theme::text}, "", {.width = 200.0f, .height = 40.0f})
            .into(b->Diff_text, "Diff_text")
            .at(8.0f, 20.0f)
            .with(no_pointer)
            .mount(host);
        // Offsets count from the plate's centre with y upwards. The name above covers 0 to 40, and
        // this line, 32 high around -22, covers -38 to -6. The lock's dark strip relies on that
        // split, so moving either text means moving the strip too.
        ui::label(theme::small, "", {.width = 200.0f, .height = 32.0f})
            .into(b->Lv_text, "Lv_text")
            .at(8.0f, -22.0f)
            .with(no_pointer)
            .mount(host);
        // The arrow starts hidden but the lock below does not: a newly built button looks locked
        // and unselected until its state is set.
        ui::label({30, theme::amber}, "▶", {.width = 40.0f, .height = 40.0f})
            .into(b->Sel_img, "Sel_img")
            .at(-108.0f, 0.0f)
            .with(no_pointer)
            .hidden()
            .mount(host);
        // The lock covers the strength line with its reason; the difficulty's name stays readable.
        auto& lock = ui::group(250.0f, 92.0f, veil(250.0f, 92.0f, theme::Color{0.08f, 0.05f, 0.14f, 0.45f}),
                               veil(244.0f, 40.0f, theme::Color{0.08f, 0.05f, 0.14f, 0.95f}).at(0.0f, -22.0f))
                         .into(b->Lock_img, "Lock_img")
                         .with(no_pointer)
                         .mount(host);
        // Mounted into the lock rather than the host, so the reason appears and vanishes with
        // Lock_img. The strip behind it is 40 high around -22 and covers -42 to -2: all of the
        // strength line, and nothing of the name, which begins at 0.
        ui::label({22, theme::coral}, "", {.width = 244.0f, .height = 36.0f})
            .into(b->Lock_text_obj, "Lock_text_obj")
            .at(0.0f, -22.0f)
            .with(no_pointer)
            .mount(lock);
        return host;
    });
}

// A display cell only: unlike the difficulty and enemy cells it carries no Button, so it has no
// tap handler of its own.
ui::Element need_unit_frame() {
    return ui::Element("Need_Unit_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = ui::plate(170.0f, 200.0f, theme::panel_light).named(name).mount(parent);
        auto* f = &host.add<Need_Unit_frame>();
        // The picture is built without an image and the name without text; both Refs are there to
        // be filled per unit. Around the centre the picture covers -30 to 90 and the name -94 to
        // -38, which leaves 8 between them and keeps both inside the 200 high plate.
        ui::picture(nullptr, 120.0f, 120.0f).into(f->Unit_img, "Unit_img").at(0.0f, 30.0f).mount(host);
        ui::label({22, theme::text}, "", {.width = 160.0f, .height = 56.0f})
            .into(f->Unit_name_text, "Unit_name_text")
            .with(cell_name)
            .at(0.0f, -66.0f)
            .mount(host);
        return host;
    });
}

// Same pattern as the required-unit cell, but wider and tappable. At 226 wide, three cells take
// 678 of the enemy list's 780 and a fourth would not fit, so a change of width here affects the
// columns there.
ui::Element enemy_frame() {
    return ui::Element("Enemy_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = ui::plate(226.0f, 190.0f, theme::panel_light).named(name).mount(parent);
        auto* f = &host.add<Story_Enemy_frame>();
        host.add<engine::Button>().add_listener([f] { f->Click(); });
        ui::picture(nullptr, 120.0f, 120.0f).into(f->Unit_img, "Unit_img").at(0.0f, 28.0f).mount(host);
        // The name takes no pointer, so it does not stand between the tap and the button on the
        // host. Its 52 high box covers -90 to -38, just under the picture, whose lower edge is at
        // -32.
        ui::label({22, theme::text}, "", {.width = 218.0f, .height = 52.0f, .raw = true})
            .into(f->Unit_name, "Unit_name")
            .with(cell_name)
            .at(0.0f, -64.0f)
            .with(no_pointer)
            .mount(host);
        return host;
    });
}

// The row has no component and binds no Ref. Its two texts can be told apart by their object
// names, so "Mission_name" and "Reward_text" are part of its contract with the code that fills it.
ui::Element mission_reward_row() {
    return ui::Element("Mission_row", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& row = ui::plate(600.0f, 68.0f, theme::well).named(name).with(no_pointer).mount(parent);
        ui::label({24, theme::text}, "", {.width = 320.0f, .height = 40.0f, .align = HorizontalAlign::Left})
            .named("Mission_name")
            .at(-50.0f, 0.0f)
            .mount(row);
        // Right-aligned so that the rewards of several rows end on one line. The box covers 115 to
        // 285 and the name's box -210 to 110, so the two stay 5 apart; widening either one makes
        // them meet.
        ui::label({22, theme::amber}, "", {.width = 170.0f, .height = 40.0f, .align = HorizontalAlign::Right})
            .named("Reward_text")
            .at(200.0f, 0.0f)
            .mount(row);
        return row;
    });
}

// Cell for one unit in the skip result. From the top down it stacks portrait, name, level and
// experience gauge, and the component's Refs point at each part so that the values can change
// after the cell is built.
ui::Element skip_unit_cell() {
    return ui::Element("Skip_Unit", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = ui::plate(SKIP_UNIT_W, SKIP_UNIT_H, theme::panel_light).named(name).mount(parent);
        auto* u = &host.add<Stage_Skip_Unit>();
        ui::picture(nullptr, 110.0f, 110.0f).into(u->Unit_img, "Unit_img").at(0.0f, 52.0f).mount(host);
        ui::label({22, theme::text}, "", {.width = 176.0f, .height = 54.0f, .raw = true})
            .into(u->Unit_name, "Unit_name")
            .with(cell_name)
            .at(0.0f, -28.0f)
            .mount(host);
        ui::label({24, theme::text}, "", {.width = 176.0f, .height = 32.0f})
            .into(u->Lv_text, "Lv_text")
            .at(0.0f, -74.0f)
            .mount(host);
        ui::gauge(170.0f, 18.0f, theme::jade).into(u->Exp_Fill_img, "Exp_Fill_img").at(0.0f, -104.0f).mount(host);
        // The effect is centred at (0, 52), the portrait's own centre, and its size is derived
        // from 180 pixels through effect_unit_px. If the portrait moves, this position has to move
        // with it.
        u->LVup_Eff = upgrade::add_menu_effect(host, "LVup_Eff", Menu_art::MENU_EFF::LEVEL_UP, {0.0f, 52.0f, 0.0f},
                                               upgrade::effect_unit_px(Menu_art::MENU_EFF::LEVEL_UP, 180.0f));
        // Lies across the portrait's upper edge: the text covers 80 to 120 and the portrait ends
        // at 107. It starts hidden, so a unit that gained no level shows a plain portrait.
        ui::label({28, theme::amber}, "LEVEL UP!", {.width = 180.0f, .height = 40.0f})
            .into(u->LVup_text, "LVup_text")
            .at(0.0f, 100.0f)
            .hidden()
            .mount(host);
        return host;
    });
}

// `out` is captured by reference and written only when the element is built under a parent. Until
// then it keeps its old value, and the pointer variable passed in must still exist at that moment.
ui::Element stage_screen(STORY_Stage_Screen*& out) {
    return ui::Element("Stage_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        // Everything below is placed from the centre of this area, which reaches 800 to each side
        // and 450 up and down. The three columns nearly touch: the difficulties cover -773 to
        // -523, the description panel -518 to 134 and the formation panel 140 to 724. Widening one
        // of them by more than a few units makes it overlap its neighbour.
        host.size = {1600.0f, 900.0f};
        // The tap handlers below capture this component by reference. Their buttons are all
        // descendants of the host that owns it, so they share its lifetime; a button moved out of
        // this tree would lose that guarantee.
        auto& s = host.add<STORY_Stage_Screen>();
        out = &s;

        // Difficulties, EASY at the bottom.
        ui::group(250.0f, 700.0f).into(s.Diff_frame, "Diff_frame").at(-648.0f, -20.0f).mount(host);

        // Description and rewards.
        ui::panel(
            {.width = 652.0f, .height = 760.0f, .padding = 16.0f},
            ui::column({.gap = 10.0f},
                       // As wide as the panel allows: a line holds 28 characters, and the longest description's
                       // six lines stand whole; a longer one scrolls.
                       units::text_page(s.Story_info_text, "Story_info_text", 650.0f, 198.0f).named("Story_info_page"),
                       caption("初回クリア報酬", 620.0f),
                       ui::group(590.0f, 124.0f).into(s.Clear_Item_content, "Clear_Item_content"),
                       caption("ミッション報酬", 620.0f),
                       ui::group(600.0f, 220.0f).into(s.Mission_Item_content, "Mission_Item_content"),
                       ui::row({.gap = 24.0f},
                               ui::button("ドロップ一覧", theme::quiet, {.width = 270.0f})
                                   .on_tap("Click_Drop_Item_button", [&s] { s.Click_Drop_Item_button(); }),
                               ui::button("敵一覧・弱点", theme::info, {.width = 270.0f})
                                   .on_tap("Click_Enemy_List_button", [&s] { s.Click_Enemy_List_button(); }))))
            .at(-192.0f, -50.0f)
            .mount(host);

        // Formation, toggles, cost, start and skip. The preview's well holds a nine-unit team's three rows of
        // half-size cells whole; its frame stands below the well's centre by the rows' middle height, so that every
        // team size sits centred in it.
        constexpr float well_w = 560.0f, well_h = 448.0f;
        // Button and seal share one 320 × 72 box, so the seal covers the button exactly. A sealed
        // start button still calls Click_Start_Button, so the handler runs in both states. The
        // element is built ahead of the panel and moved into its last row, so it can be used only
        // once.
        auto start =
            ui::group(320.0f, 72.0f,
                      ui::button("出撃", theme::primary, {.width = 320.0f, .height = 72.0f, .role = &theme::title})
                          .on_tap("Click_Start_Button", [&s] { s.Click_Start_Button(); }),
                      seal(320.0f, 72.0f, s.Start_Seal_img, "Start_Seal_img", s.Start_Seal_text, "Start_Seal_text"));
        // Sized like the two toggles because it shares their row: three times 176 plus two gaps of
        // 16 make 560, the width of the formation well.
        auto skip = ui::group(176.0f, 76.0f,
                              ui::button("スキップ", theme::valued, {.width = 176.0f, .height = 76.0f})
                                  .on_tap("Click_Stage_Skip", [&s] { s.Click_Stage_Skip(); }),
                              seal(176.0f, 76.0f, s.Stage_Skip_Seal_img, "Stage_Skip_Seal_img", s.Stage_Skip_Seal_text,
                                   "Stage_Skip_Seal_text"));
        // Each toggle's caption stands on two lines at the small size.
        auto toggle = [](const std::string& handler, std::function<void()> tap, engine::Ref<engine::Object>& button,
                         engine::Ref<engine::Text>& text, const std::string& text_name) {
            // The handler's name also becomes the button object's name. `text` is a field of the
            // component, so capturing it by reference stays valid after this lambda returns;
            // `text_name` may refer to a temporary string and is therefore copied.
            return ui::button("", theme::quiet, {.width = 176.0f, .height = 76.0f, .role = &theme::small})
                .on_tap(handler, std::move(tap))
                .into(button, handler)
                .with([&text, text_name](engine::Object& o) {
                    // The button makes its caption itself, so there is no label element to call
                    // into() on. The caption is looked up by its object name, renamed, and then
                    // bound by hand. If the button had no child called "Label", the Ref would
                    // simply stay unset.
                    if (auto* l = o.find("Label")) {
                        l->name = text_name;
                        if (auto* t = l->get<engine::Text>()) text = engine::Ref<engine::Text>(t);
                    }
                });
        };
        // The heights are almost used up. 760 less 16 of padding leaves 744; the rows take 56 +
        // 448 + 56 + 76 + 72 = 708 and the four gaps 32, together 740. A row made more than 4
        // higher needs a lower well. The strength, toggle and start rows each add up to 560, the
        // well's width.
        ui::panel({.width = 584.0f, .height = 760.0f, .padding = 8.0f},
                  ui::column({.gap = 8.0f},
                             ui::row({.gap = 12.0f},
                                     ui::button("◀", theme::quiet, {.width = 72.0f, .height = 56.0f})
                                         .on_tap("Click_Formation_Left", [&s] { s.Click_Formation_Left(); }),
                                     ui::label(theme::body, "", {.width = 260.0f, .height = 48.0f})
                                         .into(s.Formation_name_text, "Formation_name_text"),
                                     ui::button("▶", theme::quiet, {.width = 72.0f, .height = 56.0f})
                                         .on_tap("Click_Formation_Right", [&s] { s.Click_Formation_Right(); }),
                                     ui::button("！", theme::danger, {.width = 64.0f, .height = 56.0f})
                                         .on_tap("Click_Need_Unit_button", [&s] { s.Click_Need_Unit_button(); })
                                         .into(s.Need_Unit_button, "Click_Need_Unit_button")),
                             ui::group(well_w, well_h, ui::plate(well_w, well_h, theme::well),
                                       ui::group(10.0f, 10.0f)
                                           .at(0.0f, -STORY_Stage_Screen::PREVIEW_MIDDLE_Y)
                                           .into(s.Unit_frame, "Unit_frame"))
                                 .named("Unit_well"),
                             ui::row({.gap = 16.0f},
                                     ui::label(theme::value, "", {.width = 336.0f, .height = 48.0f})
                                         .into(s.STRENGTH_text, "STRENGTH_text"),
                                     ui::button("編成する", theme::info, {.width = 208.0f, .height = 56.0f})
                                         .on_tap("Click_Formation_Button", [&s] { s.Click_Formation_Button(); })),
                             ui::row({.gap = 16.0f},
                                     toggle(
                                         "Click_Autp_Battle_button", [&s] { s.Click_Autp_Battle_button(); },
                                         s.Auto_Battle_button, s.Auto_Battle_text, "Auto_Battle_text"),
                                     toggle(
                                         "Click_Talk_Skip_button", [&s] { s.Click_Talk_Skip_button(); },
                                         s.Talk_Skip_button, s.Talk_Skip_text, "Talk_Skip_text")
                                         .with([&s](engine::Object& o) {
                                             // Mounted as a child of the toggle, so it moves and
                                             // hides with the button. It lies in the same place as
                                             // the button's own caption, which means that the two
                                             // would overlap if both had text and were shown
                                             // together.
                                             ui::label(theme::small, "会話なし", {.width = 160.0f, .height = 48.0f})
                                                 .into(s.No_Talk_text, "No_Talk_text")
                                                 .hidden()
                                                 .mount(o);
                                         }),
                                     std::move(skip)),
                             ui::row({.gap = 16.0f},
                                     ui::label(theme::value, "", {.width = 224.0f, .height = 48.0f})
                                         .into(s.Start_stamina_text, "Start_stamina_text"),
                                     std::move(start))))
            .at(432.0f, -50.0f)
            .mount(host);

        // Windows.
        window("ドロップ一覧", 1240.0f, ui::group(1180.0f, 460.0f).into(s.Drop_Item_content, "Drop_Item_content"),
               "Click_Drop_Item_Cancel", [&s] { s.Click_Drop_Item_Cancel(); })
            .into(s.Drop_Item_window, "Drop_Item_window")
            .mount(host);
        // The content group starts empty. Its 920 × 220 has room for one row of five required-unit
        // cells: 5 × 170 is 850, while six would need 1020.
        window("必須ユニット", 1000.0f, ui::group(920.0f, 220.0f).into(s.Need_Unit_content, "Need_Unit_content"),
               "Click_Cancel_Need_Unit_button", [&s] { s.Click_Cancel_Need_Unit_button(); })
            .into(s.Need_Unit_window, "Need_Unit_window")
            .mount(host);
        // The content starts as high as the scroll view, 500, which holds two rows of the 190 high
        // cells. For a longer list the content has to become higher than the view before there is
        // anything to scroll. The list, the gap and the weakness column take 820 + 24 + 380 = 1224
        // of the 1300.
        window(
            "敵一覧", 1300.0f,
            ui::row({.gap = 24.0f},
                    ui::group(820.0f, 520.0f, ui::plate(820.0f, 520.0f, theme::well),
                              ui::scroll(800.0f, 500.0f,
                                         ui::group(780.0f, 500.0f).into(s.Enemy_list_content, "Enemy_list_content"))),
                    ui::column({.gap = 8.0f}, ui::label(theme::heading, "弱点", {.width = 380.0f, .height = 48.0f}),
                               ui::label(theme::body, "", {.width = 380.0f, .height = 440.0f})
                                   .into(s.week_text, "week_text")
                                   .with([&s](engine::Object& o) {
                                       // The weakness text varies in length within a box of fixed
                                       // height. Top alignment keeps its first line directly under
                                       // the heading, however many lines follow.
                                       if (auto* t = o.get<engine::Text>())
                                           t->style().vertical = engine::render::VerticalAlign::Top;
                                       // A child of the weakness text, so hiding that text hides
                                       // this note as well. The box above is 440 high and the note
                                       // 48, so 220 - 24 = 196 puts the note's upper edge level
                                       // with the box's, where the first line would stand.
                                       ui::label(theme::small, "弱点を持つ敵はいません",
                                                 {.width = 380.0f, .height = 48.0f})
                                           .into(s.No_week_text, "No_week_text")
                                           .at(0.0f, 196.0f)
                                           .hidden()
                                           .mount(o);
                                   }))),
            "Click_Cancel_Enemy_List", [&s] { s.Click_Cancel_Enemy_List(); })
            .into(s.Enemy_list_window, "Enemy_list_window")
            .mount(host);

        // The stage skip: the count panel, then the result.
        auto& skip_host = host.add_child("Stage_Skip_Main_window");
        skip_host.size = {1600.0f, 900.0f};
        // The skip gets a canvas with its own sorting instead of taking part in the screen's
        // order. Unlike the other windows it is not made by window(), so the dimmer is added by
        // hand too.
        auto& c = skip_host.add<engine::Canvas>("UI_FRONT", 100);
        c.override_sorting = true;
        skip_host.add<ui::Dimmer>();
        auto& w = skip_host.add<Stage_Skip_window>();
        // Host and component are created directly, not through elements with into(), so their Refs
        // are set by hand. The screen component keeps the windows and the count texts, while the
        // result's fields belong to Stage_Skip_window.
        s.Stage_Skip_Main_window = engine::Ref<engine::Object>(&skip_host);
        s.Stage_Skip_scr = engine::Ref<Stage_Skip_window>(&w);
        // The count panel is not hidden on its own, while the result panel is. Activating the host
        // for the first time therefore shows the count panel alone.
        ui::panel({.width = 760.0f, .padding = 32.0f},
                  ui::column({.gap = 24.0f},
                             ui::label(theme::heading, "ステージスキップ", {.width = 680.0f, .height = 56.0f}),
                             ui::label(theme::body, "", {.width = 680.0f, .height = 96.0f})
                                 .into(s.Stage_Skip_main_text, "Stage_Skip_main_text"),
                             ui::row({.gap = 24.0f},
                                     ui::button("－", theme::quiet, {.width = 96.0f})
                                         .on_tap("Click_Stage_Skip_Minus", [&s] { s.Click_Stage_Skip_Minus(); }),
                                     ui::label(theme::title, "", {.width = 120.0f, .height = 64.0f})
                                         .into(s.Stage_Skip_num_text, "Stage_Skip_num_text"),
                                     ui::button("＋", theme::quiet, {.width = 96.0f})
                                         .on_tap("Click_Stage_Skip_Plus", [&s] { s.Click_Stage_Skip_Plus(); })),
                             ui::row({.gap = 24.0f},
                                     ui::button("やめる", theme::quiet)
                                         .on_tap("Click_Stage_Skip_Cancel", [&s] { s.Click_Stage_Skip_Cancel(); }),
                                     ui::button("スキップする", theme::primary)
                                         .on_tap("Click_Stage_Skip_OK", [&s] { s.Click_Stage_Skip_OK(); }))))
            .into(s.Stage_Skip_Setup_window, "Stage_Skip_Setup_window")
            .mount(skip_host);
        // `total` captures nothing and still reads these two: a const enumeration value
        // initialised with a constant can be used in a lambda without capture. Dropping the const
        // would make a capture necessary.
        const auto left = HorizontalAlign::Left;
        const auto right = HorizontalAlign::Right;
        // Each gain beside what is held now: "+10,000 金 → 20,000 金".
        auto total = [](engine::Ref<engine::Text>& add, const char* add_name, engine::Ref<engine::Text>& now,
                        const char* now_name) {
            // The gain covers -265 to -15, the arrow -6 to 26 and the held amount 35 to 265, which
            // leaves a margin of 16 at each end. Two such boxes with their gap of 16 are 562 + 16
            // + 562 = 1140 wide, the same as the unit and item groups above them.
            return ui::group(562.0f, 56.0f, ui::plate(562.0f, 56.0f, theme::well),
                             ui::label(theme::value, "", {.width = 250.0f, .height = 40.0f, .align = left})
                                 .into(add, add_name)
                                 .at(-140.0f, 0.0f),
                             ui::label(theme::small, "→", {.width = 32.0f, .height = 40.0f}).at(10.0f, 0.0f),
                             ui::label(theme::body, "", {.width = 230.0f, .height = 40.0f, .align = right})
                                 .into(now, now_name)
                                 .at(150.0f, 0.0f));
        };
        // The height is fixed: 880 less 48 of padding leaves 832. Heading, units, totals and
        // stamina take 48 + 330 + 56 + 40, and the five gaps 70, so 288 remain for the item row
        // and the close button. A larger ITEM_CELL_H eats into that. The no-drop note is a child
        // of the item group and is hidden along with it.
        ui::panel(
            {.width = 1200.0f, .height = 880.0f, .padding = 24.0f},
            ui::column(
                {.gap = 14.0f}, ui::label(theme::heading, "スキップ結果", {.width = 1100.0f, .height = 48.0f}),
                ui::group(1140.0f, 330.0f).into(w.Unit_List_window, "Unit_List_window"),
                ui::group(1140.0f, units::ITEM_CELL_H,
                          ui::label(theme::body, "ドロップはありませんでした", {.width = 600.0f, .height = 48.0f})
                              .into(w.No_drop_text, "No_drop_text")
                              .hidden())
                    .into(w.Item_List_window, "Item_List_window"),
                ui::row({.gap = 16.0f}, total(w.add_Money_text, "add_Money_text", w.now_Money_text, "now_Money_text"),
                        total(w.add_Exp_text, "add_Exp_text", w.now_Exp_text, "now_Exp_text")),
                ui::row(
                    {.gap = 16.0f}, ui::label(theme::small, "スタミナ", {.width = 140.0f, .height = 40.0f}),
                    ui::label(theme::body, "", {.width = 200.0f, .height = 40.0f}).into(w.now_Stumina, "now_Stumina")),
                ui::button("閉じる", theme::quiet)
                    .on_tap("Click_Stage_Skip_Finish", [&s] { s.Click_Stage_Skip_Finish(); })))
            .into(s.Stage_Skip_Result_window, "Stage_Skip_Result_window")
            .hidden()
            .mount(skip_host);
        // Switches off the whole skip layer, canvas and dimmer included, once its contents are
        // built and bound. The screen thus starts without it, and both panels stay invisible until
        // the host is activated, whatever their own state.
        skip_host.set_active(false);
        return host;
    });
}

}  // namespace story_select
