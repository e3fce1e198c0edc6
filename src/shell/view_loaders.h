// Loaders for what a screen shows beyond its scene list: a set of pictures or of sounds, asked for through the
// asset service and polled once a frame until everything has arrived; and the spinner of loading indicators.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalog/items/dish_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "engine/scene/object.h"
#include "shell/load_asset.h"

struct Loading_Sprite_T {
    std::vector<engine::PictureRef> Load_Sprite;
    engine::Ref<engine::Object> Loading_obj;
    bool Loading_flag = false;
    std::vector<engine::assets::RequestPtr> Handle_list;
    std::vector<std::string> address_list;
    std::vector<std::function<void()>> Finish_calc;

    void Set_Sprite(const std::vector<std::string>& list, engine::Object* set_loading_obj, float scale,
                    const std::string& sorting_layer_name);
    void Set_Furniture(ITEM_DATA::FURNITURE_KND f_knd, engine::Object* set_loading_obj, float scale,
                       const std::string& sorting_layer_name);
    void Set_Dish(DISH_DATA::DISH_KND dish_knd, engine::Object* set_loading_obj, float scale,
                  const std::string& sorting_layer_name);
    void Loading_Calc();
    void Finish_Load();
    void Reset_Loading();
};

struct Loading_Sound_T {
    std::vector<engine::audio::ClipPtr> Load_Sound;
    bool Loading_flag = false;
    std::vector<engine::assets::RequestPtr> Handle_list;
    std::vector<std::string> address_list;
    std::vector<std::function<void()>> Finish_calc;

    void Set_Sound(const std::vector<std::string>& list);
    void Loading_Calc();
    void Finish_Load();
    void Reset_Loading();
};

// Breathing ring of small objects.
class Loading_img : public engine::Cloneable<Loading_img> {
public:
    std::vector<engine::Ref<engine::Object>> Loading_Cube;
    float cnt = 0.0f;
    // A copy of a template animates its own children, not the template's.
    void start() override;
    void update() override;
};
