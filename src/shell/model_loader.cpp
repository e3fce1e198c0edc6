/*
 * Builds one animated model under a parent object and plays motions on a model. A Set call clears
 * the old model, shows a loading indicator and requests the assets; Loading_Calc must then be
 * called repeatedly until Loading_flag falls. It attaches the model once all requests have
 * succeeded and then runs the Finish_calc callbacks.
 */
#include "shell/model_loader.h"

#include "base/log.h"
#include "catalog/units/unit_catalog.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"
#include "ui/refs.h"

namespace {

using ui::drop;

// An empty list passes, so when nothing had to be requested the model can be built on the next
// Loading_Calc.
bool all_succeeded(const std::vector<engine::assets::RequestPtr>& list) {
    for (const auto& r : list)
        if (!r->done() || !r->succeeded()) return false;
    return true;
}

}  // namespace

void Loading_Model_T::start(engine::Object& set_obj) {
    drop(Anim_obj);
    drop(Loading_obj);
    Set_obj = engine::Ref<engine::Object>(&set_obj);
    if (Load_Asset::Loading_GameObj) {
        auto& copy = Load_Asset::Loading_GameObj->clone(set_obj);
        copy.position = {0.0f, 0.0f, 0.0f};
        copy.set_active(true);
        Loading_obj = engine::Ref<engine::Object>(&copy);
    }
}

void Loading_Model_T::Set_Battle_Unit(CHAR_DATA_battle::UNIT_KND unit_knd, float scale, engine::Object& set_obj,
                                      const std::string& sorting_layer_name) {
    start(set_obj);
    Unit_knd = unit_knd;
    SortingLayerName = sorting_layer_name;
    Model_Scale = scale;
    unit_flag = true;
    worker_flag = false;
    Handle_list = Load_Asset::Load_Unit(unit_knd);
    // Without a list the flag stays down and Loading_Calc does nothing.
    Loading_flag = Handle_list.has_value();
}

void Loading_Model_T::Set_Cafe_Worker(CHAR_DATA_cafe::WORKER_KND worker_knd, engine::Object& set_obj,
                                      const std::string& sorting_layer_name) {
    start(set_obj);
    Worker_knd = worker_knd;
    SortingLayerName = sorting_layer_name;
    worker_flag = true;
    unit_flag = false;
    Handle_list = Load_Asset::Load_Cafe_Worker(worker_knd);
    Loading_flag = Handle_list.has_value();
}

void Loading_Model_T::Loading_Calc() {
    if (!Loading_flag || !Set_obj || !Handle_list || !all_succeeded(*Handle_list)) return;
    auto templ = unit_flag ? Load_Asset::Get_Unit_obj(Unit_knd) : Load_Asset::Get_Worker_obj(Worker_knd);
    auto anim = unit_flag ? Load_Asset::Get_Unit_anim(Unit_knd) : Load_Asset::Get_Worker_anim(Worker_knd);
    // Returns with the flag still up, so the next call tries again.
    if (!templ || !anim || !templ->bytes || !anim->bytes || !shell::package::textures()) return;
    engine::animation::ModelAssetPtr model;
    engine::animation::ControllerPtr controller;
    try {
        model = engine::animation::load_model(*templ->bytes, *shell::package::textures());
        controller = engine::animation::load_controller(*anim->bytes);
    } catch (const std::exception& e) {
        base::log::errorf("model cannot be read: {}", e.what());
        // Lowered so that assets that cannot be read are not parsed again at each call;
        // Finish_calc does not run.
        Loading_flag = false;
        return;
    }
    auto& obj = Set_obj->add_child("Anim");
    auto& m = obj.add<engine::animation::Model>(model, controller);
    if (!SortingLayerName.empty()) m.sorting_layer(SortingLayerName);
    if (unit_flag) {
        const auto& base = CHAR_DATA_battle::Out_Unit_base_dat(Unit_knd);
        obj.scale = glm::vec3(Model_Scale);
        // The offset grows with the model: a look_stand of (10, -4) at scale 0.5 gives (5, -2).
        obj.position = {base.look_stand.x * Model_Scale, base.look_stand.y * Model_Scale, 0.0f};
        m.sorting_order(m.sorting_order() + 10000);
    }
    Anim_obj = engine::Ref<engine::Object>(&obj);
    if (worker_flag) Set_obj->set_active(false);
    drop(Loading_obj);
    // Lowered before the callbacks, so one that starts another load on this loader keeps its
    // raised flag.
    Loading_flag = false;
    Finish_Load();
}

// A callback must not add to or clear Finish_calc, as that could invalidate the loop running over
// it.
void Loading_Model_T::Finish_Load() {
    for (const auto& f : Finish_calc) f();
}

// Set_obj and Finish_calc are kept, so registered callbacks also run for the next load.
void Loading_Model_T::Reset_Loading() {
    drop(Loading_obj);
    drop(Anim_obj);
    Loading_flag = false;
    Handle_list.reset();
}

void Model_MotionPlayer::start() {
    if (auto* m = object().get_in_children<engine::animation::Model>(true))
        _motionController = engine::Ref<engine::animation::Model>(m);
}

void Model_MotionPlayer::PlayMotion(const std::string& motion) {
    if (_motionController && !motion.empty()) _motionController->play(motion, 0, 2);
}

void Model_MotionPlayer::StopMotion() {
    if (_motionController && _motionController->playing(0)) _motionController->stop_all();
}

bool Model_MotionPlayer::IsPlay() const {
    return _motionController && _motionController->playing(0);
}
