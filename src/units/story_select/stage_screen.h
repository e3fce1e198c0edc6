// The stage screen, the last stop before a battle: the stage's description, seven difficulty buttons, the rewards,
// the chosen formation with its strength, the required units, two toggles, the stamina cost, the start button and
// the stage skip (count panel and result), and the enemy list with its weakness summary. It hands over to the
// battle through the story tree's current node and difficulty alone.
#pragma once
#include <cstdint>
#include <vector>

#include "catalog/stages/stage_records.h"
#include "catalog/units/unit_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "record/common/game_define.h"
#include "ui/build.h"
#include "units/item_cell.h"
#include "units/unit_cell.h"

class Common_Unit_button;
class Common_Item_frame;

namespace story_select {}  // namespace story_select

class Stamina_Recover_Window;
class Stage_Skip_window;

class STORY_Diff_Button : public engine::Component {
public:
    GAME_DATA::DIFF_KND Diff_knd = GAME_DATA::DIFF_KND::EASY;
    engine::Ref<engine::Text> Diff_text;
    engine::Ref<engine::Text> Lv_text;
    engine::Ref<engine::Object> Sel_img;
    engine::Ref<engine::Object> Lock_img;
    engine::Ref<engine::Text> Lock_text_obj;

    void SetUp(const std::string& stage_pass, GAME_DATA::DIFF_KND diff_knd);
    void Calc_Click();
};

class Need_Unit_frame : public engine::Component {
public:
    engine::Ref<engine::Image> Unit_img;
    engine::Ref<engine::Text> Unit_name_text;
    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;

    void Setup(CHAR_DATA_battle::UNIT_KND unit_knd);
};

class Story_Enemy_frame : public engine::Component {
public:
    engine::Ref<engine::Image> Unit_img;
    engine::Ref<engine::Text> Unit_name;
    STAGE_DAT::Enemy_dat_T e_dat{CHAR_DATA_battle::UNIT_KND::None};

    void Setup(const STAGE_DAT::Enemy_dat_T& enemy_dat);
    void Click();
};

namespace story_select {
ui::Element diff_button();
ui::Element need_unit_frame();
ui::Element enemy_frame();
}  // namespace story_select

class STORY_Stage_Screen : public engine::Component {
public:
    // Templates of the cells the screen makes.
    ui::Element Diff_button_obj = story_select::diff_button();
    ui::Element Unit_button_obj = units::unit_cell();
    ui::Element Item_frame_obj = units::item_cell();
    // The drop list's cells are wide enough to break the long item names between whole words.
    static constexpr float DROP_CELL_W = 280.0f;
    // The formation preview: half-size cells in columns 210 apart, the rows around 40 above the frame's centre.
    static constexpr float PREVIEW_COLUMN_PITCH = 210.0f;
    static constexpr float PREVIEW_MIDDLE_Y = 40.0f;
    static constexpr float PREVIEW_SCALE = 0.5f;
    ui::Element Drop_Item_frame_obj = units::item_cell(DROP_CELL_W);
    ui::Element Need_Unit_frame_obj = story_select::need_unit_frame();
    ui::Element Enemy_frame_obj = story_select::enemy_frame();
    engine::Ref<engine::Text> Story_info_text;
    engine::Ref<engine::Text> week_text;
    engine::Ref<engine::Object> Diff_frame;
    engine::Ref<engine::Object> Unit_frame;
    engine::Ref<engine::Text> Formation_name_text;
    engine::Ref<engine::Object> FORMATION_Window;
    engine::Ref<engine::Object> Auto_Battle_button, Talk_Skip_button;
    engine::Ref<engine::Text> Auto_Battle_text, Talk_Skip_text;
    engine::Ref<engine::Object> No_Talk_text;  // on the talk-skip button of a stage without talk
    engine::Ref<engine::Object> No_week_text;  // over an empty weakness summary
    engine::Ref<engine::Text> Start_stamina_text;
    engine::Ref<Stamina_Recover_Window> Stamina_Window;
    engine::Ref<engine::Object> Clear_Item_content;
    engine::Ref<engine::Object> Drop_Item_window, Drop_Item_content;
    engine::Ref<engine::Object> Mission_Item_content;
    engine::Ref<engine::Object> Need_Unit_button;
    engine::Ref<engine::Object> Need_Unit_window, Need_Unit_content;
    engine::Ref<engine::Object> Start_Seal_img;
    engine::Ref<engine::Text> Start_Seal_text;
    engine::Ref<engine::Text> STRENGTH_text;
    engine::Ref<engine::Object> Enemy_list_window, Enemy_list_content;
    engine::Ref<engine::Object> Stage_Skip_Main_window, Stage_Skip_Setup_window, Stage_Skip_Result_window;
    engine::Ref<Stage_Skip_window> Stage_Skip_scr;
    engine::Ref<engine::Text> Stage_Skip_main_text, Stage_Skip_num_text;
    engine::Ref<engine::Object> Stage_Skip_Seal_img;
    engine::Ref<engine::Text> Stage_Skip_Seal_text;

    std::vector<engine::Ref<STORY_Diff_Button>> Diff_button_list;
    std::vector<engine::Ref<Common_Unit_button>> Unit_button_list;
    std::vector<engine::Ref<Common_Item_frame>> Clear_Item_list, Drop_Item_list, Mission_Item_list;
    std::vector<engine::Ref<engine::Object>> Mission_rows;
    std::vector<engine::Ref<Need_Unit_frame>> Need_Unit_obj_list;
    std::vector<engine::Ref<Story_Enemy_frame>> Enemy_frame_obj_list;
    GAME_DATA::BATTLE_MAMBER member_knd = GAME_DATA::BATTLE_MAMBER::MAMBER_01;
    bool Reflesh_seal_flag = false;
    std::uint16_t Sel_Skip_num = 0;
    bool Stage_Skip_app_flag = false;
    float Stage_Skip_app_cnt = 0.0f;
    static inline bool diff_reflesh_flag = false;

    void SetUp(const std::string& story_path);
    void Set_Clear_Item_List();
    void Set_Mission_Item_List();
    void Set_Unit_Formation();
    void Set_Auto_Battle_Button();
    void Set_Talk_Skip_Button();
    void Set_Skip_Seal();
    void Set_Start_Seal();
    void Set_Regist_text();
    static void Start_Battle();

    void Click_Start_Button();
    void Click_Formation_Button();
    void Click_Formation_Left();
    void Click_Formation_Right();
    void Click_Formation_return_button();
    void Click_Autp_Battle_button();
    void Click_Talk_Skip_button();
    void Click_Drop_Item_button();
    void Click_Drop_Item_Cancel();
    void Click_Need_Unit_button();
    void Click_Cancel_Need_Unit_button();
    void Click_Enemy_List_button();
    void Click_Cancel_Enemy_List();

    // The skip count panel.
    void Click_Stage_Skip();
    void Click_Stage_Skip_Plus();
    void Click_Stage_Skip_Minus();
    void Click_Stage_Skip_OK();
    void Click_Stage_Skip_Cancel();
    void Click_Stage_Skip_Finish();
    void Reflesh_Stage_Skip_text();

    void update() override;

private:
    void step_formation(int delta);
    bool has_talk() const;
};

namespace story_select {
// The stage screen (1600 × 900 host) with its windows; `out` receives the component.
ui::Element stage_screen(STORY_Stage_Screen*& out);
// One mission line of the stage screen (about 600 × 76).
ui::Element mission_reward_row();
}  // namespace story_select
