// The shop scene over a real scene: the list built from the shipped interior list, its tabs, the purchase window
// turning a special good into an item, and the gem goods keeping clear of the list's selection.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "gacha_fixture.h"
#include "gacha_shop/shop_scene.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "ui/theme.h"

namespace {

using ITEM_DATA::ITEM_CATEGORY;

class ShopSceneTest : public GachaTest {
protected:
    Shop_main::Shop_Scene* m = nullptr;

    void SetUp() override {
        GachaTest::SetUp();
        auto& world = engine::World::get();
        world.reset();
        world.register_scene("Shop", [this](engine::Scene& s) {
            Shop_main::build_shop_scene(s);
            m = s.find("Canvas")->get<Shop_main::Shop_Scene>();
        });
        world.load_scene("Shop");
        step(2);
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::World::get().frame(1.0 / 60);
    }
    std::vector<Shop_main::Shop_ItemFrame*> shown() const {
        std::vector<Shop_main::Shop_ItemFrame*> out;
        for (auto& f : m->Item_frame_list)
            if (f && f->object().active_self()) out.push_back(f.get());
        return out;
    }
    void tab(int num) {
        m->Tab_list.at(static_cast<std::size_t>(num))->Click_Tab();
        step(1);
    }
};

TEST_F(ShopSceneTest, SpecialGoodsLeaveTheirTabOnceTheirPurchaseWindowHasOpened) {
    SAVE_DAT_scr::CAFE_LV(99);
    SAVE_DAT_scr::CAFE_MONEY(99999999);
    SAVE_DAT_scr::GEM(99999);
    m->Click_Shop_INTERIOR();
    step(1);
    const auto rows = Shop_main::Load_Shop_list(Shop_main::SHOP_KND::INTERIOR)->rows.size();
    ASSERT_EQ(m->Item_frame_list.size(), rows);
    ASSERT_EQ(m->Tab_list.size(), 10u);
    // Entering again builds the list afresh rather than adding to it.
    m->Click_Return_Button();
    m->Click_Shop_INTERIOR();
    step(1);
    EXPECT_EQ(m->Item_frame_list.size(), rows);

    tab(9);
    const auto special = shown();
    ASSERT_FALSE(special.empty());
    for (auto* f : special) EXPECT_EQ(f->Item_category, ITEM_CATEGORY::SPECIAL);
    EXPECT_FLOAT_EQ(special.front()->object().position.y, -75.0f);

    Shop_main::Sel_Item_num = special.front()->NUM;
    Shop_main::Refresh_flag_ItemFrame = true;
    step(1);
    ASSERT_TRUE(m->Buy_button->active_self());
    m->Click_Buy_button();
    ASSERT_TRUE(m->Buy_Window->object().active_self());
    EXPECT_EQ(special.front()->Item_category, ITEM_CATEGORY::ITEM);
    m->Buy_Window->Click_Cancel_Button();
    EXPECT_EQ(Shop_main::Sel_Item_num, -1);
    tab(9);
    EXPECT_EQ(shown().size(), special.size() - 1);
}

TEST_F(ShopSceneTest, GemGoodsAreAPriceListThatSelectsNothingOfTheShopList) {
    m->Click_Shop_NORMAL();
    step(1);
    Shop_main::Sel_Item_num = 1;
    auto* gem = m->Gem_Shop_Screen->get<Gem_Shop::Gem_Shop>();
    gem->SetUp_Shop();
    gem->SetUp_Shop();
    step(1);
    ASSERT_EQ(gem->Item_frame_list.size(), 3u);
    std::vector<std::int32_t> prices;
    for (auto& f : gem->Item_frame_list) prices.push_back(f->Cost);
    EXPECT_EQ(prices, (std::vector<std::int32_t>{500, 1000, 1000}));
    gem->Item_frame_list.at(2)->Click_Frame();
    EXPECT_EQ(Shop_main::Sel_Item_num, 1);
    // A selection that names no frame of the list is none: nothing to buy.
    Shop_main::Sel_Item_num = 999;
    EXPECT_EQ(m->selected(), nullptr);
    m->Click_Buy_button();
    EXPECT_FALSE(m->Buy_Window->object().active_self());
}

TEST_F(ShopSceneTest, TheCountdownStandsAloneAndAnAffordablePriceIsWhite) {
    SAVE_DAT_scr::NEXT_MONDAY(GAME_DATA::SERVER_TIME().add_seconds(3 * 86400 + 4 * 3600 + 5 * 60 + 6));
    SAVE_DAT_scr::BATTLE_MONEY(0);
    m->Click_Shop_NORMAL();
    step(1);
    EXPECT_EQ(m->Next_Time_NORMAL_text->text(), "03.04:05:06");
    EXPECT_TRUE(m->Next_Time_caption->active_self());
    ASSERT_FALSE(m->Item_frame_list.empty());
    auto& f = *m->Item_frame_list.front();
    ASSERT_GT(f.Cost, 0);
    EXPECT_EQ(f.Price_text->style().color, theme::coral);
    SAVE_DAT_scr::BATTLE_MONEY(f.Cost);
    Shop_main::Refresh_flag_ItemFrame = true;
    step(1);
    EXPECT_EQ(f.Price_text->style().color, theme::text);
    // The interior shop sells no limited goods: no countdown and no caption.
    m->Click_Return_Button();
    m->Click_Shop_INTERIOR();
    step(1);
    EXPECT_FALSE(m->Next_Time_caption->active_self());
    // Every caption of the shop names the premium item as the catalogue does.
    for (auto* o : m->object().descendants())
        if (auto* t = o->get<engine::Text>()) {
            EXPECT_EQ(t->text().find("ジェム"), std::string::npos) << t->text();
        }
}

}  // namespace
