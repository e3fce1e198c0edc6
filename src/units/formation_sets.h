// Formation sets: slot positions of a team size (shared by the chooser, the editor and the stage screen), stepping
// the selected set, and the chooser of the upgrade scene, which shows the selected set and opens the editor.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "record/common/game_define.h"
#include "ui/build.h"
#include "units/unit_cell.h"

namespace formation_sets {

// Rows of slots stand this far apart on every screen that shows a set.
inline constexpr float ROW_PITCH = 150.0f;
// Slot positions of a team size: columns right to left, each column top to bottom. The chooser and the editor
// place their columns 200 apart around a middle row at 20; the stage screen's preview 210 apart around 40. Empty for
// an unknown size.
std::vector<glm::vec2> slot_positions(GAME_DATA::BATTLE_MAMBER size, float column_pitch = 200.0f,
                                      float middle_y = 20.0f);
// The neighbour of set s among n sets, wrapping at both ends (delta -1 or +1).
int step_set(int s, int n, int delta);
// Steps the selected set of a size in the live record (not saved).
void step_selected(GAME_DATA::BATTLE_MAMBER size, int delta);
// Whether the value is a team size.
bool is_team_size(int member_num);

// Fills `slots` with one cell per slot of the selected set of `size`, placed by slot_positions at `scale`.
void show_selected_set(GAME_DATA::BATTLE_MAMBER size, engine::Object& panel,
                       std::vector<engine::Ref<Common_Unit_button>>& slots, float scale,
                       Common_Unit_button::UNIT_BUTTON_KND kind, const ui::Element& cell_template);

}  // namespace formation_sets

class Assem_Formation_screen : public engine::Component {
public:
    engine::Ref<engine::Object> Formation_window;
    // The editor's window, shown over the chooser by the edit button.
    engine::Ref<engine::Object> Unit_Formation_window_obj;
    ui::Element Formation_unit_button_obj = units::unit_cell();
    static inline std::vector<engine::Ref<Common_Unit_button>> Formation_obj_list;
    engine::Ref<engine::Text> Formation_Name_text;
    GAME_DATA::BATTLE_MAMBER Sel_member_knd = GAME_DATA::BATTLE_MAMBER::MAMBER_01;
    // The hub's steps to the chooser and to the editor; the upgrade scene fills these in.
    static inline std::function<void()> Go_Unit_Sel_Formation;
    static inline std::function<void()> Go_Unit_Edit_Formation;
    // Raised by the editor when it closes (starts raised, so the first frame draws).
    static inline bool Window_End_flag = true;

    void Click_Formation_button(int member_num);
    void Click_L_button();
    void Click_R_button();
    void Click_Edit_Formation();
    void Set_Unit_Formation();
    void update() override;
};

namespace units {
// The chooser's window: the set's name between the arrows, the slot panel, the edit button.
ui::Element formation_chooser();
}  // namespace units
