// A player's battles by pointer in the real scene, over records prepared on disk: the first stage's normal attack
// and first spell from beside the enemy, a level-90 unit's charged spell, a bomb at tier 1 and tier 0, and a
// defence buff that lifts at its turn start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "battle_scene_fixture.h"
#include "record/store_life.h"
#include "ui/theme.h"

using namespace battle_test;
using STAGE_DAT::STAGE_KND;
using PH = GameManager_BATTLE::BATTLE_PHASE;
using UK = CHAR_DATA_battle::UNIT_KND;

namespace {

constexpr auto FIRST = STAGE_KND::BN_QZ_YABUSAME_01_01;

class BattleJourneyTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        SAVE_DAT_scr::AUTO_BATTLE_FLAG(false);
        SAVE_DAT_scr::NOW_STAMINA(999);
    }

    // Frames of 1/60 s until the condition holds; false when the budget runs out first.
    bool until(const std::function<bool()>& done, int frames = 20'000) {
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            frame(1.0 / 60);
        }
        return done();
    }
    // The player steers this friend: its main phase with the panel up and drawn.
    bool players_turn(battle_ui::BattleStage& s, const Unit& u) {
        const bool up = until([&] {
            return s.battle->Battle_Phase == PH::UNIT_MAIN && s.battle->Now_Battle_unit() == &u &&
                   battle_ui::Action_Button_Base::Get_Active_flag();
        });
        frame(1.0 / 60);
        return up;
    }
    // The first stage, saved to disk, loaded under seeds until friend and enemy stand in one row (3 cells apart).
    battle_ui::BattleStage* first_stage_in_a_row() {
        EXPECT_TRUE(SAVE_DAT_scr::Save_SaveData());
        for (std::uint64_t seed = 1; seed < 60; ++seed) {
            base::rng::seed(seed);
            auto* s = load(FIRST, GAME_DATA::DIFF_KND::EASY, false);
            if (!s || !s->battle) return nullptr;
            if (s->battle->friends()[0]->Grid_XY.y == s->battle->enemies()[0]->Grid_XY.y) return s;
        }
        return nullptr;
    }
    // The panel's button by its object's name ("Attack", "Spell_01" … "Spell_04", "Stanby", "Charge_Keep").
    battle_ui::Action_Button& button(battle_ui::BattleStage& s, const std::string& name) {
        for (auto& b : s.panel->Button_dat)
            if (b && b->object().name == name) return *b;
        throw std::runtime_error("no button " + name);
    }
    // The decision button, once the canvas has judged the aim on a drawn frame.
    void decide(battle_ui::BattleStage& s) {
        frame(1.0 / 60);
        s.canvas->OnClick_Button(*s.canvas->Decision_button);
    }
};

}  // namespace

TEST_F(BattleJourneyTest, BesideTheEnemyTheAttackAndTheFirstSpellHitAsPreviewed) {
    GAME_define::NON_LUCK_FLAG = true;  // no misses and no critical hits: the plain numbers
    for (const bool spell : {false, true}) {
        SCOPED_TRACE(spell ? "正拳突き" : "通常攻撃");
        weak_team(GAME_DATA::BATTLE_MAMBER::MAMBER_01);
        auto* s = first_stage_in_a_row();
        ASSERT_NE(s, nullptr);
        Unit& f = *s->battle->friends()[0];
        Unit& e = *s->battle->enemies()[0];
        ASSERT_TRUE(players_turn(*s, f));
        const Cell beside{e.Grid_XY.x - 1, e.Grid_XY.y};
        s->Click_Cell(beside.x, beside.y);
        EXPECT_EQ(f.Move_Grid_XY, beside);
        auto& b = button(*s, spell ? "Spell_01" : "Attack");
        if (spell) {
            EXPECT_EQ(b.Top_text->text(), "MP:81");
        }
        b.Click_Button();
        s->Click_Cell(e.Grid_XY.x, e.Grid_XY.y);
        // The strike hurts at rate -1, 正拳突き at -1.8, both at level 0: with the friend's ATK 46 against the
        // enemy's DEF 37 that is 46 x 0.9 - 37 x 0.4 = 26.6, cut to 26, and 1.8 x 26.6 = 47.88, cut to 47. The
        // preview and the hit take that from its 30 HP.
        const std::int32_t hp = e.st.HP;
        ASSERT_EQ(hp, 30);
        ASSERT_EQ(f.st.ATK, 46);
        ASSERT_EQ(e.st.DEF, 37);
        const std::int32_t left = spell ? 0 : 30 - 26;
        EXPECT_TRUE(e.Expect_HP_flag);
        EXPECT_EQ(e.Expect_HP_val, left);
        decide(*s);
        ASSERT_TRUE(until([&] { return e.st.HP < hp; }));
        EXPECT_EQ(f.Grid_XY, beside);
        EXPECT_EQ(e.st.HP, left);
        if (!spell) {
            EXPECT_GT(e.st.HP, 0) << "the strike alone does not fell it";
            continue;
        }
        // 正拳突き for 81 MP fells it, and the battle is won.
        EXPECT_EQ(f.st.MP, 125 - 81);
        EXPECT_EQ(e.st.HP, 0);
        ASSERT_TRUE(until([&] { return s->result_shown; }));
        EXPECT_EQ(s->battle->Battle_end_knd, GameManager_BATTLE::BATTLE_END_KND::VICTORY);
        EXPECT_TRUE(failures.empty());
        EXPECT_FALSE(Error_Window::Error_flag);
    }
}

TEST_F(BattleJourneyTest, ALevelNinetyUnitAimsItsFourthSpellAcrossTheBoardAndPaysWhenItGoesOff) {
    team(GAME_DATA::BATTLE_MAMBER::MAMBER_01, {UK::RURIRUZA_ZE}, 90, 0);
    ASSERT_TRUE(SAVE_DAT_scr::Save_SaveData());
    base::rng::seed(5);
    auto* s = load(FIRST, GAME_DATA::DIFF_KND::EASY, false);
    ASSERT_NE(s, nullptr);
    Unit& f = *s->battle->friends()[0];
    Unit& e = *s->battle->enemies()[0];
    ASSERT_TRUE(players_turn(*s, f));
    EXPECT_EQ(f.st.MP, 1136);
    auto& fourth = button(*s, "Spell_04");
    EXPECT_EQ(fourth.Top_text->text(), "MP:561");
    EXPECT_EQ(fourth.Spell_spd_text->text(), "02");
    fourth.Click_Button();
    // It reaches the whole board: the enemy three columns off is previewed at once.
    EXPECT_EQ(e.Grid_XY.x - f.Grid_XY.x, 3);
    EXPECT_TRUE(e.Expect_HP_flag);
    EXPECT_LT(e.Expect_HP_val, e.st.HP);
    decide(*s);
    // Turn 2: still charging, one turn left; keeping the charge ends the turn.
    ASSERT_TRUE(until([&] { return s->battle->Turn_now_num == 2; }));
    ASSERT_TRUE(players_turn(*s, f));
    ASSERT_TRUE(battle_ui::Action_Button_Base::Charge_window->active_self());
    EXPECT_EQ(s->panel->Spell_num_text->text(), "残り[1ターン]");
    EXPECT_EQ(f.st.MP, 1136);
    button(*s, "Charge_Keep").Click_Button();
    // Turn 3: it goes off where the enemy stands now, and the MP is paid.
    ASSERT_TRUE(until([&] { return s->battle->Turn_now_num == 3; }));
    ASSERT_TRUE(players_turn(*s, f));
    EXPECT_EQ(s->panel->Charge_keep_text->text(), "発動！");
    button(*s, "Charge_Keep").Click_Button();
    ASSERT_TRUE(until([&] { return !e.survive_flag(); }));
    EXPECT_EQ(f.st.MP, 1136 - 561);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BattleJourneyTest, ABombAtTierOneTakesThreeFromTheStockAndNoMp) {
    for (const std::int32_t tier : {0, 1}) {
        SCOPED_TRACE(tier);
        team(GAME_DATA::BATTLE_MAMBER::MAMBER_01, {UK::RURIRUZA_ZE}, 1, tier);
        ASSERT_TRUE(SAVE_DAT_scr::Save_SaveData());
        base::rng::seed(5);
        auto* s = load(FIRST, GAME_DATA::DIFF_KND::EASY, false);
        ASSERT_NE(s, nullptr);
        Unit& f = *s->battle->friends()[0];
        ASSERT_TRUE(players_turn(*s, f));
        EXPECT_EQ(BATTLE_DATA::HAVE_BOM_NUM(), 5);
        s->panel->Push_BOM_FLASH_Button();
        ASSERT_TRUE(s->panel->Bom_Window->active_self());
        s->panel->Push_BOM_Button();
        if (tier == 0) {
            // Sealed: the window stays, the button is dark red and nothing is chosen.
            EXPECT_TRUE(s->panel->Bom_Window->active_self());
            EXPECT_FALSE(f.bom_flag);
            EXPECT_FALSE(s->panel->Bom_Can_flag);
            continue;
        }
        const std::int32_t mp = f.st.MP;
        decide(*s);
        ASSERT_TRUE(until([&] { return BATTLE_DATA::HAVE_BOM_NUM() != 5; }));
        EXPECT_EQ(BATTLE_DATA::HAVE_BOM_NUM(), 2);
        EXPECT_EQ(f.st.MP, mp);
        EXPECT_TRUE(failures.empty());
    }
}

TEST_F(BattleJourneyTest, ADefenceBuffOnItselfLiftsAtItsFourthTurnStartAfterTheCast) {
    // A fairy of level 50 among six: its first spell raises its own defence.
    ASSERT_EQ(STAGE_DAT::Out_Stage_dat(STAGE_KND::ZBC_01)->unit_num, GAME_DATA::BATTLE_MAMBER::MAMBER_06);
    team(GAME_DATA::BATTLE_MAMBER::MAMBER_06, {UK::YOUSEI_SLASH}, 50, 0);
    ASSERT_TRUE(SAVE_DAT_scr::Save_SaveData());
    base::rng::seed(5);
    auto* s = load(STAGE_KND::ZBC_01, GAME_DATA::DIFF_KND::EASY, false);
    ASSERT_NE(s, nullptr);
    Unit& f = *s->battle->friends()[0];
    ASSERT_EQ(f.char_base_knd(), UK::YOUSEI_SLASH);
    ASSERT_TRUE(players_turn(*s, f));
    EXPECT_EQ(f.st.DEF, 202);
    button(*s, "Spell_01").Click_Button();
    s->Click_Cell(f.Grid_XY.x, f.Grid_XY.y);
    decide(*s);
    ASSERT_TRUE(until([&] { return f.buff(Spell_State::BUFF_KND::DEF).val != 0; }));
    EXPECT_EQ(f.buff(Spell_State::BUFF_KND::DEF).val, 1);
    // The field shows the portrait's badge beside the unit: a green frame for a raise, and the value.
    const auto& field = *std::find_if(s->units.begin(), s->units.end(), [&](const auto& v) { return v.unit == &f; });
    const auto badge_shown = [&] { return field.buff_icon->object().parent()->active_in_hierarchy(); };
    ASSERT_TRUE(until(badge_shown, 10));
    EXPECT_EQ(field.buff_frame->color, theme::jade);
    EXPECT_EQ(field.buff_val_obj->text(), "1");
    // Once its turn has ended the stats are counted again with the buff.
    ASSERT_TRUE(until([&] { return s->battle->Now_Battle_unit() != &f || s->battle->Turn_now_num > 1; }));
    EXPECT_EQ(f.st.DEF, 222);
    // Its turns stand by from here; the buff runs out at a later turn's start and says so.
    const std::int32_t cast_turn = s->battle->Turn_now_num;
    std::string lifted;
    ASSERT_TRUE(until([&] {
        if (s->battle->Now_Battle_unit() == &f && battle_ui::Action_Button_Base::Get_Active_flag() &&
            s->battle->Battle_Phase == PH::UNIT_MAIN &&
            s->battle->Sel_F_unit_step == GameManager_BATTLE::SEL_F_UNIT_STEP::MOVE_AND_ACTION) {
            frame(1.0 / 60);
            button(*s, "Stanby").Click_Button();
            decide(*s);
        }
        if (f.Action_text_shown && f.Action_text.find("解除[") != std::string::npos) lifted = f.Action_text;
        return !lifted.empty() || s->result_shown;
    }));
    EXPECT_NE(lifted.find("解除[防御]"), std::string::npos) << lifted;
    EXPECT_EQ(s->battle->Turn_now_num, cast_turn + 4);
    ASSERT_TRUE(players_turn(*s, f));
    EXPECT_EQ(f.st.DEF, 202);
    EXPECT_FALSE(badge_shown()) << "no buff, no badge";
    EXPECT_TRUE(failures.empty());
}
