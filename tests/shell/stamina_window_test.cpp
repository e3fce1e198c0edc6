/*
 * Drives the stamina recovery window through its click methods and compares its texts and counts
 * with the saved gem and stamina values. Each test sets the record first and then calls Setup,
 * which starts a new choice; plus clicks only raise the planned amount, and the enter click spends
 * it.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "shell/stamina_window.h"

namespace {
struct StaminaWindowTest : ::testing::Test {
    Stamina_Recover_Window* w = nullptr;
    int saves = 0;
    void SetUp() override {
        engine::World::get().reset();
        app::fill_catalogues();
        SAVE_DAT_scr::Create_Records();
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            engine::Ref<Stamina_Recover_Window> ref;
            shell::stamina_window().into(ref).hidden().mount(root);
            // Filled while the scene is being built, so w is usable only after load_scene.
            w = ref.get();
        });
        engine::World::get().load_scene("A");
        engine::World::get().frame(1.0 / 60);
    }
    std::string text(engine::Ref<engine::Text>& t) { return t ? t->text() : "(none)"; }
};
}  // namespace

TEST_F(StaminaWindowTest, GemStepsStopWhenUnaffordableAndTheTextsShowTheSums) {
    SAVE_DAT_scr::GEM(120);
    SAVE_DAT_scr::NOW_STAMINA(150);
    w->Setup(15);
    EXPECT_EQ(text(w->Lack_text), "不足スタミナ\n15");
    // Each step costs 50 gems and gives 50 stamina. Two steps take 100 of the 120 gems; the third
    // would need 150 and is refused.
    for (int i = 0; i < 3; ++i) w->Click_Gem_Plus();
    EXPECT_EQ(w->use_GEM_num, 2);
    EXPECT_EQ(text(w->Gem_text), "×100：120→20");
    EXPECT_EQ(text(w->Stamina_text), "スタミナ：150→<color=#00ff00>250</color>");
    w->Setup(0);
    EXPECT_EQ(text(w->Lack_text), "");
    SAVE_DAT_scr::GEM(100000);
    SAVE_DAT_scr::NOW_STAMINA(0);
    // All twenty steps are accepted: 20 × 50 = 1,000 gems, enough to show the thousands
    // separators.
    for (int i = 0; i < 20; ++i) w->Click_Gem_Plus();
    EXPECT_EQ(text(w->Gem_text), "×1,000：100,000→99,000");
}

TEST_F(StaminaWindowTest, TheCommitSpendsOnceAndTheRecordClampsTheLastStep) {
    SAVE_DAT_scr::GEM(100);
    SAVE_DAT_scr::NOW_STAMINA(990);
    w->Setup(0);
    w->Click_Gem_Plus();
    w->Click_Gem_Plus();  // 990 + 50 > 998: refused
    EXPECT_EQ(w->use_GEM_num, 1);
    w->Click_Stamina_Enter();
    EXPECT_EQ(SAVE_DAT_scr::NOW_STAMINA(), 999);
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 50);
    // The report shows the plain sum, 990 + 50 = 1040, although the record stopped at 999.
    EXPECT_EQ(text(w->Stamina_Report_Text), "990　→　1040");
    w->Click_Stamina_Enter();  // the counts were spent: nothing more
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 50);
    EXPECT_EQ(w->recover_val, 0);
}
