#include "tools/animation_bench/animation_bench.h"

#include "base/enum.h"
#include "base/log.h"
#include "catalog/units/worker_catalog.h"
#include "shell/scene_frame.h"
#include "tools/animation_bench/staff_offset_table.h"
#include "ui/theme.h"

namespace tools {

void Animation_test::update() {
    // Rebuilt every frame once a member is picked, so an apply shows on the next frame.
    if (!Sel_Worker_Reflesh_flag) return;
    const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(Sel_Worker_knd);
    if (!record) return;
    if (Sel_Worker_Name_text) Sel_Worker_Name_text->text(record->root_name);
    for (std::size_t i = 0; i < pair_texts.size(); ++i)
        if (pair_texts[i]) pair_texts[i]->text(staff_offsets::pair_label(*record, i));
}

void Animation_test::Switch_Sel_Worker(CHAR_DATA_cafe::WORKER_KND knd) {
    Sel_Worker_knd = knd;
    Sel_Worker_Reflesh_flag = true;
}

void Animation_test::Reset_Worker_XY() {
    if (!Sel_Worker_Reflesh_flag) return;
    const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(Sel_Worker_knd);
    if (!record) return;
    std::array<std::string, 12> typed;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (pair_inputs[i]) typed[i] = pair_inputs[i]->text();
    staff_offsets::apply_inputs(*record, typed);
    Output_Worker_XY_dat();
}

void Animation_test::Output_Worker_XY_dat() {
    const bool ok = staff_offsets::write_table(output);
    if (Status_text) {
        Status_text->text(ok ? "Worker_XY を書き出しました" : "書き出せませんでした（ログを見てください）");
        Status_text->color = ok ? theme::jade : theme::coral;
    }
}

void build_animation_bench(engine::Scene& scene, const std::string& output_file) {
    // No scene frame: its scene check would send a scene of no known kind to the title.
    auto& root = shell::ui_root(scene);
    auto& bench = root.add<Animation_test>();
    bench.output = output_file.empty() ? staff_offsets::table_path() : output_file;
    bench.build(root);
    bench.Switch_Sel_Worker(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE);
}

}  // namespace tools
