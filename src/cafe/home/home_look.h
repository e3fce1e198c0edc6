// Bits of look that the home menus share.
#pragma once
#include <string>

#include "engine/scene/object.h"
#include "ui/build.h"

namespace cafe::home {

// Window canvases of the home menus: above the café's interface, in the given order.
void raise_window(engine::Object& o, int order);
// A plate that lets the pointer through (row backgrounds and overlays).
ui::Element backing(float width, float height, theme::Color fill, float corner = 12.0f);
// A tab button with its amber mark ("Tab_mark") under the caption.
ui::Element tab_button(const std::string& text, const std::string& handler, std::function<void()> tap,
                       engine::Ref<engine::Object>& field);

}  // namespace cafe::home
