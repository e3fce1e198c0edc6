// The staff cell: a café staff model in one motion and facing, with the chair it sits on and the dish it carries,
// placed as the café places them from the staff, furniture and dish offsets.
#include "base/log.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/widgets/canvas.h"
#include "tools/animation_bench/preview_cells.h"

namespace tools {

using CAFE_DATA::DIRECTION;
using CHAR_DATA_cafe::CHAR_ANIM_KND;

const char* direction_word(DIRECTION direction) {
    switch (direction) {
        case DIRECTION::RIGHT: return "右";
        case DIRECTION::BACK: return "後";
        case DIRECTION::LEFT: return "左";
        default: return "前";
    }
}

DIRECTION next_direction(DIRECTION direction) {
    switch (direction) {
        case DIRECTION::FRONT: return DIRECTION::RIGHT;
        case DIRECTION::RIGHT: return DIRECTION::BACK;
        case DIRECTION::BACK: return DIRECTION::LEFT;
        // LEFT, like any value outside the four, leads to FRONT, so repeated calls stay in the
        // round.
        default: return DIRECTION::FRONT;
    }
}

// A picture of 250 by 100 pixels gives the object a size of 2.5 by 1. A null picture empties the
// image and leaves the size as it was.
void show_picture(engine::Image& image, engine::PictureRef picture) {
    if (picture) image.object().size = picture->pixel_size() / 100.0f;
    image.picture = std::move(picture);
}

// The move, cook and wash speeds are divided by 100 before they join the eat speed, which is used
// as it is. With 100, 100, 100 and 1 the average is 1: walking then gives 100 * 1.5 / 100 * 1.25 *
// 0.25 = 0.46875, the default case gives the same, and eating gives 1.
float worker_motion_speed(const CHAR_DATA_cafe::Worker_base_T& rec, CHAR_ANIM_KND anim_knd) {
    const float m = rec.get_MOVE_SPD(1);
    const float c = rec.get_COOK_SPD(1);
    const float w = rec.get_WASH_SPD(1);
    const float e = rec.get_EAT_SPD(1);
    const float a = (e + (m / 100.0f + c / 100.0f + w / 100.0f)) * 0.25f;
    switch (anim_knd) {
        case CHAR_ANIM_KND::WALK:
        case CHAR_ANIM_KND::CARRY: return m * 1.5f / 100.0f * 1.25f * 0.25f;
        case CHAR_ANIM_KND::ACTION: return c * 1.5f / 100.0f * 1.25f * 0.25f;
        case CHAR_ANIM_KND::EAT: return e;
        default: return a * 1.5f * 1.25f * 0.25f;
    }
}

void Test_Worker_Anim::start() {
    Calc_INI();
}

void Test_Worker_Anim::update() {
    Loading_Model.Loading_Calc();
}

// Looked up again at each call, so no pointer is kept across a reload. It is null while the loader
// holds no object, which is why the callers test it.
engine::animation::Model* Test_Worker_Anim::model() const {
    return Loading_Model.Anim_obj ? Loading_Model.Anim_obj->get<engine::animation::Model>() : nullptr;
}

// Starts the load over for the current Worker_knd. The chair is placed at once because it does not
// depend on the model; the rest waits for SetUp_Model.
void Test_Worker_Anim::Calc_INI() {
    Loading_Model.Reset_Loading();
    if (!Anim_obj) return;
    Loading_Model.Set_Cafe_Worker(Worker_knd, *Anim_obj, "OBJECT");
    // One more entry per start: the set-up gives the same result however often it runs.
    Loading_Model.Finish_calc.push_back([this] { SetUp_Model(); });
    Reset_Furniture();
    if (Have_obj) {
        // 13 * 0.06 * 50 = 39. place_standing reads this scale back to size the dish's offset.
        Have_obj->scale = glm::vec3(CHAR_SIZE * 0.06f * OBJ_SCALE);
        Have_obj->set_active(false);
    }
}

// Takes the chair's scale and position into the two fields that place_seated builds on.
// Set_Worker_Animation does not refresh them, so after a change of facing, chair kind or chair
// scale this has to run first.
void Test_Worker_Anim::Reset_Furniture() {
    if (!Furniture_obj) return;
    Furniture_Scale = Furniture_obj->scale;
    const auto f = ITEM_DATA::Out_Furniture_knd_dat(Furniture_knd);
    const glm::vec2 xy = f ? f->correct_XY.at(Worker_now_direction) : glm::vec2(0.0f);
    Furniture_XYZ = {xy.x * OBJ_SCALE, xy.y * OBJ_SCALE, 0.0f};
    Furniture_obj->position = Furniture_XYZ;
}

void Test_Worker_Anim::SetUp_Model() {
    if (!Anim_obj) return;
    Anim_obj->set_active(true);
    Anim_obj->position = {0.0f, 0.0f, 0.0f};
    Anim_obj->scale = glm::vec3(CHAR_SIZE * OBJ_SCALE);
    // Emptied first, or a second set-up would list each leg part twice.
    for (auto* list : {&model_B_R_leg_01, &model_B_R_leg_02, &model_B_R_leg_03, &model_B_L_leg_01, &model_B_L_leg_02,
                       &model_B_L_leg_03})
        list->clear();
    auto* m = model();
    if (!m) return;
    // The café draws staff on its object layer; the bench's cells stand inside its interface, whose layer they
    // take so that they are drawn over the window and in the order of their siblings (chair, model, dish).
    for (auto* o = &object(); o; o = o->parent())
        if (auto* canvas = o->get<engine::Canvas>()) {
            // The nearest canvas wins, starting from the cell's own object; without one the model
            // keeps its layer.
            m->sorting_layer(canvas->sorting_layer);
            break;
        }
    // Lists a part only if this model has it, so staff with fewer leg parts need no special case.
    auto take = [m](std::vector<std::string>& list, const std::string& name) {
        if (m->part(name)) list.push_back(name);
    };
    take(model_B_R_leg_01, "B_R_leg_01");
    take(model_B_R_leg_02, "B_R_leg_02");
    take(model_B_R_leg_03, "B_R_leg_03");
    take(model_B_L_leg_01, "B_L_leg_01");
    take(model_B_L_leg_02, "B_L_leg_02");
    take(model_B_L_leg_03, "B_L_leg_03");
    // The numbered parts follow the part they number, all behind the chair.
    for (int n = 0; n < 3; ++n) {
        // Gives names such as "B_L_leg_03_01". Left and right can share one list because seated
        // and standing poses treat all the 02 and 03 lists alike.
        const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
        for (const char* base : {"B_R_leg_02_", "B_R_leg_03_", "B_L_leg_02_", "B_L_leg_03_"})
            take(model_B_R_leg_02, base + two);
    }
    // Has to follow the filling of the lists, since it sets the order of the legs named in them.
    Set_Worker_Animation(CHAR_ANIM_KND::STANBY, DIRECTION::BACK);
    Have_sorting_order = m->sorting_order() + 1;
}

void Test_Worker_Anim::set_leg_order(const std::vector<std::string>& parts, int order) {
    auto* m = model();
    if (!m) return;
    for (const auto& name : parts)
        if (auto* p = m->part(name)) p->order = order;
}

// Two views serve four facings. RIGHT and BACK use para_Y 1 with the Front offsets, LEFT and FRONT
// use -1 with the Back offsets, and BACK and FRONT are the mirrored ones: their X scale is
// negative, so the dish's X changes sign with it. The motion and facing are stored before the
// record is looked up, so they change even when no record is found.
void Test_Worker_Anim::Set_Worker_Animation(CHAR_ANIM_KND anim_knd, DIRECTION worker_direction) {
    if (Loading_Model.Loading_flag) return;
    auto* m = model();
    if (!m || !Anim_obj) {
        base::log::warningf("店員のモデルがありません：{0}", base::enum_name(Worker_knd));
        return;
    }
    Worker_now_anim_knd = anim_knd;
    Worker_now_direction = worker_direction;
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(Worker_knd);
    if (!rec) return;

    const float s = CHAR_SIZE * OBJ_SCALE;
    const std::int32_t r = m->sorting_order();
    // Matters only for FRONT and LEFT; in the other two facings the dish is in front of the model
    // whatever the flag says.
    const bool behind = rec->HaveObj_Back_flag;
    float para_y = 1.0f, x_scale = s;
    glm::vec2 d{0.0f}, stand{0.0f}, sit{0.0f};
    switch (worker_direction) {
        case DIRECTION::FRONT:
            para_y = -1.0f;
            x_scale = -s;
            Have_sorting_order = behind ? r - 1000 : r + 1000;
            d = {-rec->correct_Dish_XY_B.x, rec->correct_Dish_XY_B.y};
            stand = rec->correct_Stand_Back_XY;
            sit = rec->correct_Sit_Back_XY;
            break;
        case DIRECTION::RIGHT:
            Have_sorting_order = r + 1000;
            d = rec->correct_Dish_XY_F;
            stand = rec->correct_Stand_Front_XY;
            sit = rec->correct_Sit_Front_XY;
            break;
        case DIRECTION::BACK:
            x_scale = -s;
            Have_sorting_order = r + 1000;
            d = {-rec->correct_Dish_XY_F.x, rec->correct_Dish_XY_F.y};
            stand = rec->correct_Stand_Front_XY;
            sit = rec->correct_Sit_Front_XY;
            break;
        default:
            para_y = -1.0f;
            Have_sorting_order = behind ? r - 1000 : r + 1000;
            d = rec->correct_Dish_XY_B;
            stand = rec->correct_Stand_Back_XY;
            sit = rec->correct_Sit_Back_XY;
            break;
    }
    m->set_float("para_X", static_cast<float>(base::enum_int(anim_knd)));
    m->set_float("para_Y", para_y);
    if (Direction_text) Direction_text->text(direction_word(worker_direction));
    Anim_obj->scale = {x_scale, s, s};
    // The dish goes in front of the model or behind it.
    if (Have_obj && Have_obj->parent() == Anim_obj->parent()) {
        // Sibling indices compare only under one parent, hence the test above. With the model at
        // 1, the dish at 2 and the dish due behind, the two sides differ and the dish takes index
        // 1; when they already agree nothing moves.
        const int model_index = Anim_obj->sibling_index();
        const int dish_index = Have_obj->sibling_index();
        if ((Have_sorting_order > r) != (dish_index > model_index)) Have_obj->set_sibling_index(model_index);
    }

    // Both are hidden first, so a change of motion leaves no chair or dish from the last one;
    // carrying then shows the dish, and sitting or eating the chair.
    if (Furniture_obj) Furniture_obj->set_active(false);
    if (Have_obj) Have_obj->set_active(false);
    m->speed(worker_motion_speed(*rec, anim_knd));
    if (anim_knd == CHAR_ANIM_KND::CARRY && Have_obj) Have_obj->set_active(true);
    const bool seated = anim_knd == CHAR_ANIM_KND::SIT || anim_knd == CHAR_ANIM_KND::EAT;
    if (seated && Furniture_obj) Furniture_obj->set_active(true);
    if (seated)
        place_seated(sit);
    else
        place_standing(stand, d);
}

void Test_Worker_Anim::place_standing(glm::vec2 stand, glm::vec2 d) {
    for (const auto* list : {&model_B_R_leg_01, &model_B_R_leg_02, &model_B_R_leg_03, &model_B_L_leg_01,
                             &model_B_L_leg_02, &model_B_L_leg_03})
        set_leg_order(*list, 0);
    // One catalogue unit is 13 / 10 * 50 = 65 screen units here. A stand offset of (0, 2.35) gives
    // y = 152.75 + 12.5 = 165.25.
    const glm::vec2 p = stand * (CHAR_SIZE / 10.0f) * OBJ_SCALE + glm::vec2(0.0f, OBJ_SCALE * 0.25f);
    Anim_obj->position = {p.x, p.y, 0.0f};
    if (!Have_obj) return;
    const auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
    glm::vec2 q{0.0f};
    if (dish) {
        if (auto it = dish->correct_XY.find(Worker_now_direction); it != dish->correct_XY.end()) q = it->second;
    }
    const float k = Have_obj->scale.z;
    // With d.x = 0.1, q.x = 50 and a scale of 39, the dish lies (1.3 + 0.5) * 39 = 70.2 to the
    // side of the model.
    const glm::vec2 off = (d * CHAR_SIZE + q / 100.0f) * k;
    Have_obj->position = Anim_obj->position + glm::vec3(off.x, off.y, 0.0f);
}

void Test_Worker_Anim::place_seated(glm::vec2 seat) {
    set_leg_order(model_B_R_leg_01, 0);
    set_leg_order(model_B_L_leg_01, 0);
    // The upper parts keep order 0 while the rest of each leg drops to -100; place_standing puts
    // them all back to 0.
    for (const auto* list : {&model_B_R_leg_02, &model_B_R_leg_03, &model_B_L_leg_02, &model_B_L_leg_03})
        set_leg_order(*list, -100);
    const auto f = ITEM_DATA::Out_Furniture_knd_dat(Furniture_knd);
    const glm::vec2 h = f ? f->Have_XY.at(Worker_now_direction) : glm::vec2(0.0f);
    // The chair's position, plus its seat point at the chair's scale, plus the staff offset. A
    // chair at y = -50 with a seat point of 20, scale 1 and a seat offset of 0.5 gives -50 + 20 +
    // 32.5 = 2.5.
    const glm::vec2 p = glm::vec2(Furniture_XYZ.x, Furniture_XYZ.y) +
                        glm::vec2(h.x * Furniture_Scale.x, h.y * Furniture_Scale.y) +
                        seat * (CHAR_SIZE / 10.0f) * OBJ_SCALE;
    Anim_obj->position = {p.x, p.y, 0.0f};
}

// Applies the current motion and facing again, so that edited staff or dish offsets show.
void Test_Worker_Anim::Reset_Worker_Animation() {
    Set_Worker_Animation(Worker_now_anim_knd, Worker_now_direction);
}

// The callbacks receive this cell's object. They must not add to or remove from Click_sel_Calc
// while it is being walked.
void Test_Worker_Anim::Click_Sel_Button() {
    for (const auto& f : Click_sel_Calc) f(object());
}

// The chair comes first because a seated pose is computed from the values Reset_Furniture stores.
void Test_Worker_Anim::Click_Reset_Button() {
    Reset_Furniture();
    Set_Worker_Animation(Worker_now_anim_knd, Worker_now_direction);
}

}  // namespace tools
