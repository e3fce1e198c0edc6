// The story-select scene: the front page, the chapter lists and the stage screen, of which one shows at a time, with
// the stamina, the back button, the help and the missions and post-box buttons around them. Navigation is static,
// so that the chapter entries reach the screens without an instance.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "story/tree/story_return.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"
#include "units/help_pages.h"
#include "units/story_select/story_rules.h"

class Stamina_Recover_Window;
class STORY_Stage_Screen;

namespace story_select {
ui::Element story_button();
}  // namespace story_select

// One entry of a chapter list: caption, difficulty marks, bonus badge, tries badge and lock.
class STORY_Button : public engine::Component {
public:
    using EVENT_KND = story_rules::EVENT_KND;

    engine::Ref<engine::Text> button_text;
    engine::Ref<engine::Object> Seal_img;
    engine::Ref<engine::Text> Seal_text;
    engine::Ref<engine::Object> Challenge_num_frame;
    engine::Ref<engine::Text> Challenge_num_text;
    engine::Ref<engine::Object> Event_frame;
    engine::Ref<engine::Text> Event_text;
    engine::Ref<engine::Object> Diff_BOX_base;
    ui::Element Diff_BOX_obj = ui::label({32, theme::text}, "", {.width = 36.0f, .height = 40.0f});
    // The marks of a cleared and of a completed difficulty.
    std::string Diff_BOX_Clear_img = "◆";
    std::string Diff_BOX_Complete_img = "★";
    std::vector<engine::Ref<engine::Object>> Diff_BOX_list;
    std::string path;
    std::vector<EVENT_KND> event_list;
    EVENT_KND now_event = EVENT_KND::EXP_up;
    float button_cnt = 0.0f;

    void SetUp(const std::string& story_path);
    void Reset_Event_frame();
    void Click();
    void update() override;
};

class STORY_Help : public units::Help_Pages {
public:
    static inline bool Reflesh_flag = false;

    void awake() override;
    void update() override;
    void SetUp();
};

class STORY_Canvas : public engine::Component {
public:
    // Bound in the scene.
    engine::Ref<engine::Object> Front_Screen_SERI, Chapter_Screen_SERI, Stage_Screen_SERI;
    engine::Ref<engine::ScrollView> Chapter_Scroll_View_SERI;
    engine::Ref<engine::Object> Chapter_Scroll_content_SERI;
    engine::Ref<engine::Text> Top_text_SERI;
    engine::Ref<engine::Object> Return_button_obj_SERI;
    ui::Element Story_Button_obj_SERI = story_select::story_button();
    engine::Ref<engine::Object> BackGround_img_00, BackGround_img_01;
    engine::Ref<engine::Text> Stamina_text;
    engine::Ref<engine::Object> Stamina_gauge;
    engine::Ref<Stamina_Recover_Window> Stamina_Recover_window;
    engine::Ref<engine::Object> Quest_window, PostBox_window;
    float BackGround_cnt = 0.0f;

    // Copies of the scene references, taken at set-up.
    static inline engine::Ref<engine::Object> Front_Screen, Chapter_Screen, Stage_Screen;
    static inline engine::Ref<engine::ScrollView> Chapter_Scroll_View;
    static inline engine::Ref<engine::Object> Chapter_Scroll_content;
    static inline engine::Ref<engine::Text> Top_text;
    static inline engine::Ref<engine::Object> Return_button_obj;
    static inline std::optional<ui::Element> Story_Button_obj;
    static inline engine::Ref<STORY_Stage_Screen> Stage_Screen_scr;
    static inline std::vector<engine::Ref<STORY_Button>> Chapter_Button_dat;
    // The battle result raises it; the next set-up opens the chapter of the last stage.
    static inline bool& Battle_Return_flag = story_links::Battle_Return_flag;

    // The missions screen and the post box live with the home menus, above this folder, which fill these in before
    // the scene is built: set up on opening, closed on closing. Their buttons exist only when they are set.
    static inline std::function<void()> Mission_SetUp, Mission_End, PostBox_SetUp, PostBox_End;

    static void Move_Tree(const std::string& stage_path);
    static void Push_Button(const std::string& path);
    static void Push_Back_Button();
    static void Create_Button_List(const std::string& pass_name);
    static STORY_DAT::DiffFlags Cheack_Clear_flag(const std::string& pass_name);
    static STORY_DAT::DiffFlags Cheack_Complete_flag(const std::string& pass_name);
    static void Start_Front_screen();
    static void End_Front_screen();
    static void Start_Chapter_screen(const std::string& path);
    static void End_Chapter_screen();
    static void Start_STAGE_screen(const std::string& path);
    static void End_STAGE_screen();
    // Whether a leaf's stage can be shown (it is in the catalogue).
    static bool STAGE_DAT_available(STAGE_DAT::STAGE_KND stage_knd);

    void Click_Stamina_Plus_Button();
    void Click_Quest_Button();
    void Click_Quest_Cancel();
    void Click_Post_Button();
    void Click_Post_Cancel();

    // Runs the set-up once the scene's objects are bound.
    void Set_Up();
    void update() override;
    void fixed_update() override;
};

namespace story_select {
// One chapter entry, about 1000 × 180; into() finds its component.
ui::Element story_button();
// The whole scene.
void build_story_scene(engine::Scene& scene);
}  // namespace story_select
