// The status install screen: the place where a unit will take over another's abilities. For now it shows the
// battle money and an empty chip picker; its unit and install buttons do nothing, and nothing is spent or saved.
#pragma once
#include <vector>

#include "catalog/units/unit_kinds.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"

class StatusChip_frame : public engine::Component {
public:
    int NUM = -1;
    CHAR_DATA_battle::UNIT_KND char_knd = CHAR_DATA_battle::UNIT_KND::None;
    void Click();
};

class StatusChip_List : public engine::Component {
public:
    static inline int Sel_index = -1;
    static inline CHAR_DATA_battle::UNIT_KND Sel_Status_knd = CHAR_DATA_battle::UNIT_KND::None;
    static inline bool Reflash_frame_flag = false;
    static inline bool Reflash_END_flag = false;

    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_Content;
    std::vector<engine::Ref<StatusChip_frame>> Status_list;

    static void Ini_StatusChip();
    void StartUP_StatusChip();
    void Click_Return_button();
    void update() override;
};

class Unit_Status_Install_scr : public Assembly_base {
public:
    engine::Ref<engine::Object> Unit_img;
    engine::Ref<engine::Object> Unit_Status_obj;
    engine::Ref<engine::Text> Now_Money_text;
    engine::Ref<engine::Text> Need_Money_text;
    engine::Ref<StatusChip_List> STATUS_LIST;
    int need_MONEY_val = 0;
    bool Install_perform_flag = false;
    float Install_perform_time = 1.0f;
    float Install_perform_cnt = 0.0f;

    void Ini_Status_Install();
    void Set_Unit_Status();
    void Click_Sel_Chip();
    void Click_Sel_Unit() {}
    void Click_Status_Install_button() {}
    void Calc_Need_MONEY() {}
    void Click_Return_Button() override;
};

namespace upgrade {
void add_status_install(Assembly_main& hub, engine::Object& root);
}
