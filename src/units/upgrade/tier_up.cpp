/*
 * Spends discs and battle money to raise one unit's tier, then plays a timed performance. A unit
 * comes in through the shared unit list; Reflesh_Calc then clears the disc amounts and redraws the
 * texts, the model and the seal. While a disc button is held, fixed_update works on the amounts
 * and has Reflesh_Run_Button decide whether the seal lifts. Click_Run_button commits through
 * upgrade::apply and sets paform_flag, which locks input until perform, driven by update, reaches
 * its end and refreshes the screen.
 */
#include "units/upgrade/tier_up.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/spells/ability_records.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/animation/easing.h"
#include "engine/animation/model.h"
#include "engine/scene/time.h"
#include "record/common/game_define.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "units/unit_list.h"
#include "units/upgrade/upgrade_widgets.h"

using CHAR_DATA_battle::UNIT_KND;

namespace {

// In seconds of paform_cnt. The copy's fade is over at 4, so the last second leaves the caption
// standing.
constexpr float PERFORM_END = 5.0f;

// Gives null for an empty reference as well, so callers may pass a model that has not loaded yet.
engine::animation::Model* model_of(const engine::Ref<engine::Object>& o) {
    return o ? o->get<engine::animation::Model>() : nullptr;
}

void set_motion(const engine::Ref<engine::Object>& o, int state) {
    if (auto* m = model_of(o)) m->set_int("MOTION_STATE", state);
}

}  // namespace

// Gives the unit in the first slot, or None unless the save has a record for it with get_flag set.
// The contains test comes first, so the record is looked up only when there is one. Other methods
// read UNIT_DAT(u) without a null test and depend on this check.
UNIT_KND Unit_Tier_UP::chosen() const {
    if (sel_unit_list->empty()) return UNIT_KND::None;
    const auto u = sel_unit_list->front();
    if (u == UNIT_KND::None || !SAVE_DAT_scr::live().Unit_dat.contains(static_cast<std::int32_t>(u)))
        return UNIT_KND::None;
    auto r = SAVE_DAT_scr::UNIT_DAT(u);
    return r && r->get_flag ? u : UNIT_KND::None;
}

// Reads the record that App_knd points at, not the unit's own. The product must stay the same as
// the one Reflesh_Unit_Img gives the loader, or the copy would differ in size from the model: an
// img_scale of 1.5 gives 768.
float Unit_Tier_UP::model_scale() const {
    const auto u = chosen();
    if (u == UNIT_KND::None) return 512.0f;
    const auto& app = CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->App_knd);
    return app.img_scale * 512.0f;
}

void Unit_Tier_UP::awake() {
    // Registered once: every later load makes a fresh copy for the performance.
    Loading_model.Finish_calc.push_back([this] { Finish_Model_load(); });
}

void Unit_Tier_UP::Ini_Tier() {
    upgrade::show(Seal_img, true);
    upgrade::show(Tier_Main_screen, true);
    upgrade::show(Tier_Paform_screen, false);
    // Refilled in place rather than replaced, because Setup below is handed this same shared
    // vector and chosen() reads the pick from it.
    sel_unit_list->assign(1, UNIT_KND::None);
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_TIER_UP, sel_unit_list, nullptr, 0.75f);
    // The callback is stored outside the screen, so it carries a reference and tests it instead of
    // relying on a bare this.
    UNITLIST_base::End_Function = [self = engine::Ref<Unit_Tier_UP>(this)] {
        if (self) self->End_UNITLIST_Calc();
    };
    disc_hold.DISC_push_cnt = 0;
    Reflesh_Calc();
    Reflesh_Text();
}

void Unit_Tier_UP::Click_Sel_Unit() {
    // perform() asks chosen() again in every frame, so the unit must not change while it runs.
    if (paform_flag) return;
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
    UNITLIST_base::Open_Window();
}

void Unit_Tier_UP::End_UNITLIST_Calc() {
    Reflesh_Calc();
}

void Unit_Tier_UP::Push_Unit_Disc(bool plus_flag) {
    disc_hold.Push_Unit_Disc(plus_flag);
}

void Unit_Tier_UP::Push_Rank_Disc(bool plus_flag) {
    disc_hold.Push_Rank_Disc(plus_flag);
}

// The release of a plus or minus button ends here, whichever stock it belongs to.
void Unit_Tier_UP::Up_Disc_Button() {
    Reset_DISC_Button();
}

void Unit_Tier_UP::Reset_DISC_Button() {
    disc_hold.Reset_DISC_Button();
}

void Unit_Tier_UP::Click_Run_button() {
    // Sealed, or a performance already running: a second tap pays nothing.
    if (paform_flag || (Seal_img && Seal_img->active_self())) return;
    const auto u = chosen();
    if (u == UNIT_KND::None) return;
    // The order takes the amounts shown on the screen and reads the tier now, before apply() is
    // called.
    const upgrade::TierUp order{.unit = u,
                                .use_unit_disc = use_UNIT_DISC,
                                .use_rank_disc = use_RANK_DISC,
                                .from_tier = SAVE_DAT_scr::UNIT_DAT(u)->TIER()};
    // A returned value is a refusal: its text goes onto the seal and no performance starts. The
    // lines after this block run only when the order went through.
    if (auto no = upgrade::apply(order)) {
        upgrade::show(Seal_img, true);
        upgrade::set_text(Seal_text, no->text);
        return;
    }
    Reset_DISC_Button();
    // perform() sets its opening state only when the count is exactly 0. Without this reset the
    // disc would not return to the unit and the two sounds would stay marked as played.
    paform_cnt = 0.0f;
    paform_flag = true;
    upgrade::show(Tier_Main_screen, false);
    upgrade::show(Tier_Paform_screen, true);
    // Undone by the matching call with true at the end of perform().
    Active_Screen_Shift(false);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Unit_Tier_UP::Click_Return_Button() {
    if (paform_flag) return;
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
}

// Brings the screen back to a fresh state for whatever chosen() now gives. The amounts are zeroed
// before the redraws because the disc texts and the run button read them. The seal goes on first,
// and only Reflesh_Run_Button may take it off.
void Unit_Tier_UP::Reflesh_Calc() {
    use_UNIT_DISC = 0;
    use_RANK_DISC = 0;
    disc_hold.DISC_push_cnt = 0;
    upgrade::show(Seal_img, true);
    Reflesh_Text();
    Reflesh_Unit_Img();
    Reflesh_Run_Button();
}

void Unit_Tier_UP::disc_texts() {
    const auto u = chosen();
    if (u == UNIT_KND::None) {
        upgrade::set_text(Use_Unit_DISC_text, "0/0");
        upgrade::set_text(Use_Rank_DISC_text, "0/0");
        return;
    }
    auto r = SAVE_DAT_scr::UNIT_DAT(u);
    // The rank is that of the Status_knd record, as in fixed_update, so the stock shown here is
    // the one handed to Step().
    const auto rank = CHAR_DATA_battle::Out_Unit_base_dat(r->Status_knd).rank;
    upgrade::set_text(Use_Unit_DISC_text, base::cformat("{0}/{1}", use_UNIT_DISC, r->DISC_NUM()));
    upgrade::set_text(Use_Rank_DISC_text, base::cformat("{0}/{1}", use_RANK_DISC, SAVE_DAT_scr::get_ITEM_DISC(rank)));
}

void Unit_Tier_UP::Reflesh_Text() {
    const auto u = chosen();
    const auto money = SAVE_DAT_scr::BATTLE_MONEY();
    if (u == UNIT_KND::None) {
        upgrade::set_text(Unit_name_text, "");
        upgrade::set_text(Now_Num_text, "");
        for (std::size_t i = 0; i < Tier_text.size(); ++i) {
            upgrade::set_text(Tier_text[i], base::cformat("[DEEP:{0:D2}] Cost:---", i + 1));
            upgrade::set_colour(Tier_text[i], theme::coral);
        }
        if (Unit_DISC_01) Unit_DISC_01->object().set_active(false);
        if (Rank_DISC_02) {
            Rank_DISC_02->object().set_active(true);
            Rank_DISC_02->picture = shell::package::picture("Img/Common/DISC_00");
        }
        upgrade::set_text(Now_Tier_text, "DEEP：--");
        disc_texts();
        upgrade::set_text(Money_text, base::cformat("{0:#,0}\n↓\n---,---,---", money));
        upgrade::set_colour(Money_text, theme::text);
        return;
    }
    auto r = SAVE_DAT_scr::UNIT_DAT(u);
    const auto& status = CHAR_DATA_battle::Out_Unit_base_dat(r->Status_knd);
    const auto& own = CHAR_DATA_battle::Out_Unit_base_dat(u);
    const auto tier = static_cast<std::int32_t>(r->TIER());
    upgrade::set_text(Unit_name_text, base::cformat("{0}", r->custom_name));
    // Tiers 0 to 3 read 00 to 03, and 4 or more reads MAX, the same limit at which
    // Reflesh_Run_Button seals the button.
    upgrade::set_text(Now_Tier_text, tier >= 4 ? std::string("DEEP：MAX") : base::cformat("DEEP：{0:D2}", tier));
    upgrade::set_text(Now_Num_text, base::cformat("必要DISC数\n0/{0}", upgrade::tier_up_need(u)));
    // Row i stands for stage i + 1. Its abilities come from the Status_knd record, its cost from
    // the unit's own. Stages not yet reached are coral: at tier 2, stages 1 and 2 have the plain
    // colour and 3 and 4 are coral.
    for (std::size_t i = 0; i < Tier_text.size(); ++i) {
        const auto stage = static_cast<std::int32_t>(i) + 1;
        std::string text = base::cformat("[DEEP:{0:D2}] Cost:{1}", stage,
                                         CHAR_DATA_battle::Tier_Cost_TIER(own.cost_knd, static_cast<std::uint8_t>(i)));
        // A record may list fewer stages than there are rows; such a row keeps only its cost line.
        if (i < status.Tier_dat.size()) {
            for (auto a : status.Tier_dat[i]) {
                auto dat = Ability_State::Out_Abiity_dat(a);
                text += base::cformat("\n・{0}", dat ? dat->name : std::string());
            }
        }
        upgrade::set_text(Tier_text[i], text);
        upgrade::set_colour(Tier_text[i], tier < stage ? theme::coral : theme::text);
    }
    if (Unit_DISC_01) {
        Unit_DISC_01->object().set_active(true);
        Unit_DISC_01->picture = Load_Asset::Get_Unit_icon(r->Status_knd);
    }
    if (Eff_DISC_char_img) Eff_DISC_char_img->picture = Load_Asset::Get_Unit_icon(r->Status_knd);
    if (Rank_DISC_02) {
        Rank_DISC_02->object().set_active(true);
        Rank_DISC_02->picture =
            upgrade::cached_picture(base::cformat("Img/Item/UNIT_DISC_{0}.png", base::enum_name(status.rank)));
    }
    disc_texts();
    // The price grows with the tier: one COST_MONEY from tier 0, three from tier 2. It is worked
    // out in 64 bits, and a result below zero turns the text coral. Reflesh_Run_Button repeats
    // this sum, so the two must change together.
    const std::int64_t cost = static_cast<std::int64_t>(COST_MONEY) * (tier + 1);
    const std::int64_t after = money - cost;
    upgrade::set_text(Money_text, base::cformat("{0:#,0}\n↓{1:#,0}\n{2:#,0}", money, -cost, after));
    upgrade::set_colour(Money_text, after < 0 ? theme::coral : theme::text);
}

void Unit_Tier_UP::Reflesh_Unit_Img() {
    const auto u = chosen();
    if (u == UNIT_KND::None || !Unit_img) {
        Loading_model.Reset_Loading();
        return;
    }
    const auto& app = CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->App_knd);
    Loading_model.Set_Battle_Unit(app.Knd, app.img_scale * 512.0f, *Unit_img, "");
}

// Tests the obstacles in order and shows the first that holds: no unit, highest tier, too little
// money, too few discs. Discs from both stocks count alike, so a need of 5 is met by 3 of the
// unit's own and 2 of its rank. A need of 0 never lifts the seal.
void Unit_Tier_UP::Reflesh_Run_Button() {
    const auto u = chosen();
    std::string seal;
    if (u == UNIT_KND::None) {
        seal = "ユニットが選択されてません";
    } else {
        auto r = SAVE_DAT_scr::UNIT_DAT(u);
        const auto need = upgrade::tier_up_need(u);
        if (r->TIER() > 3)
            seal = "---ＭＡＸ---";
        else if (static_cast<std::int64_t>(SAVE_DAT_scr::BATTLE_MONEY()) -
                     static_cast<std::int64_t>(COST_MONEY) * (r->TIER() + 1) <
                 0)
            seal = "戦闘用のお金が足りません";
        else if (need != 0 && use_UNIT_DISC + use_RANK_DISC >= need) {
            upgrade::show(Seal_img, false);
            return;
        } else
            seal = "素材が足りていません";
    }
    upgrade::show(Seal_img, true);
    upgrade::set_text(Seal_text, seal);
}

void Unit_Tier_UP::Finish_Model_load() {
    // Dropped before the test below, so an old copy goes away even when there is no new model to
    // clone, and copies do not pile up.
    ui::drop(Eff_Anim_obj);
    if (!Loading_model.Anim_obj || !Eff_Unit_Zoom_img) return;
    auto& copy = Loading_model.Anim_obj->clone(*Eff_Unit_Zoom_img);
    Eff_Anim_obj = engine::Ref<engine::Object>(&copy);
    const auto u = chosen();
    const float s = model_scale();
    if (u != UNIT_KND::None) {
        const auto& app = CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->App_knd);
        copy.position = {app.look_stand.x * s, app.look_stand.y * s, 0.0f};
    }
    // The copy starts fully transparent and stays unseen until perform() gives it some opacity.
    if (auto* m = model_of(Eff_Anim_obj)) m->color({0.0f, 0.0f, 0.0f, 0.0f});
}

// Works only while a disc button is held, a unit is chosen and no performance runs. The texts and
// the seal are redrawn after each step, so the seal can lift or return while the button is still
// down.
void Unit_Tier_UP::fixed_update() {
    const auto u = chosen();
    if (u == UNIT_KND::None || paform_flag || !disc_hold.held()) return;
    auto r = SAVE_DAT_scr::UNIT_DAT(u);
    const auto need = upgrade::tier_up_need(u);
    const auto rank = CHAR_DATA_battle::Out_Unit_base_dat(r->Status_knd).rank;
    disc_hold.Step(need, use_UNIT_DISC, use_RANK_DISC, r->DISC_NUM(), SAVE_DAT_scr::get_ITEM_DISC(rank));
    disc_texts();
    upgrade::set_text(Now_Num_text, base::cformat("必要DISC数\n{0}/{1}", use_UNIT_DISC + use_RANK_DISC, need));
    Reflesh_Run_Button();
}

// Plays one frame, staged by the seconds in paform_cnt. The disc is thrown aside from 0.5 to 1 and
// drifts until 2 while the copy pulses; then the copy swells and fades until 4 under the caption,
// and at 5 the screen is restored. The count is advanced last, so the first frame sees exactly 0.
void Unit_Tier_UP::perform() {
    const float t = paform_cnt;
    const float s = model_scale();
    float y0 = 0.0f;
    // The disc travels at the height where Finish_Model_load placed the copy, look_stand.y times
    // the same scale.
    if (const auto u = chosen(); u != UNIT_KND::None)
        y0 = CHAR_DATA_battle::Out_Unit_base_dat(SAVE_DAT_scr::UNIT_DAT(u)->App_knd).look_stand.y * s;
    upgrade::set_text(Paform_cnt_text, base::cformat("演出時間：{0}", t));
    // Null while no copy exists; the disc, the sounds and the timing go on without it.
    auto* copy = model_of(Eff_Anim_obj);
    auto place_disc = [this](float x, float y, float turn) {
        if (!Eff_DISC_obj) return;
        Eff_DISC_obj->position = {x, y, 0.0f};
        Eff_DISC_obj->rotation = {0.0f, 0.0f, turn};
    };
    if (t == 0.0f) {
        if (copy) copy->color({0.0f, 0.0f, 0.0f, 0.0f});
        place_disc(0.0f, y0, 0.0f);
        upgrade::show(Eff_DISC_obj, true);
        upgrade::show(TIER_UP_text, false);
        Start_SE_01 = Start_SE_02 = false;
    }
    // A frame can land anywhere past 0.4, so the test is "at or after" and the flag keeps the
    // sound to one start.
    if (t >= 0.4f && !Start_SE_01) {
        Start_SE_01 = true;
        SE_control::Start_SE(SE_control::SE_KND::ASSEM_TIER_01, -1.0f, 1.25f);
    }
    if (t >= 2.0f && !Start_SE_02) {
        Start_SE_02 = true;
        SE_control::Start_SE(SE_control::SE_KND::ASSEM_TIER_02);
    }
    if (t >= 0.5f && t < 1.0f) {
        // Maps the half second onto 0 to 1 for the curve. At 1 the disc stands at -340 after a
        // full turn, which is where the drift below begins, so there is no jump.
        const float u = DISC_curve.evaluate((t - 0.5f) * 2.0f);
        place_disc(-340.0f * u, y0, 360.0f * u);
        if (copy) copy->color({0.0f, 0.0f, 0.0f, 0.0f});
    } else if (t >= 1.0f && t < 2.0f) {
        place_disc(-340.0f - 130.0f * (t - 1.0f), y0, 360.0f * (t - 1.0f));
        // Ten pulses in this second, with f running from 0 to 1 in each. At t = 1.25, x is 2.5 and
        // f is 0.5, so the copy has opacity 0.25 and twice its normal scale.
        const float x = 10.0f * (t - 1.0f);
        const float f = x - std::floor(x);
        if (copy) {
            copy->color({0.0f, 0.0f, 0.0f, 0.5f - 0.5f * f});
            Eff_Anim_obj->scale = {s * (1.0f + 2.0f * f), s * (1.0f + 2.0f * f), 1.0f};
        }
        // The model and its copy get the same state at each stage, so that the shadow keeps the
        // model's pose.
        set_motion(Loading_model.Anim_obj, 5);
        set_motion(Eff_Anim_obj, 5);
    } else if (t >= 2.0f && t < 4.0f) {
        if (copy) {
            // The parts' fade and the copy's half opacity together.
            copy->color({0.0f, 0.0f, 0.0f, (1.0f - 0.5f * (t - 2.0f)) * 0.5f});
            // At t = 3 the copy is at 2.5 times its scale with opacity 0.25; towards 4 it nears 4
            // times and vanishes.
            Eff_Anim_obj->scale = {s * (1.0f + 1.5f * (t - 2.0f)), s * (1.0f + 1.5f * (t - 2.0f)), 1.0f};
        }
        set_motion(Loading_model.Anim_obj, 3);
        set_motion(Eff_Anim_obj, 3);
        upgrade::show(TIER_UP_text, true);
        upgrade::show(Eff_DISC_obj, false);
    }
    if (t >= PERFORM_END) {
        set_motion(Loading_model.Anim_obj, 0);
        set_motion(Eff_Anim_obj, 0);
        if (copy) {
            copy->color({0.0f, 0.0f, 0.0f, 0.0f});
            Eff_Anim_obj->scale = {s, s, 1.0f};
        }
        paform_flag = false;
        // The name side stays visible during the performance and still shows the old tier up to
        // here. This call redraws it from the save and sets the used discs back to 0.
        Reflesh_Calc();
        UNITLIST_base::Reflesh_Unit_Button();
        upgrade::show(Tier_Main_screen, true);
        upgrade::show(Tier_Paform_screen, false);
        Active_Screen_Shift(true);
        return;
    }
    paform_cnt += engine::time::delta();
}

void Unit_Tier_UP::update() {
    // Runs in every frame, with or without a performance, since a finished load is what leads to
    // Finish_Model_load.
    Loading_model.Loading_Calc();
    if (UNITLIST_base::Refresh_flag_OutPut()) UNITLIST_base::Refresh_flag_OutPut(false);
    if (paform_flag) perform();
}
