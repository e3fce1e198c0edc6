/*
 * Checks what one item cell shows for the things it can be set up with: an item, a unit or its
 * disc, a spell chip and a gift. The tests call Setup repeatedly on the same mounted cell, so what
 * the previous content switched on has to be switched off again. Holding is simulated with
 * Push_Down, frames of fixed length and Push_Up. The last test measures the drawn name in the wide
 * cell against the card's edges and the icon.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "record/store.h"
#include "record/store_life.h"
#include "text_colours.h"
#include "units/item_cell.h"

namespace {

using ITEM_DATA::ITEM_DAT_T;
using ITEM_DATA::ITEM_KND;
using UK = CHAR_DATA_battle::UNIT_KND;

struct ItemCellTest : ::testing::Test {
    Common_Item_frame* c = nullptr;
    void SetUp() override {
        engine::World::get().reset();
        // Catalogues come first, then their links and the records, and only then the scene,
        // because the cell takes its names from the catalogue.
        app::fill_catalogues();
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            engine::Ref<Common_Item_frame> ref;
            units::item_cell().into(ref).mount(root);
            c = ref.get();
        });
        engine::World::get().load_scene("A");
        frame();
    }
    static void frame(double seconds = 1.0 / 60) { engine::World::get().frame(seconds); }
    // An empty Ref counts as hidden, so a check for "not shown" also holds for a part that was not
    // created.
    bool shown(engine::Ref<engine::Object>& o) { return o && o->active_self(); }
    std::string name() { return c->Item_name_text->text(); }
};

TEST_F(ItemCellTest, CountRateAndSealFollowTheRecord) {
    struct Case {
        int num;
        float rate;
        bool rate_flag;
        std::string rate_text;
        bool count_shown;
        std::string count;
        bool rate_shown;
        std::string rate_label;
    };
    // A count of 1 is not written out, and a rate of 0 hides the rate frame. In the fourth row the
    // given text 確定 replaces the number 3, and in the last one the flag hides the rate although it
    // is 3.
    const Case cases[] = {
        {1, 50.0f, true, "", false, "", true, "50％"}, {2, 12.5f, true, "", true, "×2", true, "12.5％"},
        {30, 0.0f, true, "", true, "×30", false, ""},  {5, 3.0f, true, "確定", true, "×5", true, "確定"},
        {5, 3.0f, false, "", true, "×5", false, ""},
    };
    for (const auto& k : cases) {
        // The seal is asked for only in the row with 30 pieces, so the cross must appear there and
        // be gone again in the next row.
        c->Setup(ITEM_DAT_T(ITEM_KND::GACHA_TICKET_NORMAL, k.num, k.rate), k.num == 30, k.rate_flag, k.rate_text);
        SCOPED_TRACE(k.num);
        EXPECT_EQ(c->Item_Num_text->object().active_self(), k.count_shown);
        if (k.count_shown) {
            EXPECT_EQ(c->Item_Num_text->text(), k.count);
        }
        EXPECT_EQ(shown(c->Rate_frame), k.rate_shown);
        if (k.rate_shown) {
            EXPECT_EQ(c->Rate_text->text(), k.rate_label);
        }
        EXPECT_EQ(shown(c->Cross_img), k.num == 30);
    }
    EXPECT_EQ(name(), ITEM_DATA::Out_Item_knd_dat(ITEM_KND::GACHA_TICKET_NORMAL)->name);
    EXPECT_EQ(c->Item_knd, ITEM_KND::GACHA_TICKET_NORMAL);
}

TEST_F(ItemCellTest, ADiscIsMaskedAndMarkedAndTheNextUnitIsPlain) {
    const std::string root = CHAR_DATA_battle::Out_Unit_base_dat(UK::YOUSEI_SLASH).root_name_jp;
    c->Setup(ITEM_DAT_T(UK::YOUSEI_SLASH, true, 100, 100.0f), false, false, "");
    EXPECT_TRUE(c->DISC_MASK->enabled());
    EXPECT_FLOAT_EQ(c->DISC_MASK->object().scale.x, 0.95f);
    EXPECT_TRUE(shown(c->DISC_frame));
    EXPECT_EQ(name(), units::no_break_name(root) + "\n[DISC]");

    // The same cell again with the plain unit: mask, the scale of 0.95 and the disc frame must all
    // be taken back.
    c->Setup(ITEM_DAT_T(UK::YOUSEI_SLASH, false, 1, 100.0f), false, false, "");
    EXPECT_FALSE(c->DISC_MASK->enabled());
    EXPECT_FLOAT_EQ(c->DISC_MASK->object().scale.x, 1.0f);
    EXPECT_FALSE(shown(c->DISC_frame));
    EXPECT_EQ(name(), units::no_break_name(root));
    EXPECT_EQ(units::no_break_name("a b"), "a\u00a0b");
}

TEST_F(ItemCellTest, AChipIsNamedWithItsSlotFromOne) {
    c->Setup(ITEM_DAT_T(Spell_State::SPELL_KND::PUCHI_HEAL, 0, 1, 100.0f), false, false, "");
    // Slot 0 is shown as 1.
    EXPECT_TRUE(name().ends_with("【1】")) << name();
    EXPECT_EQ(c->Spell_knd, Spell_State::SPELL_KND::PUCHI_HEAL);
}

TEST_F(ItemCellTest, AGiftShowsItsFirstKindOnlyAndAnEmptyGiftNothing) {
    SAVE_DAT_scr::GIFT_T gift(ITEM_KND::GACHA_TICKET_RARE, 3);
    // The gift now names both a ticket and a unit. The unit wins, the item kind stays None, and
    // the count of 3 is still shown.
    gift.unit_knd = UK::INK_BIRD;
    c->Setup(gift);
    EXPECT_EQ(c->Unit_knd, UK::INK_BIRD);
    EXPECT_EQ(c->Item_knd, ITEM_KND::None);
    EXPECT_EQ(c->Item_Num_text->text(), "×3");
    EXPECT_FALSE(shown(c->Rate_frame));
    c->Setup(SAVE_DAT_scr::GIFT_T{});
    // An empty gift leaves the cell as it was, so the unit of the gift before is still there.
    EXPECT_EQ(c->Unit_knd, UK::INK_BIRD);
}

TEST_F(ItemCellTest, ALongPressFiresOnceAfterItsTimeAndOnlyWithAnAction) {
    auto* button = c->object().get<engine::Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    c->Click_Calc = [&] { ++clicks; };
    // Click_Calc alone is set at this point, and a click action does not make the cell start
    // counting a hold.
    c->Push_Down();  // no long-press action: ignored
    EXPECT_FALSE(c->button_down_flag);

    std::vector<ITEM_KND> fired;
    c->LongPress_Calc = [&](ITEM_KND k) { fired.push_back(k); };
    c->Setup(ITEM_DAT_T(ITEM_KND::GACHA_TICKET_NORMAL, 1, 100.0f), false, false, "");
    c->Push_Down();
    for (int i = 0; i < 6; ++i) frame(0.1);  // 0.6 s
    EXPECT_TRUE(fired.empty());
    // The gauge starts after 0.25 s and fills over the next 0.4 s, so it is full at 0.65 s. After
    // 0.6 s it stands at 0.35 / 0.4 = 0.875 and nothing has fired yet.
    EXPECT_NEAR(c->Push_box_obj->fill.amount, (0.6f - 0.25f) / 0.4f, 0.03f);
    c->Push_Up();
    EXPECT_EQ(c->Push_box_obj->fill.amount, 0.0f);

    c->Push_Down();
    // Two seconds are far past the 0.65 s, yet the action may run only once for one hold.
    for (int i = 0; i < 20; ++i) frame(0.1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], ITEM_KND::GACHA_TICKET_NORMAL);
    EXPECT_LE(c->Push_box_obj->fill.amount, 0.0f);
    c->Click();
    // A count of 1 also shows that neither the two holds nor the fired long press ran the click
    // action.
    EXPECT_EQ(clicks, 1);
}

TEST(WideItemCell, ANameKeepsItsBracketWholeAndStandsInsideTheCard) {
    const test_support::GameFont font;
    engine::World::get().reset();
    app::fill_catalogues();
    SAVE_DAT_scr::link_catalogues();
    SAVE_DAT_scr::Create_Records();
    Common_Item_frame* c = nullptr;
    engine::World::get().register_scene("A", [&c](engine::Scene& s) {
        auto& root = s.add("Canvas");
        engine::Ref<Common_Item_frame> ref;
        units::item_cell(units::ITEM_CELL_WIDE_W).into(ref).mount(root);
        c = ref.get();
    });
    engine::World::get().load_scene("A");
    engine::World::get().frame(1.0 / 60);
    ASSERT_NE(c, nullptr);
    const float card_half = c->object().size.x / 2.0f;
    // How far the drawn name keeps from the card's side edges.
    auto margin = [&] {
        auto& name = *c->Item_name_text;
        const auto b = name.report().bounds;
        const float x = name.object().position.x;
        // The bounds are relative to the text's own position, hence the added x. The smaller of
        // the right and left gap counts: with a half width of 100, x 0 and bounds from -80 to 90
        // the result is 10. A negative value means that the name sticks out.
        return std::min(card_half - (x + b.max.x), (x + b.min.x) + card_half);
    };
    // How far the drawn name keeps above the card's bottom edge, and below the icon.
    auto below = [&] {
        auto& name = *c->Item_name_text;
        // The card's centre is 0 and y grows upwards, so its bottom edge lies at minus half the
        // height. Adding that half gives the gap.
        return name.object().position.y + name.report().bounds.min.y + c->object().size.y / 2.0f;
    };
    auto under_icon = [&] {
        auto& name = *c->Item_name_text;
        const auto& icon = c->Item_img_obj->object();
        // The icon's lower edge minus the name's upper edge, negative when they overlap.
        return (icon.position.y - icon.size.y / 2.0f) - (name.object().position.y + name.report().bounds.max.y);
    };
    auto show = [&](ITEM_KND k) {
        c->Setup(ITEM_DAT_T(k, 1, 100.0f), false, false, "");
        return c->Item_name_text->report();
    };
    // "戦闘" / "ユニットガチャチケット" / "[β版]": the bracket goes down whole, and the long line stands well inside.
    const auto ticket = show(ITEM_KND::GACHA_TICKET_UNIT_BETA);
    EXPECT_TRUE(ticket.fits);
    EXPECT_EQ(ticket.lines, 3);
    EXPECT_GE(margin(), 12.0f);
    // Its last line stands clear of the bottom edge and of the long-press gauge along it, its first under the icon.
    EXPECT_GE(below(), 16.0f);
    EXPECT_GE(under_icon(), 0.0f);
    // Every item the list can show fits the card and keeps off its edges.
    for (auto k : base::enum_values<ITEM_KND>()) {
        const auto dat = ITEM_DATA::Out_Item_knd_dat(k);
        // The entry is tested before view_flag is read, since a kind may have none in the
        // catalogue.
        if (k == ITEM_KND::None || !dat || !dat->view_flag) continue;
        // show has to come first: the three measurements below read the cell as it stands after
        // this Setup.
        EXPECT_TRUE(show(k).fits) << dat->name;
        EXPECT_GE(margin(), 4.0f) << dat->name;
        EXPECT_GE(below(), 16.0f) << dat->name;
        EXPECT_GE(under_icon(), 0.0f) << dat->name;
    }
}

}  // namespace
