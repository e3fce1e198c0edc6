/*
 * Each setter rewinds a frame count, swaps in the pictures and activates its object; update() then
 * works out the width or tilt from that count and deactivates the object at the end. Since the
 * count alone decides the pose, a call made midway starts the motion over. The digit pictures are
 * cut once, at construction, so a turn change just exchanges references.
 */
#include "battle/ui/phase_banner.h"

#include "engine/platform/platform.h"
#include "shell/app_package.h"
#include "shell/se_control.h"

namespace battle_ui {

void Phase_img::Set_Phase_img(PHASE_KND knd) {
    const auto i = static_cast<std::int32_t>(knd);
    // None (-1) and Num have no picture; such a call returns before touching anything, so a banner
    // already running goes on.
    if (i < 0 || i >= static_cast<std::int32_t>(PHASE_KND::Num)) return;
    object().set_active(true);
    cnt = 0;
    if (auto* img = object().get<engine::Image>()) img->picture = phase_img.at(static_cast<std::size_t>(i));
    constexpr float w = static_cast<float>(engine::platform::CANVAS_WIDTH);
    phase_img_size = {w / 2.5f, w / 2.5f / 5.0f};
    object().size = phase_img_size;
    object().position = glm::vec3(0.0f, static_cast<float>(engine::platform::CANVAS_HEIGHT) / 3.0f, 0.0f);
}

void Phase_img::update() {
    // Opening from no width over frames 0..10, closing from frame 50; the height stays full.
    const float step = phase_img_size.x / 10.0f;
    if (cnt <= 10) object().size.x = step * static_cast<float>(cnt);
    if (cnt >= end_time - 10) object().size.x = phase_img_size.x - step * static_cast<float>(cnt - end_time + 10);
    // The count rises before the end test. With end_time 60, the call entered at 59 restores the
    // full size and hides the object, so the narrowest closing width left standing is two tenths,
    // set at 58.
    ++cnt;
    if (cnt >= end_time) {
        object().size = phase_img_size;
        object().set_active(false);
    }
}

std::array<engine::PictureRef, 10> digit_sheet(const std::string& name) {
    // The sheet holds the ten digits side by side in equal cells.
    std::array<engine::PictureRef, 10> out{};
    const auto sheet = shell::package::picture(name);
    for (std::size_t d = 0; d < out.size(); ++d) {
        // Each digit narrows its own copy; the sheet's bounds must stay whole because later digits
        // are measured from them. With bounds 0 to 1, digit 3 spans 0.3 to 0.4.
        auto p = std::make_shared<engine::render::Picture>(*sheet);
        const float u0 = sheet->uv_min.x, u1 = sheet->uv_max.x, n = static_cast<float>(out.size());
        p->uv_min.x = u0 + (u1 - u0) * static_cast<float>(d) / n;
        p->uv_max.x = u0 + (u1 - u0) * static_cast<float>(d + 1) / n;
        out.at(d) = p;
    }
    return out;
}

Turn_Eff::Turn_Eff() : NUM_img(digit_sheet("Img/Etc/Turn_num_img")) {}

void Turn_Eff::Set_Turn_num(std::int32_t num) {
    cnt = 0;
    object().set_active(true);
    if (turn_num[0]) turn_num[0]->picture = NUM_img.at(static_cast<std::size_t>(num % 10));
    // The hundreds are subtracted out: 47 gives 4 - 0 = 4, and 123 gives 12 - 10 = 2.
    if (turn_num[1]) turn_num[1]->picture = NUM_img.at(static_cast<std::size_t>(num / 10 - num / 100 * 10));
    object().rotation.x = 90.0f;
    SE_control::Start_SE(SE_control::SE_KND::BATTLE_TURN_CHANGE);
}

void Turn_Eff::update() {
    ++cnt;
    if (cnt <= 30) object().rotation.x = 90.0f - 3.0f * static_cast<float>(cnt);
    // The tilt runs from 0 at count 90 to 87 at 119; count 120 hides the object.
    if (cnt >= 90 && cnt <= 119) object().rotation.x = 3.0f * static_cast<float>(cnt - 90);
    if (cnt > 119) object().set_active(false);
}

}  // namespace battle_ui
