// The April drop bonus of the season stage.
#include "catalog/stages/stage_catalog.h"
#include "record/game_clock.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

void Set_Stage_Event() {
    if (GAME_DATA::SERVER_TIME().month() != 4) return;
    auto stage = STAGE_DAT::Out_Stage_dat(STAGE_DAT::STAGE_KND::SEASON_04_APRIL_FOOL);
    if (stage && stage->DROP_up_rate < 5.0f)
        STAGE_DAT::Raise_DROP_up_rate(STAGE_DAT::STAGE_KND::SEASON_04_APRIL_FOOL, 5.0f);
}

}  // namespace SAVE_DAT_scr
