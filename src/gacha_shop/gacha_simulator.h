// The gacha simulator: draws many times from a banner without paying, granting or saving, and counts what came out.
// Its pick is a rough one (bands by running percent, equal chance inside a band) and it counts only units, staff,
// items and dishes. The screen shows it only in a debug build of the game's settings.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gacha_shop/gacha_catalog.h"

namespace Gacha_main {

struct GACHA_SIM_DAT_T {
    std::int32_t num = 0;
    Gacha_DATA::GACHA_RARE_KND rare_knd = Gacha_DATA::GACHA_RARE_KND::BIG_ERROR;  // the band it came from last
};

// Indexed by kind value; outlive the scene.
inline std::vector<GACHA_SIM_DAT_T> sim_result_unit, sim_result_server, sim_result_item, sim_result_dish;

// Zeroed counters, one for every member of each kind.
void Ini_Simulation();
// One simulated pick from the banner into the counters.
void Run_Simulation(const Gacha_DATA::GACHA_DAT_T& dat);

class Gacha_Simulator {
public:
    static constexpr std::size_t LINES_PER_TEXT = 30;
    bool sim_flag = false;
    std::int32_t sim_time = 0;  // picks asked for
    std::int32_t sim_cnt = 0;   // picks done
    std::vector<std::string> sim_Result_text = std::vector<std::string>(3);

    // Asks for 100 more picks from the first banner of the rail; the run button's caption, or nothing while a run is
    // going or when the rail is empty (`first_banner` null).
    std::string Click_Simuration_button(const Gacha_DATA::GACHA_DAT_T* first_banner);
    void Click_Reset_SIM_button();
    // One frame: a pick from the first banner of the rail (none: the run stops), then the texts.
    void Step(const Gacha_DATA::GACHA_DAT_T* first_banner);
    void Calc_Simuration();
};

}  // namespace Gacha_main
