/*
 * Builds grids of buttons that are known by name, and turns those names into captions.
 * value_grid() asks the caption function for the text and binds the unchanged name to the handler,
 * so a handler never sees the label. value_grid_size() repeats the same arithmetic without
 * building anything, so the two must change together. The caption functions map a name to its
 * value, then to a label, and fall back on the bare name.
 */
#include "units/sort_buttons.h"

#include "catalog/spells/spell_labels.h"
#include "catalog/units/unit_labels.h"
#include "ui/skins.h"
#include "units/button_common.h"
#include "units/unit_sort.h"

namespace units {

namespace {

// Shared by the grid and its size, so that the two agree.
constexpr float GAP = 8.0f;

// Cuts the ending off only at the very end: "FIRE_Button" gives "FIRE", and a name without it
// comes back whole.
std::string strip(const std::string& name) {
    const std::string suffix = "_Button";
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}

// Falls back in two cases: the name stands for no value, or the value has no label.
template <class V, class L>
std::string label_or_strip(const std::string& name, const std::optional<V>& v, L label) {
    if (!v) return strip(name);
    auto l = label(*v);
    return l ? std::string(*l) : strip(name);
}

}  // namespace

ui::Element value_grid(const std::vector<std::string>& names, const Caption& caption, const NameHandler& handler,
                       ValueGridOptions opt) {
    std::vector<ui::Element> rows;
    std::vector<ui::Element> current;
    // At least one column, so that a zero or negative option still gives rows here and no division
    // by zero in value_grid_size().
    const auto columns = static_cast<std::size_t>(std::max(1, opt.columns));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        auto b =
            ui::button(caption(n), theme::quiet, {.width = opt.width, .height = opt.height, .role = &theme::small});
        if (opt.press)
            b.named(n).with([handler, n](engine::Object& o) {
                o.add<Button_common>().Click_Calc_list.push_back([handler, n] { handler(n); });
            });
        else
            b.on_tap(n, [handler, n] { handler(n); });
        current.push_back(std::move(b));
        // A row closes when it is full or the names run out, so the last one may be shorter.
        if (current.size() == columns || i + 1 == names.size()) {
            rows.push_back(ui::row_of({.gap = GAP}, std::move(current)));
            // A moved-from vector has no promised content; clearing it makes it surely empty for
            // the next row.
            current.clear();
        }
    }
    return ui::column_of({.gap = GAP}, std::move(rows));
}

glm::vec2 value_grid_size(std::size_t n, const ValueGridOptions& o) {
    const std::size_t columns = static_cast<std::size_t>(std::max(1, o.columns));
    const std::size_t cols = std::min(n, columns);
    // Rounds up: 5 names in 4 columns make (5 + 3) / 4 = 2 rows. With the default options the size
    // is 4 × 168 + 3 × 8 = 696 by 2 × 64 + 8 = 136. No names give zero by zero.
    const std::size_t rows = (n + columns - 1) / columns;
    auto span = [](std::size_t k, float each) {
        return k == 0 ? 0.0f : static_cast<float>(k) * each + static_cast<float>(k - 1) * GAP;
    };
    return {span(cols, o.width), span(rows, o.height)};
}

std::string rank_caption(const std::string& name) {
    return strip(name);
}
std::string race_caption(const std::string& name) {
    return label_or_strip(name, unit_sort::race_of_button(name), CHAR_DATA_battle::RACE_NAME);
}
std::string class_caption(const std::string& name) {
    return label_or_strip(name, unit_sort::class_of_button(name), Spell_State::SPELL_TYPE_NAME);
}
std::string element_caption(const std::string& name) {
    return label_or_strip(name, unit_sort::element_of_button(name), Spell_State::ELEMENT_NAME);
}
std::string buff_caption(const std::string& name) {
    return label_or_strip(name, unit_sort::buff_of_button(name), Spell_State::BUFF_NAME);
}
std::string stat_caption(const std::string& name) {
    auto s = unit_sort::stat_of_button(name, true);
    return s ? std::string(unit_sort::stat_label(*s)) : strip(name);
}

}  // namespace units
