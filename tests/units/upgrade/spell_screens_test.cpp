// The spell and look screens driven through their handlers over a record on disk, with an asset store that has no
// models: every performance then runs with its model absent and must still end and bring the bar back.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "text_colours.h"
#include "ui/theme.h"
#include "units/unit_list.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/skin_change.h"
#include "units/upgrade/spell_chip_list.h"
#include "units/upgrade/spell_extract.h"
#include "units/upgrade/spell_install.h"
#include "units/upgrade/spell_upgrade.h"
#include "units/upgrade/upgrade_scene_fixture.h"

using namespace SAVE_DAT_scr;
using K = CHAR_DATA_battle::UNIT_KND;
using I = ITEM_DATA::ITEM_KND;
using S = Spell_State::SPELL_KND;
using R = GAME_define::RANK_KND;

namespace {

// The screen pointers start null and are set while build mounts the screens, so they can be read
// only once the scene is up. They do not own the screens; those live in the scene's objects.
struct SpellScreens : UpgradeSceneTest {
    Unit_Spell_Out* extract = nullptr;
    Unit_Spell_Install_scr* install = nullptr;
    Unit_Spell_Upgrade_scr* upgrade_screen = nullptr;
    Unit_App_scr* app = nullptr;
    Assembly_Top_Menu* bar = nullptr;

    // The order matters. The bar comes first because the four screens are given its host object,
    // and the install screen must exist before the picker is tied to it. The screens are switched
    // off last, after every mount, and a test turns on the one it drives with show.
    void build(engine::Object& root) override {
        auto& bar_host = root.add_child("Assembly_Top_Menu");
        bar = &bar_host.add<Assembly_Top_Menu>();
        upgrade::spell_extract_screen(extract).mount(root);
        upgrade::spell_install_screen(install).mount(root);
        auto& picker = upgrade::spell_chip_list().mount(root);
        // The picker is mounted as a separate object, so the install screen gets its reference by
        // hand. The install tests reach the chip cells through this reference.
        install->SPELL_CHIP_LIST = engine::Ref<SpellChip_List>(picker.get<SpellChip_List>());
        upgrade::spell_upgrade_screen(upgrade_screen).mount(root);
        // The confirmation takes the pointer itself, so it has to follow the mount that sets
        // upgrade_screen.
        upgrade::spell_upgrade_confirmation(upgrade_screen);
        upgrade::skin_change_screen(app).mount(root);
        for (Assembly_base* b : std::initializer_list<Assembly_base*>{extract, install, upgrade_screen, app})
            b->Top_Menu_obj = engine::Ref<engine::Object>(&bar_host);
        units::unit_list().mount(root);
        for (Assembly_base* b : std::initializer_list<Assembly_base*>{extract, install, upgrade_screen, app})
            b->object().set_active(false);
    }
    // One screen at a time, as the hub shows them.
    static void show(Assembly_base* screen) { screen->object().set_active(true); }
    // A spell with no chip record counts as 0, the same as a record whose slot is empty, so tests
    // need not tell the two apart. The slot is the index from 0; one out of range throws.
    static int chips(S spell, int slot) {
        auto c = get_ITEM_SPELL_CHIP(spell);
        return c ? c->frame_num.at(static_cast<std::size_t>(slot)) : 0;
    }
    // The starter's first free spell in the item view, with `use` of its one item cell put in.
    void enter_items(int use) {
        // The calls follow the player's path: choose the unit, choose the slot, enter the item
        // view. Use_Item_list is filled by that last step, which is why its size is checked before
        // front() is used. A failed ASSERT leaves this helper only, and the calling test goes on.
        show(upgrade_screen);
        upgrade_screen->SetUp();
        *Unit_Spell_Upgrade_scr::sel_unit_list = {K::RURIRUZA_ZE};
        upgrade_screen->End_UNITLIST_Calc();
        upgrade_screen->Click_Spell_Frame(GAME_define::SPELL_FRAME::FREE_SPELL_01);
        upgrade_screen->Click_Spell_Sel_Enter_Button();
        ASSERT_EQ(Unit_Spell_Upgrade_scr::Use_Item_list.size(), 1u);
        Unit_Spell_Upgrade_scr::Use_Item_list.front()->Use_num = use;
        // Use_num was written straight into the cell and not through its buttons, so the flag is
        // raised by hand and a frame is run before the caller relies on anything worked out from
        // the amount.
        Unit_Spell_Upgrade_scr::EXP_gauge_reflash_flag = true;
        frame();
    }
    // What the file holds: a second process reads it back.
    static void reload() {
        // Dropping the records in memory first means that what is checked next cannot be a
        // leftover of the running test. Record pointers taken before this call are stale, so tests
        // call starter() again afterwards.
        SAVE_DAT = nullptr;
        EVENT_SAVE_DAT = nullptr;
        LAYOUT_DAT = nullptr;
        Create_Records();
        INI_Calc();
    }
};

// An object's rectangle on the canvas, as a low and a high corner.
struct Box {
    glm::vec2 lo, hi;
};
// The position is taken as the centre, and half the size, scaled by the object's whole chain of
// parents, is added on both sides. A 100 by 40 object at (10, 0) with scale 2 gives (-90, -40) to
// (110, 40). Rotation is not considered.
Box box_of(const engine::Object& o) {
    const glm::vec2 c = o.world_position(), h = o.size * 0.5f * glm::vec2(o.lossy_scale());
    return {c - h, c + h};
}

// Where what an object draws is cut: the rectangles of its masked ancestors less their insets; none, no cut.
std::optional<Box> cut_of(const engine::Object& o) {
    std::optional<Box> cut;
    for (const engine::Object* a = o.parent(); a; a = a->parent()) {
        const auto* mask = a->get<engine::Mask>();
        // A mask that is switched off cuts nothing, so its rectangle must not narrow the result.
        if (!mask || !mask->enabled()) continue;
        Box b = box_of(*a);
        // The x and y insets move the low corner inwards, z and w the high one.
        b.lo += glm::vec2(mask->insets.x, mask->insets.y);
        b.hi -= glm::vec2(mask->insets.z, mask->insets.w);
        // Nested masks cut together, so only the overlap stays: the larger low corner and the
        // smaller high corner. Masks that do not overlap would give a low corner beyond the high
        // one.
        if (cut) b = {glm::max(b.lo, cut->lo), glm::min(b.hi, cut->hi)};
        cut = b;
    }
    return cut;
}

// Checks both states of the same model: at rest its cut equals the portrait well, and with the
// front view hidden the cut widens to at least the whole screen.
TEST_F(SpellScreens, TheInstallScreensUnitIsCutToItsPortraitWellAndWalksOutWholeForThePerformance) {
    show(install);
    install->Setup();
    *install->Sel_unit_list = {K::RURIRUZA_ZE};
    // The unit was written straight into the selection list, so the refresh flag tells the screens
    // that the choice has changed.
    UNITLIST_base::Refresh_flag_OutPut(true);
    frame();
    frame();
    const auto* well = install->object().find_descendant("Unit_well");
    ASSERT_NE(well, nullptr);
    const auto cut = cut_of(*install->Unit_img);
    ASSERT_TRUE(cut) << "the unit's model is not cut at all";
    const Box w = box_of(*well);
    // Index 0 is x and 1 is y; half a unit of rounding is allowed.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(cut->lo[i], w.lo[i], 0.5f) << i;
        EXPECT_NEAR(cut->hi[i], w.hi[i], 0.5f) << i;
    }
    // With the front view gone the model stands whole over the performance view, its middle included.
    install->Front_Screen->set_active(false);
    frame();
    const auto open = cut_of(*install->Unit_img);
    // A mask still applies here, so the test asks how far the cut reaches and not whether there is
    // one.
    ASSERT_TRUE(open);
    const Box view = box_of(install->object());
    // The cut may be larger than the screen but not smaller, hence the one-sided comparisons.
    for (int i = 0; i < 2; ++i) {
        EXPECT_LE(open->lo[i], view.lo[i] + 0.5f) << i;
        EXPECT_GE(open->hi[i], view.hi[i] - 0.5f) << i;
    }
}

// Follows one extraction from an empty choice to the reloaded record, reading the message at each
// stage. The stocks are chosen so that neither covers the price alone: 150 own discs and 80 of
// rank S against 200.
TEST_F(SpellScreens, ExtractionMixesHeldDiscsPaysOnceAndTheDisplayRunsWithoutAModel) {
    starter()->DISC_NUM(150);
    add_ITEM_DISC(R::S, 80);
    show(extract);
    extract->SetUp();
    EXPECT_EQ(extract->Run_text->text(), "ユニットが選択されていません");
    *extract->sel_unit_list = {K::RURIRUZA_ZE};
    extract->End_UNITLIST_Calc();
    EXPECT_EQ(extract->Run_text->text(), "スペルが選択されていません");
    extract->Click_Sel_Spell(2);  // the third free spell, rank 2: 200 discs
    EXPECT_EQ(extract->Need_Num_text->text(), "必要DISC数\n0/200");
    EXPECT_EQ(extract->Run_text->text(), "素材が足りていません");

    // A long hold on the unit stock stops at what it holds, the rank stock at what is still missing.
    extract->Push_Unit_Disc(true);
    // Four seconds is longer than the hold needs, so the amount that comes out is the limit and
    // not the moment of release.
    run(4.0);
    extract->Up_Disc_Button();
    EXPECT_EQ(extract->use_UNIT_DISC, 150);
    extract->Push_Rank_Disc(true);
    run(4.0);
    extract->Up_Disc_Button();
    // 200 needed less the 150 already put in leaves 50, so the hold stops there although 80 are
    // held.
    EXPECT_EQ(extract->use_RANK_DISC, 50);
    EXPECT_EQ(extract->Need_Num_text->text(), "必要DISC数\n200/200");
    EXPECT_EQ(extract->Run_text->text(), "抽出開始！");

    extract->Click_Run_button();
    // Three taps fall on one order: two before a frame has run and one while the performance
    // plays. Only the first may pay.
    extract->Click_Run_button();  // a double tap
    frame();
    extract->Click_Run_button();  // a tap during the performance
    // Read while the performance is still running: the chip is given and the discs are taken at
    // the tap, so nothing depends on the display reaching its end. The rank stock goes from 80 to
    // 30.
    EXPECT_EQ(chips(S::CHARGE_BEAM, 2), 1);
    EXPECT_EQ(starter()->DISC_NUM(), 0);
    EXPECT_EQ(get_ITEM_DISC(R::S), 30);
    EXPECT_FALSE(bar->Top_menu_flag);
    // Long enough for the performance to finish, after which the bar and the main view have to be
    // back without further input.
    run(6.0);
    EXPECT_FALSE(extract->paform_flag);
    EXPECT_TRUE(bar->Top_menu_flag);
    EXPECT_TRUE(extract->Spell_Out_Main_screen->active_self());
    EXPECT_EQ(extract->sel_spell, 2);  // the choice survives; the amounts do not
    EXPECT_EQ(extract->use_UNIT_DISC + extract->use_RANK_DISC, 0);
    reload();
    EXPECT_EQ(chips(S::CHARGE_BEAM, 2), 1);
    EXPECT_EQ(starter()->DISC_NUM(), 0);
}

// The 500 discs more than cover the price of 200, so the refusal can only come from the 99 chips
// already held in slot 2.
TEST_F(SpellScreens, ExtractionIsRefusedWhileTheChipStockIsFull) {
    starter()->DISC_NUM(500);
    add_ITEM_SPELL_CHIP(S::CHARGE_BEAM, 2, 99);
    show(extract);
    extract->SetUp();
    *extract->sel_unit_list = {K::RURIRUZA_ZE};
    extract->End_UNITLIST_Calc();
    extract->Click_Sel_Spell(2);
    extract->Push_Unit_Disc(true);
    run(5.0);
    extract->Up_Disc_Button();
    EXPECT_EQ(extract->Run_text->text(), "所持数限界");
    // The button is pressed although run_flag is off, to show that the handler itself refuses and
    // that no performance starts or disc leaves the stock.
    EXPECT_FALSE(extract->run_flag);
    extract->Click_Run_button();
    EXPECT_FALSE(extract->paform_flag);
    EXPECT_EQ(starter()->DISC_NUM(), 500);
    // Another slot's stock is not full.
    extract->Click_Sel_Spell(0);
    // The limit message gives way to the one about missing discs, so the limit is checked for the
    // chosen spell and not for the stock as a whole.
    EXPECT_EQ(extract->Run_text->text(), "素材が足りていません");
}

// The three screens are shown together, which is enough here as only the rest positions are read.
// The install screen stands its unit 75 higher than the other two.
TEST_F(SpellScreens, EachSpellScreenStandsItsUnitLeftOfTheMiddleAtRest) {
    show(extract);
    extract->SetUp();
    show(install);
    install->Setup();
    show(upgrade_screen);
    upgrade_screen->SetUp();
    frame();
    struct Case {
        const char* screen;
        engine::Object* unit;
        glm::vec2 at;
    };
    for (const auto& c : {Case{"extraction", extract->Unit_base.get(), {-550, -200}},
                          Case{"install", install->Unit_base.get(), {-550, -125}},
                          Case{"upgrade", upgrade_screen->Unit_base.get(), {-550, -200}}}) {
        ASSERT_NE(c.unit, nullptr) << c.screen;
        // The position is cut down to x and y, so depth plays no part, and the comparison is
        // exact.
        EXPECT_EQ(glm::vec2(c.unit->position), c.at) << c.screen;
    }
}

// Walks the seal through its reasons in turn: no unit, too little money, then nothing in the way.
// Money starts one short of the 18,000 price so that a single change of the balance opens the
// seal.
TEST_F(SpellScreens, InstallTakesTheChipAndTheMoneyOnceAndTheSealGuardsTheOk) {
    add_ITEM_SPELL_CHIP(S::CHARGE_BEAM, 2, 1);
    BATTLE_MONEY(17999);
    show(install);
    install->Setup();
    frame();
    EXPECT_TRUE(install->Seal_img->active_self());
    EXPECT_EQ(install->Seal_text->text(), "ユニットが選択されていません");
    // Without a complete choice there is no price yet, so the balance after payment is shown as
    // dashes.
    EXPECT_EQ(install->Money_text->text(), "17,999\n↓\n---,---,---");
    ASSERT_EQ(install->SPELL_CHIP_LIST->SpellChip_list.size(), 1u);
    // The chip first: the after column shows only the chosen slot; the seal still names the unit.
    install->SPELL_CHIP_LIST->SpellChip_list.front()->Click();
    install->SPELL_CHIP_LIST->Click_Sel_frame_button(0);  // no chip in slot number 0: nothing
    // -1 stands for no slot chosen; a click on a slot without a chip has to leave it so.
    EXPECT_EQ(SpellChip_List::Sel_Spell_num, -1);
    install->SPELL_CHIP_LIST->Click_Sel_frame_button(2);
    frame();
    EXPECT_EQ(install->Spell_After_text.at(2)->text(), "チャージビーム");
    EXPECT_EQ(install->Seal_text->text(), "ユニットが選択されていません");
    *install->Sel_unit_list = {K::RURIRUZA_ZE};
    UNITLIST_base::Refresh_flag_OutPut(true);
    frame();
    EXPECT_EQ(install->Seal_text->text(), "戦闘用のお金が足りません");
    // The shortfall is shown as a negative balance, 17,999 - 18,000 = -1, and is not held at zero.
    EXPECT_EQ(install->Money_text->text(), "17,999\n↓-18,000\n-1");
    // Both buttons are called past the closed seal; the chip count shows that the order is refused
    // as well, not just covered by an image.
    install->Click_Decision_button();
    install->Click_Warning_OK_button();
    EXPECT_EQ(chips(S::CHARGE_BEAM, 2), 1);

    BATTLE_MONEY(18000);
    // The balance was changed behind the screen's back, so the refresh is asked for by hand; the
    // next frame then lifts the seal.
    install->RefreshFlag_Spell_frame = true;
    frame();
    EXPECT_FALSE(install->Seal_img->active_self());
    // Chip slot 2 goes into the unit's slot 103. Its points are noted first because an install
    // resets the level but keeps the points.
    const auto exp_before = starter()->Spell_dat.at(103)->EXP;
    install->Click_Decision_button();
    install->Click_Warning_OK_button();
    install->Click_Warning_OK_button();
    // The unit runs in from its rest at 2,200 a second and stands in the middle from a quarter of a second on.
    frame(0.1);
    frame(0.1);
    // After two frames of 0.1 s the unit stands where 0.1 s of running puts it: 2,200 * 0.1 - 550
    // = -330.
    EXPECT_FLOAT_EQ(install->Unit_base->position.x, 2200.0f * 0.1f - 550.0f);
    frame(0.2);
    frame(0.1);
    // The 550 to the middle take 0.25 s. Running on without a stop would carry the unit past 0, so
    // the exact value shows that it is held there.
    EXPECT_EQ(install->Unit_base->position.x, 0.0f);
    // The second OK took nothing more: the one chip and the 18,000 are gone and the balance is 0,
    // not negative.
    EXPECT_EQ(chips(S::CHARGE_BEAM, 2), 0);
    EXPECT_EQ(BATTLE_MONEY(), 0);
    EXPECT_EQ(starter()->Spell_dat.at(103)->spell_knd, S::CHARGE_BEAM);
    EXPECT_EQ(starter()->Spell_dat.at(103)->LV, 0);
    EXPECT_EQ(starter()->Spell_dat.at(103)->EXP, exp_before);
    EXPECT_FALSE(bar->Top_menu_flag);
    run(5.5);
    EXPECT_TRUE(bar->Top_menu_flag);
    EXPECT_TRUE(install->Front_Screen->active_self());
    EXPECT_EQ(install->SPELL_CHIP_LIST->SpellChip_list.size(), 0u);  // its last chip is gone from the picker
    reload();
    EXPECT_EQ(starter()->Spell_dat.at(103)->spell_knd, S::CHARGE_BEAM);
    EXPECT_EQ(BATTLE_MONEY(), 0);
}

// Drives an upgrade through its own buttons, from the slot list to the confirmation and back.
// Three items take the spell in slot 101 from level 0 to level 8 with 1 point over, and the
// preview, the record and the reloaded file have to agree on that.
TEST_F(SpellScreens, SpellUpgradeCommitsOnceAndClosesItsConfirmation) {
    Add_ITEM_NORMAL(I::SU_RANK_01_ALL, 3);
    show(upgrade_screen);
    upgrade_screen->SetUp();
    *Unit_Spell_Upgrade_scr::sel_unit_list = {K::RURIRUZA_ZE};
    upgrade_screen->End_UNITLIST_Calc();
    // The normal attack, both bombs and the four free slots.
    EXPECT_EQ(upgrade_screen->Spell_frame_list.size(), 7u);
    upgrade_screen->Click_Spell_Frame(GAME_define::SPELL_FRAME::FREE_SPELL_01);
    upgrade_screen->Click_Spell_Sel_Enter_Button();
    ASSERT_EQ(Unit_Spell_Upgrade_scr::Use_Item_list.size(), 1u);
    auto& cell = *Unit_Spell_Upgrade_scr::Use_Item_list.front();
    // A press and release with one frame between them count as one item, so three rounds give
    // exactly 3. The release must come before the hold begins to repeat.
    for (int i = 0; i < 3; ++i) {
        cell.Push_Up_button();
        frame();
        cell.Rerease_Up_button();
        frame();
    }
    EXPECT_EQ(cell.Use_num, 3);
    EXPECT_EQ(upgrade_screen->EXP_gauge_LV_text->text(), "必要強化ポイント<color=yellow>(D.0→8)</color>");
    EXPECT_EQ(upgrade_screen->EXP_text->text(), "1/8");
    upgrade_screen->Click_Run_Spell_Upgrade();
    EXPECT_TRUE(upgrade_screen->Warning_Window->active_self());
    // The cost list has an entry for each kind of item, not for each one spent: three of the same
    // kind make one.
    EXPECT_EQ(upgrade_screen->Cost_List.size(), 1u);
    upgrade_screen->Click_Run_Warning_OK_button();
    EXPECT_FALSE(upgrade_screen->Warning_Window->active_self());
    // The window is already closed, and this second OK must not spend or raise anything again.
    upgrade_screen->Click_Run_Warning_OK_button();
    EXPECT_EQ(get_ITEM_NORMAL(I::SU_RANK_01_ALL), 0);
    EXPECT_EQ(starter()->Spell_dat.at(101)->LV, 8);
    EXPECT_EQ(starter()->Spell_dat.at(101)->EXP, 1);
    // Here the icons do go by the number spent, one for each of the three items.
    EXPECT_EQ(upgrade_screen->Eff_dat_list.size(), 3u);
    run(5.5);
    EXPECT_FALSE(upgrade_screen->Paform_flag);
    EXPECT_TRUE(bar->Top_menu_flag);
    EXPECT_TRUE(upgrade_screen->Spell_Upgrade_Spell_Select_screen->active_self());
    // The slot list was built before the upgrade, so its level text shows that it is brought up to
    // date when the view returns.
    EXPECT_EQ(upgrade_screen->Spell_frame_list.at(GAME_define::SPELL_FRAME::FREE_SPELL_01)->Spell_LV_text->text(),
              "D.8");
    reload();
    EXPECT_EQ(starter()->Spell_dat.at(101)->LV, 8);
    EXPECT_EQ(get_ITEM_NORMAL(I::SU_RANK_01_ALL), 0);
}

TEST_F(SpellScreens, SpellUpgradeSlotListHoldsAllSevenSlotsClearOfTheEnterButton) {
    // The starter fills every slot: the normal attack, both bombs and the four free slots.
    show(upgrade_screen);
    upgrade_screen->SetUp();
    *Unit_Spell_Upgrade_scr::sel_unit_list = {K::RURIRUZA_ZE};
    upgrade_screen->End_UNITLIST_Calc();
    frame();
    // Runs the layouts now, so that the rectangles measured below are the final ones.
    for (auto& c : engine::World::get().active_scene().root().children()) engine::layout_tree(*c);  // as drawn
    ASSERT_EQ(upgrade_screen->Spell_frame_list.size(), 7u);
    const Box list = box_of(*upgrade_screen->Spell_Name_Frame_base);
    const Box enter = box_of(*upgrade_screen->Spell_Sel_Enter_Button_obj);
    const Box view = box_of(*upgrade_screen->Spell_Upgrade_Spell_Select_screen);
    // The y axis points up, so the button's top edge must not rise above the list's bottom edge.
    EXPECT_LE(enter.hi.y, list.lo.y);
    EXPECT_GE(enter.lo.y, view.lo.y);
    std::optional<float> above;
    for (const auto& [frame_num, cell] : upgrade_screen->Spell_frame_list) {
        const Box b = box_of(cell->object());
        const int key = static_cast<int>(frame_num);
        EXPECT_GE(b.lo.y, list.lo.y) << key;
        EXPECT_LE(b.hi.y, list.hi.y) << key;
        // Two rectangles are apart as soon as one axis has them side by side; touching edges count
        // as apart.
        const bool apart = b.hi.y <= enter.lo.y || b.lo.y >= enter.hi.y || b.hi.x <= enter.lo.x || b.lo.x >= enter.hi.x;
        EXPECT_TRUE(apart) << "slot " << key << " lies under the enter button";
        // In slot order down the list, none over another.
        if (above) {
            EXPECT_LE(b.hi.y, *above) << key;
        }
        // Keeps the bottom edge of the cell just checked, which the next one must not rise above.
        // It is empty for the first cell. The check relies on the map being walked in slot order.
        above = b.lo.y;
    }
}

// Covers the two limits on a hold: the stock for the items, and the top level for the chips.
TEST_F(SpellScreens, SpellUpgradeHoldStepsInBurstsAndStopsAtTheTopLevel) {
    add_ITEM_SPELL_CHIP(S::SEIKEN_ZUKI, 0, 20);
    Add_ITEM_NORMAL(I::SU_RANK_01_ALL, 40);
    show(upgrade_screen);
    upgrade_screen->SetUp();
    *Unit_Spell_Upgrade_scr::sel_unit_list = {K::RURIRUZA_ZE};
    upgrade_screen->End_UNITLIST_Calc();
    upgrade_screen->Click_Spell_Frame(GAME_define::SPELL_FRAME::FREE_SPELL_01);
    upgrade_screen->Click_Spell_Sel_Enter_Button();
    // The item cell comes first and the chip cell second; the references below depend on that
    // order.
    ASSERT_EQ(Unit_Spell_Upgrade_scr::Use_Item_list.size(), 2u);
    auto& item = *Unit_Spell_Upgrade_scr::Use_Item_list.at(0);
    auto& chip = *Unit_Spell_Upgrade_scr::Use_Item_list.at(1);
    // 1 on the press, nothing until 0.5 s, then 1, 3 and 10 a frame, never past what is held.
    item.Push_Up_button();
    frame(0.1);
    EXPECT_EQ(item.Use_num, 1);
    // Brings the hold to 0.6 s, just past the 0.5 s pause, so exactly one more item has been
    // added.
    for (int i = 0; i < 5; ++i) frame(0.1);
    EXPECT_EQ(item.Use_num, 2);
    for (int i = 0; i < 5; ++i) frame(0.1);
    EXPECT_GT(item.Use_num, 5);
    run(3.0);
    item.Rerease_Up_button();
    // The hold ends at the 40 held even though three seconds would allow far more.
    EXPECT_EQ(item.Use_num, 40);
    // Chips of 1,000 points carry the preview to the top; + lets go there and the rest of the chips stay.
    chip.Push_Up_button();
    run(2.0);
    EXPECT_EQ(Unit_Spell_Upgrade_scr::buff_LV, GAME_define::SPELL_LV_CAP);
    // The release handler is not called for the chip: the cell drops its own flag once the preview
    // reaches the top, which keeps the remaining chips from being spent for nothing.
    EXPECT_FALSE(chip.Up_Button_flag);
    EXPECT_LT(chip.Use_num, 20);
    frame();
    EXPECT_EQ(upgrade_screen->EXP_text->text(), "DEEP MAX");
    // More than thirty units in all: the performance deals thirty icons.
    upgrade_screen->Click_Run_Spell_Upgrade();
    upgrade_screen->Click_Run_Warning_OK_button();
    // The 40 items alone already exceed the limit of 30, before any chip is counted.
    EXPECT_EQ(upgrade_screen->Eff_dat_list.size(), 30u);
    EXPECT_EQ(starter()->Spell_dat.at(101)->LV, GAME_define::SPELL_LV_CAP);
}

// Points alone are enough for a run, so an empty item list must neither block the button nor stop
// the performance.
TEST_F(SpellScreens, SpellUpgradeWithStoredPointsAndNoItemPlaysWithoutIcons) {
    // An install keeps the slot's points, so they can carry levels with nothing spent.
    starter()->Spell_dat.at(101)->EXP = 5;
    show(upgrade_screen);
    upgrade_screen->SetUp();
    *Unit_Spell_Upgrade_scr::sel_unit_list = {K::RURIRUZA_ZE};
    upgrade_screen->End_UNITLIST_Calc();
    upgrade_screen->Click_Spell_Frame(GAME_define::SPELL_FRAME::FREE_SPELL_01);
    upgrade_screen->Click_Spell_Sel_Enter_Button();
    EXPECT_TRUE(Unit_Spell_Upgrade_scr::Use_Item_list.empty());
    EXPECT_TRUE(upgrade_screen->Can_Run_flag);
    upgrade_screen->Click_Run_Spell_Upgrade();
    upgrade_screen->Click_Run_Warning_OK_button();
    EXPECT_TRUE(upgrade_screen->Eff_dat_list.empty());
    // Of the 5 stored points the three levels take 4, and 1 stays in the slot.
    EXPECT_EQ(starter()->Spell_dat.at(101)->LV, 3);
    EXPECT_EQ(starter()->Spell_dat.at(101)->EXP, 1);
    run(5.5);
    EXPECT_FALSE(upgrade_screen->Paform_flag);
    EXPECT_TRUE(bar->Top_menu_flag);
}

TEST_F(SpellScreens, SpellUpgradeIconsTurnByWholeDegreesOfTheirShare) {
    // Seven icons: a share of 51 degrees each (not 51.43), so the last one turns 360 - 6 * 51 = 54.
    Add_ITEM_NORMAL(I::SU_RANK_01_ALL, 7);
    enter_items(7);
    upgrade_screen->Click_Run_Spell_Upgrade();
    upgrade_screen->Click_Run_Warning_OK_button();
    const auto& icons = upgrade_screen->Eff_dat_list;
    ASSERT_EQ(icons.size(), 7u);
    EXPECT_FLOAT_EQ(icons.front().turn, 360.0f);
    // The second icon turns one share less than the first: 360 - 51 = 309.
    EXPECT_FLOAT_EQ(icons.at(1).turn, 309.0f);
    EXPECT_FLOAT_EQ(icons.back().turn, 54.0f);
}

// Changing the unit in the item view must throw away the order being built, or items picked for
// the first unit's slot could be spent on the second.
TEST_F(SpellScreens, SpellUpgradeUnitChosenFromTheItemViewGoesBackToTheSlots) {
    Add_Unit(K::YOUSEI_SLASH, 1);
    Add_ITEM_NORMAL(I::SU_RANK_01_ALL, 3);
    enter_items(3);
    ASSERT_TRUE(upgrade_screen->Can_Run_flag);
    // The unit button still works from the item view; the items shown were for the other unit's slot.
    *Unit_Spell_Upgrade_scr::sel_unit_list = {K::YOUSEI_SLASH};
    upgrade_screen->End_UNITLIST_Calc();
    EXPECT_TRUE(upgrade_screen->Spell_Upgrade_Spell_Select_screen->active_self());
    EXPECT_FALSE(upgrade_screen->Spell_Upgrade_Use_item_screen->active_self());
    // Run is pressed after the return to the slots: no confirmation may open and the three items
    // have to remain.
    upgrade_screen->Click_Run_Spell_Upgrade();
    EXPECT_FALSE(upgrade_screen->Warning_Window->active_self());
    EXPECT_EQ(get_ITEM_NORMAL(I::SU_RANK_01_ALL), 3);
}

// The screen has two separate choices, the unit to change and the donor of the look, and the price
// comes from the donor's discs.
TEST_F(SpellScreens, AppearanceNeedsBothChoicesAndPaysTheDonorsDiscsOnce) {
    Add_Unit(K::YOUSEI_SLASH, 2);  // the second one becomes 100 discs
    ASSERT_EQ(UNIT_DAT(K::YOUSEI_SLASH)->DISC_NUM(), 100);
    show(app);
    app->Setup();
    *app->sel_unit_list = {K::RURIRUZA_ZE};
    UNITLIST_base::Refresh_flag_OutPut(true);
    frame();
    app->Click_Start_App_Anim_Button();
    // With only the first choice made, the start button has no effect.
    EXPECT_FALSE(app->App_Anim_flag);
    *app->app_unit_list = {K::YOUSEI_SLASH};
    UNITLIST_base::Refresh_flag_OutPut(true);
    frame();
    EXPECT_EQ(app->Cost_text->text(), "×100→0");
    app->Click_Start_App_Anim_Button();
    // A second tap of the start button; the discs were used up by the first and the choice is
    // cleared with it.
    app->Click_Start_App_Anim_Button();
    EXPECT_EQ(starter()->App_knd, K::YOUSEI_SLASH);
    EXPECT_EQ(UNIT_DAT(K::YOUSEI_SLASH)->DISC_NUM(), 0);
    EXPECT_EQ(app->sel_unit_list->front(), K::None);
    run(5.5);
    EXPECT_FALSE(app->App_Anim_flag);
    EXPECT_TRUE(bar->Top_menu_flag);
    EXPECT_TRUE(app->Select_screen->active_self());
    reload();
    EXPECT_EQ(starter()->App_knd, K::YOUSEI_SLASH);
}

}  // namespace

namespace {

// The same description is drawn by three views on five text objects, so the test brings every one
// of them to show the same damaging spell and then measures the colour as drawn.
TEST_F(SpellScreens, ASpellsDescriptionDrawsItsRedInThePalettesRedOnEveryPanel) {
    const test_support::GameFont font;
    // A damaging spell: its share of damage is written in red.
    const auto beam = upgrade::innate_spell(K::RURIRUZA_ZE, 2);
    add_ITEM_SPELL_CHIP(beam, 2, 1);
    show(upgrade_screen);
    upgrade_screen->SetUp();
    *Unit_Spell_Upgrade_scr::sel_unit_list = {K::RURIRUZA_ZE};
    upgrade_screen->End_UNITLIST_Calc();
    // Finds the slot that holds the spell by comparing the record with the cells on screen, so the
    // test does not depend on which slot the starter keeps it in.
    GAME_define::SPELL_FRAME slot{};
    for (const auto& [frame_num, cell] : upgrade_screen->Spell_frame_list)
        if (auto at = starter()->Spell_dat.find(static_cast<int>(frame_num));
            at != starter()->Spell_dat.end() && at->second->spell_knd == beam)
            slot = frame_num;
    upgrade_screen->Click_Spell_Frame(slot);
    upgrade_screen->Click_Spell_Sel_Enter_Button();
    frame();
    show(install);
    install->Setup();
    auto& picker = *install->SPELL_CHIP_LIST;
    picker.object().set_active(true);
    picker.Setup();
    // Clicks the cell of that spell so that the picker's description is filled; the frame after it
    // lets the text follow.
    for (auto& c : picker.SpellChip_list)
        if (c->Spell_knd == beam) c->Click();
    frame();
    const std::pair<const char*, engine::Text*> places[] = {
        {"slot view, now", upgrade_screen->Spell_sel_before_Spell_Info_text.get()},
        {"slot view, at the top level", upgrade_screen->Spell_sel_after_Spell_Info_text.get()},
        {"item view, before", upgrade_screen->Use_Item_spell_info_before_text.get()},
        {"item view, after", upgrade_screen->Use_Item_spell_info_after_text.get()},
        {"disc picker", picker.Spell_info_text.get()},
    };
    for (const auto& [place, text] : places) {
        SCOPED_TRACE(place);
        ASSERT_NE(text, nullptr);
        // The description keeps its red tag as written; the screen draws it in the palette's red.
        ASSERT_NE(text->text().find("<color=#ff0000>"), std::string::npos) << text->text();
        // Measured on four panel colours, since a red that reads well on one background may be too
        // dark on another. A contrast of 3 is the least accepted.
        for (const auto panel : {theme::ink, theme::well, theme::panel, theme::panel_light})
            EXPECT_GE(test_support::least_contrast(*text, panel), 3.0);
    }
}

// Four different spells make two full rows. The columns stand 600 apart and the rows 180, filled
// from left to right and then downwards.
TEST_F(SpellScreens, PickerCellsStandTwoToARowThreeHundredEitherSideOfTheMiddle) {
    for (int i = 0; i < 4; ++i) add_ITEM_SPELL_CHIP(upgrade::innate_spell(K::RURIRUZA_ZE, i), 0, 1);
    show(install);
    install->Setup();
    auto& picker = *install->SPELL_CHIP_LIST;
    picker.object().set_active(true);
    picker.Setup();
    const std::vector<glm::vec2> places = {{-300, -100}, {300, -100}, {-300, -280}, {300, -280}};
    ASSERT_EQ(picker.SpellChip_list.size(), places.size());
    for (std::size_t m = 0; m < places.size(); ++m)
        EXPECT_EQ(glm::vec2(picker.SpellChip_list[m]->object().position), places[m]) << m;
    EXPECT_EQ(picker.Scroll_Content->size.y, 500.0f);
    // The list's well holds both columns whole.
    const float half_cell = picker.SpellChip_list.front()->object().size.x / 2.0f;
    // Positions are cell centres, so the right edge lies at 300 plus half a cell, and that must
    // stay within half of the list's width.
    EXPECT_LE(300.0f + half_cell, picker.Scroll_Content->size.x / 2.0f);
}

// Shows a spell with a limited reach first and one that hits everywhere second, in the same panel,
// so that anything left over from the first would be seen.
TEST_F(SpellScreens, PickerDetailsDropTheReachOfAnAllRangeSpell) {
    const auto beam = upgrade::innate_spell(K::RURIRUZA_ZE, 2);
    const auto wide = upgrade::innate_spell(K::RURIRUZA_ZE, 3);
    // The test rests on this property of the catalogue, so it is checked before anything is built
    // on it.
    ASSERT_TRUE(Spell_State::Out_spell_state(wide).ALL_RANGE_flag);
    add_ITEM_SPELL_CHIP(beam, 2, 1);
    add_ITEM_SPELL_CHIP(wide, 3, 1);
    show(install);
    install->Setup();
    auto& picker = *install->SPELL_CHIP_LIST;
    picker.object().set_active(true);
    picker.Setup();
    ASSERT_EQ(picker.SpellChip_list.size(), 2u);
    for (auto& c : picker.SpellChip_list)
        if (c->Spell_knd == beam) c->Click();
    frame();
    EXPECT_EQ(picker.Spell_info_distance_text->text(), "射程：0");
    EXPECT_FALSE(picker.Spell_info_range_text->active_self());
    ASSERT_FALSE(picker.Spell_info_range_list.empty());
    // The beam's area, an even number of cells long, is centred in its window.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    // Collects the outermost cell centres. In a centred area they lie equally far from 0, so low
    // and high add up to 0: -30 and 30 do, while an area shifted by 10 would give 20.
    for (const auto& cell : picker.Spell_info_range_list) {
        lo = glm::min(lo, glm::vec2(cell->position));
        hi = glm::max(hi, glm::vec2(cell->position));
    }
    EXPECT_NEAR(lo.x + hi.x, 0.0f, 0.01f);
    EXPECT_NEAR(lo.y + hi.y, 0.0f, 0.01f);
    for (auto& c : picker.SpellChip_list)
        if (c->Spell_knd == wide) c->Click();
    frame();
    // After the switch the distance is emptied, the cells are removed and the range text takes
    // their place.
    EXPECT_EQ(picker.Spell_info_distance_text->text(), "");
    EXPECT_TRUE(picker.Spell_info_range_text->active_self());
    EXPECT_TRUE(picker.Spell_info_range_list.empty());
}

}  // namespace
