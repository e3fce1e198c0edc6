// The second sort and refine panel: a bar of two press buttons beside a list window, each opening a cascade of small
// windows. It knows no list window: it writes the shared choice and raises the list's request flags, which whichever
// list is shown applies on its next frame. Silent, unlike the list's own windows.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "ui/build.h"
#include "units/unit_sort.h"

class WorkerList_Command_scr : public engine::Component {
public:
    // Refine: the first window and its four sub-windows; the spell window has three of its own.
    engine::Ref<engine::Object> Refine_detail_obj;
    engine::Ref<engine::Object> Refine_Rank_obj, Refine_Type_obj, Refine_Spell_obj, Refine_Resist_obj;
    engine::Ref<engine::Object> Refine_Spell_Class_obj, Refine_Spell_Element_obj, Refine_Spell_Buff_obj;
    // Sort: the first window, the order choice of a plain key, the stat window and the stat's order choice.
    engine::Ref<engine::Object> Sort_detail_obj;
    engine::Ref<engine::Object> Sort_Up_Down_obj, Sort_Status_detail_obj, Sort_Status_Up_Down_obj;

    // Three pop-ins, one per depth of the cascade.
    bool win_01_flag = false, win_02_flag = false, win_03_flag = false;
    float win_01_cnt = 0.0f, win_02_cnt = 0.0f, win_03_cnt = 0.0f;
    static constexpr float win_01_time = 0.1f;
    static constexpr float win_02_time = 0.1f;
    static constexpr float win_03_time = 0.1f;

    void ALL_Window_Close();
    void Refine_ALL_Close();
    void Refine_Spell_ALL_Close();
    void Sort_ALL_Close();

    // Grouped handlers get the pressed button's name.
    void Click_Refine();
    void Click_Refine_Detail(const std::string& name);
    void Click_Refine_rank_detail(const std::string& name);
    void Click_Refine_type_detail(const std::string& name);
    void Click_Refine_Spell_detail(const std::string& name);
    void Click_Refine_Spell_Class(const std::string& name);
    void Click_Refine_Spell_Element(const std::string& name);
    void Click_Refine_Spell_Buff(const std::string& name);
    void Click_Refine_Resist_detail(const std::string& name);
    void Click_Sort();
    void Click_Sort_detail(const std::string& name);
    void Click_Sort_Status(const std::string& name);
    void Click_Sort_Up_Down(const std::string& name);

    void start() override;
    void update() override;

private:
    // Closes everything and asks the list for the refine tab; the caller sets its value.
    void refine_by(unit_sort::REFINE_TAB_KND tab);
    // Tints every press button under `window` white again.
    static void whiten(engine::Ref<engine::Object>& window);
    // Tints the button of that name under `window` red.
    static void redden(engine::Ref<engine::Object>& window, const std::string& name);
};

namespace units {
// The panel on a screen-sized layer of its own: its bar (520 × 64) at `at` from the screen's centre, the windows
// cascading up and to the right of it.
ui::Element worker_list_command(glm::vec2 at);
}  // namespace units
