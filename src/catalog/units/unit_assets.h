// Addresses of the art that the unit and staff records name, for the screens and for the art baker.
#pragma once
#include <string>
#include <vector>

#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"

namespace CHAR_DATA_battle {

// "Img/Battle/CHAR/{0}/{0}.prefab", "..._anim.controller", "..._icon.png" with the kind's file name.
std::string unit_model_path(UNIT_KND knd);
std::string unit_controller_path(UNIT_KND knd);
std::string unit_icon_path(UNIT_KND knd);
// Every unit address, three per kind but None and Test, in kind order. Needs the filled catalogue.
std::vector<std::string> unit_asset_paths();

}  // namespace CHAR_DATA_battle

namespace CHAR_DATA_cafe {

// "Img/Cafe/CHAR/{0}/{0}.prefab", "..._anim.controller", ".../icon_{0}.png", ".../stand_{0}.png".
std::string worker_model_path(WORKER_KND knd);
std::string worker_controller_path(WORKER_KND knd);
std::string worker_icon_path(WORKER_KND knd);
std::string worker_stand_path(WORKER_KND knd);
// Only the cast has icon and standing pictures; the test crowd (kinds 9..13) has none.
bool worker_has_pictures(WORKER_KND knd);
// Every staff address, kind None left out, in kind order. Needs the filled catalogue.
std::vector<std::string> worker_asset_paths();

}  // namespace CHAR_DATA_cafe
