// Asset addresses that the goods and dish catalogues name: the getters and scene lists build them here, and the asset
// baker draws one picture for each.
#pragma once
#include <string>
#include <vector>

#include "catalog/items/dish_kinds.h"
#include "catalog/items/floor_wall_kinds.h"
#include "catalog/items/furniture_kinds.h"
#include "catalog/items/item_kinds.h"

namespace ITEM_DATA {

std::string item_icon_address(ITEM_KND knd);  // "Img/Item/{0}.png"; empty for a kind without a record
// One view of one frame: dire 0 front, 1 back, 2 front overlay, 3 back overlay; any other dire gives "".
std::string furniture_picture_address(FURNITURE_KND knd, int frame, int dire);
// Every picture the kind needs: per frame its front view, then the back view and overlays it has. None has none.
std::vector<std::string> furniture_picture_addresses(FURNITURE_KND knd);
std::string floor_picture_address(FLOOR_KND knd, int image);  // "{0}_{1:D2}" when the floor has several images
std::vector<std::string> floor_picture_addresses(FLOOR_KND knd);
std::string wall_picture_address(WALL_KND knd);

// Every address of every catalogue record above (None kinds excluded), each once, in catalogue order. Fills the
// catalogues first if need be.
std::vector<std::string> catalogue_asset_addresses();

}  // namespace ITEM_DATA

namespace DISH_DATA {
std::string dish_picture_address(DISH_KND knd);  // "Img/Cafe/DISH/{0}.png"
}
