/*
 * Drives a picker in which a spell cell is tapped first and then one of that spell's four chip
 * slots. Setup() makes the cells from the saved chip counts; a tap on a cell writes the class-wide
 * selection and raises a refresh flag, and the next update() moves the highlight and fills the
 * slot window. Choosing a slot that holds chips, or cancelling, reports through On_Choice, which
 * takes no arguments, so the selection must be written before that call. The two builders at the
 * end create the objects and fill the references that the methods use.
 */
#include "units/upgrade/spell_chip_list.h"

#include <algorithm>

#include "base/enum.h"
#include "base/text_format.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "units/grid_place.h"
#include "units/upgrade/spell_common.h"

using Spell_State::SPELL_KND;
using SE = SE_control::SE_KND;

namespace {

// Two cells to a row, their centres 300 left and right of the list's middle, rows 180 apart.
constexpr float CELL_W = 336.0f;
constexpr float CELL_H = 160.0f;
constexpr float PITCH_X = 300.0f;
// With cells 160 high this leaves 20 between rows; the columns leave 600 - 336 = 264 between them.
constexpr float PITCH_Y = 180.0f;
// The list's well holds both columns with a margin.
constexpr float LIST_W = 2.0f * PITCH_X + CELL_W + 32.0f;
// The list comes to 600 + 336 + 32 = 968, so the window is 968 + 24 + 528 + 64 = 1584 wide, just
// inside the host's 1600.
constexpr float INFO_W = 528.0f;

// Chip slots 0 to 3 become frames 101 to 104, the keys by which slot_colour() finds their colours.
GAME_define::SPELL_FRAME free_frame(int n) {
    return static_cast<GAME_define::SPELL_FRAME>(101 + n);
}

// A spell without a save record counts as zero chips, so callers need no null check of their own.
// The index n is a chip slot, 0 to 3.
int chip_count(SPELL_KND spell, int n) {
    auto chip = SAVE_DAT_scr::get_ITEM_SPELL_CHIP(spell);
    return chip ? chip->frame_num.at(static_cast<std::size_t>(n)) : 0;
}

}  // namespace

// Cell.

void SpellChip_frame::Setup(SPELL_KND spell_knd) {
    // Kept because Click() and the list's highlight both read the kind later.
    Spell_knd = spell_knd;
    if (Spell_name) Spell_name->text(upgrade::spell_name(spell_knd));
    for (int i = 0; i < 4; ++i) {
        if (spell_color.at(i)) upgrade::set_fill(*spell_color.at(i), upgrade::slot_colour(free_frame(i)));
        if (auto& t = Spell_num_text.at(i)) {
            const int n = chip_count(spell_knd, i);
            t->text(base::cformat("{0:D2}", n));
            // The slots that hold chips read at a glance.
            t->style().color = n > 0 ? theme::amber : theme::muted;
        }
    }
    if (Chip_img) Chip_img->picture = upgrade::chip_picture(spell_knd);
}

void SpellChip_frame::Set_Sel_img(bool flag) {
    if (Sel_img) Sel_img->set_active(flag);
}

// Only records the pick; the list redraws at its next update(), so a cell needs no reference to
// its list. The slot returns to -1 because a number chosen for another spell says nothing about
// this one.
void SpellChip_frame::Click() {
    SpellChip_List::Sel_Spell_knd = Spell_knd;
    SpellChip_List::Sel_Spell_num = -1;
    SpellChip_List::RefreshFlag_Sel_frame = true;
    SE_control::Start_SE(SE::SELECT_02);
}

// Picker.

void SpellChip_List::awake() {
    // The selection is static and outlives a single list, so a new list clears it here instead of
    // starting on a spell picked earlier.
    Sel_Spell_knd = SPELL_KND::None;
}

// Rebuilds the cells from the save. Their counts are copied into texts here, so after chips are
// gained or spent the cells show the old numbers until this runs again.
void SpellChip_List::Setup() {
    for (auto& c : SpellChip_list)
        if (c) c->object().destroy();
    SpellChip_list.clear();
    if (!Scroll_Content) return;
    int m = 0;
    for (auto k : base::enum_values<SPELL_KND>()) {
        // Leaves out the enum's values of 0 and below, which get no cell.
        if (static_cast<int>(k) < 1) continue;
        bool any = false;
        // One chip in one of the four slots is enough for a cell.
        for (int i = 0; i < 4; ++i) any = any || chip_count(k, i) > 0;
        if (!any) continue;
        ++m;
        auto& o = SpellChip_frame_obj.mount(*Scroll_Content);
        o.name = base::cformat("SpellChip_frame_{0}", base::enum_name(k));
        const int row = (m - 1) / 2;  // two to a row
        // Here m already counts this cell, so odd numbers go left: the 1st lands at (-300, -100),
        // the 2nd at (300, -100), the 3rd at (-300, -280).
        o.position = {m % 2 == 1 ? -PITCH_X : PITCH_X, -100.0f - PITCH_Y * static_cast<float>(row), 0.0f};
        auto* cell = o.get<SpellChip_frame>();
        cell->Setup(k);
        SpellChip_list.emplace_back(cell);
    }
    // Five cells give last row 2 and a height of 320 + 360 = 680; no cells count as row 0 and keep
    // the 320.
    const int last_row = std::max(m - 1, 0) / 2;
    Scroll_Content->size.y = 320.0f + PITCH_Y * static_cast<float>(last_row);
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
    if (Empty_text) Empty_text->set_active(m == 0);
    // New cells start with their highlight hidden, so the next update() has to mark the selected
    // spell again.
    RefreshFlag_Sel_frame = true;
}

// Redraws on request only: several changes before one update() cost a single redraw, and the flag
// is lowered once the work is done.
void SpellChip_List::update() {
    if (!RefreshFlag_Sel_frame) return;
    Set_Spell_frame_NUM();
    // Goes over the whole list, not just the picked cell, so that the spell selected before loses
    // its highlight.
    for (auto& c : SpellChip_list)
        if (c) c->Set_Sel_img(c->Spell_knd == Sel_Spell_knd);
    RefreshFlag_Sel_frame = false;
}

void SpellChip_List::Set_Spell_frame_NUM() {
    if (Sel_Spell_knd == SPELL_KND::None) {
        if (Spell_Sel_window) Spell_Sel_window->set_active(false);
        return;
    }
    // The window opens only for a spell with a cell, that is, one that had a chip at the last
    // Setup().
    const bool listed = std::any_of(SpellChip_list.begin(), SpellChip_list.end(),
                                    [](auto& c) { return c && c->Spell_knd == Sel_Spell_knd; });
    if (!listed) return;
    for (int i = 0; i < 4; ++i) {
        auto& slot = Sel_Spell_frame.at(i);
        if (!slot) continue;
        // Read from the save again, not from the cell, so the window shows the count at the moment
        // of the refresh.
        const int n = chip_count(Sel_Spell_knd, i);
        if (auto* t = slot->find_descendant("num_text"))
            if (auto* text = upgrade::text_of(*t)) text->text(base::cformat("x{0:D2}", n));
        if (auto* f = slot->find_descendant("num_frame")) upgrade::set_fill(*f, upgrade::slot_colour(free_frame(i)));
        // An empty slot's button changes its look but still takes taps; Click_Sel_frame_button()
        // is what turns them down.
        if (auto* b = slot->find_descendant("Use_button"))
            upgrade::set_button_look(*b, n > 0 ? theme::primary : theme::danger);
    }
    if (Spell_Sel_window) Spell_Sel_window->set_active(true);
    Set_Spell_info(Sel_Spell_knd);
}

void SpellChip_List::Set_Spell_info(SPELL_KND spell_knd) {
    const auto& st = Spell_State::Out_spell_state(spell_knd);
    if (Spell_info_name_text) Spell_info_name_text->text(upgrade::spell_name(spell_knd));
    if (Spell_info_text) Spell_info_text->text(Spell_State::Out_Spell_Info_text(spell_knd, 0, true));
    if (Spell_info_mp_text) Spell_info_mp_text->text(base::cformat("消費ＭＰ：{0}", st.get_Use_MP(0)));
    // The area cells of the previous spell go before the early returns below; otherwise they would
    // stay on show for a spell that draws none.
    for (auto& c : Spell_info_range_list)
        if (c) c->destroy();
    Spell_info_range_list.clear();
    if (st.ALL_RANGE_flag) {
        if (Spell_info_range_text) Spell_info_range_text->set_active(true);
        // An all-range spell has no reach: the text of the spell shown before must not stay.
        if (Spell_info_distance_text) Spell_info_distance_text->text("");
        return;
    }
    if (Spell_info_range_text) Spell_info_range_text->set_active(false);
    if (Spell_info_distance_text) {
        // A spell with both distances 3 reads 射程：3, one from 1 to 4 reads 射程：1～4.
        Spell_info_distance_text->text(st.Min_distance == st.Max_distance
                                           ? base::cformat("射程：{0}", st.Min_distance)
                                           : base::cformat("射程：{0}～{1}", st.Min_distance, st.Max_distance));
    }
    // A spell without damage entries has no entry 0 to ask for, so its area stays blank.
    const auto* grid = st.damage_dat.empty() ? nullptr : Spell_State::Out_spell_range(spell_knd, 0);
    if (!grid || !Spell_info_range_window) return;
    const int w = grid->width(), h = grid->height();
    if (w <= 0 || h <= 0) return;
    // The longer side is fitted into 350, with 50 as the largest cell: a 5 × 5 grid would allow 70
    // and gets 50, a 10 × 10 grid gets 35. The plates are 2 smaller, which leaves lines between
    // them.
    const float c = std::min(350.0f / static_cast<float>(std::max(w, h)), 50.0f);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            using IX = Spell_State::DAMAGE_RANGE_INDEX;
            const auto v = grid->at(i, j);
            // Hit and origin are separate questions: INI_and_HIT is coral with a mark, INI_and_OUT
            // has the mark on a plain cell, HIT is coral without one.
            const bool hit = v == IX::HIT || v == IX::INI_and_HIT;
            const bool origin = v == IX::INI_and_HIT || v == IX::INI_and_OUT;
            auto& cell = ui::plate(c - 2.0f, c - 2.0f, hit ? theme::coral : theme::outline, 4.0f)
                             .named("Spell_info_range_obj")
                             .at(c * units::centred_place(i, w), c * units::centred_place(j, h))
                             .mount(*Spell_info_range_window);
            // Mounted inside its cell, so the list below needs to keep only the cell.
            auto& mark = ui::plate(c * 0.5f, c * 0.5f, theme::text, c * 0.25f).named("Base_img").mount(cell);
            mark.set_active(origin);
            Spell_info_range_list.emplace_back(&cell);
        }
}

void SpellChip_List::Click_Sel_frame_button(int button_num) {
    // The slot must hold a chip at the moment of the tap; without this test an empty slot could be
    // reported as the choice.
    if (Sel_Spell_knd == SPELL_KND::None || chip_count(Sel_Spell_knd, button_num) == 0) return;
    // Set before On_Choice runs, since the listener can learn the spell and the slot only from the
    // statics. The spell stays selected for the same reason.
    Sel_Spell_num = button_num;
    if (Spell_Sel_window) Spell_Sel_window->set_active(false);
    object().set_active(false);
    if (On_Choice) On_Choice();
    SE_control::Start_SE(SE::SELECT_02);
}

// Steps back from the slot window to the cells. The picker stays open and On_Choice is not called,
// as nothing has been decided yet.
void SpellChip_List::Click_Spell_frame_Return_button() {
    Sel_Spell_knd = SPELL_KND::None;
    if (Spell_Sel_window) Spell_Sel_window->set_active(false);
    SE_control::Start_SE(SE::CANCEL_03);
}

void SpellChip_List::Click_Cancel_button() {
    // Both statics are cleared before On_Choice, so that a listener finds no spell and slot -1 and
    // can tell a cancel from a choice.
    Sel_Spell_num = -1;
    Sel_Spell_knd = SPELL_KND::None;
    if (On_Choice) On_Choice();
    object().set_active(false);
    SE_control::Start_SE(SE::CANCEL_01);
}

namespace upgrade {

// The function inside runs at each mount and makes a new object with its own component, so one
// Element serves for all the cells of a list. The tap handler refers to that component, which
// belongs to the cell's object.
ui::Element spell_chip_cell() {
    return ui::Element("SpellChip_frame", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {CELL_W, CELL_H};
        auto& cell = o.add<SpellChip_frame>();
        auto& b = ui::button("", theme::quiet, {.width = CELL_W, .height = CELL_H})
                      .on_tap("SpellChip_button", [&cell] { cell.Click(); })
                      .mount(o);
        // Larger than the button by 8, so 4 shows on each side as an amber rim. It has to be the
        // first sibling to lie behind the button instead of covering it.
        ui::plate(CELL_W + 8.0f, CELL_H + 8.0f, theme::amber, 18.0f)
            .named("Sel_img")
            .with([](engine::Object& s) {
                s.set_sibling_index(0);
                s.set_active(false);
            })
            .into(cell.Sel_img)
            .mount(o);
        ui::picture(nullptr, 96.0f, 96.0f).into(cell.Chip_img, "Chip_img").at(-112.0f, 8.0f).mount(b);
        ui::label(theme::body, "", {.width = 220.0f, .height = 44.0f, .align = engine::render::HorizontalAlign::Left})
            .into(cell.Spell_name, "Spell_name")
            .at(50.0f, 40.0f)
            .mount(b);
        for (int i = 0; i < 4; ++i) {
            // The four columns stand at -50, 12, 74 and 136; the last label ends at 136 + 29 =
            // 165, inside the cell's half width of 168.
            const float x = -50.0f + 62.0f * static_cast<float>(i);
            ui::plate(54.0f, 12.0f, theme::muted, 6.0f)
                .into(cell.spell_color.at(i), base::cformat("spell_color_{0}", i))
                .at(x, -20.0f)
                .with([](engine::Object& p) {
                    // The bars lie on the button; if they took the pointer, a tap on one would not
                    // reach it.
                    if (auto* g = p.get<engine::Graphic>()) g->raycast_target = false;
                })
                .mount(b);
            ui::label(theme::small, "00", {.width = 58.0f, .height = 32.0f})
                .into(cell.Spell_num_text.at(i), base::cformat("Spell_num_text_{0}", i))
                .at(x, -50.0f)
                .mount(b);
        }
        return o;
    });
}

ui::Element spell_chip_list() {
    return ui::Element("SPELL_CHIP_LIST", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& host = parent.add_child(name);
        host.size = {1600.0f, 900.0f};
        auto& list = host.add<SpellChip_List>();
        const auto left = engine::render::HorizontalAlign::Left;
        std::vector<ui::Element> slots;
        slots.reserve(4);
        for (int i = 0; i < 4; ++i) {
            // Set_Spell_frame_NUM() finds the parts of a row by the names num_frame, num_text and
            // Use_button, so a rename must be made in both places. The label counts from 1 while
            // the handler passes i from 0: 【1】 is slot 0.
            slots.push_back(
                ui::row({.gap = 16.0f},
                        ui::group(120.0f, 56.0f, ui::plate(120.0f, 56.0f, theme::muted, 12.0f).named("num_frame"),
                                  ui::label(theme::body, base::cformat("【{0}】", i + 1), {.width = 112.0f})),
                        ui::label(theme::value, "x00", {.width = 100.0f}).named("num_text"),
                        ui::button("これにする", theme::primary, {.width = 200.0f})
                            .on_tap("Use_button", [&list, i] { list.Click_Sel_frame_button(i); }))
                    .with([&list, i](engine::Object& o) {
                        o.name = base::cformat("Sel_Spell_frame_{0}", i);
                        list.Sel_Spell_frame.at(i) = engine::Ref<engine::Object>(&o);
                    }));
        }
        ui::modal(
            {.title = "スペルチップ選択", .width = LIST_W + 24.0f + INFO_W + 64.0f, .height = 840.0f},
            ui::row(
                {.gap = 24.0f},
                ui::column(
                    {.gap = 16.0f},
                    ui::group(LIST_W, 600.0f, ui::plate(LIST_W, 600.0f, theme::well),
                              ui::scroll(LIST_W, 600.0f, ui::group(LIST_W, 320.0f)).with([&list](engine::Object& o) {
                                  list.Scroll_View = engine::Ref<engine::ScrollView>(o.get<engine::ScrollView>());
                                  // Setup() mounts the cells in this object and sets its height,
                                  // so it must be the scroll view's own content.
                                  list.Scroll_Content = list.Scroll_View->content;
                              }),
                              ui::label(theme::body, "所持しているスペルチップはありません",
                                        {.width = 760.0f, .height = 48.0f})
                                  .into(list.Empty_text, "Empty_text")),
                    ui::button("やめる", theme::quiet)
                        .on_tap("Click_Cancel_button", [&list] { list.Click_Cancel_button(); })),
                ui::panel(
                    {.width = INFO_W, .height = 680.0f, .fill = theme::panel_light, .padding = 16.0f},
                    ui::column(
                        {.gap = 12.0f},
                        ui::label(theme::heading, "", {.width = INFO_W - 40.0f, .height = 44.0f, .align = left})
                            .into(list.Spell_info_name_text, "Spell_info_name_text"),
                        ui::row({.gap = 8.0f},
                                ui::label(theme::value, "", {.width = 236.0f, .align = left})
                                    .into(list.Spell_info_mp_text, "Spell_info_mp_text"),
                                ui::label(theme::body, "", {.width = 236.0f, .align = left})
                                    .into(list.Spell_info_distance_text, "Spell_info_distance_text")),
                        ui::row({.gap = 16.0f},
                                ui::label(theme::small, "", {.width = 300.0f, .height = 180.0f, .align = left})
                                    .into(list.Spell_info_text, "Spell_info_text")
                                    .with(ui::palette_tags),
                                ui::group(180.0f, 180.0f, ui::plate(180.0f, 180.0f, theme::well),
                                          ui::group(10.0f, 10.0f)
                                              .with([](engine::Object& g) {
                                                  // Shrinks the grid with its spacing: the widest one,
                                                  // 350, becomes 157.5 and fits the well of 180.
                                                  g.scale = {0.45f, 0.45f, 1.0f};
                                              })
                                              .into(list.Spell_info_range_window, "Spell_info_range_window"),
                                          ui::label(theme::body, "範囲：\n全体", {.width = 164.0f, .height = 96.0f})
                                              .into(list.Spell_info_range_text, "Spell_info_range_text"))),
                        ui::column_of({.gap = 8.0f}, std::move(slots)),
                        ui::button("戻る", theme::quiet, {.width = 200.0f})
                            .on_tap("Click_Spell_frame_Return_button",
                                    [&list] { list.Click_Spell_frame_Return_button(); })))
                    .into(list.Spell_Sel_window, "Spell_Sel_window")))
            .mount(host);
        // Possible only after the mount above, which fills Spell_Sel_window; before it the
        // reference is still empty.
        list.Spell_Sel_window->set_active(false);
        host.set_active(false);
        return host;
    });
}

}  // namespace upgrade
