// Pieces shared by the spell, look and status screens of the upgrade scene: the unit model behind a loader that
// may still be empty (every call is skipped until the model has arrived, and for ever after a failed load), chip
// pictures and slot colours, button recolouring and the screen hooks.
#pragma once
#include <functional>
#include <string>

#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "record/common/game_define.h"
#include "shell/model_loader.h"
#include "ui/build.h"
#include "ui/theme.h"
#include "units/upgrade/assembly_main.h"

namespace upgrade {

// Where the spell screens stand the unit while nothing is playing: left of the screen's middle.
inline constexpr float SPELL_UNIT_REST_X = -550.0f;

// The loaded model, or null while it is absent.
engine::animation::Model* loaded_model(const Loading_Model_T& loader);
void set_motion(const Loading_Model_T& loader, int motion_state);
// Loads the model of the unit's look (its master record's kind) at `img_scale` × 512, or `status_scale` × 512.
void load_unit_model(Loading_Model_T& loader, CHAR_DATA_battle::UNIT_KND look, engine::Object& holder,
                     bool status_scale = false);

std::string spell_name(Spell_State::SPELL_KND spell);
// The chip picture of a spell: by its first element, or the element-less one.
engine::PictureRef chip_picture(Spell_State::SPELL_KND spell);
// The colour of a spell slot (chip slot number n takes the colour of slot 101 + n).
theme::Color slot_colour(GAME_define::SPELL_FRAME frame);

inline theme::Color white_alpha(float a) {
    return {1.0f, 1.0f, 1.0f, a};
}

// A button that reports its press and its release (held steppers); named after its press handler.
ui::Element hold_button(std::string text, const theme::ButtonLook& look, ui::ButtonOptions o, std::string name,
                        std::function<void()> down, std::function<void()> up);

// The left panel of the spell screens: the unit's name in `name_field` (mounted as `name`), the well its model
// stands in (the screen's `holder`), and the unit select button named after its handler.
ui::Element spell_unit_panel(engine::Ref<engine::Text>& name_field, std::string name, std::string handler,
                             std::function<void()> select, engine::Ref<engine::Object>& holder);

// Cuts what `clip` holds (a unit's model) to the rectangle of its portrait `well` while `front` shows, as a unit
// cell crops its figure to its well; while `front` is hidden (the performance) the model stands whole in the
// clip's own rectangle. Gives `clip` its mask.
void cut_to_well(engine::Object& clip, engine::Object& well, const engine::Ref<engine::Object>& front);

// What an empty unit well asks for.
inline constexpr const char* UNIT_PROMPT = "ユニット選択から\nユニットを選んでください";

// Whose outline an empty well shows: a battle unit's head over shoulders, or a café staff member in an apron.
enum class WellFigure { unit, staff };

// What a well shows while nobody stands in it: a silhouette over the prompt, always (a cover that the screen shows
// and hides itself).
ui::Element silhouette(float width, float height, std::string prompt, WellFigure figure = WellFigure::unit);

// The silhouette until `filled` holds; then it hides itself. An opaque one also covers what the well holds beneath
// it meanwhile (a placeholder picture).
ui::Element empty_well(float width, float height, std::function<bool()> filled, std::string prompt, WellFigure figure,
                       bool opaque = false);
// A unit's well: empty until the screen's `holder` (a field of the screen, filled later) carries a drawn model.
ui::Element empty_well(float width, float height, engine::Ref<engine::Object>& holder, std::string prompt);
// A staff member's well: empty until the screen's `picture` shows a standing picture rather than the placeholder.
ui::Element empty_picture_well(float width, float height, engine::Ref<engine::Image>& picture, std::string prompt);

// Recolours a plate (its panel skin) or any other drawn object.
void set_fill(engine::Object& o, theme::Color colour);

// Gives a themed button another look (its skin, found on the object or under it).
void set_button_look(engine::Object& button, const theme::ButtonLook& look);
// The first text of an object or its children.
engine::Text* text_of(engine::Object& o);

// A screen of the hub: mounted under the scene's canvas, opened through the hub's step table with `setup` run at each
// opening; the bar and the side menu are handed over then (the bar is made after the screens).
void add_step_screen(Assembly_main& hub, Assembly_main_steps::ASSEMBLY_STEP step, Assembly_base& screen,
                     std::function<void()> setup);

}  // namespace upgrade
