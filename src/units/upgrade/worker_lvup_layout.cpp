// Layout of the two staff screens: the staff member with the picture on the left; the tickets with their counts
// and the preview, or the level-raise item with the cap, on the right.
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "record/common/game_define.h"
#include "shell/asset_lists.h"
#include "ui/build.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/worker_lvup.h"

namespace upgrade {

namespace {

// Applies to whatever hangs on the holder: a picture 600 units high covers 300 in the well. The
// mask of 492 × 292 in a 500 × 300 well therefore shows 984 × 584 of the picture's own units.
constexpr float PICTURE_HOLDER_SCALE = 0.5f;
const auto LEFT = engine::render::HorizontalAlign::Left;
const auto RIGHT = engine::render::HorizontalAlign::Right;

// A well that cuts the standing picture, whose holder draws it at half size; with a prompt, the staff silhouette
// stands over the placeholder until a picture does.
ui::Element picture_well(float w, float h, float holder_y, engine::Ref<engine::Image>& field, const std::string& name,
                         const std::string& prompt = "") {
    // The build runs at mount, when this function's arguments are gone, so the sizes and strings
    // are captured by copy. field alone is held by reference and has to outlive the mount; both
    // screens pass a member of the component on their host.
    return ui::Element("Picture_well", [=, &field](engine::Object& parent, const std::string& n) -> engine::Object& {
        auto& o = ui::plate(w, h, theme::well).named(n).mount(parent);
        auto& clip = o.add_child("Picture_mask");
        clip.size = {w - 8.0f, h - 8.0f};
        clip.add<engine::Mask>();
        auto& holder = clip.add_child("Picture_holder");
        holder.size = {10.0f, 10.0f};
        // The offset is in the mask's frame and so is not halved: -30 lowers the picture by 30
        // units, 40 raises it by 40.
        holder.position = {0.0f, holder_y, 0.0f};
        holder.scale = {PICTURE_HOLDER_SCALE, PICTURE_HOLDER_SCALE, 1.0f};
        auto& pic = holder.add_child(name);
        auto& img = pic.add<engine::Image>();
        img.raycast_target = false;
        // Bound before the next line, which hands the same field to empty_picture_well. The prompt
        // is mounted on the plate, not under the mask, so neither the mask nor the holder's half
        // scale touches it.
        field = engine::Ref<engine::Image>(&img);
        if (!prompt.empty()) empty_picture_well(w - 8.0f, h - 8.0f, field, prompt).mount(o);
        return o;
    });
}

// The plus and minus buttons report their press and their release: a held one repeats.
const ui::ButtonOptions STEP_BUTTON{.width = 72.0f, .height = 64.0f, .role = &theme::heading};

// A gauge with a second fill drawn over the first.
ui::Element double_gauge(float w, float h, engine::Ref<engine::Image>& base_fill,
                         engine::Ref<engine::Image>& top_fill) {
    // ui::gauge supplies the jade bar and binds it to base_fill; the callback then adds the amber
    // bar as a further child. Jade shows just where the base is filled further than the top: with
    // the base at 0.7 and the top at 0.4, the stretch between the two.
    return ui::gauge(w, h, theme::jade).into(base_fill).with([&top_fill, w, h](engine::Object& o) {
        auto& bar = o.add_child("Fill_top");
        bar.size = {w - 8.0f, h - 8.0f};
        auto& img = bar.add<engine::Image>(std::make_shared<const engine::render::Picture>());
        img.type = engine::Image::Type::Filled;
        img.color = theme::amber;
        img.raycast_target = false;
        top_fill = engine::Ref<engine::Image>(&img);
    });
}

// A ticket's name on two lines, its size in brackets under the card's name, so no word is cut.
std::string ticket_label(std::string name) {
    // The break goes before the first ASCII bracket: "Ticket(S)" becomes "Ticket" and "(S)". A
    // name without a bracket stays as it is, and so does one that starts with it, since the break
    // would leave an empty first line. In UTF-8 no byte of a multi-byte character equals '(', so
    // the insert cannot split a character.
    if (const auto at = name.find('('); at != std::string::npos && at > 0) name.insert(at, "\n");
    return name;
}

// The well of nobody chosen: it covers the name, the picture and the state, and shows the staff silhouette.
ui::Element cover(const std::string& text, float w, float h, engine::Ref<engine::Object>& field) {
    // Plate, figure and text form one group, and field points to the group, so switching that one
    // object off uncovers everything beneath.
    return ui::group(w, h, ui::plate(w, h, theme::well, theme::radius), silhouette(w, h, text, WellFigure::staff))
        .into(field, "Lock_img");
}

}  // namespace

ui::Element worker_lvup_screen(Worker_Lvup*& out) {
    return ui::Element(
        "Worker_Lvup_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
            // The panels are placed in this host's frame, which runs from -750 to 750. The left
            // panel at -470 takes -750 to -190 and the right one at 290 takes -160 to 740, which
            // leaves 30 between them; moving or widening one means checking the other.
            auto& host = parent.add_child(name);
            host.size = {1500.0f, 700.0f};
            host.position = {-40.0f, -70.0f, 0.0f};
            // Added ahead of the children because they bind into its fields. The callbacks refer
            // to the component itself, not to a local of this function, so they stay valid for as
            // long as the component lives.
            auto& s = host.add<Worker_Lvup>();
            out = &s;
            // Must come before the rows are built: each row binds its labels to elements of these
            // vectors by reference, and a later resize could move the elements and leave those
            // references dangling.
            s.Ticket_num_text.resize(TICKET_KND.size());
            s.Ticket_have_text.resize(TICKET_KND.size());

            ui::panel({.width = 560.0f, .height = 700.0f, .padding = 24.0f},
                      ui::column({.gap = 12.0f},
                                 ui::label(theme::heading, "", {.width = 500.0f, .height = 48.0f})
                                     .into(s.Worker_name_text, "Worker_name_text"),
                                 ui::label(theme::small, "", {.width = 500.0f, .height = 32.0f})
                                     .into(s.Worker_root_text, "Worker_root_text"),
                                 picture_well(500.0f, 300.0f, -30.0f, s.Worker_img, "Worker_img"),
                                 ui::label(theme::body, "", {.width = 500.0f, .height = 150.0f, .align = LEFT})
                                     .into(s.Worker_state_text, "Worker_state_text"),
                                 ui::button("店員選択", theme::info, {.width = 360.0f})
                                     .on_tap("Click_Sel_Worker", [&s] { s.Click_Sel_Worker(); })))
                .at(-470.0f, 0.0f)
                .mount(host);
            // The cover lies inside the panel's rim and stops above the choose button.
            cover("店員を選択してください", 512.0f, 544.0f, s.Lock_img).at(-470.0f, 70.0f).mount(host);

            std::vector<ui::Element> rows;
            for (std::size_t i = 0; i < TICKET_KND.size(); ++i) {
                // Captured by value in the handlers, which run long after the loop has ended. The
                // same number ends the object names, so row 2 has Ticket_minus_2,
                // Ticket_num_text_2, Ticket_plus_2 and Ticket_have_text_2.
                const int k = static_cast<int>(i);
                const auto item = TICKET_KND[i];
                // An item absent from the catalogue gives an empty label, but its row is still
                // built, so the later rows keep their indices.
                auto dat = ITEM_DATA::Out_Item_knd_dat(item);
                rows.push_back(
                    ui::row({.gap = 8.0f}, ui::picture(Load_Asset::Get_Item_img(item), 72.0f, 72.0f),
                            ui::label(theme::body, ticket_label(dat ? dat->name : std::string()),
                                      {.width = 380.0f, .height = 76.0f, .align = LEFT}),
                            hold_button(
                                "－", theme::quiet, STEP_BUTTON, base::cformat("Ticket_minus_{0}", k),
                                [&s, k] { s.Down_Ticket_minus_button(k); }, [&s] { s.Up_Ticket_minus_button(); }),
                            ui::label(theme::value, "0", {.width = 80.0f, .height = 64.0f})
                                .into(s.Ticket_num_text[i], base::cformat("Ticket_num_text_{0}", k)),
                            hold_button(
                                "＋", theme::primary, STEP_BUTTON, base::cformat("Ticket_plus_{0}", k),
                                [&s, k] { s.Down_Ticket_plus_button(k); }, [&s] { s.Up_Ticket_plus_button(); }),
                            ui::label(theme::small, "", {.width = 140.0f, .height = 64.0f, .align = RIGHT})
                                .into(s.Ticket_have_text[i], base::cformat("Ticket_have_text_{0}", k))));
            }
            // rows is moved into the column and not used again. The gauge takes EXP_gauge_base
            // first, as the lower fill, and EXP_gauge second, as the one on top; swapping them
            // would reverse which hides which.
            ui::panel(
                {.width = 900.0f, .height = 700.0f, .padding = 24.0f},
                ui::column(
                    {.gap = 16.0f},
                    ui::label(theme::heading, "使用するチケット", {.width = 840.0f, .height = 48.0f, .align = LEFT}),
                    ui::column_of({.gap = 8.0f}, std::move(rows)),
                    ui::row({.gap = 16.0f},
                            ui::label(theme::heading, "", {.width = 420.0f, .height = 56.0f, .align = LEFT})
                                .into(s.Total_LV_text, "Total_LV_text"),
                            ui::label(theme::value, "", {.width = 400.0f, .height = 56.0f, .align = RIGHT})
                                .into(s.Total_EXP_text, "Total_EXP_text")),
                    double_gauge(836.0f, 28.0f, s.EXP_gauge_base, s.EXP_gauge),
                    ui::button("決定", theme::primary, {.width = 400.0f, .height = 80.0f, .role = &theme::heading})
                        .on_tap("Click_Decision", [&s] { s.Click_Decision(); })))
                .at(290.0f, 0.0f)
                .mount(host);
            // Shares the left panel's x of -470, so the effect sits over the staff member, and is
            // mounted after the panels and the cover.
            add_burst(host, "Upgrade_Eff_obj", 240.0f, theme::amber, s.Upgrade_Eff_obj, Menu_art::MENU_EFF::LEVEL_UP)
                .position = {-470.0f, 60.0f, 0.0f};
            // Built in either case, so EXP_debug_text is bound even when DEBUG_FLAG is false; the
            // flag just decides whether the object starts active.
            ui::label(theme::small, "", {.width = 300.0f, .height = 300.0f, .align = LEFT})
                .into(s.EXP_debug_text, "EXP_debug_text")
                .at(290.0f, 0.0f)
                .with([](engine::Object& o) { o.set_active(GAME_define::DEBUG_FLAG); })
                .mount(host);
            return host;
        });
}

ui::Element worker_lvmax_screen(Worker_LvMAXup*& out) {
    return ui::Element(
        "Worker_LvMAXup_Screen", [&out](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& host = parent.add_child(name);
            host.size = {1500.0f, 700.0f};
            host.position = {-40.0f, -70.0f, 0.0f};
            auto& s = host.add<Worker_LvMAXup>();
            out = &s;

            // Both panels of this screen hold a Name_frame with a Name_text, so those names alone
            // do not tell them apart; the outer names Worker_state_frame and Item_frame do. The
            // left panel spans -750 to -110, the right one -70 to 730.
            ui::panel(
                {.width = 640.0f, .height = 700.0f, .padding = 24.0f},
                ui::column({.gap = 16.0f},
                           picture_well(580.0f, 420.0f, 40.0f, s.Worker_img, "Worker_img",
                                        "店員選択から\n店員を選んでください"),
                           ui::group(580.0f, 64.0f, ui::plate(580.0f, 64.0f, theme::panel_light, 14.0f),
                                     ui::label(theme::heading, "", {.width = 560.0f, .height = 56.0f})
                                         .into(s.Worker_name_text, "Name_text"))
                               .named("Name_frame"),
                           ui::group(580.0f, 120.0f,
                                     ui::label(theme::body, "", {.width = 560.0f, .height = 116.0f, .align = LEFT})
                                         .into(s.Worker_status_text, "Status_text"))
                               .named("Status_frame"))
                    .named("Worker_state_frame"))
                .at(-430.0f, 0.0f)
                .mount(host);

            auto item = ITEM_DATA::ITEM_KND::WORKER_LVUP;
            // The step buttons here answer to single taps, not to a press and a release like those
            // of the ticket rows.
            ui::panel(
                {.width = 800.0f, .height = 700.0f, .padding = 32.0f},
                ui::column(
                    {.gap = 24.0f},
                    ui::button("店員選択", theme::info, {.width = 360.0f})
                        .on_tap("Click_Sel_Worker", [&s] { s.Click_Sel_Worker(); }),
                    ui::row({.gap = 24.0f}, ui::picture(Load_Asset::Get_Item_img(item), 120.0f, 120.0f),
                            ui::group(500.0f, 120.0f,
                                      ui::label(theme::body, "", {.width = 500.0f, .height = 116.0f, .align = LEFT})
                                          .into(s.Item_name_text, "Name_text"))
                                .named("Name_frame")),
                    ui::row({.gap = 32.0f},
                            ui::button("－", theme::quiet, {.width = 120.0f, .height = 96.0f, .role = &theme::title})
                                .on_tap("Click_LV_val_minus", [&s] { s.Click_LV_val_button(false); }),
                            ui::group(300.0f, 140.0f, ui::plate(300.0f, 140.0f, theme::well),
                                      ui::label(theme::title, "", {.width = 280.0f, .height = 130.0f})
                                          .into(s.Item_LV_text, "LV_text"))
                                .named("LV_frame"),
                            ui::button("＋", theme::primary, {.width = 120.0f, .height = 96.0f, .role = &theme::title})
                                .on_tap("Click_LV_val_plus", [&s] { s.Click_LV_val_button(true); })),
                    ui::button("決定", theme::primary, {.width = 400.0f, .height = 80.0f, .role = &theme::heading})
                        .on_tap("Click_Decision", [&s] { s.Click_Decision(); }))
                    .named("Item_frame"))
                .at(330.0f, 0.0f)
                .mount(host);
            return host;
        });
}

}  // namespace upgrade
