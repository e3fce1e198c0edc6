// The battle core's requests to the portrait bar.
#include "battle/ui/battle_stage.h"
#include "battle/ui/unit_buttons.h"

namespace battle_ui {

void BattleStage::portrait_damage(const Unit& u, std::int32_t value, bool max_hp) {
    // A unit without a button gets no text.
    if (auto* b = Unit_Button_Base::Get_Unit_Button(u)) b->Add_Damage_text(value, max_hp);
}

void BattleStage::clear_portrait_damage() {
    for (auto* list : {&Unit_Button_Base::F_BUTTON, &Unit_Button_Base::E_BUTTON})
        for (auto& b : *list)
            if (b) b->Delete_Damage_text();
}

void BattleStage::buff_icons_changed(const Unit& u) {
    if (auto* b = Unit_Button_Base::Get_Unit_Button(u)) b->Reset_buff_img();
}

}  // namespace battle_ui
