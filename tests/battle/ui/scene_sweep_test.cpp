// Every stage at every difficulty it has, under auto battle in the real battle scene (effects, pop-ups, portraits,
// menus and the result window), with a weak and with a strong team: each battle reaches its result window with no
// exception and no error window, and the same seed plays the same battle.
#include <gtest/gtest.h>

#include <set>

#include "../core/battle_fixture.h"
#include "base/files.h"
#include "battle/ui/battle_hooks.h"
#include "battle/ui/battle_scene.h"
#include "battle/ui/battle_stage.h"
#include "engine/platform/platform.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "shell/asset_lists.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "story/tree/story_tree.h"

using namespace battle_test;
using STAGE_DAT::STAGE_KND;

namespace {

std::string pack_dir() {
    return std::string(VIRELLE_BUILD_DIR) + "/../pack";
}

class SceneSweepTest : public BattleTest, public ::testing::WithParamInterface<STAGE_KND> {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        static bool drawn = false;
        if (!drawn) {
            engine::render::register_game_sorting_layers();
            engine::render::init_shape_textures(engine::platform::memory_textures());
            engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
            drawn = true;
        }
        engine::World::get().on_exception = [this](const std::exception& e) { failures.push_back(e.what()); };
        Error_Window::Error_flag = false;
        battle_ui::register_battle_assets();
        static const std::string pack = base::files::read(pack_dir() + "/catalogue.json").value_or("");
        catalogue = pack;
    }
    void TearDown() override {
        engine::World::get().reset();
        engine::World::get().on_exception = nullptr;
        BattleTest::TearDown();
    }

    // Plays the stage in the scene until its result window shows; the stage component at the end.
    battle_ui::BattleStage* play(STAGE_KND key, GAME_DATA::DIFF_KND diff) {
        for (const auto& [path, node] : STORY_DAT::Story_tree())
            if (node->stage_knd == key) {
                STORY_DAT::Story_now_path = path;
                break;
            }
        STORY_DAT::Sel_Diff_knd = diff;
        // Stands in for the loading scene: every address of the battle's list counts as loaded, so that a lookup
        // of any other address raises the error window, as a missing asset would.
        auto& world = engine::World::get();
        world.reset();
        Load_Asset::reset();
        // Effects come from the baked pack when there is one, so their particles run too.
        for (const auto& a : Scene_Load::Get_Scean_Asset_Path(Scene_Load::SCENE_KND::BATTLE, true)) {
            auto asset = std::make_shared<Load_Asset::Asset>();
            if (a.ends_with(".asset"))
                if (auto bytes = base::files::read(pack_dir() + "/" + a))
                    asset->bytes = std::make_shared<const std::string>(std::move(*bytes));
            Load_Asset::cache_of(a)[a] = asset;
        }
        world.register_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE), [&](engine::Scene& s) {
            battle_ui::build_battle_scene_with(s, [&](BattleView* view) {
                BATTLE_DATA::BattleRequest r;
                r.stage = STAGE_DAT::Out_Stage_dat(key);
                r.diff = diff;
                BATTLE_DATA::Set_up(r);
                BATTLE_DATA::Auto_battle_button_flag = true;
                return std::make_unique<GameManager_BATTLE>(r.stage, view);
            });
        });
        world.load_scene(Scene_Load::short_name(Scene_Load::SCENE_KND::BATTLE));
        battle_ui::BattleStage* stage = nullptr;
        // Large frames: many fixed ticks each, with the per-frame work in between.
        for (int f = 0; f < 20'000; ++f) {
            world.frame(1.0 / 3);
            for (auto& c : world.active_scene().root().children()) engine::layout_tree(*c);
            if (!stage) {
                std::vector<battle_ui::BattleStage*> found;
                for (auto& c : world.active_scene().root().children())
                    c->get_all_in_children<battle_ui::BattleStage>(found, true);
                if (!found.empty()) stage = found.front();
            }
            if (stage && stage->result_shown) break;
        }
        return stage;
    }

    std::vector<std::string> failures;
    std::string catalogue;
};

std::vector<STAGE_KND> every_stage() {
    fill_catalogues();
    std::vector<STAGE_KND> out;
    for (const auto& [key, stage] : STAGE_DAT::get_STAGE_DAT()) out.push_back(key);
    return out;
}

}  // namespace

TEST_P(SceneSweepTest, ReachesTheResultWindow) {
    const auto key = GetParam();
    const auto stage = STAGE_DAT::Out_Stage_dat(key);
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    SAVE_DAT_scr::BATTLE_SPEED(20);
    for (bool strong : {false, true})
        for (auto diff : STAGE_DAT::PLAY_DIFFS) {
            auto it = stage->e_dat.find(diff);
            if (it == stage->e_dat.end() || it->second.empty()) continue;
            SCOPED_TRACE(base::enum_name(key) + " " + base::enum_name(diff) + (strong ? " strong" : " weak"));
            strong ? strong_team(stage->unit_num) : weak_team(stage->unit_num);
            SAVE_DAT_scr::NOW_STAMINA(999);
            auto* s = play(key, diff);
            // Everything the battle will ask the asset service for is in the baked pack.
            if (!catalogue.empty()) {
                for (const auto& a : Load_Asset::Battle_address_list())
                    EXPECT_NE(catalogue.find("\"" + a + "\""), std::string::npos) << a;
            }
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(s->battle);
            EXPECT_TRUE(s->result_shown) << "still in " << base::enum_name(s->battle->Battle_Phase) << " turn "
                                         << s->battle->Turn_now_num;
            EXPECT_TRUE(failures.empty()) << failures.front();
            EXPECT_FALSE(Error_Window::Error_flag);
            failures.clear();
        }
}

INSTANTIATE_TEST_SUITE_P(Stages, SceneSweepTest, ::testing::ValuesIn(every_stage()),
                         [](const auto& p) { return base::enum_name(p.param); });

// The same seed gives the same battle in the scene, effects and all.
TEST_F(SceneSweepTest, TheSameSeedPlaysTheSameBattle) {
    const auto key = every_stage().front();
    const auto size = STAGE_DAT::Out_Stage_dat(key)->unit_num;
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    auto outcome = [&] {
        strong_team(size);
        base::rng::seed(11);
        auto* s = play(key, GAME_DATA::DIFF_KND::EASY);
        std::vector<std::int32_t> out{s->battle->Turn_now_num, static_cast<std::int32_t>(s->battle->Battle_end_knd)};
        for (Unit* u : s->battle->roster().ALL_Batlle_Unit()) out.push_back(u->st.HP);
        return out;
    };
    const auto a = outcome();
    const auto b = outcome();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(failures.empty());
}

// A defeat that allows it offers the retry in place once: paying gems takes them and the battle goes on; the second
// defeat offers nothing.
TEST_F(SceneSweepTest, ADefeatOffersOneRetryInPlaceForGems) {
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(true);
    SAVE_DAT_scr::BATTLE_SPEED(20);
    for (const auto key : every_stage()) {
        const auto stage = STAGE_DAT::Out_Stage_dat(key);
        if (!stage->Retry_flag) continue;
        weak_team(stage->unit_num);
        SAVE_DAT_scr::NOW_STAMINA(999);
        SAVE_DAT_scr::GEM(150);
        auto* s = play(key, GAME_DATA::DIFF_KND::EASY);
        if (!s || !s->battle || !s->battle->retry_possible()) continue;
        ASSERT_TRUE(s->Retry_Window && s->Retry_Window->active_self());
        ASSERT_TRUE(s->Retry_OK_frame->active_self());
        EXPECT_NE(s->Retry_GEM_text->text().find("墨石：150 → 50"), std::string::npos) << s->Retry_GEM_text->text();
        s->Click_Retry_JEM_button();
        EXPECT_TRUE(s->Retry_JEM_OK_frame->active_self());
        s->Click_Retry_JEM_OK_button();
        EXPECT_EQ(SAVE_DAT_scr::GEM(), 50);
        EXPECT_FALSE(s->result_shown);
        // The battle goes on from the start cells and is lost again: no second offer.
        auto& world = engine::World::get();
        for (int f = 0; f < 20'000 && !s->result_shown; ++f) world.frame(1.0 / 3);
        ASSERT_TRUE(s->result_shown);
        EXPECT_FALSE(s->Retry_Window->active_self());
        EXPECT_TRUE(failures.empty());
        return;
    }
    GTEST_SKIP() << "no stage lost early enough by a weak team";
}

TEST(PortraitDamageText, SumsHpAndMaximumChanges) {
    struct Case {
        std::int32_t hp, max;
        const char* text;
    };
    for (const Case c : {Case{-1300, 0, "<color=#ff0000>-1,300</color> "}, Case{200, 0, "<color=#00ff00>+200</color> "},
                         Case{0, -50, "<color=#ffff00>-50</color> "},
                         Case{-5, 20, "<color=#ff0000>-5</color> <color=#00ffff>+20</color>"}, Case{0, 0, ""}})
        EXPECT_EQ(battle_ui::damage_sum_text(c.hp, c.max), c.text) << c.hp << " " << c.max;
}

// A saved formation without a unit lays out an empty bar, and the side test ends the battle at once.
TEST_F(SceneSweepTest, AnEmptyFormationEndsInTheResultWindow) {
    const auto key = STAGE_DAT::get_STAGE_DAT().begin()->first;
    for (const auto& [k, s] : STAGE_DAT::get_STAGE_DAT())
        if (k != key && s->e_dat.contains(GAME_DATA::DIFF_KND::EASY) &&
            !s->e_dat.at(GAME_DATA::DIFF_KND::EASY).empty()) {
            team(s->unit_num, {}, 1, 0);
            auto* st = play(k, GAME_DATA::DIFF_KND::EASY);
            ASSERT_NE(st, nullptr);
            EXPECT_TRUE(st->result_shown);
            EXPECT_EQ(st->battle->Battle_end_knd, GameManager_BATTLE::BATTLE_END_KND::LOSING);
            EXPECT_TRUE(failures.empty()) << failures.front();
            EXPECT_FALSE(Error_Window::Error_flag);
            return;
        }
}
