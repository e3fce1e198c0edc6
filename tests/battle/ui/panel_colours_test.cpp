// The colours the rules name by value, as drawn on the dark panels: the roster card's summed damage, the status
// window's spell description and its spell rows and switches, and the shop rows' tinted edges. Each reads on the
// panel it stands on, and what fills or edges a panel is made of the palette, not the rule's raw colour.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/enum.h"
#include "battle/ui/unit_buttons.h"
#include "battle_scene_fixture.h"
#include "catalog/items/item_catalog.h"
#include "gacha_shop/shop_scene.h"
#include "text_colours.h"
#include "ui/skins.h"
#include "ui/theme.h"
#include "units/status_window.h"

using namespace battle_test;

namespace {

using engine::render::Color;

// A colour the palette makes: one of its colours, or a blend of two of them (white counts, for the switches).
bool made_of_palette(Color c) {
    const Color palette[] = {theme::ink,   theme::panel, theme::panel_light,   theme::well,
                             theme::text,  theme::muted, theme::jade,          theme::amber,
                             theme::coral, theme::sky,   engine::render::WHITE};
    for (const Color& a : palette)
        for (const Color& b : palette) {
            const glm::vec3 p{a.r, a.g, a.b}, q{b.r, b.g, b.b}, x{c.r, c.g, c.b};
            const glm::vec3 d = q - p;
            const float len = glm::dot(d, d);
            const float t = len > 0.0f ? std::clamp(glm::dot(x - p, d) / len, 0.0f, 1.0f) : 0.0f;
            const glm::vec3 off = glm::abs(x - (p + d * t));
            if (std::max({off.x, off.y, off.z}) <= 2.0f / 255.0f) return true;
        }
    return false;
}

Color over(Color top, Color below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1.0f};
}

// A text that stands on `panel`: every glyph reads on it.
struct TextPlace {
    const char* place;
    engine::Text* text;
    Color panel;
};

// A fill or an edge that stands on `panel`, with the texts it carries.
struct FillPlace {
    const char* place;
    Color colour;  // what the rule's colour becomes, before it is blended or tints its skin
    Color drawn;   // as it shows: blended over its panel, or tinting its skin
    Color panel;
    bool edge;  // an edge must itself stand out from its panel; a fill only carries its texts
    std::vector<engine::Text*> texts;
};

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1.0f};
}

// The least contrast on `behind` of the text's glyphs as drawn, in the colour the text object tints them; the dark
// rim an outlined text draws round its glyphs is not a glyph.
double least_contrast(engine::Text& text, Color behind) {
    const auto& st = text.style();
    double least = 21.0;
    for (const Color& c : test_support::glyph_colours(text)) {
        if (st.outline_width > 0.0f && std::abs(c.r - st.outline_color.r) < 0.01f &&
            std::abs(c.g - st.outline_color.g) < 0.01f && std::abs(c.b - st.outline_color.b) < 0.01f)
            continue;
        least = std::min(least, test_support::contrast_ratio(times(times(c, text.color), text.tint), behind));
    }
    return least;
}

}  // namespace

TEST_F(BattleSceneTest, TheRulesColoursOnTheDarkPanelsReadAndComeFromThePalette) {
    const test_support::GameFont font;
    STAGE_DAT::STAGE_KND key = STAGE_DAT::STAGE_KND::None;
    for (const auto& [path, node] : STORY_DAT::Story_tree())
        if (node->stage_knd != STAGE_DAT::STAGE_KND::None && path.find("TEST") == std::string::npos) {
            key = node->stage_knd;
            break;
        }
    auto* s = load_to_main(key, GAME_DATA::DIFF_KND::EASY, false);
    ASSERT_NE(s, nullptr);

    // The roster card's summed damage, in red.
    auto& card = *battle_ui::Unit_Button_Base::F_BUTTON.at(0);
    for (engine::Object* o = &card.object(); o; o = o->parent()) o->set_active(true);
    card.Add_Damage_text(-47, false);
    ASSERT_TRUE(card.Damage_text);
    ASSERT_NE(card.Damage_text->text().find("<color=#ff0000>"), std::string::npos);

    // The status window of the first friend, on its spell pane, with a damaging spell's description open.
    if (!UNIT_STATE_Window::Active) units::status_window().mount(engine::World::get().active_scene().root());
    Unit& friend_unit = *s->battle->friends().at(0);
    UNIT_STATE_Window::Setup_window_BATTLE(friend_unit);
    frame(0.5);
    auto& w = *UNIT_STATE_Window::Active;
    w.Push_Button_TAB_SPELL();
    GAME_define::SPELL_FRAME shown = GAME_define::SPELL_FRAME::None;
    for (auto& [slot, cell] : UNIT_STATE_Window::Spell_Frame_list) {
        UNIT_STATE_Window::Push_Spell_info(slot);
        if (w.Spell_info_text && w.Spell_info_text->text().find("<color=#ff0000>") != std::string::npos) {
            shown = slot;
            break;
        }
        UNIT_STATE_Window::Set_Spell_info(false, nullptr, GAME_define::SPELL_FRAME::None);
    }
    ASSERT_NE(shown, GAME_define::SPELL_FRAME::None) << "no spell of the friend writes its damage in red";
    // One switch off, so that both looks of the switch are drawn.
    UNIT_STATE_Window::Push_SPELL_SWITCH(GAME_define::SPELL_FRAME::N_ATTACK);
    frame(0.5);

    // Shop rows of a table and of a kitchen: the rule tints their edges red and green.
    auto& host = engine::World::get().active_scene().root().add_child("Shop_rows");
    auto row = [&](ITEM_DATA::GIMMICK_KND gimmick) -> Shop_main::Shop_ItemFrame& {
        auto& o = host.add_child("row");
        auto& skin = o.add<ui::PanelSkin>();
        skin.fill = theme::well;
        auto& f = o.add<Shop_main::Shop_ItemFrame>();
        f.Frame_img = engine::Ref<ui::PanelSkin>(&skin);
        for (auto k : base::enum_values<ITEM_DATA::FURNITURE_KND>())
            if (auto rec = ITEM_DATA::Out_Furniture_knd_dat(k); rec && rec->gimmick_knd == gimmick) {
                f.Furniture_knd = k;
                break;
            }
        f.Set_Category();
        return f;
    };
    auto& table = row(ITEM_DATA::GIMMICK_KND::TABLE);
    auto& kitchen = row(ITEM_DATA::GIMMICK_KND::KITCHEN);

    const TextPlace texts[] = {
        {"roster card's damage number", card.Damage_text.get(), theme::panel_light},
        {"spell description", w.Spell_info_text.get(), theme::panel_light},
    };
    for (const auto& [place, text, panel] : texts) {
        SCOPED_TRACE(place);
        ASSERT_NE(text, nullptr);
        EXPECT_GE(least_contrast(*text, panel), 3.0);
    }

    std::vector<FillPlace> fills;
    for (auto& [slot, cell] : UNIT_STATE_Window::Spell_Frame_list) {
        if (!cell || !cell->Frame_img) continue;
        const Color row_fill = cell->Frame_img->color;
        fills.push_back({"spell row",
                         row_fill,
                         over(row_fill, theme::ink),
                         theme::ink,
                         false,
                         {cell->Spell_name_text.get(), cell->Spell_LV_text.get()}});
        // The switch is a light button that its state tints: white when on, darker when off.
        if (cell->Use_Button)
            if (auto* g = cell->Use_Button->get<engine::Graphic>())
                fills.push_back({"spell switch",
                                 g->tint,
                                 times(g->tint, theme::text),
                                 row_fill,
                                 false,
                                 {cell->Use_Button_text.get()}});
    }
    ASSERT_GE(fills.size(), 5u);
    for (const auto& [place, f] : {std::pair{"table's shop row", &table}, std::pair{"kitchen's shop row", &kitchen}}) {
        const Color edge = f->Frame_img->border_colour;
        fills.push_back({place, edge, over(edge, theme::panel), theme::panel, true, {}});
    }
    for (const auto& f : fills) {
        SCOPED_TRACE(
            std::string(f.place) + " " +
            fmt::format("#{:02x}{:02x}{:02x}", int(f.colour.r * 255), int(f.colour.g * 255), int(f.colour.b * 255)));
        EXPECT_TRUE(made_of_palette(f.colour));
        if (f.edge) {
            EXPECT_GE(theme::contrast(f.drawn, f.panel), 3.0f);
            EXPECT_GE(theme::contrast(f.drawn, theme::well), 3.0f);  // and on the row's own fill inside it
        }
        for (auto* t : f.texts) {
            ASSERT_NE(t, nullptr);
            if (t->text().empty()) continue;
            EXPECT_GE(least_contrast(*t, f.drawn), 3.0) << t->text();
        }
    }
}
