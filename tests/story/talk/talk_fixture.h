// A world with the dialogue player built in it, run frame by frame without a display. Pictures and sounds are
// stood in by empty cache entries, so any address the player asks for that was not listed shows up as a logged
// "アセットのアドレスが無効です".
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/catalogue_fill.h"
#include "base/log.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/animation/tween.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/world.h"
#include "record/common/text_resource.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "source_tree.h"
#include "story/talk/talk_main.h"
#include "story/tree/story_tree.h"

namespace talk_test {

using test_support::source_dir;

class TalkWorld : public ::testing::Test {
protected:
    Talk_main* talk = nullptr;
    std::vector<std::string> warnings;  // warnings and errors, in order

    void SetUp() override {
        My_Library::set_resource_folder(source_dir() + "/resources");
        base::log::set_sink([this](base::log::Level level, std::string_view m) {
            if (level >= base::log::Level::Warning) warnings.emplace_back(m);
        });
        auto& w = engine::World::get();
        w.reset();
        engine::tween::reset();
        engine::render::sorting_layers::reset();
        engine::render::register_game_sorting_layers();
        w.animate = [] { engine::tween::update_all(); };
        Load_Asset::reset();
        CHAR_DATA_talk::Ini_Talk_char_base_dat();
        STORY_DAT::Ini_Story_tree();
        app::fill_catalogues();  // once per process, as the game fills them; the tests below refill their own
        CHAR_DATA_cafe::Set_Worker_base_dat();
        ITEM_DATA::Ini_ITEM_DATA();
        DISH_DATA::Ini_Dish_knd_dat();
        SAVE_DAT_scr::Create_Records();
        BGM_control::Setup_BGMdat();
        BGM_control::Stop_BGM();
        SE_control::Setup_SEdat();
        for (const auto& a : SE_control::Get_SE_path_COMMON()) stock(a);
        for (auto k : base::enum_values<BGM_control::BGM_KND>())
            if (k != BGM_control::BGM_KND::None) stock(BGM_control::address(k));
        stock_all(talk::stage_pictures());
        w.register_scene("T", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            root.size = {1600.0f, 900.0f};
            talk = &story::build_talk_player(root);
        });
        w.load_scene("T");
        frame();
    }
    void TearDown() override {
        base::log::set_sink(nullptr);
        auto& w = engine::World::get();
        w.animate = nullptr;
        w.reset();
        engine::tween::reset();
        Load_Asset::reset();
        STORY_DAT::Story_now_path.reset();
    }

    // An empty cache entry for the address: a picture of the baked size (stands 512 x 768, faces and marks
    // 256 x 256), or a silent asset.
    static void stock(const std::string& address) {
        auto a = std::make_shared<Load_Asset::Asset>();
        const bool stand = address.size() > 10 && address.ends_with("_Stand.png");
        if (&Load_Asset::cache_of(address) == &Load_Asset::Address_Sprite)
            a->picture = std::make_shared<const engine::render::Picture>(engine::render::Picture{
                .texture = 0, .texture_size = stand ? glm::vec2(512.0f, 768.0f) : glm::vec2(256.0f, 256.0f)});
        Load_Asset::cache_of(address)[address] = a;
    }
    static void stock_all(const std::vector<std::string>& list) {
        for (const auto& a : list) stock(a);
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::get().frame(1.0 / 60);
    }
    void seconds(float s) { frame(static_cast<int>(std::lround(s * 60.0f))); }

    bool reading() const { return talk->Talk_flag && !talk->OP_flag && !talk->END_flag; }

    // Taps through every page (two taps a page: finish the line, then turn) and lets the ending run. Returns the
    // pages seen, or -1 when the talk was still playing after `limit` seconds.
    int play_to_end(float limit = 120.0f) {
        int pages = 0, last = -1;
        for (int f = 0; f < static_cast<int>(limit * 60.0f); ++f) {
            if (!talk->Talk_flag) return pages;
            if (reading()) {
                if (talk->now_talk_index != last) {
                    last = talk->now_talk_index;
                    ++pages;
                }
                if (f % 12 == 0) talk->Click_talk();
            }
            frame();
        }
        return -1;
    }

    bool logged(const std::string& part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace talk_test
