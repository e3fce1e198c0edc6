/*
 * Supplies a cover element for the story screens and adjusts objects that are already built: one
 * helper stops a subtree's graphics from taking the pointer, another sets how a name wraps.
 */
#include "units/story_select/layout_parts.h"

#include <vector>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace story_select {

ui::Element veil(float w, float h, theme::Color c) {
    // The size and colour are captured by value because the builder outlives this call.
    return ui::Element("veil", [w, h, c](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {w, h};
        auto& img = o.add<engine::Image>();
        img.color = c;
        img.corner_radius = theme::radius;
        img.raycast_target = false;
        return o;
    });
}

void no_pointer(engine::Object& o) {
    std::vector<engine::Graphic*> gs;
    o.get_all_in_children<engine::Graphic>(gs, true);
    for (auto* g : gs) g->raycast_target = false;
}

void cell_name(engine::Object& o) {
    if (auto* t = o.get<engine::Text>()) {
        t->style().line_spacing = 0.8f;
        t->style().whole_words = true;
    }
}

}  // namespace story_select
