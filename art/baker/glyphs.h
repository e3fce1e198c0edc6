// Shared symbols (heart, sword, flame, ...) drawn in a 100 x 100 box around (0, 0), outlined in ink.
#pragma once
#include <string>

namespace bake::glyph {

// Known names: heart drop sword star shield magic_shield wing crosshair clover foot hourglass skull flame snowflake
// bolt swirl eye_cross zz sweat hammer bullet flask card sun moon wisp rock leaf circle gem clock coin book chip
// arrow_up arrow_down fist megaphone fast plus cup battery question.
std::string draw(const std::string& name, const std::string& colour);
// Placed: centre (x, y), size s (the box edge in pixels).
std::string at(const std::string& name, const std::string& colour, double x, double y, double s);

}  // namespace bake::glyph

namespace bake {
// Element letters R C Y B G W D P N and names FIRE..NORMAL to their colour.
std::string element_colour(const std::string& element_or_letter);
std::string element_name(char letter);
}  // namespace bake
