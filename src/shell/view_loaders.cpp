/*
 * Fetches sets of pictures or sounds by address and animates a ring of loading indicators.
 * Set_Sprite or Set_Sound stores the addresses, starts the requests and raises Loading_flag;
 * Loading_Calc returns early until the whole set is there, then collects the assets, lowers the
 * flag and runs the callbacks in Finish_calc. Reset_Loading empties the callback list as well, so
 * callbacks have to be added after it.
 */
#include "shell/view_loaders.h"

#include <cmath>

#include "catalog/items/item_asset_addresses.h"
#include "engine/scene/time.h"
#include "shell/asset_lists.h"
#include "ui/refs.h"

namespace {

// An empty list counts as succeeded. A request that is done but failed does not, so the loader
// goes on waiting with its flag raised.
bool all_succeeded(const std::vector<engine::assets::RequestPtr>& list) {
    for (const auto& r : list)
        if (!r->done() || !r->succeeded()) return false;
    return true;
}

void place_indicator(engine::Ref<engine::Object>& field, engine::Object& parent, float scale) {
    ui::drop(field);
    if (!Load_Asset::Loading_GameObj) return;
    auto& copy = Load_Asset::Loading_GameObj->clone(parent);
    copy.position = {0.0f, 0.0f, 0.0f};
    copy.scale = {scale, scale, scale};
    copy.set_active(true);
    field = engine::Ref<engine::Object>(&copy);
}

}  // namespace

void Loading_Sprite_T::Set_Sprite(const std::vector<std::string>& list, engine::Object* set_loading_obj, float scale,
                                  const std::string&) {
    if (set_loading_obj) place_indicator(Loading_obj, *set_loading_obj, scale);
    address_list = list;
    Handle_list = Load_Asset::LOAD_ADDRESS(address_list);
    Loading_flag = true;
}

void Loading_Sprite_T::Set_Furniture(ITEM_DATA::FURNITURE_KND f_knd, engine::Object* set_loading_obj, float scale,
                                     const std::string& layer) {
    Set_Sprite(Load_Asset::Get_Furniture_Path(false, f_knd), set_loading_obj, scale, layer);
}

void Loading_Sprite_T::Set_Dish(DISH_DATA::DISH_KND dish_knd, engine::Object* set_loading_obj, float scale,
                                const std::string& layer) {
    Set_Sprite({DISH_DATA::dish_picture_address(dish_knd)}, set_loading_obj, scale, layer);
}

void Loading_Sprite_T::Loading_Calc() {
    // An address that another loader is still fetching has no request here: wait for it in the cache as well.
    if (!Loading_flag || !all_succeeded(Handle_list) || !Load_Asset::Check_Load_Finish_ADDRESS(address_list)) return;
    for (const auto& a : address_list) Load_Sprite.push_back(Load_Asset::Get_Asset_Sprite(a));
    ui::drop(Loading_obj);
    // Lowered before the callbacks run, so that a callback can start another set without its flag
    // being cleared afterwards.
    Loading_flag = false;
    Finish_Load();
}

// Finish_calc is walked in place and kept: a callback must not change it, and it runs again when a
// later set completes.
void Loading_Sprite_T::Finish_Load() {
    for (const auto& f : Finish_calc) f();
}

void Loading_Sprite_T::Reset_Loading() {
    ui::drop(Loading_obj);
    Load_Sprite.clear();
    address_list.clear();
    Handle_list.clear();
    Finish_calc.clear();
    Loading_flag = false;
}

void Loading_Sound_T::Set_Sound(const std::vector<std::string>& list) {
    address_list = list;
    Handle_list = Load_Asset::LOAD_ADDRESS(address_list);
    Loading_flag = true;
}

void Loading_Sound_T::Loading_Calc() {
    if (!Loading_flag || !all_succeeded(Handle_list) || !Load_Asset::Check_Load_Finish_ADDRESS(address_list)) return;
    for (const auto& a : address_list) {
        auto asset = Load_Asset::Get_Asset(a, Load_Asset::AssetType::Sound);
        // A missing asset still takes a slot, as null, so the sounds stay in step with
        // address_list.
        Load_Sound.push_back(asset ? asset->sound : nullptr);
    }
    Loading_flag = false;
    Finish_Load();
}

void Loading_Sound_T::Finish_Load() {
    for (const auto& f : Finish_calc) f();
}

void Loading_Sound_T::Reset_Loading() {
    address_list.clear();
    Handle_list.clear();
    Finish_calc.clear();
    Loading_flag = false;
}

// The list is kept only if it is not empty and each entry is a direct child of this object; one
// null or foreign entry has it rebuilt from the children.
void Loading_img::start() {
    bool own = true;
    for (const auto& c : Loading_Cube) own = own && c && c->parent() == &object();
    if (own && !Loading_Cube.empty()) return;
    Loading_Cube.clear();
    for (const auto& c : object().children()) Loading_Cube.emplace_back(c.get());
}

void Loading_img::update() {
    const auto n = static_cast<float>(Loading_Cube.size());
    // The radius swings between 40 and 0, once in about 4.2 s.
    const float r = 20.0f * std::cos(cnt * 1.4959966f) + 20.0f;
    for (std::size_t i = 0; i < Loading_Cube.size(); ++i) {
        if (!Loading_Cube[i]) continue;
        const float fi = static_cast<float>(i);
        const float p = 0.6f / n * fi;
        // One pulse takes 1.2 s, and p spreads half a pulse over the ring: with 6 cubes each runs
        // 0.1 s, or 30 degrees, ahead of the one before.
        const float k = std::sin((p + cnt) * 5.2359877f);
        auto& o = *Loading_Cube[i];
        o.scale = {k, k, 0.0f};
        o.position = {r * std::sin(6.2831855f / n * fi), r * std::cos(6.2831855f / n * fi), 0.0f};
        o.rotation = {0.0f, 0.0f, 360.0f * std::sin(cnt * 0.62831855f)};
    }
    cnt += engine::time::delta();
}
