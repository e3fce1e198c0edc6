// Layout of the item cell.
#include "engine/widgets/button.h"
#include "ui/skins.h"
#include "units/item_cell.h"

namespace units {

namespace {

constexpr float CELL_H = ITEM_CELL_H;
// The well, the icon's picture, the ring, the name's box and the bare square of show_icon_only()
// take their measures from this side, so a change here moves them together. With 112 the name's
// box runs from y -8 down to -92, which is 84 high.
constexpr float ICON = 112.0f;
// The name's box: from under the icon down to a little above the long-press gauge along the bottom edge.
constexpr float NAME_TOP = CELL_H / 2.0f - 8.0f - ICON + 4.0f, NAME_BOTTOM = -CELL_H / 2.0f + 16.0f;

// Makes a new default-constructed picture on each call, so no two gauges share one.
engine::PictureRef blank() {
    return std::make_shared<const engine::render::Picture>();
}

}  // namespace

// Returns a builder rather than a finished cell. The lambda takes width by value because it must
// not depend on the parameter once this function has returned. The order of the children inside
// matters: later siblings are drawn over earlier ones.
ui::Element item_cell(float width) {
    return ui::Element(
        "Common_Item_frame", [width](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& cell = parent.add_child(name);
            cell.size = {width, CELL_H};
            auto& skin = cell.add<ui::PanelSkin>(theme::panel_light, 12.0f);
            skin.shadow = false;
            // The button comes first: the frame hands the pointer to the first handler on its object.
            auto& button = cell.add<engine::Button>();
            auto& c = cell.add<Common_Item_frame>();
            // The three handlers hold a plain reference to the component. That holds because the
            // button and the component sit on the same object; a component taken away on its own
            // would leave the handlers dangling.
            button.on_down = [&c] { c.Push_Down(); };
            button.on_up = [&c] { c.Push_Up(); };
            button.add_listener([&c] { c.Click(); });

            // The icon's centre: 108 - 8 - 56 = 44 above the middle of the cell. The icon square
            // then spans y 100 to -12, leaving 8 free under the top edge.
            const float icon_y = CELL_H / 2.0f - 8.0f - ICON / 2.0f;
            // The round well under a disc: the unit's icon sits inside it, a little smaller.
            auto& mask = cell.add_child("DISC_MASK");
            mask.size = {ICON, ICON};
            mask.position = {0.0f, icon_y, 0.0f};
            auto& mask_img = mask.add<engine::Image>();
            mask_img.color = theme::well;
            // Half the side, 56 of 112, rounds the square to a full circle.
            mask_img.corner_radius = ICON / 2.0f;
            // The decorations built here do not take the pointer, so that a press on them still
            // reaches the button on the cell.
            mask_img.raycast_target = false;
            // Here the image is switched off while its object stays active. The ring below is
            // hidden as a whole object instead, so showing a disc takes a different switch for
            // each of the two.
            mask_img.enabled(false);
            c.DISC_MASK = engine::Ref<engine::Image>(&mask_img);

            // At 104 a side the picture leaves 4 of the 112 well free all round. It is mounted
            // after the well and so is drawn over it.
            ui::picture(nullptr, ICON - 8.0f, ICON - 8.0f)
                .at(0.0f, icon_y)
                .into(c.Item_img_obj, "Item_img_obj")
                .mount(cell);
            // Mounted after the well and the icon but then moved to sibling index 0. Left at its
            // own place, this larger disc would cover both of them instead of showing as a rim.
            ui::Element("DISC_frame",
                        [](engine::Object& p, const std::string& n) -> engine::Object& {
                            auto& o = p.add_child(n);
                            o.size = {ICON, ICON};
                            // An amber disc just larger than the mask, drawn under it: a ring around the icon.
                            o.size = {ICON + 12.0f, ICON + 12.0f};
                            auto& ring = o.add<engine::Image>();
                            ring.color = theme::amber;
                            // Half of the 124 side, so the disc is round, and 6 of it show beyond
                            // the well on each side.
                            ring.corner_radius = ICON / 2.0f + 6.0f;
                            ring.raycast_target = false;
                            return o;
                        })
                .at(0.0f, icon_y)
                .into(c.DISC_frame, "DISC_frame")
                .hidden()
                .mount(cell)
                .set_sibling_index(0);
            // The count lies over the lower right of the icon. The box is 96 wide and centred 56
            // in from the right edge, so its right side stays 8 inside the cell at any width. Its
            // bottom is at 44 - 56 + 20 - 16 = -8, exactly where the name's box begins.
            ui::label(theme::value, "",
                      {.width = 96.0f, .height = 32.0f, .align = engine::render::HorizontalAlign::Right})
                .at(width / 2.0f - 56.0f, icon_y - ICON / 2.0f + 20.0f)
                .into(c.Item_Num_text, "Item_Num_text")
                .hidden()
                .mount(cell);
            // Three close lines: the longest item names need them. A name breaks only between words, so a cell
            // that shows any item's name is at least as wide as its longest word.
            ui::label(theme::small, "", {.width = width - 8.0f, .height = NAME_TOP - NAME_BOTTOM})
                .at(0.0f, (NAME_TOP + NAME_BOTTOM) / 2.0f)
                .into(c.Item_name_text, "Item_name_text")
                .with([](engine::Object& o) {
                    if (auto* t = o.get<engine::Text>()) {
                        t->style().color = theme::text;
                        // Tightened spacing is what lets three lines share the 84 high box.
                        t->style().line_spacing = 0.8f;
                        t->style().whole_words = true;
                    }
                })
                .mount(cell);
            // The veil covers the whole cell and is mounted after the icon, count and name, so it
            // dims them. The rate plate and the gauge are mounted later and stay bright above it.
            ui::Element("Cross_img",
                        [width](engine::Object& p, const std::string& n) -> engine::Object& {
                            auto& o = p.add_child(n);
                            o.size = {width, CELL_H};
                            auto& veil = o.add<engine::Image>();
                            veil.color = theme::Color{0.05f, 0.03f, 0.1f, 0.6f};
                            veil.corner_radius = 12.0f;
                            veil.raycast_target = false;
                            auto& x = o.add_child("Mark");
                            x.size = {120.0f, 120.0f};
                            x.add<engine::Text>("×", theme::style({96, theme::coral})).raycast_target = false;
                            return o;
                        })
                .into(c.Cross_img, "Cross_img")
                .hidden()
                .mount(cell);
            // The plate spans y 106 to 70 and so overlaps the top of the icon, which reaches up to
            // 100.
            ui::group(112.0f, 36.0f, ui::plate(112.0f, 36.0f, theme::well, 10.0f),
                      ui::label(theme::small, "", {.width = 104.0f, .height = 32.0f})
                          .into(c.Rate_text, "Rate_text")
                          .with([](engine::Object& o) {
                              if (auto* t = o.get<engine::Text>()) {
                                  t->style().color = theme::amber;
                              }
                          }))
                .at(0.0f, CELL_H / 2.0f - 20.0f)
                .into(c.Rate_frame, "Rate_frame")
                .hidden()
                .mount(cell);
            // The long-press gauge along the bottom edge.
            auto& push = cell.add_child("Push_box_obj");
            // The gauge spans y -104 to -96, which keeps it 4 clear of the name's box above it.
            push.size = {width - 16.0f, 8.0f};
            push.position = {0.0f, -CELL_H / 2.0f + 8.0f, 0.0f};
            auto& push_img = push.add<engine::Image>(blank());
            push_img.type = engine::Image::Type::Filled;
            // A filled image draws just this share of itself, so the gauge starts empty and grows
            // by its amount, not by its size.
            push_img.fill.amount = 0.0f;
            push_img.color = theme::jade;
            push_img.raycast_target = false;
            c.Push_box_obj = engine::Ref<engine::Image>(&push_img);
            return cell;
        });
}

// Reshapes a cell that is already built. Nothing here keeps the texts hidden afterwards, so it
// must follow whatever step last showed them. Members that are not set are skipped.
void show_icon_only(Common_Item_frame& c) {
    // The list mixes references to components, whose objects must be asked for, with a reference
    // to an object. The null entries stand for unset members and are passed over in the loop.
    for (engine::Object* o : {c.Item_Num_text ? &c.Item_Num_text->object() : nullptr,
                              c.Item_name_text ? &c.Item_name_text->object() : nullptr, c.Rate_frame.get()})
        if (o) o->set_active(false);
    auto& cell = c.object();
    // 112 + 16 = 128, so the icon keeps a margin of 8 and the 124 wide ring still fits inside.
    const float side = ICON + 16.0f;
    cell.size = {side, side};
    // These three were built 44 above the middle, to leave room for the name. In the square they
    // must move together, or the ring and the well would no longer frame the icon.
    for (engine::Object* o : {c.Item_img_obj ? &c.Item_img_obj->object() : nullptr,
                              c.DISC_MASK ? &c.DISC_MASK->object() : nullptr, c.DISC_frame.get()})
        if (o) o->position = {0.0f, 0.0f, 0.0f};
    // The veil has a size of its own and does not follow the cell; at its old height of 216 it
    // would stick out of the square.
    if (c.Cross_img) c.Cross_img->size = cell.size;
    if (c.Push_box_obj) c.Push_box_obj->object().position = {0.0f, -side / 2.0f + 8.0f, 0.0f};
}

}  // namespace units
