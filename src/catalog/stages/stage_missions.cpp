/*
 * Holds the mission catalogue and judges a battle through one shared view. SetUp_Mission_dat ties
 * each kind to a judge function, and a caller finds the entry and runs that judge. The judges read
 * the view when they are called, so the view of the battle in question must be set by then.
 */
#include "catalog/stages/stage_missions.h"

#include <stdexcept>
#include <utility>

#include "catalog/stages/stage_catalog_store.h"

namespace STAGE_DAT {

namespace detail {

MissionMap& Mission_list() {
    static MissionMap list;
    return list;
}

}  // namespace detail

namespace {

std::shared_ptr<const MissionBattleView>& battle_view() {
    static std::shared_ptr<const MissionBattleView> view;
    return view;
}

// The battle ended within its first `turns` turns.
bool within_turns(std::int32_t turns) {
    const auto& view = battle_view();
    if (!view) return false;
    // The count rises as a turn starts, so a battle ending in turn 3 reads 3: 3 < 4 passes for a
    // limit of 3, and 4 < 4 fails.
    return view->Turn_now_num() < turns + 1;
}

}  // namespace

void set_mission_battle_view(std::shared_ptr<const MissionBattleView> view) {
    // Replaces the previous view and shares ownership of the new one; passing null makes every
    // judge false again.
    battle_view() = std::move(view);
}

const MissionMap& MISSION_LIST() {
    return detail::Mission_list();
}

const MISSION_DAT_T* Out_Mission_dat(MISSION_KND knd) {
    const auto& list = detail::Mission_list();
    auto it = list.find(knd);
    // Points into the map, whose entries keep their address when others are added.
    return it == list.end() ? nullptr : &it->second;
}

bool Mission_Non_Death() {
    const auto& view = battle_view();
    if (!view) return false;
    // One fallen unit fails the mission; an empty list passes.
    for (bool alive : view->friend_survive_flags()) {
        if (!alive) return false;
    }
    return true;
}

bool Mission_01_Turn() {
    return within_turns(1);
}
bool Mission_02_Turn() {
    return within_turns(2);
}
bool Mission_03_Turn() {
    return within_turns(3);
}
bool Mission_04_Turn() {
    return within_turns(4);
}
bool Mission_05_Turn() {
    return within_turns(5);
}
bool Mission_06_Turn() {
    return within_turns(6);
}
bool Mission_07_Turn() {
    return within_turns(7);
}
bool Mission_08_Turn() {
    return within_turns(8);
}
bool Mission_10_Turn() {
    return within_turns(10);
}
bool Mission_12_Turn() {
    return within_turns(12);
}
bool Mission_15_Turn() {
    return within_turns(15);
}

bool No_One_Escapes() {
    const auto& view = battle_view();
    if (!view) return false;
    for (bool escaped : view->enemy_escape_flags()) {
        if (escaped) return false;
    }
    return true;
}

void SetUp_Mission_dat() {
    auto& list = detail::Mission_list();
    // A second fill is refused at its first key and leaves the catalogue as it was.
    if (list.contains(MISSION_KND::None)) throw std::logic_error("SetUp_Mission_dat: duplicate key None");

    struct Row {
        MISSION_KND knd;
        const char* name;
        bool (*judge)();
    };
    // The limit comes from the judge, not from the enum value: TURN_08 has the value 9.
    static const Row rows[] = {
        {MISSION_KND::NON_DEATH, "誰もやられずにクリア", Mission_Non_Death},
        {MISSION_KND::TURN_01, "１ターン以内にクリア", Mission_01_Turn},
        {MISSION_KND::TURN_02, "２ターン以内にクリア", Mission_02_Turn},
        {MISSION_KND::TURN_03, "３ターン以内にクリア", Mission_03_Turn},
        {MISSION_KND::TURN_04, "４ターン以内にクリア", Mission_04_Turn},
        {MISSION_KND::TURN_05, "５ターン以内にクリア", Mission_05_Turn},
        {MISSION_KND::TURN_06, "６ターン以内にクリア", Mission_06_Turn},
        {MISSION_KND::TURN_07, "７ターン以内にクリア", Mission_07_Turn},
        {MISSION_KND::TURN_08, "８ターン以内にクリア", Mission_08_Turn},
        {MISSION_KND::TURN_10, "１０ターン以内にクリア", Mission_10_Turn},
        {MISSION_KND::TURN_12, "１２ターン以内にクリア", Mission_12_Turn},
        {MISSION_KND::TURN_15, "１５ターン以内にクリア", Mission_15_Turn},
        {MISSION_KND::NO_ONE_ESCAPE, "誰も逃がさずにクリア", No_One_Escapes},
    };
    // None has the default name and an empty judge; calling that throws std::bad_function_call, so
    // test it first.
    list.emplace(MISSION_KND::None, MISSION_DAT_T{});
    for (const auto& row : rows) list.emplace(row.knd, MISSION_DAT_T{.Name = row.name, .Calc_Clear_Judge = row.judge});
}

}  // namespace STAGE_DAT
