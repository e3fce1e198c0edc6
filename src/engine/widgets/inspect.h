// What the last drawn frame showed, for the playtest driver and for checks: every text with its canvas corners
// and the clip it was drawn under, every picture. Collected only while switched on, so play costs nothing.
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/ref.h"

namespace engine {

class Text;
class Image;
class Object;

namespace inspect {

struct Shown {
    Ref<Object> object;
    std::array<glm::vec2, 4> corners;  // centred canvas pixels: TL, TR, BR, BL
    std::optional<render::Rect> clip;  // the mask it was drawn under
    bool under_mask = false;
};

struct ShownText : Shown {
    Ref<Text> text;
};

struct ShownImage : Shown {
    Ref<Image> image;
};

void enable(bool on);
bool enabled();
void begin_frame();
void add_text(Text& t, const std::array<glm::vec2, 4>& corners, const std::optional<render::Rect>& clip);
void add_image(Image& i, const std::array<glm::vec2, 4>& corners, const std::optional<render::Rect>& clip);
const std::vector<ShownText>& texts();
const std::vector<ShownImage>& images();

// The part of a shown thing that lies on the canvas and inside its clip; empty when none.
std::optional<render::Rect> visible_rect(const Shown& s);

}  // namespace inspect
}  // namespace engine
