/*
 * Keeps the rules for earning and spending ad points on top of the counters in SAVE_DAT_scr.
 * Ad_Use_knd_dat holds the price and daily limit of each use, which Cheack_Can_Use_Ad, Uses_left
 * and Use_Ad_Power all read. Finish_video pays in and Use_Ad_Power pays out, and each saves once
 * after its last change.
 */
#include "gacha_shop/ad_points.h"

#include <algorithm>

#include "record/store.h"
#include "record/store_life.h"

namespace Ad_main {

const base::ordered_map<AD_USE_KND, AD_USE_DAT_T>& Ad_Use_knd_dat() {
    // Built on the first call and shared from then on.
    static const base::ordered_map<AD_USE_KND, AD_USE_DAT_T> t = [] {
        base::ordered_map<AD_USE_KND, AD_USE_DAT_T> m;
        m.insert_or_assign(AD_USE_KND::None, AD_USE_DAT_T{.use_power = 0});
        m.insert_or_assign(
            AD_USE_KND::STAMINA_HEAL_25,
            AD_USE_DAT_T{.name = "スタミナ２５回復", .use_cnt_flag = true, .use_cnt = 6, .use_power = 50});
        const std::pair<AD_USE_KND, const char*> stages[] = {
            {AD_USE_KND::EXP_CHALENGE, "デイリーステージ[経験値]の回復"},
            {AD_USE_KND::MONEY_CHALENGE, "デイリーステージ[お金]の回復"},
            {AD_USE_KND::ZBC_CHALENGE, "デイリーステージ[ZBC]の回復"},
            {AD_USE_KND::DISC_CHALENGE, "デイリーステージ[DISC]の回復"},
        };
        // One use a day at 100 points each. Together with six stamina uses at 50, a full day of
        // uses costs 700 points.
        for (const auto& [k, name] : stages)
            m.insert_or_assign(k, AD_USE_DAT_T{.name = name, .use_cnt_flag = true, .use_cnt = 1, .use_power = 100});
        return m;
    }();
    return t;
}

std::string Stage_path(AD_USE_KND knd) {
    switch (knd) {
        case AD_USE_KND::EXP_CHALENGE: return "Root/DAILY/EXP";
        case AD_USE_KND::MONEY_CHALENGE: return "Root/DAILY/MONEY";
        case AD_USE_KND::ZBC_CHALENGE: return "Root/DAILY/ZBC";
        case AD_USE_KND::DISC_CHALENGE: return "Root/DAILY/DISC";
        default: return {};
    }
}

bool Can_watch() {
    return SAVE_DAT_scr::AD_CNT() < AD_VIEW_MAX;
}

bool Would_overflow(std::int32_t points) {
    // Landing exactly on the cap is allowed: 9950 plus 50 passes, 9950 plus 51 does not.
    return SAVE_DAT_scr::AD_POWER() + points > AD_POINT_MAX;
}

void Finish_video(std::int32_t points) {
    // Checks neither the daily count nor the cap, so callers ask Can_watch and Would_overflow
    // before the video starts. The sum is made in 64 bits so it cannot overflow before the setter
    // gets it.
    SAVE_DAT_scr::AD_POWER(std::int64_t{SAVE_DAT_scr::AD_POWER()} + points);
    SAVE_DAT_scr::AD_CNT(std::int64_t{SAVE_DAT_scr::AD_CNT()} + 1);
    SAVE_DAT_scr::Save_SaveData();
}

bool Cheack_Can_Use_Ad(AD_USE_KND knd) {
    const auto& d = Ad_Use_knd_dat().at(knd);
    if (SAVE_DAT_scr::AD_POWER() < d.use_power) return false;
    if (!d.use_cnt_flag) return true;
    return SAVE_DAT_scr::get_AD_USE_CNT(knd) < d.use_cnt;
}

std::int32_t Uses_left(AD_USE_KND knd) {
    // Looks at the count only; a positive result does not mean the points suffice.
    return Ad_Use_knd_dat().at(knd).use_cnt - SAVE_DAT_scr::get_AD_USE_CNT(knd);
}

bool Use_Ad_Power(AD_USE_KND knd) {
    // None has to be refused by name: it costs 0 and is not counted, so the check alone would let
    // it through and an attempt would be added under an empty path.
    if (knd == AD_USE_KND::None || !Cheack_Can_Use_Ad(knd)) return false;
    const auto& d = Ad_Use_knd_dat().at(knd);
    if (knd == AD_USE_KND::STAMINA_HEAL_25) {
        SAVE_DAT_scr::NOW_STAMINA(std::int64_t{SAVE_DAT_scr::NOW_STAMINA()} + 25);
    } else {
        auto& attempts = SAVE_DAT_scr::Get_Stage_challenge();
        const std::string path = Stage_path(knd);
        auto it = attempts.find(path);
        const int now = it == attempts.end() ? 0 : it->second;
        // A path not yet in the map counts as 0. The cap at 255 keeps the 8-bit counter from
        // wrapping round to 0.
        attempts.insert_or_assign(path, static_cast<std::uint8_t>(std::min(now + 1, 255)));
    }
    // Nothing returns early after the check, so the gain, the price and the count reach the same
    // save. With 120 points and 5 stamina uses made, this leaves 70 points and 6 uses, and the
    // next try is refused.
    SAVE_DAT_scr::AD_POWER(std::int64_t{SAVE_DAT_scr::AD_POWER()} - d.use_power);
    SAVE_DAT_scr::add_AD_USE_CNT(knd, 1);
    SAVE_DAT_scr::Save_SaveData();
    return true;
}

}  // namespace Ad_main
