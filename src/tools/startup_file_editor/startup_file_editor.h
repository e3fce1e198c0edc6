// The start-up file editor: the maintenance switch and message, the minimum app version, the notices and the timed
// posts of "INI_State.txt", written back as "Output_dat/INI_State.txt" for the backend's file store.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "tools/startup_file_editor/editor_rows.h"
#include "tools/startup_file_editor/startup_document.h"
#include "ui/build.h"

namespace tools {

class Cleate_INI_File : public engine::Component {
public:
    // One gift line of the gift editor: its object and its drop-down lists, the category list first.
    struct Item_Drop_Frame_T {
        engine::Ref<engine::Object> obj;
        std::vector<engine::Ref<engine::Dropdown>> list;
    };

    // The start-up file's text as opened; the rows shown are made from it once.
    std::string INI_TEXT;
    startup_editor::StartupDocument doc;
    std::string output = startup_editor::output_path();

    engine::Ref<engine::Text> Update_Toggle;
    engine::Ref<engine::TextInput> Update_InputField;
    engine::Ref<engine::Object> Update_Seal_img;
    engine::Ref<engine::Text> Server_Enable_Toggle;
    engine::Ref<engine::TextInput> GAME_version_text;
    engine::Ref<engine::Text> Status_text;

    std::vector<engine::Ref<engine::Object>> Notice_list;  // the rows, top first
    engine::Ref<engine::ScrollView> Notice_Scroll;
    engine::Ref<engine::Object> Notice_Content;
    engine::Ref<engine::Object> Notice_Window;
    engine::Ref<engine::TextInput> Notice_Title_input;
    engine::Ref<engine::TextInput> Notice_Main_input;
    engine::Ref<engine::Text> Notice_Main_text;
    engine::Ref<engine::Object> Notice_Main_Content;
    int Now_sel_Notice_NUM = -1;

    std::vector<engine::Ref<engine::Object>> Post_list;
    std::vector<engine::Ref<engine::Object>> Post_Item_list;  // the gift icons of the open post
    engine::Ref<engine::ScrollView> Post_Scroll;
    engine::Ref<engine::Object> Post_Content;
    engine::Ref<engine::Object> Post_Window;
    engine::Ref<engine::TextInput> Post_Title_input;
    engine::Ref<engine::TextInput> Post_Main_input;
    engine::Ref<engine::TextInput> Post_Until_input;
    engine::Ref<engine::TextInput> Post_Limit_input;
    engine::Ref<engine::TextInput> Post_Index_input;
    engine::Ref<engine::Object> Post_item_frame;
    int Now_sel_Post_NUM = -1;

    engine::Ref<engine::Object> Item_Edit_Window;
    engine::Ref<engine::Object> Item_DropDown_base;
    std::vector<startup_editor::GiftLine> Item_lines;  // what the gift lines hold
    std::vector<Item_Drop_Frame_T> Item_DropDown_list;

    // Fills the controls and both lists from `INI_TEXT`, then hides the three windows.
    void Set_Notice_List();

    void Click_Update_flag();
    void Click_Server_flag();
    void Click_GAME_version_button();
    void Click_SAVE_Button();

    void Click_Notice_Plus_Button();
    void Click_Notice_Main_Button(int num);
    void Click_Notice_Up_Button(int num);
    void Click_Notice_Down_Button(int num);
    void Click_Notice_Delete_Button(int num);
    void Click_Notice_OK_Button();
    void Click_Notice_Cancel_Button();
    void Edit_Notice_Button();
    void Change_Notice_text();

    void Click_Post_Plus_Button();
    void Click_Post_Main_Button(int num);
    void Click_Post_Up_Button(int num);
    void Click_Post_Down_Button(int num);
    void Click_Post_Delete_Button(int num);
    void Click_Post_OK_Button();
    void Click_Post_Cancel_Button();
    // Rebuild the rows, whose labels show their titles, and the gift lines, numbered from the top.
    void Reset_Notice_List();
    void Reset_Post_List();
    void Sort_Item_DropDown();

    void Edit_Post_Item_Button();
    void Click_DropDown_Add();
    void Click_DropDown_Delete(int num);
    void Click_DropDown_Up(int num);
    void Click_DropDown_Down(int num);
    void Select_DropDown_Categoly(int num, int category_option);
    void Select_DropDown_Kind(int num, int kind_option);
    void Edit_DropDown_Count(int num, const std::string& text);
    void Click_Item_Edit_OK_Button();
    void Click_Item_Edit_Cancel_Button();

    // Layout (the neighbouring file).
    void build(engine::Object& root);
    // A notice or post row (`Cleate_INI_Event_obj`) with this editor's callbacks on its four lists.
    ui::Element Event_obj(int num, bool post);
    ui::Element Item_DropDown_frame_obj(int num);
    ui::Element Item_DropDown_obj(int num);
    ui::Element Post_Item_obj(const SAVE_DAT_scr::GIFT_T_0_2_50& gift);

private:
    engine::Ref<engine::Object> notice_body_field;  // the body input's field, shown while typing
    void take_header_inputs();
    void show_toggles();
    void refresh_gift_icons();
    void status(const std::string& text, bool ok);
};

// The screen; `input_file` (a path) replaces the shipped start-up file as the file that is opened and written.
void build_startup_editor(engine::Scene& scene, const std::string& input_file = {});

}  // namespace tools
