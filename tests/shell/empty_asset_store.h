// An asset store that holds nothing: every picture is a placeholder and no model ever arrives, as after a failed
// load, so a screen built over it must run without its art.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/store.h"
#include "record/common/game_define.h"

inline std::unique_ptr<engine::assets::Store> empty_asset_store() {
    engine::assets::Source source;
    source.catalogue = [](const std::function<void(engine::assets::Fetched)>& done) {
        done({.ok = true, .bytes = engine::assets::Catalogue().to_json(), .error = {}});
    };
    source.fetch = [](const std::string&, const std::function<void(engine::assets::Fetched)>& done) {
        done({.ok = false, .bytes = {}, .error = "no such file"});
    };
    return std::make_unique<engine::assets::Store>(engine::assets::StoreOptions{
        .cache_dir = {},
        .source = source,
        .textures = nullptr,
        .address_root = std::string(GAME_define::ADDRESS_ASSET_PATH),
        .worker_thread = false,
    });
}
