// The café's own windows in one place: the catering list, the cooking menu, the kitchen view (in a bottom strip
// of its own until the café's bottom panel hosts it), the shared yes/no window and the layout editor with its way
// in from the side menu. The café scene mounts them once, above its world and below the side menu.
#pragma once
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class CateringList_window;
class Cooking_Menu_scr;
class Kitchin_menu_scr;
class Cafe_question;
class Layout_entry;

namespace cafe_menus {

struct Mounted {
    engine::Ref<CateringList_window> catering;
    engine::Ref<Cooking_Menu_scr> cooking;
    engine::Ref<Kitchin_menu_scr> kitchen;
    engine::Ref<engine::Object> kitchen_strip;  // the stand-in bottom strip that holds the kitchen view
    engine::Ref<Cafe_question> question;
    engine::Ref<Layout_entry> layout;
};

// Mounts the windows under the interface root and hooks them to the café: a catering table's tap, a kitchen's
// cooking menu and kitchen view. A bottom panel that hosts the kitchen view itself sets Set_Cooking_hook and
// Kitchin_menu_scr::close_panel_hook again after this.
Mounted mount_cafe_menus(engine::Object& root);

}  // namespace cafe_menus
