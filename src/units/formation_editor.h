// The formation editor: the selected set of one team size edited in place. Select a slot, pick a unit in the
// owned-unit list and Change, or select a filled slot and Remove; a mini status shows the unit last tapped. Every
// change goes to the live record at once; the editor never saves.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "record/common/game_define.h"
#include "ui/build.h"
#include "units/unit_list.h"

// The slots stand as in the chooser, at this scale; the well holds a nine-unit team's three rows whole (cells of
// 256 × 270 at 0.55 in columns 200 apart and rows 150 apart: 541 × 449), with the slot frame below its centre by
// the middle row's height.
inline constexpr float SLOT_SCALE = 0.55f;
inline constexpr float SLOT_WELL_W = 560.0f;
inline constexpr float SLOT_WELL_H = 464.0f;

class Unit_Formation_Window : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(MINI_STATUS_KND, std::int32_t, STATUS = 0, ABILITY = 1, RESIST = 2, Num = 3)

    static inline GAME_DATA::BATTLE_MAMBER Member_num = GAME_DATA::BATTLE_MAMBER::MAMBER_01;
    // The editor that the chooser and the stage screen open: the last one made.
    static inline engine::Ref<Unit_Formation_Window> Active;

    MINI_STATUS_KND Mini_status_knd = MINI_STATUS_KND::STATUS;
    engine::Ref<engine::Object> Formation_window;
    ui::Element Formation_unit_button_obj = units::unit_cell();
    engine::Ref<UNITLIST_base> UnitList_obj;
    engine::Ref<UNITLIST_base> previous_list;  // the scene's list, given back on closing
    engine::Ref<engine::Text> Formation_Name_text;
    engine::Ref<engine::Text> MiniStatus_Page_text;
    engine::Ref<engine::Object> MiniStatus_STATUS, MiniStatus_ABILITY, MiniStatus_RESIST;
    engine::Ref<engine::Image> MiniStatus_unit_img;
    engine::Ref<engine::Object> MiniStatus_hint;  // shown while no unit is chosen
    engine::Ref<engine::Text> Name_text, STATUS_text_01, STATUS_text_02;
    // Spells by slot: normal attack, the four free slots, bomb, flash bomb.
    engine::Ref<engine::Text> SPELL_00_text, SPELL_01_text, SPELL_02_text, SPELL_03_text, SPELL_04_text, BOM_text,
        FLASH_text;
    // The unique ability, then the four ability slots.
    engine::Ref<engine::Text> ABILITY_00_text, ABILITY_01_text, ABILITY_02_text, ABILITY_03_text, ABILITY_04_text;
    engine::Ref<engine::Text> ELEMENT_text, BUFF_text_01, BUFF_text_02;
    engine::Ref<engine::Object> Change_button_obj, Remove_button_obj;
    std::shared_ptr<UNITLIST_base::UnitList> sel_unit_list = std::make_shared<UNITLIST_base::UnitList>();

    static void SetUp(GAME_DATA::BATTLE_MAMBER member_num);
    void Set_Formation_window();
    void Click_Change();
    void Click_Remove();
    void Click_Cancel();
    void Click_Status_Left();
    void Click_Status_Right();
    void Set_MiniStatus();
    void Set_Status_text();
    void update() override;

private:
    std::vector<CHAR_DATA_battle::UNIT_KND>* edited_set();
};

namespace units {
// The mini status's resistance class: eight classes only, so 25 or 75 read "異常".
std::string mini_resist_line(const std::string& name, float v);
// The editor: the owned-unit list on the left, the slots and the mini status on the right.
ui::Element formation_editor();
}  // namespace units
