// The gate between the game and the asset store: addressed pictures, model templates, sounds and other assets are
// loaded on demand and kept in three caches until a scene change releases them. Addresses are relative
// ("Img/Item/X.png"); the store is asked with the root in front. Failures end in the error window.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/store.h"
#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"

namespace Load_Asset {

// A loaded asset: a picture, a sound, or bytes in one of our own formats (models, controllers, effects).
struct Asset {
    engine::PictureRef picture;
    engine::audio::ClipPtr sound;
    std::shared_ptr<const std::string> bytes;
};
using AssetPtr = std::shared_ptr<const Asset>;
enum class AssetType { Picture, Template, Sound, Object };

// Key present with null: still loading.
inline base::ordered_map<std::string, AssetPtr> Address_Sprite;
inline base::ordered_map<std::string, AssetPtr> Address_Template;
inline base::ordered_map<std::string, AssetPtr> Address_obj;
// Full address -> request, since the table was last emptied.
inline base::ordered_map<std::string, engine::assets::RequestPtr> Async_handle_list;
inline std::vector<engine::assets::RequestPtr> Pre_Download_handle_list;
inline bool Catalog_Check_flag = false;
inline engine::PictureRef None_img;
inline engine::Ref<engine::Object> Loading_GameObj;

// The store the service asks; set at start-up (tests hand in their own).
void set_store(engine::assets::Store* store);
engine::assets::Store* store();
// Forgets every cache (tests).
void reset();

// The cache an address belongs to: ".jpg"/".png" pictures, then ".fbx"/".prefab" templates, else objects.
base::ordered_map<std::string, AssetPtr>& cache_of(const std::string& address);
std::string full_address(const std::string& address);

std::vector<engine::assets::RequestPtr> LOAD_ADDRESS(const std::vector<std::string>& addresses);
// Every distinct address of the list is loaded.
bool Check_Load_Finish_ADDRESS(const std::vector<std::string>& addresses);
void UNLOAD_ADDRESS(const std::vector<std::string>& addresses);
void Remove_Already_Address(std::vector<std::string>& addresses);
float Get_Async_Load_Rate();
float Get_Pre_Download_Rate();
// Empty request for an empty address.
engine::assets::RequestPtr Check_Download_Size(const std::string& address_or_label, bool Label_flag);
std::optional<std::vector<engine::assets::RequestPtr>> Check_Download_Size(const std::vector<std::string>& list,
                                                                           bool Label_flag);
void Pre_Load();
void Delete_Caching_Asset();
engine::assets::RequestPtr Catalog_Update();
void Check_New_Catalog();
engine::assets::RequestPtr Load_AddressAssets(const std::string& full, AssetType type);

// Null while loading or after a failure; an address never asked for raises the error window.
engine::PictureRef Get_Asset_Sprite(const std::string& address);
AssetPtr Get_Asset_Template(const std::string& address);
AssetPtr Get_Asset(const std::string& address, AssetType type);

// Publishes the placeholder picture and the loading-indicator template when created.
class Service : public engine::Component {
public:
    engine::Ref<engine::Object> SERI_Loading_GameObj;
    void awake() override;
};

}  // namespace Load_Asset

namespace TestScene_Canvas {
// The test canvas's log of asset loads; the oldest text is dropped beyond the cap.
inline std::string log_string;
inline constexpr std::size_t LOG_CAP = std::size_t{64} * 1024;
void append_log(const std::string& line);
}  // namespace TestScene_Canvas
