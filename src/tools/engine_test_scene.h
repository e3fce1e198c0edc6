// The engine's own test scene: every widget once, to look at and to try.
#pragma once
#include "engine/scene/scene.h"

namespace tools {
void build_engine_test(engine::Scene& scene);
}
