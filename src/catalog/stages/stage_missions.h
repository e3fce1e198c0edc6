// Stage missions: their names and the judges of a finished battle.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/stages/stage_kinds.h"

namespace STAGE_DAT {

// One mission kind: the name the mission cells show and the judge of a finished battle.
class MISSION_DAT_T {
public:
    std::string Name = "NO_NAME";
    std::function<bool()> Calc_Clear_Judge;
};

// What the judges read of the battle that has just ended; the battle hands one in when it starts.
class MissionBattleView {
public:
    virtual ~MissionBattleView() = default;
    // 0 before the first turn, one more at the start of each turn.
    virtual std::int32_t Turn_now_num() const = 0;
    // Unit::survive_flag of every friendly unit, in the order the battle created them.
    virtual std::vector<bool> friend_survive_flags() const = 0;
    // Unit::Escape_flag of every enemy unit.
    virtual std::vector<bool> enemy_escape_flags() const = 0;
};
void set_mission_battle_view(std::shared_ptr<const MissionBattleView> view);

using MissionMap = std::map<MISSION_KND, MISSION_DAT_T>;
const MissionMap& MISSION_LIST();
// The mission's entry, or nothing for a kind without one (Num, or a number outside the enumeration).
const MISSION_DAT_T* Out_Mission_dat(MISSION_KND knd);

// Fills the mission catalogue; throws when it already holds a key.
void SetUp_Mission_dat();

// The judges; without a battle view each is false.
bool Mission_Non_Death();
bool Mission_01_Turn();
bool Mission_02_Turn();
bool Mission_03_Turn();
bool Mission_04_Turn();
bool Mission_05_Turn();
bool Mission_06_Turn();
bool Mission_07_Turn();
bool Mission_08_Turn();
bool Mission_10_Turn();
bool Mission_12_Turn();
bool Mission_15_Turn();
bool No_One_Escapes();

}  // namespace STAGE_DAT
