// The customer pool, the spawn timer, the waiting line and the line's effect on popularity.
#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "base/text_format.h"
#include "cafe/customers/customer.h"
#include "cafe/sim/rules.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/time.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/liner.h"
#include "shell/se_control.h"

using CS = Customer_scr::CUSTOMER_STATE;

namespace Customer_base {

// Keeps the order of arrival and ignores a customer already listed, who would otherwise hold two
// places.
void Set_Line(Customer_scr& c) {
    if (std::find(Line_Customer_dat.begin(), Line_Customer_dat.end(), &c) == Line_Customer_dat.end())
        Line_Customer_dat.push_back(&c);
}

void Reset_All_Customer() {
    for (Customer_scr* c : Customer_dat) c->Reset_Customer();
}

// The lists only point at customers that are children of the spawner's object, so on_destroy
// empties them to leave no dangling pointers.
void drop() {
    Customer_dat.clear();
    Line_Customer_dat.clear();
}

// Sorts the customer kinds into ordinary and unique ones; start builds the pool from these lists
// and so needs them filled first.
void Spawner::awake() {
    customer_knd_list.clear();
    unique_knd_list.clear();
    for (const auto& [knd, rec] : CHAR_DATA_cafe::Out_Worker_base_list()) {
        if (!rec || !rec->customer_flag) continue;
        (rec->unique_flag ? unique_knd_list : customer_knd_list).push_back(knd);
    }
    Line_Customer_dat.clear();
}

void Spawner::start() {
    Customer_dat.clear();
    auto make = [this](std::int32_t i, CHAR_DATA_cafe::WORKER_KND kind) {
        auto& o = object().add_child(base::cformat("Customer_{0:D2}", i));
        o.add<Liner_01>();
        auto& c = o.add<Customer_scr>();
        c.Char_knd = kind;
        c.num = i;
        const auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(kind);
        c.unique_flag = rec && rec->unique_flag;
        o.set_active(false);
        Customer_dat.push_back(&c);
    };
    // Ordinary customers take the numbers up to CUSTOMER_NUM - 2 and repeat the kinds in turn:
    // with three kinds, number 4 gets the second. The last number is kept for the unique customer.
    if (!customer_knd_list.empty())
        for (std::int32_t i = 0; i <= CAFE_DATA::CUSTOMER_NUM - 2; ++i)
            make(i, customer_knd_list.at(static_cast<std::size_t>(i) % customer_knd_list.size()));
    if (!unique_knd_list.empty()) {
        // The day picks one unique kind for as long as this pool lives: day 14 with four kinds
        // gives index 2.
        const auto d = static_cast<std::size_t>(GAME_DATA::SERVER_TIME().day());
        make(CAFE_DATA::CUSTOMER_NUM - 1, unique_knd_list.at(d % unique_knd_list.size()));
    }
}

void Spawner::on_destroy() {
    drop();
}

void Spawner::update() {
    if (engine::time::scale() < 1e-6f) return;
    if (!GameManager_CAFE::sim_running()) return;
    const float dt = engine::time::delta();
    Customer_cnt += dt;
    const float interval = GAME_define::DEBUG_FLAG ? 1.0f : Calc_Customer_Interval();
    if (Customer_cnt >= interval) {
        Customer_cnt = 0.0f;
        const auto now = GAME_DATA::SERVER_TIME();
        const auto dec = *base::DateTime::from_civil(2021, 12, 1, 0, 0, 0);
        const auto jan = *base::DateTime::from_civil(2022, 1, 1, 0, 0, 0);
        // The chance in percent of sending the unique customer, raised from the first date up to
        // but not including the second.
        const float a = now >= dec && now < jan ? 0.5f : 0.1f;
        const bool ready = !special_ready || special_ready();
        // Sends the first hidden customer of the wanted sort. If none is free nobody comes, and
        // the next try waits a full interval.
        auto send = [](bool unique) {
            for (Customer_scr* c : Customer_dat)
                if (!c->object().active_self() && c->unique_flag == unique) {
                    c->object().set_active(true);
                    c->SetUp_Customer(c->Char_knd);
                    return;
                }
        };
        if (ready && base::rng::range(0.0f, 100.0f) <= a)
            send(true);
        else
            send(false);
    }
    eat_se_time += dt;
    // The timer is reset only when someone is eating, so after a quiet spell the sound plays as
    // soon as a meal begins.
    if (eat_se_time >= 10.0f)
        for (Customer_scr* c : Customer_dat)
            if (c->object().active_self() && c->Customer_state == CS::EAT) {
                eat_se_time = 0.0f;
                cafe::se(SE_control::SE_KND::EAT_01);
            }
    // Only the head looks for a chair. Once it has found one or been hidden it is removed, and the
    // next customer starts searching on the following update.
    if (!Line_Customer_dat.empty()) {
        Customer_scr* head = Line_Customer_dat.front();
        if (head->object().active_self() && (head->Customer_state == CS::LINE || head->Customer_state == CS::SEARCH))
            head->Set_Customer_state(CS::SEARCH);
        else
            Line_Customer_dat.erase(Line_Customer_dat.begin());
        for (std::size_t i = 0; i < Line_Customer_dat.size(); ++i)
            Line_Customer_dat[i]->Line_now_num = static_cast<std::int32_t>(i);
    }
    const auto L = static_cast<std::int32_t>(Line_Customer_dat.size());
    const std::int32_t P = GameManager_CAFE::CUSTOMER_LINE_NOW;
    // P is still the previous update's length, so a line that got shorter restarts the wait before
    // popularity is affected.
    if (L < P) Line_popular_cnt = 0.0f;
    if (P < 1) {
        Line_popular_cnt = 0.0f;
    } else {
        Line_popular_cnt += dt;
        if (Line_popular_cnt >= Line_popular_time) {
            Top_state_menu_scr::Set_Popular_eff(true, base::f2i(GameManager_CAFE::Popular_DOWN_rate() * 10.0f));
            Line_popular_cnt = 0.0f;
        }
    }
    // Published last, since the comparison above needs the old value; Customer_scr::arrive and
    // display read it.
    GameManager_CAFE::CUSTOMER_LINE_NOW = L;
}

}  // namespace Customer_base
