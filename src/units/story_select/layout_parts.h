// Small pieces shared by the story screens' layouts.
#pragma once
#include "engine/scene/object.h"
#include "ui/build.h"

namespace story_select {

// A see-through cover over a rectangle (locks and seals); it takes no pointer.
ui::Element veil(float w, float h, theme::Color c);
// Lets the pointer through every graphic of the subtree, so that a tap reaches what lies below.
void no_pointer(engine::Object& o);
// A unit's name in a small cell: two close lines broken only between words, a word too wide shrinking instead.
void cell_name(engine::Object& o);

}  // namespace story_select
