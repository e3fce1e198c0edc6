/*
 * Drives the static asset-loading calls over a store that answers from memory, then checks the
 * log's size cap and the loading scene. The fixture builds the catalogue and the fetch replies
 * from one map and lends the store to Load_Asset by raw pointer. With no worker thread, a test
 * decides through settle() when loads move on, so it can look at the state both before and after
 * they finish. Caches, error flag, log and world are statics shared by the tests, which is why the
 * fixture resets most of them first.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/catalogue_fill.h"
#include "engine/assets/store.h"
#include "engine/scene/world.h"
#include "record/common/game_define.h"
#include "shell/ad_stand_in.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "shell/view_loaders.h"

namespace {

// A pack of three small files served from memory.
struct AssetServiceTest : ::testing::Test {
    // Declared before the store, so it is destroyed after it: the source's lambdas read this map
    // through the fixture.
    std::map<std::string, std::string> files{{"Img/Battle/CHAR/A/A.prefab", "model-a"},
                                             {"Effect/Battle_eff/Hit.asset", "effect"},
                                             {"Effect/Other.asset", "other"}};
    std::unique_ptr<engine::assets::Store> store;
    // Counts each call to the source's fetch, misses included, so a test can tell a cached answer
    // from a second load.
    int fetches = 0;

    void SetUp() override {
        engine::World::get().reset();
        // Empty caches and no error up, as a new process has them, whatever an earlier test left.
        Load_Asset::reset();
        Error_Window::reset();
        engine::assets::Source source;
        // Size and hash are worked out from the same bytes that fetch hands over, so the two
        // cannot disagree. Every file carries the "preload" label, and the size query below relies
        // on that.
        source.catalogue = [this](const std::function<void(engine::assets::Fetched)>& done) {
            engine::assets::Catalogue c;
            for (const auto& [a, bytes] : files)
                c.add(a, {.size = static_cast<std::int64_t>(bytes.size()),
                          .sha256 = engine::assets::sha256_hex(bytes),
                          .labels = {"preload"}});
            done({.ok = true, .bytes = c.to_json(), .error = {}});
        };
        source.fetch = [this](const std::string& address, const std::function<void(engine::assets::Fetched)>& done) {
            ++fetches;
            auto it = files.find(address);
            // A missing file still calls back, with ok false, so the load ends as failed instead
            // of staying open.
            if (it == files.end()) return done({.ok = false, .bytes = {}, .error = "no such file"});
            done({.ok = true, .bytes = it->second, .error = {}});
        };
        store = std::make_unique<engine::assets::Store>(engine::assets::StoreOptions{
            .cache_dir = {},
            .source = source,
            .textures = nullptr,
            .address_root = std::string(GAME_define::ADDRESS_ASSET_PATH),
            .worker_thread = false,
        });
        Load_Asset::set_store(store.get());
    }
    // Runs before the fixture's members are destroyed, so Load_Asset lets go of the pointer while
    // the store is still alive.
    void TearDown() override { Load_Asset::set_store(nullptr); }
    void settle() {
        // A fixed number of polls rather than a wait for completion: a load that never ends fails
        // an expectation instead of hanging the test.
        for (int i = 0; i < 20; ++i) store->poll();
    }
};

}  // namespace

TEST_F(AssetServiceTest, AddressesPickTheirCacheByTheirEnding) {
    // This address also ends in ".prefab", so the longer ending has to win over the plain one.
    EXPECT_EQ(&Load_Asset::cache_of("Img/X.png.prefab"), &Load_Asset::Address_Sprite);
    EXPECT_EQ(&Load_Asset::cache_of("Img/X.prefab"), &Load_Asset::Address_Template);
    EXPECT_EQ(&Load_Asset::cache_of("Img/X_anim.controller"), &Load_Asset::Address_obj);
}

TEST_F(AssetServiceTest, ARepeatedAddressLoadsOnceAndAFinishedBatchReadsMinusOne) {
    const std::string a = "Img/Battle/CHAR/A/A.prefab";
    auto started = Load_Asset::LOAD_ADDRESS({a, a, a});
    // The three copies collapse into one started load.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(Load_Asset::Get_Asset_Template(a), nullptr);  // still loading: nothing, and no error
    EXPECT_FALSE(Error_Window::Error_flag);
    EXPECT_LT(Load_Asset::Get_Async_Load_Rate(), 1.0f);
    settle();
    // A finished batch reads -1, not 1, so a caller that waits for the rate to reach 1 would miss
    // the end.
    EXPECT_EQ(Load_Asset::Get_Async_Load_Rate(), -1.0f);
    ASSERT_NE(Load_Asset::Get_Asset_Template(a), nullptr);
    EXPECT_EQ(*Load_Asset::Get_Asset_Template(a)->bytes, "model-a");
    // The address is already cached, so nothing starts and the fetch count stays at 1.
    EXPECT_TRUE(Load_Asset::LOAD_ADDRESS({a}).empty());
    EXPECT_EQ(fetches, 1);
}

TEST_F(AssetServiceTest, AFailedLoadIsForgottenAndOnlyTheGivenListDecidesCompletion) {
    const std::string good = "Effect/Other.asset", bad = "Img/Missing.prefab";
    Load_Asset::LOAD_ADDRESS({good, bad});
    settle();
    EXPECT_TRUE(Error_Window::Error_flag);
    EXPECT_FALSE(Load_Asset::Address_Template.contains(bad));  // asked again by the next list
    // The failure of the other address in the same batch does not hold this one back.
    EXPECT_TRUE(Load_Asset::Check_Load_Finish_ADDRESS({good}));
    EXPECT_FALSE(Load_Asset::Check_Load_Finish_ADDRESS({good, bad}));
    std::vector<std::string> list{good, bad};
    // Edits the list in place. The loaded address goes and the failed one stays, so passing the
    // list on asks again only for what is still needed.
    Load_Asset::Remove_Already_Address(list);
    EXPECT_EQ(list, std::vector<std::string>{bad});
}

TEST_F(AssetServiceTest, ALoaderWaitsForAnAddressThatAnotherLoaderIsFetching) {
    const std::string a = "Effect/Other.asset";
    Loading_Sound_T first, second;
    int first_done = 0, second_done = 0;
    first.Finish_calc.push_back([&] { ++first_done; });
    second.Finish_calc.push_back([&] { ++second_done; });
    // The order matters: the first loader must have the fetch under way before the second asks for
    // the same address.
    first.Set_Sound({a});
    second.Set_Sound({a});
    EXPECT_TRUE(second.Handle_list.empty());  // the first one fetches it
    // The second loader has no handle of its own, yet an empty handle list must not count as
    // finished while the address is still loading.
    second.Loading_Calc();
    EXPECT_EQ(second_done, 0);
    settle();
    first.Loading_Calc();
    second.Loading_Calc();
    EXPECT_EQ(first_done, 1);
    EXPECT_EQ(second_done, 1);
    EXPECT_FALSE(Error_Window::Error_flag);
}

TEST_F(AssetServiceTest, ReleaseKeepsBattleEffectsAndANeverAskedAddressRaisesTheWindow) {
    Load_Asset::LOAD_ADDRESS({"Effect/Battle_eff/Hit.asset", "Effect/Other.asset"});
    settle();
    Load_Asset::UNLOAD_ADDRESS({"Effect/Battle_eff/Hit.asset", "Effect/Other.asset"});
    EXPECT_TRUE(Load_Asset::Address_obj.contains("Effect/Battle_eff/Hit.asset"));
    EXPECT_FALSE(Load_Asset::Address_obj.contains("Effect/Other.asset"));
    EXPECT_FALSE(Error_Window::Error_flag);
    // Unlike an address that is still loading, which gives null quietly, a released one gives null
    // and raises the error.
    EXPECT_EQ(Load_Asset::Get_Asset("Effect/Other.asset", Load_Asset::AssetType::Object), nullptr);
    EXPECT_TRUE(Error_Window::Error_flag);
}

TEST_F(AssetServiceTest, SizeQueriesAndThePreloadDownload) {
    EXPECT_EQ(Load_Asset::Check_Download_Size("", false), nullptr);
    EXPECT_FALSE(Load_Asset::Check_Download_Size(std::vector<std::string>{}, false).has_value());
    auto size = Load_Asset::Check_Download_Size("preload", true);
    settle();
    ASSERT_TRUE(size->done());
    // The lengths of "model-a", "effect" and "other", 18 bytes in all, as the three files share
    // the label.
    EXPECT_EQ(size->size(), 7 + 6 + 5);
    Load_Asset::Pre_Load();
    EXPECT_EQ(Load_Asset::Pre_Download_handle_list.size(), 1u);
    settle();
    // The handle leaves the list once the download has ended, and the log line checked below
    // records the result.
    EXPECT_TRUE(Load_Asset::Pre_Download_handle_list.empty());
    EXPECT_FALSE(Error_Window::Error_flag);
    EXPECT_NE(TestScene_Canvas::log_string.find("preload完了[Succeeded]"), std::string::npos);
}

TEST(TestLog, KeepsOnlyTheNewestLinesWithinItsCap) {
    // The log is a static string, and the tests above may have left lines in it.
    TestScene_Canvas::log_string.clear();
    const std::string line(1000, 'x');
    // Each append is 1001 characters, so the loop feeds in 200200.
    for (int i = 0; i < 200; ++i) TestScene_Canvas::append_log(line + "\n");
    EXPECT_LE(TestScene_Canvas::log_string.size(), TestScene_Canvas::LOG_CAP);
    EXPECT_EQ(TestScene_Canvas::log_string.front(), 'x');
    EXPECT_EQ(TestScene_Canvas::log_string.back(), '\n');
}

TEST_F(AssetServiceTest, TheLoadingSceneHidesTheBannerOnceTheCacheIsReady) {
    app::fill_catalogues();
    auto& ads = shell::ad_service();
    ads.initialize("test");
    ads.show_banner("Banner");
    // Without a visible banner first, the final check would prove nothing.
    ASSERT_TRUE(ads.banner_visible());
    engine::World::get().register_scene(Scene_Load::LOADING_SCENE,
                                        [](engine::Scene& s) { Scene_Load::build_loading_scene(s); });
    engine::World::get().load_scene(Scene_Load::LOADING_SCENE);
    for (int i = 0; i < 3; ++i) engine::World::get().frame(1.0 / 60);
    EXPECT_FALSE(ads.banner_visible());
    // Drops the scene while the store is still set, since TearDown takes the store away only after
    // the test body.
    engine::World::get().reset();
    Error_Window::Error_flag = false;
}
