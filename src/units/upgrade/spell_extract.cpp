/*
 * Drives a screen where a unit and one of its four innate spells are picked, discs are counted in
 * while a button is held, and a run pays and then plays a timed performance. The choice lives in
 * sel_unit_list, sel_spell and the two use counts; order() packs them for upgrade::check, which
 * decides the run button, and for upgrade::apply, which carries the order out. fixed_update moves
 * the held amounts, while update repaints the slots and steps the performance. paform_flag blocks
 * picking, counting, running and leaving until the performance ends. SetUp must come first, as it
 * ties the unit list to this screen.
 */
#include "units/upgrade/spell_extract.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/items/item_kinds.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "units/unit_list.h"
#include "units/upgrade/spell_common.h"

using CHAR_DATA_battle::UNIT_KND;
using SE = SE_control::SE_KND;

namespace {

// The item is found by joining "DISC_UP_" and the rank's enum name, so the names in the two enums
// must stay in step. A rank without a matching item gets the picture of ITEM_KND::None.
engine::PictureRef rank_disc_picture(GAME_define::RANK_KND rank) {
    const auto item =
        base::enum_parse<ITEM_DATA::ITEM_KND>(std::string("DISC_UP_") + std::string(base::enum_name(rank)));
    return Load_Asset::Get_Item_img(item.value_or(ITEM_DATA::ITEM_KND::None));
}

}  // namespace

// An empty list counts as None, so callers have a single "no unit" value to test.
UNIT_KND Unit_Spell_Out::chosen() const {
    return sel_unit_list->empty() ? UNIT_KND::None : sel_unit_list->front();
}

// Built afresh at each call from the current fields; slot is -1 while no spell is picked.
upgrade::Extract Unit_Spell_Out::order() const {
    return {.unit = chosen(), .slot = sel_spell, .use_unit_disc = use_UNIT_DISC, .use_rank_disc = use_RANK_DISC};
}

// The test keeps slot -1 away from extract_price, and the need then shows as 0.
int Unit_Spell_Out::price() const {
    return sel_spell < 0 ? 0 : upgrade::extract_price(chosen(), sel_spell);
}

void Unit_Spell_Out::SetUp() {
    run_flag = false;
    paform_flag = false;
    if (Spell_Out_Main_screen) Spell_Out_Main_screen->set_active(true);
    if (Spell_Out_Paform_screen) Spell_Out_Paform_screen->set_active(false);
    // Rewritten in place, so the vector shared with the unit list stays the same object.
    sel_unit_list->assign(1, UNIT_KND::None);
    UNITLIST_base::Reset();
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_SPELL_OUT, sel_unit_list, nullptr, 0.75f);
    // The unit list keeps this callback after SetUp returns, so it holds a Ref that is tested
    // before the call instead of a bare this.
    UNITLIST_base::End_Function = [self = engine::Ref<Unit_Spell_Out>(this)] {
        if (self) self->End_UNITLIST_Calc();
    };
    // Cleared before Reflesh_Calc, because the price and the run check both read it.
    sel_spell = -1;
    Reflesh_Calc();
    if (Unit_base) Unit_base->position = {upgrade::SPELL_UNIT_REST_X, -200.0f, 0.0f};
    Magic_circle_flag = false;
    Thunder_flag = false;
}

void Unit_Spell_Out::Click_Sel_Unit() {
    if (paform_flag) return;
    SE_control::Start_SE(SE::SELECT_01);
    UNITLIST_base::Open_Window();
}

// Runs through End_Function when the unit list is done. The slot is dropped because it pointed
// into the former unit's spells.
void Unit_Spell_Out::End_UNITLIST_Calc() {
    use_UNIT_DISC = 0;
    use_RANK_DISC = 0;
    sel_spell = -1;
    Reflesh_Calc();
}

// Zeroes the discs before the redraw, since the texts and the run check read them. sel_spell is
// left alone, so after a performance the same spell is still picked with nothing put in.
void Unit_Spell_Out::Reflesh_Calc() {
    use_UNIT_DISC = 0;
    use_RANK_DISC = 0;
    run_flag = false;
    Reflesh_Text();
    Reflesh_Unit_Img();
    Reflesh_Run_Button();
    // Reflesh_Text has just painted the slots quiet; this makes update put the highlight back.
    reflesh_sel_spell = true;
}

void Unit_Spell_Out::Reflesh_Unit_Img() {
    const auto unit = chosen();
    if (unit == UNIT_KND::None || !Unit_img) {
        Loading_model.Reset_Loading();
        return;
    }
    upgrade::load_unit_model(Loading_model, SAVE_DAT_scr::UNIT_DAT(unit)->App_knd, *Unit_img);
}

// Writes amount put in over amount owned for both stocks. Reflesh_Text and the held-button step
// share it, so the two displays cannot drift apart.
void Unit_Spell_Out::show_amounts() {
    const auto unit = chosen();
    if (unit == UNIT_KND::None) return;
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    const auto rank = CHAR_DATA_battle::Out_Unit_base_dat(u->Status_knd).rank;
    if (Use_Unit_DISC_text) Use_Unit_DISC_text->text(base::cformat("{0}/{1}", use_UNIT_DISC, u->DISC_NUM()));
    if (Use_Rank_DISC_text)
        Use_Rank_DISC_text->text(base::cformat("{0}/{1}", use_RANK_DISC, SAVE_DAT_scr::get_ITEM_DISC(rank)));
}

void Unit_Spell_Out::Reflesh_Text() {
    const auto unit = chosen();
    if (unit == UNIT_KND::None) {
        if (Unit_name_text) Unit_name_text->text("");
        if (Need_Num_text) Need_Num_text->text("");
        for (auto& b : Spell_button)
            if (b) upgrade::set_button_look(*b, theme::quiet);
        for (auto& t : Spell_name)
            if (t) t->text("------");
        if (Unit_DISC) Unit_DISC->object().set_active(false);
        if (Rank_DISC) {
            Rank_DISC->object().set_active(true);
            // The scene loads the plain disc; elsewhere (tests) the placeholder stands in.
            const std::string plain = "Img/Common/DISC_00.png";
            Rank_DISC->picture =
                Load_Asset::Address_Sprite.contains(plain) ? Load_Asset::Get_Asset_Sprite(plain) : Load_Asset::None_img;
        }
        if (Use_Unit_DISC_text) Use_Unit_DISC_text->text("0/0");
        if (Use_Rank_DISC_text) Use_Rank_DISC_text->text("0/0");
        run_flag = false;
        return;
    }
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    const auto& status = CHAR_DATA_battle::Out_Unit_base_dat(u->Status_knd);
    if (Unit_name_text) Unit_name_text->text(base::cformat("{0}", u->custom_name));
    // The literal 0 is right because both callers, Reflesh_Calc and Click_Sel_Spell, zero the
    // discs before they come here.
    if (Need_Num_text) Need_Num_text->text(base::cformat("必要DISC数\n0/{0}", price()));
    for (int i = 0; i < 4; ++i) {
        if (Spell_button.at(i)) upgrade::set_button_look(*Spell_button.at(i), theme::quiet);
        if (Spell_name.at(i)) Spell_name.at(i)->text(upgrade::spell_name(upgrade::innate_spell(unit, i)));
    }
    const auto icon = Load_Asset::Get_Unit_icon(u->Status_knd);
    if (Unit_DISC) {
        Unit_DISC->object().set_active(true);
        Unit_DISC->picture = icon;
    }
    if (Eff_DISC_char_img) Eff_DISC_char_img->picture = icon;
    if (Rank_DISC) {
        Rank_DISC->object().set_active(true);
        Rank_DISC->picture = rank_disc_picture(status.rank);
    }
    show_amounts();
}

// upgrade::check returns a reason when the order cannot run and nothing when it can, so run_flag
// is its negation and the reason becomes the button's label.
void Unit_Spell_Out::Reflesh_Run_Button() {
    const auto no = upgrade::check(order());
    run_flag = !no;
    std::string text = "抽出開始！";
    const theme::ButtonLook* look = &theme::primary;
    if (no) {
        // The short mix is recognised by its wording alone: this literal must match the message
        // from the rules, or the button falls back to the danger look.
        text = no->text;
        // Only a short mix is worth topping up; every other reason is a hard stop.
        look = text == "素材が足りていません" ? &theme::valued : &theme::danger;
    }
    if (Run_text) Run_text->text(text);
    if (Run_Button) upgrade::set_button_look(*Run_Button, *look);
}

// A tap on the picked slot lets it go: with sel_spell at 2, tapping 2 gives -1 and tapping 1 gives
// 1. Slots without a spell are ignored. The discs go back to zero because the price depends on the
// slot.
void Unit_Spell_Out::Click_Sel_Spell(int spell_num) {
    if (paform_flag || chosen() == UNIT_KND::None) return;
    if (upgrade::innate_spell(chosen(), spell_num) == Spell_State::SPELL_KND::None) return;
    sel_spell = sel_spell == spell_num ? -1 : spell_num;
    use_UNIT_DISC = 0;
    use_RANK_DISC = 0;
    reflesh_sel_spell = true;
    Reflesh_Text();
    Reflesh_Run_Button();
    SE_control::Start_SE(SE::SELECT_02);
}

// Only records the hold; the amounts move in fixed_update. Without a picked spell there is no
// price to count towards.
void Unit_Spell_Out::Push_Unit_Disc(bool plus_flag) {
    if (sel_spell < 0 || paform_flag) return;
    disc_hold.Push_Unit_Disc(plus_flag);
}

void Unit_Spell_Out::Push_Rank_Disc(bool plus_flag) {
    if (sel_spell < 0 || paform_flag) return;
    disc_hold.Push_Rank_Disc(plus_flag);
}

// Has no paform_flag test, so letting go of a button during the performance still ends the hold.
void Unit_Spell_Out::Reset_DISC_Button() {
    disc_hold.Reset_DISC_Button();
}

void Unit_Spell_Out::fixed_update() {
    const auto unit = chosen();
    if (unit == UNIT_KND::None || sel_spell < 0 || paform_flag || !disc_hold.held()) return;
    auto u = SAVE_DAT_scr::UNIT_DAT(unit);
    const auto rank = CHAR_DATA_battle::Out_Unit_base_dat(u->Status_knd).rank;
    const int need = price();
    // Step works on int copies because the fields are 16 bits wide; the results must lie within 0
    // to 65535 to survive the casts below.
    int use_unit = use_UNIT_DISC, use_rank = use_RANK_DISC;
    disc_hold.Step(need, use_unit, use_rank, u->DISC_NUM(), SAVE_DAT_scr::get_ITEM_DISC(rank));
    use_UNIT_DISC = static_cast<std::uint16_t>(use_unit);
    use_RANK_DISC = static_cast<std::uint16_t>(use_rank);
    show_amounts();
    // With 3 unit discs and 2 rank discs towards a need of 10, this shows 5/10.
    if (Need_Num_text) Need_Num_text->text(base::cformat("必要DISC数\n{0}/{1}", use_unit + use_rank, need));
    Reflesh_Run_Button();
}

void Unit_Spell_Out::Click_Run_button() {
    // The performance's first frame has not cleared the flag yet: a second tap must not pay again.
    if (!run_flag || paform_flag) return;
    const auto o = order();
    const auto spell = upgrade::innate_spell(o.unit, o.slot);
    // Like check, apply returns a reason on refusal. No performance starts then, and the button is
    // worked out again to show what stands in the way.
    if (upgrade::apply(o)) {
        Reflesh_Run_Button();
        return;
    }
    run_flag = false;
    // Without this a hold would outlast the performance and go on adding discs afterwards, as the
    // spell stays picked.
    Reset_DISC_Button();
    // Must be exactly zero: Calc_Paform does its first-frame reset on t == 0.
    paform_cnt = 0.0f;
    paform_flag = true;
    if (Spell_Out_Main_screen) Spell_Out_Main_screen->set_active(false);
    if (Spell_Out_Paform_screen) Spell_Out_Paform_screen->set_active(true);
    Active_Screen_Shift(false);
    if (Unit_base) Unit_base->position = {-400.0f, -300.0f, 0.0f};
    if (Chip_after) Chip_after->picture = upgrade::chip_picture(spell);
    // The blank chip the disc turns into.
    if (Chip_before) Chip_before->picture = Load_Asset::Get_Spell_Chip_img(Spell_State::ELEMENT_KND::None);
    if (Eff_Spell_name_frame) {
        if (auto* t = upgrade::text_of(*Eff_Spell_name_frame)) {
            t->text(upgrade::spell_name(spell));
            t->color = theme::text.with_alpha(0.0f);
        }
        if (auto* img = Eff_Spell_name_frame->get<engine::Graphic>()) img->color = upgrade::white_alpha(0.0f);
    }
    if (Chip_before) Chip_before->color = upgrade::white_alpha(1.0f);
    if (Chip_after) Chip_after->color = upgrade::white_alpha(0.0f);
    Magic_circle_flag = false;
    Thunder_flag = false;
    SE_control::Start_SE(SE::SELECT_03);
}

void Unit_Spell_Out::Click_Return_Button() {
    if (paform_flag) return;
    SE_control::Start_SE(SE::CANCEL_01);
    if (Assembly_main_obj) Assembly_main_obj->Go_Unit_Upgrade();
}

void Unit_Spell_Out::update() {
    Loading_model.Loading_Calc();
    // The choice reaches this screen through End_Function, so the list's flag is just cleared
    // here.
    if (UNITLIST_base::Refresh_flag_OutPut()) UNITLIST_base::Refresh_flag_OutPut(false);
    // Stepped before the repaint below, so the highlight asked for at the end of a performance
    // appears in the same frame.
    if (paform_flag) Calc_Paform();
    if (reflesh_sel_spell) {
        for (int i = 0; i < 4; ++i)
            if (Spell_button.at(i))
                upgrade::set_button_look(*Spell_button.at(i), i == sel_spell ? theme::valued : theme::quiet);
        reflesh_sel_spell = false;
    }
}

// Plays the performance from the time at the start of the frame: the disc drops from 0.5 s, sinks
// and turns into the chip from 1.25 s, and the name rises from 2.5 s. From 4.5 s the picture holds
// until the close at 5.5 s.
void Unit_Spell_Out::Calc_Paform() {
    const float t = paform_cnt;
    if (Paform_cnt_text) Paform_cnt_text->text(base::cformat("演出時間：{0}", t));
    if (t == 0.0f) {
        if (Eff_DISC_obj) {
            Eff_DISC_obj->position = {0.0f, 0.0f, 0.0f};
            Eff_DISC_obj->rotation = {0.0f, 0.0f, 0.0f};
        }
        if (TIER_UP_text) TIER_UP_text->set_active(false);
        Start_SE_01 = Start_SE_02 = Start_SE_03 = false;
    }
    // A threshold with a flag, not an exact time, so a long frame cannot skip the sound and later
    // frames do not repeat it.
    if (t >= 0.4f && !Start_SE_01) {
        Start_SE_01 = true;
        SE_control::Start_SE(SE::ASSEM_TIER_01, -1.0f, 0.9f);
    }
    if (t >= 0.9f && !Start_SE_02) {
        Start_SE_02 = true;
        SE_control::Start_SE(SE::ASSEM_SPELL_OUT_01, -1.0f, 0.9f);
    }
    if (t >= 2.5f && !Start_SE_03) {
        Start_SE_03 = true;
        SE_control::Start_SE(SE::ASSEM_SPELL_OUT_02);
    }
    if (t >= 0.5f && t < 1.25f) {
        upgrade::set_motion(Loading_model, 4);
        // Maps 0.5 to 1.25 s onto 0 to 1. At t = 0.95 the input is 0.6, where the curve reaches 1:
        // the disc is at -340 after one full turn.
        const float u = DISC_curve.evaluate((t - 0.5f) / 0.75f);
        if (Eff_DISC_obj) {
            Eff_DISC_obj->position = {0.0f, -340.0f * u, 0.0f};
            Eff_DISC_obj->rotation = {0.0f, 0.0f, -360.0f * u};
        }
    } else if (t >= 1.25f && t < 2.5f) {
        // Goes on from the landing at -340. By 2.5 s d is 1.25, so the disc has sunk another 130
        // to -470 and made ten turns.
        const float d = t - 1.25f;
        if (Eff_DISC_obj) {
            Eff_DISC_obj->position = {0.0f, -340.0f - 104.0f * d, 0.0f};
            Eff_DISC_obj->rotation = {0.0f, 0.0f, -2880.0f * d};
        }
        // The rate 0.8 completes the cross-fade over the 1.25 s of this stage, since 0.8 × 1.25 =
        // 1.
        if (Chip_before) Chip_before->color = upgrade::white_alpha(1.0f - 0.8f * d);
        if (Chip_after) Chip_after->color = upgrade::white_alpha(0.8f * d);
        if (!Magic_circle_flag) {
            Magic_circle_flag = true;
            if (Magic_Circle_Eff) {
                Magic_Circle_Eff->speed(0.7f);
                Magic_Circle_Eff->play();
            }
        }
        if (!Thunder_flag) {
            Thunder_flag = true;
            if (Thunder_Eff) {
                Thunder_Eff->speed(1.5f);
                Thunder_Eff->play();
            }
        }
    } else if (t >= 2.5f && t < 4.5f) {
        const float a = std::min(t - 2.5f, 1.0f);
        upgrade::set_motion(Loading_model, 3);
        // The last cross-fade frame may fall short of 2.5 s, so the final alphas are set outright.
        if (Chip_before) Chip_before->color = upgrade::white_alpha(0.0f);
        if (Chip_after) Chip_after->color = upgrade::white_alpha(1.0f);
        if (Eff_Spell_name_frame) {
            if (auto* img = Eff_Spell_name_frame->get<engine::Graphic>()) img->color = {1.0f, 0.35f, 0.3f, a};
            if (auto* txt = upgrade::text_of(*Eff_Spell_name_frame)) txt->color = {1.0f, 1.0f, 1.0f, a};
            Eff_Spell_name_frame->position = {300.0f, -100.0f + 50.0f * (t - 2.5f), 0.0f};
        }
        if (TIER_UP_text) TIER_UP_text->set_active(true);
    }
    if (t >= 5.5f) {
        upgrade::set_motion(Loading_model, 0);
        paform_flag = false;
        if (Magic_Circle_Eff) Magic_Circle_Eff->stop();
        if (Thunder_Eff) Thunder_Eff->stop();
        // Follows the clearing of paform_flag and checks the order again with no discs put in.
        Reflesh_Calc();
        UNITLIST_base::Reflesh_Unit_Button();
        if (Spell_Out_Main_screen) Spell_Out_Main_screen->set_active(true);
        if (Spell_Out_Paform_screen) Spell_Out_Paform_screen->set_active(false);
        Active_Screen_Shift(true);
        if (Unit_base) Unit_base->position = {upgrade::SPELL_UNIT_REST_X, -200.0f, 0.0f};
    }
    paform_cnt += engine::time::delta();
}
