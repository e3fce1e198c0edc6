/*
 * Keeps the cast of the dialogue scenes in one map and turns a cast member into the addresses of
 * its pictures. Ini_Talk_char_base_dat fills the map from a local table, and the two address
 * functions look up the work folder and name there. Until that has run they find no record and
 * return an empty string. stand_picture_addresses runs the fill itself, so it can be called first.
 */
#include "story/tree/talk_cast.h"

#include "base/text_format.h"

namespace CHAR_DATA_talk {

namespace {

// The single map behind every function here. It is ordered by enum value, so a walk over it does
// not depend on the order of the table rows.
std::map<TALK_CHAR_KND, Talk_Char_dat_T>& catalogue() {
    static std::map<TALK_CHAR_KND, Talk_Char_dat_T> map;
    return map;
}

// Scales 0 to 255 onto 0 to 1 with full opacity: 205, 105, 0 becomes about 0.80, 0.41, 0. Nothing
// is clamped.
engine::render::Color rgb255(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

struct CastRow {
    TALK_CHAR_KND knd;
    const char* name;
    const char* app_opus;
    float scale;
    engine::render::Color stand, frame, text;
};

}  // namespace

void Ini_Talk_char_base_dat() {
    if (!catalogue().empty()) return;
    using enum TALK_CHAR_KND;
    const CastRow rows[] = {
        {None, "", "", 1.0f, rgb255(255, 255, 255), rgb255(255, 255, 255), rgb255(255, 255, 255)},
        {DERA, "Dera", "Cafe", 0.6f, rgb255(94, 18, 22), rgb255(94, 18, 22), rgb255(144, 68, 72)},
        {TOM, "Tom", "Cafe", 0.5f, rgb255(50, 50, 50), rgb255(50, 50, 50), rgb255(100, 100, 100)},
        {QZ_P_YABUSAME, "P_Yabusame", "QZ", 0.7f, rgb255(187, 175, 146), rgb255(187, 175, 146), rgb255(187, 175, 146)},
        {QZ_P_TSURUBAMI, "P_Tsurubami", "QZ", 0.7f, rgb255(250, 250, 250), rgb255(150, 150, 150),
         rgb255(250, 250, 250)},
        {QZ_P_TSUBAKURA, "P_Tsubakura", "QZ", 0.7f, rgb255(50, 50, 50), rgb255(50, 50, 50), rgb255(200, 50, 50)},
        {QZ_E_KUROHEBI, "E_Kurohebi", "QZ", 0.7f, rgb255(120, 80, 23), rgb255(120, 80, 23), rgb255(120, 80, 23)},
        {QZ_E_AOJI, "E_Aoji", "QZ", 0.7f, rgb255(105, 105, 205), rgb255(105, 105, 205), rgb255(105, 105, 205)},
        {QZ_E_TSUBAKURA, "E_Tsubakura", "QZ", 0.7f, rgb255(100, 100, 100), rgb255(100, 100, 100), rgb255(200, 50, 50)},
        {QZ_E_YABUSAME, "E_Yabusame", "QZ", 0.7f, rgb255(187, 175, 146), rgb255(187, 175, 146), rgb255(187, 175, 146)},
        {QZ_E_HOOAKA, "E_Hooaka", "QZ", 0.7f, rgb255(205, 105, 105), rgb255(205, 105, 105), rgb255(205, 105, 105)},
        {QZ_E_KUROJI, "E_Kuroji", "QZ", 0.7f, rgb255(205, 105, 205), rgb255(205, 105, 205), rgb255(205, 105, 205)},
        {QZ_E_CLAUSE, "E_Clause", "QZ", 0.7f, rgb255(205, 0, 205), rgb255(205, 0, 205), rgb255(205, 0, 205)},
        {QZ_E_TSURUBAMI, "E_Tsurubami", "QZ", 0.7f, rgb255(250, 250, 250), rgb255(150, 150, 150),
         rgb255(250, 250, 250)},
    };
    for (const auto& row : rows) {
        // emplace keeps an existing record, so a second row for the same member would be dropped.
        // add_XY has no column in the table and stays at zero.
        catalogue().emplace(row.knd, Talk_Char_dat_T{.name = row.name,
                                                     .app_opus = row.app_opus,
                                                     .scale = row.scale,
                                                     .Color_Stand = row.stand,
                                                     .Color_Frame = row.frame,
                                                     .Color_Text = row.text});
    }
}

const std::map<TALK_CHAR_KND, Talk_Char_dat_T>& Talk_char_base_dat() {
    return catalogue();
}

std::string stand_picture_address(TALK_CHAR_KND knd) {
    auto it = catalogue().find(knd);
    // Two cases end here: a member without a record, such as Num, and None, whose record exists
    // but has an empty name.
    if (it == catalogue().end() || it->second.name.empty()) return {};
    // DERA gives "Img/Talk_img/Cafe/Dera/Talk_Cafe_Dera_Stand.png".
    return base::cformat("Img/Talk_img/{0}/{1}/Talk_{0}_{1}_Stand.png", it->second.app_opus, it->second.name);
}

std::string face_picture_address(TALK_CHAR_KND knd, int face) {
    auto it = catalogue().find(knd);
    if (it == catalogue().end() || it->second.name.empty()) return {};
    // The face number is padded to two digits: face 3 of TOM ends in "Talk_Cafe_Tom_03.png".
    // Whether that picture exists is not checked.
    return base::cformat("Img/Talk_img/{0}/{1}/Talk_{0}_{1}_{2:D2}.png", it->second.app_opus, it->second.name, face);
}

std::vector<std::string> stand_picture_addresses() {
    Ini_Talk_char_base_dat();
    std::vector<std::string> out;
    // None yields an empty address and is left out, so the 14 records give 13 addresses.
    for (const auto& [knd, record] : catalogue())
        if (auto address = stand_picture_address(knd); !address.empty()) out.push_back(address);
    return out;
}

}  // namespace CHAR_DATA_talk
