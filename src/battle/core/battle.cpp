/*
 * Drives one battle as a state machine that advances by one tick per step(). A tick does one of
 * three things: the closing sequence once a result is set, the death loop while fallen units wait
 * in its list, or else one step of the current phase. Handlers read PHASE_CNT.COUNT as ticks since
 * the phase began, and Change_Battel_Phase passes over phases that have nothing to do. A turn
 * sorts the units by speed and Next_Unit walks that order, calling Next_Turn when it runs out. The
 * catalogues reach the battle through a shared slot that the destructor empties.
 */
#include "battle/core/battle.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/battle_sounds.h"
#include "battle/core/turn_order.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "story/tree/story_tree.h"

using PH = GameManager_BATTLE::BATTLE_PHASE;
using END = GameManager_BATTLE::BATTLE_END_KND;
using ACT = Unit::UNIT_ACTION_KND;

// phase_main asks for the choice again on each tick in which the phase has not moved on, so an
// override may return undecided. This base version decides at once, so a battle without a scene
// never waits for input.
void BattleView::player_choice(GameManager_BATTLE& battle, Unit& unit) {
    // Headless: the unit stands by where it is.
    unit.AI_Enter_Stanby();
    battle.Set_Move_Phase();
}

// The base view frames by cell count alone and ignores the reach; an override can use it.
void BattleView::camera_unit(const Unit& unit, float seconds, std::int32_t cells, std::int32_t /*reach*/) {
    camera_point_cells(unit.Camera_Forcus_XYZ(), seconds, cells, true);
}

// One function-local static serves every battle made without a view, so the pointer kept by the
// constructor stays valid after the call.
BattleView& headless_view() {
    static BattleView view;
    return view;
}

namespace battle_se {
std::vector<std::int32_t> fixed_battle_sounds() {
    return {SELECT_01,
            BUTTON_01,
            BATTLE_UNIT_MOVE,
            BATTLE_TURN_CHANGE,
            BATTLE_UNIT_DEATH,
            BATTLE_AVOID,
            BATTLE_SPELL_01,
            BATTLE_SPELL_CHARGE_01,
            BATTLE_BOM,
            BATTLE_FLASH_BOM_02,
            BATTLE_FLASH_STANBY,
            BATTLE_DAMAGE_SLASH_01,
            BATTLE_DAMAGE_STRIKE_01,
            BATTLE_DAMAGE_SHOT_01,
            BATTLE_DAMAGE_MAGIC_01,
            BATTLE_DAMAGE_SCIENCE_01,
            BATTLE_DAMAGE_TRICK_01,
            BATTLE_SLASH_01,
            BATTLE_REI_KUN_DEATH_VOICE};
}
}  // namespace battle_se

namespace {

// Reaches the battle through the shared slot, not a direct pointer. Once the destructor has
// emptied the slot, a view still held elsewhere answers turn 0 and empty lists instead of touching
// a destroyed battle.
class MissionView final : public STAGE_DAT::MissionBattleView {
public:
    explicit MissionView(std::shared_ptr<GameManager_BATTLE*> battle) : battle_(std::move(battle)) {}
    std::int32_t Turn_now_num() const override { return *battle_ ? (*battle_)->Turn_now_num : 0; }
    std::vector<bool> friend_survive_flags() const override {
        return *battle_ ? (*battle_)->friend_survive_flags() : std::vector<bool>{};
    }
    std::vector<bool> enemy_escape_flags() const override {
        return *battle_ ? (*battle_)->enemy_escape_flags() : std::vector<bool>{};
    }

private:
    std::shared_ptr<GameManager_BATTLE*> battle_;
};

}  // namespace

// The view is borrowed, not owned, and must outlive its use by the battle. The grid is built
// before the roster, which is created on it, and the shared slot is filled before the closures and
// the mission view copy it.
GameManager_BATTLE::GameManager_BATTLE(std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> stage, BattleView* view,
                                       std::optional<std::string> talk_S, std::optional<std::string> talk_E,
                                       std::vector<std::int32_t> bgm)
    : stage_(std::move(stage)),
      view_(view ? view : &headless_view()),
      talk_S_(std::move(talk_S)),
      talk_E_(std::move(talk_E)),
      bgm_(std::move(bgm)) {
    // Tests the member, because the parameter has already been moved from.
    if (!stage_) throw std::invalid_argument("a battle needs its stage");
    grid_.build(BATTLE_DATA::Grid_NUM_XY);
    AI_calc = std::make_unique<AI_battle_calc>(*this);
    self_ = std::make_shared<GameManager_BATTLE*>(this);

    roster_.create(this, grid_);
    // A scene change leaves the engine at the normal speed; the battle speed applies from the first turn.
    BATTLE_DATA::Time_scale = 1.0f;

    // The closures hold a copy of the slot and not this: Spell_State keeps them and may call them
    // after the battle is gone, when they must give an empty list.
    auto self = self_;
    // Builds the list afresh on each call, so a caller sees the roster as it is at that moment.
    auto side = [self](bool enemy) {
        std::vector<Spell_State::BattleUnit*> out;
        if (*self)
            for (Unit* u : enemy ? (*self)->enemies() : (*self)->friends()) out.push_back(u);
        return out;
    };
    Spell_State::set_battle_sides(
        {.friends = [side] { return side(false); }, .enemies = [side] { return side(true); }});
    // These two work on BATTLE_DATA alone, so they need no slot and the destructor leaves them in
    // place.
    Spell_State::set_flash_gauge({.get = [] { return BATTLE_DATA::FLASH_BOM_GAUGE(); },
                                  .set = [](std::int32_t v) { BATTLE_DATA::FLASH_BOM_GAUGE(v); }});
    STAGE_DAT::set_mission_battle_view(std::make_shared<MissionView>(self_));
    // Marks the newest battle as owner of the hooks set above; the destructor clears them only for
    // that owner.
    current_ = this;

    // An opening talk brings its own music.
    if (BATTLE_DATA::Talk_S_flag) view_->stop_music();
    // The component's start.
    view_->show_button_canvas(false);
    view_->show_action_panel(false);
    Refresh_ALL_Grid_Event();
}

// Set_up has to run before the constructor, which reads the grid size and builds the roster from
// BATTLE_DATA.
std::unique_ptr<GameManager_BATTLE> GameManager_BATTLE::from_story(BattleView* view) {
    const auto request = BATTLE_DATA::current_request();
    BATTLE_DATA::Set_up(request);
    const auto& node = STORY_DAT::Out_Now_STORY();
    std::vector<std::int32_t> bgm;
    for (auto k : node.bgm_knd) bgm.push_back(static_cast<std::int32_t>(k));
    return std::make_unique<GameManager_BATTLE>(request.stage, view, node.talk_path_S, node.talk_path_E, bgm);
}

GameManager_BATTLE::~GameManager_BATTLE() {
    *self_ = nullptr;
    // Nothing may read this battle's units after it: the folds see no side lists and the mission judges answer
    // false. A battle made before this one went has handed in its own lists already.
    if (current_ != this) return;
    current_ = nullptr;
    Spell_State::set_battle_sides({});
    STAGE_DAT::set_mission_battle_view(nullptr);
}

// Null when the index is outside the order, as before the first turn, when the order is still
// empty. During a later TURN_BEGIN the index is 0, so this returns the first unit of the order
// although nobody is acting yet.
Unit* GameManager_BATTLE::Now_Battle_unit() const {
    if (battle_unit_now_num < 0 || static_cast<std::size_t>(battle_unit_now_num) >= Battle_unit.size()) return nullptr;
    return Battle_unit.at(static_cast<std::size_t>(battle_unit_now_num));
}

bool GameManager_BATTLE::all_ai() const {
    return stage_->ALL_AI_flag;
}

// One flag per friend, in roster order, so a position in the result matches the same position in
// F_Unit_list.
std::vector<bool> GameManager_BATTLE::friend_survive_flags() const {
    std::vector<bool> out;
    for (const Unit* u : roster_.F_Unit_list) out.push_back(u->survive_flag());
    return out;
}

std::vector<bool> GameManager_BATTLE::enemy_escape_flags() const {
    std::vector<bool> out;
    for (const Unit* u : roster_.E_Unit_list) out.push_back(u->Escape_flag);
    return out;
}

void GameManager_BATTLE::each_unit_update_status() {
    for (Unit* u : roster_.ALL_Batlle_Unit()) u->Update_Status();
}

// --- The tick ---

void GameManager_BATTLE::step() {
    ++tick_count;
    // With a result set, the phases and the death loop stand still; only the closing sequence, the
    // unit ticks and the grid tick go on.
    if (Battle_end_knd != END::BATTLE) {
        closing_tick();
    } else {
        // While deaths play, Calc_PHASE_State is not called, so the phase counter is frozen and
        // the phase resumes where it stopped.
        if (Death_loop_flag) {
            Calc_Death_Loop();
            // The unit in turn fell: its turn ends once, and never while a turn is beginning.
            Unit* u = Now_Battle_unit();
            if (u && !u->survive_flag() && Battle_Phase != PH::TURN_BEGIN && death_turn_ended_ != u) {
                // Marked before the call, because Next_Unit inside it clears the mark when another
                // unit takes over. Set afterwards, the mark would linger into that unit's turn.
                death_turn_ended_ = u;
                End_Unit_Turn();
            }
        } else {
            Calc_PHASE_State();
        }
        // Runs after the phase or death work, so an end found here is first acted on by
        // closing_tick in the next step.
        side_test();
    }
    for (Unit* u : roster_.ALL_Batlle_Unit()) u->tick(TICK_SECONDS);
    grid_.tick();
}

void GameManager_BATTLE::frame(float seconds) {
    // The retry runs here, between two steps, so that no phase step is in progress when Set_Retry
    // changes the phase.
    if (Retry_start_flag) {
        Set_Retry();
        Retry_start_flag = false;
    }
    grid_.frame(seconds);
    roster_.Set_Territory_tint(grid_);
}

void GameManager_BATTLE::frame_board_from_middle() {
    // The middle column of row 0; of an even width, the left one of the middle two.
    const std::int32_t middle = (W() - 1) / 2;
    // A width of 9 gives column 4, a width of 8 gives column 3.
    view_->camera_cell(static_cast<float>(middle), 0, 0.5f, W());
}

// Looks for a side with no unit left to target. UNIT_MAIN is not among the judged phases, so
// nothing is decided while an action is being chosen. An empty list counts as a beaten side.
void GameManager_BATTLE::side_test() {
    if (Battle_end_knd != END::BATTLE) return;
    switch (Battle_Phase) {
        case PH::TURN_BEGIN:
        case PH::UNIT_STANBY:
        case PH::UNIT_MOVE:
        case PH::UNIT_BATTLE:
        case PH::UNIT_END: break;
        default: return;
    }
    auto none = [](const std::vector<Unit*>& list) {
        return std::none_of(list.begin(), list.end(), [](const Unit* u) { return u->Can_Target_flag(false); });
    };
    if (none(roster_.E_Unit_list)) Battle_end_knd = END::VICTORY;
    // Tested second on purpose of order: when both sides are gone in the same tick, LOSING
    // overwrites VICTORY.
    if (none(roster_.F_Unit_list)) Battle_end_knd = END::LOSING;
}

// A timeline on battle_end_cnt: the panel goes at 0, the camera moves at 30, and a victory talk
// starts at 60. The exact comparisons fire once because the count rises on every call; Set_Retry
// puts it back to 0.
void GameManager_BATTLE::closing_tick() {
    if (battle_end_cnt == 0) view_->show_action_panel(false);
    if (battle_end_cnt == 30) frame_board_from_middle();
    if (battle_end_cnt == 60 && BATTLE_DATA::Talk_E_flag && Battle_end_knd == END::VICTORY && talk_E_) {
        view_->show_canvas_buttons(false);
        view_->start_talk(*talk_E_);
    }
    // From tick 60 on, waits for the talk to finish. The talk is started above, before this test;
    // asked in the other order, the result could open ahead of it.
    if (battle_end_cnt >= 60 && !view_->talk_playing() && !Result_flag) {
        // Set before the window's set-up: a set-up that fails is never run a second time.
        Result_flag = true;
        view_->show_button_canvas(false);
        try {
            view_->open_result(*this);
        } catch (const std::exception& e) {
            // A failed window is only logged. Result_flag is already true, so finished() still
            // reports the end and the caller is not left waiting.
            base::log::errorf("リザルトの表示に失敗しました：{0}", e.what());
        }
    }
    ++battle_end_cnt;
}

// Setting Retry_flag also makes retry_possible() false, so the defeat can no longer be taken back.
void GameManager_BATTLE::give_up() {
    BATTLE_DATA::Retry_flag = true;
    Battle_end_knd = END::LOSING;
}

// --- Phases ---

void GameManager_BATTLE::Calc_PHASE_State() {
    // Tells Change_Battel_Phase to defer its counter reset until the Update at the end of this
    // function.
    in_phase_step_ = true;
    // The count and the unit are taken once. After a phase change further down they still describe
    // the old phase; the new one first runs in the next step.
    const std::int32_t n = PHASE_CNT.COUNT;
    Unit* u = Now_Battle_unit();
    switch (Battle_Phase) {
        case PH::TITLE:
            view_->camera_angle(20, 1);
            view_->camera_point({0, 50, 0}, 1, 100, true);
            view_->flash_fade_in(10, 20);
            view_->open_stage();
            Change_Battel_Phase(PH::TALK);
            break;
        case PH::TALK: {
            auto last_bgm = [&] {
                if (!bgm_.empty()) view_->start_music(bgm_.back());
            };
            if (BATTLE_DATA::Talk_S_flag && talk_S_) {
                if (n == 0) {
                    view_->show_canvas_buttons(false);
                    view_->start_talk(*talk_S_);
                }
                // Leaving here keeps the phase at TALK while the counter moves on, so the talk is
                // not started again.
                if (view_->talk_playing()) break;
                // Music still playing after the talk is kept; only silence brings in the stage's
                // last track.
                if (!view_->music_playing()) last_bgm();
            } else {
                last_bgm();
            }
            view_->show_canvas_buttons(true);
            Change_Battel_Phase(PH::START);
            break;
        }
        case PH::START:
            if (n == 0) {
                grid_.App_Grid_flag = true;
                for (Unit* f : roster_.F_Unit_list) f->Set_App();
                for (Unit* e : roster_.E_Unit_list) e->Set_App();
                view_->show_button_canvas(true);
                Refresh_ALL_Grid_Event();
            }
            // Leaves the units 60 ticks, one second of scaled time, to appear before the first
            // turn.
            if (n >= 60) {
                view_->camera_angle(30, 1);
                frame_board_from_middle();
                Change_Battel_Phase(PH::TURN_BEGIN);
            }
            break;
        case PH::TURN_BEGIN:
            if (n == 0) {
                BATTLE_DATA::Set_Battle_Speed();
                ++Turn_now_num;
                // Only the display stops at 99; Turn_now_num itself keeps counting.
                view_->show_turn(std::min(Turn_now_num, 99));
                view_->show_phase(PhaseBanner::STANDBY);
                view_->camera_whole_grid(1);
                for (Unit* x : roster_.ALL_Batlle_Unit()) {
                    const auto f =
                        Ability_State::Get_Unit_Ability_BATTLE(Ability_State::ACTIVATE_KND::TURN_BEGIN, Turn_now_num,
                                                               *x, nullptr, Spell_State::SPELL_KND::None, 0, true);
                    for (const auto& b : f.Begin_Buff_val) x->Set_Buff(b.buff_knd, b.val, b.time);
                }
                // The order matters: start-of-turn buffs are set first, then the statuses are
                // updated, and only then are speeds taken for the turn order.
                each_unit_update_status();
                Set_Unit_action_order();
            }
            if (Turn_now_num < BATTLE_DATA::TURN_LIMIT) {
                if (n >= 60) {
                    // Next_Unit adds one before it looks, so -1 makes it begin with unit 0.
                    // Next_Turn left the index at 0, which would skip the first unit.
                    battle_unit_now_num = -1;
                    Next_Unit();
                }
            } else {
                // At the turn limit the friends are struck down instead of acting: damage of the
                // full cap at tick 30, then at tick 120 Enter_Death_Loop collects those whose HP
                // fell below 1.
                if (n == 30) {
                    for (Unit* f : roster_.F_Unit_list) {
                        Enter_DOT_damage(*f, -BATTLE_DATA::DAMAGE_CAP, false);
                        view_->play_sound(battle_se::BATTLE_SLASH_01, -1, 1);
                        f->Set_Action_text("記憶が色褪せていく", 2, 1);
                    }
                }
                if (n >= 120) {
                    Enter_Death_Loop();
                    battle_unit_now_num = -1;
                    Next_Unit();
                }
            }
            break;
        case PH::UNIT_STANBY:
            if (!u) break;
            if (Unit_Begin_STEP == UNIT_BEGIN_STEP::START) {
                if (n == 0) {
                    view_->camera_unit(*u, 0.5f, u->st.MOV + 1, u->st.MOV);
                    view_->mark_portrait(u->Enemy_flag() ? -1 : u->Unit_num());
                    // A unit with a flash pending gets no move and exactly one attack, and skips
                    // Set_START_TURN and the status effects on its way to UNIT_MAIN.
                    if (u->flash_flag) {
                        Unit_Begin_STEP = UNIT_BEGIN_STEP::EFFECT;
                        PHASE_CNT.Reset_flag = true;
                        Now_Unit_Move_num = Now_Unit_Attack_num = 0;
                        Unit_Move_Num = 0;
                        Unit_Attack_Num = 1;
                        break;
                    }
                    each_unit_update_status();
                    Now_Unit_Move_num = Now_Unit_Attack_num = 0;
                    const auto f =
                        Ability_State::Get_Unit_Ability_BATTLE(Ability_State::ACTIVATE_KND::NORMAL, Turn_now_num, *u,
                                                               nullptr, Spell_State::SPELL_KND::None, 0, true);
                    // One move and one attack are the base. An ability adding one move gives 2, so
                    // Battle_Unit_Can_Move_flag holds at 0 and 1 moves used and fails at 2.
                    Unit_Move_Num = f.add_Move_num + 1;
                    Unit_Attack_Num = f.add_Attack_num + 1;
                    u->Set_START_TURN();
                }
                if (n >= 30) {
                    Unit_Begin_STEP = UNIT_BEGIN_STEP::EFFECT;
                    // Restarts the count so that the EFFECT step sees n == 0 and runs its set-up
                    // once.
                    PHASE_CNT.Reset_flag = true;
                }
            } else if (Unit_Begin_STEP == UNIT_BEGIN_STEP::EFFECT) {
                if (u->flash_flag) {
                    Change_Battel_Phase(PH::UNIT_MAIN);
                    break;
                }
                if (n == 0) {
                    Refresh_ALL_Grid_Event();
                    // Cleared before the statuses are judged, so confusion from the previous
                    // unit's turn does not carry over.
                    Confu_flag = false;
                    Judge_Buff();
                }
                // Called on every tick until it answers true; the unit cannot act before that.
                if (Calc_Begin_Buff()) {
                    view_->clear_portrait_damage();
                    Change_Battel_Phase(PH::UNIT_MAIN);
                    each_unit_update_status();
                }
            }
            break;
        case PH::UNIT_MAIN: phase_main(); break;
        case PH::UNIT_MOVE:
            if (n == 0) {
                // phase_main sets the time scale to 1 for a player's choice; this brings the
                // battle speed back once the choice is made.
                BATTLE_DATA::Set_Battle_Speed();
                view_->show_phase(PhaseBanner::BATTLE);
                view_->lay_out_portraits();
                view_->show_action_panel(false);
            }
            Calc_Unit_Move();
            break;
        case PH::UNIT_BATTLE:
            if (n == 0) BATTLE_DATA::Set_Battle_Speed();
            Calc_BATTLE_Phase();
            break;
        case PH::UNIT_END:
            End_Unit_Turn();
            each_unit_update_status();
            break;
        default: break;
    }
    // Applies a reset requested during this step. The flag drops only afterwards, so a change made
    // between steps resets the counter directly.
    PHASE_CNT.Update();
    in_phase_step_ = false;
}

// Decides the action of the unit in turn, by precedence: a pending flash, then confusion, then the
// player, then the AI. The first two apply to both sides. While the player is undecided it runs
// again each tick.
void GameManager_BATTLE::phase_main() {
    Unit* u = Now_Battle_unit();
    if (!u) return;
    const std::int32_t n = PHASE_CNT.COUNT;
    if (u->flash_flag) {
        view_->camera_unit(*u, 0.5f, u->st.MOV + 1, u->st.MOV);
        u->Change_Action_Knd(ACT::SPELL);
        // A homing flash follows its target to the cell where it stands now; without a target, or
        // with a spell that does not home, the stored aim cell is used.
        const bool homes = Spell_State::Out_spell_state(u->flash_knd()).horming_flag;
        if (homes && u->horming_unit)
            u->AI_Enter_Spell(GAME_define::SPELL_FRAME::FLASH_BOM, u->horming_unit->Grid_XY, u->horming_unit);
        else
            u->AI_Enter_Spell(GAME_define::SPELL_FRAME::FLASH_BOM, u->Attack_Grid_XY, nullptr);
        Change_Battel_Phase(PH::UNIT_MOVE);
        return;
    }
    if (Confu_flag) {
        view_->show_action_panel(false);
        Set_Random_Action();
        // UNIT_MOVE is entered even when only an attack is left, since Change_Battel_Phase passes
        // from there straight to UNIT_BATTLE.
        Change_Battel_Phase(Battle_Unit_Can_Move_flag() || Battle_Unit_Can_Attack_flag() ? PH::UNIT_MOVE
                                                                                         : PH::UNIT_END);
        return;
    }
    if (n == 0) {
        view_->camera_unit(*u, 0.5f, u->st.MOV + 1, u->st.MOV);
        Refresh_ALL_Grid_Event();
        if (BATTLE_DATA::Auto_battle_button_flag || u->Enemy_flag()) {
            view_->show_action_panel(false);
        } else {
            view_->show_action_panel(true);
            view_->redraw_canvas();
            BATTLE_DATA::Time_scale = 1;
        }
    }
    if (all_ai()) {
        BATTLE_DATA::Auto_battle_flag = true;
        view_->show_action_panel(false);
    } else if (BATTLE_DATA::Auto_battle_button_flag != BATTLE_DATA::Auto_battle_flag) {
        // The button flag is the request and Auto_battle_flag the state in force. Comparing them
        // each tick lets a press during the player's choice take effect without waiting for the
        // next unit.
        BATTLE_DATA::Auto_battle_flag = BATTLE_DATA::Auto_battle_button_flag;
        if (BATTLE_DATA::Auto_battle_flag) {
            // An unconfirmed aim (a bomb, say) must not reach the AI.
            if (!u->Enemy_flag() && Sel_F_unit_step == SEL_F_UNIT_STEP::SPELL_RANGE) Reset_Attack(*u);
            view_->show_action_panel(false);
        } else {
            Refresh_ALL_Grid_Event();
        }
    }
    if (!u->Enemy_flag() && !all_ai() && !BATTLE_DATA::Auto_battle_flag) {
        view_->player_choice(*this, *u);
        return;
    }
    // The AI settles its action within this tick, so the phase can change at once.
    AI_calc->Enter_AI(*u);
    Change_Battel_Phase(Battle_Unit_Can_Move_flag() || Battle_Unit_Can_Attack_flag() ? PH::UNIT_MOVE : PH::UNIT_END);
}

// Enters a phase or, when it has nothing to do, calls itself with the next one and returns before
// Battle_Phase is set. A unit with 1 move and 1 attack that stays put asks for UNIT_MOVE, has the
// move counted as used and lands in UNIT_BATTLE; with no attack left it would fall through to
// UNIT_END.
void GameManager_BATTLE::Change_Battel_Phase(BATTLE_PHASE p) {
    // Inside a phase step the reset waits for the step's own advance; outside one it takes effect now. Either way
    // the new phase's first step sees 0 and its second 1.
    if (in_phase_step_)
        PHASE_CNT.Reset_flag = true;
    else
        PHASE_CNT.INI();
    battle_state_cnt = 0;
    if (roster_.Ghost_Unit) roster_.Ghost_Unit->shown = false;
    Unit* u = Now_Battle_unit();
    switch (p) {
        case PH::UNIT_STANBY:
            view_->show_button_canvas(true);
            Unit_Begin_STEP = UNIT_BEGIN_STEP::START;
            break;
        case PH::UNIT_MAIN:
            if (!(Battle_Unit_Can_Move_flag() || Battle_Unit_Can_Attack_flag())) {
                Change_Battel_Phase(PH::UNIT_END);
                return;
            }
            Change_Sel_F_Unit_Step(SEL_F_UNIT_STEP::MOVE_AND_ACTION);
            break;
        case PH::UNIT_MOVE:
            if (u) u->End_Decision_Action();
            if (!(Battle_Unit_Can_Move_flag() && u && u->Move_Grid_XY != u->Grid_XY)) {
                // Staying in place spends a move. Otherwise End_Unit_Turn could find it unspent
                // and send the unit back to UNIT_MAIN.
                if (Battle_Unit_Can_Move_flag()) ++Now_Unit_Move_num;
                Change_Battel_Phase(PH::UNIT_BATTLE);
                return;
            }
            break;
        case PH::UNIT_BATTLE:
            if (u) u->End_Decision_Action();
            if (!Battle_Unit_Can_Attack_flag()) {
                Change_Battel_Phase(PH::UNIT_END);
                return;
            }
            for (Unit* f : roster_.F_Unit_list) f->Set_Action_text(std::nullopt, 0, 1);
            Action_Step = ACTION_CALC_STEP::ACTION;
            view_->redraw_canvas();
            break;
        default: break;
    }
    // Reached only by a phase that is really entered.
    Battle_Phase = p;
    Refresh_ALL_Grid_Event();
}

void GameManager_BATTLE::End_Battle_Phase() {
    if (Unit* u = Now_Battle_unit()) u->action_end_flag = true;
    action_end_flag = false;
    ++Now_Unit_Attack_num;
    // The fallen are collected before the phase changes, so step() plays their deaths before
    // UNIT_END gets to run.
    Enter_Death_Loop();
    Change_Battel_Phase(PH::UNIT_END);
}

// --- Turns ---

void GameManager_BATTLE::Set_Unit_action_order() {
    // Rebuilt from the whole roster, fallen units included; Next_Unit passes over those that
    // cannot be targeted. Speeds are set before the sort, which reads Action_SPD.
    Battle_unit.clear();
    for (Unit* f : roster_.F_Unit_list) {
        f->Set_Action_SPD();
        Battle_unit.push_back(f);
    }
    for (Unit* e : roster_.E_Unit_list) {
        e->Set_Action_SPD();
        Battle_unit.push_back(e);
    }
    turn_order_sort(Battle_unit, [](const Unit* u) { return u->Action_SPD; });
}

// With three units, index 0 in turn and unit 1 fallen, the index goes to 2; the call after that
// reaches 3, which is past the end, and starts the next turn.
void GameManager_BATTLE::Next_Unit() {
    for (;;) {
        ++battle_unit_now_num;
        if (static_cast<std::size_t>(battle_unit_now_num) >= Battle_unit.size()) {
            Next_Turn();
            return;
        }
        if (Battle_unit.at(static_cast<std::size_t>(battle_unit_now_num))->Can_Target_flag(false)) break;
    }
    death_turn_ended_ = nullptr;
    Change_Battel_Phase(PH::UNIT_STANBY);
}

void GameManager_BATTLE::End_Unit_Turn() {
    view_->show_phase(PhaseBanner::END);
    Refresh_ALL_Grid_Event();
    Unit* u = Now_Battle_unit();
    // Runs on every pass through here, also when the unit is about to be given another action.
    if (u) u->Calc_END_TURN();
    view_->clear_portrait_damage();
    // A surviving unit acts again while it has a move or an attack left. With 2 moves and 1
    // attack, after one of each it returns to UNIT_MAIN. A charge forfeits leftover moves, and a
    // flash ends the turn outright.
    if (u && u->survive_flag() && u->Action_knd != ACT::FLASH &&
        ((Battle_Unit_Can_Move_flag() && u->Action_knd != ACT::CHARGE) || Battle_Unit_Can_Attack_flag())) {
        Change_Battel_Phase(PH::UNIT_MAIN);
    } else {
        Next_Unit();
    }
}

// The turn number is not raised here but in the first tick of TURN_BEGIN. The gauge gains half a
// segment for each turn passed.
void GameManager_BATTLE::Next_Turn() {
    battle_unit_now_num = 0;
    BATTLE_DATA::FLASH_BOM_GAUGE(BATTLE_DATA::FLASH_BOM_GAUGE() + BATTLE_DATA::FLASH_SEGMENT / 2);
    Change_Battel_Phase(PH::TURN_BEGIN);
}

void GameManager_BATTLE::Change_Sel_F_Unit_Step(SEL_F_UNIT_STEP s) {
    Sel_F_unit_step = s;
    view_->redraw_canvas();
}

// --- Deaths, revival, retry ---

void GameManager_BATTLE::Enter_Death_Loop() {
    // Takes units at 0 HP or less that still count as alive and are not listed yet, so repeated
    // calls add no duplicates. death_unit_num is left alone: units found during a running loop
    // queue behind the current one.
    for (Unit* u : roster_.ALL_Batlle_Unit())
        if (u->survive_flag() && u->st.HP < 1 &&
            std::find(death_unit_list.begin(), death_unit_list.end(), u) == death_unit_list.end())
            death_unit_list.push_back(u);
    death_motion_cnt = 0;
    Death_loop_flag = !death_unit_list.empty();
}

bool GameManager_BATTLE::Calc_Death_Loop() {
    // A ceiling on the queue: at 255 entries the whole list is logged and dropped, and the phases
    // resume.
    if (death_unit_list.size() >= 255) {
        base::log::error("死亡処理ユニットの数が多すぎます！");
        death_unit_list.clear();
        death_motion_cnt = death_unit_num = 0;
        Death_loop_flag = false;
        return false;
    }
    if (!death_unit_list.empty() && static_cast<std::size_t>(death_unit_num) < death_unit_list.size()) {
        Calc_Death_Effect();
        return true;
    }
    // Reached one tick after the last death has finished, to clear the queue and let the phases go
    // on.
    death_motion_cnt = death_unit_num = 0;
    death_unit_list.clear();
    Death_loop_flag = false;
    return false;
}

// Plays one tick of the current unit's death. A death lasts 30 ticks and the last one 60, so two
// deaths take 30 + 60 = 90 ticks.
void GameManager_BATTLE::Calc_Death_Effect() {
    Unit& u = *death_unit_list.at(static_cast<std::size_t>(death_unit_num));
    const std::int32_t m = death_motion_cnt;
    if (m == 0) {
        view_->camera_cell(static_cast<float>(u.Grid_XY.x), static_cast<float>(u.Grid_XY.y), 0.3f, 1);
        if (u.Enemy_flag())
            BATTLE_DATA::FLASH_BOM_GAUGE(BATTLE_DATA::FLASH_BOM_GAUGE() + BATTLE_DATA::FLASH_SEGMENT / 2);
        if (u.char_app_knd() == CHAR_DATA_battle::UNIT_KND::REI_KUN)
            view_->play_sound(battle_se::BATTLE_REI_KUN_DEATH_VOICE, -1, 1);
    }
    if (m == 10) view_->effect_on_unit(Effect_dat::EFFECT_KND::DEATH_01, u);
    if (m == 15) {
        // The unit counts as alive until this tick. The flag goes down before the refresh, so the
        // board is worked out with the unit already fallen.
        u.SURVIVE_flag(false);
        Refresh_ALL_Grid_Event();
    }
    ++death_motion_cnt;
    const bool last = static_cast<std::size_t>(death_unit_num) + 1 == death_unit_list.size();
    if (death_motion_cnt >= (last ? DEATH_MOTION_TIME + 30 : DEATH_MOTION_TIME)) {
        death_motion_cnt = 0;
        ++death_unit_num;
    }
}

// Finds a free cell near where the unit fell, on its own side of the front. It tries that cell
// first, then random ones around it, widening the reach by one after every 100 tries. After 1001
// tries it gives up and returns false, with Grid_XY left at the starting cell.
bool GameManager_BATTLE::Set_Revival_XY(Unit& u) {
    // Pushes a column back behind the opposing front: with F_front 3, an enemy at column 2 goes to
    // 4; with E_front 6, a friend at column 7 goes to 5.
    auto to_side = [&](Cell c) {
        if (u.Enemy_flag() && c.x <= F_front()) c.x = F_front() + 1;
        if (!u.Enemy_flag() && c.x >= E_front()) c.x = E_front() - 1;
        return c;
    };
    const Cell c0 = to_side(u.Grid_XY);
    u.Grid_XY = c0;
    Cell c = c0;
    std::int32_t d = 1;
    for (std::int32_t i = 0; i <= 1000; ++i) {
        // The side correction comes after the clamp to the board and may step off it again, so a
        // null cell is simply another failed try.
        const auto* cell = grid_.Get_Grid_dat(c);
        if (cell && !cell->Grid_on_flag) {
            u.short_MOVE_unit(c);
            return true;
        }
        const std::int32_t dx = base::rng::range(-d, d);
        const std::int32_t dy = base::rng::range(-d, d);
        c = {base::limit(c0.x + dx, 0, W() - 1), base::limit(c0.y + dy, 0, H() - 1)};
        c = to_side(c);
        if (i % 100 == 99) ++d;
    }
    return false;
}

// Resumes the battle instead of restarting it. Friends are revived with full HP and MP; enemies
// return to their start cells but keep their HP and stay fallen if they were. The turn count
// carries on, so a defeat in turn 5 resumes as turn 6.
void GameManager_BATTLE::Set_Retry() {
    End_Unit_Turn();
    BATTLE_DATA::Retry_flag = true;
    for (Unit* u : Battle_unit) {
        u->Grid_XY = u->Move_Grid_XY = u->start_Grid_XY;
        u->Unit_XYZ = Out_Grid_XYZ(static_cast<float>(u->start_Grid_XY.x), static_cast<float>(u->start_Grid_XY.y));
        // Start, end and position are made equal and the times zeroed, so no unfinished glide
        // pulls the unit away from its start cell.
        u->mover_start = u->mover_end = u->Unit_XYZ;
        u->mover_time = u->mover_elapsed = 0;
        u->Reset_Attack();
        if (!u->Enemy_flag()) {
            // The current maxima are restored first, because HP and MP are then filled from them.
            u->set_NOW_MAX_HP(u->st.MAX_HP);
            u->set_NOW_MAX_MP(u->st.MAX_MP);
            u->st.HP = u->st.NOW_MAX_HP;
            u->st.MP = u->st.NOW_MAX_MP;
            u->SURVIVE_flag(true);
            u->HP_Change_flag = u->MP_Change_flag = true;
        }
    }
    Refresh_ALL_Grid_Event();
    Battle_end_knd = END::BATTLE;
    view_->show_action_panel(false);
    view_->show_button_canvas(true);
    // Begun between two steps, the new phase has its counter at 0 at once (see Change_Battel_Phase): the next
    // phase step is the turn's first tick.
    Next_Turn();
    // Lets closing_tick play from its beginning if the resumed battle ends again.
    battle_end_cnt = 0;
    Result_flag = false;
}

// With a limit of N, a defeat in turn N-2 can still be retried, since N-1 is below N; one in turn
// N-1 cannot.
bool GameManager_BATTLE::retry_possible() const {
    // A retry resumes with the next turn: from the turn limit on every friend would fall before acting.
    return Battle_end_knd == END::LOSING && !BATTLE_DATA::Retry_flag && stage_->Retry_flag &&
           Turn_now_num + 1 < BATTLE_DATA::TURN_LIMIT;
}
