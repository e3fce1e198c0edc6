/*
 * Settles a stage skip and shows its result: the window rolls one yield, builds the unit and item
 * cells from it, applies it to the save, then prints the gains beside the new totals. The order
 * matters, because the unit cells must read their records before the yield is applied and the
 * totals must be read after. From then on each unit cell works alone: every fixed step moves part
 * of its gain into the bar until none is left, and then it shows the saved record. That counting
 * is display only and writes nothing back.
 */
#include "units/story_select/stage_skip.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_levels.h"
#include "engine/scene/time.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/theme.h"
#include "units/item_cell.h"
#include "units/story_select/story_rules.h"

using CHAR_DATA_battle::UNIT_KND;

story_select::SkipUnitPlaces story_select::skip_unit_places(std::size_t count, glm::vec2 area) {
    constexpr float gap = 10.0f;
    SkipUnitPlaces out;
    if (count == 0) return out;
    const std::size_t rows = count > 6 ? 2 : 1;
    // Rounded up, so an odd count puts the extra cell in the first row: 7 units give (7 + 2 - 1) /
    // 2 = 4, then 3.
    const std::size_t per_row = (count + rows - 1) / rows;
    const float rows_f = static_cast<float>(rows);
    // Each cell claims its own size plus the gap. Four per row in two rows need 800 by 500, so an
    // area of 600 by 500 gives a scale of 0.75.
    out.scale = std::min(
        {1.0f, area.x / (static_cast<float>(per_row) * (SKIP_UNIT_W + gap)), area.y / (rows_f * (SKIP_UNIT_H + gap))});
    const float pitch_x = (SKIP_UNIT_W + gap) * out.scale, pitch_y = (SKIP_UNIT_H + gap) * out.scale;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / per_row, col = i % per_row;
        // The last row holds whatever remains and is centred on its own length: a row of 4 starts
        // at -1.5 pitches, the row of 3 below it at -1.
        const std::size_t in_row = row + 1 < rows ? per_row : count - per_row * row;
        const float x = pitch_x * (static_cast<float>(col) - 0.5f * static_cast<float>(in_row - 1));
        const float y = pitch_y * (0.5f * (rows_f - 1.0f) - static_cast<float>(row));
        out.places.push_back({x, y});
    }
    return out;
}

void Stage_Skip_window::Set_Price_Item(const ITEM_DATA::ITEM_DAT_T& item_dat, int item_num) {
    story_rules::add_good(Price_item, item_dat, item_num);
}

void Stage_Skip_window::SetUp(std::uint16_t skip_num) {
    // The capped number serves both the roll and the payment below, so a request for 1500 yields
    // and costs 999 clears.
    Skip_num = static_cast<std::uint16_t>(std::min<int>(skip_num, 999));
    Price_item.clear();
    auto stage = STORY_DAT::Out_Now_STAGE();
    if (!stage) return;
    const auto d = STORY_DAT::Sel_Diff_knd;
    // Rolled once: the goods, the unit cells and apply_skip all take this one yield, so what is
    // shown is what is applied.
    const auto yield = story_rules::roll_skip(*stage, d, Skip_num);
    for (const auto& g : yield.goods) Set_Price_Item(g, g.Num);

    const auto set = story_rules::selected_set(stage->unit_num);
    // The cells count in 32 bits, so their gain is clamped; the text further down prints yield.exp
    // itself.
    const auto gain = base::clamp_to<std::int32_t>(yield.exp);
    // SetUp may run again on the same window. The old cells are mounted objects, so they are
    // destroyed before the list of references to them is emptied.
    for (auto& c : Unit_obj_list)
        if (c) c->object().destroy();
    Unit_obj_list.clear();
    if (Unit_List_window) {
        const auto area = Unit_List_window->size;
        const auto at = story_select::skip_unit_places(set.size(), area);
        for (std::size_t i = 0; i < set.size(); ++i) {
            engine::Ref<Stage_Skip_Unit> cell;
            // A copy for each cell, because the name and the bound reference belong to one
            // instance and the template has to stay reusable.
            auto made = Unit_frame_obj;
            auto& o = made.named("Skip_Unit_" + std::to_string(i)).into(cell).mount(*Unit_List_window);
            o.position = {at.places[i].x, at.places[i].y, 0.0f};
            o.scale = glm::vec3(at.scale);
            // Reads the record while it still holds the experience from before the skip, which is
            // where the count-up starts. A member without a record keeps its place in the layout,
            // but its cell is not set up.
            if (auto r = SAVE_DAT_scr::UNIT_DAT(set[i])) cell->Setup(*r, gain);
            Unit_obj_list.push_back(cell);
        }
    }
    for (auto& c : Item_obj_list)
        if (c) c->object().destroy();
    Item_obj_list.clear();
    if (No_drop_text) No_drop_text->set_active(Price_item.empty());
    if (Item_List_window) {
        // One row, at full size while the goods fit the panel.
        const float gap = 12.0f;
        // At least 1, so that an empty list does not divide by zero.
        const float n = static_cast<float>(std::max<std::size_t>(Price_item.size(), 1));
        const float scale = std::min(1.0f, Item_List_window->size.x / (n * (units::ITEM_CELL_WIDE_W + gap)));
        const float pitch = (units::ITEM_CELL_WIDE_W + gap) * scale;
        // Centres the row on the panel's origin: three goods sit at -1, 0 and 1 pitch.
        const float x0 = -0.5f * pitch * (n - 1.0f);
        for (std::size_t i = 0; i < Price_item.size(); ++i) {
            engine::Ref<Common_Item_frame> cell;
            auto made = Item_frame_obj;
            auto& o = made.named("Skip_Item_" + std::to_string(i)).into(cell).mount(*Item_List_window);
            o.scale = glm::vec3(scale);
            o.position = {x0 + pitch * static_cast<float>(i), 0.0f, 0.0f};
            cell->Setup(Price_item[i], false, false, "");
            Item_obj_list.push_back(cell);
        }
    }

    // Has to stay between the cell set-up above, which needs the old records, and the texts below,
    // which read the balances after the skip.
    story_rules::apply_skip(*stage, STORY_DAT::Now_Stage_knd(), d, Skip_num, yield, set);

    auto set_text = [](engine::Ref<engine::Text>& t, const std::string& s) {
        if (t) t->text(s);
    };
    set_text(add_Money_text, base::cformat("+{0:#,0} 金", yield.money));
    set_text(now_Money_text, base::cformat("{0:#,0} 金", SAVE_DAT_scr::BATTLE_MONEY()));
    set_text(add_Exp_text, base::cformat("+{0:#,0} EXP", yield.exp));
    set_text(now_Exp_text, base::cformat("{0:#,0} EXP", SAVE_DAT_scr::UNIT_EXP()));
    set_text(now_Stumina, base::cformat("{0}/{1}", SAVE_DAT_scr::NOW_STAMINA(), SAVE_DAT_scr::MAX_STAMINA()));
}

void Stage_Skip_Unit::Setup(const CHAR_DATA_battle::UNIT_DAT_T_0_2_40& unit, std::int32_t gain) {
    Unit_knd = unit.Base_knd;
    Ini_Exp = unit.EXP;
    Ini_LV = unit.LV();
    // A unit already at its level cap has nothing to count, so Calc_EXP goes straight to showing
    // its record.
    get_EXP = unit.LV() < unit.LV_cap ? gain : 0;
    if (Unit_img)
        Unit_img->picture =
            unit.App_knd != UNIT_KND::None ? Load_Asset::Get_Unit_icon(unit.App_knd) : Load_Asset::None_img;
    if (Unit_name) Unit_name->text(unit.custom_name);
    if (LVup_Eff) LVup_Eff->stop(true);
    if (LVup_text) LVup_text->set_active(false);
    draw_bar(Ini_Exp, Ini_LV);
}

// Experience and level come from the caller, since during the count they differ from the save; the
// record is looked up only for the level cap. At the cap, or without a record, the bar is full and
// amber. Below it, 30 of a needed 120 fills a quarter.
void Stage_Skip_Unit::draw_bar(std::int32_t exp, std::int32_t lv) {
    auto r = SAVE_DAT_scr::UNIT_DAT(Unit_knd);
    const bool below_cap = r && lv < r->LV_cap;
    if (Exp_Fill_img) {
        const auto need = CHAR_DATA_battle::Need_LVup_exp(lv);
        Exp_Fill_img->fill.amount =
            below_cap ? (need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f) : 1.0f;
        Exp_Fill_img->color = below_cap ? theme::jade : theme::amber;
    }
    if (Lv_text) {
        Lv_text->text(base::cformat("LV.{0}", lv));
        Lv_text->color = below_cap ? theme::text : theme::coral;
    }
}

void Stage_Skip_Unit::Calc_EXP() {
    // Once the gain is used up the saved record replaces the counted values, so the cell ends on
    // the true figures however the count went.
    if (get_EXP < 1) {
        if (auto r = SAVE_DAT_scr::UNIT_DAT(Unit_knd)) {
            Ini_Exp = r->EXP;
            Ini_LV = r->LV();
        }
    } else {
        // A tenth of what remains, so the count slows towards its end: 1000 left moves 100, 8000
        // is held to 500, and 9 or fewer move one at a time. The step is at least 1 and never more
        // than what is left.
        const std::int32_t a = get_EXP <= 9 ? 1 : base::f2i(std::min(static_cast<float>(get_EXP) / 10.0f, 500.0f));
        Ini_Exp += a;
        get_EXP -= a;
        const auto need = CHAR_DATA_battle::Need_LVup_exp(Ini_LV);
        // At most one level per step. The surplus stays in Ini_Exp for the next level: with a need
        // of 100, 130 leaves 30. If that still covers the next need, the following step raises the
        // level again.
        if (Ini_Exp >= need) {
            Ini_Exp -= need;
            Ini_LV += 1;
            if (LVup_Eff) {
                LVup_Eff->speed(1.5f);
                LVup_Eff->play();
            }
            if (LVup_text) {
                LVup_text->set_active(true);
                LVup_text_cnt = 0.0f;
            }
            SE_control::Start_SE(SE_control::SE_KND::UNIT_LVUP);
        }
    }
    draw_bar(Ini_Exp, Ini_LV);
}

void Stage_Skip_Unit::fixed_update() {
    Calc_EXP();
    if (LVup_text && LVup_text->active_self()) {
        // The words keep pace with the effect, which plays at 1.5 times its speed: 0.4 s.
        LVup_text_cnt += engine::time::fixed_delta() * 1.5f;
        // The counter doubles as the growth, so the words swell from 1 to about 1.6 times their
        // size before they are hidden. Another level-up in the meantime sets it back to zero and
        // the growth starts over.
        LVup_text->scale = glm::vec3(1.0f + LVup_text_cnt);
        if (LVup_text_cnt >= 0.6f) LVup_text->set_active(false);
    }
}
