// The row widgets of the start-up file editor: a notice or post row, and a gift line of the gift editor. Each
// button of a row calls its callback list, in the order added, with the row's position.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/object.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

namespace tools {

using RowCalc = std::vector<std::function<void(int)>>;

class Cleate_INI_Event_obj : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(EVENT_KND, std::int32_t, None = 0, NOTICE = 1)

    RowCalc Click_Main_Calc;
    RowCalc Click_Up_Calc;
    RowCalc Click_Down_Calc;
    RowCalc Click_Delete_Calc;
    engine::Ref<engine::Text> Title_Text;
    std::string Title;
    std::int32_t Num = -1;
    EVENT_KND Event_knd = EVENT_KND::None;

    void SetUp(EVENT_KND knd, std::int32_t num, const std::string& title);
    // The label shows `Title` again.
    void ReSetup();
    void Click_Main_Button();
    void Click_Up_Button();
    void Click_Down_Button();
    void Click_Delete_Button();
};

class Cleate_INI_DropDown : public engine::Component {
public:
    engine::Ref<engine::Dropdown> Category_DropDown;
    engine::Ref<engine::TextInput> Num_Input;
    RowCalc Click_Delete_Calc;
    RowCalc Click_Up_Calc;
    RowCalc Click_Down_Calc;
    RowCalc Select_Category_Calc;
    std::int32_t Index = -1;

    void Click_Delete_Button();
    void Click_Up_Button();
    void Click_Down_Button();
    void Select_Category_Tab();
};

}  // namespace tools
