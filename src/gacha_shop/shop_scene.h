// The shop screen: a front with four shops, each a list of goods from its shop list, and the purchase window.
#pragma once
#include <array>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gacha_shop/shop_list.h"
#include "ui/skins.h"

namespace Shop_main {

VIRELLE_ENUM(SHOP_STEP, std::int32_t, FRONT = 0, NORMAL_SHOP = 1, INTERIOR_SHOP = 2, GEM_SHOP = 3, AD_SHOP = 4)

// One goods frame of a list.
struct Shop_ItemFrame {
    ShopRow row;
    engine::Ref<engine::Object> frame;
    engine::Ref<ui::PanelSkin> skin;
    engine::Ref<engine::Text> Name_text;
    engine::Ref<engine::Text> Price_text;
    engine::Ref<engine::Image> Price_img;  // the currency's icon beside the price
    engine::Ref<engine::Text> Limit_num_text;
    engine::Ref<engine::Text> Seal_text;
};

class Shop_Screen : public engine::Component {
public:
    engine::Ref<engine::Object> Front_Screen;
    std::array<engine::Ref<engine::Object>, 4> Shop_Screen_of;  // NORMAL .. AD
    std::array<std::vector<Shop_ItemFrame>, 4> Item_frame_list;
    engine::Ref<engine::Object> Shop_Side;  // info panel, wallet box, buy and return
    engine::Ref<engine::Text> Cafe_Money_text, Battle_Money_text, Gem_text, Ad_Power_text;
    engine::Ref<engine::Text> Now_Cost_text;
    engine::Ref<engine::Text> Item_info_name;
    engine::Ref<engine::Text> Item_info_text;
    engine::Ref<engine::Image> Item_info_img;
    engine::Ref<engine::Object> Buy_button;
    engine::Ref<engine::Object> Buy_Window;
    engine::Ref<engine::Text> Buy_name_text, buy_num_text, have_num_text, cost_text, have_cash_text;
    engine::Ref<engine::Image> Cost_img, Now_Cost_img;  // currency icons beside the total and the wallet
    engine::Ref<engine::Text> Next_Time_text;
    engine::Ref<engine::Text> Next_Time_shop_text;  // in the normal, gem and ad shops

    // Tabs of each shop: ten in the interior shop, one "すべて" in the normal and gem shops, none in the ad shop.
    std::array<std::vector<engine::Ref<engine::Text>>, 4> Tab_list;
    std::array<engine::Ref<engine::ScrollView>, 4> Shop_Scroll_View;
    engine::Ref<engine::Object> Gem_Shop_Screen;
    engine::Ref<engine::Text> Now_Gem;

    SHOP_STEP Shop_Step = SHOP_STEP::FRONT;
    int Sort_NUM = 0;
    SHOP_KND Shop_knd = SHOP_KND::NORMAL;
    int Sel_Item_num = -1;
    int Buy_num = 0;

    void start() override;
    void update() override;

    void Enter_Shop(SHOP_KND knd);
    // Shows one shop's list from the top under its first tab.
    void SetUp_Shop(SHOP_KND knd);
    // No selection, and every frame, the info panel and the wallets redrawn.
    void Reset_Calc();
    void Click_Return_Button();
    void Select(int num);
    void Click_Buy_button();
    void Click_Tab(int num);
    void Open_Gem_Shop();
    void Close_Gem_Shop();
    void Click_AddSub_Button(int step);
    void Click_Buy_Window_Buy();
    void Click_Buy_Window_Cancel();
    void Refresh();

    // The selected frame of the shown list, or null (a selection outside the list counts as none).
    const Shop_ItemFrame* selected() const;
};

}  // namespace Shop_main

// Three goods priced in gems, shown as a price list: nothing on it grants or charges anything yet.
namespace Gem_Shop {
VIRELLE_ENUM(GEM_GOODS_KND, std::int32_t, None = 0, UNIT_CHEAM_UP = 1, CAFE_EXPANSION = 2, VIP_PASS = 3, Num = 4)
std::string GEM_GOODS_KND_Name(GEM_GOODS_KND knd);
GEM_GOODS_KND GEM_GOODS_KND_toString(std::string_view text);  // None .. VIP_PASS by exact name; else None
std::int32_t Price(GEM_GOODS_KND knd);
}  // namespace Gem_Shop

namespace Shop_main {

// Time left to the weekly change of limited goods, "dd.hh:mm:ss".
std::string Next_reset_text(const base::DateTime& now, const base::DateTime& next_monday);
// The item that stands for a currency, whose icon shows beside prices.
ITEM_DATA::ITEM_KND Currency_item(COST_KND knd);
// The picture of a row's goods; null for a row that sells nothing.
engine::PictureRef Goods_picture(const ShopRow& r);
// The display name of a row's goods; empty for a row that sells nothing.
std::string goods_name(const ShopRow& r);

// Builds the SHOP scene with its side menu and scene frame.
void build_shop_scene(engine::Scene& scene);

}  // namespace Shop_main
