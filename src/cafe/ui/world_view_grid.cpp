// Views of the grid objects: floor tiles (picture, facing arrow, tap diamond), wall cells (picture, wall furniture,
// decoration, seal, tap parallelogram) and furniture slots (picture, front part, decoration, dish, balloon, warning
// mark, facing arrow, progress bar and price text).
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/ui/world_view_parts.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "shell/asset_lists.h"
#include "ui/theme.h"

namespace cafe::ui_scene {

namespace {

using D = CAFE_DATA::DIRECTION;
using GS = GameManager_CAFE::CAFE_STATE;

glm::vec2 for_facing(const ITEM_DATA::DirectionMap& m, D d) {
    const auto it = m.find(d);
    return it != m.end() ? it->second : glm::vec2{0.0f};
}

// Arrow mirroring by facing: left-right, top-bottom.
std::pair<bool, bool> arrow_flips(D d) {
    switch (d) {
        case D::RIGHT: return {false, true};
        case D::BACK: return {true, true};
        case D::LEFT: return {true, false};
        default: return {false, false};
    }
}

void set_picture(engine::SpriteRenderer& sr, engine::PictureRef p) {
    if (sr.picture != p) sr.picture = std::move(p);
}

}  // namespace

engine::Ref<engine::Object>& label_layer() {
    static engine::Ref<engine::Object> layer;
    return layer;
}

engine::SpriteRenderer& sprite_child(engine::Object& parent, const std::string& name, const std::string& layer) {
    auto& o = parent.add_child(name);
    auto& sr = o.add<engine::SpriteRenderer>();
    sr.sorting.sorting_layer = layer;
    return sr;
}

namespace {

// A renderer made on first need: a child, or the owner's own when `name` is empty. Most cells never show most
// parts, and every object costs each frame.
engine::SpriteRenderer& need(engine::Ref<engine::SpriteRenderer>& r, engine::Object& owner, const char* name,
                             const char* layer, const char* picture = nullptr) {
    if (!r) {
        engine::SpriteRenderer* sr = nullptr;
        if (*name) {
            sr = &sprite_child(owner, name, layer);
        } else {
            sr = &owner.add<engine::SpriteRenderer>();
            sr->sorting.sorting_layer = layer;
        }
        if (picture) sr->picture = Load_Asset::Get_Asset_Sprite(picture);
        r = engine::Ref<engine::SpriteRenderer>(sr);
    }
    return *r;
}

void hide(engine::Ref<engine::SpriteRenderer>& r) {
    if (r) r->visible = false;
}

constexpr const char* ARROW = "Img/Cafe/Scene/Facing_arrow.png";

}  // namespace

// Floor tiles: the picture on the tile itself, the arrow made when the tile first turns.

void Floor_view::awake() {
    floor_ = object().get<Floor_scr>();
    need(img_, object(), "", "CAFE_FLOOR");
    auto& shape = object().add<engine::WorldShape>();
    shape.kind = engine::WorldShape::Kind::Diamond;
    shape.size = {5.12f, 2.56f};
    shape.sorting_from_sprite = false;
    shape.sorting.sorting_layer = "CAFE_FLOOR";
    Floor_scr* f = floor_;
    shape.on_click = [f] {
        if (f) f->Touch_Calc();
    };
    shape_ = engine::Ref<engine::WorldShape>(&shape);
}

void Floor_view::update() {
    if (!floor_ || !img_) return;
    if (first_ || shown_ != floor_->knd) {
        shown_ = floor_->knd;
        first_ = false;
        set_picture(*img_, shown_ == ITEM_DATA::FLOOR_KND::None ? nullptr : Load_Asset::Get_Floor_img(shown_, 0));
    }
    const D d = floor_->Floor_direction;
    img_->flip_x = d == D::FRONT || d == D::BACK;
    img_->order(floor_->sort_order);
    shape_->sorting.order = floor_->sort_order;
    if (shape_->enabled() != floor_->tap_enabled) shape_->enabled(floor_->tap_enabled);
    const bool arrow_on = floor_->knd != ITEM_DATA::FLOOR_KND::None && floor_->Direction_cnt > 0.0f;
    if (!arrow_on) return hide(arrow_);
    auto& arrow = need(arrow_, object(), "Direction_obj", "CAFE_BALLOON", ARROW);
    const auto [fx, fy] = arrow_flips(d);
    arrow.visible = true;
    arrow.flip_x = fx;
    arrow.flip_y = fy;
    arrow.color = engine::render::WHITE.with_alpha(floor_->Direction_cnt);
    arrow.order(floor_->sort_order);
}

// Wall cells: the picture on the cell itself; wall furniture, decoration and seal when there are any; the tap
// area only in layout mode.

void Wall_view::awake() {
    wall_ = object().get<Wall_scr>();
    need(img_, object(), "", "CAFE_WALL");
}

void Wall_view::update() {
    if (!wall_ || !img_) return;
    const bool mirrored = wall_->Reverse_flag;
    if (first_ || shown_ != wall_->knd) {
        shown_ = wall_->knd;
        first_ = false;
        set_picture(*img_, shown_ == ITEM_DATA::WALL_KND::None ? nullptr : Load_Asset::Get_Wall_img(shown_));
    }
    img_->flip_x = mirrored;
    img_->order(wall_->sort_order);
    const bool layout = GameManager_CAFE::Cafe_state() == GS::LAYOUT;
    if (layout && !shape_) {
        // The wall's parallelogram: vertical sides 2.56 high, the far side 1.28 lower; drawn for the right strip
        // and mirrored for the left one.
        auto& area = object().add_child("Collider");
        area.rotation = {0.0f, 0.0f, -90.0f};
        auto& shape = area.add<engine::WorldShape>();
        shape.kind = engine::WorldShape::Kind::Parallelogram;
        shape.size = {2.56f, 2.56f};
        shape.skew = 1.28f;
        shape.sorting_from_sprite = false;
        shape.sorting.sorting_layer = "CAFE_WALL";
        Wall_scr* w = wall_;
        shape.on_click = [w] {
            if (w) w->Touch_Layout();
        };
        shape_ = engine::Ref<engine::WorldShape>(&shape);
    }
    if (shape_) {
        if (shape_->enabled() != layout) shape_->enabled(layout);
        shape_->object().scale.x = mirrored ? -1.0f : 1.0f;
        shape_->sorting.order = wall_->sort_order;
    }
    if (wall_->WallFurniture_CanSet_flag()) {
        hide(seal_);
    } else {
        auto& seal = need(seal_, object(), "Seal_flag_img", "CAFE_FLASH", "Img/Cafe/Scene/Seal.png");
        seal.visible = true;
        seal.flip_x = mirrored;
        seal.order(wall_->sort_order + 1);
    }

    const float s = mirrored ? 1.0f : -1.0f;
    const auto host = ITEM_DATA::Out_Furniture_knd_dat(wall_->Wall_Furniture_knd);
    const bool has_furniture = host && wall_->Wall_Furniture_knd != ITEM_DATA::FURNITURE_KND::None;
    if (!has_furniture) {
        hide(furniture_);
        hide(decoration_);
        shown_furniture_ = shown_decoration_ = ITEM_DATA::FURNITURE_KND::None;
        return;
    }
    auto& furniture = need(furniture_, object(), "Wall_Furniture_obj", "CAFE_WALL");
    if (shown_furniture_ != wall_->Wall_Furniture_knd) {
        shown_furniture_ = wall_->Wall_Furniture_knd;
        set_picture(furniture, Load_Asset::Get_Furniture_img(shown_furniture_, 0, 0));
    }
    furniture.visible = wall_->wall_furniture_shown;
    const glm::vec2 c = for_facing(host->correct_XY, mirrored ? D::RIGHT : D::LEFT);
    furniture.object().position = {c.x * s, c.y, 0.0f};
    furniture.flip_x = mirrored;
    furniture.order(wall_->sort_order + 1);

    const auto deco = ITEM_DATA::Out_Furniture_knd_dat(wall_->Decoration_knd);
    if (!deco || wall_->Decoration_knd == ITEM_DATA::FURNITURE_KND::None) {
        hide(decoration_);
        shown_decoration_ = ITEM_DATA::FURNITURE_KND::None;
        return;
    }
    auto& decoration = need(decoration_, object(), "Decoration_obj", "CAFE_WALL");
    if (shown_decoration_ != wall_->Decoration_knd) {
        shown_decoration_ = wall_->Decoration_knd;
        set_picture(decoration, Load_Asset::Get_Furniture_img(shown_decoration_, 0, 0));
    }
    decoration.visible = wall_->wall_furniture_shown;
    const float d = host->Deco_scale;
    const glm::vec2 have = for_facing(host->Have_XY, D::FRONT);
    const glm::vec2 dc = for_facing(deco->correct_XY, D::FRONT);
    decoration.object().position =
        furniture.object().position + glm::vec3{have.x + d * s * dc.x, have.y + d * dc.y, 0.0f};
    decoration.object().scale = {d, d, 1.0f};
    decoration.flip_x = mirrored;
    decoration.order(wall_->sort_order + 2);
}

// Furniture slots: the picture on the slot itself (placed at the picture's point with the kind's scale); every
// other part made when first shown.

void Furniture_view::awake() {
    slot_ = object().get<Furniture_scr>();
    need(img_, object(), "", "OBJECT").visible = false;
}

void Furniture_view::pictures() {
    const auto& rec = slot_->record();
    const bool none = slot_->knd == ITEM_DATA::FURNITURE_KND::None || !rec;
    const bool behind = slot_->behind_picture();
    // A front part for the side shown; a kind without a behind view uses its front side's.
    const bool has_front =
        !none && (rec->FB_flag ? (behind ? rec->front_flag_B : rec->front_flag_F) : rec->front_flag_F);
    if (knd_ != slot_->knd || frame_ != slot_->frame || behind_ != behind) {
        knd_ = slot_->knd;
        frame_ = slot_->frame;
        behind_ = behind;
        set_picture(*img_, none ? nullptr : Load_Asset::Get_Furniture_img(knd_, frame_, behind ? 1 : 0));
        if (has_front)
            set_picture(need(front_, object(), "Front_obj", "OBJECT"),
                        Load_Asset::Get_Furniture_img(knd_, frame_, behind ? 3 : 2));
    }
    img_->visible = !none;
    if (!has_front) hide(front_);
    if (none) return;
    const bool mirrored = slot_->picture_mirrored();
    img_->flip_x = mirrored;
    img_->color = engine::render::WHITE.with_alpha(slot_->alpha);
    img_->order(slot_->sort_order);
    if (has_front) {
        front_->visible = true;
        front_->flip_x = mirrored;
        front_->color = img_->color;
        front_->order(slot_->sort_order + CAFE_DATA::CUSTOMER_NUM + 1011);
    }
}

void Furniture_view::extras() {
    const auto& rec = slot_->record();
    const bool none = slot_->knd == ITEM_DATA::FURNITURE_KND::None || !rec;
    if (none) {
        for (auto* r : {&decoration_, &dish_, &balloon_, &warning_, &arrow_}) hide(*r);
        if (bar_) bar_->visible = false;
        if (eff_) eff_->visible = false;
        return;
    }
    const D d = slot_->Funiture_direction;
    const glm::vec3 inv{1.0f / rec->Scale.x, 1.0f / rec->Scale.y, 1.0f};

    // Decoration on a piece that takes one.
    const auto deco = slot_->Decoration_knd == ITEM_DATA::FURNITURE_KND::None
                          ? nullptr
                          : ITEM_DATA::Out_Furniture_knd_dat(slot_->Decoration_knd);
    if (!deco) {
        hide(decoration_);
        deco_ = ITEM_DATA::FURNITURE_KND::None;
    } else {
        auto& decoration = need(decoration_, object(), "Decoration_obj", "OBJECT");
        if (deco_ != slot_->Decoration_knd) {
            deco_ = slot_->Decoration_knd;
            set_picture(decoration, Load_Asset::Get_Furniture_img(deco_, 0, 0));
        }
        const glm::vec3 s = rec->Deco_scale * deco->Scale;
        const float m = d == D::BACK || d == D::LEFT ? 1.0f : -1.0f;
        const glm::vec2 have = for_facing(rec->Have_XY, d), c = for_facing(deco->correct_XY, d);
        decoration.visible = true;
        decoration.object().position = {have.x + c.x * s.x * m, have.y + c.y * s.y, 0.0f};
        decoration.object().scale = {s.x, s.y, 1.0f};
        decoration.flip_x = d == D::BACK || d == D::LEFT;
        decoration.order(slot_->sort_order + 1);
        decoration.color = img_->color;
    }

    // The dish on a table or a counter.
    if (!slot_->dish_shown || slot_->Dish_knd == DISH_DATA::DISH_KND::None) {
        hide(dish_);
    } else {
        auto& dish = need(dish_, object(), "Dish_obj", "OBJECT");
        if (dish_knd_ != slot_->Dish_knd) {
            dish_knd_ = slot_->Dish_knd;
            set_picture(dish, Load_Asset::Get_Dish_img(dish_knd_));
        }
        dish.visible = true;
        dish.object().position = {slot_->dish_point.x, slot_->dish_point.y, 0.0f};
        dish.object().scale = slot_->dish_scale;
        dish.flip_x = slot_->picture_mirrored();
        dish.order(slot_->sort_order + 10);
    }

    // Balloon and warning mark float above the picture's centre.
    if (slot_->balloon.empty()) {
        hide(balloon_);
    } else {
        auto& balloon = need(balloon_, object(), "Baloon_obj", "CAFE_BALLOON");
        if (balloon_name_ != slot_->balloon) {
            balloon_name_ = slot_->balloon;
            set_picture(balloon, Load_Asset::Get_Asset_Sprite("Img/Cafe/UI/" + balloon_name_ + ".png"));
        }
        balloon.visible = true;
        balloon.object().position = {0.0f, 3.0f, 0.0f};
        balloon.object().scale = 0.54f * inv;
        balloon.order(slot_->sort_order);
    }
    if (!slot_->Access_eff_flag) {
        hide(warning_);
    } else {
        auto& warning = need(warning_, object(), "Access_eff_obj", "CAFE_BALLOON", "Img/Cafe/UI/Balloon_excla.png");
        warning.visible = true;
        warning.object().position = {0.0f, 3.0f, 0.0f};
        warning.object().scale = 0.54f * inv;
        warning.color = engine::render::WHITE.with_alpha(slot_->warning_alpha);
        warning.order(slot_->sort_order + 1);
    }

    // Facing arrow, the same size on every piece.
    if (slot_->Direction_cnt <= 0.0f) {
        hide(arrow_);
    } else {
        auto& arrow = need(arrow_, object(), "Direction_obj", "CAFE_BALLOON", ARROW);
        const auto [fx, fy] = arrow_flips(d);
        arrow.visible = true;
        arrow.flip_x = fx;
        arrow.flip_y = fy;
        arrow.object().scale = inv;
        arrow.object().position = {0.0f, 0.84f * inv.y, 0.0f};
        arrow.color = engine::render::WHITE.with_alpha(slot_->Direction_cnt);
        arrow.order(slot_->sort_order + 20);
    }

    // Progress of cooking, eating or washing.
    if (!slot_->bar_shown) {
        if (bar_) bar_->visible = false;
    } else {
        if (!bar_) {
            auto& bar = object().add_child("Grean_bar").add<engine::WorldBar>();
            bar.size = {180.0f, 22.0f};
            bar.sorting.sorting_layer = "CAFE_BAR";
            bar_ = engine::Ref<engine::WorldBar>(&bar);
        }
        bar_->visible = true;
        bar_->fill_amount = slot_->bar_max > 0.0f ? slot_->bar_value / slot_->bar_max : 0.0f;
        bar_->object().position = {0.0f, 2.2f * inv.y, 0.0f};
        bar_->object().scale = inv;
        bar_->sorting.order = slot_->sort_order;
    }

    // The price text of a payment, rising over the table: an interface label kept over the table's point.
    if (!slot_->eff_shown || !label_layer()) {
        if (eff_) eff_->object().set_active(false);
    } else {
        if (!eff_) {
            auto st = theme::style(theme::heading, engine::render::HorizontalAlign::Centre);
            st.color = theme::amber;
            st.outline_width = 4.0f;
            st.outline_color = theme::ink;
            auto& o = label_layer()->add_child("Eff_text");
            o.size = {240.0f, 56.0f};
            auto& t = o.add<engine::Text>("", st);
            t.raycast_target = false;
            eff_ = engine::Ref<engine::Text>(&t);
        }
        const auto at = engine::world::screen_point(
            engine::world::to_world(object(), {0.0f, 1.6f * inv.y + slot_->eff_height, 0.0f}));
        eff_->object().set_active(at.has_value());
        if (at) eff_->object().position = {at->x, at->y, 0.0f};
        if (eff_->text() != slot_->eff_text) eff_->text(slot_->eff_text);
    }
}

// A piece that answers taps (kitchen, sink, catering table) takes them anywhere on its drawn picture, the stove's
// top and the basin included, not only on the floor cell under it. The area hangs on that floor tile, which hands
// café taps to its piece, and sorts with the piece's picture, so that a member or a piece drawn in front keeps its
// taps. Only in café mode, and not while the player picks staff only.
void Furniture_view::fit_tap_area() {
    const auto g = static_cast<std::size_t>(slot_->gimmick());
    const auto& roles = ITEM_DATA::Gimmick_knd_dat();
    const bool answers = g < roles.size() && roles[g].touch_event && img_->visible && img_->picture;
    const bool on = answers && GameManager_CAFE::Cafe_state() == GS::MAIN &&
                    GameManager_CAFE::Select_Mode != GameManager_CAFE::SELECT_MODE::WORKER;
    Floor_scr* tile = on ? Floor_base::at(slot_->Grid_XY.x, slot_->Grid_XY.y) : nullptr;
    if (!tile) {
        if (shape_ && shape_->enabled()) shape_->enabled(false);
        return;
    }
    if (!shape_) {
        auto& shape = tile->object().add_child("Piece_area").add<engine::WorldShape>();
        shape.kind = engine::WorldShape::Kind::Rectangle;
        shape.sorting_from_sprite = false;
        shape.on_click = [t = engine::Ref<Floor_scr>(tile)] {
            if (t) t->Touch_Calc();
        };
        shape_ = engine::Ref<engine::WorldShape>(&shape);
    }
    glm::vec2 size = img_->local_size();
    if (front_ && front_->visible && front_->picture) size = glm::max(size, front_->local_size());
    auto& area = shape_->object();
    area.set_world_position(object().world_position());
    area.scale = object().scale;
    shape_->size = size;
    shape_->sorting = img_->sorting;
    if (!shape_->enabled()) shape_->enabled(true);
}

void Furniture_view::update() {
    if (!slot_ || !img_) return;
    pictures();
    extras();
    fit_tap_area();
}

}  // namespace cafe::ui_scene
