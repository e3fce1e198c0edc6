/*
 * Plays a talking character's entrances, exits and emotion marks as tweens on the frame and on the
 * mark objects around it. awake records each mark's resting pose, and Ini_Animation returns to
 * those poses, hides the marks and ends the tweens. Set_Animation starts one kind without
 * resetting what already runs, so the endless kinds go on until Ini_Animation is called.
 * Set_Reverse has to come before an entrance or exit, which read Reverse_flag to choose their
 * side.
 */
#include "story/talk/talk_face_frame.h"

#include <memory>
#include <optional>

namespace {

using engine::Ease;
using engine::Object;
using engine::tween::Loop;
using engine::tween::Tween;
namespace tw = engine::tween;

// One axis of an object's position (0 x, 1 y), from wherever it is when the tween first runs; other tweens may
// drive the other axis meanwhile.
Tween axis(Object& o, int index, float from_offset_or_to, float duration, bool relative) {
    // Holds the starting value, read on the first step and shared by later ones, so the path does
    // not shift as the object moves. A relative move of 40 from 130 is at 150 when t is 0.5.
    auto from = std::make_shared<std::optional<float>>();
    Object* obj = &o;
    return tw::to(engine::Ref<engine::Lived>(&o), duration, [obj, from, index, from_offset_or_to, relative](float t) {
        if (!*from) *from = obj->position[index];
        const float to = relative ? **from + from_offset_or_to : from_offset_or_to;
        obj->position[index] = **from + (to - **from) * t;
    });
}

void set_alpha(engine::Image& img, float a) {
    img.color.a = a;
}

}  // namespace

// The poses must be recorded before Ini_Animation, which restores from them and hides the marks.
// POINT_sec gets one empty tween per dot.
void Talk_Face_Frame::awake() {
    remember_rest();
    Ini_Animation();
    POINT_sec.assign(POINT_obj.size(), Tween());
}

// Entries may be null. A mark left out of this list would be neither restored nor hidden by
// Ini_Animation.
std::vector<engine::Ref<engine::Object>> Talk_Face_Frame::marks() const {
    std::vector<engine::Ref<engine::Object>> list = {Baloon_obj_01, Baloon_obj_02, TEKATEKA_obj, GURUGURU_obj};
    list.insert(list.end(), ONPU_obj.begin(), ONPU_obj.end());
    list.push_back(ONPU_obj_base);
    for (const auto& m : {IKARI_obj, DAMAGE_obj, EXCLAMATION_obj, ASE_obj, QUESTION_obj, POINT_base}) list.push_back(m);
    list.insert(list.end(), POINT_obj.begin(), POINT_obj.end());
    list.push_back(HEART_obj);
    return list;
}

void Talk_Face_Frame::remember_rest() {
    rest_.clear();
    for (const auto& m : marks())
        if (m) rest_.push_back({m, m->position, m->scale, m->rotation});
}

// Unscaled, so the animation also runs while the game's time scale is 0. The tween is stored so
// that Ini_Animation can end it; callers chain the ease and loops on the returned reference at
// once.
Tween& Talk_Face_Frame::keep(Tween t) {
    running_.push_back(t.unscaled());
    return running_.back();
}

// Tweens are ended before the poses are written, or a running one could overwrite them. POINT_sec
// is kept apart from running_ and is not emptied, because its size gives the dot count for the
// POINT cycle.
void Talk_Face_Frame::Ini_Animation() {
    for (auto& t : running_) {
        t.rewind();
        t.kill();
    }
    running_.clear();
    for (auto& t : POINT_sec) {
        t.rewind();
        t.kill();
    }
    tw::kill_all(frame());
    frame().position = {ini_XY.x, ini_XY.y, 0.0f};
    frame().scale = glm::vec3(1.0f);
    for (auto& r : rest_) {
        if (!r.obj) continue;
        tw::kill_all(*r.obj);
        r.obj->position = r.position;
        r.obj->scale = r.scale;
        r.obj->rotation = r.rotation;
        r.obj->set_active(false);
    }
}

void Talk_Face_Frame::Set_Reverse(bool flag) {
    if (Anim_Window) Anim_Window->scale = {flag ? -1.0f : 1.0f, 1.0f, 1.0f};
    if (Char_img) Char_img->flip_x = flag;
    Reverse_flag = flag;
}

void Talk_Face_Frame::pop_in(engine::Object& o, float to) {
    o.set_active(true);
    o.scale = glm::vec3(0.0f);
    keep(tw::scale(o, glm::vec3(to), 0.5f)).ease(Ease::OutBounce);
}

void Talk_Face_Frame::Set_Animation(TEXT_ANIMATION knd) {
    using A = TEXT_ANIMATION;
    // The side the frame comes from and leaves to: 300 to the left, or to the right when reversed.
    // With ini_XY.x at 0, IN slides from -300 to 0.
    const float side = Reverse_flag ? 300.0f : -300.0f;
    // Up 50 and back in two legs of 0.125 s, which together last as long as the 0.25 s slide. Each
    // tween drives one axis, so the two can overlap.
    auto hop = [this] { keep(axis(frame(), 1, ini_XY.y + 50.0f, 0.125f, false)).loops(2, Loop::Yoyo); };
    switch (knd) {
        case A::IN:
            frame().position.x = ini_XY.x + side;
            keep(axis(frame(), 0, ini_XY.x, 0.25f, false));
            hop();
            break;
        case A::OUT:
            frame().position = {ini_XY.x, ini_XY.y, 0.0f};
            keep(axis(frame(), 0, ini_XY.x + side, 0.25f, false));
            hop();
            break;
        case A::GURUGURU:
            if (!Baloon_obj_02 || !GURUGURU_obj) break;
            for (auto* o : {Baloon_obj_02.get(), GURUGURU_obj.get()}) {
                o->set_active(true);
                o->scale = glm::vec3(0.0f);
                keep(tw::scale(*o, glm::vec3(0.7f), 1.0f)).ease(Ease::OutBounce);
            }
            // A full turn ends where it began, so the endless restart shows no jump.
            keep(tw::rotate(*GURUGURU_obj, GURUGURU_obj->rotation + glm::vec3(0.0f, 0.0f, -360.0f), 0.25f))
                .ease(Ease::Linear)
                .loops(-1, Loop::Restart);
            break;
        case A::ONPU:
            if (!ONPU_obj_base) break;
            ONPU_obj_base->set_active(true);
            for (std::size_t i = 0; i < ONPU_obj.size(); ++i) {
                auto& note = ONPU_obj[i];
                if (!note) continue;
                const float n = static_cast<float>(i);
                note->set_active(true);
                // Each note has its own height and pace, so they drift out of step: note 0 goes to
                // 100 in 0.45 s, note 2 to 80 in 0.85 s.
                keep(tw::move_y(*note, 100.0f - 10.0f * n, 0.45f + 0.2f * n)).loops(-1, Loop::Yoyo);
                keep(tw::rotate(*note, {0.0f, 180.0f + 180.0f * n, 0.0f}, 0.2f + 0.3f * n)).loops(-1, Loop::Yoyo);
            }
            break;
        case A::IKARI:
            if (!IKARI_obj) break;
            IKARI_obj->set_active(true);
            IKARI_obj->scale = glm::vec3(0.75f);
            keep(tw::scale(*IKARI_obj, glm::vec3(1.0f), 0.5f)).ease(Ease::OutBounce).loops(-1, Loop::Restart);
            break;
        case A::EXCLAMATION:
            if (!Baloon_obj_01 || !EXCLAMATION_obj) break;
            pop_in(*Baloon_obj_01, 1.0f);
            pop_in(*EXCLAMATION_obj, 1.0f);
            keep(tw::punch_rotation(*EXCLAMATION_obj, {0.0f, 0.0f, 20.0f}, 0.4f, 10, 1.0f)).loops(-1, Loop::Yoyo);
            break;
        case A::ASE:
            if (!ASE_obj) break;
            ASE_obj->set_active(true);
            ASE_obj->position.y = 200.0f;
            keep(axis(*ASE_obj, 1, 110.0f, 1.0f, false)).ease(Ease::OutCubic);
            break;
        case A::TEKATEKA:
            if (!TEKATEKA_obj) break;
            TEKATEKA_obj->set_active(true);
            TEKATEKA_obj->scale = glm::vec3(0.7f);
            keep(tw::scale(*TEKATEKA_obj, glm::vec3(0.9f), 0.5f)).ease(Ease::OutBounce).loops(-1, Loop::Restart);
            break;
        case A::DAMAGE:
            if (!DAMAGE_obj) break;
            DAMAGE_obj->set_active(true);
            DAMAGE_obj->position = glm::vec3(0.0f);
            keep(tw::jump(*DAMAGE_obj, {100.0f, 100.0f, 0.0f}, 70.0f, 1, 0.5f)).ease(Ease::OutBounce);
            break;
        case A::HOP:
            keep(tw::jump(frame(), {ini_XY.x, ini_XY.y, 0.0f}, 100.0f, 1, 0.5f)).loops(-1, Loop::Yoyo);
            // The frame starts squashed, is stretched after 0.25 s at the middle of the 0.5 s
            // jump, and is squashed again on landing.
            frame().scale = {1.2f, 0.8f, 1.0f};
            keep(tw::scale(frame(), {0.8f, 1.2f, 1.0f}, 0.25f)).loops(-1, Loop::Yoyo);
            break;
        case A::QUESTION:
            if (!Baloon_obj_02 || !QUESTION_obj) break;
            pop_in(*Baloon_obj_02, 1.0f);
            pop_in(*QUESTION_obj, 1.0f);
            // Set before the tween so that the mark rocks evenly between -15 and 15 degrees.
            QUESTION_obj->rotation.z = -15.0f;
            keep(tw::rotate(*QUESTION_obj, {QUESTION_obj->rotation.x, QUESTION_obj->rotation.y, 15.0f}, 1.0f))
                .ease(Ease::InOutQuint)
                .loops(-1, Loop::Yoyo);
            break;
        case A::POINT: {
            if (!Baloon_obj_02 || !POINT_base) break;
            pop_in(*Baloon_obj_02, 1.0f);
            pop_in(*POINT_base, 1.0f);
            const float n = static_cast<float>(POINT_sec.size());
            // All dots share one cycle length, which keeps their loops in step. Three dots give 3
            // * 0.4 + 2 = 3.2 s, in which the last waits 0.8 s and fades in over the other 2.4 s.
            const float cycle = n * 0.4f + 2.0f;
            for (std::size_t i = 0; i < POINT_obj.size() && i < POINT_sec.size(); ++i) {
                auto& dot = POINT_obj[i];
                if (!dot) continue;
                dot->set_active(true);
                auto* img = dot->get<engine::Image>();
                if (!img) continue;
                img->color = engine::render::WHITE.with_alpha(0.0f);
                // The sequence "wait i * 0.4 s, then fade in" as one tween over the whole cycle, so it can loop.
                const float wait = static_cast<float>(i) * 0.4f;
                engine::Ref<engine::Image> ref(img);
                // The slot's earlier tween loops endlessly, so it is ended before the slot is
                // reused; otherwise two could write the same alpha.
                POINT_sec[i].kill();
                POINT_sec[i] =
                    tw::to(engine::Ref<engine::Lived>(dot.get()), cycle,
                           [ref, wait, cycle](float t) {
                               if (!ref) return;
                               // Turns progress into seconds since this dot's wait ended, which
                               // needs the linear ease below. For dot 1 of 3 at t = 0.5 this is
                               // 1.6 - 0.4 = 1.2 s, and the alpha stays 0 while the result is not
                               // positive.
                               const float s = t * cycle - wait;
                               set_alpha(*ref, s <= 0.0f ? 0.0f : engine::ease(Ease::OutExpo, s / (cycle - wait)));
                           })
                        .ease(Ease::Linear)
                        .loops(-1, Loop::Restart)
                        .unscaled();
            }
            break;
        }
        case A::HEART:
            if (!HEART_obj) break;
            HEART_obj->set_active(true);
            HEART_obj->position = {130.0f, 10.0f, 0.0f};
            // The axes have separate tweens because their eases differ: y climbs evenly from 10 to
            // 130 while x follows the flashing ease around its 40 offset.
            keep(axis(*HEART_obj, 0, 40.0f, 1.0f, true)).ease(Ease::InOutFlash, 4);
            keep(axis(*HEART_obj, 1, 120.0f, 1.0f, true)).ease(Ease::Linear);
            break;
        case A::None:
        case A::Num: break;
    }
}

// The pointers are borrowed from the object tree, so they must not be kept beyond the life of
// those objects.
std::vector<engine::Image*> Talk_Face_Frame::images() const {
    std::vector<engine::Image*> out;
    object().get_all_in_children<engine::Image>(out, true);
    return out;
}
