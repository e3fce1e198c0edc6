// The item list's layout: two tabs over a scrolling grid, and a spell's chip cell.
#include "base/text_format.h"
#include "cafe/home/home_look.h"
#include "cafe/home/item_list.h"
#include "record/store.h"
#include "ui/skins.h"
#include "units/upgrade/spell_chip_list.h"

namespace Item_menu {

namespace {
// Item_list_screen::Setup works out its columns from the grid made this wide, so a change here can
// change how many cells stand in a row.
constexpr float LIST_W = 1200.0f;
constexpr float CHIP_W = 550.0f;
constexpr float CHIP_H = 150.0f;
using engine::render::HorizontalAlign;
}  // namespace

// Returns a recipe: the cell is built, and the save read, when the element is mounted. The counts
// are those of that moment, so a later change in the save needs a new cell.
ui::Element Spell_frame_obj(Spell_State::SPELL_KND spell) {
    return ui::Element("Spell_frame_obj", [spell](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = ui::group(CHIP_W, CHIP_H, cafe::home::backing(CHIP_W, CHIP_H, theme::panel_light))
                      .named(name)
                      .mount(parent);
        auto& cell = o.add<SpellChip_frame>();
        // The picture spans -270 to -180 and the name -160 to 260, both inside the backing's half
        // width of 275.
        ui::picture(nullptr, 90.0f, 90.0f).into(cell.Chip_img, "Chip_img").at(-CHIP_W / 2.0f + 50.0f, 0.0f).mount(o);
        ui::label(theme::body, "", {.width = 420.0f, .height = 56.0f, .align = HorizontalAlign::Left})
            .into(cell.Spell_name, "Name_text")
            .at(50.0f, 30.0f)
            .mount(o);
        // Each chip slot: its number as a caption, its count, and a bar in the slot's colour under them.
        for (int n = 0; n < 4; ++n) {
            // Spreads the four slots evenly about x = 45, at -123, -11, 101 and 213. In each slot
            // the caption ends at x + 10, where the count begins, so widening either makes them
            // overlap.
            const float x = 45.0f + 112.0f * (static_cast<float>(n) - 1.5f);
            ui::label(theme::small, base::cformat("【{0}】", n + 1), {.width = 64.0f, .height = 40.0f})
                .at(x - 22.0f, -30.0f)
                .mount(o);
            ui::label(theme::small, "00", {.width = 44.0f, .height = 40.0f})
                .into(cell.Spell_num_text.at(static_cast<std::size_t>(n)), base::cformat("Spell_num_text_{0}", n))
                .at(x + 32.0f, -30.0f)
                .mount(o);
            ui::plate(100.0f, 8.0f, theme::muted, 4.0f)
                .into(cell.spell_color.at(static_cast<std::size_t>(n)), base::cformat("spell_color_{0}", n))
                .at(x, -56.0f)
                .mount(o);
        }
        // Comes after the picture, labels and bars are bound to the cell's fields, as these are
        // what it fills.
        cell.Setup(spell);
        // A count above nothing stands out.
        const auto chip = SAVE_DAT_scr::get_ITEM_SPELL_CHIP(spell);
        // Runs after Setup so that the amber is the last colour written here; slots at zero, or a
        // spell with no chip record, keep the colour they have.
        for (std::size_t n = 0; n < 4; ++n)
            if (chip && chip->frame_num.at(n) > 0 && cell.Spell_num_text.at(n))
                cell.Spell_num_text.at(n)->style().color = theme::amber;
        return o;
    });
}

ui::Element item_list_screen() {
    return ui::Element("Item_menu", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        // The screen component is made before the window because the elements below bind
        // themselves into its fields and their taps call it.
        auto& w = host.add<Item_list_screen>();
        // Sized before the tabs are made: tab_button takes its slot by reference, and growing the
        // vector afterwards could move the slots and leave those references dangling.
        w.Tab_buttons.resize(2);
        ui::modal({.title = "アイテム", .width = LIST_W + 80.0f},
                  ui::column({.gap = 16.0f},
                             ui::row({.gap = 16.0f},
                                     cafe::home::tab_button(
                                         "アイテム", "Click_TAB_0", [&w] { w.Click_TAB(0); }, w.Tab_buttons.at(0)),
                                     cafe::home::tab_button(
                                         "スペルチップ", "Click_TAB_1", [&w] { w.Click_TAB(1); }, w.Tab_buttons.at(1))),
                             ui::label(theme::small, "アイコンを長押しすると説明が見られます",
                                       {.width = LIST_W, .height = 32.0f}),
                             ui::scroll(LIST_W, 500.0f, ui::group(LIST_W, 500.0f).into(w.Item_List, "Item_List"))
                                 .into(w.Scroll_View, "Scroll_View"),
                             ui::button("閉じる", theme::quiet).on_tap("Click_Return", [&w] { w.Click_Return(); })))
            .with([](engine::Object& o) { cafe::home::raise_window(o, 10); })
            .named("List_window")
            .mount(host);
        // Mounted on the scroll view, beside the grid and not in it, so the message stays put when
        // the grid is resized or scrolled. It starts hidden, and Setup shows it when no cell was
        // made.
        if (auto* view = w.Scroll_View ? &w.Scroll_View->object() : nullptr)
            ui::label(theme::body, "持っているものはまだありません", {.width = 800.0f, .height = 56.0f})
                .into(w.Empty_text, "Empty_text")
                .hidden()
                .mount(*view);
        // Bound to Item_Info, which a long press on an item cell fills through
        // Calc_Item_frame_LongPress.
        shell::item_info_window().into(w.Item_Info, "Item_Info_window").mount(host);
        return host;
    });
}

}  // namespace Item_menu
