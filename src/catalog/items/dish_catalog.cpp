// Generating the dish catalogue and the dish level curve.
#include "catalog/items/dish_catalog.h"

#include "base/log.h"
#include "base/numbers.h"
#include "catalog/items/dish_record_hooks.h"
#include "catalog/items/dish_rows.h"

namespace DISH_DATA {

namespace {

// Filled once by Ini_Dish_knd_dat in enum order. Out_Dish_knd_dat uses a kind's number as the
// index here, so the order of entries must not change.
std::vector<std::shared_ptr<const Dish_knd_dat_t>>& catalogue() {
    static std::vector<std::shared_ptr<const Dish_knd_dat_t>> list;
    return list;
}

// The dish's current level from the player record, for getters asked with level -1.
int current_level(DISH_KND knd) {
    const auto& hooks = player_dish_hooks();
    // Without a hook the level counts as 1, where LV_rate is 1.0, so callers get the unscaled base
    // amounts.
    if (!hooks.get_DISH_LV) {
        base::log::error("料理レベルの取得先がありません");
        return 1;
    }
    return hooks.get_DISH_LV(knd);
}

// A higher rate shortens the span: 60 seconds at level 9 (rate 1.25) become 48. The rate must not
// be zero.
base::TimeSpan scaled_span(base::TimeSpan span, float rate) {
    const float inverse = 1.0f / rate;
    const auto whole_seconds = base::f2i<std::int64_t>(span.total_seconds() * static_cast<double>(inverse));
    return base::TimeSpan::from_dhms(0, 0, 0, whole_seconds);
}

int scaled_value(int value, float rate) {
    return base::f2i(rate * static_cast<float>(value));
}

}  // namespace

PlayerDishHooks& player_dish_hooks() {
    static PlayerDishHooks hooks;
    return hooks;
}

Dish_knd_dat_t::Dish_knd_dat_t(DISH_KND dish_knd) : knd(dish_knd) {
    // An entry for each facing has to exist from the start, because Ini_Dish_knd_dat only
    // overwrites the values already in the map.
    for (auto direction : base::enum_values<CAFE_DATA::DIRECTION>()) correct_XY.emplace(direction, glm::vec2(0.0f));
}

int Dish_knd_dat_t::level_of(int LV) const {
    return LV == -1 ? current_level(knd) : LV;
}

base::TimeSpan Dish_knd_dat_t::get_COOK_TIME(int LV) const {
    return scaled_span(cook_time, LV_rate(level_of(LV)));
}
base::TimeSpan Dish_knd_dat_t::get_EAT_TIME(int LV) const {
    return scaled_span(eat_time, LV_rate(level_of(LV)));
}
// The level plays no part here, unlike in the other getters.
int Dish_knd_dat_t::get_COOK_NUM(int /*LV*/) const {
    return cook_num;
}
int Dish_knd_dat_t::get_PRICE(int LV) const {
    return scaled_value(price, LV_rate(level_of(LV)));
}
int Dish_knd_dat_t::get_WORKER_EXP(int LV) const {
    return scaled_value(worker_exp, LV_rate(level_of(LV)));
}
int Dish_knd_dat_t::get_CAFE_EXP(int LV) const {
    return scaled_value(cafe_exp, LV_rate(level_of(LV)));
}

// Two straight lines that meet at level 9: 1 + 8 * 0.03125 = 1.25. From there each level adds far
// less, so level 21 gives about 1.35.
float LV_rate(int lv) {
    if (lv < 10) return 1.0f + static_cast<float>(lv - 1) * 0.03125f;
    return 1.25f + static_cast<float>(lv - 9) * 0.008333334f;
}

// Each step builds on the converted result of the one before: level 1 needs (0 + 60) * 0.5 = 30,
// level 2 (45 + 120) * 0.5 = 82.5 before conversion. A level of 0 or below needs nothing.
int Need_LVup_exp(int LV) {
    int need = 0;
    for (int i = 1; i <= LV; ++i)
        need = base::f2i((static_cast<float>(need) * 1.5f + static_cast<float>(60 * i)) * 0.5f);
    return need;
}

// One minute gives exactly 1.0 and 61 minutes about 0.984. The lower limit of 0.1 is reached at
// around 3457 minutes.
float Dish_state_late_per_time(base::TimeSpan base_time) {
    const float minutes = static_cast<float>(base_time.total_minutes());
    return base::limit((minutes - 1.0f) * -0.00026041668f + 1.0f, 0.1f, 10.0f);
}

void Ini_Dish_knd_dat() {
    auto& list = catalogue();
    // A second call changes nothing, so entries already handed out stay valid.
    if (!list.empty()) return;

    // Base amounts that the rows multiply. They are read back at level 1, where the rate is 1.0,
    // which also keeps the player record out of the generation.
    Dish_knd_dat_t tmpl(DISH_KND::None);
    tmpl.set_COOK_NUM(3);
    tmpl.set_PRICE(10);
    tmpl.set_WORKER_EXP(1);
    tmpl.set_CAFE_EXP(1);
    tmpl.set_EAT_TIME(base::TimeSpan::from_dhms(0, 0, 0, 30));
    tmpl.dish_exp = 25;

    const auto rows = tables::dish_rows();
    for (DISH_KND knd : base::enum_values<DISH_KND>()) {
        auto dish = std::make_shared<Dish_knd_dat_t>(knd);
        const tables::DishRow* row = nullptr;
        for (const auto& candidate : rows)
            if (candidate.knd == knd) row = &candidate;

        if (knd == DISH_KND::None) {
            dish->preview_flag = false;
        } else if (knd == DISH_KND::PLATE) {
            dish->preview_flag = false;
            dish->cook_time = base::TimeSpan();
            dish->eat_time = base::TimeSpan();
            dish->cook_num = dish->price = dish->worker_exp = dish->cafe_exp = dish->dish_exp = 0;
        } else if (row) {
            // Long dishes earn less per minute: every amount is scaled by the generation rate of the cooking time.
            const double Tm = row->cook_time.total_minutes();
            const float c = Dish_state_late_per_time(row->cook_time);
            const double cd = static_cast<double>(c);
            dish->cook_time = row->cook_time;
            // Grows with the cooking time: 10 minutes at servings 1 give 10 * 3 * 0.9977, about
            // 29.9 before conversion. The price below has no minutes in it, only the falling rate.
            dish->cook_num = base::f2i(Tm * tmpl.get_COOK_NUM(1) * cd * static_cast<double>(row->servings));
            dish->price = base::f2i(c * static_cast<float>(tmpl.get_PRICE(1)) * row->price);
            dish->worker_exp = base::f2i(Tm * tmpl.get_WORKER_EXP(1) * cd * static_cast<double>(row->staff));
            dish->cafe_exp = base::f2i(c * static_cast<float>(tmpl.get_CAFE_EXP(1)) * row->cafe);
            dish->eat_time = base::TimeSpan::from_dhms(
                0, 0, 0, base::f2i(tmpl.get_EAT_TIME(1).total_seconds() * static_cast<double>(row->eating)));
            dish->dish_exp = base::f2i(Tm * tmpl.dish_exp * cd * static_cast<double>(row->dish));
            for (auto it = dish->correct_XY.begin(); it != dish->correct_XY.end(); ++it) it.value() = row->offset;
        }
        // Stands outside the branches above so that None and PLATE also take their texts from a
        // row if they have one.
        if (row) {
            dish->name = row->name;
            dish->file_name = row->file_name;
            dish->comment = row->comment;
        }
        // Runs after every branch, so short dishes whose product converts to 0 still end up with
        // 1.
        for (int* amount : {&dish->cook_num, &dish->price, &dish->worker_exp, &dish->cafe_exp, &dish->dish_exp})
            if (*amount < 1) *amount = 1;
        // Kinds without a row are added too; skipping one would shift the index of all later
        // kinds.
        list.push_back(std::move(dish));
    }
}

std::shared_ptr<const Dish_knd_dat_t> Out_Dish_knd_dat(int dish_knd) {
    const auto& list = catalogue();
    // The check against the list's size also covers a call before Ini_Dish_knd_dat, which gets
    // null.
    if (dish_knd < 0 || dish_knd >= DISH_KND_NUM() || dish_knd >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(dish_knd)];
}

const std::vector<std::shared_ptr<const Dish_knd_dat_t>>& Dish_knd_dat() {
    return catalogue();
}

int DISH_KND_NUM() {
    return static_cast<int>(base::enum_count<DISH_KND>());
}

const std::vector<DISH_KND>& DISH_KND_ALL() {
    return base::enum_values<DISH_KND>();
}

DISH_KND DISH_KND_toString(std::string_view name) {
    return base::enum_parse<DISH_KND>(name).value_or(DISH_KND::None);
}

// Adds the experience, then trades it for levels one at a time. With 100 points at level 1 and
// none saved, 30 pay for level 2 and the remaining 70 stay, too few for level 3. Returns true if
// at least one level was gained.
bool Get_EXP(DISH_KND dish_knd, int get_exp_val) {
    const auto& hooks = player_dish_hooks();
    // All hooks are checked before the first write, so a missing one leaves the record untouched.
    if (!hooks.get_DISH_LV || !hooks.get_DISH_MAX_LV || !hooks.get_DISH_EXP || !hooks.add_DISH_LV ||
        !hooks.add_DISH_EXP || !hooks.set_DISH_EXP) {
        base::log::error("料理経験値の加算先がありません");
        return false;
    }
    hooks.add_DISH_EXP(dish_knd, get_exp_val);
    bool gained = false;
    while (hooks.get_DISH_LV(dish_knd) < hooks.get_DISH_MAX_LV(dish_knd)) {
        // Read anew on each pass, since the cost rises with the level just gained.
        const int need = Need_LVup_exp(hooks.get_DISH_LV(dish_knd));
        if (hooks.get_DISH_EXP(dish_knd) < need) break;
        hooks.add_DISH_EXP(dish_knd, -need);
        const int before = hooks.get_DISH_LV(dish_knd);
        hooks.add_DISH_LV(dish_knd, 1);
        if (hooks.get_DISH_LV(dish_knd) == before) break;  // the record's own cap stopped it
        gained = true;
    }
    // At the top level no experience is kept, even when the dish was already there before this
    // call.
    if (hooks.get_DISH_LV(dish_knd) >= hooks.get_DISH_MAX_LV(dish_knd)) hooks.set_DISH_EXP(dish_knd, 0);
    return gained;
}

bool Get_EXP(DISH_KND dish_knd) {
    const auto dish = Out_Dish_knd_dat(dish_knd);
    if (!dish) return false;
    return Get_EXP(dish_knd, dish->dish_exp);
}

}  // namespace DISH_DATA
