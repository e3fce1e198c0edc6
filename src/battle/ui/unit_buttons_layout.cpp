// The portrait bar's layout: a card of 190 x 82 per unit with its icon, HP and MP gauges, previews and marks.
#include "base/text_format.h"
#include "battle/core/battle_data.h"
#include "battle/ui/unit_buttons.h"
#include "catalog/units/unit_catalog.h"
#include "engine/widgets/button.h"
#include "shell/load_asset.h"
#include "ui/build.h"
#include "ui/skins.h"

namespace battle_ui {

namespace {

constexpr float CARD_W = 190.0f, CARD_H = 82.0f, BAR_W = 104.0f;
// The summed damage's room: from just right of the icon (64 wide, centred 42 from the left), its rim of 3 beyond
// its box included, to the right edge.
constexpr float DAMAGE_MARGIN = 4.0f, DAMAGE_ROOM = CARD_W - (42.0f + 32.0f + DAMAGE_MARGIN + 3.0f) - DAMAGE_MARGIN;

engine::PictureRef sprite(const std::string& address) {
    auto it = Load_Asset::Address_Sprite.find(address);
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

// A filled image laid over a gauge's own fill: the same rectangle, drawn after it.
engine::Ref<engine::Image> overlay(engine::Object& gauge, const char* name, theme::Color colour, bool from_right) {
    auto* fill = gauge.find("Fill");
    auto& o = gauge.add_child(name);
    o.size = fill ? fill->size : gauge.size;
    auto& img = o.add<engine::Image>(std::make_shared<const engine::render::Picture>());
    img.type = engine::Image::Type::Filled;
    img.fill.reverse = from_right;
    img.color = colour;
    img.raycast_target = false;
    return engine::Ref<engine::Image>(&img);
}

// HP or MP: the current maximum dim underneath, the value over it, and the preview of the aimed action from the right.
engine::Object& bar(engine::Object& card, const char* name, float y, float h, theme::Color colour,
                    engine::Ref<engine::Image>& max_val, engine::Ref<engine::Image>& val,
                    engine::Ref<engine::Image>& preview) {
    auto& g = ui::gauge(BAR_W, h, theme::muted).named(name).anchor({0.0f, 0.0f}, {134.0f, y}).mount(card);
    if (auto* f = g.find("Fill")) max_val = engine::Ref<engine::Image>(f->get<engine::Image>());
    if (max_val) max_val->color.a = 0.5f;
    val = overlay(g, "Value", colour, false);
    preview = overlay(g, "Preview", theme::amber, true);
    preview->object().set_active(false);
    return g;
}

void card(engine::Object& root, GameManager_BATTLE& battle, Unit& u, std::int32_t i, bool enemy) {
    auto& o = ui::button("", theme::quiet, {.width = CARD_W, .height = CARD_H})
                  .named(base::cformat("{0}_Unit_Button_{1:D2}", enemy ? "E" : "F", i))
                  .with([](engine::Object& c) {
                      if (auto* l = c.find("Label")) l->set_active(false);
                  })
                  .mount(root);
    auto& b = o.add<Unit_Button>();
    b.Button_num = i;
    b.enemy_flag = enemy;
    b.button_Unit = &u;
    b.battle = &battle;
    const auto& rec = CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd());
    // The selection mark: the card of the friend in turn framed in amber, under its contents.
    auto& sel = ui::plate(CARD_W + 8.0f, CARD_H + 8.0f, theme::panel, 16.0f).named("Sel_Unit_img").hidden().mount(o);
    if (auto* ring = sel.get<ui::PanelSkin>()) {
        ring->border = 4.0f;
        ring->border_colour = theme::amber;
        ring->raycast_target = false;
    }
    b.Sel_Unit_img = engine::Ref<engine::Object>(&sel);
    ui::picture(sprite(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", rec.file_name)), 64, 64)
        .into(b.Icon_img, "Icon_img")
        .anchor({0.0f, 0.5f}, {42.0f, 0.0f})
        .mount(o);
    if (b.Icon_img) b.Icon_img->flip_x = enemy;
    // The card's main figure, in the bright text: it stands on the face's light band, where the muted text does not
    // read.
    ui::label(theme::TextRole{theme::small.size, theme::text}, "",
              {.width = BAR_W, .height = 32, .align = engine::render::HorizontalAlign::Left})
        .into(b.HP_text, "HP_text")
        .anchor({0.0f, 1.0f}, {134.0f, -20.0f})
        .mount(o);
    b.HP_bar = engine::Ref<engine::Object>(
        &bar(o, "HP_bar", 34.0f, 14.0f, enemy ? theme::coral : theme::jade, b.HP_MAX_val, b.HP_val, b.HP_Damage_val));
    b.MP_bar = engine::Ref<engine::Object>(
        &bar(o, "MP_bar", 16.0f, 12.0f, theme::sky, b.MP_MAX_val, b.MP_val, b.MP_Damage_val));
    // The buff in turn at the end of the HP number's row: its icon in a frame of its colour, and its value in the
    // frame's lower corner, outlined so that it reads over the icon; all of it above the HP gauge.
    auto& buff = ui::group(32, 32).named("Buff_icon").anchor({0.0f, 1.0f}, {166.0f, -22.0f}).hidden().mount(o);
    auto& frame = buff.add<engine::Image>();
    frame.corner_radius = 6.0f;
    frame.raycast_target = false;
    b.Buff_frame = engine::Ref<engine::Image>(&frame);
    ui::picture(nullptr, 26, 26).into(b.Buff_icon, "Buff_img").mount(buff);
    ui::label(theme::TextRole{18, theme::text}, "", {.width = 28, .height = 28})
        .into(b.Buff_val_obj, "Buff_val_obj")
        .anchor({1.0f, 0.0f}, {-6.0f, 11.0f})
        .mount(buff);
    if (b.Buff_val_obj) {
        auto& st = b.Buff_val_obj->style();
        st.bold = true;
        st.outline_width = 3.0f;
        st.outline_color = theme::outline;
    }
    ui::picture(sprite("Img/Battle/UI/Mark_would_die.png"), 44, 44)
        .into(b.HP_Death_icon, "HP_Death_icon")
        .anchor({0.0f, 0.5f}, {42.0f, 0.0f})
        .hidden()
        .mount(o);
    ui::picture(sprite("Img/Battle/UI/Mark_dead.png"), 56, 56)
        .into(b.Death_icon, "Death_icon")
        .anchor({0.0f, 0.5f}, {42.0f, 0.0f})
        .hidden()
        .mount(o);
    ui::gauge(CARD_W - 8.0f, 6, theme::amber).into(b.Cover_img, "Cover_img").anchor({0.5f, 0.0f}, {0, 4}).mount(o);
    // The summed change of the current action stands on the card itself, beside the icon over the MP gauge, and
    // leaves the face and the HP gauge in view; a sum too long for that room reaches toward the icon only as far as
    // it needs (Unit_Button::fit_damage_text). Both sides read it from the icon, since an enemy's card is not
    // mirrored; outlined, and drawn over the marks.
    ui::label(theme::TextRole{22, theme::text, true}, "",
              {.width = DAMAGE_ROOM, .height = 32, .align = engine::render::HorizontalAlign::Left})
        .into(b.Damage_text, "Damage_text")
        .anchor({1.0f, 0.0f}, {-DAMAGE_MARGIN - DAMAGE_ROOM / 2.0f, DAMAGE_MARGIN + 16.0f})
        .with(ui::rim)
        .with(ui::palette_tags)
        .hidden()
        .mount(o);
    b.Damage_room = DAMAGE_ROOM;
    b.Damage_most = CARD_W - 2.0f * DAMAGE_MARGIN;
    b.Damage_corner = {-DAMAGE_MARGIN, DAMAGE_MARGIN};
    if (auto* button = o.get<engine::Button>()) {
        button->on_down = [r = engine::Ref<Unit_Button>(&b)] {
            if (r) r->Push_down();
        };
        button->on_up = [r = engine::Ref<Unit_Button>(&b)] {
            if (r) r->Push_up();
        };
        auto& click = o.add<ClickHandler>();
        button->add_listener([c = engine::Ref<ClickHandler>(&click)] {
            if (c) c->OnPointerClick();
        });
        click.AddClickHandler([](engine::Object& card) {
            if (auto* portrait = card.get<Unit_Button>()) portrait->Click_buttou();
        });
    }
    (enemy ? Unit_Button_Base::E_BUTTON : Unit_Button_Base::F_BUTTON).emplace_back(&b);
}

}  // namespace

Unit_Button_Base& build_unit_buttons(engine::Object& root, GameManager_BATTLE& battle, BattleView& view) {
    auto& bar = ui::group(1600, 900).named("Unit_Button_Base").stretch().mount(root);
    auto& base = bar.add<Unit_Button_Base>();
    Unit_Button_Base::battle = &battle;
    Unit_Button_Base::view = &view;
    // Whatever the lists still hold belongs to a battle that has ended.
    Unit_Button_Base::F_BUTTON.clear();
    Unit_Button_Base::E_BUTTON.clear();
    std::int32_t i = 0;
    for (Unit* f : battle.friends()) card(bar, battle, *f, i++, false);
    i = 0;
    for (Unit* e : battle.enemies()) card(bar, battle, *e, i++, true);
    base.Set_button_XY();
    Unit_Button_Base::Reset_Sel_Unit_Button();
    return base;
}

}  // namespace battle_ui
