#include "ui/theme.h"

#include <algorithm>

namespace theme {

engine::render::TextStyle style(const TextRole& role, engine::render::HorizontalAlign align) {
    engine::render::TextStyle s;
    s.size = role.size;
    s.color = role.color;
    s.align = align;
    s.vertical = engine::render::VerticalAlign::Middle;
    s.wrap = true;
    // A text too long for its box shrinks, down to the smallest size the theme allows.
    s.best_fit = true;
    s.max_size = role.size;
    s.min_size = std::min(role.size, text_floor);
    return s;
}

}  // namespace theme
