// The cooking menu's layout: a backdrop with two drifting bands, and the dish panel that rises over it with the
// recipe list on the left and the chosen dish on the right.
#include "base/text_format.h"
#include "cafe/ui/menus/cooking_menu.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "record/common/game_define.h"
#include "ui/skins.h"

namespace cafe_menus {

namespace {
// List, details and the gap of 40 take 1300 of the modal's width of 1400.
constexpr float LIST_W = 560.0f;
constexpr float INFO_W = 700.0f;
using engine::render::HorizontalAlign;

// A band of slanted stripes, one every 120, wide enough to cover the screen wherever it has drifted to.
void band(engine::Object& parent, const char* name, float y, theme::Color colour, engine::Ref<engine::Object>& field) {
    auto& b = parent.add_child(name);
    // 52 stripes at a step of 120 make 6240. Drifted 2280 to one side, the band still reaches 840
    // on the other, past the 800 that half the 1600 wide host needs. Fewer stripes or a wider
    // drift in update() would bare an edge.
    b.size = {6240.0f, 48.0f};
    b.position = {0.0f, y, 0.0f};
    for (int i = 0; i < 52; ++i) {
        auto& s = ui::plate(60.0f, 48.0f, colour, 4.0f).named(base::cformat("Stripe_{0:D2}", i)).mount(b);
        // Stripe centres run from -3060 to 3060. The step of 120 must equal the jump in update(),
        // or the bands would visibly twitch.
        s.position = {-3120.0f + 60.0f + 120.0f * static_cast<float>(i), 0.0f, 0.0f};
        s.rotation = {0.0f, 0.0f, -20.0f};
        if (auto* skin = s.get<ui::PanelSkin>()) {
            skin->shadow = false;
            // A stripe is decoration and must not catch taps meant for the menu.
            skin->raycast_target = false;
        }
    }
    // update() moves the whole band through this reference; the stripes follow as its children.
    field = engine::Ref<engine::Object>(&b);
}
// The café pauses under the window: nothing behind it takes a tap, the side menu included.
void raise(engine::Object& o) {
    if (auto* c = o.get<engine::Canvas>()) {
        c->sorting_layer = "STATUS_WINDOW";
        c->order = 20;
    }
}
}  // namespace

ui::Element dish_cell() {
    // The height of 120 leaves 15 between cells at the list's spacing of 135.
    return ui::button("", theme::quiet, {.width = LIST_W - 60.0f, .height = 120.0f})
        .named("Dish_cell")
        .with([](engine::Object& o) {
            auto& cell = o.add<Dish_list_base_scr>();
            // The component sits on the button's own object, so the reference in the listener
            // lasts as long as the button.
            if (auto* b = o.get<engine::Button>()) b->add_listener([&cell] { cell.Click(); });
            // The button's own label becomes the dish name. It is moved 60 to the right and
            // narrowed to 300, so it starts at -90, clear of the picture, which ends at -132.
            if (engine::Object* l = o.find("Label")) {
                l->size = {300.0f, 96.0f};
                l->position.x = 60.0f;
                cell.dish_name = engine::Ref<engine::Text>(l->get<engine::Text>());
                l->name = "dish_name";
                ui::palette_tags(*l);  // a dish the clean plates cannot make is named in red
            }
            ui::picture(nullptr, 96.0f, 96.0f)
                .into(cell.dish_img, "dish_img")
                .at(-(LIST_W - 60.0f) / 2.0f + 70.0f, 0.0f)
                .mount(o);
        });
}

ui::Element cooking_menu() {
    return ui::Element("Cooking_Menu", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        // The component is on the host and Menu_root is a child of it, so hiding the menu does not
        // switch off the object whose update() watches the café state.
        auto& m = host.add<Cooking_Menu_scr>();
        // Without the debug flag this stays empty and the button row below has nothing in it.
        std::vector<ui::Element> debug;
        if (GAME_define::DEBUG_FLAG) {
            debug.push_back(
                ui::button("LV+1", theme::quiet, {.width = 160.0f}).on_tap("LV_up_button", [&m] { m.LV_up_button(); }));
            debug.push_back(
                ui::button("EXP+", theme::quiet, {.width = 160.0f}).on_tap("EXP_button", [&m] { m.EXP_button(); }));
        }
        // The texts start empty and redraw_details() fills them through the stored references. The
        // status label needs the colour tags because cook_figures() writes them into its text.
        auto details = ui::column(
            {.gap = 12.0f},
            ui::group(INFO_W, 220.0f, ui::plate(INFO_W, 220.0f, theme::well).named("Preview_frame"),
                      ui::picture(nullptr, 200.0f, 200.0f).into(m.Dish_img, "Dish_img")),
            ui::row(
                {.gap = 16.0f},
                ui::label(theme::heading, "", {.width = 420.0f, .height = 56.0f, .align = HorizontalAlign::Left})
                    .into(m.Dish_name_text, "Dish_name_text"),
                ui::label(theme::value, "", {.width = 260.0f, .height = 56.0f}).into(m.Dish_LV_text, "Dish_LV_text")),
            ui::gauge(INFO_W, 20.0f, theme::jade).into(m.EXP_gauge, "EXP_gauge"),
            ui::label(theme::body, "", {.width = INFO_W, .height = 230.0f, .align = HorizontalAlign::Left})
                .with(ui::palette_tags)  // a batch larger than the clean plates in red
                .into(m.Dish_status_text, "Dish_status_text"),
            ui::label(theme::small, "", {.width = INFO_W, .height = 64.0f, .align = HorizontalAlign::Left})
                .into(m.Dish_comment_text, "Dish_comment_text"),
            ui::row_of({.gap = 16.0f}, debug),
            ui::row({.gap = 32.0f},
                    ui::button("やめる", theme::quiet).on_tap("Cansel_Button", [&m] { m.Cansel_Button(); }),
                    ui::button("調理する", theme::primary).on_tap("Decidion_Cooking", [&m] { m.Decidion_Cooking(); })));
        // The content height of 270 is what Set_Dish_List() gives for no recipes, two spacings of
        // 135.
        ui::modal({.title = "料理をえらぶ", .width = 1400.0f},
                  ui::row({.gap = 40.0f, .cross = engine::Align::Start},
                          ui::scroll(LIST_W, 680.0f,
                                     ui::group(LIST_W, 270.0f).into(m.Scroll_View_Content, "Scroll_View_Content"))
                              .into(m.Scroll_View, "Scroll_View"),
                          std::move(details)))
            .with([&m](engine::Object& o) {
                raise(o);
                auto& back = ui::backdrop().named("Back_color").mount(o);
                // Backdrop first, then the two bands: they are mounted after the window, and the
                // low indices put them behind it.
                back.set_sibling_index(0);
                if (auto* skin = back.get<ui::PanelSkin>()) m.Back_color = engine::Ref<engine::Graphic>(skin);
                band(o, "Line_up", 400.0f, theme::panel_light, m.Line_up);
                band(o, "Line_down", -400.0f, theme::panel_light, m.Line_down);
                m.Line_up->set_sibling_index(1);
                m.Line_down->set_sibling_index(2);
                // Only the inner window slides up on opening. Backdrop and bands are its siblings,
                // so they do not move with it.
                if (engine::Object* w = o.find("Window")) m.Dish_list = engine::Ref<engine::Object>(w);
                // Otherwise EXP_debug_text stays empty, which redraw_details() checks before
                // writing.
                if (GAME_define::DEBUG_FLAG) {
                    ui::label(theme::caption, "", {.width = 260.0f, .height = 600.0f})
                        .into(m.EXP_debug_text, "EXP_debug_text")
                        .at(-660.0f, 0.0f)
                        .mount(o);
                }
            })
            .into(m.Menu_root, "Cooking_window")
            .hidden()
            .mount(host);
        return host;
    });
}

}  // namespace cafe_menus
