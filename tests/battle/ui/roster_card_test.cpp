// The roster cards as drawn, full size and on a crowded side: each card's HP number, its main figure, reads on the
// light band it stands on, in a colour of the palette; and the summed damage stands clear of the card's face picture.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/ui/unit_buttons.h"
#include "drawn_fixture.h"
#include "text_colours.h"
#include "ui/theme.h"

using namespace battle_test;

namespace {

using engine::render::Color;

std::uint32_t rgb_at(const Shot& s, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(s.w) + static_cast<std::size_t>(x)) * 4;
    return std::uint32_t{s.px[i]} << 16 | std::uint32_t{s.px[i + 1]} << 8 | s.px[i + 2];
}

Color pixel(const Shot& s, int x, int y) {
    return Color::rgb(rgb_at(s, x, y));
}

bool near(Color a, Color b, float by) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

std::string hex(Color c) {
    return fmt::format("#{:02x}{:02x}{:02x}", static_cast<int>(c.r * 255.0f + 0.5f),
                       static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f));
}

// What a piece of each card draws, found as the pixels that change when the piece is hidden on every card at once.
struct Drawn {
    Shot with, without;
    // The changed pixels inside a rectangle of the canvas.
    template <class Each>
    void changed_in(const Extent& box, Each&& each) const {
        for (int y = std::max(box.top, 0); y <= std::min(box.bottom, with.h - 1); ++y)
            for (int x = std::max(box.left, 0); x <= std::min(box.right, with.w - 1); ++x)
                if (with.diff(without, x, y) > 24) each(x, y);
    }
    Extent extent_in(const Extent& box) const {
        Extent e;
        changed_in(box, [&](int x, int y) {
            e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        });
        return e;
    }
};

class RosterCardTest : public DrawnFigureTest {
protected:
    // The cards' faces and glyphs drawn through the renderer, as the game draws them; the font and the shapes as the
    // other tests have them after.
    void SetUp() override {
        DrawnFigureTest::SetUp();
        if (IsSkipped()) return;
        engine::render::init_shape_textures(platform->textures());
        engine::render::Fonts::shutdown();
        engine::render::Fonts::init(platform->textures(), engine::platform::find_game_font());
    }
    void TearDown() override {
        engine::World::get().reset();
        engine::render::Fonts::shutdown();
        engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
        engine::render::init_shape_textures(engine::platform::memory_textures());
        DrawnFigureTest::TearDown();
    }

    static std::vector<battle_ui::Unit_Button*> cards() {
        std::vector<battle_ui::Unit_Button*> out;
        for (auto* list : {&battle_ui::Unit_Button_Base::F_BUTTON, &battle_ui::Unit_Button_Base::E_BUTTON})
            for (auto& b : *list) out.push_back(b.get());
        return out;
    }
    Drawn drawn_on_cards(const std::function<engine::Object*(battle_ui::Unit_Button&)>& piece) {
        Drawn d;
        const auto show = [&](bool on) {
            for (auto* b : cards())
                if (engine::Object* o = piece(*b)) o->set_active(on);
        };
        show(true);
        d.with = draw();
        show(false);
        d.without = draw();
        show(true);
        return d;
    }

    // Each card's HP number: the colour its glyphs are drawn in where they cover their pixels whole (the colour that
    // most of its changed pixels share), and the least contrast of those pixels on what the card shows behind them.
    void expect_numbers_read() {
        const Drawn d = drawn_on_cards([](battle_ui::Unit_Button& b) { return &b.HP_text->object(); });
        const Color palette[] = {theme::ink,   theme::panel, theme::panel_light, theme::well,  theme::text,
                                 theme::muted, theme::jade,  theme::amber,       theme::coral, theme::sky};
        for (auto* b : cards()) {
            SCOPED_TRACE(b->object().name + " " + b->HP_text->text());
            const Extent box = Extent::of(box_on_canvas(b->HP_text->object()));
            std::map<std::uint32_t, int> counts;
            d.changed_in(box, [&](int x, int y) { ++counts[rgb_at(d.with, x, y)]; });
            ASSERT_FALSE(counts.empty()) << "the number is not drawn";
            const auto most = std::max_element(counts.begin(), counts.end(),
                                               [](const auto& a, const auto& c) { return a.second < c.second; });
            const Color glyph = Color::rgb(most->first);
            EXPECT_TRUE(std::any_of(std::begin(palette), std::end(palette),
                                    [&](Color p) { return near(glyph, p, 2.5f / 255.0f); }))
                << "the number is drawn in " << hex(glyph);
            double least = 21.0;
            Color behind_least = glyph;
            int whole = 0, wx = 0, wy = 0;
            d.changed_in(box, [&](int x, int y) {
                if (!near(pixel(d.with, x, y), glyph, 3.0f / 255.0f)) return;
                ++whole;
                const Color behind = pixel(d.without, x, y);
                if (const double c = test_support::contrast_ratio(glyph, behind); c < least)
                    least = c, behind_least = behind, wx = x, wy = y;
            });
            EXPECT_GE(whole, 20);
            EXPECT_GE(least, 4.5) << hex(glyph) << " on " << hex(behind_least) << " at " << wx << "," << wy;
        }
    }

    // The summed damage, short to long as hits give it, against the card's face picture, both as drawn.
    void expect_damage_clear_of_faces() {
        const Drawn faces = drawn_on_cards([](battle_ui::Unit_Button& b) { return &b.Icon_img->object(); });
        for (const std::int32_t sum : {-80, -234, -9'999, 200}) {
            for (auto* b : cards()) {
                b->Delete_Damage_text();
                b->Add_Damage_text(sum, false);
            }
            const Drawn numbers = drawn_on_cards([](battle_ui::Unit_Button& b) { return &b.Damage_text->object(); });
            for (auto* b : cards()) {
                SCOPED_TRACE(b->object().name + " " + b->Damage_text->text());
                const Extent card = Extent::of(box_on_canvas(b->object()));
                const Extent face = faces.extent_in(card), number = numbers.extent_in(card);
                ASSERT_TRUE(face.found() && number.found());
                EXPECT_FALSE(number.meets(face)) << "the number at x " << number.left << ".." << number.right
                                                 << ", the face picture at x " << face.left << ".." << face.right;
                b->Delete_Damage_text();
            }
        }
    }
};

}  // namespace

TEST_F(RosterCardTest, TheHpNumberReadsOnItsBandAndTheDamageStandsClearOfTheFace) {
    for (const bool crowded : {false, true}) {
        SCOPED_TRACE(crowded ? "nine a side" : "the smallest board");
        auto* s = crowded ? load_crowded() : load_drawn();
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(battle_ui::Unit_Button_Base::E_BUTTON.empty());
        expect_numbers_read();
        expect_damage_clear_of_faces();
    }
}
