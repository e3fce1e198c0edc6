/*
 * Runs the spell upgrade screen: choose a unit, choose one of its filled slots, set how many items
 * and chips to spend, confirm, and watch a five second performance. The item cells hold the
 * counts; order() gathers them with the chosen slot, upgrade::preview turns that order into the
 * level and points on show, and upgrade::apply commits it. The cells reach the screen through
 * static members: they recalculate the preview themselves and raise a flag that makes the screen's
 * update redraw the gauge. Paform_flag marks a running performance and turns away choosing a slot,
 * running and leaving until it ends.
 */
#include "units/upgrade/spell_upgrade.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "units/item_cell.h"
#include "units/unit_list.h"
#include "units/upgrade/spell_common.h"

using CHAR_DATA_battle::UNIT_KND;
using GAME_define::SPELL_FRAME;
using Spell_State::SPELL_KND;
using SE = SE_control::SE_KND;

namespace {

// Means that no slot is chosen. The slot map can hold the key -1 as well, and Set_Spell_Frame
// skips it, so a real cell never carries this value.
constexpr auto NO_FRAME = static_cast<SPELL_FRAME>(-1);
constexpr float REST_X = upgrade::SPELL_UNIT_REST_X;
constexpr float REST_Y = -200.0f;
// Upper limit for the icons in the performance ring. At 30 icons they stand 360 / 30 = 12 degrees
// apart.
constexpr std::size_t MAX_ICONS = 30;

// Slots numbered from 101 up are the free ones; a lower number is a fixed slot such as N_ATTACK or
// BOM.
bool is_free(SPELL_FRAME f) {
    return static_cast<int>(f) >= 101;
}

// The MP a slot shows: the fixed slots cost none.
int slot_mp(SPELL_FRAME frame, SPELL_KND spell, int lv) {
    // The test for None comes first, so the spell table is not asked about an empty slot.
    if (!is_free(frame) || spell == SPELL_KND::None) return 0;
    return Spell_State::Out_spell_state(spell).get_Use_MP(lv);
}

// Gives null when no unit or slot is chosen and when the unit has no entry for the slot; a stored
// entry can be null too. Callers have to test the result, and a slot that exists may still hold
// the spell None.
CHAR_DATA_battle::SpellSlotPtr slot_of(UNIT_KND unit, SPELL_FRAME frame) {
    if (unit == UNIT_KND::None || frame == NO_FRAME) return nullptr;
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    auto it = u->Spell_dat.find(static_cast<std::int32_t>(frame));
    return it == u->Spell_dat.end() ? nullptr : it->second;
}

// Slow start, fast end, from 0 to 1: at 0.6 the result is 1 - sqrt(0.64) = 0.2. The max keeps the
// root from going negative if t passes 1.
float in_circ(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
// Stays near 0 for longer than in_circ: at 0.5 the result is only 0.0625.
float in_quart(float t) {
    return t * t * t * t;
}
// Slow at both ends. The two halves meet at t = 0.5, where both formulas give 0.5, so there is no
// jump.
float in_out_quart(float t) {
    if (t < 0.5f) return 8.0f * t * t * t * t;
    const float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u * u / 2.0f;
}

}  // namespace

// Slot cell.

void Spell_name_frame::SetUp(SPELL_FRAME frame_num, SPELL_KND spell_knd, int spell_lv) {
    Frame_num = frame_num;
    Spell_knd = spell_knd;
    Spell_LV = spell_lv;
    std::string label;
    switch (frame_num) {
        case SPELL_FRAME::N_ATTACK: label = "N"; break;
        case SPELL_FRAME::BOM: label = "B"; break;
        case SPELL_FRAME::FLASH_BOM: label = "F"; break;
        default:
            // Free slots count from 1 on screen in two digits: 101 becomes "01" and 112 becomes
            // "12". A fixed slot without a case above gets an empty label.
            if (is_free(frame_num)) label = base::cformat("{0:D2}", static_cast<int>(frame_num) - 100);
            break;
    }
    if (Frame_Num_text) Frame_Num_text->text(label);
    if (spell_knd != SPELL_KND::None) {
        if (Spell_Name_text) Spell_Name_text->text(upgrade::spell_name(spell_knd));
        if (Spell_LV_text) Spell_LV_text->text(base::cformat("D.{0}", spell_lv));
    } else {
        if (Spell_Name_text) Spell_Name_text->text("空き");
        if (Spell_LV_text) Spell_LV_text->text("");
    }
}

void Spell_name_frame::Click() {
    // An empty slot ignores the click, so a slot chosen through a cell had a spell when the cell
    // was set up.
    if (Spell_knd == SPELL_KND::None || !Calc_Click) return;
    Calc_Click(Frame_num);
}

// Item cell.

void Spell_Upgrade_UseItem_frame::SetUp(int rank) {
    // Item_knd has to be set before fill(), which reads the stock, picture, name and points
    // through it.
    Rank = rank;
    Item_knd = ITEM_DATA::get_SpellUpgrade_ALL(rank);
    fill();
}

void Spell_Upgrade_UseItem_frame::SetUp(Spell_State::TYPE_KND type_knd, int rank) {
    Rank = rank;
    Type_knd = type_knd;
    Item_knd = ITEM_DATA::get_SpellUpgrade_TYPE(type_knd, rank);
    fill();
}

// Sets up a chip cell and leaves Item_knd alone. A cell whose Item_knd is None is handled as a
// chip by picture(), by fill() and by the cost list.
void Spell_Upgrade_UseItem_frame::SetUp(SPELL_KND spell_knd, int spell_frame_num) {
    Spell_knd = spell_knd;
    Spell_frame_num = spell_frame_num;
    fill();
}

// A snapshot with the present Use_num; it has to be taken again after each change of the count.
upgrade::SpellMaterial Spell_Upgrade_UseItem_frame::material() const {
    return {.item = Item_knd, .chip_spell = Spell_knd, .chip_slot = Spell_frame_num, .count = Use_num};
}

int Spell_Upgrade_UseItem_frame::get_ITEM_EXP_val() const {
    return upgrade::material_points(material());
}

engine::PictureRef Spell_Upgrade_UseItem_frame::picture() const {
    return Item_knd != ITEM_DATA::ITEM_KND::None ? Load_Asset::Get_Item_img(Item_knd)
                                                 : upgrade::chip_picture(Spell_knd);
}

void Spell_Upgrade_UseItem_frame::fill() {
    // The count goes back to 0 first, because material() below carries it along.
    Use_num = 0;
    Have_num = upgrade::material_have(material());
    if (Item_img) Item_img->picture = picture();
    if (Name_text) {
        // The chip slot is stored from 0 and shown from 1, so slot 0 of a chip reads 【1】 behind
        // the spell's name.
        if (Item_knd != ITEM_DATA::ITEM_KND::None)
            Name_text->text(ITEM_DATA::Out_Item_knd_dat(Item_knd)->name);
        else
            Name_text->text(base::cformat("{0}【{1}】", upgrade::spell_name(Spell_knd), Spell_frame_num + 1));
    }
    Up_Button_flag = Down_Button_flag = false;
    if (Add_text) Add_text->text(base::cformat("+{0}", get_ITEM_EXP_val()));
    show();
}

void Spell_Upgrade_UseItem_frame::show() {
    if (Have_Num_text) Have_Num_text->text(base::cformat("{0:#,0}/{1:#,0}", Use_num, Have_num));
}

void Spell_Upgrade_UseItem_frame::Push_Up_button() {
    // At the level cap the button does not even start to count. Below it, setting Button_cnt to 0
    // makes the next update take its first step at once.
    if (Unit_Spell_Upgrade_scr::buff_LV >= GAME_define::SPELL_LV_CAP) return;
    Up_Button_flag = true;
    Button_cnt = 0.0f;
}

void Spell_Upgrade_UseItem_frame::Rerease_Up_button() {
    Up_Button_flag = false;
    Button_cnt = 0.0f;
}

void Spell_Upgrade_UseItem_frame::Push_Down_button() {
    Down_Button_flag = true;
    Button_cnt = 0.0f;
}

void Spell_Upgrade_UseItem_frame::Rerease_Down_button() {
    Down_Button_flag = false;
    Button_cnt = 0.0f;
}

// Repeats a held button. The first frame takes one step, then nothing happens until 0.5 seconds,
// after which each frame steps. The sizes run down from n to 1 and are all applied, so a frame
// moves the count by 1, from 1.0 second by 2 + 1 = 3, and from 1.5 seconds by 4 + 3 + 2 + 1 = 10.
// If both buttons are held, up wins.
void Spell_Upgrade_UseItem_frame::update() {
    if (!Up_Button_flag && !Down_Button_flag) return;
    if (Button_cnt == 0.0f || Button_cnt >= 0.5f) {
        const int n = Button_cnt >= 1.5f ? 4 : Button_cnt >= 1.0f ? 2 : 1;
        bool changed = false;
        for (int size = n; size >= 1; --size) {
            // Tested before each size, not once a frame, so raising stops as soon as the previewed
            // level reaches the cap. The break has to follow the cleared flag directly: without it
            // the remaining sizes would be taken off the count.
            if (Up_Button_flag && Unit_Spell_Upgrade_scr::buff_LV >= GAME_define::SPELL_LV_CAP) {
                Up_Button_flag = false;
                break;
            }
            // Held between 0 and the stock: with 5 in stock and 0 in use, size 4 gives 4, size 3
            // is cut to 5, and sizes 2 and 1 change nothing.
            const int v = base::limit(Use_num + (Up_Button_flag ? size : -size), 0, Have_num);
            if (v != Use_num) {
                Use_num = v;
                changed = true;
                // Brings buff_LV up to date for the cap test of the next, smaller size.
                Unit_Spell_Upgrade_scr::Calc_LVUP();
            }
        }
        if (changed) {
            SE_control::Start_SE(SE::BUTTON_03);
            // The gauge and its texts are redrawn once by the screen's update, however many sizes
            // were applied here.
            Unit_Spell_Upgrade_scr::EXP_gauge_reflash_flag = true;
        }
        show();
    }
    // Added after the step, so the frame after a press still sees exactly 0.
    Button_cnt += engine::time::delta();
}

// Screen.

UNIT_KND Unit_Spell_Upgrade_scr::chosen() const {
    return sel_unit_list->empty() ? UNIT_KND::None : sel_unit_list->front();
}

// Static, like Calc_LVUP, so that item cells can reach it without the screen. That is why it reads
// the shared list itself and does not call chosen().
upgrade::SpellLevel Unit_Spell_Upgrade_scr::order() {
    upgrade::SpellLevel o{.unit = sel_unit_list->empty() ? UNIT_KND::None : sel_unit_list->front(),
                          .frame = static_cast<std::int32_t>(Sel_Spell_frame)};
    // Cells with a count of 0 are passed on too; the order lists what is on offer along with how
    // much of each is used.
    for (auto& c : Use_Item_list)
        if (c) o.materials.push_back(c->material());
    return o;
}

// Recomputes the preview from the present counts without spending anything. The points needed are
// those of the level reached, not of the slot's stored level, so they belong together with
// Total_EXP.
void Unit_Spell_Upgrade_scr::Calc_LVUP() {
    const auto p = upgrade::preview(order());
    buff_LV = p.LV;
    Total_EXP = p.EXP;
    buff_Need_EXP = Spell_State::Need_LVup_exp(buff_LV);
}

// Puts the screen back to its first state when it is entered: slot view on, the other views off,
// no unit, no slot, no cells.
void Unit_Spell_Upgrade_scr::SetUp() {
    if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
    if (Spell_Upgrade_Spell_Select_screen) Spell_Upgrade_Spell_Select_screen->set_active(true);
    if (Spell_Upgrade_Use_item_screen) Spell_Upgrade_Use_item_screen->set_active(false);
    if (Spell_Upgrade_Paform_screen) Spell_Upgrade_Paform_screen->set_active(false);
    if (Warning_Window) Warning_Window->set_active(false);
    Paform_flag = false;
    // Changes the list in place. The unit list window is given this same list below, and its
    // choice is read back from the front entry.
    sel_unit_list->assign(1, UNIT_KND::None);
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_SPELL_UPGRADE, sel_unit_list, nullptr, 0.75f);
    // The callback holds a Ref and tests it, so closing the list after the screen is gone does
    // nothing.
    UNITLIST_base::End_Function = [self = engine::Ref<Unit_Spell_Upgrade_scr>(this)] {
        if (self) self->End_UNITLIST_Calc();
    };
    for (auto* t :
         {&Spell_sel_before_Spell_Name_text, &Spell_sel_before_Spell_Info_text, &Spell_sel_before_Spell_MP_text,
          &Spell_sel_after_Spell_Name_text, &Spell_sel_after_Spell_Info_text, &Spell_sel_after_Spell_MP_text})
        if (*t) (*t)->text("");
    if (Spell_Sel_Unit_name_text) Spell_Sel_Unit_name_text->text("");
    for (auto& [f, cell] : Spell_frame_list)
        if (cell) cell->object().destroy();
    Spell_frame_list.clear();
    if (Spell_Sel_Enter_Button_obj) upgrade::set_button_look(*Spell_Sel_Enter_Button_obj, theme::danger);
    Sel_Spell_frame = NO_FRAME;
    Sel_Spell_knd = SPELL_KND::None;
    if (Spell_Sel_Enter_Button_text) Spell_Sel_Enter_Button_text->text("強化するユニットを\n選択してください");
    Loading_model.Reset_Loading();
    // Fills a table only where the debug text exists. Each row gives a level, the points it needs
    // and the running sum: needs of 10 and 20 would read 000:10:10 and 001:20:30.
    if (Debug_Spell_EXP) {
        std::string table;
        std::int64_t sum = 0;
        for (int lv = 0; lv < GAME_define::SPELL_LV_CAP; ++lv) {
            sum += Spell_State::Need_LVup_exp(lv);
            table += base::cformat("{0:D3}:{1:#,0}:{2}\n", lv, Spell_State::Need_LVup_exp(lv), sum);
        }
        Debug_Spell_EXP->text(table);
    }
}

void Unit_Spell_Upgrade_scr::Click_Sel_Unit() {
    if (Paform_flag) return;
    SE_control::Start_SE(SE::SELECT_01);
    UNITLIST_base::Open_Window();
}

void Unit_Spell_Upgrade_scr::End_UNITLIST_Calc() {
    Reflesh_Sel_Unit();
}

void Unit_Spell_Upgrade_scr::Reflesh_Sel_Unit() {
    // A unit chosen from the item view drops the slot those items were for: back to the slots, nothing to run.
    if (Spell_Upgrade_Use_item_screen && Spell_Upgrade_Use_item_screen->active_self()) {
        Spell_Upgrade_Use_item_screen->set_active(false);
        if (Spell_Upgrade_Spell_Select_screen) Spell_Upgrade_Spell_Select_screen->set_active(true);
        if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
        Can_Run_flag = false;
    }
    const auto unit = chosen();
    if (unit == UNIT_KND::None) {
        Loading_model.Reset_Loading();
        // The map holds only references, so the cell objects are destroyed before it is cleared;
        // clearing alone would leave them on screen.
        for (auto& [f, cell] : Spell_frame_list)
            if (cell) cell->object().destroy();
        Spell_frame_list.clear();
        Sel_Spell_frame = NO_FRAME;
        Sel_Spell_knd = SPELL_KND::None;
        if (Spell_Sel_Enter_Button_text) Spell_Sel_Enter_Button_text->text("強化するユニットを\n選択してください");
    } else {
        auto u = SAVE_DAT_scr::UNIT_DAT(unit);
        for (auto* t : {&Spell_Sel_Unit_name_text, &Use_Item_Unit_name_text})
            if (*t) (*t)->text(base::cformat("{0}", u->custom_name));
        if (Unit_img) upgrade::load_unit_model(Loading_model, u->App_knd, *Unit_img);
        // The order matters: rebuilding the cells drops the chosen slot, and the refresh then
        // blanks the before and after texts to match.
        Set_Spell_Frame();
        Reflesh_Sel_Spell_Frame();
        if (Spell_Sel_Enter_Button_text) Spell_Sel_Enter_Button_text->text("強化するスペルを\n選択してください");
    }
    // Holds for both branches, as neither leaves a slot chosen: the enter button stays in its
    // blocked look until a slot is clicked.
    if (Spell_Sel_Enter_Button_obj) upgrade::set_button_look(*Spell_Sel_Enter_Button_obj, theme::danger);
}

// Rebuilds the slot cells from the unit's saved slots and drops the selection, since the cells it
// pointed at are gone. With no unit or no base object the list simply stays empty.
void Unit_Spell_Upgrade_scr::Set_Spell_Frame() {
    for (auto& [f, cell] : Spell_frame_list)
        if (cell) cell->object().destroy();
    Spell_frame_list.clear();
    Sel_Spell_frame = NO_FRAME;
    Sel_Spell_knd = SPELL_KND::None;
    const auto unit = chosen();
    if (unit == UNIT_KND::None || !Spell_Name_Frame_base) return;
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    int row = 0;
    for (const auto& [key, slot] : u->Spell_dat) {
        if (key == -1) continue;
        const auto frame = static_cast<SPELL_FRAME>(key);
        const auto spell = slot ? slot->spell_knd : SPELL_KND::None;
        // The two bomb slots are left out while they have no spell. Other empty slots still get a
        // cell, marked as free.
        if ((frame == SPELL_FRAME::BOM || frame == SPELL_FRAME::FLASH_BOM) && spell == SPELL_KND::None) continue;
        auto& o = Spell_Name_Frame_obj.mount(*Spell_Name_Frame_base);
        o.name = base::cformat("Spell_name_frame_{0}", key);
        // The row advances only for cells that are made, so a skipped slot leaves no gap.
        o.position = {0.0f, upgrade::spell_slot_y(row++), 0.0f};
        auto* cell = o.get<Spell_name_frame>();
        cell->SetUp(frame, spell, slot ? slot->LV : 0);
        cell->Calc_Click = [self = engine::Ref<Unit_Spell_Upgrade_scr>(this)](SPELL_FRAME f) {
            if (self) self->Click_Spell_Frame(f);
        };
        Spell_frame_list[frame] = engine::Ref<Spell_name_frame>(cell);
    }
}

// Works as a toggle: a click on the chosen slot clears the choice, a click on another one moves it
// there.
void Unit_Spell_Upgrade_scr::Click_Spell_Frame(SPELL_FRAME frame) {
    if (Paform_flag) return;
    SE_control::Start_SE(SE::SELECT_02);
    if (frame == Sel_Spell_frame) {
        Sel_Spell_frame = NO_FRAME;
        Sel_Spell_knd = SPELL_KND::None;
    } else {
        Sel_Spell_frame = frame;
        auto it = Spell_frame_list.find(frame);
        // The spell is read from the cell, not from the save data, and falls back to None if the
        // cell is missing.
        Sel_Spell_knd = it != Spell_frame_list.end() && it->second ? it->second->Spell_knd : SPELL_KND::None;
    }
    Reflesh_Sel_Spell_Frame();
}

// Repaints the slot frames for the present selection, then fills the before and after texts.
// Without a usable slot it blanks them, and the button asks for whichever choice is missing, the
// unit or the spell.
void Unit_Spell_Upgrade_scr::Reflesh_Sel_Spell_Frame() {
    for (auto& [f, cell] : Spell_frame_list) {
        if (!cell) continue;
        for (auto& img : cell->Frame_img)
            if (img) upgrade::set_button_look(*img, f == Sel_Spell_frame ? theme::primary : theme::quiet);
    }
    auto slot = slot_of(chosen(), Sel_Spell_frame);
    if (!slot || slot->spell_knd == SPELL_KND::None) {
        for (auto* t :
             {&Spell_sel_before_Spell_Name_text, &Spell_sel_before_Spell_Info_text, &Spell_sel_before_Spell_MP_text,
              &Spell_sel_after_Spell_Name_text, &Spell_sel_after_Spell_Info_text, &Spell_sel_after_Spell_MP_text})
            if (*t) (*t)->text("");
        if (Spell_Sel_Enter_Button_obj) upgrade::set_button_look(*Spell_Sel_Enter_Button_obj, theme::danger);
        if (Spell_Sel_Enter_Button_text)
            Spell_Sel_Enter_Button_text->text(chosen() == UNIT_KND::None ? "強化するユニットを\n選択してください"
                                                                         : "強化するスペルを\n選択してください");
        return;
    }
    const auto k = slot->spell_knd;
    const int lv = slot->LV;
    // The after side shows the spell at the level cap, as the most an upgrade can reach; the
    // result of the chosen items is shown on the item view.
    const int cap = GAME_define::SPELL_LV_CAP;
    if (Spell_sel_before_Spell_Name_text)
        Spell_sel_before_Spell_Name_text->text(base::cformat("{0}[D.{1}]", upgrade::spell_name(k), lv));
    if (Spell_sel_before_Spell_Info_text)
        Spell_sel_before_Spell_Info_text->text(Spell_State::Out_Spell_Info_text(k, lv, false));
    if (Spell_sel_before_Spell_MP_text)
        Spell_sel_before_Spell_MP_text->text(base::cformat("MP:{0}", slot_mp(Sel_Spell_frame, k, lv)));
    if (Spell_sel_after_Spell_Name_text)
        Spell_sel_after_Spell_Name_text->text(base::cformat("{0}[D.{1}]", upgrade::spell_name(k), cap));
    if (Spell_sel_after_Spell_Info_text)
        Spell_sel_after_Spell_Info_text->text(Spell_State::Out_Spell_Info_text(k, cap, false));
    if (Spell_sel_after_Spell_MP_text)
        Spell_sel_after_Spell_MP_text->text(base::cformat("MP:{0}", slot_mp(Sel_Spell_frame, k, cap)));
    if (Spell_Sel_Enter_Button_obj) upgrade::set_button_look(*Spell_Sel_Enter_Button_obj, theme::primary);
    if (Spell_Sel_Enter_Button_text) Spell_Sel_Enter_Button_text->text("強化画面へ");
}

void Unit_Spell_Upgrade_scr::Click_Spell_Sel_Enter_Button() {
    // Both a unit and a slot are needed, because SetUp_Sel_Use_Item fills the item view from that
    // slot.
    if (Paform_flag || chosen() == UNIT_KND::None || Sel_Spell_frame == NO_FRAME) return;
    if (Spell_Upgrade_Spell_Select_screen) Spell_Upgrade_Spell_Select_screen->set_active(false);
    if (Spell_Upgrade_Use_item_screen) Spell_Upgrade_Use_item_screen->set_active(true);
    if (Spell_Upgrade_Paform_screen) Spell_Upgrade_Paform_screen->set_active(false);
    SetUp_Sel_Use_Item();
    SE_control::Start_SE(SE::SELECT_01);
}

void Unit_Spell_Upgrade_scr::clear_item_cells() {
    for (auto& c : Use_Item_list)
        if (c) c->object().destroy();
    Use_Item_list.clear();
}

void Unit_Spell_Upgrade_scr::clear_cost_cells() {
    for (auto& c : Cost_List)
        if (c) c->destroy();
    Cost_List.clear();
}

// Fills the item view for the chosen slot: the before texts, one cell for each usable item or chip
// in stock, and then a gauge with all counts at 0.
void Unit_Spell_Upgrade_scr::SetUp_Sel_Use_Item() {
    auto slot = slot_of(chosen(), Sel_Spell_frame);
    if (!slot) return;
    const auto k = slot->spell_knd;
    const int lv = slot->LV;
    const int rank = Spell_State::Out_spell_state(k).rank;
    if (Use_Item_spell_name_text) Use_Item_spell_name_text->text(upgrade::spell_name(k));
    if (Use_Item_spell_before_LV_text) Use_Item_spell_before_LV_text->text(base::cformat("D.{0}", lv));
    if (Use_Item_before_Spell_MP_text)
        Use_Item_before_Spell_MP_text->text(base::cformat("MP:{0}", slot_mp(Sel_Spell_frame, k, lv)));
    if (Use_Item_spell_info_before_text)
        Use_Item_spell_info_before_text->text(Spell_State::Out_Spell_Info_text(k, lv, false));
    // The counts live in the cells and order() reads them from there, so old cells have to go
    // before the preview is worked out for another slot.
    clear_item_cells();
    if (!Use_Item_frame_base) return;
    // Adds a cell to a grid three wide and returns it for its SetUp. The index is taken before the
    // cell joins the list: the fifth cell has i = 4, so column 1 and row 1, at x = 0 and y = -270.
    auto add = [this]() -> Spell_Upgrade_UseItem_frame& {
        auto& o = Use_Item_frame_obj.mount(*Use_Item_frame_base);
        const int i = static_cast<int>(Use_Item_list.size());
        o.name = base::cformat("Spell_Upgrade_UseItem_frame_{0}", i);
        const int col = i % 3, row = i / 3;
        o.position = {-270.0f + 270.0f * static_cast<float>(col), -90.0f - 180.0f * static_cast<float>(row), 0.0f};
        auto* c = o.get<Spell_Upgrade_UseItem_frame>();
        Use_Item_list.emplace_back(c);
        return *c;
    };
    // Only items of the spell's own rank are offered, one cell for each of its types with stock. A
    // spell whose rank is outside 1 to 3 gets no item cells, only chips.
    for (auto type : Spell_State::Out_Total_type_knd(k))
        for (int r = 1; r <= 3; ++r)
            if (r == rank && SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::get_SpellUpgrade_TYPE(type, r)) > 0)
                add().SetUp(type, r);
    for (int r = 1; r <= 3; ++r)
        if (r == rank && SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_DATA::get_SpellUpgrade_ALL(r)) > 0) add().SetUp(r);
    // Chips of the same spell count as material too. There may be no record for the spell, and
    // each of the four chip slots with stock gets its own cell.
    auto chip = SAVE_DAT_scr::get_ITEM_SPELL_CHIP(k);
    for (int s = 0; s < 4; ++s)
        if (chip && chip->frame_num.at(static_cast<std::size_t>(s)) > 0) add().SetUp(k, s);
    const std::size_t rows = (Use_Item_list.size() + 2) / 3;  // whole rows of three
    // The content grows by 180 a row but is at least two rows high: 7 cells make (7 + 2) / 3 = 3
    // rows and 540, while 6 or fewer stay at 360.
    Use_Item_frame_base->size.y = std::max(360.0f, 180.0f * static_cast<float>(rows));
    if (Use_Item_scroll) Use_Item_scroll->vertical_position(1.0f);
    buff_LV = 0;
    Total_EXP = 0;
    Can_Run_flag = false;
    if (Run_Button) {
        upgrade::set_button_look(*Run_Button, theme::danger);
        if (auto* t = upgrade::text_of(*Run_Button)) t->text("強化アイテムを\n選んでください");
    }
    if (Warning_Window) Warning_Window->set_active(false);
    // Has to come last: it recalculates the level and points just set to 0 and decides anew
    // whether the run button is open.
    Reflesh_EXP_gauge();
}

// Recalculates the preview and redraws what depends on it: the after texts, the gauge, and the
// look and text of the run button.
void Unit_Spell_Upgrade_scr::Reflesh_EXP_gauge() {
    auto slot = slot_of(chosen(), Sel_Spell_frame);
    if (!slot) return;
    Calc_LVUP();
    const int lv = slot->LV;
    const auto k = slot->spell_knd;
    if (EXP_gauge_LV_text)
        EXP_gauge_LV_text->text(buff_LV == lv
                                    ? std::string("必要強化ポイント")
                                    : base::cformat("必要強化ポイント<color=yellow>(D.{0}→{1})</color>", lv, buff_LV));
    if (Use_Item_spell_after_LV_text) Use_Item_spell_after_LV_text->text(base::cformat("D.{0}", buff_LV));
    if (Use_Item_after_Spell_MP_text)
        Use_Item_after_Spell_MP_text->text(base::cformat("MP:{0}", slot_mp(Sel_Spell_frame, k, buff_LV)));
    if (Use_Item_spell_info_after_text)
        Use_Item_spell_info_after_text->text(Spell_State::Out_Spell_Info_text(k, buff_LV, false));
    // Above level 99 the gauge is drawn full with a fixed text, so the points needed play no part
    // there.
    if (buff_LV > 99) {
        if (EXP_text) {
            EXP_text->text("DEEP MAX");
            EXP_text->color = theme::coral;
        }
        if (EXP_Fill_img) {
            EXP_Fill_img->fill.amount = 1.0f;
            EXP_Fill_img->color = theme::amber;
        }
    } else {
        if (EXP_text) {
            EXP_text->text(base::cformat("{0:#,0}/{1:#,0}", Total_EXP, buff_Need_EXP));
            EXP_text->color = theme::text;
        }
        if (EXP_Fill_img) {
            // A need of 0 gives an empty bar and no division. Otherwise 150 of 600 points fills
            // 0.25.
            EXP_Fill_img->fill.amount =
                buff_Need_EXP > 0 ? static_cast<float>(Total_EXP) / static_cast<float>(buff_Need_EXP) : 0.0f;
            EXP_Fill_img->color = theme::jade;
        }
    }
    // The level has to be compared as well as the points. After a level-up the points on show can
    // be lower than the stored ones: going from 80 points to 10 on the next level fails the first
    // test but passes the second.
    Can_Run_flag = slot->EXP < Total_EXP || lv < buff_LV;
    if (Run_Button) {
        upgrade::set_button_look(*Run_Button, Can_Run_flag ? theme::primary : theme::danger);
        if (auto* t = upgrade::text_of(*Run_Button))
            t->text(Can_Run_flag ? "スペル強化\n開始！" : "強化アイテムを\n選んでください");
    }
}

void Unit_Spell_Upgrade_scr::Click_Run_Spell_Upgrade() {
    if (!Can_Run_flag || Paform_flag || !Warning_Window) return;
    Warning_Window->set_active(true);
    if (Warning_frame) {
        // The box starts at no size and grows to full in 0.1 seconds, while the modal around it is
        // there at once.
        Warning_frame->scale = {0.0f, 0.0f, 1.0f};
        engine::tween::scale(*Warning_frame, {1.0f, 1.0f, 1.0f}, 0.1f);
    }
    clear_cost_cells();
    if (Cost_Content) {
        // Counts only the cells in use, so unused items leave no gaps in the four wide grid. The
        // sixth entry has i = 5, so column 1 and row 1, at x = -100 and y = -230.
        int i = 0;
        for (auto& c : Use_Item_list) {
            if (!c || c->Use_num < 1) continue;
            auto& o = Cost_Item_Frame_obj.mount(*Cost_Content);
            const int col = i % 4, row = i / 4;
            o.position = {-300.0f + 200.0f * static_cast<float>(col), -230.0f * static_cast<float>(row), 0.0f};
            ++i;
            auto* cell = o.get<Common_Item_frame>();
            // Items and chips are built by different constructors; a chip also needs its spell and
            // slot to be shown.
            if (c->Item_knd != ITEM_DATA::ITEM_KND::None)
                cell->Setup(ITEM_DATA::ITEM_DAT_T(c->Item_knd, c->Use_num, 100.0f), false, false, "");
            else
                cell->Setup(ITEM_DATA::ITEM_DAT_T(c->Spell_knd, c->Spell_frame_num, c->Use_num, 100.0f), false, false,
                            "");
            Cost_List.emplace_back(&o);
        }
    }
    SE_control::Start_SE(SE::SELECT_01);
}

void Unit_Spell_Upgrade_scr::Click_Run_Warning_NG_button() {
    if (Warning_Window) Warning_Window->set_active(false);
    SE_control::Start_SE(SE::CANCEL_01);
}

void Unit_Spell_Upgrade_scr::Click_Run_Warning_OK_button() {
    // A second OK while the first one's performance runs must not take the items again.
    if (Paform_flag) return;
    SE_control::Start_SE(SE::SELECT_01);
    Enter_Spell_Upgrade();
}

void Unit_Spell_Upgrade_scr::Enter_Spell_Upgrade() {
    // A result that tests true means the order was turned down: the window closes, the gauge is
    // redrawn, and no performance starts.
    if (upgrade::apply(order())) {
        if (Warning_Window) Warning_Window->set_active(false);
        Reflesh_EXP_gauge();
        return;
    }
    if (Warning_Window) Warning_Window->set_active(false);
    if (Spell_Upgrade_Spell_Select_screen) Spell_Upgrade_Spell_Select_screen->set_active(false);
    if (Spell_Upgrade_Use_item_screen) Spell_Upgrade_Use_item_screen->set_active(false);
    if (Spell_Upgrade_Paform_screen) Spell_Upgrade_Paform_screen->set_active(true);
    // The unit leaves its resting place for the middle of the performance view; Reset_End_Paform
    // brings it back.
    if (Unit_base) Unit_base->position = {0.0f, -300.0f, 0.0f};
    Paform_cnt = 0.0f;
    // Set together with a counter of 0, which Calc_Paform takes as the sign for its opening sound.
    Paform_flag = true;
    // Paired with the call that passes true at the end of Calc_Paform; a new way out of the
    // performance needs that call too.
    Active_Screen_Shift(false);
    SetUp_Paform();
}

// Builds the ring of icons from the cells in use, works out where each one flies, and starts the
// circle. It relies on the item cells still holding their counts after the commit.
void Unit_Spell_Upgrade_scr::SetUp_Paform() {
    for (auto& e : Eff_dat_list)
        if (e.obj) e.obj->destroy();
    Eff_dat_list.clear();
    if (Eff_base) {
        // Deals the icons out in turns, one of each material per pass, so the limit does not let a
        // large stack crowd out the others. Counts of 3 and 1 give A, B, A, A. A pass that adds
        // nothing ends the loop.
        for (int pass = 0; Eff_dat_list.size() < MAX_ICONS; ++pass) {
            bool added = false;
            for (auto& c : Use_Item_list) {
                if (!c || c->Use_num <= pass || Eff_dat_list.size() >= MAX_ICONS) continue;
                auto& o = ui::picture(c->picture(), 96.0f, 96.0f).named("Eff_obj").mount(*Eff_base);
                Eff_dat_list.push_back({engine::Ref<engine::Object>(&o)});
                added = true;
            }
            if (!added) break;
        }
        Eff_base->rotation = {0.0f, 0.0f, 0.0f};
    }
    Paform_Time = 5.0f;
    // An install keeps the slot's points, so a commit may use no item at all: no icons then.
    const auto n = Eff_dat_list.size();
    for (std::size_t c = 0; c < n; ++c) {
        // Spreads the icons evenly on a circle of radius 350, starting straight up: with 4 icons
        // the second has an angle of 90 degrees and goes to (350, 0).
        const float a = 2.0f * 3.14159265f * static_cast<float>(c) / static_cast<float>(n);
        Eff_dat_list[c].target = {350.0f * std::sin(a), 350.0f * std::cos(a)};
        // Each icon turns a full turn less its share of the ring, counted in whole degrees per icon.
        const int share = 360 / static_cast<int>(n);
        // The share is a whole number and rounds down: 7 icons give 51, so the fourth, c = 3,
        // turns 360 - 153 = 207 degrees. The first one turns the full 360.
        Eff_dat_list[c].turn = static_cast<float>(360 - share * static_cast<int>(c));
    }
    if (Magic_Circle_Eff) {
        Magic_Circle_Eff->speed(0.4f);
        Magic_Circle_Eff->play();
    }
    upgrade::set_motion(Loading_model, 4);
    if (Spell_Install_text) Spell_Install_text->set_active(false);
    Magic_Circle_flag = false;
}

// Moves the performance on by one frame. The time is read before it is advanced, so the first call
// works with exactly 0.
void Unit_Spell_Upgrade_scr::Calc_Paform() {
    const float t = Paform_cnt;
    // True for one frame only, as long as time moves on, so the opening sound plays once.
    if (t == 0.0f) {
        SE_cnt = 0.0f;
        SE_control::Start_SE(SE::ASSEM_SPELL_INSTALL_01, 0.4f);
    }
    // Repeats the sound about every 0.1 seconds until the icons start to fall in; the counter is
    // reset at each play.
    if (t <= 2.0f && SE_cnt >= 0.1f) {
        SE_control::Start_SE(SE::ASSEM_SPELL_OUT_02, 0.2f);
        SE_cnt = 0.0f;
    }
    // The icons fly out, wait, and fall back in while their ring turns once.
    for (auto& e : Eff_dat_list) {
        if (!e.obj) continue;
        glm::vec2 p{0.0f};
        float turn = 0.0f;
        float size = 1.0f;
        // The phases join without a jump: in_circ reaches 1 at one second, where the icon is held
        // at its target, and the fall starts from that same place at two seconds.
        if (t < 1.0f) {
            p = e.target * in_circ(t);
            turn = e.turn * t;
        } else if (t < 2.0f) {
            p = e.target;
            turn = e.turn;
        } else if (t < 2.25f) {
            // The fall takes a quarter of a second and begins slowly: halfway, at 2.125, the icon
            // is still at 1 - 0.0625 = 0.9375 of its distance. Afterwards its size is 0, so it is
            // gone from view without being destroyed.
            p = e.target * (1.0f - in_quart((t - 2.0f) / 0.25f));
            turn = e.turn;
        } else {
            turn = e.turn;
            size = 0.0f;
        }
        e.obj->position = {p.x, p.y, 0.0f};
        e.obj->rotation = {0.0f, 0.0f, turn};
        e.obj->scale = {size, size, 1.0f};
    }
    // Turns the whole ring the other way, on top of each icon's own turn. The min holds it at a
    // full turn after two seconds; at one second it has gone 180 degrees.
    if (Eff_base) Eff_base->rotation = {0.0f, 0.0f, -360.0f * in_out_quart(std::min(t / 2.0f, 1.0f))};
    SE_cnt += engine::time::delta();
    Paform_cnt += engine::time::delta();
    // The flag makes this happen once, on the first frame at or past two seconds, when the icons
    // fall in. SetUp_Paform clears it for the next run.
    if (Paform_cnt >= 2.0f && !Magic_Circle_flag) {
        upgrade::set_motion(Loading_model, 3);
        if (Spell_Install_text) Spell_Install_text->set_active(true);
        SE_control::Start_SE(SE::BATTLE_EXPLOSION_03, 0.1f);
        SE_control::Start_SE(SE::UNIT_LVUP);
        Magic_Circle_flag = true;
    }
    // The icons are done at 2.25 seconds; the rest of the five seconds leaves the result text
    // standing.
    if (Paform_cnt >= Paform_Time) {
        upgrade::set_motion(Loading_model, 0);
        if (Magic_Circle_Eff) Magic_Circle_Eff->stop();
        Active_Screen_Shift(true);
        Reset_End_Paform();
    }
}

// Returns to the slot view and clears Paform_flag, which stops update from calling Calc_Paform and
// lets clicks through again.
void Unit_Spell_Upgrade_scr::Reset_End_Paform() {
    if (Spell_Upgrade_Spell_Select_screen) Spell_Upgrade_Spell_Select_screen->set_active(true);
    if (Spell_Upgrade_Use_item_screen) Spell_Upgrade_Use_item_screen->set_active(false);
    if (Spell_Upgrade_Paform_screen) Spell_Upgrade_Paform_screen->set_active(false);
    Paform_flag = false;
    Paform_cnt = 0.0f;
    if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
    // Rebuilding the cells brings the new level onto the slot list. It also drops the selection,
    // so the refresh after it empties the before and after texts.
    Set_Spell_Frame();
    Reflesh_Sel_Spell_Frame();
}

// Goes back without clearing the chosen slot, so the enter button can open the item view for it
// again; the counts start from 0 then, as the cells are rebuilt.
void Unit_Spell_Upgrade_scr::Click_Return_Sel_Spell() {
    if (Paform_flag) return;
    if (Spell_Upgrade_Spell_Select_screen) Spell_Upgrade_Spell_Select_screen->set_active(true);
    if (Spell_Upgrade_Use_item_screen) Spell_Upgrade_Use_item_screen->set_active(false);
    if (Unit_base) Unit_base->position = {REST_X, REST_Y, 0.0f};
    SE_control::Start_SE(SE::CANCEL_01);
}

// Leaves for the unit upgrade step and then takes down what this screen built: the model, the slot
// cells, the unit list, and the item and cost cells.
void Unit_Spell_Upgrade_scr::Click_Return_Button() {
    if (Paform_flag) return;
    SE_control::Start_SE(SE::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
    Loading_model.Reset_Loading();
    for (auto& [f, cell] : Spell_frame_list)
        if (cell) cell->object().destroy();
    Spell_frame_list.clear();
    UNITLIST_base::Reset();
    clear_item_cells();
    clear_cost_cells();
}

void Unit_Spell_Upgrade_scr::update() {
    // Runs on each frame, also during the performance, so a model still loading can finish.
    Loading_model.Loading_Calc();
    if (UNITLIST_base::Refresh_flag_OutPut()) UNITLIST_base::Refresh_flag_OutPut(false);
    // Cells only raise this flag, so several changes in one frame cost a single redraw. It is
    // lowered after the redraw.
    if (EXP_gauge_reflash_flag) {
        Reflesh_EXP_gauge();
        EXP_gauge_reflash_flag = false;
    }
    if (Paform_flag) Calc_Paform();
}
