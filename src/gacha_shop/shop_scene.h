// The shop screen: a front with four shops, each a list of goods from its shop list, the purchase window and the
// gem goods.
#pragma once
#include <vector>

#include "base/date_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gacha_shop/shop_list.h"
#include "ui/skins.h"

// Three goods priced in gems, shown as a price list and nothing more: by design nothing on it grants or charges
// anything, now or later.
namespace Gem_Shop {
VIRELLE_ENUM(GEM_GOODS_KND, std::int32_t, None = 0, UNIT_CHEAM_UP = 1, CAFE_EXPANSION = 2, VIP_PASS = 3, Num = 4)
std::string GEM_GOODS_KND_Name(GEM_GOODS_KND knd);
GEM_GOODS_KND GEM_GOODS_KND_toString(std::string_view text);  // None .. VIP_PASS by exact name; else None
std::int32_t Price(GEM_GOODS_KND knd);
}  // namespace Gem_Shop

namespace Shop_main {

// −1: the scene has just opened and shows its front.
VIRELLE_ENUM(SHOP_STEP, std::int32_t, Opened = -1, FRONT = 0, NORMAL_SHOP = 1, INTERIOR_SHOP = 2, GEM_SHOP = 3,
             AD_SHOP = 4)

// The shop's state, shared by the list, its frames and the purchase window; it outlives the scene.
inline bool Refresh_Now_money = false;       // redraw the wallets
inline bool Refresh_flag_ItemFrame = false;  // redraw the frames and the info panel
inline int Sel_Item_num = -1;                // the selected frame's number; −1 for none
inline std::vector<ITEM_DATA::ITEM_CATEGORY> Sort_knd;
inline std::vector<ITEM_DATA::GIMMICK_KND> Sort_gimick;
inline std::vector<ITEM_DATA::FURNITURE_CATEGORY> Sort_F_category;
inline int Sort_NUM = 0;           // the highlighted tab
inline bool Refresh_Sort = false;  // apply the filters and lay the list out again
inline SHOP_STEP Shop_Step = SHOP_STEP::FRONT;
inline SHOP_KND Shop_knd = SHOP_KND::NORMAL;

// The tab strip: five tabs a row, centred, so that the ten interior tabs fit beside the info panel.
inline constexpr float tab_width = 180.0f;
inline constexpr float tab_step = 186.0f;
inline constexpr float tab_row = 64.0f;
inline constexpr float tab_x0 = -2.0f * tab_step;
// The list panel's inside: the tab strip over the scrolling goods, a gap between.
inline constexpr float list_inside_height = 648.0f;
inline constexpr float list_gap = 8.0f;

// No selection, and the frames, the info panel and the wallets redrawn on the next frame.
void Reset_Calc();

// One goods frame, copied from the frame template; its goods are the row's fields.
class Shop_ItemFrame : public engine::Cloneable<Shop_ItemFrame>, public ShopRow {
public:
    engine::Ref<engine::Image> item_img, Price_img;
    engine::Ref<ui::PanelSkin> Frame_img;  // the tinted edge of the frame
    engine::Ref<engine::Object> Sel_img, Seal_img;
    engine::Ref<engine::Text> Seal_text, Name_text, Price_text, Limit_num_text;
    std::string Info_text;
    int NUM = 0;
    std::int32_t Now_Cost = 0;  // the wallet of the frame's currency at the last refresh
    Gem_Shop::GEM_GOODS_KND Gem_knd = Gem_Shop::GEM_GOODS_KND::None;
    // Gem goods take a tap without selecting anything of the shop list.
    bool gem_goods = false;

    // Finds the parts of a copy by their names and takes its taps.
    void Find_parts();
    void SetUp(ITEM_DATA::ITEM_KND item, ITEM_DATA::FURNITURE_KND furniture, ITEM_DATA::FLOOR_KND floor,
               ITEM_DATA::WALL_KND wall, COST_KND cost_knd, std::int32_t cost, ITEM_DATA::LIMIT_ITEM_KND limit);
    void SetUp(Gem_Shop::GEM_GOODS_KND gem, COST_KND cost_knd, std::int32_t cost, ITEM_DATA::LIMIT_ITEM_KND limit);
    void Set_Category();
    void Set_Img_and_Name();
    void Set_Price_img(engine::PictureRef img);
    // Re-reads the wallet and the pieces left this period.
    void Reflesh();
    void Set_Seal_img(bool flag, std::string moji);
    bool Out_Seal_flag() const;
    void Reset_calc();
    void Click_Frame();

private:
    void Set_Goods(COST_KND cost_knd, std::int32_t cost, ITEM_DATA::LIMIT_ITEM_KND limit);
};

// One tab of the list.
class Shop_ItemTab : public engine::Cloneable<Shop_ItemTab> {
public:
    int NUM = 0;
    engine::Ref<ui::ButtonSkin> Frame;
    void Click_Tab();
    void Sel_calc(bool flag);
};

// The purchase window: the count of pieces, what is held and paid before and after, and the purchase itself.
class Shop_Buy_window : public engine::Component {
public:
    engine::Ref<engine::Text> Item_name_text, buy_num_text, have_num_text, cost_text, have_cash_text;
    engine::Ref<engine::Image> Item_img, Cost_img, Now_Cost_img;
    int Buy_num = 0;
    int Have_num = 0;
    int Now_Price = 0;  // the wallet when the window opened
    engine::Ref<Shop_ItemFrame> Item_frame_dat;
    bool Refresh_text_flag = false;
    // Count buttons: (caption, step).
    static constexpr std::pair<const char*, int> steps[] = {{"-10", -10}, {"-1", -1}, {"+1", 1}, {"+10", 10}};

    void update() override;
    void SetUp(Shop_ItemFrame& frame);
    void Reset_calc();
    void Set_Text();
    void Click_AddSub_Button(int val);
    void Click_Buy_Button();
    void Click_Cancel_Button();
    void End_calc();

private:
    void Write_Text();
};

class Shop_Scene : public engine::Component {
public:
    engine::Ref<engine::Object> Front_Screen, Shop_Screen, Gem_Shop_Screen;
    engine::Ref<Shop_Buy_window> Buy_Window;
    engine::Ref<engine::Object> Buy_button, Return_button;
    engine::Ref<engine::Text> Cafe_Money_text, Battle_Money_text, Gem_text, Ad_Power_text;
    engine::Ref<engine::Text> Next_Time_NORMAL_text, Next_Time_GEM_text, Next_Time_AD_text;
    engine::Ref<engine::Object> Next_Time_caption;  // names the countdown beside it
    engine::Ref<engine::Object> Now_Cost_frame;
    engine::Ref<engine::Image> Cost_img;
    engine::Ref<engine::Text> Now_Cost_text;
    engine::Ref<engine::Object> Tab_frame, Tab_obj;
    engine::Ref<engine::Text> Shop_title;  // beside a single tab, or in place of none
    std::vector<engine::Ref<Shop_ItemTab>> Tab_list;
    engine::Ref<engine::Object> Item_frame_obj;
    std::vector<engine::Ref<Shop_ItemFrame>> Item_frame_list;
    engine::Ref<engine::ScrollView> Shop_Scroll_View;
    engine::Ref<engine::Object> Shop_Content;
    engine::Ref<engine::Text> Item_info_name, Item_info_text, Select_hint;
    engine::Ref<engine::Image> Item_info_img;
    engine::Ref<engine::Object> BackGround_img_00, BackGround_img_01;
    float BackGround_cnt = 0.0f;

    void start() override;
    void update() override;

    void Click_Shop_NORMAL() { Enter_Shop(SHOP_STEP::NORMAL_SHOP, SHOP_KND::NORMAL); }
    void Click_Shop_INTERIOR() { Enter_Shop(SHOP_STEP::INTERIOR_SHOP, SHOP_KND::INTERIOR); }
    void Click_Shop_GEM_SHOP() { Enter_Shop(SHOP_STEP::GEM_SHOP, SHOP_KND::GEM); }
    void Click_Shop_AD_SHOP() { Enter_Shop(SHOP_STEP::AD_SHOP, SHOP_KND::AD); }
    // Builds one shop's goods frames and tabs from its list.
    void SetUp_Shop(SHOP_KND knd);
    void Sort_Item_Category();
    void Reflesh_ItemFrame();
    void Click_Buy_button();
    void Click_Return_Button();

    // The selected frame of the list, or null (a number outside the list counts as none).
    Shop_ItemFrame* selected() const;

private:
    void Enter_Shop(SHOP_STEP step, SHOP_KND knd);
    void Refresh_wallets();
    void Turn_BackGround(float dt);
};

// Time left to the weekly change of limited goods, "dd.hh:mm:ss".
std::string Next_reset_text(const base::DateTime& now, const base::DateTime& next_monday);
// The item that stands for a currency, whose icon shows beside prices.
ITEM_DATA::ITEM_KND Currency_item(COST_KND knd);

// Builds the SHOP scene with its side menu and scene frame.
void build_shop_scene(engine::Scene& scene);

}  // namespace Shop_main

namespace Gem_Shop {

inline bool Reflash_Now_gem = false;  // redraw the gems

// The gem goods screen, on its own screen object of the shop scene.
class Gem_Shop : public engine::Component {
public:
    engine::Ref<engine::Object> Front_Screen;
    engine::Ref<engine::Text> Now_Gem;
    engine::Ref<engine::Object> Item_frame_obj;
    std::vector<engine::Ref<Shop_main::Shop_ItemFrame>> Item_frame_list;
    engine::Ref<engine::ScrollView> Shop_Scroll_View;
    engine::Ref<engine::Object> Shop_Content;

    void update() override;
    void SetUp_Shop();
    void Click_Return_Button();
};

}  // namespace Gem_Shop
