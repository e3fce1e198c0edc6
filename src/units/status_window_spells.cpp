// The status window's spell pane (one cell per slot with its use switch, and the information panel with the area
// drawn on a grid) and its tier pane with the tier help.
#include <algorithm>

#include "base/text_format.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/range_shapes.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/spells/spell_records.h"
#include "catalog/units/unit_catalog.h"
#include "engine/widgets/scroll_view.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "ui/theme.h"
#include "units/button_common.h"
#include "units/grid_place.h"
#include "units/status_window.h"

using W = UNIT_STATE_Window;
using F = GAME_define::SPELL_FRAME;
using SE = SE_control::SE_KND;

namespace units {
// Declared here for draw_grid, which mounts one of these for each grid place and looks for an
// Image on it and a child called Base_img.
ui::Element range_cell();
}  // namespace units

namespace {

using ui::set_text;
using ui::show;

// A kind the catalogue gives no name (an empty slot) shows none.
std::string spell_name(Spell_State::SPELL_KND k) {
    return Spell_State::Out_spell_state(k).name.value_or("");
}
// The height the text needs at a width (the label keeps its fixed size otherwise).
float needed_height(engine::Text& t, float width) {
    // Measuring needs auto_height on, so a fixed label is switched for the call and put back. A
    // label that was already automatic stays so.
    const bool fixed = !t.auto_height;
    t.auto_height = true;
    const float h = t.preferred_size(width).y;
    if (fixed) t.auto_height = false;
    return h;
}

// Set_Spell_Frames asks this to decide whether the cells show their use switch. Window kinds other
// than these two hide it.
bool stored_mode() {
    return W::Status_window_knd == W::STATUS_WINDOW_KND::VIEW_UNITLIST ||
           W::Status_window_knd == W::STATUS_WINDOW_KND::BATTLE_FRIEND;
}

// Draws a shape grid of d-sized cells centred in `parent`.
void draw_grid(const Spell_State::RangeGrid& g, engine::Object& parent, std::vector<engine::Ref<engine::Object>>& out,
               float max_side, float max_cell) {
    const int w = g.width(), h = g.height();
    if (w <= 0 || h <= 0) return;
    // The longer side of the grid must fit max_side, and no cell grows past max_cell. With 350 and
    // 50, a 5 by 3 grid would give 70 and is capped at 50, while a 10 by 4 grid gives 35.
    const float d = std::min(max_side / static_cast<float>(std::max(w, h)), max_cell);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            auto& o = units::range_cell().named(base::cformat("Range_{0}_{1}", i, j)).mount(parent);
            o.size = {d, d};
            o.position = {d * units::centred_place(i, w), d * units::centred_place(j, h), 0.0f};
            const auto v = g.at(i, j);
            using R = Spell_State::DAMAGE_RANGE_INDEX;
            // The two tests overlap on purpose: INI_and_HIT is both coloured as hit and marked as
            // origin, while INI_and_OUT gets the marker on an outline-coloured cell.
            const bool hit = v == R::HIT || v == R::INI_and_HIT;
            const bool origin = v == R::INI_and_HIT || v == R::INI_and_OUT;
            if (auto* img = o.get<engine::Image>()) img->color = hit ? theme::coral : theme::outline;
            if (auto* marker = o.find("Base_img")) {
                marker->set_active(origin);
                marker->size = {d * 0.5f, d * 0.5f};
            }
            // The cells are appended without clearing the list, so a caller must destroy and clear
            // the previous grid before it draws again.
            out.emplace_back(&o);
        }
}

}  // namespace

// --- Cells ---

void UNIT_STATE_Spell_Frame::SetUp(const CHAR_DATA_battle::SpellSlotPtr& dat, F frame) {
    frame_num = frame;
    // A null slot keeps the one the cell already holds, which the texts below read.
    // Set_Spell_Frames skips null slots before it gets here.
    if (dat) spell_dat = dat;
    set_text(Spell_name_text, base::cformat("{0}", spell_name(spell_dat->spell_knd)));
    set_text(Spell_LV_text, base::cformat("{0}", spell_dat->LV));
    // The handler is appended, not replaced, so SetUp is meant to run once per cell.
    // Set_Spell_Frames keeps to this by making new cells on every rebuild.
    if (Use_Button)
        if (auto* b = Use_Button->get<Button_common>()) b->Click_Calc_list.push_back([this] { Click_Spell_Use(); });
}

// The cell knows nothing of the window: it passes its slot to the callback that Set_Spell_Frames
// sets, and does nothing while there is none.
void UNIT_STATE_Spell_Frame::Click() {
    if (Calc_Click_Spell_Info) Calc_Click_Spell_Info(frame_num);
}

void UNIT_STATE_Spell_Frame::Click_Spell_Use() {
    if (Calc_Click_Spell_Use) Calc_Click_Spell_Use(frame_num);
}

void UNIT_STATE_Tier_frame::Setup(int tier_index, const std::string& text, bool sealed) {
    // The index counts from zero and the label from one, so index 0 reads "DEEP 01".
    set_text(Name_text, base::cformat("DEEP {0:D2}", tier_index + 1));
    // Five lines fill the cell; a longer list takes two columns, the first one the longer.
    std::vector<std::string_view> lines;
    // Cuts the text at line breaks into views that point into `text`, valid for this call. The
    // piece after the last break is pushed before the loop ends, so an empty text still gives one
    // empty line.
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find('\n', from);
        lines.push_back(std::string_view(text).substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    constexpr std::size_t CELL_LINES = 5;
    // Rounding up gives the odd line to the first column: 7 lines split into 4 and 3, 6 into 3 and
    // 3, and 5 stay together.
    const std::size_t first = lines.size() > CELL_LINES ? (lines.size() + 1) / 2 : lines.size();
    // Joins the half-open range from `from` up to but not including `to`, with no break after the
    // last line.
    auto join = [&lines](std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) out += '\n';
            out += lines[i];
        }
        return out;
    };
    const float full = 820.0f, half = 400.0f;
    const bool split = first < lines.size();
    set_text(Info_text, split ? join(0, first) : text);
    set_text(Info_more_text, split ? join(first, lines.size()) : "");
    if (Info_text) {
        Info_text->color = sealed ? theme::coral : theme::text;
        Info_text->object().size.x = split ? half : full;
        // Taking x as the label's centre, this keeps the left edge in place when the label
        // narrows: 160 - 410 is -250, and with the half width the centre moves to -50, where -50 -
        // 200 is -250 again.
        Info_text->object().position.x = split ? 160.0f - (full - half) / 2.0f : 160.0f;
    }
    if (Info_more_text) {
        Info_more_text->color = sealed ? theme::coral : theme::text;
        Info_more_text->object().set_active(split);
    }
}

// --- Spell pane ---

void W::Set_Spell_Frames() {
    // The old cells go before the check for an active window, so the list holds no leftovers even
    // when nothing can be built.
    for (auto& [slot, c] : Spell_Frame_list)
        if (c) c->object().destroy();
    Spell_Frame_list.clear();
    if (!Active) return;
    auto& w = *Active;
    const bool use_shown = stored_mode();
    // Rows run downwards in steps of 72 in the map's order: 144, 72, 0, -72 and so on.
    float y = 144.0f;
    for (const auto& [num, dat] : view_unit_spell_dat) {
        const auto slot = static_cast<F>(num);
        if (slot == F::None || !dat) continue;
        // The two bomb slots have their own holders, and every other slot joins the common list. A
        // slot whose holder is not there is skipped.
        engine::Ref<engine::Object>* parent = slot == F::FLASH_BOM ? &w.FLASH_Content
                                              : slot == F::BOM     ? &w.BOM_Content
                                                                   : &w.Spell_Content;
        if (!*parent) continue;
        engine::Ref<UNIT_STATE_Spell_Frame> cell;
        // The template is copied so that the name and the bound cell belong to this slot alone.
        auto made = w.Spell_Frame_obj;
        auto& o = made.named("Spell_Frame_" + std::string(base::enum_name(slot))).into(cell).mount(**parent);
        Spell_Frame_list[slot] = cell;
        cell->SetUp(dat, slot);
        if (slot == F::FLASH_BOM || slot == F::BOM) {
            o.size = {490.0f, 67.5f};
            // The bomb cells show their state by the colour of the name, coral when the flag is
            // off.
            const bool on = slot == F::BOM ? view_bom_flag : view_flash_flag;
            if (cell->Spell_name_text) cell->Spell_name_text->color = on ? theme::text : theme::coral;
        } else {
            o.position = {0.0f, y, 0.0f};
            // Moved on in this branch alone, so the bomb slots leave no gap in the list.
            y -= 72.0f;
            if (cell->Frame_img) {
                if (slot == F::N_ATTACK) {
                    cell->Frame_img->color = theme::fill_on_panel({0.08f, 0.35f, 0.07f, 1.0f});
                } else {
                    // The grey rises with the slot number: 101 gives 0.05 and 104 gives 0.20.
                    const float g = static_cast<float>(num - 101) * 0.05f + 0.05f;
                    cell->Frame_img->color = theme::fill_on_panel({g, g, g, 1.0f});
                }
            }
        }
        cell->Calc_Click_Spell_Info = [](F s) { Push_Spell_info(s); };
        cell->Calc_Click_Spell_Use = [](F s) { Push_SPELL_SWITCH(s); };
        show(cell->Use_Button, use_shown);
    }
    // Runs last, because it walks Spell_Frame_list and needs the finished cells to write the
    // switch texts and tints.
    Set_Spell_Switch_name();
}

void W::Set_Spell_Switch_name() {
    for (auto& [slot, c] : Spell_Frame_list) {
        if (!c) continue;
        auto it = view_unit_spell_dat.find(static_cast<std::int32_t>(slot));
        // A slot that has left the data, or has a null entry, counts as off.
        const bool on = it != view_unit_spell_dat.end() && it->second && it->second->use_flag;
        if (c->Use_Button_text) {
            c->Use_Button_text->text(on ? "ON" : "OFF");
            // The label's own colour: a tint over the switch's dark label colour would leave "OFF" dark on dark.
            c->Use_Button_text->style().color = on ? theme::ink : theme::text;
            // White leaves the style colour set above as it is.
            c->Use_Button_text->color = engine::render::WHITE;
        }
        if (c->Use_Button)
            units::tint_button(*c->Use_Button,
                               on ? engine::render::WHITE : theme::fill_on_panel({0.1f, 0.1f, 0.1f, 1.0f}));
    }
}

void W::Push_SPELL_SWITCH(F s) {
    auto it = view_unit_spell_dat.find(static_cast<std::int32_t>(s));
    if (it == view_unit_spell_dat.end() || !it->second) return;
    // The flag is flipped in the slot data itself, and the two calls below come after it:
    // Set_Spell_Switch_name reads the flag back from the same map.
    it->second->use_flag = !it->second->use_flag;
    Set_Spell_Switch_name();
    Set_Mother_and_Battle_data();
    SE_control::Start_SE(SE::SELECT_02);
}

void W::Push_Spell_info(F s) {
    auto it = view_unit_spell_dat.find(static_cast<std::int32_t>(s));
    // Slots without data and empty spells are ignored silently, so the panel keeps what it shows.
    if (it == view_unit_spell_dat.end() || !it->second || it->second->spell_knd == Spell_State::SPELL_KND::None) return;
    // A second press on the slot already shown closes the panel. Closing sets push_spell_num to
    // -1, so a third press opens it again.
    if (static_cast<int>(s) == push_spell_num) {
        Set_Spell_info(false, nullptr, s);
        SE_control::Start_SE(SE::CANCEL_03);
        return;
    }
    push_spell_num = static_cast<int>(s);
    Set_Spell_info(true, it->second, s);
}

void W::Push_Spell_info_Cancel() {
    Set_Spell_info(false, nullptr, F::None);
    SE_control::Start_SE(SE::CANCEL_03);
}

void W::Set_Spell_info(bool flag, const CHAR_DATA_battle::SpellSlotPtr& p, F s) {
    // A null slot is treated like a request to close. The number is reset even without an active
    // window, so no slot is still taken for open.
    if (!flag || !p) {
        if (Active) show(Active->Spell_info, false);
        push_spell_num = -1;
        return;
    }
    if (!Active) return;
    auto& w = *Active;
    const auto& c = Spell_State::Out_spell_state(p->spell_knd);
    show(w.Spell_info, true);
    set_text(w.Spell_info_name_text, spell_name(p->spell_knd));
    set_text(w.Spell_info_text, Spell_State::Out_Spell_Info_text(p->spell_knd, p->LV, true));
    if (w.Spell_info_text) {
        auto& o = w.Spell_info_text->object();
        // The height is measured after the text is set. The holder gets 16 more but at least 100:
        // a text of 60 gives 100, one of 120 gives 136.
        o.size.y = needed_height(*w.Spell_info_text, o.size.x);
        if (auto* parent = o.parent()) parent->size.y = std::max(o.size.y + 16.0f, 100.0f);
    }
    // Slots numbered 2 or below show a cost of 0, and higher ones show the spell's cost at its
    // level.
    const bool free_slot = static_cast<int>(s) > 2;
    set_text(w.Spell_info_mp_text, base::cformat("{0}", free_slot ? c.get_Use_MP(p->LV) : 0));
    set_text(w.Spell_info_Rank_text, base::cformat("Rank:{0:D2}", c.rank));

    // draw_grid adds to this list, so the grid of the spell shown before is taken away first, also
    // when the new spell draws none.
    for (auto& o : w.Spell_info_range_list)
        if (o) o->destroy();
    w.Spell_info_range_list.clear();
    if (c.ALL_RANGE_flag) {
        show(w.Spell_info_range_text, true);
        // The distance of the spell shown before must not stay behind.
        set_text(w.Spell_info_distance_text, "");
    } else {
        show(w.Spell_info_range_text, false);
        set_text(w.Spell_info_distance_text, c.Min_distance == c.Max_distance
                                                 ? base::cformat("射程：{0}", c.Min_distance)
                                                 : base::cformat("射程：{0}～{1}", c.Min_distance, c.Max_distance));
        // A spell without a shape still shows its distance and simply gets no grid.
        if (const auto* g = Spell_State::Out_spell_range(p->spell_knd, 0); g && w.Spell_info_range_window)
            draw_grid(*g, *w.Spell_info_range_window, w.Spell_info_range_list, 350.0f, 50.0f);
    }

    for (auto& o : w.Spell_info_SP_range_list)
        if (o) o->destroy();
    w.Spell_info_SP_range_list.clear();
    auto k = Spell_State::DAMAGE_RANGE_KND::None;
    // The search does not stop at the first match, so when several buffs override the range, the
    // last one found is drawn.
    for (const auto& d : c.damage_dat)
        for (const auto& b : d.SP_Buff)
            if (b.override_range_knd != Spell_State::DAMAGE_RANGE_KND::None) k = b.override_range_knd;
    // Without an override the whole second window is hidden. Otherwise it shows either the text
    // for a full range or a grid of smaller cells.
    if (k == Spell_State::DAMAGE_RANGE_KND::None) {
        show(w.Spell_info_SP_range_window, false);
    } else if (c.ALL_RANGE_flag) {
        show(w.Spell_info_SP_range_window, true);
        show(w.Spell_info_SP_range_text, true);
    } else {
        show(w.Spell_info_SP_range_window, true);
        show(w.Spell_info_SP_range_text, false);
        if (w.Spell_info_SP_range_base)
            draw_grid(Spell_State::Out_damage_range(k), *w.Spell_info_SP_range_base, w.Spell_info_SP_range_list, 250.0f,
                      30.0f);
    }
    // The counter and the scale go back to zero on every opening, also when another spell replaces
    // the one shown.
    w.spell_info_cnt = 0.0f;
    if (w.Spell_info) w.Spell_info->scale = glm::vec3(0.0f);
    w.Set_Ability_info(false, Ability_State::ABILITY_KND::None);
    SE_control::Start_SE(SE::BUTTON_06);
}

// --- Tier pane ---

void W::Set_Tier_List() {
    // Cleared before the checks, so a window with no unit kind ends up with an empty list.
    for (auto& c : Tier_list)
        if (c) c->object().destroy();
    Tier_list.clear();
    if (!Active || !Active->Tier_Content || view_status_knd == UK::None) return;
    const auto& L = CHAR_DATA_battle::Out_Unit_base_dat(view_status_knd).Tier_dat;
    for (std::size_t i = 0; i < L.size(); ++i) {
        std::string text;
        for (std::size_t j = 0; j < L[i].size(); ++j) {
            // An ability without a record still takes a line with an empty name.
            auto a = Ability_State::Out_Abiity_dat(L[i][j]);
            if (j > 0) text += "\n";
            text += base::cformat("・{0}", a ? a->name : std::string());
        }
        engine::Ref<UNIT_STATE_Tier_frame> cell;
        auto made = Active->Tier_frame_obj;
        auto& o = made.named("Tier_" + std::to_string(i)).into(cell).mount(*Active->Tier_Content);
        // Cells are 210 apart, the first at -105 and the second at -315.
        o.position = {0.0f, -210.0f * static_cast<float>(i) - 105.0f, 0.0f};
        // The unit's tier counts the open cells: with tier 2, indexes 0 and 1 are open and those
        // from 2 on are drawn sealed.
        cell->Setup(static_cast<int>(i), text, static_cast<int>(i) >= view_unit_tier);
        Tier_list.push_back(cell);
    }
    Active->Tier_Content->size = {900.0f, 210.0f * static_cast<float>(L.size()) + 200.0f};
}

void UNIT_STATE_Help::awake() {
    show(Help_Window, false);
}

void UNIT_STATE_Help::Open_Help_Window() {
    show(Help_Window, true);
    // The text is built anew on each opening, so it follows the unit being viewed at that time.
    SE_control::Start_SE(SE::SELECT_01);
    SetUp();
}

void UNIT_STATE_Help::Close_Help_Window() {
    show(Help_Window, false);
    SE_control::Start_SE(SE::CANCEL_03);
}

void UNIT_STATE_Help::SetUp() {
    const auto view_status_knd = W::view_status_knd;
    set_text(Help_Top_Text, "DEEP詳細");
    std::string body;
    std::vector<Ability_State::ABILITY_KND> seen;
    if (view_status_knd != W::UK::None)
        for (const auto& list : CHAR_DATA_battle::Out_Unit_base_dat(view_status_knd).Tier_dat)
            for (auto k : list) {
                // An ability that occurs in several tiers is explained once, at its first place.
                // The plain search keeps the tier order.
                if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
                seen.push_back(k);
                auto a = Ability_State::Out_Abiity_dat(k);
                body += base::cformat("◎【{0}】\n　　{1}\n", a ? a->name : std::string(), a ? a->info : std::string());
            }
    set_text(Help_Main_Text, body);
    if (Help_Main_Text) {
        auto& o = Help_Main_Text->object();
        // Measured after the body is set. The holder follows with 16 more, so its size matches the
        // current list, even an empty one.
        o.size.y = needed_height(*Help_Main_Text, o.size.x);
        if (auto* parent = o.parent()) parent->size.y = o.size.y + 16.0f;
    }
}

void W::Push_Button_TAB_TIER() {
    show_tab(3);
    SE_control::Start_SE(SE::BUTTON_01);
}
