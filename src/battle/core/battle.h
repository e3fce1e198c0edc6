// The battle: the clock and phase machine of one battle scene, its turns, deaths, hits, moves and actions, the
// board's rules, the roster and the AI. Plain code: the scene (or a test) calls step() once per fixed tick at 60
// ticks a second of scaled time and frame() once per drawn frame; everything shown goes through BattleView
// (battle_view.h, which lists the seams). Set-up (BATTLE_DATA::Set_up) must run before a GameManager_BATTLE is made.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/ai.h"
#include "battle/core/battle_data.h"
#include "battle/core/battle_view.h"
#include "battle/core/grid.h"
#include "battle/core/path_finder.h"
#include "battle/core/unit.h"
#include "battle/core/unit_base.h"
#include "catalog/stages/stage_missions.h"
#include "record/common/count.h"

class GameManager_BATTLE final : public WalkBoard {
public:
    VIRELLE_CLASS_ENUM(BATTLE_PHASE, std::int32_t, None = -1, TITLE = 0, TALK = 1, START = 2, TURN_BEGIN = 3,
                       UNIT_STANBY = 4, UNIT_MAIN = 5, UNIT_MOVE = 6, UNIT_BATTLE = 7, UNIT_END = 8)
    VIRELLE_CLASS_ENUM(BATTLE_END_KND, std::int32_t, BATTLE = 0, VICTORY = 1, LOSING = 2)
    VIRELLE_CLASS_ENUM(SEL_F_UNIT_STEP, std::int32_t, None = -1, MOVE_AND_ACTION = 0, SPELL_RANGE = 1)
    VIRELLE_CLASS_ENUM(UNIT_BEGIN_STEP, std::int32_t, None = -1, START = 0, EFFECT = 1, END = 2)
    VIRELLE_CLASS_ENUM(ACTION_CALC_STEP, std::int32_t, ACTION = 0, AFTER_ACT = 1, END = 2)

    struct Damage_DAT {
        std::int32_t damage_val = 0;
        float regist_val = 0;
    };

    static constexpr std::int32_t UNIT_MOVE_START_TIME = 10;
    static constexpr std::int32_t ACTION_FAIL_TIME = 100;
    static constexpr std::int32_t CHARGE_MOTION_TIME = 60;
    static constexpr std::int32_t DEATH_MOTION_TIME = 30;
    static constexpr float TICK_SECONDS = 1.0f / 60.0f;

    // Builds the board and the roster from BATTLE_DATA and the given stage switches, and hands the catalogues the
    // side lists, the gauge and the mission view. view may be null (headless).
    GameManager_BATTLE(std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> stage, BattleView* view = nullptr,
                       std::optional<std::string> talk_S = std::nullopt,
                       std::optional<std::string> talk_E = std::nullopt, std::vector<std::int32_t> bgm = {});
    // The battle of the current story node and difficulty: the team set-up, then the battle with the node's talk
    // scripts and music. Throws std::runtime_error when the node names no stage.
    static std::unique_ptr<GameManager_BATTLE> from_story(BattleView* view = nullptr);
    ~GameManager_BATTLE() override;
    GameManager_BATTLE(const GameManager_BATTLE&) = delete;
    GameManager_BATTLE& operator=(const GameManager_BATTLE&) = delete;

    // One fixed tick.
    void step();
    // Once per drawn frame of the given scaled seconds: runs a requested in-place retry and moves the board's
    // rises and pulses.
    void frame(float seconds);
    bool finished() const { return Result_flag; }

    // --- Published state ---
    My_Library::my_COUNT_DAT_T PHASE_CNT;
    std::int32_t Turn_now_num = 0;
    BATTLE_END_KND Battle_end_knd = BATTLE_END_KND::BATTLE;
    SEL_F_UNIT_STEP Sel_F_unit_step = SEL_F_UNIT_STEP::None;
    std::vector<Unit*> Battle_unit;
    std::int32_t battle_unit_now_num = 0;
    BATTLE_PHASE Battle_Phase = BATTLE_PHASE::TITLE;
    std::int32_t battle_state_cnt = 0;
    std::int32_t battle_end_cnt = 0;
    bool Confu_flag = false;
    std::int32_t Unit_Move_Num = 1, Unit_Attack_Num = 1;
    std::int32_t Now_Unit_Move_num = 0, Now_Unit_Attack_num = 0;
    bool Retry_start_flag = false;
    UNIT_BEGIN_STEP Unit_Begin_STEP = UNIT_BEGIN_STEP::None;
    ACTION_CALC_STEP Action_Step = ACTION_CALC_STEP::ACTION;
    bool Result_flag = false;
    bool action_end_flag = false;
    std::vector<Spell_State::BUFF_KND> Buff_calc_list;
    std::int32_t Buff_calc_cnt = 0;
    bool Death_loop_flag = false;
    std::vector<Unit*> death_unit_list;
    std::int32_t death_motion_cnt = 0;
    std::int32_t death_unit_num = 0;
    // Ticks stepped since creation.
    std::int64_t tick_count = 0;

    Unit* Now_Battle_unit() const;
    bool Battle_Unit_Can_Move_flag() const { return Unit_Move_Num - Now_Unit_Move_num > 0; }
    bool Battle_Unit_Can_Attack_flag() const { return Unit_Attack_Num - Now_Unit_Attack_num > 0; }
    bool all_ai() const;
    const STAGE_DAT::STAGE_DAT_T& stage() const { return *stage_; }

    // --- Phases ---
    void Calc_PHASE_State();
    void Change_Battel_Phase(BATTLE_PHASE phase);
    void End_Battle_Phase();
    // --- Turns ---
    void Set_Unit_action_order();
    void Next_Unit();
    void End_Unit_Turn();
    void Next_Turn();
    void Change_Sel_F_Unit_Step(SEL_F_UNIT_STEP step);
    // --- Deaths, revival, retry ---
    void Enter_Death_Loop();
    bool Calc_Death_Loop();
    void Calc_Death_Effect();
    bool Set_Revival_XY(Unit& unit);
    void Set_Retry();
    void request_retry() { Retry_start_flag = true; }
    // The result window may offer the in-place retry: a defeat, not yet retried or given up, a stage that allows
    // it, and a next turn before the turn limit.
    bool retry_possible() const;
    // The give-up confirmation: a defeat, with no retry and no missions.
    void give_up();
    // --- Hits and damage ---
    void Enter_Hit_Spell(GAME_define::SPELL_FRAME slot, std::int32_t n, Unit& attacker);
    void Enter_Damage(GAME_define::SPELL_FRAME slot, std::int32_t n, Unit& A, Unit& T, bool MAX_HP_flag,
                      bool damage_eff_random);
    Damage_DAT Calc_Damage(Unit& A, const Unit& T, GAME_define::SPELL_FRAME slot, std::int32_t n, bool CRI_calc_flag);
    float Attack_Ability_rate(const Unit& A, const Unit& D, Spell_State::SPELL_KND S, std::int32_t n) const;
    float Defence_Ability_rate(const Unit& A, const Unit& D, Spell_State::SPELL_KND S, std::int32_t n) const;
    float Resist_val_calc(const Unit& T, Spell_State::SPELL_KND S, std::int32_t n) const;
    // The ability captions of an action's start (on the attacker) and of each hit (on the defender).
    void Set_Attack_Ability_text(Unit& A, Spell_State::SPELL_KND S);
    void Set_Defence_Ability_text(const Unit& A, Unit& D, Spell_State::SPELL_KND S);
    std::vector<Unit*> Spell_hit_list(const Unit& attacker, Spell_State::SPELL_KND spell, Cell aim) const;
    // --- Statuses ---
    void Judge_Buff();
    bool Calc_Begin_Buff();
    void Enter_DOT_damage(Unit& unit, std::int32_t d, bool MAX_flag);
    // --- Moving and acting ---
    void Set_Move_Phase();
    void Calc_Unit_Move();
    void End_Unit_Move();
    void Set_Random_Action();
    void Judge_Unit_Can_Act(Unit& unit);
    void Calc_BATTLE_Phase();
    // The homing target is alive (or fallen, for a revival), or an ordinary spell has a unit in its area.
    bool Check_Hit_Spell(const Unit& unit) const;
    // The panel's cancel of an unconfirmed choice.
    void Reset_Attack(Unit& unit);
    // --- Board ---
    void Refresh_ALL_Grid_Event();
    Unit* Get_On_Unit(Cell cell) const;
    void Set_Expect_HP(Unit* target);
    void Set_Expect_MP();
    void Reset_Expect_HPMP();
    void click_cell(Cell cell);
    // While the unit in turn aims a homing spell, a click on a unit (its portrait, or its cell) makes it the target
    // when the spell can take it: alive (fallen, for a revival), not escaped, and on the side the spell is for.
    // Answers whether it did.
    bool Aim_Homing_At(Unit& target);
    Stage_Grid_Base& grid() { return grid_; }
    const Stage_Grid_Base& grid() const { return grid_; }
    glm::vec3 Out_Grid_XYZ(float x, float y) const { return grid_.Out_Grid_XYZ(x, y); }
    // --- Roster ---
    const Unit_Base& roster() const { return roster_; }
    const std::vector<Unit*>& friends() const { return roster_.F_Unit_list; }
    const std::vector<Unit*>& enemies() const { return roster_.E_Unit_list; }
    // --- Services ---
    BattleView& view() const { return *view_; }
    AI_battle_calc& ai() { return *AI_calc; }
    void ai_log(const std::string& text);

    // --- WalkBoard ---
    std::int32_t W() const override { return grid_.Grid_NUM_XY.x; }
    std::int32_t H() const override { return grid_.Grid_NUM_XY.y; }
    bool Grid_on_flag(std::int32_t x, std::int32_t y) const override;
    bool CanNotMove_flag(std::int32_t x, std::int32_t y) const override;
    std::int32_t F_front() const override { return roster_.F_front(); }
    std::int32_t E_front() const override { return roster_.E_front(); }
    bool unit_can_move() const override { return Battle_Unit_Can_Move_flag(); }
    // What the mission judges read.
    std::vector<bool> friend_survive_flags() const;
    std::vector<bool> enemy_escape_flags() const;

private:
    void closing_tick();
    // The camera on the board's middle column, framing the whole width.
    void frame_board_from_middle();
    void side_test();
    void phase_main();
    void action_tick(Unit& u, std::int32_t t);
    void spell_tick(Unit& u, std::int32_t t);
    void each_unit_update_status();

    std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> stage_;
    BattleView* view_;
    std::optional<std::string> talk_S_, talk_E_;
    std::vector<std::int32_t> bgm_;
    Stage_Grid_Base grid_;
    Unit_Base roster_;
    // The battle AI, made with the battle.
    std::unique_ptr<AI_battle_calc> AI_calc;
    std::shared_ptr<GameManager_BATTLE*> self_;
    // The battle whose lists the catalogues read.
    static inline GameManager_BATTLE* current_ = nullptr;
    bool in_phase_step_ = false;
    // The unit whose turn the death loop has ended already.
    const Unit* death_turn_ended_ = nullptr;
};
