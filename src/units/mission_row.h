// The stage-mission row shows one of a stage's missions at a difficulty: its name, its reward icon and count, and the
// clear mark, which pops in when the mission has just been cleared.
#pragma once
#include "catalog/stages/stage_records.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Common_Mission_frame : public engine::Component {
public:
    engine::Ref<engine::Text> Mission_name;
    engine::Ref<engine::Image> Item_img;
    engine::Ref<engine::Text> Reward_Num_text;
    engine::Ref<engine::Image> Clear_img;
    engine::Ref<engine::Text> Clear_text;
    bool Clear_eff_flag = false;
    float Clear_eff_cnt = 0.0f;

    void SetUp(const STAGE_DAT::STAGE_DAT_T& stage_dat, GAME_DATA::DIFF_KND diff_knd, int Mission_num);
    void Set_Clear_Mission();
    void update() override;
};

namespace units {

// The row (about 760 × 88; lower rows keep their text size).
ui::Element mission_row(float width = 760.0f, float height = 88.0f);

}  // namespace units
