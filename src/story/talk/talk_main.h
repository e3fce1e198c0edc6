// The dialogue player: plays a talk script over the screen behind it, page by page, with a stand picture and a face
// frame per cast slot, colours by speaker, typewriter text, the script's music changes and a skip dialog. It opens
// and closes with one-second letterbox and zoom performances.
//
// The battle's entry ("play this script, tell me when done"):
//
//   Talk_main& talk = story::build_talk_player(canvas);      // once, in the scene
//   talk.Play("QZ/QZ_YABUSAME_01_01_S", [] { ... });         // false (and no call) when the script is absent
//   while (talk.Talk_flag) ...                               // or wait for the call
//
// Pictures come from the asset service, so the scene's asset list must hold Talk_main::Check_Talk_Resource of every
// script it plays plus talk::stage_pictures() (Talk_main::Node_Talk_Resource gives both for a story node).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "shell/ui_effects.h"
#include "story/talk/talk_face_frame.h"
#include "story/talk/talk_script.h"
#include "story/talk/typewriter.h"

namespace STORY_DAT {
struct Story_tree_dat_T;
}

class Talk_main : public engine::Component {
public:
    using TEXT_ANIMATION = talk::TEXT_ANIMATION;
    using CSV_INDEX = talk::CSV_INDEX;
    using Talk_dat_T = talk::Talk_dat_T;
    using TALK_CHAR_KND = CHAR_DATA_talk::TALK_CHAR_KND;

    struct Stand_char_dat_T {
        engine::Ref<engine::Object> obj;
        int index = 0;
        bool L_Exit_flag = false;  // steps back to the left (slot 0 only)
        engine::Ref<engine::Image> char_img;
        engine::Ref<engine::Image> own_img;  // the halo behind the picture
    };

    // Parts, filled by the layout. The two templates make a new stand slot or face frame under a parent.
    std::function<engine::Object&(engine::Object& parent, const std::string& name)> Stand_img_obj;
    std::function<Talk_Face_Frame&(engine::Object& parent, const std::string& name)> Face_Frame_obj;
    engine::Ref<engine::Object> Char_stand_frame;
    engine::Ref<engine::Object> Face_Frame_Canvas;
    engine::Ref<engine::Object> UI_Window;
    engine::Ref<engine::Object> Name_box;
    engine::Ref<engine::Text> Name_text;
    engine::Ref<engine::Text> Talk_text;
    engine::Ref<Text_Gradation> Talk_text_gradation;  // on the text: white at the top, the speaker's colour below
    engine::Ref<engine::Object> Arrow_img;
    engine::Ref<engine::Image> Talk_frame_Color;
    engine::Ref<engine::Image> Talk_back_Color;
    engine::Ref<engine::Image> Name_frame_Color;
    engine::Ref<engine::Image> Name_back_Color;
    engine::Ref<engine::Object> Mask_rect;
    engine::Ref<engine::Object> Bar_top;
    engine::Ref<engine::Object> Bar_bottom;
    engine::Ref<engine::Object> Skip_Window;
    engine::Ref<engine::Object> Warning_Window;

    // The script and the stage.
    std::vector<Talk_dat_T> Talk_dat;
    std::vector<TALK_CHAR_KND> talk_char_knd;
    std::vector<Stand_char_dat_T> Stand_img_obj_list;
    std::vector<engine::Ref<Talk_Face_Frame>> Face_Frame_list;
    int now_talk_index = 0;
    float Arrow_cnt = 0.0f;
    float OP_End_cnt = 0.0f;
    bool Talk_flag = false;  // from the set-up to the end of the ending
    bool OP_flag = false;
    bool END_flag = false;
    // Set by the talk editor: tracks are not started (stops still are) and the player record is left alone.
    bool TEST_flag = false;

    // Plays a script by name and calls `done` when it has ended. False when the script is missing or malformed:
    // that is logged with the script's name and row, and nothing plays.
    bool Play(const std::string& name, std::function<void()> done = {});
    // Loads and starts playback; false (logged, Talk_flag false) when the script cannot be read.
    bool SetUp(const std::string& name);
    bool SetUp(const talk::ScriptText& text);
    // Fills the cast and the pages; false (logged) and both empty when the script cannot be read.
    bool Loading_Talk_dat(const std::string& name);
    bool Loading_Talk_dat(const talk::ScriptText& text);
    bool Loading_Talk_dat(const My_Library::my_CSV::Rows& rows, const std::string& what);

    // Every picture a script asks for; empty (logged) when it is missing or malformed.
    static std::vector<std::string> Check_Talk_Resource(const std::string& name);
    static std::vector<std::string> Check_Talk_Resource(const talk::ScriptText& text);
    static std::vector<std::string> Check_Talk_Resource(const My_Library::my_CSV::Rows& rows);
    static std::vector<std::string> Get_Resouce_Path(const std::vector<TALK_CHAR_KND>& cast,
                                                     const std::vector<Talk_dat_T>& pages);
    // What a battle at this node needs for its talks: both scripts' pictures and the stage's own; empty without talk.
    static std::vector<std::string> Node_Talk_Resource(const STORY_DAT::Story_tree_dat_T& node);

    void Reset_Talk();
    void Set_Talk();
    void Click_talk();
    void App_Arrow(bool flag);
    void Move_Page(int page);
    void Click_Skip_Button();
    void Click_Skip_OK_Button();
    void Click_Skip_NG_Button();
    void End_Talk();

    void update() override;

    const talk::Typewriter& typewriter() const { return typewriter_; }

private:
    void opening_step(float dt);
    void ending_step(float dt);
    void start_ending();
    void set_bars(float h);
    void fade_faces(float from, float to, float seconds);
    void show_slot(const Talk_dat_T& page, const Talk_dat_T::Char_dat_T& e);
    void speaker_colours(const Talk_dat_T& page);
    engine::PictureRef talk_picture(const std::string& address) const;
    void play_music(int bgm_num);
    void clear_stage();

    talk::Typewriter typewriter_;
    std::function<void()> done_;
};

namespace story {
// Builds the dialogue stage (hidden) under an interface object, on a canvas of its own above the screen's widgets.
Talk_main& build_talk_player(engine::Object& parent);
}  // namespace story
