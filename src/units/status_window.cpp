/*
 * Shows one unit's full status in a tabbed window and writes some edits back to its record.
 * Opening sets the mode, resets the window, copies the unit's record into class-wide view fields
 * and then draws from those fields alone, so they must be filled before any drawing. Name edits go
 * to the record at once, while the role and the spell switches go back through
 * Set_Mother_and_Battle_data(). Active points to the live window, and update() runs the opening
 * growth and the popups.
 */
#include "units/status_window.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_labels.h"
#include "catalog/units/unit_stats.h"
#include "catalog/units/unit_strength.h"
#include "engine/scene/time.h"
#include "engine/widgets/scroll_view.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "units/button_common.h"
#include "units/unit_cell.h"
#include "units/unit_list.h"

using CHAR_DATA_battle::UNIT_KND;
using W = UNIT_STATE_Window;

namespace units {

// Makes one coloured line for a resistance. The three large marker values must be tested before
// the ranges, because they would also pass v >= 75. Whole numbers of this size are exact in a
// float, so comparing with == works. Examples: 80 reads 大耐性, 50 reads 耐性, -60 reads 弱点, -100 reads
// 大弱点, and anything strictly between -50 and 50 reads 通常.
std::string resist_line(const std::string& name, float v) {
    const std::string n = base::cformat("{0}", v);
    if (v == 9999999.0f) return name + "：<color=#00dcdc>完全無効</color>\n";
    if (v == 999999.0f) return name + "：<color=#00dc00>吸収</color>\n";
    if (v == 99999.0f) return name + "：<color=#dc00dc>反射</color>\n";
    if (v == 100.0f) return name + "：<color=#dcdc00>無効(" + n + ")</color>\n";
    if (v >= 75.0f) return name + "：<color=#0020ec>大耐性(" + n + ")</color>\n";
    if (v >= 50.0f) return name + "：<color=#0050dc>耐性(" + n + ")</color>\n";
    if (v <= -100.0f) return name + "：<color=#ec2000>大弱点(" + n + ")</color>\n";
    if (v <= -50.0f) return name + "：<color=#dc5000>弱点(" + n + ")</color>\n";
    return name + "：<color=#dcdcdc>通常(" + n + ")</color>\n";
}

// The difference shown behind a stat: 20 gives a red " (+20)", and -5 a blue " (-5)" whose sign
// comes from the number itself. Zero gives an empty text, so an unchanged stat stands alone.
std::string add_text(std::int32_t d) {
    if (d >= 1) return base::cformat("<color=#dc0000> (+{0})</color>", d);
    if (d < 0) return base::cformat("<color=#0000dc> ({0})</color>", d);
    return {};
}

std::string add_text(float d) {
    if (d > 0.0f) return base::cformat("<color=#dc0000> (+{0:F2})</color>", d);
    if (d < 0.0f) return base::cformat("<color=#0000dc> ({0:F2})</color>", d);
    return {};
}

}  // namespace units

namespace {

// Reads the stats with one flag for the whole set. Set_View_Unit_SAVE() calls it twice, with false
// for the current values and true for the base ones.
W::Stats save_stats(UNIT_KND k, bool base_flag) {
    using namespace CHAR_DATA_battle;
    W::Stats s;
    s.HP = SAVE_HP(k, base_flag);
    s.MP = SAVE_MP(k, base_flag);
    s.ATK = SAVE_ATK(k, base_flag);
    s.S_ATK = SAVE_S_ATK(k, base_flag);
    s.DEF = SAVE_DEF(k, base_flag);
    s.S_DEF = SAVE_S_DEF(k, base_flag);
    s.SPD = SAVE_SPD(k, base_flag);
    s.AVD = SAVE_AVD(k, base_flag);
    s.CRI = SAVE_CRI(k, base_flag);
    s.LUK = SAVE_LUK(k, base_flag);
    s.MOV = SAVE_MOV(k, base_flag);
    return s;
}

// Gives an empty text when there is no record for the kind, so an empty slot clears its label.
std::string ability_name(Ability_State::ABILITY_KND k) {
    auto d = Ability_State::Out_Abiity_dat(k);
    return d ? d->name : std::string();
}

using ui::set_text;

// Each step of the tier opens one more thing: 1 the bomb, 2 the flash bomb, 3 the unique ability,
// 4 the party skill. It must run after view_unit_tier is set and before draw_texts(), which picks
// its colours by these flags.
void set_unlock_flags() {
    W::view_bom_flag = W::view_unit_tier > 0;
    W::view_flash_flag = W::view_unit_tier > 1;
    W::view_unique_ability_flag = W::view_unit_tier > 2;
    W::view_party_skill_flag = W::view_unit_tier > 3;
}

}  // namespace

// Opens the window on an owned unit. It works without an object because it finds the window
// through Active; with none alive it still fills the view fields.
void W::Setup_window_UNITLIST(UK unit_knd) {
    if (Active) Active->show_tab(0);
    // Set before Ini_window(), which reads the mode to decide whether the walk buttons show.
    Status_window_knd = STATUS_WINDOW_KND::VIEW_UNITLIST;
    if (Active) Active->Ini_window(false);
    Set_View_Unit_SAVE(unit_knd);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

// Copies the record of k into the view fields and redraws. The catalogue supplies what the record
// does not hold, such as the unique ability and the party skill.
void W::Set_View_Unit_SAVE(UK k) {
    auto r = SAVE_DAT_scr::UNIT_DAT(k);
    if (Active && Active->Tacticse_frame) Active->Tacticse_frame->set_active(true);
    // Three kinds with separate uses: the base kind selects the catalogue entry, the appearance
    // kind the picture, and the status kind the rank and the name in the status heading.
    view_unit_knd = r->Base_knd;
    view_app_knd = r->App_knd;
    view_status_knd = r->Status_knd;
    view_unit_name = r->custom_name;
    view_unit_LV = r->LV();
    view_unit_LV_cap = r->LV_cap;
    view_unit_rank = CHAR_DATA_battle::Out_Unit_base_dat(r->Status_knd).rank;
    view_unit_nature = r->nature;
    view_unit_role_knd = r->role_knd;
    // An owned unit has no stored position: the battle places it at random.
    view_unit_position_knd = CHAR_DATA_battle::POSITION_KND::RANDUM;
    view_unit_tier = r->TIER();
    Set_view_stats(save_stats(k, false), save_stats(k, true));
    view_unit_strength = CHAR_DATA_battle::Calc_STRENGTH(k);
    view_unit_spell_dat = r->Spell_dat;
    const auto& d = CHAR_DATA_battle::Out_Unit_base_dat(view_unit_knd);
    // Slot 0 is the unique ability and slots 1 to 4 take those of the record. The fill clears what
    // the previous unit left, and slot 5 stays None here, so draw_texts() hides
    // EQUIP_ABILITY_FRAME.
    view_unit_ability_knd.fill(Ability_State::ABILITY_KND::None);
    view_unit_ability_knd[0] = d.unique_ability;
    // Stops at the shorter of four and the record's own count: a record with two abilities fills
    // slots 1 and 2, and the rest stay None.
    for (std::size_t i = 0; i < 4 && i < r->ability_knd.size(); ++i)
        view_unit_ability_knd.at(i + 1) = r->ability_knd[i];
    view_unit_party_skill_knd = d.party_skill;
    view_unit_resist_element.clear();
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>())
        view_unit_resist_element[e] = CHAR_DATA_battle::SAVE_Resist_Element_val(e, k, false);
    for (auto b : base::enum_values<Spell_State::BUFF_KND>())
        view_unit_resist_buff[b] = CHAR_DATA_battle::SAVE_Resist_Buff_val(b, k, false);
    set_unlock_flags();
    Set_State_text();
}

// Redraws from the view fields, so callers fill those first. Only the texts depend on Active here.
void W::Set_State_text() {
    Set_Tier_List();
    if (Active) Active->draw_texts();
    Set_Spell_Frames();
    Set_Spell_info(false, nullptr, GAME_define::SPELL_FRAME::None);
}

// Stores the current value, the base value and their difference for each stat. Both sets must
// belong to the same unit: 120 against a base of 100 stores 20, which is later drawn as "120
// (+20)".
void W::Set_view_stats(const Stats& c, const Stats& b) {
    view_unit_HP = c.HP;
    view_unit_base_HP = b.HP;
    view_unit_add_HP = c.HP - b.HP;
    view_unit_MP = c.MP;
    view_unit_base_MP = b.MP;
    view_unit_add_MP = c.MP - b.MP;
    view_unit_ATK = c.ATK;
    view_unit_base_ATK = b.ATK;
    view_unit_add_ATK = c.ATK - b.ATK;
    view_unit_S_ATK = c.S_ATK;
    view_unit_base_S_ATK = b.S_ATK;
    view_unit_add_S_ATK = c.S_ATK - b.S_ATK;
    view_unit_DEF = c.DEF;
    view_unit_base_DEF = b.DEF;
    view_unit_add_DEF = c.DEF - b.DEF;
    view_unit_S_DEF = c.S_DEF;
    view_unit_base_S_DEF = b.S_DEF;
    view_unit_add_S_DEF = c.S_DEF - b.S_DEF;
    view_unit_SPD = c.SPD;
    view_unit_base_SPD = b.SPD;
    view_unit_add_SPD = c.SPD - b.SPD;
    view_unit_AVD = c.AVD;
    view_unit_base_AVD = b.AVD;
    view_unit_add_AVD = c.AVD - b.AVD;
    view_unit_CRI = c.CRI;
    view_unit_base_CRI = b.CRI;
    view_unit_add_CRI = c.CRI - b.CRI;
    view_unit_LUK = c.LUK;
    view_unit_base_LUK = b.LUK;
    view_unit_add_LUK = c.LUK - b.LUK;
    view_unit_MOV = c.MOV;
    view_unit_base_MOV = b.MOV;
    view_unit_add_MOV = c.MOV - b.MOV;
}

void W::show_name(const std::string& name) {
    if (!NAME_inputField) return;
    // The limit is for typing: a catalogue name longer than a typed one still shows whole.
    const int limit = NAME_inputField->character_limit;
    // Zero lifts the limit while the name is put in, and the old value returns right after, so
    // typing stays bounded.
    NAME_inputField->character_limit = 0;
    NAME_inputField->text(name);
    NAME_inputField->character_limit = limit;
}

// Writes the view fields into the widgets and changes none of the unit's data. Widgets that are
// not set are skipped, so a layout may leave some out.
void W::draw_texts() {
    const auto& d = CHAR_DATA_battle::Out_Unit_base_dat(view_unit_knd);
    if (Main_img) Main_img->picture = Load_Asset::Get_Unit_icon(view_app_knd);
    show_name(base::cformat("{0}", view_unit_name));
    set_text(RANK, std::string(base::enum_name(view_unit_rank)));
    // A cap of -1 means that none is shown. Level 5 then reads LV005; with a cap of 40 it reads
    // LV05(40).
    set_text(LV_text, view_unit_LV_cap == -1 ? base::cformat("LV{0:D3}", view_unit_LV)
                                             : base::cformat("LV{0:D2}({1:D2})", view_unit_LV, view_unit_LV_cap));
    set_text(COST_text, base::cformat("コスト:{0:D3}", d.cost));
    set_text(ROOT_text, d.root_name_jp);
    set_text(TYPE_text, CHAR_DATA_battle::RACE_NAME(d.race_knd).value_or(""));
    set_text(TIER_text, base::cformat("{0:D2}", view_unit_tier));
    set_text(NATURE_text, CHAR_DATA_battle::NATURE_NAME(view_unit_nature).value_or(""));
    set_text(SIZE_text, base::cformat("{0}×{1}", d.grid_size.x, d.grid_size.y));
    set_text(Strength_text, base::cformat("{0}", view_unit_strength));
    set_text(STATUS_TOP_text,
             base::cformat("ステータス[{0}]", CHAR_DATA_battle::Out_Unit_base_dat(view_status_knd).root_name_jp));
    // The placeholders come in pairs, a value and its difference text, one stat to a line. CRI
    // stands before AVD here, unlike in Set_view_stats(), so arguments must be added or moved in
    // pairs and in the order of the lines.
    set_text(
        STATUS_text,
        base::cformat(
            "{0}{1}\n{2}{3}\n{4}{5}\n{6}{7}\n{8}{9}\n{10}{11}\n{12}{13}\n{14:F2}{15}\n{16:F2}{17}\n{18:F2}{19}\n"
            "{20}{21}",
            view_unit_HP, units::add_text(view_unit_add_HP), view_unit_MP, units::add_text(view_unit_add_MP),
            view_unit_ATK, units::add_text(view_unit_add_ATK), view_unit_S_ATK, units::add_text(view_unit_add_S_ATK),
            view_unit_DEF, units::add_text(view_unit_add_DEF), view_unit_S_DEF, units::add_text(view_unit_add_S_DEF),
            view_unit_SPD, units::add_text(view_unit_add_SPD), view_unit_CRI, units::add_text(view_unit_add_CRI),
            view_unit_AVD, units::add_text(view_unit_add_AVD), view_unit_LUK, units::add_text(view_unit_add_LUK),
            view_unit_MOV, units::add_text(view_unit_add_MOV)));
    std::string opus;
    for (auto o : d.opus_knd) opus += base::cformat("{0}\n", CHAR_DATA_battle::OPUS_NAME(o).value_or(""));
    set_text(OPUS_TITLE_text, opus);
    set_text(ROLE_text, CHAR_DATA_battle::ROLE_NAME(view_unit_role_knd).value_or(""));
    set_text(POSITION_text, CHAR_DATA_battle::POSITION_NAME(view_unit_position_knd).value_or(""));
    if (EQUIP_ABILITY_FRAME)
        EQUIP_ABILITY_FRAME->set_active(view_unit_ability_knd[5] != Ability_State::ABILITY_KND::None);
    // Slots 0 to 4 have a text of their own; slot 5 is handled by the frame above.
    for (std::size_t i = 0; i < 5; ++i) set_text(ABILITY_TEXT.at(i), ability_name(view_unit_ability_knd.at(i)));
    // A locked ability is still named, but in coral.
    if (ABILITY_TEXT[0]) ABILITY_TEXT[0]->color = view_unique_ability_flag ? theme::text : theme::coral;
    set_text(PARTY_SKILL, ability_name(view_unit_party_skill_knd));
    if (PARTY_SKILL) PARTY_SKILL->color = view_party_skill_flag ? theme::text : theme::coral;
    // Bomb and flash bomb follow the tier, as the unique ability does.
    set_text(Bom_text, std::string(view_bom_flag ? "ボム" : "<color=#ef6555>ボム</color>") + "　" +
                           (view_flash_flag ? "フラッシュボム" : "<color=#ef6555>フラッシュボム</color>"));

    std::string element;
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) {
        auto name = Spell_State::ELEMENT_NAME(e);
        if (name) element += units::resist_line(std::string(*name), view_unit_resist_element[e]);
    }
    set_text(ELEMENT_RESIST_01, element);
    std::string buff1, buff2;
    // The enum's order decides the column: values up to 12 go to the first text and those from 13
    // on to the second. Values without a name are left out.
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) {
        auto name = Spell_State::BUFF_NAME(b);
        if (!name) continue;
        (static_cast<int>(b) < 13 ? buff1 : buff2) += units::resist_line(std::string(*name), view_unit_resist_buff[b]);
    }
    set_text(BUFF_RESIST_01, buff1);
    set_text(BUFF_RESIST_02, buff2);

    // Spells: one line per slot, the off ones greyed.
    std::string spells;
    for (const auto& [slot, s] : view_unit_spell_dat) {
        // Empty slots give no line, so the list closes up and a line's place does not tell its
        // slot.
        if (!s || s->spell_knd == Spell_State::SPELL_KND::None) continue;
        const auto& st = Spell_State::Out_spell_state(s->spell_knd);
        const std::string name = st.name.value_or("");
        spells += s->use_flag ? name + "\n" : "<color=#b3a9d1>" + name + "（OFF）</color>\n";
    }
    set_text(Spell_list_text, spells);
    // A popup left open would still belong to what was shown before the redraw.
    close_popups();
}

// Carries the role and the spell switches from the view fields to the stored record. It does so in
// the two modes whose units have a record to keep, and does nothing while no unit is shown.
void W::Set_Mother_and_Battle_data() {
    if (Status_window_knd != STATUS_WINDOW_KND::VIEW_UNITLIST && Status_window_knd != STATUS_WINDOW_KND::BATTLE_FRIEND)
        return;
    if (view_unit_knd == UNIT_KND::None) return;
    auto r = SAVE_DAT_scr::UNIT_DAT(view_unit_knd);
    r->role_knd = view_unit_role_knd;
    // Matches by slot and copies just the on/off switch. A slot that the record lacks is not
    // added, and its spell is never replaced.
    for (const auto& [slot, s] : view_unit_spell_dat) {
        auto it = r->Spell_dat.find(slot);
        if (it != r->Spell_dat.end() && it->second && s) it->second->use_flag = s->use_flag;
    }
}

// Brings the window to its opening state; the mode must already be set. It does not load a unit,
// so the caller fills the view fields separately.
void W::Ini_window(bool battle_flag) {
    object().set_active(true);
    show_tab(0);
    // The effects tab belongs to the battle's units only.
    if (TAB_Eff) TAB_Eff->set_active(battle_flag);
    close_popups();
    unit_change_flag = false;
    // Outside battle there is nobody to walk to.
    const bool walk =
        Status_window_knd == STATUS_WINDOW_KND::BATTLE_FRIEND || Status_window_knd == STATUS_WINDOW_KND::BATTLE_ENEMY;
    if (L_button) L_button->set_active(walk);
    if (R_button) R_button->set_active(walk);
    // Scale zero hides the window until update() has grown it, so the old content does not flash
    // up at full size.
    if (Main_window) Main_window->scale = glm::vec3(0.0f);
    setup_flag = true;
    setup_cnt = 0.0f;
    if (Spell_info) Spell_info->set_active(false);
    push_spell_num = -1;
    Set_Ability_info(false, Ability_State::ABILITY_KND::None);
    if (Help && Help->Help_Window) Help->Help_Window->set_active(false);
}

// Shows the pane at index and hides the other four: 0 status, 1 spells, 2 resistances, 3 tiers, 4
// effects. Descriptions and popups close as well, since they belong to the pane being left.
void W::show_tab(int index) {
    // The two arrays run in parallel, so a tab and its pane must keep the same place in both. They
    // hold pointers to the members, which lets the loop skip those that are not set.
    engine::Ref<engine::Object>* panes[] = {&Status_window, &Spell_window, &Resist_window, &Tier_window, &Eff_window};
    engine::Ref<engine::Object>* tabs[] = {&TAB_Status, &TAB_Spell, &TAB_Resist, &TAB_Tier, &TAB_Eff};
    for (int i = 0; i < 5; ++i) {
        if (*panes[i]) (*panes[i])->set_active(i == index);
        if (*tabs[i]) units::tint_button(**tabs[i], i == index ? theme::coral : engine::render::WHITE);
    }
    close_popups();
    if (Spell_info) Spell_info->set_active(false);
    push_spell_num = -1;
    Set_Ability_info(false, Ability_State::ABILITY_KND::None);
    if (Help_button) Help_button->set_active(index == 3);
    // The tier and effect lists open at their top, where 1 is the upper end. The scroll view is
    // looked for on the content's parent, and nothing happens if there is none.
    for (auto* content : {index == 3 ? &Tier_Content : nullptr, index == 4 ? &Eff_Content : nullptr})
        if (content && *content)
            if (auto* view = (*content)->parent() ? (*content)->parent()->get<engine::ScrollView>() : nullptr)
                view->vertical_position(1.0f);
}

// The sound is played here and not in show_tab(), because opening the window also calls show_tab()
// and has a sound of its own.
void W::Push_Button_TAB_STATUS() {
    show_tab(0);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}
void W::Push_Button_TAB_SPELL() {
    show_tab(1);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}
void W::Push_Button_TAB_RESIST() {
    show_tab(2);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}

void W::Click_NAME_frame() {
    if (Status_window_knd == STATUS_WINDOW_KND::VIEW_UNITLIST) base::log::info("名前変更：開始");
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void W::End_NAME_Edit(const std::string& text) {
    const bool stored_mode =
        Status_window_knd == STATUS_WINDOW_KND::VIEW_UNITLIST || Status_window_knd == STATUS_WINDOW_KND::BATTLE_FRIEND;
    // Stores the name only if it is not empty, differs from the one shown and belongs to a unit
    // with a record. The view field and the record change together, so a later redraw shows the
    // new name.
    if (!text.empty() && text != view_unit_name && stored_mode) {
        view_unit_name = text;
        SAVE_DAT_scr::UNIT_DAT(view_unit_knd)->custom_name = text;
    }
    // An emptied field gets the former name back.
    if (text.empty()) show_name(view_unit_name);
    base::log::info("名前変更：確定");
    SE_control::Start_SE(SE_control::SE_KND::SELECT_02);
}

void W::Push_Retrun_BUTTON() {
    object().set_active(false);
    // Lets go of the live unit, so that a closed window no longer refers to it.
    Now_Unit = nullptr;
    // A name or role may have changed, so the unit list is told to refresh its frames.
    if (Status_window_knd == STATUS_WINDOW_KND::VIEW_UNITLIST) UNITLIST_base::Refresh_frame_detail_flag = true;
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

// Moves to the neighbouring unit, through the battle's own step in the battle modes and through
// unit_list otherwise. The flag is held during the redraw so that a nested call returns at once.
void W::step_unit(int delta) {
    if (unit_change_flag) return;
    if (Status_window_knd == STATUS_WINDOW_KND::BATTLE_FRIEND || Status_window_knd == STATUS_WINDOW_KND::BATTLE_ENEMY) {
        unit_change_flag = true;
        Step_Battle_Unit(delta);
        unit_change_flag = false;
        return;
    }
    // A press does nothing while no walk list is known or no unit is shown.
    if (unit_list.empty() || view_unit_knd == UNIT_KND::None) return;
    const int n = static_cast<int>(unit_list.size());
    // Wraps round at both ends. In C++ the remainder of a negative number is negative, hence the
    // second step: from index 0 of 5, -1 gives -1, then -1 + 5 = 4. From 4, +1 gives 0.
    unit_list_index = ((unit_list_index + delta) % n + n) % n;
    unit_change_flag = true;
    Set_View_Unit_SAVE(unit_list.at(static_cast<std::size_t>(unit_list_index)));
    unit_change_flag = false;  // released after each redraw
}

void W::Push_L_Unit_button() {
    step_unit(-1);
}
void W::Push_R_Unit_button() {
    step_unit(1);
}

void W::awake() {
    awake_links();
}

void W::awake_links() {
    Active = engine::Ref<UNIT_STATE_Window>(this);

    // The lambda captures nothing and goes through the static opener, so the unit buttons need no
    // reference to this window.
    Common_Unit_button::Open_Status_window = [](UNIT_KND k) { Setup_window_UNITLIST(k); };
    // This is the typing limit that show_name() lifts for a moment.
    if (NAME_inputField) NAME_inputField->character_limit = 12;
}

void W::on_destroy() {
    // The cells die with the window; the class-wide lists and the live unit must not outlive it.
    Tier_list.clear();
    Eff_list.clear();
    Spell_Frame_list.clear();
    Now_Unit = nullptr;
}

// Runs two separate growths, the spell description's and the window's. The early return below
// concerns only the window, so the description and the popups must come before it.
void W::update() {
    // Once the counter reaches setup_time this block rests, which also leaves the scroll position
    // to the player.
    if (Spell_info && Spell_info->active_self() && spell_info_cnt < setup_time) {
        spell_info_cnt += engine::time::delta();
        Spell_info->scale = glm::vec3(std::min(spell_info_cnt / setup_time, 1.0f));
        // A new description opens at its first line, whatever the one before was scrolled to.
        if (Spell_info_scroll) Spell_info_scroll->vertical_position(1.0f);
    }
    step_popups();
    if (!setup_flag || !Main_window) return;
    setup_cnt += engine::time::delta();
    float s = setup_cnt / setup_time;
    // The last frame usually overshoots, so the scale is set to exactly 1 and the flag cleared;
    // later frames then return early.
    if (setup_cnt >= setup_time) {
        setup_flag = false;
        setup_cnt = 0.0f;
        s = 1.0f;
    }
    Main_window->scale = glm::vec3(s);
}
