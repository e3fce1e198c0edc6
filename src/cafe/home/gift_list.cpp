/*
 * Builds a window around a scrolled list of gift rows, fills it and takes it down. Mounting
 * list_window's element provides the scroll view and content that lay_rows needs; lay_rows places
 * rows made by its callback, build_row dresses a row, and show_gifts later gives it its picture.
 * Rows and item cells are destroyed when cleared, while windows are merely hidden.
 */
#include "cafe/home/gift_list.h"

#include "cafe/home/home_look.h"
#include "engine/widgets/button.h"
#include "ui/skins.h"

namespace cafe::home {

// Without a picture the image stays as it was, but the plus mark still follows the count: hidden
// for 0 or 1, shown from 2.
void Gift_row::show_gifts(engine::PictureRef first, std::size_t count) {
    if (Gift_img && first) {
        Gift_img->picture = std::move(first);
        Gift_img->preserve_aspect = true;
        Gift_img->enabled(true);
    }
    if (Plus_img) Plus_img->set_active(count > 1);
}

void build_row(engine::Object& made, Gift_row& row, const Row_look& look) {
    if (auto* b = made.get<engine::Button>()) {
        // The listener holds a checked reference, not the raw row, so a tap that arrives after the
        // row is destroyed does nothing.
        engine::Ref<Gift_row> self(&row);
        b->add_listener([self] {
            if (self) self->Click_frame();
        });
    }
    // Positions count from the row's centre while the look measures from its left edge: a width of
    // 600 and an icon_x of 50 put the icon at -250.
    const float left = -look.width / 2.0f;
    backing(look.icon_backing, look.icon_backing, theme::well).at(left + look.icon_x, 0.0f).mount(made);
    ui::picture(nullptr, look.icon, look.icon)
        .at(left + look.icon_x, 0.0f)
        .into(row.Gift_img, "Gift_img")
        .with([](engine::Object& o) {
            // Kept off until show_gifts supplies a picture, so an empty image is not drawn
            // meanwhile.
            if (auto* i = o.get<engine::Image>()) i->enabled(false);
        })
        .mount(made);
    ui::panel({.width = look.plus, .height = look.plus, .fill = theme::amber, .padding = 0.0f, .blocks = false},
              ui::label(theme::body, "+"))
        .at(left + look.plus_x, look.plus_y)
        .into(row.Plus_img, "Plus_img")
        .hidden()
        .mount(made);
}

void Gift_list_screen::hide_windows() {
    // The entries are pointers to references, so both the pointer and what it refers to are
    // tested.
    for (auto* w : windows())
        if (w && *w) (*w)->set_active(false);
}

void Gift_list_screen::clear_rows() {
    for (auto& r : Gift_frame_list)
        if (r) r->destroy();
    Gift_frame_list.clear();
}

void Gift_list_screen::clear_item_cells() {
    for (auto& c : Gift_Itemframe_list)
        if (c) c->destroy();
    Gift_Itemframe_list.clear();
}

// The item cells go with the window, but the list's rows stay for the screen behind it.
void Gift_list_screen::close_gift_window() {
    if (Gift_window_obj) Gift_window_obj->set_active(false);
    clear_item_cells();
}

void Gift_list_screen::take_down() {
    clear_rows();
    clear_item_cells();
    hide_windows();
}

// The callback is optional and runs last, when the screen is already inactive.
void Gift_list_screen::leave() {
    object().set_active(false);
    if (End_Calc) End_Calc();
}

// Old rows are destroyed even when there is no content to put new ones in. Rows run downward from
// the top: with top 20 and pitch 120, the third stands at -260. The content's height is the
// caller's figure and is not worked out from n, so it must cover all the rows.
void Gift_list_screen::lay_rows(int n, float top, float pitch, float content_height,
                                const std::function<engine::Object&(int, engine::Object&, float)>& make) {
    clear_rows();
    if (!Scroll_View_Content) return;
    auto& content = *Scroll_View_Content;
    for (int i = 0; i < n; ++i) Gift_frame_list.emplace_back(&make(i, content, -top - pitch * static_cast<float>(i)));
    content.size = {content.size.x, content_height};
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

namespace {
// The list's empty state: a well in the list's place that says there is nothing, while no row stands in it.
ui::Element empty_list(const List_window_look& look, Gift_list_screen& screen) {
    return ui::group(look.width, look.list_height, ui::plate(look.width - 40.0f, 200.0f, theme::well),
                     ui::label(theme::body, look.empty_text, {.width = look.width - 80.0f, .height = 48.0f}))
        .named("Empty_list")
        .with([&screen](engine::Object& o) {
            // The rows are looked up whenever the test is called, so the message follows later
            // changes to the list. A destroyed row's reference tests false and does not count as
            // filled. The screen is captured by reference and must outlive this element.
            o.add<ui::Empty_state>().filled = [&screen] {
                for (const auto& row : screen.Gift_frame_list)
                    if (row) return true;
                return false;
            };
            // The message lies over the scroll view; if its graphics took input, they would block
            // drags meant for the list below.
            for (std::size_t i = 0; i < o.child_count(); ++i)
                if (auto* g = o.child(i).get<engine::Graphic>()) g->raycast_target = false;
        });
}

// The scrolled list, under its empty state when it has one.
ui::Element listed(const List_window_look& look, Gift_list_screen& screen) {
    auto list =
        ui::scroll(look.width, look.list_height,
                   ui::group(look.width, look.list_height).into(screen.Scroll_View_Content, "Scroll_View_Content"))
            .into(screen.Scroll_View, "Scroll_View");
    // With no text for the empty state, the scroll view is returned bare, without the group that
    // would stack the message on it.
    if (look.empty_text.empty()) return list;
    return ui::group(look.width, look.list_height, std::move(list), empty_list(look, screen)).named("List");
}
}  // namespace

ui::Element list_window(const List_window_look& look, Gift_list_screen& screen, ui::Element header,
                        ui::Element take_all, std::function<void()> close) {
    return ui::modal(
               {.title = look.title, .width = look.width + 80.0f},
               ui::column({.gap = 16.0f}, std::move(header), listed(look, screen),
                          ui::row({.gap = 24.0f}, std::move(take_all),
                                  ui::button("閉じる", theme::quiet).on_tap("Click_Cansel_button", std::move(close)))
                              .named("Buttons")))
        .with([](engine::Object& o) { raise_window(o, 10); })
        .named("List_window");
}

}  // namespace cafe::home
