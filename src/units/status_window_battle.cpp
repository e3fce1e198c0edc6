// The status window's battle and gacha views: a live battle unit with its active effects, and a catalogue unit as
// it would stand at level 90 and tier 4.
#include "base/text_format.h"
#include "battle/core/battle.h"
#include "battle/core/unit.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_strength.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "ui/theme.h"
#include "units/status_window.h"

using W = UNIT_STATE_Window;

namespace {

// HP and MP come from the NOW_MAX fields, so the window shows the present maximums, not what the
// unit has left in the fight.
W::Stats current_stats(const Unit::Stats& s) {
    W::Stats v;
    v.HP = s.NOW_MAX_HP;
    v.MP = s.NOW_MAX_MP;
    v.ATK = s.ATK;
    v.S_ATK = s.S_ATK;
    v.DEF = s.DEF;
    v.S_DEF = s.S_DEF;
    v.SPD = s.SPD;
    v.AVD = s.AVD;
    v.CRI = s.CRI;
    v.LUK = s.LUK;
    v.MOV = s.MOV;
    return v;
}

// Must fill the same fields as current_stats: Set_view_stats subtracts one set from the other, so
// a stat left at 0 here would show its whole value as a gain (ATK 120 against 0 gives +120).
W::Stats base_stats(const Unit& u) {
    W::Stats v;
    v.HP = u.HP_base;
    v.MP = u.MP_base;
    v.ATK = u.ATK_base;
    v.S_ATK = u.S_ATK_base;
    v.DEF = u.DEF_base;
    v.S_DEF = u.S_DEF_base;
    v.SPD = u.SPD_base;
    v.AVD = u.AVD_base;
    v.CRI = u.CRI_base;
    v.LUK = u.LUK_base;
    v.MOV = u.MOV_base;
    return v;
}

// Fills the view record from a unit whose stats are up to date.
void fill_from_unit(Unit& u, bool enemy) {
    const auto& s = u.Out_Base_status();
    W::view_unit_knd = s.Base_knd;
    W::view_app_knd = s.App_knd;
    W::view_status_knd = s.Status_knd;
    W::view_unit_name = s.custom_name;
    W::view_unit_LV = s.LV;
    auto rec = SAVE_DAT_scr::UNIT_DAT(s.Base_knd);
    // An enemy has no level cap to show and gets -1. A friend takes the cap of its save record, or
    // 90 when there is no such record.
    W::view_unit_LV_cap = enemy ? -1 : (rec ? rec->LV_cap : 90);
    W::view_unit_rank = s.rank;
    W::view_unit_nature = s.nature;
    W::view_unit_role_knd = s.role_knd;
    W::view_unit_position_knd = s.position_knd;
    W::view_unit_tier = s.TIER();
    W::Set_view_stats(current_stats(u.st), base_stats(u));
    W::view_unit_strength = CHAR_DATA_battle::Calc_STRENGTH(u);
    // The unit's own slots: a use switch reaches the battle at once.
    W::view_unit_spell_dat.clear();
    for (const auto& [frame, slot] : s.Spell_dat)
        W::view_unit_spell_dat.insert_or_assign(static_cast<std::int32_t>(frame), slot);
    const auto abilities = u.ability_knd();
    // The view record is static and still holds the previous unit, so the six entries are emptied
    // first. A unit with two abilities then fills entries 0 and 1 and leaves the rest None; a
    // seventh ability would be dropped.
    W::view_unit_ability_knd.fill(Ability_State::ABILITY_KND::None);
    for (std::size_t i = 0; i < W::view_unit_ability_knd.size() && i < abilities.size(); ++i)
        W::view_unit_ability_knd.at(i) = abilities[i];
    // The party skill is looked up in the catalogue by the base kind, not read from the live unit.
    W::view_unit_party_skill_knd = CHAR_DATA_battle::Out_Unit_base_dat(s.Base_knd).party_skill;
    W::view_unit_resist_element.clear();
    for (auto k : base::enum_values<Spell_State::ELEMENT_KND>())
        W::view_unit_resist_element[k] = u.Out_Resist_element_val(k, false);
    W::view_unit_resist_buff.clear();
    for (auto k : base::enum_values<Spell_State::BUFF_KND>())
        W::view_unit_resist_buff[k] = u.Out_Resist_buff_val(k, false);
}

// Reads the tier that fill_from_unit has just stored, so it has to run after it. Each tier opens
// one more flag: at tier 2 the first two are set, while the unique ability and the party skill
// stay locked.
void unlock_from_tier() {
    W::view_bom_flag = W::view_unit_tier > 0;
    W::view_flash_flag = W::view_unit_tier > 1;
    W::view_unique_ability_flag = W::view_unit_tier > 2;
    W::view_party_skill_flag = W::view_unit_tier > 3;
}

}  // namespace

void UNIT_STATE_Eff_frame::Setup(Spell_State::BUFF_KND knd, std::int32_t val, std::int32_t turns) {
    if (Name_frame)
        if (auto* g = Name_frame->get<engine::Graphic>()) g->color = val < 0 ? theme::coral : theme::jade;
    // A kind without a name still shows its value, as "[5]".
    if (Name_text) Name_text->text(base::cformat("{0}[{1}]", Spell_State::BUFF_NAME(knd).value_or(""), val));
    if (Turn_text) Turn_text->text(base::cformat("残り{0}ターン", turns));
    if (Info_text) Info_text->text(Spell_State::Out_Buff_info(knd, val));
}

void UNIT_STATE_Eff_frame::Setup(const Spell_State::SPELL_SP_BUFF_DAT_T& e) {
    if (Name_frame)
        if (auto* g = Name_frame->get<engine::Graphic>()) g->color = theme::amber;
    const auto& d = Spell_State::Out_sp_buff_dat(e.State_knd);
    if (Name_text) Name_text->text(base::cformat("{0}", d.name));
    if (Turn_text) Turn_text->text(base::cformat("残り{0}ターン", e.Turn));
    if (Info_text) Info_text->text(d.info_text);
}

void W::Setup_window_BATTLE(Unit& unit) {
    if (Active) Active->show_tab(0);
    // The kind is set before Set_View_Unit_battle runs, because that function takes the side, and
    // with it the roster and the level cap, from this field and not from the unit.
    Status_window_knd = unit.Enemy_flag() ? STATUS_WINDOW_KND::BATTLE_ENEMY : STATUS_WINDOW_KND::BATTLE_FRIEND;
    Now_Unit = &unit;
    if (Active) Active->Ini_window(true);
    Set_View_Unit_battle(unit);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void W::Set_View_Unit_battle(Unit& u) {
    const bool enemy = Status_window_knd == STATUS_WINDOW_KND::BATTLE_ENEMY;
    if (Active && Active->Tacticse_frame) Active->Tacticse_frame->set_active(!enemy);
    // Brings the stats up to date before fill_from_unit copies them; the record holds plain copies
    // that do not follow the unit afterwards.
    u.Update_Status();
    fill_from_unit(u, enemy);
    // The walk continues from the shown unit's own place in its side's roster.
    if (u.battle()) {
        const auto& roster = enemy ? u.battle()->enemies() : u.battle()->friends();
        for (std::size_t i = 0; i < roster.size(); ++i)
            if (roster[i] == &u) view_unit_num = static_cast<int>(i);
    }
    Set_Eff_List(u);
    unlock_from_tier();
    Set_State_text();
}

void W::Set_Eff_List(Unit& u) {
    // The old cells go before the check for a window, so the list never keeps cells of an earlier
    // unit, even when nothing new can be built.
    for (auto& c : Eff_list)
        if (c) c->object().destroy();
    Eff_list.clear();
    if (!Active || !Active->Eff_Content) return;
    int n = 0;
    // Works on a copy of the template, so naming and binding one cell does not carry over to the
    // next. The caller's reference is filled by the mount, and the shared counter runs on through
    // both loops below.
    auto add = [&n](engine::Ref<UNIT_STATE_Eff_frame>& cell) {
        auto made = Active->Eff_frame_obj;
        auto& o = made.named("Eff_" + std::to_string(n)).into(cell).mount(*Active->Eff_Content);
        // Cells stand 140 apart going down: the first at -70, the second at -210, the third at
        // -350.
        o.position = {0.0f, -140.0f * static_cast<float>(n) - 70.0f, 0.0f};
        ++n;
    };
    for (auto b : base::enum_values<Spell_State::BUFF_KND>()) {
        const auto d = u.Out_Buff_dat(b);
        // A value of zero means no effect, whatever turn count comes with it.
        if (d.val == 0) continue;
        engine::Ref<UNIT_STATE_Eff_frame> cell;
        add(cell);
        cell->Setup(b, d.val, d.cnt);
        Eff_list.push_back(cell);
    }
    for (const auto& [k, e] : u.SP_BUFF_list) {
        engine::Ref<UNIT_STATE_Eff_frame> cell;
        add(cell);
        cell->Setup(e);
        Eff_list.push_back(cell);
    }
    // The height follows the number of cells: three give 520, none leaves 100.
    Active->Eff_Content->size = {900.0f, 100.0f + 140.0f * static_cast<float>(n)};
}

void W::Setup_window_Gacha(UK unit_knd) {
    if (Active) Active->show_tab(0);
    Status_window_knd = STATUS_WINDOW_KND::GACHA_VIEW;
    // With no live unit, Step_Battle_Unit returns at once.
    Now_Unit = nullptr;
    if (Active) Active->Ini_window(false);
    Set_View_Unit_DEFAULT(unit_knd);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void W::Set_View_Unit_DEFAULT(UK k) {
    if (Active && Active->Tacticse_frame) Active->Tacticse_frame->set_active(false);
    const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(k);
    // A unit that exists for this fill only: the catalogue's record at level 90 and tier 4. It learns no ability
    // and has no unique one, so its stats and rating count the tier lists alone; the pane still lists the
    // catalogue's abilities below.
    auto state = std::make_shared<Unit_state_t>();
    state->Base_knd = state->App_knd = state->Status_knd = k;
    state->custom_name = m.root_name_jp;
    state->rank = m.rank;
    state->TIER(4);
    state->LV = 90;
    state->nature = CHAR_DATA_battle::NATURE_KND::NORMAL;
    state->role_knd = CHAR_DATA_battle::ROLE_KND::ATTACKER;
    state->position_knd = CHAR_DATA_battle::POSITION_KND::FRONT;
    state->HP = state->MAX_HP = m.get_MAX_HP(90);
    state->MP = state->MAX_MP = m.get_MAX_MP(90);
    state->ATK = m.get_ATK(90);
    state->S_ATK = m.get_S_ATK(90);
    state->DEF = m.get_DEF(90);
    state->S_DEF = m.get_S_DEF(90);
    state->SPD = m.get_SPD(90);
    state->AVD = m.get_AVD();
    state->CRI = m.get_CRI();
    state->LUK = m.get_LUK();
    state->MOV = m.get_MOV();
    state->Spell_dat.clear();
    // Each slot is copied because the view record shares the slots it is given: a use switch in
    // the window then changes the copy and not the catalogue. The shared pointers also keep the
    // copies alive after this function's unit is gone.
    for (const auto& [frame, slot] : m.ini_spell_dat)
        if (slot) state->Spell_dat.insert_or_assign(frame, std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(*slot));
    // Every element gets an entry, 0 where the catalogue names none; the buff resistances below do
    // the same.
    for (auto e : base::enum_values<Spell_State::ELEMENT_KND>())
        state->Resist_element.insert_or_assign(e, m.Resist_element.contains(e) ? m.Resist_element.at(e) : 0.0f);
    for (auto b : base::enum_values<Spell_State::BUFF_KND>())
        state->Resist_buff.insert_or_assign(b, m.Resist_buff.contains(b) ? m.Resist_buff.at(b) : 0.0f);
    Unit u;
    u.Set_unit_state(state);
    u.Update_Status();
    fill_from_unit(u, false);
    // These lines must follow fill_from_unit, which writes the same fields. It would otherwise
    // leave the cap of the player's own record, say 70, on a unit shown at level 90.
    view_unit_LV_cap = 90;
    view_unit_name = m.root_name_jp;
    view_unit_party_skill_knd = m.party_skill;
    view_unit_ability_knd.fill(Ability_State::ABILITY_KND::None);
    // Entry 0 is the unique ability, entries 1 to 4 the catalogue's initial ones, and entry 5
    // stays None.
    view_unit_ability_knd[0] = m.unique_ability;
    for (std::size_t i = 0; i < 4 && i < m.Ini_ability.size(); ++i) view_unit_ability_knd.at(i + 1) = m.Ini_ability[i];
    view_bom_flag = view_flash_flag = view_unique_ability_flag = view_party_skill_flag = true;
    Set_State_text();
}

void W::Step_Battle_Unit(int delta) {
    if (!Now_Unit || !Now_Unit->battle()) return;
    const auto& roster = Status_window_knd == STATUS_WINDOW_KND::BATTLE_ENEMY ? Now_Unit->battle()->enemies()
                                                                              : Now_Unit->battle()->friends();
    const int n = static_cast<int>(roster.size());
    if (n == 0) return;
    int at = -1;
    // The place is found by the pointer itself, not by a stored index. A unit that is no longer in
    // the roster leaves the window as it is.
    for (int i = 0; i < n; ++i)
        if (roster[static_cast<std::size_t>(i)] == Now_Unit) at = i;
    if (at < 0) return;
    // Adding n before the second remainder keeps the index in range, since % can be negative in
    // C++. With five units, a step of -1 from 0 gives -1, then 4; a step of +1 from 4 gives 0.
    const int next = ((at + delta) % n + n) % n;
    Unit* u = roster[static_cast<std::size_t>(next)];
    if (!u) return;
    // The kind stays as it was, so the refill below reads the same side's roster.
    Now_Unit = u;
    Set_View_Unit_battle(*u);
}

// No cells are built here; Set_Eff_List makes them whenever a battle unit is shown.
void W::Push_Button_TAB_EFF() {
    show_tab(4);
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
}
