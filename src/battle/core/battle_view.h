// The seams between the battle core and its screens. The core runs without a display: everything it wants shown or
// heard, and every answer it needs from the player or the dialogue player, goes through BattleView. The default
// implementation does nothing and answers "done" at once, which is the headless battle used by tests, benchmarks
// and auto battle.
//
// What the screens build on this (read-only while a tick runs, between ticks anything may be read):
//  - GameManager_BATTLE: phase, choice step, turn number, outcome, the unit in turn, its allowances, time scale,
//    gauge, bombs.
//  - Units (GameManager_BATTLE::friends(), GameManager_BATTLE::enemies()): cells, world points, poses (Img_knd,
//    Img_cnt), action text and spell-name banner with their ages, HP bar values (View_HP, back bar colour), shake
//    offset, escape offset.
//  - Stage_Grid_Base (GameManager_BATTLE::grid()): every cell's events and the portrait previews (expect HP/MP per
//    unit).
// What the screens call:
//  - GameManager_BATTLE::click_cell(Cell) for a cell tap, and GameManager_BATTLE::Set_Move_Phase() to confirm the
//    player's move and action;
//  - for the panel: a spell is chosen by setting the unit's Sel_spell_num and its action kind
//    (Unit::Change_Action_Knd), then Unit::Ini_Unit_Attack_Target and GameManager_BATTLE::Change_Sel_F_Unit_Step;
//    Unit::Set_Unit_Move_Taget for the course; GameManager_BATTLE::Reset_Attack(unit) to cancel;
//  - GameManager_BATTLE::request_retry() from the result window (consumed at the next frame,
//    GameManager_BATTLE::frame()); GameManager_BATTLE::give_up(); BATTLE_DATA::Auto_battle_button_flag for the auto
//    switch.
#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "catalog/spells/effect_kinds.h"

class GameManager_BATTLE;
class Unit;

// The phase banner's three pictures.
enum class PhaseBanner { STANDBY, BATTLE, END };

class BattleView {
public:
    virtual ~BattleView() = default;

    // The player's turn: called every tick of a friend's main phase while the player steers it. A screen does
    // nothing here and waits for its own input; the headless view decides (stand-by by default).
    virtual void player_choice(GameManager_BATTLE& battle, Unit& unit);

    // Talks: start a script; while talk_playing() answers true the battle waits.
    virtual void start_talk(const std::string& /*script*/) {}
    virtual bool talk_playing() const { return false; }
    // Music.
    virtual bool music_playing() const { return true; }
    virtual void start_music(std::int32_t /*bgm_knd*/) {}
    virtual void stop_music() {}

    // The result window; the core calls it once per outcome (Result_flag is set before the call).
    virtual void open_result(GameManager_BATTLE& /*battle*/) {}

    // Captions, banner, turn counter, full-screen flash.
    virtual void show_phase(PhaseBanner /*banner*/) {}
    virtual void show_turn(std::int32_t /*turn*/) {}
    virtual void flash_fade_in(std::int32_t /*hold_ticks*/, std::int32_t /*fade_ticks*/) {}
    // The opening's first tick: the stage title goes and the background shows.
    virtual void open_stage() {}

    // Camera requests (seconds of scaled time; cells framed).
    virtual void camera_angle(float /*degrees*/, float /*seconds*/) {}
    virtual void camera_point(glm::vec3 /*point*/, float /*seconds*/, float /*range*/, bool /*limits*/) {}
    virtual void camera_point_cells(glm::vec3 /*point*/, float /*seconds*/, std::int32_t /*cells*/, bool /*limits*/) {}
    virtual void camera_cell(float /*x*/, float /*y*/, float /*seconds*/, std::int32_t /*cells*/) {}
    virtual void camera_whole_grid(float /*seconds*/) {}
    virtual void camera_two_cells(glm::ivec2 /*a*/, glm::ivec2 /*b*/, float /*seconds*/) {}
    // A unit at its look point with `cells` framed. A screen may move the view further so that the unit's row and
    // the `reach` rows in front of it stand clear of what it draws over the field.
    virtual void camera_unit(const Unit& unit, float seconds, std::int32_t cells, std::int32_t reach);

    // Effects and sounds. A unit effect follows the unit; a point effect stays.
    virtual void effect_on_unit(Effect_dat::EFFECT_KND /*knd*/, const Unit& /*unit*/) {}
    virtual void effect_at(Effect_dat::EFFECT_KND /*knd*/, glm::vec3 /*point*/, float /*yaw_degrees*/) {}
    virtual void bomb_cut_in(const std::string& /*spell_name*/) {}
    // Sound kinds by number (see battle_sounds.h); volume -1 is the kind's own.
    virtual void play_sound(std::int32_t /*se_knd*/, float /*volume*/, float /*pitch*/) {}
    virtual void damage_number(std::int32_t /*value*/, glm::vec3 /*point*/, std::int32_t /*unit_index*/,
                               float /*regist*/, bool /*max_hp*/) {}
    virtual void miss_word(glm::vec3 /*point*/) {}
    virtual void critical_word(glm::vec3 /*point*/) {}
    virtual void no_damage_word(glm::vec3 /*point*/) {}

    // Panels, canvas and portraits.
    virtual void show_action_panel(bool /*shown*/) {}
    virtual void redraw_canvas() {}
    virtual void show_button_canvas(bool /*shown*/) {}
    virtual void show_canvas_buttons(bool /*shown*/) {}
    virtual void mark_portrait(std::int32_t /*friend_num*/) {}
    virtual void lay_out_portraits() {}
    virtual void portrait_damage(const Unit& /*unit*/, std::int32_t /*value*/, bool /*max_hp*/) {}
    virtual void clear_portrait_damage() {}
    virtual void buff_icons_changed(const Unit& /*unit*/) {}
};

// The view used when a battle is given none.
BattleView& headless_view();
