// Layout of the unit cell: a frame in the rank's colour, the icon in a well, the rank badge, the name, the level and
// the tier marks, and the marks that screens switch on.
#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "ui/skins.h"
#include "units/unit_cell.h"

namespace units {

namespace {

constexpr float W = UNIT_CELL_W;
constexpr float H = UNIT_CELL_H;
constexpr float ICON_W = W - 16.0f;
constexpr float ICON_H = H - 116.0f;  // leaves two lines for the name under it; lay_out_unit_cell refits it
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

void place(engine::Object* o, float x, float y, float w, float h) {
    if (!o) return;
    o->position = {x, y, 0.0f};
    o->size = {w, h};
}

// Sizes a text in the cell's own units: its role's size, or larger where the cell is drawn small, never shrinking
// below what is drawn at the floor.
void size_text(engine::Ref<engine::Text>& t, float role_size, float floor_here, float x, float y, float w, float h) {
    if (!t) return;
    auto& st = t->style();
    st.size = st.max_size = std::max(role_size, floor_here);
    st.min_size = floor_here;
    place(&t->object(), x, y, w, h);
}

// A cell drawn smaller than this gives up its tier marks and stands its level on the icon.
constexpr float COMPACT_BELOW = 0.65f;
// Smaller still (a nine-unit team's slots) the cell shows its icon and rank alone; a long press tells the rest.
constexpr float ICON_ONLY_BELOW = 0.45f;

}  // namespace

void lay_out_unit_cell(Common_Unit_button& c, float drawn_scale) {
    auto& cell = c.object();
    // The floor in the cell's own units, rounded up: sizes are fitted in whole pixels.
    const float f = theme::floor_at(drawn_scale);
    const float small = std::max(theme::small.size, f), body = std::max(theme::body.size, f);
    const bool compact = drawn_scale < COMPACT_BELOW, icon_only = drawn_scale < ICON_ONLY_BELOW;
    const bool has_unit = c.Unit_knd != CHAR_DATA_battle::UNIT_KND::None;
    // A line takes about one and a half times its size.
    const float row_h = std::ceil(body * 1.5f), name_h = std::ceil(small * 2.75f);
    const float badge_h = std::max(48.0f, row_h + 4.0f), badge_w = compact ? std::ceil(body * 1.9f) : badge_h;
    // The well reaches from the top to the level row at the foot; the name lies on a band over the well's foot and
    // the figure fills the well above the band (fit_name_banner). A cell drawn small has no room for a name below the
    // chin: it shows the figure over a foot row of its rank and level, and a long press tells the rest.
    const float foot = compact ? 12.0f + badge_h : 14.0f + row_h;
    const float icon_h = H - 8.0f - foot, icon_y = H / 2.0f - 8.0f - icon_h / 2.0f;

    place(cell.find("Icon_well"), 0.0f, icon_y, ICON_W, icon_h);
    if (c.Unit_img) place(&c.Unit_img->object(), 0.0f, icon_y, ICON_W - 8.0f, icon_h - 8.0f);
    if (c.Empty_mark) {
        place(c.Empty_mark.get(), 0.0f, icon_y, ICON_W - 8.0f, icon_h - 8.0f);
        const float ring = std::max(96.0f, std::ceil(body * 2.4f));
        for (const auto& child : c.Empty_mark->children()) {
            child->size = {ring, ring};
            if (auto* img = child->get<engine::Image>()) img->corner_radius = ring / 2.0f;
            if (auto* t = child->get<engine::Text>()) {
                child->size.y = std::ceil(body * 1.7f);
                t->style().size = t->style().max_size = body;
                t->style().min_size = f;
            }
        }
    }

    // The rank stands in the corner beside the head, or at the foot below the chin in a cell drawn small.
    auto* badge = cell.find("Rank_badge");
    const float badge_y = compact ? -H / 2.0f + 8.0f + badge_h / 2.0f : H / 2.0f - 6.0f - badge_h / 2.0f;
    place(badge, -W / 2.0f + 6.0f + badge_w / 2.0f, badge_y, badge_w, badge_h);
    if (badge)
        if (auto* dot = badge->get<engine::Image>()) dot->corner_radius = badge_h / 2.0f;
    size_text(c.RANK_text, theme::body.size, f, 0.0f, 0.0f, badge_w, badge_h - 4.0f);

    if (badge) badge->set_active(has_unit);
    {
        // The name stands at the well's foot and its band follows the lines it takes; across the card's inner width
        // eight full-width letters fit a line in the list.
        const float bottom = -H / 2.0f + foot + 4.0f;
        size_text(c.Unit_NAME_text, theme::small.size, f, 0.0f, bottom + name_h / 2.0f, W - 12.0f, name_h);
    }
    if (c.Unit_NAME_text) {
        c.Unit_NAME_text->style().vertical = engine::render::VerticalAlign::Bottom;
        c.Unit_NAME_text->style().whole_words = true;
    }
    if (auto* banner = cell.find("Name_plate")) banner->set_active(!compact && has_unit);
    if (c.Unit_NAME_text) c.Unit_NAME_text->object().set_active(!compact);
    if (c.Unit_LV_text) c.Unit_LV_text->object().set_active(!icon_only);
    fit_name_banner(c);

    auto* plate = cell.find("Lv_plate");
    if (plate) plate->set_active(compact && !icon_only && has_unit);
    // The disc count takes the tier marks' place in the foot row, below the chin.
    const bool discs = c.Chip_NUM_text && c.Chip_NUM_text->object().active_self();
    if (c.Tier_text) c.Tier_text->object().set_active(!compact && !discs);
    if (compact) {
        // Beside the rank at the foot.
        const float lv_w = std::min(std::ceil(body * 2.9f), W - 26.0f - badge_w);
        const float x = W / 2.0f - 8.0f - lv_w / 2.0f, y = badge_y;
        place(plate, x, y, lv_w, row_h);
        size_text(c.Unit_LV_text, theme::body.size, f, x, y, lv_w, row_h);
        if (c.Unit_LV_text) c.Unit_LV_text->style().align = engine::render::HorizontalAlign::Centre;
    } else {
        const float tier_w = std::ceil(small * 4.4f), lv_w = W - 20.0f - tier_w, y = -H / 2.0f + 10.0f + row_h / 2.0f;
        size_text(c.Unit_LV_text, theme::body.size, f, -W / 2.0f + 8.0f + lv_w / 2.0f, y, lv_w, row_h);
        if (c.Unit_LV_text) c.Unit_LV_text->style().align = engine::render::HorizontalAlign::Left;
        size_text(c.Tier_text, theme::small.size, f, W / 2.0f - 8.0f - tier_w / 2.0f, y, tier_w, row_h);
        size_text(c.Chip_NUM_text, theme::small.size, f, W / 2.0f - 8.0f - tier_w / 2.0f, y, tier_w, row_h);
    }

    const float icon_foot = icon_y - icon_h / 2.0f;
    const float sort_h = std::ceil(small * 1.5f) + 4.0f;
    if (c.Sort_Box) {
        place(c.Sort_Box.get(), 0.0f, icon_foot + 4.0f + sort_h / 2.0f, ICON_W, sort_h);
        for (const auto& child : c.Sort_Box->children())
            if (!child->get<engine::Text>()) child->size = {ICON_W, sort_h};
        size_text(c.Sort_text, theme::small.size, f, 0.0f, 0.0f, ICON_W - 8.0f, sort_h - 4.0f);
    }
    size_text(c.EX_sel_text, theme::body.size, f, 0.0f, 0.0f, W - 16.0f, row_h + 4.0f);
    // Two whole lines: "DISCが足りません" takes two at the floor in the list.
    size_text(c.Not_Sel_text, theme::small.size, f, 0.0f, 0.0f, W - 16.0f, std::ceil(small * 3.2f));
    // The notice mark keeps its own size on the screen.
    if (c.Notice_icon) c.Notice_icon->scale = glm::vec3(std::max(1.0f, 1.0f / std::max(drawn_scale, 0.05f)));
    c.laid_out_scale = drawn_scale;
}

namespace {

// The figure fills the well above the name's band (the whole well in an empty slot or a cell that shows no name), and
// the marks that stand on the figure's foot follow it.
void fit_figure(Common_Unit_button& c, float band_top) {
    auto* well = c.object().find("Icon_well");
    if (!well || !c.Unit_img) return;
    const float top = well->position.y + well->size.y / 2.0f - 4.0f;
    const float low = std::clamp(band_top, well->position.y - well->size.y / 2.0f + 4.0f, top - 8.0f);
    // The disc count stands in the tier marks' place (see lay_out_unit_cell), which it takes once shown.
    if (c.Tier_text && c.Chip_NUM_text && c.Chip_NUM_text->object().active_self())
        c.Tier_text->object().set_active(false);
    // The sort value stands on the band, below the chin, and the figure above it.
    float foot = low;
    if (c.Sort_Box && c.Sort_Box->active_self()) {
        c.Sort_Box->position.y = low + 4.0f + c.Sort_Box->size.y / 2.0f;
        foot = std::min(low + c.Sort_Box->size.y + 6.0f, top - 8.0f);
    }
    glm::vec2 box{ICON_W - 8.0f, std::max(top - foot, 8.0f)};
    // Above a long name the well is low: the figure narrows so that it still shows the head whole down to the chin.
    if (c.Icon_picture) {
        const glm::vec2 px = c.Icon_picture->pixel_size();
        if (px.x > 0.0f && px.y > 0.0f) box.x = std::min(box.x, std::floor(box.y / ICON_SHOWN_AT_LEAST * px.x / px.y));
    }
    auto& img = c.Unit_img->object();
    img.position = {0.0f, (top + foot) / 2.0f, 0.0f};
    img.size = box;
    if (c.Icon_picture && (c.Icon_crop_box != box || !c.Unit_img->picture)) {
        c.Unit_img->picture = crop_icon(c.Icon_picture, box);
        c.Icon_crop_box = box;
    }
    // The borrowed look's icon stands beside the chin, right of the head.
    if (c.App_frame) c.App_frame->position = {ICON_W / 2.0f - 2.0f - c.App_frame->size.x / 2.0f, foot + 28.0f, 0.0f};
    // The block's word stands at the figure's top (its veil covers the cell).
    if (c.Not_Sel_text) {
        auto& o = c.Not_Sel_text->object();
        o.position.y = top - o.size.y / 2.0f;
    }
}

}  // namespace

engine::PictureRef crop_icon(const engine::PictureRef& icon, glm::vec2 box) {
    if (!icon || box.x <= 0.0f || box.y <= 0.0f) return icon;
    const glm::vec2 px = icon->pixel_size();
    if (px.x <= 0.0f || px.y <= 0.0f) return icon;
    // As fractions of the picture: the widest part of the box's shape that the picture holds.
    glm::vec2 span{1.0f, box.y / box.x * px.x / px.y};
    if (span.y > 1.0f) span = {1.0f / span.y, 1.0f};
    // The head whole down to the chin with all the room left above it, so that the figure's top (hair, a hat) shows
    // whole whenever the box is tall enough for both; kept inside the picture.
    const glm::vec2 want{(ICON_FACE.min.x + ICON_FACE.max.x) / 2.0f - span.x / 2.0f,
                         std::max(ICON_HEAD.max.y - span.y, 0.0f)};
    const glm::vec2 from = glm::clamp(want, glm::vec2(0.0f), glm::vec2(1.0f) - span);
    auto crop = std::make_shared<engine::render::Picture>(*icon);
    const glm::vec2 uv = icon->uv_max - icon->uv_min;
    crop->uv_min = icon->uv_min + uv * from;
    crop->uv_max = icon->uv_min + uv * (from + span);
    crop->border = glm::vec4(0.0f);
    return crop;
}

void fit_name_banner(Common_Unit_button& c) {
    auto* banner = c.object().find("Name_plate");
    if (!banner || !banner->active_self() || !c.Unit_NAME_text) {
        fit_figure(c, -H);
        return;
    }
    const auto& name = c.Unit_NAME_text->object();
    const auto& rep = c.Unit_NAME_text->report();
    // The longest names, broken between words, take more lines than a small cell holds: they fill the lines.
    auto& st = c.Unit_NAME_text->style();
    if (st.whole_words && (!rep.fits || rep.overflow)) st.whole_words = false;
    const auto& lines = rep.bounds;
    const float bottom = name.position.y - name.size.y / 2.0f - 6.0f;
    const float h = std::max(lines.size().y, 0.0f) + 12.0f;
    banner->size = {W - 8.0f, h};
    banner->position = {0.0f, bottom + h / 2.0f, 0.0f};
    fit_figure(c, bottom + h);
}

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

        // Appearance: the borrowed look's icon in a small frame at the icon's lower right, narrow enough to stand
        // beside the head.
        ui::group(44.0f, 44.0f, ui::plate(44.0f, 44.0f, theme::ink, 8.0f),
                  ui::picture(nullptr, 38.0f, 38.0f).into(c.App_img, "App_img"))
            .at(ICON_W / 2.0f - 24.0f, ICON_Y - ICON_H / 2.0f + 24.0f)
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

        // The name lies on a band over the well's foot, below the figure (see fit_name_banner).
        veil(cell, "Name_plate", W - 16.0f, 48.0f, theme::ink.with_alpha(0.94f)).set_active(false);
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
        // A plate under the level, shown when the level stands on the icon (a cell drawn small).
        auto& lv_plate = veil(cell, "Lv_plate", 96.0f, 36.0f, theme::ink);
        lv_plate.set_active(false);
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
                if (auto* t = o.get<engine::Text>()) {
                    t->style().color = theme::coral;
                    t->style().whole_words = true;  // "DISCが" over "足りません"
                }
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
        lay_out_unit_cell(c, 1.0f);
        return cell;
    });
}

}  // namespace units
