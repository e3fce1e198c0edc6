// The two performances of the ability fusion: the items spin away and reveal the drawn abilities; the kept
// abilities fly onto the unit. Neither changes the record: payment, draw and commit are done before they start.
#include <algorithm>

#include "base/text_format.h"
#include "engine/animation/easing.h"
#include "engine/animation/model.h"
#include "engine/scene/time.h"
#include "shell/se_control.h"
#include "units/upgrade/fusion_screen.h"

using SE = SE_control::SE_KND;

namespace {

// A slot model between motions: nothing playing, or standing by.
bool idle(const engine::animation::Model& m) {
    // A model that has stopped but still reports a motion other than STANBY does not count as
    // idle, so the per-frame checks in Calc_Fusion_Perform do not start it again.
    const auto* now = m.current_motion();
    return !m.playing() && (!now || now->name == "STANBY");
}

theme::Color grey(float g, float a = 1.0f) {
    return {g, g, g, a};
}

}  // namespace

void Assem_Unit_Ability::unit_model_colour(float g) {
    // The model may still be loading, or may never arrive: the performance goes on without it.
    if (!Loading_model.Anim_obj) return;
    if (auto* m = Loading_model.Anim_obj->get<engine::animation::Model>()) m->color(grey(g));
}

// Time is added after a step has run, and a new step starts from an assigned zero. This is what
// lets the steps test `t == 0.0f` exactly to find their first frame, whatever the frame length.
void Assem_Unit_Ability::advance_performance(bool next) {
    if (next) {
        ++perform_step;
        perform_cnt = 0.0f;
    } else {
        perform_cnt += engine::time::delta();
    }
}

// Shared end of the full run and the skip. The step must already be SEL_ABILITY when control
// returns to update(), which then draws the list that StartUp_Sel_Ability builds here from the
// unit's stored abilities and the drawn ones.
void Assem_Unit_Ability::end_draw_performance() {
    Fusion_step = FUSION_STEP::SEL_ABILITY;
    Reflesh_ability_flag = true;
    upgrade::show(Perform_menu, false);
    upgrade::show(Sel_menu, true);
    StartUp_Sel_Ability();
    perform_cnt = 0.0f;
    perform_step = 0;
}

void Assem_Unit_Ability::Skip_Fusion_Perform() {
    if (Fusion_step != FUSION_STEP::FUSION) return;
    // Cut short, the slots stand as they were before the spin, and the unit goes dark as the full run leaves it.
    for (auto& slot : Ability_unit_img) {
        // Slots without an item were hidden by StartUp_Fusion_Peform, so the active state tells
        // which ones took part.
        if (!slot.slot || !slot.slot->active_self()) continue;
        if (slot.unit_img) {
            // A skip can land in mid spin: at 1.375 the width is 0.5 and the rotation 720, and
            // both would stay on the image.
            slot.unit_img->object().scale = glm::vec3(1.0f);
            slot.unit_img->object().rotation = glm::vec3(0.0f);
        }
        if (slot.Unit_Fusion) slot.Unit_Fusion->play(Fusion_Anim_Reset);
    }
    end_draw_performance();
    unit_model_colour(0.0f);
}

// Runs once per frame from update() while the step is FUSION. Step 0 lasts 3.0 on the counter,
// step 1 lasts 2.0 and step 2 lasts 5.5, so a full run takes about 10.5.
void Assem_Unit_Ability::Calc_Fusion_Perform() {
    const float t = perform_cnt;
    upgrade::set_text(Perform_text, base::cformat("合成演出中...{0:F2}", t));
    // The index handed on is the slot's place in the order. It also selects the slot's motions and
    // its delay, so hidden slots are passed over without renumbering the others.
    auto each_shown = [this](auto f) {
        for (std::size_t i = 0; i < Ability_unit_img.size(); ++i)
            if (Ability_unit_img[i].slot && Ability_unit_img[i].slot->active_self()) f(i, Ability_unit_img[i]);
    };
    bool next = false;
    switch (perform_step) {
        case 0:
            if (t == 0.0f) {
                each_shown([this](std::size_t i, ItemSlot& s) {
                    if (s.unit_img) {
                        s.unit_img->object().set_active(true);
                        s.unit_img->object().scale = glm::vec3(1.0f);
                        s.unit_img->object().rotation = glm::vec3(0.0f);
                        s.unit_img->color = grey(1.0f);
                    }
                    if (s.ability_text) s.ability_text->object().set_active(false);
                    // These flags let each slot's burst fire once per run. They are cleared at the
                    // start, not at the end, because a skip can leave them in any state.
                    D_eff_flag.at(i) = false;
                });
                SE_control::Start_SE(SE::ASSEM_ABILITY_01);
            }
            each_shown([this, t](std::size_t i, ItemSlot& s) {
                if (!s.unit_img) return;
                auto& o = s.unit_img->object();
                // Darkens from white to black over half a unit of time: at 0.75 the grey is 0.5.
                if (t >= 0.5f && t < 1.0f) s.unit_img->color = grey(1.0f - 2.0f * (t - 0.5f));
                if (t >= 1.0f && t < 1.75f) {
                    // The width shrinks from 1 towards 0 by 1.75 while the rotation climbs towards
                    // 1440. The fade below begins at 1.5, so it overlaps the last part of the
                    // spin.
                    o.scale = {1.0f - (t - 1.0f) * 4.0f / 3.0f, 1.0f, 1.0f};
                    o.rotation = {0.0f, 0.0f, (t - 1.0f) * 1920.0f};
                }
                if (t >= 1.5f && t < 2.0f) s.unit_img->color = grey(0.0f, 1.0f - 2.0f * (t - 1.5f));
                const float fi = static_cast<float>(i);
                if (auto& m = s.Unit_Fusion) {
                    if (t < 0.5f && !idle(*m)) m->play(Fusion_Anim_Reset);
                    // Starts are staggered by 0.1 per slot: slot 0 at 1.5, slot 8 at 2.3. The test
                    // has no upper bound, so a long frame delays a start but does not lose it.
                    if (t >= 1.5f + 0.1f * fi && idle(*m)) m->play(Fusion_Anim_Start.at(i));
                }
                // The last of nine slots bursts at 1.83 + 0.8 = 2.63, before the step ends at 3.0.
                // More slots or a longer stagger would need a later end.
                if (t >= 1.83f + 0.1f * fi && !D_eff_flag.at(i)) {
                    D_eff_flag.at(i) = true;
                    if (s.D_eff) s.D_eff->play();
                    SE_control::Start_SE(SE::BATTLE_BLACK_OUT_01, -1.0f, 1.25f);
                    SE_control::Start_SE(SE::ASSEM_ABILITY_02, 0.2f, 1.0f);
                }
            });
            if (t >= 3.0f) {
                each_shown([this](std::size_t i, ItemSlot& s) {
                    // The fade stops at whatever its last frame before 2.0 computed, which may be
                    // slightly above zero alpha. Hiding the image removes that remainder.
                    if (s.unit_img) s.unit_img->object().set_active(false);
                    if (s.Unit_Fusion && idle(*s.Unit_Fusion)) s.Unit_Fusion->play(Fusion_Anim_Start.at(i));
                });
                next = true;
            }
            break;
        case 1:
            if (t >= 1.5f && t < 2.0f) unit_model_colour(1.0f - 2.0f * (t - 1.5f));
            if (t >= 2.0f) {
                unit_model_colour(0.0f);
                each_shown([this](std::size_t i, ItemSlot& s) {
                    if (!s.Unit_Fusion) return;
                    // A start motion may still be running here, so it is stopped before the end
                    // motion takes over in every shown slot on the same frame.
                    s.Unit_Fusion->stop_all();
                    s.Unit_Fusion->play(Fusion_Anim_End.at(i));
                });
                if (D2_eff_obj) D2_eff_obj->play();
                SE_control::Start_SE(SE::BATTLE_EXPLOSION_02, -1.0f, 1.5f);
                next = true;
            }
            break;
        case 2:
            each_shown([t](std::size_t i, ItemSlot& s) {
                // Names appear in slot order, each fading in over 1.0: slot 8 starts at 2.3 and is
                // opaque at 3.3, well before the step ends at 5.5.
                const float start = 1.5f + 0.1f * static_cast<float>(i);
                if (t < start || !s.ability_text) return;
                s.ability_text->object().set_active(true);
                s.ability_text->style().color = theme::Color{1.0f, 1.0f, 1.0f, std::min(1.0f, t - start)};
            });
            if (t >= 5.5f) {
                each_shown([](std::size_t, ItemSlot& s) {
                    if (s.ability_text) s.ability_text->style().color = theme::text;
                });
                // Returns without advance_performance, which would otherwise add a frame to the
                // counter just zeroed.
                end_draw_performance();
                return;
            }
            break;
        default: break;
    }
    advance_performance(next);
}

// Shared end of the full run and the skip. Reset_Front_Screen only raises flags for the unit and
// the item counts, so the new abilities appear when update() next runs its FRONT branch. The unit
// goes back up and regains its colour here because the draw performance left it lowered and black.
void Assem_Unit_Ability::end_commit_performance() {
    Fusion_step = FUSION_STEP::FRONT;
    upgrade::show(Front_screen, true);
    upgrade::show(Fusion_screen, false);
    upgrade::show(Ability_perform_screen, false);
    Reset_Front_Screen();
    Active_Screen_Shift(true);
    perform_cnt = 0.0f;
    perform_step = 0;
    if (Unit_base) Unit_base->position = {upgrade::FUSION_UNIT_X, upgrade::FUSION_UNIT_FRONT_Y, 0.0f};
    unit_model_colour(1.0f);
}

void Assem_Unit_Ability::Skip_Fusion_Ability() {
    // Nothing is lost by skipping, as Decide_Ability saved the picks before this step began.
    if (Fusion_step != FUSION_STEP::ABILITY_PEFORM) return;
    end_commit_performance();
    // Cut short, the frames' sparks would still be burning.
    for (std::size_t j = 0; j < 3; ++j)
        if (Get_Ability_frame[j].D3_eff) Get_Ability_frame[j].D3_eff->stop();
}

// Runs once per frame from update() while the step is ABILITY_PEFORM. The four steps last 1.0,
// 0.5, 0.5 and 4.0, about 6.0 in all.
void Assem_Unit_Ability::Calc_Fusion_Abilty() {
    const float t = perform_cnt;
    upgrade::set_text(Perform_text, base::cformat("特性演出中...{0:F2}", t));
    auto frame_at = [this](std::size_t j, float x, float y) {
        if (Get_Ability_frame[j].frame_obj) Get_Ability_frame[j].frame_obj->position = {x, y, 0.0f};
    };
    auto frames_grey = [this](float g) {
        for (auto& f : Get_Ability_frame) {
            if (f.ability_text) f.ability_text->style().color = grey(g);
            if (f.frame) f.frame->color = grey(g);
        }
    };
    bool next = false;
    switch (perform_step) {
        case 0:
            if (t == 0.0f) {
                for (auto& f : Get_Ability_frame) upgrade::show(f.frame_obj, true);
                frames_grey(1.0f);
                SE_control::Start_SE(SE::BATTLE_BLACK_OUT_01, -1.0f, 1.5f);
            }
            for (std::size_t j = 0; j < Get_Ability_frame.size(); ++j) {
                const float y = 250.0f - 150.0f * static_cast<float>(j);
                if (t <= 0.5f) {
                    const float side = j % 2 == 0 ? 1.0f : -1.0f;
                    // A curve value of 0 puts even frames at x = -1000 and odd ones at +1000, and
                    // a value of 1 puts both at 0, so neighbours slide in from opposite sides.
                    frame_at(j, side * (1000.0f * Curve_00.evaluate(2.0f * t) - 1000.0f), y);
                } else {
                    // Sets the exact centre, since the last frame of the slide rarely falls on
                    // 0.5.
                    frame_at(j, 0.0f, y);
                }
            }
            if (t >= 1.0f) {
                SE_control::Start_SE(SE::ASSEM_ABILITY_04);
                next = true;
            }
            break;
        case 1:
            if (t < 0.5f) {
                const float c = Curve_01.evaluate(2.0f * t);
                for (std::size_t j = 0; j < Get_Ability_frame.size(); ++j) {
                    const float fj = static_cast<float>(j);
                    // Closes the rows from a spacing of 150 to 125. With c at 1, the rows at 250,
                    // 100, -50 and -200 end at 125, 0, -125 and -250, the same places the branch
                    // below sets.
                    frame_at(j, 0.0f, 250.0f - 150.0f * fj - c * (125.0f - 25.0f * fj));
                }
            } else {
                for (std::size_t j = 0; j < Get_Ability_frame.size(); ++j)
                    frame_at(j, 0.0f, 125.0f - 125.0f * static_cast<float>(j));
                // Skip_Fusion_Ability stops the same three effects, so both loops must cover the
                // same frames.
                for (std::size_t j = 0; j < 3; ++j)
                    if (Get_Ability_frame[j].D3_eff) Get_Ability_frame[j].D3_eff->play();
                SE_control::Start_SE(SE::ASSEM_ABILITY_03, -1.0f, 0.5f);
                next = true;
            }
            break;
        case 2:
            if (t < 0.5f) {
                frames_grey(1.0f - 2.0f * t);
            } else {
                frames_grey(0.0f);
                if (D4_eff_obj) D4_eff_obj->play();
                next = true;
            }
            break;
        case 3:
            if (t >= 0.5f && t < 1.0f) {
                // A long frame can step over this window. The model still gets its colour back
                // from end_commit_performance.
                unit_model_colour(1.0f);
                for (auto& f : Get_Ability_frame) upgrade::show(f.frame_obj, false);
            }
            if (t >= 4.0f) {
                end_commit_performance();
                return;
            }
            break;
        default: break;
    }
    advance_performance(next);
}
