// The tier-up, ability fusion and staff screens with the staff list, mounted into the upgrade scene.
#pragma once
#include "engine/scene/object.h"
#include "units/upgrade/assembly_main.h"

namespace upgrade {
// Mounts the screens under `root` and registers each with the hub by its step.
void add_tier_fusion_staff_screens(Assembly_main& hub, engine::Object& root);
}  // namespace upgrade
