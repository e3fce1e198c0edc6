/*
 * Computes the game time, normally as a base time plus whole seconds of running, and drives
 * stamina and calendar changes from it. A reload asks the backend for the date, and the answer
 * handler recomputes the base, falling back to the device clock on failure. Stamina and the day
 * check compare the resulting time with stamps kept in the save store, so a changed base moves
 * them too.
 */
#include "record/game_clock.h"

#include <time.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "record/backend_port.h"
#include "record/common/game_define.h"
#include "record/store.h"

namespace record::clock {

namespace {
// A function-local static, because server_base_time is initialised through local_now during static
// start-up, perhaps before this file's own globals exist.
std::function<base::DateTime()>& local_source() {
    static std::function<base::DateTime()> s;
    return s;
}
std::function<double()>& run_source() {
    static std::function<double()> s;
    return s;
}
// CLOCK_BOOTTIME also counts time spent suspended, so the clock does not fall behind when the
// device sleeps.
double boot_seconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
const double start_seconds = boot_seconds();
}  // namespace

base::DateTime local_now() {
    return local_source() ? local_source()() : base::DateTime::now_local();
}
void set_local_now_source(std::function<base::DateTime()> s) {
    local_source() = std::move(s);
}
double run_seconds() {
    return run_source() ? run_source()() : boot_seconds() - start_seconds;
}
void set_run_seconds_source(std::function<double()> s) {
    run_source() = std::move(s);
}

}  // namespace record::clock

namespace GAME_DATA {

namespace {
base::TimeSpan whole_run_seconds() {
    return base::TimeSpan::from_seconds(std::floor(record::clock::run_seconds()));
}

// Starts at tomorrow, so a Monday gives the Monday seven days later, never today itself.
base::DateTime midnight_next_monday(const base::DateTime& today) {
    base::DateTime d = today.date();
    do {
        d = d.add_days(1);
    } while (d.day_of_week() != 1);
    return d;
}
}  // namespace

base::DateTime SERVER_TIME() {
    if (!GAME_define::SERVER_FLAG) return record::clock::local_now();
    return server_base_time + whole_run_seconds();
}

void SERVER_TIME(base::DateTime value) {
    server_base_time = value;
}

namespace {

// The server-time answer; only `date` is used.
struct DateInfo {
    std::string date;
    std::string formatted;
};

std::optional<DateInfo> read_date_info(const std::string& answer) {
    auto json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto text = [&](const char* name) -> std::optional<std::string> {
        auto it = json.find(name);
        if (it == json.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto date = text("date");
    if (!date) return std::nullopt;
    return DateInfo{.date = *date, .formatted = text("formatted").value_or("")};
}

}  // namespace

void RELOAD_SERVER_BASE_TIME() {
    // Cleared before the request, so the result of an answer that arrives at once is not
    // overwritten.
    Finish_RELOAD_SERVER_TIME_flag = false;
    Success_RELOAD_SERVER_TIME_flag = false;
    record::backend().run_script("Date_get.js", [](record::Answer<std::string> a) {
        if (a.ok())
            On_Server_Time_Answer(&*a.value, {});
        else
            On_Server_Time_Answer(nullptr, a.error.message);
    });
}

void On_Server_Time_Answer(const std::string* answer, std::string_view error_message) {
    std::optional<base::DateTime> date;
    std::string why(error_message);
    if (answer) {
        if (auto info = read_date_info(*answer)) {
            date = base::DateTime::parse_iso_to_local(info->date);
            if (!date) date = base::DateTime::parse(info->date);
        }
        if (!date) why = "サーバー時刻の形式が読めません";
    }
    if (date) {
        // Run time is taken off here because SERVER_TIME adds it back: a date of 12:00:00 after 90
        // s of running stores 11:58:30, and ten seconds later the clock reads 12:00:10.
        server_base_time = *date - whole_run_seconds();
        Success_RELOAD_SERVER_TIME_flag = true;
    } else {
        base::log::warningf("サーバー時刻の取得：失敗 {}", why);
        server_base_time = record::clock::local_now() - whole_run_seconds();
        Success_RELOAD_SERVER_TIME_flag = false;
    }
    // Raised last, so code that waits for it finds the base time and the success flag settled.
    Finish_RELOAD_SERVER_TIME_flag = true;
}

void Update_Stamina(float frame_seconds) {
    stamina_time += frame_seconds;
    if (stamina_time < 1.0f) return;
    stamina_time = 0.0f;
    using namespace SAVE_DAT_scr;
    const auto now = SERVER_TIME();
    // While stamina is full the stamp follows the clock, so the first five minutes count from
    // about when it drops.
    if (NOW_STAMINA() >= MAX_STAMINA()) {
        STAMINA_Update_TIME()->set_Datetime(now);
        return;
    }
    auto last = STAMINA_Update_TIME()->get_Datetime();
    const base::TimeSpan elapsed = now - last;
    if (elapsed.ticks() < 0) {
        STAMINA_Update_TIME()->set_Datetime(now);
        base::log::warning(
            "前回のスタミナ回復からの経過時間がマイナスになっています。現在時刻を前回回復時間にセットしなおします。");
        return;
    }
    const float minutes = static_cast<float>(elapsed.total_minutes());
    const std::int64_t n = static_cast<std::int64_t>(std::floor(minutes / 5.0f));
    if (n < 1) return;
    // Added in 64 bits and then limited, so a long absence fills stamina just to the maximum.
    NOW_STAMINA(base::limit<std::int64_t>(static_cast<std::int64_t>(NOW_STAMINA()) + n, 0, MAX_STAMINA()));
    // The stamp moves by whole steps only: after 12 minutes n is 2, the stamp advances 10 minutes
    // and the other 2 count towards the next point.
    STAMINA_Update_TIME()->set_Datetime(last + base::TimeSpan::from_dhms(0, 0, 5 * n, 0));
}

base::TimeSpan Get_Next_Stamina_time() {
    using namespace SAVE_DAT_scr;
    if (NOW_STAMINA() >= MAX_STAMINA()) return {};
    // While recovery steps are owed (the update has not run yet) the next one is due now, not in the past.
    const auto left = base::TimeSpan::from_dhms(0, 0, 5, 0) - (SERVER_TIME() - STAMINA_Update_TIME()->get_Datetime());
    return left.ticks() < 0 ? base::TimeSpan() : left;
}

// The week and month tests sit inside the day test, so they run only on a day change. Each next
// date is computed from now, so several missed days raise the flags once. This method raises the
// flags and does not clear them.
void calc_Change_Date() {
    using namespace SAVE_DAT_scr;
    const auto now = SERVER_TIME();
    const int today = now.date_number();
    if (today >= NEXT_DAY().date_number()) {
        base::log::info("日付が変更されました！");
        CHANGE_DAY_FLAG(true);
        NEXT_DAY(now.add_days(1));
        if (today >= NEXT_MONDAY().date_number()) {
            base::log::info("月曜日が現れた！！");
            CHANGE_WEEK_FLAG(true);
            NEXT_MONDAY(midnight_next_monday(now));
        }
        if (today >= NEXT_MONTH().date_number()) {
            base::log::info("次の月になりましたーー！！");
            CHANGE_MONTH_FLAG(true);
            auto first = base::DateTime::from_civil(now.year(), now.month(), 1);
            // Built from the first of the month, so 31 January leads to 1 February instead of a
            // day February lacks.
            NEXT_MONTH(first ? first->add_months(1) : now.add_days(31));
        }
    }
    LAST_LOGIN_DATE(now);
}

void Reset_Stage_Challenge_num() {
    auto& map = SAVE_DAT_scr::Get_Stage_challenge();
    for (const char* path : {"Root/DAILY/EXP", "Root/DAILY/MONEY", "Root/DAILY/ZBC", "Root/DAILY/DISC"})
        map.insert_or_assign(path, static_cast<std::uint8_t>(1));
}

}  // namespace GAME_DATA
