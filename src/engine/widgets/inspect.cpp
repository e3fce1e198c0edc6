/*
 * Collects what was drawn since the last begin_frame() in one shared State. The add functions do
 * not look at the switch themselves; Image::paint() asks enabled() first.
 */
#include "engine/widgets/inspect.h"

#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace engine::inspect {

namespace {
struct State {
    bool on = false;
    std::vector<ShownText> texts;
    std::vector<ShownImage> images;
};
State& st() {
    static State s;
    return s;
}
}  // namespace

void enable(bool on) {
    // Switching off keeps the entries already collected; begin_frame() is what clears them.
    st().on = on;
}
bool enabled() {
    return st().on;
}

void begin_frame() {
    st().texts.clear();
    st().images.clear();
}

void add_text(Text& t, const std::array<glm::vec2, 4>& corners, const std::optional<render::Rect>& clip) {
    ShownText s;
    s.object = Ref<Object>(&t.object());
    s.corners = corners;
    s.clip = clip;
    s.under_mask = clip.has_value();
    s.text = Ref<Text>(&t);
    st().texts.push_back(std::move(s));
}

void add_image(Image& i, const std::array<glm::vec2, 4>& corners, const std::optional<render::Rect>& clip) {
    ShownImage s;
    s.object = Ref<Object>(&i.object());
    s.corners = corners;
    s.clip = clip;
    s.under_mask = clip.has_value();
    s.image = Ref<Image>(&i);
    st().images.push_back(std::move(s));
}

const std::vector<ShownText>& texts() {
    return st().texts;
}
const std::vector<ShownImage>& images() {
    return st().images;
}

std::optional<render::Rect> visible_rect(const Shown& s) {
    // Takes the bounding box of the four corners, so a rotated element reports more than its own
    // outline. The box is then cut to the 1600 x 900 canvas: x from 700 to 900 becomes 700 to 800.
    glm::vec2 lo = s.corners[0], hi = s.corners[0];
    for (const auto& c : s.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    render::Rect r{lo, hi};
    r = r.intersect(render::Rect{{-800.0f, -450.0f}, {800.0f, 450.0f}});
    if (s.clip) r = r.intersect(*s.clip);
    if (r.empty()) return std::nullopt;
    return r;
}

}  // namespace engine::inspect
