// Layout of the staff list: a full-screen window with the slot counter and the close button over a grid of cells
// on the left and the detail panel on the right; and the cell itself.
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/upgrade/spell_common.h"
#include "units/upgrade/upgrade_widgets.h"
#include "units/upgrade/worker_list.h"

namespace upgrade {

namespace {
// Standing pictures are drawn at half size inside the cells and the panel; the record's own scale and offset
// apply within that holder.
constexpr float PICTURE_HOLDER_SCALE = 0.5f;
// The cell is drawn scaled down to its place in the grid; its texts are set large enough to stand at the floor there.
constexpr float CELL_DRAWN_SCALE = WORKER_GRID_W / 5.0f * 0.9f / WORKER_CELL;
constexpr float CELL_TEXT = 36.0f;  // the floor over the scale, rounded up to a whole size
static_assert(CELL_TEXT * CELL_DRAWN_SCALE >= theme::text_floor);
constexpr theme::TextRole cell_text{CELL_TEXT, theme::text};
}  // namespace

ui::Element worker_cell() {
    return ui::Element("Worker_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        const float S = WORKER_CELL;
        auto& o = parent.add_child(name);
        o.size = {S, S};
        auto& f = o.add<Worker_frame>();
        auto& bg = o.add<ui::PanelSkin>(theme::well, 20.0f);
        (void)bg;
        auto& b = o.add<engine::Button>();
        b.add_listener([&f] { f.Click(); });
        b.on_up = [&f] { f.Push_Up(); };

        // The picture, cut to the cell.
        auto& clip = o.add_child("Picture_mask");
        clip.size = {S - 12.0f, S - 12.0f};
        clip.add<engine::Mask>();
        auto& holder = clip.add_child("Picture_holder");
        holder.size = {10.0f, 10.0f};
        holder.position = {0.0f, 36.0f, 0.0f};
        holder.scale = {PICTURE_HOLDER_SCALE, PICTURE_HOLDER_SCALE, 1.0f};
        auto& pic = holder.add_child("Worker_img");
        auto& img = pic.add<engine::Image>();
        img.raycast_target = false;
        f.Worker_img = engine::Ref<engine::Image>(&img);

        // The name takes a second line, broken between words, when it is long.
        ui::plate(S - 12.0f, 104.0f, theme::panel, 12.0f).named("Name_plate").at(0.0f, -S * 0.5f + 58.0f).mount(o);
        // The selection mark: the name plate turns jade.
        ui::plate(S - 12.0f, 104.0f, theme::jade, 12.0f)
            .into(f.Sel_img, "Sel_img")
            .at(0.0f, -S * 0.5f + 58.0f)
            .hidden()
            .mount(o);
        ui::label(cell_text, "", {.width = S - 24.0f, .height = 100.0f})
            .into(f.NAME_text, "NAME_text")
            .at(0.0f, -S * 0.5f + 58.0f)
            .with([](engine::Object& n) {
                if (auto* t = n.get<engine::Text>()) {
                    t->style().whole_words = true;
                    t->style().line_spacing = 0.8f;
                }
            })
            .mount(o);
        ui::label(cell_text, "", {.width = 150.0f, .height = 56.0f, .align = engine::render::HorizontalAlign::Left})
            .into(f.LV_text, "LV_text")
            .at(-S * 0.5f + 90.0f, S * 0.5f - 36.0f)
            .mount(o);
        ui::group(96.0f, 60.0f, ui::plate(96.0f, 60.0f, theme::jade, 12.0f),
                  ui::label(cell_text, "", {.width = 88.0f, .height = 56.0f}).into(f.NUM_text, "NUM_text"))
            .into(f.NUM_obj, "NUM_obj")
            .at(S * 0.5f - 58.0f, S * 0.5f - 38.0f)
            .hidden()
            .mount(o);
        ui::group(128.0f, 60.0f, ui::plate(128.0f, 60.0f, theme::coral, 12.0f),
                  ui::label(cell_text, "ロック", {.width = 120.0f, .height = 56.0f}))
            .into(f.Lock_img, "Lock_img")
            .at(S * 0.5f - 74.0f, S * 0.5f - 106.0f)
            .hidden()
            .mount(o);

        ui::group(S, S, ui::plate(S, S, theme::dim, 20.0f),
                  ui::label(cell_text, "選択不可", {.width = S - 24.0f, .height = 56.0f}))
            .into(f.Exclusion_Box, "Exclusion_Box")
            .hidden()
            .mount(o);
        ui::gauge(S - 40.0f, 12.0f, theme::sky)
            .into(f.Push_box_obj, "Push_box_obj")
            .at(0.0f, -S * 0.5f + 118.0f)
            .mount(o);
        if (f.Push_box_obj) f.Push_box_obj->fill.amount = 0.0f;
        ui::group(S - 24.0f, 60.0f, ui::plate(S - 24.0f, 60.0f, theme::panel_light, 10.0f),
                  ui::label(cell_text, "", {.width = S - 32.0f, .height = 56.0f}).into(f.Sort_text, "Sort_text"))
            .into(f.Sort_Box, "Sort_Box")
            .at(0.0f, -S * 0.5f + 144.0f)
            .hidden()
            .mount(o);
        // The cell's texts wrap or grow rather than shrink: shrunk, they would fall below the floor on the screen.
        for (auto* d : o.descendants())
            if (auto* t = d->get<engine::Text>(); t && t->style().max_size == CELL_TEXT)
                t->style().min_size = CELL_TEXT;
        return o;
    });
}

ui::Element worker_list() {
    return ui::Element("Worker_List", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& canvas = host.add<engine::Canvas>("UI_FRONT", 60);
        (void)canvas;
        host.add<ui::Dimmer>();
        auto& l = host.add<Worker_List>();
        Worker_List::instance = engine::Ref<Worker_List>(&l);
        const auto left = engine::render::HorizontalAlign::Left;

        auto& win = ui::plate(1560.0f, 860.0f, theme::panel).named("Window").mount(host);
        ui::row({.gap = 24.0f},
                ui::button("閉じる", theme::quiet, {.width = 180.0f})
                    .on_tap("Click_Cancel_Button", [&l] { l.Click_Cancel_Button(); }),
                ui::label(theme::title, "店員一覧", {.width = 700.0f, .height = 64.0f, .align = left}),
                ui::group(
                    200.0f, 64.0f, ui::plate(200.0f, 64.0f, theme::well, 14.0f),
                    ui::label(theme::value, "0/0", {.width = 180.0f, .height = 56.0f}).into(l.Sel_NUM_text, "NUM_text"))
                    .into(l.Sel_NUM_Frame, "Sel_NUM_Frame"))
            .at(-170.0f, 370.0f)
            .mount(win);

        // The grid and the detail panel end short of the side menu's tab, which hangs over the window's right edge.
        const float grid_w = WORKER_GRID_W;
        ui::scroll(grid_w, 720.0f, ui::group(grid_w, 720.0f).named("Worker_list_obj").into(l.Worker_list_obj))
            .into(l.Scroll_View, "Scroll_View")
            .at(-280.0f, -52.0f)
            .mount(win);

        // The detail panel of the last tapped member.
        auto& info = ui::plate(480.0f, 720.0f, theme::well).named("Info_panel").at(456.0f, -52.0f).mount(win);
        auto& clip = info.add_child("Picture_mask");
        clip.size = {440.0f, 270.0f};
        clip.position = {0.0f, 210.0f, 0.0f};
        clip.add<engine::Mask>();
        auto& holder = clip.add_child("Picture_holder");
        holder.size = {10.0f, 10.0f};
        holder.position = {0.0f, -20.0f, 0.0f};
        holder.scale = {PICTURE_HOLDER_SCALE, PICTURE_HOLDER_SCALE, 1.0f};
        auto& pic = holder.add_child("info_Worker_img");
        auto& img = pic.add<engine::Image>();
        img.raycast_target = false;
        l.info_Worker_img = engine::Ref<engine::Image>(&img);
        // Nobody viewed: the whole panel is the staff silhouette's well.
        empty_picture_well(472.0f, 712.0f, l.info_Worker_img, "店員をタップすると\n詳しく表示します").mount(info);
        ui::column(
            {.gap = 8.0f},
            ui::label(theme::heading, "", {.width = 440.0f, .height = 48.0f}).into(l.info_Name_text, "info_Name_text"),
            ui::label(theme::small, "", {.width = 440.0f, .height = 100.0f, .align = left})
                .into(l.info_Status_text_01, "info_Status_text_01"),
            ui::label(theme::small, "", {.width = 440.0f, .height = 100.0f, .align = left})
                .into(l.info_Status_text_02, "info_Status_text_02"),
            ui::label(theme::small, "", {.width = 440.0f, .height = 124.0f, .align = left})
                .into(l.info_Status_text_03, "info_Status_text_03"))
            .at(0.0f, -150.0f)
            .mount(info);
        host.set_active(false);
        return host;
    });
}

}  // namespace upgrade
