// A drop-down list. Its object shows the chosen option in a child Text ("Label"); a tap opens the list, which
// scrolls when long (a hundred options) and is drawn above everything, clipping parents included, with a blocker
// behind it that closes it. Setting the index or the options from code notifies nobody; the user's pick notifies
// only when it changes the index.
//
// The look comes from the owner: `make_item` builds one row (it must leave a Text somewhere in it; the engine
// fills and sizes it), and `make_list` decorates the list's panel. Without them plain rectangles are drawn.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/object.h"

namespace engine {

class Dropdown : public Cloneable<Dropdown> {
public:
    Dropdown() = default;
    // A copy starts closed.
    Dropdown(const Dropdown& o)
        : Cloneable<Dropdown>(o),
          options(o.options),
          on_change(o.on_change),
          interactable(o.interactable),
          item_height(o.item_height),
          visible_items(o.visible_items),
          make_item(o.make_item),
          make_list(o.make_list),
          value_(o.value_) {}

    std::vector<std::string> options;
    std::function<void(int)> on_change;
    bool interactable = true;
    float item_height = 56.0f;
    int visible_items = 7;  // rows shown before the list scrolls

    std::function<void(Object& row, bool chosen)> make_item;
    std::function<void(Object& panel)> make_list;

    void clear_options();
    void add_options(const std::vector<std::string>& more);
    void add_option(std::string option) { add_options({std::move(option)}); }
    int value() const { return value_; }
    // From code: no notice. Clamped to the options (-1 when there are none).
    void value(int index);
    const std::string& caption() const;

    bool is_open() const { return static_cast<bool>(list_); }
    void open();
    void close();
    // The open list's rows, top first (tests and scripts).
    Object* list() const { return list_.get(); }

    void awake() override;
    void late_update() override;
    void on_disable() override;
    void on_destroy() override;
    void draw(DrawContext& ctx) override;
    void on_pointer(PointerEvent& e) override;

private:
    void refresh();
    void pick(int index);
    int value_ = -1;
    Ref<Object> list_;
    glm::mat3 last_matrix_{1.0f};  // where it was last drawn, canvas pixels
    bool drawn_ = false;
};

}  // namespace engine
