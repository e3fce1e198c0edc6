// One face frame of the dialogue stage: a framed close-up of a character's face and its emotion marks (balloons,
// sweat, notes, anger, hearts...), each performance a fixed set of tweens started page by page.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "story/talk/talk_script.h"

class Talk_Face_Frame : public engine::Component {
public:
    using TEXT_ANIMATION = talk::TEXT_ANIMATION;

    // Parts, filled by the layout.
    engine::Ref<engine::Image> Char_img;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::Image> Back_img;  // the frame's own image
    engine::Ref<engine::Object> Anim_Window;
    engine::Ref<engine::Object> Baloon_obj_01;
    engine::Ref<engine::Object> Baloon_obj_02;
    engine::Ref<engine::Object> TEKATEKA_obj;
    engine::Ref<engine::Object> GURUGURU_obj;
    engine::Ref<engine::Object> ONPU_obj_base;
    std::vector<engine::Ref<engine::Object>> ONPU_obj;
    engine::Ref<engine::Object> IKARI_obj;
    engine::Ref<engine::Object> DAMAGE_obj;
    engine::Ref<engine::Object> EXCLAMATION_obj;
    engine::Ref<engine::Object> ASE_obj;
    engine::Ref<engine::Object> QUESTION_obj;
    engine::Ref<engine::Object> POINT_base;
    std::vector<engine::Ref<engine::Object>> POINT_obj;
    engine::Ref<engine::Object> HEART_obj;

    glm::vec2 ini_XY{0.0f, 0.0f};
    bool Reverse_flag = false;
    std::vector<engine::tween::Tween> POINT_sec;

    void awake() override;

    // Stops every performance: marks hidden and back in their places, the frame at ini_XY with scale 1.
    void Ini_Animation();
    // Starts one performance; performances add up until the next reset.
    void Set_Animation(TEXT_ANIMATION knd);
    // Mirrors the face and the marks.
    void Set_Reverse(bool flag);

    // Every image of the frame and its marks (for fades of the whole frame).
    std::vector<engine::Image*> images() const;

private:
    struct Rest {
        engine::Ref<engine::Object> obj;
        glm::vec3 position, scale, rotation;
    };
    std::vector<engine::Ref<engine::Object>> marks() const;
    void remember_rest();
    engine::tween::Tween& keep(engine::tween::Tween t);
    void pop_in(engine::Object& o, float to);
    engine::Object& frame() { return object(); }

    std::vector<Rest> rest_;
    std::vector<engine::tween::Tween> running_;
};
