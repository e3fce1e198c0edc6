#include "engine/render/sorting_layers.h"

#include "base/log.h"

namespace engine::render {

namespace {

std::vector<std::string>& layers() {
    static std::vector<std::string> list{"Default"};
    return list;
}

}  // namespace

namespace sorting_layers {

int add(std::string_view name) {
    auto& list = layers();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    list.emplace_back(name);
    return static_cast<int>(list.size() - 1);
}

int rank(std::string_view name) {
    const auto& list = layers();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    base::log::warningf("sorting layer \"{}\" was not registered; it goes on top", name);
    return add(name);
}

const std::vector<std::string>& names() {
    return layers();
}

void reset() {
    layers() = {"Default"};
}

}  // namespace sorting_layers

void register_game_sorting_layers() {
    // The café's world goes street, floor, wall, then furniture and people ("OBJECT"), then what floats over them.
    // What hangs on a battle unit in the world ("UI_UNIT": bars, marks, captions) stays under the screen's interface.
    // The side menu and its tab lie over the screens ("UI") and under their windows ("UI_FRONT"), so that an open
    // window's veil dims and blocks the tab as it does the rest of the screen.
    for (const char* name : {"Default", "CAFE_STREET", "CAFE_FLOOR", "CAFE_WALL", "OBJECT", "CAFE_BALLOON", "CAFE_BAR",
                             "CAFE_FLASH", "UNIT", "UI_UNIT", "UI", "SIDE_MENU", "UI_FRONT", "STATUS_WINDOW"})
        sorting_layers::add(name);
}

}  // namespace engine::render
