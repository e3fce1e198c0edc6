// The two marks of a battle's rhythm. The phase banner opens out across the screen, stays and closes again; the
// turn counter flips its two digits into view about the horizontal axis, stays and flips away. Both count drawn
// frames (so the battle speed does not hurry them) and hide themselves when done; a new call restarts them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "base/enum.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"

namespace battle_ui {

// Digit pictures 0..9 cut from a packaged sheet of ten equal cells side by side.
std::array<engine::PictureRef, 10> digit_sheet(const std::string& name);

class Phase_img : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(PHASE_KND, std::int32_t, None = -1, STANDBY = 0, MAIN = 1, BATTLE = 2, END = 3, Num = 4);

    // The banner's picture for each kind, STANDBY to END, shown on the banner object's own image.
    std::array<engine::PictureRef, 4> phase_img{};
    std::int32_t cnt = 0;
    std::int32_t end_time = 60;
    glm::vec2 phase_img_size{0.0f};

    void Set_Phase_img(PHASE_KND knd);
    void start() override { cnt = 0; }
    void update() override;
};

class Turn_Eff : public engine::Component {
public:
    // Picture i shows digit i, cut from the packaged sheet "Img/Etc/Turn_num_img".
    std::array<engine::PictureRef, 10> NUM_img{};
    // [0] the units digit, [1] the tens digit.
    std::array<engine::Ref<engine::Image>, 2> turn_num;
    std::int32_t cnt = 0;

    Turn_Eff();

    // Turns above 99 are the caller's to cap.
    void Set_Turn_num(std::int32_t num);
    void update() override;
};

}  // namespace battle_ui
