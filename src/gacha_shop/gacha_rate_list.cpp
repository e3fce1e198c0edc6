/*
 * Turns a banner's prize table into rows of percentages and runs the list window that shows them.
 * SetUp_LIST gets its data from Rate_rows and Rate_boxes, clones one template per row and one per
 * band box, and hands each row the window's single description panel. Rows and window talk through
 * two static values, Sel_info_index and Reflesh_info_flag: a row held long enough writes its index
 * and raises the flag, and the window's next update closes the old description and opens the new
 * one. SetUp_LIST clears the previous list itself, so it can be called repeatedly.
 */
#include "gacha_shop/gacha_rate_list.h"

#include "gacha_shop/gacha_scene.h"

#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/input/pointer.h"
#include "engine/scene/time.h"
#include "shell/asset_lists.h"
#include "shell/se_control.h"
#include "ui/skins.h"

namespace Gacha_main {
namespace {

using engine::render::Color;
using Gacha_DATA::GACHA_RARE_KND;

constexpr float ROW_W = 860.0f;
constexpr Color RED{0.9019608f, 0.0f, 0.0f, 1.0f};

// Looks a descendant up by name and gives an empty Ref when the object or its component is
// missing, which is why callers test get() before use.
template <class T>
engine::Ref<T> part(engine::Object& root, std::string_view name) {
    auto* o = root.find_descendant(name);
    return engine::Ref<T>(o ? o->get<T>() : nullptr);
}

// The kinds are tested in a fixed order and the first one that is not None decides.
// Prize_list_name uses the same order, so picture and name agree as long as the catalogue knows
// the prize. A prize with no kind gives a null picture.
engine::PictureRef prize_icon(const Gacha_DATA::GACHA_LIST_DAT_T& p) {
    if (p.Unit_knd != CHAR_DATA_battle::UNIT_KND::None) return Load_Asset::Get_Unit_icon(p.Unit_knd);
    if (p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None) return Load_Asset::Get_Worker_Icon_img(p.Worker_knd);
    if (p.Item_knd != ITEM_DATA::ITEM_KND::None) return Load_Asset::Get_Item_img(p.Item_knd);
    if (p.Furniture_knd != ITEM_DATA::FURNITURE_KND::None) return Load_Asset::Get_Furniture_img(p.Furniture_knd, 0, 0);
    if (p.Floor_knd != ITEM_DATA::FLOOR_KND::None) return Load_Asset::Get_Floor_img(p.Floor_knd, 0);
    if (p.Wall_knd != ITEM_DATA::WALL_KND::None) return Load_Asset::Get_Wall_img(p.Wall_knd);
    if (p.Dish_knd != DISH_DATA::DISH_KND::None) return Load_Asset::Get_Dish_img(p.Dish_knd);
    return nullptr;
}

}  // namespace

// Splits each band's rate among its prizes by weight: with a rate of 3 and weights 1 and 2, the
// rows get 3 × 1 / 3 = 1% and 3 × 2 / 3 = 2%. Weights are summed per band, so they need not add up
// to 100 or match other bands.
std::vector<RateRow> Rate_rows(const Gacha_DATA::GACHA_DAT_T& dat) {
    std::vector<RateRow> out;
    std::int32_t count = 0;
    for (int b = 6; b >= 0; --b) {
        const auto band = static_cast<GACHA_RARE_KND>(b);
        const auto& list = dat.GACHA_LIST.at(band);
        float sum = 0.0f;
        for (const auto& p : list) sum += p.Weight;
        const float rate = dat.Gacha_rate.at(band);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& p = list[i];
            // A band whose weights are all 0 always gives its first prize: show that, not a division by 0.
            const float chance = sum > 0.0f ? (rate * p.Weight) / sum : (i == 0 ? rate : 0.0f);
            if (p.has_kind()) out.push_back(RateRow{.band = band, .prize = p, .chance = chance, .Index_NUM = count});
            // Counts prizes without a kind too, although they get no row. If the second of three
            // prizes has none, the rows carry Index_NUM 0 and 2, so the number is not a position
            // in the returned vector.
            ++count;
        }
    }
    return out;
}

std::vector<GACHA_RARE_KND> Rate_boxes(const Gacha_DATA::GACHA_DAT_T& dat) {
    std::vector<GACHA_RARE_KND> out;
    for (int b = 6; b >= 0; --b)
        if (!dat.GACHA_LIST.at(static_cast<GACHA_RARE_KND>(b)).empty()) out.push_back(static_cast<GACHA_RARE_KND>(b));
    return out;
}

std::string Prize_list_name(const Gacha_DATA::GACHA_LIST_DAT_T& p) {
    if (p.Unit_knd != CHAR_DATA_battle::UNIT_KND::None)
        return CHAR_DATA_battle::Out_Unit_base_dat(p.Unit_knd).root_name_jp;
    if (p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
        if (auto r = CHAR_DATA_cafe::Out_Worker_base_dat(p.Worker_knd)) return r->root_name;
    if (p.Item_knd != ITEM_DATA::ITEM_KND::None)
        if (auto r = ITEM_DATA::Out_Item_knd_dat(p.Item_knd)) return r->name;
    if (p.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
        if (auto r = ITEM_DATA::Out_Furniture_knd_dat(p.Furniture_knd)) return r->name;
    if (p.Floor_knd != ITEM_DATA::FLOOR_KND::None)
        if (auto r = ITEM_DATA::Out_Floor_knd_dat(p.Floor_knd)) return r->name;
    if (p.Wall_knd != ITEM_DATA::WALL_KND::None)
        if (auto r = ITEM_DATA::Out_Wall_knd_dat(p.Wall_knd)) return r->name;
    if (p.Dish_knd != DISH_DATA::DISH_KND::None)
        if (auto r = DISH_DATA::Out_Dish_knd_dat(p.Dish_knd)) return r->name;
    return "";
}

std::string Prize_info(const Gacha_DATA::GACHA_LIST_DAT_T& p) {
    if (p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
        auto r = CHAR_DATA_cafe::Out_Worker_base_dat(p.Worker_knd);
        if (!r) return "";
        return base::cformat("(LV.09時点でのステータス)\n移動速度[{0}]\n調理速度[{1}]\n洗浄速度[{2}]\n◆特殊能力◆\n{3}",
                             r->get_MOVE_SPD(9), r->get_COOK_SPD(9), r->get_WASH_SPD(9), r->ability_text);
    }
    if (p.Item_knd != ITEM_DATA::ITEM_KND::None)
        if (auto r = ITEM_DATA::Out_Item_knd_dat(p.Item_knd)) return r->info_text;
    if (p.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
        if (auto r = ITEM_DATA::Out_Furniture_knd_dat(p.Furniture_knd)) return r->info_text;
    if (p.Floor_knd != ITEM_DATA::FLOOR_KND::None)
        if (auto r = ITEM_DATA::Out_Floor_knd_dat(p.Floor_knd)) return r->info_text;
    if (p.Wall_knd != ITEM_DATA::WALL_KND::None)
        if (auto r = ITEM_DATA::Out_Wall_knd_dat(p.Wall_knd)) return r->info_text;
    if (p.Dish_knd != DISH_DATA::DISH_KND::None) {
        auto r = DISH_DATA::Out_Dish_knd_dat(p.Dish_knd);
        if (!r) return "";
        const auto eat = r->get_EAT_TIME(10);
        // Whole seconds are split by integer division for the two-digit fields: 3725 gives 3725 /
        // 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
        const auto whole = static_cast<std::int64_t>(eat.total_seconds());
        return base::cformat(
            "(LV.10時点でのステータス)\n調理数[{0}]\n単価[{1}]\n店員経験値[{2}]\nカフェ経験値[{3}]\n食事時間[{4:D2}:{5:"
            "D2}:{6:D2}]\n◆{7}",
            r->get_COOK_NUM(10), r->get_PRICE(10), r->get_WORKER_EXP(10), r->get_CAFE_EXP(10), whole / 3600,
            whole / 60 % 60, whole % 60, r->comment);
    }
    return "";
}

// ---- a row ----

void Gacha_list_frame::Find_parts() {
    // Has to run on the clone before SetUp, which writes through these refs and skips the empty
    // ones.
    auto& o = object();
    main_Img = part<engine::Image>(o, "main_Img");
    Fill_img = part<engine::Image>(o, "Fill_img");
    Frame_color_01 = part<engine::Image>(o, "Frame_color_01");
    Frame_color_02 = part<engine::Image>(o, "Frame_color_02");
    Frame_color_03 = part<engine::Image>(o, "Frame_color_03");
    Name_text = part<engine::Text>(o, "Name_text");
    Rate_text = part<engine::Text>(o, "Rate_text");
}

void Gacha_list_frame::SetUp(const RateRow& r, Color band_color, bool text_black_flag) {
    row = r;
    Index_NUM = r.Index_NUM;
    if (auto* i = main_Img.get()) i->picture = prize_icon(r.prize);
    if (auto* t = Name_text.get()) t->text(Prize_list_name(r.prize));
    if (auto* t = Rate_text.get()) {
        t->text(base::cformat("{0:F2}%", r.chance));
        if (text_black_flag) t->style().color = RED;
    }
    // The stripe, the icon's well and the line under the chance; the well is a paler wash of the colour.
    for (auto* i : {Frame_color_01.get(), Frame_color_02.get(), Frame_color_03.get()})
        if (i) i->color = band_color;
    // Comes after the loop, because the loop has just overwritten this image's alpha with the band
    // colour's.
    if (auto* i = Frame_color_02.get()) i->color.a = 0.35f;
}

void Gacha_list_frame::on_pointer(engine::PointerEvent& e) {
    if (e.kind == engine::PointerEvent::Kind::Down) Down_Button();
    // The release arrives even when the pointer has left the row.
    if (e.kind == engine::PointerEvent::Kind::Up) Up_Button();
}

// Pressing the row that is already selected closes its description at once; any other row starts
// the hold timer that update() advances.
void Gacha_list_frame::Down_Button() {
    if (Index_NUM == Gacha_info_LIST_scr::Sel_info_index) {
        down_flag = false;
        down_cnt = 0.0f;
        Gacha_info_LIST_scr::Sel_info_index = -1;
        Gacha_info_LIST_scr::Reflesh_info_flag = true;
        SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
        return;
    }
    down_flag = true;
    down_cnt = 0.0f;
}

void Gacha_list_frame::Up_Button() {
    down_flag = false;
    down_cnt = 0.0f;
}

void Gacha_list_frame::update() {
    float fill = 0.0f;
    // Once this row is the selected one the timer stops, so a press that stays down does not raise
    // the flag again on each frame.
    if (down_flag && Index_NUM != Gacha_info_LIST_scr::Sel_info_index) {
        down_cnt += engine::time::delta();
        fill = down_cnt * 2.0f;
        if (down_cnt > 0.5f) {
            Gacha_info_LIST_scr::Sel_info_index = Index_NUM;
            Gacha_info_LIST_scr::Reflesh_info_flag = true;
        }
    }
    if (auto* f = Fill_img.get()) {
        const float a = fill > 1.0f ? 1.0f : fill;
        f->object().scale.x = a;
        // Moves the centre as the bar is scaled so that its left edge stays at -430: at a = 0.5
        // the centre is -215 and the bar spans -430 to 0.
        f->object().position.x = -ROW_W / 2.0f + ROW_W / 2.0f * a;
    }
}

void Gacha_list_frame::Set_info_frame() {
    // The hold ends here because the unit branch sets Sel_info_index back to -1; with down_flag
    // still set, update() would start counting again and reopen the status window about every half
    // second.
    down_flag = false;
    down_cnt = 0.0f;
    if (row.prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        // A unit has the status window instead of a description.
        Close_info_frame();
        if (auto* t = Info_text.get()) t->text("");
        // A status window leaves no row selected, so the next press on the same unit starts a new
        // hold instead of counting as a close.
        Gacha_info_LIST_scr::Sel_info_index = -1;
        Gacha_info_LIST_scr::Reflesh_info_flag = true;
        if (Gacha_knd_frame::Call_Status_Window) Gacha_knd_frame::Call_Status_Window(row.prize.Unit_knd);
    } else {
        if (auto* t = Info_text.get()) t->text(Prize_info(row.prize));
        if (auto* p = Info_frame_obj.get()) p->set_active(true);
        info_shown_ = true;
    }
    SE_control::Start_SE(SE_control::SE_KND::COOKING_MENU_02);
}

// Rows share one panel, so a row hides it only if it was the one that opened it.
void Gacha_list_frame::Close_info_frame() {
    if (!info_shown_) return;
    info_shown_ = false;
    if (auto* p = Info_frame_obj.get()) p->set_active(false);
}

// ---- the window ----

void Gacha_info_LIST_scr::End_calc() {
    for (auto& r : Gacha_list_frame)
        if (auto* f = r.get()) f->object().destroy();
    Gacha_list_frame.clear();
    for (auto& b : Rate_frame_list)
        if (auto* o = b.get()) o->destroy();
    Rate_frame_list.clear();
    // Hidden directly, since the row that remembered showing it has just been destroyed.
    if (auto* p = Info_frame_obj.get()) p->set_active(false);
}

void Gacha_info_LIST_scr::Click_Cancel_button() {
    End_calc();
    object().set_active(false);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

void Gacha_info_LIST_scr::SetUp_LIST(Gacha_DATA::GACHA_KND knd) {
    End_calc();
    // Indices restart at 0 for every banner, so a selection kept from the last list would open a
    // row of this one.
    Sel_info_index = -1;
    Reflesh_info_flag = true;
    auto dat = Gacha_DATA::Out_Gacha_dat(knd);
    auto* content = Scroll_Content.get();
    const auto* tmpl = Gacha_list_frame_obj.get();
    if (!dat || !content || !tmpl) return;
    for (const auto& r : Rate_rows(*dat)) {
        auto& o = tmpl->clone(*content);
        o.set_active(true);
        o.name = base::cformat("Rate_row_{0}", r.Index_NUM);
        // The type needs its namespace because this class has a member vector called
        // Gacha_list_frame, which hides the row type's name. The row template must carry that
        // component.
        auto* f = o.get<Gacha_main::Gacha_list_frame>();
        f->Find_parts();
        f->Info_frame_obj = Info_frame_obj;
        f->Info_text = Info_text;
        f->SetUp(r, Gacha_frame_COLOR.at(static_cast<std::size_t>(base::enum_int(r.band))),
                 r.band == GACHA_RARE_KND::PICK_UP);
        // Stored before the position is worked out: the size is then 1 for the first row, giving y
        // = 50 - 100 = -50, and 2 for the second, giving -150.
        Gacha_list_frame.emplace_back(f);
        // Rows stand 100 apart from the top; the content reaches past the last one so it scrolls fully into view.
        o.position = {0.0f, 50.0f - 100.0f * static_cast<float>(Gacha_list_frame.size()), 0.0f};
    }
    content->size.y = 100.0f * static_cast<float>(Gacha_list_frame.size());
    if (auto* v = Scroll_Viewer.get()) v->vertical_position(1.0f);

    auto* base_obj = Rate_frame_base.get();
    const auto* box_tmpl = Rate_frame_obj.get();
    if (!base_obj || !box_tmpl) return;
    for (auto band : Rate_boxes(*dat)) {
        auto& box = box_tmpl->clone(*base_obj);
        box.set_active(true);
        Rate_frame_list.emplace_back(&box);
        const auto m = Rate_frame_list.size();
        box.name = base::cformat("Rate_frame_{0}", m);
        box.position = {0.0f, 350.0f - 100.0f * static_cast<float>(m), 0.0f};
        if (auto* skin = box.get<ui::PanelSkin>())
            skin->fill = Gacha_frame_COLOR.at(static_cast<std::size_t>(base::enum_int(band)));
        if (auto* t = part<engine::Text>(box, "name").get()) t->text(Gacha_DATA::GACHA_RARE_KND_name(band));
        if (auto* t = part<engine::Text>(box, "text").get()) {
            t->text(base::cformat("{0:F2}", dat->Gacha_rate.at(band)));
            if (band == GACHA_RARE_KND::PICK_UP) t->style().color = RED;
        }
    }
}

void Gacha_info_LIST_scr::update() {
    if (!Reflesh_info_flag) return;
    // Lowered before any row is called, because Set_info_frame raises it again for a unit and that
    // request must last until the next update.
    Reflesh_info_flag = false;
    // All rows close before one opens; the other way round, the old row would hide the shared
    // panel that the new one has just filled.
    for (auto& ref : Gacha_list_frame)
        if (auto* f = ref.get()) f->Close_info_frame();
    if (Sel_info_index < 0) return;
    // Searched by Index_NUM, not by position, as the numbers have gaps where prizes got no row.
    for (auto& ref : Gacha_list_frame)
        if (auto* f = ref.get(); f && f->Index_NUM == Sel_info_index) {
            f->Set_info_frame();
            return;
        }
}

}  // namespace Gacha_main
