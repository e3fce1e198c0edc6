// Layout of the unit cell: a frame in the rank's colour, the icon in a well, the rank badge, the name, the level and
// the tier marks, and the marks that screens switch on.
#include "engine/widgets/button.h"
#include "ui/skins.h"
#include "units/unit_cell.h"

namespace units {

namespace {

constexpr float W = UNIT_CELL_W;
constexpr float H = UNIT_CELL_H;
constexpr float ICON_W = W - 16.0f;
constexpr float ICON_H = H - 116.0f;  // leaves two lines for the name under it
constexpr float ICON_Y = H / 2.0f - 8.0f - ICON_H / 2.0f;

engine::Object& veil(engine::Object& parent, const std::string& name, float w, float h, theme::Color c) {
    auto& o = parent.add_child(name);
    o.size = {w, h};
    auto& img = o.add<engine::Image>();
    img.color = c;
    img.corner_radius = 12.0f;
    img.raycast_target = false;
    return o;
}

ui::LabelOptions left(float w, float h) {
    return {.width = w, .height = h, .align = engine::render::HorizontalAlign::Left};
}

}  // namespace

ui::Element unit_cell() {
    return ui::Element("Common_Unit_button", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& cell = parent.add_child(name);
        cell.size = {W, H};
        // The button comes first: the frame hands the pointer to the first handler on its object.
        auto& button = cell.add<engine::Button>();
        auto& c = cell.add<Common_Unit_button>();
        // The frame takes the pointer; its outline carries the rank's colour.
        auto& frame = cell.add<engine::Image>();
        frame.color = theme::amber;
        frame.corner_radius = 16.0f;
        c.Frame_img = engine::Ref<engine::Image>(&frame);
        auto& inner = veil(cell, "Inner", W - 8.0f, H - 8.0f, theme::panel);
        (void)inner;
        button.on_down = [&c] { c.Push_Down(); };
        button.on_up = [&c] { c.Push_Up(); };
        button.add_listener([&c] { c.Click(); });

        auto& well = veil(cell, "Icon_well", ICON_W, ICON_H, theme::well);
        well.position = {0.0f, ICON_Y, 0.0f};
        ui::picture(nullptr, ICON_W - 8.0f, ICON_H - 8.0f).at(0.0f, ICON_Y).into(c.Unit_img, "Unit_img").mount(cell);

        // An empty slot: a ring with a word in the well.
        ui::group(ICON_W - 8.0f, ICON_H - 8.0f,
                  ui::plate(96.0f, 96.0f, theme::panel, 48.0f).with([](engine::Object& o) {
                      if (auto* g = o.get<engine::Graphic>()) g->raycast_target = false;
                  }),
                  ui::label(theme::body, "空き", {.width = 96.0f, .height = 48.0f}))
            .at(0.0f, ICON_Y)
            .into(c.Empty_mark, "Empty_mark")
            .hidden()
            .mount(cell);

        // Appearance: the borrowed look's icon in a small frame at the icon's lower right.
        ui::group(64.0f, 64.0f, ui::plate(64.0f, 64.0f, theme::ink, 10.0f),
                  ui::picture(nullptr, 56.0f, 56.0f).into(c.App_img, "App_img"))
            .at(ICON_W / 2.0f - 32.0f, ICON_Y - ICON_H / 2.0f + 32.0f)
            .into(c.App_frame, "App_frame")
            .hidden()
            .mount(cell);

        // Rank badge.
        auto& badge = cell.add_child("Rank_badge");
        badge.size = {48.0f, 48.0f};
        badge.position = {-W / 2.0f + 30.0f, H / 2.0f - 30.0f, 0.0f};
        auto& dot = badge.add<engine::Image>();
        dot.color = theme::ink;
        dot.corner_radius = 24.0f;
        dot.outline_width = 3.0f;
        dot.outline = theme::amber;
        dot.raycast_target = false;
        ui::label(theme::body, "", {.width = 48.0f, .height = 44.0f}).into(c.RANK_text, "RANK_text").mount(badge);

        // The longest catalogue names take a second line, broken between words.
        ui::label(theme::small, "", {.width = W - 16.0f, .height = 56.0f})
            .at(0.0f, -H / 2.0f + 77.0f)
            .into(c.Unit_NAME_text, "Unit_NAME_text")
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) {
                    t->style().color = theme::text;
                    t->style().rich = false;  // a name the player typed
                    t->style().whole_words = true;
                    t->style().line_spacing = 0.8f;
                }
            })
            .mount(cell);
        ui::label(theme::body, "", left(96.0f, 36.0f))
            .at(-W / 2.0f + 8.0f + 48.0f, -H / 2.0f + 28.0f)
            .into(c.Unit_LV_text, "Unit_LV_text")
            .mount(cell);
        ui::label(theme::small, "", {.width = 92.0f, .height = 32.0f, .align = engine::render::HorizontalAlign::Right})
            .at(W / 2.0f - 8.0f - 46.0f, -H / 2.0f + 28.0f)
            .into(c.Tier_text, "Tier_text")
            .mount(cell);

        // Disc count over the icon's foot.
        ui::label(theme::value, "", {.width = ICON_W, .height = 36.0f})
            .at(0.0f, ICON_Y - ICON_H / 2.0f + 22.0f)
            .into(c.Chip_NUM_text, "Chip_NUM_text")
            .hidden()
            .mount(cell);

        // Sort value line across the icon's foot.
        ui::group(ICON_W, 36.0f, ui::plate(ICON_W, 36.0f, theme::ink, 8.0f),
                  ui::label(theme::small, "", {.width = ICON_W - 8.0f, .height = 32.0f})
                      .into(c.Sort_text, "Sort_text")
                      .with([](engine::Object& o) {
                          if (auto* t = o.get<engine::Text>()) t->style().color = theme::amber;
                      }))
            .at(0.0f, ICON_Y - ICON_H / 2.0f + 60.0f)
            .into(c.Sort_Box, "Sort_Box")
            .hidden()
            .mount(cell);

        // Placed in the formation / not selectable: a veil with a word.
        auto& ex = veil(cell, "EX_sel_Box", W - 8.0f, H - 8.0f, theme::Color{0.05f, 0.03f, 0.1f, 0.65f});
        ui::label(theme::body, "", {.width = W - 16.0f, .height = 48.0f}).into(c.EX_sel_text, "EX_sel_text").mount(ex);
        c.EX_sel_Box = engine::Ref<engine::Object>(&ex);
        ex.set_active(false);
        auto& block = veil(cell, "Not_Sel_obj", W - 8.0f, H - 8.0f, theme::Color{0.05f, 0.03f, 0.1f, 0.65f});
        ui::label(theme::small, "", {.width = W - 16.0f, .height = 64.0f})
            .into(c.Not_Sel_text, "Not_Sel_text")
            .with([](engine::Object& o) {
                if (auto* t = o.get<engine::Text>()) t->style().color = theme::coral;
            })
            .mount(block);
        c.Not_Sel_obj = engine::Ref<engine::Object>(&block);
        block.set_active(false);

        ui::badge().at(W / 2.0f - 20.0f, H / 2.0f - 20.0f).into(c.Notice_icon, "Notice_icon").hidden().mount(cell);

        // Selection: a light plate just larger than the cell, drawn first of the children, so that it shows as a
        // ring in place of the rank's frame.
        auto& sel = cell.add_child("Sel_img");
        sel.size = {W + 12.0f, H + 12.0f};
        auto& ring = sel.add<engine::Image>();
        ring.color = theme::text;
        ring.corner_radius = 20.0f;
        ring.raycast_target = false;
        sel.set_sibling_index(0);
        c.Sel_img = engine::Ref<engine::Object>(&sel);
        sel.set_active(false);

        auto& push = cell.add_child("Push_box_obj");
        push.size = {W - 24.0f, 8.0f};
        push.position = {0.0f, -H / 2.0f + 8.0f, 0.0f};
        auto& push_img = push.add<engine::Image>(std::make_shared<const engine::render::Picture>());
        push_img.type = engine::Image::Type::Filled;
        push_img.fill.amount = 0.0f;
        push_img.color = theme::jade;
        push_img.raycast_target = false;
        c.Push_box_obj = engine::Ref<engine::Image>(&push_img);
        return cell;
    });
}

}  // namespace units
