/*
 * Keeps the on-screen slot cells in step with the selected set in the live record. The chooser's
 * buttons change either the team size or the set index, then redraw through Set_Unit_Formation,
 * which rebuilds its cells with show_selected_set. Positions are worked out apart from the cells,
 * so any panel can ask for its own pitch and height. The cell list is static and thus shared by
 * all instances of the chooser.
 */
#include "units/formation_sets.h"

#include "base/log.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "units/formation_editor.h"

namespace formation_sets {

using GAME_DATA::BATTLE_MAMBER;

// Accepts the same sizes as the switch in slot_positions; a size added here alone would pass the
// check and show no slots.
bool is_team_size(int m) {
    return m == 1 || m == 2 || m == 3 || m == 4 || m == 6 || m == 9;
}

std::vector<glm::vec2> slot_positions(BATTLE_MAMBER size, float column_pitch, float middle_y) {
    const int n = static_cast<int>(size);
    int columns = 0, rows = 0;
    switch (n) {
        case 1: columns = 1, rows = 1; break;
        case 2: columns = 2, rows = 1; break;
        case 3: columns = 3, rows = 1; break;
        case 4: columns = 2, rows = 2; break;
        case 6: columns = 3, rows = 2; break;
        case 9: columns = 3, rows = 3; break;
        default: return {};
    }
    // Two columns stand at the outer places of three; the rows are centred on the middle row's height.
    const std::vector<float> xs = columns == 1   ? std::vector<float>{0.0f}
                                  : columns == 2 ? std::vector<float>{column_pitch, -column_pitch}
                                                 : std::vector<float>{column_pitch, 0.0f, -column_pitch};
    // The order of this list is the order of units in a set. Size 4 with the default pitch and
    // height gives (200, 95), (200, -55), (-200, 95), (-200, -55).
    std::vector<glm::vec2> out;
    for (float x : xs)
        for (int r = 0; r < rows; ++r)
            out.emplace_back(x, middle_y + ROW_PITCH * (0.5f * static_cast<float>(rows - 1) - static_cast<float>(r)));
    return out;
}

// With n = 5, stepping back from 0 gives -1 % 5 = -1 and so 4; stepping on from 4 gives 5 % 5 = 0.
// No sets gives 0 and avoids a division by zero.
int step_set(int s, int n, int delta) {
    if (n <= 0) return 0;
    int r = (s + delta) % n;  // the sign follows the dividend
    if (r < 0) r = n - 1;
    return r;
}

void step_selected(BATTLE_MAMBER size, int delta) {
    const int n = SAVE_DAT_scr::Unit_Formation_num();
    SAVE_DAT_scr::set_SEL_UNIT_FROMATION(size, step_set(SAVE_DAT_scr::out_SEL_UNIT_FROMATION(size), n, delta));
}

void show_selected_set(BATTLE_MAMBER size, engine::Object& panel, std::vector<engine::Ref<Common_Unit_button>>& slots,
                       float scale, Common_Unit_button::UNIT_BUTTON_KND kind, const ui::Element& cell_template) {
    // The old cells go before the record is looked at, so a missing set or an index out of range
    // leaves the panel empty.
    for (auto& c : slots)
        if (c) c->object().destroy();
    slots.clear();
    auto* sets = SAVE_DAT_scr::UNIT_FORMATION(size);
    if (!sets || sets->empty()) return;
    const int sel = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(size);
    if (sel < 0 || sel >= static_cast<int>(sets->size())) return;
    const auto& set = sets->at(static_cast<std::size_t>(sel));
    const auto positions = slot_positions(size);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        engine::Ref<Common_Unit_button> cell;
        // The template is const and serves every slot, so each cell is built from a copy with its
        // own name and target reference.
        auto o_template = cell_template;
        auto& o = o_template.named("Slot_" + std::to_string(i)).into(cell).mount(panel);
        o.position = {positions[i].x, positions[i].y, 0.0f};
        // A set that stores fewer units than the size has slots gets empty cells for the rest.
        const auto unit = i < set->Unit_knd.size() ? set->Unit_knd[i] : CHAR_DATA_battle::UNIT_KND::None;
        cell->SetUp(static_cast<int>(i), unit, kind);
        o.scale = glm::vec3(scale);
        slots.push_back(cell);
    }
}

}  // namespace formation_sets

void Assem_Formation_screen::Click_Formation_button(int member_num) {
    // Checked before the cast, so a bad number leaves the chosen size and the display as they
    // were.
    if (!formation_sets::is_team_size(member_num)) {
        base::log::warningf("編成：人数が異常です：{0}", member_num);
        return;
    }
    Sel_member_knd = static_cast<GAME_DATA::BATTLE_MAMBER>(member_num);
    if (Go_Unit_Sel_Formation) Go_Unit_Sel_Formation();
    Set_Unit_Formation();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Assem_Formation_screen::Click_L_button() {
    formation_sets::step_selected(Sel_member_knd, -1);
    Set_Unit_Formation();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
}

void Assem_Formation_screen::Click_R_button() {
    formation_sets::step_selected(Sel_member_knd, 1);
    Set_Unit_Formation();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
}

void Assem_Formation_screen::Click_Edit_Formation() {
    if (Go_Unit_Edit_Formation) Go_Unit_Edit_Formation();
    if (Unit_Formation_window_obj) Unit_Formation_window_obj->set_active(true);
    Unit_Formation_Window::SetUp(Sel_member_knd);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

// The name changes only for a valid index. At scale 0.55 a cell 270 high takes 148.5, just within
// the row pitch of 150.
void Assem_Formation_screen::Set_Unit_Formation() {
    auto* sets = SAVE_DAT_scr::UNIT_FORMATION(Sel_member_knd);
    const int sel = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(Sel_member_knd);
    if (Formation_Name_text && sets && sel >= 0 && sel < static_cast<int>(sets->size()))
        Formation_Name_text->text(sets->at(static_cast<std::size_t>(sel))->name);
    if (Formation_window)
        formation_sets::show_selected_set(Sel_member_knd, *Formation_window, Formation_obj_list, 0.55f,
                                          Common_Unit_button::UNIT_BUTTON_KND::FORMATION_VIEW,
                                          Formation_unit_button_obj);
}

void Assem_Formation_screen::update() {
    if (!Window_End_flag) return;
    // Lowered first, so each raise leads to one redraw instead of one every frame.
    Window_End_flag = false;
    Set_Unit_Formation();
}
