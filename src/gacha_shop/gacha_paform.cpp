/*
 * Plays back prizes already in Gacha_win_list and shows them on a result page; it reads the draw
 * and grants nothing itself. start builds one result cell per prize, chooses one teaser motion for
 * the whole list and starts the clock that update advances. That clock, Gacha_Eff_cnt, drives
 * Calc_Gacha_Paform through device, machine and opening steps for the first prize, while later
 * prizes enter at the opening through To_Next_Gacha. Past the last prize Skip_ALL hands over to
 * the result page, where converted prizes turn into the change item. End_Gach then clears the list
 * and loads the gacha scene. Gacha_win_list and sel_Gacha_knd must be filled before start runs,
 * and the models, pictures and effects come from the Load_Asset caches.
 */
#include "gacha_shop/gacha_paform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/common/rate.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "ui/refs.h"

namespace Gacha_main {
namespace {

using Gacha_DATA::GACHA_KND;
using Gacha_DATA::GACHA_RARE_KND;
using SE = SE_control::SE_KND;
using engine::render::Color;
namespace anim = engine::animation;

constexpr float PI = std::numbers::pi_v<float>;

void se(SE k) {
    SE_control::Start_SE(k);
}

using ui::drop;
using ui::show;
using ui::shown;

// A model from the templates the gacha screen left in the caches; null when either is missing.
engine::Object* spawn_model(const Load_Asset::AssetPtr& templ, const Load_Asset::AssetPtr& controller,
                            engine::Object& parent) {
    // The bytes and the texture source are dereferenced below, so each is tested first. Callers
    // take null as the cue to show an icon in place of the model.
    if (!templ || !controller || !templ->bytes || !controller->bytes || !shell::package::textures()) return nullptr;
    try {
        // Both loads come before add_child, so a load that throws leaves no empty child under the
        // parent.
        auto model = anim::load_model(*templ->bytes, *shell::package::textures());
        auto ctl = anim::load_controller(*controller->bytes);
        auto& obj = parent.add_child("Model");
        obj.add<anim::Model>(model, ctl);
        // Inside the canvas a model draws in its place among the widgets; a sorting layer of its own would put it
        // behind them.
        return &obj;
    } catch (const std::exception& e) {
        base::log::errorf("model cannot be read: {}", e.what());
        return nullptr;
    }
}

// Selects the motion through para_X with para_Y held at 1, then sets the playback speed from the
// worker's record for moving, cooking and eating. Other motions, standing among them, leave the
// model's speed as it was. A null model or one without the component is ignored, so callers can
// pass a reference that has gone.
void worker_motion(engine::Object* model, CHAR_DATA_cafe::WORKER_KND knd, CHAR_DATA_cafe::CHAR_ANIM_KND motion) {
    if (!model) return;
    auto* m = model->get<anim::Model>();
    if (!m) return;
    m->set_float("para_X", static_cast<float>(base::enum_int(motion)));
    m->set_float("para_Y", 1.0f);
    auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
    if (!rec) return;
    using M = CHAR_DATA_cafe::CHAR_ANIM_KND;
    // MOVE_SPD and COOK_SPD are divided by 100 and EAT_SPD is not. A MOVE_SPD of 100 gives 100 *
    // 1.5 / 100 * 1.25 * 0.25 = 0.469, and an EAT_SPD of 1 gives the same.
    switch (motion) {
        case M::WALK:
        case M::CARRY: m->speed(static_cast<float>(rec->get_MOVE_SPD(1)) * 1.5f / 100.0f * 1.25f * 0.25f); break;
        case M::ACTION: m->speed(static_cast<float>(rec->get_COOK_SPD(1)) * 1.5f / 100.0f * 1.25f * 0.25f); break;
        case M::EAT: m->speed(rec->get_EAT_SPD(1) * 1.5f * 1.25f * 0.25f); break;
        default: break;
    }
}

void picture_at(engine::Image& img, engine::PictureRef pic, float scale, glm::vec2 at) {
    img.picture = std::move(pic);
    // The native size is taken from the picture, so the picture must be assigned first. The scale
    // below then works on top of that size.
    img.set_native_size();
    img.object().scale = glm::vec3(scale, scale, 1.0f);
    img.object().position = {at.x, at.y, 0.0f};
}

// A rectangle of an object's own units in its parent's.
engine::render::Rect through(const engine::Object& o, const engine::render::Rect& r) {
    const glm::mat4 m = o.local_matrix();
    // Starts inside out, so that the first corner replaces both ends.
    engine::render::Rect out{glm::vec2(std::numeric_limits<float>::max()),
                             glm::vec2(std::numeric_limits<float>::lowest())};
    // All four corners are transformed, because under a rotation the extremes can come from either
    // diagonal. The result is the upright box around them.
    for (const glm::vec2 c : {r.min, r.max, glm::vec2{r.min.x, r.max.y}, glm::vec2{r.max.x, r.min.y}}) {
        const glm::vec2 q{m * glm::vec4(c, 0.0f, 1.0f)};
        out.min = glm::min(out.min, q);
        out.max = glm::max(out.max, q);
    }
    return out;
}

// What a model draws over one run of its motion, or a picture's rectangle, in the units of the object's parent.
std::optional<engine::render::Rect> Drawn_area(engine::Object& o) {
    // A model takes precedence over an image on the same object. A model without bounds answers
    // nothing, and fit_holder then leaves it out of the union.
    if (auto* m = o.get<anim::Model>()) {
        auto b = m->motion_bounds();
        if (!b) return std::nullopt;
        return through(o, *b);
    }
    // The rectangle is laid around the pivot: a size of 200 x 100 with its pivot at (0.5, 0.5)
    // runs from (-100, -50) to (100, 50). An image without a picture counts as drawing nothing.
    if (auto* i = o.get<engine::Image>(); i && i->picture)
        return through(o, {-o.pivot * o.size, (glm::vec2(1.0f) - o.pivot) * o.size});
    return std::nullopt;
}

// Fits a holder to what its shown children draw; a holder with nothing drawn keeps its own placing.
void fit_holder(const Prize_room& room, engine::Object* holder) {
    if (!holder) return;
    std::optional<engine::render::Rect> held;
    for (auto& c : holder->children()) {
        // Hidden children and those waiting to be destroyed do not count, so callers must settle
        // which children are shown, and start the motion to be measured, before fitting.
        if (!c->active_self() || c->destroy_pending()) continue;
        if (auto r = Drawn_area(*c)) {
            // The union starts from the first rectangle found, not from a zero one, which would
            // pull the origin into it.
            if (!held) held = r;
            held->min = glm::min(held->min, r->min);
            held->max = glm::max(held->max, r->max);
        }
    }
    room.fit(*holder, held.value_or(engine::render::Rect{}));
}

}  // namespace

// Scales the holder so that the held rectangle fits the area, then moves it just far enough to lie
// inside. The room's own scale is the upper limit, so small contents are not blown up to fill the
// area. An empty rectangle leaves the room's default place untouched.
void Prize_room::fit(engine::Object& holder, const engine::render::Rect& held) const {
    const glm::vec2 size = held.size(), room = area.size();
    float k = scale;
    // With a scale of 1, contents 400 wide in an area 300 wide give k = 0.75. The axis needing the
    // stronger reduction decides for both, which keeps the proportions. The test for a positive
    // size also avoids dividing by zero.
    if (size.x > 0.0f) k = std::min(k, room.x / size.x);
    if (size.y > 0.0f) k = std::min(k, room.y / size.y);
    glm::vec2 c = at;
    if (!held.empty()) {
        const glm::vec2 lo = c + held.min * k, hi = c + held.max * k;
        // After the scaling the contents are no larger than the area, so at most one side per axis
        // sticks out and one shift cures it. With k = 0.75, contents from -100 to 300 around 0
        // cover -75 to 225; in an area from -150 to 150 the holder moves by -75 and they cover
        // -150 to 150.
        for (int i = 0; i < 2; ++i) {
            if (lo[i] < area.min[i])
                c[i] += area.min[i] - lo[i];
            else if (hi[i] > area.max[i])
                c[i] -= hi[i] - area.max[i];
        }
    }
    // The depth is kept, since the fit works in the plane only.
    holder.position = {c.x, c.y, holder.position.z};
    holder.scale = glm::vec3(k, k, 1.0f);
}

// ---- result cells ----

void Gacha_win_frame::drop_model() {
    drop(anim_obj);
}

void Gacha_win_frame::on_destroy() {
    drop_model();
}

// Fills a cell with a standing unit model, or its icon when no model can be built. A converted
// unit gets just the notice text: After_image is not called, and Result_Update returns early for
// units, so the cell goes on showing the unit.
void Gacha_win_frame::Setup(CHAR_DATA_battle::UNIT_KND knd, bool change_flag) {
    Unit_knd = knd;
    Change_flag = change_flag;
    if (auto* i = Win_img.get()) i->object().set_active(false);
    if (auto* i = Win_img_after.get()) i->object().set_active(false);
    show(Win_anim, true);
    if (auto* t = Warning_text.get()) t->object().set_active(false);
    drop_model();
    if (auto* i = Win_img.get()) i->picture = nullptr;
    const auto& rec = CHAR_DATA_battle::Out_Unit_base_dat(knd);
    if (auto* t = Name_text.get()) t->text(rec.root_name_jp);
    if (auto* parent = Win_anim.get()) {
        // The stand offset is in the model's own units and so takes the same scale as the model.
        // With img_scale 1 and look_stand.y 0.2 the model moves up by 70.
        const float s = rec.img_scale * 350.0f;
        if (auto* obj = spawn_model(Load_Asset::Get_Unit_obj(knd), Load_Asset::Get_Unit_anim(knd), *parent)) {
            obj->scale = glm::vec3(s);
            obj->position = {rec.look_stand.x * s, rec.look_stand.y * s, 0.0f};
            // Set_Animation_Unit reaches the model through anim_obj, so the reference is stored
            // first. The motion is set before fit_holder because the fit measures the area of the
            // motion being played.
            anim_obj = engine::Ref<engine::Object>(obj);
            Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND::STANBY);
            fit_holder(Model_room, parent);
        } else if (auto* i = Win_img.get()) {
            // Without the model in the caches the icon stands in.
            picture_at(*i, Load_Asset::Get_Unit_icon(knd), 0.5f, {0.0f, 30.0f});
            i->object().set_active(true);
        }
    }
    if (change_flag)
        if (auto* t = Warning_text.get()) {
            t->text("+100 DISC");
            t->object().set_active(true);
        }
    fit_pictures();
}

// Fills a cell with a worker model or, without one, the worker's icon. Unlike a unit, a converted
// worker also gets the second picture, which Result_Update later reveals in place of the model.
void Gacha_win_frame::Setup(CHAR_DATA_cafe::WORKER_KND knd, bool change_flag) {
    Change_flag = change_flag;
    Worker_knd = knd;
    if (auto* i = Win_img.get()) i->object().set_active(false);
    if (auto* i = Win_img_after.get()) i->object().set_active(false);
    show(Win_anim, true);
    auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
    if (auto* t = Name_text.get()) t->text(rec ? rec->root_name : "");
    if (auto* t = Warning_text.get()) t->object().set_active(false);
    drop_model();
    if (auto* parent = Win_anim.get()) {
        if (auto* obj = spawn_model(Load_Asset::Get_Worker_obj(knd), Load_Asset::Get_Worker_anim(knd), *parent)) {
            obj->scale = glm::vec3(500.0f);
            // The correction is scaled with the model and divided by 10: a value of 1 at scale 500
            // moves the model by 50. Without a record only the fixed lift of 30 below remains.
            const glm::vec2 at = rec ? rec->correct_Stand_Front_XY * 500.0f / 10.0f : glm::vec2(0.0f);
            obj->position = {at.x, at.y + 30.0f, 0.0f};
            if (auto* pre = Pre_scr.get()) pre->clone(*obj).set_active(true);
            anim_obj = engine::Ref<engine::Object>(obj);
            // Measured standing, as the scene shows it from the first frame on; then walking, as set-up leaves it.
            Set_Animation_worker(CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY);
            fit_holder(Model_room, parent);
            Set_Animation_worker(CHAR_DATA_cafe::CHAR_ANIM_KND::WALK);
        } else if (auto* i = Win_img.get()) {
            picture_at(*i, Load_Asset::Get_Worker_Icon_img(knd), 0.75f, {0.0f, 30.0f});
            i->object().set_active(true);
        }
    }
    if (change_flag) After_image();
    fit_pictures();
}

// Fills a cell with a still picture. The first kind that is not None wins, in the order item,
// furniture, floor, wall. A missing record gives an empty name, scale 1 and no correction, and the
// picture is still looked up by its kind.
void Gacha_win_frame::Setup(ITEM_DATA::ITEM_KND item, ITEM_DATA::FURNITURE_KND furniture, ITEM_DATA::FLOOR_KND floor,
                            ITEM_DATA::WALL_KND wall, bool change_flag) {
    auto* img = Win_img.get();
    std::string name;
    if (item != ITEM_DATA::ITEM_KND::None) {
        Item_knd = item;
        auto rec = ITEM_DATA::Out_Item_knd_dat(item);
        name = rec ? rec->name : "";
        if (img) picture_at(*img, Load_Asset::Get_Item_img(item), rec ? rec->Icon_scale : 1.0f, {0.0f, 30.0f});
    } else if (furniture != ITEM_DATA::FURNITURE_KND::None) {
        Furniture_knd = furniture;
        auto rec = ITEM_DATA::Out_Furniture_knd_dat(furniture);
        name = rec ? rec->name : "";
        const float s = (rec ? rec->Icon_scale : 1.0f) * 0.4f;
        // The correction grows with the picture: Icon_scale 1 gives s = 0.4, and a correction of
        // 0.5 then moves it by 0.5 * 0.4 * 100 = 20. Floors and walls use the same sum plus a
        // fixed shift.
        const glm::vec2 c = rec ? rec->correct_XY.at(CAFE_DATA::DIRECTION::BACK) : glm::vec2(0.0f);
        if (img) picture_at(*img, Load_Asset::Get_Furniture_img(furniture, 0, 0), s, c * s * 100.0f);
    } else if (floor != ITEM_DATA::FLOOR_KND::None) {
        Floor_knd = floor;
        auto rec = ITEM_DATA::Out_Floor_knd_dat(floor);
        name = rec ? rec->name : "";
        const float s = (rec ? rec->Icon_scale : 1.0f) * 0.4f;
        const glm::vec2 c = rec ? rec->correct_XY : glm::vec2(0.0f);
        if (img) picture_at(*img, Load_Asset::Get_Floor_img(floor, 0), s, c * s * 100.0f + glm::vec2(0.0f, 50.0f));
    } else if (wall != ITEM_DATA::WALL_KND::None) {
        Wall_knd = wall;
        auto rec = ITEM_DATA::Out_Wall_knd_dat(wall);
        name = rec ? rec->name : "";
        const float s = (rec ? rec->Icon_scale : 1.0f) * 0.4f;
        const glm::vec2 c = rec ? rec->correct_XY : glm::vec2(0.0f);
        if (img) picture_at(*img, Load_Asset::Get_Wall_img(wall), s, c * s * 100.0f + glm::vec2(-50.0f, 50.0f));
    }
    if (auto* t = Name_text.get()) t->text(name);
    Change_flag = change_flag;
    // The picture has to be active before fit_pictures at the end, because fit_holder passes over
    // hidden children.
    if (img) img->object().set_active(true);
    if (auto* i = Win_img_after.get()) i->object().set_active(false);
    show(Win_anim, false);
    if (change_flag)
        After_image();
    else if (auto* t = Warning_text.get())
        t->object().set_active(false);
    fit_pictures();
}

void Gacha_win_frame::Setup(DISH_DATA::DISH_KND knd, bool change_flag) {
    Dish_knd = knd;
    Change_flag = change_flag;
    auto* img = Win_img.get();
    if (img) img->object().set_active(true);
    if (auto* i = Win_img_after.get()) i->object().set_active(false);
    show(Win_anim, false);
    auto rec = DISH_DATA::Out_Dish_knd_dat(knd);
    if (auto* t = Name_text.get()) t->text(rec ? rec->name : "");
    if (auto* t = Warning_text.get()) t->object().set_active(false);
    if (img) {
        // Scaled per axis, and the picture's offset with it.
        const glm::vec2 s = rec ? glm::vec2(rec->Icon_Scale) * 0.6f : glm::vec2(0.6f);
        const glm::vec2 c = rec ? rec->correct_XY.at(CAFE_DATA::DIRECTION::BACK) : glm::vec2(0.0f);
        // picture_at takes one scale for both axes, so it is called with 1 and the scale is
        // replaced straight after. An Icon_Scale of (1, 0.5) ends as (0.6, 0.3).
        picture_at(*img, Load_Asset::Get_Dish_img(knd), 1.0f, c * s * 100.0f);
        img->object().scale = glm::vec3(s.x, s.y, 1.0f);
    }
    if (change_flag) After_image();
    fit_pictures();
}

// Prepares the change item behind a converted prize: the notice text at once, the second picture
// loaded but hidden until the second half of Result_Update. It runs after a Setup has hidden the
// notice and stored the drawn kind, since it overrides both.
void Gacha_win_frame::After_image() {
    if (auto* t = Warning_text.get()) {
        t->text("所持数限界\n×10,000");
        t->object().set_active(true);
    }
    // From here Item_knd names what the player received. For a converted item this replaces the
    // kind that was drawn.
    Item_knd = CHANGE_ITEM_KND;
    if (auto* i = Win_img_after.get()) {
        auto rec = ITEM_DATA::Out_Item_knd_dat(CHANGE_ITEM_KND);
        picture_at(*i, Load_Asset::Get_Item_img(CHANGE_ITEM_KND), rec ? rec->Icon_scale : 1.0f, {0.0f, 0.0f});
        i->object().set_active(false);
    }
}

// Fitting moves and scales the parent of a picture. When that parent is the cell itself the fit is
// left out, as it would pull the cell off its place in the result grid.
void Gacha_win_frame::fit_pictures() {
    // A template without holders leaves its pictures where they are.
    if (auto* i = Win_img.get(); i && i->object().parent() != &object()) fit_holder(Picture_room, i->object().parent());
    // The second picture is still hidden and not yet at its final place, so fit_holder would pass
    // it over. Its final rectangle is worked out by hand and given to the room directly.
    if (auto* i = Win_img_after.get(); i && i->picture && i->object().parent() != &object()) {
        // As the reveal leaves it: at its settling place, at scale 1.
        const auto& o = i->object();
        const glm::vec2 lo = -o.pivot * o.size + AFTER_IMAGE_AT,
                        hi = (glm::vec2(1.0f) - o.pivot) * o.size + AFTER_IMAGE_AT;
        Picture_room.fit(*o.parent(), {lo, hi});
    }
}

// Draws the change of a converted prize at r seconds into the result page, with r from 0 to 1. In
// the first half the prize fades out, in the second the change item appears. Cells without a
// conversion and all unit cells stay as Setup left them.
void Gacha_win_frame::Result_Update(float r) {
    if (!Change_flag || Unit_knd != CHAR_DATA_battle::UNIT_KND::None) return;
    // Falls from 1 at r = 0 to 0 at r = 0.5, so r = 0.25 gives 0.5. It is applied to the colour
    // channels and alpha alike.
    const float a = 1.0f - 2.0f * r;
    const bool staff = Worker_knd != CHAR_DATA_cafe::WORKER_KND::None;
    auto* after = Win_img_after.get();
    if (r < 0.5f) {
        if (staff) {
            show(Win_anim, true);
            if (auto* o = anim_obj.get())
                if (auto* m = o->get<anim::Model>()) m->color(Color{a, a, a, a});
        } else if (auto* i = Win_img.get()) {
            i->object().set_active(true);
            i->color = Color{a, a, a, a};
        }
        if (after) after->object().set_active(false);
        return;
    }
    show(Win_anim, false);
    if (auto* i = Win_img.get()) i->object().set_active(false);
    if (!after) return;
    after->object().set_active(true);
    after->object().position = {AFTER_IMAGE_AT.x, AFTER_IMAGE_AT.y, 0.0f};
    // The item grows from nothing to full size between 0.5 and 0.75 and then holds: r = 0.6 gives
    // a scale of 0.4.
    const float s = r < 0.75f ? (r - 0.5f) * 4.0f : 1.0f;
    after->object().scale = glm::vec3(s, s, 1.0f);
}

void Gacha_win_frame::Set_Animation_worker(CHAR_DATA_cafe::CHAR_ANIM_KND motion) {
    worker_motion(anim_obj.get(), Worker_knd, motion);
}

void Gacha_win_frame::Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND motion) {
    if (auto* o = anim_obj.get())
        if (auto* m = o->get<anim::Model>()) m->set_int("MOTION_STATE", base::enum_int(motion));
}

// ---- machine and flashes ----

void Gacha_Machine::update() {
    const float dt = engine::time::delta();
    // A changed Rare_val restarts the machine's own clock, and setting the same value again does
    // not. The performance therefore puts the value to 0 at its start and to the chosen motion
    // when the teaser begins, which is what sets the reels going.
    if (Rare_val != shown_) {
        shown_ = Rare_val;
        t_ = 0.0f;
    }
    t_ += dt;
    // Reels spin from 0.5 s, stop one by one from 2.9 s; the ball drops at 3.6 s and rolls out.
    static const char* faces[] = {"◆", "★", "7", "♪", "●"};
    const char* stop_face = "●";
    Color lamp{0.7f, 0.66f, 0.82f, 1.0f};
    switch (Rare_val) {
        case 2: stop_face = "◆", lamp = Color{0.35f, 0.66f, 0.93f, 1.0f}; break;
        case 3: stop_face = "★", lamp = Color{0.96f, 0.72f, 0.26f, 1.0f}; break;
        case 4: stop_face = "7", lamp = Color{0.94f, 0.4f, 0.33f, 1.0f}; break;
        case 5: stop_face = "7", lamp = Color{1.0f, 0.3f, 0.9f, 1.0f}; break;
        default: break;
    }
    // The red lamp replaces the resting and the plain colour only; from 2 upwards the lamp still
    // tells the motion.
    if (new_year && Rare_val <= 1) lamp = Color{0.9f, 0.2f, 0.2f, 1.0f};
    for (std::size_t i = 0; i < Reel.size(); ++i) {
        auto* t = Reel[i].get();
        if (!t) continue;
        // Reel 0 stops at 2.9 s, reel 1 at 3.05 s and reel 2 at 3.2 s. The first, third and fifth
        // hit sounds in Calc_Gacha_Paform are set to these same times.
        const float stop_at = 2.9f + 0.15f * static_cast<float>(i);
        // A spinning reel runs through 14 faces a second, each reel two faces ahead of the one
        // before: at 1 s reel 0 shows index 14 % 5 = 4 and reel 1 index 16 % 5 = 1. At value 1 the
        // first three reels stop on indices 1, 3 and 0, so they do not match; higher values stop
        // every reel on the same face.
        if (Rare_val == 0 || t_ < 0.5f)
            t->text("-");
        else if (t_ < stop_at)
            t->text(faces[base::f2i(t_ * 14.0f + static_cast<float>(i) * 2.0f) % 5]);
        else
            t->text(Rare_val == 1 ? faces[(i * 2 + 1) % 5] : stop_face);
    }
    if (auto* l = Lamp.get())
        if (auto* g = l->get<engine::Image>()) {
            // From 3.2 s, when reel 2 has stopped, the lamp swings between 0.2 and 1.0 of its
            // brightness for values of 2 and more.
            const float pulse = Rare_val >= 2 && t_ > 3.2f ? 0.6f + 0.4f * std::sin(t_ * 12.0f) : 1.0f;
            g->color = Color{lamp.r * pulse, lamp.g * pulse, lamp.b * pulse, 1.0f};
        }
    if (auto* b = Ball.get()) {
        // Out of the chute at 3.6 s, into the middle while the machine slides away, a shake from 6.4 s, gone at
        // the reveal with the machine.
        auto* body = Body.get();
        // Being active is not enough: a machine can be active and scaled to nothing, as
        // Skip_Gacha_Animation leaves its frame, and the ball must not appear then.
        const bool machine_on = body && body->active_in_hierarchy() && body->scale.x > 0.0f && object().active_self();
        const bool out = machine_on && Rare_val > 0 && t_ >= 3.6f;
        b->set_active(out);
        if (out) {
            const float u = t_ - 3.6f;
            glm::vec3 at{0.0f, -230.0f, 0.0f};
            float grow = 0.8f;
            // The phases join without a jump. The ball falls from -120 to -230 by 4.1 s, grows
            // from 0.8 to 1.34 by 5 s, then rises to -200 and reaches scale 2 at 6 s. Changing one
            // phase means matching the start of the next.
            if (u < 0.5f) {
                at.y = -120.0f - 220.0f * u;
            } else if (t_ < 5.0f) {
                grow = 0.8f + (t_ - 4.1f) * 0.6f;
            } else {
                const float v = t_ < 6.0f ? t_ - 5.0f : 1.0f;
                at.y = -230.0f + 30.0f * v;
                grow = 1.34f + 0.66f * v;
                if (t_ >= 6.4f) b->rotation.z = 12.0f * std::sin((t_ - 6.4f) * 40.0f);
            }
            b->position = at;
            b->scale = glm::vec3(grow, grow, 1.0f);
        }
        if (auto* g = Ball_img.get()) g->color = lamp;
    }
}

void Gacha_Machine::on_disable() {
    // The capsule lives outside the machine: it goes when the machine does.
    if (auto* b = Ball.get()) b->set_active(false);
}

// Builds an effect from bytes and sprites already in the caches; it loads nothing from storage, so
// the address must have been cached earlier. The asset is parsed anew on each call. Null means not
// cached or not readable, and both cases are logged.
engine::animation::EffectAssetPtr Gacha_effect_asset(const std::string& address) {
    auto it = Load_Asset::Address_obj.find(address);
    if (it == Load_Asset::Address_obj.end() || !it->second || !it->second->bytes) {
        base::log::warningf("effect not loaded: {0}", address);
        return nullptr;
    }
    try {
        return engine::animation::load_effect(*it->second->bytes, [](const std::string& texture) {
            auto t = Load_Asset::Address_Sprite.find(texture);
            // A texture that is not cached answers with an empty id, so the lookup itself does not
            // throw.
            if (t == Load_Asset::Address_Sprite.end() || !t->second || !t->second->picture)
                return engine::platform::TextureId{};
            return t->second->picture->texture;
        });
    } catch (const std::exception& e) {
        base::log::errorf("effect cannot be read: {0}: {1}", address, e.what());
        return nullptr;
    }
}

// ---- the performance ----

glm::vec2 Result_cell_position(int i) {
    // Five cells to a row, 300 apart and centred on 0: index 0 lies at (-600, 225) and index 7 at
    // (0, -150). There are ten distinct places; index 10 would land on index 5.
    return {static_cast<float>(i % 5) * 300.0f - 600.0f, i < 5 ? 225.0f : -150.0f};
}

// Chooses the machine for a banner. No value means the banner names none, and Ini_Gacha then keeps
// the kind already set.
std::optional<Gacha_paform_new::GACHA_ANIM_KND> Anim_knd_of(GACHA_KND knd) {
    using A = Gacha_paform_new::GACHA_ANIM_KND;
    switch (knd) {
        case GACHA_KND::UNIT_SHOUGATSU_2022: return A::SHOUGATSU;
        case GACHA_KND::WORKER_SUIKAN_08_TICKET:
        case GACHA_KND::WORKER_XMAS_TICKET:
        case GACHA_KND::UNIT_SUIKAN_08_TICKET:
        case GACHA_KND::UNIT_XMAS_TICKET:
        case GACHA_KND::UNIT_MELON: return std::nullopt;
        default: return A::NORMAL;
    }
}

// Picks one teaser motion for the whole list. A motion is tried only when a prize of at least that
// band is present, so the teaser may understate the draw but does not promise more than it holds.
// Null entries are skipped.
Gacha_paform_new::GACHA_MOTION_KND Choose_Motion(const std::vector<WinPtr>& wins) {
    using M = Gacha_paform_new::GACHA_MOTION_KND;
    int jack = 0, pick = 0, super = 0, rare = 0;
    for (const auto& w : wins) {
        if (!w) continue;
        switch (w->rare_knd) {
            case GACHA_RARE_KND::JACK_POT: ++jack; break;
            case GACHA_RARE_KND::PICK_UP: ++pick; break;
            case GACHA_RARE_KND::SUPER_RARE: ++super; break;
            case GACHA_RARE_KND::RARE: ++rare; break;
            default: break;
        }
    }
    M motion = M::NORMAL;
    // Each later line overrides the earlier ones, so they must stay in rising order. If
    // Judge_Rate(50) passes half the time, a list with a pick-up and no jackpot shows PICKUP in 50
    // of 100 cases, SUPER in 25, RARE in 12.5 and NORMAL in 12.5. A jackpot is not left to chance.
    if (pick + super + rare > 0 && My_Library::My_Rate::Judge_Rate(50)) motion = M::RARE;
    if (pick + super > 0 && My_Library::My_Rate::Judge_Rate(50)) motion = M::SUPER;
    if (pick > 0 && My_Library::My_Rate::Judge_Rate(50)) motion = M::PICKUP;
    if (jack > 0) motion = M::JACKPOT;
    return motion;
}

void Gacha_paform_new::start() {
    if (auto* t = Thunder_Eff.get()) {
        // A first play at size zero, unseen, so that the thunder is ready when it strikes.
        t->scale(0.0f);
        t->play();
    }
    // Ini_Gacha stops the unseen play again and puts the thunder back to full size.
    Ini_Gacha();
}

// Acts on the machine held in Gacha_Anime_obj, so that has to be chosen first; without one the
// call does nothing.
void Gacha_paform_new::set_rare_val(int v) {
    if (auto* o = Gacha_Anime_obj.get())
        if (auto* m = o->get_in_children<Gacha_Machine>(true)) m->Rare_val = v;
}

// Resets the scene and builds the cells, machine and motion from the drawn list. The cells are
// built while the result screen is active, and it is hidden again as the last step.
void Gacha_paform_new::Ini_Gacha() {
    Gacha_Eff_num = 0;
    show(Gacha_Anime_screen, true);
    show(Gacha_Result_screen, true);
    show(Result_End_Button, false);
    Result_cnt = 0.0f;
    if (auto* t = Thunder_Eff.get()) {
        t->stop(true);
        t->scale(1.0f);
    }
    for (auto& f : Win_frame_list)
        if (auto* c = f.get()) c->object().destroy();
    Win_frame_list.clear();
    // Stays false until all the set-up is done. On the early returns below, update therefore moves
    // the background and nothing else.
    set_up_ok_ = false;
    if (Gacha_win_list.empty() || sel_Gacha_knd == GACHA_KND::None) {
        // Nothing was drawn: there is nothing to show, so the gacha screen comes back.
        base::log::error("無効なガチャデータです");
        End_Gach();
        return;
    }
    auto* parent = Gacha_Result_screen.get();
    for (std::size_t i = 0; i < Gacha_win_list.size(); ++i) {
        if (!Win_frame_obj || !parent) break;
        auto* f = &Win_frame_obj(*parent);
        const auto at = Result_cell_position(static_cast<int>(i));
        f->object().position = {at.x, at.y, 0.0f};
        // The cell is stored before its prize is checked, so a cell whose prize turns out invalid
        // is still destroyed by the next Ini_Gacha.
        Win_frame_list.emplace_back(f);
        const auto& w = Gacha_win_list[i];
        if (!w) {
            base::log::error("無効なガチャデータです");
            return;
        }
        if (w->unit_knd != CHAR_DATA_battle::UNIT_KND::None)
            f->Setup(w->unit_knd, w->change_flag);
        else if (w->worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
            f->Setup(w->worker_knd, w->change_flag);
        else if (w->item_knd != ITEM_DATA::ITEM_KND::None || w->furniture_knd != ITEM_DATA::FURNITURE_KND::None ||
                 w->floor_knd != ITEM_DATA::FLOOR_KND::None || w->wall_knd != ITEM_DATA::WALL_KND::None)
            f->Setup(w->item_knd, w->furniture_knd, w->floor_knd, w->wall_knd, w->change_flag);
        else if (w->dish_knd != DISH_DATA::DISH_KND::None)
            f->Setup(w->dish_knd, w->change_flag);
        else {
            base::log::error("無効なガチャデータです");
            return;
        }
    }
    if (auto a = Anim_knd_of(sel_Gacha_knd)) Gacha_Anim_knd = *a;
    show(Gacha_Anime_NORMAL, false);
    show(Gacha_Anime_SHOUGATSU, false);
    // The machine must be chosen before set_rare_val below, which looks it up through
    // Gacha_Anime_obj.
    Gacha_Anime_obj = Gacha_Anim_knd == GACHA_ANIM_KND::SHOUGATSU ? Gacha_Anime_SHOUGATSU : Gacha_Anime_NORMAL;
    show(Gacha_Anime_obj, true);
    Gacha_Motion_knd = Choose_Motion(Gacha_win_list);
    set_rare_val(base::enum_int(Gacha_Motion_knd));
    set_up_ok_ = true;
    Start_Gacha_Animation();
    show(Gacha_Result_screen, false);
}

// Puts the first prize's scene at its starting point: machine and device wait 3000 units off to
// either side, effects are stopped, and only the skip button is shown. Gacha_Eff_flag is what lets
// update advance the steps.
void Gacha_paform_new::Start_Gacha_Animation() {
    // Skip_Gacha_Animation shrinks this frame to zero, so its size has to be restored before it is
    // shown again.
    if (auto* m = Gacha_anime_frame.get()) m->scale = glm::vec3(1.0f);
    Gacha_eff_step = GACHA_EFF_STEP::START;
    Gacha_Eff_cnt = 0.0f;
    Gacha_Eff_flag = true;
    show(Gacha_Win_frame, false);
    if (auto* m = Gacha_anime_frame.get()) {
        m->set_active(true);
        m->position = {-3000.0f, 0.0f, 0.0f};
    }
    if (auto* d = Memory_Device.get()) {
        d->set_active(true);
        d->position = {3000.0f, 0.0f, 0.0f};
        d->rotation.z = 0.0f;
    }
    open_eff_flag = false;
    Thunder_flag = false;
    if (auto* e = Thunder_Eff.get()) e->stop();
    if (auto* e = Open_Eff.get()) e->stop();
    show(Skip_Button, true);
    show(Skip_Open_Button, false);
    show(Next_Button, false);
    if (auto* i = Memory_Device_img.get())
        if (auto dat = Gacha_DATA::Out_Gacha_dat(sel_Gacha_knd))
            i->picture = Load_Asset::Get_Asset_Sprite(base::cformat("Img/Gacha/MemoryDevice_{0}.png", dat->file_name));
}

// Tints the picture and the models together, so callers need not know which of the two shows the
// prize.
void Gacha_paform_new::tint_prize(Color c) {
    if (auto* i = Win_img.get()) i->color = c;
    for (auto& m : Win_anim_Drawable_list)
        if (auto* p = m.get()) p->color(c);
}

// Loads the prize numbered Gacha_Eff_num into the large display as a black shape without its name,
// then hides the display and sets the step to the device scene with its clock at zero. For later
// prizes Restart_Gacha_Animation overrides that step at once.
void Gacha_paform_new::Ini_Gacha_Animation() {
    show(Gacha_Win_frame, true);
    if (Gacha_Eff_num < 0 || static_cast<std::size_t>(Gacha_Eff_num) >= Gacha_win_list.size()) return;
    const auto& w = *Gacha_win_list[static_cast<std::size_t>(Gacha_Eff_num)];
    // The previous prize's model goes before the new one is made, and the tint list is emptied
    // with it so that it holds the current model only.
    drop(Win_anim_obj);
    Win_anim_Drawable_list.clear();
    auto* img = Win_img.get();
    std::string name;
    // use_picture and use_model each show their own side and hide the other. The display so shows
    // one of the two, and fit_prize measures the right one.
    auto use_picture = [&](engine::PictureRef pic, float s, glm::vec2 at) {
        show(Win_anim, false);
        if (img) {
            img->object().set_active(true);
            picture_at(*img, std::move(pic), s, at);
        }
    };
    auto use_model = [&](engine::Object* obj) {
        if (img) {
            img->object().set_active(false);
            img->picture = nullptr;
        }
        show(Win_anim, true);
        if (!obj) return;
        Win_anim_obj = engine::Ref<engine::Object>(obj);
        if (auto* m = obj->get<anim::Model>()) Win_anim_Drawable_list.emplace_back(m);
    };
    if (w.unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        const auto& rec = CHAR_DATA_battle::Out_Unit_base_dat(w.unit_knd);
        name = rec.root_name_jp;
        engine::Object* obj = nullptr;
        if (auto* parent = Win_anim.get())
            obj = spawn_model(Load_Asset::Get_Unit_obj(w.unit_knd), Load_Asset::Get_Unit_anim(w.unit_knd), *parent);
        if (obj) {
            const float s = rec.img_scale * 512.0f;
            obj->scale = glm::vec3(s);
            obj->position = {s * rec.look_stand.x, s * rec.look_stand.y, 0.0f};
            // use_model stores the reference that Set_Animation_Unit works through, so it has to
            // come first.
            use_model(obj);
            Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND::STANBY);
        } else {
            use_picture(Load_Asset::Get_Unit_icon(w.unit_knd), 1.0f, {0.0f, 50.0f});
        }
    } else if (w.worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
        auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(w.worker_knd);
        name = rec ? rec->root_name : "";
        engine::Object* obj = nullptr;
        if (auto* parent = Win_anim.get())
            obj = spawn_model(Load_Asset::Get_Worker_obj(w.worker_knd), Load_Asset::Get_Worker_anim(w.worker_knd),
                              *parent);
        if (obj) {
            obj->scale = glm::vec3(800.0f);
            const glm::vec2 at = rec ? rec->correct_Stand_Front_XY * 800.0f / 10.0f : glm::vec2(0.0f);
            obj->position = {at.x, at.y, 0.0f};
            if (auto* pre = Pre_scr.get()) pre->clone(*obj).set_active(true);
            use_model(obj);
            Set_Animation_worker(obj, w.worker_knd, CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY);
        } else {
            use_picture(Load_Asset::Get_Worker_Icon_img(w.worker_knd), 1.5f, {0.0f, 50.0f});
        }
    } else if (w.item_knd != ITEM_DATA::ITEM_KND::None) {
        auto rec = ITEM_DATA::Out_Item_knd_dat(w.item_knd);
        name = rec ? rec->name : "";
        use_picture(Load_Asset::Get_Item_img(w.item_knd), rec ? rec->Icon_scale : 1.0f, {0.0f, 50.0f});
    } else if (w.furniture_knd != ITEM_DATA::FURNITURE_KND::None) {
        auto rec = ITEM_DATA::Out_Furniture_knd_dat(w.furniture_knd);
        name = rec ? rec->name : "";
        // The same sum as in the result cells with 0.75 in place of 0.4: Icon_scale 1 and a
        // correction of 0.5 move the picture by 37.5.
        const float s = (rec ? rec->Icon_scale : 1.0f) * 0.75f;
        const glm::vec2 c = rec ? rec->correct_XY.at(CAFE_DATA::DIRECTION::BACK) : glm::vec2(0.0f);
        use_picture(Load_Asset::Get_Furniture_img(w.furniture_knd, 0, 0), s, c * s * 100.0f);
    } else if (w.floor_knd != ITEM_DATA::FLOOR_KND::None) {
        auto rec = ITEM_DATA::Out_Floor_knd_dat(w.floor_knd);
        name = rec ? rec->name : "";
        const float s = (rec ? rec->Icon_scale : 1.0f) * 0.75f;
        const glm::vec2 c = rec ? rec->correct_XY : glm::vec2(0.0f);
        use_picture(Load_Asset::Get_Floor_img(w.floor_knd, 0), s, c * s * 100.0f + glm::vec2(0.0f, 50.0f));
    } else if (w.wall_knd != ITEM_DATA::WALL_KND::None) {
        auto rec = ITEM_DATA::Out_Wall_knd_dat(w.wall_knd);
        name = rec ? rec->name : "";
        const float s = (rec ? rec->Icon_scale : 1.0f) * 0.75f;
        const glm::vec2 c = rec ? rec->correct_XY : glm::vec2(0.0f);
        use_picture(Load_Asset::Get_Wall_img(w.wall_knd), s, c * s * 100.0f + glm::vec2(-100.0f, 100.0f));
    } else if (w.dish_knd != DISH_DATA::DISH_KND::None) {
        auto rec = DISH_DATA::Out_Dish_knd_dat(w.dish_knd);
        name = rec ? rec->name : "";
        const float s = rec ? rec->Icon_Scale.x : 1.0f;
        const glm::vec2 c = rec ? rec->correct_XY.at(CAFE_DATA::DIRECTION::BACK) : glm::vec2(0.0f);
        use_picture(Load_Asset::Get_Dish_img(w.dish_knd), s, c * s * 100.0f + glm::vec2(0.0f, 30.0f));
    }
    // Fits once the prize is in place and its motion chosen, as the result depends on both.
    fit_prize();
    if (auto* t = Win_name.get()) t->text(name);
    if (auto* f = Fade_black.get()) f->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    Win_rare_knd = w.rare_knd;
    // Black but opaque: the prize shows as a silhouette until GACHA_OPEN brightens it.
    tint_prize(Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (auto* t = Win_name.get()) t->object().set_active(false);
    show(Gacha_Win_frame, false);
    Gacha_Eff_cnt = 0.0f;
    Gacha_eff_step = GACHA_EFF_STEP::INPUT_MEMORY_DEVICE;
}

// A holder that is the display itself is left alone, because fitting it would move and shrink the
// whole prize frame and not just the prize.
void Gacha_paform_new::fit_prize() {
    auto* display = Gacha_Win_frame.get();
    if (auto* a = Win_anim.get(); a && a != display) fit_holder(Win_model_room, a);
    if (auto* i = Win_img.get(); i && i->object().parent() != display)
        fit_holder(Win_picture_room, i->object().parent());
}

// Shows the prize at the current number, or the result page when the number is past the list.
// Ini_Gacha_Animation must run first: it sets the device step, and Skip_Gacha_Animation then moves
// on to the opening. Only the first prize therefore goes through the machine.
void Gacha_paform_new::Restart_Gacha_Animation() {
    if (Gacha_Eff_num >= 0 && static_cast<std::size_t>(Gacha_Eff_num) < Gacha_win_list.size()) {
        Ini_Gacha_Animation();
        Skip_Gacha_Animation();
    } else {
        Skip_ALL();
    }
}

// Uses the band stored by Ini_Gacha_Animation. Pick-up and jackpot share one sound, and a band not
// listed here gets the common one.
void Gacha_paform_new::Set_Rare_SE() {
    switch (Win_rare_knd) {
        case GACHA_RARE_KND::RARE: se(SE::GACHA_PRIZE_RARE); break;
        case GACHA_RARE_KND::SUPER_RARE: se(SE::GACHA_PRIZE_S_RARE); break;
        case GACHA_RARE_KND::JACK_POT:
        case GACHA_RARE_KND::PICK_UP: se(SE::GACHA_PRIZE_JACK); break;
        default: se(SE::GACHA_PRIZE_COMMON); break;
    }
}

void Gacha_paform_new::Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND motion) {
    if (auto* o = Win_anim_obj.get())
        if (auto* m = o->get<anim::Model>()) m->set_int("MOTION_STATE", base::enum_int(motion));
}

void Gacha_paform_new::Set_Animation_worker(engine::Object* model, CHAR_DATA_cafe::WORKER_KND knd,
                                            CHAR_DATA_cafe::CHAR_ANIM_KND motion) {
    worker_motion(model, knd, motion);
}

// Advances the current step by one frame. The time is read before any step resets the clock, so a
// frame acts on one step only. The changes to GACHA_MOTION and GACHA_OPEN return before dt is
// added, which makes their first frame start at exactly 0.
void Gacha_paform_new::Calc_Gacha_Paform(float dt) {
    const float t = Gacha_Eff_cnt;
    auto* machine = Gacha_anime_frame.get();
    auto* device = Memory_Device.get();
    switch (Gacha_eff_step) {
        case GACHA_EFF_STEP::START:
            // The exact comparison holds because the clock was assigned 0. Ini_Gacha_Animation
            // then moves to the device step, so this branch runs once per performance.
            if (t == 0.0f) {
                Ini_Gacha_Animation();
                // Ini_Gacha has already given the machine its motion. Going back to 0 keeps the
                // reels still until the device is in, and makes the later value count as a change
                // that restarts the machine's clock.
                set_rare_val(0);
                se(SE::GACHA_BUY);
            }
            break;
        case GACHA_EFF_STEP::INPUT_MEMORY_DEVICE: {
            if (t <= 0.5f) {
                if (device) {
                    device->position = {3000.0f, 0.0f, 0.0f};
                    device->rotation.z = 0.0f;
                }
                Thunder_flag = false;
            } else if (t <= 1.5f) {
                const float m = Memory_Curve.evaluate(t - 0.5f);
                if (device) {
                    device->rotation.z = m * 90.0f;
                    device->position = {3000.0f, m * 50.0f, 0.0f};
                }
            } else if (t <= 2.5f) {
                // The machine covers -3000 to -650 in this second and -650 to 0 in the next, so
                // the two formulas meet at 2.5 s. The device goes from 3000 to 650 and then to
                // 400, provided its curves run from 0 to 1.
                if (machine) machine->position.x = (t - 1.5f) * 2350.0f - 3000.0f;
                if (device) {
                    device->rotation.z = 90.0f;
                    device->position = {3000.0f - 2350.0f * Memory_Curve.evaluate(t - 1.5f), 50.0f, 0.0f};
                }
            } else if (t <= 3.5f) {
                if (machine) machine->position.x = (t - 2.5f) * 650.0f - 650.0f;
                if (device) device->position = {650.0f - 250.0f * Input_Curve.evaluate(t - 2.5f), 50.0f, 0.0f};
                // This branch runs each frame for a second; the flag lets the thunder start once.
                if (!Thunder_flag) {
                    Thunder_flag = true;
                    if (auto* e = Thunder_Eff.get()) e->play();
                    se(SE::GAChA_MEMORY_THUNDER);
                }
            } else {
                // Sets the final places outright, since the last frame of the slide seldom falls
                // exactly on 3.5 s.
                if (machine) machine->position.x = 0.0f;
                if (device) {
                    device->rotation.z = 90.0f;
                    device->position = {400.0f, 50.0f, 0.0f};
                }
                if (auto* e = Thunder_Eff.get()) e->stop();
            }
            if (t >= 3.7f) {
                Gacha_eff_step = GACHA_EFF_STEP::GACHA_MOTION;
                Gacha_Eff_cnt = 0.0f;
                // The change from 0 restarts the machine's clock while Gacha_Eff_cnt restarts
                // here, so the reel stops and the sounds timed below run side by side.
                set_rare_val(base::enum_int(Gacha_Motion_knd));
                Thunder_flag = false;
                se(SE::GACHA_SLOT_START_01);
                se(SE::GACHA_SLOT_START_02);
                return;  // the frame that enters the teaser neither counts nor writes the caption
            }
            // The guards play each sound once. The test has no upper limit, so a long frame delays
            // the sound and does not lose it.
            if (t >= 0.5f && !se_memory_move) {
                se_memory_move = true;
                se(SE::GAChA_MEMORY_MOVE);
            }
            if (t >= 3.0f && !se_memory_in) {
                se_memory_in = true;
                se(SE::GAChA_MEMORY_IN);
            }
            break;
        }
        case GACHA_EFF_STEP::GACHA_MOTION: {
            bool sounds = true;
            if (t <= 4.0f) {
                open_eff_flag = false;
            } else if (t <= 5.0f) {
                // Moves the machine 1300 units to the left within a second. The ball has its own
                // motion in Gacha_Machine and does not follow.
                if (machine) machine->position.x = (t - 4.0f) * -1300.0f;
            } else if (t <= 9.0f) {
                // Fires the flash once at 7 s, at the height of -200 where the ball has rested
                // since 6 s. The flag stays set until GACHA_OPEN, where it marks the first frame
                // after the teaser.
                if (t >= 7.0f && !open_eff_flag) {
                    if (auto* e = Open_Eff.get()) {
                        e->object().position = {0.0f, -200.0f, 0.0f};
                        e->asset(Gacha_effect_asset(GACHA_OPEN_EFF));
                        e->speed(2.5f);
                        e->play();
                    }
                    se(SE::GACHA_BALL_FLASH);
                    open_eff_flag = true;
                }
            } else {
                Gacha_eff_step = GACHA_EFF_STEP::GACHA_OPEN;
                Gacha_Eff_cnt = 0.0f;
                sounds = false;
            }
            if (sounds) {
                // Plays a sound the first time its moment has come and marks its guard. It is
                // tested on each frame of the teaser, so a sound passed over by a long frame still
                // plays on the next one.
                auto once = [&](bool& guard, bool due, SE k) {
                    if (due && !guard) {
                        guard = true;
                        se(k);
                    }
                };
                once(se_slot_roll, t > 0.5f, SE::GACHA_SLOT_ROLL);
                // Five hits 0.075 s apart; the sound's own 0.1 s rule lets only some of them through.
                once(se_slot_hit_01, t >= 2.9f, SE::GACHA_SLOT_HIT);
                once(se_slot_hit_02, t >= 2.975f, SE::GACHA_SLOT_HIT);
                once(se_slot_hit_03, t >= 3.05f, SE::GACHA_SLOT_HIT);
                once(se_slot_hit_04, t >= 3.125f, SE::GACHA_SLOT_HIT);
                once(se_slot_hit_05, t >= 3.2f, SE::GACHA_SLOT_HIT);
                once(se_slot_knob, t >= 3.65f, SE::GACHA_KNOB_ROLL);
                once(se_ball_out, t >= 3.6f, SE::GACHA_BALL_OUT);
                once(se_ball_roll, t >= 4.5f, SE::GACHA_BALL_ROLL);
                once(se_ball_flash, t >= 6.4f, SE::GACHA_BALL_OPEN);
            }
            // Leaves before the clock is advanced, so the opening begins at t = 0 with the screen
            // fully black.
            if (Gacha_eff_step == GACHA_EFF_STEP::GACHA_OPEN) return;
            break;
        }
        case GACHA_EFF_STEP::GACHA_OPEN: {
            // Runs on the first opening frame after the teaser. On the skipped route the flag is
            // already false, because Skip_Gacha_Animation has shown the frame and played the sound
            // itself.
            if (open_eff_flag) {
                // The same effect object is used again by show_prize_frame with another asset, so
                // the flash is stopped before that call.
                if (auto* e = Open_Eff.get()) e->stop();
                open_eff_flag = false;
                show(Gacha_anime_frame, false);
                show_prize_frame();
                show(Skip_Button, false);
                show(Skip_Open_Button, true);
                se(SE::GACHA_PRIZE_OPEN);
            }
            // The black cover clears in a tenth of a second: at 0.05 s it is half transparent.
            if (auto* f = Fade_black.get()) f->color = Color{0.0f, 0.0f, 0.0f, t < 0.1f ? 1.0f - 10.0f * t : 0.0f};
            // The prize stays a silhouette until 1.5 s and is in full colour at 2 s; at 1.75 s its
            // brightness is 0.5.
            const float g = t < 1.5f ? 0.0f : t < 2.0f ? (t - 1.5f) * 2.0f : 1.0f;
            tint_prize(Color{g, g, g, 1.0f});
            if (t >= 2.0f)
                if (auto* n = Win_name.get()) n->object().set_active(true);
            // The visible next button doubles as the mark that the prize has been announced, so
            // the band's sound plays once. Skip_Open_eff shows that button and plays the sound
            // itself, which keeps this from repeating it.
            if (t >= 2.0f && !shown(Next_Button)) {
                Set_Rare_SE();
                show(Skip_Open_Button, false);
                show(Next_Button, true);
            }
            break;
        }
    }
    Gacha_Eff_cnt += dt;
    if (auto* c = Gacha_Eff_Debug_text.get())
        c->text(base::cformat("{0}/{1}：{2:F2}秒", Gacha_Eff_num + 1, Gacha_win_list.size(), Gacha_Eff_cnt));
}

// Swings two background pictures with c in seconds. Each turns by up to 270 degrees either way in
// 120 s and drifts 1024 units either way in 400 s. The shift of 200 is half a drift period, so the
// pictures are always on opposite sides.
void Turn_BackGround(float c, engine::Object* img_00, engine::Object* img_01) {
    if (img_00) {
        img_00->rotation.z = std::sin(c * PI / 60.0f) * 270.0f;
        img_00->position = {std::sin(c * PI / 200.0f) * 1024.0f, 0.0f, 0.0f};
    }
    if (img_01) {
        img_01->rotation.z = std::cos((c - 15.0f) * PI / 60.0f) * 270.0f;
        img_01->position = {std::sin((c - 200.0f) * PI / 200.0f) * 1024.0f, 0.0f, 0.0f};
    }
}

void Gacha_paform_new::update() {
    const float dt = engine::time::delta();
    BackGround_cnt += dt;
    Turn_BackGround(BackGround_cnt, BackGround_img_00.get(), BackGround_img_01.get());
    // The background above keeps moving even when the set-up has failed; everything below needs a
    // complete one.
    if (!set_up_ok_) return;
    if (Gacha_Eff_flag) {
        Calc_Gacha_Paform(dt);
        if (Gacha_Eff_num >= 0 && static_cast<std::size_t>(Gacha_Eff_num) < Gacha_win_list.size()) {
            const auto& w = *Gacha_win_list[static_cast<std::size_t>(Gacha_Eff_num)];
            if (w.worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
                Set_Animation_worker(Win_anim_obj.get(), w.worker_knd, CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY);
        }
    }
    // Setup leaves the workers walking. Setting the standing motion each frame is what makes them
    // stand on the result page.
    for (auto& f : Win_frame_list)
        if (auto* p = f.get(); p && p->Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
            p->Set_Animation_worker(CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY);
    if (Gacha_Screen_Step == GACHA_SCREEN_STEP::RESULT) {
        // The cells are updated up to one second and then left alone. The frame past 1 needs no
        // last update, because the change item is at full size from 0.75 on.
        if (Result_cnt > 1.0f) {
            show(Result_End_Button, true);
            return;
        }
        for (auto& f : Win_frame_list)
            if (auto* p = f.get()) p->Result_Update(Result_cnt);
        Result_cnt += dt;
    }
}

// Shows the prize frame and starts the closing effect; both the teaser's end and the skip come
// through here. Callers stop Open_Eff first, as it may still be playing the flash.
void Gacha_paform_new::show_prize_frame() {
    show(Memory_Device, false);
    show(Gacha_Win_frame, true);
    if (auto* e = Open_Eff.get()) {
        e->object().position = {0.0f, -50.0f, 0.0f};
        e->asset(Gacha_effect_asset(GACHA_CLOSE_EFF));
        e->speed(1.0f);
        e->play();
    }
}

// Jumps to the start of the opening from the machine scene, and is also the normal entry for each
// later prize. Ini_Gacha_Animation must have loaded the prize before.
void Gacha_paform_new::Skip_Gacha_Animation() {
    Gacha_eff_step = GACHA_EFF_STEP::GACHA_OPEN;
    Gacha_Eff_cnt = 0.0f;
    if (auto* e = Thunder_Eff.get()) e->stop();
    if (auto* e = Open_Eff.get()) e->stop();
    // Cleared so that GACHA_OPEN does not repeat the first-frame work done here.
    open_eff_flag = false;
    if (auto* m = Gacha_anime_frame.get()) {
        m->set_active(true);
        m->scale = glm::vec3(0.0f);
    }
    show_prize_frame();
    // Everything is silenced before the opening sound starts; the other way round the opening
    // sound would be cut off too.
    SE_control::Stop_ALL_SE();
    se(SE::GACHA_PRIZE_OPEN);
    if (auto* i = Win_img.get()) i->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Starts fully black. GACHA_OPEN clears it again within 0.1 s.
    if (auto* f = Fade_black.get()) f->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    show(Skip_Button, false);
    show(Next_Button, false);
    show(Skip_Open_Button, true);
}

// Shows the prize in its final state at once: no cover, full colour, name visible and the next
// button in place of the skip buttons.
void Gacha_paform_new::Skip_Open_eff() {
    if (auto* e = Open_Eff.get()) e->stop();
    if (auto* f = Fade_black.get()) f->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    tint_prize(Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (auto* n = Win_name.get()) n->object().set_active(true);
    show(Skip_Button, false);
    show(Skip_Open_Button, false);
    show(Next_Button, true);
    // Puts the clock far beyond the 2 s of the opening, so the GACHA_OPEN formulas keep giving a
    // clear cover and full colour on the frames that follow.
    Gacha_Eff_cnt = 999999.0f;
    SE_control::Stop_ALL_SE();
    // Comes after Stop_ALL_SE, which would otherwise silence it.
    Set_Rare_SE();
}

void Gacha_paform_new::To_Next_Gacha() {
    Gacha_Eff_num += 1;
    Restart_Gacha_Animation();
}

// Ends the performance and opens the result page, either after the last prize or straight from a
// skip. RESULT lets update run Result_cnt, and clearing Gacha_Eff_flag stops the prize steps.
void Gacha_paform_new::Skip_ALL() {
    Gacha_Screen_Step = GACHA_SCREEN_STEP::RESULT;
    Gacha_Eff_flag = false;
    show(Gacha_Anime_screen, false);
    show(Gacha_Result_screen, true);
    show(Skip_Button, false);
    show(Skip_Open_Button, false);
    show(Next_Button, false);
    se(SE::GACHA_RESULT);
}

// Leaves for the gacha scene. Ini_Gacha also calls this when nothing was drawn, so it must work
// before any cell exists.
void Gacha_paform_new::End_Gach() {
    // The step, the win list and the refresh flag are globals that outlive this scene, so they are
    // reset here, before the load. A list left filled would still hold these prizes afterwards.
    Gacha_Screen_Step = GACHA_SCREEN_STEP::MAIN;
    Gacha_win_list.clear();
    Win_frame_list.clear();
    Reflesh_Gem_Money = true;
    se(SE::BUTTON_06);
    engine::World::get().load_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::GACHA));
}

}  // namespace Gacha_main
