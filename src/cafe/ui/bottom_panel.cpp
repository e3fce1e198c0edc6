/*
 * Slides the café's bottom panel up and down and shows its staff, kitchen or layout view, one at a
 * time. Outside code goes through the free functions, which forward to the panel that awake put in
 * current() and have no effect without one. Set_State_Menu and End_Under_Menu do not move the
 * panel themselves: they set Menu_state and zero Menu_cnt, and update turns these two into a
 * position. A closing view stays visible during the slide, until update sees END_flag and hides
 * it. The staff view reads the current selection, so a worker must be selected before it opens.
 */
#include "cafe/ui/bottom_panel.h"

#include "base/text_format.h"
#include "cafe/furniture/furniture.h"
#include "cafe/sim/cafe_data.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/world_views.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"

namespace Under_state_menu_scr {

engine::Ref<Panel>& current() {
    static engine::Ref<Panel> panel;
    return panel;
}

void Set_State_Menu(STATE_MENU_STATE state, Furniture_scr* kitchen) {
    if (auto& p = current()) p->Set_State_Menu(state, kitchen);
}
void End_Under_Menu() {
    if (auto& p = current()) p->End_Under_Menu();
}
STATE_MENU_STATE Menu_state() {
    auto& p = current();
    return p ? p->Menu_state : STATE_MENU_STATE::None;
}
void Stop_Action() {
    if (auto& p = current()) p->Stop_Action();
}

void Panel::awake() {
    Menu_cnt = 0.0f;
    current() = engine::Ref<Panel>(this);
}

// Menu_cnt starts at move_time so that update takes the closing slide as finished; from 0 it would
// first place the panel open, at offset 0, and slide it down.
void Panel::start() {
    rest_y = object().position.y;
    if (Layout_state_obj) Layout_state_obj->set_active(false);
    // Closed from the start: below the canvas, nothing shown.
    Menu_cnt = move_time;
    show_only(nullptr);
    place(-350.0f);
}

void Panel::place(float offset) {
    object().position.y = rest_y + offset;
    // On the first opening frame the offset is still -350, but Menu_state is no longer None, so
    // body is switched on in time for the slide.
    const bool down = Menu_state == STATE_MENU_STATE::None && offset <= -350.0f;
    if (body && body->active_self() == down) body->set_active(!down);
}

// Compares addresses, so which must point to one of the panel's own three Ref members and not to a
// copy; nullptr hides all three.
void Panel::show_only(engine::Ref<engine::Object>* which) {
    for (auto* o : {&Char_state_obj, &Kitchin_state_obj, &Layout_state_obj})
        if (*o) (*o)->set_active(o == which);
}

void Panel::Set_State_Menu(STATE_MENU_STATE state, Furniture_scr* kitchen) {
    show_only(nullptr);
    switch (state) {
        case STATE_MENU_STATE::CHAR_STATE:
            show_only(&Char_state_obj);
            if (Worker_icon)
                if (Worker_scr* w = Worker_base::Out_Sel_Worker())
                    Worker_icon->picture = Load_Asset::Get_Worker_Icon_img(w->Char_knd);
            staff_readings();
            break;
        case STATE_MENU_STATE::KITCHIN_STATE:
            // If kitchen_ is empty, the next update closes the panel again.
            kitchen_ = engine::Ref<Furniture_scr>(kitchen);
            if (kitchen && Kitchin_SetUp_hook) Kitchin_SetUp_hook(*kitchen);
            show_only(&Kitchin_state_obj);
            break;
        case STATE_MENU_STATE::LAYOUT_STATE:
            show_only(&Layout_state_obj);
            if (Reset_Layout_hook) Reset_Layout_hook();
            // The editor works on the whole floor: it stands above the panel, the entrance with it.
            if (auto& cam = Camera_control_2D::current()) cam->frame_cafe(object().size.y);
            break;
        default: break;
    }
    Menu_cnt = 0.0f;
    Menu_state = state;
}

void Panel::End_Under_Menu() {
    Menu_cnt = 0.0f;
    END_flag = true;
    Worker_base::Set_Sel_Worker_obj(nullptr);
    // Kept because Menu_state turns None before the hooks run; a hook that calls End_Under_Menu
    // again therefore does not set off the end hooks a second time.
    const auto was = Menu_state;
    Menu_state = STATE_MENU_STATE::None;
    if (was == STATE_MENU_STATE::LAYOUT_STATE && End_Layout_hook) End_Layout_hook();
    if (was == STATE_MENU_STATE::KITCHIN_STATE && End_Kitchin_menu_hook) End_Kitchin_menu_hook();
}

void Panel::Click_Cancel() {
    cafe::se(SE_control::SE_KND::CANCEL_03);
    End_Under_Menu();
}

void Panel::Stop_Action() {
    // The selection can be empty (the panel is sliding shut, or a cook could not be sent): then nothing happens.
    Worker_scr* w = Worker_base::Out_Sel_Worker();
    if (!w) return;
    cafe::se(SE_control::SE_KND::CANCEL_02);
    w->Set_Worker_State(Worker_scr::STATE::None, {0, 0}, {0, 0});
}

void Panel::staff_readings() {
    Worker_scr* w = Worker_base::Out_Sel_Worker();
    if (!w || !SAVE_DAT_scr::SAVE_DAT) return;
    auto set = [](engine::Ref<engine::Text>& t, const std::string& s) {
        if (t && t->text() != s) t->text(s);
    };
    const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(w->Char_knd);
    const auto dat = SAVE_DAT_scr::WORKER_DAT(w->Char_knd);
    set(Char_state_name_text, rec ? rec->root_name : std::string{});
    set(Char_state_action_text, Worker_base::state_label(w->Out_Worker_state()));
    if (!dat) return;
    set(Char_state_LV, base::cformat("{0:D2}({1:D2})", dat->LV, dat->LV_cap));
    float ratio = 1.0f;
    if (dat->LV < dat->LV_cap) {
        const std::int32_t need = CHAR_DATA_cafe::Need_LVup_exp(dat->LV);
        set(Char_state_Exp_text, base::cformat("{0}/{1}", dat->exp, need));
        // With exp 30 and need 120 the gauge fills to 0.25; a need of 0 gives a full gauge instead
        // of a division by zero.
        ratio = need > 0 ? static_cast<float>(dat->exp) / static_cast<float>(need) : 1.0f;
    } else {
        set(Char_state_Exp_text, "LV MAX");
    }
    if (Char_state_Exp_gauge) Char_state_Exp_gauge->fill.amount = ratio;
    // The wash text ends in a newline to stay two lines long like its caption, which keeps the
    // number on the caption's first line.
    if (rec) {
        set(Char_state_move_cook, base::cformat("{0}\n{1}", rec->get_MOVE_SPD(dat->LV), rec->get_COOK_SPD(dat->LV)));
        set(Char_state_wash_crt, base::cformat("{0}\n", rec->get_WASH_SPD(dat->LV)));
    }
}

void Panel::update() {
    if (Menu_state != STATE_MENU_STATE::None) {
        // With move_time 0.2, a Menu_cnt of 0.05 gives -350 + 87.5 = -262.5 while opening and
        // -87.5 while closing.
        place(Menu_cnt < move_time ? -350.0f + 350.0f * Menu_cnt / move_time : 0.0f);
        if (Menu_state == STATE_MENU_STATE::CHAR_STATE) staff_readings();
        // The kitchen shown was collected (or emptied another way): its view closes.
        if (Menu_state == STATE_MENU_STATE::KITCHIN_STATE &&
            (!kitchen_ || kitchen_->Out_Furniture_State() == ITEM_DATA::FURNITURE_STATE::None))
            End_UnderBar_flag = true;
    } else {
        place(Menu_cnt < move_time ? -350.0f * Menu_cnt / move_time : -350.0f);
        if (Menu_cnt > move_time && END_flag) {
            show_only(nullptr);
            END_flag = false;
        }
    }
    if (End_UnderBar_flag) {
        End_Under_Menu();
        End_UnderBar_flag = false;
    }
    Menu_cnt += engine::time::unscaled_delta();
}

}  // namespace Under_state_menu_scr
