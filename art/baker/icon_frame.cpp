#include "baker/icon_frame.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/assets.h"
#include "baker/render.h"
#include "baker/svg_kit.h"

namespace bake {

using namespace bake::svg;

namespace {

// Every icon is framed by one rule: the face stands at the icon's middle, and the figure is drawn as large as the
// roomiest icon allows; where its drawn top (hair, a hat, a raised blade, an antenna) would then leave the picture,
// the face first stands a little lower and the figure is then drawn smaller, so that the head stands whole with a
// step of room above it and the face stays where the cells look for it.
constexpr int kIcon = 256;
constexpr double kIconFaceY = kIcon * 0.5, kIconFaceLowest = kIcon * 0.54, kIconRoom = 8, kIconScale = 0.62;

std::string icon_svg(const std::string& whole, double face) {
    // The figure drawn at full size, feet near the bottom of a canvas taller than any figure, to find its top.
    constexpr int canvas = 1400, feet = 1300;
    const PixelBox drawn = drawn_box(
        doc(canvas, canvas, group(fmt::format("translate({},{})", canvas / 2, feet), whole)), canvas, canvas, 16);
    const double above_face = drawn.h > 0 ? (feet - drawn.y) - face : 0;  // from the face up to the drawn top
    const double face_y = std::clamp(kIconRoom + above_face * kIconScale, kIconFaceY, kIconFaceLowest);
    const double scale = above_face > 0 ? std::min(kIconScale, (face_y - kIconRoom) / above_face) : kIconScale;
    return doc(
        kIcon, kIcon,
        group(fmt::format("translate({},{:.1f}) scale({:.4f})", kIcon / 2, face_y + face * scale, scale), whole));
}

}  // namespace

Asset unit_icon(const std::string& address, const std::string& whole, double face) {
    // The frame is measured from the drawing, so it is worked out when the icon is made, not when it is listed.
    const std::string rule = source_text({"icon_frame.cpp", "render.cpp", "svg_kit.cpp"});
    return {address, fmt::format("{}|icon-2|{:.1f}|{}|{}", kPictureVersion, face, rule, whole),
            [whole, face] { return svg_to_png(icon_svg(whole, face), kIcon, kIcon); }};
}

}  // namespace bake
