// The battle scene: the field under the perspective camera, the units with their models and bars, the action
// panel, the captions and the result window, all driven by the battle core through BattleView.
#pragma once
#include <functional>
#include <memory>

#include "engine/scene/scene.h"

class GameManager_BATTLE;
class BattleView;

namespace battle_ui {

// Builds the scene of the current story node (or, when none is chosen, of the first stage of the tree).
void build_battle_scene(engine::Scene& scene);
// The same scene around a battle made by `make` with the scene as its view (benchmarks, tests).
void build_battle_scene_with(engine::Scene& scene,
                             const std::function<std::unique_ptr<GameManager_BATTLE>(BattleView*)>& make);
// Hands the loading scene the battle's asset list (sounds of every unit's spells, the stage's music).
void register_battle_assets();

}  // namespace battle_ui
