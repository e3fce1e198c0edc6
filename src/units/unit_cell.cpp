/*
 * Fills a unit's cell from the player record, keeps its marks current and answers taps and holds.
 * SetUp stores the unit and the button kind, and Reflesh, Click and the hold timer all work from
 * those two, so it has to run before them. Taps act through shared state: they change the
 * selection in UNITLIST_base and formation_links and raise refresh flags there. update does the
 * timed work: refitting to the drawn scale, counting a hold and swinging the notice icon.
 */
#include "units/unit_cell.h"

#include <cmath>

#include "base/text_format.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/animation/easing.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "units/formation_links.h"
#include "units/unit_list.h"

using CHAR_DATA_battle::UNIT_KND;

namespace {

using ui::show;

// Frame colours by rank: the higher ranks warm, the lower cool.
engine::render::Color rank_colour(GAME_define::RANK_KND rank) {
    using R = GAME_define::RANK_KND;
    switch (rank) {
        case R::D:
        case R::C: return theme::muted;
        case R::B: return theme::sky;
        case R::A: return theme::coral;
        // Takes every rank not named above, so a new rank gets amber until it has a case of its
        // own.
        default: return theme::amber;
    }
}

// The well in a shade of the frame's colour: a fifth of it over the plain well.
engine::render::Color well_shade(engine::render::Color c) {
    const auto w = theme::well;
    // For example, a channel of 0.1 in the well and 0.6 in the frame gives 0.2.
    constexpr float k = 0.2f;
    return {w.r + (c.r - w.r) * k, w.g + (c.g - w.g) * k, w.b + (c.b - w.b) * k, 1.0f};
}

// Draws four marks, filled ones first: tier 3 gives three filled and one empty. Values below 0 or
// above 4 look like 0 and 4, and a colour without marks leaves out its tag.
std::string tier_marks(int tier) {
    std::string filled, empty;
    for (int i = 0; i < 4; ++i) (i < tier ? filled : empty) += "◆";
    std::string out;
    if (!filled.empty()) out += "<color=#f5b843>" + filled + "</color>";
    if (!empty.empty()) out += "<color=#5d5675>" + empty + "</color>";
    return out;
}

}  // namespace

// Cells can be reused: both branches set the same pictures, texts and colours, so a former unit
// doesn't show through. Sel_img isn't touched, so a selection mark survives until Set_Sel_flag
// changes it.
void Common_Unit_button::SetUp(int button_num, UNIT_KND unit_knd, engine::render::Color /*color*/,
                               UNIT_BUTTON_KND button_knd) {
    Unit_knd = unit_knd;
    Button_knd = button_knd;
    Button_num = button_num;
    if (unit_knd != UNIT_KND::None) {
        auto r = SAVE_DAT_scr::UNIT_DAT(unit_knd);
        Icon_picture = Load_Asset::Get_Unit_icon(unit_knd);
        if (Unit_img) {
            // The crop follows the image's size at this moment. The uncropped icon and the box are
            // kept in fields beside it, so the crop can be made again without loading.
            Icon_crop_box = Unit_img->object().size;
            Unit_img->picture = units::crop_icon(Icon_picture, Icon_crop_box);
            Unit_img->color = engine::render::WHITE;
        }
        show(Empty_mark, false);
        const bool changed = r->Base_knd != r->App_knd;
        show(App_frame, changed);
        if (changed && App_img) App_img->picture = Load_Asset::Get_Unit_icon(r->App_knd);
        // The rank comes from Status_knd, not from the unit's own kind, so the frame, the well and
        // the rank text follow the status in use.
        const auto rank = CHAR_DATA_battle::Out_Unit_base_dat(r->Status_knd).rank;
        if (Unit_NAME_text) Unit_NAME_text->text(base::cformat("{0}", r->custom_name));
        if (Unit_LV_text) Unit_LV_text->text(base::cformat("{0}Lv", static_cast<int>(r->LV())));
        if (RANK_text) RANK_text->text(std::string(base::enum_name(rank)));
        if (Tier_text) Tier_text->text(tier_marks(r->TIER()));
        if (Frame_img) Frame_img->color = rank_colour(rank);
        // The well takes a shade of the rank's colour, as the frame does.
        if (auto* well = object().find("Icon_well"))
            if (auto* img = well->get<engine::Image>()) img->color = well_shade(rank_colour(rank));
    } else {
        Icon_picture = nullptr;
        if (Unit_img) {
            Unit_img->picture = nullptr;
            // Black, and faint enough that the well and its mark show through.
            Unit_img->color = engine::render::Color{0.0f, 0.0f, 0.0f, 0.35f};
        }
        show(Empty_mark, true);
        show(App_frame, false);
        for (auto* t : {&Unit_NAME_text, &Unit_LV_text, &RANK_text, &Tier_text})
            if (*t) (*t)->text("");
        if (Frame_img) Frame_img->color = theme::outline;
        if (auto* well = object().find("Icon_well"))
            if (auto* img = well->get<engine::Image>()) img->color = theme::well;
    }
    // The level's plate follows whether there is a unit.
    units::lay_out_unit_cell(*this, laid_out_scale);
    // Runs last because it reads the unit and the kind stored above.
    Reflesh();
}

void Common_Unit_button::SetUp(int button_num, UNIT_KND unit_knd, UNIT_BUTTON_KND button_knd) {
    SetUp(button_num, unit_knd, engine::render::WHITE, button_knd);
}

// Hides every optional mark first and then shows those the kind calls for. This also drops the
// sort box and the EX selection, so Set_Sort_text and Set_EXSel_flag have to be called after it,
// and so after SetUp as well.
void Common_Unit_button::Reflesh() {
    show(Not_Sel_obj, false);
    if (Chip_NUM_text) Chip_NUM_text->object().set_active(false);
    show(Sort_Box, false);
    show(Notice_icon, false);
    show(EX_sel_Box, false);
    if (Unit_knd == UNIT_KND::None) return;
    auto r = SAVE_DAT_scr::UNIT_DAT(Unit_knd);
    if (Button_knd == UNIT_BUTTON_KND::TIER_UPGRADE) {
        // At tier 4 no upgrade is left, so the notice stays hidden.
        if (r->TIER() > 3) return;
        const auto rank = CHAR_DATA_battle::Out_Unit_base_dat(r->Status_knd).rank;
        // Discs of the unit's rank and the unit's own discs count together: 3 and 4 cover a cost
        // of 6.
        const int have = SAVE_DAT_scr::get_ITEM_DISC(rank) + r->DISC_NUM();
        show(Notice_icon, have >= CHAR_DATA_battle::Tier_Cost_SAVE(Unit_knd));
    } else if (Button_knd == UNIT_BUTTON_KND::APP_CHIP) {
        show(Sort_Box, true);
        const auto cost = CHAR_DATA_battle::Out_Unit_base_dat(Unit_knd).cost_knd;
        // Only the unit's own discs count here, against the cost at tier 0. The lock and the
        // notice are opposites, so exactly one of them is on.
        const bool short_of = r->DISC_NUM() < CHAR_DATA_battle::Tier_Cost_TIER(cost, 0);
        show(Not_Sel_obj, short_of);
        if (short_of && Not_Sel_text) Not_Sel_text->text("DISCが足りません");
        show(Notice_icon, !short_of);
        if (Chip_NUM_text) {
            Chip_NUM_text->object().set_active(true);
            Chip_NUM_text->text(base::cformat("DISC:{0}", static_cast<int>(r->DISC_NUM())));
        }
    }
}

void Common_Unit_button::Reflesh_NAME() {
    if (Unit_knd == UNIT_KND::None || !Unit_NAME_text) return;
    Unit_NAME_text->text(SAVE_DAT_scr::UNIT_DAT(Unit_knd)->custom_name);
}

void Common_Unit_button::Set_Sel_flag(bool flag) {
    show(Sel_img, flag);
}

void Common_Unit_button::Set_EXSel_flag(bool flag, const std::string& text) {
    show(EX_sel_Box, flag);
    if (EX_sel_text) EX_sel_text->text(text);
}

void Common_Unit_button::Set_Sort_text(bool flag, const std::string& text) {
    show(Sort_Box, flag);
    if (Sort_text) Sort_text->text(flag ? text : std::string());
}

// The mark's visibility is itself the state; no separate flag exists. A cell without Sel_img
// always reads as unselected. EXSel_flag works the same way.
bool Common_Unit_button::Sel_flag() const {
    return Sel_img && Sel_img->active_self();
}
bool Common_Unit_button::EXSel_flag() const {
    return EX_sel_Box && EX_sel_Box->active_self();
}

void Common_Unit_button::Set_Sel_flag_UNITLIST() {
    UNITLIST_base::Apply_Selection(*this);
}

void Common_Unit_button::Click() {
    switch (Button_knd) {
        case UNIT_BUTTON_KND::NORMAL:
        case UNIT_BUTTON_KND::APP_CHIP:
        case UNIT_BUTTON_KND::TIER_UPGRADE:
            Set_Sel_flag_UNITLIST();
            SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
            break;
        case UNIT_BUTTON_KND::FORMATION_EDIT_LIST: {
            // An EX-selected cell leaves the mini status alone and makes no sound here, but still
            // goes through the selection below.
            if (!EXSel_flag()) {
                const auto& sel = UNITLIST_base::ref_Sel_unit_list;
                // Read before Set_Sel_flag_UNITLIST applies the tap to the selection. Tapping the
                // unit already at the front clears the mini status; another unit replaces it.
                const bool first = sel && !sel->empty() && sel->front() == Unit_knd;
                formation_links::Ministatus_unit_knd = first ? UNIT_KND::None : Unit_knd;
                UNITLIST_base::RefreshFlag_sel_frame = true;
                formation_links::RefreshFlag_MiniStatus = true;
                SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
            }
            Set_Sel_flag_UNITLIST();
            break;
        }
        case UNIT_BUTTON_KND::FORMATION_EDIT_CHEAM:
            // A second tap on the chosen slot deselects it, with -1 standing for no slot.
            if (formation_links::sel_formation_num == Button_num) {
                formation_links::sel_formation_num = -1;
                formation_links::Ministatus_unit_knd = UNIT_KND::None;
            } else {
                formation_links::sel_formation_num = Button_num;
                formation_links::Ministatus_unit_knd = Unit_knd;
            }
            formation_links::RefreshFlag_MiniStatus = true;
            formation_links::RefreshFlag_Formation = true;
            SE_control::Start_SE(SE_control::SE_KND::BUTTON_03);
            break;
        case UNIT_BUTTON_KND::FORMATION_VIEW: break;
    }
}

void Common_Unit_button::Push_Down() {
    // An empty cell never starts a hold, so the status window isn't opened for None.
    if (Unit_knd != UNIT_KND::None) button_down_flag = true;
}

// Letting go early resets the count, so the next hold starts from zero.
void Common_Unit_button::Push_Up() {
    button_down_flag = false;
    button_down_cnt = 0.0f;
    if (Push_box_obj) Push_box_obj->fill.amount = 0.0f;
}

void Common_Unit_button::start() {
    show(EX_sel_Box, false);
}

void Common_Unit_button::update() {
    // Creators scale the cell after making it, and windows scale as they open: refit once the scale settles anywhere
    // new. A scale near nothing (a window still closed) is left alone.
    const float drawn = std::abs(object().lossy_scale().y);
    // The tolerance of 0.001 keeps tiny scale differences from causing a refit every frame.
    if (drawn > 0.2f && std::abs(drawn - laid_out_scale) > 0.001f) units::lay_out_unit_cell(*this, drawn);
    units::fit_name_banner(*this);
    if (button_down_flag) {
        button_down_cnt += engine::time::delta();
        // The hold has to last through the wait and then the fill time. With a wait of 0.2 and a
        // time of 0.5 the window opens at 0.7, and at 0.45 the bar is half full.
        if (button_down_cnt >= button_down_time + button_down_wait_time) {
            // Cleared before the window opens, so one press opens it once, however long it is
            // held.
            button_down_flag = false;
            button_down_cnt = 0.0f;
            if (Open_Status_window) Open_Status_window(Unit_knd);
        }
        if (Push_box_obj) Push_box_obj->fill.amount = (button_down_cnt - button_down_wait_time) / button_down_time;
    }
    if (Notice_icon && Notice_icon->active_self()) {
        static const engine::Curve notice_curve = engine::Curve::ease_in_out();
        const float phase = notice_cnt * 0.5f;
        // The phase repeats every 2 seconds. As the curve goes from 0 to 1, the angle goes from 0
        // to about -13.8 (30 × cos 1 - 30) and then starts over. The count advances only while the
        // icon is shown.
        const float v = notice_curve.evaluate(phase - std::floor(phase));
        Notice_icon->rotation.z = std::cos(v) * 30.0f - 30.0f;
        notice_cnt += engine::time::delta();
    }
}
