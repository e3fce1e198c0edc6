/*
 * Builds art addresses by putting a record's file name into fixed path patterns. The list
 * functions go through the same per-kind functions that the screens call, so both always agree on
 * an address. Names are read from the catalogues at each call, so the catalogues must be filled
 * first.
 */
#include "catalog/units/unit_assets.h"

#include "base/text_format.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

namespace CHAR_DATA_battle {

namespace {
// One argument fills both places of {0}: a file name "ABC" gives "Img/Battle/CHAR/ABC/ABC.prefab".
// A kind without a master record raises MissingUnitKind from here.
std::string unit_path(UNIT_KND knd, const char* pattern) {
    return base::cformat(pattern, Out_Unit_base_dat(knd).file_name);
}
}  // namespace

std::string unit_model_path(UNIT_KND knd) {
    return unit_path(knd, "Img/Battle/CHAR/{0}/{0}.prefab");
}
std::string unit_controller_path(UNIT_KND knd) {
    return unit_path(knd, "Img/Battle/CHAR/{0}/{0}_anim.controller");
}
std::string unit_icon_path(UNIT_KND knd) {
    return unit_path(knd, "Img/Battle/CHAR/{0}/{0}_icon.png");
}

std::vector<std::string> unit_asset_paths() {
    std::vector<std::string> out;
    for (auto knd : UNIT_KND_ALL()) {
        // Leaves 59 of the 61 kinds, so the list holds 177 addresses.
        if (knd == UNIT_KND::None || knd == UNIT_KND::Test) continue;
        out.push_back(unit_model_path(knd));
        out.push_back(unit_controller_path(knd));
        out.push_back(unit_icon_path(knd));
    }
    return out;
}

}  // namespace CHAR_DATA_battle

namespace CHAR_DATA_cafe {

namespace {
std::string worker_path(WORKER_KND knd, const char* pattern) {
    auto w = Out_Worker_base_dat(knd);
    // A kind without a staff record doesn't raise, unlike the unit lookup; it yields a path with
    // an empty name, such as "Img/Cafe/CHAR//.prefab".
    return base::cformat(pattern, w ? w->file_name : std::string());
}
}  // namespace

std::string worker_model_path(WORKER_KND knd) {
    return worker_path(knd, "Img/Cafe/CHAR/{0}/{0}.prefab");
}
std::string worker_controller_path(WORKER_KND knd) {
    return worker_path(knd, "Img/Cafe/CHAR/{0}/{0}_anim.controller");
}
std::string worker_icon_path(WORKER_KND knd) {
    return worker_path(knd, "Img/Cafe/CHAR/{0}/icon_{0}.png");
}
std::string worker_stand_path(WORKER_KND knd) {
    return worker_path(knd, "Img/Cafe/CHAR/{0}/stand_{0}.png");
}

bool worker_has_pictures(WORKER_KND knd) {
    const auto n = static_cast<std::int32_t>(knd);
    // The upper bound is exclusive and both ends of 9..13 are left out, so 0, 9 and 13 all give
    // false.
    return n >= 1 && n < WORKER_KND_NUM && !(n >= 9 && n <= 13);
}

std::vector<std::string> worker_asset_paths() {
    std::vector<std::string> out;
    for (auto knd : WORKER_KND_ALL()) {
        if (knd == WORKER_KND::None) continue;
        out.push_back(worker_model_path(knd));
        out.push_back(worker_controller_path(knd));
        // The test crowd still needs its model and controller, so this check comes after those
        // two: such a kind adds two addresses, the cast four.
        if (!worker_has_pictures(knd)) continue;
        out.push_back(worker_icon_path(knd));
        out.push_back(worker_stand_path(knd));
    }
    return out;
}

}  // namespace CHAR_DATA_cafe
