/*
 * Checks the unit status window in its four views: an owned unit, a stage enemy, a gacha preview
 * and a unit in battle. Each view is opened by its own static Setup function, which fills the
 * static view_ values. A test then presses buttons, runs frames and compares those values, the
 * texts and the record. Much of the window's state is static and outlives a single window, so
 * tests set or clear what they depend on. Two larger tests go through all units, one for the
 * strength rating and one for code names that slip into drawn texts.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/catalogue_fill.h"
#include "battle/core/unit.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/spell_labels.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_labels.h"
#include "catalog/units/unit_stats.h"
#include "catalog/units/unit_strength.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "record/store_life.h"
#include "ui/theme.h"
#include "unit_screen_fixture.h"
#include "units/status_window.h"
#include "units/unit_list.h"

namespace {

using UK = CHAR_DATA_battle::UNIT_KND;

// Units outside any battle, for the battle view.
struct Battle_fixture_units {
    // Held through pointers so that a reference returned by add stays valid when the vector grows.
    // The units live as long as this object.
    std::vector<std::unique_ptr<Unit>> list;
    Unit& add(UK k) {
        auto state = std::make_shared<Unit_state_t>();
        state->Base_knd = state->App_knd = state->Status_knd = k;
        state->LV = 5;
        // Each element and each buff gets an entry of 0, so a lookup for a kind finds a neutral
        // value.
        for (auto e : base::enum_values<Spell_State::ELEMENT_KND>()) state->Resist_element.insert_or_assign(e, 0.0f);
        for (auto b : base::enum_values<Spell_State::BUFF_KND>()) state->Resist_buff.insert_or_assign(b, 0.0f);
        list.push_back(std::make_unique<Unit>());
        list.back()->Set_unit_state(state);
        return *list.back();
    }
};
using W = UNIT_STATE_Window;

struct StatusWindowTest : ::testing::Test {
    UNITLIST_base* list = nullptr;
    W* w = nullptr;
    void SetUp() override {
        test_support::fresh_unit_record();
        test_support::open_unit_screen([this](engine::Object& root) {
            // The two Refs end with the lambda, so the tests keep plain pointers to the mounted
            // list and window.
            engine::Ref<UNITLIST_base> l;
            engine::Ref<W> sw;
            units::unit_list().into(l).mount(root);
            units::status_window().into(sw).mount(root);
            list = l.get();
            w = sw.get();
        });
    }
    static void frame(double s = 1.0 / 60) { engine::World::get().frame(s); }
};

TEST_F(StatusWindowTest, AHeldCellOpensTheStarterWithItsRecordValues) {
    auto sel = std::make_shared<UNITLIST_base::UnitList>(1, UK::None);
    UNITLIST_base::Setup(UNITLIST_base::LIST_SCREEN::ASSEM_LV_UP, sel, nullptr, 0.75f);
    UNITLIST_base::Open_Window();
    frame();
    auto& cell = *list->unit_frame_list.at(0);
    cell.Push_Down();
    // After 0.6 s of holding the window must still be closed, after 0.8 s it must be open. The
    // item cell's long press, full at 0.65 s, fits between the two.
    for (int i = 0; i < 6; ++i) frame(0.1);
    EXPECT_FALSE(w->object().active_self());
    for (int i = 0; i < 2; ++i) frame(0.1);
    ASSERT_TRUE(w->object().active_self());
    EXPECT_EQ(w->LV_text->text(), "LV01(90)");
    EXPECT_EQ(w->RANK->text(), "S");
    EXPECT_EQ(w->COST_text->text(), "コスト:100");
    EXPECT_EQ(w->SIZE_text->text(), "1×1");
    // The expected number comes from the record's own rule and not from a constant, so new
    // catalogue values do not break the check.
    EXPECT_EQ(W::view_unit_HP, CHAR_DATA_battle::SAVE_HP(UK::RURIRUZA_ZE, false));
    EXPECT_TRUE(w->STATUS_text->text().starts_with(std::to_string(W::view_unit_HP)));
    // The walk button may be absent or hidden, and both count as not shown.
    EXPECT_FALSE(w->L_button && w->L_button->active_self());
    // Below tier 3 the unique ability reads red.
    EXPECT_EQ(w->ABILITY_TEXT[0]->color, theme::coral);
}

TEST_F(StatusWindowTest, NameAndRoleReachTheRecordAndTheListRedrawsOnClose) {
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    w->End_NAME_Edit("テスト");
    // The role arrives as the enumerator's name in text form, which is why an unknown word has to
    // be handled further down.
    w->Push_ROLE_LIST("HEALER");
    auto r = SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE);
    EXPECT_EQ(r->custom_name, "テスト");
    EXPECT_EQ(r->role_knd, CHAR_DATA_battle::ROLE_KND::HEALER);
    w->End_NAME_Edit("");  // empty: the shown name comes back, the record keeps its name
    EXPECT_EQ(w->NAME_inputField->text(), "テスト");
    EXPECT_EQ(r->custom_name, "テスト");
    w->Push_ROLE_LIST("NOBODY");  // unknown: the role stays
    EXPECT_EQ(r->role_knd, CHAR_DATA_battle::ROLE_KND::HEALER);
    // Cleared first, so that a true value can only come from the return button.
    UNITLIST_base::Refresh_frame_detail_flag = false;
    w->Push_Retrun_BUTTON();
    EXPECT_TRUE(UNITLIST_base::Refresh_frame_detail_flag);
    EXPECT_FALSE(w->object().active_self());
}

TEST_F(StatusWindowTest, RoleAndPositionPopUpsGrowInAndTakeChoicesOnlyWhenWhole) {
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    frame();
    auto label = [](engine::Ref<engine::Object>& b) { return b->get_in_children<engine::Text>(true)->text(); };
    w->Push_Button_ROLE();
    EXPECT_EQ(label(w->ROLE_Button), "閉じる");
    // After 0.05 s the pop-up is still growing and its choices are inactive, so a tap cannot hit a
    // button that is still moving. The four frames below bring it to 0.25 s, when it is whole.
    frame(0.05);
    EXPECT_LT(w->ROLE_window->scale.x, 1.0f);
    EXPECT_FALSE(w->ROLE_button_list.at(0)->active_self());
    for (int i = 0; i < 4; ++i) frame(0.05);
    EXPECT_EQ(w->ROLE_window->scale.x, 1.0f);
    EXPECT_TRUE(w->ROLE_button_list.at(0)->active_self());
    // Opening the position choices closes the role choices.
    w->Push_Button_POSITION();
    // The role pop-up is checked after a frame has passed, in which the window can take it away.
    frame();
    EXPECT_FALSE(w->ROLE_window->active_self());
    EXPECT_EQ(label(w->ROLE_Button), "切り替え");
    EXPECT_EQ(label(w->POSITION_Button), "閉じる");
    w->Push_POSITION_LIST("BACK");
    frame();
    EXPECT_EQ(W::view_unit_position_knd, CHAR_DATA_battle::POSITION_KND::BACK);
    EXPECT_EQ(w->POSITION_text->text(), *CHAR_DATA_battle::POSITION_NAME(CHAR_DATA_battle::POSITION_KND::BACK));
    // Picking a choice also closes the pop-up, so the caption goes back from 閉じる to 切り替え.
    EXPECT_EQ(label(w->POSITION_Button), "切り替え");
    // The record has no position: reopening shows the random placement again.
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    EXPECT_EQ(W::view_unit_position_knd, CHAR_DATA_battle::POSITION_KND::RANDUM);
}

TEST_F(StatusWindowTest, AbilityInformationTogglesAndGivesWayToSpellInformation) {
    using F = GAME_define::SPELL_FRAME;
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    // Entry 0 of the ability list is the unique ability. The entries after it may be empty.
    const auto unique = Ability_State::Out_Abiity_dat(W::view_unit_ability_knd[0]);
    ASSERT_TRUE(unique);
    w->Push_Ability_info(1);  // an empty slot
    EXPECT_FALSE(w->Ability_info_window->active_self());
    w->Push_Ability_info(0);
    ASSERT_TRUE(w->Ability_info_window->active_self());
    EXPECT_EQ(w->Ability_info_name_text->text(), unique->name);
    EXPECT_EQ(w->Ability_info_text->text(), unique->info);
    w->Push_Ability_info(0);  // the same again closes it
    EXPECT_FALSE(w->Ability_info_window->active_self());
    // -1 stands for "no entry open". Pushing the open entry again goes back to it.
    EXPECT_EQ(w->push_ability_num, -1);
    w->Push_Party_info();
    // The party skill shares the panel and the field push_ability_num with the abilities and is
    // told apart by a number of its own.
    EXPECT_EQ(w->push_ability_num, W::PARTY_SKILL_NUM);
    // The spell information takes the panel's place and makes it forget its entry.
    W::Push_Spell_info(F::FREE_SPELL_02);
    EXPECT_FALSE(w->Ability_info_window->active_self());
    EXPECT_EQ(w->push_ability_num, -1);
    w->Push_Party_info();
    EXPECT_TRUE(w->Ability_info_window->active_self());
    EXPECT_FALSE(w->Spell_info->active_self());
    // The exclusion works in both directions: opening the ability panel closes the spell panel and
    // resets its remembered slot to -1 as well.
    EXPECT_EQ(W::push_spell_num, -1);
    // A tab change closes it too.
    w->Push_Button_TAB_SPELL();
    EXPECT_FALSE(w->Ability_info_window->active_self());
}

TEST_F(StatusWindowTest, TheWalkButtonsDoNothingWithoutAWalkList) {
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    // The list is static, so an earlier opening may have left entries in it.
    W::unit_list.clear();
    w->Push_R_Unit_button();
    EXPECT_EQ(W::view_unit_knd, UK::RURIRUZA_ZE);
    // The walk goes to an owned unit, so the second one has to be in the record before it is
    // shown.
    SAVE_DAT_scr::Add_Unit(UK::INK_BIRD, 1);
    W::unit_list = {UK::RURIRUZA_ZE, UK::INK_BIRD};
    // The index has to point at the unit now shown, because the buttons step from it.
    W::unit_list_index = 0;
    w->Push_R_Unit_button();
    EXPECT_EQ(W::view_unit_knd, UK::INK_BIRD);
    // From index 1 of two units the step to the right wraps to 0. The step to the left below then
    // wraps from 0 back to 1.
    w->Push_R_Unit_button();  // not locked after the first press
    EXPECT_EQ(W::view_unit_knd, UK::RURIRUZA_ZE);
    w->Push_L_Unit_button();
    EXPECT_EQ(W::view_unit_knd, UK::INK_BIRD);
    // Emptied again, as the static list would otherwise reach the next test.
    W::unit_list.clear();
}

TEST_F(StatusWindowTest, SpellInformationShowsCostRankAndAreaAndForgetsTheLastDistance) {
    using F = GAME_define::SPELL_FRAME;
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    w->Push_Button_TAB_SPELL();
    frame();
    // Stops here if the slot has no cell, because at() below would throw.
    ASSERT_TRUE(W::Spell_Frame_list.contains(F::FREE_SPELL_02));
    // The player's own unit shows its use switches.
    EXPECT_TRUE(W::Spell_Frame_list.at(F::FREE_SPELL_02)->Use_Button->active_self());
    W::Push_Spell_info(F::FREE_SPELL_02);
    ASSERT_TRUE(w->Spell_info->active_self());
    EXPECT_EQ(w->Spell_info_mp_text->text(), "112");
    EXPECT_EQ(w->Spell_info_Rank_text->text(), "Rank:01");
    EXPECT_EQ(w->Spell_info_distance_text->text(), "射程：0～2");
    EXPECT_FALSE(w->Spell_info_range_list.empty());
    // An all-range spell: the label, no grid, and no distance left over from the spell before.
    W::Push_Spell_info(F::FREE_SPELL_04);
    EXPECT_EQ(w->Spell_info_mp_text->text(), "561");
    EXPECT_TRUE(w->Spell_info_range_text->active_self());
    // The grid list must be emptied as well, or cells of the spell shown before would lie under
    // the label.
    EXPECT_TRUE(w->Spell_info_range_list.empty());
    EXPECT_EQ(w->Spell_info_distance_text->text(), "");
    // The same slot again closes the panel.
    W::Push_Spell_info(F::FREE_SPELL_04);
    EXPECT_FALSE(w->Spell_info->active_self());
    EXPECT_EQ(W::push_spell_num, -1);
    // The use switch writes through to the record's own slot.
    W::Push_SPELL_SWITCH(F::FREE_SPELL_01);
    // The record keeps its spells under the slot's integer value, and 101 is the one for
    // FREE_SPELL_01. Reading the record again shows that the switch did not merely change the
    // window's copy.
    EXPECT_FALSE(SAVE_DAT_scr::UNIT_DAT(UK::RURIRUZA_ZE)->Spell_dat.at(101)->use_flag);
    EXPECT_EQ(W::Spell_Frame_list.at(F::FREE_SPELL_01)->Use_Button_text->text(), "OFF");
}

TEST_F(StatusWindowTest, TheSpellDescriptionIsHeldAtItsTopWhileThePanelGrows) {
    using F = GAME_define::SPELL_FRAME;
    W::Setup_window_UNITLIST(UK::RURIRUZA_ZE);
    w->Push_Button_TAB_SPELL();
    frame();
    ASSERT_TRUE(w->Spell_info_scroll);
    auto& view = *w->Spell_info_scroll;
    // A description longer than its page, scrolled to its end, as the one shown before may have been left.
    auto scrolled_down = [&view] {
        // The height is forced to 2000 so that there is something to scroll whatever the spell's
        // text is. Position 0 is the end of the page, 1 its top.
        view.content->size.y = 2000.0f;
        view.vertical_position(0.0f);
    };
    W::Push_Spell_info(F::FREE_SPELL_02);
    scrolled_down();
    frame();
    EXPECT_LT(w->Spell_info->scale.x, 1.0f);
    // The panel is still below full scale after one frame, and the position set to 0 just before
    // has been put back to 1.
    EXPECT_EQ(view.vertical_position(), 1.0f);
    for (int i = 0; i < 10; ++i) frame();
    // Stops unless the panel is whole, since the check below is only meant for the time after the
    // growth.
    ASSERT_EQ(w->Spell_info->scale.x, 1.0f);
    // Once whole, the page scrolls as the player leaves it.
    scrolled_down();
    frame();
    EXPECT_EQ(view.vertical_position(), 0.0f);
}

TEST_F(StatusWindowTest, AStageEnemyShowsItsOwnRecordAndNoUseSwitches) {
    using F = GAME_define::SPELL_FRAME;
    // The enemy brings its own level, name, tier and health. The view must take them from here and
    // not from a unit in the player's record.
    STAGE_DAT::Enemy_dat_T e(UK::INK_BIRD, 7);
    e.custom_name = "テスト鳥";
    e.Tier = 2;
    e.SP_MAX_HP = 500;
    W::Setup_window_Stage(e);
    frame();
    EXPECT_EQ(W::Status_window_knd, W::STATUS_WINDOW_KND::BATTLE_ENEMY);
    EXPECT_EQ(w->LV_text->text(), "LV07(90)");
    EXPECT_EQ(W::view_unit_HP, CHAR_DATA_battle::ENEMY_HP(e, false));
    // The value shown is five times what ENEMY_MP returns.
    EXPECT_EQ(W::view_unit_MP, CHAR_DATA_battle::ENEMY_MP(e, false) * 5);
    EXPECT_FALSE(w->Tacticse_frame->active_self());
    for (const auto& [slot, cell] : W::Spell_Frame_list) EXPECT_FALSE(cell->Use_Button->active_self());
    // Bomb open from tier 1, flash bomb from tier 2: both are white at tier 2.
    ASSERT_TRUE(W::Spell_Frame_list.contains(F::FLASH_BOM));
    EXPECT_EQ(W::Spell_Frame_list.at(F::FLASH_BOM)->Spell_name_text->color, theme::text);
    // Tiers: DEEP 01 and 02 attained, 03 and 04 red.
    ASSERT_EQ(W::Tier_list.size(), 4u);
    // Entry i describes DEEP i + 1. At tier 2 the entries 0 and 1 are attained, so entry 2, DEEP
    // 03, is the first in red.
    EXPECT_EQ(W::Tier_list[1]->Name_text->text(), "DEEP 02");
    EXPECT_EQ(W::Tier_list[1]->Info_text->color, theme::text);
    EXPECT_EQ(W::Tier_list[2]->Info_text->color, theme::coral);
    // A name typed in this view reaches no record.
    w->End_NAME_Edit("別名");
    EXPECT_NE(SAVE_DAT_scr::UNIT_DAT(UK::INK_BIRD)->custom_name, "別名");
}

TEST_F(StatusWindowTest, TheGachaViewIsTheCatalogueUnitAtNinetyAndTierFour) {
    W::Setup_window_Gacha(UK::INK_BIRD);
    frame();
    EXPECT_EQ(W::Status_window_knd, W::STATUS_WINDOW_KND::GACHA_VIEW);
    EXPECT_EQ(w->LV_text->text(), "LV90(90)");
    EXPECT_EQ(w->TIER_text->text(), "04");
    // At tier 4 both the party skill and the unique ability count as unlocked.
    EXPECT_TRUE(W::view_party_skill_flag && W::view_unique_ability_flag);
    EXPECT_EQ(W::view_unit_role_knd, CHAR_DATA_battle::ROLE_KND::ATTACKER);
    EXPECT_FALSE(w->Tacticse_frame->active_self());
    EXPECT_FALSE(w->TAB_Eff->active_self());
    for (const auto& [slot, cell] : W::Spell_Frame_list) EXPECT_FALSE(cell->Use_Button->active_self());
    // Every DEEP is attained.
    for (const auto& c : W::Tier_list) EXPECT_EQ(c->Info_text->color, theme::text);
    // The tier help explains each ability once, in order of first appearance.
    w->Help->Open_Help_Window();
    const auto& tiers = CHAR_DATA_battle::Out_Unit_base_dat(UK::INK_BIRD).Tier_dat;
    // Guards the access to the first ability of the first tier just below.
    ASSERT_FALSE(tiers[0].empty());
    const auto first = Ability_State::Out_Abiity_dat(tiers[0][0]);
    const auto text = w->Help->Help_Main_Text->text();
    EXPECT_TRUE(text.starts_with("◎【" + first->name + "】\n　　"));
    // The first and the last find give the same place, so the heading occurs exactly once, even if
    // several tiers hold the ability.
    EXPECT_EQ(text.find("◎【" + first->name + "】"), text.rfind("◎【" + first->name + "】"));
}

TEST_F(StatusWindowTest, TheGachaRatingCountsNoAbilityBeyondTheTierLists) {
    // The unit built for the view learns nothing and has no unique ability: its rating is its stats, its
    // catalogue spells and the four tier lists, while the pane still lists the catalogue's abilities.
    for (UK k : CHAR_DATA_battle::UNIT_KND_ALL()) {
        if (k == UK::None) continue;
        const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(k);
        W::Setup_window_Gacha(k);
        // Takes the stats from the view itself, so only the choice of spells and abilities is
        // under test here. ability_dat starts out empty and gets nothing but the tier lists.
        CHAR_DATA_battle::STRENGTH_DAT_T s{.MAX_HP = W::view_unit_HP,
                                           .MAX_MP = W::view_unit_MP,
                                           .ATK = W::view_unit_ATK,
                                           .DEF = W::view_unit_DEF,
                                           .S_ATK = W::view_unit_S_ATK,
                                           .S_DEF = W::view_unit_S_DEF,
                                           .SPD = W::view_unit_SPD,
                                           .CRI = W::view_unit_CRI,
                                           .AVD = W::view_unit_AVD,
                                           .LUK = W::view_unit_LUK,
                                           .MOV = W::view_unit_MOV,
                                           .spell_dat = m.ini_spell_dat};
        // The unique ability is left out on purpose. If the view's rating counted it, the
        // comparison below would differ for a unit whose unique ability adds strength.
        CHAR_DATA_battle::strength_rules::append_tier_lists(s.ability_dat, k, 4);
        EXPECT_EQ(W::view_unit_strength, CHAR_DATA_battle::Calc_STRENGTH(s)) << base::enum_name(k);
        // Left out of the rating, the unique ability must still stand in the pane's first entry.
        EXPECT_EQ(W::view_unit_ability_knd[0], m.unique_ability) << base::enum_name(k);
    }
    W::Setup_window_Gacha(UK::RURIRUZA_ZE);
    // The loop compares two results of the same Calc_STRENGTH and would not notice a change in
    // that formula. This fixed number does.
    EXPECT_EQ(W::view_unit_strength, 5747);
}

TEST_F(StatusWindowTest, ABattleUnitShowsItsEffectsAndWalksItsSide) {
    // Owns the units for the whole test. The window keeps the address of the one shown, so this
    // object must outlive the view.
    Battle_fixture_units units;
    auto& a = units.add(UK::RURIRUZA_ZE);
    // The buff's level is -2 and it lasts 3 turns, which are the numbers in the two texts below.
    a.Set_Buff(Spell_State::BUFF_KND::ATK, -2, 3);
    W::Setup_window_BATTLE(a);
    frame();
    EXPECT_EQ(W::Status_window_knd, W::STATUS_WINDOW_KND::BATTLE_FRIEND);
    EXPECT_TRUE(w->TAB_Eff->active_self());
    ASSERT_EQ(W::Eff_list.size(), 1u);
    EXPECT_EQ(W::Eff_list[0]->Name_text->text(),
              std::string(*Spell_State::BUFF_NAME(Spell_State::BUFF_KND::ATK)) + "[-2]");
    EXPECT_EQ(W::Eff_list[0]->Turn_text->text(), "残り3ターン");
    EXPECT_EQ(w->Eff_Content->size.y, 240.0f);
    // The base values are the unit's own, so only the lowered attack shows as a difference.
    EXPECT_EQ(W::view_unit_base_HP, a.HP_base);
    // A difference of 0 would also come out if both values were 0, so the base has to be above it.
    EXPECT_GT(W::view_unit_base_HP, 0);
    EXPECT_EQ(W::view_unit_add_HP, 0);
    EXPECT_LT(W::view_unit_add_ATK, 0);
    // Without a battle there is no roster to walk.
    w->Push_R_Unit_button();
    EXPECT_EQ(W::Now_Unit, &a);
    w->Push_Retrun_BUTTON();
    // Closing drops the pointer to the unit while the unit still exists.
    EXPECT_EQ(W::Now_Unit, nullptr);
}

// The code names of the enumerations whose members the window names: none of them is a word of the game's own.
std::set<std::string> code_names() {
    std::set<std::string> names;
    auto add = [&names](const base::EnumTable& t) {
        // Takes the names as declared in the enumeration tables, so a newly added member is
        // covered without a change here.
        for (const auto& m : t.declared()) names.insert(m.name);
    };
    add(base::enum_table<UK>());
    add(base::enum_table<Spell_State::SPELL_KND>());
    add(base::enum_table<Ability_State::ABILITY_KND>());
    add(base::enum_table<GAME_define::SPELL_FRAME>());
    add(base::enum_table<Spell_State::ELEMENT_KND>());
    add(base::enum_table<Spell_State::BUFF_KND>());
    add(base::enum_table<Spell_State::SP_BUFF_KND>());
    add(base::enum_table<Spell_State::TYPE_KND>());
    add(base::enum_table<CHAR_DATA_battle::ROLE_KND>());
    add(base::enum_table<CHAR_DATA_battle::POSITION_KND>());
    add(base::enum_table<CHAR_DATA_battle::NATURE_KND>());
    add(base::enum_table<CHAR_DATA_battle::RACE_KND>());
    add(base::enum_table<CHAR_DATA_battle::OPUS_KND>());
    // The stats' short names are the game's own words too (the stat captions, "HP+5%").
    for (const char* stat : {"HP", "MP", "ATK", "DEF", "SPD", "CRI", "AVD", "LUK", "MOV"}) names.erase(stat);
    return names;
}

// The words of a drawn text written in Latin letters, digits and underscores, its colour tags left out.
std::vector<std::string> latin_words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool in_tag = false;
    // The added space ends the last word, which would otherwise never be pushed.
    for (const char ch : text + ' ') {
        // The tag starts before the letter test and ends after it, so nothing between the brackets
        // becomes a word: "HP<color=red>ATK_UP</color>" gives HP and ATK_UP. A "<" that is never
        // closed hides the rest of the text.
        if (ch == '<') in_tag = true;
        // The cast is needed because the Japanese text has bytes above 127, which may be negative
        // as char, and isalnum is undefined for such values. The underscore counts as a letter, so
        // that a name like FREE_SPELL_02 stays one word.
        if (!in_tag && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) {
            word += ch;
            continue;
        }
        if (ch == '>') in_tag = false;
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    return words;
}

TEST_F(StatusWindowTest, NoTextNamesAKindByItsCodeName) {
    using F = GAME_define::SPELL_FRAME;
    const auto codes = code_names();
    // Collects the hits instead of stopping at the first, so one run reports them all, and the
    // same text under the same label only once.
    std::set<std::string> found;
    auto check = [&](const engine::Object& under, const std::string& who) {
        std::vector<engine::Text*> texts;
        under.get_all_in_children(texts, true);
        for (auto* t : texts)
            for (const auto& word : latin_words(t->text()))
                if (codes.contains(word)) found.insert(who + ": \"" + t->text() + "\"");
    };
    auto look = [&](const std::string& who) {
        // Opened before the check, so that the help text belongs to the unit now shown.
        w->Help->Open_Help_Window();
        check(w->object(), who);
        // Every slot's information as well, the empty ones included.
        for (auto s : base::enum_values<F>()) {
            W::Push_Spell_info(s);
            check(*w->Spell_info, who);
        }
    };
    for (UK k : CHAR_DATA_battle::UNIT_KND_ALL()) {
        if (k == UK::None || k == UK::Test) continue;
        // The window's own view reads the record, so the unit has to be added before it is opened.
        SAVE_DAT_scr::Add_Unit(k, 1);
        W::Setup_window_UNITLIST(k);
        look("own " + base::enum_name(k));
        W::Setup_window_Gacha(k);
        look("gacha " + base::enum_name(k));
    }
    // Each enemy once for what it is named by: its kind, tier, spells and abilities (its level and stats name none).
    std::set<std::string> seen;
    for (const auto& [key, stage] : STAGE_DAT::get_STAGE_DAT())
        for (const auto& [diff, enemies] : stage->e_dat)
            for (const auto& e : enemies) {
                // The key joins everything that can bring a name into the window, in the form
                // kind/tier/spell/ability. Two enemies that differ only in level or stats share a
                // key and are looked at once.
                std::string what = base::enum_name(e.Enemy_knd) + "/" + std::to_string(e.Tier);
                for (const auto& [slot, spell] : e.SP_spell) what += "/" + base::enum_name(spell.spell_knd);
                for (const auto& [n, a] : e.SP_ability_knd) what += "/" + base::enum_name(a);
                // insert reports false for a key that is already there. The stage in a message is
                // therefore the first one in which such an enemy stands.
                if (!seen.insert(what).second) continue;
                W::Setup_window_Stage(e);
                look("stage " + base::enum_name(key) + " " + what);
            }
    std::string all;
    for (const auto& f : found) all += f + "\n";
    // The message is cut to 4000 bytes, while the number in front still counts all hits.
    EXPECT_TRUE(found.empty()) << found.size() << " texts:\n" << all.substr(0, 4000);
}

TEST(StatusWindowTexts, ResistanceBandsAndDifferences) {
    struct Case {
        float v;
        std::string line;
    };
    // The three huge values are markers and carry no number in the text. 無効 belongs to exactly
    // 100: 100.5 falls into 大耐性 like 75. The lower bounds are part of their bands, so 50 is 耐性 and
    // 49.5 is 通常, and on the other side -50 is 弱点 while -49.5 is still 通常.
    const Case cases[] = {
        {9999999.0f, "火：<color=#00dcdc>完全無効</color>\n"},  {999999.0f, "火：<color=#00dc00>吸収</color>\n"},
        {99999.0f, "火：<color=#dc00dc>反射</color>\n"},        {100.0f, "火：<color=#dcdc00>無効(100)</color>\n"},
        {100.5f, "火：<color=#0020ec>大耐性(100.5)</color>\n"}, {75.0f, "火：<color=#0020ec>大耐性(75)</color>\n"},
        {50.0f, "火：<color=#0050dc>耐性(50)</color>\n"},       {49.5f, "火：<color=#dcdcdc>通常(49.5)</color>\n"},
        {-49.5f, "火：<color=#dcdcdc>通常(-49.5)</color>\n"},   {-50.0f, "火：<color=#dc5000>弱点(-50)</color>\n"},
        {-100.0f, "火：<color=#ec2000>大弱点(-100)</color>\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(units::resist_line("火", c.v), c.line) << c.v;
    // A gain is tagged red and a loss blue. Whole numbers are written as they are, fractions with
    // two decimals, and a difference of 0 gives no text, so the caller can append the result
    // without a test.
    EXPECT_EQ(units::add_text(3), "<color=#dc0000> (+3)</color>");
    EXPECT_EQ(units::add_text(-2), "<color=#0000dc> (-2)</color>");
    EXPECT_EQ(units::add_text(0), "");
    EXPECT_EQ(units::add_text(0.5f), "<color=#dc0000> (+0.50)</color>");
    EXPECT_EQ(units::add_text(0.0f), "");
}

}  // namespace
