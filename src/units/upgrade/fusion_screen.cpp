/*
 * Runs the fusion screen as a state machine on Fusion_step: FRONT, FUSION, SEL_ABILITY,
 * ABILITY_PEFORM and back to FRONT. Taps change lists and raise refresh flags, and update()
 * redraws what the current step needs. Click_Decision_button pays and draws through one
 * `upgrade::apply`; the drawn abilities then live in Ability_knd_list until Decide_Ability writes
 * the picks through the other. Both performances share perform_cnt and perform_step, which must be
 * zero when one starts. Handlers that change the order or the picks check Fusion_step first, so a
 * tap arriving in another step does nothing.
 */
#include "units/upgrade/fusion_screen.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/spells/ability_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/animation/model.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "units/unit_list.h"
#include "units/upgrade/warning_window.h"

using Ability_State::ABILITY_KND;
using Ability_State::ABILITY_RARITY;
using CHAR_DATA_battle::UNIT_KND;
using ITEM_DATA::ITEM_KND;
using SE = SE_control::SE_KND;

namespace {

std::string ability_name(ABILITY_KND knd) {
    auto dat = Ability_State::Out_Abiity_dat(knd);
    return dat ? dat->name : std::string();
}

}  // namespace

// Turns 0 to 255 channels into 0 to 1. An empty result means the rarity has no colour, and callers
// then leave the image as it is.
std::optional<theme::Color> rarity_colour(ABILITY_RARITY rarity) {
    auto c = [](int r, int g, int b) {
        return theme::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                            static_cast<float>(b) / 255.0f, 1.0f};
    };
    switch (rarity) {
        case ABILITY_RARITY::UNIQUE: return c(200, 200, 200);
        case ABILITY_RARITY::COMMON: return c(0, 200, 200);
        case ABILITY_RARITY::RARE: return c(0, 200, 0);
        case ABILITY_RARITY::SUPER: return c(200, 200, 0);
        case ABILITY_RARITY::LEGEND: return c(200, 0, 0);
        default: return std::nullopt;
    }
}

// Cells.

void Assem_Ability_button::Setup(ABILITY_KND ability_knd) {
    Ability_knd = ability_knd;
    auto dat = Ability_State::Out_Abiity_dat(ability_knd);
    upgrade::set_text(Name_text, dat ? dat->name : std::string());
    if (Back_img && dat) {
        if (auto colour = rarity_colour(dat->RARE)) {
            Back_img->picture = shell::package::picture("Img/Common/gradation_01");
            Back_img->color = *colour;
        }
    }
}

// The seal blocks Click() but not a long press, so the description of a sealed ability can still
// be opened.
void Assem_Ability_button::Set_Seal(bool flag) {
    Seal_flag = flag;
    upgrade::show(Seal_img, flag);
}

void Assem_Ability_button::Set_sel_img(bool flag) {
    upgrade::show(Sel_img, flag);
}

void Assem_Ability_button::Click() {
    if (Seal_flag || !screen) return;
    screen->Sel_Ability(*this);
}

void Assem_Ability_button::Push_Down() {
    button_down_flag = true;
    button_down_cnt = 0.0f;
    // The gauge's parent is switched, not the gauge alone, so whatever else sits under that parent
    // appears and disappears with it.
    if (Push_box_obj) Push_box_obj->object().parent()->set_active(true);
}

void Assem_Ability_button::Push_Up() {
    button_down_flag = false;
    button_down_cnt = 0.0f;
    if (Push_box_obj) {
        Push_box_obj->fill.amount = 0.0f;
        Push_box_obj->object().parent()->set_active(false);
    }
}

void Assem_Ability_button::update() {
    if (!button_down_flag) return;
    button_down_cnt += engine::time::delta();
    // The hold has a waiting part and a filling part: the amount passes 0 when the wait is over
    // and reaches 1 when the filling time has also passed. A short tap therefore ends before the
    // gauge fills.
    if (Push_box_obj) Push_box_obj->fill.amount = (button_down_cnt - button_down_wait_time) / button_down_time;
    if (button_down_cnt >= button_down_time + button_down_wait_time) {
        // Releasing the button first clears button_down_flag, so one hold opens the description
        // once even if the finger stays down.
        Push_Up();
        if (screen) screen->Open_Ability_info(Ability_knd);
        SE_control::Start_SE(SE::SELECT_02);
    }
}

void Assem_ZBC_info::Setup(ABILITY_KND ability_knd) {
    Ability_knd = ability_knd;
    auto dat = Ability_State::Out_Abiity_dat(ability_knd);
    upgrade::set_text(Name_text, dat ? dat->name : std::string());
    if (Frame_img && dat)
        if (auto colour = rarity_colour(dat->RARE)) Frame_img->color = *colour;
}

// Screen.

UNIT_KND Assem_Unit_Ability::chosen() const {
    // Any result other than None is a unit with an owned record, which is why callers read
    // UNIT_DAT of it without testing again. An empty list, a missing record and an unowned unit
    // all become None.
    if (sel_unit_list->empty()) return UNIT_KND::None;
    const auto u = sel_unit_list->front();
    if (u == UNIT_KND::None || !SAVE_DAT_scr::live().Unit_dat.contains(static_cast<std::int32_t>(u)))
        return UNIT_KND::None;
    auto r = SAVE_DAT_scr::UNIT_DAT(u);
    return r && r->get_flag ? u : UNIT_KND::None;
}

void Assem_Unit_Ability::awake() {
    Emission_rate = upgrade::fusion_weights(ITEM_KND::None);
    // The motions are prepared once per slot index, and the draw performance looks them up by the
    // same index.
    for (std::size_t i = 0; i < Fusion_Anim_Start.size(); ++i) {
        Fusion_Anim_Start[i] = Menu_art::fusion_start_motion(static_cast<int>(i));
        Fusion_Anim_End[i] = Menu_art::fusion_end_motion(static_cast<int>(i));
    }
    Loading_model.Reset_Loading();
}

void Assem_Unit_Ability::Setup() {
    upgrade::show(Front_screen, true);
    upgrade::show(Fusion_screen, false);
    upgrade::show(Perform_menu, false);
    upgrade::show(Ability_perform_screen, false);
    upgrade::show(ZBC_list_window, false);
    // Keeps one None entry in the list, which chosen() reads as no unit selected.
    sel_unit_list->assign(1, UNIT_KND::None);
    new_Ability_list.fill(ABILITY_KND::None);
    Fusion_step = FUSION_STEP::FRONT;
    if (Unit_base) Unit_base->position = {upgrade::FUSION_UNIT_X, upgrade::FUSION_UNIT_FRONT_Y, 0.0f};
    Reset_Front_Screen();
}

// Returns the front to an empty order. It writes the stock counts at once but leaves the unit, the
// totals and the run button to update() through the two flags, so it can be called before or after
// the step changes to FRONT.
void Assem_Unit_Ability::Reset_Front_Screen() {
    upgrade::set_text(B_have_text, base::cformat("×{0}", SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::ZBC_B)));
    upgrade::set_text(R_have_text, base::cformat("×{0}", SAVE_DAT_scr::get_ITEM_NORMAL(ITEM_KND::ZBC_R)));
    // Needed after a fusion as well: the items in the old selection have been paid and must not
    // stand as a new order.
    sel_ZBC_list.clear();
    RefreshFlag_sel_ZBC = true;
    UNITLIST_base::Refresh_flag_OutPut(true);
    Ability_info_flag = false;
    Setup_Ability_info();
}

void Assem_Unit_Ability::Setup_Unit() {
    const auto u = chosen();
    if (u == UNIT_KND::None) {
        upgrade::show(App_frame, false);
        upgrade::set_text(Unit_name_text, "ユニットが選択されていません");
        upgrade::set_text(Unique_ability_text, "なし");
        for (auto& t : Ability_text) upgrade::set_text(t, "なし");
        Loading_model.Reset_Loading();
        return;
    }
    auto d = SAVE_DAT_scr::UNIT_DAT(u);
    const auto& app = CHAR_DATA_battle::Out_Unit_base_dat(d->App_knd);
    // The model and its scale follow the appearance kind App_knd, while the icon and the unique
    // ability below follow the unit itself. The frame is shown only when the two differ.
    if (Unit_img) Loading_model.Set_Battle_Unit(d->App_knd, app.img_scale * 512.0f, *Unit_img, "");
    upgrade::set_text(Unit_name_text, base::cformat("{0}", d->custom_name));
    upgrade::show(App_frame, d->App_knd != u);
    if (App_icon_img) App_icon_img->picture = Load_Asset::Get_Unit_icon(u);
    upgrade::set_text(Unique_ability_text, ability_name(CHAR_DATA_battle::Out_Unit_base_dat(u).unique_ability));
    // A stored list shorter than the text lines is read as None past its end, so old text does not
    // stay on screen.
    for (std::size_t j = 0; j < Ability_text.size(); ++j)
        upgrade::set_text(Ability_text[j],
                          ability_name(j < d->ability_knd.size() ? d->ability_knd[j] : ABILITY_KND::None));
}

void Assem_Unit_Ability::Refresh_Run_Button() {
    // Uses the same rule that `apply` runs on the tap, so the seal and its text match what the tap
    // would be told. The seal's visibility also matters to Click_Decision_button, which ignores
    // taps while it shows.
    const auto no = upgrade::check(upgrade::Fusion{.unit = chosen(), .items = sel_ZBC_list});
    upgrade::show(Seal_img, no.has_value());
    if (no) upgrade::set_text(Seal_text, no->text);
}

void Assem_Unit_Ability::Click_ZBC_Button(ITEM_KND item, bool up_flag) {
    if (Fusion_step != FUSION_STEP::FRONT) return;
    const auto mine = std::count(sel_ZBC_list.begin(), sel_ZBC_list.end(), item);
    if (up_flag) {
        // Two limits hold here: nine items in all, and no more of a kind than the record has. With
        // two ZBC_B in stock, a third tap adds nothing, though the sound still plays.
        if (sel_ZBC_list.size() >= upgrade::FUSION_ITEM_MAX) return;
        if (mine < SAVE_DAT_scr::get_ITEM_NORMAL(item)) {
            sel_ZBC_list.push_back(item);
            RefreshFlag_sel_ZBC = true;
        }
        SE_control::Start_SE(SE::BUTTON_02);
        return;
    }
    auto it = std::find(sel_ZBC_list.begin(), sel_ZBC_list.end(), item);
    if (it == sel_ZBC_list.end()) return;
    // Removes the earliest item of that kind and keeps the rest in order: B, R, B becomes R, B.
    // The order counts, because item i is drawn into result i and shown in slot i.
    sel_ZBC_list.erase(it);
    RefreshFlag_sel_ZBC = true;
    SE_control::Start_SE(SE::BUTTON_03);
}

void Assem_Unit_Ability::Click_B_ZBC_Button(bool up_flag) {
    Click_ZBC_Button(ITEM_KND::ZBC_B, up_flag);
}

void Assem_Unit_Ability::Click_R_ZBC_Button(bool up_flag) {
    Click_ZBC_Button(ITEM_KND::ZBC_R, up_flag);
}

void Assem_Unit_Ability::Click_Select_Unit_button() {
    if (Fusion_step != FUSION_STEP::FRONT) return;
    UNITLIST_base::Reset();
    // The unit list window receives sel_unit_list itself, and chosen() reads the selection back
    // from its first entry.
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_ABILITY, sel_unit_list, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    SE_control::Start_SE(SE::SELECT_01);
}

// One button with two jobs. In SEL_ABILITY it only opens the confirmation, and nothing is written
// until its second choice runs Decide_Ability. In FRONT it pays for the order and starts the draw
// performance.
void Assem_Unit_Ability::Click_Decision_button() {
    if (Fusion_step == FUSION_STEP::SEL_ABILITY) {
        if (!Warning_window) return;
        Warning_window->Setup({{.text = "戻る"}, {.text = "決定", .action = [this] { Decide_Ability(); }}});
        SE_control::Start_SE(SE::SELECT_01);
        return;
    }
    if (Fusion_step != FUSION_STEP::FRONT || (Seal_img && Seal_img->active_self())) return;
    const upgrade::Fusion order{.unit = chosen(), .items = sel_ZBC_list};
    std::vector<ABILITY_KND> drawn;
    // The rule takes the items and the money and draws, together; a refused order changes nothing.
    if (auto no = upgrade::apply(order, drawn)) {
        // Refresh_Run_Button normally seals the button beforehand. This covers a record that
        // changed since then, and the player stays on the front with the reason shown.
        upgrade::show(Seal_img, true);
        upgrade::set_text(Seal_text, no->text);
        return;
    }
    Fusion_step = FUSION_STEP::FUSION;
    upgrade::show(Front_screen, false);
    upgrade::show(Fusion_screen, true);
    upgrade::show(Perform_menu, true);
    upgrade::show(Sel_menu, false);
    // Must be exactly zero, or step 0 would miss its first-frame setup.
    perform_cnt = 0.0f;
    perform_step = 0;
    new_Ability_list.fill(ABILITY_KND::None);
    // Set before StartUp_Fusion_Peform, which pairs this list with sel_ZBC_list by index.
    Ability_knd_list = drawn;
    StartUp_Fusion_Peform();
    Active_Screen_Shift(false);
    // Lowers the unit by 150 for the performance; end_commit_performance moves it back.
    if (Unit_base) Unit_base->position = {upgrade::FUSION_UNIT_X, upgrade::FUSION_UNIT_FRONT_Y - 150.0f, 0.0f};
    SE_control::Start_SE(SE::SELECT_01);
}

void Assem_Unit_Ability::StartUp_Fusion_Peform() {
    for (std::size_t i = 0; i < Ability_unit_img.size(); ++i) {
        auto& slot = Ability_unit_img[i];
        // With four items, slots 0 to 3 are filled and 4 to 8 hidden. The performance tells used
        // slots from unused ones by that visibility alone.
        if (i < sel_ZBC_list.size() && i < Ability_knd_list.size()) {
            const auto k = sel_ZBC_list[i];
            upgrade::show(slot.slot, true);
            if (slot.unit_img) {
                slot.unit_img->picture = Load_Asset::Get_Item_img(k);
                slot.unit_img->color = theme::Color{1.0f, 1.0f, 1.0f, 1.0f};
                slot.unit_img->object().set_active(true);
            }
            new_Ability_list.at(i) = Ability_knd_list[i];
            upgrade::set_text(slot.ability_text, ability_name(Ability_knd_list[i]));
            // The name is already written but stays hidden until the last step of the performance
            // fades it in.
            if (slot.ability_text) slot.ability_text->object().set_active(false);
        } else {
            upgrade::show(slot.slot, false);
            if (slot.unit_img) {
                slot.unit_img->picture = nullptr;
                slot.unit_img->color = theme::Color{0.0f, 0.0f, 0.0f, 1.0f};
                slot.unit_img->object().set_active(false);
            }
            new_Ability_list.at(i) = ABILITY_KND::None;
            upgrade::set_text(slot.ability_text, "");
            if (slot.ability_text) slot.ability_text->object().set_active(false);
        }
    }
}

// Rebuilds the choice from nothing: old cells are destroyed and the picks emptied before new cells
// are made, so no pick can refer to a cell of an earlier fusion.
void Assem_Unit_Ability::StartUp_Sel_Ability() {
    Reflesh_ability_flag = true;
    for (auto& c : Ability_obj_list)
        if (c) c->object().destroy();
    Ability_obj_list.clear();
    Sel_Ability_obj = {};
    const auto u = chosen();
    std::vector<ABILITY_KND> list;
    if (u != UNIT_KND::None) {
        // The unit's present abilities come first, then the drawn ones. Repeats are kept as
        // separate cells, and Redraw_Sel_list prevents picking the same ability twice.
        for (auto a : SAVE_DAT_scr::UNIT_DAT(u)->ability_knd)
            if (a != ABILITY_KND::None) list.push_back(a);
    }
    for (auto a : Ability_knd_list)
        if (a != ABILITY_KND::None) list.push_back(a);
    // Each cell takes 90, so four stored and nine drawn abilities give 13 cells and a height of
    // 1170.
    if (Sel_content) Sel_content->size.y = 90.0f * static_cast<float>(list.size());
    if (Sel_scroll) Sel_scroll->vertical_position(1.0f);
    int c = 0;
    for (auto a : list) {
        if (!Sel_content) break;
        ++c;
        engine::Ref<Assem_Ability_button> cell;
        upgrade::fusion_ability_cell().named(base::cformat("Ability_cell_{0:D2}", c)).into(cell).mount(*Sel_content);
        cell->screen = engine::Ref<Assem_Unit_Ability>(this);
        cell->Setup(a);
        // The count is already 1 for the first cell, which puts it at y = -50 and the second at
        // -140.
        cell->object().position = {0.0f, 40.0f - 90.0f * static_cast<float>(c), 0.0f};
        Ability_obj_list.push_back(cell);
    }
    const auto unique = u == UNIT_KND::None
                            ? ABILITY_KND::None
                            : CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->Status_knd).unique_ability;
    upgrade::set_text(Sel_unique_text, ability_name(unique));
}

void Assem_Unit_Ability::Sel_Ability(Assem_Ability_button& cell) {
    if (Fusion_step != FUSION_STEP::SEL_ABILITY) return;
    Open_Ability_info(cell.Ability_knd);
    const engine::Ref<Assem_Ability_button> me(&cell);
    // Looks for the cell, not its ability, so two cells holding the same ability are told apart.
    auto in_slot = std::find(Sel_Ability_obj.begin(), Sel_Ability_obj.end(), me);
    if (in_slot != Sel_Ability_obj.end()) {
        // Emptying a pick does not move the others up, because the pick's position is the ability
        // slot it will be written to. With slots 0, 1 and 2 filled, dropping slot 1 makes the next
        // pick land there.
        in_slot->reset();
    } else {
        auto empty = std::find_if(Sel_Ability_obj.begin(), Sel_Ability_obj.end(), [](auto& r) { return !r; });
        // With all four slots taken the tap picks nothing, but the description above still opens.
        if (empty != Sel_Ability_obj.end()) *empty = me;
    }
    Reflesh_ability_flag = true;
    SE_control::Start_SE(SE::BUTTON_01);
}

void Assem_Unit_Ability::Open_Ability_info(ABILITY_KND knd) {
    Ability_info_flag = true;
    Ability_info_knd = knd;
    // The window is not drawn here; update() does it in SEL_ABILITY.
    RefreshFlag_Ability_info = true;
}

void Assem_Unit_Ability::Redraw_Sel_list() {
    const auto u = chosen();
    const auto unique = u == UNIT_KND::None
                            ? ABILITY_KND::None
                            : CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->Status_knd).unique_ability;
    for (auto& c : Ability_obj_list) {
        if (!c) continue;
        c->Set_sel_img(false);
        c->Set_Seal(false);
        const bool picked = std::find(Sel_Ability_obj.begin(), Sel_Ability_obj.end(), c) != Sel_Ability_obj.end();
        c->Set_sel_img(picked);
        // Looks for another picked cell with the same ability. The twin is sealed only while
        // unpicked, so the picked cell can still be tapped to release it. The unit's unique
        // ability is sealed in any case.
        bool twin = false;
        for (auto& s : Sel_Ability_obj)
            if (s && s != c && s->Ability_knd == c->Ability_knd) twin = true;
        if ((twin && !picked) || (unique != ABILITY_KND::None && c->Ability_knd == unique)) c->Set_Seal(true);
    }
    for (std::size_t j = 0; j < Pick_text.size(); ++j)
        upgrade::set_text(Pick_text[j], Sel_Ability_obj[j] ? ability_name(Sel_Ability_obj[j]->Ability_knd) : "なし");
}

void Ability_info_window_T::Set(bool shown, ABILITY_KND knd) {
    upgrade::show(window, shown);
    auto dat = knd == ABILITY_KND::None ? nullptr : Ability_State::Out_Abiity_dat(knd);
    upgrade::set_text(name_text, dat ? dat->name : std::string());
    upgrade::set_text(info_text, dat ? dat->info : std::string());
}

void Assem_Unit_Ability::Setup_Ability_info() {
    Ability_info_frame.Set(Ability_info_flag, Ability_info_knd);
}

// Applies the closed state directly instead of waiting for the refresh flag.
void Assem_Unit_Ability::Click_Ability_Cancel() {
    Ability_info_flag = false;
    Setup_Ability_info();
    SE_control::Start_SE(SE::CANCEL_03);
}

void Assem_Unit_Ability::Decide_Ability() {
    // Only once per choice: the window is gone and the step moves on before anything else can tap.
    if (Fusion_step != FUSION_STEP::SEL_ABILITY) return;
    if (Warning_window) Warning_window->object().set_active(false);
    // The picks are saved before the performance starts. On a refusal the step stays SEL_ABILITY
    // with the confirmation closed, so the player can choose again.
    if (!Set_Sel_Ability_for_Unit()) return;
    Fusion_step = FUSION_STEP::ABILITY_PEFORM;
    Ability_info_flag = false;
    Setup_Ability_info();
    upgrade::show(Sel_menu, false);
    upgrade::show(Ability_perform_screen, true);
    perform_cnt = 0.0f;
    perform_step = 0;
    for (std::size_t j = 0; j < Get_Ability_frame.size(); ++j)
        upgrade::set_text(Get_Ability_frame[j].ability_text,
                          Sel_Ability_obj[j] ? ability_name(Sel_Ability_obj[j]->Ability_knd) : std::string());
    SE_control::Start_SE(SE::SELECT_01);
}

bool Assem_Unit_Ability::Set_Sel_Ability_for_Unit() {
    // Pick slot j writes ability slot j; an empty pick slot empties it.
    upgrade::FusionPick pick{.unit = chosen()};
    for (std::size_t j = 0; j < 4; ++j)
        pick.picks.at(j) = Sel_Ability_obj[j] ? Sel_Ability_obj[j]->Ability_knd : ABILITY_KND::None;
    if (auto no = upgrade::apply(pick)) {
        base::log::warningf("コア変異：{}", no->text);
        return false;
    }
    return true;
}

void Assem_Unit_Ability::Click_ZBC_B_list_button() {
    Open_ZBC_list_Window(ITEM_KND::ZBC_B);
    SE_control::Start_SE(SE::SELECT_02);
}

void Assem_Unit_Ability::Click_ZBC_R_list_button() {
    Open_ZBC_list_Window(ITEM_KND::ZBC_R);
    SE_control::Start_SE(SE::SELECT_02);
}

void Assem_Unit_Ability::Open_ZBC_list_Window(ITEM_KND ZBC_knd) {
    upgrade::show(ZBC_list_window, true);
    ZBC_info_window.Set(false, ABILITY_KND::None);
    const bool black = ZBC_knd == ITEM_KND::ZBC_B;
    // These texts repeat by hand the weights in fusion_weights, in the order COMMON, RARE, SUPER,
    // LEGEND. A change to the weights must be made here too, or the list will show odds that the
    // draw does not use.
    const std::array<const char*, 4> rates = black ? std::array<const char*, 4>{"70％", "29％", "1％", "0％"}
                                                   : std::array<const char*, 4>{"50％", "40％", "9.9％", "0.1％"};
    for (std::size_t i = 0; i < Rate_text.size(); ++i) upgrade::set_text(Rate_text[i], rates[i]);
    // The window can be opened for the other item without being closed, so the previous cells are
    // cleared here too.
    for (auto& c : ZBC_list_frame_list)
        if (c) c->object().destroy();
    ZBC_list_frame_list.clear();
    if (!ZBC_content) return;
    int n = 0;
    for (auto knd : base::enum_values<ABILITY_KND>()) {
        if (knd == ABILITY_KND::None) continue;
        auto dat = Ability_State::Out_Abiity_dat(knd);
        // Lists only what the item can give: UNIQUE has weight 0 for both items, and LEGEND has
        // weight 0 for ZBC_B.
        if (!dat || dat->RARE == ABILITY_RARITY::UNIQUE) continue;
        if (black && dat->RARE == ABILITY_RARITY::LEGEND) continue;
        engine::Ref<Assem_ZBC_info> cell;
        upgrade::fusion_odds_cell().named(base::cformat("ZBC_info_{0:D3}", n)).into(cell).mount(*ZBC_content);
        cell->Setup(knd);
        // The cell holds a reference to the screen and tests it at the tap, not when the cell is
        // made.
        cell->Open_ZBC_info_window = [self = engine::Ref<Assem_Unit_Ability>(this)](ABILITY_KND k) {
            if (self) self->Open_ZBC_info_Window(k);
        };
        // Three to a row.
        const auto col = n % 3, row = n / 3;
        // The fifth cell, n = 4, falls in column 1 of row 1, at x = 0 and y = -124.
        cell->object().position = {-300.0f + 300.0f * static_cast<float>(col), -44.0f - 80.0f * static_cast<float>(row),
                                   0.0f};
        ZBC_list_frame_list.push_back(cell);
        ++n;
    }
    const auto rows = (n + 2) / 3;
    // Rows are rounded up, so seven cells make three rows and a height of 280.
    ZBC_content->size.y = 80.0f * static_cast<float>(rows) + 40.0f;
    if (ZBC_scroll) ZBC_scroll->vertical_position(1.0f);
}

void Assem_Unit_Ability::Open_ZBC_info_Window(ABILITY_KND knd) {
    ZBC_info_window.Set(true, knd);
    SE_control::Start_SE(SE::SELECT_02);
}

void Assem_Unit_Ability::Close_ZBC_info_Window() {
    upgrade::show(ZBC_info_window.window, false);
    SE_control::Start_SE(SE::CANCEL_03);
}

void Assem_Unit_Ability::Close_ZBC_list_Window() {
    upgrade::show(ZBC_list_window, false);
    for (auto& c : ZBC_list_frame_list)
        if (c) c->object().destroy();
    ZBC_list_frame_list.clear();
    SE_control::Start_SE(SE::CANCEL_03);
}

void Assem_Unit_Ability::Click_Return_Button() {
    // Leaving is possible only from the front, so a paid draw cannot be abandoned halfway with
    // this button.
    if (Fusion_step != FUSION_STEP::FRONT) return;
    Reset_Front_Screen();
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
    for (auto& c : ZBC_list_frame_list)
        if (c) c->object().destroy();
    ZBC_list_frame_list.clear();
    SE_control::Start_SE(SE::CANCEL_01);
}

void Assem_Unit_Ability::update() {
    // Runs in every step, so a model still loading when a performance starts can arrive during it.
    Loading_model.Loading_Calc();
    switch (Fusion_step) {
        case FUSION_STEP::FRONT: {
            if (UNITLIST_base::Refresh_flag_OutPut()) {
                Setup_Unit();
                // Called in both refresh branches, because the verdict depends on the unit as well
                // as on the items.
                Refresh_Run_Button();
                UNITLIST_base::Refresh_flag_OutPut(false);
            }
            if (RefreshFlag_sel_ZBC) {
                const auto b = std::count(sel_ZBC_list.begin(), sel_ZBC_list.end(), ITEM_KND::ZBC_B);
                const auto r = std::count(sel_ZBC_list.begin(), sel_ZBC_list.end(), ITEM_KND::ZBC_R);
                upgrade::set_text(B_sel_text, base::cformat("{0}", b));
                upgrade::set_text(R_sel_text, base::cformat("{0}", r));
                // The 09 is plain text standing for FUSION_ITEM_MAX and has to be changed along
                // with it.
                upgrade::set_text(Total_sel_text, base::cformat("{0:D2}/09", b + r));
                Refresh_Run_Button();
                RefreshFlag_sel_ZBC = false;
                const std::int64_t cost = b * COST_B_MONEY + r * COST_R_MONEY;
                const std::int64_t m = SAVE_DAT_scr::BATTLE_MONEY();
                upgrade::set_colour(Money_text, m - cost < 0 ? theme::coral : theme::text);
                // Three lines: the money held, the cost as a negative amount and what would
                // remain. The remainder may be negative here, and the colour then changes to
                // coral.
                upgrade::set_text(Money_text, base::cformat("{0:#,0}\n↓{1:#,0}\n{2:#,0}", m, -cost, m - cost));
            }
            break;
        }
        case FUSION_STEP::FUSION: Calc_Fusion_Perform(); break;
        case FUSION_STEP::SEL_ABILITY:
            // Picks change only on taps, so the cells are compared again only when a tap or a new
            // list raised the flag.
            if (Reflesh_ability_flag) {
                Redraw_Sel_list();
                Reflesh_ability_flag = false;
            }
            if (RefreshFlag_Ability_info) {
                Setup_Ability_info();
                RefreshFlag_Ability_info = false;
            }
            break;
        case FUSION_STEP::ABILITY_PEFORM: Calc_Fusion_Abilty(); break;
    }
}
