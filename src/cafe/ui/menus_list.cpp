// The café's menus, built into the café scene (see cafe_menus_host.h).
#include "cafe/ui/cafe_menus_host.h"

namespace cafe::ui_scene {

void build_menus(Menu_host&) {}

}  // namespace cafe::ui_scene
