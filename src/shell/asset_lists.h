// The names under which assets are asked for and which of them each scene needs: getters by catalogue kind (a
// missing address gives the placeholder picture), path builders, and the per-scene lists the loading scene loads.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/items/dish_kinds.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "shell/load_asset.h"

namespace Load_Asset {

engine::PictureRef Get_Item_img(ITEM_DATA::ITEM_KND knd);
engine::PictureRef Get_Spell_Chip_img(Spell_State::ELEMENT_KND knd);
engine::PictureRef Get_Spell_Element_img(Spell_State::ELEMENT_KND knd);
engine::PictureRef Get_Spell_Type_img(Spell_State::TYPE_KND knd);
AssetPtr Get_Unit_obj(CHAR_DATA_battle::UNIT_KND knd);
AssetPtr Get_Unit_anim(CHAR_DATA_battle::UNIT_KND knd);
engine::PictureRef Get_Unit_icon(CHAR_DATA_battle::UNIT_KND knd);
AssetPtr Get_Worker_obj(CHAR_DATA_cafe::WORKER_KND knd);
AssetPtr Get_Worker_anim(CHAR_DATA_cafe::WORKER_KND knd);
engine::PictureRef Get_Worker_Icon_img(CHAR_DATA_cafe::WORKER_KND knd);
engine::PictureRef Get_Furniture_img(ITEM_DATA::FURNITURE_KND knd, int anim, int dire);
engine::PictureRef Get_Floor_img(ITEM_DATA::FLOOR_KND knd, int dire_num);
engine::PictureRef Get_Wall_img(ITEM_DATA::WALL_KND knd);
engine::PictureRef Get_Dish_img(DISH_DATA::DISH_KND knd);

std::string spell_chip_address(Spell_State::ELEMENT_KND knd);

std::vector<std::string> Get_Unit_Path(const std::vector<CHAR_DATA_battle::UNIT_KND>& kinds);
std::vector<std::string> Get_Worker_Path(const std::vector<CHAR_DATA_cafe::WORKER_KND>& kinds);
std::vector<std::string> Get_Dish_Path(bool have_flag);
std::vector<std::string> Get_Furniture_Path(bool have_flag, ITEM_DATA::FURNITURE_KND knd);
std::vector<std::string> Get_Interia_Path(bool have_flag);

// Nothing when the kind has no model; else the loads still running.
std::optional<std::vector<engine::assets::RequestPtr>> Load_Unit(CHAR_DATA_battle::UNIT_KND knd);
std::optional<std::vector<engine::assets::RequestPtr>> Load_Cafe_Worker(CHAR_DATA_cafe::WORKER_KND knd);

std::vector<std::string> Get_Asset_Address_COMMON();
std::vector<std::string> Get_Asset_Address_CAFE();
std::vector<std::string> Get_Asset_Address_BATTLE();
std::vector<std::string> Get_Asset_Address_STORY();
std::vector<std::string> Get_Asset_Address_SHOP();
std::vector<std::string> Get_Asset_Address_ASSEM();
std::vector<std::string> Get_Asset_Address_GACHA();
std::vector<std::string> Get_Asset_Address_CONFIG();
std::vector<std::string> Get_Asset_Address_AD();
std::vector<std::string> Get_Asset_Address_TEST_ANIMA();

// Filled by the higher folders: the battle's list (story node, stage, formation) and the gacha banners' pictures.
inline std::function<std::vector<std::string>()> Battle_address_list;
inline std::function<std::vector<std::string>()> Gacha_banner_addresses;

}  // namespace Load_Asset
