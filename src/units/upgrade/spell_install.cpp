/*
 * Writes the spell of a chosen chip into one of a unit's four free slots for battle money, showing
 * the slots before and after. The unit comes from Sel_unit_list, shared with the unit list, and
 * the chip and slot from the shared fields of SpellChip_List. Both choices raise flags that update
 * turns into a redraw. Confirming goes from the decision button through the warning window to
 * upgrade::apply, and then screen_knd hands update over to the performance. Its end clears the
 * chip and returns to the front view. Setup must run before the screen is used.
 */
#include "units/upgrade/spell_install.h"

#include "base/text_format.h"
#include "catalog/spells/spell_records.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "units/unit_list.h"
#include "units/upgrade/spell_chip_list.h"
#include "units/upgrade/spell_common.h"

using CHAR_DATA_battle::UNIT_KND;
using Spell_State::SPELL_KND;
using SE = SE_control::SE_KND;

namespace {
// The unit's resting place, and the point from which the performance slides it to the centre.
constexpr float REST_X = upgrade::SPELL_UNIT_REST_X;
constexpr float REST_Y = -125.0f;

// Turns a slot index of 0 to 3 into the frame value 101 to 104, the numbers that also key
// Spell_dat: index 2 gives 103.
GAME_define::SPELL_FRAME free_frame(int n) {
    return static_cast<GAME_define::SPELL_FRAME>(101 + n);
}
}  // namespace

UNIT_KND Unit_Spell_Install_scr::chosen() const {
    return Sel_unit_list->empty() ? UNIT_KND::None : Sel_unit_list->front();
}

// Needs both the slot and the spell. Refresh_Text relies on this before it uses the slot number as
// an array index.
bool Unit_Spell_Install_scr::chip_chosen() const {
    return SpellChip_List::Sel_Spell_num != -1 && SpellChip_List::Sel_Spell_knd != SPELL_KND::None;
}

upgrade::Install Unit_Spell_Install_scr::order() const {
    return {.unit = chosen(), .spell = SpellChip_List::Sel_Spell_knd, .slot = SpellChip_List::Sel_Spell_num};
}

void Unit_Spell_Install_scr::Setup() {
    for (int i = 0; i < 4; ++i) {
        if (Spell_frame_color_before.at(i))
            upgrade::set_fill(*Spell_frame_color_before.at(i), upgrade::slot_colour(free_frame(i)));
        // The four "after" frames share one colour, while the "before" frames above take the
        // colour of their own slot.
        if (Spell_frame_color_after.at(i))
            upgrade::set_fill(*Spell_frame_color_after.at(i),
                              upgrade::slot_colour(GAME_define::SPELL_FRAME::FREE_SPELL_02));
    }
    // The choices are cleared before the refresh calls below, which read them.
    Sel_unit_list->assign(1, UNIT_KND::None);
    SpellChip_List::Sel_Spell_knd = SPELL_KND::None;
    SpellChip_List::Sel_Spell_num = -1;
    // The lambda captures nothing and only raises the flag; the redraw waits for the next update
    // on the front view.
    SpellChip_List::On_Choice = [] { RefreshFlag_Spell_frame = true; };
    if (SPELL_CHIP_LIST) SPELL_CHIP_LIST->Setup();
    Refresh_Text();
    Refresh_Decision_button();
    // Makes the first update take its no-unit branch, which blanks the unit's name.
    UNITLIST_base::Refresh_flag_OutPut(true);
    screen_knd = SPELL_INSTALL_SCREEN_KND::FRONT;
    if (Front_Screen) Front_Screen->set_active(true);
    if (Paform_Screen) Paform_Screen->set_active(false);
    if (Warning_window) Warning_window->set_active(false);
    if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
    Loading_model.Reset_Loading();
}

// Ties the list to Sel_unit_list at each opening. The result is not returned here: update picks it
// up through Refresh_flag_OutPut.
void Unit_Spell_Install_scr::Click_Sel_Unit_button() {
    if (screen_knd != SPELL_INSTALL_SCREEN_KND::FRONT) return;
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_SPELL_INSTALL, Sel_unit_list, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    SE_control::Start_SE(SE::SELECT_01);
}

void Unit_Spell_Install_scr::Click_Sel_SpellChip() {
    if (screen_knd != SPELL_INSTALL_SCREEN_KND::FRONT || !SPELL_CHIP_LIST) return;
    SPELL_CHIP_LIST->object().set_active(true);
    SPELL_CHIP_LIST->Setup();
    SE_control::Start_SE(SE::SELECT_01);
}

void Unit_Spell_Install_scr::update() {
    Loading_model.Loading_Calc();
    // Returns early, so choice flags raised during the performance wait until the front view is
    // back.
    if (screen_knd == SPELL_INSTALL_SCREEN_KND::PAFORM) {
        Calc_Perform();
        return;
    }
    if (UNITLIST_base::Refresh_flag_OutPut()) {
        const auto unit = chosen();
        if (unit != UNIT_KND::None && Unit_img) {
            auto u = SAVE_DAT_scr::UNIT_DAT(unit);
            upgrade::load_unit_model(Loading_model, u->App_knd, *Unit_img);
            if (Unit_name) Unit_name->text(base::cformat("{0}", u->custom_name));
            Refresh_Decision_button();
        } else {
            if (Unit_name) Unit_name->text("");
            Loading_model.Reset_Loading();
        }
        // Passes the change on to the block below, so the slot texts follow a new unit within the
        // same call.
        RefreshFlag_Spell_frame = true;
        UNITLIST_base::Refresh_flag_OutPut(false);
    }
    if (RefreshFlag_Spell_frame) {
        Refresh_Text();
        Refresh_Decision_button();
        RefreshFlag_Spell_frame = false;
    }
}

void Unit_Spell_Install_scr::Refresh_Text() {
    const auto unit = chosen();
    SAVE_DAT_scr::UnitPtr u = unit == UNIT_KND::None ? nullptr : SAVE_DAT_scr::UNIT_DAT(unit);
    for (int i = 0; i < 4; ++i) {
        std::string name;
        if (u) {
            // A missing key and an empty slot both leave the name blank.
            auto it = u->Spell_dat.find(101 + i);
            if (it != u->Spell_dat.end() && it->second) name = upgrade::spell_name(it->second->spell_knd);
        }
        if (Spell_Before_text.at(i)) Spell_Before_text.at(i)->text(base::cformat("{0}", name));
    }
    const auto spell = SpellChip_List::Sel_Spell_knd;
    // The colour is reset along with the text, or the jade mark of an earlier choice would stay on
    // its old slot.
    for (auto& t : Spell_After_text)
        if (t) {
            t->text("");
            t->color = theme::text;
        }
    if (spell != SPELL_KND::None && u) {
        int i = 0;
        // Rows are counted, not worked out from the key, so they line up with the "before" texts
        // as long as keys 101 to 104 are all present and come in ascending order.
        for (const auto& [key, slot] : u->Spell_dat) {
            if (key < 101 || i >= 4) continue;
            if (Spell_After_text.at(i)) Spell_After_text.at(i)->text(slot ? upgrade::spell_name(slot->spell_knd) : "");
            ++i;
        }
    }
    if (Sel_Spell_text) Sel_Spell_text->text(base::cformat("{0}", upgrade::spell_name(spell)));
    auto* badge_text = Sel_Spell_NUM_obj ? Sel_Spell_NUM_obj->find("num") : nullptr;
    auto* badge = Sel_Spell_NUM_obj.get();
    const auto money = SAVE_DAT_scr::BATTLE_MONEY();
    // Leaves before the slot number is used, because it is -1 while nothing is chosen.
    if (!chip_chosen()) {
        if (badge_text)
            if (auto* t = upgrade::text_of(*badge_text)) t->text("");
        if (badge) upgrade::set_fill(*badge, theme::muted);
        if (Money_text) {
            Money_text->color = theme::text;
            Money_text->text(base::cformat("{0:#,0}\n↓\n---,---,---", money));
        }
        return;
    }
    const int n = SpellChip_List::Sel_Spell_num;
    if (badge_text)
        if (auto* t = upgrade::text_of(*badge_text)) t->text(base::cformat("{0}", n + 1));
    if (badge) upgrade::set_fill(*badge, upgrade::slot_colour(free_frame(n)));
    // Runs without a unit too, so the chosen chip already shows in its slot.
    if (Spell_After_text.at(n)) {
        Spell_After_text.at(n)->text(upgrade::spell_name(spell));
        Spell_After_text.at(n)->color = theme::jade;
    }
    // The price grows with the spell's rank: rank 0 costs COST_MONEY once, rank 2 three times.
    // Refresh_Decision_button uses the same formula, and the two must change together.
    const int cost = COST_MONEY * (Spell_State::Out_spell_state(spell).rank + 1);
    if (Money_text) {
        // Having exactly the cost is enough: the rest is then 0 and keeps the normal colour.
        Money_text->color = money - cost < 0 ? theme::coral : theme::text;
        Money_text->text(base::cformat("{0:#,0}\n↓{1:#,0}\n{2:#,0}", money, -cost, money - cost));
    }
}

// Looks for one reason to refuse: no unit first, then no chip, then too little money. An empty
// text means the install may go ahead.
void Unit_Spell_Install_scr::Refresh_Decision_button() {
    std::string text;
    if (chosen() == UNIT_KND::None) {
        text = "ユニットが選択されていません";
    } else if (chip_chosen()) {
        const int cost = COST_MONEY * (Spell_State::Out_spell_state(SpellChip_List::Sel_Spell_knd).rank + 1);
        if (SAVE_DAT_scr::BATTLE_MONEY() - cost < 0) text = "戦闘用のお金が足りません";
    } else {
        text = "スペルチップが選択されていません";
    }
    // More than a picture: Click_Warning_OK_button refuses while the seal is active.
    if (Seal_img) Seal_img->set_active(!text.empty());
    if (Seal_text) Seal_text->text(text);
}

// Only opens the confirmation. Nothing is paid or written until Click_Warning_OK_button.
void Unit_Spell_Install_scr::Click_Decision_button() {
    if (screen_knd != SPELL_INSTALL_SCREEN_KND::FRONT || !Warning_window) return;
    Warning_window->set_active(true);
    if (Warning_text) {
        const auto spell = SpellChip_List::Sel_Spell_knd;
        // Slots count from 0 inside and from 1 on screen, so slot 0 is named 1, as on the badge.
        Warning_text->text(
            base::cformat("{0}をスロット【{1}"
                          "】にインストールします。\n元のスペルは消え、スペルチップは戻りません。\nよろしいですか？",
                          upgrade::spell_name(spell), SpellChip_List::Sel_Spell_num + 1));
    }
    if (Warning_frame) {
        Warning_frame->scale = {0.0f, 0.0f, 1.0f};
        engine::tween::scale(*Warning_frame, {1.0f, 1.0f, 1.0f}, 0.1f);
    }
    SE_control::Start_SE(SE::SELECT_01);
}

// Closes the window but keeps the chosen unit and chip.
void Unit_Spell_Install_scr::Click_Warning_NG_button() {
    if (Warning_window) Warning_window->set_active(false);
    SE_control::Start_SE(SE::CANCEL_01);
}

// The first test also stops a second tap from paying again, as screen_knd has left FRONT once an
// install succeeds.
void Unit_Spell_Install_scr::Click_Warning_OK_button() {
    if (screen_knd != SPELL_INSTALL_SCREEN_KND::FRONT) return;
    if (Seal_img && Seal_img->active_self()) return;
    // A returned reason means refusal: the window closes and the flag makes update redraw texts
    // and seal from the current state.
    if (upgrade::apply(order())) {
        if (Warning_window) Warning_window->set_active(false);
        RefreshFlag_Spell_frame = true;
        return;
    }
    screen_knd = SPELL_INSTALL_SCREEN_KND::PAFORM;
    // Calc_Perform recognises its first frame by exactly zero.
    Install_perform_cnt = 0.0f;
    if (Perform_Anim) Perform_Anim->set_active(false);
    if (Perform_chip_img) Perform_chip_img->picture = upgrade::chip_picture(SpellChip_List::Sel_Spell_knd);
    if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
    upgrade::set_motion(Loading_model, 4);
    Magic_circle_flag = false;
    if (SPELL_GET_text) SPELL_GET_text->set_active(false);
    Active_Screen_Shift(false);
    if (Front_Screen) Front_Screen->set_active(false);
    if (Paform_Screen) Paform_Screen->set_active(true);
    if (Warning_window) Warning_window->set_active(false);
    SE_control::Start_SE(SE::SELECT_01);
}

// Timeline in seconds: the unit slides in until 0.25, the chip animation and circle start at 0.5,
// the title and second sound come at 2, and the end is at 5.
void Unit_Spell_Install_scr::Calc_Perform() {
    const float t = Install_perform_cnt;
    if (t == 0.0f) {
        SE_control::Start_SE(SE::ASSEM_SPELL_INSTALL_01, 0.25f);
        Spell_end_flag = false;
    }
    // A straight slide from REST_X to 0: at t = 0.125 half of the way is done, and from 0.25 on
    // the unit stays at 0.
    if (Unit_base) Unit_base->position = {t < 0.25f ? REST_X + (-REST_X / 0.25f) * t : 0.0f, REST_Y, 0.0f};
    if (Perform_Anim) Perform_Anim->set_active(t >= 0.5f);
    if (t >= 2.0f) {
        if (SPELL_GET_text) SPELL_GET_text->set_active(true);
        // The flag keeps the sound to one play, while showing the title again on later frames
        // changes nothing.
        if (!Spell_end_flag) {
            SE_control::Start_SE(SE::ASSEM_SPELL_INSTALL_02, 0.1f);
            Spell_end_flag = true;
        }
    }
    if (t >= 0.5f && !Magic_circle_flag) {
        Magic_circle_flag = true;
        if (Magic_Circle_Eff) {
            Magic_Circle_Eff->speed(0.6f);
            Magic_Circle_Eff->play();
        }
    }
    Install_perform_cnt += engine::time::delta();
    // Tested after the step, so the frame that reaches 5 s also closes the performance.
    if (Install_perform_cnt >= 5.0f) End_Paform();
}

// Puts back what the performance changed. Reset returns screen_knd to FRONT, without which update
// would keep calling Calc_Perform.
void Unit_Spell_Install_scr::End_Paform() {
    if (Perform_Anim) Perform_Anim->set_active(false);
    if (SPELL_GET_text) SPELL_GET_text->set_active(false);
    if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
    upgrade::set_motion(Loading_model, 0);
    if (Magic_Circle_Eff) Magic_Circle_Eff->stop();
    Reset();
    Active_Screen_Shift(true);
}

// Drops the chip but keeps the unit, so the "before" texts are read again from its record and
// another chip can be chosen at once.
void Unit_Spell_Install_scr::Reset() {
    SpellChip_List::Sel_Spell_knd = SPELL_KND::None;
    SpellChip_List::Sel_Spell_num = -1;
    if (SPELL_CHIP_LIST) SPELL_CHIP_LIST->Setup();
    Refresh_Text();
    Refresh_Decision_button();
    screen_knd = SPELL_INSTALL_SCREEN_KND::FRONT;
    if (Front_Screen) Front_Screen->set_active(true);
    if (Paform_Screen) Paform_Screen->set_active(false);
}

void Unit_Spell_Install_scr::Click_Return_Button() {
    if (screen_knd != SPELL_INSTALL_SCREEN_KND::FRONT) return;
    SE_control::Start_SE(SE::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
}
