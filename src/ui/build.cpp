/*
 * Turns element recipes into engine objects. A factory such as label or panel only captures its
 * options in a build function; nothing is made until mount runs that function and then the steps
 * which the chained modifiers queued in after_, in the order they were chained. A container's
 * build function mounts its children itself, so a child is finished, modifiers included, before
 * its parent's modifiers start. Nested mounts share the world's build_depth counter, which leaves
 * waking the new tree to the outermost one. The remaining functions restyle or refill text that
 * has already been made.
 */
#include "ui/build.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "ui/skins.h"

namespace ui {

Element& Element::size(float width, float height) {
    // Runs after the build function, so it replaces the size from the options. What the build
    // function worked out from those options stays as it was: a button's label, for one, keeps the
    // size taken from ButtonOptions.
    after_.push_back([width, height](engine::Object& o) { o.size = {width, height}; });
    return *this;
}

Element& Element::at(float x, float y) {
    after_.push_back([x, y](engine::Object& o) { o.position = {x, y, 0.0f}; });
    return *this;
}

Element& Element::anchor(glm::vec2 point, glm::vec2 offset) {
    after_.push_back([point, offset](engine::Object& o) {
        auto& a = o.add<engine::Anchor>();
        a.at = point;
        a.offset = offset;
    });
    return *this;
}

Element& Element::stretch(glm::vec4 margins) {
    after_.push_back([margins](engine::Object& o) {
        auto& a = o.add<engine::Anchor>();
        a.stretch_x = a.stretch_y = true;
        a.margins = margins;
    });
    return *this;
}

Element& Element::hidden() {
    // Runs while build_depth is still raised, so mount finds an outermost hidden element inactive
    // and sends no activation for it.
    after_.push_back([](engine::Object& o) { o.set_active(false); });
    return *this;
}

Element& Element::on_tap(std::string handler_name, std::function<void()> handler) {
    // The name is read at mount, so the last of named(), into() with a name and on_tap() decides
    // it.
    name_ = std::move(handler_name);
    after_.push_back([handler = std::move(handler)](engine::Object& o) {
        // An element from button() already has its Button, and a second on_tap() finds the one the
        // first used; the listeners then add up on one Button.
        auto* b = o.get<engine::Button>();
        if (!b) {
            b = &o.add<engine::Button>();
            if (!o.get<engine::Graphic>()) {
                // Something without a picture of its own still takes the tap over its rectangle.
                auto& hit = o.add<engine::Image>();
                hit.visible = false;
            }
        }
        // The handler is copied, not moved, because a recipe can be mounted more than once.
        // Handlers often capture a screen's this, so that screen has to live as long as the object
        // can be tapped.
        b->add_listener(handler);
    });
    return *this;
}

engine::Object& Element::mount(engine::Object& parent) const {
    // Built switched off, so the whole subtree wakes together once it is complete.
    auto& world = engine::World::get();
    // Counts the mounts in progress, nested ones included: a panel around a column around a label
    // reaches 3.
    ++world.build_depth;
    engine::Object* made = nullptr;
    try {
        made = &build_(parent, name_);
        for (const auto& f : after_) f(*made);
    } catch (...) {
        // Without this the counter would stay above zero after a failed build, and no later mount
        // would announce its tree.
        --world.build_depth;
        throw;
    }
    --world.build_depth;
    // Nested mounts return here with the depth still at 1 or more and skip this. Under an inactive
    // parent nothing is announced either.
    if (world.build_depth == 0 && made->active_in_hierarchy()) world.notify_activated(*made);
    return *made;
}

namespace detail {
// Shared by rows and columns, which differ only in the axis and the default name. Children are
// mounted in list order.
Element box(engine::Stack::Axis axis, const BoxOptions& o, std::vector<Element> children) {
    return Element(
        axis == engine::Stack::Axis::Vertical ? "column" : "row",
        [axis, o, children = std::move(children)](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& obj = parent.add_child(name);
            obj.size = {o.width, o.height};
            auto& s = obj.add<engine::Stack>(axis);
            s.gap = o.gap;
            s.padding = o.padding;
            s.cross = o.cross;
            s.main = o.main;
            // Each axis is decided by itself: width 620 with height 0 gives a column of fixed
            // width whose height follows its children, as the test canvas uses for its log.
            s.fit_width = o.width <= 0.0f;
            s.fit_height = o.height <= 0.0f;
            s.stretch_cross = o.stretch_children;
            for (const auto& c : children) c.mount(obj);
            return obj;
        });
}
}  // namespace detail

// For children gathered in a vector at run time, as modal does with its optional title; column()
// takes them as arguments.
Element column_of(const BoxOptions& o, std::vector<Element> children) {
    return detail::box(engine::Stack::Axis::Vertical, o, std::move(children));
}
Element row_of(const BoxOptions& o, std::vector<Element> children) {
    return detail::box(engine::Stack::Axis::Horizontal, o, std::move(children));
}

Element label(const theme::TextRole& role, std::string text, LabelOptions o) {
    return Element(
        "label", [role, text = std::move(text), o](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& obj = parent.add_child(name);
            obj.size = {o.width, o.height};
            auto st = theme::style(role, o.align);
            st.rich = !o.raw;
            auto& t = obj.add<engine::Text>(text, st);
            t.auto_width = o.width <= 0.0f;
            t.auto_height = o.height <= 0.0f;
            // With the width following the text there is no fixed width to shrink the text into.
            if (t.auto_width) t.style().best_fit = false;
            return obj;
        });
}

void Empty_state::update() {
    // While no `filled` function is set, the state counts as not filled and the children show.
    const bool full = filled && filled();
    // Every child is driven by the same answer, so a child switched on or off elsewhere is put
    // back at the next update. set_active is called only where the state differs.
    for (std::size_t i = 0; i < object().child_count(); ++i)
        if (object().child(i).active_self() == full) object().child(i).set_active(!full);
}

void palette_tags(engine::Object& label) {
    // Looks for a Text on the object itself, not on its children, so on an element from button(),
    // whose Text sits on the "Label" child, it changes nothing.
    if (auto* t = label.get<engine::Text>()) t->style().tag_color = theme::tag_on_panel;
}

void rim(engine::Object& label) {
    if (auto* t = label.get<engine::Text>()) {
        t->style().outline_width = 3.0f;
        t->style().outline_color = theme::outline;
    }
}

void show_plain(engine::Text& text, std::string content) {
    // Turned off before the text is set, so the fit measured below is that of the tags drawn as
    // typed.
    text.style().rich = false;
    text.text(content);
    // Until the fonts are ready nothing can be measured, so the text stays whole.
    if (!engine::render::Fonts::ready() || text.report().fits) return;
    // The longest start of the text that fits with the mark after it.
    std::vector<std::size_t> ends;  // byte offset after each code point
    // Cuts are made only at these offsets, so no UTF-8 sequence is split: "あいう" gives 3, 6 and 9.
    for (std::size_t pos = 0; pos < content.size();) {
        base::utf8_next(content, pos);
        ends.push_back(pos);
    }
    // Binary search over the number of code points kept; lo is the longest start found to fit, hi
    // the longest still possible. With 5 code points of which 3 fit, it tries 3 (lo = 3), then 4
    // (hi = 3), and stops.
    std::size_t lo = 0, hi = ends.size();
    while (lo < hi) {
        // Rounded up, so that lo = 0, hi = 1 tries 1; rounded down it would try 0 and never end.
        const std::size_t mid = (lo + hi + 1) / 2;
        text.text(content.substr(0, ends[mid - 1]) + "…");
        if (text.report().fits)
            lo = mid;
        else
            hi = mid - 1;
    }
    // The last try may have been one that did not fit, so the result is set again. If not even one
    // code point fits, the mark stands alone.
    text.text((lo == 0 ? std::string() : content.substr(0, ends[lo - 1])) + "…");
}

Element button(std::string text, const theme::ButtonLook& look, ButtonOptions o) {
    return Element(
        "button",
        [text = std::move(text), look, o](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& obj = parent.add_child(name);
            obj.size = {o.width, o.height};
            obj.add<ButtonSkin>(look);
            obj.add<engine::Button>();
            auto& l = obj.add_child("Label");
            l.size = {o.width - 24.0f, o.height - 12.0f};
            l.position.y = 2.0f;
            // Only the pointer to the role was copied into the recipe, so the role has to exist
            // until the last mount.
            auto st = theme::style(*o.role);
            st.color = look.label;
            if (o.under_sheen) {
                // From the band's lower edge down to a little above the face's bottom edge.
                const float top = o.height / 2.0f - sheen_bottom(o.height), bottom = -o.height / 2.0f + 6.0f;
                // y grows upward from the button's centre. If the height were 80 and sheen_bottom
                // gave 30, top would be 10 and bottom -34, so the label would be 44 tall, centred
                // at -12.
                l.size.y = top - bottom;
                l.position.y = (top + bottom) / 2.0f;
            }
            l.add<engine::Text>(text, st);
            return obj;
        });
}

Element panel(const PanelOptions& o, Element content) {
    return Element(
        "panel", [o, content = std::move(content)](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& obj = parent.add_child(name);
            obj.size = {o.width, o.height};
            auto& skin = obj.add<PanelSkin>(o.fill);
            skin.raycast_target = o.blocks;
            auto& s = obj.add<engine::Stack>(engine::Stack::Axis::Vertical);
            s.padding = glm::vec4(o.padding);
            s.fit_width = o.width <= 0.0f;
            s.fit_height = o.height <= 0.0f;
            // Matters when the height is fixed: content shorter than the panel sits in the middle
            // rather than at the top.
            s.main = engine::Align::Centre;
            content.mount(obj);
            return obj;
        });
}

Element plate(float width, float height, theme::Color fill, float corner) {
    return Element("plate", [=](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {width, height};
        auto& skin = obj.add<PanelSkin>(fill, corner);
        skin.shadow = false;
        skin.border = 2.0f;
        return obj;
    });
}

Element backdrop(theme::Color fill) {
    return Element("backdrop", [=](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {1600.0f, 900.0f};
        auto& skin = obj.add<PanelSkin>(fill, 0.0f);
        skin.shadow = false;
        skin.border = 0.0f;
        return obj;
    });
}

Element modal(const ModalOptions& o, Element content) {
    return Element(
        "modal", [o, content = std::move(content)](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& obj = parent.add_child(name);
            obj.size = {1600.0f, 900.0f};
            // Windows lie above the interface and the battle's unit bars; drop-down lists open above them.
            auto& canvas = obj.add<engine::Canvas>("UI_FRONT", 100);
            canvas.override_sorting = true;
            obj.add<Dimmer>();
            std::vector<Element> inner;
            // Without a title no label is added, so the column leaves no gap above the content.
            // The title's width is the window's less its padding of 32 on both sides: 836 for a
            // window of 900.
            if (!o.title.empty())
                inner.push_back(
                    label(theme::heading, o.title, {.width = o.width - 64.0f, .height = 56.0f}).named("Title"));
            // Copied, so that the recipe keeps its content for another mount.
            inner.push_back(content);
            panel({.width = o.width, .height = o.height, .padding = 32.0f}, column_of({.gap = 24.0f}, std::move(inner)))
                .named("Window")
                .mount(obj);
            return obj;
        });
}

Element picture(engine::PictureRef pic, float width, float height) {
    return Element(
        "picture",
        [pic = std::move(pic), width, height](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& obj = parent.add_child(name);
            auto& img = obj.add<engine::Image>(pic);
            img.raycast_target = false;
            img.preserve_aspect = true;
            // Both measures must be given: with a width of 300 and a height of 0 the width is
            // ignored and the picture's native size is used. A null picture needs a given size, as
            // on the test canvas, which fills it in later.
            if (width > 0 && height > 0)
                obj.size = {width, height};
            else
                img.set_native_size();
            return obj;
        });
}

Element gauge(float width, float height, theme::Color fill) {
    return Element("gauge", [=](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {width, height};
        // A radius of half the height rounds the ends fully.
        auto& well = obj.add<PanelSkin>(theme::well, height / 2.0f);
        well.shadow = false;
        well.border = 2.0f;
        well.raycast_target = false;
        auto& bar = obj.add_child("Fill");
        // Leaves 4 of the well showing on each side: in a gauge of 300 by 32 the bar is 292 by 24.
        bar.size = {width - 8.0f, height - 8.0f};
        auto& img = bar.add<engine::Image>(std::make_shared<const engine::render::Picture>());
        img.type = engine::Image::Type::Filled;
        img.color = fill;
        img.raycast_target = false;
        return obj;
    });
}

Element badge() {
    return Element("badge", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {34.0f, 34.0f};
        auto& dot = obj.add<engine::Image>();
        dot.color = theme::coral;
        dot.corner_radius = 17.0f;
        dot.outline_width = 3.0f;
        dot.outline = theme::text;
        // The badge takes no pointer, so it doesn't block a button it is laid over.
        dot.raycast_target = false;
        auto& mark = obj.add_child("Mark");
        mark.size = {34.0f, 34.0f};
        auto st = theme::style(theme::small);
        st.color = theme::text;
        st.vertical = engine::render::VerticalAlign::Middle;
        mark.add<engine::Text>("!", st);
        return obj;
    });
}

void keep_to_floor(engine::Text& text, float drawn_scale, float lines) {
    const float floor_here = theme::floor_at(drawn_scale);
    auto& st = text.style();
    // The maximum is only ever raised. With a floor of 40, a maximum of 28 becomes 40, while one
    // of 50 stays and the text may shrink from 50 to 40.
    st.size = st.max_size = std::max(st.max_size, floor_here);
    st.min_size = floor_here;
    auto& box = text.object().size;
    // Uses the maximum after it was raised: 50 over 2 lines asks for a height of 100. A taller box
    // is kept.
    box.y = std::max(box.y, std::ceil(st.max_size * lines));
}

Element spacer(float width, float height) {
    return Element("spacer", [width, height](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {width, height};
        return obj;
    });
}

Element text_input(TextInputOptions o) {
    return Element("text_input",
                   [o = std::move(o)](engine::Object& parent, const std::string& name) -> engine::Object& {
                       auto& obj = parent.add_child(name);
                       obj.size = {o.width, o.height};
                       obj.add<FieldSkin>();
                       auto& field = obj.add<engine::TextInput>();
                       field.multi_line = o.multi_line;
                       field.character_limit = o.limit;
                       field.style = theme::style(*o.role, engine::render::HorizontalAlign::Left);
                       field.placeholder_color = theme::muted;
                       field.caret_color = theme::text;
                       field.selection_color = theme::sky.with_alpha(0.45f);
                       field.placeholder(o.placeholder);
                       // Several lines can run past the field's height, so they are clipped to its
                       // rectangle.
                       if (o.multi_line) obj.add<engine::Mask>();
                       return obj;
                   });
}

Element dropdown(DropdownOptions o) {
    return Element("dropdown", [o = std::move(o)](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& obj = parent.add_child(name);
        obj.size = {o.width, o.height};
        obj.add<FieldSkin>().chevron = true;
        auto& drop = obj.add<engine::Dropdown>();
        drop.visible_items = o.visible_items;
        // Rows are 8 lower than the field but at least 56: a field of 80 gives 72, one of 60 gives
        // 56.
        drop.item_height = std::max(56.0f, o.height - 8.0f);
        auto& label = obj.add_child("Label");
        // Together with the shift of 20 to the left this keeps room for the chevron: at a width of
        // 360 the label is 288 wide, with 16 free on its left and 56 on its right.
        label.size = {o.width - 72.0f, o.height - 12.0f};
        label.position.x = -20.0f;
        auto st = theme::style(*o.role, engine::render::HorizontalAlign::Left);
        st.wrap = false;
        st.best_fit = true;
        st.max_size = o.role->size;
        // Keeps the minimum from exceeding the maximum when the role is itself smaller than the
        // floor.
        st.min_size = std::min(theme::text_floor, o.role->size);
        label.add<engine::Text>("", st);
        // make_item is kept by the dropdown and can run after this recipe is gone, so it captures
        // the pointer and the width by value, not `o`. The role itself must outlive the dropdown.
        const theme::TextRole* role = o.role;
        drop.make_list = [](engine::Object& panel) {
            auto& skin = panel.add<PanelSkin>(theme::well, 12.0f);
            skin.border_colour = theme::sky;
        };
        drop.make_item = [role, w = o.width](engine::Object& row, bool chosen) {
            auto& plate = row.add<PanelSkin>(chosen ? theme::panel_light : theme::panel, 8.0f);
            plate.shadow = false;
            plate.border = 1.0f;
            auto& l = row.add_child("Label");
            // Reads the row's height, so the row has to be sized before make_item is called.
            l.size = {w - 40.0f, row.size.y - 8.0f};
            auto ist = theme::style(*role, engine::render::HorizontalAlign::Left);
            ist.wrap = false;
            ist.best_fit = true;
            ist.max_size = role->size;
            ist.min_size = std::min(theme::text_floor, role->size);
            if (chosen) ist.color = theme::amber;
            l.add<engine::Text>("", ist);
        };
        drop.add_options(o.options);
        return obj;
    });
}

Element scroll(float width, float height, Element content) {
    return Element("scroll",
                   [width, height, content = std::move(content)](engine::Object& parent,
                                                                 const std::string& name) -> engine::Object& {
                       auto& obj = parent.add_child(name);
                       obj.size = {width, height};
                       obj.add<engine::Mask>();
                       auto& view = obj.add<engine::ScrollView>();
                       auto& made = content.mount(obj);
                       // Set after the content's own modifiers have run, so it replaces a pivot
                       // they chose. With the pivot at the top centre, a content that gets taller
                       // extends downward and its top edge stays put.
                       made.pivot = {0.5f, 1.0f};
                       view.content = engine::Ref<engine::Object>(&made);
                       return obj;
                   });
}

}  // namespace ui
