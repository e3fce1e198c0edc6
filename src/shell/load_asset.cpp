/*
 * Loads addressed assets through the store, keeps them in three caches and reports progress and
 * failures. LOAD_ADDRESS puts a null entry in a cache and starts a request, whose callback fills
 * the entry or erases it; callers poll Check_Load_Finish_ADDRESS before using the Get functions.
 * Preloading and catalogue updates run beside this and fill none of the three caches. set_store
 * must come before anything that calls need_store.
 */
#include "shell/load_asset.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "record/common/game_define.h"
#include "shell/app_package.h"
#include "shell/error_window.h"
#include "shell/scene_load.h"

namespace TestScene_Canvas {
void append_log(const std::string& line) {
    log_string += line;
    if (log_string.size() > LOG_CAP) {
        // Drop whole lines from the front.
        std::size_t cut = log_string.size() - LOG_CAP;
        // At 65,600 bytes the cut starts at 64; a newline at 80 moves it to 81, so the log
        // restarts on a whole line. With no newline from the cut on, exactly the excess goes.
        const auto nl = log_string.find('\n', cut);
        cut = nl == std::string::npos ? cut : nl + 1;
        log_string.erase(0, cut);
    }
}
}  // namespace TestScene_Canvas

namespace Load_Asset {

namespace {

engine::assets::Store* store_ = nullptr;

// Silent while CACH_FLAG is off. Several callbacks may report the same failure, as SetUp ignores
// all but the first until OK.
void raise_load_error() {
    if (GAME_define::CACH_FLAG) Error_Window::SetUp(MyException(ERROR_KND::Asset_Load, "Address_Asset_Load_Failed", 0));
}

std::vector<std::string> distinct(const std::vector<std::string>& list) {
    std::vector<std::string> out;
    for (const auto& a : list)
        if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
    return out;
}

bool contains(std::string_view address, std::string_view part) {
    return address.find(part) != std::string_view::npos;
}

// Matches anywhere in the address, case-sensitively, and the first hit wins: "a.prefab.png" is a
// Picture. Sounds get their own type here but share Address_obj with other objects.
AssetType type_of_cache(const std::string& address) {
    if (contains(address, ".jpg") || contains(address, ".png")) return AssetType::Picture;
    if (contains(address, ".fbx") || contains(address, ".prefab")) return AssetType::Template;
    return contains(address, ".mp3") ? AssetType::Sound : AssetType::Object;
}

AssetPtr asset_of(const engine::assets::Request& r, AssetType type) {
    auto a = std::make_shared<Asset>();
    switch (type) {
        case AssetType::Picture: a->picture = std::make_shared<const engine::render::Picture>(r.picture()); break;
        case AssetType::Sound: a->sound = r.sound(); break;
        default: a->bytes = r.bytes(); break;
    }
    return a;
}

// Throws when no store is set. UNLOAD_ADDRESS tests store_ itself instead, so it can empty the
// caches without one.
engine::assets::Store& need_store() {
    if (!store_) throw std::logic_error("the asset store is not set up");
    return *store_;
}

}  // namespace

void set_store(engine::assets::Store* store) {
    store_ = store;
}
engine::assets::Store* store() {
    return store_;
}

// The store and its running requests are untouched; a load that succeeds after this finds its key
// gone and drops its result.
void reset() {
    Address_Sprite.clear();
    Address_Template.clear();
    Address_obj.clear();
    Async_handle_list.clear();
    Pre_Download_handle_list.clear();
    Catalog_Check_flag = false;
}

base::ordered_map<std::string, AssetPtr>& cache_of(const std::string& address) {
    switch (type_of_cache(address)) {
        case AssetType::Picture: return Address_Sprite;
        case AssetType::Template: return Address_Template;
        default: return Address_obj;
    }
}

std::string full_address(const std::string& address) {
    return std::string(GAME_define::ADDRESS_ASSET_PATH) + address;
}

engine::assets::RequestPtr Load_AddressAssets(const std::string& full, AssetType type) {
    using engine::assets::AssetKind;
    const AssetKind kind = type == AssetType::Picture ? AssetKind::Picture
                           : type == AssetType::Sound ? AssetKind::Sound
                                                      : AssetKind::Bytes;
    auto request = need_store().load(full, kind);
    Async_handle_list[full] = request;
    request->then([full](const engine::assets::Request& r) {
        if (r.succeeded()) {
            TestScene_Canvas::append_log("読み込み完了：" + full + "\n");
            return;
        }
        if (!GAME_define::CACH_FLAG) return;
        base::log::warning(full + ": " + r.error());
        TestScene_Canvas::append_log("読み込み失敗：" + full + "\n");
        base::log::error(base::cformat("アセットのダウンロードに失敗しました。:{0}", full));
        raise_load_error();
        base::log::error("AssetLoadError:[" + full + "]");
    });
    return request;
}

// Returns only the requests started by this call: addresses that are cached or still loading add
// none, so an empty result is no failure.
std::vector<engine::assets::RequestPtr> LOAD_ADDRESS(const std::vector<std::string>& addresses) {
    std::vector<engine::assets::RequestPtr> started;
    for (const auto& address : distinct(addresses)) {
        Scene_Load::Set_Loading_str(base::cformat("読み込み[{0}]", address));
        auto& cache = cache_of(address);
        if (cache.contains(address)) continue;
        // The null entry marks the address as loading before the request starts, so a second call
        // skips it and the callback finds a key to fill.
        cache[address] = nullptr;
        const AssetType type = type_of_cache(address);
        auto request = Load_AddressAssets(full_address(address), type);
        started.push_back(request);
        request->then([address, type](const engine::assets::Request& r) {
            auto& c = cache_of(address);
            if (r.succeeded()) {
                // An address unloaded while its request ran has no entry any more; storing the
                // asset would bring it back after its release.
                if (c.contains(address)) c[address] = asset_of(r, type);
            } else {
                // Forgotten, so that a later list asks again instead of waiting for ever.
                c.erase(address);
                raise_load_error();
            }
            Scene_Load::Set_Loading_str(base::cformat("完了[{0}]", address));
        });
    }
    return started;
}

// An empty list is finished at once. A failed address was erased from its cache, so its list stays
// unfinished until that address is asked for again and loads.
bool Check_Load_Finish_ADDRESS(const std::vector<std::string>& addresses) {
    for (const auto& address : addresses) {
        const auto& cache = cache_of(address);
        auto it = cache.find(address);
        if (it == cache.end() || !it->second) return false;
    }
    return true;
}

void UNLOAD_ADDRESS(const std::vector<std::string>& addresses) {
    for (const auto& address : distinct(addresses)) {
        if (contains(address, "Effect/Battle_eff")) continue;
        auto& cache = cache_of(address);
        if (!cache.contains(address)) continue;
        if (store_) store_->release(full_address(address));
        cache.erase(address);
    }
}

// Entries still loading count as present, so what remains is what LOAD_ADDRESS would really start.
void Remove_Already_Address(std::vector<std::string>& addresses) {
    std::erase_if(addresses, [](const std::string& a) { return cache_of(a).contains(a); });
}

float Get_Async_Load_Rate() {
    if (Async_handle_list.empty()) return -1.0f;
    float sum = 0.0f;
    for (const auto& [full, r] : Async_handle_list) sum += r->progress();
    const float mean = sum / static_cast<float>(Async_handle_list.size());
    // Finished requests stay in the mean until all are done, so the rate does not fall back as
    // each one ends: 1.0 and 0.5 give 0.75. At a mean of 1 the table is emptied, and -1 again
    // means nothing is loading.
    if (mean >= 1.0f) {
        Async_handle_list.clear();
        return -1.0f;
    }
    return mean;
}

// -1 means no preload is running. The list is not emptied here; the callback in Pre_Load takes
// each request out when it ends.
float Get_Pre_Download_Rate() {
    float rate = -1.0f;
    if (!Pre_Download_handle_list.empty()) {
        float sum = 0.0f;
        for (const auto& r : Pre_Download_handle_list) sum += r->progress();
        rate = sum / static_cast<float>(Pre_Download_handle_list.size());
    }
    if (GAME_define::DEBUG_FLAG) base::log::info(base::cformat("ダウンロード率：{0}", rate));
    return rate;
}

engine::assets::RequestPtr Check_Download_Size(const std::string& key, bool Label_flag) {
    if (key.empty()) {
        base::log::warning("adressの値が異常です");
        return nullptr;
    }
    // A label goes to the store as it is; an address first gets the root path in front.
    auto request =
        Label_flag ? need_store().download_size_of_label(key) : need_store().download_size(full_address(key));
    request->then([key](const engine::assets::Request& r) {
        if (r.succeeded()) return;
        base::log::warning(base::cformat("読み込みサイズの取得に失敗しました:{0}", key));
        raise_load_error();
    });
    return request;
}

// nullopt is for an empty list only. Empty keys inside a list are skipped, so the result may hold
// fewer requests than keys, or none.
std::optional<std::vector<engine::assets::RequestPtr>> Check_Download_Size(const std::vector<std::string>& list,
                                                                           bool Label_flag) {
    if (list.empty()) {
        base::log::warning("adressの値が異常です");
        return std::nullopt;
    }
    std::vector<engine::assets::RequestPtr> out;
    for (const auto& key : distinct(list))
        if (auto r = Check_Download_Size(key, Label_flag)) out.push_back(r);
    return out;
}

void Pre_Load() {
    if (!GAME_define::CACH_FLAG) return;
    Check_Download_Size("preload", true);
    auto download = need_store().download_label("preload");
    Pre_Download_handle_list.push_back(download);
    TestScene_Canvas::append_log("preload開始\n");
    download->then([download](const engine::assets::Request& r) {
        TestScene_Canvas::append_log(base::cformat("preload完了[{0}][{1}]\n", base::enum_name(r.status()), r.size()));
        // Removed on failure too, or Get_Pre_Download_Rate would go on counting a request that has
        // ended.
        std::erase(Pre_Download_handle_list, download);
        // A failed download is no finished one: say so instead of offering the start.
        if (!r.succeeded()) base::log::warning("preload: " + r.error());
        if (!r.succeeded()) Error_Window::SetUp(MyException(ERROR_KND::Asset_Load, "Address_Asset_Load_Failed", 0));
    });
}

void Delete_Caching_Asset() {
    need_store().clear_cache();
}

// The returned request covers the check only. An update starts after it, so Catalog_Check_flag is
// what tells when the whole run is over: it falls when the check fails, when there is nothing to
// update, or when the update ends either way.
engine::assets::RequestPtr Catalog_Update() {
    Catalog_Check_flag = true;
    TestScene_Canvas::append_log("CheckForCatalogUpdates 開始\n");
    auto check = need_store().check_catalogue();
    check->then([](const engine::assets::Request& r) {
        TestScene_Canvas::append_log("CheckForCatalogUpdates 終了：{" + std::string(base::enum_name(r.status())) +
                                     "}\n");
        if (!r.succeeded() || !r.update_available()) {
            TestScene_Canvas::append_log("CheckForCatalogUpdates 更新なし\n");
            Catalog_Check_flag = false;
            return;
        }
        TestScene_Canvas::append_log("catalogue.json\nUpdateCatalogs 開始\n");
        auto update = need_store().update_catalogue();
        update->then([](const engine::assets::Request& u) {
            Catalog_Check_flag = false;
            TestScene_Canvas::append_log("UpdateCatalogs 終了：{" + std::string(base::enum_name(u.status())) + "}\n");
        });
    });
    return check;
}

void Check_New_Catalog() {
    Catalog_Update();
}

namespace {
// A null entry comes back quietly, since it is still loading. A missing key raises the error
// window whatever CACH_FLAG says, unlike raise_load_error.
AssetPtr lookup(const base::ordered_map<std::string, AssetPtr>& cache, const std::string& address) {
    auto it = cache.find(address);
    if (it != cache.end()) return it->second;
    base::log::error(base::cformat("アセットのアドレスが無効です：{0}", address));
    Error_Window::SetUp(MyException(ERROR_KND::Asset_Load, "Address_Asset_Load_Failed", 0));
    return nullptr;
}
}  // namespace

engine::PictureRef Get_Asset_Sprite(const std::string& address) {
    auto a = lookup(Address_Sprite, address);
    return a ? a->picture : nullptr;
}

AssetPtr Get_Asset_Template(const std::string& address) {
    return lookup(Address_Template, address);
}

// Searches Address_obj alone, so a picture or template address is reported as invalid whatever
// type is passed. An asset whose content does not fit the type gives null without an error.
AssetPtr Get_Asset(const std::string& address, AssetType type) {
    auto a = lookup(Address_obj, address);
    if (!a) return nullptr;
    if (type == AssetType::Sound && !a->sound) return nullptr;
    if (type != AssetType::Sound && !a->bytes) return nullptr;
    return a;
}

void Service::awake() {
    None_img = shell::package::picture("Img/None_img");
    Loading_GameObj = SERI_Loading_GameObj;
}

}  // namespace Load_Asset
