// The upgrade scene's hub: one menu or screen at a time, the top bar whose return button the shown screen handles,
// the help page of the current step and the slow swinging background.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "units/help_pages.h"

namespace Assembly_main_steps {
VIRELLE_ENUM(ASSEMBLY_STEP, std::int32_t, FRONT = 0, UNIT_UPGRADE = 1, UNIT_SEL_NUMBER = 2, UNIT_SEL_FORMATION = 3,
             UNIT_LVUP = 4, UNIT_SPELL_INSTALL = 5, UNIT_SPELL_OUT = 6, UNIT_SPELL_UPGRADE = 7, UNIT_APP = 8,
             UNIT_ABILITY = 9, UNIT_STATUS_INSTALL = 10, UNIT_TIER_UP = 11, UNIT_LIMITER = 12, WORKER_UPGRADE = 13,
             WORKER_EDIT = 14, WORKER_LVMAX_UP = 15, WORKER_LVUP = 16)
}

class Right_Menu;
class Worker_List;
class Assembly_main;
class Assembly_Top_Menu;

// Base of the hub and of every upgrade screen: the shared bar and side menu, and the screen's own return.
class Assembly_base : public engine::Component {
public:
    engine::Ref<engine::Object> Top_Menu_obj;
    engine::Ref<engine::Object> Right_Menu_obj;
    engine::Ref<Assembly_main> Assembly_main_obj;  // the hub, through which a screen returns

    virtual void Click_Return_Button();
    // Shows or hides the bar (with its return) and the side menu; performances hide them for their length.
    void Active_Screen_Shift(bool flag);
};

class Assembly_Top_Menu : public engine::Component {
public:
    engine::Ref<Assembly_base> Screen_obj;
    engine::Ref<engine::Object> Return_Button;
    engine::Ref<engine::Text> Top_Text;
    bool Top_menu_flag = true;
    float Top_menu_move_time = 0.2f;
    float Top_menu_cnt = 0.0f;

    void Click_Return_Button();
    void App_Return_Button(bool flag);
    void Top_menu_app(bool flag);
    void update() override;
};

class Assembly_Help : public units::Help_Pages {
public:
    static inline bool Reflesh_flag = false;

    void awake() override;
    void update() override;
};

class Assembly_main : public Assembly_base {
public:
    using ASSEMBLY_STEP = Assembly_main_steps::ASSEMBLY_STEP;

    // Process-wide; the setter also asks the help window for the new page.
    static ASSEMBLY_STEP Assembly_step();
    static void Assembly_step(ASSEMBLY_STEP value);

    engine::Ref<engine::Object> Front_Screen;
    engine::Ref<engine::Object> Unit_Upgrade_Screen;
    engine::Ref<engine::Object> Unit_Number_Screen;
    engine::Ref<engine::Object> Unit_Sel_Formation_window;  // the formation-set chooser
    engine::Ref<engine::Object> Worker_Upgrade_Screen;
    // The screens under the menus, by step, with the set-up run on each opening.
    struct StepScreen {
        ASSEMBLY_STEP step;
        engine::Ref<engine::Object> screen;
        std::function<void()> setup;
    };
    std::vector<StepScreen> Step_Screens;
    engine::Ref<engine::Object> BackGround_img_00;
    engine::Ref<engine::Object> BackGround_img_01;
    engine::Ref<engine::Object> Cafe_LVup_button;  // the debug café-level button (debug builds only)
    engine::Ref<Worker_List> WORKER_DAT_obj;       // the staff list
    float BackGround_cnt = 0.0f;

    void start() override;
    void update() override;

    void Close_ALL_Screen();
    void Go_Front_Screen();
    void Go_Unit_Upgrade();
    void Go_Unit_NUMBER();
    void Go_Unit_Sel_Formation();
    // The editor opens over the chooser: the step, the title and the bar stay as they are.
    void Go_Unit_Edit_Formation() {}
    void Go_Worker_Upgrade();
    void Click_Unit_Upgrade_button();
    void Click_Unit_Edit_button();
    void Click_Worker_Upgrade_button();
    void Click_Worker_Edit_button();
    // Opens one screen under the unit or staff menu.
    void Open_Step_Screen(ASSEMBLY_STEP step);
    void Click_LVup_button();
    void Click_Return_Button() override;

    // The live hub of the scene (empty outside it); screens return through it.
    static inline engine::Ref<Assembly_main> instance;

private:
    // Shows the screen, sets the step, runs the screen's set-up, then points the bar at `target`.
    void enter(engine::Object* screen, ASSEMBLY_STEP step, Assembly_base* target, bool return_shown,
               const std::function<void()>& setup = {});
    Assembly_Top_Menu* bar() const;
};

namespace upgrade {
// The top-bar title of a step ("" for none).
std::string step_title(Assembly_main_steps::ASSEMBLY_STEP step);
// The help page (title, body) of a step; empty for a step without one.
std::pair<std::string, std::string> help_page(Assembly_main_steps::ASSEMBLY_STEP step);
// The whole upgrade scene.
void build_assembly_scene(engine::Scene& scene);
}  // namespace upgrade
