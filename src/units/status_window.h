// The unit status window: everything about one battle unit (header, stats with abilities, spells, resistances,
// tiers) behind tabs. Its state is class-wide and outlives the scene, so any screen opens it through a static entry
// point; role, spell-use and name edits change the live record only (the next save elsewhere stores them).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/spells/ability_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/stages/stage_records.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/unit_records.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "record/common/game_define.h"
#include "ui/build.h"

// The eleven shown stats of one unit, as the fills read them.
struct UnitViewStats {
    std::int32_t HP = 0, MP = 0, ATK = 0, S_ATK = 0, DEF = 0, S_DEF = 0, SPD = 0;
    float AVD = 0.0f, CRI = 0.0f, LUK = 0.0f;
    std::int32_t MOV = 0;
};

class Button_common;
class Unit;
namespace Spell_State {
struct SPELL_SP_BUFF_DAT_T;
}

// One active effect of a battle unit: a state change with its value, or a special effect, and the turns left.
class UNIT_STATE_Eff_frame : public engine::Component {
public:
    engine::Ref<engine::Object> Name_frame;
    engine::Ref<engine::Text> Name_text, Turn_text, Info_text;
    void Setup(Spell_State::BUFF_KND knd, std::int32_t val, std::int32_t turns);
    void Setup(const Spell_State::SPELL_SP_BUFF_DAT_T& sp_buff);
};

// One spell slot of the spell pane: name, level and, for the player's own units, the use switch.
class UNIT_STATE_Spell_Frame : public engine::Component {
public:
    engine::Ref<engine::Text> Spell_name_text, Spell_LV_text;
    engine::Ref<engine::Object> Use_Button;
    engine::Ref<engine::Text> Use_Button_text;
    engine::Ref<engine::Image> Frame_img;
    CHAR_DATA_battle::SpellSlotPtr spell_dat =
        std::make_shared<CHAR_DATA_battle::UNIT_SPELL_DAT>(Spell_State::SPELL_KND::None);
    GAME_define::SPELL_FRAME frame_num = GAME_define::SPELL_FRAME::None;
    std::function<void(GAME_define::SPELL_FRAME)> Calc_Click_Spell_Info;
    std::function<void(GAME_define::SPELL_FRAME)> Calc_Click_Spell_Use;

    void SetUp(const CHAR_DATA_battle::SpellSlotPtr& dat, GAME_define::SPELL_FRAME frame);
    void Click();
    void Click_Spell_Use();
};

// One tier of the tier pane: "DEEP nn" and the abilities that tier grants, red while not yet attained.
class UNIT_STATE_Tier_frame : public engine::Component {
public:
    engine::Ref<engine::Text> Name_text, Info_text;
    void Setup(int tier_index, const std::string& text, bool sealed);
};

// The tier help: every ability that the unit's tiers grant, each explained once, in order of first appearance.
namespace units {
ui::Element spell_frame();
ui::Element tier_frame();
ui::Element eff_frame();
}  // namespace units

class UNIT_STATE_Help : public engine::Component {
public:
    engine::Ref<engine::Object> Help_Window, Help_button;
    engine::Ref<engine::Text> Help_Top_Text, Help_Main_Text;

    void awake() override;
    void Open_Help_Window();
    void Close_Help_Window();
    void SetUp();
};

class UNIT_STATE_Window : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(STATUS_WINDOW_KND, std::int32_t, VIEW_UNITLIST = 0, GACHA_VIEW = 1, BATTLE_FRIEND = 2,
                       BATTLE_ENEMY = 3)
    using UK = CHAR_DATA_battle::UNIT_KND;

    // The shown values.
    static inline STATUS_WINDOW_KND Status_window_knd = STATUS_WINDOW_KND::VIEW_UNITLIST;
    static inline std::vector<UK> unit_list;
    static inline int unit_list_index = 0;
    static inline UK view_unit_knd = UK::None;
    static inline UK view_app_knd = UK::None;
    static inline UK view_status_knd = UK::None;
    static inline int view_unit_num = -1;
    static inline std::string view_unit_name;
    static inline GAME_define::RANK_KND view_unit_rank = GAME_define::RANK_KND::None;
    static inline int view_unit_LV = 0;
    static inline int view_unit_LV_cap = -1;
    static inline CHAR_DATA_battle::NATURE_KND view_unit_nature = CHAR_DATA_battle::NATURE_KND::NORMAL;
    static inline CHAR_DATA_battle::ROLE_KND view_unit_role_knd = CHAR_DATA_battle::ROLE_KND::ATTACKER;
    static inline CHAR_DATA_battle::POSITION_KND view_unit_position_knd = CHAR_DATA_battle::POSITION_KND::RANDUM;
    static inline int view_unit_tier = 0;
    using Stats = UnitViewStats;
    // Current stats, the base ones (without abilities, and in battle without effects), and current minus base.
    static inline std::int32_t view_unit_HP = 0, view_unit_MP = 0, view_unit_ATK = 0, view_unit_S_ATK = 0,
                               view_unit_DEF = 0, view_unit_S_DEF = 0, view_unit_SPD = 0;
    static inline float view_unit_AVD = 0.0f, view_unit_CRI = 0.0f, view_unit_LUK = 0.0f;
    static inline std::int32_t view_unit_MOV = 0;
    static inline std::int32_t view_unit_base_HP = 0, view_unit_base_MP = 0, view_unit_base_ATK = 0,
                               view_unit_base_S_ATK = 0, view_unit_base_DEF = 0, view_unit_base_S_DEF = 0,
                               view_unit_base_SPD = 0;
    static inline float view_unit_base_AVD = 0.0f, view_unit_base_CRI = 0.0f, view_unit_base_LUK = 0.0f;
    static inline std::int32_t view_unit_base_MOV = 0;
    static inline std::int32_t view_unit_add_HP = 0, view_unit_add_MP = 0, view_unit_add_ATK = 0,
                               view_unit_add_S_ATK = 0, view_unit_add_DEF = 0, view_unit_add_S_DEF = 0,
                               view_unit_add_SPD = 0;
    static inline float view_unit_add_AVD = 0.0f, view_unit_add_CRI = 0.0f, view_unit_add_LUK = 0.0f;
    static inline std::int32_t view_unit_add_MOV = 0;
    // Sets the current and base stats, and every difference as current minus base.
    static void Set_view_stats(const Stats& current, const Stats& base);
    // The unit's own slots (shared with the record, so a use switch reaches it at once).
    static inline CHAR_DATA_battle::NumberedSpells view_unit_spell_dat;
    static inline std::array<Ability_State::ABILITY_KND, 6> view_unit_ability_knd{};
    static inline Ability_State::ABILITY_KND view_unit_party_skill_knd{};
    static inline std::map<Spell_State::ELEMENT_KND, float> view_unit_resist_element;
    static inline std::map<Spell_State::BUFF_KND, float> view_unit_resist_buff;
    static inline bool view_bom_flag = false;
    static inline bool view_flash_flag = false;
    static inline bool view_unique_ability_flag = false;
    static inline bool view_party_skill_flag = false;
    static inline int view_unit_strength = 0;
    static inline bool unit_change_flag = true;
    static inline bool setup_flag = false;

    // The spell pane's cells and the spell information panel.
    static inline std::map<GAME_define::SPELL_FRAME, engine::Ref<UNIT_STATE_Spell_Frame>> Spell_Frame_list;
    static inline int push_spell_num = -1;
    // The tier pane's cells and the effects pane's cells.
    static inline std::vector<engine::Ref<UNIT_STATE_Tier_frame>> Tier_list;
    static inline std::vector<engine::Ref<UNIT_STATE_Eff_frame>> Eff_list;
    // The live battle unit shown (none outside the battle views); the battle scene owns it, and the window,
    // which lives in that scene, forgets it when it closes or a new window is made.
    static inline Unit* Now_Unit = nullptr;

    // The window that the static operations draw into: the last one made.
    static inline engine::Ref<UNIT_STATE_Window> Active;

    // Parts.
    engine::Ref<engine::Object> Main_window;
    engine::Ref<engine::Object> Status_window, Spell_window, Resist_window;
    engine::Ref<engine::Object> TAB_Status, TAB_Spell, TAB_Resist;
    engine::Ref<engine::Object> Tacticse_frame;
    engine::Ref<engine::Object> ROLE_window, POSITION_window;
    engine::Ref<engine::Object> L_button, R_button;
    engine::Ref<engine::TextInput> NAME_inputField;
    engine::Ref<engine::Image> Main_img;
    engine::Ref<engine::Text> RANK, LV_text, COST_text, ROOT_text, TYPE_text, TIER_text, NATURE_text, SIZE_text,
        Strength_text;
    engine::Ref<engine::Text> STATUS_TOP_text, STATUS_text, OPUS_TITLE_text, ROLE_text, POSITION_text, PARTY_SKILL;
    std::array<engine::Ref<engine::Text>, 6> ABILITY_TEXT;
    engine::Ref<engine::Object> EQUIP_ABILITY_FRAME;
    engine::Ref<engine::Text> ELEMENT_RESIST_01, BUFF_RESIST_01, BUFF_RESIST_02;
    engine::Ref<engine::Text> Bom_text, Spell_list_text;
    engine::Ref<engine::Object> Spell_Content, BOM_Content, FLASH_Content;
    // The cell templates of the spell, tier and effects panes.
    ui::Element Spell_Frame_obj = units::spell_frame();
    ui::Element Tier_frame_obj = units::tier_frame();
    ui::Element Eff_frame_obj = units::eff_frame();
    engine::Ref<engine::Object> Spell_info;
    engine::Ref<engine::Text> Spell_info_name_text, Spell_info_text, Spell_info_mp_text, Spell_info_Rank_text,
        Spell_info_distance_text;
    engine::Ref<engine::ScrollView> Spell_info_scroll;  // the description; held at its top while the panel grows
    engine::Ref<engine::Object> Spell_info_range_text, Spell_info_range_window;
    engine::Ref<engine::Object> Spell_info_SP_range_window, Spell_info_SP_range_base, Spell_info_SP_range_text;
    std::vector<engine::Ref<engine::Object>> Spell_info_range_list, Spell_info_SP_range_list;
    float spell_info_cnt = 0.0f;
    engine::Ref<engine::Object> Tier_window, TAB_Tier, Tier_Content;
    engine::Ref<engine::Object> Eff_window, TAB_Eff, Eff_Content;
    engine::Ref<engine::Object> Help_button;  // shown on the tier tab only
    engine::Ref<UNIT_STATE_Help> Help;
    float setup_cnt = 0.0f;
    static constexpr float setup_time = 0.1f;
    // The role and position pop-ups: their switch, their choices and the time since they opened.
    engine::Ref<engine::Object> ROLE_Button, POSITION_Button;
    std::vector<engine::Ref<engine::Object>> ROLE_button_list, POSITION_button_list;
    float Role_window_cnt = 0.0f;
    float Position_window_cnt = 0.0f;
    // The ability information panel and the entry it shows (10: the party skill, -1: none).
    engine::Ref<engine::Object> Ability_info_window;
    engine::Ref<engine::Text> Ability_info_name_text, Ability_info_text;
    float ability_info_cnt = 0.0f;
    int push_ability_num = -1;
    static constexpr int PARTY_SKILL_NUM = 10;

    // Entry points.
    static void Setup_window_UNITLIST(UK unit_knd);
    // A stage's enemy record, with the stage's overrides (no battle needed).
    static void Setup_window_Stage(const STAGE_DAT::Enemy_dat_T& enemy_dat);
    // A live battle unit (friend or enemy, by its flag), with its active effects.
    static void Setup_window_BATTLE(Unit& unit);
    // A catalogue unit as it would stand at level 90 and tier 4 (the gacha's prizes).
    static void Setup_window_Gacha(UK unit_knd);
    static void Set_View_Unit_battle(Unit& unit);
    static void Set_View_Unit_DEFAULT(UK unit_knd);
    static void Set_Eff_List(Unit& unit);
    // The neighbour of the shown battle unit in its side's roster; nothing without a live unit (a stage enemy).
    static void Step_Battle_Unit(int delta);

    static void Set_View_Unit_SAVE(UK unit_knd);
    static void Set_View_Unit_STAGE(const STAGE_DAT::Enemy_dat_T& enemy_dat);
    static void Set_State_text();
    static void Set_Mother_and_Battle_data();

    void Ini_window(bool battle_flag);
    void Push_Button_TAB_STATUS();
    void Push_Button_TAB_SPELL();
    void Push_Button_TAB_RESIST();
    void Push_Button_ROLE();
    void Push_ROLE_LIST(const std::string& name);
    void Push_Button_POSITION();
    void Push_POSITION_LIST(const std::string& name);
    // Ability information: entries 0-5 of the view record, or the party skill.
    void Set_Ability_info(bool active_flag, Ability_State::ABILITY_KND knd);
    void Push_Ability_info(int ability_num);
    void Push_Party_info();
    void Push_Ability_info_Cancel();
    void Click_NAME_frame();
    void End_NAME_Edit(const std::string& text);
    void Push_Retrun_BUTTON();
    void Push_Button_TAB_TIER();
    void Push_Button_TAB_EFF();

    // Spell pane.
    static void Set_Spell_Frames();
    static void Set_Spell_info(bool flag, const CHAR_DATA_battle::SpellSlotPtr& dat, GAME_define::SPELL_FRAME frame);
    static void Set_Spell_Switch_name();
    static void Push_Spell_info(GAME_define::SPELL_FRAME frame);
    static void Push_SPELL_SWITCH(GAME_define::SPELL_FRAME frame);
    void Push_Spell_info_Cancel();
    // Tier pane and its help.
    static void Set_Tier_List();
    void Push_L_Unit_button();
    void Push_R_Unit_button();

    void awake() override;
    void update() override;
    void on_destroy() override;
    // Publishes this window to the static entry points and to the unit cells' long press.
    void awake_links();

private:
    void show_tab(int index);
    void draw_texts();
    void show_name(const std::string& name);
    void step_unit(int delta);
    // Closes the role and position pop-ups (their switches read "切り替え" again).
    void close_popups();
    // Grows the open pop-ups to full size in 0.1 s; their choices take taps only once they are whole.
    void step_popups();
};

namespace units {
// One resistance line of the band table ("火：<color=#0050dc>耐性(50)</color>\n").
std::string resist_line(const std::string& name, float value);
// A stat difference: red "(+3)" for a rise, blue for a fall, empty for none.
std::string add_text(std::int32_t d);
std::string add_text(float d);
// The window (a 1600 × 900 host on the "STATUS_WINDOW" layer), hidden until an entry point opens it.
ui::Element status_window();
}  // namespace units
