// The status window's pop-ups: the role and position choices, which grow in under their switches, and the ability
// information panel that a tap on an ability or the party skill opens.
#include <algorithm>

#include "battle/core/unit.h"
#include "catalog/spells/ability_records.h"
#include "catalog/units/unit_labels.h"
#include "engine/scene/time.h"
#include "shell/se_control.h"
#include "units/status_window.h"

using W = UNIT_STATE_Window;
using SE = SE_control::SE_KND;

namespace {

// Does nothing for an unbound button or one without a text, so callers need not check.
void label(engine::Ref<engine::Object>& button, const char* text) {
    if (!button) return;
    if (auto* t = button->get_in_children<engine::Text>(true)) t->text(text);
}

void show_all(std::vector<engine::Ref<engine::Object>>& list, bool flag) {
    for (auto& o : list)
        if (o) o->set_active(flag);
}

// One pop-up's frame: grows by ten times its open time up to full size; choices only once whole.
void step_popup(engine::Ref<engine::Object>& window, engine::Ref<engine::Object>& button,
                std::vector<engine::Ref<engine::Object>>& choices, float& cnt) {
    if (!window) return;
    if (window->active_self()) {
        label(button, "閉じる");
        // The scale is set from the time before this step's delta is added, so the first step
        // after opening still draws nothing. At 0.05 seconds the pop-up is at half size, and from
        // 0.1 seconds on it is full. The choices appear on the step after that, so none can be
        // tapped while it grows.
        if (window->scale.x < 1.0f) {
            window->scale = glm::vec3(std::min(10.0f * cnt, 1.0f));
            show_all(choices, false);
            cnt += engine::time::delta();
        } else {
            show_all(choices, true);
            cnt = 0.0f;
        }
    } else {
        // Runs on each step while the pop-up is closed. Closing therefore takes no more than
        // set_active(false): caption, scale, choices and counter are put back here.
        label(button, "切り替え");
        window->scale = glm::vec3(0.0f);
        show_all(choices, false);
        cnt = 0.0f;
    }
}

void open_popup(engine::Ref<engine::Object>& window, float& cnt) {
    if (!window) return;
    window->set_active(true);
    // Starts from nothing, or step_popup would find the scale of 1 left from an earlier opening
    // and skip the growth.
    window->scale = glm::vec3(0.0f);
    cnt = 0.0f;
}

}  // namespace

void W::close_popups() {
    if (ROLE_window) ROLE_window->set_active(false);
    if (POSITION_window) POSITION_window->set_active(false);
    label(ROLE_Button, "切り替え");
    label(POSITION_Button, "切り替え");
}

void W::step_popups() {
    step_popup(ROLE_window, ROLE_Button, ROLE_button_list, Role_window_cnt);
    step_popup(POSITION_window, POSITION_Button, POSITION_button_list, Position_window_cnt);
    if (Ability_info_window) {
        if (Ability_info_window->active_self()) {
            // This panel has no choices to hold back, so it just grows with its counter, and min
            // keeps it at 1 however long it stays open. The counter is reset in Set_Ability_info,
            // not here.
            Ability_info_window->scale = glm::vec3(std::min(10.0f * ability_info_cnt, 1.0f));
            ability_info_cnt += engine::time::delta();
        } else {
            Ability_info_window->scale = glm::vec3(0.0f);
        }
    }
}

// The same button opens and closes. Opening also closes the position choices, which take the same
// place in the window.
void W::Push_Button_ROLE() {
    if (!ROLE_window) return;
    if (ROLE_window->active_self()) {
        label(ROLE_Button, "切り替え");
        ROLE_window->set_active(false);
        SE_control::Start_SE(SE::CANCEL_03);
    } else {
        label(ROLE_Button, "閉じる");
        open_popup(ROLE_window, Role_window_cnt);
        label(POSITION_Button, "切り替え");
        if (POSITION_window) POSITION_window->set_active(false);
        SE_control::Start_SE(SE::BUTTON_06);
    }
}

void W::Push_ROLE_LIST(const std::string& name) {
    // The order has to follow ROLE_KND from value 1 on: BLOCKER at index 3 becomes value 4. An
    // unknown name leaves the role as it was.
    static const char* names[] = {"ATTACKER", "SHOOTER", "COMMANDER", "BLOCKER",
                                  "HEALER",   "BUFFER",  "DEBUFFER",  "GRAPPLER"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i]) view_unit_role_knd = static_cast<CHAR_DATA_battle::ROLE_KND>(i + 1);
    // With a unit at hand the choice is written to its state as well. Without one it changes the
    // view alone.
    if (Now_Unit) Now_Unit->state().role_knd = view_unit_role_knd;
    if (ROLE_window) ROLE_window->set_active(false);
    if (ROLE_text) ROLE_text->text(CHAR_DATA_battle::ROLE_NAME(view_unit_role_knd).value_or(""));
    Set_Mother_and_Battle_data();
    SE_control::Start_SE(SE::SELECT_01);
}

void W::Push_Button_POSITION() {
    if (!POSITION_window) return;
    if (POSITION_window->active_self()) {
        label(POSITION_Button, "切り替え");
        POSITION_window->set_active(false);
    } else {
        label(POSITION_Button, "閉じる");
        open_popup(POSITION_window, Position_window_cnt);
        label(ROLE_Button, "切り替え");
        if (ROLE_window) ROLE_window->set_active(false);
    }
}

void W::Push_POSITION_LIST(const std::string& name) {
    using P = CHAR_DATA_battle::POSITION_KND;
    // Matched by name, so the order here is free, but the strings have to equal the enum names
    // that the buttons pass.
    const std::pair<const char*, P> names[] = {{"FRONT", P::FRONT}, {"MIDDLE", P::MIDDLE}, {"BACK", P::BACK}};
    for (const auto& [n, p] : names)
        if (name == n) view_unit_position_knd = p;
    if (POSITION_window) POSITION_window->set_active(false);
    if (POSITION_text) POSITION_text->text(CHAR_DATA_battle::POSITION_NAME(view_unit_position_knd).value_or(""));
    // Roles and switches only: the chosen position lives in the view alone.
    Set_Mother_and_Battle_data();
}

// Opens or closes the panel. It does not set push_ability_num on opening, so the caller has to do
// that first. Closing ignores knd and resets the number to -1, which makes the next tap on the
// same ability open it again.
void W::Set_Ability_info(bool active_flag, Ability_State::ABILITY_KND knd) {
    if (!active_flag) {
        if (Ability_info_window) Ability_info_window->set_active(false);
        push_ability_num = -1;
        return;
    }
    const auto d = Ability_State::Out_Abiity_dat(knd);
    if (Ability_info_window) Ability_info_window->set_active(true);
    // An ability without a record opens the panel with empty texts, which also clears what the
    // last one left there.
    if (Ability_info_name_text) Ability_info_name_text->text(d ? d->name : std::string());
    if (Ability_info_text) Ability_info_text->text(d ? d->info : std::string());
    ability_info_cnt = 0.0f;
    if (Ability_info_window) Ability_info_window->scale = glm::vec3(0.0f);
    // The spell information lies in the same place, so it has to give way.
    Set_Spell_info(false, nullptr, GAME_define::SPELL_FRAME::None);
    SE_control::Start_SE(SE::BUTTON_06);
}

// A tap on the ability already shown closes the panel. A tap on another one swaps the text, and
// the panel grows in afresh. Numbers out of range and empty entries do nothing.
void W::Push_Ability_info(int ability_num) {
    if (ability_num < 0 || ability_num >= static_cast<int>(view_unit_ability_knd.size())) return;
    const auto k = view_unit_ability_knd.at(static_cast<std::size_t>(ability_num));
    if (k == Ability_State::ABILITY_KND::None) return;
    if (ability_num == push_ability_num) {
        Set_Ability_info(false, k);
        SE_control::Start_SE(SE::CANCEL_03);
        return;
    }
    push_ability_num = ability_num;
    Set_Ability_info(true, k);
}

void W::Push_Party_info() {
    if (view_unit_party_skill_knd == Ability_State::ABILITY_KND::None) return;
    // The party skill shares push_ability_num with the abilities, so PARTY_SKILL_NUM has to differ
    // from the indices 0 to 4 and from the -1 that means closed.
    if (push_ability_num == PARTY_SKILL_NUM) {
        Set_Ability_info(false, view_unit_party_skill_knd);
        SE_control::Start_SE(SE::CANCEL_03);
        return;
    }
    push_ability_num = PARTY_SKILL_NUM;
    Set_Ability_info(true, view_unit_party_skill_knd);
}

void W::Push_Ability_info_Cancel() {
    SE_control::Start_SE(SE::CANCEL_03);
    // The kind does not matter when closing, so None will do.
    Set_Ability_info(false, Ability_State::ABILITY_KND::None);
}
