/*
 * Keeps what a row shows and passes its button presses to the functions hung in its lists. A press
 * goes through `call` with the stored position, Num or Index, which is -1 until set; an empty list
 * makes the press do nothing. A stored position does not follow later moves, so rows have to be
 * rebuilt after a reorder.
 */
#include "tools/startup_file_editor/editor_rows.h"

namespace tools {

namespace {
// A copy: a callback may rebuild the rows, and with them this list.
void call(RowCalc list, int num) {  // NOLINT(performance-unnecessary-value-param)
    for (const auto& f : list) f(num);
}
}  // namespace

void Cleate_INI_Event_obj::SetUp(EVENT_KND knd, std::int32_t num, const std::string& title) {
    Event_knd = knd;
    Num = num;
    Title = title;
    // The label may be unset; Title keeps the text, so ReSetup can show it later.
    if (Title_Text) Title_Text->text(title);
}

void Cleate_INI_Event_obj::ReSetup() {
    if (Title_Text) Title_Text->text(Title);
}

void Cleate_INI_Event_obj::Click_Main_Button() {
    call(Click_Main_Calc, Num);
}
void Cleate_INI_Event_obj::Click_Up_Button() {
    call(Click_Up_Calc, Num);
}
void Cleate_INI_Event_obj::Click_Down_Button() {
    call(Click_Down_Calc, Num);
}
void Cleate_INI_Event_obj::Click_Delete_Button() {
    call(Click_Delete_Calc, Num);
}

void Cleate_INI_DropDown::Click_Delete_Button() {
    call(Click_Delete_Calc, Index);
}
void Cleate_INI_DropDown::Click_Up_Button() {
    call(Click_Up_Calc, Index);
}
void Cleate_INI_DropDown::Click_Down_Button() {
    call(Click_Down_Calc, Index);
}
void Cleate_INI_DropDown::Select_Category_Tab() {
    call(Select_Category_Calc, Index);
}

}  // namespace tools
