// The battle menu's two pages: stage information (the stage's name, a row per enemy that opens its status window,
// and the stage's missions) and the plan (a row per friend whose AI role the player may change).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/core/battle.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace battle_ui {

class Battle_Menu_Enemy_frame : public engine::Component {
public:
    engine::Ref<engine::Image> Unit_img;
    engine::Ref<engine::Text> Unit_name;
    Unit* unit_dat = nullptr;
    void Setup(Unit& unit);
};

class Battle_Menu_Stage : public engine::Component {
public:
    GameManager_BATTLE* battle = nullptr;
    engine::Ref<engine::Text> Stage_Name;
    // The mission rows placed in the menu.
    std::vector<engine::Ref<engine::Object>> Mission_frame;
    engine::Ref<engine::Object> Enemy_list_Content, Enemy_list_Scroll;
    std::vector<engine::Ref<engine::Object>> Enemy_list;
    void SetUp();
};

class Battle_Menu_Plan_frame : public engine::Component {
public:
    engine::Ref<engine::Image> Unit_img;
    engine::Ref<engine::Text> Unit_name, Plan_text;
    Unit* plan_unit = nullptr;
    std::function<void(Unit&)> Click_Calc;
    void SetUp(Unit& unit);
    void Click_plan_change_button();
};

class Battle_Menu_Plan : public engine::Component {
public:
    GameManager_BATTLE* battle = nullptr;
    engine::Ref<engine::Object> Role_Window, Unit_list;
    std::vector<engine::Ref<engine::Object>> Plan_frame_list;
    Unit* Sel_Unit = nullptr;
    void SetUp();
    void Click_change_plan(Unit& unit);
    void Push_ROLE_LIST(const std::string& name);
};

}  // namespace battle_ui
