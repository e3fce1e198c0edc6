/*
 * Fills and refills the grid of the item list from the save. Opening the list or changing tab goes
 * through Setup, which drops the old cells, asks shown_items or shown_chips what is held, mounts
 * one cell for each and then sizes the grid to the rows made. Tab_knd decides which of the two
 * lists is read, and Item_obj_list remembers the cells so that the next Setup can destroy them.
 */
#include "cafe/home/item_list.h"

#include "catalog/items/item_catalog.h"
#include "catalog/spells/spell_records.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "units/item_cell.h"

namespace Item_menu {

namespace {
// Cells wide enough for the longest item name on one line at full size, four to a row.
constexpr float CELL_W = units::ITEM_CELL_WIDE_W;
constexpr float CELL_PITCH_X = CELL_W + 16.0f;
// Chip cells are 550 by 150 in the layout, so the chip pitches below leave a gap of 16 both ways;
// change them together.
constexpr float CELL_PITCH_Y = 232.0f;
constexpr float CHIP_PITCH_X = 566.0f;
constexpr float CHIP_PITCH_Y = 166.0f;
constexpr float PAD = 24.0f;

std::int32_t held(ITEM_DATA::ITEM_KND k) {
    using ITEM_DATA::ITEM_KND;
    // The balances count as holdings of their kinds.
    if (k == ITEM_KND::GEM_STONE) return SAVE_DAT_scr::GEM();
    if (k == ITEM_KND::CAFE_MONEY) return SAVE_DAT_scr::CAFE_MONEY();
    if (k == ITEM_KND::BATTLE_MONEY) return SAVE_DAT_scr::BATTLE_MONEY();
    return SAVE_DAT_scr::get_ITEM_NORMAL(k);
}
}  // namespace

// A kind is listed when its catalogue entry exists, has view_flag set and at least one is held;
// the order is that of the enum.
std::vector<std::pair<ITEM_DATA::ITEM_KND, std::int32_t>> shown_items() {
    std::vector<std::pair<ITEM_DATA::ITEM_KND, std::int32_t>> out;
    for (auto k : base::enum_values<ITEM_DATA::ITEM_KND>()) {
        if (k == ITEM_DATA::ITEM_KND::None) continue;
        const auto dat = ITEM_DATA::Out_Item_knd_dat(k);
        if (!dat || !dat->view_flag) continue;
        const auto n = held(k);
        if (n >= 1) out.emplace_back(k, n);
    }
    return out;
}

std::vector<Spell_State::SPELL_KND> shown_chips() {
    std::vector<Spell_State::SPELL_KND> out;
    for (auto k : base::enum_values<Spell_State::SPELL_KND>()) {
        if (k == Spell_State::SPELL_KND::None) continue;
        const auto chip = SAVE_DAT_scr::get_ITEM_SPELL_CHIP(k);
        if (!chip) continue;
        for (auto n : chip->frame_num)
            if (n > 0) {
                out.push_back(k);
                // One filled slot is enough; going on would list the spell once for each filled
                // slot.
                break;
            }
    }
    return out;
}

// Can be called again at any time, since it starts by destroying the cells of the last call.
// Without a grid or a save it stops after clearing the cells and marking the tab.
void Item_list_screen::Setup() {
    for (auto& c : Item_obj_list)
        if (c) c->destroy();
    Item_obj_list.clear();
    for (std::size_t i = 0; i < Tab_buttons.size(); ++i)
        if (auto& b = Tab_buttons.at(i))
            if (auto* mark = b->find("Tab_mark")) mark->set_active(static_cast<int>(i) == static_cast<int>(Tab_knd));
    if (!Item_List || !SAVE_DAT_scr::SAVE_DAT) return;
    auto& grid = *Item_List;
    const bool items = Tab_knd == ITEM_TAB_KND::NORMAL;
    const float px = items ? CELL_PITCH_X : CHIP_PITCH_X;
    const float py = items ? CELL_PITCH_Y : CHIP_PITCH_Y;
    // At least one column, since the count divides below. With a grid 1200 wide, chips get (1200 -
    // 24) / 566 = 2 columns.
    const int cols = std::max(1, static_cast<int>((grid.size.x - PAD) / px));
    // Centres the columns on the grid's middle: two chip columns stand at -283 and 283.
    const float left = -(static_cast<float>(cols) * px) / 2.0f + px / 2.0f;
    // Cells fill rows from the top, in the order they are made.
    auto place = [&](engine::Object& o, int i) {
        const int row = i / cols;  // a whole row index
        o.position = {left + px * static_cast<float>(i % cols), -PAD - py / 2.0f - py * static_cast<float>(row), 0.0f};
        Item_obj_list.emplace_back(&o);
    };
    int count = 0;
    engine::Ref<Item_list_screen> self(this);
    if (items) {
        for (const auto& [k, n] : shown_items()) {
            auto& made = units::item_cell(CELL_W).named("ITEM_" + std::string(base::enum_name(k))).mount(grid);
            if (auto* cell = made.get<Common_Item_frame>()) {
                cell->Setup(ITEM_DATA::ITEM_DAT_T(k, n, 100.0f), false, false, "");
                // The cell keeps a Ref and tests it when pressed, so a press does nothing once the
                // screen is gone.
                cell->LongPress_Calc = [self](ITEM_DATA::ITEM_KND knd) {
                    if (self) self->Calc_Item_frame_LongPress(knd);
                };
            }
            place(made, count++);
        }
    } else {
        for (auto k : shown_chips())
            place(Spell_frame_obj(k).named("CHIP_" + std::string(base::enum_name(k))).mount(grid), count++);
    }
    if (Empty_text) Empty_text->set_active(count == 0);
    // Rounds up so that a part-filled last row counts: 5 chips in 2 columns take 3 rows, 48 + 3 ×
    // 166 = 546 high. The grid is never made lower than the scroll view.
    const int rows = (count + cols - 1) / cols;
    grid.size = {grid.size.x, std::max(Scroll_View ? Scroll_View->object().size.y : 0.0f,
                                       PAD * 2.0f + py * static_cast<float>(rows))};
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

// A tap on the open tab changes nothing and keeps the scroll position; a number that names no tab
// is ignored.
void Item_list_screen::Click_TAB(int tab_num) {
    if (tab_num == static_cast<int>(Tab_knd)) return;
    const auto t = base::enum_from_int<ITEM_TAB_KND>(tab_num);
    if (!t) return;
    Tab_knd = *t;
    Setup();
}

void Item_list_screen::Click_Return() {
    if (End_Calc) End_Calc();
    object().set_active(false);
}

void Item_list_screen::Calc_Item_frame_LongPress(ITEM_DATA::ITEM_KND item_knd) {
    if (Item_Info) Item_Info->Setup(item_knd);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03, -1.0f, 1.0f);
}

}  // namespace Item_menu
