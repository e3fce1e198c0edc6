// Every character that can stand on the dialogue stage: where its pictures lie, its stand scale and its colours.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/render/color.h"

namespace CHAR_DATA_talk {

// Talk scripts name their cast by these members. P_ is the player's side of the back-number story, E_ the enemies'.
VIRELLE_ENUM(TALK_CHAR_KND, std::int32_t, None = 0, DERA = 1, TOM = 2, QZ_P_YABUSAME = 3, QZ_P_TSURUBAMI = 4,
             QZ_P_TSUBAKURA = 5, QZ_E_KUROHEBI = 6, QZ_E_AOJI = 7, QZ_E_TSUBAKURA = 8, QZ_E_YABUSAME = 9,
             QZ_E_HOOAKA = 10, QZ_E_KUROJI = 11, QZ_E_CLAUSE = 12, QZ_E_TSURUBAMI = 13, Num = 14)

struct Talk_Char_dat_T {
    std::string name;      // picture folder and file stem
    std::string app_opus;  // work folder of the pictures
    float scale = 1.0f;    // multiplied by a page's stand scale
    glm::vec2 add_XY{0.0f, 0.0f};
    engine::render::Color Color_Stand = engine::render::WHITE;  // stand tint while active
    engine::render::Color Color_Frame = engine::render::WHITE;  // face frame, name box and text box
    engine::render::Color Color_Text = engine::render::WHITE;   // bottom colour of the text gradient
};

// Fills the 14 records (None to QZ_E_TSURUBAMI); a second call does nothing.
void Ini_Talk_char_base_dat();
// The catalogue; Num has no record, so .at(Num) throws.
const std::map<TALK_CHAR_KND, Talk_Char_dat_T>& Talk_char_base_dat();

// "Img/Talk_img/{opus}/{name}/Talk_{opus}_{name}_Stand.png" and the face "..._{face:D2}.png"; empty for None.
std::string stand_picture_address(TALK_CHAR_KND knd);
std::string face_picture_address(TALK_CHAR_KND knd, int face);
// The stand picture of every character, for the asset baker; which faces exist is up to the talk scripts.
std::vector<std::string> stand_picture_addresses();

}  // namespace CHAR_DATA_talk
