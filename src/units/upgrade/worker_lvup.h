// The staff level-up screen: experience tickets chosen by count, a preview of the level and speeds they give, and
// one confirm that spends them; and the level-cap raise, one item per step of the cap.
#pragma once
#include <array>
#include <vector>

#include "catalog/items/item_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/upgrade_rules.h"
#include "units/upgrade/upgrade_widgets.h"

// Its widget handles are bound by worker_lvup_screen, which adds this component to the screen's
// host before it builds the children and ties the buttons to the methods below.
class Worker_Lvup : public Assembly_base {
public:
    engine::Ref<engine::Image> Worker_img;
    engine::Ref<engine::Text> Total_LV_text;
    engine::Ref<engine::Text> Total_EXP_text;
    engine::Ref<engine::Image> EXP_gauge;
    engine::Ref<engine::Image> EXP_gauge_base;
    engine::Ref<engine::Text> Worker_name_text;
    engine::Ref<engine::Text> Worker_root_text;
    engine::Ref<engine::Text> Worker_state_text;
    // The layout sizes both lists to the ticket table before it builds the rows, and row i keeps
    // its two labels at index i.
    std::vector<engine::Ref<engine::Text>> Ticket_num_text;
    std::vector<engine::Ref<engine::Text>> Ticket_have_text;
    engine::Ref<engine::Object> Lock_img;
    engine::Ref<upgrade::Burst> Upgrade_Eff_obj;
    engine::Ref<engine::Text> EXP_debug_text;

    // Room for rows 0 to 3. The layout makes one row per TICKET_KND entry and passes the row's
    // index to the handlers, so a fifth entry would send index 4, which lies past the end of these
    // arrays.
    std::array<ITEM_DATA::ITEM_KND, 4> Ticket_knd{};
    std::array<std::int32_t, 4> Ticket_val{};
    std::vector<std::int32_t> Ticket_num;
    int Ticket_down_num = -1;
    bool Down_flag = false;
    bool Plus_flag = true;
    float Down_cnt = 0.0f;
    std::int32_t TOTAL_EXP = 0;
    std::int32_t buff_LV = 0;
    std::int32_t leftover_EXP = 0;
    bool Reflash_ticket_val = true;

    void awake() override;
    void Ini();
    void Click_Sel_Worker();
    // i is the row's place in TICKET_KND. The press carries it; the matching Up_ handler, called
    // on release, gets no index.
    void Down_Ticket_plus_button(int i);
    void Down_Ticket_minus_button(int i);
    void Up_Ticket_plus_button();
    void Up_Ticket_minus_button();
    void Add_use_ticket(int i, int add);
    void Click_Decision();
    void Click_Return_Button() override;
    void update() override;

    CHAR_DATA_cafe::WORKER_KND chosen() const;

private:
    std::string plain_state() const;
    void show_worker();
    void preview();
};

class Worker_LvMAXup : public Assembly_base {
public:
    engine::Ref<engine::Image> Worker_img;
    engine::Ref<engine::Text> Worker_name_text;    // Worker_state_frame/Name_frame/Name_text
    engine::Ref<engine::Text> Worker_status_text;  // Worker_state_frame/Status_frame/Status_text
    engine::Ref<engine::Text> Item_name_text;      // Item_frame/Name_frame/Name_text
    engine::Ref<engine::Text> Item_LV_text;        // Item_frame/LV_frame/LV_text
    std::int32_t Use_item_val = 0;
    bool Reflash_item_val = true;

    void Ini();
    void Click_Sel_Worker();
    // Serves both step buttons: the plus button passes true, the minus button false, once per tap.
    void Click_LV_val_button(bool plus_flag);
    void Click_Decision();
    void Click_Return_Button() override;
    void update() override;

    CHAR_DATA_cafe::WORKER_KND chosen() const;
};

namespace upgrade {
// out is set while the element mounts, not when this call returns, so the caller's pointer must
// stay alive until then and must not be read earlier.
ui::Element worker_lvup_screen(Worker_Lvup*& out);
ui::Element worker_lvmax_screen(Worker_LvMAXup*& out);
}  // namespace upgrade
