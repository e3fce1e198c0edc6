#include "gacha_shop/gacha_scene.h"

#include <algorithm>

#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"
#include "ui/theme.h"

namespace Gacha_main {
namespace {

using Gacha_DATA::GACHA_RARE_KND;
using ITEM_DATA::ITEM_KND;

std::size_t tab_at(GACHA_TAB t) {
    return static_cast<std::size_t>(base::enum_int(t));
}

std::string cost_name(ITEM_KND k) {
    if (k == ITEM_KND::GEM_STONE) return "ジェム";
    auto rec = ITEM_DATA::Out_Item_knd_dat(k);
    return rec ? rec->name : base::enum_name(k);
}

// A list text as tall as its lines, so that its scroll view can reach the last one.
void fit_lines(engine::Text& t, const std::string& text) {
    t.text(text);
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    t.object().size.y = lines * t.style().size * 1.4f + 16.0f;
}

void se(SE_control::SE_KND k) {
    SE_control::Start_SE(k);
}

}  // namespace

bool Shows_on_rail(const Gacha_DATA::GACHA_DAT_T& dat) {
    if (!Gacha_DATA::Is_open(dat, GAME_DATA::SERVER_TIME())) return false;
    for (const auto& p : dat.Pay_dat)
        if (p->Cost_knd == ITEM_KND::GEM_STONE || Held_amount(p->Cost_knd) >= p->Cost_num) return true;
    return false;
}

std::string Prize_name(const GACHA_WIN_DAT_T& w) {
    if (w.unit_knd != CHAR_DATA_battle::UNIT_KND::None)
        return CHAR_DATA_battle::Out_Unit_base_dat(w.unit_knd).root_name_jp;
    if (w.worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
        if (auto r = CHAR_DATA_cafe::Out_Worker_base_dat(w.worker_knd)) return r->root_name;
    if (w.item_knd != ITEM_KND::None)
        if (auto r = ITEM_DATA::Out_Item_knd_dat(w.item_knd)) return r->name;
    if (w.dish_knd != DISH_DATA::DISH_KND::None)
        if (auto r = DISH_DATA::Out_Dish_knd_dat(w.dish_knd)) return r->name;
    if (w.furniture_knd != ITEM_DATA::FURNITURE_KND::None)
        if (auto r = ITEM_DATA::Out_Furniture_knd_dat(w.furniture_knd)) return r->name;
    if (w.floor_knd != ITEM_DATA::FLOOR_KND::None)
        if (auto r = ITEM_DATA::Out_Floor_knd_dat(w.floor_knd)) return r->name;
    if (w.wall_knd != ITEM_DATA::WALL_KND::None)
        if (auto r = ITEM_DATA::Out_Wall_knd_dat(w.wall_knd)) return r->name;
    return "";
}

void Gacha_Screen::start() {
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    if (Return_Gacha_flag) {
        Tab = base::enum_from_int<GACHA_TAB>(Return_Gacha_Step).value_or(GACHA_TAB::UNIT);
        Sel = Return_Gacha_sel;
        Return_Gacha_flag = false;
    }
    Refresh();
}

void Gacha_Screen::Click_Tab(GACHA_TAB tab) {
    se(SE_control::SE_KND::SELECT_01);
    Tab = tab;
    Sel = 0;
    Refresh();
}

void Gacha_Screen::Click_Arrow(int step) {
    const int n = static_cast<int>(Gacha_knd_frame_list.at(tab_at(Tab)).size());
    if (n < 2) return;
    se(SE_control::SE_KND::GAChA_MEMORY_MOVE);
    Sel = ((Sel + step) % n + n) % n;
    Refresh();
}

void Gacha_Screen::Click_Pay(Gacha_DATA::GACHA_KND knd, Gacha_DATA::PayPtr pay) {
    if (!pay || !Can_pay(*pay)) return;
    se(SE_control::SE_KND::SELECT_01);
    Chosen_knd = knd;
    Chosen_pay = pay;
    const int have = Held_amount(pay->Cost_knd);
    if (auto* t = Conf_have_text.get())
        t->text(base::cformat("{0}\n所持数 : {1:#,0}→{2:#,0}", cost_name(pay->Cost_knd), have, have - pay->Cost_num));
    if (auto* t = Conf_yes_text.get()) t->text(base::cformat("{0}回まわす", pay->Draw_num));
    if (auto* w = Conf_Window.get()) w->set_active(true);
}

void Gacha_Screen::Click_Gacha_Conf_YES() {
    if (auto* w = Conf_Window.get()) w->set_active(false);
    // The banner paid for is the banner drawn from, whatever the rail shows now.
    if (!Start_Gacha(Chosen_knd, Chosen_pay)) {
        se(SE_control::SE_KND::CANCEL_02);
        return;
    }
    se(SE_control::SE_KND::GACHA_BUY);
    Gacha_Screen_Step = GACHA_SCREEN_STEP::ANIMATION;
    Return_Gacha_Step = static_cast<std::int32_t>(base::enum_int(Tab));
    Return_Gacha_sel = Sel;
    std::string lines;
    for (const auto& w : Gacha_win_list) {
        if (!lines.empty()) lines += "\n";
        lines += "【" + Gacha_DATA::GACHA_RARE_KND_name(w->rare_knd) + "】" + Prize_name(*w);
        if (w->change_flag)
            lines += w->unit_knd != CHAR_DATA_battle::UNIT_KND::None ? "  +100 DISC" : "  +10,000 バトルマネー";
    }
    if (auto* t = Result_text.get()) fit_lines(*t, lines);
    if (auto* w = Result_Window.get()) w->set_active(true);
    if (auto* v = Result_scroll.get()) v->vertical_position(1.0f);
    Refresh();
}

void Gacha_Screen::Click_Gacha_Conf_NO() {
    se(SE_control::SE_KND::CANCEL_01);
    if (auto* w = Conf_Window.get()) w->set_active(false);
}

void Gacha_Screen::Click_Rate() {
    const auto& list = Gacha_knd_frame_list.at(tab_at(Tab));
    if (Sel < 0 || Sel >= static_cast<int>(list.size())) return;
    auto dat = Gacha_DATA::Out_Gacha_dat(list[static_cast<std::size_t>(Sel)].Gacha_knd);
    if (!dat) return;
    se(SE_control::SE_KND::SELECT_01);
    std::string text;
    // Pick-up first, down to the lowest band; chance = rate × weight / band weight.
    for (int b = 6; b >= 0; --b) {
        const auto band = static_cast<GACHA_RARE_KND>(b);
        const auto& prizes = dat->GACHA_LIST.at(band);
        if (prizes.empty()) continue;
        const float rate = dat->Gacha_rate.at(band);
        float sum = 0.0f;
        for (const auto& p : prizes) sum += p.Weight;
        text += base::cformat("{0}  {1:F2}%\n", Gacha_DATA::GACHA_RARE_KND_name(band), rate);
        for (const auto& p : prizes) {
            GACHA_WIN_DAT_T w{.unit_knd = p.Unit_knd,
                              .worker_knd = p.Worker_knd,
                              .item_knd = p.Item_knd,
                              .furniture_knd = p.Furniture_knd,
                              .floor_knd = p.Floor_knd,
                              .wall_knd = p.Wall_knd,
                              .dish_knd = p.Dish_knd};
            const float chance = sum > 0.0f ? (rate * p.Weight) / sum : 0.0f;
            text += base::cformat("    {0}  {1:F2}%\n", Prize_name(w), chance);
        }
    }
    if (auto* t = Rate_text.get()) fit_lines(*t, text);
    if (auto* w = Rate_Window.get()) w->set_active(true);
    if (auto* v = Rate_scroll.get()) v->vertical_position(1.0f);
}

void Gacha_Screen::Click_Rate_Close() {
    se(SE_control::SE_KND::CANCEL_01);
    if (auto* w = Rate_Window.get()) w->set_active(false);
}

void Gacha_Screen::Click_Result_End() {
    se(SE_control::SE_KND::SELECT_01);
    Gacha_win_list.clear();
    Gacha_Screen_Step = GACHA_SCREEN_STEP::TOP;
    if (auto* w = Result_Window.get()) w->set_active(false);
    Refresh();
}

void Gacha_Screen::Refresh() {
    if (auto* t = Gem_text.get()) t->text(base::cformat("{0:#,0}", SAVE_DAT_scr::GEM()));
    for (std::size_t t = 0; t < Gacha_knd_frame_list.size(); ++t) {
        auto& list = Gacha_knd_frame_list.at(t);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto& f = list[i];
            if (auto* o = f.frame.get()) o->set_active(t == tab_at(Tab) && static_cast<int>(i) == Sel);
            for (auto& p : f.pay) {
                const bool ok = Can_pay(*p.pay);
                if (auto* b = p.button.get()) b->interactable = ok;
                if (auto* x = p.text.get()) x->style().color = ok ? theme::text : theme::coral;
            }
        }
    }
    const auto& list = Gacha_knd_frame_list.at(tab_at(Tab));
    if (Sel >= static_cast<int>(list.size())) Sel = 0;
    for (auto* a : {Left_arrow.get(), Right_arrow.get()})
        if (a) a->set_active(list.size() > 1);
    if (auto* e = Empty_text.get()) e->text(list.empty() ? "開催中のガチャはありません" : "");
}

}  // namespace Gacha_main
