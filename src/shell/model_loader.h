// The model loader: one battle-unit or café-staff model, loaded through the asset service and built under a parent
// once its template and controller have arrived; and the motion player of a model.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "engine/animation/model.h"
#include "shell/load_asset.h"

struct Loading_Model_T {
    engine::Ref<engine::Object> Set_obj;
    engine::Ref<engine::Object> Loading_obj;
    bool Loading_flag = false;
    std::optional<std::vector<engine::assets::RequestPtr>> Handle_list;
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    bool unit_flag = false;
    CHAR_DATA_cafe::WORKER_KND Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    bool worker_flag = false;
    std::string SortingLayerName;
    float Model_Scale = 1.0f;
    engine::Ref<engine::Object> Anim_obj;
    std::vector<std::function<void()>> Finish_calc;

    void Set_Battle_Unit(CHAR_DATA_battle::UNIT_KND unit_knd, float scale, engine::Object& set_obj,
                         const std::string& sorting_layer_name);
    void Set_Cafe_Worker(CHAR_DATA_cafe::WORKER_KND worker_knd, engine::Object& set_obj,
                         const std::string& sorting_layer_name);
    void Loading_Calc();
    void Finish_Load();
    void Reset_Loading();

private:
    void start(engine::Object& set_obj);
};

class Model_MotionPlayer : public engine::Cloneable<Model_MotionPlayer> {
public:
    engine::Ref<engine::animation::Model> _motionController;
    void start() override;
    // Once on layer 0 at priority 2; nothing without a model or a motion name.
    void PlayMotion(const std::string& motion);
    void StopMotion();
    bool IsPlay() const;
};
