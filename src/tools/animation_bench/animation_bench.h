// The animation bench's staff side: pick a staff member, read its six sprite offset pairs, type new ones and apply
// them, which writes the staff offset table for the next start.
#pragma once
#include <array>
#include <string>

#include "catalog/units/worker_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

namespace tools {

class Animation_test : public engine::Component {
public:
    std::string output;  // the table's path
    CHAR_DATA_cafe::WORKER_KND Sel_Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    bool Sel_Worker_Reflesh_flag = false;
    engine::Ref<engine::Text> Sel_Worker_Name_text;
    std::array<engine::Ref<engine::Text>, 6> pair_texts;
    std::array<engine::Ref<engine::TextInput>, 12> pair_inputs;  // X then Y of each pair
    engine::Ref<engine::Text> Status_text;

    void update() override;
    void Switch_Sel_Worker(CHAR_DATA_cafe::WORKER_KND knd);
    void Reset_Worker_XY();
    void Output_Worker_XY_dat();

    void build(engine::Object& root);
};

// The screen; `output_file` (a path) replaces "Output_dat/Worker_XY.csv" in the resource folder.
void build_animation_bench(engine::Scene& scene, const std::string& output_file = {});

}  // namespace tools
