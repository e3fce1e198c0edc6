// Layout of the animation bench: the staff members to pick on the left, the picked member's offsets on the right.
#include "base/enum.h"
#include "catalog/units/worker_catalog.h"
#include "tools/animation_bench/animation_bench.h"
#include "tools/animation_bench/staff_offset_table.h"
#include "ui/build.h"

namespace tools {

void Animation_test::build(engine::Object& root) {
    ui::plate(1600, 900, theme::ink, 0).named("Backdrop").mount(root);
    ui::panel({.width = 1560, .height = 88, .padding = 16},
              ui::row({.gap = 32}, ui::label(theme::heading, "アニメーション確認"),
                      ui::label(theme::small, "", {.width = 760, .height = 40}).into(Status_text, "Status_text")))
        .named("Top_bar")
        .at(0, 390)
        .mount(root);

    // Every staff kind but None, two to a row.
    std::vector<ui::Element> rows;
    std::vector<ui::Element> row;
    for (auto knd : base::enum_values<CHAR_DATA_cafe::WORKER_KND>()) {
        if (knd == CHAR_DATA_cafe::WORKER_KND::None) continue;
        const std::string name(base::enum_name(knd));
        const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
        row.push_back(ui::button(record ? record->root_name : name, theme::quiet,
                                 {.width = 360, .height = 56, .role = &theme::small})
                          .on_tap("Sel_" + name, [this, knd] { Switch_Sel_Worker(knd); }));
        if (row.size() == 2) {
            rows.push_back(ui::row_of({.gap = 12}, std::move(row)));
            row.clear();
        }
    }
    if (!row.empty()) rows.push_back(ui::row_of({.gap = 12}, std::move(row)));
    ui::panel({.width = 800, .height = 740, .padding = 24},
              ui::column({.gap = 16}, ui::label(theme::heading, "店員"), ui::column_of({.gap = 12}, std::move(rows))))
        .named("Cafe_Anim_Window")
        .at(-370, -44)
        .mount(root);

    std::vector<ui::Element> pairs;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string pair_name = staff_offsets::PAIR_NAMES.at(i);
        pairs.push_back(ui::row({.gap = 16},
                                ui::label(theme::small, pair_name, {.width = 200, .height = 64})
                                    .into(pair_texts[i], "Sel_Worker_" + pair_name + "_text"),
                                ui::text_input({.width = 200, .placeholder = "X"})
                                    .into(pair_inputs[i * 2], "Sel_Worker_" + pair_name + "_X_val"),
                                ui::text_input({.width = 200, .placeholder = "Y"})
                                    .into(pair_inputs[i * 2 + 1], "Sel_Worker_" + pair_name + "_Y_val")));
    }
    ui::panel({.width = 700, .height = 740, .padding = 24},
              ui::column({.gap = 14}, ui::label(theme::heading, "").into(Sel_Worker_Name_text, "Sel_Worker_Name_text"),
                         ui::column_of({.gap = 10}, std::move(pairs)),
                         ui::button("反映して書き出す", theme::primary, {.width = 360})
                             .on_tap("Reset_Worker_XY", [this] { Reset_Worker_XY(); })))
        .named("Offset_panel")
        .at(420, -44)
        .mount(root);
}

}  // namespace tools
