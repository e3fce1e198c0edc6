/*
 * Lets the player pick a target and a donor, pays for the change and plays it. The unit list
 * window is handed one shared vector per choice; update watches its refresh flag and has
 * Set_Sel_Unit redraw both stages from those vectors. A decision goes through upgrade::apply,
 * after which the staged models are cloned for the performance and the choices emptied. From then
 * on Calc_App_Animation runs once per update on App_Anim_cnt until it hands the selection view
 * back. App_Anim_flag marks that span and makes the click handlers do nothing. Setup must run on
 * entry to start from empty choices.
 */
#include "units/upgrade/skin_change.h"

#include <algorithm>

#include "base/text_format.h"
#include "catalog/units/unit_catalog.h"
#include "engine/animation/model.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "units/unit_list.h"
#include "units/upgrade/spell_common.h"

using CHAR_DATA_battle::UNIT_KND;
using SE = SE_control::SE_KND;

namespace upgrade {

// The name replaces the only placeholder, in the brackets of the third log entry; the adjacent
// literals join into one format string.
std::string app_flavor_text(const std::string& root_name) {
    return base::cformat(
        "■■■へのアクセス.....成功\n\n\n同祖体読み込み.....発見\n\n参照先の断片名[{0}].....該当\n\n組成式の定義....."
        "完了\n\n現次元における類似点走査....完了\n\n第三次ソピアーの証明....確認\n\n懐疑的なアニミズム生成....完了\n\n"
        "低水準のペルソナ形成.....完了\n\n各セクションの関連付け.....終了\n\n収束作用の突破.....完了\n\n"
        "量子パラドクスを掌握.....成功\n\n黒い多次元の固定.....許容\n\n霞巡譚の座標を特定....発見\n\n"
        "■■ ■■の痕跡をトレース.....不可\n\n承認された世界の確認.....許可",
        root_name);
}

}  // namespace upgrade

// Only the front of each list counts. An empty list and a leading None both read as no choice, so
// callers need to test for None alone.
upgrade::Appearance Unit_App_scr::order() const {
    return {.target = sel_unit_list->empty() ? UNIT_KND::None : sel_unit_list->front(),
            .donor = app_unit_list->empty() ? UNIT_KND::None : app_unit_list->front()};
}

void Unit_App_scr::Setup() {
    if (Select_screen) Select_screen->set_active(true);
    if (Anim_screen) Anim_screen->set_active(false);
    if (App_frame) App_frame->set_active(false);
    App_Anim_flag = false;
    // Refilling the vector in place keeps the shared pointer that is handed to the unit list
    // window unchanged.
    sel_unit_list->assign(1, UNIT_KND::None);
    app_unit_list->assign(1, UNIT_KND::None);
    Set_Sel_Unit();
    if (Screen_Eff) Screen_Eff->object().set_active(false);
}

void Unit_App_scr::Click_Sel_Unit() {
    if (App_Anim_flag) return;
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::VIEW_STATUS, sel_unit_list, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    SE_control::Start_SE(SE::SELECT_01);
}

void Unit_App_scr::Click_App_Unit() {
    if (App_Anim_flag) return;
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_APP_CHANGE, app_unit_list, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    SE_control::Start_SE(SE::SELECT_01);
}

void Unit_App_scr::update() {
    Loading_model_before.Loading_Calc();
    Loading_model_after.Loading_Calc();
    // The flag is cleared after the redraw; left set, it would make every update load both stages
    // again.
    if (UNITLIST_base::Refresh_flag_OutPut()) {
        Set_Sel_Unit();
        UNITLIST_base::Refresh_flag_OutPut(false);
    }
    if (App_Anim_flag) Calc_App_Animation();
}

void Unit_App_scr::Set_Sel_Unit() {
    const auto o = order();
    if (o.target != UNIT_KND::None && Before_holder) {
        auto d = SAVE_DAT_scr::UNIT_DAT(o.target);
        // The target is staged in the look it wears now, which may already be another unit's; the
        // icon frame then shows its own kind. The donor below is staged as its own kind, since
        // that is the look it gives.
        upgrade::load_unit_model(Loading_model_before, d->App_knd, *Before_holder, true);
        if (Unit_name_text) Unit_name_text->text(base::cformat("{0}", d->custom_name));
        const bool other = d->App_knd != o.target;
        if (App_frame) App_frame->set_active(other);
        if (other && App_icon) App_icon->picture = Load_Asset::Get_Unit_icon(o.target);
    } else {
        Loading_model_before.Reset_Loading();
        if (Unit_name_text) Unit_name_text->text("");
        if (App_frame) App_frame->set_active(false);
    }
    if (o.donor != UNIT_KND::None && After_holder) {
        auto v = SAVE_DAT_scr::UNIT_DAT(o.donor);
        upgrade::load_unit_model(Loading_model_after, o.donor, *After_holder, true);
        if (App_name_text) App_name_text->text(base::cformat("{0}", v->custom_name));
        if (Cost_img) {
            Cost_img->object().set_active(true);
            Cost_img->picture = Load_Asset::Get_Unit_icon(o.donor);
        }
        // Shows the discs held and what the price would leave: 5 held at a price of 2 reads ×5→3.
        // This only previews the cost; paying is left to upgrade::apply.
        if (Cost_text)
            Cost_text->text(base::cformat("×{0}→{1}", v->DISC_NUM(),
                                          static_cast<int>(v->DISC_NUM()) - upgrade::appearance_price(o.donor)));
    } else {
        Loading_model_after.Reset_Loading();
        if (App_name_text) App_name_text->text("");
        if (Cost_text) Cost_text->text("");
        if (Cost_img) Cost_img->object().set_active(false);
    }
    const bool both = o.target != UNIT_KND::None && o.donor != UNIT_KND::None;
    if (Decision_button) upgrade::set_button_look(*Decision_button, both ? theme::primary : theme::danger);
}

void Unit_App_scr::Click_Start_App_Anim_Button() {
    if (App_Anim_flag) return;
    const auto o = order();
    // The rule refuses a missing choice and a donor short of discs; nothing is paid then.
    if (upgrade::apply(o)) return;
    // Paired with the call passing true when the performance ends.
    Active_Screen_Shift(false);
    if (Select_screen) Select_screen->set_active(false);
    if (Anim_screen) Anim_screen->set_active(true);
    App_Anim_flag = true;
    App_Anim_cnt = 0.0f;
    for (auto* h : {Perform_holder_before.get(), Perform_holder_after.get()}) {
        if (!h) continue;
        // Counting down keeps the remaining indices valid even if destroy removes a child at once,
        // and an empty holder skips the loop.
        for (std::size_t i = h->child_count(); i-- > 0;) h->child(i).destroy();
    }
    // The clones must be taken before Set_Sel_Unit below empties the stages. The staged model was
    // loaded before the change was applied, so this copy still has the old look.
    if (Perform_holder_before && Before_holder)
        for (std::size_t i = 0; i < Before_holder->child_count(); ++i)
            Before_holder->child(i).clone(*Perform_holder_before);
    if (Perform_holder_after && After_holder)
        for (std::size_t i = 0; i < After_holder->child_count(); ++i)
            After_holder->child(i).clone(*Perform_holder_after);
    if (Perform_holder_before) Perform_holder_before->set_active(true);
    if (Perform_holder_after) Perform_holder_after->set_active(false);
    if (Screen_Eff) Screen_Eff->object().set_active(false);
    if (Flavor_text_01) {
        Flavor_text_01->object().set_active(true);
        Flavor_text_01->text(upgrade::app_flavor_text(CHAR_DATA_battle::Out_Unit_base_dat(o.target).root_name_jp));
    }
    if (Flavor_text_02) Flavor_text_02->object().set_active(true);
    sel_unit_list->assign(1, UNIT_KND::None);
    app_unit_list->assign(1, UNIT_KND::None);
    // The choices are spent, so the stages behind the performance go back to empty. The local
    // order keeps both units for the rest of this method.
    Set_Sel_Unit();
    SE_control::Start_SE(SE::SELECT_01);
}

// Tints every model found under the holder, with grey running from 0 for a black silhouette to 1
// for full colour. The models are looked up on each call, so no list has to be kept in step with
// the clones.
void Unit_App_scr::colour_copy(engine::Object* holder, float grey) {
    if (!holder) return;
    std::vector<engine::animation::Model*> models;
    holder->get_all_in_children(models, true);
    const float g = std::clamp(grey, 0.0f, 1.0f);
    for (auto* m : models) m->color({g, g, g, 1.0f});
}

void Unit_App_scr::Calc_App_Animation() {
    const float t = App_Anim_cnt;
    // The exact comparison holds because the start handler sets the counter to zero and it
    // advances only at the end of this method. Clearing the flags here arms the four sound cues
    // again.
    if (t == 0.0f) {
        SE_control::Start_SE(SE::ASSEM_APP_01, 1.0f, 0.75f);
        SE_flag.fill(false);
    }
    // Each cue tests for having passed its time and then latches, so a long frame loses none: a
    // jump from 0.4 to 1.4 plays this cue and the next in the same update.
    if (t >= 0.5f && !SE_flag[0]) {
        SE_flag[0] = true;
        SE_control::Start_SE(SE::BATTLE_BLACK_OUT_01, 1.0f, 0.6f);
    }
    if (t >= 1.3f && !SE_flag[1]) {
        SE_flag[1] = true;
        SE_control::Start_SE(SE::ASSEM_APP_02, 0.8f, 1.0f);
    }
    if (t >= 1.9f && !SE_flag[2]) {
        SE_flag[2] = true;
        for (float pitch : {0.8f, 1.5f, 0.8f}) SE_control::Start_SE(SE::BATTLE_EXPLOSION_01, 1.0f, pitch);
    }
    if (t >= 2.3f && !SE_flag[3]) {
        SE_flag[3] = true;
        SE_control::Start_SE(SE::BATTLE_BLACK_OUT_01, 1.0f, 1.4f);
    }
    // The log's top line starts at the window's top and its last line reaches the bottom when the looks swap.
    if (Flavor_text_01) Flavor_text_01->object().position = {0.0f, -180.0f + 360.0f * std::min(t / 2.22f, 1.0f), 0.0f};
    // The old look darkens over the first half second, 0.5 grey at t = 0.25. The new one is
    // revealed at 2.22 still black and brightens from 3.0 to 3.5, reaching 0.5 grey at 3.25.
    colour_copy(Perform_holder_before.get(), t < 0.5f ? 1.0f - 2.0f * t : 0.0f);
    colour_copy(Perform_holder_after.get(), t < 3.0f ? 0.0f : t < 3.5f ? 2.0f * (t - 3.0f) : 1.0f);
    // The object's active state serves as the latch: the start handler hides it, and this starts
    // the effect once.
    if (t >= 0.5f && Screen_Eff && !Screen_Eff->object().active_self()) {
        Screen_Eff->object().set_active(true);
        Screen_Eff->play();
    }
    // Repeats on every later frame, which is harmless because it sets the same states again.
    if (t >= 2.22f) {
        if (Perform_holder_before) Perform_holder_before->set_active(false);
        if (Perform_holder_after) Perform_holder_after->set_active(true);
        if (Flavor_text_01) Flavor_text_01->object().set_active(false);
        if (Flavor_text_02) Flavor_text_02->object().set_active(false);
    }
    App_Anim_cnt += engine::time::delta();
    if (App_Anim_cnt >= 5.0f) {
        Active_Screen_Shift(true);
        if (Select_screen) Select_screen->set_active(true);
        if (Anim_screen) Anim_screen->set_active(false);
        if (Screen_Eff) Screen_Eff->stop(true);
        App_Anim_flag = false;
    }
}

void Unit_App_scr::Click_Return_Button() {
    // Leaving in the middle would skip the end of the performance, where Active_Screen_Shift(true)
    // is called.
    if (App_Anim_flag) return;
    SE_control::Start_SE(SE::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
}
