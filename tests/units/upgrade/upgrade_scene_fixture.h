// A live scene of upgrade screens over a record on disk, with an asset store that holds nothing: no model ever
// arrives, as after a failed load, so every performance must run to its end without one. A test fills the scene in
// build() and drives it frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalog/spells/ability_records.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"
#include "engine/assets/store.h"
#include "engine/scene/world.h"
#include "record/common/game_define.h"
#include "record/record_fixture.h"
#include "shell/empty_asset_store.h"
#include "shell/load_asset.h"

class UpgradeSceneTest : public RecordTest {
protected:
    std::unique_ptr<engine::assets::Store> store;

    // Mounts the screens under the scene's canvas (1600 × 900).
    virtual void build(engine::Object& root) = 0;

    void SetUp() override {
        RecordTest::SetUp();
        engine::World::get().reset();
        static bool filled = false;
        if (!filled) {
            Spell_State::fill_spell_catalog();
            Ability_State::Set_Abilty_dat();
            Effect_dat::fill_effect_catalog();
            filled = true;
        }
        SAVE_DAT_scr::INI_Calc();
        store = empty_asset_store();
        Load_Asset::set_store(store.get());
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            root.size = {1600.0f, 900.0f};
            build(root);
        });
        engine::World::get().load_scene("A");
        frame();
    }
    void TearDown() override {
        engine::World::get().reset();
        Load_Asset::set_store(nullptr);
        RecordTest::TearDown();
    }

    static void frame(double s = 1.0 / 60) { engine::World::get().frame(s); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames at 60 a second until past `s`.
    static void seconds(float s) { frames(static_cast<int>(s * 60.0f) + 1); }
    // Frames at 30 a second for `s` seconds.
    static void run(double s) {
        for (double t = 0; t < s; t += 1.0 / 30) frame(1.0 / 30);
    }
    static SAVE_DAT_scr::UnitPtr starter() { return SAVE_DAT_scr::UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE); }
};
