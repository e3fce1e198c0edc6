#include "battle/ui/phase_banner.h"

#include "engine/platform/platform.h"
#include "shell/se_control.h"

namespace battle_ui {

void Phase_img::Set_Phase_img(PHASE_KND knd) {
    const auto i = static_cast<std::int32_t>(knd);
    if (i < 0 || i >= static_cast<std::int32_t>(PHASE_KND::Num)) return;
    object().set_active(true);
    cnt = 0;
    if (label) label->text(phase_img.at(static_cast<std::size_t>(i)));
    constexpr float w = static_cast<float>(engine::platform::CANVAS_WIDTH);
    phase_img_size = {w / 2.5f, w / 2.5f / 5.0f};
    object().size = phase_img_size;
    object().scale.x = 0.0f;
    object().position = glm::vec3(0.0f, static_cast<float>(engine::platform::CANVAS_HEIGHT) / 3.0f, 0.0f);
}

void Phase_img::update() {
    // The width as a share of the full one: opening over frames 0..10, closing from frame 50.
    if (cnt <= 10) object().scale.x = static_cast<float>(cnt) / 10.0f;
    if (cnt >= end_time - 10) object().scale.x = 1.0f - static_cast<float>(cnt - end_time + 10) / 10.0f;
    ++cnt;
    if (cnt >= end_time) {
        object().scale.x = 1.0f;
        object().set_active(false);
    }
}

void Turn_Eff::Set_Turn_num(std::int32_t num) {
    cnt = 0;
    object().set_active(true);
    if (turn_num[0]) turn_num[0]->text(std::to_string(num % 10));
    if (turn_num[1]) turn_num[1]->text(std::to_string(num / 10 - num / 100 * 10));
    object().rotation.x = 90.0f;
    SE_control::Start_SE(SE_control::SE_KND::BATTLE_TURN_CHANGE);
}

void Turn_Eff::update() {
    ++cnt;
    if (cnt <= 30) object().rotation.x = 90.0f - 3.0f * static_cast<float>(cnt);
    if (cnt >= 90 && cnt <= 119) object().rotation.x = 3.0f * static_cast<float>(cnt - 90);
    if (cnt > 119) object().set_active(false);
}

}  // namespace battle_ui
