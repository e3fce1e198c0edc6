/*
 * Holds the helpers that several upgrade screens build on: loading and finding a unit's model,
 * naming and colouring spells and their slots, and putting together wells, buttons and step
 * screens. The wells are the linked part: a silhouette is wrapped by empty_well() with a test that
 * says when the well is filled, and the two overloads for a holder and a picture supply that test
 * from a field of the screen. Such a field is watched by address, so it must live as long as the
 * well does.
 */
#include "units/upgrade/spell_common.h"

#include <algorithm>
#include <type_traits>

#include "catalog/spells/spell_records.h"
#include "catalog/spells/spell_totals.h"
#include "catalog/units/unit_catalog.h"
#include "engine/animation/model.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "record/game_data_setup.h"
#include "shell/asset_lists.h"
#include "shell/load_asset.h"
#include "ui/skins.h"

namespace upgrade {

namespace anim = engine::animation;

// The model may sit on the loaded object itself or on one of its children, so both are searched,
// the object first.
anim::Model* loaded_model(const Loading_Model_T& loader) {
    if (!loader.Anim_obj) return nullptr;
    auto* m = loader.Anim_obj->get<anim::Model>();
    if (!m) m = loader.Anim_obj->get_in_children<anim::Model>(true);
    return m;
}

void set_motion(const Loading_Model_T& loader, int motion_state) {
    if (auto* m = loaded_model(loader)) m->set_int("MOTION_STATE", motion_state);
}

void load_unit_model(Loading_Model_T& loader, CHAR_DATA_battle::UNIT_KND look, engine::Object& holder,
                     bool status_scale) {
    // No unit means an emptied loader; the catalogue is not asked for a record of None.
    if (look == CHAR_DATA_battle::UNIT_KND::None) {
        loader.Reset_Loading();
        return;
    }
    const auto& m = CHAR_DATA_battle::Out_Unit_base_dat(look);
    // The loader gets the kind named in the record, which may differ from `look`. A scale of 0.5
    // in the record gives 256.
    loader.Set_Battle_Unit(m.Knd, (status_scale ? m.status_scale : m.img_scale) * 512.0f, holder, "");
}

// Gives an empty string both for None and for a spell whose record has no name, so the result can
// go straight into a text.
std::string spell_name(Spell_State::SPELL_KND spell) {
    if (spell == Spell_State::SPELL_KND::None) return "";
    return Spell_State::Out_spell_state(spell).name.value_or("");
}

engine::PictureRef chip_picture(Spell_State::SPELL_KND spell) {
    // None is settled here and never reaches chip_element().
    const auto element =
        spell == Spell_State::SPELL_KND::None ? Spell_State::ELEMENT_KND::None : Spell_State::chip_element(spell);
    return Load_Asset::Get_Spell_Chip_img(element);
}

theme::Color slot_colour(GAME_define::SPELL_FRAME frame) {
    auto it = GAME_DATA::SPELL_COLOR.find(frame);
    if (it == GAME_DATA::SPELL_COLOR.end()) return theme::muted;
    // The table's colours are deep; lift them so that they read on the dark panels.
    const auto& c = it->second;
    // Maps each channel from 0..1 to 0.35..1: 0 becomes 0.35, 0.2 becomes 0.48 and 1 stays 1.
    // Alpha is passed on as it is.
    return {0.35f + 0.65f * c.r, 0.35f + 0.65f * c.g, 0.35f + 0.65f * c.b, c.a};
}

ui::Element hold_button(std::string text, const theme::ButtonLook& look, ui::ButtonOptions o, std::string name,
                        std::function<void()> down, std::function<void()> up) {
    // The handlers are moved into the element and copied from there to the button at mounting, so
    // they have to own or outlive whatever they use.
    return ui::button(std::move(text), look, o)
        .named(std::move(name))
        .with([down = std::move(down), up = std::move(up)](engine::Object& b) {
            if (auto* button = b.get<engine::Button>()) {
                button->on_down = down;
                button->on_up = up;
            }
        });
}

// Both references belong to the screen: `name_field` is filled at mounting, while `holder` is only
// watched here and may still be empty.
ui::Element spell_unit_panel(engine::Ref<engine::Text>& name_field, std::string name, std::string handler,
                             std::function<void()> select, engine::Ref<engine::Object>& holder) {
    return ui::panel(
        {.width = 560.0f, .height = 700.0f, .padding = 24.0f},
        ui::column(
            {.gap = 16.0f},
            ui::label(theme::heading, "",
                      {.width = 500.0f, .height = 48.0f, .align = engine::render::HorizontalAlign::Left})
                .into(name_field, std::move(name)),
            ui::group(512.0f, 480.0f, ui::plate(512.0f, 480.0f, theme::well),
                      empty_well(512.0f, 480.0f, holder, UNIT_PROMPT))
                .named("Unit_well"),
            ui::button("ユニット選択", theme::info, {.width = 360.0f}).on_tap(std::move(handler), std::move(select))));
}

namespace {

// Keeps its object's mask on the well's rectangle while the front view shows, and off it otherwise.
class Well_cut : public engine::Component {
public:
    engine::Ref<engine::Object> well;
    engine::Ref<engine::Object> front;
    void update() override {
        auto* mask = object().get<engine::Mask>();
        if (!mask) return;
        // Cleared first, so that each early return below leaves the mask on the clip's full
        // rectangle.
        mask->insets = glm::vec4(0.0f);
        if (!well || !front || !front->active_self()) return;
        // Both rectangles on the canvas: centre and half size.
        const glm::vec2 c = object().world_position(), h = object().size * 0.5f * glm::vec2(object().lossy_scale());
        const glm::vec2 wc = well->world_position(), wh = well->size * 0.5f * glm::vec2(well->lossy_scale());
        // The insets run low x, low y, high x, high y. With a clip centred at 0 and 400 to each
        // side, and a well centred at -100 and 256 to each side, the x insets are -356 + 400 = 44
        // and 400 - 156 = 244. Where the well reaches past the clip the difference is negative,
        // and the maximum with 0 keeps the mask from growing.
        mask->insets = glm::max(glm::vec4((wc.x - wh.x) - (c.x - h.x), (wc.y - wh.y) - (c.y - h.y),
                                          (c.x + h.x) - (wc.x + wh.x), (c.y + h.y) - (wc.y + wh.y)),
                                glm::vec4(0.0f));
    }
};

}  // namespace

// `front` is copied, so it must already point to its object at this call; filling the screen's
// field later would not reach the copy, and an empty copy means no cut.
void cut_to_well(engine::Object& clip, engine::Object& well, const engine::Ref<engine::Object>& front) {
    clip.add<engine::Mask>();
    auto& cut = clip.add<Well_cut>();
    cut.well = engine::Ref<engine::Object>(&well);
    cut.front = front;
}

ui::Element silhouette(float width, float height, std::string prompt, WellFigure figure) {
    // A head over shoulders, a step lighter than the well; a staff member wears the well's dark as an apron.
    // In a low well the figure shrinks so that it stays clear above the prompt's two lines.
    const float margin = std::min(40.0f, height * 0.1f), prompt_room = 100.0f;
    // The 2.05 is one head plus a body of 1.05 heads. A 512 × 480 well takes 0.3 × 480 = 144, as
    // the height would allow 160; at 512 × 240 the height decides, with (240 - 24 - 12 - 100) /
    // 2.05, about 50.7. The prompt's label reaches 56 + 36 = 92 above the bottom edge, inside the
    // 100 kept for it.
    const float head = std::min(std::min(width, height) * 0.3f, (height - margin - 12.0f - prompt_room) / 2.05f);
    const float body_w = head * 1.9f, body_h = head * 1.05f;
    const float top = height * 0.5f - margin - head * 0.5f;
    const float body_y = top - head * 0.5f - 12.0f - body_h * 0.5f;
    const float apron_w = body_w * 0.42f, apron_h = body_h * 0.78f;
    auto apron =
        figure == WellFigure::staff
            ? ui::group(body_w, body_h,
                        ui::plate(apron_w, apron_h, theme::well, 12.0f).at(0.0f, -(body_h - apron_h) * 0.5f + 2.0f),
                        ui::plate(body_w * 0.7f, 10.0f, theme::well, 5.0f).at(0.0f, body_h * 0.12f))
            : ui::group(body_w, body_h);
    // Both figures get an Apron object, empty for a unit, so the order of the parts is the same.
    // The apron comes after the body because it must lie on top of it.
    return ui::group(width, height, ui::plate(head, head, theme::panel, head / 2.0f).at(0.0f, top),
                     ui::plate(body_w, body_h, theme::panel, body_h * 0.45f).at(0.0f, body_y),
                     std::move(apron).named("Apron").at(0.0f, body_y),
                     ui::label(theme::small, std::move(prompt), {.width = width - 48.0f, .height = 72.0f})
                         .at(0.0f, -height * 0.5f + 56.0f))
        .named("Silhouette");
}

ui::Element empty_well(float width, float height, std::function<bool()> filled, std::string prompt, WellFigure figure,
                       bool opaque) {
    auto face = silhouette(width, height, std::move(prompt), figure);
    // The cover has no rim of its own: it lies inside the well's.
    auto cover = ui::plate(width, height, theme::well, theme::radius).with([](engine::Object& o) {
        if (auto* p = o.get<ui::PanelSkin>()) p->border = 0.0f;
    });
    // The cover goes in before the face, or it would hide the silhouette along with what lies
    // beneath the well.
    auto well = opaque ? ui::group(width, height, std::move(cover), std::move(face))
                       : ui::group(width, height, std::move(face));
    return well.named("Empty_well").with([filled = std::move(filled)](engine::Object& o) {
        o.add<ui::Empty_state>().filled = filled;
    });
}

namespace {

// Whether what a reference points to is on screen and `holds` what fills its well.
template <class T, class Holds>
std::function<bool()> filled_by(engine::Ref<T>& ref, Holds holds) {
    // Takes the field's address, not a copy of the reference: the well is built before the screen
    // fills the field, and a copy would stay empty.
    return [field = &ref, holds] {
        const T* t = *field ? field->get() : nullptr;
        if (!t) return false;
        const engine::Object* o = nullptr;
        if constexpr (std::is_same_v<T, engine::Object>)
            o = t;
        else
            o = &t->object();
        // A model or picture that is loaded but hidden, itself or through a parent, counts as
        // absent, so the silhouette comes back.
        return o->active_in_hierarchy() && holds(*t);
    };
}

}  // namespace

ui::Element empty_well(float width, float height, engine::Ref<engine::Object>& holder, std::string prompt) {
    const auto has_model = [](const engine::Object& h) {
        return h.get_in_children<engine::animation::Model>(false) != nullptr;
    };
    return empty_well(width, height, filled_by(holder, has_model), std::move(prompt), WellFigure::unit);
}

// Opaque, unlike the unit's well, because the image may be showing None_img, which has to be
// covered until a real picture replaces it.
ui::Element empty_picture_well(float width, float height, engine::Ref<engine::Image>& picture, std::string prompt) {
    const auto has_picture = [](const engine::Image& img) {
        return img.picture && img.picture != Load_Asset::None_img;
    };
    return empty_well(width, height, filled_by(picture, has_picture), std::move(prompt), WellFigure::staff, true);
}

void set_fill(engine::Object& o, theme::Color colour) {
    // The skin takes precedence: on an object that has one the fill is changed and its graphic is
    // left alone. An object with neither stays as it was.
    if (auto* p = o.get<ui::PanelSkin>())
        p->fill = colour;
    else if (auto* g = o.get<engine::Graphic>())
        g->color = colour;
}

void set_button_look(engine::Object& button, const theme::ButtonLook& look) {
    auto* skin = button.get<ui::ButtonSkin>();
    if (!skin) skin = button.get_in_children<ui::ButtonSkin>(true);
    if (skin) skin->look = look;
    // The label is a text of its own, so its colour is set apart from the skin to match the new
    // look.
    if (auto* t = text_of(button)) t->color = look.label;
}

engine::Text* text_of(engine::Object& o) {
    auto* t = o.get<engine::Text>();
    return t ? t : o.get_in_children<engine::Text>(true);
}

// Hides the screen at once and enters it in the hub's table; the stored function runs later. It
// holds references to hub and screen and does nothing if either has gone. The two menus are handed
// over before `setup`, so that `setup` can already use them, and an empty `setup` is allowed.
void add_step_screen(Assembly_main& hub, Assembly_main_steps::ASSEMBLY_STEP step, Assembly_base& screen,
                     std::function<void()> setup) {
    screen.object().set_active(false);
    engine::Ref<Assembly_main> h(&hub);
    engine::Ref<Assembly_base> s(&screen);
    hub.Step_Screens.push_back({step, engine::Ref<engine::Object>(&screen.object()), [h, s, setup = std::move(setup)] {
                                    if (!h || !s) return;
                                    s->Top_Menu_obj = h->Top_Menu_obj;
                                    s->Right_Menu_obj = h->Right_Menu_obj;
                                    if (setup) setup();
                                }});
}

}  // namespace upgrade
