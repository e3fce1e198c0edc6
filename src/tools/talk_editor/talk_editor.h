// The talk editor: a live dialogue player with the editor's panels above it. The player's cast and pages are the
// document; the panels edit them in place (cast, one row per cast slot of the shown page, speaker, speed, music,
// name and text), pages are added and deleted, and the save panel writes the script as a talk CSV.
//
//   virelle --open talk-editor --input resources/Talk_dat/QZ/QZ_YABUSAME_01_01_S.csv
#pragma once
#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "shell/ui_effects.h"
#include "shell/view_loaders.h"
#include "story/talk/talk_main.h"

class TEST_Talk;

// One character row of the page panel: a working copy of one slot entry of the shown page and its controls.
class TEST_Talk_Stand_Dat : public engine::Component {
public:
    Talk_main* TALK_MAIN = nullptr;
    TEST_Talk* TEST_TALK = nullptr;

    std::map<int, std::vector<engine::Ref<engine::Object>>> Input_List;  // column kind -> controls, in order made
    int Obj_Index = -1;
    int Char_num = 0;
    int Face_num = 0;
    bool Active_flag = false;
    float Stand_Scale = 1.0f;
    glm::vec2 Stand_XY{0.0f, 0.0f};
    float Stand_Move_Time = 0.0f;
    bool Stand_Flip = false;
    glm::vec2 Face_XY{0.0f, 0.0f};
    bool Face_Flip = false;
    int Anim_Num = 0;
    std::vector<talk::TEXT_ANIMATION> Animation_list;

    void SetUp(int index, const talk::Talk_dat_T& T_dat);

    void Input_Obj_Num(int value);
    void Input_Char_Num(int value);
    void Input_Face_Num(const std::string& text);
    void Input_Active_Flag(bool on);
    void Input_Stand_X(const std::string& text);
    void Input_Stand_Y(const std::string& text);
    void Input_Stand_Move_Time(const std::string& text);
    void Input_Stand_Scale(const std::string& text);
    void Input_Stand_Flip_Flag(bool on);
    void Input_Face_X(const std::string& text);
    void Input_Face_Y(const std::string& text);
    void Input_Face_Flip_Flag(bool on);
    void Input_Animation_Num(const std::string& text);
    void Input_Animation_Knd(int value);

private:
    void confirm();
};

class TEST_Talk : public engine::Component {
public:
    // The columns of the character grid, left to right, and the kind of control in their cells.
    VIRELLE_CLASS_ENUM(CHARDAT_SORT_KND, std::int32_t, OBJ_NUM = 0, CHAR_NUM = 1, FACE_NUM = 2, ACTIVE_FLAG = 3,
                       STAND_XY = 4, STAND_MOVE_TIME = 5, STAND_SIZE = 6, STAND_FLIP = 7, FACE_XY = 8, FACE_FLIP = 9,
                       ANIMATION_NUM = 10, ANIMATION_KND = 11)
    VIRELLE_CLASS_ENUM(CHARDAT_INPUT_KND, std::int32_t, DROPDOWN = 0, INPUT_FIELD = 1, TOGGLE = 2)

    struct CHAR_DAT_SORT_DAT {
        glm::vec2 size{40.0f, 40.0f};
        std::string name;
        CHARDAT_INPUT_KND input_knd = CHARDAT_INPUT_KND::DROPDOWN;
        int input_num = 1;
    };
    // The column table; refilled by each editor that is created.
    static base::ordered_map<CHARDAT_SORT_KND, CHAR_DAT_SORT_DAT>& Char_Dat_Sort_list();

    std::string Input_Text;  // the script opened at creation (its text); empty: none
    bool Input_set = false;
    Talk_main* TALK_MAIN = nullptr;

    engine::Ref<engine::Object> CharKnd_frame_content;
    Loading_Sprite_T Load_Sprite;
    Loading_Sound_T Load_Sound;
    engine::Ref<engine::Object> TalkConfig_Frame;
    bool TalkConfig_flag = false;
    int CharNum = 1;
    engine::Ref<engine::TextInput> CharNum_Input;
    std::vector<engine::Ref<engine::Dropdown>> CharKnd_Dropdown_list;
    engine::Ref<engine::TextInput> SavePath_text;
    engine::Ref<engine::Object> SaveFrame;
    bool SaveFrame_flag = false;
    int Now_PageNum = 0;
    engine::Ref<engine::Dropdown> Page_DropDown;
    engine::Ref<engine::Object> PageConfig_Frame;
    bool PageConfig_flag = false;
    engine::Ref<engine::Object> CharDat_Frame_base;
    std::vector<engine::Ref<TEST_Talk_Stand_Dat>> CharDat_Frame_List;
    engine::Ref<engine::TextInput> TalkCharNum_Input;
    engine::Ref<engine::TextInput> TalkSpd_Input;
    engine::Ref<engine::TextInput> BGM_num_Input;
    engine::Ref<engine::Object> TalkEdit_Frame;
    bool TalkEdit_flag = false;
    engine::Ref<engine::TextInput> TalkEdit_Input;
    engine::Ref<engine::Text> TalkEdit_text;
    engine::Ref<Text_Gradation> TalkEdit_text_gradation;  // the player's text colours on the preview
    engine::Ref<engine::TextInput> NameEdit_Input;
    engine::Ref<engine::Text> NameEdit_text;
    engine::Ref<engine::Image> Talk_frame_Color;
    engine::Ref<engine::Image> Talk_back_Color;
    engine::Ref<engine::Image> Name_frame_Color;
    engine::Ref<engine::Image> Name_back_Color;
    engine::Ref<engine::Object> CharDat_TopFrame_base;
    engine::Ref<engine::Text> Status_text;

    // The creation handler: run once the layout has filled the fields.
    void create();
    void update() override;

    void SetCharKnd_Dropdown();
    void Ini_Debug_Window();
    void Ini_TalkDat();
    void Set_Page();
    void End_Resource_LoadAsync();

    void Click_PageEdit_Confirm();
    void Click_PageEdit_Reset();

    void Click_Prev_Page();
    void Click_Next_Page();
    void OnValue_Page_DropDown(int value);
    void Click_Restart_Button();
    void Click_Add_Page(bool next_flag);
    void Click_Delete_Page();
    void Click_TalkConfig_Button();
    void SetCharKnd_Num(const std::string& text);
    void Click_AppChar_Confirm();
    void Click_TalkEdit_Button();
    void Input_Talk_text(const std::string& text);
    void Input_Name_text(const std::string& text);
    void Click_PageConfig_Button();
    void Click_SAVE_and_LOAD_Button();
    void Click_SAVE_Button();

    // Layout (the neighbouring file): the panels above the player, and one character row.
    void build(engine::Object& root);
    engine::Object& CharDat_Frame_obj(int slot);
    engine::Dropdown& Dropdown_obj(int slot);
    // Controls of a character row, sized and centred from the row's top-left corner.
    engine::Dropdown& DropDown_obj(engine::Object& row, const std::vector<std::string>& options, glm::vec2 size,
                                   glm::vec2 centre);
    engine::TextInput& InputField_obj(engine::Object& row, const std::string& placeholder, glm::vec2 size,
                                      glm::vec2 centre);
    engine::Toggle& Toggle_obj(engine::Object& row, glm::vec2 size, glm::vec2 centre);
    // One column header cell, placed by its left edge at x.
    engine::Object& CharDat_TopFrame_Obj(const CHAR_DAT_SORT_DAT& column, CHARDAT_SORT_KND knd, float x);
    void build_header_row();

private:
    bool has_page() const;
    talk::Talk_dat_T* current_page();
    void refill_page_list();
    void show_page(bool with_player);
    void after_page_change();
    void preload_and_redraw();
    void toggle_panel(engine::Ref<engine::Object>& panel, bool& flag);
    void status(const std::string& text, bool ok);
    std::vector<std::string> stage_list_;
    bool stage_pending_ = false;
    std::string shown_spd_text_;  // the speed as the page display wrote it
};

namespace tools {

// The screen; `input_file` is the script opened at creation: a file path, else a talk script name
// ("QZ/QZ_YABUSAME_01_01_S"). It also fills the save path.
void build_talk_editor(engine::Scene& scene, const std::string& input_file = {});

}  // namespace tools
