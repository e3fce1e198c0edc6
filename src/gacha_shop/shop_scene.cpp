#include "gacha_shop/shop_scene.h"

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"
#include "ui/theme.h"

namespace Shop_main {
namespace {

std::size_t at_of(SHOP_KND k) {
    return static_cast<std::size_t>(base::enum_int(k));
}

const char* currency_word(COST_KND k) {
    switch (k) {
        case COST_KND::CAFE_MONEY: return "カフェマネー";
        case COST_KND::BATTLE_MONEY: return "バトルマネー";
        case COST_KND::GEM: return "ジェム";
        case COST_KND::AD_POWER: return "広告ポイント";
    }
    return "";
}

COST_KND natural_currency(SHOP_KND k) {
    switch (k) {
        case SHOP_KND::NORMAL: return COST_KND::BATTLE_MONEY;
        case SHOP_KND::INTERIOR: return COST_KND::CAFE_MONEY;
        case SHOP_KND::GEM: return COST_KND::GEM;
        case SHOP_KND::AD: return COST_KND::AD_POWER;
    }
    return COST_KND::CAFE_MONEY;
}

void set(engine::Ref<engine::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text(std::move(s));
}

}  // namespace

ITEM_DATA::ITEM_KND Currency_item(COST_KND knd) {
    switch (knd) {
        case COST_KND::CAFE_MONEY: return ITEM_DATA::ITEM_KND::CAFE_MONEY;
        case COST_KND::BATTLE_MONEY: return ITEM_DATA::ITEM_KND::BATTLE_MONEY;
        case COST_KND::GEM: return ITEM_DATA::ITEM_KND::GEM_STONE;
        case COST_KND::AD_POWER: return ITEM_DATA::ITEM_KND::AD_POWER;
    }
    return ITEM_DATA::ITEM_KND::None;
}

engine::PictureRef Goods_picture(const ShopRow& r) {
    if (r.Furniture_knd != ITEM_DATA::FURNITURE_KND::None) return Load_Asset::Get_Furniture_img(r.Furniture_knd, 0, 0);
    if (r.Floor_knd != ITEM_DATA::FLOOR_KND::None) return Load_Asset::Get_Floor_img(r.Floor_knd, 0);
    if (r.Wall_knd != ITEM_DATA::WALL_KND::None) return Load_Asset::Get_Wall_img(r.Wall_knd);
    if (r.Item_knd != ITEM_DATA::ITEM_KND::None) return Load_Asset::Get_Item_img(r.Item_knd);
    return nullptr;
}

std::string goods_name(const ShopRow& r) {
    if (auto f = ITEM_DATA::Out_Furniture_knd_dat(r.Furniture_knd);
        f && r.Furniture_knd != ITEM_DATA::FURNITURE_KND::None)
        return f->name;
    if (auto f = ITEM_DATA::Out_Floor_knd_dat(r.Floor_knd); f && r.Floor_knd != ITEM_DATA::FLOOR_KND::None)
        return f->name;
    if (auto f = ITEM_DATA::Out_Wall_knd_dat(r.Wall_knd); f && r.Wall_knd != ITEM_DATA::WALL_KND::None) return f->name;
    if (r.Item_knd != ITEM_DATA::ITEM_KND::None)
        if (auto f = ITEM_DATA::Out_Item_knd_dat(r.Item_knd)) return f->name;
    return "";
}

void Shop_Screen::start() {
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    Refresh();
}

const Shop_ItemFrame* Shop_Screen::selected() const {
    const auto& list = Item_frame_list.at(at_of(Shop_knd));
    if (Shop_Step == SHOP_STEP::FRONT || Sel_Item_num < 0 || Sel_Item_num >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(Sel_Item_num)];
}

std::string Next_reset_text(const base::DateTime& now, const base::DateTime& next_monday) {
    // "dd.hh:mm:ss", no sign: a time already passed reads as zero.
    auto left = next_monday - now;
    if (left.ticks() < 0) left = base::TimeSpan{};
    const auto days = static_cast<std::int64_t>(left.total_seconds()) / 86400;
    return base::cformat("{0:D2}.{1:D2}:{2:D2}:{3:D2}", days, left.hours(), left.minutes(), left.seconds());
}

void Shop_Screen::update() {
    // The weekly change of limited goods comes with the café's first day change of the week.
    const auto text = Next_reset_text(GAME_DATA::SERVER_TIME(), SAVE_DAT_scr::NEXT_MONDAY());
    set(Next_Time_text, "リセットまで " + text);
    set(Next_Time_shop_text, Shop_knd == SHOP_KND::INTERIOR ? "" : "限定品のリセットまで\n" + text);
}

void Shop_Screen::Enter_Shop(SHOP_KND knd) {
    SE_control::Start_SE(SE_control::SE_KND::SHOP_IN);
    Shop_Step = static_cast<SHOP_STEP>(base::enum_int(knd) + 1);
    SetUp_Shop(knd);
    if (auto* s = Shop_Side.get()) s->set_active(true);
    Reset_Calc();
}

void Shop_Screen::SetUp_Shop(SHOP_KND knd) {
    if (auto* f = Front_Screen.get()) f->set_active(false);
    for (std::size_t i = 0; i < Shop_Screen_of.size(); ++i)
        if (auto* s = Shop_Screen_of.at(i).get()) s->set_active(i == at_of(knd));
    Shop_knd = knd;
    // A new visit shows every goods frame under the first tab, from the top.
    for (auto& f : Item_frame_list.at(at_of(knd)))
        if (auto* o = f.frame.get()) o->set_active(true);
    if (auto* v = Shop_Scroll_View.at(at_of(knd)).get()) v->vertical_position(1.0f);
    Sort_NUM = 0;
}

void Shop_Screen::Reset_Calc() {
    Sel_Item_num = -1;
    Refresh();
}

void Shop_Screen::Click_Tab(int num) {
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
    Sort_NUM = num;
    const bool interior = Shop_knd == SHOP_KND::INTERIOR;
    const auto tab = base::enum_from_int<INTERIOR_TAB>(num).value_or(INTERIOR_TAB::Num);
    for (auto& f : Item_frame_list.at(at_of(Shop_knd)))
        if (auto* o = f.frame.get()) o->set_active(!interior || Shows_under_tab(f.row, tab));
    if (auto* v = Shop_Scroll_View.at(at_of(Shop_knd)).get()) v->vertical_position(1.0f);
    Sel_Item_num = -1;
    Refresh();
}

void Shop_Screen::Open_Gem_Shop() {
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
    if (auto* f = Front_Screen.get()) f->set_active(false);
    if (auto* g = Gem_Shop_Screen.get()) g->set_active(true);
    set(Now_Gem, base::cformat("所持墨石:{0:#,0}", SAVE_DAT_scr::GEM()));
}

void Shop_Screen::Close_Gem_Shop() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (auto* g = Gem_Shop_Screen.get()) g->set_active(false);
    if (auto* f = Front_Screen.get()) f->set_active(true);
    Shop_Step = SHOP_STEP::FRONT;
}

void Shop_Screen::Click_Return_Button() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    Shop_Step = SHOP_STEP::FRONT;
    Sel_Item_num = -1;
    for (auto& s : Shop_Screen_of)
        if (auto* p = s.get()) p->set_active(false);
    if (auto* s = Shop_Side.get()) s->set_active(false);
    if (auto* f = Front_Screen.get()) f->set_active(true);
    Refresh();
}

void Shop_Screen::Select(int num) {
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
    Sel_Item_num = num;
    Refresh();
}

void Shop_Screen::Click_Buy_button() {
    const auto* f = selected();
    if (!f || Check_buy(f->row, 1)) {
        SE_control::Start_SE(SE_control::SE_KND::CANCEL_02);
        return;
    }
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
    Buy_num = 0;
    if (auto* w = Buy_Window.get()) w->set_active(true);
    Refresh();
}

void Shop_Screen::Click_AddSub_Button(int step) {
    const auto* f = selected();
    if (!f) return;
    const int n = Step_count(f->row, Buy_num, step);
    if (n != Buy_num) SE_control::Start_SE(step >= 1 ? SE_control::SE_KND::BUTTON_03 : SE_control::SE_KND::BUTTON_02);
    Buy_num = n;
    Refresh();
}

void Shop_Screen::Click_Buy_Window_Buy() {
    const auto* f = selected();
    if (!f || Buy_num < 1 || !Buy(f->row, Buy_num)) return;
    SE_control::Start_SE(SE_control::SE_KND::SHOP_BUY);
    if (auto* w = Buy_Window.get()) w->set_active(false);
    Buy_num = 0;
    Reset_Calc();
}

void Shop_Screen::Click_Buy_Window_Cancel() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (auto* w = Buy_Window.get()) w->set_active(false);
    Buy_num = 0;
    Reset_Calc();
}

void Shop_Screen::Refresh() {
    set(Cafe_Money_text, base::cformat("{0:#,0}", SAVE_DAT_scr::CAFE_MONEY()));
    set(Battle_Money_text, base::cformat("{0:#,0}", SAVE_DAT_scr::BATTLE_MONEY()));
    set(Gem_text, base::cformat("{0:#,0}", SAVE_DAT_scr::GEM()));
    set(Ad_Power_text, base::cformat("{0:#,0}p", SAVE_DAT_scr::AD_POWER()));
    const COST_KND cur = natural_currency(Shop_knd);
    set(Now_Cost_text, base::cformat("{0}：{1:#,0}", currency_word(cur), Wallet(cur)));

    auto& list = Item_frame_list.at(at_of(Shop_knd));
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& f = list[i];
        const auto& r = f.row;
        const bool affordable = Wallet(r.Cost_knd) >= r.Cost;
        if (auto* t = f.Price_text.get()) {
            t->text(base::cformat("{0:#,0}", r.Cost));
            t->style().color = affordable ? theme::amber : theme::coral;
        }
        const auto left = Limit_remaining(r);
        const auto* rule = ITEM_DATA::Out_Limit_Item_dat(r.Limit_item_knd);
        set(f.Limit_num_text, left && rule ? base::cformat("残り:{0}/{1}", *left, rule->limit_num) : "");
        set(f.Seal_text, Seal_text(r));
        if (auto* s = f.skin.get()) s->fill = static_cast<int>(i) == Sel_Item_num ? theme::panel_light : theme::well;
    }
    for (std::size_t i = 0; i < Tab_list.at(at_of(Shop_knd)).size(); ++i)
        if (auto* t = Tab_list.at(at_of(Shop_knd))[i].get())
            t->style().color = static_cast<int>(i) == Sort_NUM ? theme::amber : theme::text;
    const auto* f = selected();
    // Red for goods the wallet cannot pay for or a seal holds back; only white goods can be bought.
    const bool white = f && Wallet(f->row.Cost_knd) >= f->row.Cost && Seal_text(f->row).empty();
    set(Item_info_name, f ? goods_name(f->row) : "商品を選んでください");
    if (auto* t = Item_info_name.get()) t->style().color = !f || white ? theme::text : theme::coral;
    set(Item_info_text, f ? base::cformat("所持数：{0:#,0}", Have_num(f->row)) : "");
    if (auto* i = Item_info_img.get()) {
        i->picture = f ? Goods_picture(f->row) : nullptr;
        i->visible = f != nullptr;
    }
    if (auto* b = Buy_button.get()) b->set_active(white && !Check_buy(f->row, 1));
    if (f) {
        const auto& r = f->row;
        const int have = Have_num(r), wallet = Wallet(r.Cost_knd);
        const std::int64_t total = std::int64_t{r.Cost} * Buy_num;
        set(Buy_name_text, goods_name(r));
        set(buy_num_text, base::cformat("{0}", Buy_num));
        set(have_num_text, base::cformat("{0}→{1}", have, have + Buy_num));
        set(cost_text, base::cformat("{0:#,0}", total));
        set(have_cash_text, base::cformat("{0:#,0}→{1:#,0}", wallet, wallet - total));
        const auto icon = Load_Asset::Get_Item_img(Currency_item(r.Cost_knd));
        for (auto* i : {Cost_img.get(), Now_Cost_img.get()})
            if (i) i->picture = icon;
    }
}

}  // namespace Shop_main

namespace Gem_Shop {

std::string GEM_GOODS_KND_Name(GEM_GOODS_KND knd) {
    switch (knd) {
        case GEM_GOODS_KND::UNIT_CHEAM_UP: return "戦闘編成のプリセット数+1";
        case GEM_GOODS_KND::CAFE_EXPANSION: return "カフェ敷地面積拡張";
        case GEM_GOODS_KND::VIP_PASS: return "ＶＩＰパス";
        default: return "";
    }
}

GEM_GOODS_KND GEM_GOODS_KND_toString(std::string_view text) {
    auto k = base::enum_parse<GEM_GOODS_KND>(text);
    return k && *k != GEM_GOODS_KND::Num ? *k : GEM_GOODS_KND::None;
}

std::int32_t Price(GEM_GOODS_KND knd) {
    switch (knd) {
        case GEM_GOODS_KND::UNIT_CHEAM_UP: return 500;
        case GEM_GOODS_KND::CAFE_EXPANSION:
        case GEM_GOODS_KND::VIP_PASS: return 1000;
        default: return 0;
    }
}

}  // namespace Gem_Shop
