// Buttons of the sort and refine windows, shared by the list's own windows and the second panel: each button is
// named after its value ("FIRE_Button") and passes that name to one handler; its caption is the value's label.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/build.h"

namespace units {

struct ValueGridOptions {
    int columns = 4;
    float width = 168.0f;
    float height = 64.0f;
    // Press buttons (they shrink while held and can be tinted); plain buttons otherwise.
    bool press = false;
};

using Caption = std::function<std::string(const std::string& name)>;
using NameHandler = std::function<void(const std::string& name)>;

// One button per name, in rows of `columns`.
ui::Element value_grid(const std::vector<std::string>& names, const Caption& caption, const NameHandler& handler,
                       ValueGridOptions o = {});
// The size that value_grid() takes for n names.
glm::vec2 value_grid_size(std::size_t n, const ValueGridOptions& o);

// Labels of the value buttons; the name without "_Button" when the value has none.
std::string rank_caption(const std::string& name);
std::string race_caption(const std::string& name);
std::string class_caption(const std::string& name);
std::string element_caption(const std::string& name);
std::string buff_caption(const std::string& name);
std::string stat_caption(const std::string& name);

}  // namespace units
