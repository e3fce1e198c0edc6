/*
 * Fills the caption tables and reads them by enumeration number, which works only once fill() has
 * run.
 */
#include "battle/ui/battle_captions.h"

namespace TEXT_out_dat {

void fill() {
    // The order has to match the enumeration: RETURN is 9, so "戻る" stands at index 9.
    text_B_ActionButton = {"",         "詠唱キャンセル", "通常攻撃",     "移動",       "待機",
                           "ボム：",   "フラッシュ：",   "オートバトル", "決定",       "戻る",
                           "戦闘開始", "ボム範囲決定",   "攻撃範囲決定", "移動先決定", "待機決定"};
    text_B_Result = {"",     "取得金", "取得ＥＸＰ", "経過ターン", "スタミナ",
                     "かち", "まけ",   "ひきわけ",   "再戦",       "ステージ選択画面へ"};
}

const std::string& text(TEXT_B_ACTION_BUTTON knd) {
    return text_B_ActionButton.at(static_cast<std::size_t>(knd));
}

const std::string& text(TEXT_B_RESULT knd) {
    return text_B_Result.at(static_cast<std::size_t>(knd));
}

}  // namespace TEXT_out_dat
