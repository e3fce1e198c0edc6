// The battle AI: chooses the action of every unit the player does not steer, by the unit's role. Candidate search
// and ranking (every walk-then-cast the unit could do, scored by its effect over its charge time) are plain members
// that change nothing but the caster's critical flag through the damage preview.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/core/path_finder.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "record/common/game_define.h"

class GameManager_BATTLE;
class Unit;

class AI_battle_calc {
public:
    struct Candidate_T {
        Course Course_{};  // the walk to the cast cell, start first; empty for a revival
        Cell Attack_XY{0, 0};
        Spell_State::SPELL_KND Spell_knd = Spell_State::SPELL_KND::None;
        GAME_define::SPELL_FRAME spell_index = GAME_define::SPELL_FRAME::None;
        std::int64_t Total_Damage = 0;
        std::vector<Unit*> Hit_unit{};
        Unit* Horming_unit = nullptr;
    };
    using Units = std::vector<Unit*>;
    using Candidates = std::vector<Candidate_T>;

    // The pickers' ranking rules over one caster's candidates, plain so that they can be checked without a battle.
    // Forward is toward the other side: a larger x for a friend, a smaller x for an enemy; a candidate stands where
    // its walk ends. Each walk keeps the first of equals.
    struct Ranking {
        bool enemy = false;
        // The MP the candidate's slot costs the caster.
        std::function<std::int32_t(const Candidate_T&)> mp;

        static bool further_forward(bool enemy, Cell a, Cell b) { return enemy ? a.x < b.x : a.x > b.x; }
        // The strongest attack: more damage (a lower score) wins, a weaker cast of another spell never does;
        // otherwise less MP, then a stand strictly further forward.
        std::size_t strongest(const Candidates& list) const;
        // The stand furthest back (or forward) wins; in one column the lower score, then strictly less MP.
        std::size_t by_column(const Candidates& list, bool back) const;
        // Heals and revivals: a higher score, or an equal one for strictly less MP.
        bool stronger_or_cheaper(const Candidate_T& c, const Candidate_T& held) const;
    };

    explicit AI_battle_calc(GameManager_BATTLE& battle);

    // One decision for the unit in turn.
    void Enter_AI(Unit& unit);

    bool AI_ATTACKER(bool call_AI_flag);
    bool AI_SHOOTER(bool call_AI_flag);
    // Toward the enemy's front line, else (with no pattern after this one) stand by.
    bool advance_or_stand_by(bool call_AI_flag);
    bool AI_GRAPPLER(bool call_AI_flag);
    bool AI_BLOCKER(bool call_AI_flag);
    bool AI_HEALER(bool call_AI_flag);
    bool AI_COMMANDER(bool call_AI_flag);
    bool AI_BUFFER(bool call_AI_flag);
    bool AI_DEBUFFER(bool call_AI_flag);

    std::optional<Course> Move_Front_Enemy();
    Unit* Search_Unit_Most_Front(const Units& list, const Unit* plan_unit, bool not_self_flag) const;
    bool Check_Friend_Plan(CHAR_DATA_battle::ROLE_KND role) const;
    Units Search_role(const Units& list, CHAR_DATA_battle::ROLE_KND role) const;
    bool Cheak_Unit_Have_Buff(const Unit& unit, Spell_State::BUFF_KND knd) const;

    // Searches.
    std::vector<Candidate_T> Get_All_Action_Damage(const Units& targets, Spell_State::SPELL_PLAN_KND plan,
                                                   bool not_mp_flag);
    std::vector<Candidate_T> Get_All_Action_Buff(const Units& targets, Spell_State::SPELL_PLAN_KND plan,
                                                 bool not_mp_flag);
    std::vector<Candidate_T> Get_All_Revival(Unit& Target_unit, bool not_mp_flag);
    std::vector<Cell> Get_Unit_List_XY(const Units& list) const;
    Course Move_Front_Line();

    // Pickers.
    std::optional<Candidate_T> Calc_AI_ATTACK_MAX(Spell_State::SPELL_PLAN_KND plan, bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_ATTACK_LONG(Spell_State::SPELL_PLAN_KND plan, bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_HEAL(const Units& targets, Spell_State::SPELL_PLAN_KND plan,
                                            std::int32_t damage_rate, bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_ADVANCE_DAMAGE(const Units& targets, Spell_State::SPELL_PLAN_KND plan,
                                                      bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_ADVANCE_BUFF(const Units& targets, Spell_State::SPELL_PLAN_KND plan,
                                                    bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_REVIVAL(const Units& targets, bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_BUFF(const Units& targets, Spell_State::BUFF_KND knd, bool not_mp_flag);
    std::optional<Candidate_T> Calc_AI_DEBUFF(const Units& targets, Spell_State::BUFF_KND knd, bool not_mp_flag);

    // The decision state, set by Enter_AI (tests may set it directly).
    Unit* A_Unit = nullptr;
    Units Unit_FRIEND_list;
    Units Unit_ENEMY_list;
    bool Cannot_Move_flag = false;
    bool Cannot_Attack_flag = false;
    Destination_AI_battle AI_move_map;

    // 1 + |j - 3| + |k - 3|, j along x and k along y.
    static const std::array<std::array<std::int32_t, 7>, 7> Move_priority;

private:
    void cast(const Candidate_T& c);
    void log(const std::string& text);
    std::vector<GAME_define::SPELL_FRAME> considered_slots(bool not_mp_flag) const;
    std::int64_t score(std::int64_t effect, Spell_State::SPELL_KND spell) const;
    bool forward_of(Cell a, Cell b) const;  // a strictly further forward than b
    // The ranking rules for the unit being decided for.
    Ranking ranking() const;
    // The held candidate, or a plain walk to the front line when that reaches further forward than its end cell.
    Candidate_T or_walk_to_front(Candidate_T held);
    template <class Effect>
    std::vector<Candidate_T> search(const Units& targets, Spell_State::SPELL_PLAN_KND plan, bool not_mp_flag,
                                    Effect effect);

    GameManager_BATTLE& battle_;
    std::vector<std::pair<std::tuple<Units, Spell_State::SPELL_PLAN_KND, bool>, std::vector<Candidate_T>>> buff_cache_;
};
