// A scene that holds one of every engine widget, for looking at the engine's drawing and trying its input.
#include "tools/engine_test_scene.h"

#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace tools {

namespace {

engine::render::Color hex(std::uint32_t v) {
    return engine::render::Color::rgb(v);
}

engine::Object& panel(engine::Object& parent, const char* name, glm::vec2 size, glm::vec3 at, std::uint32_t colour) {
    auto& o = parent.add_child(name);
    o.size = size;
    o.position = at;
    auto& img = o.add<engine::Image>();
    img.color = hex(colour);
    img.corner_radius = 16;
    return o;
}

engine::Text& label(engine::Object& parent, const char* name, std::string text, float size, glm::vec2 box,
                    glm::vec3 at) {
    auto& o = parent.add_child(name);
    o.size = box;
    o.position = at;
    engine::render::TextStyle st;
    st.size = size;
    st.color = hex(0xfff6e5);
    st.align = engine::render::HorizontalAlign::Centre;
    st.vertical = engine::render::VerticalAlign::Middle;
    return o.add<engine::Text>(std::move(text), st);
}

}  // namespace

void build_engine_test(engine::Scene& scene) {
    auto& root = scene.add("Canvas");
    root.add<engine::Canvas>("UI");
    root.size = {1600, 900};
    auto& bg = root.add_child("Background");
    bg.size = {1600, 900};
    bg.add<engine::Image>().color = hex(0x2a2140);

    auto& top = panel(root, "Top_bar", {1560, 88}, {0, 390, 0}, 0x352c55);
    label(top, "Title_text", "翠環カフェ(仮)  <color=yellow>128,400</color>  <color=cyan>スタミナ:147/162</color>", 30,
          {1400, 60}, {0, 0, 0});

    auto& b = panel(root, "Click_Start", {320, 96}, {-500, 180, 0}, 0x35b597);
    b.add<engine::Button>();
    label(b, "Label", "スタート", 34, {300, 80}, {0, 0, 0});

    auto& list = panel(root, "List", {600, 500}, {300, -80, 0}, 0x211a38);
    list.add<engine::Mask>();
    auto& sv = list.add<engine::ScrollView>();
    auto& content = list.add_child("Content");
    content.size = {560, 0};
    auto& col = content.add<engine::Stack>(engine::Stack::Axis::Vertical);
    col.gap = 16;
    col.fit_height = true;
    for (int i = 0; i < 12; ++i) {
        auto& row = panel(content, "Row", {560, 72}, {0, 0, 0}, i % 2 ? 0x352c55 : 0x3d3463);
        label(row, "Text", "行 " + std::to_string(i + 1) + "：ミッションを達成する", 26, {520, 60}, {0, 0, 0});
    }
    sv.content = engine::Ref<engine::Object>(&content);
}

}  // namespace tools
