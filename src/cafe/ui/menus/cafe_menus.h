// The café's own windows: the catering list, the cooking menu and the shared yes/no window over the café, the
// kitchen view and the layout editor inside the bottom panel, and the side menu's way into the editor. The café
// scene builds them through build_menus() (cafe_menus_host.h) and adds the side menu's entry with add_layout_entry.
#pragma once
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Right_Menu;

namespace cafe_menus {

// The side menu's "レイアウト" button.
void Push_Layout();
// The side menu and the top bar hide while the editor is open.
void attach_side_menu(Right_Menu& menu, engine::Object* top_bar);

}  // namespace cafe_menus
