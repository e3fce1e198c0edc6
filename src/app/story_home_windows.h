// The missions screen and the post box over story select: they live with the home menus, above the story-select
// screens, so the app mounts them there.
#pragma once
#include "engine/scene/object.h"

class STORY_Canvas;

namespace app {
void story_home_windows(engine::Object& root, STORY_Canvas& canvas);
}
