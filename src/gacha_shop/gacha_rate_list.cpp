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
#include "ui/build.h"

namespace Gacha_main {
namespace {

using engine::render::Color;
using Gacha_DATA::GACHA_RARE_KND;

constexpr float ROW_W = 860.0f;
constexpr float ROW_H = 92.0f;
constexpr Color RED{0.9019608f, 0.0f, 0.0f, 1.0f};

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

std::vector<RateRow> Rate_rows(const Gacha_DATA::GACHA_DAT_T& dat) {
    std::vector<RateRow> out;
    std::int32_t count = 0;
    for (int b = 6; b >= 0; --b) {
        const auto band = static_cast<GACHA_RARE_KND>(b);
        const auto& list = dat.GACHA_LIST.at(band);
        float sum = 0.0f;
        for (const auto& p : list) sum += p.Weight;
        const float rate = dat.Gacha_rate.at(band);
        for (const auto& p : list) {
            if (p.has_kind())
                out.push_back(RateRow{.band = band, .prize = p, .chance = (rate * p.Weight) / sum, .Index_NUM = count});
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

void Gacha_list_frame::on_pointer(engine::PointerEvent& e) {
    if (e.kind == engine::PointerEvent::Kind::Down) Down_Button();
    // The release arrives even when the pointer has left the row.
    if (e.kind == engine::PointerEvent::Kind::Up) Up_Button();
}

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
        f->object().position.x = -ROW_W / 2.0f + ROW_W / 2.0f * a;
    }
}

// ---- the window ----

void Gacha_info_LIST_scr::End_calc() {
    for (auto& r : Row_list)
        if (auto* f = r.get()) f->object().destroy();
    Row_list.clear();
    for (auto& b : Rate_frame_list)
        if (auto* o = b.get()) o->destroy();
    Rate_frame_list.clear();
    if (auto* c = Scroll_Content.get()) c->destroy();
    Scroll_Content.reset();
}

void Gacha_info_LIST_scr::Click_Cancel_button() {
    End_calc();
    object().set_active(false);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

void Gacha_info_LIST_scr::SetUp_LIST(Gacha_DATA::GACHA_KND knd) {
    End_calc();
    Sel_info_index = -1;
    Reflesh_info_flag = true;
    auto dat = Gacha_DATA::Out_Gacha_dat(knd);
    auto* view = Scroll_Viewer.get();
    if (!dat || !view) return;
    std::vector<ui::Element> rows;
    const auto list = Rate_rows(*dat);
    std::vector<std::pair<Gacha_list_frame*, RateRow>> made;
    for (const auto& r : list) {
        const Color band = Gacha_frame_COLOR.at(static_cast<std::size_t>(base::enum_int(r.band)));
        auto name = Prize_list_name(r.prize);
        auto icon = prize_icon(r.prize);
        const bool pick = r.band == GACHA_RARE_KND::PICK_UP;
        rows.push_back(
            ui::panel(
                {.width = ROW_W, .height = ROW_H, .fill = theme::panel_light, .padding = 8.0f},
                ui::row({.gap = 16.0f}, ui::plate(12.0f, 72.0f, band, 6.0f).named("Frame_color_01"),
                        ui::picture(icon, 72.0f, 72.0f).named("main_Img"),
                        ui::label(theme::body, name,
                                  {.width = 520.0f, .height = 48.0f, .align = engine::render::HorizontalAlign::Left})
                            .named("Name_text"),
                        ui::label(theme::value, base::cformat("{0:F2}%", r.chance), {.width = 180.0f, .height = 48.0f})
                            .named("Rate_text")
                            .with([pick](engine::Object& o) {
                                if (auto* t = o.get_in_children<engine::Text>(true); t && pick) t->style().color = RED;
                            })))
                .named(base::cformat("Rate_row_{0}", r.Index_NUM))
                .with([&made, r](engine::Object& o) {
                    auto& f = o.add<Gacha_list_frame>();
                    f.row = r;
                    f.Index_NUM = r.Index_NUM;
                    auto& bar = ui::plate(ROW_W, 6.0f, theme::jade, 3.0f)
                                    .named("Fill_img")
                                    .at(0.0f, -ROW_H / 2.0f + 4.0f)
                                    .mount(o);
                    bar.scale.x = 0.0f;
                    f.Fill_img = engine::Ref<engine::Image>(bar.get<engine::Image>());
                    made.emplace_back(&f, r);
                }));
    }
    auto& parent = view->object();
    auto& content = ui::column_of({.gap = 8.0f}, std::move(rows)).named("Scroll_Content").mount(parent);
    content.pivot = {0.5f, 1.0f};
    view->content = engine::Ref<engine::Object>(&content);
    Scroll_Content = engine::Ref<engine::Object>(&content);
    for (auto& [f, r] : made) Row_list.emplace_back(f);
    view->vertical_position(1.0f);

    if (auto* base_obj = Rate_frame_base.get()) {
        int m = 0;
        for (auto band : Rate_boxes(*dat)) {
            ++m;
            const Color c = Gacha_frame_COLOR.at(static_cast<std::size_t>(base::enum_int(band)));
            auto& box = ui::panel({.width = 340.0f, .height = 84.0f, .fill = c, .padding = 8.0f, .blocks = false},
                                  ui::row({.gap = 12.0f},
                                          ui::label(theme::body, Gacha_DATA::GACHA_RARE_KND_name(band),
                                                    {.width = 190.0f, .height = 44.0f})
                                              .with([](engine::Object& o) {
                                                  if (auto* t = o.get_in_children<engine::Text>(true))
                                                      t->style().color = theme::ink;
                                              }),
                                          ui::label(theme::heading, base::cformat("{0:F2}", dat->Gacha_rate.at(band)),
                                                    {.width = 110.0f, .height = 44.0f})
                                              .named("text")
                                              .with([band](engine::Object& o) {
                                                  auto* t = o.get_in_children<engine::Text>(true);
                                                  if (!t) return;
                                                  t->style().color = band == GACHA_RARE_KND::PICK_UP ? RED : theme::ink;
                                              })))
                            .named(base::cformat("Rate_frame_{0}", m))
                            .at(0.0f, 350.0f - 100.0f * static_cast<float>(m))
                            .mount(*base_obj);
            Rate_frame_list.emplace_back(&box);
        }
    }
}

void Gacha_info_LIST_scr::Set_info_frame(const RateRow& r) {
    if (r.prize.Unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        if (auto* p = Info_frame_obj.get()) p->set_active(false);
        if (auto* t = Info_text.get()) t->text("");
        Sel_info_index = -1;
        Reflesh_info_flag = true;
        if (Gacha_knd_frame::Call_Status_Window) Gacha_knd_frame::Call_Status_Window(r.prize.Unit_knd);
    } else {
        if (auto* t = Info_text.get()) t->text(Prize_list_name(r.prize) + "\n" + Prize_info(r.prize));
        if (auto* p = Info_frame_obj.get()) p->set_active(true);
    }
    SE_control::Start_SE(SE_control::SE_KND::COOKING_MENU_02);
}

void Gacha_info_LIST_scr::update() {
    if (!Reflesh_info_flag) return;
    Reflesh_info_flag = false;
    if (auto* p = Info_frame_obj.get()) p->set_active(false);
    if (Sel_info_index < 0) return;
    for (auto& ref : Row_list)
        if (auto* f = ref.get(); f && f->Index_NUM == Sel_info_index) {
            f->down_flag = false;
            f->down_cnt = 0.0f;
            Set_info_frame(f->row);
            return;
        }
}

}  // namespace Gacha_main
