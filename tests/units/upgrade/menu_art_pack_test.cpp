// The upgrade screens' baked art as the screens use it: every menu effect reads, names only textures in the pack
// and lasts its row's lifetime; the fusion slot controller has every motion the fusion performance plays, each one
// a one-shot that ends, and the spell performance's animation loops by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "catalog/units/menu_art.h"
#include "engine/animation/model_asset.h"
#include "engine/animation/particles_asset.h"
#include "source_tree.h"

namespace {

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MenuArt : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test_support::source_dir() + "/build/pack/";
        const std::string text = read(dir + "catalogue.json");
        if (text.empty()) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
        catalogue = nlohmann::json::parse(text);
    }
    std::string dir;
    nlohmann::json catalogue;
};

TEST_F(MenuArt, EffectsReadWithTheirTexturesAndLifetimes) {
    for (const auto& row : Menu_art::effect_rows()) {
        const std::string address = Menu_art::effect_address(row.knd);
        std::set<std::string> textures;
        const auto e = engine::animation::load_effect(read(dir + address), [&](const std::string& t) {
            textures.insert(t);
            return engine::platform::TextureId{};
        });
        ASSERT_TRUE(e) << address;
        EXPECT_FLOAT_EQ(e->lifetime, static_cast<float>(row.ticks) / 60.0f) << address;
        EXPECT_FALSE(e->emitters.empty()) << address;
        for (const auto& t : textures) EXPECT_TRUE(catalogue["assets"].contains(t)) << address << " needs " << t;
    }
}

// Each scene list that carries an effect carries the textures it draws with.
TEST_F(MenuArt, SceneListsCarryTheTexturesOfTheirEffects) {
    using enum Menu_art::MENU_EFF;
    auto covers = [&](const std::vector<std::string>& list, Menu_art::MENU_EFF knd) {
        const std::string address = Menu_art::effect_address(knd);
        EXPECT_NE(std::find(list.begin(), list.end(), address), list.end()) << address;
        engine::animation::load_effect(read(dir + address), [&](const std::string& t) {
            EXPECT_NE(std::find(list.begin(), list.end(), t), list.end()) << address << " needs " << t;
            return engine::platform::TextureId{};
        });
    };
    for (auto knd : {LEVEL_UP, MAGIC_CIRCLE, THUNDER, D_EFF, D2_EFF, D3_EFF, D4_EFF, SCREEN_CHANGE})
        covers(Menu_art::menu_asset_addresses(), knd);
    covers(Menu_art::level_up_asset_addresses(), LEVEL_UP);
    covers(Menu_art::battle_asset_addresses(), BOM_CUT_IN);
    covers(Menu_art::battle_asset_addresses(), BATTLE_LEVEL_UP);
}

TEST_F(MenuArt, FusionSlotHasEveryMotionThePerformancePlays) {
    const auto c = engine::animation::load_controller(read(dir + Menu_art::UNIT_FUSION_CONTROLLER));
    std::vector<std::string> names{Menu_art::FUSION_RESET_MOTION};
    for (int i = 0; i < 9; ++i)
        names.push_back(Menu_art::fusion_start_motion(i)), names.push_back(Menu_art::fusion_end_motion(i));
    EXPECT_EQ(Menu_art::fusion_start_motion(12), "Fusion_Anim_Start_8");
    for (const auto& n : names) {
        const int m = c->motion_index(n);
        ASSERT_GE(m, 0) << n;
        EXPECT_FALSE(c->motions.at(static_cast<std::size_t>(m)).loop) << n;
    }
    // The start motion holds the slot lit through the draw (its end comes at least 3.5 s later).
    EXPECT_GE(c->motions.at(static_cast<std::size_t>(c->motion_index("Fusion_Anim_Start_0"))).duration, 3.5f);
    const auto p = engine::animation::load_controller(read(dir + Menu_art::PERFORM_ANIM_CONTROLLER));
    ASSERT_FALSE(p->motions.empty());
    EXPECT_TRUE(p->motions.front().loop);
}

}  // namespace
