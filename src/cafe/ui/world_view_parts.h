// The view components the painter puts on simulation objects, and the small helpers they share.
#pragma once
#include <optional>
#include <string>

#include "catalog/items/dish_kinds.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "engine/animation/model.h"
#include "engine/widgets/text.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_marks.h"
#include "engine/world/world_shape.h"
#include "shell/load_asset.h"

class Floor_scr;
class Wall_scr;
class Furniture_scr;
class Customer_scr;
class Worker_scr;

namespace cafe::ui_scene {

// The interface layer where world labels (the price text of a payment) follow their objects; empty in a café
// without an interface.
engine::Ref<engine::Object>& label_layer();

// A picture child of `parent` on a layer.
engine::SpriteRenderer& sprite_child(engine::Object& parent, const std::string& name, const std::string& layer);

class Floor_view : public engine::Component {
public:
    void awake() override;
    void update() override;

private:
    Floor_scr* floor_ = nullptr;
    engine::Ref<engine::SpriteRenderer> img_, arrow_;
    engine::Ref<engine::WorldShape> shape_;
    ITEM_DATA::FLOOR_KND shown_ = ITEM_DATA::FLOOR_KND::None;
    bool first_ = true;
};

class Wall_view : public engine::Component {
public:
    void awake() override;
    void update() override;

private:
    Wall_scr* wall_ = nullptr;
    engine::Ref<engine::SpriteRenderer> img_, furniture_, decoration_, seal_;
    engine::Ref<engine::WorldShape> shape_;
    ITEM_DATA::WALL_KND shown_ = ITEM_DATA::WALL_KND::None;
    ITEM_DATA::FURNITURE_KND shown_furniture_ = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FURNITURE_KND shown_decoration_ = ITEM_DATA::FURNITURE_KND::None;
    bool first_ = true;
};

class Furniture_view : public engine::Component {
public:
    void awake() override;
    void update() override;

private:
    void pictures();
    void extras();
    Furniture_scr* slot_ = nullptr;
    engine::Ref<engine::SpriteRenderer> img_, front_, decoration_, dish_, balloon_, warning_, arrow_;
    engine::Ref<engine::WorldBar> bar_;
    engine::Ref<engine::Text> eff_;
    // What the pictures show now: kind, frame, behind, decoration, dish.
    ITEM_DATA::FURNITURE_KND knd_ = ITEM_DATA::FURNITURE_KND::None;
    int frame_ = -1;
    bool behind_ = false;
    ITEM_DATA::FURNITURE_KND deco_ = ITEM_DATA::FURNITURE_KND::None;
    DISH_DATA::DISH_KND dish_knd_ = DISH_DATA::DISH_KND::None;
    std::string balloon_name_;
};

// A character's model, built once its kind's template and controller have arrived.
class Character_view : public engine::Component {
public:
    void awake() override;
    void update() override;

    // A kind's model handed in whole, in place of the asset store's (for tools and tests that bring their own).
    static void provide_model(CHAR_DATA_cafe::WORKER_KND knd, engine::animation::ModelAssetPtr model,
                              engine::animation::ControllerPtr controller);

    // The leg parts that take a part drawing order of their own (a customer's far legs go back while seated).
    std::vector<engine::animation::PartState*> model_B_R_leg_01, model_B_R_leg_02, model_B_R_leg_03, model_B_L_leg_01,
        model_B_L_leg_02, model_B_L_leg_03;
    void Setup_Model();

private:
    bool build_model();
    void fit_tap_area();
    Customer_scr* customer_ = nullptr;
    Worker_scr* worker_ = nullptr;
    CHAR_DATA_cafe::WORKER_KND knd_ = CHAR_DATA_cafe::WORKER_KND::None;
    engine::Ref<engine::Object> anim_;
    engine::Ref<engine::animation::Model> model_;
    engine::Ref<engine::SpriteRenderer> dish_;
    engine::Ref<engine::WorldShape> shape_;
    DISH_DATA::DISH_KND dish_knd_ = DISH_DATA::DISH_KND::None;
    std::optional<bool> legs_seated_;  // the leg orders last applied: seated or standing
    bool requested_ = false;
};

}  // namespace cafe::ui_scene
