/*
 * Builds the open list as a new object tree under the outermost canvas and destroys it on closing.
 * draw() stores the matrix the control was drawn with, and open() does nothing before that, since
 * it places the list from it. A tap on a row runs pick(), which closes the list, stores the index,
 * refreshes the label and then notifies. list_ is the only record of being open, so whatever ends
 * the list must also reset it.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace engine {

namespace {

// Behind the open list: a tap anywhere else closes it and does nothing more.
class ListCloser : public Component {
public:
    Ref<Dropdown> owner;
    void on_pointer(PointerEvent& e) override {
        if (e.kind == PointerEvent::Kind::Click)
            if (Dropdown* d = owner.get()) d->close();
    }
};

// caption() returns a reference, so the empty case needs a string that outlives the call.
const std::string& empty_text() {
    static const std::string s;
    return s;
}

}  // namespace

void Dropdown::clear_options() {
    options.clear();
    value_ = -1;
    refresh();
}

void Dropdown::add_options(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    if (value_ < 0 && !options.empty()) value_ = 0;
    refresh();
}

void Dropdown::value(int index) {
    value_ = options.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    refresh();
}

const std::string& Dropdown::caption() const {
    // options is public and can shrink without value_ following, so the range is checked on each
    // read.
    if (value_ < 0 || value_ >= static_cast<int>(options.size())) return empty_text();
    return options.at(static_cast<std::size_t>(value_));
}

void Dropdown::refresh() {
    if (!alive()) return;
    if (Object* l = object().find("Label"))
        if (auto* t = l->get<Text>()) t->text(caption());
}

void Dropdown::awake() {
    refresh();
}

void Dropdown::pick(int index) {
    close();
    if (index == value_ || index < 0 || index >= static_cast<int>(options.size())) return;
    value_ = index;
    refresh();
    if (on_change) {
        // The handler may replace on_change or destroy this dropdown, so a copy is called and no
        // member is touched afterwards.
        auto handler = on_change;
        handler(index);
    }
}

void Dropdown::open() {
    if (is_open() || options.empty() || !drawn_) return;
    // The outermost canvas: the list hangs there, out of every clipping parent.
    Object* root = &object();
    for (Object* o = &object(); o; o = o->parent())
        if (o->get<Canvas>()) root = o;
    auto& holder = root->add_child("Dropdown_list");
    holder.size = {1600.0f, 900.0f};
    holder.add<ListCloser>().owner = Ref<Dropdown>(this);
    auto& canvas = holder.add<Canvas>("UI_FRONT", 30000);
    canvas.override_sorting = true;
    // A fully transparent Image paints nothing, but Graphic::draw() still lists its pointer area,
    // which goes to the ListCloser.
    auto& catcher = holder.add<Image>();
    catcher.color = render::CLEAR;

    const int n = static_cast<int>(options.size());
    const int shown = std::max(1, std::min(n, visible_items));
    const float w = object().size.x, h = static_cast<float>(shown) * item_height;
    // The length of the matrix's x column is the scale the control was drawn at; the list takes
    // the same, kept above zero.
    const float k = std::max(1e-3f, glm::length(glm::vec2(last_matrix_[0])));
    const render::Rect r = render::pivot_rect(object().size, object().pivot);
    const glm::vec2 below = glm::vec2(last_matrix_ * glm::vec3(r.centre().x, r.min.y, 1.0f));
    const glm::vec2 above = glm::vec2(last_matrix_ * glm::vec3(r.centre().x, r.max.y, 1.0f));
    auto& panel = holder.add_child("Panel");
    panel.size = {w, h};
    panel.scale = {k, k, 1.0f};
    // Opens downward if that fits, or if upward would not fit either. Seven rows of 56 at scale 1
    // are 392 high: from a bottom edge at -100 they would reach -492, past -450, so with the top
    // edge at -50 the list goes up to 342.
    if (below.y - h * k >= -450.0f || above.y + h * k > 450.0f) {
        panel.pivot = {0.5f, 1.0f};
        panel.position = {below.x, below.y, 0.0f};
    } else {
        panel.pivot = {0.5f, 0.0f};
        panel.position = {above.x, above.y, 0.0f};
    }
    if (make_list) {
        make_list(panel);
    } else {
        panel.add<Image>().color = render::Color::rgb(0x211a38);
    }

    auto& view_obj = panel.add_child("Scroll");
    view_obj.size = {w, h};
    view_obj.position = {0.0f, panel.pivot.y > 0.5f ? -h * 0.5f : h * 0.5f, 0.0f};
    view_obj.add<Mask>();
    auto& view = view_obj.add<ScrollView>();
    auto& content = view_obj.add_child("Content");
    content.pivot = {0.5f, 1.0f};
    content.size = {w, static_cast<float>(n) * item_height};
    view.content = Ref<Object>(&content);
    for (int i = 0; i < n; ++i) {
        auto& row = content.add_child("Item_" + std::to_string(i));
        row.size = {w, item_height};
        // The content's origin is its top edge, so rows lie at -28, -84, -140 and so on for a
        // height of 56.
        row.position = {0.0f, -(static_cast<float>(i) + 0.5f) * item_height, 0.0f};
        if (make_item) {
            make_item(row, i == value_);
        } else {
            row.add<Image>().color = i == value_ ? render::Color::rgb(0x433a66) : render::Color::rgb(0x352c55);
            auto& l = row.add_child("Label");
            l.add<Text>();
        }
        Text* t = row.get_in_children<Text>(true);
        if (t) {
            if (t->object().size == glm::vec2(0.0f)) t->object().size = {w - 32.0f, item_height - 8.0f};
            t->text(options.at(static_cast<std::size_t>(i)));
        }
        auto* b = row.get<Button>();
        if (!b) b = &row.add<Button>();
        // Pointer areas come from graphics, so a row without one gets an Image that is not painted
        // yet still takes taps.
        if (!row.get<Graphic>()) row.add<Image>().visible = false;
        b->add_listener([self = Ref<Dropdown>(this), i] {
            if (Dropdown* d = self.get()) d->pick(i);
        });
    }
    // The chosen row in sight.
    const float max_offset = std::max(0.0f, content.size.y - h);
    // Centres the chosen row as far as the ends allow; position 1 is the top. Ten rows of 56 with
    // seven shown leave max_offset 168; row 5 gives 280 - 168 = 112, a position of about 0.33.
    if (max_offset > 0.0f && value_ >= 0) {
        const float offset =
            std::clamp(static_cast<float>(value_) * item_height - (h - item_height) * 0.5f, 0.0f, max_offset);
        view.vertical_position(1.0f - offset / max_offset);
    }
    list_ = Ref<Object>(&holder);
}

void Dropdown::close() {
    if (Object* l = list_.get()) l->destroy();
    list_.reset();
}

// Drops a list that was destroyed by other means than close(), so that is_open() turns false.
void Dropdown::late_update() {
    if (Object* l = list_.get(); l && l->destroy_pending()) list_.reset();
}

// The list hangs under the outermost canvas, so disabling this object need not take it along.
void Dropdown::on_disable() {
    close();
}

void Dropdown::on_destroy() {
    close();
}

void Dropdown::draw(DrawContext& ctx) {
    if (!ctx.in_canvas()) return;
    last_matrix_ = ctx.matrix();
    drawn_ = true;
    if (interactable && ctx.interactable())
        ctx.hit(*this);
    else
        ctx.block();
}

void Dropdown::on_pointer(PointerEvent& e) {
    if (e.kind != PointerEvent::Kind::Click || !interactable) return;
    if (is_open())
        close();
    else
        open();
}

}  // namespace engine
