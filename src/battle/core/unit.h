// A combatant: one unit bound to its description, with its effective stats, battle state, cells, buffs and
// statuses and its behaviour on the field. The status window uses it without a battle (battle() is null): then
// every request to the field is skipped and the turn number reads 0.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/ordered_map.h"
#include "battle/core/unit_state.h"
#include "catalog/spells/ability_fold.h"
#include "catalog/spells/battle_unit.h"
#include "catalog/units/unit_strength.h"

class GameManager_BATTLE;

using Cell = glm::ivec2;
using Course = std::vector<Cell>;

class Unit final : public Spell_State::BattleUnit, public CHAR_DATA_battle::StrengthUnit {
public:
    using Unit_state_t = ::Unit_state_t;
    using Buff_dat = Spell_State::Buff_dat;

    VIRELLE_CLASS_ENUM(UNIT_ACTION_KND, std::int32_t, None = -1, APP = 0, STANBY = 1, SPELL = 2, BOM = 3, FLASH = 4,
                       CHARGE = 5, DEATH = 6, ESCAPE = 7, num = 8)
    VIRELLE_CLASS_ENUM(UNIT_IMG, std::int32_t, None = -1, START_STANBY = 0, APP = 1, STANBY = 2, ACTION_STANBY = 3,
                       ATTACK = 4, SPELL = 5, MOVE_LAND = 6, MOVE_FRONT = 7, MOVE_BACK = 8, DAMAGE = 9, BUFF = 10,
                       DEATH = 11, ESCAPE = 12, num = 13)

    // What one of the unit's line drawings shows: its points are relative to the unit's point when they were set.
    struct Line_draw {
        bool shown = false;
        glm::vec4 colour{0, 0, 0, 0};
        std::vector<glm::vec3> points;
    };

    // Effective or base stats.
    struct Stats {
        std::int32_t HP = 0, MAX_HP = 0, NOW_MAX_HP = 0, MP = 0, MAX_MP = 0, NOW_MAX_MP = 0;
        std::int32_t ATK = 0, DEF = 0, S_ATK = 0, S_DEF = 0, SPD = 0, MOV = 0;
        float CRI = 0, AVD = 0, LUK = 0;
        std::int32_t spell_spd = 0;
    };

    // The creation step: alive, fresh buffs, a default description with the default slots, action APP.
    explicit Unit(GameManager_BATTLE* battle = nullptr);

    GameManager_BATTLE* battle() const { return battle_; }

    // --- Binding and stats ---
    // Binds, recomputes, and fills HP and MP (in the unit and the description).
    void Set_unit_state(UnitStatePtr state);
    const Unit_state_t& Out_Base_status() const { return *unit_state; }
    Unit_state_t& state() { return *unit_state; }
    void Update_Status();
    float Calc_StatusUp(Spell_State::BUFF_KND knd, bool base_flag) const;
    void set_NOW_MAX_HP(std::int32_t val);
    void set_NOW_MAX_MP(std::int32_t val);
    void set_MAX_HP(std::int32_t val);
    void set_MAX_MP(std::int32_t val);
    void Set_Action_SPD() { Action_SPD = st.SPD; }

    // --- Queries ---
    CHAR_DATA_battle::UNIT_KND char_base_knd() const { return unit_state->Base_knd; }
    CHAR_DATA_battle::UNIT_KND char_app_knd() const { return unit_state->App_knd; }
    std::uint16_t LV() const { return unit_state->LV; }
    glm::vec2 look_stand() const;
    bool Can_Target_flag(bool Revival_flag) const;
    // Walking through other units and past the enemy's front line: no unit may, and the walks read them so.
    bool Through_flag() const { return false; }
    bool Front_Ignore_flag() const { return false; }
    bool Search_Ability(Ability_State::ABILITY_KND knd) const;
    float Resist_Element(Spell_State::ELEMENT_KND knd) const { return unit_state->Resist_element.at(knd); }
    float Out_Resist_element_val(Spell_State::ELEMENT_KND knd, bool base_flag) const;
    Spell_State::SPELL_KND Sel_Spell() const;
    Spell_State::SPELL_KND spell_in(GAME_define::SPELL_FRAME slot) const;
    Spell_State::SPELL_KND bom_knd() const { return spell_in(GAME_define::SPELL_FRAME::BOM); }
    Spell_State::SPELL_KND flash_knd() const { return spell_in(GAME_define::SPELL_FRAME::FLASH_BOM); }
    std::int32_t spell_level(GAME_define::SPELL_FRAME slot) const;
    std::int32_t NEED_MP(GAME_define::SPELL_FRAME slot) const;
    std::int32_t SPELL_SPD(Spell_State::SPELL_KND spell) const;
    // Status window name of the unit's object ("F_Unit_00", "E_Unit_03").
    std::string object_name() const;

    // --- Buffs and statuses ---
    Buff_dat& buff(Spell_State::BUFF_KND knd) { return Unit_buff.at(static_cast<std::size_t>(knd)); }
    const Buff_dat& buff(Spell_State::BUFF_KND knd) const { return Unit_buff.at(static_cast<std::size_t>(knd)); }
    void Lift_SP_buff(Spell_State::SP_BUFF_KND knd);
    void Calc_Status_BUFF_DEBUFF();
    void SURVIVE_flag(bool alive);
    void Set_START_TURN();
    void Calc_END_TURN();

    // --- On the field ---
    // The first activation: takes the side's description again, fills the maxima, finds weaknesses.
    void activate();
    void Set_App();
    void Change_Action_Knd(UNIT_ACTION_KND knd);
    void Set_Unit_Img(UNIT_IMG img);
    void Set_Unit_Move_Taget(const std::optional<Course>& course);
    void Move_Unit(float seconds);
    void short_MOVE_unit(Cell cell);
    void Reset_Unit_Move_Taget();
    void Set_Attack_Line(bool show, glm::vec4 colour);
    void Set_Unit_Attack_Target(Cell cell, glm::vec4 colour);
    void Ini_Unit_Attack_Target(glm::vec4 colour);
    glm::vec3 Attack_XYZ() const;
    void End_Decision_Action() { Attack_Line.shown = false; }
    // A null text hides the caption; a negative lifetime keeps it.
    void Set_Action_text(const std::optional<std::string>& text, float seconds, float scale);
    void Add_Action_text(const std::string& text, float seconds, float scale);
    void Enter_Spell_Name(const std::string& text);
    void AI_Enter_Spell(GAME_define::SPELL_FRAME slot, Cell cell, Unit* homing);
    void AI_Enter_Move(const std::optional<Course>& course);
    void AI_Enter_Stanby();
    void AI_Enter_Escape();
    void Reset_Action_Knd();
    void Reset_Attack();
    void Add_Damage(std::int32_t d, bool MAX_flag, std::int32_t hit_count);
    glm::vec3 Camera_Forcus_XYZ() const;
    // Local position plus the look point, unscaled: where numbers and words pop up.
    glm::vec3 marker_point() const;
    // One fixed tick of the unit (pose timeline, HP bar, charge effect, caption ages). Hidden units do nothing.
    void tick(float seconds);

    // --- BattleUnit and StrengthUnit ---
    float LUK() const override { return st.LUK; }
    float Resist_Buff(Spell_State::BUFF_KND knd) const override { return unit_state->Resist_buff.at(knd); }
    float Out_Resist_buff_val(Spell_State::BUFF_KND knd, bool base_flag) const override;
    Buff_dat Out_Buff_dat(Spell_State::BUFF_KND knd) const override { return buff(knd); }
    void Set_Buff(Spell_State::BUFF_KND knd, std::int32_t val, std::int32_t turns) override;
    void Set_SP_Buff(const Spell_State::SPELL_SP_BUFF_DAT_T& sp_buff) override;
    void Delete_Buff(Spell_State::BUFF_KND knd) override;
    CHAR_DATA_battle::UNIT_KND char_status_knd() const override { return unit_state->Status_knd; }
    std::uint8_t tier() const override { return unit_state->TIER(); }
    bool Enemy_flag() const override { return enemy_; }
    void Enemy_flag(bool v) { enemy_ = v; }
    std::int32_t Unit_num() const override { return unit_num_; }
    void Unit_num(std::int32_t v) { unit_num_ = v; }
    bool survive_flag() const override { return survive_; }
    std::vector<Ability_State::ABILITY_KND> ability_knd() const override;
    std::int32_t MAX_HP() const override { return st.MAX_HP; }
    std::int32_t MAX_MP() const override { return st.MAX_MP; }
    std::int32_t ATK() const override { return st.ATK; }
    std::int32_t S_ATK() const override { return st.S_ATK; }
    std::int32_t DEF() const override { return st.DEF; }
    std::int32_t S_DEF() const override { return st.S_DEF; }
    std::int32_t SPD() const override { return st.SPD; }
    float CRI() const override { return st.CRI; }
    float AVD() const override { return st.AVD; }
    std::int32_t MOV() const override { return st.MOV; }
    const CHAR_DATA_battle::FrameSpells& Spell_dat() const override { return unit_state->Spell_dat; }

    // --- State ---
    std::int32_t index = -1;
    std::optional<Course> move_course;
    bool Battle_flag = true;
    UnitStatePtr unit_state;
    bool Escape_flag = false;
    float Escape_X = 0;
    std::int32_t Action_SPD = 0;
    Stats st{};
    // Base stats: the raw stat with the tier applied, without abilities, buffs or lost maxima.
    std::int32_t HP_base = 0, MP_base = 0, ATK_base = 0, DEF_base = 0, S_ATK_base = 0, S_DEF_base = 0, SPD_base = 0,
                 MOV_base = 0;
    float CRI_base = 0, AVD_base = 0, LUK_base = 0;
    std::int32_t SPELL_SPD_base = 0;
    std::int32_t damage_MAX_HP = 0;
    std::int32_t damage_MAX_MP = 0;
    bool CRITICAL_flag = false;
    std::int32_t charge_cnt = 0;
    GAME_define::SPELL_FRAME Sel_spell_num = GAME_define::SPELL_FRAME::None;
    bool action_fail_flag = false;
    bool counter_flag = false;
    bool action_end_flag = false;
    Unit* horming_unit = nullptr;
    bool bom_flag = false;
    bool flash_flag = false;
    std::array<Buff_dat, 22> Unit_buff{};
    std::int32_t Unit_cnt = 0;
    glm::vec3 Unit_XYZ{0, 0, 0};
    Cell Grid_XY{0, 0};
    Cell start_Grid_XY{0, 0};
    Cell Move_Grid_XY{0, 0};
    Cell Attack_Grid_XY{0, 0};
    glm::vec3 Move_Destination_Grid_XYZ{0, 0, 0};
    glm::vec3 Damage_base_XYZ{0, 0, 0};
    // The unit object's local rotation about x, degrees: the appearance's wobble, upright otherwise.
    float Unit_rotation_x = 0;
    float View_HP = 0;
    bool HP_Change_flag = false;
    std::int32_t HP_bar_cnt = 0;
    bool MP_Change_flag = false;
    // The HP bar as the field draws it: the front, back (lagging) and maximum sliders' fills and the back bar's
    // colour, red after damage and yellow after healing.
    float Front_slider = 1, Back_slider = 1, MAX_slider = 1;
    glm::vec4 Back_slider_col{1, 0, 0, 1};
    std::string Spell_Name_text;
    bool Spell_Name_shown = false;
    float Spell_Name_cnt = 0;
    std::string Action_text;
    bool Action_text_shown = false;
    float Action_text_time = 0;
    float Action_text_cnt = 0;
    float Action_text_scale = 1;
    bool Buff_Death_flag = false;
    base::ordered_map<Spell_State::SP_BUFF_KND, Spell_State::SPELL_SP_BUFF_DAT_T> SP_BUFF_list;
    UNIT_ACTION_KND Action_knd = UNIT_ACTION_KND::STANBY;
    UNIT_IMG Img_knd = UNIT_IMG::STANBY;
    std::int32_t Img_cnt = 0;
    // The model's motion parameter, set with each picture state.
    std::int32_t MOTION_STATE = 0;
    // Presentation state the core keeps: the course and aim lines, tint, visibility, the mover.
    Line_draw Move_Line, Attack_Line;
    float tint_alpha = 1;
    bool shown = true;
    bool activated = false;
    glm::vec3 mover_start{0, 0, 0};
    glm::vec3 mover_end{0, 0, 0};
    float mover_time = 0;
    float mover_elapsed = 0;
    // Elements shown as weaknesses (at most four, most negative first).
    std::vector<Spell_State::ELEMENT_KND> weaknesses;
    // The portrait previews of the board.
    std::int32_t Expect_HP_val = 0, Expect_MP_val = 0;
    bool Expect_HP_flag = false, Expect_MP_flag = false;

private:
    Ability_State::Ability_calc_Out_dat_T fold(Ability_State::ACTIVATE_KND act, Spell_State::SPELL_KND spell) const;
    Ability_State::Ability_calc_Out_dat_T tier_fold(Ability_State::ACTIVATE_KND act,
                                                    Spell_State::SPELL_KND spell) const;
    std::int32_t turn() const;
    void show(bool v);

    GameManager_BATTLE* battle_ = nullptr;
    bool enemy_ = false;
    bool survive_ = true;
    std::int32_t unit_num_ = 0;
};
