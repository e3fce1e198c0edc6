/*
 * Keeps a chip picker and the screen that opens it in step through static fields, so a tapped
 * chip, the list and the screen need no references to each other for the selection. A tap stores
 * the chip's number and unit kind and raises a flag; the list's update then lights the one chip
 * whose number matches.
 */
#include "units/upgrade/status_install.h"

#include "base/text_format.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "units/upgrade/spell_common.h"

void StatusChip_frame::Click() {
    StatusChip_List::Reflash_frame_flag = true;
    StatusChip_List::Sel_index = NUM;
    StatusChip_List::Sel_Status_knd = char_knd;
    SE_control::Start_SE(SE_control::SE_KND::SELECT_02);
}

void StatusChip_List::Ini_StatusChip() {
    Sel_index = -1;
    Sel_Status_knd = CHAR_DATA_battle::UNIT_KND::None;
}

void StatusChip_List::StartUP_StatusChip() {
    object().set_active(true);
    for (auto& c : Status_list)
        if (c) c->object().destroy();
    Status_list.clear();
    // The list was emptied just above, so the height comes out as 0 * 110 + 50 = 50; three chips
    // would need 380.
    if (Scroll_Content) Scroll_Content->size.y = static_cast<float>(Status_list.size()) * 110.0f + 50.0f;
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

void StatusChip_List::Click_Return_button() {
    object().set_active(false);
    Reflash_END_flag = true;
}

void StatusChip_List::update() {
    if (!Reflash_frame_flag) return;
    for (auto& c : Status_list) {
        if (!c) continue;
        if (auto* sel = c->object().find("Sel_img")) sel->set_active(c->NUM == Sel_index);
    }
}

void Unit_Status_Install_scr::Ini_Status_Install() {
    if (Unit_img) Unit_img->set_active(false);
    if (Now_Money_text) Now_Money_text->text(base::cformat("所持:{0}", SAVE_DAT_scr::BATTLE_MONEY()));
    Set_Unit_Status();
}

void Unit_Status_Install_scr::Set_Unit_Status() {
    // An index of -1 means no chip is chosen, and only then are the name and status texts blanked.
    if (StatusChip_List::Sel_index != -1 || !Unit_Status_obj) return;
    for (const char* path : {"Name_frame_after/Name_text", "Status_frame/status_text_after"})
        if (auto* o = Unit_Status_obj->find(path))
            if (auto* t = upgrade::text_of(*o)) t->text("");
}

void Unit_Status_Install_scr::Click_Sel_Chip() {
    if (STATUS_LIST) STATUS_LIST->StartUP_StatusChip();
}

void Unit_Status_Install_scr::Click_Return_Button() {
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
}
