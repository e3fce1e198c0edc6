// Views of the grid objects: floor tiles (picture, facing arrow, tap diamond), wall cells (picture, wall furniture,
// decoration, seal, tap parallelogram) and furniture slots (picture, front part, decoration, dish, balloon, warning
// mark, facing arrow, progress bar and price text).
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/ui/world_view_parts.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "shell/asset_lists.h"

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

engine::SpriteRenderer& sprite_child(engine::Object& parent, const std::string& name, const std::string& layer) {
    auto& o = parent.add_child(name);
    auto& sr = o.add<engine::SpriteRenderer>();
    sr.sorting.sorting_layer = layer;
    return sr;
}

// Floor tiles.

void Floor_view::awake() {
    floor_ = object().get<Floor_scr>();
    img_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Img", "CAFE_FLOOR"));
    auto& arrow = sprite_child(object(), "Direction", "CAFE_BALLOON");
    arrow.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Facing_arrow.png");
    arrow.visible = false;
    arrow_ = engine::Ref<engine::SpriteRenderer>(&arrow);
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
    shape_->enabled(floor_->tap_enabled);
    const bool arrow_on = floor_->knd != ITEM_DATA::FLOOR_KND::None && floor_->Direction_cnt > 0.0f;
    arrow_->visible = arrow_on;
    if (arrow_on) {
        const auto [fx, fy] = arrow_flips(d);
        arrow_->flip_x = fx;
        arrow_->flip_y = fy;
        arrow_->color = engine::render::WHITE.with_alpha(floor_->Direction_cnt);
        arrow_->order(floor_->sort_order);
    }
}

// Wall cells.

void Wall_view::awake() {
    wall_ = object().get<Wall_scr>();
    img_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Img", "CAFE_WALL"));
    furniture_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Wall_Furniture", "CAFE_WALL"));
    decoration_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Decoration", "CAFE_WALL"));
    auto& seal = sprite_child(object(), "Seal_flag_img", "CAFE_FLASH");
    seal.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Seal.png");
    seal_ = engine::Ref<engine::SpriteRenderer>(&seal);
    // The wall's parallelogram: vertical sides 2.56 high, the far side 1.28 lower; drawn for the right strip and
    // mirrored for the left one.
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
        if (w && GameManager_CAFE::Cafe_state() == GS::LAYOUT && Layout_menu_scr::wall_tap_hook)
            Layout_menu_scr::wall_tap_hook(*w);
    };
    shape_ = engine::Ref<engine::WorldShape>(&shape);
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
    shape_->object().scale.x = mirrored ? -1.0f : 1.0f;
    shape_->sorting.order = wall_->sort_order;
    shape_->enabled(GameManager_CAFE::Cafe_state() == GS::LAYOUT);
    seal_->visible = !wall_->WallFurniture_CanSet_flag();
    seal_->flip_x = mirrored;
    seal_->order(wall_->sort_order + 1);

    const float s = mirrored ? 1.0f : -1.0f;
    const auto host = ITEM_DATA::Out_Furniture_knd_dat(wall_->Wall_Furniture_knd);
    const bool has_furniture = host && wall_->Wall_Furniture_knd != ITEM_DATA::FURNITURE_KND::None;
    if (shown_furniture_ != wall_->Wall_Furniture_knd) {
        shown_furniture_ = wall_->Wall_Furniture_knd;
        set_picture(*furniture_, has_furniture ? Load_Asset::Get_Furniture_img(shown_furniture_, 0, 0) : nullptr);
    }
    furniture_->visible = has_furniture && wall_->wall_furniture_shown;
    if (has_furniture) {
        const glm::vec2 c = for_facing(host->correct_XY, mirrored ? D::RIGHT : D::LEFT);
        furniture_->object().position = {c.x * s, c.y, 0.0f};
        furniture_->flip_x = mirrored;
        furniture_->order(wall_->sort_order + 1);
    }
    const auto deco = ITEM_DATA::Out_Furniture_knd_dat(wall_->Decoration_knd);
    const bool has_deco = has_furniture && deco && wall_->Decoration_knd != ITEM_DATA::FURNITURE_KND::None;
    if (shown_decoration_ != wall_->Decoration_knd) {
        shown_decoration_ = wall_->Decoration_knd;
        set_picture(*decoration_, has_deco ? Load_Asset::Get_Furniture_img(shown_decoration_, 0, 0) : nullptr);
    }
    decoration_->visible = has_deco && wall_->wall_furniture_shown;
    if (has_deco) {
        const float d = host->Deco_scale;
        const glm::vec2 have = for_facing(host->Have_XY, D::FRONT);
        const glm::vec2 c = for_facing(deco->correct_XY, D::FRONT);
        decoration_->object().position =
            furniture_->object().position + glm::vec3{have.x + d * s * c.x, have.y + d * c.y, 0.0f};
        decoration_->object().scale = {d, d, 1.0f};
        decoration_->flip_x = mirrored;
        decoration_->order(wall_->sort_order + 2);
    }
}

// Furniture slots.

void Furniture_view::awake() {
    slot_ = object().get<Furniture_scr>();
    img_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Img", "OBJECT"));
    front_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Front", "OBJECT"));
    decoration_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Decoration", "OBJECT"));
    dish_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Dish", "OBJECT"));
    balloon_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Baloon", "CAFE_BALLOON"));
    warning_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Access_eff", "CAFE_BALLOON"));
    warning_->picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/UI/Balloon_excla.png");
    arrow_ = engine::Ref<engine::SpriteRenderer>(&sprite_child(object(), "Direction", "CAFE_BALLOON"));
    arrow_->picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Facing_arrow.png");
    auto& bar_obj = object().add_child("Bar");
    auto& bar = bar_obj.add<engine::WorldBar>();
    bar.size = {180.0f, 22.0f};
    bar.sorting.sorting_layer = "CAFE_BAR";
    bar_ = engine::Ref<engine::WorldBar>(&bar);
    auto& eff_obj = object().add_child("Eff_text");
    engine::render::TextStyle style;
    style.size = 44.0f;
    style.outline_width = 5.0f;
    style.outline_color = engine::render::Color::rgb(0x2a2140);
    style.align = engine::render::HorizontalAlign::Centre;
    style.wrap = false;
    auto& eff = eff_obj.add<engine::WorldText>("", style);
    eff.color = engine::render::Color::rgb(0xf5b843);
    eff.sorting.sorting_layer = "CAFE_BAR";
    eff_ = engine::Ref<engine::WorldText>(&eff);
    for (auto* r : {&img_, &front_, &decoration_, &dish_, &balloon_, &warning_, &arrow_}) (*r)->visible = false;
    bar.visible = eff.visible = false;
}

void Furniture_view::pictures() {
    const auto rec = slot_->record();
    const bool none = slot_->knd == ITEM_DATA::FURNITURE_KND::None || !rec;
    const bool behind = slot_->behind_picture();
    if (knd_ != slot_->knd || frame_ != slot_->frame || behind_ != behind) {
        knd_ = slot_->knd;
        frame_ = slot_->frame;
        behind_ = behind;
        set_picture(*img_, none ? nullptr : Load_Asset::Get_Furniture_img(knd_, frame_, behind ? 1 : 0));
        // A front part for the side shown; a kind without a behind view uses its front side's.
        const bool has_front =
            !none && (rec->FB_flag ? (behind ? rec->front_flag_B : rec->front_flag_F) : rec->front_flag_F);
        set_picture(*front_, has_front ? Load_Asset::Get_Furniture_img(knd_, frame_, behind ? 3 : 2) : nullptr);
        front_->visible = has_front;
    }
    img_->visible = !none;
    if (none) return;
    const bool mirrored = slot_->picture_mirrored();
    img_->flip_x = front_->flip_x = mirrored;
    img_->color = engine::render::WHITE.with_alpha(slot_->alpha);
    front_->color = img_->color;
    img_->order(slot_->sort_order);
    front_->order(slot_->sort_order + CAFE_DATA::CUSTOMER_NUM + 1011);
}

void Furniture_view::extras() {
    const auto rec = slot_->record();
    const bool none = slot_->knd == ITEM_DATA::FURNITURE_KND::None || !rec;
    const D d = slot_->Funiture_direction;
    const glm::vec3 inv = rec ? glm::vec3{1.0f / rec->Scale.x, 1.0f / rec->Scale.y, 1.0f} : glm::vec3{1.0f};

    // Decoration on a piece that takes one.
    const auto deco = ITEM_DATA::Out_Furniture_knd_dat(slot_->Decoration_knd);
    const bool has_deco = !none && deco && slot_->Decoration_knd != ITEM_DATA::FURNITURE_KND::None;
    if (deco_ != slot_->Decoration_knd) {
        deco_ = slot_->Decoration_knd;
        set_picture(*decoration_, has_deco ? Load_Asset::Get_Furniture_img(deco_, 0, 0) : nullptr);
    }
    decoration_->visible = has_deco;
    if (has_deco) {
        const glm::vec3 s = rec->Deco_scale * deco->Scale;
        const float m = d == D::BACK || d == D::LEFT ? 1.0f : -1.0f;
        const glm::vec2 have = for_facing(rec->Have_XY, d), c = for_facing(deco->correct_XY, d);
        decoration_->object().position = {have.x + c.x * s.x * m, have.y + c.y * s.y, 0.0f};
        decoration_->object().scale = {s.x, s.y, 1.0f};
        decoration_->flip_x = d == D::BACK || d == D::LEFT;
        decoration_->order(slot_->sort_order + 1);
        decoration_->color = img_->color;
    }

    // The dish on a table or a counter.
    const bool dish_on = !none && slot_->dish_shown && slot_->Dish_knd != DISH_DATA::DISH_KND::None;
    if (dish_knd_ != slot_->Dish_knd) {
        dish_knd_ = slot_->Dish_knd;
        set_picture(*dish_, dish_knd_ == DISH_DATA::DISH_KND::None ? nullptr : Load_Asset::Get_Dish_img(dish_knd_));
    }
    dish_->visible = dish_on;
    if (dish_on) {
        dish_->object().position = {slot_->dish_point.x, slot_->dish_point.y, 0.0f};
        dish_->object().scale = slot_->dish_scale;
        dish_->flip_x = slot_->picture_mirrored();
        dish_->order(slot_->sort_order + 10);
    }

    // Balloon and warning mark float above the picture's centre.
    if (balloon_name_ != slot_->balloon) {
        balloon_name_ = slot_->balloon;
        set_picture(*balloon_, balloon_name_.empty()
                                   ? nullptr
                                   : Load_Asset::Get_Asset_Sprite("Img/Cafe/UI/" + balloon_name_ + ".png"));
    }
    balloon_->visible = !none && !balloon_name_.empty();
    balloon_->object().position = {0.0f, 3.0f, 0.0f};
    balloon_->object().scale = 0.54f * inv;
    balloon_->order(slot_->sort_order);
    warning_->visible = !none && slot_->warning_shown;
    if (warning_->visible) {
        warning_->object().position = {0.0f, 3.0f, 0.0f};
        warning_->object().scale = 0.54f * inv;
        warning_->color = engine::render::WHITE.with_alpha(slot_->warning_alpha);
        warning_->order(slot_->sort_order + 1);
    }

    // Facing arrow, the same size on every piece.
    arrow_->visible = !none && slot_->Direction_cnt > 0.0f;
    if (arrow_->visible) {
        const auto [fx, fy] = arrow_flips(d);
        arrow_->flip_x = fx;
        arrow_->flip_y = fy;
        arrow_->object().scale = inv;
        arrow_->object().position = {0.0f, 0.84f * inv.y, 0.0f};
        arrow_->color = engine::render::WHITE.with_alpha(slot_->Direction_cnt);
        arrow_->order(slot_->sort_order + 20);
    }

    // Progress of cooking, eating or washing, and the price text of a payment.
    bar_->visible = !none && slot_->bar_shown;
    if (bar_->visible) {
        bar_->fill_amount = slot_->bar_max > 0.0f ? slot_->bar_value / slot_->bar_max : 0.0f;
        bar_->object().position = {0.0f, 2.2f * inv.y, 0.0f};
        bar_->object().scale = inv;
        bar_->sorting.order = slot_->sort_order;
    }
    eff_->visible = !none && slot_->eff_shown;
    if (eff_->visible) {
        if (eff_->text() != slot_->eff_text) eff_->text(slot_->eff_text);
        eff_->object().position = {0.0f, 1.6f * inv.y + slot_->eff_height, 0.0f};
        eff_->object().scale = inv;
        eff_->sorting.order = slot_->sort_order;
    }
}

void Furniture_view::update() {
    if (!slot_ || !img_) return;
    pictures();
    extras();
}

}  // namespace cafe::ui_scene
