/*
 * Checks the sound-effect and music controls on a world that is rebuilt for each test. The fixture
 * clears the sound table's flags and its timer, fills the catalogues and records, then puts both
 * services on a persistent object, so that stepping frames drives them. Sound requests, volumes
 * and lists are read back from the namespaces' shared state, which is why the tests set or restore
 * the parts they depend on. No audio device is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/catalogue_fill.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"

using SE_control::SE_KND;

namespace {
struct SoundTest : ::testing::Test {
    void SetUp() override {
        engine::World::get().reset();
        // No kind still inside the 0.1 s window of a sound an earlier test asked for.
        for (auto it = SE_control::SE_dat.begin(); it != SE_control::SE_dat.end(); ++it) it.value().Play_flag = false;
        // The timer outlives the test that ran it, so leftover time would make the first window
        // shorter than 0.1 s.
        SE_control::SE_interval = 0.0f;
        app::fill_catalogues();
        SAVE_DAT_scr::Create_Records();
        engine::World::get().register_scene("A", [](engine::Scene&) {});
        auto& top = engine::World::get().persistent().add("Startup");
        top.add<SE_control::Service>();
        top.add<BGM_control::Service>();
        engine::World::get().load_scene("A");
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::get().frame(1.0 / 60);
    }
    // Uses at(), which throws for a kind absent from the table, where operator[] could quietly add
    // one.
    bool flagged(SE_KND k) { return SE_control::SE_dat.at(k).Play_flag; }
};
}  // namespace

TEST_F(SoundTest, TableHoldsEveryKindAndASecondFillChangesNothing) {
    EXPECT_EQ(SE_control::SE_dat.size(), 164u);
    EXPECT_EQ(SE_control::SE_dat.at(SE_KND::None).vol, 1.0f);
    EXPECT_EQ(SE_control::SE_dat.at(SE_KND::CANCEL_01).vol, 0.2f);
    EXPECT_EQ(SE_control::address(SE_KND::WORKER_SEL_01), "Sound/SE/Cafe/server_sel_01.mp3");
    // SetUp has already filled the table, so this is a repeat, and the size must stay at 164.
    SE_control::Setup_SEdat();
    EXPECT_EQ(SE_control::SE_dat.size(), 164u);
    EXPECT_EQ(BGM_control::BGM_dat.size(), 21u);
    EXPECT_EQ(BGM_control::BGM_dat.at(BGM_control::BGM_KND::MENU_ETC).endTime, 117.499f);
}

TEST_F(SoundTest, AKindSoundsOncePerWindowAndFlagsClearEveryTenthOfASecondOrWhilePaused) {
    // Built-in kinds need no asset, so they show the window without an error.
    SE_control::SE_interval = 0.0f;
    // The first request adds its object and sets the kind's flag; the size taken next is what the
    // repeated request is measured against.
    SE_control::Start_SE(SE_KND::OP_SELECT);
    const auto objects = SE_control::SE_list.size();
    SE_control::Start_SE(SE_KND::OP_SELECT);
    EXPECT_EQ(SE_control::SE_list.size(), objects);  // the second request in the window is dropped
    SE_control::Start_SE(SE_KND::OP_START);
    EXPECT_TRUE(flagged(SE_KND::OP_START));
    // Five frames gather 5/60 s, about 0.083 s, which is still inside the window.
    frames(5);
    EXPECT_TRUE(flagged(SE_KND::OP_SELECT));
    frames(1);  // the sixth frame gathers 0.1 s
    EXPECT_FALSE(flagged(SE_KND::OP_SELECT));
    // With the scale at 0 no game time passes, so the flag cleared after one frame cannot come
    // from the 0.1 s timer.
    engine::time::scale(0.0f);
    SE_control::Start_SE(SE_KND::OP_SELECT);
    frames(1);
    EXPECT_FALSE(flagged(SE_KND::OP_SELECT));
    engine::time::scale(1.0f);
}

TEST_F(SoundTest, SoundObjectsAreNamedByCountAndSweptWhenSilent) {
    SE_control::Start_SE(SE_KND::OP_SELECT);
    ASSERT_FALSE(SE_control::SE_list.empty());
    EXPECT_EQ(SE_control::SE_list.back()->name, "SE_dat_00");
    frames(2);  // no device: nothing plays, so the object goes
    EXPECT_TRUE(SE_control::SE_list.empty());
}

TEST_F(SoundTest, BattleListAlwaysHoldsTheTurnLimitSlashAndOneDeathVoicePerReiKun) {
    const auto fixed = SE_control::Get_SE_path_BATTLE({});
    EXPECT_EQ(fixed.size(), 33u);
    EXPECT_NE(std::find(fixed.begin(), fixed.end(), "Sound/SE/Spell/Battle_Slash_01.mp3"), fixed.end());
    SE_control::UnitSounds rei{.ALL_Spell_list = {}, .App_knd = CHAR_DATA_battle::UNIT_KND::REI_KUN};
    // Two identical units give two death voices: this entry is added per unit and is not merged,
    // unlike the spell sounds below.
    const auto two = SE_control::Get_SE_path_BATTLE({rei, rei});
    EXPECT_EQ(std::count(two.begin(), two.end(), "Sound/SE/Spell/Battle_Rei_Kun_Death_Voice.mp3"), 2);
    // A spell's sound that the fixed part already lists is not listed again.
    std::optional<Spell_State::SPELL_KND> slash_spell;
    // Looks the spell up through its effect instead of naming one, so the test does not hang on a
    // particular spell. There is no break, so the last match is kept.
    for (auto s : Spell_State::SPELL_KND_ALL()) {
        const auto eff = Spell_State::Out_spell_state(s).eff_knd;
        if (eff == Effect_dat::EFFECT_KND::None) continue;
        const auto& names = Effect_dat::EFFECT_KND_dat.at(eff).se_knd;
        if (std::find(names.begin(), names.end(), "BATTLE_SLASH_02") != names.end()) slash_spell = s;
    }
    // Reading an empty optional is undefined, so the test has to stop here when no spell uses the
    // sound.
    ASSERT_TRUE(slash_spell);
    SE_control::UnitSounds slasher{.ALL_Spell_list = {*slash_spell}, .App_knd = CHAR_DATA_battle::UNIT_KND::None};
    const auto one = SE_control::Get_SE_path_BATTLE({slasher, slasher});
    EXPECT_EQ(std::count(one.begin(), one.end(), "Sound/SE/Spell/Battle_Slash_02.mp3"), 1);
    const auto common = SE_control::Get_SE_path_COMMON();
    EXPECT_EQ(common.size(), 14u);
    EXPECT_EQ(common.back(), "Sound/SE/Cafe/sidemenu_close.mp3");
}

TEST_F(SoundTest, MusicVolumeFollowsTheSettingAndTheCurrentTrackIsNotRestarted) {
    using BGM_control::BGM_KND;
    SAVE_DAT_scr::BGM_VAL(0.5f);
    // Set directly, so that there is a current kind for the volume to follow without starting a
    // track.
    BGM_control::now_BGM_knd = BGM_KND::QZ_KUROHEBI;
    BGM_control::Reset_BGM_vol();
    EXPECT_FLOAT_EQ(BGM_control::BGM_Audio->volume(), 0.1f);
    // Asking for None leaves the current kind alone; only Stop_BGM below sets it back to None.
    BGM_control::Start_BGM(BGM_KND::None);
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::QZ_KUROHEBI);
    BGM_control::Stop_BGM();
    EXPECT_EQ(BGM_control::now_BGM_knd, BGM_KND::None);
    SAVE_DAT_scr::BGM_VAL(0.2f);
    BGM_control::Reset_BGM_vol();  // nothing current: unchanged
    EXPECT_FLOAT_EQ(BGM_control::BGM_Audio->volume(), 0.1f);
}
