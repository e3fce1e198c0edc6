// The framing rule of every unit and staff icon, and the icon asset it bakes.
#pragma once
#include <string>

#include "baker/pack.h"

namespace bake {

// The icon at `address` of a figure drawn as `whole` (an SVG group with its feet at the origin) whose face stands
// `face` units above its feet. Its key holds the framing rule's own source, so a changed rule redraws every icon.
Asset unit_icon(const std::string& address, const std::string& whole, double face);

}  // namespace bake
