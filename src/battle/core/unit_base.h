// The roster: turns the set-up's two description lists into combatants on their start cells, owns them for the
// battle, and answers where the two front lines are. Dead and escaped units stay in the lists.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/unit.h"

class GameManager_BATTLE;
class Stage_Grid_Base;

class Unit_Base {
public:
    // The marker the roster publishes for the scene; it stands for no unit and every phase change hides it.
    struct Ghost_marker {
        bool shown = false;
    };

    // Draws the start cells of both sides and makes one unit per description of BATTLE_DATA, friends then
    // enemies, each bound to its description and hidden until it appears.
    void create(GameManager_BATTLE* battle, const Stage_Grid_Base& grid);

    // Every friend in list order, then every enemy.
    std::vector<Unit*> ALL_Batlle_Unit() const;
    // The largest x of a friend that can be targeted, 0 without one.
    std::int32_t F_front() const;
    // The smallest x of an enemy that can be targeted, the last column without one. Sizes are the set-up's grid.
    std::int32_t E_front() const;
    // Once per drawn frame: tints every cell blue up to the friends' front, red from the enemies' front on and white
    // between; the edge strips likewise, those between alternating white (odd) and black (even).
    void Set_Territory_tint(Stage_Grid_Base& grid) const;
    // Draws start cells for the first unit_num descriptions of one side (friends when f_flag) and appends them.
    void Set_Unit_XY(bool f_flag, std::int32_t unit_num, std::vector<Cell>& cells) const;

    // The units themselves, index i holding the unit of side index i.
    std::vector<std::unique_ptr<Unit>> F_Unit_obj_list, E_Unit_obj_list;
    // The same units as the other battle parts read them.
    std::vector<Unit*> F_Unit_list, E_Unit_list;
    std::int32_t F_Unit_num = 0, E_Unit_num = 0;
    // The drawn start cells, index i for unit i of the side.
    std::vector<Cell> F_Unit_XY, E_Unit_XY;
    Ghost_marker Ghost_Unit_SERI;
    Ghost_marker* Ghost_Unit = nullptr;
};
