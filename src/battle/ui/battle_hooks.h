// What the battle screens need from screens built later (the unit status window), handed in at start-up, and the
// small texts the battle's windows share.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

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

// "Name ×N" of a reward.
std::string reward_label(const ITEM_DATA::ITEM_DAT_T& item);
// The current stage's missions at the chosen difficulty, one line each, with the clear mark and the reward.
std::string mission_rows_text();

}  // namespace battle_ui
