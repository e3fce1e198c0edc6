// Layout of the second sort and refine panel: two press buttons on a bar; each opens a window above the bar, and
// every further choice opens its window to the right of the one before, so the path taken stays in view.
#include "engine/widgets/canvas.h"
#include "ui/skins.h"
#include "units/button_common.h"
#include "units/sort_buttons.h"
#include "units/unit_sort.h"
#include "units/worker_list_command.h"

namespace units {

namespace {

constexpr float BAR_W = 520.0f;
constexpr float BAR_H = 64.0f;
constexpr float PAD = 16.0f;
constexpr float GAP = 8.0f;

// A window's rectangle in the bar's frame: left edge, bottom edge and size.
struct Box {
    // left and bottom are edges, while windows are placed by their centre, hence centre(). y grows
    // upward. A box with left -260, bottom 40 and size 252 × 300 has its right edge at -8 and its
    // centre at (-134, 190).
    float left = 0.0f, bottom = 0.0f;
    glm::vec2 size{0.0f};
    glm::vec2 centre() const { return {left + size.x / 2.0f, bottom + size.y / 2.0f}; }
    float right() const { return left + size.x; }
};

// The grid's own size plus PAD on all four sides, so 32 more in each direction. n and o must be
// those the grid is built with, or the plate will not fit its buttons.
glm::vec2 grid_window(std::size_t n, const ValueGridOptions& o) {
    return value_grid_size(n, o) + glm::vec2(2.0f * PAD);
}

// A hidden window at `box`, placed in its parent window (whose box is `parent`), holding `content`.
engine::Object& window(engine::Object& parent, const Box& parent_box, const Box& box,
                       engine::Ref<engine::Object>& field, const std::string& name, const ui::Element& content) {
    // Boxes are all given in the bar's frame, but a child is placed relative to its parent's
    // centre, so that centre is taken off. With the parent centred at (-134, 190) and the box at
    // (100, 190), the window is mounted at (234, 0). parent and parent_box must therefore describe
    // the same window.
    const glm::vec2 at = box.centre() - parent_box.centre();
    auto& w = ui::plate(box.size.x, box.size.y, theme::panel_light).into(field, name).at(at.x, at.y).mount(parent);
    content.mount(w);
    // Starts hidden until a handler shows it through field. The returned reference lets deeper
    // windows be mounted inside it meanwhile.
    w.set_active(false);
    return w;
}

// Fixed buttons: their names and, by name, their captions.
struct Choices {
    std::vector<std::string> names;
    Caption caption;
};
// The names keep the order of the list, which is the order handed to the grid. The caption
// function owns a copy of the table, as it outlives this call, and gives back a name it does not
// know unchanged.
Choices choices(std::initializer_list<std::pair<const char*, const char*>> list) {
    Choices out;
    std::vector<std::pair<std::string, std::string>> table(list.begin(), list.end());
    for (const auto& [n, text] : table) out.names.push_back(n);
    out.caption = [table](const std::string& n) {
        for (const auto& [name, text] : table)
            if (name == n) return text;
        return n;
    };
    return out;
}

// The tap is appended to the Click_Calc_list of a Button_common added here, the component the
// tinting code looks for, and is not passed to on_tap. It is captured by value because the
// callback runs at mount, after the parameter is gone.
ui::Element press(const std::string& caption, const std::string& name, float width, std::function<void()> tap) {
    return ui::button(caption, theme::quiet, {.width = width, .height = BAR_H})
        .named(name)
        .with([tap = std::move(tap)](engine::Object& o) { o.add<Button_common>().Click_Calc_list.push_back(tap); });
}

}  // namespace

ui::Element worker_list_command(glm::vec2 at) {
    return ui::Element("WorkerList_Command", [at](engine::Object& parent, const std::string& name) -> engine::Object& {
        // A canvas of its own, above the list window beside it (whose canvas sits above its screen's).
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        host.add<engine::Canvas>("UI_FRONT", 70);
        auto& bar = host.add_child("WorkerList_Command_scr");
        bar.size = {BAR_W, BAR_H};
        bar.position = {at.x, at.y, 0.0f};
        // Added before the windows, because window() binds its handles. The callbacks refer to
        // this component and hang on objects under its own bar.
        auto& c = bar.add<WorkerList_Command_scr>();
        // Two buttons and one gap fill the bar: (520 - 8) / 2 = 256 each.
        const float half = (BAR_W - GAP) / 2.0f;
        ui::row({.gap = GAP}, press("詳しく絞り込む", "Click_Refine", half, [&c] { c.Click_Refine(); }),
                press("詳しく並べ替える", "Click_Sort", half, [&c] { c.Click_Sort(); }))
            .mount(bar);

        // The bar itself as a box, centred on (0, 0) with its left edge at -260 and its bottom at
        // -32; it is the parent box of the two first windows.
        const Box root{-BAR_W / 2.0f, -BAR_H / 2.0f, {BAR_W, BAR_H}};
        // 32 + 8 = 40 above the bar's centre. Every window shares it, so they line up along their
        // lower edges and a taller one grows upward.
        const float bottom = BAR_H / 2.0f + GAP;
        // The refine and the sort window both start at the bar's left edge and so take the same
        // place; Click_Refine and Click_Sort each hide the other's window.
        auto first = [&](glm::vec2 size) { return Box{-BAR_W / 2.0f, bottom, size}; };
        // A first window 252 wide ends at -8, so the next begins at 0. Windows opened from the
        // same parent get the same left edge, which is why the handlers close one before showing
        // another.
        auto next = [&](const Box& of, glm::vec2 size) { return Box{of.right() + GAP, bottom, size}; };

        // Refine: all, rank, race, spell (class, element, buff), resistance (elements and buffs together).
        {
            const ValueGridOptions tabs{.columns = 1, .width = 220.0f, .press = true};
            // Click_Refine_Detail compares these names, so a button renamed here must be renamed
            // there too; the captions are display text.
            const auto tab = choices({{"ALL_Button", "すべて"},
                                      {"RANK_Button", "ランク"},
                                      {"TYPE_Button", "種族"},
                                      {"SPELL_Button", "技"},
                                      {"RESIST_Button", "耐性"}});
            const Box refine = first(grid_window(tab.names.size(), tabs));
            auto& r =
                window(bar, root, refine, c.Refine_detail_obj, "Refine_detail_obj",
                       value_grid(
                           tab.names, tab.caption, [&c](const std::string& n) { c.Click_Refine_Detail(n); }, tabs));

            const ValueGridOptions ranks{.columns = 4, .width = 120.0f, .press = true};
            window(r, refine, next(refine, grid_window(unit_sort::rank_buttons().size(), ranks)), c.Refine_Rank_obj,
                   "Refine_Rank_obj",
                   value_grid(
                       unit_sort::rank_buttons(), rank_caption,
                       [&c](const std::string& n) { c.Click_Refine_rank_detail(n); }, ranks));
            const ValueGridOptions races{.columns = 3, .width = 180.0f, .press = true};
            window(r, refine, next(refine, grid_window(unit_sort::race_buttons().size(), races)), c.Refine_Type_obj,
                   "Refine_Type_obj",
                   value_grid(
                       unit_sort::race_buttons(), race_caption,
                       [&c](const std::string& n) { c.Click_Refine_type_detail(n); }, races));

            const ValueGridOptions kinds{.columns = 1, .width = 180.0f, .press = true};
            const auto spell_tab =
                choices({{"CLASS_Button", "系統"}, {"ELEMENT_Button", "属性"}, {"BUFF_Button", "バフ"}});
            const Box spell = next(refine, grid_window(spell_tab.names.size(), kinds));
            // The three windows of the spell tab take s as parent and spell as parent box, not r
            // and refine; mixing the pairs would shift them.
            auto& s = window(r, refine, spell, c.Refine_Spell_obj, "Refine_Spell_obj",
                             value_grid(
                                 spell_tab.names, spell_tab.caption,
                                 [&c](const std::string& n) { c.Click_Refine_Spell_detail(n); }, kinds));
            // Used for the class window and the element window alike, so a change here resizes
            // both.
            const ValueGridOptions classes{.columns = 3, .width = 160.0f, .press = true};
            window(s, spell, next(spell, grid_window(unit_sort::class_buttons().size(), classes)),
                   c.Refine_Spell_Class_obj, "Refine_Spell_Class_obj",
                   value_grid(
                       unit_sort::class_buttons(), class_caption,
                       [&c](const std::string& n) { c.Click_Refine_Spell_Class(n); }, classes));
            window(s, spell, next(spell, grid_window(unit_sort::element_buttons().size(), classes)),
                   c.Refine_Spell_Element_obj, "Refine_Spell_Element_obj",
                   value_grid(
                       unit_sort::element_buttons(), element_caption,
                       [&c](const std::string& n) { c.Click_Refine_Spell_Element(n); }, classes));
            const ValueGridOptions buffs{.columns = 4, .width = 160.0f, .press = true};
            window(s, spell, next(spell, grid_window(unit_sort::buff_buttons().size(), buffs)), c.Refine_Spell_Buff_obj,
                   "Refine_Spell_Buff_obj",
                   value_grid(
                       unit_sort::buff_buttons(), buff_caption,
                       [&c](const std::string& n) { c.Click_Refine_Spell_Buff(n); }, buffs));

            // Resistances: the elements on one line, the buffs below, each under its caption.
            const ValueGridOptions elements{.columns = 9, .width = 112.0f, .press = true};
            const ValueGridOptions resist_buffs{.columns = 10, .width = 112.0f, .press = true};
            const glm::vec2 e_size = value_grid_size(unit_sort::element_buttons().size(), elements);
            const glm::vec2 b_size = value_grid_size(unit_sort::buff_buttons().size(), resist_buffs);
            const float caption_h = 32.0f;
            // Four stacked parts, two captions and two grids, have three gaps between them. The
            // fixed share of the height is 64 + 24 + 32 = 120, to which both grid heights are
            // added; the width follows the wider grid.
            const glm::vec2 resist_size{std::max(e_size.x, b_size.x) + 2.0f * PAD,
                                        2.0f * caption_h + e_size.y + b_size.y + 3.0f * GAP + 2.0f * PAD};
            // One handler for both grids, which tells an element from a buff by the button's name.
            auto resist = [&c](const std::string& n) { c.Click_Refine_Resist_detail(n); };
            auto caption_line = [&](const std::string& text) {
                return ui::label(theme::small, text,
                                 {.width = resist_size.x - 2.0f * PAD,
                                  .height = caption_h,
                                  .align = engine::render::HorizontalAlign::Left});
            };
            window(r, refine, next(refine, resist_size), c.Refine_Resist_obj, "Refine_Resist_obj",
                   ui::column({.gap = GAP}, caption_line("属性"),
                              value_grid(unit_sort::element_buttons(), element_caption, resist, elements),
                              caption_line("バフ"),
                              value_grid(unit_sort::buff_buttons(), buff_caption, resist, resist_buffs)));
        }

        // Sort: a plain key and its order, or a stat (moving range included) and its order.
        {
            const ValueGridOptions keys{.columns = 1, .width = 220.0f, .press = true};
            const auto key = choices({{"NAME_Button", "名前"},
                                      {"LV_Button", "レベル"},
                                      {"RANK_Button", "ランク"},
                                      {"STATUS_Button", "ステータス"}});
            const Box sort = first(grid_window(key.names.size(), keys));
            auto& so =
                window(bar, root, sort, c.Sort_detail_obj, "Sort_detail_obj",
                       value_grid(
                           key.names, key.caption, [&c](const std::string& n) { c.Click_Sort_detail(n); }, keys));

            const ValueGridOptions orders{.columns = 1, .width = 180.0f, .press = true};
            // The handler goes by the name, not the caption: UP_Button reads as descending order
            // and sets Sort_up_flag, DOWN_Button reads as ascending and clears it.
            const auto order_choice = choices({{"UP_Button", "降順"}, {"DOWN_Button", "昇順"}});
            // Shared by both order windows. It needs no key, because the key or stat went into
            // choice when the window before was pressed.
            auto order = [&c](const std::string& n) { c.Click_Sort_Up_Down(n); };
            window(so, sort, next(sort, grid_window(order_choice.names.size(), orders)), c.Sort_Up_Down_obj,
                   "Sort_Up_Down_obj", value_grid(order_choice.names, order_choice.caption, order, orders));

            const ValueGridOptions stats{.columns = 4, .width = 160.0f, .press = true};
            // stat_buttons(true) gives the size here and the buttons below, and Click_Sort_Status
            // looks names up with the same true; the three have to agree.
            const Box status = next(sort, grid_window(unit_sort::stat_buttons(true).size(), stats));
            auto& st = window(so, sort, status, c.Sort_Status_detail_obj, "Sort_Status_detail_obj",
                              value_grid(
                                  unit_sort::stat_buttons(true), stat_caption,
                                  [&c](const std::string& n) { c.Click_Sort_Status(n); }, stats));
            // Third depth: mounted in the stat window and placed to its right, while the order
            // window of the plain keys stands beside the key window.
            window(st, status, next(status, grid_window(order_choice.names.size(), orders)), c.Sort_Status_Up_Down_obj,
                   "Sort_Status_Up_Down_obj", value_grid(order_choice.names, order_choice.caption, order, orders));
        }
        return host;
    });
}

}  // namespace units
