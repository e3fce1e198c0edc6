// What the battle screens need from screens built later (the unit status window), handed in at start-up, and the
// small texts the battle's windows share.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalog/items/item_reward.h"
#include "ui/build.h"

class Unit;

namespace battle_ui {

// Opens the status window for a unit of the battle (a long press on a portrait, an enemy row of the menu).
inline std::function<void(Unit&)> Open_status_window;
// The status window itself, mounted once in the battle scene so that the hook has somewhere to draw.
inline std::function<ui::Element()> Status_window_element;

// Mounts the shared item cell under a parent, named and filled with one reward (the result window's rewards).
inline std::function<engine::Object&(engine::Object&, const std::string&, const ITEM_DATA::ITEM_DAT_T&)>
    Mount_item_cell;

inline void open_status(Unit& u) {
    if (Open_status_window) Open_status_window(u);
}

// The shared stage-mission row of a width and height, and its set-up with mission n of the current stage at the
// chosen difficulty; a mission the battle has just cleared pops its clear mark.
inline std::function<ui::Element(float, float)> Mission_row_element;
inline std::function<void(engine::Object&, std::int32_t, bool)> Set_up_mission_row;

// Three mission rows in a column, each kept in its slot of the list.
ui::Element mission_rows(std::vector<engine::Ref<engine::Object>>& rows, float width);
// Sets up one row per mission of the current stage at the chosen difficulty and hides the rows past them.
void set_up_mission_rows(std::vector<engine::Ref<engine::Object>>& rows, const std::vector<bool>& cleared_now);

}  // namespace battle_ui
