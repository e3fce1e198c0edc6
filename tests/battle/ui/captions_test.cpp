/*
 * Fills the caption tables twice, then checks their sizes against each enum's Num and looks up a
 * few captions.
 */
#include "battle/ui/battle_captions.h"

#include <gtest/gtest.h>

TEST(BattleCaptions, FillTheirSlotsOnceAndAgainTheSame) {
    TEXT_out_dat::fill();
    const auto first = TEXT_out_dat::text_B_ActionButton;
    // A fill that appended rather than overwrote would make the table differ from the copy in
    // first.
    TEXT_out_dat::fill();
    EXPECT_EQ(TEXT_out_dat::text_B_ActionButton, first);
    EXPECT_EQ(TEXT_out_dat::text_B_ActionButton.size(),
              static_cast<std::size_t>(TEXT_out_dat::TEXT_B_ACTION_BUTTON::Num));
    EXPECT_EQ(TEXT_out_dat::text_B_Result.size(), static_cast<std::size_t>(TEXT_out_dat::TEXT_B_RESULT::Num));
    EXPECT_EQ(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::None), "");
    EXPECT_EQ(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_ACTION_BUTTON::DONE_STANBY), "待機決定");
    EXPECT_EQ(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::WIN), "かち");
    EXPECT_EQ(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::NEXT), "ステージ選択画面へ");
    // Num equals the table's size, so as an index it lies one past the last caption.
    EXPECT_THROW(TEXT_out_dat::text(TEXT_out_dat::TEXT_B_RESULT::Num), std::out_of_range);
}
