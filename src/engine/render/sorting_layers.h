// Named sorting layers, drawn in the order they were registered. "Default" always exists and comes first.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

namespace sorting_layers {

// Adds a layer after those already known (no effect if it exists); returns its rank.
int add(std::string_view name);
// Rank of a known layer; an unknown name is registered at the end (with a warning in the log).
int rank(std::string_view name);
const std::vector<std::string>& names();
// Back to "Default" only (tests).
void reset();

}  // namespace sorting_layers

// The game's layers, in drawing order.
void register_game_sorting_layers();

}  // namespace engine::render
