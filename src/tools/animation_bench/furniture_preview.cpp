// The furniture cell: one piece of café furniture in one facing, with a decoration and a dish standing at its
// holding point, laid out from the furniture and dish catalogues.
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "shell/asset_lists.h"
#include "tools/animation_bench/preview_cells.h"

namespace tools {

using CAFE_DATA::DIRECTION;

namespace {

// Gives null both for an empty reference and for an object without an Image, so callers need one
// test.
engine::Image* image_of(const engine::Ref<engine::Object>& o) {
    return o ? o->get<engine::Image>() : nullptr;
}

// Hides the picture without touching the object's active flag, which SetUp_Furniture uses to say
// whether a decoration or dish belongs there at all.
void draw_switch(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* i = image_of(o)) i->visible = on;
}

// A facing missing from the map counts as no offset.
glm::vec2 at_direction(const ITEM_DATA::DirectionMap& map, DIRECTION d) {
    auto it = map.find(d);
    return it != map.end() ? it->second : glm::vec2(0.0f);
}

}  // namespace

// Requests the three pictures and hides each until its load ends; update() then drives the
// loaders, and their callbacks show and place the result. A part without an object is never
// requested.
void Test_Furniture_scr::start() {
    if (Furniture_obj) {
        Load_furniture.Set_Furniture(Furniture_knd, Furniture_obj.get(), 1.0f, "");
        Load_furniture.Finish_calc.push_back([this] { End_Furniture_Loading(); });
        draw_switch(Furniture_obj, false);
    }
    if (Deco_obj) {
        Load_deco.Set_Furniture(Deco_knd, Deco_obj.get(), 1.0f, "");
        Load_deco.Finish_calc.push_back([this] { End_Deco_Loading(); });
        draw_switch(Deco_obj, false);
    }
    if (Dish_obj) {
        Load_dish.Set_Dish(Dish_knd, Dish_obj.get(), 1.0f, "");
        Load_dish.Finish_calc.push_back([this] { End_Dish_Loading(); });
        draw_switch(Dish_obj, false);
    }
    // Marks that the loads have been requested, not that they have finished.
    src_start_flag = true;
}

void Test_Furniture_scr::update() {
    // Completions in one frame come furniture, decoration, dish.
    Load_furniture.Loading_Calc();
    Load_deco.Loading_Calc();
    Load_dish.Loading_Calc();
}

// Each End method lays out the whole cell again, so the parts may finish in any order.
void Test_Furniture_scr::End_Furniture_Loading() {
    draw_switch(Furniture_obj, true);
    SetUp_Furniture(now_direction);
}

void Test_Furniture_scr::End_Deco_Loading() {
    if (auto* i = image_of(Deco_obj)) show_picture(*i, Load_Asset::Get_Furniture_img(Deco_knd, 0, 0));
    draw_switch(Deco_obj, true);
    SetUp_Furniture(now_direction);
}

void Test_Furniture_scr::End_Dish_Loading() {
    if (auto* i = image_of(Dish_obj)) show_picture(*i, Load_Asset::Get_Dish_img(Dish_knd));
    draw_switch(Dish_obj, true);
    SetUp_Furniture(now_direction);
}

// The loader is reset even when the object is gone. now_direction is left alone, so the piece
// returns in the facing it had.
void Test_Furniture_scr::Reset_Furniture() {
    Load_furniture.Reset_Loading();
    if (!Furniture_obj) return;
    Load_furniture.Set_Furniture(Furniture_knd, Furniture_obj.get(), 1.0f, "");
    Load_furniture.Finish_calc.push_back([this] { End_Furniture_Loading(); });
    draw_switch(Furniture_obj, false);
}

void Test_Furniture_scr::Reset_Deco() {
    Load_deco.Reset_Loading();
    if (!Deco_obj) return;
    Load_deco.Set_Furniture(Deco_knd, Deco_obj.get(), 1.0f, "");
    Load_deco.Finish_calc.push_back([this] { End_Deco_Loading(); });
    draw_switch(Deco_obj, false);
}

void Test_Furniture_scr::Reset_Dish() {
    Load_dish.Reset_Loading();
    if (!Dish_obj) return;
    Load_dish.Set_Dish(Dish_knd, Dish_obj.get(), 1.0f, "");
    Load_dish.Finish_calc.push_back([this] { End_Dish_Loading(); });
    draw_switch(Dish_obj, false);
}

void Test_Furniture_scr::Click_Reset_Button() {
    Reset_Furniture();
    Reset_Deco();
    Reset_Dish();
}

void Test_Furniture_scr::Click_Sel_Button() {
    for (const auto& f : Click_sel_Calc) f(object());
}

// FRONT and BACK are mirrored, RIGHT and LEFT are not. FRONT and LEFT use picture 1 if the record
// has FB_flag; otherwise picture 0 serves, and FRONT then looks the same as BACK, and LEFT the
// same as RIGHT.
void Test_Furniture_scr::Set_Furniture_img() {
    auto* image = image_of(Furniture_obj);
    if (!image) return;
    const auto f = ITEM_DATA::Out_Furniture_knd_dat(Furniture_knd);
    const bool has_back = f && f->FB_flag;
    bool back = false;
    switch (now_direction) {
        case DIRECTION::FRONT:
            image->flip_x = true;
            back = has_back;
            break;
        case DIRECTION::RIGHT: image->flip_x = false; break;
        case DIRECTION::BACK: image->flip_x = true; break;
        case DIRECTION::LEFT:
            image->flip_x = false;
            back = has_back;
            break;
        default: break;  // the mirroring stays as it was
    }
    show_picture(*image, Load_Asset::Get_Furniture_img(Furniture_knd, 0, back ? 1 : 0));
}

// None keeps the present facing and just lays the cell out again. Parts still loading get no
// picture here; their End methods call this again.
void Test_Furniture_scr::SetUp_Furniture(DIRECTION direction) {
    if (direction != DIRECTION::None) now_direction = direction;
    if (!Load_furniture.Loading_flag) Set_Furniture_img();
    if (!Load_deco.Loading_flag)
        if (auto* i = image_of(Deco_obj)) show_picture(*i, Load_Asset::Get_Furniture_img(Deco_knd, 0, 0));
    if (!Load_dish.Loading_flag)
        if (auto* i = image_of(Dish_obj)) show_picture(*i, Load_Asset::Get_Dish_img(Dish_knd));

    const auto F = ITEM_DATA::Out_Furniture_knd_dat(Furniture_knd);
    // Without a record the pictures may have changed, but scale, position and the direction word
    // stay as they were.
    if (!F) return;
    Furniture_Scale = F->Scale * OBJ_SCALE;
    const glm::vec2 xy = at_direction(F->correct_XY, now_direction) * OBJ_SCALE;
    Furniture_XYZ = {xy.x, xy.y, 0.0f};
    if (Furniture_obj) {
        Furniture_obj->scale = Furniture_Scale;
        Furniture_obj->position = Furniture_XYZ;
    }
    if (Direction_text) Direction_text->text(direction_word(now_direction));

    // Not multiplied by OBJ_SCALE as the furniture's own offset is: the decoration and dish are
    // children of Furniture_obj, whose scale already contains it.
    const glm::vec2 have = at_direction(F->Have_XY, now_direction);
    if (Deco_obj) {
        Deco_obj->set_active(Deco_knd != ITEM_DATA::FURNITURE_KND::None && F->Deco_flag);
        const auto D = ITEM_DATA::Out_Furniture_knd_dat(Deco_knd);
        const glm::vec3 s = F->Deco_scale * (D ? D->Scale : glm::vec3(1.0f));
        Deco_obj->scale = s;
        // The part's own offset shrinks with it, the holding point does not. With a holding point
        // of (0, 50), a scale of 0.5 and an offset of (4, 10), the part stands at (2, 55).
        const glm::vec2 p =
            have + (D ? at_direction(D->correct_XY, now_direction) : glm::vec2(0.0f)) * glm::vec2(s.x, s.y);
        Deco_obj->position = {p.x, p.y, 0.0f};
    }
    if (Dish_obj) {
        // The dish obeys the same Deco_flag as the decoration and shares its holding point, so
        // only their own offsets and scales set them apart.
        Dish_obj->set_active(Dish_knd != DISH_DATA::DISH_KND::None && F->Deco_flag);
        const auto R = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
        const glm::vec3 s = F->Deco_scale * (R ? R->Icon_Scale : glm::vec3(1.0f));
        Dish_obj->scale = s;
        const glm::vec2 p =
            have + (R ? at_direction(R->correct_XY, now_direction) : glm::vec2(0.0f)) * glm::vec2(s.x, s.y);
        Dish_obj->position = {p.x, p.y, 0.0f};
    }
}

}  // namespace tools
