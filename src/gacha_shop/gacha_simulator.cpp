/*
 * Picks from a banner one draw per Step and keeps a running tally per prize kind, which it then
 * writes out as text. The button raises the target and sets the flag; Step runs Run_Simulation and
 * Calc_Simuration until sim_cnt reaches sim_time. The four tallies are shared lists indexed by
 * kind value, so Ini_Simulation has to size them before the first pick, or count drops it.
 */
#include "gacha_shop/gacha_simulator.h"

#include "base/log.h"
#include "base/random.h"
#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

namespace Gacha_main {
namespace {

using Gacha_DATA::GACHA_RARE_KND;

// The result is the highest kind value plus one, not the number of members, so that a kind's value
// can index the list directly: kinds 0, 1 and 5 need 6 slots.
template <class E>
std::size_t kind_count() {
    std::int64_t top = 0;
    for (auto v : base::enum_values<E>()) top = std::max<std::int64_t>(top, static_cast<std::int64_t>(v));
    return static_cast<std::size_t>(top + 1);
}

void count(std::vector<GACHA_SIM_DAT_T>& list, std::size_t i, GACHA_RARE_KND band) {
    // A negative kind becomes a huge index in the cast to std::size_t, so this one check drops it
    // along with kinds past the end.
    if (i >= list.size()) return;
    list[i].num += 1;
    list[i].rare_knd = band;
}

}  // namespace

void Ini_Simulation() {
    sim_result_unit.assign(kind_count<CHAR_DATA_battle::UNIT_KND>(), {});
    sim_result_server.assign(kind_count<CHAR_DATA_cafe::WORKER_KND>(), {});
    sim_result_item.assign(kind_count<ITEM_DATA::ITEM_KND>(), {});
    sim_result_dish.assign(kind_count<DISH_DATA::DISH_KND>(), {});
}

void Run_Simulation(const Gacha_DATA::GACHA_DAT_T& dat) {
    const float roll = base::rng::range(0.0f, 100.0f);
    // With rates 50, 30 and 20, a roll of 65 passes the first sum and stops at the second, 80. If
    // that band is empty, the third band, at 100, takes the pick.
    float sum = 0.0f;
    for (int b = 0; b <= 6; ++b) {
        const auto band = static_cast<GACHA_RARE_KND>(b);
        sum += dat.Gacha_rate.at(band);
        const auto& list = dat.GACHA_LIST.at(band);
        // A band without prizes hands its share on to the next.
        if (roll > sum || list.empty()) continue;
        const auto& p = list.at(static_cast<std::size_t>(base::rng::range(0, static_cast<int>(list.size()))));
        if (p.Unit_knd != CHAR_DATA_battle::UNIT_KND::None)
            count(sim_result_unit, static_cast<std::size_t>(p.Unit_knd), band);
        else if (p.Worker_knd != CHAR_DATA_cafe::WORKER_KND::None)
            count(sim_result_server, static_cast<std::size_t>(p.Worker_knd), band);
        else if (p.Item_knd != ITEM_DATA::ITEM_KND::None)
            count(sim_result_item, static_cast<std::size_t>(p.Item_knd), band);
        else if (p.Dish_knd != DISH_DATA::DISH_KND::None)
            count(sim_result_dish, static_cast<std::size_t>(p.Dish_knd), band);
        else
            base::log::info("エラー：ガチャデータ");
        return;
    }
}

std::string Gacha_Simulator::Click_Simuration_button(const Gacha_DATA::GACHA_DAT_T* first_banner) {
    if (sim_flag || !first_banner) return {};
    sim_flag = true;
    // The target adds up over presses: after a finished run of 100, a second press makes it 200
    // and sim_cnt goes on from 100.
    sim_time += 100;
    return base::cformat("ガチャx10\n回数:{0}", sim_time);
}

void Gacha_Simulator::Click_Reset_SIM_button() {
    sim_flag = false;
    sim_time = 0;
    sim_cnt = 0;
    for (auto& t : sim_Result_text) t.clear();
    // The entries are zeroed in place, because the lists must keep their sizes for kind values to
    // stay valid indexes.
    for (auto* list : {&sim_result_unit, &sim_result_server, &sim_result_item, &sim_result_dish})
        for (auto& c : *list) c = GACHA_SIM_DAT_T{};
}

void Gacha_Simulator::Step(const Gacha_DATA::GACHA_DAT_T* first_banner) {
    if (!sim_flag) return;
    if (!first_banner) {
        // An empty rail has nothing to draw from.
        sim_flag = false;
        return;
    }
    Run_Simulation(*first_banner);
    Calc_Simuration();
}

void Gacha_Simulator::Calc_Simuration() {
    sim_cnt += 1;
    if (sim_cnt >= sim_time) sim_flag = false;
    for (auto& t : sim_Result_text) t.clear();
    std::size_t line = 0;
    std::array<std::int64_t, 7> band_total{};
    std::int64_t total = 0;
    auto write = [&](const std::string& text) {
        const std::size_t i = line / LINES_PER_TEXT;
        if (i < sim_Result_text.size()) sim_Result_text[i] += text;
    };
    auto walk = [&](const std::vector<GACHA_SIM_DAT_T>& list, auto name_of) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            const auto& c = list[k];
            if (c.num <= 0) continue;
            write(base::cformat("+{0}x{1}({2})\n", name_of(k), c.num, Gacha_DATA::GACHA_RARE_KND_name(c.rare_knd)));
            // An entry with a count above zero got its band from Run_Simulation, which passes 0 to
            // 6, so the index fits the seven totals; the BIG_ERROR default goes with a zero count
            // and was skipped above.
            band_total.at(static_cast<std::size_t>(base::enum_int(c.rare_knd))) += c.num;
            total += c.num;
            ++line;
        }
    };
    walk(sim_result_unit, [](std::size_t k) {
        return CHAR_DATA_battle::Out_Unit_base_dat(static_cast<CHAR_DATA_battle::UNIT_KND>(k)).root_name_jp;
    });
    walk(sim_result_server, [](std::size_t k) {
        auto r = CHAR_DATA_cafe::Out_Worker_base_dat(static_cast<CHAR_DATA_cafe::WORKER_KND>(k));
        return r ? r->root_name : std::string();
    });
    walk(sim_result_item, [](std::size_t k) {
        auto r = ITEM_DATA::Out_Item_knd_dat(static_cast<ITEM_DATA::ITEM_KND>(k));
        return r ? r->name : std::string();
    });
    walk(sim_result_dish, [](std::size_t k) {
        auto r = DISH_DATA::Out_Dish_knd_dat(static_cast<int>(k));
        return r ? r->name : std::string();
    });
    std::string sum = base::cformat("ガチャ回数({0})\n", total);
    for (int b = 0; b <= 6; ++b)
        sum += base::cformat("{0}[{1}]\n", Gacha_DATA::GACHA_RARE_KND_name(static_cast<GACHA_RARE_KND>(b)),
                             band_total.at(static_cast<std::size_t>(b)));
    write(sum);
}

}  // namespace Gacha_main
