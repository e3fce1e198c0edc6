// Views of customers and staff: the kind's model (built once its template has arrived; one parsed model per kind),
// its motion, view, speed, mirroring and drawing order; the seated legs; the carried dish; a staff member's tap
// area.
#include <map>

#include "base/log.h"
#include "base/text_format.h"
#include "cafe/customers/customer.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/world_view_parts.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"

namespace cafe::ui_scene {

namespace {

struct Parsed {
    engine::animation::ModelAssetPtr model;
    engine::animation::ControllerPtr controller;
};

// Parsed models by kind, for the process. Never destroyed: its pictures belong to the textures, which go first at
// exit.
std::map<CHAR_DATA_cafe::WORKER_KND, Parsed>& parsed() {
    static auto* m = new std::map<CHAR_DATA_cafe::WORKER_KND, Parsed>;
    return *m;
}

// Loads still running per kind.
std::map<CHAR_DATA_cafe::WORKER_KND, std::vector<engine::assets::RequestPtr>>& loads() {
    static std::map<CHAR_DATA_cafe::WORKER_KND, std::vector<engine::assets::RequestPtr>> m;
    return m;
}

engine::animation::PartState* leg(engine::animation::Model& m, const std::string& name) {
    if (auto* p = m.part("Drawables/" + name)) return p;
    return m.part(name);
}

}  // namespace

void Character_view::awake() {
    customer_ = object().get<Customer_scr>();
    worker_ = object().get<Worker_scr>();
    knd_ = customer_ ? customer_->Char_knd : worker_ ? worker_->Char_knd : CHAR_DATA_cafe::WORKER_KND::None;
    if (worker_) {
        auto& dish = sprite_child(object(), "Have_obj", "OBJECT");
        dish.visible = false;
        dish.object().scale = glm::vec3{worker_->have_scale()};
        dish_ = engine::Ref<engine::SpriteRenderer>(&dish);
        // Until the model shows, a circle over the head and chest; then the rectangle of the whole figure.
        auto& shape = object().add<engine::WorldShape>();
        shape.kind = engine::WorldShape::Kind::Circle;
        shape.size = {2.4f, 2.4f};
        shape.sorting_from_sprite = false;
        shape.sorting.sorting_layer = "OBJECT";
        Worker_scr* w = worker_;
        shape.on_click = [w] {
            if (w && w->tap_enabled) w->Touch_Calc();
        };
        shape_ = engine::Ref<engine::WorldShape>(&shape);
    }
}

void Character_view::provide_model(CHAR_DATA_cafe::WORKER_KND knd, engine::animation::ModelAssetPtr model,
                                   engine::animation::ControllerPtr controller) {
    parsed()[knd] = {std::move(model), std::move(controller)};
}

bool Character_view::build_model() {
    if (knd_ == CHAR_DATA_cafe::WORKER_KND::None) return false;
    auto& cache = parsed();
    auto it = cache.find(knd_);
    if (it == cache.end()) {
        if (!shell::package::textures()) return false;
        auto& pending = loads();
        if (!requested_) {
            requested_ = true;
            if (!pending.contains(knd_)) {
                auto handles = Load_Asset::Load_Cafe_Worker(knd_);
                if (!handles) return false;
                pending[knd_] = std::move(*handles);
            }
        }
        const auto p = pending.find(knd_);
        if (p != pending.end()) {
            for (const auto& r : p->second)
                if (!r->done()) return false;
            pending.erase(p);
        }
        auto templ = Load_Asset::Get_Worker_obj(knd_);
        auto anim = Load_Asset::Get_Worker_anim(knd_);
        if (!templ || !anim || !templ->bytes || !anim->bytes) return false;
        Parsed out;
        try {
            out.model = engine::animation::load_model(*templ->bytes, *shell::package::textures());
            out.controller = engine::animation::load_controller(*anim->bytes);
        } catch (const std::exception& e) {
            base::log::errorf("café model cannot be read: {}", e.what());
        }
        it = cache.emplace(knd_, std::move(out)).first;
    }
    if (!it->second.model) return false;
    auto& obj = object().add_child("Anim");
    auto& m = obj.add<engine::animation::Model>(it->second.model, it->second.controller);
    m.sorting_layer("OBJECT");
    anim_ = engine::Ref<engine::Object>(&obj);
    model_ = engine::Ref<engine::animation::Model>(&m);
    Setup_Model();
    return true;
}

void Character_view::Setup_Model() {
    for (auto* list : {&model_B_R_leg_01, &model_B_R_leg_02, &model_B_R_leg_03, &model_B_L_leg_01, &model_B_L_leg_02,
                       &model_B_L_leg_03})
        list->clear();
    auto& m = *model_;
    auto add = [&m](std::vector<engine::animation::PartState*>& list, const std::string& name) {
        if (auto* p = leg(m, name)) list.push_back(p);
    };
    // Staff look up only the middle and lower leg parts.
    if (customer_) add(model_B_R_leg_01, "B_R_leg_01");
    add(model_B_R_leg_02, "B_R_leg_02");
    add(model_B_R_leg_03, "B_R_leg_03");
    if (customer_) add(model_B_L_leg_01, "B_L_leg_01");
    add(model_B_L_leg_02, "B_L_leg_02");
    add(model_B_L_leg_03, "B_L_leg_03");
    // Split leg pieces of some models all count with the right leg's middle part.
    for (int i = 0; i < 3; ++i)
        for (const char* n : {"B_R_leg_02_{0:D2}", "B_R_leg_03_{0:D2}", "B_L_leg_02_{0:D2}", "B_L_leg_03_{0:D2}"})
            add(model_B_R_leg_02, base::cformat(n, i));
}

void Character_view::update() {
    if (!customer_ && !worker_) return;
    if (!model_ && !build_model()) return;
    const float size = customer_ ? customer_->CHAR_SIZE : worker_->CHAR_SIZE;
    const bool mirrored = customer_ ? customer_->model_mirrored : worker_->model_mirrored;
    anim_->scale = {mirrored ? -size : size, size, size};
    auto& m = *model_;
    m.set_float("para_X", static_cast<float>(customer_ ? customer_->anim_knd : worker_->anim_knd));
    m.set_float("para_Y", customer_ ? customer_->para_Y : worker_->para_Y);
    m.speed(customer_ ? customer_->anim_speed : worker_->anim_speed);
    const std::int32_t order = customer_ ? customer_->sort_order : worker_->sort_order;
    m.sorting_order(order);
    const bool seated = customer_ && customer_->leg_order_seated;
    if (!legs_seated_ || *legs_seated_ != seated) {
        // Every collected leg part draws at part order 0, except that a seated customer's far legs go behind the
        // body at -100.
        legs_seated_ = seated;
        for (auto* p : model_B_R_leg_01) p->order = 0;
        for (auto* p : model_B_L_leg_01) p->order = 0;
        for (auto* list : {&model_B_R_leg_02, &model_B_R_leg_03, &model_B_L_leg_02, &model_B_L_leg_03})
            for (auto* p : *list) p->order = seated ? -100 : 0;
    }
    if (worker_) {
        m.color(worker_->tinted ? engine::render::Color{0.0f, 0.0f, 0.0f, 0.25f} : engine::render::WHITE);
        shape_->enabled(worker_->tap_enabled);
        shape_->sorting.order = order;
        fit_tap_area();
        const bool carrying = worker_->Have_dish != DISH_DATA::DISH_KND::None;
        if (dish_knd_ != worker_->Have_dish) {
            dish_knd_ = worker_->Have_dish;
            dish_->picture = carrying ? Load_Asset::Get_Dish_img(dish_knd_) : nullptr;
        }
        dish_->visible = carrying;
        if (carrying) {
            dish_->object().position = {worker_->have_point.x, worker_->have_point.y, 0.0f};
            dish_->order(worker_->have_sort_order);
        }
    }
}

// A tap anywhere on the drawn staff member, legs and hair included, selects it, and the floor tile and the
// furniture behind never see that tap.
void Character_view::fit_tap_area() {
    const auto box = model_->bounds();
    if (!box) return;
    const glm::vec2 s{anim_->scale.x, anim_->scale.y}, at{anim_->position.x, anim_->position.y};
    const glm::vec2 a = box->min * s, b = box->max * s;
    shape_->kind = engine::WorldShape::Kind::Rectangle;
    shape_->size = glm::abs(b - a);
    shape_->offset = at + (a + b) * 0.5f;
}

}  // namespace cafe::ui_scene
