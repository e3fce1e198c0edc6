// A scrolling page of text: the text hangs from the top of its scroll view and grows downward with its lines.
#pragma once
#include <string>

#include "engine/widgets/text.h"
#include "ui/build.h"

namespace units {

// A scroll view of `width` × `height` holding the text field `name`, in the small role drawn in the text colour.
ui::Element text_page(engine::Ref<engine::Text>& field, const std::string& name, float width, float height);

}  // namespace units
