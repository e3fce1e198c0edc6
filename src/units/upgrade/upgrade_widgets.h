// Small pieces that several upgrade screens share: the null-safe show and text, the run button's look, the staff
// standing picture, and the performances' bursts of light.
#pragma once
#include <glm/glm.hpp>

#include <string>

#include "catalog/units/menu_art.h"
#include "catalog/units/worker_kinds.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/refs.h"
#include "ui/theme.h"

namespace upgrade {

using ui::set_text;
using ui::show;
void set_colour(const engine::Ref<engine::Text>& t, theme::Color colour);
// The fill of a theme button (its ButtonSkin) on the object or below it.
void set_look(const engine::Ref<engine::Object>& button, const theme::ButtonLook& look);
// The first text on the object or below it, for a button's caption.
engine::Ref<engine::Text> caption_of(engine::Object& o);

// The standing picture of a staff member when it is in the cache; the placeholder otherwise (the test crowd has
// none, and asking the asset service for an address it never loaded would end in the error window).
engine::PictureRef worker_stand_picture(CHAR_DATA_cafe::WORKER_KND knd);
// Shows the standing picture at its native size, scaled by the record's icon scale times `factor`, placed at the
// record's icon offset times that scale plus `offset`.
void place_worker_picture(engine::Image& img, CHAR_DATA_cafe::WORKER_KND knd, float factor, glm::vec2 offset);

// The held plus and minus buttons of the two disc stocks, the unit's own discs and the rank discs. Stepped once
// per fixed step while one is held: 1 on the press, none for the next 29 steps, 1 per step from step 30 and 10 per
// step from step 90, every amount kept within what it may use.
struct Disc_Hold {
    bool UNIT_DISC_push_plus_flag = false;
    bool UNIT_DISC_push_minus_flag = false;
    bool RANK_DISC_push_plus_flag = false;
    bool RANK_DISC_push_minus_flag = false;
    int DISC_push_cnt = 0;

    void Push_Unit_Disc(bool plus_flag);
    void Push_Rank_Disc(bool plus_flag);
    void Reset_DISC_Button();
    bool held() const;
    // One fixed step on the amounts towards `need` out of the stocks held, with the step's sound; false (and nothing
    // changed) while no button is held.
    bool Step(int need, int& use_unit, int& use_rank, int unit_have, int rank_have);
};

// A performance's flash of light; `play` starts it again and `running` holds for `length` seconds. With the scene's
// baked effect in `effect` that plays; without it (a scene that did not load it) a rounded plate grows and fades.
class Burst : public engine::Component {
public:
    float length = 0.6f;
    float grow = 1.8f;  // scale reached at the end
    theme::Color colour = theme::amber;
    engine::Ref<engine::animation::Effect> effect;
    void play(float speed = 1.0f);
    void stop();
    bool running() const { return running_; }
    void update() override;

private:
    bool running_ = false;
    float t_ = 0.0f;
    float speed_ = 1.0f;
};
// A burst of the given size, hidden until played.
engine::Object& add_burst(engine::Object& parent, const std::string& name, float size, theme::Color colour,
                          engine::Ref<Burst>& field);
// The same, playing the baked effect `knd` about `size` pixels across when the scene loaded it.
engine::Object& add_burst(engine::Object& parent, const std::string& name, float size, theme::Color colour,
                          engine::Ref<Burst>& field, Menu_art::MENU_EFF knd);

}  // namespace upgrade

namespace upgrade {
// A picture from the cache when it has been loaded there, else the placeholder (never the error window).
engine::PictureRef cached_picture(const std::string& address);
}  // namespace upgrade
