// The missions screen: the daily, weekly and achievement missions with their progress and time left, a prize window
// per mission, and the take-all of a tab. The café's side menu opens it; so may the story select.
#pragma once
#include <functional>
#include <vector>

#include "cafe/home/gift_list.h"
#include "cafe/home/mission_rules.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "shell/stamina_window.h"
#include "ui/build.h"

namespace Mission_main {

// The tab shown; every opening starts on the daily tab.
inline MISSION_TAB Mission_tab = MISSION_TAB::DAILY;
// The mission of the open prize window, with its tab: a claim pays that mission, whatever is shown behind it.
inline int Info_Mission_index = -1;
inline MISSION_TAB Info_Mission_tab = MISSION_TAB::DAILY;
inline bool Info_complete_flag = false;

// Rows stand 210 apart from 125 below the content's top; the content keeps 420 below them.
inline constexpr float ROW_PITCH = 210.0f;
inline constexpr float ROW_TOP = 125.0f;
inline float content_height(int rows) {
    return ROW_PITCH * static_cast<float>(rows) + 420.0f;
}

class Mission_screen;

// One row of the list.
class Mission_frame : public cafe::home::Gift_row {
public:
    MISSION_TAB tab = MISSION_TAB::DAILY;
    engine::Ref<Mission_screen> screen;
    engine::Ref<engine::Image> Complete_gauge;
    engine::Ref<engine::Text> Complete_text;
    engine::Ref<engine::Object> Get_frame;
    engine::Ref<engine::Object> LimitOut_frame;

    void SetUp(int mission_index);
    void Set_LimitTime_text();
    void Click_frame() override;
    void update() override;
};

class Mission_screen : public cafe::home::Gift_list_screen {
public:
    engine::Ref<engine::Object> ALLget_button_obj;
    engine::Ref<engine::Object> ALLget_window_obj;
    engine::Ref<Item_Info_window> Item_Info;
    std::vector<engine::Ref<engine::Object>> Tab_buttons;

    void SetUp();
    void End_Mission_Menu();
    void Click_Cansel_button();
    void Click_DAILY_Tab() { Click_Tab(MISSION_TAB::DAILY); }
    void Click_WEEKLY_Tab() { Click_Tab(MISSION_TAB::WEEKLY); }
    void Click_NORMAL_Tab() { Click_Tab(MISSION_TAB::NORMAL); }
    void Open_Info_Window(int mission_index, bool complete_flag);
    void Click_Gift_Decition();
    void Click_ALLget_Button();
    void Click_ALLget_window_Decition_Button();
    void Click_ALLget_window_Cancel();
    void Calc_Item_frame_LongPress(ITEM_DATA::ITEM_KND item_knd);
    void Set_Gift_List();

protected:
    std::vector<engine::Ref<engine::Object>*> windows() override { return {&Gift_window_obj, &ALLget_window_obj}; }

private:
    void Click_Tab(MISSION_TAB tab);
    void mark_tabs();
};

// The screen with its component; into() finds the component. Mount it hidden and show it to open.
ui::Element mission_screen();
// One row of the list.
ui::Element Mission_frame_obj();

}  // namespace Mission_main
