/*
 * Builds picture addresses by putting a catalogue record's file_name into a fixed path pattern.
 * The single-address functions return an empty string when there is no record, which is also what
 * they give before the tables are filled. The list functions for furniture and floors call them
 * once per frame, view or image. catalogue_asset_addresses fills both catalogues itself, then
 * walks the enumerations and gathers the results into one list.
 */
#include "catalog/items/item_asset_addresses.h"

#include <algorithm>
#include <set>

#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"

namespace ITEM_DATA {

std::string item_icon_address(ITEM_KND knd) {
    const auto& table = ITEM_base_dat();
    // A negative kind becomes a huge unsigned index here, so the single size test below rejects it
    // too.
    const auto index = static_cast<std::size_t>(knd);
    if (index >= table.size() || !table[index]) return {};
    return base::cformat("Img/Item/{0}.png", table[index]->file_name);
}

std::string furniture_picture_address(FURNITURE_KND knd, int frame, int dire) {
    const auto record = Out_Furniture_knd_dat(knd);
    if (!record) return {};
    // Indexed by dire, so the order of the patterns is part of the function's contract; the range
    // test below also guards this array.
    static constexpr const char* patterns[] = {
        "Img/Cafe/Furniture/{0}_F_{1:00}.png", "Img/Cafe/Furniture/{0}_B_{1:00}.png",
        "Img/Cafe/Furniture/{0}_F_{1:00}_f.png", "Img/Cafe/Furniture/{0}_B_{1:00}_f.png"};
    if (dire < 0 || dire > 3) return {};
    return base::cformat(patterns[dire], record->file_name, frame);
}

std::vector<std::string> furniture_picture_addresses(FURNITURE_KND knd) {
    std::vector<std::string> out;
    const auto record = Out_Furniture_knd_dat(knd);
    // None has a record like every other member, so it must be excluded by name.
    if (!record || knd == FURNITURE_KND::None) return out;
    // With img_cnt 2, a back view and only the front overlay, this gives six addresses: three for
    // frame 0, then three for frame 1.
    for (int frame = 0; frame < record->img_cnt; ++frame) {
        out.push_back(furniture_picture_address(knd, frame, 0));
        if (record->FB_flag) out.push_back(furniture_picture_address(knd, frame, 1));
        if (record->front_flag_F) out.push_back(furniture_picture_address(knd, frame, 2));
        if (record->front_flag_B) out.push_back(furniture_picture_address(knd, frame, 3));
    }
    return out;
}

std::string floor_picture_address(FLOOR_KND knd, int image) {
    const auto record = Out_Floor_knd_dat(knd);
    if (!record) return {};
    // With a single image the file name carries no number and the image argument is ignored.
    if (record->img_cnt > 1) return base::cformat("Img/Cafe/Floor/{0}_{1:D2}.png", record->file_name, image);
    return base::cformat("Img/Cafe/Floor/{0}.png", record->file_name);
}

std::vector<std::string> floor_picture_addresses(FLOOR_KND knd) {
    std::vector<std::string> out;
    const auto record = Out_Floor_knd_dat(knd);
    if (!record || knd == FLOOR_KND::None) return out;
    // The lower bound of 1 keeps the plain picture in the list even for an img_cnt of 0.
    for (int image = 0; image < std::max(1, record->img_cnt); ++image) out.push_back(floor_picture_address(knd, image));
    return out;
}

std::string wall_picture_address(WALL_KND knd) {
    const auto record = Out_Wall_knd_dat(knd);
    if (!record) return {};
    return base::cformat("Img/Cafe/Wall/{0}.png", record->file_name);
}

std::vector<std::string> catalogue_asset_addresses() {
    // Must come before the loops: with empty tables every address would be empty and add would
    // drop it.
    Ini_ITEM_DATA();
    DISH_DATA::Ini_Dish_knd_dat();
    std::vector<std::string> out;
    std::set<std::string> seen;
    // The set only detects repeats, such as two kinds sharing a file_name; the vector keeps the
    // order of first appearance.
    const auto add = [&](const std::string& address) {
        if (!address.empty() && seen.insert(address).second) out.push_back(address);
    };
    for (auto knd : base::enum_values<ITEM_KND>())
        if (knd != ITEM_KND::None) add(item_icon_address(knd));
    // The furniture and floor lists come back empty for None, so these two loops need no test of
    // their own.
    for (auto knd : base::enum_values<FURNITURE_KND>())
        for (const auto& address : furniture_picture_addresses(knd)) add(address);
    for (auto knd : base::enum_values<FLOOR_KND>())
        for (const auto& address : floor_picture_addresses(knd)) add(address);
    for (auto knd : base::enum_values<WALL_KND>())
        if (knd != WALL_KND::None) add(wall_picture_address(knd));
    for (auto knd : DISH_DATA::DISH_KND_ALL())
        if (knd != DISH_DATA::DISH_KND::None) add(DISH_DATA::dish_picture_address(knd));
    return out;
}

}  // namespace ITEM_DATA

namespace DISH_DATA {

std::string dish_picture_address(DISH_KND knd) {
    const auto dish = Out_Dish_knd_dat(knd);
    if (!dish) return {};
    return base::cformat("Img/Cafe/DISH/{0}.png", dish->file_name);
}

}  // namespace DISH_DATA
