// Catalogues, a fresh player record in a temporary folder, and helpers to set up and run a battle headless.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/catalogue_fill.h"
#include "base/log.h"
#include "base/random.h"
#include "battle/core/battle.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/spells/ability_records.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"
#include "story/tree/story_tree.h"

namespace battle_test {

// The program's own start-up fill, so the tests see the catalogues as the game does.
inline void fill_catalogues() {
    app::fill_catalogues();
}

// The kinds a strong team is made of: every battle unit but None and Test, in catalogue order.
inline std::vector<CHAR_DATA_battle::UNIT_KND> fighting_kinds() {
    std::vector<CHAR_DATA_battle::UNIT_KND> out;
    for (auto k : CHAR_DATA_battle::UNIT_KND_ALL())
        if (k != CHAR_DATA_battle::UNIT_KND::None && k != CHAR_DATA_battle::UNIT_KND::Test) out.push_back(k);
    return out;
}

// Every stage in the catalogue, for the tests that go through all of them.
inline std::vector<STAGE_DAT::STAGE_KND> every_stage() {
    fill_catalogues();
    std::vector<STAGE_DAT::STAGE_KND> out;
    for (const auto& [key, stage] : STAGE_DAT::get_STAGE_DAT()) out.push_back(key);
    return out;
}

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        fill_catalogues();
        // A parameterised test's name holds a '/', which would nest the folder and leave its parent behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '_');
        dir_ = (std::filesystem::temp_directory_path() / ("virelle_battle_" + std::to_string(::getpid()) + "_" + name))
                   .string();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        record::set_data_dir(dir_);
        SAVE_DAT_scr::SAVE_DAT = nullptr;
        SAVE_DAT_scr::EVENT_SAVE_DAT = nullptr;
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        base::rng::seed(7);
        BATTLE_DATA::Auto_Lap_flag = false;
        BATTLE_DATA::Auto_battle_flag = false;
        GAME_define::NON_LUCK_FLAG = false;
    }
    void TearDown() override {
        battle.reset();
        base::log::set_sink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // Formation 0 of the stage's team size: these kinds, at this level and tier.
    static void team(GAME_DATA::BATTLE_MAMBER size, const std::vector<CHAR_DATA_battle::UNIT_KND>& kinds,
                     std::int32_t lv, std::int32_t tier) {
        auto& f = *SAVE_DAT_scr::UNIT_FORMATION(size)->at(0);
        f.Unit_knd.assign(static_cast<std::size_t>(size), CHAR_DATA_battle::UNIT_KND::None);
        for (std::size_t i = 0; i < kinds.size() && i < f.Unit_knd.size(); ++i) {
            f.Unit_knd.at(i) = kinds[i];
            auto u = SAVE_DAT_scr::UNIT_DAT(kinds[i]);
            u->get_flag = true;
            u->LV_cap = 90;
            u->LV(lv);
            u->TIER(tier);
        }
        SAVE_DAT_scr::set_SEL_UNIT_FROMATION(size, 0);
    }
    static void weak_team(GAME_DATA::BATTLE_MAMBER size) {
        team(size, {CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE}, 1, 0);
    }
    static void strong_team(GAME_DATA::BATTLE_MAMBER size) {
        auto kinds = fighting_kinds();
        kinds.resize(static_cast<std::size_t>(size));
        team(size, kinds, 90, 4);
    }

    // Forms a weak and then a strong team for each difficulty the stage has enemies at and calls `run_case(diff,
    // strong)` under a trace that names the case.
    template <class Play>
    static void each_team_and_difficulty(STAGE_DAT::STAGE_KND key, Play&& run_case) {
        const auto stage = STAGE_DAT::Out_Stage_dat(key);
        for (bool strong : {false, true})
            for (auto diff : STAGE_DAT::PLAY_DIFFS) {
                auto it = stage->e_dat.find(diff);
                if (it == stage->e_dat.end() || it->second.empty()) continue;
                SCOPED_TRACE(base::enum_name(key) + " " + base::enum_name(diff) + (strong ? " strong" : " weak"));
                strong ? strong_team(stage->unit_num) : weak_team(stage->unit_num);
                run_case(diff, strong);
            }
    }

    // Sets up and creates a battle of the stage at the difficulty, with no talks.
    GameManager_BATTLE& start(STAGE_DAT::STAGE_KND key, GAME_DATA::DIFF_KND diff = GAME_DATA::DIFF_KND::EASY,
                              BattleView* view = nullptr) {
        BATTLE_DATA::BattleRequest r;
        r.stage = STAGE_DAT::Out_Stage_dat(key);
        r.diff = diff;
        BATTLE_DATA::Set_up(r);
        battle.reset();
        battle = std::make_unique<GameManager_BATTLE>(r.stage, view);
        return *battle;
    }

    // Steps until the result window was asked for, or the tick budget is spent; the ticks used.
    std::int64_t run(std::int64_t budget = 400'000) {
        std::int64_t n = 0;
        while (!battle->finished() && n < budget) {
            battle->frame(GameManager_BATTLE::TICK_SECONDS);
            battle->step();
            ++n;
        }
        return n;
    }

    // Steps until the phase is reached (or budget).
    bool run_until(GameManager_BATTLE::BATTLE_PHASE phase, std::int64_t budget = 100'000) {
        for (std::int64_t n = 0; n < budget; ++n) {
            if (battle->Battle_Phase == phase) return true;
            battle->step();
        }
        return false;
    }

    std::unique_ptr<GameManager_BATTLE> battle;

private:
    std::string dir_;
};

}  // namespace battle_test
