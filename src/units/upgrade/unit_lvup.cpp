/*
 * Runs the screen that turns pooled experience into levels for one chosen unit. The choice lives
 * in sel_unit_list, which is shared with the unit list window; update() waits for that window's
 * refresh flag and then redraws the model, stats and price. The button handlers only raise or drop
 * a flag, and update() buys the levels through upgrade::check and upgrade::apply while the flag is
 * up. Ini_LVup() puts the screen back to no unit, so it belongs before the first frame of a visit.
 */
#include "units/upgrade/unit_lvup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "base/text_format.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/se_control.h"
#include "ui/skins.h"
#include "units/unit_list.h"

using CHAR_DATA_battle::UNIT_KND;

namespace {
// Twelve lines, the same count status_text() prints, so the columns stay level with the stat
// names. The dashes do not parse as numbers, which is what keeps growth_marks() from marking these
// rows.
const char* const EMPTY_STATUS = "---(---)\n---\n---\n---\n---\n---\n---\n---\n---\n---\n---\n---";

// The cap is printed beside the level and nothing else uses it. CRI, AVD, LUK and MOV are read
// without a level, so their rows come out equal on both sides and get no mark.
std::string status_text(const CHAR_DATA_battle::Unit_base_dat_T& m, int lv, int cap) {
    return base::cformat("{0}({1})\n{2}\n{3}\n{4}\n{5}\n{6}\n{7}\n{8}\n{9:F2}\n{10:F2}\n{11:F2}\n{12}", lv, cap,
                         m.get_MAX_HP(lv), m.get_MAX_MP(lv), m.get_ATK(lv), m.get_S_ATK(lv), m.get_DEF(lv),
                         m.get_S_DEF(lv), m.get_SPD(lv), m.get_CRI(), m.get_AVD(), m.get_LUK(), m.get_MOV());
}
// One line per stat row: a rising mark where the row's next value is above its present one, a falling one where it
// is below, nothing where it stays or either is unknown ("---").
std::string growth_marks(std::string_view before, std::string_view after) {
    // from_chars stops at the first character that is not part of a number, so the level row
    // "12(50)" reads as 12 and compares properly with "13(50)". It also ignores the locale, so the
    // decimal point is a dot.
    auto leading = [](std::string_view line) -> std::optional<double> {
        double v = 0.0;
        const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
        return ec == std::errc() && end != line.data() ? std::optional<double>(v) : std::nullopt;
    };
    // Cuts one line off the front of the view. With no newline left the whole rest is the line,
    // and the rest becomes empty, which is what ends the loop below.
    auto next_line = [](std::string_view& rest) {
        const auto at = rest.find('\n');
        const auto line = rest.substr(0, at);
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        return line;
    };
    std::string marks;
    // Runs until both texts are used up. If one is shorter, its missing lines read as empty, count
    // as unknown and give a blank row.
    for (int row = 0; !before.empty() || !after.empty(); ++row) {
        const auto now = leading(next_line(before)), next = leading(next_line(after));
        // The break is added whether or not the row gets a mark, so a mark on the fifth row stays
        // on the fifth row.
        if (row > 0) marks += '\n';
        if (now && next && *next > *now) marks += "▲";
        if (now && next && *next < *now) marks += "<color=#58a8eeff>▼</color>";
    }
    return marks;
}

}  // namespace

// An empty list and a list holding None mean the same to the rest of the screen.
UNIT_KND Unit_LVup::chosen() const {
    return sel_unit_list->empty() ? UNIT_KND::None : sel_unit_list->front();
}

void Unit_LVup::Ini_LVup() {
    if (Now_EXP_text) Now_EXP_text->text(base::cformat("所持:{0:#,0} EXP", SAVE_DAT_scr::UNIT_EXP()));
    // Changes the vector in place: the pointer handed to the list window below stays the one this
    // screen reads.
    sel_unit_list->assign(1, UNIT_KND::None);
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_LV_UP, sel_unit_list, nullptr, 0.75f);
    Set_Unit_Img();
    Set_Unit_Status();
    Calc_Need_EXP();
    // Drops a flash cut short by leaving the screen. Its scale and colour need no reset, as
    // Calc_Lvup_Eff() sets both on every step.
    Lvup_eff_flag = false;
    Lvup_eff_cnt = 0.0f;
    if (Unit_back_img) Unit_back_img->object().set_active(false);
    Loading_model.Reset_Loading();
}

void Unit_LVup::Click_Sel_Unit() {
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_LV_UP, sel_unit_list, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

// Buys nothing itself: update() sees the flag and does the buying once the hold interval has run.
void Unit_LVup::Push_LVup_Button() {
    LVup_push_flag = true;
    hold.press();
}

void Unit_LVup::Rerease_LVup_Button() {
    LVup_push_flag = false;
    hold.press();
    // upgrade::apply() for a level-up does not write the save, so the levels gained in one hold
    // are written together here.
    SAVE_DAT_scr::Save_SaveData();
}

void Unit_LVup::Click_Return_Button() {
    SAVE_DAT_scr::Save_SaveData();
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
}

void Unit_LVup::Set_Unit_Img() {
    if (chosen() == UNIT_KND::None || !Unit_img) {
        Loading_model.Reset_Loading();
        return;
    }
    const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(chosen());
    Loading_model.Set_Battle_Unit(m.Knd, m.img_scale * 512.0f, *Unit_img, "");
}

void Unit_LVup::Set_Unit_Status() {
    if (chosen() == UNIT_KND::None) {
        if (Unit_name_text) Unit_name_text->text("");
        if (Unit_LV_text) Unit_LV_text->text("");
        if (Unit_status_before_text) Unit_status_before_text->text(EMPTY_STATUS);
        if (Unit_status_after_text) Unit_status_after_text->text(EMPTY_STATUS);
        if (Unit_status_up_text) Unit_status_up_text->text("");
        return;
    }
    auto u = SAVE_DAT_scr::UNIT_DAT(chosen());
    const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(chosen());
    if (Unit_name_text) Unit_name_text->text(base::cformat("{0}", u->custom_name));
    if (Unit_LV_text) Unit_LV_text->text(base::cformat("LV{0:D2}({1})", u->LV(), u->LV_cap));
    const auto now = status_text(m, u->LV(), u->LV_cap);
    // At the cap there is no next level to look up, so the right column shows dashes and the marks
    // come out blank.
    const auto next = u->LV() < u->LV_cap ? status_text(m, u->LV() + 1, u->LV_cap) : std::string(EMPTY_STATUS);
    if (Unit_status_before_text) Unit_status_before_text->text(now);
    if (Unit_status_after_text) Unit_status_after_text->text(next);
    if (Unit_status_up_text) Unit_status_up_text->text(growth_marks(now, next));
}

void Unit_LVup::Calc_Need_EXP() {
    const bool none = chosen() == UNIT_KND::None;
    need_EXP_val = none ? 0 : upgrade::level_up_need(chosen());
    std::string label = "ＥＸＰ注入(長押し)";
    bool red = false;
    if (none) {
        if (Need_EXP_text) Need_EXP_text->text("");
        label = "ユニットを選択してください";
        red = true;
    } else {
        auto u = SAVE_DAT_scr::UNIT_DAT(chosen());
        if (Need_EXP_text)
            Need_EXP_text->text(u->LV() < u->LV_cap ? base::cformat("残り\n{0:#,0} EXP", need_EXP_val) : "ＬＶ-ＭＡＸ");
        if (SAVE_DAT_scr::UNIT_EXP() < need_EXP_val) {
            label = "ＥＸＰが足りません";
            red = true;
        }
    }
    if (EXP_In_Button_text) EXP_In_Button_text->text(label);
    if (EXP_In_Button_button) {
        if (auto* skin = EXP_In_Button_button->object().get<ui::ButtonSkin>())
            skin->look = red ? theme::danger : theme::primary;
    }
}

void Unit_LVup::update() {
    Loading_model.Loading_Calc();
    if (UNITLIST_base::Refresh_flag_OutPut()) {
        Set_Unit_Img();
        Set_Unit_Status();
        Calc_Need_EXP();
        // Lowered only after the redraw, so one choice in the list causes one redraw and not one a
        // frame.
        UNITLIST_base::Refresh_flag_OutPut(false);
    }
    const auto unit = chosen();
    // A verdict holds a refusal, so an empty one means the level can be bought. When the cap is
    // reached or the pool runs short, the hold timer stops advancing even though the button is
    // still down.
    if (LVup_push_flag && !upgrade::check(upgrade::LevelUp{unit})) {
        if (hold.advance(engine::time::delta())) {
            auto u = SAVE_DAT_scr::UNIT_DAT(unit);
            upgrade::apply(upgrade::LevelUp{unit, u->LV()});
            Set_Unit_Status();
            Calc_Need_EXP();
            if (Now_EXP_text) Now_EXP_text->text(base::cformat("所持:{0:#,0} EXP", SAVE_DAT_scr::UNIT_EXP()));
            if (Upgrade_Eff_obj) Upgrade_Eff_obj->play(1.5f);
            // The counter is not restarted, so levels gained faster than the flash lasts let the
            // running one finish first.
            Lvup_eff_flag = true;
            SE_control::Start_SE(SE_control::SE_KND::UNIT_LVUP);
        }
    }
    float fill = 0.0f;
    if (unit != UNIT_KND::None) {
        auto u = SAVE_DAT_scr::UNIT_DAT(unit);
        const float b = static_cast<float>(CHAR_DATA_battle::Need_LVup_exp(u->LV()));
        const float e = static_cast<float>(u->EXP);
        // The gauge starts at the experience the unit already has and fills up over the hold. With
        // 1000 needed, 200 held and half the interval gone: (800 * 0.5 + 200) / 1000 = 0.6. The
        // test on b guards the division.
        if (b > 0.0f) fill = ((b - e) * hold.LVup_cnt / hold.LVup_time + e) / b;
    }
    if (LVup_Fill_img) LVup_Fill_img->fill.amount = fill;
    Calc_Lvup_Eff(engine::time::delta());
}

// A black disc behind the model that swells and fades out in half a second.
void Unit_LVup::Calc_Lvup_Eff(float dt) {
    if (!Lvup_eff_flag) return;
    Lvup_eff_cnt += dt;
    if (Unit_back_img) {
        auto& o = Unit_back_img->object();
        o.set_active(true);
        // Size and fade share one clock: at 0.25 s the scale is 16 and the alpha 0.5, at 0.5 s
        // they are 31 and 0.
        const float s = Lvup_eff_cnt * 60.0f + 1.0f;
        o.scale = {s, s, 1.0f};
        Unit_back_img->color = {0.0f, 0.0f, 0.0f, std::max(0.0f, 1.0f - 2.0f * Lvup_eff_cnt)};
    }
    // Past half a second the disc is fully clear, so it is hidden and the counter goes back to
    // zero for the next level.
    if (Lvup_eff_cnt < 0.5f) return;
    Lvup_eff_flag = false;
    Lvup_eff_cnt = 0.0f;
    if (Unit_back_img) {
        Unit_back_img->object().scale = {1.0f, 1.0f, 1.0f};
        Unit_back_img->object().set_active(false);
    }
}
