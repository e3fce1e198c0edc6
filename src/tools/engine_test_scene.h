// The engine's own test scene: every widget once, a model and an effect, to look at and to try.
#pragma once
#include <string>

#include "engine/platform/textures.h"
#include "engine/scene/scene.h"

namespace tools {

struct EngineTestAssets {
    std::string pack_dir;  // the baked pack; models and effects are left out when it has none
    engine::platform::Textures* textures = nullptr;
};

void build_engine_test(engine::Scene& scene, const EngineTestAssets& assets = {});

}  // namespace tools
