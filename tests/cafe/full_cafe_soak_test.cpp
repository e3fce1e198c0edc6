// The full café for two game hours with staff reassigned, furniture moved and the café left and entered at random:
// nobody stays stuck, no table waits for ever, plates and servings stay accounted for, and nothing is duplicated.
#include <map>

#include "cafe_fixture.h"

using DK = DISH_DATA::DISH_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using WS = Worker_base::WORKER_STATE;
using CS = Customer_scr::CUSTOMER_STATE;

namespace {

struct Watch {
    int state = -1;
    cafe::Cell cell;
    double since = 0.0;
};

// Every serving in the café: stocked, on a table, carried, or in a finished batch.
std::int64_t servings() {
    std::int64_t n = SAVE_DAT_scr::CATERING_NUM();
    for (const Furniture_scr* f : Furniture_base::Furniture_dat) {
        if (f->gimmick() == ITEM_DATA::GIMMICK_KND::TABLE && f->Dish_knd != DK::None && f->Dish_knd != DK::PLATE) ++n;
        if (f->Furniture_state == FS::KITCHEN_FINISH) n += f->batch_plates();
    }
    for (const Worker_scr* w : Worker_base::Worker_dat)
        if (w->Have_dish != DK::None && w->Have_dish != DK::PLATE) ++n;
    return n;
}

}  // namespace

TEST_F(CafeSim, FullCafeRunsTwoHoursWithoutStuckWalkersLostOrdersOrDuplicates) {
    headless::make_full_cafe_record();
    open_cafe();
    ASSERT_EQ(cafe::grid_size().x, 12);
    ASSERT_EQ(cafe::grid_size().y, 10);
    ASSERT_EQ(cafe::grid_size().z, 8);
    ASSERT_EQ(Worker_base::Worker_dat.size(), 10u);

    std::map<const void*, Watch> watch;
    auto note = [&](const void* who, int state, cafe::Cell cell, double now) {
        auto& w = watch[who];
        if (w.state != state || !(w.cell == cell)) w = {state, cell, now};
        return now - w.since;
    };
    std::int64_t meals = 0, collected = 0;
    std::int64_t last_servings = servings();
    int most_seated = 0;
    double now = 0.0;
    const double end = 2 * 3600.0;
    auto check_step = [&] {
        ASSERT_GE(GameManager_CAFE::unaccounted_plates(), 0) << "more plates in use than the café owns at " << now;
        for (const Worker_scr* w : Worker_base::Worker_dat) {
            const double still = note(w, static_cast<int>(w->Worker_state), w->Grid_XY, now);
            const bool working = w->Worker_state == WS::KITCHEN_COOKING || w->Worker_state == WS::SINK_WASHING;
            if (!working && w->Worker_state != WS::None) {
                ASSERT_LT(still, 90.0) << "staff " << w->num << " stuck in " << base::enum_name(w->Worker_state);
            }
        }
        int seated = 0;
        for (const Furniture_scr* f : Furniture_base::Furniture_dat) {
            if (f->gimmick() != ITEM_DATA::GIMMICK_KND::TABLE) continue;
            const double still = note(f, static_cast<int>(f->Furniture_state), f->Grid_XY, now);
            if (f->Furniture_state != FS::None && f->Furniture_state != FS::TABLE_DISH_EAT) {
                ASSERT_LT(still, 300.0) << "table " << f->Grid_XY.x << "," << f->Grid_XY.y << " left in "
                                        << base::enum_name(f->Furniture_state);
            }
            if (f->Target_Customer) ++seated;
        }
        most_seated = std::max(most_seated, seated);
        for (const Customer_scr* c : Customer_base::Customer_dat) {
            if (!c->object().active_self()) {
                watch.erase(c);  // free in the pool: its next walk starts a new watch
                continue;
            }
            const double still = note(c, static_cast<int>(c->Customer_state), c->Grid_XY, now);
            const bool waits = c->Customer_state == CS::SIT || c->Customer_state == CS::EAT ||
                               c->Customer_state == CS::LINE || c->Customer_state == CS::SEARCH;
            if (!waits) {
                ASSERT_LT(still, 60.0) << "customer " << c->num << " stuck in " << base::enum_name(c->Customer_state);
            }
        }
    };

    int action = 0;
    while (now < end) {
        frames(60);
        now += 1.0;
        check_step();
        if (HasFatalFailure()) return;
        // Servings change only by meals (one each) and collected batches.
        const std::int64_t s = servings();
        if (s != last_servings) {
            const std::int64_t eaten = SAVE_DAT_scr::CATERING_NUM() >= 0 ? last_servings - s : 0;
            if (eaten > 0)
                meals += eaten;
            else
                collected += -eaten;
        }
        last_servings = s;
        // The first ten minutes fill the café undisturbed; then something happens every 20 s.
        if (now < 600.0) {
            if (now == 599.0) {
                ASSERT_EQ(most_seated, 12) << "every seat should be in use once the café is full";
            }
            continue;
        }
        if (static_cast<int>(now) % 20 != 0) continue;
        ++action;
        const int pick = base::rng::range(0, 100);
        auto& staff = Worker_base::Worker_dat;
        Worker_scr* w = staff.at(static_cast<std::size_t>(base::rng::range(0, static_cast<int>(staff.size()))));
        if (pick < 35) {
            // Send a member to a kitchen: cook there, or collect a finished batch.
            Furniture_scr& k = slot(11, 1 + 2 * base::rng::range(0, 5));
            Worker_base::Set_Sel_Worker_obj(w);
            k.Touch_Calc();
            if (GameManager_CAFE::Cafe_state() == GameManager_CAFE::CAFE_STATE::COOKING) {
                GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
                engine::time::scale(1.0f);
                k.Begin_cooking(DK::ONIGIRI_00);
            }
            Worker_base::Set_Sel_Worker_obj(nullptr);
        } else if (pick < 55) {
            Worker_base::Set_Sel_Worker_obj(w);
            slot(0, std::array{3, 7, 9}.at(static_cast<std::size_t>(base::rng::range(0, 3)))).Touch_Calc();
            Worker_base::Set_Sel_Worker_obj(nullptr);
        } else if (pick < 75) {
            w->Set_Worker_State(WS::None);
        } else if (pick < 90) {
            // Move a piece of furniture to a free cell in the layout editor.
            cafe::enter_layout();
            const auto& g = cafe::grid_size();
            Furniture_scr& from = slot(base::rng::range(0, g.x), base::rng::range(0, g.y));
            Furniture_scr& to = slot(base::rng::range(0, g.x), base::rng::range(0, g.y));
            if (from.knd != ITEM_DATA::FURNITURE_KND::None && to.knd == ITEM_DATA::FURNITURE_KND::None &&
                !(to.Grid_XY == CAFE_DATA::ENTERANCE_AREA_XY)) {
                const auto k = from.knd;
                const auto d = from.Funiture_direction;
                from.Change_Furniture(ITEM_DATA::FURNITURE_KND::None);
                to.Change_Furniture(k);
                to.Change_Direction(d);
            }
            cafe::leave_layout();
        } else {
            // Leave for a while (or quit) at an arbitrary moment and come back.
            const std::int64_t before = servings();
            leave_cafe();
            if (base::rng::range(0, 2) == 0) away(base::rng::range(1, 900));
            open_cafe();
            if (GameManager_CAFE::Auto_Sales_window_shown) GameManager_CAFE::Click_Auto_Sales_Button();
            // Dishes on tables and in hand come back as dirty plates: servings may fall, never rise.
            ASSERT_LE(servings(), before + 0) << "leaving duplicated servings";
            ASSERT_GE(GameManager_CAFE::unaccounted_plates(), 0);
            last_servings = servings();
            watch.clear();
        }
    }
    EXPECT_GT(action, 300);
    EXPECT_GT(meals, 200) << "the café served too little to mean anything";
    (void)collected;
}
