/*
 * Checks the talk character table after Ini_Talk_char_base_dat() has filled it: its size, sample
 * colours and scale, the picture addresses built from a character, and that a second fill adds
 * nothing.
 */
#include "story/tree/talk_cast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace CHAR_DATA_talk;

TEST(TalkCast, RecordsColoursAndPictures) {
    Ini_Talk_char_base_dat();
    const auto& cast = Talk_char_base_dat();
    EXPECT_EQ(cast.size(), 14u);
    // Num has no record, so at() throws.
    EXPECT_THROW((void)cast.at(TALK_CHAR_KND::Num), std::out_of_range);
    const auto& tsubakura = cast.at(TALK_CHAR_KND::QZ_P_TSUBAKURA);
    // Channels are floats from 0 to 1; rounding back to bytes avoids comparing fractions such as
    // 50 / 255 exactly.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    EXPECT_EQ(byte(tsubakura.Color_Frame.r), 50);
    EXPECT_EQ(byte(tsubakura.Color_Frame.b), 50);
    EXPECT_EQ(byte(tsubakura.Color_Text.r), 200);
    EXPECT_EQ(byte(tsubakura.Color_Text.g), 50);
    EXPECT_EQ(tsubakura.Color_Text.a, 1.0f);
    EXPECT_FLOAT_EQ(cast.at(TALK_CHAR_KND::DERA).scale, 0.6f);
    EXPECT_EQ(cast.at(TALK_CHAR_KND::None).Color_Stand, engine::render::WHITE);
    for (const auto& [knd, record] : cast) EXPECT_EQ(record.add_XY, glm::vec2(0.0f)) << base::enum_name(knd);

    EXPECT_EQ(stand_picture_address(TALK_CHAR_KND::QZ_E_AOJI), "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_Stand.png");
    EXPECT_EQ(face_picture_address(TALK_CHAR_KND::QZ_E_AOJI, 2), "Img/Talk_img/QZ/E_Aoji/Talk_QZ_E_Aoji_02.png");
    EXPECT_EQ(stand_picture_address(TALK_CHAR_KND::None), "");
    // One fewer than the 14 records: None has an empty address.
    EXPECT_EQ(stand_picture_addresses().size(), 13u);
    EXPECT_EQ(stand_picture_addresses().front(), "Img/Talk_img/Cafe/Dera/Talk_Cafe_Dera_Stand.png");

    // Filling again must leave 14 records, not 28.
    Ini_Talk_char_base_dat();
    EXPECT_EQ(Talk_char_base_dat().size(), 14u);
}
