// The inquiry button of the title and the settings. While the game has no inquiry form address it stands sealed, and
// a press says so in a line beside it instead of opening nothing.
#pragma once
#include <functional>

#include "engine/scene/object.h"
#include "ui/build.h"

namespace shell {

// The note says so above the button, or below it.
ui::Element contact_button(float width, bool note_below, std::function<void()> tap);
// Opens the inquiry form, or shows the button's note when there is no address.
void press_contact(engine::Ref<engine::Object>& button);

}  // namespace shell
