// Layout of the animation bench: a tab bar over three windows (café staff, battle units, furniture). Each window has
// its cells on the left, a side panel of buttons and offsets on the right. The cells' stages are drawn small: the
// cells keep the café's own units inside them.
#include "base/enum.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/widgets/button.h"
#include "tools/animation_bench/animation_bench.h"
#include "tools/animation_bench/staff_offset_table.h"
#include "ui/build.h"

namespace tools {

namespace {

// Six cells of 160 with gaps of 8 take 6 * 160 + 5 * 8 = 1000 of the 1008 left inside a 1040
// panel's padding. The battle cells, 236 wide, take 1456 of their 1496. A seventh cell in a row
// would overrun either window.
constexpr std::size_t CELLS_PER_ROW = 6;

// The handler name goes to on_tap together with the function. Callers pass the name of the method
// they call, or a separate name where the function fixes an argument, as Show_Cafe_Window does for
// Show_Window(0).
ui::Element tool_button(const char* text, const theme::ButtonLook& look, float width, std::string handler,
                        std::function<void()> f) {
    return ui::button(text, look, {.width = width, .height = 56, .role = &theme::small})
        .on_tap(std::move(handler), std::move(f));
}

// A preview cell: a stage whose drawing object ("View") stands at its bottom centre, scaled down, with the cell's
// reset button in its corner, over the cell's select button. `wire` adds the cell's component.
ui::Element cell_element(std::string name, std::string caption, float width, float height, float scale, float foot,
                         std::function<void(engine::Object& cell, engine::Object& view)> wire) {
    // A cell is as tall as its stage plus 4 of gap and 72 of button: 210 for staff, 310 for units,
    // 296 for furniture. The window heights depend on these sums, so a taller stage needs a check
    // of the rows below it.
    return ui::column(
               {.gap = 4}, ui::spacer(width, height).named("Stage").with([=](engine::Object& stage) {
                   // The sizes are captured by value because the returned element keeps this
                   // callback after the function's parameters are gone.
                   auto& view = stage.add_child("View");
                   // Positions count from the stage's centre, so half the height is taken off to
                   // reach the bottom edge and `foot` lifts the drawing above it. A staff stage of
                   // 134 with a foot of 16 puts the view at -67 + 16 = -51.
                   view.position = {0.0f, -height * 0.5f + foot, 0.0f};
                   view.scale = glm::vec3(scale);
                   // The button's centre sits 32 in from the right and top edges; half its width
                   // is 28, which leaves a margin of 4. On a 160 by 134 stage that is the point
                   // (48, 35).
                   ui::button("再", theme::quiet, {.width = 56, .height = 56, .role = &theme::small})
                       .named("Click_Reset_Button")
                       .at(width * 0.5f - 32.0f, height * 0.5f - 32.0f)
                       .mount(stage);
               }),
               ui::button(std::move(caption), theme::quiet, {.width = width, .height = 72, .role = &theme::small})
                   .named("Click_Sel_Button"))
        .named(std::move(name))
        .with([wire = std::move(wire)](engine::Object& cell) {
            // A long name takes two lines of the button.
            if (auto* b = cell.find("Click_Sel_Button"))
                if (auto* t = b->get_in_children<engine::Text>(true)) t->object().size.y = 64.0f;
            // The lookup result is dereferenced without a test, so "Stage" and "View" must keep
            // the names given above, and the stage's own callback must have added the view before
            // this one runs.
            wire(cell, *cell.find("Stage/View"));
        });
}

// The short name on a cell's button: the part before a bracket.
std::string short_name(const std::string& name) {
    // npos is the largest value of its type, so the minimum picks the earlier of the two brackets
    // and stays npos when neither occurs. "Cook[2]" gives "Cook"; a name that begins with a
    // bracket gives an empty caption.
    auto cut = std::min(name.find('['), name.find("【"));
    return cut == std::string::npos ? name : name.substr(0, cut);
}

// An object without a Button is passed over silently, and the function is then dropped.
void tap(engine::Object& button, std::function<void()> f) {
    if (auto* b = button.get<engine::Button>()) b->add_listener(std::move(f));
}

// The picture takes no pointer hits, so it can't intercept a tap meant for the cell's reset
// button. The image is returned rather than its object; callers that need the object go through
// object().
engine::Image& add_sprite(engine::Object& parent, const char* name) {
    auto& o = parent.add_child(name);
    auto& i = o.add<engine::Image>();
    i.raycast_target = false;
    return i;
}

// Hands a cell's select and reset buttons to its component, for as long as the component lives.
template <class Cell>
void tap_cell_buttons(engine::Object& cell_object, Cell& cell) {
    // The listeners hold a copy of this reference and test it on each tap, since the buttons may
    // outlast the component. A raw pointer would dangle in that case.
    engine::Ref<Cell> c(&cell);
    if (auto* b = cell_object.find_descendant("Click_Sel_Button"))
        tap(*b, [c] {
            if (c) c->Click_Sel_Button();
        });
    // This button is a child of the stage rather than of the cell itself, which is why the search
    // goes through descendants.
    if (auto* b = cell_object.find_descendant("Click_Reset_Button"))
        tap(*b, [c] {
            if (c) c->Click_Reset_Button();
        });
}

// Elements gathered `size` at a time, the last group holding what is left, each group made one element by `make`.
std::vector<ui::Element> grouped(std::vector<ui::Element> items, std::size_t size,
                                 const std::function<ui::Element(std::vector<ui::Element>)>& make) {
    // Order is kept: 14 items at a size of 6 become groups of 6, 6 and 2. An empty input gives an
    // empty result and `make` is not called. A size of 0 is never matched, so everything would
    // land in one group.
    std::vector<ui::Element> groups, group;
    for (auto& item : items) {
        group.push_back(std::move(item));
        if (group.size() == size) {
            groups.push_back(make(std::move(group)));
            // A moved-from vector holds an unspecified state, so it is cleared before it collects
            // the next group.
            group.clear();
        }
    }
    if (!group.empty()) groups.push_back(make(std::move(group)));
    return groups;
}

// Cells six to a row.
std::vector<ui::Element> rows_of_cells(std::vector<ui::Element> cells) {
    return grouped(std::move(cells), CELLS_PER_ROW,
                   [](std::vector<ui::Element> row) { return ui::row_of({.gap = 8}, std::move(row)); });
}

// A caption and the X and Y fields of one offset.
ui::Element offset_row(ui::Element caption, engine::Ref<engine::TextInput>& x, std::string x_name,
                       engine::Ref<engine::TextInput>& y, std::string y_name) {
    // Both field references come in by reference so that `into` fills the bench's own members. The
    // row takes 170 + 8 + 130 + 8 + 130 = 446 of the 472 inside the side panel.
    return ui::row({.gap = 8}, std::move(caption),
                   ui::text_input({.width = 130, .height = 56, .placeholder = "X", .role = &theme::small})
                       .into(x, std::move(x_name)),
                   ui::text_input({.width = 130, .height = 56, .placeholder = "Y", .role = &theme::small})
                       .into(y, std::move(y_name)));
}

// Builds a single burst: 24 particles start at time 0 from a circle, each with a speed between
// half of `speed` and the whole of it, so 160 gives 80 to 160. They shrink from 12 to 2 and fade
// out. The longest particle life, 0.9, ends before the effect's 1.2.
engine::animation::EffectAssetPtr bench_effect(const char* name, theme::Color first, theme::Color last, float speed,
                                               float spread) {
    auto a = std::make_shared<engine::animation::EffectAsset>();
    a->name = name;
    a->lifetime = 1.2f;
    engine::animation::Emitter e;
    e.shape = engine::animation::EmitterShape::Circle;
    e.radius = 20.0f;
    e.bursts.push_back({.time = 0.0f, .count = 24});
    e.lifetime = {0.4f, 0.9f};
    e.speed = {speed * 0.5f, speed};
    e.spread = spread;
    e.size_over_life = {{0.0f, 12.0f}, {1.0f, 2.0f}};
    e.colour_over_life = {{0.0f, first.with_alpha(0.95f)}, {1.0f, last.with_alpha(0.0f)}};
    a->emitters.push_back(e);
    return a;
}

}  // namespace

// Each window compares the index with its own number, so showing one hides the other two, and an
// index outside 0 to 2 hides them all. A window that isn't built yet is skipped.
void Animation_test::Show_Window(int index) {
    if (Cafe_Anim_Window) Cafe_Anim_Window->set_active(index == 0);
    if (Battle_Anim_Window) Battle_Anim_Window->set_active(index == 1);
    if (Furniture_Window) Furniture_Window->set_active(index == 2);
}

// Relies on unit_pages, which fills while the battle window is mounted. The early return also
// keeps the remainder below from dividing by zero.
void Animation_test::Show_Unit_Page(int page) {
    if (unit_pages.empty()) return;
    const int count = static_cast<int>(unit_pages.size());
    // The remainder of a negative number is negative in C++, so the count is added before a second
    // remainder. With five pages, -1 becomes -1 + 5 = 4, the last page, and 5 becomes 0, the
    // first; the page buttons can therefore pass unit_page - 1 or + 1 unchecked.
    unit_page = ((page % count) + count) % count;
    for (int i = 0; i < count; ++i)
        if (unit_pages[static_cast<std::size_t>(i)])
            unit_pages[static_cast<std::size_t>(i)]->set_active(i == unit_page);
    // Pages count from 0 inside and from 1 on screen. This also replaces the fixed text the label
    // is built with by the real page count.
    if (unit_page_text) unit_page_text->text(std::to_string(unit_page + 1) + " / " + std::to_string(count));
}

// Mounts the backdrop, the bar and the three windows, filling the bench's references on the way.
// All three windows are left active here, on the same spot, until Show_Window picks one. The
// button functions capture `this`, so the bench must live as long as its buttons can be tapped.
void Animation_test::build(engine::Object& root) {
    ui::plate(1600, 900, theme::ink, 0).named("Backdrop").mount(root);
    // The bar is centred at 390 and 88 high, so it spans 346 to 434. The windows, 772 high at -46,
    // span -432 to 340, which leaves 6 between them and keeps both within the backdrop's 450
    // either way.
    ui::panel({.width = 1560, .height = 88, .padding = 16},
              ui::row({.gap = 24}, ui::label(theme::heading, "アニメーション確認"),
                      tool_button("店員", theme::info, 150, "Show_Cafe_Window", [this] { Show_Window(0); }),
                      tool_button("ユニット", theme::info, 150, "Show_Battle_Window", [this] { Show_Window(1); }),
                      tool_button("家具", theme::info, 150, "Show_Furniture_Window", [this] { Show_Window(2); }),
                      ui::label(theme::small, "", {.width = 640, .height = 40}).into(Status_text, "Status_text")))
        .named("Top_bar")
        .at(0, 390)
        .mount(root);

    // The café window: every staff kind but None, six to a row.
    {
        std::vector<ui::Element> cells;
        for (auto knd : base::enum_values<CHAR_DATA_cafe::WORKER_KND>()) {
            if (knd == CHAR_DATA_cafe::WORKER_KND::None) continue;
            const std::string name(base::enum_name(knd));
            // A kind without a catalogue record is still shown, captioned with its enum name.
            const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
            // The object's name uses the enum name, which differs from kind to kind, while the
            // caption uses the shortened catalogue name, which two kinds could share once the
            // bracket is cut.
            cells.push_back(cell_element("Worker_" + name, short_name(record ? record->root_name : name), 160, 134,
                                         0.3f, 16.0f, [knd](engine::Object& o, engine::Object& view) {
                                             auto& cell = o.add<Test_Worker_Anim>();
                                             cell.Worker_knd = knd;
                                             auto& chair = add_sprite(view, "Furniture_obj");
                                             // This scale comes on top of the view's 0.3 and
                                             // applies to the chair alone; the other two objects
                                             // are added without a scale of their own.
                                             chair.object().scale = glm::vec3(Test_Worker_Anim::OBJ_SCALE);
                                             cell.Furniture_obj = engine::Ref<engine::Object>(&chair.object());
                                             cell.Anim_obj = engine::Ref<engine::Object>(&view.add_child("Anim_obj"));
                                             cell.Have_obj =
                                                 engine::Ref<engine::Object>(&add_sprite(view, "Have_obj").object());
                                             tap_cell_buttons(o, cell);
                                         }));
        }
        auto rows = rows_of_cells(std::move(cells));

        std::vector<ui::Element> pairs;
        const auto labels = pair_labels();
        const auto inputs = pair_inputs();
        // Pair i owns labels[i] and inputs 2i and 2i + 1, so the third pair (i = 2) takes inputs 4
        // and 5. PAIR_NAMES, pair_labels and pair_inputs must keep the same order, or a caption
        // would stand beside another pair's fields.
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string pair_name = staff_offsets::PAIR_NAMES.at(i);
            pairs.push_back(offset_row(ui::label(theme::small, pair_name, {.width = 170, .height = 64})
                                           .into(*labels[i], "Sel_Worker_" + pair_name + "_text"),
                                       *inputs[i * 2], "Sel_Worker_" + pair_name + "_X_val", *inputs[i * 2 + 1],
                                       "Sel_Worker_" + pair_name + "_Y_val"));
        }
        // The direction label starts as 後 (back) to agree with ALL_Cafe_now_direction, which
        // starts as BACK. The row takes 932 of the panel's 1008.
        auto motions = ui::row(
            {.gap = 8}, tool_button("待機", theme::info, 120, "Click_Cafe_STANBY", [this] { Click_Cafe_STANBY(); }),
            tool_button("歩く", theme::info, 120, "Click_Cafe_WALK", [this] { Click_Cafe_WALK(); }),
            tool_button("運ぶ", theme::info, 120, "Click_Cafe_CARRY", [this] { Click_Cafe_CARRY(); }),
            tool_button("作業", theme::info, 120, "Click_Cafe_ACTION", [this] { Click_Cafe_ACTION(); }),
            tool_button("座る", theme::info, 120, "Click_Cafe_SIT", [this] { Click_Cafe_SIT(); }),
            tool_button("食べる", theme::info, 120, "Click_Cafe_EAT", [this] { Click_Cafe_EAT(); }),
            tool_button("向き", theme::primary, 100, "Click_Cafe_DIRECTION", [this] { Click_Cafe_DIRECTION(); }),
            ui::label(theme::heading, "後", {.width = 56, .height = 56})
                .into(Cafe_Worker_Direction_text, "Cafe_Worker_Direction_text"));
        // The two panels and their gap make 1040 + 16 + 504 = 1560, the width of the bar above.
        // Below the motion row there is height for three rows of cells: 56 + 12 + 3 * 210 + 2 * 8
        // = 714 of 740. A nineteenth staff kind would start a fourth row and overrun the panel.
        ui::row({.gap = 16},
                ui::panel({.width = 1040, .height = 772, .padding = 16},
                          ui::column({.gap = 12}, std::move(motions), ui::column_of({.gap = 8}, std::move(rows)))),
                ui::panel({.width = 504, .height = 772, .padding = 16},
                          ui::column({.gap = 10},
                                     ui::label(theme::heading, "", {.width = 460, .height = 48})
                                         .into(Sel_Worker_Name_text, "Sel_Worker_Name_text"),
                                     ui::column_of({.gap = 8}, std::move(pairs)),
                                     tool_button("反映して書き出す", theme::primary, 460, "Reset_Worker_XY",
                                                 [this] { Reset_Worker_XY(); }),
                                     ui::row({.gap = 8},
                                             tool_button("選択を読み直す", theme::quiet, 226, "Click_Cafe_Reset",
                                                         [this] { Click_Cafe_Reset(); }),
                                             tool_button("全員を読み直す", theme::quiet, 226, "Click_Cafe_Reset_ALL",
                                                         [this] { Click_Cafe_Reset_ALL(); })))))
            .into(Cafe_Anim_Window, "Cafe_Anim_Window")
            .at(0, -46)
            .mount(root);
    }

    // The battle window: every unit with a model, twelve to a page.
    {
        // The three assets are made once and shared by pointer among the unit cells, so a change
        // to one after this point would show in each cell that plays it.
        const auto spell = bench_effect("Bench_spell", theme::sky, theme::jade, 160.0f, 360.0f);
        const auto move = bench_effect("Bench_move", theme::muted, theme::text, 120.0f, 40.0f);
        const auto damage = bench_effect("Bench_damage", theme::coral, theme::amber, 220.0f, 360.0f);
        std::vector<ui::Element> cells;
        std::vector<CHAR_DATA_battle::UNIT_KND> kinds;
        for (auto knd : base::enum_values<CHAR_DATA_battle::UNIT_KND>())
            if (knd != CHAR_DATA_battle::UNIT_KND::None && knd != CHAR_DATA_battle::UNIT_KND::Test)
                kinds.push_back(knd);
        for (const auto knd : kinds) {
            const std::string name(base::enum_name(knd));
            std::string shown = name;
            // The catalogue lookup may throw for a kind it can't give. The enum name set above
            // then stays as the caption, and the remaining units are still built.
            try {
                shown = CHAR_DATA_battle::Out_Unit_base_dat(knd).root_name_jp;
            } catch (const std::exception&) {
            }
            cells.push_back(cell_element(
                "Unit_" + name, short_name(shown), 236, 234, 0.3f, 24.0f,
                [knd, spell, move, damage](engine::Object& o, engine::Object& view) {
                    auto& cell = o.add<Test_Unit_Anim>();
                    cell.Unit_knd = knd;
                    cell.Anim_obj = engine::Ref<engine::Object>(&view.add_child("Anim_obj"));
                    // `fx` holds the view by reference, which is fine because it is used only
                    // inside this call. Its positions are in the view's units, which are drawn at
                    // 0.3: the spell's height of 160 is 48 on the stage, and the damage's 200 is
                    // 60.
                    auto fx = [&view](const char* n, const engine::animation::EffectAssetPtr& a, glm::vec3 at) {
                        auto& e = view.add_child(n);
                        e.position = at;
                        return engine::Ref<engine::animation::Effect>(&e.add<engine::animation::Effect>(a));
                    };
                    cell.Spell_Eff = fx("Spell_eff", spell, {0.0f, 160.0f, 0.0f});
                    cell.Move_Eff = fx("Move_eff", move, {-75.0f, 0.0f, 0.0f});
                    cell.Damage_Eff = fx("Damage_eff", damage, {0.0f, 200.0f, 0.0f});
                    tap_cell_buttons(o, cell);
                }));
        }
        std::size_t numbered = 0;
        // Two rows of six make a page. The counter can be captured by reference because `grouped`
        // calls this function before it returns; the inner callback runs later, at mounting, and
        // so takes only `this`.
        const auto pages =
            grouped(rows_of_cells(std::move(cells)), 2, [this, &numbered](std::vector<ui::Element> rows) {
                // Aligning to the start keeps a short last row at the left edge, in line with the
                // row above, rather than centred.
                auto page = ui::column_of({.gap = 8, .width = 1496, .cross = engine::Align::Start}, std::move(rows));
                page.named("Unit_page_" + std::to_string(++numbered)).with([this](engine::Object& o) {
                    // Pages are appended as they are mounted, so their index in unit_pages follows
                    // the mounting order below: Unit_page_1 is index 0.
                    unit_pages.emplace_back(&o);
                });
                return page;
            });
        auto buttons = ui::row(
            {.gap = 8}, tool_button("攻撃", theme::info, 130, "Click_N_Attack", [this] { Click_N_Attack(); }),
            tool_button("魔法", theme::info, 130, "Click_Spell", [this] { Click_Spell(); }),
            tool_button("前へ動く", theme::info, 150, "Click_Move_Front", [this] { Click_Move_Front(); }),
            tool_button("後ろへ動く", theme::info, 150, "Click_Move_Back", [this] { Click_Move_Back(); }),
            tool_button("被弾", theme::info, 130, "Click_Damage", [this] { Click_Damage(); }),
            ui::label(theme::small, "", {.width = 300, .height = 56}).into(Sel_Unit_Name_text, "Sel_Unit_Name_text"),
            tool_button("前の頁", theme::quiet, 130, "Prev_Unit_Page", [this] { Show_Unit_Page(unit_page - 1); }),
            ui::label(theme::body, "1 / 5", {.width = 100, .height = 56}).into(unit_page_text, "Unit_page_text"),
            tool_button("次の頁", theme::quiet, 130, "Next_Unit_Page", [this] { Show_Unit_Page(unit_page + 1); }));
        // The pages are mounted on top of each other at the centre of one spacer, so just one may
        // be active at a time; Show_Unit_Page sees to that. Two rows take 2 * 310 + 8 = 628 of its
        // 640.
        ui::panel({.width = 1560, .height = 772, .padding = 16},
                  ui::column({.gap = 12}, std::move(buttons),
                             ui::spacer(1496, 640).named("Unit_pages").with([pages](engine::Object& o) {
                                 for (auto page : pages) page.at(0, 0).mount(o);
                             })))
            .into(Battle_Anim_Window, "Battle_Anim_Window")
            .at(0, -46)
            .mount(root);
    }

    // The furniture window: tables and stands with a decoration and a dish each, a chair and a counter.
    {
        using ITEM_DATA::FURNITURE_KND;
        // Twelve kinds fill exactly two rows. With the direction row they take 56 + 12 + 2 * 296 +
        // 8 = 668 of the panel's 740, so a third row would not fit.
        const FURNITURE_KND shown[] = {
            FURNITURE_KND::WOOD_TABLE,    FURNITURE_KND::NORMAL_TABLE_BLOWN, FURNITURE_KND::LOG_TABLE,
            FURNITURE_KND::TABLE_MONO,    FURNITURE_KND::TABLE_PIPE,         FURNITURE_KND::HALLOWEEN_TABLE,
            FURNITURE_KND::XMAS_TABLE_00, FURNITURE_KND::SHOWCASE_00,        FURNITURE_KND::PEDESTAL_00,
            FURNITURE_KND::PEDESTAL_01,   FURNITURE_KND::NORMAL_CATERING,    FURNITURE_KND::NORMAL_CHAIR_BLOWN};
        const FURNITURE_KND decos[] = {FURNITURE_KND::Deco_SNOWGLOBE_00, FURNITURE_KND::Deco_DERA,
                                       FURNITURE_KND::Deco_TOM};
        std::vector<ui::Element> cells;
        for (std::size_t k = 0; k < std::size(shown); ++k) {
            const auto knd = shown[k];
            const auto deco = decos[k % std::size(decos)];
            // Decorations repeat after three cells, dishes after fourteen. The fifth cell (k = 4)
            // gets decoration 1, Deco_DERA, and dish number 6. The conversion can come back empty,
            // in which case the cell falls back to ONIGIRI_00.
            const auto dish = base::enum_from_int<DISH_DATA::DISH_KND>(static_cast<std::int64_t>(2 + k % 14));
            const auto f = ITEM_DATA::Out_Furniture_knd_dat(knd);
            const std::string name(base::enum_name(knd));
            cells.push_back(cell_element(
                "Furniture_" + name, f ? f->name : name, 160, 220, 0.5f, 40.0f,
                [knd, deco, dish](engine::Object& o, engine::Object& view) {
                    // The cell's start() reads these kinds and object references to begin its
                    // loads, so they must be set before it runs.
                    auto& cell = o.add<Test_Furniture_scr>();
                    cell.Furniture_knd = knd;
                    cell.Deco_knd = deco;
                    cell.Dish_knd = dish.value_or(DISH_DATA::DISH_KND::ONIGIRI_00);
                    auto& furniture = add_sprite(view, "Furniture_obj").object();
                    cell.Furniture_obj = engine::Ref<engine::Object>(&furniture);
                    // What the furniture holds takes its scale.
                    cell.Deco_obj = engine::Ref<engine::Object>(&add_sprite(furniture, "Deco_obj").object());
                    cell.Dish_obj = engine::Ref<engine::Object>(&add_sprite(furniture, "Dish_obj").object());
                    tap_cell_buttons(o, cell);
                }));
        }
        auto rows = rows_of_cells(std::move(cells));

        auto pair_row = [](const char* caption, engine::Ref<engine::TextInput>& x, const char* x_name,
                           engine::Ref<engine::TextInput>& y, const char* y_name) {
            return offset_row(ui::label(theme::small, caption, {.width = 170, .height = 56}), x, x_name, y, y_name);
        };
        // Uses the same panel sizes and position as the staff window, so switching tabs doesn't
        // move the frame.
        ui::row({.gap = 16},
                ui::panel({.width = 1040, .height = 772, .padding = 16},
                          ui::column({.gap = 12},
                                     ui::row({.gap = 8},
                                             tool_button("向き", theme::primary, 120, "Click_Furniture_DIRECTION",
                                                         [this] { Click_Furniture_DIRECTION(); }),
                                             ui::label(theme::heading, "後", {.width = 56, .height = 56})
                                                 .into(Furniture_Direction_text, "Furniture_Direction_text")),
                                     ui::column_of({.gap = 8}, std::move(rows)))),
                ui::panel({.width = 504, .height = 772, .padding = 16},
                          ui::column({.gap = 10},
                                     ui::label(theme::heading, "", {.width = 460, .height = 48})
                                         .into(Furniture_Name_text, "Furniture_Name_text"),
                                     pair_row("家具", Furniture_X_text, "Furniture_X_text", Furniture_Y_text,
                                              "Furniture_Y_text"),
                                     pair_row("置き場所", Have_X_text, "Have_X_text", Have_Y_text, "Have_Y_text"),
                                     pair_row("飾り", Deco_X_text, "Deco_X_text", Deco_Y_text, "Deco_Y_text"),
                                     pair_row("料理", Dish_X_text, "Dish_X_text", Dish_Y_text, "Dish_Y_text"),
                                     tool_button("反映する", theme::primary, 460, "Reset_Furniture_XY",
                                                 [this] { Reset_Furniture_XY(); }))))
            .into(Furniture_Window, "Furniture_Window")
            .at(0, -46)
            .mount(root);
    }
}

}  // namespace tools
